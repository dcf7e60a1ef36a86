/*
 * Collects shapes in a list and writes that list out as SVG text or as a PNG drawn by SDL's
 * software renderer. The drawing methods convert world coordinates to pixels when called, while
 * the title and legend are placed in pixels directly, so the writers deal with pixels alone.
 * Shapes are painted in the order they were added, later ones on top. Writing doesn't alter the
 * list, so one canvas can produce both formats once everything has been added.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace worldmap {

namespace {
// The margin surrounds the map on all four sides; the title strip is added at the top only.
constexpr int kMargin = 20;
constexpr int kTitleHeight = 30;

// Leaves out alpha, which SVG takes as a separate attribute from Opacity.
std::string Css(Colour c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "rgb(%d,%d,%d)", c.r, c.g, c.b);
    return buf;
}
// Scales alpha from 0..255 to 0..1, so 128 becomes "0.50".
std::string Opacity(Colour c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", c.a / 255.0);
    return buf;
}
// Quotes can stay as they are because the result is used only as element content, not inside an
// attribute. Working character by character keeps the inserted '&' from being escaped again.
std::string Escape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

// Draws a thick line as a rectangle, shifting both ends by half the width along the normal. From
// (0, 0) to (10, 0) with width 4 the normal offset is (0, 2), so the corners lie at y = 2 and y =
// -2.
void Segment(SDL_Renderer* r, double x0, double y0, double x1, double y1, double width, Colour c) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // The normal is divided by len, so a segment of practically no length has to be dropped first.
    if (len < 1e-6) return;
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    SDL_Color col{c.r, c.g, c.b, c.a};
    SDL_Vertex v[4] = {{{float(x0 + nx), float(y0 + ny)}, col, {0, 0}},
                       {{float(x1 + nx), float(y1 + ny)}, col, {0, 0}},
                       {{float(x1 - nx), float(y1 - ny)}, col, {0, 0}},
                       {{float(x0 - nx), float(y0 - ny)}, col, {0, 0}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

// Dashes are 6 px long with 4 px gaps, like the "6 4" pattern WriteSvg gives to lines, and the
// pattern starts afresh at each point. A 25 px piece gets dashes at 0-6, 10-16 and 20-25.
void Polyline(SDL_Renderer* r, const std::vector<std::pair<double, double>>& p, double width, Colour c,
              bool dashed) {
    for (size_t i = 1; i < p.size(); ++i) {
        double x0 = p[i - 1].first, y0 = p[i - 1].second, x1 = p[i].first, y1 = p[i].second;
        if (!dashed) {
            Segment(r, x0, y0, x1, y1, width, c);
            continue;
        }
        double len = std::hypot(x1 - x0, y1 - y0);
        // Two equal points give len 0 and skip the loop, so t / len is never 0 / 0.
        for (double t = 0; t < len; t += 10) {
            double t1 = std::min(len, t + 6);
            Segment(r, x0 + (x1 - x0) * t / len, y0 + (y1 - y0) * t / len, x0 + (x1 - x0) * t1 / len,
                    y0 + (y1 - y0) * t1 / len, width, c);
        }
    }
}

// Approximates a circle by a fan of 16 triangles around vertex 0. The rim has 17 points, the last
// falling on the first to close the circle. Rim point i is vertex i + 1, so each triangle joins
// the centre to the previous and the current rim point.
void Disc(SDL_Renderer* r, double x, double y, double radius, Colour c) {
    const int n = 16;
    SDL_Color col{c.r, c.g, c.b, c.a};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back({{float(x), float(y)}, col, {0, 0}});
    for (int i = 0; i <= n; ++i) {
        double a = 2 * M_PI * i / n;
        v.push_back({{float(x + radius * std::cos(a)), float(y + radius * std::sin(a))}, col, {0, 0}});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}
}  // namespace

// Rounds the scaled size up so that a fraction of a pixel isn't cut off. A map of 100 by 50 units
// at 2 pixels per unit gives mapWidth_ 240 and height_ 170; the legend's width comes on top of the
// 240.
Canvas::Canvas(double minX, double maxX, double minY, double maxY, double pixelsPerUnit, int legendWidth)
    : minX_(minX), maxY_(maxY), scale_(pixelsPerUnit) {
    mapWidth_ = int(std::ceil((maxX - minX) * scale_)) + 2 * kMargin;
    width_ = mapWidth_ + legendWidth;
    height_ = int(std::ceil((maxY - minY) * scale_)) + 2 * kMargin + kTitleHeight;
}

// Flips y, because world y grows upwards and pixel y downwards. With minX 0, maxY 50 and scale 2,
// the point (10, 50) lands on (40, 50) and (10, 0) on (40, 150).
std::pair<double, double> Canvas::Px(double x, double y) const {
    return {kMargin + (x - minX_) * scale_, kMargin + kTitleHeight + (maxY_ - y) * scale_};
}

// Expects x0 <= x1 and y0 <= y1 in world units. After the flip y1 is the upper edge, so the first
// stored point is the top left corner and the writers get a width and height that aren't negative.
void Canvas::Rect(double x0, double y0, double x1, double y1, Colour fill, Colour stroke, bool dashed) {
    Shape s{Shape::kRect};
    s.pts = {Px(x0, y1), Px(x1, y0)};
    s.fill = fill;
    s.stroke = stroke;
    s.dashed = dashed;
    shapes_.push_back(s);
}

// Only the points are scaled; the width is in pixels and stays the same at any map scale.
void Canvas::Line(const std::vector<std::pair<double, double>>& points, Colour colour, double width,
                  bool dashed) {
    Shape s{Shape::kLine};
    for (auto [x, y] : points) s.pts.push_back(Px(x, y));
    s.stroke = colour;
    s.size = width;
    s.dashed = dashed;
    shapes_.push_back(s);
}

void Canvas::Dot(double x, double y, double radiusPx, Colour fill, Colour stroke) {
    Shape s{Shape::kDot};
    s.pts = {Px(x, y)};
    s.size = radiusPx;
    s.fill = fill;
    s.stroke = stroke;
    shapes_.push_back(s);
}

// The point marks the top of the text, and its left end or, if centred, its middle.
void Canvas::Text(double x, double y, const std::string& text, int sizePx, Colour colour, bool centred) {
    Shape s{Shape::kText};
    s.pts = {Px(x, y)};
    s.text = text;
    s.size = sizePx;
    s.fill = colour;
    s.centred = centred;
    shapes_.push_back(s);
}

// Bypasses Px: the title sits in the strip between y = 20 and y = 50, above where the map begins.
void Canvas::Title(const std::string& title) {
    Shape s{Shape::kText};
    s.pts = {{double(kMargin), double(kMargin)}};
    s.text = title;
    s.size = 18;
    s.fill = {20, 20, 20};
    shapes_.push_back(s);
}

// Rows count from 0 and are 20 px apart, to the right of the map: row 3 starts at y = 20 + 30 + 60
// = 110. The canvas doesn't grow with the rows or labels, so the constructor's sizes must leave
// room for them.
void Canvas::LegendSwatch(int row, Colour colour, const std::string& label, bool line, bool dashed) {
    double x = mapWidth_ + 10, y = kMargin + kTitleHeight + row * 20.0;
    Shape sw{line ? Shape::kLine : Shape::kDot};
    if (line) {
        sw.pts = {{x, y + 8}, {x + 24, y + 8}};
        sw.stroke = colour;
        sw.size = 3;
        sw.dashed = dashed;
    } else {
        sw.pts = {{x + 12, y + 8}};
        sw.size = 6;
        sw.fill = colour;
        sw.stroke = {40, 40, 40};
    }
    shapes_.push_back(sw);
    Shape t{Shape::kText};
    t.pts = {{x + 32, y + 2}};
    t.text = label;
    t.size = 13;
    t.fill = {20, 20, 20};
    shapes_.push_back(t);
}

bool Canvas::WriteSvg(const std::string& path) const {
    std::ofstream out(path);
    if (!out) return false;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width_ << "\" height=\"" << height_
        << "\" viewBox=\"0 0 " << width_ << " " << height_ << "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    // Uses the same background colour as the clear in WritePng; change both together to keep the
    // two outputs alike.
    out << "<rect x=\"0\" y=\"0\" width=\"" << width_ << "\" height=\"" << height_
        << "\" fill=\"rgb(246,243,234)\"/>\n";
    for (const Shape& s : shapes_) {
        switch (s.kind) {
            case Shape::kRect: {
                auto [x0, y0] = s.pts[0];
                auto [x1, y1] = s.pts[1];
                out << "<rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << x1 - x0 << "\" height=\""
                    << y1 - y0 << "\" fill=\"" << Css(s.fill) << "\" fill-opacity=\"" << Opacity(s.fill)
                    << "\" stroke=\"" << Css(s.stroke) << "\" stroke-opacity=\"" << Opacity(s.stroke) << "\""
                    << (s.dashed ? " stroke-dasharray=\"4 3\"" : "") << "/>\n";
                break;
            }
            case Shape::kLine: {
                out << "<polyline fill=\"none\" stroke=\"" << Css(s.stroke) << "\" stroke-opacity=\""
                    << Opacity(s.stroke) << "\" stroke-width=\"" << s.size << "\""
                    << (s.dashed ? " stroke-dasharray=\"6 4\"" : "") << " points=\"";
                for (auto [x, y] : s.pts) out << x << "," << y << " ";
                out << "\"/>\n";
                break;
            }
            case Shape::kDot:
                out << "<circle cx=\"" << s.pts[0].first << "\" cy=\"" << s.pts[0].second << "\" r=\""
                    << s.size << "\" fill=\"" << Css(s.fill) << "\" fill-opacity=\"" << Opacity(s.fill)
                    << "\" stroke=\"" << Css(s.stroke) << "\" stroke-opacity=\"" << Opacity(s.stroke)
                    << "\"/>\n";
                break;
            case Shape::kText:
                // SVG places text by its baseline, while the stored point is the top, hence the
                // shift by 0.8 of the size: the 18 px title at y = 20 gets its baseline at 34.4.
                out << "<text x=\"" << s.pts[0].first << "\" y=\"" << s.pts[0].second + s.size * 0.8
                    << "\" font-size=\"" << s.size << "\" fill=\"" << Css(s.fill) << "\""
                    << (s.centred ? " text-anchor=\"middle\"" : "") << ">" << Escape(s.text) << "</text>\n";
                break;
        }
    }
    out << "</svg>\n";
    return bool(out);
}

// Draws into a surface in memory, so no window is needed. A font that can't be opened costs only
// the labels; the result then still depends on saving the image.
bool Canvas::WritePng(const std::string& path, const std::string& fontPath) const {
    if (TTF_Init() != 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        std::fprintf(stderr, "worldmap: no software renderer: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        return false;
    }
    // Without blending, translucent fills would overwrite what lies beneath them instead of
    // tinting it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 246, 243, 234, 255);
    SDL_RenderClear(r);
    std::vector<TTF_Font*> fonts(40, nullptr);
    // Opens each size once and keeps it for later labels. The clamp also keeps the index inside
    // the 40 slots.
    auto font = [&](int size) -> TTF_Font* {
        size = std::clamp(size, 6, 39);
        if (!fonts[size]) fonts[size] = TTF_OpenFont(fontPath.c_str(), size);
        return fonts[size];
    };
    bool warned = false;
    for (const Shape& s : shapes_) {
        switch (s.kind) {
            case Shape::kRect: {
                auto [x0, y0] = s.pts[0];
                auto [x1, y1] = s.pts[1];
                SDL_FRect rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
                SDL_SetRenderDrawColor(r, s.fill.r, s.fill.g, s.fill.b, s.fill.a);
                SDL_RenderFillRectF(r, &rect);
                // Repeats the first corner at the end because Polyline doesn't close its path.
                std::vector<std::pair<double, double>> edge = {
                    {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
                Polyline(r, edge, 1.2, s.stroke, s.dashed);
                break;
            }
            case Shape::kLine:
                Polyline(r, s.pts, s.size, s.stroke, s.dashed);
                break;
            case Shape::kDot:
                // The outline is a disc one pixel larger, drawn first so that an opaque fill
                // leaves just a ring of it. A stroke with alpha 0 means no outline.
                if (s.stroke.a) Disc(r, s.pts[0].first, s.pts[0].second, s.size + 1, s.stroke);
                Disc(r, s.pts[0].first, s.pts[0].second, s.size, s.fill);
                break;
            case Shape::kText: {
                TTF_Font* f = font(int(s.size));
                if (!f) {
                    if (!warned)
                        std::fprintf(stderr, "worldmap: font %s not found; the PNG has no labels\n",
                                     fontPath.c_str());
                    warned = true;
                    break;
                }
                SDL_Surface* text = TTF_RenderUTF8_Blended(f, s.text.c_str(),
                                                           SDL_Color{s.fill.r, s.fill.g, s.fill.b, s.fill.a});
                // Text that can't be rendered is skipped, and drawing goes on with the next shape.
                if (!text) break;
                SDL_Texture* tex = SDL_CreateTextureFromSurface(r, text);
                SDL_FRect dst{float(s.pts[0].first - (s.centred ? text->w / 2.0 : 0)), float(s.pts[0].second),
                              float(text->w), float(text->h)};
                SDL_RenderCopyF(r, tex, nullptr, &dst);
                SDL_DestroyTexture(tex);
                SDL_FreeSurface(text);
                break;
            }
        }
    }
    // SDL may still hold drawing commands in a queue; presenting carries them out, so it has to
    // come before the surface is saved.
    SDL_RenderPresent(r);
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // Fonts must be closed before TTF_Quit, and the renderer goes before the surface it draws on.
    for (TTF_Font* f : fonts)
        if (f) TTF_CloseFont(f);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return ok;
}

}  // namespace worldmap

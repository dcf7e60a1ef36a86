/*
 * Collects regions and lines in paint order and writes them as one SVG on a canvas cut to fit.
 * WriteSvg needs two passes: the first traces each element and joins the bounds, the second prints
 * the paths, because pixel positions depend on the left and top edges of the whole drawing. The
 * passes match an element to its trace by index, so both must run over the same unchanged list.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "Contour.h"

namespace art {

namespace {

constexpr double kStep = 0.005;
constexpr double kTolerance = 0.0012;
// Clear space around the drawing, three pixels on each side at kPixelsPerUnit.
constexpr double kMargin = 0.03;

// Rounds to one decimal and drops a trailing ".0": 12.04 becomes "12" and 3.26 becomes "3.3".
// Adding 0.0 turns a negative zero into a plain one, so -0.04 prints as "0".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10 + 0.0);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

struct Traced {
    std::vector<Loop> loops;
    Box bounds;
};

Traced Trace(const Element& e) {
    Traced t;
    if (e.kind == Element::Kind::Region) {
        t.loops = TraceOutlines(e.shape, kStep, kTolerance);
    } else {
        t.loops.push_back(e.line);
    }
    for (const Loop& l : t.loops)
        for (Vec2 p : l) t.bounds.Add(p);
    // SVG centres a stroke on its path, so half the width lies outside the traced points and would
    // be cut off at the canvas edge without this.
    if (!t.bounds.Empty() && e.stroke != "none") t.bounds = t.bounds.Expand(e.strokeWidth * 0.5);
    return t;
}

}  // namespace

Sprite& Sprite::Add(const Element& e) {
    elements.push_back(e);
    return *this;
}

// The one opacity applies to the fill and the outline alike.
Sprite& Sprite::Fill(const Shape& s, const std::string& fill, const std::string& stroke, double width,
                     double opacity) {
    Element e;
    e.shape = s;
    e.fill = fill;
    e.stroke = stroke;
    e.strokeWidth = width;
    e.fillOpacity = opacity;
    e.strokeOpacity = opacity;
    return Add(e);
}

Sprite& Sprite::Stroke(const std::vector<Vec2>& pts, const std::string& colour, double width,
                       double opacity) {
    Element e;
    e.kind = Element::Kind::Line;
    e.line = pts;
    e.stroke = colour;
    e.strokeWidth = width;
    e.strokeOpacity = opacity;
    return Add(e);
}

Sprite& Sprite::Append(const Sprite& other) {
    elements.insert(elements.end(), other.elements.begin(), other.elements.end());
    return *this;
}

// Works on a copy and moves only the geometry that the element's kind uses; colours, widths and
// paint order stay as they were.
Sprite MirroredSprite(const Sprite& s, double aboutX) {
    Sprite out = s;
    for (Element& e : out.elements) {
        if (e.kind == Element::Kind::Region)
            e.shape = MirrorX(e.shape, aboutX);
        else
            e.line = MirroredX(e.line, aboutX);
    }
    return out;
}

Sprite RotatedSprite(const Sprite& s, double degrees, Vec2 about) {
    Sprite out = s;
    for (Element& e : out.elements) {
        if (e.kind == Element::Kind::Region)
            e.shape = Rotate(e.shape, degrees, about);
        else
            e.line = RotatedAll(e.line, degrees, about);
    }
    return out;
}

WrittenSprite WriteSvg(const Sprite& sprite) {
    std::vector<Traced> traced;
    Box all;
    for (const Element& e : sprite.elements) {
        traced.push_back(Trace(e));
        all = all.Union(traced.back().bounds);
    }
    WrittenSprite out;
    // A sprite with nothing to draw still gets a small blank canvas with a valid size.
    if (all.Empty()) all = {0, 0, 0.01, 0.01};
    all = all.Expand(kMargin);
    // Whole pixels, so the canvas has an exact size at 1:1.
    out.width = int(std::ceil((all.maxX - all.minX) * kPixelsPerUnit));
    out.height = int(std::ceil((all.maxY - all.minY) * kPixelsPerUnit));
    // Rounding up adds a fraction of a pixel, which goes to the right and bottom because px
    // measures from minX and maxY. A width of 1.234 units becomes 124 pixels, and maxX moves to
    // minX + 1.24, so area matches the canvas exactly.
    all.maxX = all.minX + out.width / kPixelsPerUnit;
    all.minY = all.maxY - out.height / kPixelsPerUnit;
    out.area = all;

    // SVG's y runs down while the rig's runs up, so heights are measured from the top edge.
    auto px = [&](Vec2 p) {
        return Num((p.x - all.minX) * kPixelsPerUnit) + " " + Num((all.maxY - p.y) * kPixelsPerUnit);
    };
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << out.width << "\" height=\"" << out.height
      << "\" viewBox=\"0 0 " << out.width << " " << out.height << "\">\n";
    for (size_t i = 0; i < sprite.elements.size(); ++i) {
        const Element& e = sprite.elements[i];
        const Traced& t = traced[i];
        if (t.loops.empty()) continue;
        s << "<path d=\"";
        for (const Loop& l : t.loops) {
            if (l.empty()) continue;
            // One "L" is enough: SVG reads the pairs that follow it as further line points.
            s << "M" << px(l[0]) << "L";
            for (size_t k = 1; k < l.size(); ++k) s << (k > 1 ? " " : "") << px(l[k]);
            if (e.kind == Element::Kind::Region || e.closedLine) s << "Z";
        }
        // The fill is written even when it is "none", since SVG would otherwise paint the path
        // black. An open line gets no fill, or the area between its ends would be coloured in.
        s << "\" fill=\"" << (e.kind == Element::Kind::Line && !e.closedLine ? "none" : e.fill) << "\"";
        // With even-odd filling a loop inside another is a hole, whichever way the two were
        // traced.
        if (e.kind == Element::Kind::Region) s << " fill-rule=\"evenodd\"";
        if (e.fillOpacity < 1) s << " fill-opacity=\"" << e.fillOpacity << "\"";
        if (e.stroke != "none") {
            s << " stroke=\"" << e.stroke << "\" stroke-width=\"" << Num(e.strokeWidth * kPixelsPerUnit)
              << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
            if (e.strokeOpacity < 1) s << " stroke-opacity=\"" << e.strokeOpacity << "\"";
        }
        s << "/>\n";
    }
    s << "</svg>\n";
    out.text = s.str();
    return out;
}

}  // namespace art

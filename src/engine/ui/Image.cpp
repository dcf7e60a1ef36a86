#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Angle.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {
Rect SpriteUV(const Sprite* s) {
    if (!s || !s->texture || s->texture->Width() <= 0 || s->texture->Height() <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(s->texture->Width()), th = static_cast<float>(s->texture->Height());
    return {s->rect.x / tw, s->rect.y / th, s->rect.width / tw, s->rect.height / th};
}
// Interface art is drawn at 100 texels a unit: one texel is one canvas unit at that scale.
float CanvasUnitsPerTexel(const Sprite& s) {
    return 100.0f / std::max(1e-3f, s.pixelsPerUnit);
}
void AxisQuad(Graphic::Painter& p, Rect r, Rect uv, Color c) {
    Vec2 q[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Vec2 t[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    p.Quad(q, t, c);
}
}  // namespace

void Image::SetNativeSize() {
    auto* rt = GetRectTransform();
    if (!rt || !sprite) return;
    float k = CanvasUnitsPerTexel(*sprite);
    rt->SetSize({sprite->rect.width * k, sprite->rect.height * k});
}

void Image::Paint(Painter& painter) const {
    Rect r = CanvasRect();
    if (fillAmount <= 0 && type == ImageType::Filled) return;
    if (Invisible()) return;
    const Texture* tex = sprite ? sprite->texture.get() : nullptr;
    Rect uv = SpriteUV(sprite.get());
    if (coverRect && sprite && sprite->rect.height > 0 && r.height > 0 && r.width > 0) {
        // Crop the sprite's middle to the rectangle's shape.
        float want = sprite->rect.width / sprite->rect.height, have = r.width / r.height;
        if (have > want) {
            float h = uv.height * want / have;
            uv = {uv.x, uv.y + (uv.height - h) * 0.5f, uv.width, h};
        } else {
            float w = uv.width * have / want;
            uv = {uv.x + (uv.width - w) * 0.5f, uv.y, w, uv.height};
        }
    } else if (preserveAspect && sprite && sprite->rect.height > 0 && r.height > 0) {
        float want = sprite->rect.width / sprite->rect.height;
        if (r.width / r.height > want) {
            float w = r.height * want;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / want;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    painter.Begin(tex, sprite.get());
    if (type == ImageType::Sliced && sprite) return PaintSliced(painter, r, color);
    if (type == ImageType::Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillMethod == FillMethod::Radial90 || fillMethod == FillMethod::Radial180 ||
            fillMethod == FillMethod::Radial360)
            return PaintRadial(painter, r, uv, color);
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f, uw = uv.width * f;
            r = fillFromEnd ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
            uv = fillFromEnd ? Rect{uv.xMax() - uw, uv.y, uw, uv.height} : Rect{uv.x, uv.y, uw, uv.height};
        } else {
            float h = r.height * f, uh = uv.height * f;
            r = fillFromEnd ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
            uv = fillFromEnd ? Rect{uv.x, uv.yMax() - uh, uv.width, uh} : Rect{uv.x, uv.y, uv.width, uh};
        }
    }
    AxisQuad(painter, r, uv, color);
}

void Image::PaintSliced(Painter& p, Rect r, Color c) const {
    Rect uv = SpriteUV(sprite.get());
    float k = CanvasUnitsPerTexel(*sprite);
    float tw = sprite->texture ? static_cast<float>(sprite->texture->Width()) : 1;
    float th = sprite->texture ? static_cast<float>(sprite->texture->Height()) : 1;
    Vec4 b = sprite->border;
    // Borders shrink together when the rectangle is smaller than both of them.
    float sx = std::min(1.0f, r.width / std::max(1e-3f, (b.x + b.z) * k));
    float sy = std::min(1.0f, r.height / std::max(1e-3f, (b.y + b.w) * k));
    float xs[4] = {r.xMin(), r.xMin() + b.x * k * sx, r.xMax() - b.z * k * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y * k * sy, r.yMax() - b.w * k * sy, r.yMax()};
    float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AxisQuad(p, Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                     Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]), c);
        }
}

// A fan from the pivot to the rectangle's edge, swept by the fill amount: from the centre starting at
// the top (radial 360), from the lower-left corner starting up the left edge (radial 90), from the
// bottom edge's middle starting along its left half (radial 180); fillFromEnd moves the pivot to the
// opposite corner or edge, and counter-clockwise fills start from the sweep's other end. The edge is
// straight between corners, so breaking the fan at every corner and at the end angle is exact.
void Image::PaintRadial(Painter& p, Rect r, Rect uv, Color c) const {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    const float pi = kTwoPi * 0.5f;
    Vec2 pivot = r.Center();
    float lo = pi * 0.5f, sweep = kTwoPi;  // the sweep's anticlockwise-most edge and its size
    if (fillMethod == FillMethod::Radial90) {
        pivot = fillFromEnd ? Vec2{r.xMax(), r.yMax()} : Vec2{r.xMin(), r.yMin()};
        lo = fillFromEnd ? -pi * 0.5f : pi * 0.5f, sweep = pi * 0.5f;
    } else if (fillMethod == FillMethod::Radial180) {
        pivot = fillFromEnd ? Vec2{r.Center().x, r.yMax()} : Vec2{r.Center().x, r.yMin()};
        lo = fillFromEnd ? 0 : pi, sweep = pi;
    }
    // Clockwise fills run from lo down by the sweep; anticlockwise ones from the other end back up.
    float start = fillClockwise || sweep >= kTwoPi ? lo : lo - sweep;
    float turnSign = fillClockwise ? -1.0f : 1.0f;
    auto angleOf = [&](float t) { return start + turnSign * t * sweep; };
    auto edge = [&](float t) {
        float a = angleOf(t), dx = std::cos(a), dy = std::sin(a);
        float tx = dx > 1e-6f ? (r.xMax() - pivot.x) / dx : dx < -1e-6f ? (r.xMin() - pivot.x) / dx : 1e30f;
        float ty = dy > 1e-6f ? (r.yMax() - pivot.y) / dy : dy < -1e-6f ? (r.yMin() - pivot.y) / dy : 1e30f;
        float k = std::max(0.0f, std::min(tx, ty));
        return Vec2{pivot.x + dx * k, pivot.y + dy * k};
    };
    std::vector<float> turns{0};
    for (Vec2 q : {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMax(), r.yMin()}, Vec2{r.xMax(), r.yMax()},
                   Vec2{r.xMin(), r.yMax()}}) {
        Vec2 d = q - pivot;
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        // How far round the sweep this corner lies.
        float t = std::fmod(turnSign * (std::atan2(d.y, d.x) - start), kTwoPi);
        if (t < 0) t += kTwoPi;
        t /= sweep;
        if (t > 1e-5f && t < f) turns.push_back(t);
    }
    std::sort(turns.begin(), turns.end());
    turns.push_back(f);
    auto uvOf = [&](Vec2 q) {
        return Vec2{uv.x + (q.x - r.x) / std::max(1e-6f, r.width) * uv.width,
                    uv.y + (q.y - r.y) / std::max(1e-6f, r.height) * uv.height};
    };
    uint32_t base = 0;
    p.Vertex(pivot, uvOf(pivot), c);
    for (size_t i = 0; i < turns.size(); ++i) {
        Vec2 q = edge(turns[i]);
        p.Vertex(q, uvOf(q), c);
        if (i > 0)
            fillClockwise ? p.Triangle(base, base + uint32_t(i), base + uint32_t(i) + 1)
                          : p.Triangle(base, base + uint32_t(i) + 1, base + uint32_t(i));
    }
}

void RawImage::Paint(Painter& painter) const {
    if (Invisible()) return;
    painter.Begin(texture.get());
    Rect r = CanvasRect();
    Vec2 q[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Rect u = uvRect;
    Vec2 t[4] = {{u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
    painter.Quad(q, t, color);
}

ENG_REGISTER(Image, Graphic, [](TypeBuilder<Image>& t) {
    t.Field("preserveAspect", &Image::preserveAspect)
        .Field("coverRect", &Image::coverRect)
        .Field("fillAmount", &Image::fillAmount);
})
ENG_REGISTER(RawImage, Graphic, [](TypeBuilder<RawImage>& t) { (void)t; })

}  // namespace eng

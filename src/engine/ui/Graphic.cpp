/*
 * Lays a graphic out on its canvas, tests screen points against it and prepares its drawing. Draw
 * gives up early when the graphic is hidden, wholly clipped or drawn by a camera other than its
 * screen-space canvas's; otherwise it fills a Painter with the canvas-to-world mapping, the
 * object's turn and the clip, and hands it to the subclass's Paint. Paint opens a draw item with
 * Begin before adding geometry. Drawing and hit testing share ClipRect, so a change there affects
 * both.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace eng {

RectTransform* Graphic::GetRectTransform() const {
    return GetObject().Get<RectTransform>();
}

Rect Graphic::CanvasRect() const {
    if (auto* rt = GetRectTransform()) return rt->CanvasRect();
    if (auto* c = GetCanvas()) return c->CanvasRect();
    return {};
}

// Walks up from the graphic itself, so a mask on its own object clips it too, and stops at the
// nearest canvas. When no mask applies, out is left untouched.
bool Graphic::ClipRect(Rect& out) const {
    bool any = false;
    for (const Object* o = &GetObject(); o; o = o->Parent()) {
        if (o->Get<Canvas>()) break;
        auto* mask = o->Get<Mask>();
        if (!mask || !mask->Enabled()) continue;
        auto* rt = o->Get<RectTransform>();
        Rect r = rt ? rt->CanvasRect() : Rect{};
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        // Masks spanning x 0 to 100 and 60 to 200 leave 60 to 100. Masks that do not meet leave a
        // minimum above the maximum, which is why callers check the width and height.
        out = Rect::MinMax(std::max(out.xMin(), r.xMin()), std::max(out.yMin(), r.yMin()),
                           std::min(out.xMax(), r.xMax()), std::min(out.yMax(), r.yMax()));
    }
    return any;
}

bool Graphic::HiddenByOwnMask() const {
    auto* mask = GetObject().Get<Mask>();
    return mask && mask->Enabled() && !mask->showMaskGraphic;
}

bool Graphic::HitTest(Vec2 screen) const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return false;
    Vec2 p = canvas->ScreenToCanvas(screen);
    if (!CanvasRect().Contains(p)) return false;
    Rect clip;
    return !ClipRect(clip) || (clip.width > 0 && clip.height > 0 && clip.Contains(p));
}

Bounds Graphic::GetBounds() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    Rect r = CanvasRect();
    // The corners are sorted per axis because the canvas's transform may swap which one is larger.
    Vec3 a = canvas->CanvasToWorld(r.Min()), b = canvas->CanvasToWorld(r.Max());
    return Bounds::MinMax({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
}

void Graphic::Draw(DrawList& list) const {
    Canvas* canvas = GetCanvas();
    if (!canvas || HiddenByOwnMask()) return;
    if (canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera && &list.GetCamera() != canvas->GetCamera())
        return;
    // The result is dropped: the call is there so that drawIndex_, which Canvas can write as a
    // friend, is current before Begin packs it into the sort key.
    canvas->DrawIndexOf(this);
    Painter painter{list, *this, *canvas, false, {}};
    painter.origin = canvas->CanvasToWorld({0, 0});
    painter.axisX = canvas->CanvasToWorld({1, 0}) - painter.origin;
    painter.axisY = canvas->CanvasToWorld({0, 1}) - painter.origin;
    const Object& o = GetObject();
    if (o.LocalRotation() != 0 || o.LocalScale().x < 0 || o.LocalScale().y < 0) {
        Rect r = CanvasRect();
        Vec2 pv = o.Get<RectTransform>() ? o.Get<RectTransform>()->pivot : Vec2{0.5f, 0.5f};
        float a = o.LocalRotation() * 3.14159265f / 180.0f;
        painter.turned = true;
        // The pivot point itself: a mirrored rectangle runs back from it, so its lower corner is
        // not where the pivot sits.
        painter.pivot = {r.x + r.width * pv.x, r.y + r.height * pv.y};
        // Mirroring about the centre keeps the graphic inside its rectangle: with x from 100 to
        // 300, the edge at 100 lands on 300.
        painter.mirrorAbout = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        painter.cosA = std::cos(a), painter.sinA = std::sin(a);
        // Only the sign is taken, since CanvasRect already includes the size of the scale.
        painter.mirrorX = o.LocalScale().x < 0 ? -1.0f : 1.0f;
        painter.mirrorY = o.LocalScale().y < 0 ? -1.0f : 1.0f;
    }
    Rect clip;
    if (ClipRect(clip)) {
        if (clip.width <= 0 || clip.height <= 0) return;
        painter.clipped = true;
        painter.clip = canvas->CanvasToScreenRect(clip);
    }
    Paint(painter);
}

// The default shader shows nothing of a fully transparent graphic, so its fill (a whole-screen fade
// or flash at rest) is skipped; other shaders may draw regardless of the colour.
bool Graphic::Invisible() const {
    // Compares addresses, so only the shared default material counts.
    return color.a <= 0 && &DrawMaterial() == Material::Default().get();
}

DrawItem& Graphic::Painter::Begin(const Texture* texture, const Sprite* sprite) {
    // The whole canvas sorts as one plane; its own order decides within it.
    DrawItem& it = list.Begin(graphic, graphic.DrawMaterial(), texture, origin);
    it.sprite = sprite;
    it.color = graphic.color;
    it.key.layer = canvas.SortingLayerIndex();
    it.key.order = canvas.sortingOrder;
    if (canvas.renderMode == CanvasRenderMode::ScreenSpaceCamera) it.key.depth = 0;
    // Serial from bit 40 up, draw index from bit 10, item number in the low 10 bits: draw index 5
    // and item 3 give 5123 below the serial. Items past 1023 share the last number, so they cannot
    // spill into the draw index.
    it.key.sequence =
        (canvas.Serial() << 40) | (uint64_t(graphic.drawIndex_) << 10) | uint64_t(std::min(item++, 1023));
    it.clipped = clipped;
    it.clipRect = clip;
    return it;
}

void Graphic::Painter::Vertex(Vec2 p, Vec2 uv, Color c) {
    list.AddVertex(World(p), uv, PackedColor(c));
}

void Graphic::Painter::Quad(const Vec2 p[4], const Vec2 uv[4], Color c) {
    Vec2 w[4];
    for (int i = 0; i < 4; ++i) w[i] = World(p[i]);
    list.AddQuad(w, uv, PackedColor(c));
}

ENG_REGISTER(Graphic, Renderer,
             [](TypeBuilder<Graphic>& t) { t.Field("raycastTarget", &Graphic::raycastTarget); })
ENG_REGISTER(Mask, void, [](TypeBuilder<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); })

}  // namespace eng

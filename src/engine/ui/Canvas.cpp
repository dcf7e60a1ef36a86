/*
 * Lays out UI rectangles and converts points between canvas, world and screen space. RectTransform
 * works out its rectangle by recursing through its parents up to a canvas, which supplies the
 * outermost size. Canvas derives that size from its camera's pixels and the reference resolution,
 * or from its own RectTransform in world space. Enabled canvases add themselves to a shared list
 * that All filters. Refresh gathers a canvas's graphics at most once a frame and numbers them in
 * draw order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {
// Being local to the function, the list is built on first use, whatever order static objects are
// initialised in.
std::vector<Canvas*>& CanvasList() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t g_nextCanvas = 1;
}  // namespace

// Without a parent that has a rectangle the result is empty, so anchors add nothing and only the
// offsets and sizeDelta count.
Rect RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    if (!parent) return {};
    if (auto* canvas = parent->Get<Canvas>();
        canvas && canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera)
        return canvas->CanvasRect();
    if (auto* rt = parent->Get<RectTransform>()) return rt->CanvasRect();
    return {};
}

// Multiplies the scales of the ancestors below the canvas, stopping at the canvas or at an object
// without a RectTransform. The object's own scale is left out because CanvasRect applies it
// separately.
Vec2 RectTransform::ParentScale() const {
    Vec2 k{1, 1};
    for (const Object* o = GetObject().Parent(); o && !o->Get<Canvas>() && o->Get<RectTransform>();
         o = o->Parent()) {
        k.x *= o->LocalScale().x;
        k.y *= o->LocalScale().y;
    }
    return k;
}

// Anchors pick a region of the parent, sizeDelta is added to that region's size, and the pivot is
// the point placed by anchoredPosition. In an 800 by 600 parent at the origin, with anchors and
// pivot at 0.5, sizeDelta 100 by 40, position (0, 50) and scales of 1, the pivot lands at (400,
// 350) and the rectangle is (350, 330, 100, 40).
Rect RectTransform::CanvasRect() const {
    if (auto* canvas = GetObject().Get<Canvas>()) return canvas->CanvasRect();
    Rect p = ParentRect();
    Vec2 lo{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vec2 hi{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    Vec3 s = GetObject().LocalScale();
    // The parent's rectangle is already scaled; the offsets given in its units are scaled here.
    Vec2 k = ParentScale();
    Vec2 size{(hi.x - lo.x + sizeDelta.x * k.x) * s.x, (hi.y - lo.y + sizeDelta.y * k.y) * s.y};
    Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x * k.x,
            lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y * k.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    Rect p = ParentRect();
    // sizeDelta holds only the difference from the anchored region: 700 wide in an 800-wide parent
    // with anchors 0 and 1 stores -100.
    sizeDelta = {size.x - p.width * (anchorMax.x - anchorMin.x),
                 size.y - p.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::Stretch(Vec2 inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The inset applies to both sides, hence the factor of 2: an inset of 10 in an 800-wide parent
    // leaves 780, centred by the pivot.
    sizeDelta = {-2 * inset.x, -2 * inset.y};
}

ENG_REGISTER(RectTransform, void, [](TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
})

Canvas::Canvas() : serial_(g_nextCanvas++) {}

int Canvas::SortingLayerIndex() const {
    // The name is looked up again only when the layer list's version has changed. A name that
    // isn't found falls back to index 0.
    if (layerVersion_ != SortingLayers::Version()) {
        layerVersion_ = SortingLayers::Version();
        layerIndex_ = std::max(0, SortingLayers::IndexOf(sortingLayer_));
    }
    return layerIndex_;
}

// Can return null when there is no main camera either, so callers here test it and use a fallback.
Camera* Canvas::GetCamera() const {
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::Main();
}

// Blends the width and height ratios as logarithms, so half and double cancel out. With a
// reference of 800 by 600 and a view of 400 by 1200, the logs are -1 and 1; a match of 0.5 gives
// 0, a factor of 1, where a plain average would give 1.25.
float Canvas::ScaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    Camera* cam = GetCamera();
    if (!cam) return 1;
    Rect px = cam->PixelRect();
    float lw = std::log2(std::max(1.0f, px.width) / std::max(1.0f, referenceResolution.x));
    float lh = std::log2(std::max(1.0f, px.height) / std::max(1.0f, referenceResolution.y));
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::Size() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        if (auto* rt = GetObject().Get<RectTransform>()) return rt->sizeDelta;
        return referenceResolution;
    }
    Camera* cam = GetCamera();
    if (!cam) return referenceResolution;
    Rect px = cam->PixelRect();
    float s = ScaleFactor();
    // In canvas units, so 1600 by 600 pixels at a factor of 2 is 800 by 300.
    return {px.width / s, px.height / s};
}

float Canvas::WorldScale() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return std::abs(GetObject().LossyScale().y);
    Camera* cam = GetCamera();
    if (!cam) return 1;
    // World units per canvas unit. orthographicSize is half the view's height, hence the 2: a size
    // of 5 over 600 canvas units gives 10 / 600.
    return 2 * cam->orthographicSize / std::max(1e-6f, Size().y);
}

Vec3 Canvas::CanvasToWorld(Vec2 p) const {
    Vec2 size = Size();
    // Canvas points count from the lower-left corner, while the object's origin is at the centre,
    // so half the size is taken off. WorldToCanvas adds it back.
    if (renderMode == CanvasRenderMode::WorldSpace)
        return GetObject().TransformPoint({p.x - size.x * 0.5f, p.y - size.y * 0.5f, 0});
    Camera* cam = GetCamera();
    if (!cam) return {p.x, p.y, 0};
    return cam->ViewportToWorldPoint({p.x / size.x, p.y / size.y, planeDistance});
}

Vec2 Canvas::WorldToCanvas(Vec3 world) const {
    Vec2 size = Size();
    if (renderMode == CanvasRenderMode::WorldSpace) {
        Vec3 local = GetObject().InverseTransformPoint(world);
        return {local.x + size.x * 0.5f, local.y + size.y * 0.5f};
    }
    Camera* cam = GetCamera();
    if (!cam) return {world.x, world.y};
    Vec3 v = cam->WorldToViewportPoint(world);
    return {v.x * size.x, v.y * size.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    Camera* cam = GetCamera();
    if (!cam) return p;
    Vec3 s = cam->WorldToScreenPoint(CanvasToWorld(p));
    return {s.x, s.y};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    Camera* cam = GetCamera();
    if (!cam) return screen;
    if (renderMode == CanvasRenderMode::WorldSpace)
        return WorldToCanvas(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
    Vec3 v = cam->ScreenToViewportPoint({screen.x, screen.y, 0});
    Vec2 size = Size();
    return {v.x * size.x, v.y * size.y};
}

Rect Canvas::CanvasToScreenRect(Rect r) const {
    Vec2 a = CanvasToScreen(r.Min()), b = CanvasToScreen(r.Max());
    // A mirrored canvas can swap the two corners, so minimum and maximum are taken afresh.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Graphics that are disabled or belong to a nested canvas are left out. drawIndex_ is the position
// in graphics_, so the two have to be written together.
void Canvas::Refresh() const {
    uint64_t frame = GetEngine().GetTime().frameCount;
    if (refreshedFrame_ == frame) return;
    refreshedFrame_ = frame;
    graphics_.clear();
    for (Graphic* g : GetObject().GetAllInChildren<Graphic>())
        if (g->Enabled() && g->GetCanvas() == this) {
            g->drawIndex_ = static_cast<int>(graphics_.size());
            graphics_.push_back(g);
        }
}

const std::vector<Graphic*>& Canvas::Graphics() const {
    // Callers outside drawing may have changed the hierarchy; the next draw looks again too.
    refreshedFrame_ = ~0ull;
    Refresh();
    refreshedFrame_ = ~0ull;
    return graphics_;
}

// Only graphics gathered by this canvas get a fresh index; another one keeps whatever number it
// had.
int Canvas::DrawIndexOf(const Graphic* graphic) const {
    Refresh();
    return graphic->drawIndex_;
}

// The search starts at the object itself and passes over disabled canvases to the next one up.
Canvas* Canvas::Of(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* c = o->Get<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

// Returns a copy, so callers can enable or disable canvases while looping over it. Without a
// current engine, canvases of all engines are considered.
std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    Engine* e = Engine::CurrentOrNull();
    for (Canvas* c : CanvasList())
        if (!e || &c->GetEngine() == e)
            if (c->GetObject().ActiveInHierarchy()) out.push_back(c);
    return out;
}

void Canvas::OnEnable() {
    CanvasList().push_back(this);
}
void Canvas::OnDisable() {
    // The list holds bare pointers, so a canvas must leave it before it is destroyed.
    std::erase(CanvasList(), this);
}

ENG_REGISTER(Canvas, void, [](TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
})

}  // namespace eng

/*
 * Helpers for finding and showing child objects, sizing sprites, testing points against a camera's
 * view and converting canvas positions. The view tests compare world x and y with the view's two
 * corners. The conversions between canvas and world pass through viewport space, where the view
 * runs from 0 to 1, and use the main camera.
 */
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace ExtensionMethods {

Object* GetChild(const Object& g, int id) {
    // A negative id is caught before the cast, which would turn it into a huge index.
    return id < 0 ? nullptr : g.Child(static_cast<size_t>(id));
}

Object* GetChild(const Object& g, std::string_view name) {
    for (Object* child : g.Children())
        if (child->name == name) return child;
    return nullptr;
}

std::vector<Object*> GetChildren(const Object& trans) {
    return trans.Children();
}

void ShowAndHideOthers(const std::vector<Object*>& list, int id) {
    // Everything is hidden before one object is shown, so an id outside the list hides them all,
    // and an object that was already active is switched off and on again.
    for (Object* o : list)
        if (o) o->SetActive(false);
    if (id >= 0 && id < static_cast<int>(list.size()) && list[id]) list[id]->SetActive(true);
}

eng::SpriteRenderer* GetSpriteRenderer(const Object& rt) {
    return rt.Get<eng::SpriteRenderer>();
}

void ScaleToSize(eng::SpriteRenderer& s, float width, float height, bool keepAspectRatio) {
    Object& o = s.GetObject();
    // The size has to be measured at scale 1, so that the quotients below are the final scale. A 2
    // by 4 sprite fitted into 6 by 6 gets 3 and 1.5, or 1.5 twice when the ratio is kept.
    o.SetLocalScale({1, 1, 1});
    Vec3 size = s.GetBounds().Size();
    float fx = width / size.x, fy = height / size.y;
    if (keepAspectRatio) fx = fy = Min(fx, fy);
    o.SetLocalScale({fx, fy, 1});
}

namespace {
Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0};
}
}  // namespace

Vec3 GetWorldMousePosition(const eng::Camera& c) {
    Vec2 mouse = eng::Input::Get().MousePosition();
    return Flat(c.ScreenToWorldPoint({mouse.x, mouse.y, 0}));
}
Vec3 BottomLeft(const eng::Camera& c) {
    return Flat(c.ViewportToWorldPoint({0, 0, 0}));
}
Vec3 TopRight(const eng::Camera& c) {
    return Flat(c.ViewportToWorldPoint({1, 1, 0}));
}

bool IsOffScreen(const eng::Camera& c, Vec3 point) {
    Vec3 lo = BottomLeft(c), hi = TopRight(c);
    return point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y;
}

bool IsOffScreen(const eng::Camera& c, const eng::Renderer& r) {
    Vec3 lo = BottomLeft(c), hi = TopRight(c);
    eng::Bounds b = r.GetBounds();
    // Off screen means the whole box lies beyond one side; a box that merely touches an edge still
    // counts as visible.
    return b.Min().x > hi.x || b.Max().x < lo.x || b.Min().y > hi.y || b.Max().y < lo.y;
}

Vec3 ClampPosition(const eng::Camera& c, Vec3 position) {
    Vec3 lo = BottomLeft(c), hi = TopRight(c);
    return {Clamp(position.x, lo.x, hi.x), Clamp(position.y, lo.y, hi.y), position.z};
}

namespace {
const eng::Camera* CanvasCamera() {
    const eng::Camera* c = CameraFinder::main();
    // The error is logged on each call without a camera, and the callers then return a default
    // vector.
    if (!c)
        eng::Log::Error("A canvas conversion needs a main camera and the scene has none; using the centre");
    return c;
}
}  // namespace

Vec2 WorldToCanvasPosition(Vec2 canvasSize, Vec2 worldPosition) {
    const eng::Camera* c = CanvasCamera();
    if (!c) return {};
    Vec3 v = c->WorldToViewportPoint({worldPosition.x, worldPosition.y, 0});
    // Viewport 0.5 is the middle, so the canvas origin lies at its centre: 0.75 across a canvas
    // 800 wide gives 200.
    return {(v.x - 0.5f) * canvasSize.x, (v.y - 0.5f) * canvasSize.y};
}

Vec2 CanvasToWorldPosition(Vec2 canvasSize, Vec2 canvasPosition) {
    const eng::Camera* c = CanvasCamera();
    if (!c) return {};
    Vec2 v = CanvasToViewportPosition(canvasSize, canvasPosition);
    return c->ViewportToWorldPoint({v.x, v.y, 0}).xy();
}

Vec2 CanvasToViewportPosition(Vec2 canvasSize, Vec2 canvasPosition) {
    Vec2 p = canvasPosition;
    // Adds back the half that WorldToCanvasPosition takes off: 200 on a width of 800 gives 0.75.
    // Neither side of the canvas may be 0.
    return {(p.x + canvasSize.x / 2) / canvasSize.x, (p.y + canvasSize.y / 2) / canvasSize.y};
}

Vec2 ViewportToCanvasPosition(Vec2 canvasSize, Vec2 viewportPosition) {
    return {viewportPosition.x * canvasSize.x, viewportPosition.y * canvasSize.y};
}

eng::AnimationCurve EaseIn() {
    // The slope is 0 at the start and 2 at the end, so a movement begins slowly; EaseOut mirrors
    // this.
    return eng::AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}};
}
eng::AnimationCurve EaseOut() {
    return eng::AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}};
}

}  // namespace ExtensionMethods

/*
 * Converts between screen, viewport and world points for orthographic cameras and keeps the
 * process-wide list of enabled ones. Screen conversions go through PixelRect, world conversions
 * through the view position, rotation and orthographicSize, and both rest on TargetSize for the
 * aspect. OnEnable and OnDisable maintain the list, which Main and AllCameras filter down to the
 * current engine.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {
std::vector<Camera*>& CameraList() {
    static std::vector<Camera*> list;
    return list;
}
uint64_t g_nextCameraSerial = 1;

// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

Camera::Camera() : serial_(g_nextCameraSerial++) {}
Camera::~Camera() {
    // Covers a camera destroyed while still enabled, which would otherwise leave a dangling
    // pointer in the list.
    if (registered_) std::erase(CameraList(), this);
}

void Camera::OnEnable() {
    // The flag keeps a repeated OnEnable from listing the camera twice.
    if (!registered_) CameraList().push_back(this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (registered_) std::erase(CameraList(), this);
    registered_ = false;
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return {float(targetTexture->Width()), float(targetTexture->Height())};
    // A camera not yet attached to an object has no engine of its own, so the current one is asked
    // for the screen size.
    Engine* engine = ObjectPtr() ? &GetEngine() : Engine::CurrentOrNull();
    if (engine)
        if (auto* rs = engine->GetSystem<RenderSystem>()) return rs->ScreenSize();
    return {1280, 720};
}

Rect Camera::PixelRect() const {
    Vec2 size = TargetSize();
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // The far edges are clamped rather than the width, so a rect hanging over the border loses the
    // part outside: x -0.25 with width 0.5 leaves 0 to 0.25.
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {std::round(x0 * size.x), std::round(y0 * size.y), std::round((x1 - x0) * size.x),
            std::round((y1 - y0) * size.y)};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ViewPosition() const {
    return GetObject().Position() + renderOffset;
}
float Camera::ViewRotation() const {
    return GetObject().Rotation();
}

Rect Camera::WorldView() const {
    Vec3 c = ViewPosition();
    float hh = orthographicSize, hw = orthographicSize * Aspect();
    float r = ViewRotation() * kDegToRad;
    // Half extents of the box around the turned view. With half sizes 10 by 5, a 90 degree turn
    // gives 5 by 10.
    float ex = std::fabs(std::cos(r)) * hw + std::fabs(std::sin(r)) * hh;
    float ey = std::fabs(std::sin(r)) * hw + std::fabs(std::cos(r)) * hh;
    return {c.x - ex, c.y - ey, 2 * ex, 2 * ey};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 c = ViewPosition();
    // Offset from the centre before turning: with orthographicSize 5 and aspect 2, viewport x 1
    // lies 10 units to the right.
    Vec2 local{(v.x - 0.5f) * 2 * orthographicSize * Aspect(), (v.y - 0.5f) * 2 * orthographicSize};
    Vec2 w = Rotate(local, ViewRotation());
    return {c.x + w.x, c.y + w.y, c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
    Vec3 c = ViewPosition();
    // Undoes ViewportToWorldPoint in reverse order: subtract the position, then turn back by the
    // opposite angle.
    Vec2 local = Rotate({p.x - c.x, p.y - c.y}, -ViewRotation());
    float h = 2 * orthographicSize;
    float w = h * Aspect();
    return {local.x / (w > 0 ? w : 1) + 0.5f, local.y / (h > 0 ? h : 1) + 0.5f, p.z - c.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

void Camera::Render() {
    if (auto* rs = GetEngine().GetSystem<RenderSystem>()) rs->RenderCamera(*this);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::CurrentOrNull();
    for (Camera* c : CameraList())
        if (&c->GetEngine() == engine) out.push_back(c);
    // The list is in order of enabling, and a camera switched off and on again moves to its end,
    // so the serial restores creation order.
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->serial_ < b->serial_; });
    return out;
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    // Without a current engine this is null, which matches no camera, so the result is null too.
    Engine* engine = Engine::CurrentOrNull();
    for (Camera* c : CameraList())
        if (&c->GetEngine() == engine && c->GetObject().tag == "MainCamera" &&
            (!best || c->serial_ < best->serial_))
            best = c;
    return best;
}

ENG_REGISTER(Camera, void, [](TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("useCustomSortAxis", &Camera::useCustomSortAxis);
})

}  // namespace eng

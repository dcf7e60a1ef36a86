#pragma once
// Where menu controls are, for the code that steers between them. An interface object lives in
// its canvas's layout (its rect transform), anything else in its own transform; both answer in
// world units so the gamepad cursor can treat buttons on a canvas and props in the world alike.
#include "core/tween/TweenTargets.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace placement {

// The centre of an interface rectangle through its canvas, or the object's world position.
inline eng::Vec3 WorldPoint(const eng::Object& object) {
    if (auto* rect = object.Get<eng::RectTransform>(); rect && !object.Get<eng::Canvas>())
        if (eng::Canvas* canvas = eng::Canvas::Of(object)) {
            eng::Vec3 w = canvas->CanvasToWorld(rect->CanvasRect().Center());
            return {w.x, w.y, 0};
        }
    return object.Position();
}

// The local position the way tweens read it: the anchored position of an interface object.
inline eng::Vec3 LocalPoint(const eng::Object& object) {
    return tween::LocalPosition(object);
}
inline void SetLocalPoint(eng::Object& object, eng::Vec3 p) {
    tween::SetLocalPosition(object, p);
}

// A world point in the canvas units of the object's canvas (the world point itself outside one).
inline eng::Vec2 WorldToLayout(const eng::Object& object, eng::Vec3 world) {
    if (eng::Canvas* canvas = eng::Canvas::Of(object)) return canvas->WorldToCanvas(world);
    return {world.x, world.y};
}

// Where a child at local position `local` of `parent` lies in layout units: the child's anchor
// point in the parent's rectangle plus the offset, or the parent's transform outside a canvas.
inline eng::Vec2 ChildLayoutPoint(const eng::Object& parent, const eng::Object& child, eng::Vec3 local) {
    auto* parentRect = parent.Get<eng::RectTransform>();
    auto* childRect = child.Get<eng::RectTransform>();
    if (parentRect && childRect && eng::Canvas::Of(parent)) {
        eng::Rect r = parentRect->CanvasRect();
        return {r.x + r.width * childRect->anchorMin.x + local.x,
                r.y + r.height * childRect->anchorMin.y + local.y};
    }
    eng::Vec3 w = parent.TransformPoint(local);
    return {w.x, w.y};
}

}  // namespace placement

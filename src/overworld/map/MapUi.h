#pragma once
// The map's interface elements are placed the way the rest of the map thinks: a "local position"
// is the element's offset from its parent's centre (its anchored position), a "world position" is
// where the element's centre stands in front of the main camera, so it can be compared with the
// pointer's world position.
#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"

namespace mapui {

inline eng::RectTransform* Rect(const eng::Object& o) {
    return o.Get<eng::RectTransform>();
}

// The offset of the element's centre from its parent's centre, in the parent's units.
inline eng::Vec2 Local(const eng::Object& o) {
    const eng::RectTransform* r = Rect(o);
    if (!r) return o.LocalPosition().xy();
    const eng::Vec2 k = r->ParentScale();
    const eng::Vec2 d = r->CanvasRect().Center() - r->ParentRect().Center();
    return {k.x != 0 ? d.x / k.x : 0, k.y != 0 ? d.y / k.y : 0};
}

inline void SetLocal(eng::Object& o, eng::Vec2 p) {
    eng::RectTransform* r = Rect(o);
    if (!r) {
        o.SetLocalPosition({p.x, p.y, o.LocalPosition().z});
        return;
    }
    r->anchoredPosition = r->anchoredPosition + (p - Local(o));
}

inline eng::Vec2 World(const eng::Object& o) {
    const eng::RectTransform* r = Rect(o);
    const eng::Canvas* canvas = eng::Canvas::Of(o);
    if (!r || !canvas) return o.Position().xy();
    return canvas->CanvasToWorld(r->CanvasRect().Center()).xy();
}

// Moves the element so its centre stands at a world point, keeping its anchors.
inline void SetWorld(eng::Object& o, eng::Vec2 world) {
    eng::RectTransform* r = Rect(o);
    const eng::Canvas* canvas = eng::Canvas::Of(o);
    if (!r || !canvas) return;
    const eng::Vec2 shift = canvas->WorldToCanvas(eng::Vec3(world, 0)) - r->CanvasRect().Center();
    const eng::Vec2 k = r->ParentScale();
    r->anchoredPosition =
        r->anchoredPosition + eng::Vec2{k.x != 0 ? shift.x / k.x : 0, k.y != 0 ? shift.y / k.y : 0};
}

inline void SetSize(eng::Object& o, eng::Vec2 size) {
    if (eng::RectTransform* r = Rect(o)) r->SetSize(size);
}

// Moves an element under another parent where it stands on screen.
inline void Reparent(eng::Object& o, eng::Object& parent) {
    if (o.Parent() == &parent) return;
    const eng::Vec2 world = World(o);
    o.SetParent(&parent, false);
    SetWorld(o, world);
}

}  // namespace mapui

#pragma once
// What the tween behaviours read and write. An interface object is placed by its rect
// transform's anchored position, anything else by its local position; opacity lives in the
// colour of a sprite renderer, an interface image or an interface label.
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"

namespace tween {

inline eng::Vec3 LocalPosition(const eng::Object& object) {
    eng::Vec3 p = object.LocalPosition();
    if (auto* rect = object.Get<eng::RectTransform>())
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, p.z};
    return p;
}

inline void SetLocalPosition(eng::Object& object, eng::Vec3 p) {
    if (auto* rect = object.Get<eng::RectTransform>()) {
        rect->anchoredPosition = {p.x, p.y};
        eng::Vec3 own = object.LocalPosition();
        object.SetLocalPosition({own.x, own.y, p.z});
    } else {
        object.SetLocalPosition(p);
    }
}

// Alpha of the first component of kind T on the object or its children; 0 without one.
template <typename T>
float FirstAlpha(const eng::Object& object) {
    auto* target = object.GetInChildren<T>();
    return target ? target->color.a : 0.0f;
}

template <typename T>
void SetFirstAlpha(const eng::Object& object, float alpha) {
    if (auto* target = object.GetInChildren<T>()) target->color.a = alpha;
}

template <typename T>
void SetAllAlpha(const eng::Object& object, float alpha) {
    for (auto* target : object.GetAllInChildren<T>()) target->color.a = alpha;
}

}  // namespace tween

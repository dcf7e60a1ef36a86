#pragma once
// Opacity reads and writes shared by the tween behaviours. Only sprite renderers carry a colour
// so far; the UI image and text kinds read 0 and take no writes until the UI toolkit provides them.
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace tween {

// Alpha of the first sprite renderer on the object or its children; 0 without one.
inline float FirstSpriteAlpha(const eng::Object& object) {
    auto* sprite = object.GetInChildren<eng::SpriteRenderer>();
    return sprite ? sprite->color.a : 0.0f;
}

inline void SetAllSpriteAlpha(const eng::Object& object, float alpha) {
    for (auto* sprite : object.GetAllInChildren<eng::SpriteRenderer>()) sprite->color.a = alpha;
}

}  // namespace tween

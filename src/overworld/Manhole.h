#pragma once
// What the overworld duck needs of a manhole: where it leads and the box that keeps the path search
// from walking into it by accident. The manhole's own teleport belongs to the manhole.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class BoxCollider2D;
}

class Manhole : public eng::Behaviour {
    ENG_BEHAVIOUR(Manhole)
  public:
    eng::Vec2 teleportLocation;
    eng::BoxCollider2D* boxCollider = nullptr;
};

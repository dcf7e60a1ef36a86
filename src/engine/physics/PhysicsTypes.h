#pragma once
// Small value types shared by the physics headers: layer masks, physics materials and bounds.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/Vec.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Joint2D;
class PhysicsWorld;

constexpr int kLayerCount = 32;
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}

// Ray length for casts without a limit.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Surface response of a collider. Contacts combine friction as sqrt(a * b) and bounciness as the larger.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    std::string name;
};

struct Bounds2D {
    Vec2 min, max;
    bool empty = true;
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const {
        return !empty && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace eng

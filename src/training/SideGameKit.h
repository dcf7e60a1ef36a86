#pragma once
// What the side games' scenes build alike: sprites from their art folder, the duck with its drawing,
// the countdown ring in the top right corner and the cream panels with a title band.
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

class CountdownDisplay;
class VavoGraphics;
namespace eng {
class Rigidbody2D;
}

namespace side_games {

// A sprite object; a name without a folder is looked up in `folder`.
eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& folder,
                    const std::string& sprite, eng::Vec3 at, int order);

struct Duck {
    eng::Object* object = nullptr;
    eng::Rigidbody2D* body = nullptr;  // null for a duck without physics
    eng::Object* holder = nullptr;     // carries the drawing's size
    VavoGraphics* graphics = nullptr;
};
struct DuckBody {
    float radius = 0.55f;
    float gravityScale = 1;
    eng::PhysicsMaterial2D material{};
};
// The player's duck, facing east, `scale` of its full size; a body and a round collider when given.
Duck MakeDuck(eng::Engine& e, eng::Vec3 at, float scale, const DuckBody* body = nullptr);

// The countdown ring at the canvas's top right, bound to `clock`.
void CountdownRing(eng::Object* canvas, CountdownDisplay& clock, const char* startText);

// A full-screen panel holding a card with a title band and a line; the card is its first child.
eng::Object* Panel(eng::Object* canvas, const char* name, const char* title, const char* line);

}  // namespace side_games

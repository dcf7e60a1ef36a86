/*
 * Puts shared state and the item catalogue back to their start, then gives each test its own world
 * with animation installed, from which it builds duck rigs and reads their sprites and tints.
 * State is reset before and after each test, so a changed live profile does not leak into the next
 * one.
 */
#pragma once
// A clean live profile and catalogue for each test, and a duck rig built from the game's art set.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "looks/VavoRig.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace looks_test {
class LooksTest : public ::testing::Test {
  protected:
    LooksTest() {
        eng::StateResets::ResetAll();
        Items::ForgetCatalogue();
        eng::AnimationSystem::Install(world.GetEngine());
    }
    // Runs while the world still exists, since members are destroyed after this body.
    ~LooksTest() override { eng::StateResets::ResetAll(); }

    VavoGraphics* Rig(VavoGraphics::Direction d = VavoGraphics::Direction::south, bool isPlayer = false,
                      VavoGraphics::Mode mode = VavoGraphics::Mode::normal) {
        vavo::RigOptions o;
        o.isPlayer = isPlayer;
        o.direction = d;
        o.mode = mode;
        // The null parent makes the rig a scene root.
        return vavo::CreateRig(world.GetEngine(), nullptr, o);
    }
    static std::shared_ptr<eng::Sprite> SpriteOf(eng::Object* part) {
        return part->Get<eng::SpriteRenderer>()->sprite;
    }
    static eng::Color TintOf(eng::Object* part) { return part->Get<eng::SpriteRenderer>()->color; }
    static const VavoGraphicsHolder& Art() { return VavoGraphicsHolder::Shared(); }

    eng::TestWorld world;
};
}  // namespace looks_test

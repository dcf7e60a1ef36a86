#pragma once
// The meadow course and its duck with the framework's stand-in around them, and ways to put a pad,
// a rival or a broken pad where the duck will meet it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/audio/SoundPlayers.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/flying/FlyingBeginner.h"

namespace flying_test {

// The nearest pad ahead of the duck, or null.
inline eng::Object* PadAhead(eng::Engine& engine, const FlyingBeginnerVavoV3& duck) {
    eng::Object* best = nullptr;
    const eng::Vec3 at = duck.GetObject().Position();
    engine.ForEachObject([&](eng::Object& o) {
        if (o.IsDestroyed() || o.Parent() || !flying::Has(o.name, "Pad") || o.name == "Jump Pad Spawner")
            return;
        float dx = o.Position().x - at.x;
        if (dx > 0 && (!best || dx < best->Position().x - at.x)) best = &o;
    });
    return best;
}

// A scripted player: it dives when the next pad lies as far ahead as the duck will glide in its fall.
// Returns whether it pressed this frame (the key goes up on the next call).
inline bool DiveAtPads(eng::Engine& engine, const FlyingBeginnerVavoV3& duck, eng::Input& input) {
    input.Push(eng::InputEvent::KeyUp(eng::Key::Space));
    using State = FlyingBeginnerVavoV3::State;
    if (duck.state != State::flying && duck.state != State::hovering) return false;
    eng::Object* pad = PadAhead(engine, duck);
    if (!pad) return false;
    const eng::Vec3 at = duck.GetObject().Position();
    // From the duck's underside to the pad's bouncy top.
    const float drop = std::max(at.y - pad->Position().y - 1.1f, 0.2f);
    const float g = 9.81f * 4 * duck.multiplier;
    const float vy = -duck.rb->Velocity().y;
    const float fall = (-vy + std::sqrt(vy * vy + 2 * g * drop)) / g;
    const float lead = duck.xSpeed * fall;
    const float dx = pad->Position().x - at.x;
    if (dx > lead + 0.5f || dx < lead - 0.5f) return false;
    input.Push(eng::InputEvent::KeyDown(eng::Key::Space));
    return true;
}

class FlyingTest : public ::testing::Test {
  protected:
    using State = FlyingBeginnerVavoV3::State;

    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(5);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // The course at a stage; `spawning` false switches the pad spawner off so a test lays its own.
    void Build(int stage, bool spawning = true) {
        run = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, stage);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildFlyingBeginnerWorld(world.GetEngine(), screen);
        duck = parts.player;
        duck->GetObject().SetPosition({0, 6, 0});  // the cases below are laid out from this height
        if (!spawning) {
            parts.spawner->SetEnabled(false);
            ClearPads();
        }
        world.Step(1);
    }
    void ClearPads() {
        std::vector<eng::Object*> gone;
        world.GetEngine().ForEachObject([&](eng::Object& o) {
            if (!o.Parent() && flying::Has(o.name, "Pad") && o.name != "Jump Pad Spawner") gone.push_back(&o);
        });
        for (eng::Object* o : gone) world.GetEngine().Destroy(o);
        world.Step(1);
    }
    eng::Object* Pad(const char* templateName, eng::Vec2 at) {
        return eng::Templates::Instantiate(templateName, {at.x, at.y, 0});
    }
    eng::Vec3 Where() const { return duck->GetObject().Position(); }
    eng::Vec2 Velocity() const { return duck->rb->Velocity(); }
    void Press() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    }
    // Steps until the duck's state is `s`, at most `frames` frames.
    bool Until(State s, int frames = 300) {
        return world.StepUntil([&] { return duck->state == s; }, frames);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    FlyingBeginnerParts parts;
    FlyingBeginnerVavoV3* duck = nullptr;
};

}  // namespace flying_test

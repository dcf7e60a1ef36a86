#pragma once
// A headless race world: null renderer at 1920 x 1080, input, physics, animation, camera shake and
// memory preferences, the race's layers named, a fresh profile and the race statics reset around
// each test. Fixture courses are built from pieces and placed with their start at the origin.
#include <gtest/gtest.h>

#include <vector>

#include "competitions/Arena.h"
#include "competitions/Race.h"
#include "competitions/RaceCourse.h"
#include "competitions/RaceData.h"
#include "competitions/RaceProps.h"
#include "competitions/RaceResults.h"
#include "competitions/RaceScene.h"
#include "competitions/RaceVavo.h"
#include "competitions/Tournament.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"

namespace race_test {

using Piece = RaceData::Piece;
inline Piece Ground(float length, float rise = 0) {
    return {"ground", length, rise, 0, 0};
}
inline Piece Gap(float length, float depth, float rise = 0) {
    return {"gap", length, rise, 0, depth};
}
inline Piece Water(float length, float depth) {
    return {"water", length, 0, 0, depth};
}
inline Piece Wall(float height, float length) {
    return {"wall", length, 0, height, 0};
}
inline Piece Jump(float height, float length) {
    return {"jump", length, 0, height, 0};
}
inline Piece Bridge(float length, float depth) {
    return {"bridge", length, 0, 0, depth};
}
inline Piece Spikes(float length) {
    return {"spikes", length, 0, 0, 0};
}

inline VavoStats Levels(int speed, int flying = 0, int strength = 0, int jumping = 0, int swimming = 0) {
    VavoStats s;
    auto xp = [](int level) {
        return level > 0 ? VavoStats::GetXP(static_cast<float>(level)) + 0.01f : 0.0f;
    };
    s.SetXP(Skills::Skill::speed, xp(speed));
    s.SetXP(Skills::Skill::flying, xp(flying));
    s.SetXP(Skills::Skill::strength, xp(strength));
    s.SetXP(Skills::Skill::jumping, xp(jumping));
    s.SetXP(Skills::Skill::swimming, xp(swimming));
    return s;
}

class RaceTest : public ::testing::Test {
  protected:
    RaceTest() {
        eng::StateResets::ResetAll();
        auto& e = world.GetEngine();
        const eng::PlaySystems systems = eng::InstallPlaySystems(e);
        renderer = systems.renderer;
        input = systems.input;
        prefs = eng::AddMemoryPreferences(e);
        racelayers::Setup();
        eng::GlobalRandom().Seed(28);
        eng::Log::ClearRecent();
    }
    ~RaceTest() override { eng::StateResets::ResetAll(); }

    // A course of pieces with its start at the origin.
    eng::Object* Course(const std::vector<Piece>& pieces) {
        CoursePlan plan = RaceCourse::Plan(pieces);
        eng::Object* course = RaceCourse::Build(world.GetEngine(), plan, CourseLook{}, "Fixture");
        course->SetPosition(eng::Vec3{} - Race::GetLocalStartPosition(*course));
        return course;
    }

    // A racer standing on the start, acting from its first contact.
    RaceVavo* Racer(const VavoStats& stats, bool player = false, eng::Vec3 at = {0, 0.05f, 0}) {
        if (player) SaveData::currentSaveProfile.stats = stats;
        RaceVavo* racer = BuildRacer(world.GetEngine(), player);
        racer->GetObject().SetPosition(at);
        racer->stats = stats;
        Countdown::waitToStartRace = false;
        return racer;
    }

    // Steps until the named scene is loaded and uncovered.
    bool Arrives(const std::string& scene, int frames = 900) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, frames);
    }
    void Press(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }

    // Steps frame by frame, calling `watch` after each, for up to `seconds`.
    template <typename F>
    void Watch(float seconds, F watch) {
        int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            world.Step();
            if (watch()) return;
        }
    }

    eng::TestWorld world;
    eng::RenderSystem* renderer = nullptr;
    eng::Input* input = nullptr;
    eng::MemoryPreferences* prefs = nullptr;
};

}  // namespace race_test

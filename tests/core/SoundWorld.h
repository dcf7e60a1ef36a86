#pragma once
// A headless world with the game's sound players on the recording audio output, a main camera,
// and the live settings, the portal and the transition back at their defaults.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/audio/SoundPlayers.h"
#include "core/util/WebPortal.h"
#include "engine/core/StateResets.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

class SoundWorld : public ::testing::Test {
  protected:
    using Kind = eng::AudioEvent::Kind;

    SoundWorld() {
        Defaults();
        camera = world.Create("Main Camera");
        camera->tag = "MainCamera";
        audio = &AddSoundPlayers(world.GetEngine());
    }
    ~SoundWorld() override { Defaults(); }

    static void Defaults() { eng::StateResets::ResetAll(); }

    std::vector<eng::AudioEvent> Plays(std::string_view clip = {}) const {
        return audio->Recording()->Of(Kind::Play, clip);
    }
    // The source playing a clip as a child of a player, or null.
    static eng::AudioSource* ChildSource(const eng::Object& player, std::string_view childName) {
        eng::Object* child = player.FindChild(childName);
        return child && !child->IsDestroyed() ? child->Get<eng::AudioSource>() : nullptr;
    }

    eng::TestWorld world;
    eng::Object* camera = nullptr;
    eng::AudioSystem* audio = nullptr;
};

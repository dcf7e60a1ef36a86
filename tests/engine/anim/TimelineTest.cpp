/*
 * Plays timelines in a small test world and checks what their tracks do to objects, sounds and
 * behaviours over time. Cutscene loads the sample intro and starts it, and the first two tests
 * step that world at normal and raised speed. The others build timelines from JSON text to check
 * looping, stopping and refused input. Signal cues are read from the recorder beside the player,
 * and sound starts and stops from the recording sound system.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SoundCues.h"
#include "engine/anim/Timeline.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using json = nlohmann::json;

// The sample intro: Title on from 1 s to 4 s, the camera slides 12 units over 6 s, a crowd sound
// from 0.5 s to 5 s, cues Shake at 3 s and CutsceneOver at the end (6 s).
struct Cutscene {
    TestWorld world;
    Object* director;
    Object* title;
    Object* camera;
    TimelinePlayer* player;
    test::EventRecorder* recorder;
    RecordingSoundCues* sounds;
    Cutscene() {
        AnimationSystem::Install(world.GetEngine());
        // This system only notes the calls it gets, so the tests can read sound starts and stops
        // without any audio output.
        sounds = world->AddSystem<RecordingSoundCues>();
        title = world.Create("Title");
        // Title starts switched off, so finding it on later proves that the activation track did
        // it.
        title->SetActive(false);
        camera = world.Create("Camera");
        world.Create("Tv");
        director = world.Create("Director");
        recorder = director->AddBehaviour<test::EventRecorder>();
        player = director->AddBehaviour<TimelinePlayer>();
        player->SetTimeline(Timeline::Load("Timelines/Samples/Intro.timeline.json"));
        player->Play();
    }
};

TEST(Timeline, PlaysActivationTransformSoundAndSignalTracks) {
    Cutscene c;
    ASSERT_TRUE(c.player->GetTimeline());
    c.world.StepSeconds(0.5f);
    EXPECT_FALSE(c.title->ActiveSelf());
    // 12 units in 6 s are 2 units per second, so the camera is at 1 after 0.5 s.
    EXPECT_NEAR(c.camera->LocalPosition().x, 1, 1e-3);
    EXPECT_FLOAT_EQ(c.camera->LocalPosition().z, -10);
    c.world.StepSeconds(1);
    EXPECT_TRUE(c.title->ActiveSelf());
    ASSERT_EQ(c.sounds->calls.size(), 1u);
    EXPECT_EQ(c.sounds->calls[0].sound, "Crowd");
    EXPECT_FLOAT_EQ(c.sounds->calls[0].volume, 0.8f);
    c.world.StepSeconds(2);
    EXPECT_EQ(c.recorder->Count("Shake"), 1);
    EXPECT_FALSE(c.player->IsDone());
    c.world.StepSeconds(3);
    EXPECT_TRUE(c.player->IsDone());
    EXPECT_EQ(c.recorder->Count("CutsceneOver"), 1);  // a cue exactly at the end fires
    EXPECT_FALSE(c.title->ActiveSelf());              // "after": inactive
    ASSERT_EQ(c.sounds->calls.size(), 2u);
    // The first call started the crowd sound, and this second one stops it.
    EXPECT_FALSE(c.sounds->calls[1].play);
    c.world.StepSeconds(1);
    EXPECT_EQ(c.recorder->Count("CutsceneOver"), 1);
}

TEST(Timeline, SpeedChangesWhilePlayingAndLongFramesSkipNoCue) {
    Cutscene c;
    c.world.StepSeconds(1);
    c.player->SetSpeed(10);  // fast-forward: the remaining 5 s take half a second
    // At speed 10 the cue at 3 s is only 0.2 s of engine time away, so this frame jumps over it
    // and must still fire it.
    c.world.Step(1, 0.3f);   // one long frame passes the shake cue
    EXPECT_EQ(c.recorder->Count("Shake"), 1);
    c.player->SetSpeed(3);
    EXPECT_TRUE(c.world.StepUntil([&] { return c.player->IsDone(); }, 60));
    EXPECT_EQ(c.recorder->Count("Shake"), 1);
    EXPECT_EQ(c.recorder->Count("CutsceneOver"), 1);
    EXPECT_EQ(c.sounds->calls.size(), 2u);
    // 1 s, 0.3 s and about 0.67 s for the last 2 s at speed 3 make roughly 1.97 s, far below the 6
    // s of the timeline.
    EXPECT_LT(c.world->GetTime().time, 2.0);
}

TEST(Timeline, LoopsAndRestarts) {
    TestWorld world;
    AnimationSystem::Install(world.GetEngine());
    Object* o = world.Create("Loop");
    auto* rec = o->AddBehaviour<test::EventRecorder>();
    auto* player = o->AddBehaviour<TimelinePlayer>();
    std::string error;
    player->SetTimeline(Timeline::FromJson(json::parse(R"({"duration": 1, "wrap": "loop",
        "tracks": [{"type": "signal", "cues": [{"time": 0, "method": "Shake"}, {"time": 0.5, "method": "Footstep"}]}]})"),
                                           &error));
    player->Play();
    // In 3.25 s Shake is due at 0, 1, 2 and 3, Footstep at 0.5, 1.5 and 2.5, and the position
    // wraps to 0.25.
    world.StepSeconds(3.25f);
    EXPECT_EQ(rec->Count("Shake"), 4);
    EXPECT_EQ(rec->Count("Footstep"), 3);
    EXPECT_FALSE(player->IsDone());
    EXPECT_NEAR(player->Time(), 0.25, 1e-3);
    player->Stop();
    world.Step(10);
    EXPECT_EQ(rec->Count("Shake"), 4);
    player->Play();
    world.Step(1);
    // Play after Stop begins again at 0, so the cue at time 0 fires in the very first frame.
    EXPECT_EQ(rec->Count("Shake"), 5);
}

TEST(Timeline, RejectsMalformedTimelines) {
    const char* cases[] = {
        R"({"tracks": [{"type": "dance"}]})",
        R"({"tracks": [{"type": "activation", "clips": [[3, 1]]}]})",
        R"({"tracks": [{"type": "transform", "curves": [{"property": "sprite", "keys": [[0, "a"]]}]}]})",
        R"({"tracks": [{"type": "signal", "cues": [{"time": 1}]}]})",
        R"({"wrap": "bounce"})",
        R"({"duration": -1})",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(Timeline::FromJson(json::parse(text), &error)) << text;
        // Only the presence of a reason is checked, not its wording.
        EXPECT_FALSE(error.empty());
    }
    Log::ClearRecent();
    EXPECT_FALSE(Timeline::Load("Timelines/Samples/Missing.timeline.json"));
    EXPECT_TRUE(Log::Contains("Missing.timeline.json"));
}

}  // namespace
}  // namespace eng

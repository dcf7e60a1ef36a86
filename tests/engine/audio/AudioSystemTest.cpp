// Audio sources and buses in a headless world: the null output's clock and what it records.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Measure.h"
#include "engine/testing/TestWorld.h"

using eng::AudioEvent;
using eng::AudioSource;
using eng::AudioSystem;
using Kind = eng::AudioEvent::Kind;

namespace {
// The fixture declares world before audio because members are built in declaration order and AddTo
// needs a live engine. Destruction runs the other way, so the reference never outlasts the engine
// it came from.
class AudioWorld : public ::testing::Test {
  protected:
    AudioWorld() : audio(AudioSystem::AddTo(world.GetEngine())) {}
    // Without an object to put it on, the source gets a new "Speaker" of its own, so disabling or
    // destroying one leaves the others alone. Pass the same object twice to test two sources on
    // one speaker. A null clip is allowed.
    AudioSource* Source(eng::ClipPtr clip, eng::Object* on = nullptr) {
        auto* s = (on ? on : world.Create("Speaker"))->AddBehaviour<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    eng::TestWorld world;
    AudioSystem& audio;
};
}  // namespace

// The last check uses ASSERT because the other tests call through Recording() without looking at
// the pointer first.
TEST_F(AudioWorld, NullOutputIsUsedAndAddToIsIdempotent) {
    EXPECT_FALSE(audio.OnDevice());
    EXPECT_EQ(&AudioSystem::AddTo(world.GetEngine()), &audio);
    ASSERT_NE(audio.Recording(), nullptr);
}

TEST_F(AudioWorld, OneShotPlaysForItsLengthOverPitchInRealTimeEvenWhenPaused) {
    auto* s = Source(audiotest::SineClip(440, 0.5));
    s->pitch = 2;  // half a second at double speed
    // Game time stands still from here on, yet the clip must go on advancing, since sound follows
    // real frame time.
    world.SetTimeScale(0);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    world.Step(12);  // 0.2 s
    EXPECT_TRUE(s->IsPlaying());
    // Time counts seconds of the clip, not of the world: 0.2 s of playing at pitch 2 is 0.4 s into
    // the clip.
    EXPECT_NEAR(s->Time(), 0.4, 0.02);
    // Sixteen frames are about 0.267 s, past the 0.5 / 2 = 0.25 s that the clip takes at this
    // pitch.
    world.Step(4);
    EXPECT_FALSE(s->IsPlaying());
    // A finished source reports time 0 rather than its end position, while the clip length stays
    // 0.5 s whatever the pitch.
    EXPECT_EQ(s->Time(), 0);
    EXPECT_FLOAT_EQ(s->ClipLength(), 0.5f);
}

TEST_F(AudioWorld, LoopsKeepPlayingUntilStopped) {
    auto* s = Source(audiotest::SineClip(440, 0.25));
    s->loop = true;
    s->Play();
    // Two seconds is eight passes through the 0.25 s clip, so a loop that ended after its first
    // pass would be caught.
    world.StepSeconds(2);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(AudioWorld, RecordsWhatWasPlayedAndChangedAtTheEndOfTheFrame) {
    auto* s = Source(audiotest::SineClip(440, 2));
    s->volume = 0.5f;
    s->pitch = 1.05f;
    s->pan = -0.5f;
    s->outputBus = "Music";
    s->loop = true;
    s->Play();
    // No frame has been stepped yet: a Play is recorded inside the call, with the settings the
    // source had at that moment.
    auto plays = audio.Recording()->Of(Kind::Play, "Sine 440");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(plays[0].pan, -0.5f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].bus, "Music");

    // The fields are plain values that are compared at the end of the frame, so two writes in one
    // frame give one Change event that holds the last value, 0.2.
    s->volume = 0.25f;
    s->volume = 0.2f;
    EXPECT_TRUE(audio.Recording()->Of(Kind::Change).empty());
    world.Step();
    auto changes = audio.Recording()->Of(Kind::Change, "Sine 440");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].volume, 0.2f);
    world.Step(3);
    EXPECT_EQ(audio.Recording()->Of(Kind::Change).size(), 1u);  // nothing changed since

    auto playing = audio.Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].bus, "Music");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.2f);
    // Like Play, Stop is recorded at once and needs no step.
    s->Stop();
    EXPECT_EQ(audio.Recording()->Of(Kind::Stop, "Sine 440").size(), 1u);
}

TEST_F(AudioWorld, BusParametersAreNamedAndRecorded) {
    eng::AudioBus& music = audio.Bus("Music");
    EXPECT_EQ(&audio.Bus("Music"), &music);
    // The value starts at -1 so that reading 0 proves GetFloat wrote to it. An untouched bus has
    // its high-pass at 0 and its low-pass at 22000, the unfiltered state.
    float v = -1;
    ASSERT_TRUE(music.GetFloat("highPass", v));
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(music.GetFloat("lowPass", v));
    EXPECT_EQ(v, 22000);
    EXPECT_TRUE(music.SetFloat("highPass", 4000));
    EXPECT_TRUE(music.SetFloat("lowPass", 4000));
    // Parameter names are case sensitive: "LowPass" is refused with a log line, while "lowPass"
    // works.
    EXPECT_FALSE(music.SetFloat("LowPass", 1));
    EXPECT_TRUE(world.Logged("has no parameter \"LowPass\""));
    EXPECT_FALSE(music.GetFloat("reverb", v));
    auto bus = audio.Recording()->Of(Kind::Bus, "Music");
    ASSERT_FALSE(bus.empty());
    // The two cut-offs were set by separate calls, but each event carries the bus's whole state,
    // so the latest one shows both.
    EXPECT_FLOAT_EQ(bus.back().highPass, 4000);
    EXPECT_FLOAT_EQ(bus.back().lowPass, 4000);
    const size_t before = audio.Recording()->Events().size();
    music.SetFloat("lowPass", 4000);
    EXPECT_EQ(audio.Recording()->Events().size(), before);  // unchanged values are not sent again

    audio.SetMasterVolume(0.5f);
    ASSERT_EQ(audio.Recording()->Of(Kind::Master).size(), 1u);
    EXPECT_FLOAT_EQ(audio.Recording()->Of(Kind::Master)[0].volume, 0.5f);
}

TEST_F(AudioWorld, SeveralSourcesPerObjectPlayIndependently) {
    // Both sources share one object, so this also shows that a voice belongs to its source and not
    // to the object.
    auto* speaker = world.Create("Speaker");
    auto* a = Source(audiotest::SineClip(440, 1), speaker);
    auto* b = Source(audiotest::SineClip(880, 0.1), speaker);
    a->Play();
    b->Play();
    EXPECT_EQ(audio.Playing().size(), 2u);
    // After 0.2 s the 0.1 s clip is over and the 1 s clip is still running.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    b->Play();  // played again from the start
    EXPECT_TRUE(b->IsPlaying());
    // The source is 0.2 s into its clip here. The restart puts its time back near 0, and the count
    // stays at 2, one voice for each source.
    a->Play();  // a restart, not a second voice
    EXPECT_EQ(audio.Playing().size(), 2u);
    EXPECT_LT(a->Time(), 0.01);
}

TEST_F(AudioWorld, DestroyingOrDisablingASourceStopsItsSound) {
    auto* gone = Source(audiotest::SineClip(440, 5));
    auto* disabled = Source(audiotest::SineClip(441, 5));
    auto* hidden = Source(audiotest::SineClip(442, 5));
    gone->Play();
    disabled->Play();
    hidden->Play();
    // Three ways for a source to go away: its object is destroyed, the behaviour is disabled, or
    // the object is made inactive. One frame later each must have ended its voice and recorded one
    // Stop.
    eng::Destroy(&gone->GetObject());
    disabled->SetEnabled(false);
    hidden->GetObject().SetActive(false);
    world.Step();
    EXPECT_TRUE(audio.Playing().empty());
    EXPECT_EQ(audio.Recording()->Of(Kind::Stop).size(), 3u);
    // The object is still inactive, so Play is refused with a log line instead of being held until
    // the object comes back.
    hidden->Play();
    EXPECT_FALSE(hidden->IsPlaying());
    EXPECT_TRUE(world.Logged("cannot play while disabled or inactive"));
}

TEST_F(AudioWorld, ClipChangesAndMissingClips) {
    auto* s = Source(nullptr);
    s->Play();
    EXPECT_TRUE(world.Logged("Play with no clip"));
    EXPECT_FALSE(s->IsPlaying());
    s->clip = audiotest::SineClip(440, 1);
    s->Play();
    s->clip = nullptr;  // taking the clip away stops the sound at the end of the frame
    world.Step(2);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioWorld, PlayOnAwakeLoadsItsClipByPath) {
    // With default settings a source stays silent when it is added.
    auto* s = world.Create("Speaker")->AddBehaviour<AudioSource>();
    EXPECT_FALSE(s->IsPlaying());
    auto* t = world.Create("Other");
    // The object is inactive while the behaviour is added, which leaves time to fill in the path
    // and the flag before activation wakes it. On an active object they would be set too late.
    t->SetActive(false);
    auto* later = t->AddBehaviour<AudioSource>();
    later->clipPath = "Audio/SFX/Click.wav";
    later->playOnAwake = true;
    t->SetActive(true);
    ASSERT_TRUE(later->clip);
    // The clip is named after its file, without folder or extension, and recorded events are
    // looked up by that name.
    EXPECT_EQ(later->clip->Name(), "Click");
    EXPECT_TRUE(later->IsPlaying());
}

TEST_F(AudioWorld, StopAllEndsEverySound) {
    auto* a = Source(audiotest::SineClip(440, 5));
    auto* b = Source(audiotest::SineClip(441, 5));
    a->Play();
    b->Play();
    // No step follows, so the sounds must have ended by the time StopAll returns.
    audio.StopAll();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
}

// This test does not use the fixture, because the fixture would add the audio system to the
// engine.
TEST(AudioSourceWithoutSystem, IsSilentAndSaysWhy) {
    eng::TestWorld world;
    auto* s = world.Create("Speaker")->AddBehaviour<AudioSource>();
    s->clip = audiotest::SineClip(440, 1);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0);
}

TEST_F(AudioWorld, TheSampleSceneClimbsPansAndMuffles) {
    world.LoadScene("AudioSample");
    world.StepSeconds(10);
    auto* rec = audio.Recording();
    auto music = rec->Of(Kind::Play, "Menus");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].bus, "Music");
    EXPECT_TRUE(music[0].loop);

    auto coins = rec->Of(Kind::Play, "Collect Coin");
    // Nine coins are needed because the ninth shows the series starting over: pitch climbs by 0.05
    // from 1.05 to 1.40 over eight coins, while pan runs from -1 to 1, then pitch drops back to
    // 1.05.
    ASSERT_GE(coins.size(), 9u);
    for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(coins[i].pitch - coins[i - 1].pitch, 0.05f, 1e-4);
    EXPECT_FLOAT_EQ(coins[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(coins[8].pitch, 1.05f);
    EXPECT_FLOAT_EQ(coins[0].pan, -1);
    EXPECT_FLOAT_EQ(coins[7].pan, 1);
    EXPECT_EQ(coins[0].bus, "");

    bool reachedMuffled = false, clearedAgain = false;
    // Order matters: open filters count as cleared only after a fully muffled event, or the bus's
    // starting state could pass. The comparisons are exact, so the sweeps must land on their end
    // values and not just near them.
    for (const auto& e : rec->Of(Kind::Bus, "Music")) {
        if (e.highPass == 4000 && e.lowPass == 4000) reachedMuffled = true;
        if (reachedMuffled && e.highPass == 0 && e.lowPass == 22000) clearedAgain = true;
    }
    EXPECT_TRUE(reachedMuffled);
    EXPECT_TRUE(clearedAgain);
    for (const char* name : {"Click", "Jump", "Menu Whoosh 1", "Water Splash 1"})
        EXPECT_FALSE(rec->Of(Kind::Play, name).empty()) << name;
}

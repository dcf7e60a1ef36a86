// The sound-effect player on the recording audio output.
#include "core/audio/SFX.h"

#include "core/SoundWorld.h"
#include "core/audio/SoundCamera.h"

namespace {
// One-shots are children of the player, while loops are sources on the player's own object. That
// is why OneShots() counts children and the loop tests use GetAll().
class SFXTest : public SoundWorld {
  protected:
    eng::Object& Player() { return SFX::instance().GetObject(); }
    size_t OneShots() { return Player().ChildCount(); }
};

// Half the view's height times its aspect gives half its width, the sideways distance at which pan
// reaches 1.
constexpr float kHalfWidth = SoundCamera::kOrthographicSize * SoundCamera::kAspect;
}  // namespace

// Each coin adds 0.05 to the pitch, starting at 1.05. The gap is measured from the latest coin:
// the third comes a full second after the first but half a second after the second, so it still
// climbs to 1.15. The 1.5 second pause brings the pitch back to 1.05.
TEST_F(SFXTest, CoinPitchClimbsWithinASecondAndStartsAgainAfterOne) {
    world.Step();
    SFX::PlayCoinSound({0, 0, 0});
    world.StepSeconds(0.5f);
    SFX::PlayCoinSound({0, 0, 0});
    world.StepSeconds(0.5f);
    SFX::PlayCoinSound({0, 0, 0});
    world.StepSeconds(1.5f);
    SFX::PlayCoinSound({0, 0, 0});
    auto plays = Plays("Collect Coin");
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.05f);
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.10f);
    EXPECT_FLOAT_EQ(plays[2].pitch, 1.15f);
    EXPECT_FLOAT_EQ(plays[3].pitch, 1.05f);
    for (const auto& p : plays) EXPECT_FLOAT_EQ(p.volume, 1);

    // Thirty more coins, 0.1 seconds apart, take the pitch from 1.05 to 2.55.
    for (int n = 0; n < 30; ++n) {  // no ceiling while the coins keep coming
        world.StepSeconds(0.1f);
        SFX::PlayCoinSound({0, 0, 0});
    }
    EXPECT_NEAR(SFX::coinPitch, 1.05f + 30 * 0.05f, 1e-4);
}

// Volume is full up to 10 units from the camera and falls in a straight line to silence at 20, so
// 15 gives 0.5. Pan is the sideways offset divided by kHalfWidth.
TEST_F(SFXTest, PositionalOneShotsFallOffWithDistanceAndPanAcrossTheView) {
    // Away from the origin, so a sound placed by its world position instead of its offset from the
    // camera would fail. The offset (12, 9) in the last case makes a distance of 15, and the
    // camera's own depth of -10 adds nothing.
    camera->SetPosition({3, 2, -10});
    struct Case {
        eng::Vec3 at;
        float volume, pan;
    };
    const Case cases[] = {
        {{3, 2, 0}, 1, 0},               // at the camera
        {{3 + kHalfWidth, 2, 5}, 1, 1},  // right edge; depth does not count
        {{3 - kHalfWidth / 2, 2, 0}, 1, -0.5f},
        {{3, 12, 0}, 1, 0},                           // 10 units above: still full
        {{3, 17, 0}, 0.5f, 0},                        // half way to silence
        {{3 + 12, 2 + 9, 0}, 0.5f, 12 / kHalfWidth},  // 15 units away, off screen: pan not clamped
    };
    for (const Case& c : cases) {
        audio->Recording()->Clear();
        SFX::Play("Pinwheel 1", c.at, false, 1.2f, 1);
        auto plays = Plays("Pinwheel 1");
        ASSERT_EQ(plays.size(), 1u) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(plays[0].volume, c.volume, 1e-5) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(plays[0].pan, c.pan, 1e-5) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(plays[0].pitch, 1.2f);
    }

    // No frame has run since the cases above, so their children are still there; the count is
    // compared with this value and not with 0.
    const size_t children = OneShots();
    SFX::Play("Pinwheel 1", {3, 22, 0}, false, 1, 1);  // exactly 20 away: silent, nothing made
    SFX::Play("Pinwheel 1", {3, 2, 0}, false, 1, 0);   // volume 0
    EXPECT_EQ(OneShots(), children);

    audio->Recording()->Clear();
    // With the flag set the pitch is drawn at random, so fifty plays are checked against the 0.9
    // to 1.1 range.
    for (int n = 0; n < 50; ++n) SFX::Play("Pinwheel 1", {3, 2, 0}, true, 1, 1);
    for (const auto& p : Plays("Pinwheel 1")) {
        EXPECT_GE(p.pitch, 0.9f - 1e-5f);
        EXPECT_LE(p.pitch, 1.1f + 1e-5f);
    }
}

TEST_F(SFXTest, OneShotIsAChildThatGoesAfterItsLengthInRealTime) {
    world.SetTimeScale(0);
    // This overload takes the pan before the volume, as the checks on the recorded play show.
    SFX::Play("Shop Bell", -0.25f, 0.5f, 1);
    eng::AudioSource* bell = ChildSource(Player(), "Sound Effect - Shop Bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->IsPlaying());
    auto plays = Plays("Shop Bell");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].pan, -0.25f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[0].bus, "");

    // The child is kept a little longer than its clip: still there 0.05 seconds after the end and
    // gone by 0.15. The time scale is 0, so this has to be real time.
    const float length = bell->ClipLength();
    world.StepSeconds(length + 0.05f);
    EXPECT_NE(ChildSource(Player(), "Sound Effect - Shop Bell"), nullptr);
    world.StepSeconds(0.1f);
    EXPECT_EQ(Player().FindChild("Sound Effect - Shop Bell"), nullptr);

    SFX::Play("Confetti");
    SFX::Stop("Confetti");
    world.Step();
    EXPECT_EQ(Player().FindChild("Sound Effect - Confetti"), nullptr);
    // The child went in the frame before, so this second stop finds nothing and logs that instead.
    SFX::Stop("Confetti");
    EXPECT_TRUE(world.Logged("SFX - could not find clip to stop named Confetti"));
}

TEST_F(SFXTest, LoopsPlayOnceByNameAndCanBeEditedAndFadedOnRealTime) {
    SFX::PlayLoop("Menu Whoosh 2", 0.5f, 0.8f, 1.1f);
    // A loop is known by its name, so this call is ignored and the first call's pan, volume and
    // pitch stay in force.
    SFX::PlayLoop("Menu Whoosh 2", 0, 1, 1);
    EXPECT_EQ(Plays("Menu Whoosh 2").size(), 1u);
    EXPECT_TRUE(world.Logged("SFX - Already playing this loop"));
    EXPECT_TRUE(SFX::IsPlaying("Menu Whoosh 2"));
    EXPECT_FALSE(SFX::IsPlaying("Confetti"));
    auto play = Plays("Menu Whoosh 2").front();
    EXPECT_TRUE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_FLOAT_EQ(play.pan, 0.5f);
    EXPECT_FLOAT_EQ(play.pitch, 1.1f);

    // Replaces pan, volume and pitch together. The recording is read after a step, and a name that
    // is not playing is logged as an error.
    SFX::Edit("Menu Whoosh 2", -1, 0.4f, 0.9f);
    world.Step();
    auto change = audio->Recording()->Of(Kind::Change, "Menu Whoosh 2").back();
    EXPECT_FLOAT_EQ(change.volume, 0.4f);
    EXPECT_FLOAT_EQ(change.pan, -1);
    EXPECT_FLOAT_EQ(change.pitch, 0.9f);
    SFX::Edit("Confetti", 0, 1, 1);
    EXPECT_TRUE(world.Logged("<color=red>SFX - Could not edit clip Confetti</color>"));

    world.SetTimeScale(0);
    // The fade starts from the loop's current volume and lasts the given time: from 0.4 it is at
    // 0.2 after half a second, and the loop is stopped once the second is over.
    SFX::FadeOutThenStop("Menu Whoosh 2", 1);
    world.StepSeconds(0.5f);
    ASSERT_TRUE(SFX::IsPlaying("Menu Whoosh 2"));
    EXPECT_NEAR(audio->Recording()->Of(Kind::Change, "Menu Whoosh 2").back().volume, 0.2f, 0.01f);
    world.StepSeconds(0.55f);
    EXPECT_FALSE(SFX::IsPlaying("Menu Whoosh 2"));
    EXPECT_EQ(audio->Recording()->Of(Kind::Stop, "Menu Whoosh 2").size(), 1u);
    SFX::FadeOutThenStop("Menu Whoosh 2", 1);  // nothing left to fade: no effect, no log
    world.Step();
}

TEST_F(SFXTest, SceneLoadEndsLoopsButNotOneShots) {
    SFX::PlayLoop("Menu Whoosh 5", 0, 1, 1);
    SFX::PlayLoop("Confetti", 0, 1, 1);
    SFX::Play("Vantor Accent");
    world.Step();
    world.LoadScene("Empty");
    // Checked before any further step, so the loops end within the load itself and not a frame
    // later.
    EXPECT_FALSE(SFX::IsPlaying("Menu Whoosh 5"));
    EXPECT_FALSE(SFX::IsPlaying("Confetti"));
    EXPECT_EQ(audio->Recording()->Of(Kind::Stop, "Menu Whoosh 5").size(), 1u);
    eng::AudioSource* accent = ChildSource(Player(), "Sound Effect - Vantor Accent");
    ASSERT_NE(accent, nullptr);
    EXPECT_TRUE(accent->IsPlaying());
    world.Step();
    // The accent's source sits on a child and is not counted, so what remains on the player is one
    // source without a clip.
    EXPECT_EQ(Player().GetAll<eng::AudioSource>().size(), 1u);  // the fresh plain source
    EXPECT_EQ(Player().Get<eng::AudioSource>()->clip, nullptr);
    SFX::PlayLoop("Menu Whoosh 5", 0, 1, 1);  // a new scene can start it again
    EXPECT_TRUE(SFX::IsPlaying("Menu Whoosh 5"));
}

// The switch sets the volume to 0 but the sounds still start, so all three are recorded. This
// differs from asking for volume 0, where no one-shot is made.
TEST_F(SFXTest, SoundSwitchedOffPlaysAtVolumeZero) {
    SaveData::currentSaveProfile.soundOn = false;
    EXPECT_EQ(SFX::masterVolume(), 0);
    SFX::Play("Pinwheel 1");
    SFX::PlayLoop("Menu Whoosh 3", 0, 1, 1);
    SFX::Play("Confetti", {0, 0, 0}, false, 1, 1);
    for (const auto& p : Plays()) EXPECT_EQ(p.volume, 0) << p.clip;
    // Without this count the loop above would also pass on an empty recording.
    EXPECT_EQ(Plays().size(), 3u);
    SaveData::currentSaveProfile.soundOn = true;
    // The loop was started silently but is still running, so an edit after switching on makes it
    // audible at 0.5.
    SFX::Edit("Menu Whoosh 3", 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(Player().GetAll<eng::AudioSource>().back()->volume, 0.5f);
}

// Both one-shot overloads and the loop go through the same missing name, and together they leave
// one log line and no child.
TEST_F(SFXTest, MissingNameLogsOnceAndPlaysNothing) {
    const size_t children = OneShots();
    SFX::Play("No Such Sound");
    SFX::Play("No Such Sound", {0, 0, 0}, true, 1, 1);
    SFX::PlayLoop("No Such Sound", 0, 1, 1);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(OneShots(), children);
    EXPECT_FALSE(SFX::IsPlaying("No Such Sound"));
    int lines = 0;
    for (const auto& line : eng::Log::Recent())
        lines += line.text == "SFX error - could not find clip with name No Such Sound";
    EXPECT_EQ(lines, 1);
}

TEST_F(SFXTest, PlayerIsMadeOnceAndOutlivesScenes) {
    SFX& first = SFX::instance();
    EXPECT_EQ(first.GetObject().name, "SFX");
    EXPECT_TRUE(first.GetObject().IsPersistent());
    world.LoadScene("Empty");
    // Comparing addresses proves that this is the same player and not a new one made after the
    // load.
    EXPECT_EQ(&SFX::instance(), &first);
    EXPECT_GT(first.sfxData.Size(), 0u);
}

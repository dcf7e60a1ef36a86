// The music player on the recording audio output: cross-fades, stingers and muffling, all on real
// time.
#include "core/audio/Music.h"

#include "core/SoundWorld.h"

namespace {
// Each playing track or stinger is a child of the music player named after its clip, so the
// helpers look sounds up by name.
class MusicTest : public SoundWorld {
  protected:
    Music& Player() { return Music::instance(); }
    eng::AudioSource* Track(std::string_view name) { return ChildSource(Player().GetObject(), name); }
    // Returns -1 when there is no such child, so that a removed track cannot pass for one that is
    // merely silent at 0.
    float Volume(std::string_view name) {
        eng::AudioSource* s = Track(name);
        return s ? s->volume : -1;
    }
    eng::AudioBus& Bus() { return audio->Bus(Music::kMixerGroup); }
    // Starts `name` and lets it reach full volume.
    void PlayTrack(std::string_view name) {
        // Volume moves by 1 per second towards a full volume of 0.5, so 0.6 seconds is enough. A
        // failed ASSERT here leaves just this helper; the calling test carries on.
        Music::CrossFade(name, 1);
        world.StepSeconds(0.6f);
        ASSERT_FLOAT_EQ(Volume(name), 0.5f);
    }
};
}  // namespace

// With the time scale at 0, a fade that counted game time would stay at volume 0.
TEST_F(MusicTest, CrossFadeRunsOnRealTimeWhilePaused) {
    world.SetTimeScale(0);
    Music::CrossFade("Title Screen", 1);
    ASSERT_NE(Track("Title Screen"), nullptr);
    EXPECT_EQ(Volume("Title Screen"), 0);
    auto play = Plays("Title Screen").at(0);
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(play.bus, "Music");
    world.StepSeconds(0.25f);
    EXPECT_NEAR(Volume("Title Screen"), 0.25f, 0.02f);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Volume("Title Screen"), 0.5f);  // the music's full volume

    for (int n = 0; n < 30; ++n) {  // asking for the same track every frame changes nothing
        Music::CrossFade("Title Screen", 1);
        world.Step();
    }
    // A single play event shows that the repeated requests neither restarted the track nor added a
    // second copy.
    EXPECT_EQ(Plays("Title Screen").size(), 1u);

    // Both tracks move at the same rate, so they meet at 0.25 after a quarter of a second. Once
    // the old one reaches 0 its child and its entry in clips are removed.
    Music::CrossFade("Shop", 1);
    world.StepSeconds(0.25f);
    EXPECT_NEAR(Volume("Title Screen"), 0.25f, 0.02f);
    EXPECT_NEAR(Volume("Shop"), 0.25f, 0.02f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Track("Title Screen"), nullptr);
    EXPECT_FLOAT_EQ(Volume("Shop"), 0.5f);
    EXPECT_EQ(Player().clips.size(), 1u);

    Music::CrossFade("", 1);
    world.StepSeconds(0.55f);
    EXPECT_TRUE(Player().clips.empty());
    EXPECT_EQ(Player().targetClip, nullptr);
}

// Shop is replaced before any frame has raised it above 0, so it has nothing to fade out and is
// gone within two frames, while Menus climbs as usual.
TEST_F(MusicTest, TwoCrossFadesInOneFrameDropTheFirstAtOnce) {
    Music::CrossFade("Shop", 1);
    Music::CrossFade("Menus", 1);
    EXPECT_EQ(Player().clips.size(), 2u);
    world.Step(2);
    EXPECT_EQ(Player().clips.size(), 1u);
    EXPECT_EQ(Track("Shop"), nullptr);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Volume("Menus"), 0.5f);
}

TEST_F(MusicTest, StingerDipsTheTrackUntilItHasEnded) {
    PlayTrack("Menus");
    Music::DipMusicAndPlay("New Quest");
    auto sting = Plays("New Quest").at(0);
    EXPECT_FALSE(sting.loop);
    EXPECT_FLOAT_EQ(sting.volume, 0.5f);
    EXPECT_EQ(sting.bus, "");  // never muffled
    // Read now, because the child that holds the clip is removed when the stinger ends.
    const float length = Track("New Quest")->ClipLength();

    world.StepSeconds(0.25f);
    EXPECT_NEAR(Volume("Menus"), 0.25f, 0.02f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(Volume("Menus"), 0);
    int frames = 0;
    EXPECT_TRUE(world.StepUntil([&] {
        ++frames;
        return Track("New Quest") == nullptr;
    }));
    // 0.55 seconds were already stepped above (0.25 + 0.3), so adding the counted frames gives the
    // stinger's whole life, which must match its clip length.
    EXPECT_NEAR(0.55f + frames * eng::TestWorld::kFrame, length, 0.05f);
    EXPECT_EQ(Volume("Menus"), 0);  // silent for as long as the stinger played
    world.StepSeconds(0.25f);
    EXPECT_NEAR(Volume("Menus"), 0.25f, 0.02f);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Volume("Menus"), 0.5f);
    // The stinger never became the target, which is how the player knows what to bring back
    // afterwards.
    EXPECT_EQ(Player().targetClip->audioSource->clip->Name(), "Menus");
}

TEST_F(MusicTest, MufflesWhilePausedOrChangingSceneButNotForAWipeInPlace) {
    PlayTrack("Menus");
    // Together with the 0.6 seconds inside PlayTrack() this makes 1.1, just past the end of the
    // blend.
    world.StepSeconds(0.5f);  // the blend starts muffled and clears over a second
    EXPECT_FLOAT_EQ(Bus().HighPass(), 0);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 22000);

    world.SetTimeScale(0);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Bus().HighPass(), 2000, 100);
    EXPECT_NEAR(Bus().LowPass(), 13000, 450);
    world.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Bus().HighPass(), 4000);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 4000);
    auto bus = audio->Recording()->Of(Kind::Bus, "Music").back();
    EXPECT_FLOAT_EQ(bus.highPass, 4000);
    EXPECT_FLOAT_EQ(bus.lowPass, 4000);
    EXPECT_FLOAT_EQ(Volume("Menus"), 0.5f);  // muffled, not quieter

    world.SetTimeScale(1);
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 22000);

    Transition::isTransitioning = true;
    Transition::targetScene = "";  // a wipe inside the scene
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 22000);
    // isTransitioning was already set and did not muffle by itself; naming a scene to change to is
    // what starts the blend.
    Transition::targetScene = "Overworld";
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Bus().HighPass(), 4000);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 4000);

    Transition::isTransitioning = false;
    world.SetTimeScale(0.5f);  // half speed counts as paused
    // Had half speed counted as playing, the low pass would be back at about 13000 by now.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bus().LowPass(), 4000);
}

// Switching off cuts the track to 0 in the next frame with no fade, while switching on climbs back
// at the usual 1 per second.
TEST_F(MusicTest, MusicSettingAndAdvertsSilenceTheTrackAtOnce) {
    PlayTrack("Shop");
    SaveData::currentSaveProfile.musicOn = false;
    EXPECT_EQ(Music::masterVolume(), 0);
    world.Step();
    EXPECT_EQ(Volume("Shop"), 0);
    SaveData::currentSaveProfile.musicOn = true;
    world.StepSeconds(0.25f);
    EXPECT_NEAR(Volume("Shop"), 0.25f, 0.02f);
    world.StepSeconds(0.3f);

    WebPortal::musicBlock = true;
    world.Step();
    EXPECT_EQ(Volume("Shop"), 0);
    WebPortal::musicBlock = false;
    world.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(Volume("Shop"), 0.5f);

    // The setting is off just for the moment of the call. The stinger still stays at 0 afterwards,
    // because its volume is fixed when it starts and does not follow the setting as a track does.
    SaveData::currentSaveProfile.musicOn = false;
    Music::DipMusicAndPlay("New Item");  // a stinger takes the volume of the moment it starts
    SaveData::currentSaveProfile.musicOn = true;
    world.Step();
    EXPECT_EQ(Plays("New Item").at(0).volume, 0);
    EXPECT_EQ(Volume("New Item"), 0);
}

// An unknown name must not become the target, or the current track would fade out in favour of
// nothing.
TEST_F(MusicTest, MissingNameLeavesTheMusicAsItWas) {
    PlayTrack("Mini Game");
    Music::CrossFade("No Such Track", 1);
    Music::DipMusicAndPlay("No Such Stinger");
    EXPECT_TRUE(world.Logged("<color=red>Music - could not find clip with name No Such Track</color>"));
    EXPECT_TRUE(world.Logged("<color=red>Music - could not find clip with name No Such Stinger</color>"));
    for (int n = 0; n < 10; ++n) {
        Music::CrossFade("No Such Track", 1);
        world.Step();
    }
    EXPECT_FLOAT_EQ(Volume("Mini Game"), 0.5f);
    EXPECT_EQ(Player().clips.size(), 1u);
    int lines = 0;
    // Adds 1 for each log line holding the name. Eleven requests were made in all, and one line is
    // expected.
    for (const auto& line : eng::Log::Recent()) lines += line.text.find("No Such Track") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The same player object must survive the scene load with its track still at full volume, so music
// carries on across scenes.
TEST_F(MusicTest, PlayerComesFromItsTemplateAndOutlivesScenes) {
    Music& music = Player();
    EXPECT_EQ(music.GetObject().name, "Music");
    EXPECT_EQ(music.audioMixerGroup, "Music");
    EXPECT_TRUE(music.GetObject().IsPersistent());
    PlayTrack("Winner");
    world.LoadScene("Empty");
    world.Step();
    EXPECT_EQ(&Music::instance(), &music);
    EXPECT_FLOAT_EQ(Volume("Winner"), 0.5f);
}

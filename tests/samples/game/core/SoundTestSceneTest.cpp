// The "SoundTest" scene driven by keys.
#include "core/SoundWorld.h"
#include "engine/input/Input.h"

namespace {
// Adds key input to the sound world and opens the scene. Tests press keys, then check the recorded
// plays, the log and the saved switches.
class SoundTestScene : public SoundWorld {
  protected:
    // The inherited world exists by the time this initialiser runs, and the input is in the engine
    // before the scene loads.
    SoundTestScene() : input(eng::Input::AddTo(world.GetEngine())) {
        world.LoadScene("SoundTest");
        world.Step();
    }
    // Press and release each get a step of their own, so the scene sees the key go down and come
    // up in separate frames.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step();
    }
    eng::Input* input;
};
}  // namespace

TEST_F(SoundTestScene, KeysChooseAndPlayClipsOfBothLists) {
    const auto& effects = SFX::instance().sfxData.Names();
    const auto& music = Music::instance().musicData.Names();
    Tap(eng::Key::Space);
    EXPECT_EQ(Plays(effects[0]).size(), 1u);
    // An arrow plays the clip it lands on, with no Space needed.
    Tap(eng::Key::RightArrow);
    EXPECT_EQ(Plays(effects[1]).size(), 1u);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);  // wraps round to the last music clip, a stinger
    EXPECT_EQ(Plays(music.back()).size(), 1u);
    EXPECT_FALSE(Plays(music.back())[0].loop);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);
    Tap(eng::Key::LeftArrow);  // the last track before the five stingers
    // The stingers fill the last five places, size() - 1 down to size() - 5, so the last looping
    // track is at size() - 6.
    const std::string track = music[music.size() - 6];
    ASSERT_EQ(Plays(track).size(), 1u);
    EXPECT_TRUE(Plays(track)[0].loop);

    Tap(eng::Key::P);
    EXPECT_EQ(world.GetTime().timeScale, 0);
    Tap(eng::Key::M);
    EXPECT_FALSE(SaveData::currentSaveProfile.musicOn);
    Tap(eng::Key::S);
    EXPECT_FALSE(SaveData::currentSaveProfile.soundOn);
    // Compared as a difference, so earlier plays of this clip do not matter. The play is recorded
    // even though S has just switched sound off.
    const size_t coins = Plays("Collect Coin").size();
    Tap(eng::Key::C);
    EXPECT_EQ(Plays("Collect Coin").size(), coins + 1);
}

TEST_F(SoundTestScene, PageKeysJumpBetweenEffectsTracksAndStingers) {
    const auto& effects = SFX::instance().sfxData.Names();
    Tap(eng::Key::PageDown);
    EXPECT_TRUE(world.Logged("] Menus (track"));  // the first track of the music list
    Tap(eng::Key::PageDown);
    EXPECT_TRUE(world.Logged("] New Quest (stinger"));
    Tap(eng::Key::PageDown);  // round to the effects
    EXPECT_EQ(Plays(effects[0]).size(), 1u);
    // Both names were logged on the way down. Without clearing, the PageUp checks would pass on
    // those old lines.
    eng::Log::ClearRecent();
    Tap(eng::Key::PageUp);
    EXPECT_TRUE(world.Logged("] New Quest (stinger"));
    // Steps off the first stinger, to show that PageUp from inside the stingers goes to the first
    // track and not back to the first stinger.
    Tap(eng::Key::RightArrow);
    Tap(eng::Key::PageUp);
    EXPECT_TRUE(world.Logged("] Menus (track"));
}

TEST_F(SoundTestScene, ReturnPlaysEveryClipInTurn) {
    Tap(eng::Key::Return);
    // The limit of 60 * 300 = 18000 ends the wait if the closing log line never comes.
    EXPECT_TRUE(world.StepUntil([&] { return world.Logged("SoundTest: played every clip"); }, 60 * 300));
    for (const auto& name : SFX::instance().sfxData.Names())
        EXPECT_TRUE(world.Logged("] " + name + " (effect")) << name;
    // The music list mixes tracks and stingers, so the kind is left out here and one of each is
    // checked below.
    for (const auto& name : Music::instance().musicData.Names())
        EXPECT_TRUE(world.Logged("] " + name + " (")) << name;
    EXPECT_TRUE(world.Logged("] New Quest (stinger"));
    EXPECT_TRUE(world.Logged("] Shop (track"));
}

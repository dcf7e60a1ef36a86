// The developers' hidden page and its listener: the scene list and its colours, opening it by the
// typed code or four fingers, the coins and levels page, clearing stored data only after the
// question, and importing a save only when the pasted text decodes.
#include <gtest/gtest.h>

#include "devtools/menu/DebugDaemon.h"
#include "devtools/menu/DebugMenu.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/TransitionFixture.h"

namespace debug_menu_test {
namespace {

class DebugMenuTest : public transition_test::TransitionTest {
  protected:
    // The save slot is fixed at 2 so that Slot() and the import test know which stored entry to
    // read.
    DebugMenuTest() {
        input = eng::Input::AddTo(world.GetEngine());
        SaveData::currentSaveProfile.id = 2;
    }
    // Loads the scene directly, without a transition, and gives it two frames before looking for
    // the page. The result is null if the scene has none.
    DebugMenu* Open() {
        world.LoadScene(DebugMenu::kScene);
        world.Step(2);
        return world->FindFirst<DebugMenu>();
    }
    // The whole text arrives as one input event in one frame, which is how a paste differs here
    // from letters typed one by one.
    void Type(std::string text) {
        input->Push(eng::InputEvent::Typed(std::move(text)));
        world.Step();
    }
    std::string Slot() { return prefs->GetString(SaveData::SlotKey(2)); }

    eng::Input* input = nullptr;
};

TEST_F(DebugMenuTest, SceneListLeavesOutTestAndDebugScenesAndPutsTrainingsLast) {
    const std::vector<std::string> names = DebugMenu::SceneNames();
    ASSERT_FALSE(names.empty());
    // Turns true at the first training and stays so; from then on a name that is no training fails
    // the order check.
    bool trainings = false;
    for (const std::string& name : names) {
        EXPECT_EQ(name.find("Test"), std::string::npos) << name;
        EXPECT_EQ(name.find("Debug"), std::string::npos) << name;
        EXPECT_TRUE(eng::SceneRegistry::Get().Find(name)) << name;
        const bool training =
            name.find("Beginner") != std::string::npos || name.find("Pro") != std::string::npos;
        EXPECT_FALSE(trainings && !training) << name << " comes after a training";
        trainings = trainings || training;
    }
    EXPECT_TRUE(std::find(names.begin(), names.end(), "Flying Pro") != names.end());
    EXPECT_TRUE(std::find(names.begin(), names.end(), DebugMenu::kScene) == names.end());
}

TEST_F(DebugMenuTest, ButtonsFillColumnsOfThirteenAndTakeTheirSkillsPastel) {
    // Rows are 30 apart and columns 200: index 12 gives y = 200 - 12 * 30 = -160, and index 13
    // starts again at the top with x = -300 + 200 = -100.
    EXPECT_EQ(DebugMenu::ButtonPosition(0), eng::Vec2(-300, 200));
    EXPECT_EQ(DebugMenu::ButtonPosition(12), eng::Vec2(-300, -160));
    EXPECT_EQ(DebugMenu::ButtonPosition(13), eng::Vec2(-100, 200));
    EXPECT_EQ(DebugMenu::ButtonPosition(26), eng::Vec2(100, 200));  // the 27th opens a third column

    // Halfway from the HSV colour to white: a grey of value 0.9 becomes 0.95 in each channel.
    auto pastel = [](float h, float s, float v) {
        return eng::Color::LerpUnclamped(eng::HsvToRgb(h, s, v), eng::Color::White(), 0.5f);
    };
    // The skill sets the hue and saturation, and the beginner entry uses a value of 0.7 where the
    // Pro entries use 0.9. "Speed Beginner Test" stays white although it names a skill, so the
    // test marker takes precedence.
    const struct {
        const char* scene;
        eng::Color colour;
    } cases[] = {
        {"Flying Pro", pastel(0.7f, 0.56f, 0.9f)},    {"Overworld", pastel(0, 0, 0.9f)},
        {"Endurance Beginner", pastel(0, 0, 0.7f)},   {"Strength Pro", pastel(0, 0.7f, 0.9f)},
        {"Speed Beginner Test", eng::Color::White()}, {"Special Pro", pastel(0.9f, 0.5f, 0.9f)},
    };
    for (const auto& c : cases) {
        const eng::Color got = DebugMenu::GetButtonColour(c.scene);
        EXPECT_NEAR(got.r, c.colour.r, 1e-5) << c.scene;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5) << c.scene;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5) << c.scene;
        EXPECT_NEAR(got.a, 1, 1e-5) << c.scene;
    }

    // The state colours: halfway to white hovered, a quarter to black pressed, gone when disabled.
    const eng::ColorBlock block = DebugMenu::SceneButtonColours({0.8f, 0.4f, 0.2f, 1});
    EXPECT_EQ(block.normalColor, (eng::Color{0.8f, 0.4f, 0.2f, 1}));
    EXPECT_EQ(block.selectedColor, block.normalColor);
    // Hovered red is 0.8 + 0.2 / 2 = 0.9 and blue 0.2 + 0.8 / 2 = 0.6.
    EXPECT_NEAR(block.highlightedColor.r, 0.9f, 1e-5);
    EXPECT_NEAR(block.highlightedColor.b, 0.6f, 1e-5);
    // Pressed red is 0.8 * 0.75 = 0.6 and green 0.4 * 0.75 = 0.3; alpha is unaffected by the
    // darkening.
    EXPECT_NEAR(block.pressedColor.r, 0.6f, 1e-5);
    EXPECT_NEAR(block.pressedColor.g, 0.3f, 1e-5);
    EXPECT_NEAR(block.pressedColor.a, 1, 1e-5);
    EXPECT_EQ(block.disabledColor, (eng::Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(block.fadeDuration, 0.1f);
}

TEST_F(DebugMenuTest, TheTypedCodeOpensThePageEvenAfterOtherLettersAndAPasteNeedsTrimming) {
    // The pointer is kept because the first listener must be the one that survives; it is read
    // again further down, after the scene has changed.
    DebugDaemon* daemon = DebugDaemon::StartListening(world.GetEngine());
    DebugDaemon::StartListening(world.GetEngine());  // a second listener removes itself
    world.Step();
    EXPECT_EQ(world->FindAll<DebugDaemon>().size(), 1u);

    // The code is "plumo". A stray letter in front must not spoil it, and four of its five letters
    // must not open the page.
    for (const char* letter : {"x", "p", "l", "u", "m"}) Type(letter);
    EXPECT_EQ(world->ActiveSceneName(), kHome);
    Type("o");
    world.Step();
    EXPECT_EQ(world->ActiveSceneName(), DebugMenu::kScene);
    // The log is emptied once the code has matched, so the same letters cannot open the page a
    // second time.
    EXPECT_TRUE(daemon->log.empty());

    world.LoadScene(kHome);
    Type("zzzzplumo");  // nine characters at once: one is dropped a frame
    EXPECT_EQ(world->ActiveSceneName(), kHome);
    // Four of the nine characters have to go, one a frame, before just the code is left.
    world.StepUntil([&] { return world->ActiveSceneName() == DebugMenu::kScene; }, 10);
    EXPECT_EQ(world->ActiveSceneName(), DebugMenu::kScene);
}

TEST_F(DebugMenuTest, FourFingersOpenThePageOnlyOnceEveryFingerIsLifted) {
    DebugDaemon::StartListening(world.GetEngine());
    for (int f = 1; f <= 4; ++f) input->Push(eng::InputEvent::FingerDown(f, {100.0f * f, 100}));
    world.Step(2);
    // Lifting one finger ends the four-finger touch, yet the page must wait: opening it now would
    // leave three fingers resting on its buttons.
    input->Push(eng::InputEvent::FingerUp(4, {400, 100}));
    world.Step(3);
    EXPECT_EQ(world->ActiveSceneName(), kHome);  // three still down
    // The last fingers go up, and the four seen earlier are still remembered although three were
    // down in between.
    for (int f = 1; f <= 3; ++f) input->Push(eng::InputEvent::FingerUp(f, {100.0f * f, 100}));
    world.Step(3);
    EXPECT_EQ(world->ActiveSceneName(), DebugMenu::kScene);

    world.LoadScene(kHome);
    for (int f = 1; f <= 3; ++f) input->Push(eng::InputEvent::FingerDown(f, {100.0f * f, 100}));
    world.Step(2);
    for (int f = 1; f <= 3; ++f) input->Push(eng::InputEvent::FingerUp(f, {100.0f * f, 100}));
    world.Step(3);
    EXPECT_EQ(world->ActiveSceneName(), kHome);  // three fingers are an ordinary touch
}

TEST_F(DebugMenuTest, StatsPageSetsCoinsAndLevelsAndABadFieldStopsThere) {
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    // Set before ShowStats, which copies the profile into the text fields.
    SaveData::currentSaveProfile.coins = 5;
    page->ShowStats();
    EXPECT_EQ(page->coins.Get()->GetText(), "5");
    page->coins.Get()->SetText("1234");
    page->stats[0].Get()->SetText("12");   // speed
    page->stats[6].Get()->SetText("abc");  // flying
    page->stats[7].Get()->SetText("30");
    // Fields are applied in order, coins first and then the levels. Field 0 gives speed 12, field
    // 6 fails to parse, and field 7 is not reached, so swimming stays 0. What was applied before
    // the bad field is kept in the live profile, but the page stays open and nothing is saved.
    page->Menu();
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 1234);
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetLevel(Skills::Skill::speed), 12);
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetLevel(Skills::Skill::swimming), 0);
    EXPECT_TRUE(page->statsMenu.Get()->ActiveSelf());
    EXPECT_FALSE(Saved());

    page->stats[6].Get()->SetText("7");
    // With field 6 corrected the whole page is applied, field 7 included, and now the profile is
    // saved and the main menu returns.
    page->Menu();
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetLevel(Skills::Skill::flying), 7);
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetLevel(Skills::Skill::swimming), 30);
    EXPECT_FALSE(page->statsMenu.Get()->ActiveSelf());
    EXPECT_TRUE(page->menu.Get()->ActiveSelf());
    EXPECT_TRUE(Saved());
}

TEST_F(DebugMenuTest, ClearingAsksFirstNamingWhatGoesAndKeepLeavesEverything) {
    // Two keys of the form "profile N" count as ducks and recentLevel as another setting, which
    // gives the 2 and the singular 1 in the question.
    prefs->SetString("profile 0", "a");
    prefs->SetString("profile 3", "b");
    prefs->SetInt("recentLevel", 4);
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    page->ClearSave();
    EXPECT_TRUE(page->confirmClear.Get()->ActiveSelf());
    EXPECT_EQ(page->confirmText.Get()->text,
              "Delete ALL stored data? This deletes 2 saved ducks and 1 other stored setting. It cannot be "
              "undone.");
    EXPECT_EQ(prefs->Values().size(), 3u);
    page->CancelClearSave();
    EXPECT_FALSE(page->confirmClear.Get()->ActiveSelf());
    EXPECT_EQ(prefs->Values().size(), 3u);

    page->ClearSave();
    // The wipe happens in this call alone; asking for it above left the three values in place.
    page->ConfirmClearSave();
    EXPECT_TRUE(prefs->Values().empty());
    // The flushed copy is empty as well, so the deletion has been written out and not just made in
    // memory.
    EXPECT_TRUE(prefs->Flushed().empty());
}

TEST_F(DebugMenuTest, ExportThenImportOfAGoodSaveReplacesTheLiveSlotWithTheCheckedProfile) {
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    SaveData::currentSaveProfile.openedMenu = false;  // nothing stored yet: the clipboard is kept
    fakes.clipboard->text = "kept";
    page->ExportSave();
    EXPECT_EQ(fakes.clipboard->text, "kept");
    SaveData::currentSaveProfile.openedMenu = true;
    SaveData::currentSaveProfile.coins = 321;
    page->ExportSave();
    // The clipboard receives exactly the text held in slot 2, so an export can be pasted back
    // without conversion.
    EXPECT_EQ(fakes.clipboard->text, Slot());
    EXPECT_FALSE(fakes.clipboard->text.empty());

    SaveData::SaveProfile other;
    other.id = 4;  // exported from another slot
    other.coins = 9876;
    other.name = "Imported";
    // Spaces and a line end around the text are accepted, as they easily come along when copying.
    fakes.clipboard->text = "  " + SaveData::EncodeProfile(other) + "\n";
    EXPECT_TRUE(page->ImportSave());
    std::optional<SaveData::SaveProfile> stored = SaveData::DecodeProfile(Slot(), "test");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coins, 9876);
    EXPECT_EQ(stored->name, "Imported");
    // The id becomes that of the live slot, 2, and not the 4 it was exported with; otherwise the
    // stored profile would name a different slot from the one it lies in.
    EXPECT_EQ(stored->id, 2);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 321);  // takes effect when the slot is next read
    EXPECT_TRUE(eng::Log::Contains("Imported save"));
}

TEST_F(DebugMenuTest, ABadPasteChangesNothing) {
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    SaveData::currentSaveProfile.coins = 55;
    // Puts a valid save into the slot first, so that each failed import has something it could
    // have damaged.
    page->ExportSave();
    const std::string good = Slot();
    // The cases fail at different points: too little text, long text that decodes to no profile,
    // text outside the Base64 alphabet, and a real beginning whose length is made up with filler.
    const std::string cases[] = {
        "",
        "short text",
        std::string(2000, 'A'),                                       // long, Base64, not a profile
        std::string(1500, '%'),                                       // not Base64 at all
        good.substr(0, good.size() / 2 + 1) + std::string(900, 'Q'),  // a cut-off save
    };
    for (const std::string& paste : cases) {
        // Cleared for each case, so an error logged for the previous paste cannot satisfy the
        // check.
        eng::Log::ClearRecent();
        fakes.clipboard->text = paste;
        EXPECT_FALSE(page->ImportSave()) << paste.substr(0, 40);
        EXPECT_EQ(Slot(), good);
        EXPECT_TRUE(eng::Log::Contains(DebugMenu::kImportError));
        EXPECT_EQ(page->status.Get()->text, DebugMenu::kImportError);
    }
}

TEST_F(DebugMenuTest, ArenaPreparesTheProfileAndSkipTutorialGoesToTheOverworld) {
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    // Changes just the live profile; the stored slot is left alone until something saves it.
    page->Arena();
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 22);
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Arcade");
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(-17, 137, 0));
    EXPECT_FALSE(Saved());  // no save and no scene change
    // Runs on the profile Arena has just prepared, so the position moving from (-17, 137) to (-16,
    // 0) shows that it is overwritten.
    page->SkipTutorial();
    EXPECT_TRUE(SaveData::currentSaveProfile.bridgeBroken);
    EXPECT_TRUE(SaveData::currentSaveProfile.wentLeft);
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(-16, 0, 0));
    // The wipe itself (and the phone it may show) is the transition's own business.
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::targetScene, "Overworld");
}

TEST_F(DebugMenuTest, MuteSilencesEverything) {
    // The audio system is added before the page is opened, so that Mute has a master volume to
    // set.
    auto& audio = eng::AudioSystem::AddTo(world.GetEngine());
    DebugMenu* page = Open();
    ASSERT_TRUE(page);
    page->Mute();
    EXPECT_EQ(audio.MasterVolume(), 0);
}

// Without the pointer: the typed code opens the page, Return on the first scene button leaves for
// that scene through the transition.
TEST_F(DebugMenuTest, KeyboardAloneOpensThePageAndJumpsToTheFirstScene) {
    // A stand-in scene has no build index, so standing in for the first may move another first.
    std::string first = DebugMenu::SceneNames().front();
    scenes.Add(first);
    while (DebugMenu::SceneNames().front() != first) {
        first = DebugMenu::SceneNames().front();
        scenes.Add(first);
    }
    DebugDaemon::StartListening(world.GetEngine());
    // Exactly the five letters of the code in one event, so nothing has to be trimmed first.
    Type("plumo");
    world.Step(3);
    ASSERT_EQ(world->ActiveSceneName(), DebugMenu::kScene);
    world.Step(10);
    // The first Return shows the focus on the first scene button if none shows yet, the next
    // presses it (a press during the wipe is ignored).
    for (int press = 0; press < 2; ++press) {
        // Press and release get a frame each; without the release the second round would be a key
        // held down and not a new press.
        input->Push(eng::InputEvent::KeyDown(eng::Key::Return));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(eng::Key::Return));
        world.Step();
    }
    // The button starts a transition, so the active scene is compared once that has run to its
    // end.
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), first);
}

}  // namespace
}  // namespace debug_menu_test

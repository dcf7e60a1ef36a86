/*
 * Drives the title screen in a headless world and checks the outcome through its public fields,
 * the preferences store and the static state of transition, profile and inventory. Tests write
 * their slots first and then call Open, because the cards are built from the store when the scene
 * loads. From there they click objects or call the screen's methods directly, stepping frames
 * between actions so that each panel is in place for the next one. A scene change is mostly
 * checked by Transition::targetScene, which is set as soon as it is asked for, without waiting for
 * the load.
 */
#include <cmath>
#include <functional>

#include "TitleFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "core/tween/TweenTargets.h"
#include "core/util/CameraFinder.h"
#include "engine/render/Camera.h"
#include "looks/AvatarGenerator.h"
#include "profile/MenuHooks.h"
#include "profile/TitleScreen.h"

using title_test::TitleTest;

namespace {
class TitleScreenTest : public TitleTest {
  protected:
    // The single step lets the new scene run a frame before anything is read. The pointer belongs
    // to the scene just loaded, so fetch it again after any reload.
    TitleScreen* Open() {
        world.LoadScene("Title Screen");
        world.Step();
        return world->FindFirst<TitleScreen>();
    }
    static std::string LabelOf(eng::Object* card, const char* child) {
        eng::Object* o = card->FindChild(child);
        return o && o->Get<eng::Text>() ? o->Get<eng::Text>()->text : "<none>";
    }
    // Names come in the order of the row, left to right. The new-duck card is held apart in
    // newVavo and never appears here.
    static std::vector<std::string> CardNames(TitleScreen& title) {
        std::vector<std::string> names;
        for (auto& ref : title.profiles) names.push_back(LabelOf(ref.Get(), "Player name"));
        return names;
    }
    // ASSERT_NE returns from this helper only: on null the test is marked failed, nothing is
    // pressed, and the calling test carries on.
    void Press(eng::Object* o) {
        ASSERT_NE(o, nullptr);
        eng::PointerEvents::Current()->Press(*o);
    }
};

// Time 200 beats 100, so slot 3 comes first although slot 1 is lower. Cards sit 470 apart: index 1
// is at 470, and the new card, third in the row, at 2 * 470 = 940.
TEST_F(TitleScreenTest, SlotsOneAndThreeGiveTwoCardsNewestFirstThenTheNewCardAndANewDuckTakesSlotZero) {
    Store(1, "Older", 100);
    Store(3, "Newer", 200);
    TitleScreen* title = Open();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->profileCount, 2);
    EXPECT_EQ(CardNames(*title), (std::vector<std::string>{"Newer", "Older"}));
    EXPECT_EQ(title->saveProfiles[0].id, 3);
    EXPECT_FLOAT_EQ(tween::LocalPosition(*title->profiles[1].Get()).x, 470);
    ASSERT_TRUE(title->newVavo.Get());
    EXPECT_FLOAT_EQ(tween::LocalPosition(*title->newVavo.Get()).x, 940);

    // Play shows the list with the game paused; the new card asks first.
    Press(world.Find("Play Button"));
    world.Step(30);
    EXPECT_TRUE(title->profiles[0].Get()->ActiveSelf());
    EXPECT_EQ(world->GetTime().timeScale, 0);
    Press(title->newVavo.Get());
    world.Step(40);
    ASSERT_TRUE(title->newVavoYesButton.Get());
    EXPECT_TRUE(title->newVavoYesButton.Get()->ActiveInHierarchy());

    // An item left over from another duck, so that the empty inventory below shows Yes cleared it.
    // Slots 1 and 3 are taken, which makes 0 the lowest free id.
    Items::inventory.emplace_back();
    Press(title->newVavoYesButton.Get());
    EXPECT_EQ(Transition::targetScene, "Create Your Vavo");
    EXPECT_EQ(SaveData::currentSaveProfile.id, 0);
    EXPECT_TRUE(Items::inventory.empty());
    // Nothing is stored until the duck's first save.
    EXPECT_FALSE(store->HasKey("profile 0"));
}

// The offset centres the row: minus half the 470 spacing for each card after the first, times the
// scale. Three ducks and the new card make four cards, so -235 * 3 * 0.75 = -528.75. Four ducks
// with the new card and five without it both make five cards, hence the same -235 * 4 * 0.62 =
// -582.8.
TEST_F(TitleScreenTest, TheRowIsScaledAndCentredForEachNumberOfDucks) {
    struct Case {
        int profiles;
        float scale;
        float offset;
        bool newCard;
    };
    for (const Case& c : {Case{0, 1, 0, true}, Case{1, 1, -235, true}, Case{3, 0.75f, -528.75f, true},
                          Case{4, 0.62f, -582.8f, true}, Case{5, 0.62f, -582.8f, false}}) {
        SCOPED_TRACE(c.profiles);
        // All cases share one store, so every slot, the overflow one included, is emptied before
        // the next case fills its own.
        for (int slot = 0; slot <= SaveData::kOverflowSlot; ++slot) store->DeleteKey(SaveData::SlotKey(slot));
        for (int slot = 0; slot < c.profiles; ++slot) Store(slot, "Duck", slot);
        TitleScreen* title = Open();
        eng::Object* menu = title->saveMenu.Get();
        ASSERT_NE(menu, nullptr);
        EXPECT_NEAR(menu->LocalScale().x, c.scale, 1e-5);
        EXPECT_NEAR(menu->LocalScale().y, c.scale, 1e-5);
        EXPECT_NEAR(tween::LocalPosition(*menu).x, c.offset, 1e-3);
        EXPECT_EQ(title->newVavo.Get() != nullptr, c.newCard);
        // The children are counted too, so a card that is built but not listed, or the new card
        // left in a full row, fails the case.
        EXPECT_EQ(menu->Children().size(), static_cast<size_t>(c.profiles + (c.newCard ? 1 : 0)));
    }
}

// The slots are stored out of order on purpose. Slot 5 leads with time 60, and the three ducks
// tied at 50 must follow as 0, 2, 4, so the sort may not reorder equal times. The spare slot is
// listed like the rest.
TEST_F(TitleScreenTest, EqualTimesKeepSlotOrder) {
    Store(4, "Four", 50);
    Store(0, "Zero", 50);
    Store(2, "Two", 50);
    Store(5, "Spare", 60);
    TitleScreen* title = Open();
    EXPECT_EQ(CardNames(*title), (std::vector<std::string>{"Spare", "Zero", "Two", "Four"}));
}

TEST_F(TitleScreenTest, CardsShowCompletionNameAndLevelAndLoadTheirDuck) {
    SaveData::SaveProfile p;
    p.name = "Puddles";
    p.stats.speedXP = 500;
    p.currentObjectiveID = 12;
    SaveData::SaveableItem sword;
    sword.id = 1;
    p.inventoryData.inventory.push_back(sword);
    eng::Prefs().SetString(SaveData::SlotKey(2), SaveData::EncodeProfile(p));
    TitleScreen* title = Open();
    ASSERT_EQ(title->profiles.size(), 1u);
    eng::Object* card = title->profiles[0].Get();
    // The expected texts are computed from the same profile instead of written out, so they follow
    // changes to the completion and level formulas. Rounding is to the nearest whole: 0.126 shows
    // as 13, not 12.
    const long percent = std::lround(p.GetCompletion() * 100);
    EXPECT_EQ(LabelOf(card, "Completion"), std::to_string(percent) + "% COMPLETE");
    EXPECT_EQ(LabelOf(card, "Player name"), "Puddles");
    EXPECT_EQ(LabelOf(card, "Level"), "level " + std::to_string(p.stats.GetTotalLevel()));

    title->StartGame();
    world.Step(30);
    Press(card);
    EXPECT_EQ(Transition::targetScene, "Overworld");
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Puddles");
    EXPECT_EQ(SaveData::currentSaveProfile.id, 2);
    // The one stored item has to arrive in the live inventory: loading a duck fills Items as well
    // as currentSaveProfile.
    EXPECT_EQ(Items::inventory.size(), 1u);
}

TEST_F(TitleScreenTest, ADuckKeptBeforeItsIntroResumesAtTheIntro) {
    // What the designer stores when it is left straight after: no tutorial, menu or objective yet.
    SaveData::SaveProfile fresh;
    fresh.name = "Dabble";
    // Each row changes at most one field of the fresh profile. Any single mark of progress is
    // therefore enough for the overworld, and only a profile with none of them goes to the intro.
    const struct {
        const char* what;
        std::function<void(SaveData::SaveProfile&)> change;
        const char* scene;
    } cases[] = {
        {"straight after the designer", [](SaveData::SaveProfile&) {}, "IntroCutscene"},
        {"through the Nest's gate", [](SaveData::SaveProfile& p) { p.completedTutorial = true; },
         "Overworld"},
        {"home from the intro, in the Nest's lessons", [](SaveData::SaveProfile& p) { p.nestLesson = 1; },
         "Overworld"},
        {"menu opened", [](SaveData::SaveProfile& p) { p.openedMenu = true; }, "Overworld"},
        {"on the story", [](SaveData::SaveProfile& p) { p.currentObjectiveID = 3; }, "Overworld"},
    };
    for (const auto& c : cases) {
        // A new copy for each row keeps the changes from adding up; otherwise completedTutorial
        // from the second row would decide all the later ones.
        SaveData::SaveProfile p = fresh;
        c.change(p);
        EXPECT_EQ(TitleScreen::ResumeScene(p), c.scene) << c.what;
    }

    // The same fresh profile now goes through the store and a real click, to show that the card
    // takes the scene ResumeScene picks.
    eng::Prefs().SetString(SaveData::SlotKey(0), SaveData::EncodeProfile(fresh));
    TitleScreen* title = Open();
    ASSERT_EQ(title->profiles.size(), 1u);
    title->StartGame();
    world.Step(30);
    Press(title->profiles[0].Get());
    EXPECT_EQ(Transition::targetScene, "IntroCutscene");
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Dabble");
}

TEST_F(TitleScreenTest, EachCardDrawsItsOwnDucksPortrait) {
    SaveData::SaveProfile p;
    p.name = "Puddles";
    p.appearance.hatID = 5;
    p.appearance.bodyColourID = 9;
    eng::Prefs().SetString(SaveData::SlotKey(1), SaveData::EncodeProfile(p));
    TitleScreen* title = Open();
    ASSERT_EQ(title->profiles.size(), 1u);
    auto* portrait = title->profiles[0]->GetInChildren<AvatarGenerator>(true);
    ASSERT_NE(portrait, nullptr) << "the card template carries a portrait renderer";
    ASSERT_TRUE(portrait->avatar && portrait->Texture());
    // The duck is looked up under the portrait's own avatar, so the appearance compared is the one
    // the portrait draws and not one found elsewhere on the card.
    VavoGraphics* duck = portrait->avatar->GetInChildren<VavoGraphics>();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->appearance, p.appearance);
    EXPECT_FALSE(world.Logged("expected a portrait renderer"));
}

TEST_F(TitleScreenTest, DeleteRemovesOnlyItsKeyAndComesBackToTheTitle) {
    Store(0, "A", 1);
    Store(1, "B", 2);
    Store(2, "C", 3);
    // The exact stored string is kept, so the later comparison also catches a neighbour that was
    // rewritten and not just one that was removed.
    const std::string keptZero = store->GetString("profile 0");
    TitleScreen* title = Open();
    title->StartGame();
    world.Step(30);
    title->ToggleBin();
    world.Step();
    eng::Object* close = nullptr;
    // The card is found by its label because the row is sorted by time: it reads C, B, A while the
    // slots run A, B, C.
    for (auto& ref : title->profiles)
        if (LabelOf(ref.Get(), "Player name") == "B") close = ref.Get()->FindChild("Close Button");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->ActiveSelf());
    Press(close);
    // The close button only notes which slot is meant; DeleteYes does the removal. The flush count
    // is read right before that call, so the deletion has to flush exactly once.
    EXPECT_EQ(title->idToDelete, 1);
    world.Step(40);
    const int flushes = store->FlushCount();
    title->DeleteYes();
    EXPECT_FALSE(store->HasKey("profile 1"));
    EXPECT_EQ(store->GetString("profile 0"), keptZero);
    EXPECT_TRUE(store->HasKey("profile 2"));
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_EQ(SaveData::currentSaveProfile.name, SaveData::SaveProfile().name);
    EXPECT_EQ(Transition::targetScene, "Title Screen");
    // The active scene is already called "Title Screen", so waiting for the name would end at
    // once. The first load came from Open, and the second is the reload after the deletion.
    ASSERT_TRUE(world.StepUntil([&] { return LoadsOf("Title Screen") == 2; }, 240));
    world.Step();
    // The earlier pointer belonged to the scene that was replaced, so the screen is looked up
    // again.
    title = world->FindFirst<TitleScreen>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(CardNames(*title), (std::vector<std::string>{"C", "A"}));
}

// Two different rules meet here: a card needs a profile that can be decoded, while a slot counts
// as free only if its key is absent. Slot 0 is good and slot 1 unreadable but present, so the new
// duck gets 2.
TEST_F(TitleScreenTest, ACorruptSlotIsSkippedAndLeftInTheStore) {
    Store(0, "Good", 5);
    eng::Prefs().SetString("profile 1", "not a stored profile");
    TitleScreen* title = Open();
    EXPECT_EQ(CardNames(*title), (std::vector<std::string>{"Good"}));
    EXPECT_EQ(store->GetString("profile 1"), "not a stored profile");
    // The broken slot still counts as taken, so a new duck goes past it.
    title->StartGame();
    world.Step(30);
    title->NewVavo();
    world.Step(40);
    title->Yes();
    EXPECT_EQ(SaveData::currentSaveProfile.id, 2);
}

TEST_F(TitleScreenTest, PlayWithNoRegularSlotAlwaysStartsAFreshDuck) {
    // A duck loaded earlier in this run must not be reused, even with a profile in the spare slot.
    SaveData::currentSaveProfile.name = "Loaded";
    // Leftovers in the id, name, coins and inventory each have to be reset. The spare duck still
    // gets a card, but with slots 0 to 4 empty StartGame goes straight to the designer, with no
    // list and no question.
    SaveData::currentSaveProfile.id = 3;
    SaveData::currentSaveProfile.coins = 900;
    Items::inventory.emplace_back();
    Store(5, "Spare", 9);
    TitleScreen* title = Open();
    EXPECT_EQ(title->profiles.size(), 1u);
    title->StartGame();
    EXPECT_EQ(Transition::targetScene, "Create Your Vavo");
    EXPECT_EQ(SaveData::currentSaveProfile.id, 0);
    EXPECT_EQ(SaveData::currentSaveProfile.name, SaveData::SaveProfile().name);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
    EXPECT_TRUE(Items::inventory.empty());
}

// Four readable ducks leave room in the row, so the new card is built, yet all six keys exist and
// no slot is free. Five readable ducks would have removed the card.
TEST_F(TitleScreenTest, WithEverySlotTakenTheNewCardSaysSoAndMakesNothing) {
    for (int slot = 0; slot < 4; ++slot) Store(slot, "Duck", slot);
    eng::Prefs().SetString("profile 4", "broken");
    eng::Prefs().SetString("profile 5", "broken");
    TitleScreen* title = Open();
    ASSERT_TRUE(title->newVavo.Get());
    title->StartGame();
    world.Step(30);
    title->NewVavo();
    world.Step(40);
    EXPECT_EQ(title->newVavoQuestion.Get()->text, SaveData::kSlotsFullMessage);
    EXPECT_FALSE(title->newVavoYesButton.Get()->ActiveSelf());
    // Yes is called past its hidden button and must still refuse: an empty targetScene shows that
    // no scene change was asked for.
    title->Yes();
    EXPECT_TRUE(Transition::targetScene.empty());
}

TEST_F(TitleScreenTest, TheBinShowsAndHidesTheDeleteButtons) {
    Store(0, "A", 1);
    TitleScreen* title = Open();
    title->StartGame();
    world.Step(30);
    eng::Object* close = title->profiles[0].Get()->FindChild("Close Button");
    // One button toggles both ways: the first press shows the close buttons and turns the bin red,
    // the second hides them and restores the dark grey.
    const struct {
        bool shown;
        eng::Color colour;
    } expected[] = {{true, {0.9f, 0.22f, 0.2f, 1}}, {false, {0.15f, 0.15f, 0.15f, 1}}};
    for (const auto& e : expected) {
        Press(world.Find("Bin Button"));
        world.Step();
        EXPECT_EQ(title->showDeleteButtons, e.shown);
        EXPECT_EQ(close->ActiveSelf(), e.shown);
        EXPECT_EQ(title->binButton.Get()->color, e.colour);
    }
}

TEST_F(TitleScreenTest, TheTitleDuckBlinksOnRealTimeAndTheMusicPlays) {
    TitleScreen* title = Open();
    // With scaled time stopped, only real time can move the blink. A stuck counter would give 0 or
    // 600 closed frames, and both break the bounds below.
    world.SetTimeScale(0);
    int blinkFrames = 0;
    for (int i = 0; i < 600; ++i) {
        world.Step();
        // The eye is closed only near the bottom of the sine wave: a duration of 0.1 means below
        // -0.9, about a seventh of each cycle. The counter is read after the step, so the picture
        // must match it in the same frame.
        const bool closed = std::sin(title->blinkCounter) < title->blinkDuration - 1;
        EXPECT_EQ(title->vozezBlink.Get()->ActiveSelf(), closed);
        blinkFrames += closed;
    }
    EXPECT_GT(blinkFrames, 0);
    EXPECT_LT(blinkFrames, 120);
    EXPECT_FALSE(audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Title Screen").empty());
}

TEST_F(TitleScreenTest, TheTitleClearsTheSalonFlagAndTheSystemButtonIsSafeWithoutAMenu) {
    // The hook is static and outlives the test, so it is put back at the end. Without a menu the
    // button must leave time running, hence the scale of 1.
    const auto hook = MenuHooks::makeSystemMenu;
    MenuHooks::makeSystemMenu = nullptr;
    Door::salonScene = true;
    TitleScreen* title = Open();
    EXPECT_FALSE(Door::salonScene);
    title->SystemButton();
    EXPECT_EQ(world->GetTime().timeScale, 1);
    MenuHooks::makeSystemMenu = hook;
}
// Keeps the menu hook as it was before the test body and restores it on destruction, so a test may
// replace it and still return early from a failed ASSERT.
class TitleMenusTest : public TitleScreenTest {
  protected:
    const std::function<eng::Object*(eng::Object*)> hook_ = MenuHooks::makeSystemMenu;
    ~TitleMenusTest() override { MenuHooks::makeSystemMenu = hook_; }
};

// gamepadInitialised acts as a latch. It stays false until a frame runs in gamepad mode; that
// frame selects Play, and later frames must not pull the selection back.
TEST_F(TitleMenusTest, TheFirstGamepadUseSelectsPlayOnce) {
    TitleScreen* title = Open();
    world.Step(5);
    EXPECT_FALSE(title->gamepadInitialised);
    Input2::gamepadMode = true;
    Input2::lastActionType = Input2::ActionType::gamepad;
    world.Step();
    EXPECT_TRUE(title->gamepadInitialised);
    GamepadSelectable* play = world.Find("Play Button")->Get<GamepadSelectable>();
    EXPECT_EQ(GamepadSelectionController::instance().currentSelection.Get(), play);
    // Later frames leave the player's own choice alone.
    GamepadSelectionController::instance().Select(world.Find("System Button")->Get<GamepadSelectable>());
    world.Step(5);
    EXPECT_NE(GamepadSelectionController::instance().currentSelection.Get(), play);
}

TEST_F(TitleMenusTest, TheSystemButtonPausesAndOpensTheMenuAndTheUiCameraZoomsWhileItShows) {
    // The hook has to be set before Open, since the menu already exists when Open returns. It
    // makes a plain active object; the title screen is what hides it until the button is pressed.
    MenuHooks::makeSystemMenu = [](eng::Object* canvas) {
        return eng::Engine::Current().CreateObject("System Menu", canvas);
    };
    TitleScreen* title = Open();
    ASSERT_TRUE(title->systemMenu.Get());
    EXPECT_FALSE(title->systemMenu.Get()->ActiveSelf());
    EXPECT_EQ(CameraFinder::ui()->orthographicSize, 8);
    Press(world.Find("System Button"));
    world.Step();
    EXPECT_TRUE(title->systemMenu.Get()->ActiveSelf());
    EXPECT_EQ(world->GetTime().timeScale, 0);
    // Half the orthographic size shows half the height, so the interface appears twice as large
    // while the menu is up.
    EXPECT_EQ(CameraFinder::ui()->orthographicSize, 4);
}
}  // namespace

// The back key (Escape, or a pad's B) steps back one screen: from the new-duck question to the
// saved ducks, and from them to PLAY with the focus on it.
TEST_F(TitleScreenTest, TheBackKeyStepsBackFromAQuestionToTheDucksAndFromThemToPlay) {
    Store(0, "A", 1);
    TitleScreen* title = Open();
    // The key is released again so that the next call counts as a new press, and the sixty frames
    // let the previous screen come back before anything is checked.
    auto back = [&] {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Escape));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(eng::Key::Escape));
        world.Step(60);
    };
    title->StartGame();
    world.Step(60);
    ASSERT_EQ(title->showing, TitleScreen::Showing::saves);
    title->NewVavo();
    world.Step(60);
    ASSERT_EQ(title->showing, TitleScreen::Showing::newConfirmation);
    back();
    EXPECT_EQ(title->showing, TitleScreen::Showing::saves);
    back();
    world.Step(30);
    EXPECT_EQ(title->showing, TitleScreen::Showing::play);
    // The list of ducks pauses the game, so stepping back to PLAY has to start time again.
    EXPECT_GT(world.GetTime().timeScale, 0.5f);
    const GamepadSelectable* focus = GamepadSelectionController::instance().currentSelection.Get();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetObject().name, "Play Button");
    EXPECT_TRUE(Transition::targetScene.empty()) << "back never loads a duck or leaves the title";
}

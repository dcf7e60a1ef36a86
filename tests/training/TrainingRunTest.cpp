/*
 * Drives whole training runs through the fixture's world, stepping frames and pushing key events,
 * and checks what the run's screens, saved profile and scene changes look like afterwards. A test
 * builds a training with Frame or Bare, or loads the registered retry scene, then calls StartRun,
 * because a run stays frozen at time scale 0 until its first action. Play is then steered through
 * TrainingGame's static calls such as AddXP and EndGame, while results are read from the instance.
 * Since arcadeMode, the current profile and the instance are static, they outlive a scene change,
 * and several tests depend on that.
 */
#include <gtest/gtest.h>

#include "TrainingFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "looks/VavoGraphics.h"
#include "overworld/Door.h"
#include "training/XPMeter.h"

namespace training_test {
namespace {

// Counts how often the pause menu template is built. It is a global that keeps its value from test
// to test, so a test that reads it sets it to 0 first.
int pauseMenusMade = 0;
eng::Object* BuildPauseMenu(eng::Engine& engine) {
    ++pauseMenusMade;
    return engine.CreateObject("Pause Menu");
}
ENG_TEMPLATE("PauseMenu", BuildPauseMenu)

void BuildEmpty(eng::Engine&) {}
// Arcade and Overworld are bare destinations: leaving a run needs a scene of that name to arrive
// in. Arcade must stay empty, because ClosingTheSceneCreatesNothing expects no roots at all after
// loading it.
ENG_SCENE("Arcade", -1, BuildEmpty)
ENG_SCENE("Overworld", -1, BuildEmpty)

void BuildRetryTraining(eng::Engine& engine) {
    eng::CreateScreen(engine, eng::Color::White());
    CreateTrainingFrame(engine);
}
// A retry loads the scene again by name, so its tests need a registered scene whose builder makes
// a new training frame on each load.
ENG_SCENE("Retry Test Strength Beginner", -1, BuildRetryTraining)

TEST_F(TrainingTest, StartsOnTheFirstActionAfterHalfASecond) {
    TrainingGame* game = Frame("Speed Beginner");
    world.StepSeconds(0.2f);
    // This press comes 0.2 s in, before the half second has passed, and must not start the run. It
    // is released again so that no key is still held when StartRun begins.
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step();
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step();
    EXPECT_FALSE(game->started);
    EXPECT_EQ(world.GetTime().timeScale, 0);

    StartRun();
    EXPECT_TRUE(game->started);
    EXPECT_EQ(world.GetTime().timeScale, 1);
    EXPECT_TRUE(game->instructions->ActiveSelf());
    world.StepSeconds(1.1f);
    EXPECT_FALSE(game->instructions->ActiveSelf()) << "the instructions go 1 s after the start";
    EXPECT_GT(TrainingGame::GetTimePlayed(), 1.0f);
    EXPECT_EQ(game->instructions1->text, game->trainingInfo->touchInstructions.instructions1);
    EXPECT_EQ(game->skillTitle->text, "SPEED");
    EXPECT_EQ(game->trainingType->text, "BEGINNER TRAINING");
}

TEST_F(TrainingTest, AnEndedRunShowsItsResultsOnce) {
    SetLevel(Skills::Skill::speed, 3);
    TrainingGame* game = Frame("Speed Beginner");
    StartRun();
    TrainingGame::AddXP(15);
    world.Step();
    // Three requests to end the run, two at once and one delayed by 0.1 s. The 0.5 s below
    // outlasts that delay, so a second set of results would have appeared by the time the ducks
    // are counted.
    TrainingGame::EndGame();
    TrainingGame::EndGame();
    TrainingGame::EndGameInSeconds(0.1f);
    world.StepSeconds(0.5f);
    EXPECT_TRUE(game->dead);
    EXPECT_EQ(world.GetTime().timeScale, 0);
    EXPECT_TRUE(game->trainingOver->ActiveSelf());
    EXPECT_EQ(game->xpGained->text, "YOU GAINED 15<size=50>XP</size>");
    EXPECT_EQ(game->levelsGainedText->text, "(+1)");
    EXPECT_TRUE(game->levelsGainedText->GetObject().ActiveSelf());
    EXPECT_EQ(world->FindAll<VavoGraphics>(true).size(), 1u) << "one results duck";
}

TEST_F(TrainingTest, XpWithoutANewLevelShowsNoLevelCount) {
    SetLevel(Skills::Skill::speed, 3);
    TrainingGame* game = Frame("Speed Beginner");
    StartRun();
    TrainingGame::AddXP(1);
    world.Step();
    TrainingGame::EndGame();
    world.StepSeconds(0.5f);
    EXPECT_EQ(game->xpGained->text, "YOU GAINED 1<size=50>XP</size>");
    EXPECT_FALSE(game->levelsGainedText->GetObject().ActiveSelf()) << "no \"(+0)\" beside the XP gained";
}

TEST_F(TrainingTest, TheDelayedEndWaitsWhilePaused) {
    TrainingGame* game = Frame("Speed Beginner");
    StartRun();
    // The two seconds are counted in scaled time: 1 s of play, 3 s paused that add nothing, then
    // 1.2 s more make 2.2 s, just past the limit.
    TrainingGame::EndGameInSeconds(2);
    world.StepSeconds(1);
    world.SetTimeScale(0);
    world.StepSeconds(3);
    EXPECT_FALSE(game->dead);
    world.SetTimeScale(1);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(game->dead);
}

TEST_F(TrainingTest, FacesFollowTheLevelsGained) {
    // Without a new level the duck is hurt, with one it is neither, with five it is happy. The
    // count at which it turns happy lies somewhere between and is not pinned here.
    struct Case {
        float xp;
        bool hurt, happy;
    } cases[] = {{1, true, false}, {15, false, false}, {80, false, true}};  // from level 3: +0, +1, +5
    for (const Case& c : cases) {
        // A new profile for each case, or the XP of the case before would add up and change the
        // number of levels gained.
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        SetLevel(Skills::Skill::speed, 3);
        TrainingGame* game = Frame("Speed Beginner");
        StartRun();
        TrainingGame::AddXP(c.xp);
        TrainingGame::EndGame();
        world.Step();
        VavoGraphics* duck = nullptr;
        // The results duck is told from other ducks by the name of its root object.
        for (auto* d : world->FindAll<VavoGraphics>(true))
            if (d->GetObject().Root()->name == "Game Over Vavo") duck = d;
        ASSERT_TRUE(duck);
        EXPECT_EQ(duck->hurt, c.hurt) << c.xp;
        EXPECT_EQ(duck->happy, c.happy) << c.xp;
        (void)game;
        // Clears the finished run before the next case. Otherwise its duck would still be found by
        // name and could be checked in place of the new one.
        for (auto* root : world->SceneRoots()) world->Destroy(root);
        world.Step();
    }
}

TEST_F(TrainingTest, PauseOpensOnlyWhileTheRunGoesOn) {
    pauseMenusMade = 0;
    TrainingGame* game = Frame("Speed Beginner");
    game->Pause();
    EXPECT_EQ(pauseMenusMade, 0) << "frozen before the start";
    StartRun();
    game->Pause();
    EXPECT_EQ(pauseMenusMade, 1);

    bool noticeOpen = true;
    // The hook reports whether it had a notice to close, and true makes Pause stop there. It
    // answers true just once, so the last Pause below is held back by the end of the run and not
    // by the notice.
    TrainingGame::closeOpenNotice = [&] {
        bool was = noticeOpen;
        noticeOpen = false;
        return was;
    };
    game->Pause();
    EXPECT_EQ(pauseMenusMade, 1) << "an open notice is closed first";
    EXPECT_FALSE(noticeOpen);

    TrainingGame::EndGame();
    game->Pause();
    EXPECT_EQ(pauseMenusMade, 1) << "nothing after the end";
}

TEST_F(TrainingTest, ThePauseKeyWaitsForASecondOfPlay) {
    pauseMenusMade = 0;
    Frame("Speed Beginner");
    StartRun();
    // The wait belongs to the key and not to Pause itself: PauseOpensOnlyWhileTheRunGoesOn calls
    // Pause straight after StartRun and gets its menu.
    auto pressP = [&] { Tap(eng::Key::P); };
    pressP();
    EXPECT_EQ(pauseMenusMade, 0);
    world.StepSeconds(1.1f);
    pressP();
    EXPECT_EQ(pauseMenusMade, 1);
}

TEST_F(TrainingTest, SpaceRetriesOnceTheBlurIsFull) {
    world.LoadScene("Retry Test Strength Beginner");
    StartRun();
    world.StepSeconds(0.5f);
    TrainingGame::EndGame();
    // Pressed in the very frame after the end, when the blur has only begun to rise. The release
    // further down makes the later press a new key down event.
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step();
    EXPECT_TRUE(TrainingGame::IsDead()) << "no retry while the blur is still rising";
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.StepSeconds(0.5f);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    // The ended run stays dead, so an instance that is not dead can only be the one made by the
    // reload. The null check covers the frames in which there is no instance.
    EXPECT_TRUE(world.StepUntil([] { return TrainingGame::instance && !TrainingGame::instance->dead; }))
        << "the scene was loaded again";
}

TEST_F(TrainingTest, ClosingTheSceneCreatesNothing) {
    world.LoadScene("Retry Test Strength Beginner");
    StartRun();
    // A coin is collected and the run ended just before the scene closes, so that the teardown
    // happens with a run's results on show.
    TrainingGame::CollectCoin(3, {0, 0, 0});
    TrainingGame::EndGame();
    world.Step();
    // Counted before the scene change, because an object created during teardown could land among
    // the persistent roots as well as in the new scene.
    size_t persistent = world->PersistentRoots().size();
    world.LoadScene("Arcade");
    world.Step();
    EXPECT_TRUE(world->SceneRoots().empty());
    EXPECT_EQ(world->PersistentRoots().size(), persistent);
    EXPECT_FALSE(TrainingGame::instance);
}

TEST_F(TrainingTest, RetryChargesTicketsOnceAndRefusesWhenShort) {
    TrainingGame::arcadeMode = true;
    Arcade::level = 2;
    Arcade::currentGame.levels[2].silverScore = 150;  // a price of 15 tickets
    SaveData::currentSaveProfile.arcadeTickets = 40;
    world.LoadScene("Retry Test Strength Beginner");
    TrainingGame* game = TrainingGame::instance.Get();
    ASSERT_TRUE(game);
    StartRun();
    TrainingGame::EndGame();
    world.Step();
    // The button shows the price before the tickets owned, here 15 of 40.
    EXPECT_NE(game->retry->text.find("15/40"), std::string::npos) << game->retry->text;
    // The second call falls while the first retry is under way and must cost nothing: 40 - 15
    // leaves 25, where charging twice would leave 10.
    game->Retry();
    game->Retry();
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 25);
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600))
        << "the retry reloads the scene";
    EXPECT_TRUE(TrainingGame::arcadeMode) << "a retry stays in the arcade";

    // The reload replaced the training, so the instance has to be fetched again. The older pointer
    // belongs to the scene that is gone.
    game = TrainingGame::instance.Get();
    ASSERT_TRUE(game);
    // 10 tickets are fewer than the price of 15, so the retry is refused with a log line and the
    // balance stays as it is.
    SaveData::currentSaveProfile.arcadeTickets = 10;
    StartRun();
    TrainingGame::EndGame();
    world.Step();
    game->Retry();
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 10);
    EXPECT_TRUE(world.Logged("not enough tickets"));
}

TEST_F(TrainingTest, LeavingAnArcadeRunGoesBackToTheArcade) {
    TrainingGame::arcadeMode = true;
    Bare("Flying Pro");
    // JustQuitTraining marks a return to the overworld only. The arcade half must leave it false,
    // and it runs first because the second half sets it.
    TrainingGame::QuitTraining();
    EXPECT_TRUE(Arrives("Arcade"));
    EXPECT_FALSE(TrainingGame::JustQuitTraining);

    TrainingGame::arcadeMode = false;
    Bare("Flying Pro");
    TrainingGame::QuitTraining();
    EXPECT_TRUE(Arrives("Overworld"));
    EXPECT_TRUE(TrainingGame::JustQuitTraining);
}

TEST_F(TrainingTest, AStoryEntryClearsTheArcadeFlag) {
    TrainingGame::arcadeMode = true;
    // The flag is static and would otherwise carry over from an earlier arcade visit, making the
    // story run read the arcade's level.
    TrainingGame::EnterFromStory("Retry Test Strength Beginner");
    EXPECT_TRUE(Arrives("Retry Test Strength Beginner"));
    EXPECT_FALSE(TrainingGame::arcadeMode);
    ASSERT_TRUE(TrainingGame::instance);
    SetLevel(Skills::Skill::strength, 20);
    // GetLevel does not return the skill level itself: a strength of 20 gives 2.
    EXPECT_EQ(TrainingGame::GetLevel(), 2) << "the story duck's level, not the arcade's";
}

TEST_F(TrainingTest, MenuSavesThePlaceAndLeavesOnce) {
    // Menu copies this position into the saved profile, so the x of 3 must turn up there after
    // leaving.
    Door::sceneChangeSaveFixPos = {3, 4, 0};
    TrainingGame* game = Bare("Speed Pro");
    game->Menu();
    game->Menu();
    EXPECT_TRUE(Arrives("Overworld"));
    EXPECT_TRUE(TrainingGame::JustQuitTraining);
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition.x, 3);
}

TEST_F(TrainingTest, UpgradeScreenComesBeforeTheResultsAndLetsGoOfItsPictures) {
    // The count is compared with its value at the start, not with zero, so textures that were
    // alive beforehand do not matter.
    int texturesBefore = eng::RenderTexture::LiveCount();
    SetLevel(Skills::Skill::speed, 8);
    TrainingGame* game = Frame("Speed Beginner");
    StartRun();
    // Exactly the XP between levels 8 and 23, so the run passes level 10. The screen then names
    // 10, the level that brings the upgrade, and not the 23 reached.
    TrainingGame::AddXP(VavoStats::GetXP(23) - VavoStats::GetXP(8));
    TrainingGame::EndGame();
    world.Step();
    EXPECT_TRUE(game->upgradeMessageShowing);
    EXPECT_FALSE(game->trainingOver->ActiveSelf());
    EXPECT_EQ(game->upgradeMessage.levelReached->text, "YOU REACHED LEVEL 10 SPEED");
    EXPECT_EQ(game->upgradeMessage.upgradeName->text, game->trainingInfo->level2Message.midTitle);

    // Closed before the slide-in ends: it slides out right after.
    game->HideUpgradeMessage();
    world.StepSeconds(2.5f);
    EXPECT_FALSE(game->upgradeMessage.gameObject->ActiveSelf());
    EXPECT_TRUE(game->trainingOver->ActiveSelf());

    // The render textures must go with the objects that show them. The count is read after a step,
    // once the destroyed objects have been dealt with.
    world->Destroy(&game->GetObject());
    for (auto* root : world->SceneRoots()) world->Destroy(root);
    world.Step();
    EXPECT_EQ(eng::RenderTexture::LiveCount(), texturesBefore);
}

TEST_F(TrainingTest, CompletingTheTrainingShowsTheCompletionScreen) {
    // Going from 45 to 51 passes level 50, whose screen says completed where the others announce
    // an upgrade.
    TrainingGame* game = RunUpTo(45, 51);
    world.Step();
    EXPECT_EQ(game->upgradeMessage.levelReached->text, "YOU REACHED LEVEL 50 SPEED");
    EXPECT_EQ(game->upgradeMessage.hasBeenUpgraded->text, "Has been completed");
}

TEST_F(TrainingTest, UpgradeNextPlaysOnce) {
    TrainingGame* game = RunUpTo(9, 11);
    world.Step();
    // The first call comes during the slide-in and is ignored. When readyToUpgradeNext turns true
    // one call is accepted, and that call clears the flag, so pressing again cannot replay the
    // change of page.
    game->UpgradeNext();
    EXPECT_FALSE(game->upgradeMessage.nextPanel->ActiveSelf()) << "not before the slide-in ends";
    world.StepSeconds(1.2f);
    EXPECT_TRUE(game->readyToUpgradeNext);
    game->UpgradeNext();
    EXPECT_FALSE(game->readyToUpgradeNext);
    world.Step();
    EXPECT_TRUE(game->upgradeMessage.nextPanel->ActiveSelf());
}

TEST_F(TrainingTest, TheUpgradeScreenIsReadAndLeftWithTheKeysAlone) {
    TrainingGame* game = RunUpTo(9, 11);
    world.StepSeconds(1.2f);
    // Looks the selection up anew on each call, as it moves from the first page's button to the
    // second's, and gives null when nothing is selected.
    auto focused = [] {
        const GamepadSelectable* s = GamepadSelectionController::instance().currentSelection.Get();
        return s ? &s->GetObject() : nullptr;
    };
    ASSERT_TRUE(game->readyToUpgradeNext);
    EXPECT_EQ(focused(), &game->upgradeNext1->GetObject());  // the first page's button
    auto enter = [&] { Tap(eng::Key::Return); };
    enter();
    EXPECT_TRUE(game->upgradeMessage.nextPanel->ActiveSelf());
    world.StepSeconds(1.2f);
    EXPECT_EQ(focused(), &game->upgradeNext2->GetObject());  // a second later, the second page's
    enter();
    // The flag drops as soon as the second page is confirmed, but the results appear only after
    // the screen has slid out, hence the 2.5 s before they are checked.
    EXPECT_FALSE(game->upgradeMessageShowing);
    world.StepSeconds(2.5f);
    EXPECT_TRUE(game->trainingOver->ActiveSelf());
}

TEST_F(TrainingTest, ArcadeResultsShowTrophiesAndKeepTheBestScore) {
    TrainingGame::arcadeMode = true;
    Arcade::level = 1;
    Arcade::goldScore = 30;
    Arcade::silverScore = 20;
    Arcade::bronzeScore = 10;
    TrainingGame* game = Frame("Health Pro");
    StartRun();
    // 25 lies between silver at 20 and gold at 30. The same number must reach both the saved
    // arcade score and the best score line.
    TrainingGame::AddXP(25);
    TrainingGame::EndGame();
    world.Step();
    EXPECT_FALSE(game->upgradeMessageShowing);
    EXPECT_TRUE(game->trainingOverArcade->ActiveSelf());
    EXPECT_FALSE(game->trainingOverCoins->ActiveSelf());
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeScores.GetScore(Skills::Skill::health, 1, 1), 25);
    eng::Object* best = game->trainingOverArcade->FindChild("Best Score");
    EXPECT_EQ(best->Get<eng::Text>()->text, "Your Best:<sprite=1><color=#B3BEC4>25</color>");
}

}  // namespace
}  // namespace training_test

// A second game started in the same run begins with every hand-over state at its first value,
// whether the title screen makes a new duck or loads a stored one: the first game leaves each
// state contract dirty, the title screen starts the next game, and every static reads as new.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "TitleFixture.h"
#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/RaceData.h"
#include "competitions/RaceResults.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "engine/core/StateResets.h"
#include "overworld/Door.h"
#include "overworld/MapNewState.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SkillNotLearntBubble.h"
#include "overworld/props/BreakBridge.h"
#include "overworld/props/Treadmill.h"
#include "profile/TitleScreen.h"
#include "shop/InventoryScrollPanel.h"
#include "shop/ShopInsideState.h"
#include "shop/ShopState.h"
#include "story/BigDialogue.h"
#include "story/CinematicSlidersState.h"
#include "story/OverworldMenu.h"
#include "story/QuestLogState.h"
#include "story/TrainingNPC.h"
#include "training/CaveSwingVavo.h"
#include "training/ProTrainingUI.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"

using title_test::TitleTest;

namespace {

// The session's state contracts, by the name each registers its reset under.
const std::set<std::string> kSessionStates = {
    "Arcade",
    "Arena",
    "Bag",
    "Battle hand-over",
    "Big dialogue",
    "Cinematic sliders",
    "Doors",
    "Live profile",
    "Map quest markers",
    "Overworld",
    "Overworld duck",
    "Overworld menu",
    "Path split",
    "Pro training card",
    "Quest log",
    "Race hand-over",
    "Race results",
    "Shop",
    "Shop room",
    "Skill bubble",
    "Tournament",
    "Trainers",
    "Training",
    "Treadmill",
};

// A look that differs from a fresh one, so a leftover copy fails the comparison in
// ExpectEveryStateNew.
VavoAppearance Worn() {
    VavoAppearance a;
    a.hatID = 7;
    a.bodyColourID = 12;
    return a;
}

// Raised levels change the total level, which is the one figure ExpectEveryStateNew compares for
// stats.
VavoStats Trained() {
    VavoStats s;
    s.SetLevels(20);
    return s;
}

// Everything a first game leaves behind: a boss race half won in a tournament, a duck inside a
// training room by way of the salon, a prize waiting, a training list open over the overworld.
void PlayAFirstGame() {
    // The statics are set directly, without playing. Each value must differ from the one
    // ExpectEveryStateNew looks for, or that check would pass even if nothing had been reset.
    Race::mainNPCID = 42;
    Race::mainNPCAppearance = Worn();
    Race::mainNPCStats = Trained();
    Race::areaType = Race::AreaType::clouds;
    // An empty RaceData is enough, because the check only asks whether the pointer is set.
    Race::raceToLoad = std::make_shared<RaceData>();
    Race::resultsBackgroundSprite = Race::resultsMidgroundSprite = Race::resultsTerrainMaterial = "Cave";

    Battle::enemyNPCID = 42;
    Battle::enemyAppearence = Worn();
    Battle::enemyStats = Trained();
    Battle::enemyName = "Boss";
    Battle::arenaType = Battle::ArenaType::grandTournament;
    Battle::inMotherFight = Battle::beatenMother = true;

    Tournament::currentRound = 3;
    Tournament::inTournament = Tournament::facingChampion = true;
    Tournament::raceNPCs.resize(4);
    // All five places get points, so a reset that misses one of them is noticed.
    Tournament::currentPoints = {9, 8, 7, 6, 5};
    Tournament::tournamentId = 2;
    TournamentResults::position = 3;

    Arena::inArena = true;
    Arena::lastAction = Arena::LastAction::lostBattle;

    RaceResults::playerWonLastRace = true;
    RaceResults::backgroundSprite = eng::SpriteRef("Cave");
    RaceResults::middlegroundSprite = eng::SpriteRef("Cave");
    RaceResults::terrainMaterial.name = "Cliff";

    Overworld::currentPrizes.emplace_back(300);
    Overworld::staticGroundItems.emplace_back();
    // This flag is true in a new game, so false is its dirty value, the reverse of the flags
    // around it.
    MapNewState::updateQuestIcons = false;
    Overworld::justWon = Overworld::justWonGrandTournament = Overworld::justSawCredits = true;
    Overworld::lossesInARow = 4;

    OverworldVavo::currentTalkingTarget = 121;
    OverworldVavo::halfwayThroughBossFight = true;
    OverworldVavo::rescued = OverworldVavo::exported = true;

    Door::type = Door::Type::swimming;
    Door::currentLocation = Door::Location::proTraining;
    // Both positions get the same dirty value but go back to different ones: the entrance to a
    // fixed spot, the other to the zero vector.
    Door::entrancePosition = Door::sceneChangeSaveFixPos = {5, 6, 0};
    Door::salonScene = Door::dyeUI = true;
    // Loads real assets, so that the door holds references which the reset has to let go.
    Door::currentTraining = eng::GetAssets().Load<TrainingInfo>("Training/SpeedBeginner");
    Door::currentTrainingImage = eng::GetAssets().Load<TrainingImageInfo>("Training/Skills/Speed");
    Door::castleChestId = 3;

    BigDialogue::keepHidden = BigDialogue::showing = true;
    CutSceneTransition::start = true;
    CinematicSliders::on = TutorialTransitionState::isTransitioning = true;
    // The lesson counter is kept in the current profile, so it is only new again if the profile
    // itself starts afresh.
    SaveData::currentSaveProfile.nestLesson = 3;
    Treadmill::previousDirection = {0, 1, 0};
    BreakBridge::breakingStarted = true;

    // The trainer shares the door's two assets but holds its own references, so clearing the door
    // alone is not enough.
    TrainingNPC::trainingInfo = Door::currentTraining;
    TrainingNPC::trainingImageInfo = Door::currentTrainingImage;

    TrainingGame::arcadeMode = TrainingGame::JustQuitTraining = true;
    CaveSwingVavo::won = true;
    ProTrainingUI::hasBeenOpened = true;
    Arcade::skill = Skills::Skill::flying;
    Arcade::difficulty = TrainingInfo::Type::pro;
    Arcade::level = 4;
    // Positive scores matter here, since ExpectEveryStateNew checks them as one sum.
    Arcade::goldScore = Arcade::silverScore = Arcade::bronzeScore = 90;
    Arcade::currentGame.training = "Training/SpeedBeginner";

    InventoryScrollPanel::currentViewableItem = std::make_shared<Items::Item>();
    ShopState::type = ShopState::Type::dye;
    ShopInsideState::dia1 = ShopInsideState::dia2 = "Lovely hats!";
    QuestLogState::open = true;
    OverworldMenu::menuOpen = true;
    SkillNotLearntBubble::showing = true;
    // One default entry suffices, as the test only asks whether the inventory is empty.
    Items::inventory.emplace_back();
    // Name and coins are checked in the test itself, because the expected name depends on how the
    // second game is started.
    SaveData::currentSaveProfile.name = "First";
    SaveData::currentSaveProfile.coins = 900;
}

// Holds for both ways of starting a game, so it covers only values that do not depend on the
// chosen duck. It has to run before the world steps on, as a newly loaded scene may set some of
// these statics itself.
void ExpectEveryStateNew() {
    const VavoAppearance look;
    const VavoStats stats;
    EXPECT_EQ(Race::mainNPCID, -1);
    EXPECT_EQ(Race::mainNPCAppearance, look);
    EXPECT_EQ(Race::mainNPCStats.GetTotalLevel(), stats.GetTotalLevel());
    EXPECT_EQ(Race::areaType, Race::AreaType::grasslands);
    EXPECT_FALSE(Race::raceToLoad);
    EXPECT_TRUE(Race::resultsBackgroundSprite.empty() && Race::resultsMidgroundSprite.empty() &&
                Race::resultsTerrainMaterial.empty());

    EXPECT_EQ(Battle::enemyNPCID, -1);
    EXPECT_EQ(Battle::enemyAppearence, look);
    EXPECT_EQ(Battle::enemyStats.GetTotalLevel(), stats.GetTotalLevel());
    EXPECT_EQ(Battle::enemyName, "");
    EXPECT_EQ(Battle::arenaType, Battle::ArenaType::grasslands);
    EXPECT_FALSE(Battle::inMotherFight || Battle::beatenMother);

    EXPECT_EQ(Tournament::currentRound, 0);
    EXPECT_FALSE(Tournament::inTournament || Tournament::facingChampion);
    EXPECT_TRUE(Tournament::raceNPCs.empty());
    // The braces value-initialise the array, so the expected points are five zeros.
    EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{}));
    EXPECT_EQ(Tournament::tournamentId, 0);
    EXPECT_EQ(TournamentResults::position, 0);

    EXPECT_EQ(Treadmill::previousDirection, eng::Vec3());
    EXPECT_FALSE(BreakBridge::breakingStarted) << "the second game's bridge can break";
    EXPECT_FALSE(Arena::inArena);
    EXPECT_EQ(Arena::lastAction, Arena::LastAction::none);

    EXPECT_FALSE(RaceResults::playerWonLastRace);
    EXPECT_TRUE(RaceResults::backgroundSprite.Name().empty() &&
                RaceResults::middlegroundSprite.Name().empty());
    EXPECT_EQ(RaceResults::terrainMaterial.name, "");

    EXPECT_TRUE(Overworld::currentPrizes.empty());
    EXPECT_TRUE(Overworld::staticGroundItems.empty());
    // One of the states whose first value is not simply false, zero or empty; clearing everything
    // to zero would be wrong here.
    EXPECT_TRUE(MapNewState::updateQuestIcons) << "a new game asks for fresh quest markers";
    EXPECT_FALSE(Overworld::justWon || Overworld::justWonGrandTournament || Overworld::justSawCredits);
    EXPECT_EQ(Overworld::lossesInARow, 0);

    EXPECT_EQ(OverworldVavo::currentTalkingTarget, -1);
    EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight || OverworldVavo::rescued || OverworldVavo::exported);

    EXPECT_EQ(Door::type, Door::Type::weapon);
    EXPECT_EQ(Door::currentLocation, Door::Location::forestShop);
    // The first entrance position is a real place on the map, not the zero vector.
    EXPECT_EQ(Door::entrancePosition, eng::Vec3(-1, 138.5f, 0));
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3());
    EXPECT_FALSE(Door::salonScene || Door::dyeUI);
    EXPECT_FALSE(Door::currentTraining || Door::currentTrainingImage);
    EXPECT_EQ(Door::castleChestId, 0);

    EXPECT_FALSE(BigDialogue::keepHidden || BigDialogue::showing || CutSceneTransition::start);
    EXPECT_FALSE(CinematicSliders::on || TutorialTransitionState::isTransitioning);
    EXPECT_EQ(SaveData::currentSaveProfile.nestLesson, 0) << "a new duck's lessons start at the beginning";
    EXPECT_FALSE(TrainingNPC::trainingInfo || TrainingNPC::trainingImageInfo);

    EXPECT_FALSE(TrainingGame::arcadeMode || TrainingGame::JustQuitTraining);
    EXPECT_FALSE(CaveSwingVavo::won);
    EXPECT_FALSE(ProTrainingUI::hasBeenOpened);
    EXPECT_EQ(Arcade::skill, Skills::Skill::speed);
    EXPECT_EQ(Arcade::difficulty, TrainingInfo::Type::beginner);
    // The dirty values add up to 4 + 3 * 90 = 274 and none is negative, so any one left behind
    // keeps the sum above 0.
    EXPECT_EQ(Arcade::level + Arcade::goldScore + Arcade::silverScore + Arcade::bronzeScore, 0);
    EXPECT_EQ(Arcade::currentGame.training, "");

    EXPECT_FALSE(InventoryScrollPanel::currentViewableItem);
    EXPECT_EQ(ShopState::type, ShopState::Type::weapons);
    EXPECT_TRUE(ShopInsideState::dia1.empty() && ShopInsideState::dia2.empty());
    EXPECT_FALSE(QuestLogState::open);
    EXPECT_FALSE(OverworldMenu::menuOpen || SkillNotLearntBubble::showing);
}

// Adds a way to open the title screen to the shared title fixture.
class NewGameTest : public TitleTest {
  protected:
    // Steps once after loading, before the title screen is looked up. The pointer may be null,
    // which the caller asserts, and it must not be used after another scene has replaced this one.
    TitleScreen* Open() {
        world.LoadScene("Title Screen");
        world.Step();
        return world->FindFirst<TitleScreen>();
    }
};

TEST_F(NewGameTest, EverySessionStateOfTheGameIsCoveredHere) {
    // Compares the registered names with kSessionStates as sets, so a missing name fails as well
    // as an extra one. A new session state therefore needs its name in that list, a dirty value in
    // PlayAFirstGame and a check in ExpectEveryStateNew.
    const auto owners = eng::StateResets::Owners(eng::StateScope::session);
    const std::set<std::string> registered(owners.begin(), owners.end());
    EXPECT_EQ(registered, kSessionStates) << "a new state contract needs a line in PlayAFirstGame";
    // A set drops duplicates, so a longer raw list means that two resets share a name.
    EXPECT_EQ(owners.size(), registered.size()) << "each state registers its reset once";
}

TEST_F(NewGameTest, ASecondGameStartsWithEveryHandOverStateNew) {
    // One way to begin the second game: a label for failure messages, the action on the title
    // screen, and the name to expect. An empty name means that no duck is stored beforehand.
    struct Way {
        const char* what;
        std::function<void(TitleScreen&)> start;
        std::string expectedName;
    };
    const Way ways[] = {
        {"a new duck from Play", [](TitleScreen& title) { title.StartGame(); }, ""},
        {"a stored duck from its card",
         [this](TitleScreen& title) {
             // With a stored duck, StartGame is only the first step: the card exists after the 30
             // steps, and pressing it starts the game.
             title.StartGame();
             world.Step(30);
             // Guards the access to profiles[0]. A failed assert leaves just this lambda, so the
             // test itself carries on with its checks.
             ASSERT_EQ(title.profiles.size(), 1u);
             eng::PointerEvents::Current()->Press(*title.profiles[0].Get());
         },
         "Stored"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Each round begins with reset statics and an empty store, so the second way cannot pass
        // or fail because of the first.
        eng::StateResets::ResetAll();
        store->DeleteAll();
        if (!way.expectedName.empty()) Store(1, way.expectedName, 5);
        TitleScreen* title = Open();
        ASSERT_NE(title, nullptr);
        // The states are dirtied only after the title screen is open. Opening it therefore cannot
        // be what cleans them; the start action has to do it.
        PlayAFirstGame();
        way.start(*title);
        EXPECT_TRUE(Transition::isTransitioning) << "the title screen moved on";
        // Runs with no world step after the start action, while the transition is still under way.
        ExpectEveryStateNew();
        EXPECT_TRUE(Items::inventory.empty());
        EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
        // A new duck is compared with the name of a default profile, so the test need not know
        // what that name is.
        EXPECT_EQ(SaveData::currentSaveProfile.name,
                  way.expectedName.empty() ? SaveData::SaveProfile().name : way.expectedName);
        // Lets the transition finish, within 600 steps, before the next round loads the title
        // screen again.
        world.StepUntil([] { return !Transition::isTransitioning; }, 600);
    }
}

}  // namespace

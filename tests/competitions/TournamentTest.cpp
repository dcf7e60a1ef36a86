// The tournaments: the hub's league table, the knockout bracket, the champion round, quitting a
// venue, the results scene's way out, a whole Egg Island tournament walked into from the overworld
// and played to its end, and the climb from Duckport's docks through the City and Grand tournaments.
#include "BattleFixture.h"
#include "RaceFixture.h"
#include "competitions/Prize.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/SoundPlayers.h"
#include "core/ui/Message.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "overworld/MapZones.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TournamentTower.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/Credits.h"

namespace {
using race_test::Levels;
using transition_test::SceneStandIns;

class TournamentTest : public race_test::RaceTest {
  protected:
    TournamentTest() {
        AddSoundPlayers(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        auto& profile = SaveData::currentSaveProfile;
        profile.openedMenu = profile.completedTutorial = true;
        profile.name = "Puddles";
    }
    // The hub as a scene change would open it, past its first frames.
    static constexpr int kSlide = 40;  // frames for a panel to slide out and the next to come in
    Tournament* Hub() {
        world.LoadScene("Tournament");
        world.Step(2);
        return world->FindFirst<Tournament>();
    }
    // Stand-ins for the places the hub and the results lead to, for tests of one scene.
    void StandIns() {
        for (const char* name : {"Race", "Battle", "Overworld", "Prize"}) scenes.Add(name);
    }
    static Tournament::VavoInfo Entrant(int points, bool player = false, std::string name = "") {
        Tournament::VavoInfo v;
        v.isPlayer = player;
        v.points = points;
        v.name = std::move(name);
        return v;
    }
    SceneStandIns scenes;
};

TEST_F(TournamentTest, TheLeagueTableListsThePlayerFirstAmongEqualsAndRivalsInListOrder) {
    const auto order =
        Tournament::LeagueOrder({Entrant(9, true), Entrant(12, false, "a"), Entrant(9, false, "b"),
                                 Entrant(12, false, "c"), Entrant(1, false, "d")});
    std::vector<std::string> names;
    for (const auto& v : order) names.push_back(v.isPlayer ? "you" : v.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "you", "b", "d"}));

    struct Case {
        int points;
        const char* text;
    };
    for (const Case& c : {Case{0, "0<size=20>PTS</size>"}, Case{1, "1<size=20>PT</size>"},
                          Case{2, "2<size=20>PTS</size>"}, Case{15, "15<size=20>PTS</size>"}})
        EXPECT_EQ(Tournament::PointsText(c.points), c.text);
}

TEST_F(TournamentTest, TheHubRowsShowThePointsAsTheyStandWithTheTieGoingToThePlayer) {
    StandIns();
    Tournament::inTournament = true;  // back from the second league race
    Tournament::currentRound = 0;
    Tournament::currentPoints = {7, 9, 7, 1, 6};
    Tournament* hub = Hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Tournament::currentRound, 1);
    EXPECT_TRUE(hub->standingsPanel->ActiveSelf());
    EXPECT_TRUE(hub->raceLeaderboard->ActiveSelf());
    EXPECT_FALSE(hub->battleLeaderboard->ActiveSelf());
    EXPECT_EQ(hub->standings[0].vavoName->text, "Pip");
    EXPECT_EQ(hub->standings[1].vavoName->text, "Puddles") << "7 points each: the player above Dot";
    EXPECT_EQ(hub->standings[2].vavoName->text, "Dot");
    EXPECT_EQ(hub->standings[4].points->text, "1<size=20>PT</size>");
    EXPECT_EQ(hub->roundLabels[1]->text, "race 2");
    EXPECT_TRUE(hub->roundButtons[1]->Get<eng::Selectable>()->Interactable());
    EXPECT_FALSE(hub->roundButtons[0]->Get<eng::Selectable>()->Interactable());

    hub->StandingsButton(0);  // not the current round: nothing
    EXPECT_FALSE(Transition::isTransitioning);
    hub->StandingsButton(1);
    ASSERT_TRUE(Arrives("Race"));
    ASSERT_TRUE(Race::raceToLoad);
    EXPECT_EQ(Race::raceToLoad->id, 302);
    ASSERT_EQ(Tournament::raceNPCs.size(), 4u);
    EXPECT_EQ(Tournament::raceNPCs[0].appearance.hairID, 5) << "Pip races as rival 1";
    EXPECT_TRUE(Tournament::inTournament);
}

TEST_F(TournamentTest, TheHubStartTableMarksFinishedTournamentsAndForgetsLostOnes) {
    StandIns();
    struct Case {
        const char* what;
        bool battle;
        int round;
        bool wonLast;
        bool justWonLeague;
        int roundAfter;
        bool raceFlag, battleFlag, standingsOpen;
    };
    const Case cases[] = {
        {"league race 1 played", false, 0, false, false, 1, false, false, true},
        {"league won", false, 2, false, true, 0, true, false, false},
        {"league finished lower", false, 2, false, false, 0, false, false, false},
        {"battle 1 won", true, 0, true, false, 1, false, false, true},
        {"bracket won", true, 2, true, false, 0, false, true, false},
        {"battle 2 lost", true, 1, false, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::currentSaveProfile.tournamentData = {};
        prefs->DeleteAll();
        Tournament::inTournament = true;
        Tournament::battle = c.battle;
        Tournament::currentRound = c.round;
        RaceResults::playerWonLastRace = c.wonLast;
        Tournament::justWonRaceTournament = c.justWonLeague;
        Tournament* hub = Hub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Tournament::currentRound, c.roundAfter);
        EXPECT_EQ(Tournament::GetProgress(0), c.raceFlag);
        EXPECT_EQ(Tournament::GetProgress(1), c.battleFlag);
        EXPECT_EQ(hub->standingsPanel->ActiveSelf(), c.standingsOpen);
        EXPECT_EQ(hub->raceTick->ActiveSelf(), c.raceFlag);
        EXPECT_EQ(prefs->HasKey(SaveData::SlotKey(SaveData::currentSaveProfile.id)),
                  c.raceFlag || c.battleFlag)
            << "a won tournament is saved at once";
        EXPECT_FALSE(Tournament::inTournament);
        EXPECT_FALSE(Tournament::justWonRaceTournament);
        EXPECT_TRUE(hub->championPadlock->ActiveSelf());
    }
}

TEST_F(TournamentTest, TheBracketSendsThePlayerAgainstEntrantsOneThreeAndSevenAndKnocksTheLosersOut) {
    StandIns();
    const std::vector<int> expected{1, 3, 7};
    const char* names[] = {"Nib", "Puddle", "Sunny"};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Tournament::battle = true;
        Tournament::inTournament = round > 0;
        Tournament::currentRound = round - 1;  // the hub adds the won battle
        RaceResults::playerWonLastRace = true;
        Tournament* hub = Hub();
        ASSERT_NE(hub, nullptr);
        if (round == 0) {
            hub->BattleButton();
            world.Step(kSlide);
        }
        ASSERT_EQ(Tournament::currentRound, round);
        ASSERT_TRUE(hub->battleLeaderboard->ActiveSelf());
        EXPECT_EQ(hub->standingsTitle->text, "battle tournament");
        EXPECT_EQ(hub->quitLabel->text, "GIVE UP");
        int out = 0;
        for (eng::Object* ko : hub->knockedOut) out += ko->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(out, round == 0 ? 0 : round == 1 ? 4 : 6);
        EXPECT_FALSE(hub->knockedOut[0]->ActiveSelf()) << "the player is never out";
        if (round == 2) {
            EXPECT_EQ(hub->avatarSlots[0]->Get<eng::RectTransform>()->anchoredPosition,
                      hub->semiFinalPositions[0]);
            EXPECT_EQ(hub->avatarSlots[7]->Get<eng::RectTransform>()->anchoredPosition,
                      hub->semiFinalPositions[1]);
        }
        hub->StandingsButton(round);
        ASSERT_TRUE(Arrives("Battle"));
        EXPECT_EQ(Battle::enemyName, names[round]);
        EXPECT_EQ(Battle::enemyAppearence.hairID,
                  Tournament::vavoInfos[static_cast<size_t>(expected[round])].appearance.hairID);
        EXPECT_EQ(Battle::enemyStats.GetTotalLevel(),
                  Tournament::vavoInfos[static_cast<size_t>(expected[round])].stats.GetTotalLevel())
            << "no champion boost in a bracket";
    }
}

TEST_F(TournamentTest, ALostChampionAttemptLeavesNothingBehindForTheNextLeagueRace) {
    StandIns();
    auto& flags = SaveData::currentSaveProfile.tournamentData.eggIsland;
    flags = {true, true, false};
    Tournament* hub = Hub();
    hub->StartButton();
    world.Step(kSlide);
    EXPECT_FALSE(hub->championPadlock->ActiveSelf());
    hub->ChampionButton();
    world.Step(kSlide);
    ASSERT_TRUE(hub->championMenu->ActiveSelf());
    EXPECT_EQ(hub->championName->text, "MAYOR");
    hub->ChampionStartButton();
    ASSERT_TRUE(Arrives("Race"));
    EXPECT_TRUE(Tournament::facingChampion);
    EXPECT_EQ(Race::raceToLoad->id, 304);
    EXPECT_EQ(Battle::enemyName, "Mayor");
    EXPECT_TRUE(Race::FinishRuleHolds(2, 0, true, Tournament::facingChampion));

    // The champion race lost: the race results send the duck back to the hub.
    RaceResults::playerWonLastRace = false;
    EXPECT_EQ(RaceResults::NextScene(), "Tournament");
    hub = Hub();
    EXPECT_FALSE(Tournament::facingChampion);

    // The champion battle lost: the results close the round.
    Tournament::inTournament = Tournament::facingChampion = true;
    TournamentResults::position = 2;
    EXPECT_EQ(TournamentResults::CloseTournament(), "Tournament");
    EXPECT_FALSE(Tournament::facingChampion);
    EXPECT_FALSE(flags[2]);
    EXPECT_TRUE(Overworld::currentPrizes.empty());

    // At another venue, a league race ends at five ducks, not two, and a win goes back to the hub.
    Tournament::tournamentId = 1;
    flags = {false, false, false};
    hub = Hub();
    hub->RaceButton();
    world.Step(kSlide);
    hub->StandingsButton(0);
    ASSERT_TRUE(Arrives("Race"));
    EXPECT_FALSE(Race::FinishRuleHolds(2, 0, Tournament::inTournament, Tournament::facingChampion));
    EXPECT_TRUE(Race::FinishRuleHolds(5, 0, Tournament::inTournament, Tournament::facingChampion));
    RaceResults::playerWonLastRace = true;
    EXPECT_EQ(RaceResults::NextScene(), "Tournament") << "not into a battle against a stale champion";
}

TEST_F(TournamentTest, PanelsSlideInTurnAndAPressWhileOneLeavesIsIgnored) {
    StandIns();
    Tournament* hub = Hub();
    const eng::Vec2 rest = hub->menu->Get<eng::RectTransform>()->anchoredPosition;
    hub->StartButton();
    hub->RaceButton();  // the intro is still leaving: ignored
    EXPECT_TRUE(hub->Sliding());
    world.Step(kSlide);
    EXPECT_FALSE(hub->Sliding());
    EXPECT_TRUE(hub->menu->ActiveSelf());
    EXPECT_FALSE(hub->intro->ActiveSelf());
    EXPECT_FALSE(hub->standingsPanel->ActiveSelf());
    EXPECT_EQ(hub->menu->Get<eng::RectTransform>()->anchoredPosition, rest) << "the menu came to rest";

    hub->RaceButton();
    world.Step(3);
    EXPECT_NE(hub->menu->Get<eng::RectTransform>()->anchoredPosition, rest) << "the menu is leaving";
    hub->BattleButton();  // ignored: the race was chosen
    world.Step(kSlide);
    EXPECT_TRUE(hub->standingsPanel->ActiveSelf());
    EXPECT_FALSE(Tournament::battle);
    EXPECT_TRUE(hub->raceLeaderboard->ActiveSelf());
}

TEST_F(TournamentTest, GivingUpAndBackingOutResetTheRoundAndQuittingStepsTheDuckOffTheDoorstep) {
    StandIns();
    auto& profile = SaveData::currentSaveProfile;
    Tournament::inTournament = true;
    Tournament::currentRound = 0;
    Tournament::currentPoints = {5, 4, 3, 2, 1};
    Tournament* hub = Hub();
    EXPECT_EQ(profile.overworldPosition, eng::Vec3(0, 6, 0)) << "Egg Island's return point";
    hub->GiveUpButton();
    world.Step(kSlide);
    EXPECT_EQ(Tournament::currentRound, 0);
    EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{}));
    EXPECT_TRUE(hub->menu->ActiveSelf());
    hub->Quit();
    hub->Quit();  // a second press during the wipe does nothing more
    ASSERT_TRUE(Arrives("Overworld"));
    EXPECT_EQ(profile.overworldPosition, eng::Vec3(0, 5.5f, 0));

    // The grand venue keeps the saved position as it was.
    Tournament::tournamentId = 2;
    profile.overworldPosition = {3, 150, 0};
    hub = Hub();
    EXPECT_EQ(hub->titleText->text, "GRAND TOURNAMENT");
    EXPECT_EQ(profile.overworldPosition, eng::Vec3(3, 150, 0));

    // A league race left from the pause menu is offered again at the same round.
    Tournament::tournamentId = 0;
    Tournament::inTournament = true;
    Tournament::battle = false;
    Tournament::currentRound = 1 - 1;  // the pause menu's round - 1 after round 1
    hub = Hub();
    EXPECT_EQ(Tournament::currentRound, 1);
    EXPECT_TRUE(hub->standingsPanel->ActiveSelf());
}

TEST_F(TournamentTest, TheResultsContinueTableClosesEachKindOfTournament) {
    StandIns();
    struct Case {
        const char* what;
        int venue;
        bool battle, champion;
        int place;
        const char* next;
        bool leagueWon, championFlag;
        int coins;
    };
    const Case cases[] = {
        {"league won", 0, false, false, 1, "Tournament", true, false, 0},
        {"league third", 0, false, false, 3, "Tournament", false, false, 0},
        {"bracket won", 0, true, false, 1, "Tournament", false, false, 0},
        {"bracket lost in the final", 0, true, false, 2, "Tournament", false, false, 0},
        {"Mayor beaten", 0, true, true, 1, "Prize", false, true, 500},
        {"Master Dove beaten", 1, true, true, 1, "Prize", false, true, 1000},
        {"Master Dove won", 1, true, true, 2, "Tournament", false, false, 0},
        {"Zoduv beaten", 2, true, true, 1, "Overworld", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile.tournamentData = {};
        Tournament::tournamentId = c.venue;
        Tournament::inTournament = true;
        Tournament::battle = c.battle;
        Tournament::facingChampion = c.champion;
        Tournament::currentPoints = {9, 9, 9, 9, 9};
        Battle::inMotherFight = Battle::beatenMother = true;
        TournamentResults::position = c.place;
        EXPECT_EQ(TournamentResults::CloseTournament(), c.next);
        EXPECT_EQ(Tournament::justWonRaceTournament, c.leagueWon);
        const auto& data = SaveData::currentSaveProfile.tournamentData;
        const auto& flags = c.venue == 0 ? data.eggIsland : c.venue == 1 ? data.city : data.final;
        EXPECT_EQ(flags[2], c.championFlag);
        EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{}));
        EXPECT_FALSE(Tournament::facingChampion) << "never left set once the round is over";
        EXPECT_EQ(Overworld::justWonGrandTournament, c.venue == 2 && c.champion && c.place == 1);
        if (c.coins) {
            ASSERT_EQ(Overworld::currentPrizes.size(), 2u);
            EXPECT_EQ(Overworld::currentPrizes[0].amount, c.coins);
            EXPECT_EQ(Overworld::currentPrizes[1].type, NPC::PrizeType::jellyCoin);
        } else {
            EXPECT_TRUE(Overworld::currentPrizes.empty());
        }
        if (c.venue == 2 && c.place == 1) EXPECT_EQ(Tournament::tournamentId, 0);
        if (c.place != 1 || !c.battle) EXPECT_FALSE(Battle::inMotherFight || Battle::beatenMother);
    }
    EXPECT_EQ(TournamentResults::PlaceString(2), "2<size=10>nd</size>");
    EXPECT_EQ(TournamentResults::PlaceString(3), "3<size=10>rd</size>");
    EXPECT_EQ(TournamentResults::PlaceString(5), "5<size=10>th</size>");
}

TEST_F(TournamentTest, TheResultsShowRevealsThePlaceAfterTheDrumRollAndTheContinueButtonTakesTheKeyboard) {
    StandIns();
    scenes.Add("Tournament");
    TournamentResults::position = 3;
    world.LoadScene("Tournament Results");
    world.Step(2);
    auto* show = world->FindFirst<TournamentResults>();
    ASSERT_NE(show, nullptr);
    world.StepSeconds(5.5f);
    EXPECT_FALSE(show->continueButton->ActiveSelf()) << "still rolling the drums";
    world.StepSeconds(1);
    ASSERT_TRUE(show->continueButton->ActiveSelf());
    EXPECT_TRUE(show->notFirstPlace->ActiveSelf());
    EXPECT_FALSE(show->firstPlace->ActiveSelf());
    EXPECT_EQ(show->notFirstPlaceText->text, "3<size=10>rd</size>");
    Press(eng::Key::Space);
    ASSERT_TRUE(Arrives("Tournament"));

    // The Mayor's prizes: the jelly coin says one and is one.
    Tournament::facingChampion = Tournament::inTournament = true;
    TournamentResults::position = 1;
    ASSERT_EQ(TournamentResults::CloseTournament(), "Prize");
    ASSERT_EQ(Overworld::currentPrizes.size(), 2u);
    EXPECT_EQ(Overworld::currentPrizes[1].ToString(), "Jelly Coin");
    EXPECT_EQ(Overworld::currentPrizes[1].amount, 1);
}

}  // namespace

namespace {
// The whole Egg Island tournament: into the tower, the league, the bracket and the Mayor, every
// menu by the keyboard alone; the races and battles are brought to their ends by the test.
class TournamentEndToEndTest : public TournamentTest {
  protected:
    // The transitions' phone sometimes asks the tip host for a tip (a roll of the shared random
    // sequence); here no host answers, so every tip is one of the game's own.
    TournamentEndToEndTest() { eng::Settings::Get().Override("hosts.tips", ""); }
    ~TournamentEndToEndTest() override { eng::Settings::Get().ClearOverrides(); }
    // Steps a little, then presses Space on whatever the keyboard cursor is on.
    // Waits for the cursor, presses, and lets the panels slide.
    void Confirm() {
        world.StepSeconds(0.6f);
        Press(eng::Key::Space);
        world.StepSeconds(0.6f);
    }
    // The player over the line first, then the field in start order.
    void WinTheRace() {
        ASSERT_TRUE(Arrives("Race"));
        world.Step(5);
        Race* race = Race::instance.Get();
        ASSERT_NE(race, nullptr);
        Race::finishers = {
            {-1, true, SaveData::currentSaveProfile.name, SaveData::currentSaveProfile.appearance, 0}};
        for (int i = 0; i < static_cast<int>(Tournament::raceNPCs.size()); ++i)
            Race::finishers.push_back(
                {-1, false, "Rival", Tournament::raceNPCs[static_cast<size_t>(i)].appearance, i + 1});
        race->Finish();
        ASSERT_TRUE(Arrives("Race Results"));
        world.Step(2);
        RaceResults* results = world->FindFirst<RaceResults>();
        ASSERT_NE(results, nullptr);
        results->Continue();
    }
    void WinTheBattle() {
        ASSERT_TRUE(Arrives("Battle"));
        world.Step(5);
        Battle* b = Battle::instance.Get();
        ASSERT_NE(b, nullptr);
        BattleTestAccess::Win(*b);
    }
    void SitThroughTheResults(int place) {
        ASSERT_TRUE(Arrives("Tournament Results", 1200));
        EXPECT_EQ(TournamentResults::position, place);
        world.StepSeconds(6.8f);
        Press(eng::Key::Space);
    }
    Tournament* AtTheHub() {
        EXPECT_TRUE(Arrives("Tournament", 1200));
        world.Step(2);
        return world->FindFirst<Tournament>();
    }
};

TEST_F(TournamentEndToEndTest, AFixtureDuckWalksIntoTheEggIslandTowerAndBecomesItsChampion) {
    auto& profile = SaveData::currentSaveProfile;
    profile.currentObjectiveID = 7;
    profile.stats = Levels(40, 20, 40, 40, 20);
    profile.overworldPosition = {0, 6, 0};
    const int coins = profile.coins, jelly = profile.jellyCoins;

    Transition::ToScene("Overworld");
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.Step(10);
    input->Push(eng::InputEvent::KeyDown(eng::Key::UpArrow));
    const bool entered = world.StepUntil([] { return Transition::isTransitioning; }, 240);
    input->Push(eng::InputEvent::KeyUp(eng::Key::UpArrow));
    ASSERT_TRUE(entered) << "the duck walks up into the tower's doorway";
    EXPECT_EQ(Tournament::tournamentId, 0);

    Tournament* hub = AtTheHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->intro->ActiveSelf());
    Confirm();  // START
    ASSERT_TRUE(hub->menu->ActiveSelf());
    Confirm();  // RACE TOURNAMENT
    ASSERT_TRUE(hub->standingsPanel->ActiveSelf());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Confirm();  // race N
        WinTheRace();
        if (round < 2) {
            hub = AtTheHub();
            ASSERT_NE(hub, nullptr);
            EXPECT_EQ(Tournament::currentRound, round + 1);
            EXPECT_EQ(Tournament::currentPoints[0], 5 * (round + 1));
            EXPECT_TRUE(hub->standingsPanel->ActiveSelf());
        }
    }
    SitThroughTheResults(1);
    hub = AtTheHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(profile.tournamentData.eggIsland[0]);
    EXPECT_TRUE(hub->raceTick->ActiveSelf());

    Confirm();  // START
    Confirm();  // BATTLE TOURNAMENT: the cursor skips the won league
    ASSERT_TRUE(hub->standingsPanel->ActiveSelf());
    ASSERT_TRUE(Tournament::battle);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Confirm();  // battle N
        WinTheBattle();
        if (round < 2) {
            hub = AtTheHub();
            ASSERT_NE(hub, nullptr);
            EXPECT_EQ(Tournament::currentRound, round + 1);
        }
    }
    SitThroughTheResults(1);
    hub = AtTheHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(profile.tournamentData.eggIsland[1]);
    EXPECT_FALSE(hub->championPadlock->ActiveSelf());

    Confirm();  // START
    Confirm();  // CHAMPION
    ASSERT_TRUE(hub->championMenu->ActiveSelf());
    Confirm();  // CHALLENGE
    WinTheRace();
    WinTheBattle();
    SitThroughTheResults(1);
    ASSERT_TRUE(Arrives("Prize", 1200));
    Press(eng::Key::Space);
    world.StepSeconds(2.6f);
    Press(eng::Key::Space);
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.StepSeconds(3);  // the objective rules run a moment after the overworld opens
    EXPECT_TRUE(profile.tournamentData.eggIsland[2]);
    EXPECT_EQ(profile.coins, coins + 500);
    EXPECT_EQ(profile.jellyCoins, jelly + 1);
    EXPECT_EQ(profile.currentObjectiveID, 8);
    EXPECT_FALSE(Tournament::facingChampion);
}
}  // namespace

namespace {
// The top of the story end to end: a fixture duck at objective 16 walks from the city into the docks,
// takes the tournament pass from Registrar Reed, wins the City tournament, is sent on by Master Dove,
// leaves the dojo by its back door, solves the rock field, pushes the final steps, rakes the zen garden,
// reaches the plaza and wins the Grand Tournament, then talks to its parents and sits through the
// credits, which put it back in Duckport at objective 22. Keys alone drive the walk and the menus; the
// races and battles are brought to their ends by the test.
class SummitEndToEndTest : public TournamentEndToEndTest {
  protected:
    eng::Vec2 At() const {
        OverworldVavo* duck = OverworldVavo::instance.Get();
        return duck ? duck->GetObject().Position().xy() : eng::Vec2{};
    }
    // Holds a direction key until the duck stands at the point along it (or a scene change begins).
    bool Hold(char key, float to) {
        const eng::Key k = key == 'W'   ? eng::Key::W
                           : key == 'A' ? eng::Key::A
                           : key == 'S' ? eng::Key::S
                                        : eng::Key::D;
        auto there = [&] {
            const eng::Vec2 p = At();
            return key == 'W' ? p.y >= to : key == 'S' ? p.y <= to : key == 'A' ? p.x <= to : p.x >= to;
        };
        input->Push(eng::InputEvent::KeyDown(k));
        const bool ok = world.StepUntil([&] { return there() || Transition::isTransitioning; }, 3600);
        input->Push(eng::InputEvent::KeyUp(k));
        world.StepUntil(
            [] {
                OverworldVavo* duck = OverworldVavo::instance.Get();
                return !duck || duck->animationInstructions.empty();
            },
            120);
        world.Step(2);
        return ok;
    }
    void Walk(std::initializer_list<std::pair<char, float>> legs) {
        for (auto [key, to] : legs)
            ASSERT_TRUE(Hold(key, to)) << key << " to " << to << " stopped at " << At().x << ", " << At().y;
    }
    // One grid step at a time, as a puzzle's solution reads ("LRUD"), each once the duck stands still;
    // a step against a rock pushes it and bumps, so the duck steps again into the cell it freed.
    void Steps(const std::string& moves) {
        OverworldVavo* duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
        auto still = [&] { return duck->animationInstructions.empty() && !duck->stopped; };
        for (char m : moves) {
            const eng::Vec3 d = m == 'L'   ? eng::Vec3(-1, 0, 0)
                                : m == 'R' ? eng::Vec3(1, 0, 0)
                                : m == 'U' ? eng::Vec3(0, 0.5f, 0)
                                           : eng::Vec3(0, -0.5f, 0);
            const eng::Vec2 from = At();
            for (int attempt = 0; attempt < 2 && At() == from; ++attempt) {
                world.StepUntil(still, 240);
                duck->MoveInDirection(d);
                world.Step(12);  // a pushed rock glides clear before the duck follows
                world.StepUntil(still, 240);
            }
            ASSERT_NE(At(), from) << "the step " << m << " from " << from.x << ", " << from.y
                                  << " did not go";
        }
        world.Step(2);
    }
    // Opens the talk with the action key and reads it with the action key to its end, taking the
    // top button on the last page.
    bool Talk() {
        world.Step(6);
        Press(eng::Key::Space);
        if (!world.StepUntil([] { return BigDialogueState::showing; }, 60)) return false;
        BigDialogue* box = BigDialogue::instance.Get();
        for (int page = 0; page < 20 && BigDialogueState::showing; ++page) {
            world.StepUntil([&] { return !box->animatingMessage; }, 600);
            world.Step(4);
            Press(eng::Key::Space);
            world.Step(4);
        }
        return world.StepUntil([] { return !BigDialogueState::showing; }, 240);
    }
    // Closes what notices and boxes stand in the way with the action key.
    void Dismiss() {
        for (int n = 0;
             n < 30 && (Message::showing || BigDialogueState::showing || eng::Time::timeScale() != 1); ++n) {
            Press(eng::Key::Space);
            world.Step(30);
        }
    }
    void PlayTheTournament() {
        Tournament* hub = AtTheHub();
        ASSERT_NE(hub, nullptr);
        Confirm();  // START
        Confirm();  // RACE TOURNAMENT
        for (int round = 0; round < 3; ++round) {
            Confirm();
            WinTheRace();
            if (round < 2) ASSERT_NE(AtTheHub(), nullptr);
        }
        SitThroughTheResults(1);
        ASSERT_NE(AtTheHub(), nullptr);
        Confirm();  // START
        Confirm();  // BATTLE TOURNAMENT
        for (int round = 0; round < 3; ++round) {
            Confirm();
            WinTheBattle();
            if (round < 2) ASSERT_NE(AtTheHub(), nullptr);
        }
        SitThroughTheResults(1);
        ASSERT_NE(AtTheHub(), nullptr);
        Confirm();  // START
        Confirm();  // CHAMPION
        Confirm();  // CHALLENGE
        WinTheRace();
        WinTheBattle();
        SitThroughTheResults(1);
    }
};

TEST_F(SummitEndToEndTest, FromTheDocksThroughBothTournamentsAndTheDojoHeightsToTheParentsAndTheCredits) {
    auto& profile = SaveData::currentSaveProfile;
    profile.currentObjectiveID = 16;
    profile.wentLeft = true;
    profile.stats = Levels(60, 20, 60, 40, 20);
    profile.overworldPosition = {-40, 125, 0};
    Transition::ToScene("Overworld");
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.StepSeconds(1);

    Walk({{'A', -47}});
    world.StepSeconds(1.5f);
    EXPECT_EQ(MapZones::CurrentZoneId(), 24);
    EXPECT_EQ(profile.currentObjectiveID, 17) << "the docks visited";
    Dismiss();
    Walk({{'A', -60}, {'W', 129.5f}});
    ASSERT_TRUE(Talk()) << "Registrar Reed";
    Dismiss();
    EXPECT_EQ(SaveData::GetQuestStatus(24), SaveData::QuestStatus::finished)
        << "the pass, handed over at once";
    world.StepSeconds(1);
    EXPECT_EQ(profile.currentObjectiveID, 18);

    Walk({{'S', 125}, {'D', -1}, {'W', 128.5f}});
    ASSERT_TRUE(Transition::isTransitioning) << "into the City tournament's tower";
    EXPECT_EQ(Tournament::tournamentId, 1);
    PlayTheTournament();
    ASSERT_TRUE(Arrives("Prize", 1200));
    Press(eng::Key::Space);
    world.StepSeconds(2.6f);
    Press(eng::Key::Space);
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.StepSeconds(3);
    EXPECT_TRUE(profile.tournamentData.city[2]);
    EXPECT_EQ(profile.currentObjectiveID, 19);
    Dismiss();

    // Into the dojo: Master Dove steps aside and the back door leads up to the heights.
    Walk({{'D', 2}, {'W', 138.5f}, {'A', -1}, {'W', 139}});
    ASSERT_TRUE(world.StepUntil([&] { return At().y < -5 && !Transition::isTransitioning; }, 600))
        << "in the dojo";
    Walk({{'W', -18}});
    ASSERT_TRUE(Talk()) << "Master Dove";
    world.StepUntil([] { return !Transition::isTransitioning; }, 600);
    world.StepSeconds(1.5f);
    EXPECT_EQ(profile.currentObjectiveID, 20);
    Walk({{'W', -16.5f}});
    ASSERT_TRUE(
        world.StepUntil([&] { return At() == eng::Vec2(-1, 144.5f) && !Transition::isTransitioning; }, 600))
        << "out of the back door, at " << At().x << ", " << At().y;
    world.StepSeconds(1);
    EXPECT_EQ(MapZones::CurrentZoneId(), 31);

    // The rock field, the corridor to the final steps and down them into the east court.
    Walk({{'D', 3}, {'W', 145.5f}, {'D', 5}});
    Steps("RUURRRRRUULUULUURRRRRRRR");
    ASSERT_EQ(At(), eng::Vec2(17, 149.5f)) << "at the rock field's exit";
    Walk({{'W', 159}, {'D', 20}, {'S', 158}});
    world.StepSeconds(1.5f);
    EXPECT_TRUE(profile.stepsPushedFinal);
    Walk({{'S', 154}, {'D', 44}, {'W', 166.5f}, {'A', -44}, {'S', 156.5f}, {'D', -20}, {'W', 157.5f}});
    // The zen garden: its keeper greets the duck at the way in, then one calm line over every tile.
    Steps("U");
    ASSERT_TRUE(world.StepUntil([] { return BigDialogueState::showing; }, 120)) << "the keeper's greeting";
    Dismiss();
    Steps("URRRRULLLLLDLLLURRURRRRURDRUUULLDLDLLLLDLUURRRRURURRRULLLLDLDLLLURRULLUURDRURDRRRRRULLLLU");
    ASSERT_EQ(At(), eng::Vec2(-20, 163.5f)) << "at the garden's top gate";
    Dismiss();
    Walk({{'W', 164.5f}, {'D', -7}});
    world.StepSeconds(1.5f);
    EXPECT_EQ(MapZones::CurrentZoneId(), 32);
    EXPECT_EQ(profile.currentObjectiveID, 21) << "the plaza reached";
    Dismiss();

    Walk({{'S', 154.5f}, {'D', 0}, {'W', 155}});
    ASSERT_TRUE(Transition::isTransitioning) << "into the Grand Tournament's tower";
    EXPECT_EQ(Tournament::tournamentId, 2);
    PlayTheTournament();
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.StepSeconds(3);
    EXPECT_EQ(At(), eng::Vec2(0, 153.5f)) << "outside the tower, where the parents wait";
    EXPECT_TRUE(profile.tournamentData.final[2]);
    Dismiss();

    Walk({{'A', -3}, {'S', 152.5f}});
    ASSERT_TRUE(Talk()) << "Mum";
    Walk({{'W', 153}, {'D', 3}, {'S', 152.5f}});
    ASSERT_TRUE(Talk()) << "Dad";
    ASSERT_TRUE(Arrives("Credits", 60 * 20)) << "the credits follow the parents' scene";
    Credits* credits = world->FindFirst<Credits>();
    ASSERT_NE(credits, nullptr);
    for (int page = 0; page < 8 && world->ActiveSceneName() == "Credits"; ++page) {
        credits->Next();
        world.Step(10);
    }
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.StepSeconds(3);
    EXPECT_EQ(At(), eng::Vec2(1, 136));
    EXPECT_EQ(profile.currentObjectiveID, 22);
}
}  // namespace

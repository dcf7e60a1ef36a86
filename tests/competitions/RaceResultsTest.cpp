// The race results: places and their texts, tournament points and position, what a win or a loss
// writes back, the way on, the podium and the area backdrop.
#include "competitions/RaceResults.h"

#include <algorithm>

#include "ResultsFixture.h"
#include "looks/VavoGraphics.h"
#include "story/NPC.h"

namespace results_test {
namespace {

class RaceResultsTest : public ResultsTest {
  protected:
    // The finishers, in the order they crossed, reach the results through a static, so they are
    // set before the scene is loaded. The null check is an expectation because a googletest
    // assertion cannot be used in a function that returns a value.
    RaceResults* Show(std::vector<Race::Finisher> finishers) {
        Race::finishers = std::move(finishers);
        world.LoadScene("Race Results");
        world.Step(2);
        RaceResults* results = world->FindFirst<RaceResults>();
        EXPECT_NE(results, nullptr);
        return results;
    }
    std::vector<PodiumVavo*> Podium() { return world->FindAll<PodiumVavo>(); }
};

TEST_F(RaceResultsTest, SecondOfThreeCountsALossAndOffersARetry) {
    Race::mainNPCID = kSprinterSal;
    Overworld::lossesInARow = 2;
    // The flag starts as the opposite of what is expected, so the false read below must have been
    // written by the results. For the same reason the losses start at 2 and have to become 3.
    RaceResults::playerWonLastRace = true;
    RaceResults* results = Show({Rival(1), Player(), Rival(2)});
    EXPECT_EQ(results->results->text, "You finished in 2<size=50>nd</size> place");
    EXPECT_TRUE(results->retryButton->ActiveSelf());
    EXPECT_EQ(results->continueText->text, "LEAVE");
    EXPECT_FALSE(RaceResults::playerWonLastRace);
    EXPECT_EQ(Overworld::lossesInARow, 3);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[kSprinterSal], 0);
    EXPECT_TRUE(Overworld::currentPrizes.empty());
    EXPECT_EQ(MusicTarget(), "Loser");

    results->Retry();
    EXPECT_EQ(Transition::targetScene, "Race");
}

// A win sets the NPC's progress to 2, returns the losing streak from 4 to 0 and adds the race item
// behind the prizes already waiting, so the new one is found at index 1.
TEST_F(RaceResultsTest, AWonNpcRaceMarksTheNpcBeatenAndAddsTheRaceItem) {
    Race::mainNPCID = kSprinterSal;
    Overworld::lossesInARow = 4;
    const std::vector<NPC::Prize> salsOwn = {NPC::Prize(64)};
    Overworld::currentPrizes = salsOwn;  // what the NPC hands over when it speaks
    RaceResults* results = Show({Player(), Rival(1), Rival(2), Rival(3)});

    EXPECT_EQ(results->results->text, "You finished in 1<size=50>st</size> place");
    EXPECT_TRUE(RaceResults::playerWonLastRace);
    EXPECT_EQ(Overworld::lossesInARow, 0);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[kSprinterSal], 2);
    ASSERT_EQ(Overworld::currentPrizes.size(), 2u);
    EXPECT_EQ(Overworld::currentPrizes[1].type, NPC::PrizeType::item);
    EXPECT_EQ(Overworld::currentPrizes[1].itemType, ItemType::QuestItem);
    EXPECT_EQ(Overworld::currentPrizes[1].itemId, RaceResults::kRaceWonItem);
    EXPECT_EQ(salsOwn.size(), 1u) << "the NPC keeps its own list";
    EXPECT_FALSE(results->retryButton->ActiveSelf());
    EXPECT_EQ(results->continueText->text, "CONTINUE");
    EXPECT_EQ(MusicTarget(), "Winner");

    // With prizes waiting, the way on leads to the prize scene and not straight to the overworld.
    results->Continue();
    EXPECT_EQ(Transition::targetScene, "Prize");
}

// Nothing marks a disqualification except the player's absence from the finishers. It counts as a
// loss, so the flag that starts true is cleared and the NPC's progress stays 0.
TEST_F(RaceResultsTest, APlayerWhoDidNotCrossIsDisqualified) {
    RaceResults::playerWonLastRace = true;
    Race::mainNPCID = kSprinterSal;
    RaceResults* results = Show({Rival(1), Rival(2)});
    EXPECT_EQ(results->results->text, "You were disqualified!");
    EXPECT_FALSE(RaceResults::playerWonLastRace);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[kSprinterSal], 0);
    EXPECT_EQ(MusicTarget(), "Loser");
    results->Continue();
    EXPECT_EQ(Transition::targetScene, "Overworld");
}

TEST_F(RaceResultsTest, TournamentPointsGoByRacerNumberAndNothingIsWrittenToTheNpc) {
    Tournament::inTournament = true;
    Tournament::currentRound = 1;
    Race::mainNPCID = kSprinterSal;
    RaceResults* results = Show({Player(), Rival(3), Rival(1), Rival(2), Rival(4)});
    // Places are worth 5, 4, 3, 2 and 1 points, stored at the racer's number and not at the place.
    // Racer 3 came second, so index 3 holds 4; racer 1 came third, so index 1 holds 3.
    EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{5, 3, 2, 4, 1}));
    EXPECT_TRUE(RaceResults::playerWonLastRace);
    EXPECT_TRUE(Overworld::currentPrizes.empty());
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[kSprinterSal], 0);
    EXPECT_FALSE(results->retryButton->ActiveSelf());
    results->Continue();
    EXPECT_EQ(Transition::targetScene, "Tournament");
}

TEST_F(RaceResultsTest, ALostTournamentRaceStillHidesTheRetry) {
    Tournament::inTournament = true;
    RaceResults* results = Show({Rival(2), Rival(1), Player()});
    // Racers 3 and 4 did not finish and stay at 0. The player's third place is worth 3 points at
    // index 0.
    EXPECT_EQ(Tournament::currentPoints, (std::array<int, 5>{3, 4, 5, 0, 0}));
    EXPECT_FALSE(results->retryButton->ActiveSelf());
    EXPECT_EQ(results->results->text, "You finished in 3<size=50>rd</size> place");
}

// The position is one more than the number of rivals with strictly more points than index 0, the
// player. With 12 against 14, 12, 9 and 5 only the 14 counts, which gives second place; all zeros
// give first.
TEST(RaceResultsPosition, TiesGoThePlayersWay) {
    struct Case {
        std::array<int, 5> points;
        int position;
    };
    for (const Case& c : {Case{{12, 14, 12, 9, 5}, 2},
                          {{20, 14, 12, 9, 5}, 1},
                          {{3, 14, 12, 9, 5}, 5},
                          {{0, 0, 0, 0, 0}, 1},
                          {{9, 9, 10, 9, 10}, 3}}) {
        Tournament::currentPoints = c.points;
        EXPECT_EQ(RaceResults::GetTournamentPosition(), c.position) << c.points[0];
    }
    // This test runs without the fixture that other tests here use, so it clears the static points
    // itself.
    Tournament::currentPoints = {};
}

// Walks the choice of the next scene with one row for each outcome. The arena and the tournament
// have their own destinations; outside them the prize scene needs both a win and waiting prizes,
// which is why the lost NPC race has prizes set and still goes to the overworld.
TEST_F(RaceResultsTest, ContinueLeadsWhereTheOutcomeSays) {
    struct Case {
        const char* what;
        bool arena, tournament, champion;
        int round;
        bool won, prizes;
        const char* scene;
    };
    for (const Case& c : {Case{"arena win", true, false, false, 0, true, false, "Prize"},
                          {"arena loss", true, false, false, 0, false, false, "Arena"},
                          {"champion beaten", false, true, true, 2, true, false, "Battle"},
                          {"champion lost", false, true, true, 2, false, false, "Tournament"},
                          {"last league race", false, true, false, 2, false, false, "Tournament Results"},
                          {"league race", false, true, false, 1, true, false, "Tournament"},
                          {"npc win with prizes", false, false, false, 0, true, true, "Prize"},
                          {"npc win without prizes", false, false, false, 0, true, false, "Overworld"},
                          {"npc loss", false, false, false, 0, false, true, "Overworld"}}) {
        // The target scene is static, so it is cleared for each row; otherwise a row that set no
        // target could pass on the one before it.
        Transition::Reset();
        Arena::inArena = c.arena;
        Arena::lastAction = Arena::LastAction::none;
        Tournament::inTournament = c.tournament;
        Tournament::facingChampion = c.champion;
        Tournament::currentRound = c.round;
        // These points put the player second. Together with the position zeroed below, they show
        // whether the final standing was worked out for this row.
        Tournament::currentPoints = {12, 14, 12, 9, 5};
        TournamentResults::position = 0;
        RaceResults::playerWonLastRace = c.won;
        Overworld::currentPrizes.clear();
        if (c.prizes) Overworld::currentPrizes.push_back(NPC::Prize(10));
        // The behaviour is added to a bare object and continued without a step in between, so it
        // acts on the outcome set by the row and not on one worked out from finishers.
        RaceResults* results = world.Create("Results")->AddBehaviour<RaceResults>();
        results->Continue();
        EXPECT_EQ(Transition::targetScene, c.scene) << c.what;
        if (c.arena)
            EXPECT_EQ(Arena::lastAction, c.won ? Arena::LastAction::wonRace : Arena::LastAction::lostRace)
                << c.what;
        // Only the last league race, round 2 without the champion, may store the position. The
        // scene is turned into a std::string so that the text is compared and not the pointers.
        EXPECT_EQ(TournamentResults::position, std::string(c.scene) == "Tournament Results" ? 2 : 0)
            << c.what;
        eng::Destroy(&results->GetObject());
    }
}

TEST_F(RaceResultsTest, AnArenaWinGivesNoQuestItemAndKeepsTheNpcAsItWas) {
    Arena::inArena = true;
    // An NPC is named although the race belongs to the arena, so that progress written to it by
    // mistake would show up below.
    Race::mainNPCID = kSprinterSal;
    RaceResults* results = Show({Player(), Rival(1)});
    EXPECT_TRUE(Overworld::currentPrizes.empty());
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[kSprinterSal], 0);
    results->Continue();
    EXPECT_EQ(Arena::lastAction, Arena::LastAction::wonRace);
}

TEST_F(RaceResultsTest, ThePodiumShowsOnlyTheDucksThatFinished) {
    SaveData::currentSaveProfile.appearance.bodyColourID = 14;
    Show({Rival(2, 30), Player()});
    world.Step(1);
    std::vector<PodiumVavo*> podium = Podium();
    ASSERT_EQ(podium.size(), 2u);
    // The search promises no order that the test relies on, so the ducks are sorted by podium id
    // before they are checked one by one.
    std::sort(podium.begin(), podium.end(), [](auto* a, auto* b) { return a->id < b->id; });
    // The podium id is the finishing place counted from 0, not the racer's number: racer 2 won and
    // stands at id 0 with the colour 30 given to it, while the player has id 1 and the colour 14
    // from the profile.
    EXPECT_EQ(podium[0]->id, 0);
    EXPECT_FALSE(podium[0]->vavo->isPlayer);
    EXPECT_EQ(podium[0]->vavo->appearance.bodyColourID, 30);
    EXPECT_TRUE(podium[0]->vavo->happy);
    EXPECT_EQ(podium[1]->id, 1);
    EXPECT_TRUE(podium[1]->vavo->isPlayer);
    EXPECT_EQ(podium[1]->vavo->appearance.bodyColourID, 14);
}

TEST_F(RaceResultsTest, TheBackdropFollowsTheRaceArea) {
    struct Case {
        Race::AreaType area;
        const char* picture;
        float groundY;
    };
    for (const Case& c : {Case{Race::AreaType::grasslands, "Grasslands", -3.6f},
                          {Race::AreaType::mountain, "Mountain", -6.55f},
                          {Race::AreaType::clouds, "Clouds", -3.3f},
                          {Race::AreaType::cave, "Cave", -3.6f}}) {
        Race::areaType = c.area;  // each race in a new area, the art of the last one still set
        RaceResults* results = Show({Player()});
        // The picture left by the row before is one of the results' own, so it has to be replaced
        // when the area changes.
        EXPECT_EQ(RaceResults::backgroundSprite.Name(),
                  std::string("Competitions/Results/") + c.picture + " Background");
        ASSERT_TRUE(results->background->sprite) << c.picture;
        ASSERT_TRUE(results->middleground->sprite) << c.picture;
        EXPECT_NEAR(results->terrain->GetObject().Position().y, c.groundY, 1e-4f) << c.picture;
        EXPECT_GT(results->terrain->BuildCount(), 0u);
        EXPECT_EQ(results->terrain->Material().fillTexture, RaceResults::terrainMaterial.look.fillTexture);
    }
    // A value outside the range is logged once and falls back to the grasslands picture.
    Race::areaType = static_cast<Race::AreaType>(12);
    Show({Player()});
    EXPECT_EQ(Logged("expected a race area 0..7, found 12"), 1);
    EXPECT_EQ(RaceResults::backgroundSprite.Name(), "Competitions/Results/Grasslands Background");

    // Pictures the race hands over are shown as they are.
    RaceResults::backgroundSprite.SetName("Competitions/Prize/Background");
    // The cave is set so that a wrongly replaced picture would show. Unlike the results' own
    // pictures in the loop above, a name from elsewhere is kept.
    Race::areaType = Race::AreaType::cave;
    Show({Player()});
    EXPECT_EQ(RaceResults::backgroundSprite.Name(), "Competitions/Prize/Background");
}

// The way on is the cursor's default: the keyboard's Enter and a pad's A leave the results alone,
// the first press showing the focus on "LEAVE" and the second pressing it.
class RaceResultsNoPointer : public RaceResultsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RaceResultsNoPointer, TheConfirmAloneLeavesTheResults) {
    const bool pad = GetParam();
    // The pad is connected before the results load, so it is already there when the scene comes
    // up.
    if (pad) input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    Race::mainNPCID = kSprinterSal;
    // The player comes second, so the retry button is on offer too. Pressing that one would lead
    // to "Race", which tells the two buttons apart in the final check.
    Show({Rival(1), Player()});
    world.Step(240);  // the podium settles
    // Each round sends a press, a step, a release and three more steps, so that the second press
    // counts as a new one and not as the first still held.
    for (int press = 0; press < 2; ++press) {
        input->Push(pad ? eng::InputEvent::PadButtonChange(1, eng::PadButton::A, true)
                        : eng::InputEvent::KeyDown(eng::Key::Return));
        world.Step();
        input->Push(pad ? eng::InputEvent::PadButtonChange(1, eng::PadButton::A, false)
                        : eng::InputEvent::KeyUp(eng::Key::Return));
        world.Step(3);
    }
    EXPECT_EQ(Transition::targetScene, "Overworld");
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndPad, RaceResultsNoPointer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs by device; without this they would be listed by
                             // index.
                             return info.param ? std::string("Pad") : std::string("Keyboard");
                         });

}  // namespace
}  // namespace results_test

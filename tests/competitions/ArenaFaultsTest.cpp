// Every fault the server can be told to make ends on the error menu (or, for a reply that is only
// short or odd, on a screen that still works), and nothing of the profile changes.
#include "ArenaFixture.h"
#include "competitions/ArenaProtocol.h"
#include "engine/ui/Text.h"

namespace arena_test {
namespace {

using arenaserver::Fault;
using arenaserver::FaultKind;

class ArenaFaultsTest : public ArenaTest {
  protected:
    ArenaFaultsTest() { eng::Settings::Get().Override("arena.timeoutSeconds", "0.5"); }
    bool ErrorShown() {
        Arena* arena = Arena::instance.Get();
        return arena && arena->error.Get()->ActiveSelf() && arena->currentMenu.Get() == arena->error.Get();
    }
};

TEST_F(ArenaFaultsTest, AFailedUploadEndsOnTheErrorMenuWithTheIdUntouched) {
    for (Fault fault : {Fault{FaultKind::http500}, Fault{FaultKind::close}, Fault{FaultKind::slow, -1, 1.5},
                        Fault{FaultKind::nonNumericId}, Fault{FaultKind::empty}, Fault{FaultKind::error}}) {
        SCOPED_TRACE(std::string(arenaserver::FaultName(fault.kind)));
        server->faults().Set("UpdateVavoInfo", fault);
        SaveData::currentSaveProfile.arenaVavoInfo.id = "";
        Arena::recentEncounters.reset();
        ASSERT_TRUE(EnterArena());
        ASSERT_TRUE(Pump([&] { return ErrorShown(); }));
        EXPECT_EQ(SaveData::currentSaveProfile.arenaVavoInfo.id, "");
        EXPECT_FALSE(Arena::recentEncounters);
        world.Step(30);
        EXPECT_TRUE(ErrorShown()) << "nothing later replaces it";
    }
    // Its back reloads the arena, which tries again.
    server->faults().Clear();
    Arena::instance.Get()->Back();
    ASSERT_TRUE(Arrives("Arena"));
    ASSERT_TRUE(WaitFor(&Arena::menu));
}

TEST_F(ArenaFaultsTest, ATimeOutIsAFailureAfterTheSetTime) {
    // The reply is held back far longer than the client waits, so the error can only come from the
    // client's own time-out, however slowly a sanitised build loads the scene.
    server->faults().Set("UpdateVavoInfo", {FaultKind::slow, -1, 60});
    // The upload leaves as the scene starts, so the clock starts before the transition.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(EnterArena());
    ASSERT_TRUE(Pump([&] { return ErrorShown(); }, 40));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited, std::chrono::milliseconds(400));
    EXPECT_LT(waited, std::chrono::seconds(40)) << "long before the held-back reply could come";
    EXPECT_EQ(ArenaProtocol::kDefaultTimeout, 10) << "and ten seconds unless set";
}

TEST_F(ArenaFaultsTest, AFailedRecordChangesNothingAndIsSentAgainOnTheNextVisit) {
    auto& profile = SaveData::currentSaveProfile;
    profile.arenaVavoInfo.id = OtherPlayer("Puddles", 10);
    int wins = 0;
    for (FaultKind kind : {FaultKind::http500, FaultKind::close, FaultKind::slow}) {
        SCOPED_TRACE(std::string(arenaserver::FaultName(kind)));
        // Every attempt fails until cleared: the HTTP client itself sends a request again once
        // when a reused connection closes without an answer.
        server->faults().Set("Record", {kind, -1, 1.5});
        Arena::lastAction = Arena::LastAction::wonRace;
        Arena::currentPointsPrize = 5;
        const float bonus = profile.arenaWinStreakBonus;
        ASSERT_TRUE(EnterArena());
        ASSERT_TRUE(Pump([&] { return ErrorShown(); }));
        EXPECT_EQ(profile.arenaRaceWins, wins);
        EXPECT_EQ(profile.arenaRacePoints, 5 * wins);
        EXPECT_FLOAT_EQ(profile.arenaWinStreakBonus, bonus);
        EXPECT_EQ(Arena::lastAction, Arena::LastAction::wonRace) << "the result waits to be sent again";

        // The error menu's back enters again: sent again, counted once.
        server->faults().Clear();
        Arena::instance.Get()->Back();
        ASSERT_TRUE(Arrives("Arena"));
        ASSERT_TRUE(WaitFor(&Arena::subMenu));
        ++wins;
        EXPECT_EQ(profile.arenaRaceWins, wins);
        EXPECT_EQ(profile.arenaRacePoints, 5 * wins);
        EXPECT_FLOAT_EQ(profile.arenaWinStreakBonus, bonus + 0.1f);
        EXPECT_EQ(Arena::lastAction, Arena::LastAction::none);
    }
}

TEST_F(ArenaFaultsTest, AFailedOpponentListEndsOnTheErrorMenu) {
    for (FaultKind kind : {FaultKind::http500, FaultKind::close}) {
        // Every attempt fails: the HTTP client sends a request again once when a reused connection
        // closes without an answer, and that second try must not be the one that succeeds.
        server->faults().Set("GetEnemiesNearLevels", {kind, -1});
        Arena* arena = EnterArena();
        ASSERT_TRUE(arena && WaitFor(&Arena::menu));
        arena->RaceBtn();
        ASSERT_TRUE(WaitFor(&Arena::subMenu));
        arena->RankedRace();
        ASSERT_TRUE(Pump([&] { return ErrorShown(); }));
        EXPECT_EQ(Arena::currentPointsPrize, 0);
        EXPECT_TRUE(Overworld::currentPrizes.empty());
    }
}

TEST_F(ArenaFaultsTest, OddOpponentListsStillGiveAWorkingChoice) {
    for (int level : {9, 10, 11, 12}) OtherPlayer("Duck " + std::to_string(level), level);
    struct Case {
        FaultKind kind;
        int filled;
    };
    // A "~" inside a name splits its record in two broken halves on cards 0 and 1; card 2 still
    // takes the next duck.
    Case cases[] = {
        {FaultKind::twoRecords, 2},   {FaultKind::fiveFields, 3}, {FaultKind::nonNumericFields, 3},
        {FaultKind::tildeInField, 1}, {FaultKind::empty, 0},      {FaultKind::error, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(arenaserver::FaultName(c.kind)));
        server->faults().Set("GetEnemiesNearLevels", {c.kind, 1});
        Arena* arena = EnterArena();
        ASSERT_TRUE(arena && WaitFor(&Arena::menu));
        arena->RaceBtn();
        arena->RankedRace();
        ASSERT_TRUE(WaitFor(&Arena::opponentChoosing));
        ASSERT_TRUE(Pump([&] {
            int settled = 0;
            for (auto& card : arena->opponentChoices)
                settled += card.main.Get()->ActiveSelf() || card.empty.Get()->ActiveSelf();
            return settled == 3;
        }));
        int filled = 0;
        for (auto& card : arena->opponentChoices) filled += card.filled;
        EXPECT_EQ(filled, c.filled);
        EXPECT_FALSE(ErrorShown());
        // An empty card cannot be picked.
        for (int k = 0; k < 3; ++k)
            if (!arena->opponentChoices[static_cast<size_t>(k)].filled) {
                arena->ChooseOpponent(k);
                EXPECT_TRUE(Showing(arena->opponentChoosing));
            }
    }
}

TEST_F(ArenaFaultsTest, AStandingThatIsAnErrorKeepsItsValues) {
    server->faults().Set("GetPlayerInfo", {FaultKind::error});
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena && WaitFor(&Arena::menu));
    arena->RaceBtn();
    ASSERT_TRUE(Pump([&] { return arena->profile.stats.Get()->ActiveSelf(); }));
    EXPECT_EQ(arena->profile.wins.Get()->text, "0");
    EXPECT_FALSE(ErrorShown());
}

}  // namespace
}  // namespace arena_test

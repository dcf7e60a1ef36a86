// The arena against our own server: what the game sends, in which order, and what it makes of the
// replies, from the first upload to a recorded result.
#include <algorithm>

#include "ArenaFixture.h"
#include "competitions/ArenaReplies.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/SaveTransfer.h"

namespace arena_test {
namespace {

using Fields = arenaserver::FormFields;

// Keeps the field names in the order they were sent, so a test can check order and completeness in
// one comparison without spelling out the values.
std::vector<std::string> Names(const Fields& fields) {
    std::vector<std::string> out;
    for (const auto& [name, value] : fields) out.push_back(name);
    return out;
}

// The profile starts with no id and the store with no ducks, so the first upload is answered with
// id 1. The client must keep that id in the profile and in recentEncounters, because the second
// visit sends it back as p0.
TEST_F(ArenaTest, FirstVisitUploadsWithoutAnIdAndShowsTheMainMenu) {
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena);
    ASSERT_TRUE(WaitFor(&Arena::menu));
    auto& profile = SaveData::currentSaveProfile;
    EXPECT_EQ(profile.arenaVavoInfo.id, "1");
    ASSERT_TRUE(Arena::recentEncounters);
    EXPECT_EQ(*Arena::recentEncounters, std::vector<std::string>{"1"});

    auto uploads = Sent("UpdateVavoInfo");
    ASSERT_EQ(uploads.size(), 1u);
    // Fields 0 and 1 are the method and the signature, so parameter pN sits at index N + 2: f[2]
    // is p0, the id, and f[8] is p6, the checked name.
    const Fields& f = uploads[0].fields;
    EXPECT_EQ(Names(f), (std::vector<std::string>{"m", "key", "p0", "p1", "p2", "p3", "p4", "p5", "p6"}));
    // The signature is the MD5 of the method name followed directly by the key. None of the
    // uploaded values go into it.
    EXPECT_EQ(f[1].second, MD5::Encrypt(std::string("UpdateVavoInfo") + kKey));
    EXPECT_EQ(f[2].second, "") << "no id yet: an empty p0, still sent";
    EXPECT_EQ(f[3].second, "Puddles");
    EXPECT_EQ(f[4].second, profile.appearance.ToString());
    EXPECT_EQ(f[5].second, profile.avatarStats.ToString()) << "the arena duck's own skills";
    // The total is a sum over eight skills: 80 is what level 10 in each adds up to, as level 9 in
    // each gives 72 in the next test.
    EXPECT_EQ(f[6].second, "80");
    EXPECT_EQ(f[8].second, "Puddles");
    EXPECT_EQ(arena->menuName.Get()->text, "Puddles");

    // The next visit names the id it was given.
    Transition::ToScene("Arena");
    ASSERT_TRUE(Arrives("Arena"));
    ASSERT_TRUE(WaitFor(&Arena::menu));
    // Sent still holds the upload of the first visit, so back() picks the second. A duck count of
    // 1 shows that the server updated the same duck instead of adding another.
    EXPECT_EQ(Sent("UpdateVavoInfo").back().fields[2].second, "1");
    EXPECT_EQ(server->store().DuckCount(), 1);
}

// Goes through the menus as a player would: race menu, standing, three opponent cards, then the
// choice of one. Each step waits for the server's reply before it reads the labels, since the
// replies come from other threads.
TEST_F(ArenaTest, StandingThenOpponentsNearTheArenaDucksLevel) {
    // The fourth duck is there to be passed over. For the targets 80, 180 and 280 the nearest
    // totals are 72 (8 away), 176 (4 away) and 288 (8 away), while Fair Fay's 128 is 48 or more
    // from each of them.
    for (auto [name, level] : {std::pair{"Easy Ed", 9}, {"Fair Fay", 16}, {"Hard Hal", 22}, {"Far Flo", 36}})
        OtherPlayer(name, level);  // totals 72, 128, 176, 288
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena && WaitFor(&Arena::menu));
    const std::string me = SaveData::currentSaveProfile.arenaVavoInfo.id;

    arena->RaceBtn();
    ASSERT_TRUE(WaitFor(&Arena::subMenu));
    EXPECT_EQ(arena->subMenuTitle.Get()->text, "Race Arena");
    ASSERT_TRUE(Pump([&] { return !Sent("GetPlayerInfo").empty(); }));
    EXPECT_EQ(Sent("GetPlayerInfo")[0].fields,
              (Fields{{"m", "GetPlayerInfo"},
                      {"key", MD5::Encrypt(std::string("GetPlayerInfo") + kKey)},
                      {"p0", "1"},
                      {"p1", "RaceResults"},
                      {"p2", me}}));
    // The rank label is polled because the menu can be on screen before the standing has arrived.
    // A duck without results has no rank, which is shown as N/A.
    ASSERT_TRUE(Pump([&] { return arena->profile.rank.Get()->text == "N/A"; }));
    EXPECT_EQ(arena->profile.winsLabel.Get()->text, "wins");

    arena->RankedRace();
    ASSERT_TRUE(WaitFor(&Arena::opponentChoosing));
    ASSERT_TRUE(Pump([&] { return arena->opponentChoices[2].filled; }));
    auto asked = Sent("GetEnemiesNearLevels");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fields[2].second, me) << "the recent list starts with the player's own id";
    // The three targets are the player's own total and the same plus 100 and plus 200: 80, 180 and
    // 280.
    EXPECT_EQ(asked[0].fields[3].second, "80");
    EXPECT_EQ(asked[0].fields[4].second, "180");
    EXPECT_EQ(asked[0].fields[5].second, "280");
    // Nearest to 80, 180 and 280: Easy Ed (72), Hard Hal (176), Far Flo (288).
    const char* names[] = {"Easy Ed", "Hard Hal", "Far Flo"};
    const char* difficulty[] = {"easy", "hard", "extreme"};
    for (int k = 0; k < 3; ++k) {
        const Arena::OpponentChoice& card = arena->opponentChoices[static_cast<size_t>(k)];
        EXPECT_EQ(card.name.Get()->text, names[k]);
        // Only the start of the label is compared, since the points follow the difficulty word in
        // the same text.
        EXPECT_EQ(card.difficulty.Get()->text.rfind(difficulty[k], 0), 0u) << card.difficulty.Get()->text;
        EXPECT_TRUE(card.main.Get()->ActiveSelf());
    }
    // Hard Hal's total is 176 - 80 = 96 above the player's. That lies in the hard band of 51 to
    // 150, worth 15 points and 150 tickets at streak x1.
    EXPECT_EQ(arena->opponentChoices[1].level.Get()->text, "LEVEL 176");
    EXPECT_EQ(arena->opponentChoices[1].points, 15);
    EXPECT_EQ(arena->opponentChoices[1].prizeText.Get()->text, "150");
    EXPECT_FALSE(arena->winStreak.gameObject.Get()->ActiveSelf()) << "no streak at x1";

    // The choice leaves its results in static state for the scenes that follow: the points at
    // stake, the opponent's stats and a single ticket prize. The opponent's id goes to the end of
    // the recent list, so the player's own id stays first.
    arena->ChooseOpponent(1);
    EXPECT_EQ(Arena::currentPointsPrize, 15);
    EXPECT_EQ(Arena::recentEncounters->back(), arena->opponentChoices[1].vavoInfo.id);
    EXPECT_EQ(Race::mainNPCStats.ToString(), AllAt(22).ToString());
    ASSERT_EQ(Overworld::currentPrizes.size(), 1u);
    EXPECT_EQ(Overworld::currentPrizes[0].type, NPCPrize::Type::arcadeTicket);
    EXPECT_EQ(Overworld::currentPrizes[0].amount, 150);
    EXPECT_TRUE(WaitFor(&Arena::raceArenaChoosing));
}

// The arena learns of a finished race from the statics lastAction and currentPointsPrize, so both
// must be set before the scene is entered. With a result pending it opens on the sub menu instead
// of the main menu.
TEST_F(ArenaTest, ALostRaceIsRecordedWithItsPointsAndTheStreakEnds) {
    auto& profile = SaveData::currentSaveProfile;
    // The profile takes the id of a duck that is already in the store, so the recorded loss
    // belongs to a duck the server knows.
    profile.arenaVavoInfo.id = OtherPlayer("Puddles", 10);
    profile.arenaWinStreakBonus = 1.3f;
    Arena::lastAction = Arena::LastAction::lostRace;
    Arena::currentPointsPrize = 20;
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena && WaitFor(&Arena::subMenu));
    const std::string me = profile.arenaVavoInfo.id;

    // The standing goes out first and "Record" with it; the upload waits for the answer to "Record".
    std::vector<std::string> sent;
    for (const auto& line : eng::Log::Recent())
        if (line.text.rfind("Sending message ", 0) == 0)
            sent.push_back(line.text.substr(16, line.text.find(':') - 16));
    EXPECT_EQ(sent, (std::vector<std::string>{"GetPlayerInfo", "Record", "UpdateVavoInfo"}));
    // The server answers on threads of its own, so another request may be journalled later; what
    // holds is that the upload reached it only after "Record" had been answered.
    std::vector<std::string> journalled;
    for (const auto& entry : server->journal().Entries()) journalled.push_back(entry.method);
    const auto record = std::find(journalled.begin(), journalled.end(), "Record");
    const auto upload = std::find(journalled.begin(), journalled.end(), "UpdateVavoInfo");
    ASSERT_NE(upload, journalled.end());
    // Iterators into the same vector compare by position. Were "Record" missing, its iterator
    // would be the end, which is not below upload, so the check fails in that case too.
    EXPECT_LT(record, upload);
    // Here the points are part of the signature: "20" follows the key in the hashed text. The
    // winner p0 is "0" and the loser p1 is the player.
    EXPECT_EQ(Sent("Record")[0].fields, (Fields{{"m", "Record"},
                                                {"key", MD5::Encrypt(std::string("Record") + kKey + "20")},
                                                {"p0", "0"},
                                                {"p1", me},
                                                {"p2", "20"},
                                                {"p3", "RaceResults"}}))
        << "a loss sends the points offered too, the winner being nobody";
    EXPECT_FLOAT_EQ(profile.arenaWinStreakBonus, 1);
    EXPECT_EQ(profile.arenaRaceWins, 0);
    // The pending result has been used up, so opening the arena again does not find the same loss
    // a second time.
    EXPECT_EQ(Arena::lastAction, Arena::LastAction::none);
    EXPECT_TRUE(arena->raceMenu.Get()->ActiveSelf());
    EXPECT_FALSE(arena->battleMenu.Get()->ActiveSelf());
    auto results = server->store().Results("RaceResults", 0);
    ASSERT_EQ(results.size(), 1u);
    // The store holds the loser as a number while the profile holds its id as text, so the number
    // is converted before the comparison.
    EXPECT_EQ(std::to_string(results[0].loser), me);
}

TEST_F(ArenaTest, AWonBattleCountsOnceRecordedAndShowsOnTheLeaderboard) {
    auto& profile = SaveData::currentSaveProfile;
    profile.arenaVavoInfo.id = OtherPlayer("Puddles", 10);
    // The streak starts just under the limit, so the win has to stop at exactly 10 instead of
    // stepping past it.
    profile.arenaWinStreakBonus = 9.95f;
    Arena::lastAction = Arena::LastAction::wonBattle;
    Arena::currentPointsPrize = 25;
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena && WaitFor(&Arena::subMenu));
    EXPECT_FLOAT_EQ(profile.arenaWinStreakBonus, 10) << "a battle streak stops at x10";
    EXPECT_EQ(profile.arenaBattleWins, 1);
    // The points added are the 25 on offer. The streak of nearly x10 does not multiply them again
    // here.
    EXPECT_EQ(profile.arenaBattlePoints, 25);
    EXPECT_TRUE(arena->battleMenu.Get()->ActiveSelf());
    // Index 3 is p1, the name of the results table. A battle result asks for the standing in
    // BattleResults, where the lost race above asked in RaceResults.
    EXPECT_EQ(Sent("GetPlayerInfo")[0].fields[3].second, "BattleResults");

    // The leaderboard's request shows the win; the friend-code search's finds the duck.
    std::string board, duck;
    // The caller passes the first number, the table and the last number; the player's own id in p2
    // is added by the client.
    arena->GetTopPlayers(
        1, "BattleResults", [&](const std::string& r) { board = r; }, 0);
    arena->GetVavo(profile.arenaVavoInfo.id, [&](const std::string& r) { duck = r; });
    // Both callbacks write to locals captured by reference, so both replies are awaited before the
    // test goes on.
    ASSERT_TRUE(Pump([&] { return !board.empty() && !duck.empty(); }));
    EXPECT_EQ(Sent("GetTopPlayers")[0].fields,
              (Fields{{"m", "GetTopPlayers"},
                      {"key", MD5::Encrypt(std::string("GetTopPlayers") + kKey)},
                      {"p0", "1"},
                      {"p1", "BattleResults"},
                      {"p2", profile.arenaVavoInfo.id},
                      {"p3", "0"}}));
    // "|Puddles|" has 9 characters, so the id's length plus 9 covers exactly the id and the name
    // at the start of the first row.
    EXPECT_EQ(board.substr(0, profile.arenaVavoInfo.id.size() + 9), profile.arenaVavoInfo.id + "|Puddles|");
    // The listed row ends with its 25 points. Behind the section mark the reply goes on with 1|25,
    // so the points appear on both sides of the mark.
    EXPECT_NE(board.find("|25" + std::string(ArenaReplies::kSection) + "1|25"), std::string::npos) << board;
    // Method, signature and p0: the search sends nothing but the id it looks for.
    EXPECT_EQ(Sent("GetVavo")[0].fields.size(), 3u);
    ASSERT_TRUE(ArenaReplies::ParseVavoInfo(duck));
    EXPECT_EQ(ArenaReplies::ParseVavoInfo(duck)->name, "Puddles");
}

// The server turns the name down at the first upload, so the profile gets no id and no duck is
// stored. Only after SetName has saved a new name and entered the arena again does a second upload
// succeed.
TEST_F(ArenaTest, ARefusedNameIsRenamedThroughTheNameEntry) {
    SaveData::currentSaveProfile.name = "Grumpy Gus";
    Arena* arena = EnterArena();
    ASSERT_TRUE(arena && WaitFor(&Arena::bannedName));
    EXPECT_EQ(SaveData::currentSaveProfile.arenaVavoInfo.id, "");
    EXPECT_EQ(server->store().DuckCount(), 0);

    arena->NewName();
    ASSERT_TRUE(WaitFor(&Arena::nameEntry));
    eng::InputField* field = arena->nameInput.Get();
    EXPECT_EQ(field->GetText(), "");
    arena->Back();  // back on an empty field fills in a name and stays
    EXPECT_FALSE(field->GetText().empty());
    EXPECT_TRUE(Showing(arena->nameEntry));
    field->SetText("Sunny");
    // SetName takes the text of the input field, writes the save at once and loads the arena scene
    // again, which leads to the upload checked below.
    arena->SetName();
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Sunny");
    EXPECT_TRUE(prefs->HasKey(SaveData::SlotKey(SaveData::currentSaveProfile.id))) << "saved at once";
    ASSERT_TRUE(Arrives("Arena"));
    ASSERT_TRUE(WaitFor(&Arena::menu));
    EXPECT_EQ(Sent("UpdateVavoInfo").back().fields[3].second, "Sunny");
    EXPECT_EQ(server->store().DuckCount(), 1);
}

// The characters |, ~ and the section sign (the bytes C2 A7 in UTF-8) separate parts of the
// arena's replies, so a name containing them would break a record apart. "Pip|1~2" with a section
// sign behind it goes out as "Pip12", both as the name in p1 and as the checked name in p6.
TEST_F(ArenaTest, SeparatorsAreStrippedFromTheNameBeforeUpload) {
    SaveData::currentSaveProfile.name = "Pip|1~2\xC2\xA7";
    ASSERT_TRUE(EnterArena() && WaitFor(&Arena::menu));
    auto f = Sent("UpdateVavoInfo")[0].fields;
    EXPECT_EQ(f[3].second, "Pip12");
    EXPECT_EQ(f[8].second, "Pip12");
    EXPECT_EQ(server->store().GetDuck(1)->name, "Pip12");
}

}  // namespace
}  // namespace arena_test

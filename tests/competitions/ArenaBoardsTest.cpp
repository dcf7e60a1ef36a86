// The arena's leaderboard, friend search and badges against our own arena server (a clock that
// stands still), driven by the keyboard where a player would drive them.
#include "ArenaFixture.h"
#include "competitions/ArenaReplies.h"
#include "competitions/Badge.h"
#include "core/input/GamepadSelectable.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/Encode.h"
#include "story/Dialogue.h"
#include "training/TrainingInfo.h"
#include "training/arcade/Arcade.h"

namespace arena_test {
namespace {

// Plays the arena's boards, friend search and badges through the real menus and checks both what
// the screen shows and what was asked of the server. Tests put results and other players into the
// fixture's server, open a menu with SubMenu or TopRacersOf, and pump frames until a condition
// holds, since replies and slides take several frames. Sent gives the requests made so far, which
// lets a test prove that nothing was asked for. The reply parser and the badge rules are also
// checked directly, on hand-made text and profiles.
constexpr int64_t kDay = 86400;

// A missing row, child or text reads as a marker of its own, so a wrong path fails the comparison
// instead of crashing or passing for an empty label.
std::string TextAt(eng::Object* row, const char* path) {
    eng::Object* o = row ? row->FindChild(path) : nullptr;
    eng::Text* t = o ? o->Get<eng::Text>() : nullptr;
    return t ? t->text : "<none>";
}

class ArenaBoardsTest : public ArenaTest {
  protected:
    // Returns null as soon as one menu fails to appear, so callers assert on the result before
    // using it.
    Arena* SubMenu(bool race = true) {
        Arena* arena = EnterArena();
        if (!arena || !WaitFor(&Arena::menu)) return nullptr;
        race ? arena->RaceBtn() : arena->BattleBtn();
        if (!WaitFor(&Arena::subMenu)) return nullptr;
        return arena;
    }
    // Adds a result that is ago seconds old, counted back from the server's fixed time, so its
    // period does not depend on when the test runs.
    void Won(const std::string& id, int points, int64_t ago, const char* table = "RaceResults") {
        server->store().AddResult({table, std::stoll(id), 0, points, kNow - ago});
    }
    // The spinner hides when the reply has been dealt with, which makes it the sign that the rows
    // may be read.
    bool BoardLoaded(Arena* arena) {
        return Pump([&] { return !arena->leaderboard.loadingSpinner.Get()->ActiveSelf(); });
    }
    // `ducks` ducks with a race won today, "Duck 0" the best; the arena on its top racers.
    Arena* TopRacersOf(int ducks) {
        // Points fall from 100 by one per duck, so there are no ties and the order of the rows is
        // certain. All were won a minute ago and fall within today.
        for (int k = 0; k < ducks; ++k) Won(OtherPlayer("Duck " + std::to_string(k), 10), 100 - k, 60);
        Arena* arena = SubMenu();
        if (!arena) return nullptr;
        arena->TopRacers();
        return WaitFor(&Arena::leaderboardMenu) && BoardLoaded(arena) ? arena : nullptr;
    }
    // The pad's focus on the last row scrolls the list to its end.
    void FocusLastRow(Arena* arena) {
        // Switches to pad mode before the selection, as it is the pad's focus that scrolls the
        // list.
        Input2::UsePad();
        eng::Object* last = arena->leaderboard.rows.back().gameObject.Get();
        if (auto* s = last ? last->Get<GamepadSelectable>() : nullptr)
            GamepadSelectionController::instance().Select(s);
    }
    std::vector<std::string> RowNames(Arena* arena) {
        std::vector<std::string> out;
        for (auto& row : arena->leaderboard.rows) out.push_back(row.vavoInfo.name);
        return out;
    }
    // The starting row of each request for a page, in the order they were sent; its length is also
    // the number of pages asked for.
    std::vector<std::string> SentOffsets() {
        std::vector<std::string> out;
        for (auto& e : Sent("GetTopPlayers")) out.push_back(arenaserver::FieldOf(e.fields, "p3"));
        return out;
    }
    void Type(const std::string& text) {
        for (char c : text) {
            // One character per frame, as from a real keyboard, so the search sees every partial
            // code on the way.
            input->Push(eng::InputEvent::Typed(std::string(1, c)));
            world.Step(1);
        }
    }
};

TEST(ArenaLeaderboardReply, RowsWithLongPointsAreLeftOutAndAReplyWithoutTheSectionStillReads) {
    const std::string duck = "|3 4 1 5 2 17 6 9 0.25|0 0 0 0 0 0 0 0|8|";
    const std::string section(ArenaReplies::kSection);
    // The log is emptied first, so the warning found below can only come from this reply.
    eng::Log::ClearRecent();
    // Bob's nine digits are too long and his row is left out, while Cy's eight are kept, so two of
    // the three rows remain. The part after the section mark, 3 and 40, is the player's own
    // standing.
    auto board = ArenaReplies::ParseLeaderboard("4|Ann" + duck + "|12~5|Bob" + duck + "|123456789~6|Cy" +
                                                duck + "|12345678" + section + "3|40");
    ASSERT_EQ(board.rows.size(), 2u);
    EXPECT_EQ(board.rows[0].duck.name, "Ann");
    EXPECT_EQ(board.rows[1].points, 12345678);
    EXPECT_EQ(board.position, 3);
    EXPECT_EQ(board.points, 40);
    EXPECT_TRUE(eng::Log::Contains("Warning: Bob (id 5) has 123456789 points"));

    struct Case {
        std::string reply;
        size_t rows;
        std::string position;
    };
    // Damaged replies are read as far as they make sense and are not errors. The last case loses
    // its row to negative points, and its position of 1000000 is shown as N/A too.
    for (const Case& c : std::vector<Case>{
             {"4|Ann" + duck + "|12", 1, "N/A"},  // no section: rows only
             {section + "|", 0, "N/A"},           // nobody, and no result for the player
             {"" + section + "7|", 0, "N/A"},     // a position without points is no standing
             {"garbage~~|||" + section + "x|y", 0, "N/A"},
             {"4|Ann" + duck + "|-3" + section + "1000000|5", 0, "N/A"},
         }) {
        auto b = ArenaReplies::ParseLeaderboard(c.reply);
        EXPECT_FALSE(b.error) << c.reply;
        EXPECT_EQ(b.rows.size(), c.rows) << c.reply;
        EXPECT_EQ(ArenaReplies::PositionText(b.position), c.position) << c.reply;
    }
    // Only a reply that says it is an error counts as one, which is how it differs from an empty
    // board.
    EXPECT_TRUE(ArenaReplies::ParseLeaderboard("ERROR: no table").error);
}

TEST_F(ArenaBoardsTest, EachPeriodListsTheResultsOfItsDaysAndThePlayerWithoutOneReadsNA) {
    const std::string today = OtherPlayer("Today Tam", 12), week = OtherPlayer("Week Wes", 12),
                      year = OtherPlayer("Year Yul", 12);
    // One hour, three days and a hundred days old: each result first shows up in a different
    // period.
    Won(today, 5, 3600);
    Won(week, 30, 3 * kDay);
    Won(year, 90, 100 * kDay);
    // A single battle point for Year Yul, who must not appear on today's race board because of it.
    Won(year, 1, 3600, "BattleResults");
    Arena* arena = SubMenu();
    ASSERT_TRUE(arena);
    arena->TopRacers();
    ASSERT_TRUE(WaitFor(&Arena::leaderboardMenu));
    ASSERT_TRUE(BoardLoaded(arena));
    EXPECT_EQ(arena->leaderboard.title.Get()->text, "Top racers");
    EXPECT_EQ(RowNames(arena), std::vector<std::string>{"Today Tam"});
    // The player has no result at all, yet their own row is still filled in with name, score 0 and
    // N/A.
    eng::Object* me = arena->leaderboard.playerRow.gameObject.Get();
    EXPECT_EQ(TextAt(me, "BG/Position"), "N/A");
    EXPECT_EQ(TextAt(me, "BG/Score"), "0");
    EXPECT_EQ(TextAt(me, "BG/Name"), "Puddles");

    // The keyboard steps to the next tab and presses it.
    ASSERT_TRUE(Pump([&] { return !arena->IsSliding(); }));
    // Names the focused control, or gives an empty string while nothing has the focus, so the loop
    // below can ask at any time.
    auto focused = [] {
        GamepadSelectionController* c = GamepadSelectionController::Existing();
        GamepadSelectable* s = c ? c->currentSelection.Get() : nullptr;
        return s ? s->GetObject().name : std::string();
    };
    // The first push shows the focus on the screen's first tab, the next one moves it.
    for (int i = 0; i < 4 && focused() != "Button Weekly"; ++i) {
        Tap(eng::Key::RightArrow);
        // Gives the focus time to move before it is read again; otherwise the loop could press
        // once too often and pass the tab.
        for (int f = 0; f < 20; ++f) world.Step(1);
    }
    ASSERT_EQ(focused(), "Button Weekly");
    Tap(eng::Key::Space);
    ASSERT_TRUE(
        Pump([&] { return Sent("GetTopPlayers").size() == 2 && arena->leaderboard.rows.size() == 2; }));
    EXPECT_EQ(arenaserver::FieldOf(Sent("GetTopPlayers").back().fields, "p0"), "7");
    // Sorted by points and not by date: 30 from three days ago stands above 5 from today.
    EXPECT_EQ(RowNames(arena), (std::vector<std::string>{"Week Wes", "Today Tam"}));
    EXPECT_EQ(TextAt(arena->leaderboard.rows[0].gameObject.Get(), "BG/Position"), "1");
    EXPECT_EQ(TextAt(arena->leaderboard.rows[0].gameObject.Get(), "BG/Score"), "30");

    // The longest of the periods tried here reaches back past a hundred days, so all three ducks
    // are listed and the 90 points lead.
    arena->SelectLeaderboardTab(3, Arena::kPeriods[3]);
    ASSERT_TRUE(Pump([&] { return arena->leaderboard.rows.size() == 3; }));
    EXPECT_EQ(RowNames(arena).front(), "Year Yul");

    // Battles are a table of their own.
    arena->TopBattlers();
    // Only the one battle result counts here, so the race winners disappear from the list.
    ASSERT_TRUE(Pump([&] { return arena->leaderboard.rows.size() == 1; }));
    EXPECT_EQ(arena->leaderboard.title.Get()->text, "Top battlers");
    EXPECT_EQ(arenaserver::FieldOf(Sent("GetTopPlayers").back().fields, "p1"), "BattleResults");
}

TEST_F(ArenaBoardsTest, TheNextPageIsAskedForOnlyAfterAFullPage) {
    // 25 ducks make one full page of 20 and a second of 5.
    Arena* arena = TopRacersOf(25);
    ASSERT_TRUE(arena);
    ASSERT_EQ(arena->leaderboard.rows.size(), 20u);
    EXPECT_EQ(SentOffsets(), std::vector<std::string>{"0"}) << "nothing more before the end is reached";
    ASSERT_TRUE(Pump([&] {
        // The focus is put on the last row again each frame until the second page arrives, then
        // left alone, so the test itself does not ask for a third.
        if (arena->leaderboard.rows.size() == 20) FocusLastRow(arena);
        return arena->leaderboard.rows.size() == 25;
    }));
    EXPECT_EQ(SentOffsets(), (std::vector<std::string>{"0", "20"}));
    eng::Object* row20 = arena->leaderboard.rows[19].gameObject.Get();
    eng::Object* row21 = arena->leaderboard.rows[20].gameObject.Get();
    // Positions run on across pages: the first row of the second page is 21, not 1 again.
    EXPECT_EQ(TextAt(row21, "BG/Position"), "21");
    EXPECT_EQ(arena->leaderboard.rows[20].vavoInfo.name, "Duck 20");
    // Rows are 72 apart, and the join between two pages must not show a gap or an overlap.
    EXPECT_FLOAT_EQ(row21->Get<eng::RectTransform>()->anchoredPosition.y,
                    row20->Get<eng::RectTransform>()->anchoredPosition.y - 72);
    // A page of five ends the paging for this tab.
    for (int i = 0; i < 30; ++i) {
        FocusLastRow(arena);
        world.Step(1);
    }
    // Thirty more frames at the end of the list send nothing, because a short page means there is
    // no more to fetch.
    EXPECT_EQ(SentOffsets().size(), 2u);
}

TEST_F(ArenaBoardsTest, NineteenRowsNeverAskForMoreAndAListedDuckCanBeChallenged) {
    // One row short of a full page, the largest board that must not lead to a second request.
    Arena* arena = TopRacersOf(19);
    ASSERT_TRUE(arena);
    ASSERT_EQ(arena->leaderboard.rows.size(), 19u);
    for (int i = 0; i < 30; ++i) {
        FocusLastRow(arena);
        world.Step(1);
    }
    // Proves that the list really was scrolled to its end; without this, the single request below
    // would prove nothing.
    EXPECT_GT(arena->leaderboard.list.Get()->targetY, arena->leaderboard.list.Get()->upperLimit - 10);
    EXPECT_EQ(SentOffsets().size(), 1u);

    // The index counts from 0 and the best duck is "Duck 0", so index 2 is "Duck 2", third on the
    // board.
    arena->ClickLeaderboardRow(2);
    ASSERT_TRUE(Pump([&] { return arena->leaderboard.opponentPanel.Get()->ActiveSelf(); }));
    EXPECT_TRUE(arena->leaderboard.opponentChoice.filled);
    EXPECT_EQ(arena->leaderboard.opponentChoice.name.Get()->text, "Duck 2");
    EXPECT_TRUE(eng::Log::Contains("click Duck 2"));
    arena->ChooseOpponentLeaderboard();
    ASSERT_TRUE(WaitFor(&Arena::raceArenaChoosing));
    // The ducks were made at level 10 in each of eight skills, so 8 * 10 = 80 shows that the
    // chosen opponent was the one loaded.
    EXPECT_EQ(Race::mainNPCStats.GetTotalLevel(), 80);
}

TEST_F(ArenaBoardsTest, AFriendsCodeTypedOnTheKeyboardFindsTheirDuckAndAnUnknownOneShakes) {
    const std::string pal = OtherPlayer("Pal Pip", 14);
    Arena* arena = SubMenu();
    ASSERT_TRUE(arena);
    EXPECT_EQ(
        arena->menuCode.Get()->text, "Your code: " + [] {
            std::string c =
                Encode::NumberToCode(std::string_view(SaveData::currentSaveProfile.arenaVavoInfo.id));
            // toupper is only defined for values of an unsigned char, hence the cast before and
            // after.
            for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            return c;
        }());
    arena->RaceFriends();
    ASSERT_TRUE(WaitFor(&Arena::friendSearch));
    EXPECT_EQ(arena->yourCode.Get()->text, arena->menuCode.Get()->text);

    // An id the server does not hold: red letters, and the same code is not asked for twice.
    Type(Encode::NumberToCode(9000LL));
    // Waits until the search is ready again as well, since the request alone does not mean that
    // its reply was handled.
    ASSERT_TRUE(Pump([&] { return !Sent("GetVavo").empty() && arena->readyToSearch; }));
    EXPECT_FALSE(arena->found);
    // Red letters mark the unknown code; once it is deleted they go back to no red, which is
    // checked below.
    EXPECT_GT(arena->codeLetters[0].Get()->color.r, 0.5f);
    EXPECT_EQ(arenaserver::FieldOf(Sent("GetVavo")[0].fields, "p0"), "9000");

    // Backspace and the friend's letters instead.
    for (int i = 0; i < 5; ++i) Type("\b");
    EXPECT_EQ(arena->codeInput, "");
    EXPECT_EQ(arena->codeLetters[0].Get()->color.r, 0);
    Type(Encode::NumberToCode(std::string_view(pal)));
    ASSERT_TRUE(Pump([&] { return arena->found; }));
    // One request for the unknown code and one for the friend's: neither the partial codes nor the
    // waiting frames sent any.
    EXPECT_EQ(Sent("GetVavo").size(), 2u);
    EXPECT_EQ(arena->friendChoice.name.Get()->text, "Pal Pip");
    // Level 14 in eight skills: 8 * 14 = 112.
    EXPECT_EQ(arena->friendChoice.level.Get()->text, "LEVEL 112");
    // The card rises into view.
    ASSERT_TRUE(Pump([&] { return arena->_i >= 1; }));
    arena->ChooseOpponentFriend();
    ASSERT_TRUE(WaitFor(&Arena::raceArenaChoosing));
    ASSERT_TRUE(Arena::recentEncounters);
    // The friend is remembered by id as the latest encounter, just like a duck met by chance.
    EXPECT_EQ(Arena::recentEncounters->back(), pal);
}

TEST_F(ArenaBoardsTest, ArrowsStepTheLettersOfTheFriendCode) {
    // Goes in through the battle menu, so the search must also remember that this is not a race.
    Arena* arena = SubMenu(false);
    ASSERT_TRUE(arena);
    arena->BattleFriends();
    ASSERT_TRUE(WaitFor(&Arena::friendSearch));
    EXPECT_FALSE(arena->racing);
    Tap(eng::Key::UpArrow);
    EXPECT_EQ(arena->codeInput, "a");
    Tap(eng::Key::DownArrow);
    Tap(eng::Key::DownArrow);
    // The letters wrap round: down from a gives z, and down once more gives y.
    EXPECT_EQ(arena->codeInput, "y");
    Tap(eng::Key::RightArrow);
    Tap(eng::Key::DownArrow);
    // An empty place starts at a when stepped up and at z when stepped down, so the second letter
    // becomes z and the first stays.
    EXPECT_EQ(arena->codeInput, "yz");
    EXPECT_EQ(arena->codeLetters[1].Get()->text, "Z");
    Tap(eng::Key::Escape);
    EXPECT_TRUE(WaitFor(&Arena::subMenu));
}

// Every badge's rule at its edge, on profiles made for it.
TEST_F(ArenaBoardsTest, EachBadgeCompletesAtItsEdge) {
    auto badge = [](const std::string& shortName) -> const Badge& {
        for (const auto& b : Badge::badges())
            if (b->shortHandName == shortName) return *b;
        // An unknown name fails the test but still returns a real badge, as the caller needs
        // something to refer to.
        ADD_FAILURE() << shortName;
        return *Badge::badges().front();
    };
    // A badge added or removed changes this count, a reminder to test its edge here too.
    ASSERT_EQ(Badge::badges().size(), 14u);
    for (const auto& b : Badge::badges())
        EXPECT_NE(eng::Sprites::Load(b->Icon()), eng::Sprites::Missing()) << b->name;

    // Builds a profile with the given level in each skill. The XP is rounded up, so that a
    // fraction lost on the way cannot leave a skill just below its level.
    auto levels = [](std::array<int, 8> at) {
        SaveData::SaveProfile p;
        for (size_t i = 0; i < 8; ++i)
            p.avatarStats.SetXP(Skills::kAll[i], std::ceil(VavoStats::GetXP(static_cast<float>(at[i]))));
        return p;
    };
    // Every skill at 100 or more: far ahead in one does not make up for another.
    EXPECT_FALSE(badge("centurion").IsComplete(levels({101, 0, 0, 0, 0, 0, 0, 0})));
    // The reverse case: one skill at 99 spoils it, however high the other seven are.
    EXPECT_FALSE(badge("centurion").IsComplete(levels({99, 500, 500, 500, 500, 500, 500, 500})));
    EXPECT_TRUE(badge("centurion").IsComplete(levels({100, 100, 100, 100, 100, 100, 100, 100})));
    EXPECT_TRUE(badge("centurion").IsComplete(levels({100, 300, 100, 120, 100, 100, 101, 100})));

    SaveData::SaveProfile p;
    // 316 coins are one short, and the next one completes the badge.
    p.collectedCoins.assign(316, "c");
    EXPECT_FALSE(badge("coins").IsComplete(p));
    p.collectedCoins.push_back("d");
    EXPECT_TRUE(badge("coins").IsComplete(p));
    p.arenaBattleWins = 9;
    EXPECT_FALSE(badge("scrapper").IsComplete(p));
    p.arenaBattleWins = 10;
    EXPECT_TRUE(badge("scrapper").IsComplete(p));
    // The ten battle wins that are enough for scrapper must not be enough for gladiator.
    EXPECT_FALSE(badge("gladiator").IsComplete(p));
    p.arenaRaceWins = 100;
    EXPECT_TRUE(badge("speedster").IsComplete(p));
    // Race and battle points count together: 600 + 399 = 999 falls short and 600 + 400 = 1000
    // completes it.
    p.arenaRacePoints = 600;
    p.arenaBattlePoints = 399;
    EXPECT_FALSE(badge("points").IsComplete(p));
    p.arenaBattlePoints = 400;
    EXPECT_TRUE(badge("points").IsComplete(p));
    EXPECT_FALSE(badge("legend").IsComplete(p));

    // Arcade levels beaten for bronze: 79 keeps the badge locked, all 80 complete it.
    auto games = Arcade::LoadGames();
    // Counts every level of every game in order, so exactly the first 79 get their bronze score
    // and the very last one is left out.
    int set = 0;
    for (const ArcadeGame& g : games->games)
        for (int level = 0; level < 5; ++level)
            if (set++ < 79 && g.trainingInfo)
                SaveData::currentSaveProfile.arcadeScores.SetScore(
                    g.trainingInfo->skill, static_cast<int>(g.trainingInfo->type), level,
                    g.levels[static_cast<size_t>(level)].bronzeScore);
    EXPECT_EQ(games->BronzeCount(), 79);
    EXPECT_FALSE(badge("bronze").IsComplete());
    // Level index 4 of the last game is the eightieth level, the one skipped above.
    const ArcadeGame& lastGame = games->games.back();
    SaveData::currentSaveProfile.arcadeScores.SetScore(lastGame.trainingInfo->skill,
                                                       static_cast<int>(lastGame.trainingInfo->type), 4,
                                                       lastGame.levels[4].bronzeScore);
    EXPECT_TRUE(badge("bronze").IsComplete());
    // Bronze everywhere says nothing about silver, even on the same scores.
    EXPECT_FALSE(badge("silver").IsComplete());

    SaveData::SaveProfile beaten;
    EXPECT_FALSE(badge("topduck").IsComplete(beaten));
    // Progress 2 with every competitor is what the badge takes for beaten.
    for (const auto& d : Badge::competitorDialogues()) beaten.npcProgress.at(static_cast<size_t>(d->id)) = 2;
    EXPECT_TRUE(badge("topduck").IsComplete(beaten));
    SaveData::SaveProfile quests;
    EXPECT_FALSE(badge("goodegg").IsComplete(quests));
    for (auto& q : quests.questData.quests) q.status = SaveData::QuestStatus::finished;
    EXPECT_TRUE(badge("goodegg").IsComplete(quests));
    // Finishing all quests earns this one badge only; duckofducks asks for more than that.
    EXPECT_FALSE(badge("duckofducks").IsComplete(quests));
}

TEST_F(ArenaBoardsTest, ALockedBadgeDoesNothingAndAnEarnedOneIsPinnedBehindTheName) {
    auto& profile = SaveData::currentSaveProfile;
    // Twelve race wins are enough for one badge and leave gladiator locked, so both kinds are in
    // the list.
    profile.arenaRaceWins = 12;  // "Quick Feet"
    Arena* arena = SubMenu();
    ASSERT_TRUE(arena);
    arena->ChooseBadge();
    ASSERT_TRUE(WaitFor(&Arena::badgeMenu));
    const size_t rows = arena->badgeSelect.rows.size();
    ASSERT_EQ(rows, Badge::badges().size());
    // Both start at the row count, which is no valid index, so the assertions below notice a badge
    // that was not found.
    size_t quick = rows, gladiator = rows;
    for (size_t i = 0; i < rows; ++i) {
        const std::string& s = arena->badgeSelect.rows[i].badge->shortHandName;
        if (s == "quickfeet") quick = i;
        if (s == "gladiator") gladiator = i;
    }
    ASSERT_LT(quick, rows);
    ASSERT_LT(gladiator, rows);
    eng::Object* locked = arena->badgeSelect.rows[gladiator].gameObject.Get();
    EXPECT_NE(TextAt(locked, "BG/Text").find("(LOCKED)"), std::string::npos);
    EXPECT_NE(TextAt(arena->badgeSelect.rows[quick].gameObject.Get(), "BG/Text").find("Quick Feet"),
              std::string::npos);

    // The click must change nothing: no badge is stored and the menu stays open.
    arena->ClickBadge(gladiator);
    EXPECT_EQ(profile.arenaVavoInfo.badge, "");
    EXPECT_TRUE(Showing(arena->badgeMenu));
    arena->ClickBadge(quick);
    EXPECT_EQ(profile.arenaVavoInfo.badge, "quickfeet");
    // Choosing an earned badge closes the list by itself and returns to the menu before it.
    ASSERT_TRUE(WaitFor(&Arena::subMenu));
    eng::Object* badge = arena->profile.name.Get()->GetObject().FindChild("Badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->ActiveSelf());
    // Compares only what follows the last colon of the sprite's name; without a colon it would be
    // the whole name.
    EXPECT_EQ(
        badge->Get<eng::Image>()->sprite->name.substr(badge->Get<eng::Image>()->sprite->name.rfind(':') + 1),
        "quickfeet");

    // Opened again in the same visit: the same rows, not a second set.
    arena->ChooseBadge();
    ASSERT_TRUE(WaitFor(&Arena::badgeMenu));
    EXPECT_EQ(arena->badgeSelect.rows.size(), rows);

    // The badge goes up with the duck on the next visit, and comes back with other ducks' records.
    Transition::ToScene("Arena");
    ASSERT_TRUE(Arrives("Arena") && WaitFor(&Arena::menu));
    // Takes the latest update, since the first visit sent one before the badge was chosen.
    EXPECT_EQ(arenaserver::FieldOf(Sent("UpdateVavoInfo").back().fields, "p5"), "quickfeet");
    // The badge is the last field of the record and is checked against the list of known short
    // names.
    auto parsed = ArenaReplies::ParseVavoInfo("7|Zed|0 0 0 0 0 0 0 0 0|0 0 0 0 0 0 0 0|8|quickfeet",
                                              Badge::ShortNames());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->badge, "quickfeet");
    // A text that is not on the list reads as no badge, but the rest of the record is still
    // accepted.
    EXPECT_EQ(ArenaReplies::ParseVavoInfo("7|Zed|0|0|8|<size=400>", Badge::ShortNames())->badge, "");
}

}  // namespace
}  // namespace arena_test

// The leaderboard: the best racers or battlers of a period, loaded 20 rows at a time as the list
// is scrolled to its end, the player's own position and points in the fixed row below, and any
// listed duck open to a challenge.
#include <cmath>

#include "competitions/Arena.h"
#include "competitions/ArenaReplies.h"
#include "competitions/ArenaScene.h"
#include "competitions/Badge.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "looks/AvatarGenerator.h"
#include "profile/SaveData.h"

namespace {
// NextPageLeaderboard multiplies this into the row offset it asks for and compares it with the
// rows on screen, so paging goes on only while every page has brought exactly 20 rows.
constexpr int kPageRows = 20;
constexpr float kRowSpacing = 72;
const eng::Color kGold{0.86f, 0.83f, 0.42f, 1}, kSilver{0.51f, 0.58f, 0.64f, 1},
    kBronze{0.75f, 0.67f, 0.56f, 1};
const eng::Color kPurple{0.65f, 0.33f, 0.65f, 1};

// Passes null through, so lookups can be chained on an object that may be absent and tested once
// at the end.
eng::Object* ChildAt(eng::Object* o, const std::string& path) {
    return o ? o->FindChild(path) : nullptr;
}

eng::Text* TextAt(eng::Object* o, const std::string& path) {
    eng::Object* c = ChildAt(o, path);
    return c ? c->Get<eng::Text>() : nullptr;
}

// Everything of a row that fades: its portrait backing, its portrait and its texts.
void SetRowAlpha(eng::Object* row, float alpha) {
    // The row's own "BG" child is skipped below and keeps its alpha, so the strip stays visible
    // while its contents fade. A "BG" deeper down would fade like the rest.
    if (!row) return;
    for (eng::Graphic* g : row->GetAllInChildren<eng::Graphic>(true)) {
        if (g->GetObject().name == "BG" && g->GetObject().Parent() == row) continue;
        g->color.a = alpha;
    }
}

void Show(eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.Get()) o->SetActive(on);
}
}  // namespace

void Arena::TopPlayers() {
    SwitchMenu(leaderboardMenu.Get());
    SelectLeaderboardTab(0, kPeriods[0]);
}

// The racing flag outlives this menu: ChallengeOpponent reads it to decide whether a picked duck
// goes to a race or a battle.
void Arena::TopRacers() {
    racing = true;
    if (eng::Text* t = leaderboard.title.Get()) t->text = "Top racers";
    TopPlayers();
}

void Arena::TopBattlers() {
    racing = false;
    if (eng::Text* t = leaderboard.title.Get()) t->text = "Top battlers";
    TopPlayers();
}

// Clears the old rows first, then asks for rows from offset 0. Raising leaderboardRequest makes
// replies to earlier requests, first or later pages alike, fail their comparison and be dropped.
void Arena::SelectLeaderboardTab(int id, int days) {
    currentDays = days;
    leaderboard.LoadingAnimation();
    leaderboard.SelectTab(id);
    // A page of the tab left behind must not land in this one.
    const int request = ++leaderboardRequest;
    GetTopPlayers(
        days, resultsTable(),
        [this, request](const std::string& reply) {
            if (request == leaderboardRequest) PopulateLeaderboard(reply);
        },
        0);
}

void Arena::Leaderboard::SelectTab(int id) {
    ColourTabs(tabs, id);
}

// Brings the panel back to its waiting state. The panel is switched on again here because
// ShowLeaderboardOpponent leaves it inactive behind the opponent card.
void Arena::Leaderboard::LoadingAnimation() {
    if (eng::Object* p = gameObject.Get()) p->SetActive(true);
    if (eng::Object* p = opponentPanel.Get()) p->SetActive(false);
    if (eng::Object* s = loadingSpinner.Get()) s->SetActive(true);
    if (eng::Object* n = nothingToShow.Get()) n->SetActive(false);
    // The player's row is reused between tabs, so it is only made transparent; PopulateLeaderboard
    // refills it and fades it in. The listed rows are destroyed and built anew.
    SetRowAlpha(playerRow.gameObject.Get(), 0);
    for (Row& row : rows)
        if (eng::Object* o = row.gameObject.Get()) eng::Destroy(o);
    rows.clear();
    currentPage = 0;
    // With upperLimit at 0, NextPageLeaderboard returns at once, so an emptied list does not ask
    // for a second page.
    if (VavoDesignerScrollPanel* l = list.Get()) {
        l->upperLimit = 0;
        l->targetY = l->lowerLimit;
    }
}

// Handles a first page. The reply is parsed here for the error flag and the player's standing, and
// again in AddLeaderboardRows for the rows. On an error it returns before the fade, so the
// player's row stays transparent.
void Arena::PopulateLeaderboard(const std::string& reply) {
    if (eng::Object* s = leaderboard.loadingSpinner.Get()) s->SetActive(false);
    ArenaReplies::Leaderboard board = ArenaReplies::ParseLeaderboard(reply, Badge::ShortNames());
    if (board.error) {
        Show(leaderboard.nothingToShow, true);
        return;
    }
    AddLeaderboardRows(reply, true);
    if (leaderboard.rows.empty()) Show(leaderboard.nothingToShow, true);
    leaderboard.playerRow.vavoInfo = PlayerVavoInfo();
    // Without a standing in the reply, board.position is still kNoPosition and the row shows "N/A"
    // with 0 points.
    leaderboard.playerRow.Init(board.position, board.points, true);
    StartRoutine(FadeInRow(leaderboard.playerRow.gameObject, 0));
    GamepadSelectionController::SelectDefault();
}

// Appends one page below the rows already there. Positions come from the running row count, not
// from the reply, so pages have to arrive in order.
void Arena::AddLeaderboardRows(const std::string& reply, bool firstPage) {
    ArenaReplies::Leaderboard board = ArenaReplies::ParseLeaderboard(reply, Badge::ShortNames());
    eng::Object* content = leaderboard.content.Get();
    VavoDesignerScrollPanel* list = leaderboard.list.Get();
    if (!content || !list || board.error) return;
    // Half the list's height less a 46 unit margin: a list 600 high puts the first row at 300 - 46
    // = 254, the second at 182 and the third at 110.
    const float top = list->GetObject().Get<eng::RectTransform>()->sizeDelta.y / 2 - 14 - 32;
    for (const ArenaReplies::LeaderboardRow& entry : board.rows) {
        const int position = static_cast<int>(leaderboard.rows.size()) + 1;
        eng::Object* object = arenaui::LeaderboardRow(content, top - (position - 1) * kRowSpacing, false);
        // The listener keeps an index because push_back may move the rows in memory, which would
        // leave a pointer or reference dangling.
        const size_t index = leaderboard.rows.size();
        if (auto* button = object->Get<ButtonDL>())
            button->onClick.AddListener([this, index] { ClickLeaderboardRow(index); });
        Leaderboard::Row row{object, entry.duck};
        row.Init(position, entry.points, false);
        leaderboard.rows.push_back(row);
        // Rows of a page fade in one after another, each page starting at once.
        const float delay = (position - 1 - leaderboard.currentPage * kPageRows) * 0.064f;
        StartRoutine(FadeInRow(object, delay));
    }
    list->Init(!firstPage);
}

// Fills a listed row or the player's fixed row. Each text or image that can't be found is skipped.
void Arena::Leaderboard::Row::Init(int position, int points, bool player) {
    eng::Object* o = gameObject.Get();
    if (!o) return;
    if (eng::Text* t = TextAt(o, "BG/Position")) t->text = ArenaReplies::PositionText(position);
    ShowName(TextAt(o, "BG/Name"), vavoInfo);
    if (eng::Text* t = TextAt(o, "BG/Score")) t->text = std::to_string(points);
    if (eng::Object* shot = ChildAt(o, "BG/AvatarBG/Portrait"))
        if (auto* portrait = shot->Get<AvatarGenerator>())
            portrait->Generate(vavoInfo.appearance, false, false);
    const eng::Color* medal = position == 1   ? &kGold
                              : position == 2 ? &kSilver
                              : position == 3 ? &kBronze
                                              : nullptr;
    if (medal) {
        if (eng::Object* bg = ChildAt(o, "BG/AvatarBG"))
            if (auto* image = bg->Get<eng::Image>()) image->color = *medal;
        if (eng::Text* t = TextAt(o, "BG/Score")) t->color = *medal;
    }
    // Runs after the medal colours, so a player in second place gets a purple score but keeps the
    // silver portrait backing.
    if (player)
        for (const char* path : {"BG/Position", "BG/Name", "BG/Score"})
            if (eng::Text* t = TextAt(o, path)) t->color = kPurple;
}

// The row reference is taken by value because the routine runs on after its caller has returned.
// It is resolved again at each step, and SetRowAlpha does nothing on null.
eng::Routine Arena::FadeInRow(eng::ObjectRef row, float delay) {
    SetRowAlpha(row.Get(), 0);
    for (float waited = 0; waited < delay; waited += eng::Time::unscaledDeltaTime())
        co_await eng::NextFrame{};
    // Rising by twice the elapsed time, the fade takes half a second. The loop ends before alpha 1
    // is applied, hence the call after it.
    for (float a = 0; a < 1; a += 2 * eng::Time::unscaledDeltaTime()) {
        SetRowAlpha(row.Get(), a);
        co_await eng::NextFrame{};
    }
    SetRowAlpha(row.Get(), 1);
}

// Asks for more rows once the scroll target is within 10 units of the end: with upperLimit 500,
// targetY must exceed 490.
void Arena::NextPageLeaderboard() {
    VavoDesignerScrollPanel* list = leaderboard.list.Get();
    if (!list || list->upperLimit <= 0 || list->targetY <= list->upperLimit - 10) return;
    // Only after a full page: while the next one is on its way the count no longer matches.
    if (static_cast<int>(leaderboard.rows.size()) != leaderboard.currentPage * kPageRows + kPageRows) return;
    // Advanced before the request, so repeated calls fail the count check: 20 rows no longer equal
    // 1 * 20 + 20. A last page of 7 rows leaves 27, which also stops the paging.
    // AddLeaderboardRows relies on the new value for its fade delays.
    leaderboard.currentPage += 1;
    // The number is reused, not raised, since this page belongs to the open tab; changing tabs
    // raises it and discards the reply.
    const int request = leaderboardRequest;
    GetTopPlayers(
        currentDays, resultsTable(),
        [this, request](const std::string& reply) {
            if (request == leaderboardRequest) PopulateNextPage(reply);
        },
        leaderboard.currentPage * kPageRows);
}

void Arena::PopulateNextPage(const std::string& reply) {
    AddLeaderboardRows(reply, false);
}

// Fills the leaderboard's own opponent card through the same setup as the three choice cards, then
// slides it in.
void Arena::ClickLeaderboardRow(size_t index) {
    if (index >= leaderboard.rows.size()) return;
    const VavoInfo& duck = leaderboard.rows[index].vavoInfo;
    eng::Log::Info("click " + duck.name);
    SetupOpponentChoice(leaderboard.opponentChoice, duck);
    StartRoutine(ShowLeaderboardOpponent());
}

eng::Routine Arena::ShowLeaderboardOpponent() {
    eng::Object* panel = leaderboard.gameObject.Get();
    eng::Object* card = leaderboard.opponentPanel.Get();
    if (!panel || !card) co_return;
    // Starts and ends gently: a quarter of the way through gives 0.156, halfway gives 0.5.
    auto ease = [](float t) { return t * t * (3 - 2 * t); };
    auto* panelRect = panel->Get<eng::RectTransform>();
    auto* cardRect = card->Get<eng::RectTransform>();
    for (float t = 0; t < 1; t += 2 * eng::Time::unscaledDeltaTime()) {
        panelRect->anchoredPosition.x = -1750 * ease(t);
        co_await eng::NextFrame{};
    }
    panel->SetActive(false);
    // Put back while hidden, so the panel is in place when LoadingAnimation next activates it.
    panelRect->anchoredPosition.x = 0;
    card->SetActive(true);
    for (float t = 0; t < 1; t += 2 * eng::Time::unscaledDeltaTime()) {
        cardRect->anchoredPosition.y = -900 + 850 * ease(t);
        co_await eng::NextFrame{};
    }
    // The loop stops short of t = 1, so the resting height, -900 + 850, is set exactly here.
    cardRect->anchoredPosition.y = -50;
    GamepadSelectionController::SelectDefault();
}

void Arena::ChooseOpponentLeaderboard() {
    if (leaderboard.opponentChoice.filled) ChallengeOpponent(leaderboard.opponentChoice);
}

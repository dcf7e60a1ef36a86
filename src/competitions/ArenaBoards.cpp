// The arena's list screens: the leaderboard with its period tabs and the player's own row, the
// friend search with its five letter boxes, and the badge menu. Every row and button is reachable
// by the pointer, the keyboard's arrows, a pad and a touch.
#include "competitions/Arena.h"
#include "competitions/ArenaScene.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/ui/Widgets.h"
#include "looks/AvatarGenerator.h"
#include "profile/SaveCodeCanvas.h"

namespace arenaui {
namespace {
using Pos = UIAnimationGroup::Position;
constexpr float kRowWidth = 1180;
// Centre to centre: the boxes are 140 wide, so 30 shows between neighbours.
constexpr float kBoxGap = 170;

void Hide(eng::Object* o) {
    o->SetActive(false);
}

// The card of one picked duck: portrait, name, level, difficulty and tickets, and its challenge.
void BuildPickedDuck(eng::Object* panel, Arena::OpponentChoice& choice, std::function<void()> challenge,
                     bool first) {
    // Fills in the widgets that both the leaderboard's picked duck and the friend search's found
    // duck need. The texts start blank. The caller sets choice.loading itself, and choice.empty is
    // not touched here.
    choice.avatarGenerator = Portrait(panel, {-330, 20}, 300, palette::cream);
    choice.name = PlainLabel(panel, "Name", 52, {170, 150}, {560, 70}, palette::ink);
    choice.level = kit::Label(panel, "Level", "", 34, {170, 90}, {560, 46}, palette::inkSoft);
    choice.difficulty = kit::Label(panel, "Difficulty", "", 36, {170, 30}, {560, 50}, palette::ink);
    eng::Object* prize = kit::Node(panel, "Prize", {170, -40}, {300, 70});
    kit::Rounded(prize, palette::cream);
    kit::Picture(kit::Node(prize, "Ticket", {-90, 0}, {64, 64}), "Ui/Tickets");
    choice.prizeText =
        kit::Label(prize, "Tickets", "", 40, {30, 0}, {170, 60}, palette::ink, eng::TextAnchor::MiddleLeft);
    // Must stay a direct child named "Challenge": GetVavoCallback looks it up by that name on the
    // found card to move the pad's cursor there.
    kit::RaisedButton(panel, "Challenge", "Challenge", {170, -145}, {400, 120},
                      {.face = palette::accent, .fontSize = 52, .firstSelection = first})
        ->onClick.AddListener(std::move(challenge));
    // Here the main part is the whole panel, so switching main off also takes a loading node
    // inside the panel with it. The cards in BuildOpponentChoice keep the two as siblings instead.
    choice.main = panel;
}

}  // namespace

// Builds an empty row; the caller fills in the texts and portrait. The child BG carries everything
// visible, while the button and selectable sit on the row itself. The player's own row gets
// neither, so it is display only. No click listener is added here.
eng::Object* LeaderboardRow(eng::Object* content, float y, bool player) {
    eng::Object* row = kit::Node(content, player ? "Player Row" : "Row", {0, y}, {kRowWidth, 64});
    eng::Object* bg = kit::Node(row, "BG", {0, 0}, {kRowWidth, 64});
    eng::Image* face = kit::Rounded(bg, player ? palette::creamDeep : palette::white);
    if (!player) {
        // The button is on the row but its graphic is on the child BG, so the face has to accept
        // raycasts and be named as targetGraphic for presses and highlighting to work.
        face->raycastTarget = true;
        auto* button = row->AddBehaviour<ButtonDL>();
        button->targetGraphic = face;
        button->colors.highlightedColor = palette::highlight;
        kit::MakeSelectable(row)->parentIsScrollItem = false;
    }
    kit::Label(bg, "Position", "", 36, {-530, 0}, {110, 60}, palette::ink);
    eng::Object* avatarBg = kit::Node(bg, "AvatarBG", {-430, 0}, {58, 58});
    kit::Rounded(avatarBg, palette::cream);
    eng::Object* shot = kit::Node(avatarBg, "Portrait", {0, 0}, {54, 54});
    // Does not take raycasts, so a press on the portrait reaches the face behind it.
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    shot->AddBehaviour<AvatarGenerator>();
    PlainLabel(bg, "Name", 36, {-70, 0}, {620, 60}, palette::ink)->alignment = eng::TextAnchor::MiddleLeft;
    kit::Label(bg, "Score", "", 36, {470, 0}, {220, 60}, palette::ink, eng::TextAnchor::MiddleRight);
    return row;
}

// Builds the screen once and leaves its handles in arena.leaderboard. The tabs are appended, so a
// second call would double them. The button callbacks keep a raw pointer to the arena, which
// therefore has to outlive the canvas and stay at the same address.
void BuildLeaderboard(eng::Object* canvas, Arena& arena) {
    eng::Object* card = MenuRoot(canvas, arena, "Leaderboard", {1400, 960}, {0, -20}, Pos::right, Pos::right);
    eng::Text* title = nullptr;
    TitleBand(card, "Top racers", 640, 420, &title);
    Arena::Leaderboard& board = arena.leaderboard;
    board.title = title;
    Arena* a = &arena;
    // Same order as Arena::kPeriods: tab i shows kTabs[i] but selects kPeriods[i], so a change to
    // one list needs the same change in the other.
    static const char* kTabs[] = {"Daily", "Weekly", "Monthly", "Yearly", "All time"};
    for (int i = 0; i < 5; ++i) {
        // Centres run -500, -250, 0, 250, 500; at 230 wide the tabs stand 20 apart. The pad's
        // cursor starts on the first.
        ButtonDL* tab = kit::Button(card, kTabs[i], {-500.0f + 250 * i, 320}, {230, 72},
                                    [a, i] { a->SelectLeaderboardTab(i, Arena::kPeriods[i]); },
                                    {.background = palette::calm, .fontSize = 34, .firstSelection = i == 0});
        board.tabs.push_back(tab->ObjectPtr());
    }

    eng::Object* panel = kit::Node(card, "Board", {0, -50}, {1260, 640});
    board.gameObject = panel;
    // The 64 equals the height LeaderboardRow gives its rows; change them together.
    kit::ScrollList list = kit::AddScrollList(panel, {0, 50}, {1240, 520}, 64, 72);
    board.list = list.panel;
    board.content = list.content;
    board.loadingSpinner = Spinner(panel, {0, 60}, 110);
    // Shares the spinner's place in the middle of the list, so it starts hidden to keep the two
    // from overlapping.
    board.nothingToShow = kit::Label(panel, "Nothing", "No results in this period yet", 42, {0, 60},
                                     {900, 70}, palette::inkSoft)
                              ->ObjectPtr();
    Hide(board.nothingToShow.Get());
    // Parented to the panel and not to the list's content, so it stays put while the list scrolls.
    // The list spans y 310 down to -210 and this row -228 to -292, just beneath it.
    board.playerRow.gameObject = LeaderboardRow(panel, -260, true);

    // Parked below the card: its top edge is at -900 + 280 = -620, while the card ends at -480. It
    // is also switched off until needed.
    eng::Object* picked = kit::Node(card, "Picked Duck", {0, -900}, {1260, 560});
    kit::Rounded(picked, palette::creamDeep);
    board.opponentPanel = picked;
    board.opponentChoice.loading = Spinner(picked, {0, 0}, 110);
    BuildPickedDuck(
        picked, board.opponentChoice, [a] { a->ChooseOpponentLeaderboard(); }, false);
    picked->SetActive(false);

    kit::Button(card, "Back", {0, -425}, {300, 84}, [a] { a->Back(); }, {.background = palette::stop});
    // MenuRoot hands back the inner card; the menu that gets switched on and off is its parent.
    arena.leaderboardMenu = card->Parent();
}

// The resting heights of the plate (230), the letter row (30) and the found card (-900) are
// repeated in UpdateFriendSearch, which rewrites them on every call. Moving one here alone has no
// lasting effect.
void BuildFriendSearch(eng::Object* canvas, Arena& arena) {
    eng::Object* card =
        MenuRoot(canvas, arena, "Friend Search", {1400, 900}, {0, -20}, Pos::right, Pos::right);
    TitleBand(card, "Find a friend", 640, 390, nullptr);
    Arena* a = &arena;

    eng::Object* plate = kit::Node(card, "Your Code", {0, 230}, {620, 90});
    kit::Rounded(plate, palette::creamDeep);
    arena.yourCode = kit::Label(plate, "Text", "", 44, {0, 0}, {600, 80}, palette::plum);
    arena.yourCodeBG = plate;

    eng::Object* row = kit::Node(card, "Letters", {0, 30}, {900, 260});
    // UpdateFriendSearch finds this by the name "Hint" among the row's children and hides it as
    // the found card rises.
    kit::Label(row, "Hint", "Type your friend's code, or step the letters with the arrows", 32, {0, -140},
               {1200, 50}, palette::inkSoft, eng::TextAnchor::MiddleCenter, false);
    eng::Object* boxes = kit::Node(row, "Boxes", {0, 0}, {900, 200});
    // A sibling of the letter boxes, because UpdateFriendSearch copies a box's anchoredPosition
    // straight onto it.
    eng::Object* selection = kit::Node(boxes, "Selection", {0, 0}, {170, 206});
    arena.selection = kit::AddImage(selection, "Ui/Code Selection");
    arena.selection.Get()->raycastTarget = false;
    // The count has to match Encode::kCodeLength, since UpdateFriendSearch indexes codeLetters up
    // to that length. Centres run from (0 - 2) * 170 = -340 to 340.
    for (int i = 0; i < 5; ++i) {
        eng::Object* box =
            kit::Node(boxes, "Box " + std::to_string(i + 1), {(i - 2) * kBoxGap, 0}, {140, 176});
        kit::AddImage(box, "Ui/Code Box")->raycastTarget = false;
        arena.codeLetters.push_back(kit::Label(box, "Letter", "", 104, {0, 6}, {140, 176}));
    }
    eng::Object* caret = kit::Node(boxes, "Selector", {0, -104}, {96, 14});
    arena.selector = kit::Rounded(caret, palette::ink);
    arena.selector.Get()->raycastTarget = false;
    // The shake must sit on this node: GetVavoCallback climbs from the first letter to its box and
    // then to the box's parent to play it.
    SaveCodeCanvas::AddShake(boxes);
    arena.letters = row;
    arena.friendSpinner = Spinner(card, {560, 30}, 90);
    Hide(arena.friendSpinner.Get());

    // Stays active, unlike the leaderboard's picked duck; only its position keeps it out of view,
    // until UpdateFriendSearch raises it to -130.
    eng::Object* found = kit::Node(card, "Found Duck", {0, -900}, {1260, 440});
    kit::Rounded(found, palette::creamDeep);
    // A bare node with no picture; the wait for a reply is shown by friendSpinner instead.
    arena.friendChoice.loading = kit::Node(found, "Loading", {0, 0}, {10, 10});
    BuildPickedDuck(
        found, arena.friendChoice, [a] { a->ChooseOpponentFriend(); }, false);
    arena.foundChoice = found;

    // The pad starts here because the Challenge button is still out of view; a found duck moves
    // the cursor to it.
    kit::Button(card, "Back", {0, -395}, {300, 84}, [a] { a->Back(); },
                {.background = palette::stop, .firstSelection = true});
    arena.friendSearch = card->Parent();
}

// Leaves the list empty. InitBadges adds the rows the first time ChooseBadge opens the menu,
// through the list and content stored here.
void BuildBadgeMenu(eng::Object* canvas, Arena& arena) {
    eng::Object* card = MenuRoot(canvas, arena, "Badges", {1300, 940}, {0, -20}, Pos::right, Pos::right);
    TitleBand(card, "Badges", 520, 410, nullptr);
    kit::Label(card, "Hint", "Pin a badge you have earned behind your duck's name", 32, {0, 310}, {1100, 50},
               palette::inkSoft, eng::TextAnchor::MiddleCenter, false);
    // The 96 and 106 equal BadgeRow's height and kBadgeRowSpacing in ArenaBadges.cpp; keep all of
    // them in step.
    kit::ScrollList list = kit::AddScrollList(card, {0, -40}, {1180, 620}, 96, 106);
    arena.badgeSelect.list = list.panel;
    arena.badgeSelect.content = list.content;
    Arena* a = &arena;
    kit::Button(card, "Back", {0, -410}, {300, 84}, [a] { a->Back(); }, {.background = palette::stop});
    arena.badgeMenu = card->Parent();
}

// A locked row differs only in looks: it can still be selected and pressed, and ClickBadge turns
// it down. The button has to be on the returned row, where InitBadges looks for it to add the
// listener.
eng::Object* BadgeRow(eng::Object* content, float y, const std::string& text, const std::string& icon,
                      bool complete, bool first) {
    eng::Object* row = kit::Node(content, "Badge Row", {0, y}, {1120, 96});
    eng::Object* bg = kit::Node(row, "BG", {0, 0}, {1120, 96});
    eng::Image* face = kit::Rounded(bg, complete ? palette::white : palette::creamDeep);
    face->raycastTarget = true;
    auto* button = row->AddBehaviour<ButtonDL>();
    button->targetGraphic = face;
    button->colors.highlightedColor = palette::highlight;
    kit::MakeSelectable(row, first);
    eng::Object* image = kit::Node(bg, "Image", {-490, 0}, {80, 80});
    kit::Picture(image, icon, complete ? eng::Color::White() : eng::Color{0.55f, 0.55f, 0.6f, 0.8f});
    // Overlaps the lower right corner of the icon and ends at x -440, exactly where the text box
    // begins (60 - 500).
    if (!complete) kit::Picture(kit::Node(bg, "Padlock", {-460, -24}, {40, 40}), "Ui/Padlock");
    eng::Text* label =
        kit::Label(bg, "Text", text, 34, {60, 0}, {1000, 90}, palette::ink, eng::TextAnchor::MiddleLeft);
    // Tightened because the text holds two lines, the title and the smaller description, in a box
    // 90 high.
    label->lineSpacing = 0.95f;
    return row;
}

}  // namespace arenaui

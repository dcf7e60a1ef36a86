// "Arena": the stadium backdrop and one card per menu, each sliding in and out on its own. The
// cards of the opponent and venue choices are built in ArenaCards.cpp.
#include "competitions/ArenaScene.h"

#include "competitions/Arena.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "looks/AvatarGenerator.h"

namespace arenaui {

// Only the card is animated, while the root stays still and is what gets shown or hidden. Callers
// get the card to fill and reach the root through `card->Parent()`, which is what the arena's menu
// fields store.
eng::Object* MenuRoot(eng::Object* canvas, Arena& arena, std::string name, eng::Vec2 cardSize,
                      eng::Vec2 cardPosition, UIAnimationGroup::Position from,
                      UIAnimationGroup::Position to) {
    eng::Object* root = kit::Node(canvas, std::move(name), {0, 0}, {1920, 1080});
    eng::Object* card = kit::Card(root, "Card", cardPosition, cardSize);
    UIAnimationGroup group;
    group.animations.emplace_back(card, from, to);
    // Groups are stored in the order the menus are built, so the order of the calls in BuildArena
    // is also the order of this list.
    arena.uiAnimationGroups.push_back(group);
    root->SetActive(false);
    return card;
}

eng::Object* Spinner(eng::Object* parent, eng::Vec2 at, float side) {
    eng::Object* spinner = kit::Node(parent, "Spinner", at, {side, side});
    kit::Picture(spinner, "Ui/Spinner");
    spinner->AddBehaviour<Spin>();
    return spinner;
}

// Pass a null `label` when the title stays fixed, or a pointer to receive the text when it will
// change later. The text box is 40 narrower than the band, so a band of 700 leaves 660 for the
// words, 20 free on each side.
eng::Object* TitleBand(eng::Object* card, std::string text, float width, float y, eng::Text** label) {
    eng::Object* band = kit::Node(card, "Title", {0, y}, {width, 110});
    kit::Rounded(band, palette::plum);
    eng::Text* t = kit::Label(band, "Label", std::move(text), 60, {0, 0}, {width - 40, 110}, palette::white);
    if (label) *label = t;
    return band;
}

AvatarGenerator* Portrait(eng::Object* parent, eng::Vec2 at, float side, eng::Color backing) {
    eng::Object* frame = kit::Node(parent, "Portrait Frame", at, {side, side});
    kit::Rounded(frame, backing);
    // The picture is 16 smaller than its frame, which leaves an 8 wide border of the backing
    // colour: a side of 340 gives a picture of 324.
    eng::Object* shot = kit::Node(frame, "Portrait", {0, 0}, {side - 16, side - 16});
    // The picture takes no pointer hits, so it can't swallow a click meant for something it lies
    // on.
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    return shot->AddBehaviour<AvatarGenerator>();
}

eng::Text* PlainLabel(eng::Object* parent, std::string name, float size, eng::Vec2 at, eng::Vec2 box,
                      eng::Color colour) {
    eng::Text* t = kit::Label(parent, std::move(name), "", size, at, box, colour);
    // Names come from other players: shown as typed, never read as markup.
    t->richText = false;
    // A long name stays on one line instead of spilling into the label below it.
    t->wrap = false;
    // The badge scales with the text: a font size of 52 gives an icon of 62.4. It starts hidden
    // with no picture, so a duck without a badge shows nothing here.
    eng::Object* badge = kit::Node(&t->GetObject(), "Badge", {0, 0}, {size * 1.2f, size * 1.2f});
    kit::Picture(badge, "");
    badge->SetActive(false);
    return t;
}

void Spin::Update() {
    // One full turn per second whatever the frame rate: a frame of 0.25 seconds turns it by 90.
    // The unscaled clock keeps the sign turning even while game time is slowed or stopped.
    GetObject().SetLocalRotation(GetObject().LocalRotation() - 360 * eng::Time::unscaledDeltaTime());
}

ENG_REGISTER(Spin, void, nullptr)

}  // namespace arenaui

namespace {
using arenaui::MenuRoot;
using Pos = UIAnimationGroup::Position;

void BuildLoading(eng::Object* canvas, Arena& arena) {
    eng::Object* card = MenuRoot(canvas, arena, "Loading", {700, 380}, {0, 0}, Pos::bottom, Pos::top);
    arenaui::Spinner(card, {0, 60}, 130);
    kit::Label(card, "Text", "Entering the arena...", 48, {0, -100}, {620, 80});
    arena.loading = card->Parent();
}

void BuildMainMenu(eng::Object* canvas, Arena& arena) {
    eng::Object* card = MenuRoot(canvas, arena, "Main Menu", {1160, 720}, {0, -30}, Pos::bottom, Pos::bottom);
    arenaui::TitleBand(card, "ONLINE ARENA", 700, 310, nullptr);
    arena.menuAvatar = arenaui::Portrait(card, {-300, 40}, 340, palette::creamDeep);
    arena.menuName = arenaui::PlainLabel(card, "Name", 52, {-300, -170}, {460, 70}, palette::ink);
    arena.menuLevel = kit::Label(card, "Level", "", 36, {-300, -228}, {460, 50}, palette::inkSoft);
    arena.menuCode = kit::Label(card, "Code", "", 36, {-300, -282}, {460, 50}, palette::plum);
    // The listeners copy this plain pointer, so the arena must live as long as the buttons do.
    // BuildArena makes both in the same scene.
    Arena* a = &arena;
    kit::RaisedButton(card, "Race Arena", "Race Arena", {250, 120}, {440, 140},
                      {.face = palette::accent, .fontSize = 56, .firstSelection = true})
        ->onClick.AddListener([a] { a->RaceBtn(); });
    kit::RaisedButton(card, "Battle Arena", "Battle Arena", {250, -50}, {440, 140},
                      {.face = palette::teal, .fontSize = 56})
        ->onClick.AddListener([a] { a->BattleBtn(); });
    kit::Button(card, "Back", {250, -220}, {300, 100}, [a] { a->Back(); }, {.background = palette::stop});
    kit::Label(card, "Hint", "Your arena duck trains in the arcade", 28, {250, -305}, {520, 40},
               palette::inkSoft);
    arena.menu = card->Parent();
}

// Fills the left half of the sub-menu card and hands each piece to `arena.profile`, whose methods
// later switch between spinner and numbers and write the texts. The zeros and empty labels set
// here are only what stands until then.
void BuildStanding(eng::Object* card, Arena& arena) {
    Arena::Profile& p = arena.profile;
    eng::Object* panel = kit::Node(card, "Standing", {-250, -30}, {700, 560});
    kit::Rounded(panel, palette::creamDeep);
    p.avatarGenerator = arenaui::Portrait(panel, {-200, 140}, 220, palette::cream);
    p.name = arenaui::PlainLabel(panel, "Name", 44, {110, 185}, {400, 60}, palette::ink);
    p.level = kit::Label(panel, "Level", "", 32, {110, 125}, {400, 46}, palette::inkSoft);
    Arena* a = &arena;
    kit::Button(panel, "Badges", {110, 62}, {240, 60}, [a] { a->ChooseBadge(); },
                {.background = palette::plum, .fontSize = 30});
    static const char* kTabs[] = {"Day", "Week", "Month", "Year", "All"};
    // Tab i must match entry i of `Arena::kPeriods`, so the two lists need the same order and
    // `kPeriods` at least five entries. The centres run from -260 to 260 in steps of 130, and a
    // width of 118 leaves gaps of 12.
    for (int i = 0; i < 5; ++i) {
        ButtonDL* tab = kit::Button(panel, kTabs[i], {-260.0f + 130 * i, -20}, {118, 64},
                                    [a, i] { a->SelectProfileTab(i, Arena::kPeriods[i]); },
                                    {.background = palette::calm, .fontSize = 30});
        // The position in this list is the id that SelectProfileTab passes on for colouring, so
        // tabs must be added in the order they are numbered.
        p.tabs.push_back(tab->ObjectPtr());
    }
    // Spinner and numbers share the same spot. LoadingAnimation shows the first and hides the
    // second, and Populate swaps them back.
    p.loadingSpinner = arenaui::Spinner(panel, {0, -170}, 90);
    eng::Object* stats = kit::Node(panel, "Stats", {0, -170}, {660, 180});
    p.stats = stats;
    // These point at the profile's own references, so the loop below fills its fields directly.
    // The three lists are read by the same index and must keep the same order: wins, losses, rank,
    // points.
    eng::Ref<eng::Text>* values[] = {&p.wins, &p.losses, &p.rank, &p.points};
    eng::Ref<eng::Text>* labels[] = {&p.winsLabel, &p.lossesLabel, &p.rankLabel, &p.pointsLabel};
    static const char* kLabels[] = {"wins", "losses", "rank", "points"};
    for (int i = 0; i < 4; ++i) {
        // Four columns of 165 fill the 660 wide panel exactly, with centres at -247.5, -82.5, 82.5
        // and 247.5.
        const float x = -247.5f + 165 * i;
        *values[i] = kit::Label(stats, kLabels[i], "0", 56, {x, 20}, {160, 80}, palette::ink);
        *labels[i] = kit::Label(stats, std::string(kLabels[i]) + " Label", kLabels[i], 30, {x, -45},
                                {160, 44}, palette::inkSoft);
    }
}

// One card serves both competitions. The title's text is kept so that it can be changed, and the
// race and battle buttons are two separate groups on the same spot, of which one is meant to show
// at a time.
void BuildSubMenu(eng::Object* canvas, Arena& arena) {
    eng::Object* card = MenuRoot(canvas, arena, "Sub Menu", {1400, 800}, {0, -20}, Pos::right, Pos::right);
    eng::Text* title = nullptr;
    arenaui::TitleBand(card, "Race Arena", 640, 340, &title);
    arena.subMenuTitle = title;
    BuildStanding(card, arena);
    Arena* a = &arena;
    eng::Object* races = kit::Node(card, "Race Buttons", {420, 120}, {460, 420});
    kit::RaisedButton(races, "Ranked Race", "Ranked Race", {0, 110}, {440, 140},
                      {.face = palette::accent, .fontSize = 54, .firstSelection = true})
        ->onClick.AddListener([a] { a->RankedRace(); });
    kit::Label(races, "Hint", "Race a duck near your level", 28, {0, 14}, {440, 40}, palette::inkSoft);
    kit::Button(races, "Find a Friend", {0, -60}, {440, 90}, [a] { a->RaceFriends(); },
                {.background = palette::teal, .fontSize = 40});
    kit::Button(races, "Top Racers", {0, -170}, {440, 90}, [a] { a->TopRacers(); },
                {.background = palette::calm, .fontSize = 40});
    // Same place and size as the race group, so the two would overlap if both were active. Each
    // group marks its own first selection for the same reason: only the visible one should count.
    eng::Object* battles = kit::Node(card, "Battle Buttons", {420, 120}, {460, 420});
    kit::RaisedButton(battles, "Ranked Battle", "Ranked Battle", {0, 110}, {440, 140},
                      {.face = palette::accent, .fontSize = 54, .firstSelection = true})
        ->onClick.AddListener([a] { a->RankedBattle(); });
    kit::Label(battles, "Hint", "Battle a duck near your level", 28, {0, 14}, {440, 40}, palette::inkSoft);
    kit::Button(battles, "Find a Friend", {0, -60}, {440, 90}, [a] { a->BattleFriends(); },
                {.background = palette::teal, .fontSize = 40});
    kit::Button(battles, "Top Battlers", {0, -170}, {440, 90}, [a] { a->TopBattlers(); },
                {.background = palette::calm, .fontSize = 40});
    // The race group is the one left visible, in step with the title the card is built with.
    battles->SetActive(false);
    arena.raceMenu = races;
    arena.battleMenu = battles;
    kit::Button(card, "Back", {420, -270}, {300, 96}, [a] { a->Back(); }, {.background = palette::stop});
    arena.subMenu = card->Parent();
}

// Builds the three menus that interrupt the normal flow: a refused name, the name entry and the
// error. The first two slide like other cards, while the error menu is put together by hand.
void BuildNotices(eng::Object* canvas, Arena& arena) {
    Arena* a = &arena;
    eng::Object* banned = MenuRoot(canvas, arena, "Refused Name", {1000, 500}, {0, 0}, Pos::top, Pos::bottom);
    kit::Label(banned, "Title", "That name can't be used in the arena", 50, {0, 130}, {900, 80});
    kit::Label(banned, "Text", "Pick another name for your duck to enter.", 36, {0, 40}, {900, 60},
               palette::inkSoft);
    kit::RaisedButton(banned, "New Name", "Choose a new name", {0, -130}, {560, 140},
                      {.face = palette::accent, .fontSize = 50, .firstSelection = true})
        ->onClick.AddListener([a] { a->NewName(); });
    arena.bannedName = banned->Parent();

    eng::Object* entry = MenuRoot(canvas, arena, "Name Entry", {1000, 560}, {0, 0}, Pos::top, Pos::bottom);
    kit::Label(entry, "Title", "Your arena name", 56, {0, 180}, {900, 80});
    eng::Object* field = kit::Node(entry, "Name Field", {0, 50}, {620, 100});
    kit::Rounded(field, palette::white);
    auto* input = field->AddBehaviour<eng::InputField>();
    input->characterLimit = 14;
    eng::Text* typed = kit::Label(field, "Text", "", 48, {0, 0}, {580, 100}, palette::ink);
    // What the player types is shown literally, so markup typed into a name stays visible as
    // characters instead of changing the look of the text.
    typed->richText = false;
    typed->wrap = false;
    eng::Text* hint =
        kit::Label(field, "Placeholder", "Type a name", 48, {0, 0}, {580, 100}, palette::inkSoft);
    // The input field draws nothing by itself: it needs one text for what is typed and another for
    // the hint shown while it is empty.
    input->textComponent = typed;
    input->placeholder = hint;
    arena.nameInput = input;
    kit::RaisedButton(entry, "OK", "OK", {160, -150}, {280, 130},
                      {.face = palette::go, .fontSize = 56, .firstSelection = true})
        ->onClick.AddListener([a] { a->SetName(); });
    kit::Button(entry, "Back", {-160, -150}, {260, 100}, [a] { a->Back(); }, {.background = palette::stop});
    kit::Label(entry, "Hint", "Back on an empty name picks one for you", 28, {0, -240}, {900, 40},
               palette::inkSoft);
    arena.nameEntry = entry->Parent();

    // The error menu slides nowhere: it stands over whatever failed.
    eng::Object* root = kit::Node(canvas, "Error", {0, 0}, {1920, 1080});
    // The dimming sheet is made before the card so that it lies behind it and over the menus
    // underneath.
    kit::AddImage(kit::Fill(root, "Dim"), "", palette::dim);
    eng::Object* card = kit::Card(root, "Card", {0, 0}, {1000, 520});
    kit::Label(card, "Title", "The arena can't be reached", 54, {0, 150}, {900, 80});
    // The arena keeps this text, so the message can be replaced; the wording here is the default.
    arena.errorText = kit::Label(card, "Text", "Check your connection, then try again.", 36, {0, 50},
                                 {900, 60}, palette::inkSoft);
    kit::RaisedButton(card, "Back", "Try again", {0, -130}, {460, 140},
                      {.face = palette::accent, .fontSize = 52, .firstSelection = true})
        ->onClick.AddListener([a] { a->Back(); });
    // This root did not come from MenuRoot, so it has no animation group and has to be hidden here
    // by hand.
    root->SetActive(false);
    arena.error = root;
}

// The arena behaviour must exist before the builders run, since each of them writes its menus into
// it. The background is the canvas's first child, so that every menu lies over it.
void BuildArena(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    // Stretches the picture over the whole canvas; keeping its proportions could leave bare strips
    // at the edges on other screen shapes.
    kit::Picture(kit::Fill(canvas, "Background"), "Arena/Background")->preserveAspect = false;
    auto* arena = e.CreateObject("Arena")->AddBehaviour<Arena>();
    // Room for twelve groups up front. Up to that number, adding a menu doesn't move the groups
    // already stored; beyond it the vector reallocates, and pointers or references to earlier
    // groups become invalid.
    arena->uiAnimationGroups.reserve(12);
    BuildLoading(canvas, *arena);
    BuildMainMenu(canvas, *arena);
    BuildSubMenu(canvas, *arena);
    arenaui::BuildOpponentChoice(canvas, *arena);
    arenaui::BuildVenueChoices(canvas, *arena);
    arenaui::BuildLeaderboard(canvas, *arena);
    arenaui::BuildFriendSearch(canvas, *arena);
    arenaui::BuildBadgeMenu(canvas, *arena);
    // Built last, so that the error menu comes after all the other menus on the canvas and can
    // cover them.
    BuildNotices(canvas, *arena);
}
}  // namespace

ENG_SCENE("Arena", -1, BuildArena)

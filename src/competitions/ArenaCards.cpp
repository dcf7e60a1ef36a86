// The arena's card rows: three opponents to challenge, then three courses or three battle arenas.
// Every card is one button the pointer, the keyboard's arrows, a pad and a touch all reach.
#include "competitions/Arena.h"
#include "competitions/ArenaScene.h"
#include "core/ui/Kit.h"
#include "engine/ui/Widgets.h"
#include "looks/AvatarGenerator.h"

namespace arenaui {
namespace {
using Pos = UIAnimationGroup::Position;
// Centres of the three cards in a row. At 500 wide they stand 60 apart and reach x 810 on either
// side, inside the 1760-wide menu's 880.
constexpr float kCardX[] = {-560, 0, 560};
constexpr eng::Color kClear{1, 1, 1, 0};  // until the card is filled

// A rounded, pressable card; the first of a row is where the pad's cursor starts.
eng::Object* PressableCard(eng::Object* parent, std::string name, eng::Vec2 at, eng::Vec2 size, bool first) {
    // Image, button and selectable all share one object, so callers can fetch the ButtonDL from
    // the returned card. No listener is attached here. Pass first for a single card per menu.
    eng::Object* card = kit::Node(parent, std::move(name), at, size);
    eng::Image* face = kit::Rounded(card, palette::creamDeep);
    face->raycastTarget = true;
    auto* button = card->AddBehaviour<ButtonDL>();
    button->targetGraphic = face;
    button->colors.highlightedColor = palette::highlight;
    kit::MakeSelectable(card, first);
    return card;
}

// The callback keeps a raw pointer to the arena, so the arena must outlive the button.
eng::Object* BackButton(eng::Object* card, Arena& arena, float y) {
    Arena* a = &arena;
    return kit::Button(card, "Back", {0, y}, {300, 96}, [a] { a->Back(); }, {.background = palette::stop})
        ->ObjectPtr();
}

}  // namespace

// Each card has three sibling parts, a spinner, the duck's details and an "empty" note, so that
// each can be shown without the others. Cards are appended, so the function is meant to run once
// per arena.
void BuildOpponentChoice(eng::Object* canvas, Arena& arena) {
    eng::Object* menu =
        MenuRoot(canvas, arena, "Opponent Choice", {1760, 900}, {0, -20}, Pos::right, Pos::left);
    TitleBand(menu, "Choose an opponent", 760, 385, nullptr);

    // Level with the title at the menu's right, and hidden until there is a streak to show.
    eng::Object* streak = kit::Node(menu, "Win Streak", {760, 385}, {150, 150});
    kit::AddImage(streak, "Arena/StreakBadge", palette::gold)->raycastTarget = false;
    arena.winStreak.value = kit::Label(streak, "Value", "", 46, {0, -6}, {140, 80}, palette::ink);
    kit::Label(streak, "Caption", "streak", 24, {0, -52}, {140, 30}, palette::ink);
    arena.winStreak.gameObject = streak;
    // Ten tints kept with the badge; the first is the gold the picture is built with.
    arena.winStreak.colors = {palette::gold, palette::accent, palette::berry, palette::teal,  palette::calm,
                              palette::go,   palette::plum,   palette::stop,  palette::slate, palette::white};
    streak->SetActive(false);

    Arena* a = &arena;
    for (int k = 0; k < 3; ++k) {
        eng::Object* card =
            PressableCard(menu, "Opponent " + std::to_string(k + 1), {kCardX[k], -20}, {500, 640}, k == 0);
        // Both captures are by value, as the click comes long after the loop has ended. The number
        // k is also the card's index in arena.opponentChoices, because the cards are pushed in the
        // same order.
        card->Get<ButtonDL>()->onClick.AddListener([a, k] { a->ChooseOpponent(k); });
        // A local that is copied into the vector at the end of the loop body, so every handle has
        // to be set before the push_back.
        Arena::OpponentChoice choice;
        choice.loading = Spinner(card, {0, 40}, 120);
        eng::Object* main = kit::Node(card, "Main", {0, 0}, {500, 640});
        choice.avatarGenerator = Portrait(main, {0, 150}, 290, palette::cream);
        choice.name = PlainLabel(main, "Name", 44, {0, -40}, {470, 60}, palette::ink);
        choice.level = kit::Label(main, "Level", "", 32, {0, -95}, {470, 44}, palette::inkSoft);
        choice.difficulty = kit::Label(main, "Difficulty", "", 34, {0, -155}, {470, 50}, palette::ink);
        eng::Object* prize = kit::Node(main, "Prize", {0, -240}, {300, 70});
        kit::Rounded(prize, palette::cream);
        kit::Picture(kit::Node(prize, "Ticket", {-90, 0}, {64, 64}), "Ui/Tickets");
        choice.prizeText = kit::Label(prize, "Tickets", "", 40, {30, 0}, {170, 60}, palette::ink,
                                      eng::TextAnchor::MiddleLeft);
        choice.main = main;
        eng::Object* empty = kit::Node(card, "Empty", {0, 0}, {500, 640});
        kit::Label(empty, "Text", "No duck to meet here yet", 40, {0, 20}, {440, 140}, palette::inkSoft);
        choice.empty = empty;
        // With the details and the note both off, a fresh card shows just its spinner.
        main->SetActive(false);
        empty->SetActive(false);
        arena.opponentChoices.push_back(choice);
    }
    BackButton(menu, arena, -385);
    arena.opponentChoosing = menu->Parent();
}

// Builds two separate menus of the same shape, one for races and one for battles. Names and
// pictures stay blank and no click listener is attached here; each choice keeps its card in
// button, which is the object carrying the ButtonDL.
void BuildVenueChoices(eng::Object* canvas, Arena& arena) {
    eng::Object* courses =
        MenuRoot(canvas, arena, "Course Choice", {1760, 880}, {0, -20}, Pos::right, Pos::left);
    TitleBand(courses, "Choose a course", 760, 375, nullptr);
    for (int k = 0; k < 3; ++k) {
        eng::Object* card =
            PressableCard(courses, "Course " + std::to_string(k + 1), {kCardX[k], -10}, {500, 600}, k == 0);
        Arena::RaceChoice choice;
        // Starts as the card's own position, 0 to 2.
        choice.index = k;
        eng::Object* picture = kit::Node(card, "Picture", {0, 60}, {460, 440});
        kit::Rounded(picture, palette::sky);
        choice.bg = kit::Picture(kit::Fill(picture, "Background"), "", kClear);
        // Lets the picture stretch to the whole 460 by 440 frame instead of keeping its
        // proportions, which could leave bars at the edges.
        choice.bg.Get()->preserveAspect = false;
        choice.mg = kit::Picture(kit::Fill(picture, "Midground"), "", kClear);
        choice.mg.Get()->preserveAspect = false;
        eng::Object* preview = kit::Fill(picture, "Preview");
        auto* raw = preview->AddBehaviour<eng::RawImage>();
        // The preview covers the frame, so it must let presses through to the card's face.
        raw->raycastTarget = false;
        choice.race = raw;
        choice.name = kit::Label(card, "Name", "", 44, {0, -230}, {470, 70}, palette::ink);
        choice.button = card;
        arena.raceChoices.push_back(choice);
    }
    BackButton(courses, arena, -375);
    // As in the other builders, the stored menu is the parent of the card MenuRoot returns, since
    // that is what gets switched.
    arena.raceArenaChoosing = courses->Parent();

    eng::Object* arenas =
        MenuRoot(canvas, arena, "Arena Choice", {1760, 880}, {0, -20}, Pos::right, Pos::left);
    TitleBand(arenas, "Choose an arena", 760, 375, nullptr);
    for (int k = 0; k < 3; ++k) {
        eng::Object* card =
            PressableCard(arenas, "Arena " + std::to_string(k + 1), {kCardX[k], -10}, {500, 600}, k == 0);
        Arena::ArenaChoice choice;
        // This index is a size_t, unlike the loop's int, hence the cast.
        choice.index = static_cast<size_t>(k);
        eng::Object* picture = kit::Node(card, "Picture", {0, 60}, {460, 440});
        kit::Rounded(picture, palette::sky);
        choice.bg = kit::Picture(kit::Fill(picture, "Background"), "", kClear);
        choice.bg.Get()->preserveAspect = false;
        // A fixed strip and not a fill: 130 high around y -150, it spans -85 to -215 and so rests
        // just above the frame's lower edge at -220.
        choice.platform = kit::Picture(kit::Node(picture, "Platform", {0, -150}, {440, 130}), "", kClear);
        choice.name = kit::Label(card, "Name", "", 44, {0, -230}, {470, 70}, palette::ink);
        choice.button = card;
        arena.arenaChoices.push_back(choice);
    }
    BackButton(arenas, arena, -375);
    // Kept apart from raceArenaChoosing so that each kind of contest can open its own menu.
    arena.battleArenaChoosing = arenas->Parent();
}

}  // namespace arenaui

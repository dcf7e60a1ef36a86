// "Tournament": the venue's hub. A title band over four panels that take turns: the intro, the
// menu of the three rounds, the standings (a league table or the knockout bracket) and the
// champion's challenge.
#include <string>

#include "competitions/Tournament.h"
#include "core/input/GamepadSelectable.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"

namespace {
constexpr eng::Color kNight{0.2f, 0.17f, 0.3f, 1};
constexpr eng::Color kBoard{0.27f, 0.22f, 0.4f, 0.92f};

// The holder carries the frame colour and a child on top of it carries the picture. The RawImage
// and the AvatarGenerator share that child, and neither graphic takes pointer hits, so a portrait
// cannot block a control beneath it.
AvatarGenerator* Portrait(eng::Object* parent, std::string name, eng::Vec2 at, float side, eng::Color frame) {
    eng::Object* holder = kit::Node(parent, std::move(name), at, {side, side});
    kit::Rounded(holder, frame)->raycastTarget = false;
    eng::Object* shot = kit::Fill(holder, "Portrait");
    shot->Get<eng::RectTransform>()->Stretch({6, 6});
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    return shot->AddBehaviour<AvatarGenerator>();
}

// The object is returned rather than its image so that the caller can switch the whole mark on and
// off, as BuildBracket does.
eng::Object* Mark(eng::Object* parent, const char* name, const char* sprite, eng::Vec2 at, float side) {
    eng::Object* o = kit::Node(parent, name, at, {side, side});
    kit::Picture(o, sprite);
    return o;
}

void BuildIntro(Tournament& t, eng::Object* canvas) {
    t.intro = kit::Node(canvas, "Intro", {0, -40}, {1920, 900});
    eng::Object* card = kit::Panel(t.intro, {0, 40}, {1200, 460});
    t.introText = kit::Label(card, "Introduction", "", 54, {0, 70}, {1060, 260});
    // The button callbacks, here and in the other panels, copy this pointer and run long after the
    // builder has returned, so the hub must live as long as the canvas.
    Tournament* hub = &t;
    kit::Button(card, "START", {0, -130}, {440, 130}, [hub] { hub->StartButton(); },
                {.background = palette::go, .pulse = true, .firstSelection = true});
}

// Returns the button's object, which BuildMenu uses both as the hub's handle and as the parent of
// the marks.
eng::Object* MenuEntry(eng::Object* parent, const std::string& caption, eng::Vec2 at, eng::Color colour,
                       std::function<void()> press) {
    ButtonDL* b = kit::Button(parent, caption, at, {760, 150}, std::move(press),
                              {.background = colour, .fontSize = 58});
    return &b->GetObject();
}

void BuildMenu(Tournament& t, eng::Object* canvas) {
    t.menu = kit::Node(canvas, "Menu", {0, -40}, {1920, 900});
    Tournament* hub = &t;
    eng::Object* race =
        MenuEntry(t.menu, "RACE TOURNAMENT", {0, 220}, palette::accent, [hub] { hub->RaceButton(); });
    eng::Object* battle =
        MenuEntry(t.menu, "BATTLE TOURNAMENT", {0, 40}, palette::berry, [hub] { hub->BattleButton(); });
    eng::Object* champion =
        MenuEntry(t.menu, "CHAMPION", {0, -140}, palette::plum, [hub] { hub->ChampionButton(); });
    t.raceButton = race;
    t.battleButton = battle;
    t.championButton = champion;
    // The marks are children of their buttons, so they slide along with the menu. At x 330 a 96
    // wide tick ends at 378, just inside the button's half width of 380.
    t.raceTick = Mark(race, "Tick", "Ui/Tick", {330, 0}, 96);
    t.battleTick = Mark(battle, "Tick", "Ui/Tick", {330, 0}, 96);
    t.championTick = Mark(champion, "Tick", "Ui/Tick", {330, 0}, 96);
    t.championPadlock = Mark(champion, "Padlock", "Ui/Padlock", {-320, 0}, 96);
    kit::Button(t.menu, "LEAVE", {0, -340}, {380, 120}, [hub] { hub->Quit(); },
                {.background = palette::stop});
}

// Each row stands for a place, not for an entrant: the position text is fixed, while name, points
// and portrait are left blank to be filled in table order. The row count must match the size of
// the standings array.
void BuildLeaderboard(Tournament& t, eng::Object* board) {
    t.raceLeaderboard = kit::Node(board, "Race Leaderboard", {0, 0}, {1100, 640});
    static const char* kPlaces[] = {"1st", "2nd", "3rd", "4th", "5th"};
    for (int row = 0; row < 5; ++row) {
        // Rows are centred on 250, 125, 0, -125 and -250; with a height of 112 that leaves 13
        // between them.
        const float y = 250 - row * 125.0f;
        eng::Object* band =
            kit::Node(t.raceLeaderboard, "Row " + std::to_string(row + 1), {0, y}, {1060, 112});
        kit::Rounded(band, row == 0 ? eng::Color{0.45f, 0.36f, 0.62f, 1} : eng::Color{0.34f, 0.28f, 0.5f, 1})
            ->raycastTarget = false;
        Tournament::Standing& s = t.standings[static_cast<size_t>(row)];
        s.position = kit::Label(band, "Position", kPlaces[row], 50, {-440, 0}, {150, 100}, palette::white);
        s.avatar = Portrait(band, "Avatar", {-300, 0}, 100, palette::cream);
        s.vavoName = kit::Label(band, "Name", "", 46, {40, 0}, {520, 100}, palette::white,
                                eng::TextAnchor::MiddleLeft);
        s.vavoName->wrap = false;
        s.points = kit::Label(band, "Points", "", 50, {410, 0}, {220, 100}, palette::gold,
                              eng::TextAnchor::MiddleRight);
    }
}

eng::Image* Line(eng::Object* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* o = kit::Node(parent, name, at, size);
    eng::Image* image = kit::AddImage(o, "");
    image->raycastTarget = false;
    return image;
}

// A rising line from a duck's place with its elbow towards the pair's meeting point.
eng::Image* Elbow(eng::Object* parent, const std::string& name, eng::Vec2 from, float rise, float towardsX) {
    // Nodes are placed by their centre, so half the rise is added to start the line at from. A
    // lower line starts at y -175 and rises 80, so its centre is at -135 and its top at -95.
    eng::Image* up = Line(parent, name, {from.x, from.y + rise / 2}, {10, rise});
    // The extra 10 is the line's thickness, which fills the corners at both ends. From slot 0 at
    // -472.5 to its pair's middle at -405 the distance is 67.5 and the width 77.5.
    const float w = std::abs(towardsX - from.x) + 10;
    // The elbow is a child of the rising line, so its position is relative to that line's centre:
    // rise / 2 is the top, and the sign of the x difference turns it left or right.
    Line(&up->GetObject(), "Elbow", {(towardsX - from.x) / 2, rise / 2}, {w, 10});
    return up;
}

void BuildBracket(Tournament& t, eng::Object* board) {
    t.battleLeaderboard = kit::Node(board, "Battle Leaderboard", {0, 0}, {1100, 640});
    eng::Object* lines = kit::Node(t.battleLeaderboard, "Lines", {0, 0}, {1100, 640});
    // The four heights are the rows of the bracket from entrants to trophy. The 55 used below is
    // half a 110 portrait, so lines run from the top edge of one row to the bottom edge of the
    // next.
    constexpr float kSlotY = -230, kQuarterY = -40, kSemiY = 140, kFinalY = 280, kGap = 135;
    // Centres the eight slots on the board: slot 0 is at -472.5 and slot 7 at 472.5, with 25
    // between neighbouring portraits.
    const auto slotX = [](int j) { return -472.5f + kGap * j; };
    for (int j = 0; j < 8; ++j) {
        // Integer division finds the even slot of the pair. For j = 5 it gives slots 4 and 5, at
        // 67.5 and 202.5, whose middle is 135.
        const float pairMid = (slotX(j / 2 * 2) + slotX(j / 2 * 2 + 1)) / 2;
        t.lowerBrackets.push_back(Elbow(lines, "Lower " + std::to_string(j), {slotX(j), kSlotY + 55},
                                        kQuarterY - kSlotY - 55 - 55, pairMid));
    }
    for (int k = 0; k < 4; ++k) {
        const float x = (slotX(2 * k) + slotX(2 * k + 1)) / 2;
        // The four places come out at x -405, -135, 135 and 405, each above the middle of its
        // pair. They must be filled before the next two loops, which read them.
        t.quarterFinalPositions[static_cast<size_t>(k)] = {x, kQuarterY};
    }
    for (int k = 0; k < 4; ++k) {
        const float x = t.quarterFinalPositions[static_cast<size_t>(k)].x;
        // The same pairing one round up: k = 3 joins places 2 and 3, at 135 and 405, so its elbow
        // points to 270.
        const float mid = (t.quarterFinalPositions[static_cast<size_t>(k / 2 * 2)].x +
                           t.quarterFinalPositions[static_cast<size_t>(k / 2 * 2 + 1)].x) /
                          2;
        t.midBrackets.push_back(
            Elbow(lines, "Mid " + std::to_string(k), {x, kQuarterY + 55}, kSemiY - kQuarterY - 110, mid));
    }
    for (int k = 0; k < 2; ++k) {
        // The two semi-final places land at x -270 and 270, the points the middle elbows aim for.
        t.semiFinalPositions[static_cast<size_t>(k)] = {
            (t.quarterFinalPositions[static_cast<size_t>(2 * k)].x +
             t.quarterFinalPositions[static_cast<size_t>(2 * k + 1)].x) /
                2,
            kSemiY};
    }
    // Both elbows run to x 0 and meet at y 240, inside the trophy's square, which reaches from 225
    // to 335.
    for (int k = 0; k < 2; ++k)
        t.upperBrackets.push_back(Elbow(lines, "Upper " + std::to_string(k),
                                        {t.semiFinalPositions[static_cast<size_t>(k)].x, kSemiY + 55},
                                        kFinalY - kSemiY - 95, 0));
    Mark(t.battleLeaderboard, "Trophy", "Items/Trophy", {0, kFinalY}, 110);
    for (int j = 0; j < 8; ++j) {
        eng::Object* slot =
            kit::Node(t.battleLeaderboard, "Entrant " + std::to_string(j), {slotX(j), kSlotY}, {110, 110});
        t.avatarSlots[static_cast<size_t>(j)] = slot;
        // Slot 0 alone gets the gold frame, in keeping with vavoInfos, where the player comes
        // first.
        t.avatars[static_cast<size_t>(j)] =
            Portrait(slot, "Avatar", {}, 110, j == 0 ? palette::gold : palette::cream);
        // The mark belongs to the slot, so it follows when the slot is moved, and it stays hidden
        // until the entrant is out.
        eng::Object* ko = Mark(slot, "Knocked Out", "Competitions/Tournament/Knocked Out", {0, 0}, 96);
        ko->SetActive(false);
        t.knockedOut[static_cast<size_t>(j)] = ko;
    }
}

// The league table and the bracket are built over the same inner area, and neither is hidden here,
// so one has to be switched off before the panel is read.
void BuildStandings(Tournament& t, eng::Object* canvas) {
    t.standingsPanel = kit::Node(canvas, "Standings", {0, -40}, {1920, 900});
    eng::Object* board = kit::Node(t.standingsPanel, "Board", {-250, 0}, {1160, 760});
    kit::Rounded(board, kBoard)->raycastTarget = false;
    t.standingsTitle = kit::Label(board, "Title", "", 56, {0, 330}, {1000, 80}, palette::gold);
    eng::Object* inner = kit::Node(board, "Inner", {0, -40}, {1100, 640});
    BuildLeaderboard(t, inner);
    BuildBracket(t, inner);
    Tournament* hub = &t;
    for (int k = 0; k < 3; ++k) {
        // The caption counts from 1 but the callback passes k from 0. Capturing k by value gives
        // each button its own round. The centres are at 230, 60 and -110, which leaves 30 between
        // buttons.
        ButtonDL* b = kit::Button(t.standingsPanel, "ROUND " + std::to_string(k + 1), {640, 230 - 170.0f * k},
                                  {420, 140}, [hub, k] { hub->StandingsButton(k); },
                                  {.background = palette::go, .fontSize = 54});
        t.roundButtons[static_cast<size_t>(k)] = &b->GetObject();
        t.roundLabels[static_cast<size_t>(k)] = b->GetObject().GetInChildren<eng::Text>();
    }
    // This goes through GiveUpButton, unlike the menu's LEAVE, which calls Quit directly. The
    // caption is kept in quitLabel so that its wording can change.
    ButtonDL* quit = kit::Button(t.standingsPanel, "QUIT", {640, -320}, {420, 120},
                                 [hub] { hub->GiveUpButton(); }, {.background = palette::stop});
    t.quitLabel = quit->GetObject().GetInChildren<eng::Text>();
}

// The portrait fills the left of the card, from x -640 to -160, and the texts and buttons share a
// column centred on 240. Name and description start blank, as the champion depends on the venue.
void BuildChampion(Tournament& t, eng::Object* canvas) {
    t.championMenu = kit::Node(canvas, "Champion", {0, -40}, {1920, 900});
    eng::Object* card = kit::Panel(t.championMenu, {0, 0}, {1400, 700});
    t.championPortrait = Portrait(card, "Champion Portrait", {-400, 20}, 480, palette::gold);
    t.championName = kit::Label(card, "Name", "", 80, {240, 200}, {760, 110}, palette::plum);
    t.championDescription = kit::Label(card, "Description", "", 44, {240, 40}, {760, 200});
    Tournament* hub = &t;
    kit::Button(card, "CHALLENGE", {240, -150}, {460, 130}, [hub] { hub->ChampionStartButton(); },
                {.background = palette::go, .pulse = true, .firstSelection = true});
    kit::Button(card, "BACK", {240, -290}, {300, 100}, [hub] { hub->BackButton(); },
                {.background = palette::stop});
}

void BuildTournament(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kNight);
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    // The hub has to exist before the panels, because their builders store pointers in it and hand
    // it to the button callbacks.
    auto* hub = screen.mainCamera->GetObject().AddBehaviour<Tournament>();
    eng::Object* canvas = screen.canvas;
    // The band hangs on the canvas and not on a panel, so the title stays still while panels slide
    // beneath it.
    eng::Object* band = kit::Node(canvas, "Title Band", {0, 470}, {1920, 140});
    kit::Rounded(band, palette::plum)->raycastTarget = false;
    hub->titleText =
        kit::Label(band, "Title", "EGG ISLAND TOURNAMENT", 78, {0, 0}, {1700, 120}, palette::white);
    BuildIntro(*hub, canvas);
    BuildMenu(*hub, canvas);
    BuildStandings(*hub, canvas);
    BuildChampion(*hub, canvas);
    using P = UIAnimationGroup::Position;
    // The groups copy the panel pointers, which are null until the builders above have run. The
    // four panels share one resting position, so a new panel needs a group of its own here to take
    // its turn.
    hub->introAnimation.animations = {{hub->intro, P::right, P::left}};
    hub->menuAnimation.animations = {{hub->menu, P::right, P::left}};
    hub->standingsAnimation.animations = {{hub->standingsPanel, P::right, P::left}};
    hub->championAnimation.animations = {{hub->championMenu, P::right, P::left}};
}
}  // namespace

// The scene name must stay equal to the string that CloseTournament returns, since the transition
// finds the scene by it.
ENG_SCENE("Tournament", -1, BuildTournament)

// The race's screen, laid out on the 1920 x 1080 reference canvas.
#include "competitions/Race.h"
#include "competitions/RaceProps.h"
#include "competitions/RaceScene.h"
#include "core/ui/Kit.h"

namespace {
using kit::Label;
using kit::Node;

// Anchors and pivot share one point, so position is the gap between the box's corner and the same
// corner of the parent. With anchor {0, 1} and position {40, -30}, the box's top left lies 40
// right of and 30 below the canvas's top left.
eng::Object* Corner(eng::Object* parent, const char* name, eng::Vec2 anchor, eng::Vec2 position,
                    eng::Vec2 size) {
    eng::Object* o = Node(parent, name, position, size);
    auto* rect = o->Get<eng::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    return o;
}

// A filled image shows its value by how much of it is drawn, so the rectangle keeps the strip's
// full size. It takes no raycasts, so a tap on the bar is not caught by it.
eng::Image* Bar(eng::Object* parent, const char* name, eng::Color colour) {
    eng::Object* o = kit::Fill(parent, name);
    auto* image = kit::AddImage(o, "Ui/Rounded", colour, false);
    image->type = eng::ImageType::Filled;
    image->fillMethod = eng::FillMethod::Horizontal;
    image->raycastTarget = false;
    return image;
}

// Looks the race up when the button is pressed, not when it is built, because Race::instance is
// set only in Race::Awake. Without a race the press does nothing.
void CallRace(void (Race::*method)()) {
    if (Race* race = Race::instance.Get()) (race->*method)();
}
}  // namespace

// Has to run before Race::Awake, which writes the rush prompt and recolours the texts through
// these handles.
void RaceScreen::Apply(Race& race) const {
    race.tapToRush = tapToRush;
    race.hudCaptions = captions;
    race.raceEnding = raceEnding;
    race.position = position;
    race.raceEndingObject = raceEndingObject;
    race.countdown = countdown;
    race.quitButton = quitButton;
    race.energyBar = energyBar;
    race.energyBar2 = energyBar2;
    race.energyBarB = energyBarB;
    race.energyBarB2 = energyBarB2;
    race.bannedClickAreas = {{pauseBottomLeft, pauseTopRight}};
}

// Builds the objects and returns handles to them; no Race is needed until Apply.
RaceScreen BuildRaceScreen(eng::Engine& e, const eng::ScreenSetup& screen) {
    RaceScreen out;
    eng::Object* canvas = screen.canvas;

    // Two bars, each named: the energy the duck runs on (each rush spends some), and the rush it
    // is on (it runs down to the energy; at zero the duck falls asleep).
    eng::Object* bars = Corner(canvas, "Energy", {0, 1}, {40, -30}, {620, 150});
    auto strip = [&](const char* name, float y) {
        eng::Object* o = Node(bars, name, {85, y}, {450, 38});
        kit::AddImage(o, "Ui/Rounded", palette::ink.WithAlpha(0.55f), true)->raycastTarget = false;
        return o;
    };
    eng::Object* energyStrip = strip("Energy Bar", 30);
    out.energyBar = Bar(energyStrip, "Energy", palette::good);
    out.energyBar2 = Bar(energyStrip, "Energy Over", {0.95f, 0.95f, 0.5f, 0.9f});
    eng::Object* rushStrip = strip("Rush Bar", -30);
    out.energyBarB = Bar(rushStrip, "Rush", palette::white.WithAlpha(0.5f));
    out.energyBarB2 = Bar(rushStrip, "Rush Over", palette::white.WithAlpha(0.35f));
    // Measured from the strip's centre, a caption spans -385 to -235 and the strip begins at -225,
    // which leaves a gap of 10.
    out.captions = {Label(energyStrip, "Caption", "ENERGY", 30, {-310, 0}, {150, 40}, palette::ink,
                          eng::TextAnchor::MiddleLeft),
                    Label(rushStrip, "Caption", "RUSH", 30, {-310, 0}, {150, 40}, palette::ink,
                          eng::TextAnchor::MiddleLeft)};

    out.position = Label(Corner(canvas, "Place", {1, 1}, {-200, -30}, {300, 150}), "Text",
                         "1<size=50>st</size>", 110, {0, 0}, {300, 150}, palette::ink);
    out.tapToRush = Label(Corner(canvas, "Rush Prompt", {0.5f, 0}, {0, 40}, {900, 80}), "Text", "TAP TO RUSH",
                          48, {0, 0}, {900, 80}, palette::ink);

    eng::Object* ending = Node(canvas, "Race Ending", {0, 250}, {900, 120});
    // The notice has two handles: the label for its words and colour, and the object around it for
    // showing and hiding.
    out.raceEnding = Label(ending, "Text", "Race ending in 3...", 70, {0, 0}, {900, 120}, palette::ink);
    ending->SetActive(false);
    out.raceEndingObject = ending;

    // Starts out of sight: its right edge is at -2750, while the canvas ends at -960.
    eng::Object* countdown = Node(canvas, "Countdown", {-3000, 0}, {500, 300});
    kit::Rounded(countdown, palette::cream.WithAlpha(0.9f))->raycastTarget = false;
    Label(countdown, "Number", "3", 200, {0, 0}, {500, 300});
    countdown->AddBehaviour<Countdown>();
    out.countdown = countdown;

    eng::Object* corner = Corner(canvas, "Buttons", {1, 1}, {-20, -190}, {360, 110});
    kit::PillButton(corner, "Pause", "II", {-90, 0}, {150, 100}, palette::calm,
                    [] { CallRace(&Race::Pause); });
    eng::Button* quit = kit::PillButton(corner, "Quit", "QUIT", {80, 0}, {170, 100}, palette::stop,
                                        [] { CallRace(&Race::Quit); });
    out.quitButton = &quit->GetObject();
    // Viewport rectangle around the button box, counted from the bottom left. The box lies 20 to
    // 380 units from the right edge and 190 to 300 from the top; the rectangle runs from the right
    // edge to 380 and from 180 to 320. Move or resize the box and these numbers must follow.
    out.pauseBottomLeft = {1 - 380.0f / 1920, 1 - 320.0f / 1080};
    out.pauseTopRight = {1, 1 - 180.0f / 1080};

    eng::Object* sleep = Node(canvas, "Sleep Notice", {0, 0}, {900, 520});
    kit::Rounded(sleep, palette::cream);
    Label(sleep, "Title", "Out of rush!", 80, {0, 150}, {860, 120});
    Label(sleep, "Body", "Your duck fell asleep on the course.", 40, {0, 40}, {860, 80}, palette::ink,
          eng::TextAnchor::MiddleCenter, false);
    kit::PillButton(sleep, "Retry", "RETRY", {-180, -140}, {300, 110}, palette::go,
                    [] { CallRace(&Race::Retry); });
    kit::PillButton(sleep, "Quit", "QUIT", {180, -140}, {300, 110}, palette::stop,
                    [] { CallRace(&Race::Quit); });
    // Stays hidden until RaceVavo::ShowSleepMessage switches it on. Apply does not pass this
    // handle to the race; the racer holds its own.
    sleep->SetActive(false);
    out.sleepMessage = sleep;
    (void)e;
    return out;
}

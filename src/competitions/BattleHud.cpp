// The battle's interface: the two health and special bars, the knock-out sign, the pause button, the
// timing game's display and the opening panel.
#include "competitions/BattleHud.h"

#include "competitions/Battle.h"
#include "competitions/BattleIntro.h"
#include "core/ui/Kit.h"
#include "engine/render/Render.h"
#include "shop/BagState.h"

namespace {
using kit::Label;
using kit::Node;

constexpr eng::Color kBarBack = palette::night.WithAlpha(0.85f);

// A bar growing from its own edge: the left side's from the left, the right side's from the right.
eng::RectTransform* Bar(eng::Object* parent, const char* name, eng::Vec2 at, eng::Vec2 size,
                        eng::Color colour, bool fromRight) {
    // Anchor and pivot sit on the same edge, so code that changes the bar's width moves the far
    // end and leaves this edge in place.
    eng::Object* o = Node(parent, name, at, size);
    auto* rect = o->Get<eng::RectTransform>();
    rect->SetAnchors({fromRight ? 1.0f : 0.0f, 0.5f}, {fromRight ? 1.0f : 0.0f, 0.5f});
    rect->pivot = {fromRight ? 1.0f : 0.0f, 0.5f};
    kit::AddImage(o, "Ui/Rounded", colour, true)->raycastTarget = false;
    return rect;
}

// Builds one duck's half of the display and stores the parts in v, where the battle finds them to
// update. The two sides differ by sign, text alignment and the edge their bars grow from.
void SideHud(eng::Object* topUI, Battle::Vavo& v, bool right) {
    const float sign = right ? 1.0f : -1.0f;
    eng::Object* side = Node(topUI, right ? "Enemy HUD" : "Player HUD", {sign * 520, -150}, {700, 230});
    auto* rect = side->Get<eng::RectTransform>();
    // Anchored to the middle of the top edge, so the position above means 520 to the side and 150
    // down from there.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    const eng::TextAnchor align = right ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleLeft;
    v.nameText = Label(side, "Name", "", 54, {0, 80}, {660, 70}, palette::cream, align);

    eng::Object* hp = Node(side, "HP", {0, 5}, {655, 105});
    kit::AddImage(hp, "Ui/Rounded", kBarBack, true)->raycastTarget = false;
    // Moves the bars inwards from their edge. The frame is 655 wide and a full bar 635, so 10
    // leaves an equal gap at both ends.
    const float inset = right ? -10.0f : 10.0f;
    v.redBar = Bar(hp, "Red", {inset, 0}, {635, 93}, palette::bad, right);
    v.greenBar = Bar(hp, "Green", {inset, 0}, {635, 93}, palette::good, right);
    // Starts with no width, unlike red and green, so it stays unseen until it is widened.
    v.yellowBar = Bar(hp, "Yellow", {inset, 0}, {0, 93}, palette::gold, right);
    v.hpText = Label(hp, "HP Text", "", 58, {0, 0}, {600, 93}, palette::cream, eng::TextAnchor::MiddleCenter);

    eng::Object* special = Node(side, "Special", {right ? 100.0f : -100.0f, -82}, {455, 60});
    kit::AddImage(special, "Ui/Rounded", kBarBack, true)->raycastTarget = false;
    v.blueBar = Bar(special, "Blue", {inset * 0.6f, 0}, {0, 50}, {0.25f, 0.6f, 1, 1}, right);
    // The scale lets blueBar be sized in units where 628 fills the frame: 628 * 455 / 628 = 455.
    // Code that sets its width must use those units, not the frame's own.
    v.blueBar->GetObject().SetLocalScale({455.0f / 628.0f, 50.0f / 78.5f, 1});
    v.blueBarImage = v.blueBar->GetObject().Get<eng::Image>();
    v.specialText = Label(special, "Special Text", "0", 40, {0, 0}, {420, 60}, palette::cream);
}

// Rings share one centre, 40 above the middle, so the two circles of the timing game stay
// concentric when their sizes differ.
eng::Object* Ring(eng::Object* parent, const char* name, float size, eng::Color colour) {
    eng::Object* o = Node(parent, name, {0, 40}, {size, size});
    kit::AddImage(o, "Battle/Ring", colour)->raycastTarget = false;
    return o;
}
}  // namespace

// Builds the interface and hands its parts to the battle through plain pointers. The bars, the
// knock-out sign, the hypno picture and the special display start inactive and wait for other code
// to switch them on.
void BuildBattleHud(Battle& battle, eng::Object* canvas) {
    eng::Object* ui = kit::Fill(canvas, "Battle UI");
    battle.ui = ui;
    eng::Object* top = kit::Fill(ui, "Top UI");
    battle.topUI = top;
    SideHud(top, battle.player, false);
    SideHud(top, battle.enemy, true);
    top->SetActive(false);

    // The battle is looked up when the button is pressed, not captured now, so a press with no
    // current battle does nothing.
    eng::Button* pause = kit::PillButton(ui, "Pause Button", "II", {0, -90}, {120, 120}, palette::cream, [] {
        if (Battle* b = Battle::instance.Get()) b->Pause();
    });
    auto* pr = pause->GetObject().Get<eng::RectTransform>();
    pr->SetAnchors({0.5f, 1}, {0.5f, 1});
    battle.pauseButton = &pause->GetObject();

    eng::Object* ko = Node(ui, "KO", {0, 60}, {1000, 400});
    // Made before the gold text and shifted by 10 and -12, so it reads as a shadow behind it.
    Label(ko, "Shadow", "K.O.!", 300, {10, -12}, {1000, 400}, {0.2f, 0.05f, 0.1f, 0.7f});
    Label(ko, "Text", "K.O.!", 300, {0, 0}, {1000, 400}, palette::gold);
    ko->SetActive(false);
    battle.ko = ko;

    // A child of the canvas and not of the battle UI, so switching that UI off does not hide it.
    eng::Object* hypno = Node(canvas, "Hypno", {0, 0}, {2400, 2400});
    // The alpha starts at 0, so activating the object is not enough to show it; the colour must be
    // raised as well.
    kit::AddImage(hypno, "Battle/Hypno", {1, 1, 1, 0})->raycastTarget = false;
    hypno->SetActive(false);
    battle.hypnoEffect = hypno;

    // A reference, so the assignments below fill the battle's own display and not a copy.
    Battle::SpecialDisplay& d = battle.specialDisplay;
    eng::Object* display = kit::Fill(canvas, "Special Display");
    d.gameObject = display;
    d.blur = kit::Blur(display, palette::white);
    eng::Object* dim = kit::Fill(display, "Dim");
    d.bg = kit::AddImage(dim, "", {0, 0, 0, 0});
    // Both rings start at the same size, 260; this one takes its colour from the display's waiting
    // colour.
    d.targetCircle = Ring(display, "Target Circle", 260, d.waitingColour);
    d.circle = Ring(display, "Circle", 260, {1, 1, 1, 0.9f});
    d.instructions = Label(display, "Instructions", "", 80, {0, -260}, {1400, 120}, palette::cream);
    display->SetActive(false);
}

// Creates the panel's layout and fills the pointers of its EnemyApproaching behaviour. The icon
// rows and the weapon picture are left empty here.
void BuildOpeningPanel(Battle& battle, eng::Object* canvas) {
    eng::Object* root = kit::Fill(canvas, "Enemy Approaching");
    auto* panel = root->AddBehaviour<EnemyApproaching>();
    battle.openingPanel = root;
    eng::Object* main = Node(root, "Main", {0, -40}, {1100, 760});
    kit::Rounded(main, palette::cream);
    panel->main = main;
    // The name is read once, while the panel is built, so it must be set beforehand. An empty name
    // gives "A duck wants to battle!".
    Label(main, "Title",
          (Battle::enemyName.empty() ? std::string("A duck") : Battle::enemyName) + " wants to battle!", 70,
          {0, 310}, {1040, 100});

    const char* rows[3] = {"Attacks with", "Weak to", "Resists"};
    // Runs parallel to the row labels, so both arrays must keep the same order or icons would
    // appear beside the wrong words.
    eng::Object** targets[3] = {&panel->attackElementsTransform, &panel->weaknessElementsTransform,
                                &panel->resistenceElementsTransform};
    for (int i = 0; i < 3; ++i) {
        // Rows are 130 apart, at heights 170, 40 and -90.
        const float y = 170 - i * 130.0f;
        Label(main, rows[i], rows[i], 54, {-250, y}, {460, 100}, palette::ink, eng::TextAnchor::MiddleRight);
        *targets[i] = Node(main, std::string(rows[i]) + " Icons", {70, y}, {100, 100});
    }
    eng::Object* weapon = Node(main, "Weapon Icon", {380, 40}, {200, 200});
    panel->weaponIcon = kit::AddImage(weapon, "");
    panel->weaponIcon->preserveAspect = true;

    // Label returns the text, but the panel keeps the object that carries it, so the whole line
    // can be switched on or off. The same goes for the next notice.
    panel->resistanceNotification =
        &Label(main, "Resisted", "Your weapon is resisted!", 42, {0, -150}, {1000, 60}, palette::stop)
             ->GetObject();
    panel->attackNotification =
        &Label(main, "Weak", "Their weapon hits your weakness!", 42, {0, -205}, {1000, 60}, palette::stop)
             ->GetObject();
    // The loop casts the index to Items::Element, so this order must match the enum's values; a
    // swapped pair would show the wrong icon for both elements.
    const char* names[5] = {"None", "Water", "Ice", "Fire", "Electricity"};
    for (int e = 0; e < 5; ++e)
        panel->elementIcons.push_back(
            {static_cast<Items::Element>(e), std::string("Battle/Elements/") + names[e]});

    // Menu buttons of the game's own kind, so keys and pads reach them as well as the pointer;
    // FIGHT! is where the cursor starts.
    ButtonDL* fight = kit::RaisedButton(main, "Fight", "FIGHT!", {140, -300}, {400, 130},
                                        {.face = palette::go, .fontSize = 60, .firstSelection = true});
    // Finds the battle at the moment of the click, as the pause button does.
    fight->onClick.AddListener([] {
        if (Battle* b = Battle::instance.Get()) b->Fight();
    });
    // The bag covers the panel, so the duck can change its gear before the fight.
    eng::ObjectRef panelMain(main);
    ButtonDL* bag = kit::RaisedButton(main, "Bag", "BAG", {-250, -300}, {280, 130},
                                      {.face = palette::accent, .fontSize = 56});
    // Keeps an ObjectRef to the panel instead of a bare pointer, and resolves it when the button
    // is clicked.
    bag->onClick.AddListener([panelMain] { BagState::Open(panelMain.Get()); });
}

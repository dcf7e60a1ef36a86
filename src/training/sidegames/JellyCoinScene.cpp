// "JellyCoin": the thrower's slingshot on the left, a tall board of pegs on the right with six prize
// slots along its foot, the pole at x 0 between them. Which of the three boards shows depends on
// where on the overworld the duck stood.
#include <string>

#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoCreateWidgets.h"
#include "training/sidegames/JellyCoin.h"
#include "training/sidegames/SoftCoin.h"

namespace jelly_scene {
// The coin's root and its parts must both carry this layer, because it is assigned object by
// object in BuildJellyCoin.
constexpr int kCoinLayer = 21;  // the coin's parts never collide with each other
// Slot i spans kSlotLeft + 1.4 * i to one width further, so slot 0 runs from 0.4 to 1.8 and the
// last one ends at kRightWall, 0.4 + 1.4 * 6 = 8.8. Dividers, prize points, floor and wall are all
// placed from these numbers, so changing one moves them together.
constexpr float kSlotLeft = 0.4f, kSlotWidth = 1.4f;
constexpr int kSlots = 6;
constexpr float kRightWall = kSlotLeft + kSlotWidth * kSlots;

enum class Kind { coins, tickets, jelly, levels, item };
// An amount of 0 means the kind has no number to show: Point then leaves out the figure and
// centres a larger icon on the plate. Only coins and tickets read the amount as their payout.
struct Slot {
    Kind kind;
    int amount = 0;
};
// One row of data per board. The slots are listed left to right, and the row's position in kBoards
// also picks the background picture and the order in machine->levels, so reordering rows changes
// both.
struct BoardPlan {
    const char* name;
    eng::Color wood, peg;
    float pegSpacing, rowGap;
    Slot slots[kSlots];
};
// South boards pay smaller prizes than the city heights.
const BoardPlan kBoards[] = {
    {"Meadow Board",
     {0.45f, 0.7f, 0.35f, 1},
     {1, 0.97f, 0.9f, 1},
     1.4f,
     1.35f,
     {{Kind::coins, 25},
      {Kind::tickets, 10},
      {Kind::levels},
      {Kind::jelly},
      {Kind::item},
      {Kind::coins, 60}}},
    {"Seaside Board",
     {0.25f, 0.55f, 0.8f, 1},
     {1, 0.97f, 0.9f, 1},
     1.4f,
     1.25f,
     {{Kind::tickets, 15},
      {Kind::coins, 60},
      {Kind::jelly},
      {Kind::levels},
      {Kind::item},
      {Kind::coins, 120}}},
    {"Heights Board",
     {0.5f, 0.35f, 0.75f, 1},
     {1, 0.93f, 0.8f, 1},
     1.4f,
     1.2f,
     {{Kind::coins, 120},
      {Kind::item},
      {Kind::tickets, 25},
      {Kind::jelly},
      {Kind::levels},
      {Kind::coins, 250}}},
};

// Shared helper for a plain sprite object. The scale goes on the object itself, so it also affects
// colliders or children added to it later; a null parent is used for things that belong to no
// board.
eng::SpriteRenderer* Art(eng::Engine& e, eng::Object* parent, const std::string& name,
                         const std::string& sprite, eng::Vec2 at, float scale, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at, 0});
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

// A solid bar drawn with the rounded kit art, its collider matching.
void Bar(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec2 centre, eng::Vec2 size,
         eng::Color colour, int order = 5) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({centre, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Ui/Rounded");
    // Sliced drawing takes its dimensions from size while the object keeps scale 1, so the rounded
    // corners don't stretch on long bars and the same size can go straight to the collider.
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = size;
    r->color = colour;
    r->sortingOrder = order;
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(size);
}

void Peg(eng::Engine& e, eng::Object* parent, eng::Vec2 at, eng::Color tint) {
    eng::SpriteRenderer* r = Art(e, parent, "Peg", "JellyCoin/Peg", at, 1, 6);
    r->color = tint;
    // The radius is in the object's local units and matches world units because Art was called
    // with scale 1.
    r->GetObject().AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.16f);
    r->GetObject().Get<eng::CircleCollider2D>()->SetMaterial({0.2f, 0.45f, "Peg"});
}

// Builds a message from the named asset, or an empty one if the asset isn't found, so callers
// always get a non-null pointer. It works on a copy, since writing the subtitle into the loaded
// asset would change it for every other user.
std::shared_ptr<MessageInfo> Message(const std::string& name, const std::string& subtitle = {}) {
    auto base = eng::GetAssets().Load<MessageInfo>("Messages/Jelly/" + name);
    auto info = base ? std::make_shared<MessageInfo>(*base) : std::make_shared<MessageInfo>();
    if (!subtitle.empty()) {
        // front() on an empty vector is undefined, so a message without an icon area gets one
        // first.
        if (info->iconArea.empty()) info->iconArea.emplace_back();
        info->iconArea.front().iconSubtitle = subtitle;
    }
    return info;
}

const char* IconOf(Kind kind) {
    switch (kind) {
        case Kind::coins:
            return "CoinGold";
        case Kind::tickets:
            return "Arcade Ticket";
        case Kind::jelly:
            return "JellyCoin/Coin";
        case Kind::levels:
            return "Ui/Star";
        case Kind::item:
            return "Ui/Gift Icon";
    }
    // Reached only by a value outside the enum; a new Kind needs its own case above and another in
    // Point.
    return "Ui/Star";
}

// Makes one prize point: the flags and amounts that JellyCoin::GivePrize later reads, the message
// that goes with the win, and the plate with its icon. Exactly one prize flag is set per point, as
// GivePrize pays for the first flag it finds and ignores the rest.
JellyWinPoint* Point(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec2 at, Slot slot) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at, 0});
    auto* p = o->AddBehaviour<JellyWinPoint>();
    switch (slot.kind) {
        case Kind::coins:
            p->coins = true;
            p->coinAmount = slot.amount;
            p->messageInfo = Message("Coins", std::to_string(slot.amount) + " COINS");
            break;
        case Kind::tickets:
            p->tickets = true;
            p->ticketAmount = slot.amount;
            p->messageInfo = Message("Tickets", std::to_string(slot.amount) + " TICKETS");
            break;
        case Kind::jelly:
            p->jellyCoin = true;
            p->messageInfo = Message("Jelly Coin");
            break;
        case Kind::levels:
            p->random3Levels = true;
            p->messageInfo = Message("Levels");
            break;
        case Kind::item:
            p->item = true;
            // Not a ticket prize in itself: GivePrize pays these 10 when no item is left and no
            // ticket point can be found.
            p->ticketAmount = 10;
            p->messageInfo = Message("Item");
            break;
    }
    // The plate above the slot shows what it pays.
    eng::SpriteRenderer* plate = Art(e, o, "Plate", "Ui/Rounded", {0, 1.02f}, 1, 7);
    plate->drawMode = eng::SpriteDrawMode::Sliced;
    // The plate is 1.15 wide and the room between two dividers is 1.4 - 0.16 = 1.24, so it fits
    // without touching them.
    plate->size = {1.15f, 1.0f};
    plate->color = {1, 0.97f, 0.9f, 0.92f};
    eng::SpriteRenderer* icon =
        Art(e, o, "Icon", IconOf(slot.kind), {0, slot.amount > 0 ? 1.2f : 1.02f}, 1, 8);
    const eng::Vec2 size = icon->sprite ? icon->sprite->Size() : eng::Vec2{1, 1};
    // Scales the icon so that its longer side comes out at 0.45, or 0.6 when no number shares the
    // plate. A 3 by 1.5 sprite with an amount gets 0.45 / 3 = 0.15 and draws 0.45 by 0.225. The
    // 0.01 floor avoids dividing by zero for an empty sprite.
    const float fit = (slot.amount > 0 ? 0.45f : 0.6f) / std::max(0.01f, std::max(size.x, size.y));
    icon->GetObject().SetLocalScale({fit, fit, 1});
    if (slot.amount > 0) {
        eng::Object* label = e.CreateObject("Amount", o);
        label->SetLocalPosition({0, 0.78f, 0});
        // Canvas units are shrunk a hundredfold, so the 140 by 40 rectangle covers 1.4 by 0.4
        // world units and the text can use an ordinary font size. Sorting order 9 puts it above
        // the plate (7) and the icon (8).
        label->SetLocalScale({0.01f, 0.01f, 1});
        auto* canvas = label->AddBehaviour<eng::Canvas>();
        canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
        canvas->sortingOrder = 9;
        label->AddBehaviour<eng::RectTransform>()->sizeDelta = {140, 40};
        eng::Object* line = e.CreateObject("Text", label);
        line->AddBehaviour<eng::RectTransform>()->Stretch();
        auto* t = line->AddBehaviour<eng::Text>();
        t->text = std::to_string(slot.amount);
        t->fontSize = 30;
        t->bold = true;
        t->alignment = eng::TextAnchor::MiddleCenter;
        t->color = palette::ink;
        t->raycastTarget = false;
    }
    return p;
}

void BuildBoard(eng::Engine& e, const BoardPlan& plan, JellyCoin* machine, JellyCamera* camera) {
    eng::Object* bg = e.CreateObject(std::string(plan.name) + " Background");
    // The index is worked out from the address, so plan must be a reference to an element of
    // kBoards. Passing a copy would make the subtraction meaningless.
    Art(e, bg, "Sky", "JellyCoin/Background " + std::to_string(&plan - kBoards), {1.5f, 6.5f}, 1, -100);
    eng::Object* board = e.CreateObject(plan.name);
    machine->levels.push_back({board, bg});

    // Shifted right by half its thickness so that its inner face lies exactly on kRightWall. It
    // runs from y -7 up to 17, well above the top row of pegs.
    Bar(e, board, "Right Wall", {kRightWall + 0.25f, 5}, {0.5f, 24}, plan.wood);
    Bar(e, board, "Floor", {kSlotLeft + kSlotWidth * kSlots / 2, -6.9f}, {kSlotWidth * kSlots + 0.6f, 0.5f},
        plan.wood);
    Bar(e, board, "Pole", {0.15f, -4}, {0.3f, 5.8f}, plan.wood);
    // Caps the pole, whose flat top is at y -1.1, with something round, so a coin that comes down
    // there is turned to one side.
    Peg(e, board, {0.15f, -0.95f}, plan.peg);
    // Starts at 1 because the pole already closes slot 0 on the left and the wall closes the last
    // slot on the right. The dividers reach down to -6.7, just into the floor, whose top is at
    // -6.65.
    for (int i = 1; i < kSlots; ++i)
        Bar(e, board, "Divider", {kSlotLeft + kSlotWidth * static_cast<float>(i), -5.7f}, {0.16f, 2.0f},
            plan.wood);
    // A shelf under the slingshot keeps a coin dropped in the hand from falling out of sight.
    Bar(e, board, "Stand", {-5.05f, -2.3f}, {1.6f, 0.4f}, plan.wood);

    // Every gap (peg to peg, peg to pole, peg to wall) is wider than a coin, so none can wedge.
    int row = 0;
    // Odd rows shift by half a spacing, so a coin falling between two pegs meets one below. With
    // spacing 1.4, even rows have pegs at 1.5, 2.9, 4.3, 5.7 and 7.1, odd rows at 2.2, 3.6, 5.0
    // and 6.4. Sideways, two pegs leave 1.4 - 2 * 0.16 = 1.08 for a coin 0.9 across; check that
    // sum again if the spacing, peg radius or coin radius changes.
    for (float y = -3.7f; y < 9.5f; y += plan.rowGap, ++row) {
        const float start = (row % 2 == 0) ? 1.5f : 1.5f + plan.pegSpacing / 2;
        for (float x = start; x < kRightWall - 1.2f; x += plan.pegSpacing) Peg(e, board, {x, y}, plan.peg);
    }

    for (int i = 0; i < kSlots; ++i) {
        const Slot& slot = plan.slots[i];
        // The middle of the slot: slot 0 is at 0.4 + 1.4 * 0.5 = 1.1, slot 5 at 8.1.
        const eng::Vec2 at{kSlotLeft + kSlotWidth * (static_cast<float>(i) + 0.5f), -6.0f};
        JellyWinPoint* p = Point(e, board, "Prize", at, slot);
        if (slot.kind == Kind::levels || slot.kind == Kind::item) {
            // Stands in for this point once nothing is left to give here (the tickets share the spot).
            JellyWinPoint* stand = Point(e, board, "Ticket Prize", at, {Kind::tickets, 20});
            stand->GetObject().SetActive(false);
            auto& on = slot.kind == Kind::levels ? camera->levelWinPoints : camera->itemWinPoints;
            auto& off =
                slot.kind == Kind::levels ? camera->ticketLevelWinPoints : camera->ticketItemWinPoints;
            on.push_back(&p->GetObject());
            off.push_back(&stand->GetObject());
        }
    }
}

eng::Object* BuildSplat(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Jelly Splat");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load("Ui/Paint Splat");
    p->looping = false;
    p->duration = 0.4f;
    // With no steady rate, the single burst is all that is emitted.
    p->rateOverTime = 0;
    p->bursts = {eng::ParticleBurst{0, 5, 1, 0}};
    p->startLifetime = {0.25f, 0.45f};
    p->startSpeed = {1, 2.5f};
    p->startSize = {0.08f, 0.18f};
    p->startColor = eng::MinMaxColor(eng::Color{1, 0.55f, 0.78f, 0.9f}, eng::Color{1, 0.8f, 0.9f, 0.9f});
    p->endSizeMultiplier = 0;
    p->radius = 0.05f;
    p->sortingOrder = 25;
    // The splat clears itself away, so whoever spawns it has nothing to tidy up. 0.8 seconds
    // outlasts both the 0.4 second run and the longest particle life of 0.45.
    e.Destroy(o, 0.8f);
    return o;
}

// The designer's confetti cannon, pointed up out of the winning slot.
eng::ParticleSystem* BuildConfetti(eng::Engine& e) {
    return designer::ConfettiCannon(e, "Confetti", {3, -4.8f, 0}, 90, {1, 0.45f, 0.7f, 1},
                                    {0.98f, 0.84f, 0.29f, 1});
}

// The card grows in, waits, shrinks and is then switched off. It begins at scale 0, so it can't be
// seen until the animation is played, and with the event set to none that has to be done through
// machine->instructions.
MultiAnimate* BuildInstructions(eng::Object* canvas) {
    eng::Object* card = kit::Card(canvas, "Instructions", {-520, 230}, {720, 230});
    kit::Label(card, "Text", "Land the coin right of the pole: the slot it drops into is your prize!", 38,
               {0, 0}, {660, 210});
    card->SetLocalScale({0, 0, 1});
    auto* m = card->AddBehaviour<MultiAnimate>();
    // Both steps drive the same scale, so they have to run one after the other; together they
    // would fight over it.
    m->playOrder = MultiAnimate::PlayOrder::sequential;
    m->animateOnEvent = MultiAnimate::AniEvent::none;
    m->sequentialStopAction = MultiAnimate::StopAction::setInactive;
    MultiAnimate::AnimationSequence in, out;
    in.name = "In";
    in.propertyToAnimate = MultiAnimate::Property::scale;
    in.valueType = MultiAnimate::ValueType::absolute;
    in.duration = 0.3f;
    in.startValue = 0;
    in.endValue = 1;
    in.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Copied after the shared settings are filled in, so Out inherits the property, duration and
    // curve. Only its name, delay and end points differ.
    out = in;
    out.name = "Out";
    out.delay = 4;
    out.startValue = 1;
    out.endValue = 0;
    m->animations = {in, out};
    return m;
}

// Lays out the coin counter, the prompt band, the quit button and the instructions. The counter
// and prompt texts start empty; the machine is given pointers to them and to the card.
void BuildHud(eng::Engine& e, const eng::ScreenSetup& screen, JellyCoin* machine, JellyCamera* camera) {
    eng::Object* root = kit::CanvasRoot("Jelly UI", 20);
    root->Get<eng::Canvas>()->worldCamera = screen.uiCamera;
    root->AddBehaviour<kit::FitMenuCanvas>();
    eng::Object* counter = kit::Anchored(root, "Jelly Coins", {0, 1}, {40, -40}, {330, 120});
    kit::Rounded(counter, palette::cream);
    eng::Object* icon = kit::Node(counter, "Icon", {-95, 0}, {96, 96});
    kit::Picture(icon, "JellyCoin/Coin");
    machine->coinCount = kit::Label(counter, "Count", "", 56, {55, 0}, {200, 110}, palette::ink);
    eng::Object* band = kit::Anchored(root, "Prompt", {0.5f, 1}, {0, -40}, {820, 110});
    kit::Rounded(band, palette::plum);
    machine->title = kit::Label(band, "Text", "", 46, {0, 0}, {800, 100}, palette::white);
    // The button holds a weak handle instead of the raw pointer, so a click after the camera
    // object has gone does nothing.
    eng::Ref<JellyCamera> cam(camera);
    kit::PillButton(root, "Quit", "QUIT", {0, 0}, {240, 100}, palette::stop, [cam] {
        if (JellyCamera* c = cam.Get()) c->Quit();
    });
    eng::Object* quit = root->FindChild("Quit");
    // The pill was placed at the centre by PillButton. Anchors and pivot are both moved to the top
    // right, which makes the position an inset: the button's corner sits 40 units in from the
    // canvas corner.
    kit::RectOf(quit)->SetAnchors({1, 1}, {1, 1});
    kit::RectOf(quit)->pivot = {1, 1};
    kit::RectOf(quit)->anchoredPosition = {-40, -40};
    if (eng::Text* caption = kit::CaptionOf(quit->Get<eng::Button>())) caption->color = palette::white;
    machine->instructions = BuildInstructions(root);
}

// Assembles the scene in dependency order: screen and physics, the coin with its machine, the
// slingshot, then the boards and HUD, which need both machine and camera. The coin stays inactive
// while it is wired up and is switched on near the end.
void BuildJellyCoin(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.75f, 0.9f, 1, 1});
    screen.mainCamera->orthographicSize = 6;
    screen.mainCamera->GetObject().SetPosition({1.5f, 0.35f, -10});
    eng::PhysicsWorld& physics = eng::InstallPhysics(e);
    // Needed because the ring overlaps itself at rest: neighbouring part centres are about 0.17
    // apart while each part is about 0.24 across. If they collided, they would push against their
    // own springs all the time.
    physics.SetLayersCollide(kCoinLayer, kCoinLayer, false);

    eng::Object* controller = e.CreateObject("Jelly Controller");
    controller->SetActive(false);

    SoftCoin* soft =
        SoftCoin::Build(e, nullptr, "Jelly Coin", eng::Sprites::Load("JellyCoin/Coin"), 0.45f, 12, 20);
    eng::Object* coinObject = &soft->GetObject();
    // SoftCoin::Build returns an active coin, so it is switched off again here until everything it
    // points to exists.
    coinObject->SetActive(false);
    coinObject->layer = kCoinLayer;
    for (eng::Object* part : coinObject->Children()) part->layer = kCoinLayer;
    coinObject->SetPosition({JellyCoin::kHandPosition, 0});
    // Holds the middle in the hand, with the ring hanging on its springs.
    soft->SetKinematic(true);
    auto* trail = coinObject->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.6f;
    trail->endWidth = 0;
    trail->colorGradient =
        eng::Gradient({{{1, 0.6f, 0.8f, 1}, 0}, {{1, 0.85f, 0.92f, 1}, 1}}, {{0.55f, 0}, {0, 1}});
    // Below the coin's order of 20, so the trail is drawn behind it.
    trail->sortingOrder = 15;
    auto* machine = coinObject->AddBehaviour<JellyCoin>();
    machine->camera = screen.mainCamera;
    machine->coinLostMessage = Message("Coin Lost");
    machine->coinStuckMessage = Message("Coin Stuck");
    machine->confetti = BuildConfetti(e);

    eng::SpriteRenderer* holding =
        Art(e, nullptr, "Slingshot Holding", "JellyCoin/Slingshot Holding", {-5.05f, -1.1f}, 0.9f, 10);
    eng::SpriteRenderer* released =
        Art(e, nullptr, "Slingshot Released", "JellyCoin/Slingshot Released", {-5.05f, -1.1f}, 0.9f, 10);
    // Both pictures share one place and scale, so swapping which is active looks like the sling
    // being let go. The scene opens with the loaded one.
    released->GetObject().SetActive(false);
    machine->holding = &holding->GetObject();
    machine->released = &released->GetObject();
    eng::SpriteRenderer* guide = Art(e, nullptr, "Guide", "JellyCoin/Guide", JellyCoin::kHandPosition, 1, 30);
    guide->drawMode = eng::SpriteDrawMode::Sliced;
    guide->GetObject().SetActive(false);
    machine->guide = guide;

    auto* camera = screen.mainCamera->GetObject().AddBehaviour<JellyCamera>();
    camera->coin = coinObject;
    // By reference, as BuildBoard works out the board's index from its address.
    for (const BoardPlan& plan : kBoards) BuildBoard(e, plan, machine, camera);
    BuildHud(e, screen, machine, camera);
    // Comes after the boards and HUD, so the machine's levels, texts and messages are filled in
    // before it becomes active.
    coinObject->SetActive(true);
    controller->SetActive(true);
}
}  // namespace jelly_scene

ENG_TEMPLATE("Jelly Splat", jelly_scene::BuildSplat)
ENG_SCENE("JellyCoin", -1, jelly_scene::BuildJellyCoin)

// The scene "CaveSwing": a cave under the mountain, ledge after ledge over spike pits, with a rope
// hanging over each pit. Daylight and the lanterns of Lantern Point wait at the far end.
#include <string>
#include <vector>

#include "core/behaviours/SpriteShapes.h"
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/CaveSwingVavo.h"
#include "training/SideGameKit.h"

namespace {
// Lays out the cave from one table of rope anchors and hands the result to the duck's game
// behaviour. BuildCaveSwing runs first: it makes the camera, the duck, its hidden rope and then
// calls BuildCave, which walks the table left to right. For each anchor it places a ledge, a pit,
// a jump trigger and the marker points of one Level, and appends that Level to the duck's list.
// The duck must therefore exist before the cave, and the table must stay sorted by x.
constexpr const char* kCaveArt = "SideGames/CaveSwing/";
constexpr float kLedgeTop = -0.6f;

eng::Object* CaveSprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                        eng::Vec3 at, int order) {
    return side_games::Sprite(e, name, parent, kCaveArt, sprite, at, order);
}

// Repeats the sprite over `size` instead of stretching it, so one rock picture serves ledges of
// different lengths. It adds no collider; callers that need one put it on the returned object.
eng::Object* CaveTiled(eng::Engine& e, const char* name, const char* sprite, eng::Vec2 centre, eng::Vec2 size,
                       int order) {
    eng::Object* o = CaveSprite(e, name, nullptr, sprite, {centre.x, centre.y, 0}, order);
    auto* r = o->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = size;
    return o;
}

// A rock ledge from x0 to x1 whose top is at kLedgeTop.
void CaveLedge(eng::Engine& e, float x0, float x1) {
    // The centre lies half the depth below the top: -0.6 - 4 = -4.6, so picture and collider both
    // run from -8.6 up to -0.6.
    const float depth = 8;
    eng::Object* o =
        CaveTiled(e, "Ledge", "Ledge", {(x0 + x1) / 2, kLedgeTop - depth / 2}, {x1 - x0, depth}, 4);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({x1 - x0, depth});
}

// The pit floor is only a picture with its top at -3.5, where the spikes' picture begins. What the
// duck meets is the spikes' box, a trigger from -3.4 to -2.8, so it reports contact through the
// "Killer" tag without stopping the fall.
void CavePit(eng::Engine& e, float x0, float x1) {
    eng::Object* floor = CaveTiled(e, "Pit Floor", "Ledge", {(x0 + x1) / 2, -6.5f}, {x1 - x0, 6}, 2);
    floor->Get<eng::SpriteRenderer>()->color = eng::Color{0.55f, 0.5f, 0.6f, 1};
    eng::Object* o = CaveTiled(e, "Spikes", "Spikes", {(x0 + x1) / 2, -3.1f}, {x1 - x0, 0.8f}, 3);
    o->tag = "Killer";
    auto* c = o->AddBehaviour<eng::BoxCollider2D>();
    c->SetSize({x1 - x0, 0.6f});
    c->SetTrigger(true);
}

void CaveStalactite(eng::Engine& e, eng::Vec2 at) {
    eng::Object* o =
        CaveSprite(e, "Stalactite", nullptr, "Trainings/Endurance/Stalactite", {at.x, at.y, 0}, 3);
    o->SetLocalScale({0.5f, 0.5f, 1});
}

eng::Object* CavePoint(eng::Engine& e, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    return o;
}

struct CaveSwingPlan {
    float anchorX, anchorY;
};

// Ropes ten units apart; each hangs 45 degrees from where the duck catches it.
const std::vector<CaveSwingPlan>& CaveSwings() {
    // Neighbouring anchors need more than 6.8 units between them: a ledge starts 2.2 after one
    // anchor, and the next jump point stands 4.6 before the following one. The gap from 6 to 16
    // leaves a ledge from 8.2 to 12.8 with its jump point at 11.4.
    static const std::vector<CaveSwingPlan> swings = {{6, 4},     {16, 4.2f}, {26.5f, 4},
                                                      {37, 4.3f}, {47.5f, 4}, {58, 4.2f}};
    return swings;
}

void BuildCave(eng::Engine& e, CaveSwingVavo& duck) {
    CaveTiled(e, "Cave Wall", "CaveWall", {32, 1}, {100, 16}, -30);
    // The roof's collider is thinner than its picture, so its underside is at 6.6 - 0.7 = 5.9, the
    // height at which the stalactites are placed.
    CaveTiled(e, "Cave Roof", "CaveRoof", {32, 6.6f}, {100, 2}, 8)
        ->AddBehaviour<eng::BoxCollider2D>()
        ->SetSize({100, 1.4f});
    CaveSprite(e, "Daylight", nullptr, "Daylight", {72, 1.5f, 0}, -20)->SetLocalScale({2, 2, 1});
    CaveSprite(e, "Lantern", nullptr, "Lantern", {68.5f, 2.6f, 0}, 6);
    CaveSprite(e, "Lantern", nullptr, "Lantern", {74, 2.9f, 0}, 6);

    float ledgeStart = -12;
    for (const CaveSwingPlan& plan : CaveSwings()) {
        const eng::Vec2 anchor{plan.anchorX, plan.anchorY};
        // The offset is 4 x cos 45 degrees, about 2.83, on both axes, which makes the rope about 4
        // units long. For the anchor (6, 4) the duck catches it at (3.17, 1.17).
        const eng::Vec2 catchAt = anchor + eng::Vec2{-2.83f, -2.83f};
        CaveLedge(e, ledgeStart, anchor.x - 3.2f);
        CavePit(e, anchor.x - 3.2f, anchor.x + 2.2f);
        // This is 1.4 units short of the pit's edge, so the leap begins on rock. The box is 2 high
        // and centred 1 above the ledge, so it reaches from the ground up across a running duck's
        // path.
        eng::Object* jump = CavePoint(e, "Jump Point", {anchor.x - 4.6f, kLedgeTop + 1});
        jump->tag = "JumpPoint";
        auto* trigger = jump->AddBehaviour<eng::BoxCollider2D>();
        trigger->SetSize({0.3f, 2});
        trigger->SetTrigger(true);
        CaveSprite(e, "Hook", nullptr, "Hook", {anchor.x, anchor.y + 0.15f, 0}, 7);
        CaveStalactite(e, {anchor.x - 5.5f, 5.9f});
        CaveStalactite(e, {anchor.x + 3.6f, 5.9f});
        CaveSwingVavo::Level level;
        level.swingPoint.Bind(CavePoint(e, "Swing Point", catchAt));
        level.anchorPoint.Bind(CavePoint(e, "Anchor Point", anchor));
        level.cameraPoint.Bind(CavePoint(e, "Camera Point", {anchor.x + 0.5f, 1.2f}));
        duck.levels.push_back(level);
        // The next ledge begins exactly where this pit ends, so floor and pits join without a gap.
        ledgeStart = anchor.x + 2.2f;
    }
    // The last ledge starts at 58 + 2.2 = 60.2, so the winning line at x = 67 lies on solid
    // ground.
    CaveLedge(e, ledgeStart, 90);
}

void BuildCaveSwing(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.13f, 0.11f, 0.14f, 1});
    screen.mainCamera->orthographicSize = 5;
    // Matches the first camera point, 6 + 0.5 across and 1.2 up, so the view already frames the
    // first swing when the scene opens.
    screen.mainCamera->GetObject().SetPosition({6.5f, 1.2f, -10});

    side_games::DuckBody runner{0.55f, 1.2f, {0.0f, 0.0f, "Duck"}};
    side_games::Duck made = side_games::MakeDuck(e, {-2, kLedgeTop + 0.6f, 0}, 0.3f, &runner);
    // Without this, physics contacts could tip the duck over while it runs.
    made.body->SetFreezeRotation(true);
    eng::Object* duck = made.object;
    auto* game = duck->AddBehaviour<CaveSwingVavo>();
    game->graphics = eng::Ref<VavoGraphics>(made.graphics);
    // A leap that rises over its first half and settles onto the rope.
    game->jumpCurve = eng::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});

    eng::Object* hand = e.CreateObject("Hand", duck);
    hand->SetLocalPosition({0.15f, 0.3f, 0});
    eng::Object* ropeObject = CaveSprite(e, "Rope", nullptr, "Trainings/Endurance/Rope", {}, 8);
    auto* rope = ropeObject->AddBehaviour<StretchBetweenPoints>();
    rope->stretchVertically = true;
    rope->rotationOffset = -90;
    // Just the hand's end is bound here, since the other end changes from anchor to anchor. The
    // rope stays inactive so that it isn't drawn with one end missing.
    rope->pointA.transform.Bind(hand);
    ropeObject->SetActive(false);
    game->rope.Bind(ropeObject);
    BuildCave(e, *game);

    // The one thing to know: how to let go.
    eng::Object* hint = kit::Anchored(screen.canvas, "Hint", {0.5f, 1}, {0, -60}, {1400, 90});
    kit::Rounded(hint, eng::Color{0.1f, 0.06f, 0.05f, 0.45f});
    kit::Label(hint, "Text",
               Input2::GetString("", "TAP TO LET GO OF THE ROPE", "PRESS A TO LET GO OF THE ROPE",
                                 "PRESS SPACE TO LET GO OF THE ROPE", "CLICK TO LET GO OF THE ROPE"),
               44, {0, 0}, {1360, 80}, palette::white);
}
}  // namespace

ENG_SCENE("CaveSwing", -1, BuildCaveSwing)

// The scene "Speed Beginner": a cave shaft with a rising sea, the duck on its ledges, the lane
// prompts along the bottom of the view and the training frame over it all.
#include "core/behaviours/CameraFollow.h"
#include "core/behaviours/Lifetime.h"
#include "core/ui/Palette.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoEffects.h"
#include "looks/VavoRig.h"
#include "training/Coin.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/TrainingTemplates.h"
#include "trainings/speed/SpeedBeginner.h"

namespace {
// Builds the climb's objects, wires them together and leaves the running to the behaviours
// attached to them. BuildSpeedBeginner makes the screen and the training frame, passes the screen
// to BuildSpeedBeginnerWorld, then ties the height readout to the player it gets back. The world
// builder makes the lanes and the duck early, because the spawner, sea, camera and prompts are all
// bound to them. Ledges, ladders and paintings are not placed here: they are registered at the end
// as templates, which the behaviours refer to by name. CaveWalls is the one behaviour defined
// here.
constexpr const char* kArt = "Trainings/Speed/";
constexpr float kViewSize = 7;

eng::SpriteRenderer* AddSprite(eng::Object* o, const std::string& name, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(kArt + name);
    r->sortingOrder = order;
    return r;
}

eng::Object* SpriteObject(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                          eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    AddSprite(o, sprite, order);
    return o;
}

eng::Object* BuildLedge(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Ledge");
    AddSprite(o, "Ledge", 0);
    return o;
}

// A ladder whose foot is its position: two rails and rungs every 0.55 units up to its height.
eng::Object* BuildLadder(eng::Engine& e, float height) {
    eng::Object* o = e.CreateObject("Ladder");
    for (float x : {-0.55f, 0.55f}) {
        eng::Object* rail = SpriteObject(e, "Rail", o, "LadderRail", {x, 0, 0}, -2);
        auto* r = rail->Get<eng::SpriteRenderer>();
        r->drawMode = eng::SpriteDrawMode::Tiled;
        r->size = {0.24f, height + 0.4f};
    }
    // The 0.3 of slack is about half a step, so rounding in the repeated sums can neither drop the
    // top rung nor add one. At height 8.8 the limit is 9.1: the 16th rung lands at 8.8 and a 17th,
    // at 9.35, is refused.
    for (float y = 0.55f; y < height + 0.3f; y += 0.55f)
        SpriteObject(e, "Rung", o, "LadderRung", {0, y, 0}, -3);
    return o;
}

// The height climbed, big at the top of the screen.
eng::Object* BuildHeightReadout(eng::Engine& e, eng::Object* canvas) {
    eng::Object* o = e.CreateObject("Height", canvas);
    o->SetSiblingIndex(0);  // under the frame's panels
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {600, 140};
    // Anchor and pivot are both top centre, so this leaves 150 canvas units between the canvas's
    // top edge and the box.
    rect->anchoredPosition = {0, -150};
    auto* text = o->AddBehaviour<eng::Text>();
    text->text = "0m";
    text->fontSize = 110;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = palette::cream;
    // Lanes are picked by tapping the screen, so the text must not catch the pointer.
    text->raycastTarget = false;
    return o;
}

eng::Object* BuildPainting(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Cave Painting");
    AddSprite(o, "PaintingHand", -40);
    o->AddBehaviour<DestroyLevelAfterYDistance>();
    return o;
}

// Cave walls that leapfrog upward with the view, so the shaft never ends.
class CaveWalls : public eng::Behaviour {
    ENG_BEHAVIOUR(CaveWalls)
  public:
    static constexpr float kSegment = 6;
    static constexpr int kCount = 5;

    void Update() override {
        eng::Camera* cam = CameraFinder::camera();
        if (!cam) return;
        float bottom = cam->GetObject().Position().y - kViewSize - kSegment;
        for (eng::Object* segment : GetObject().Children()) {
            eng::Vec3 p = segment->Position();
            // A piece jumps by the full height of the stack, 5 * 6 = 30, which keeps the spacing
            // intact. With the camera at y 10 the limit is 10 - 7 - 6 = -3, so a piece at -4 goes
            // to 26. Pieces never move back down, so this relies on a view that climbs.
            if (p.y < bottom) segment->SetPosition({p.x, p.y + kSegment * kCount, p.z});
        }
    }
};

void BuildWalls(eng::Engine& e) {
    eng::Object* walls = e.CreateObject("Cave Walls");
    walls->AddBehaviour<CaveWalls>();
    for (int i = 0; i < CaveWalls::kCount; ++i) {
        // Centres start at -10, -4, 2, 8 and 14. Changing the spacing or the count here without
        // the constants would open gaps once pieces start to leapfrog.
        float y = -10 + i * CaveWalls::kSegment;
        // Every other stretch of rock is mirrored so the pattern does not show.
        SpriteObject(e, "Back", walls, "CaveBack", {0, y, 0}, -50)
            ->SetLocalScale({i % 2 ? -1.0f : 1.0f, 1, 1});
        SpriteObject(e, "Wall Left", walls, "CaveWall", {-13.5f, y, 0}, -30);
        eng::Object* right = SpriteObject(e, "Wall Right", walls, "CaveWall", {13.5f, y, 0}, -30);
        right->SetLocalScale({-1, 1, 1});
    }
}

eng::Object* BuildSea(eng::Engine& e, eng::Object* duck) {
    eng::Object* sea = e.CreateObject("Sea");
    sea->SetPosition({0, -9, 0});
    auto* top = AddSprite(sea, "SeaTop", 80);
    top->drawMode = eng::SpriteDrawMode::Tiled;
    top->size = {32, 0.9f};
    eng::Object* body = SpriteObject(e, "Deep", sea, "SeaBody", {0, -0.3f, 0}, 79);
    auto* deep = body->Get<eng::SpriteRenderer>();
    deep->drawMode = eng::SpriteDrawMode::Sliced;
    deep->size = {32, 30};
    sea->AddBehaviour<seaMotion>()->vavo.Bind(duck);
    return sea;
}

}  // namespace

// Leaves the player's distanceText unbound, since the readout belongs to the training frame; a
// caller that wants the height shown binds it afterwards.
SpeedBeginnerParts BuildSpeedBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    // Half the view's height: 14 units are visible. The walls, painting spawner and prompts are
    // placed from the same constant.
    screen.mainCamera->orthographicSize = kViewSize;
    BuildWalls(e);

    // Lane spawners: lane 1 carries the spawner itself.
    eng::Object* lane1 = e.CreateObject("Left Platform Spawner");
    eng::Object* lane2 = e.CreateObject("Center Left Platform Spawner");
    eng::Object* lane3 = e.CreateObject("Center Right Platform Spawner");
    eng::Object* lane4 = e.CreateObject("Right Platform Spawner");
    eng::Object* ladderBase = e.CreateObject("Ladder Base");
    // GetNextPlatform falls back to this marker when no ledge is in reach, so it has to exist from
    // the start; it waits far below the shaft.
    ladderBase->SetPosition({0, -100, 0});

    // The duck: an invisible body the game moves, and the drawn duck that eases after it.
    eng::Object* body = e.CreateObject("Vavo");
    body->tag = "Vavo";  // coins pay the duck that touches them
    auto* rb = body->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    auto* capsule = body->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({1.6f, 2.6f});
    // Half of the 2.6 height, which puts the capsule's bottom at the body's origin: the body's
    // position is the duck's feet.
    capsule->SetOffset({0, 1.3f});
    body->AddBehaviour<Ragdoll>();
    auto* player = body->AddBehaviour<VavoPlatformChange>();

    eng::Object* follow = e.CreateObject("Vavo Follow");
    vavo::RigOptions options;
    options.isPlayer = true;
    VavoGraphics* rig = vavo::CreateRig(e, follow, options);
    rig->DrawEveryFacing();
    // The 2.05 is in the rig's own units and so is multiplied by the same 0.38 as the scale below,
    // giving 0.779 - 0.25 = 0.529. Change both factors together or the duck floats or sinks.
    rig->GetObject().SetLocalPosition({0, 2.05f * 0.38f - 0.25f, 0});
    rig->GetObject().SetLocalScale({0.38f, 0.38f, 1});
    eng::Object* stars = SpriteObject(e, "Stunned", follow, "Stars", {0, 1.6f, 0}, 40);
    eng::Object* beaky = SpriteObject(e, "Climb Dust", follow, "ClimbLines", {0, 0.6f, 0}, 41);

    // Parked far below the view, and without a parent so that it does not move with the duck.
    eng::Object* bestLine = SpriteObject(e, "Best Line", nullptr, "BestLine", {0, -1000, 0}, -5);

    player->leftPlatformSpawner.Bind(lane1);
    player->centerLeftPlatformSpawner.Bind(lane2);
    player->centerRightPlatformSpawner.Bind(lane3);
    player->rightPlatformSpawner.Bind(lane4);
    player->ninjaSmoke = vavo::kSmokePoofTemplate;
    player->vavoFollow.Bind(follow);
    player->stunnedEffect.Bind(stars);
    player->beaky.Bind(beaky);
    player->bestLine.Bind(bestLine);
    player->vavoAnimation = eng::Ref<VavoGraphics>(rig);

    // Sits on lane 1's own object, which is why only lanes 2 to 4 need links.
    auto* spawner = lane1->AddBehaviour<LeftPlatformSpawn>();
    spawner->coinTemplate = training_templates::kCoin;
    spawner->centerLeftPlatformSpawner.Bind(lane2);
    spawner->centerRightPlatformSpawner.Bind(lane3);
    spawner->rightPlatformSpawner.Bind(lane4);
    spawner->vavo.Bind(body);
    spawner->ladderBasePosition.Bind(ladderBase);

    seaMotion* sea = BuildSea(e, body)->Get<seaMotion>();

    // The view follows the climb, never sideways, and stands still once the duck has fallen.
    auto* camFollow = screen.mainCamera->GetObject().AddBehaviour<SmoothFollow>();
    camFollow->target.Bind(body);
    // The duck stands 3.2 below the view's centre, leaving 3.8 units under its feet and 10.2 above
    // for the ledges to come.
    camFollow->offset = {0, 3.2f, -10};
    camFollow->left = camFollow->right = 0;
    camFollow->stayStillOnDeath = true;

    eng::Object* painter = e.CreateObject("Cave Painting Spawner", &screen.mainCamera->GetObject());
    // Three units above the view's top edge, so the spawner itself is out of sight. The local z of
    // 10 cancels the camera offset's -10.
    painter->SetLocalPosition({0, kViewSize + 3, 10});
    auto* paintings = painter->AddBehaviour<CavePaintingSpawner>();
    for (const char* n : {"PaintingHand", "PaintingDeer", "PaintingSun", "PaintingDuck", "PaintingSpiral"})
        paintings->caveSprites.push_back(std::string(kArt) + n);

    // Lane prompts along the bottom of the view.
    eng::Object* prompts = e.CreateObject("Prompts", &screen.mainCamera->GetObject());
    prompts->SetLocalPosition({0, -kViewSize + 1.4f, 10});
    auto* ui = prompts->AddBehaviour<SpeedBeginnerUI>();
    // These arrays run in parallel from left to right, so their order must agree: index 2 puts
    // prompt "RM" in ui->RM and lane3 in ui->platRM.
    eng::ObjectLink* slots[4] = {&ui->L, &ui->LM, &ui->RM, &ui->R};
    eng::ObjectLink* lanes[4] = {&ui->platL, &ui->platLM, &ui->platRM, &ui->platR};
    eng::Object* laneObjects[4] = {lane1, lane2, lane3, lane4};
    const char* names[4] = {"L", "LM", "RM", "R"};
    for (int i = 0; i < 4; ++i) {
        eng::Object* prompt = e.CreateObject(names[i], prompts);
        SpriteObject(e, "Tap", prompt, "TapBand", {}, 90);
        // All four start hidden, as a stage may have only two or three lanes.
        prompt->SetActive(false);
        slots[i]->Bind(prompt);
        lanes[i]->Bind(laneObjects[i]);
    }

    // Filled by position, so the order must follow the fields of SpeedBeginnerParts.
    return {player, spawner, sea, ui, body};
}

namespace {
void BuildSpeedBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.17f, 0.13f, 0.17f, 1});
    // The training frame comes first, so the run is frozen before the climb's own objects start.
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e);
    SpeedBeginnerParts parts = BuildSpeedBeginnerWorld(e, screen);
    parts.player->distanceText.Bind(BuildHeightReadout(e, &frame->GetObject()));
}
}  // namespace

// Template names must match the strings in LeftPlatformSpawn and CavePaintingSpawner. The ladder
// heights are whole numbers of 2.2-unit ledge gaps: 8.8 is 4, 13.2 is 6 and 15.4 is 7.
ENG_REGISTER(CaveWalls, void, nullptr)
ENG_TEMPLATE("Speed Beginner Ledge", BuildLedge)
ENG_TEMPLATE("Speed Beginner Ladder 5", [](eng::Engine& e) { return BuildLadder(e, 8.8f); })
ENG_TEMPLATE("Speed Beginner Ladder 7", [](eng::Engine& e) { return BuildLadder(e, 13.2f); })
ENG_TEMPLATE("Speed Beginner Ladder 8", [](eng::Engine& e) { return BuildLadder(e, 15.4f); })
ENG_TEMPLATE("Speed Beginner Painting", BuildPainting)
ENG_SCENE("Speed Beginner", -1, BuildSpeedBeginner)

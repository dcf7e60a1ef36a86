// The scene "Flying Beginner": a bright sky over rolling meadows, pads laid ahead of the gliding
// duck, rival ducks from the fourth stage, and the training frame over it all.
#include <cmath>

#include "core/behaviours/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "training/Coin.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/flying/FlyingBeginner.h"

namespace flying {
namespace {
// Builds the pieces of the Flying Beginner scene: pads, rivals, coins and effects as templates
// made by name during play, and the course, duck body and spawner as functions that the older
// players' worlds share. BuildFlyingBeginnerWorld lays the course, puts the duck on it and then
// binds the duck to the floor and the camera that follow it. Physics layers decide who can meet
// whom, and parts of object names decide what a contact means, so a change to either changes the
// play. FlyingScenery shifts hills and clouds along with the camera.
constexpr const char* kArt = "Trainings/Flying/";
constexpr eng::Color kSky{0.56f, 0.82f, 0.98f, 1};
constexpr float kPadWidth = 3;
constexpr float kRigScale = 0.3f;

eng::Object* Drawn(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                   eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // A bare name is looked up in this training's art folder and a name with a slash is taken as a
    // full path: "Pad" becomes "Trainings/Flying/Pad", "Samples/Cloud" stays as it is.
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return o;
}

void SetLayerTree(eng::Object* o, int layer) {
    o->layer = layer;
    for (eng::Object* child : o->Children()) SetLayerTree(child, layer);
}

// A pad: the named root is the bouncy top (a trigger), its child the solid base whose side is fatal.
// Pads behind the view are cleared away.
eng::Object* BuildPad(eng::Engine& e, const char* name, const char* sprite, bool moving) {
    eng::Object* root = Drawn(e, name, nullptr, sprite, {}, 10);
    root->tag = "Crate";  // the rivals look out for pads below them
    auto* top = root->AddBehaviour<eng::BoxCollider2D>();
    // It wraps the base, deep enough that a fast dive, or a duck rising from below, meets it first.
    top->SetSize({kPadWidth, 1.8f});
    // Around the root the trigger reaches from 1.2 below to 0.6 above, and the solid base below
    // only from 0.6 to 0.3 beneath it. A duck coming down thus meets the trigger 0.9 before the
    // base, and one from below 0.6 before.
    top->SetOffset({0, -0.3f});
    top->SetTrigger(true);
    eng::Object* base = e.CreateObject("Pad Base", root);
    base->tag = "Crate";
    base->SetLocalPosition({0, -0.45f, 0});
    // The base is 2.6 wide against the trigger's 3, so the trigger also sticks out 0.2 on either
    // side.
    base->AddBehaviour<eng::BoxCollider2D>()->SetSize({kPadWidth - 0.4f, 0.3f});
    if (moving) {
        auto* rb = root->AddBehaviour<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        // With its height and rotation frozen, the pad can only slide along x.
        rb->SetConstraints(eng::FreezePositionY | eng::FreezeRotation);
        root->AddBehaviour<MovingJumpPad>()->rb = rb;
    }
    root->AddBehaviour<destroyLevelPiece>();
    // This comes last because it walks the children: a base added afterwards would keep its own
    // layer.
    SetLayerTree(root, kPadLayer);
    return root;
}

// The object names of the five pads matter more than their template names. FlyingBeginnerVavoV2,
// for one, pays for "Coin", super jumps on "Super" and breaks a "Jump" without "Moving"; this pad
// holds none of these words and just bounces.
eng::Object* BuildPlainPad(eng::Engine& e) {
    return BuildPad(e, "Bounce Pad", "Pad", false);
}
eng::Object* BuildCoinPad(eng::Engine& e) {
    return BuildPad(e, "Coin Pad", "CoinPad", false);
}
eng::Object* BuildBreakablePad(eng::Engine& e) {
    return BuildPad(e, "Jump Pad", "JumpPad", false);
}
eng::Object* BuildSuperPad(eng::Engine& e) {
    return BuildPad(e, "Super Pad", "SuperPad", false);
}
eng::Object* BuildMovingPad(eng::Engine& e) {
    return BuildPad(e, "Moving Jump Pad", "MovingPad", true);
}

// What is left of a pad: it shatters when anything meets it. Its name must not hold "Pad".
eng::Object* BuildBrokenPad(eng::Engine& e) {
    eng::Object* o = Drawn(e, "Broken Board", nullptr, "BrokenPad", {}, 9);
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({kPadWidth, 0.5f});
    box->SetTrigger(true);
    o->AddBehaviour<ActivateBrokenJumpPad>();
    o->AddBehaviour<destroyLevelPiece>();
    o->layer = kPadLayer;
    return o;
}

eng::Object* BuildHalf(eng::Engine& e, const char* sprite) {
    eng::Object* o = Drawn(e, "Board Half", nullptr, sprite, {}, 11);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(3);
    // Each half draws its own spin, to either side, so the two do not tumble alike.
    rb->SetAngularVelocity(eng::GlobalRandom().Range(-400.0f, 400.0f));
    e.Destroy(o, 3);
    return o;
}
eng::Object* BuildHalfL(eng::Engine& e) {
    return BuildHalf(e, "HalfL");
}
eng::Object* BuildHalfR(eng::Engine& e) {
    return BuildHalf(e, "HalfR");
}

eng::Object* BuildSmoke(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Smoke Puff");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Puff");
    p->looping = false;
    p->duration = 0.5f;
    // With no steady rate and no looping, the burst below is all that the puff emits. A particle
    // lives 0.6 seconds at most, and the object goes after 1.
    p->rateOverTime = 0;
    p->bursts = {{0, 8, 1, 0.1f}};
    p->startLifetime = {0.35f, 0.6f};
    p->startSpeed = {1, 2.5f};
    p->startSize = {0.4f, 0.8f};
    p->radius = 0.8f;
    p->endSizeMultiplier = 1.6f;
    p->colorOverLifetime =
        eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{0.9f, 0}, {0, 1}});
    p->sortingOrder = 30;
    e.Destroy(o, 1);
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = Drawn(e, "Knock-out Stars", nullptr, "Trainings/Speed/Stars", {}, 50);
    e.Destroy(o, 1.5f);
    return o;
}

// A loose coin floating in the sky. Its name must not hold "Coin", or the duck's own coin test
// would pay it a second time.
eng::Object* BuildLooseCoin(eng::Engine& e) {
    eng::Object* o = eng::Templates::Instantiate("Coin");
    // Without a "Coin" template the caller still gets an object, though one with nothing to see or
    // collect.
    if (!o) return e.CreateObject("Loose Gold");
    o->name = "Loose Gold";
    o->SetLocalScale({1.5f, 1.5f, 1});
    o->AddBehaviour<destroyLevelPiece>();
    return o;
}

// A background layer that keeps up with the camera at a share of its pace, wrapping as it goes.
class FlyingScenery : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyingScenery)
  public:
    float xFollow = 0.9f, yFollow = 0.2f, baseY = 0, wrap = 20;

    void LateUpdate() override {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) return;
        const eng::Vec3 at = cam->GetObject().Position();
        // The layer falls behind the camera by a share of its x and starts over at each wrap. For
        // the hills, with xFollow 0.85 and wrap 24, a camera at 100 gives a lag of 15 and places
        // them at 85; at 160 the lag would be 24 and drops to 0. On a tiled layer that jump stays
        // unseen only if wrap is a whole number of tiles.
        const float lag = std::fmod(at.x * (1 - xFollow), wrap);
        // The height moves from baseY toward the camera by yFollow: with the hills' base of -8.5,
        // a camera at 1.5 lifts them by 0.8 to -7.7.
        GetObject().SetPosition({at.x - lag, baseY + (at.y - baseY) * yFollow, 5});
    }
};

eng::ParticleSystem* Dust(eng::Engine& e, eng::Object* parent) {
    eng::Object* o = e.CreateObject("Dirt Particles", parent);
    o->SetLocalPosition({0, -0.4f, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    // In world space the dust stays where it was thrown up instead of travelling along with the
    // duck, its parent.
    p->simulationSpace = eng::SimulationSpace::World;
    p->rateOverTime = 30;
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {1, 3};
    p->startSize = {0.15f, 0.35f};
    p->radius = 0.3f;
    p->gravityModifier = 0.3f;
    p->startColor = eng::Color{0.69f, 0.47f, 0.29f, 1};
    p->sortingOrder = 45;
    p->maxParticles = 60;
    p->Stop(true, true);  // it plays only while the duck scrapes the floor
    return p;
}

VavoGraphics* DrawnDuck(eng::Engine& e, eng::Object* body, bool isPlayer) {
    // The drawing keeps its own x scale for facing, so the size goes on a holder.
    eng::Object* pose = e.CreateObject("Pose", body);
    pose->SetLocalScale({kRigScale, kRigScale, 1});
    pose->SetLocalPosition({0, 0.05f, 0});
    vavo::RigOptions options;
    options.isPlayer = isPlayer;
    options.direction = VavoGraphics::Direction::east;
    // The offset lifts the player's drawing above the rivals, which get 0.
    options.sortingOrderOffset = isPlayer ? 100 : 0;
    VavoGraphics* rig = vavo::CreateRig(e, pose, options);
    rig->DrawEveryFacing();
    return rig;
}

eng::Object* BuildRival(eng::Engine& e) {
    eng::Object* o = e.CreateObject("NPC Vavo");
    o->layer = kRivalLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetConstraints(eng::FreezePositionY | eng::FreezeRotation);
    auto* capsule = o->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({1.1f, 0.9f});
    // As a trigger the capsule reports contacts without pushing anything, so a rival flies through
    // pads instead of being stopped by them.
    capsule->SetTrigger(true);
    VavoGraphics* rig = DrawnDuck(e, o, false);
    // The look has its own generator, so it takes a single number from the global one, however
    // many the look itself uses.
    eng::Random looks(eng::GlobalRandom().NextU32());
    rig->appearance = vavo::RandomDressedLook(looks, 0.3f, 0.15f);
    rig->UpdateGraphics(false);
    auto* rival = o->AddBehaviour<NPCFlyingVavo>();
    rival->rb = rb;
    rival->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    auto* ragdoll = o->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);
    return o;
}
}  // namespace

Course BuildCourse(eng::Engine& e, const eng::ScreenSetup& screen) {
    if (auto* physics = eng::PhysicsWorld::Find(e)) {
        physics->SetLayerName(kRivalLayer, "Rivals");
        physics->SetLayerName(kFallenLayer, "Fallen");
        physics->SetLayerName(kPadLayer, "Pads");
        // Only these pairs are switched off. The pair of kFallenLayer and kPadLayer is left alone
        // here, and the floor shares the pads' layer, so a change to that pair would affect both.
        physics->SetLayersCollide(kRivalLayer, kRivalLayer, false);
        physics->SetLayersCollide(kFallenLayer, kRivalLayer, false);
        physics->SetLayersCollide(kFallenLayer, 0, false);
        physics->SetLayersCollide(kFallenLayer, kFallenLayer, false);
    }
    Course course;
    screen.mainCamera->orthographicSize = 7.5f;
    screen.mainCamera->backgroundColor = kSky;

    // Far hills sit on the horizon and clouds drift high, both scrolling slower than the meadow.
    eng::Object* hills = Drawn(e, "Hills", nullptr, "Hills", {0, kFloorTop, 0}, -20);
    auto* hillsLook = hills->Get<eng::SpriteRenderer>();
    hillsLook->drawMode = eng::SpriteDrawMode::Tiled;
    hillsLook->size = {120, 6};
    auto* hillsScroll = hills->AddBehaviour<FlyingScenery>();
    hillsScroll->xFollow = 0.85f;
    hillsScroll->yFollow = 0.08f;
    hillsScroll->baseY = kFloorTop - 2.5f;
    hillsScroll->wrap = 24;
    eng::Object* sky = e.CreateObject("Clouds");
    auto* skyScroll = sky->AddBehaviour<FlyingScenery>();
    skyScroll->xFollow = 0.93f;
    skyScroll->yFollow = 0.6f;
    skyScroll->baseY = 3;
    skyScroll->wrap = 60;
    // The fixed seed gives the same sky in every run and leaves the global generator untouched.
    eng::Random clouds(31);
    for (int i = 0; i < 18; ++i) {
        // Values in braces are evaluated from left to right, so x is drawn before y with every
        // compiler and the layout stays the same.
        auto* cloud = Drawn(e, "Cloud", sky, "Samples/Cloud",
                            {clouds.Range(-60.0f, 60.0f), clouds.Range(-3.0f, 10.0f), 0}, -15);
        float s = clouds.Range(1.2f, 2.2f);
        cloud->SetLocalScale({s, s * 0.8f, 1});
    }

    // The floor: 400 units of meadow that leapfrogs ahead, with ponds in it.
    eng::Object* floor = Drawn(e, "Floor", nullptr, "Floor", {0, kFloorTop, 0}, 2);
    floor->layer = kPadLayer;
    auto* ground = floor->Get<eng::SpriteRenderer>();
    ground->drawMode = eng::SpriteDrawMode::Tiled;
    ground->size = {400, 6};
    auto* dirt = Drawn(e, "Dirt", floor, "Dirt", {0, -5.9f, 0}, 1)->Get<eng::SpriteRenderer>();
    dirt->drawMode = eng::SpriteDrawMode::Tiled;
    dirt->size = {400, 24};
    auto* box = floor->AddBehaviour<eng::BoxCollider2D>();
    // MoveFloor shifts the floor by 200 once the duck is 120 past its centre. At that point 80 of
    // the 200 units on the right are left; after the jump there are 280 ahead and 120 behind. A
    // narrower box needs other distances there.
    box->SetSize({400, 30});
    // Half the height downwards puts the top edge of the box exactly at the floor's own y,
    // kFloorTop.
    box->SetOffset({0, -15});
    for (float px : {-60.0f, 40.0f, 130.0f}) {
        eng::Object* pond = Drawn(e, "Pond", floor, "Pond", {px, 0.05f, 0}, 3);
        // The ponds are children of the floor and jump along with it; the list lets the caller
        // bind them to the player.
        course.ponds.push_back(pond);
    }
    course.floor = floor;

    course.camera = screen.mainCamera->GetObject().AddBehaviour<FlyingBeginnerCamera>();
    course.camera->zoomCO = 0.35f;
    course.camera->zoomAdd = 6;
    // The same as the size set on the camera above, so the view does not open below its own
    // minimum.
    course.camera->minZoom = 7.5f;
    course.camera->maxZoom = 16;
    return course;
}

eng::Object* BuildDuckBody(eng::Engine& e, const char* name, eng::Vec3 at, VavoGraphics** rigOut) {
    eng::Object* duck = e.CreateObject(name);
    duck->tag = "Vavo";  // coins pay the duck that touches them
    duck->SetPosition(at);
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    // Gravity starts at 0 because the player behaviour decides when and how the duck sinks.
    rb->SetGravityScale(0);
    // Continuous detection checks the path between two steps and not just its ends, which matters
    // for a fast dive onto a thin base.
    rb->SetContinuous(true);
    duck->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.55f);
    VavoGraphics* rig = DrawnDuck(e, duck, true);
    rig->currentAnimation = VavoGraphics::AnimationName::flyingSide;
    auto* ragdoll = duck->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);
    if (rigOut) *rigOut = rig;
    return duck;
}

JumpPadSpawnerFlyBeginner* BuildSpawner(eng::Engine& e, float baseY) {
    // The first pads wait under the duck's opening glide.
    for (float x : {14.0f, 27.0f}) eng::Templates::Instantiate("Flying Pad", {x, baseY + 0.5f, 0});
    eng::Object* o = e.CreateObject("Jump Pad Spawner");
    o->SetPosition({20, baseY, 0.1f});
    auto* spawner = o->AddBehaviour<JumpPadSpawnerFlyBeginner>();
    // The order is the slot number that SlotFor returns, and slot 1 has to be the coin pad. New
    // kinds belong at the end, or the existing slots change their meaning.
    spawner->jumppads = {"Flying Pad", "Flying Coin Pad", "Flying Jump Pad", "Flying Super Pad",
                         "Flying Moving Pad"};
    spawner->coinTemplate = "Flying Loose Coin";
    return spawner;
}

ENG_REGISTER(FlyingScenery, void, nullptr)
}  // namespace flying

FlyingBeginnerParts BuildFlyingBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    flying::Course course = flying::BuildCourse(e, screen);
    VavoGraphics* rig = nullptr;
    eng::Object* duck = flying::BuildDuckBody(e, "Vavo", {0, flying::kDuckStartY, 0}, &rig);
    auto* player = duck->AddBehaviour<FlyingBeginnerVavoV3>();
    player->xSpeed = 8;
    player->timeToSpawnNpc = 2;
    player->rb = duck->Get<eng::Rigidbody2D>();
    player->dg = eng::Ref<VavoGraphics>(rig);
    player->dirtParticles.Bind(&flying::Dust(e, duck)->GetObject());
    for (eng::Object* pond : course.ponds) player->waterBodies.emplace_back().Bind(pond);
    // The player is listed with the duck's Ragdoll, which BuildDuckBody has already added.
    duck->Get<Ragdoll>()->behaviours.emplace_back(player);

    course.floor->AddBehaviour<MoveFloor>()->vavo.Bind(duck);
    course.camera->vavo.Bind(duck);
    // Snap needs the duck bound to the camera, so it cannot move above the line before it.
    course.camera->Snap();

    FlyingBeginnerParts parts;
    parts.player = player;
    parts.camera = course.camera;
    parts.floor = course.floor;
    parts.spawner = flying::BuildSpawner(e, flying::kPadBaseY);
    return parts;
}

namespace {
void BuildFlyingBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, flying::kSky);
    // The training frame comes first, so the run is frozen before the course's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    // The course takes only mainCamera from screen, so the canvas destroyed above is not touched
    // again.
    BuildFlyingBeginnerWorld(e, screen);
}
}  // namespace

// These names are looked up as strings, by the spawner's slots and by the template fields of the
// player and the rivals. Renaming one means changing it there as well, and the compiler will not
// notice a mismatch.
ENG_TEMPLATE("Flying Pad", flying::BuildPlainPad)
ENG_TEMPLATE("Flying Coin Pad", flying::BuildCoinPad)
ENG_TEMPLATE("Flying Jump Pad", flying::BuildBreakablePad)
ENG_TEMPLATE("Flying Super Pad", flying::BuildSuperPad)
ENG_TEMPLATE("Flying Moving Pad", flying::BuildMovingPad)
ENG_TEMPLATE("Flying Broken Pad", flying::BuildBrokenPad)
ENG_TEMPLATE("Flying Broken Half L", flying::BuildHalfL)
ENG_TEMPLATE("Flying Broken Half R", flying::BuildHalfR)
ENG_TEMPLATE("Flying Smoke", flying::BuildSmoke)
ENG_TEMPLATE("Flying Stars", flying::BuildStars)
ENG_TEMPLATE("Flying Loose Coin", flying::BuildLooseCoin)
ENG_TEMPLATE("Flying Rival", flying::BuildRival)
ENG_SCENE("Flying Beginner", -1, BuildFlyingBeginner)

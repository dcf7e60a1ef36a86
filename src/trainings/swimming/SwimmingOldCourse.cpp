// The courses of the two older beginner swims: a shallow bay with caves, rocks, floating logs and
// plank gates to dive under, through or past, sharks with their warning, submarines and drifting
// trash, and the worlds the look-at scenes are built from.
#include <string>

#include "core/behaviours/Lifetime.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/water/PhysicalWater.h"
#include "training/water/WaterLooks.h"
#include "trainings/swimming/SwimmingBeginnerOld.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace swim_old_course {
using swimming::kArt;
using swimming::SpriteObject;

constexpr float kBedY = -8;  // the older bay is shallow: a dive reaches the bottom
constexpr eng::Color kOldSky{0.6f, 0.85f, 0.97f, 1};

std::string Art(const char* name) {
    return std::string(kArt) + name;
}

eng::Object* Rock(eng::Engine& e, eng::Object* parent, const char* art, eng::Vec3 at, float scale,
                  bool hanging) {
    eng::Object* o = SpriteObject(e, "Rock", parent, Art(art).c_str(), at, 5);
    o->SetLocalScale({scale, hanging ? -scale : scale, 1});
    auto* shape = o->AddBehaviour<eng::PolygonCollider2D>();
    if (std::string_view(art) == "Spire")
        shape->SetPoints({{-0.95f, 0}, {0.95f, 0}, {0.5f, 3}, {0.05f, 5.7f}, {-0.35f, 3}});
    else
        shape->SetPoints({{-1.5f, 0}, {1.5f, 0}, {1.2f, 1.1f}, {0.3f, 1.65f}, {-0.8f, 1.45f}, {-1.4f, 0.6f}});
    return o;
}

// A floating log at the surface: dive under it.
eng::Object* Log(eng::Engine& e, eng::Object* parent, float x) {
    eng::Object* o = SpriteObject(e, "Log", parent, "Races/Plank", {x, 0.1f, 0}, 6);
    o->SetLocalScale({2.4f, 1.4f, 1});
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.96f, 0.4f});
    return o;
}

void CoinSpot(eng::Engine& e, eng::Object* parent, eng::Vec3 at) {
    eng::Object* o = e.CreateObject("Coin Spot", parent);
    o->SetLocalPosition(at);
    o->AddBehaviour<SpawnCoinSwimming>();
}

eng::Object* Piece(eng::Engine& e, const char* name) {
    eng::Object* o = e.CreateObject(name);
    o->AddBehaviour<moveCave>();
    return o;
}

// Easy: a low rock on the bottom (do not dive all the way) and coins at the surface.
eng::Object* EasyRock(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Easy Rock");
    Rock(e, p, "Boulder", {2, kBedY, 0}, 1.6f, false);
    for (float x : {-3.0f, -1.5f, 0.0f}) CoinSpot(e, p, {x, 0, 0});
    return p;
}
// Easy: a log on the surface (dive under it), coins beyond.
eng::Object* EasyLog(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Easy Log");
    Log(e, p, 0);
    for (float x : {4.0f, 5.5f}) CoinSpot(e, p, {x, 0, 0});
    return p;
}
// Medium: a spire from the bottom and a log above it: go over the spire, under the log.
eng::Object* MediumGap(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Medium Gap");
    Rock(e, p, "Spire", {0, kBedY, 0}, 0.8f, false);
    Log(e, p, 6);
    CoinSpot(e, p, {9, 0, 0});
    return p;
}
// Medium: two rocks a little apart: leap the first, dive before the second.
eng::Object* MediumPair(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Medium Pair");
    Rock(e, p, "Spire", {0, kBedY, 0}, 1.1f, false);
    Rock(e, p, "Boulder", {9, kBedY, 0}, 2.4f, false);
    CoinSpot(e, p, {4.5f, 0, 0});
    return p;
}
// A cave: a long roof reaching down into the water; stay low all the way through.
eng::Object* CaveRoof(eng::Engine& e, const char* name, float length) {
    eng::Object* p = Piece(e, name);
    eng::Object* roof = SpriteObject(e, "Cave Roof", p, Art("CaveRoof").c_str(), {length / 2, 9, 0}, 7);
    roof->SetLocalScale({length / 8, 4.2f, 1});
    roof->AddBehaviour<eng::BoxCollider2D>()->SetSize({7.9f, 2.55f});
    roof->Get<eng::BoxCollider2D>()->SetOffset({0, -1.27f});
    for (float x = 4; x < length - 2; x += 6) CoinSpot(e, p, {x, -5, 0});
    return p;
}
eng::Object* Cave(eng::Engine& e) {
    return CaveRoof(e, "Piece Cave", 24);
}
// A cave with plank gates that break when the duck swims into them.
eng::Object* CaveSmash(eng::Engine& e) {
    eng::Object* p = CaveRoof(e, "Piece Cave Smash", 28);
    for (float x : {8.0f, 18.0f}) {
        eng::Object* gate = SpriteObject(e, "Plank Gate", p, "Races/Plank", {x, -4, 0}, 6);
        gate->SetLocalRotation(90);
        gate->SetLocalScale({4, 1.2f, 1});
        auto* box = gate->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({0.96f, 0.4f});
        box->SetTrigger(true);
        gate->AddBehaviour<PlankBreak>();
    }
    return p;
}

eng::Object* PlankHalf(eng::Engine& e) {
    eng::Object* o = SpriteObject(e, "Plank Half", nullptr, "Races/Plank", {}, 6);
    o->SetLocalScale({2, 1.2f, 1});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0.6f);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.96f, 0.4f});
    o->layer = swimming::kSwimmerLayer;  // tumbles through the duck
    o->AddBehaviour<DestroyAfterDelay>()->delay = 3;
    return o;
}

eng::Object* Shark(eng::Engine& e) {
    eng::Object* o = SpriteObject(e, "Shark", nullptr, Art("Shark").c_str(), {}, 8);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    auto* body = o->AddBehaviour<eng::CapsuleCollider2D>();
    body->SetDirection(eng::CapsuleDirection::Horizontal);
    body->SetSize({2.2f, 0.7f});
    eng::Object* bite = e.CreateObject("Shark Bite", o);
    bite->SetLocalPosition({-0.9f, -0.1f, 0});
    auto* jaws = bite->AddBehaviour<eng::CircleCollider2D>();
    jaws->SetRadius(0.45f);
    jaws->SetTrigger(true);
    o->AddBehaviour<SwimmingBeginnerShark>();
    return o;
}

eng::Object* SharkWarningSign(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Shark Warning");
    SpriteObject(e, "Sign", o, Art("Warning").c_str(), {}, 40)->SetLocalScale({0.8f, 0.8f, 1});
    o->AddBehaviour<SharkWarning>();
    return o;
}

eng::Object* Hook(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Hook");
    // The hook has a body of its own, so a caught duck hangs from it and is carried off.
    p->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    SpriteObject(e, "Fishing Line", p, Art("FishingLine").c_str(), {0, 1.2f, 0}, 4)->SetLocalScale({1, 7, 1});
    eng::Object* hook = SpriteObject(e, "Hook", p, "Battle/Hook", {0, -2.2f, 0}, 5);
    auto* c = hook->AddBehaviour<eng::CircleCollider2D>();
    c->SetRadius(0.3f);
    c->SetTrigger(true);
    return p;
}

eng::Object* SubmarinePiece(eng::Engine& e) {
    eng::Object* p = Piece(e, "Piece Submarine");
    eng::Object* sub = e.CreateObject("Submarine", p);
    sub->SetLocalPosition({0, -5, 0});
    SpriteObject(e, "Hull", sub, Art("Submarine").c_str(), {}, 6);
    eng::Object* scope = SpriteObject(e, "Periscope", sub, Art("Periscope").c_str(), {0.1f, 0.2f, 0}, 5);
    eng::Object* top = SpriteObject(e, "Periscope Top", scope, Art("PeriscopeTop").c_str(), {0, 1, 0}, 5);
    auto* hull = sub->AddBehaviour<eng::CapsuleCollider2D>();
    hull->SetDirection(eng::CapsuleDirection::Horizontal);
    hull->SetSize({2.9f, 0.85f});
    hull->SetOffset({0, -0.2f});
    sub->SetLocalScale({0.491f, 0.491f, 1});
    auto* behaviour = sub->AddBehaviour<Submarine>();
    behaviour->periscope.Bind(scope);
    behaviour->topPeriscope.Bind(top);
    return p;
}

eng::Object* Trash(eng::Engine& e, const char* art) {
    std::string name = std::string("Trash ") + art;
    eng::Object* o = SpriteObject(e, name.c_str(), nullptr, Art(art).c_str(), {}, 6);
    o->SetLocalScale({0.6f, 0.6f, 1});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0.2f);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.25f);
    o->AddBehaviour<TrashPhysics>();
    return o;
}

void Sky(eng::Engine& e, const eng::ScreenSetup& screen) {
    screen.mainCamera->orthographicSize = 5;
    screen.mainCamera->backgroundColor = kOldSky;
    (void)e;
}

// The bed under the bay: named as water so the V2 duck takes it as part of the bay, not as a wall.
eng::Object* Bed(eng::Engine& e, eng::Object* parent) {
    eng::Object* bed = SpriteObject(e, "Water Bed", parent, Art("Seabed").c_str(), {0, kBedY, 0}, 3);
    auto* sand = bed->Get<eng::SpriteRenderer>();
    sand->drawMode = eng::SpriteDrawMode::Tiled;
    sand->size = {200, 1.6f};
    auto* floor = bed->AddBehaviour<eng::BoxCollider2D>();
    floor->SetSize({200, 10});
    floor->SetOffset({0, -4.9f});
    return bed;
}

WaterLook OldWater(float width) {
    WaterLook look;
    look.name = "Bay Water";
    look.width = width;
    look.height = 12;
    look.vavoHeight = 2;
    look.maxWaveSize = 1.4f;
    look.elasticity = 0.05f;
    look.drag = 0.975f;
    look.depthScale = 10;
    look.collider = false;
    return look;
}

VavoGraphics* Duck(eng::Engine& e, eng::Object* body) {
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    options.withController = false;
    // The drawing sits on a holder of its own, so its scale leaves the body's collider alone.
    eng::Object* pose = e.CreateObject("Pose", body);
    pose->SetLocalScale({0.3f, 0.3f, 1});
    VavoGraphics* rig = vavo::CreateRig(e, pose, options);
    rig->DrawEveryFacing();
    return rig;
}

eng::Object* DuckBody(eng::Engine& e, eng::Vec3 at) {
    eng::Object* o = e.CreateObject("Vavo");
    o->tag = "Vavo";
    o->layer = swimming::kSwimmerLayer;
    o->SetPosition(at);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetConstraints(eng::FreezeRotation);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.4f);
    return o;
}

// Keeps the water and the bed under the V2 duck, in steps of 50.
class SwimOldFollower : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimOldFollower)
  public:
    eng::ObjectLink duck;
    void Update() override {
        if (eng::Object* d = duck.Get())
            ExtensionMethods::SetPosX(GetObject(), ExtensionMethods::Round(d->Position().x, 50));
    }
};

// Lays V2's course ahead of the duck: rocks, logs, caves, hooks, submarines and now and then a shark.
class SwimV2Course : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimV2Course)
  public:
    eng::ObjectLink duck;
    float nextX = 14;
    void Update() override {
        eng::Object* d = duck.Get();
        if (!d || eng::Time::Paused()) return;
        auto& random = eng::GlobalRandom();
        static const char* const kPieces[] = {
            "Swim Piece Easy Rock", "Swim Piece Easy Log",  "Swim Piece Medium Gap", "Swim Piece Medium Pair",
            "Swim Piece Hook",      "Swim Piece Submarine", "Swim Piece Cave"};
        // Pieces come towards the duck as it swims at them, so they are laid well beyond the view.
        while (nextX < d->Position().x + 40) {
            const char* pick = kPieces[random.Range(0, 7)];
            eng::Templates::Instantiate(pick, {nextX + 30, 0, 0});
            if (random.Chance(0.2f)) eng::Templates::Instantiate("Swim Shark", {nextX + 60, -5, 0});
            nextX += std::string_view(pick) == "Swim Piece Cave" ? 42 : random.Range(16.0f, 24.0f);
        }
    }
};
ENG_REGISTER(SwimOldFollower, void, nullptr)
ENG_REGISTER(SwimV2Course, void, nullptr)
}  // namespace swim_old_course

SwimmingBeginnerVavoV2* BuildSwimmingBeginnerV2World(eng::Engine& e, const eng::ScreenSetup& screen) {
    using namespace swim_old_course;
    Sky(e, screen);
    if (auto* physics = eng::PhysicsWorld::Find(e))
        physics->SetLayersCollide(swimming::kSwimmerLayer, swimming::kSwimmerLayer, false);

    eng::Object* body = DuckBody(e, {0, 0.8f, 0});
    auto* duck = body->AddBehaviour<SwimmingBeginnerVavoV2>();
    duck->wasInWater = false;
    duck->vavoGraphics = eng::Ref<VavoGraphics>(Duck(e, body));
    auto* ragdoll = body->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(body->Get<eng::Rigidbody2D>());
    ragdoll->behaviours.emplace_back(duck);

    eng::Object* follow = e.CreateObject("Water");
    PhysicalWater* water = BuildWater(e, OldWater(100), {-50, -12, 0}, follow);
    Bed(e, follow);
    follow->AddBehaviour<SwimOldFollower>()->duck.Bind(body);
    duck->water.Bind(&water->GetObject());

    eng::Object* trash = e.CreateObject("Trash Spawn");
    auto* spawn = trash->AddBehaviour<TrashSpawn>();
    spawn->player.Bind(body);
    spawn->trashTemplates = {"Swim Trash Can", "Swim Trash Bottle"};
    e.CreateObject("Course")->AddBehaviour<SwimV2Course>()->duck.Bind(body);

    auto* cam = screen.mainCamera->GetObject().AddBehaviour<swimmingCamera>();
    cam->vavo.Bind(body);
    cam->target.Bind(body);
    cam->offset = {4, 0, -10};
    cam->bottom = -3;
    cam->top = 4;
    return duck;
}

SwimmingBeginnerVavoV3* BuildSwimmingBeginnerV3World(eng::Engine& e, const eng::ScreenSetup& screen) {
    using namespace swim_old_course;
    Sky(e, screen);
    // The view takes in the whole dive, from the bottom to the top of a leap.
    screen.mainCamera->orthographicSize = 8.5f;
    screen.mainCamera->GetObject().SetPosition({0, 0, -10});

    eng::Object* body = DuckBody(e, {-4, 0, 0});
    auto* duck = body->AddBehaviour<SwimmingBeginnerVavoV3>();
    body->Get<eng::Rigidbody2D>()->SetGravityScale(0);
    Duck(e, body);
    // Two waters of half the loop each, so one is always under the view while the other jumps ahead.
    for (float x : {-50.0f, 0.0f}) {
        PhysicalWater* w = BuildWater(e, OldWater(50), {x, -12, 0});
        duck->waters.emplace_back(w);
    }
    Bed(e, nullptr);

    auto* emitter = e.CreateObject("Emitter")->AddBehaviour<BeginnerSwimObjectEmitter>();
    emitter->easy = {{"Swim Piece Easy Rock", false, true}, {"Swim Piece Easy Log", false, true}};
    emitter->medium = {{"Swim Piece Medium Gap", false, true}, {"Swim Piece Medium Pair", false, false}};
    emitter->cave = {{"Swim Piece Cave", true, false}};
    emitter->caveSmash = {{"Swim Piece Cave Smash", true, false}};
    return duck;
}

ENG_TEMPLATE("Swim Piece Easy Rock", swim_old_course::EasyRock)
ENG_TEMPLATE("Swim Piece Easy Log", swim_old_course::EasyLog)
ENG_TEMPLATE("Swim Piece Medium Gap", swim_old_course::MediumGap)
ENG_TEMPLATE("Swim Piece Medium Pair", swim_old_course::MediumPair)
ENG_TEMPLATE("Swim Piece Cave", swim_old_course::Cave)
ENG_TEMPLATE("Swim Piece Cave Smash", swim_old_course::CaveSmash)
ENG_TEMPLATE("Swim Piece Hook", swim_old_course::Hook)
ENG_TEMPLATE("Swim Piece Submarine", swim_old_course::SubmarinePiece)
ENG_TEMPLATE("Swim Plank Half", swim_old_course::PlankHalf)
ENG_TEMPLATE("Swim Shark", swim_old_course::Shark)
ENG_TEMPLATE("Swim Shark Warning", swim_old_course::SharkWarningSign)
ENG_TEMPLATE("Swim Trash Can", [](eng::Engine& e) { return swim_old_course::Trash(e, "TrashCan"); })
ENG_TEMPLATE("Swim Trash Bottle", [](eng::Engine& e) { return swim_old_course::Trash(e, "Bottle"); })

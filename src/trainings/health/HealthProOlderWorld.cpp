// The older rides' look-at world: one long track laid with the track-shape tool, and by stage the
// old bike (with its long bike at stage 1), the tractor and caravan, or the old coaster with crates
// stacked on the rails, all followed by the speed-zoom camera.
#include "engine/core/Scene.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/PathTerrainView.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "trainings/health/HealthProOlder.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro_older_world {
constexpr const char* kArt = "Trainings/HealthPro/";

// Callers pass `at` as a full scene position (start plus an offset), even when the part has a
// parent. A null sprite name skips the renderer, so code that later fetches a SpriteRenderer needs
// a name here.
eng::Object* Body(eng::Engine& e, const char* name, eng::Object* parent, eng::Vec3 at, const char* sprite,
                  int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition(at);
    o->AddBehaviour<eng::Rigidbody2D>();
    if (sprite) {
        auto* r = o->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
        r->sortingOrder = order;
    }
    return o;
}

// Makes a wheel as its own body and hinges it to `frame`; the joint sits on the wheel, not on the
// frame. It returns the wheel's body, so callers reach its object through GetObject() to add drive
// or contact behaviours.
eng::Rigidbody2D* Wheel(eng::Engine& e, const char* name, eng::Object* parent, eng::Rigidbody2D& frame,
                        eng::Vec3 at, float radius) {
    eng::Object* o = Body(e, name, parent, at, "Wheel", 31);
    // The collider radius stays 0.5 and the scale carries the size: for radius 0.35 the scale is
    // 0.7, and 0.5 * 0.7 gives 0.35 again. Change both together or the tyre and its collider part
    // ways.
    o->SetLocalScale({radius * 2, radius * 2, 1});
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);
    o->Get<eng::CircleCollider2D>()->SetMaterial({1.2f, 0, "Tyre"});
    o->Get<eng::SpriteRenderer>()->SetSharedMaterial(eng::Material::Create("Custom/WheelBlur"));
    auto* axle = o->AddBehaviour<eng::HingeJoint2D>();
    axle->SetConnectedBody(&frame);
    return o->Get<eng::Rigidbody2D>();
}

// Unlike Body, this takes a position local to `on`, so the figure moves with the vehicle it is
// seated on.
void Rider(eng::Engine& e, eng::Object* on, eng::Vec3 local, float scale) {
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, on, options);
    rig->GetObject().SetLocalScale({scale, scale, 1});
    rig->GetObject().SetLocalPosition(local);
}

eng::TerrainPath* Track(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Older Track");
    auto* path = o->AddBehaviour<eng::TerrainPath>();
    // A flat run from x -40 to 10 comes first, so that vehicles settle on level ground. The last
    // coaster car starts at x -11.6, well inside it.
    path->SetPoints({{-40, 0}, {10, 0}});
    eng::TerrainMaterial look;
    look.fillTexture = std::string("Sprites/") + kArt + "Soil";
    look.edgeTexture = std::string("Sprites/") + kArt + "Grass";
    look.edgeWidth = 0.7f;
    look.edgeInset = 0.8f;
    path->SetMaterial(look);
    path->SetFillDepth(14);
    path->SetPhysicsMaterial({1, 0, "Track"});
    // Laid with the track-shape tool: dips, humps and a half slope, over and over.
    auto* tool = o->AddBehaviour<RollerCoasterGenerator>();
    using S = RollerCoasterGenerator::SlopeType;
    // Twelve rounds of four shapes append 48 pieces. The tool's fields persist between calls, so
    // type, width and height are all set before each Add.
    for (int round = 0; round < 12; ++round)
        for (auto [type, w, h] : {std::tuple{S::FullDown, 4.0f, 1.5f}, std::tuple{S::FullUp, 3.0f, 1.0f},
                                  std::tuple{S::HalfDown, 3.0f, 0.8f}, std::tuple{S::HalfUp, 3.0f, 0.8f}}) {
            tool->slopeType = type;
            tool->width = w;
            tool->height = h;
            tool->Add();
        }
    // Build comes after the loop so that the finished track takes in every appended piece.
    path->Build();
    o->AddBehaviour<eng::PathTerrainView>()->sortingOrder = 10;
    return path;
}

// `y` is the base of the stack and is not looked up from the track. With y = 6 the crates are
// centred at 6.5, 7.5 and 8.5; being 0.9 high, they start 0.1 apart. The three share one stack
// object through `crates` but are not parented to it.
void Crates(eng::Engine& e, float x, float y) {
    eng::Object* stack = e.CreateObject("Crate Stack");
    stack->SetPosition({x, y, 0});
    for (int i = 0; i < 3; ++i) {
        eng::Object* crate = Body(e, "Crate Piece", nullptr, {x, y + 0.5f + i * 1.0f, 0}, "Trailer", 20);
        crate->SetLocalScale({0.6f, 1, 1});
        crate->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.6f, 0.9f});
        crate->AddBehaviour<CrateBreak>()->crates.Bind(stack);
    }
}
}  // namespace health_pro_older_world

// Any stage up to 1 gives the bike, 2 the tractor and caravan, and everything else the coaster. At
// stage 2 no HealthProPhysics is made, so parts.vehicle stays null and callers must check it.
HealthProOlderParts BuildHealthProOlderWorld(eng::Engine& e, eng::Object& mainCamera, int stage) {
    namespace w = health_pro_older_world;
    w::Track(e);
    HealthProOlderParts parts;
    auto* zoom = mainCamera.AddBehaviour<ZoomCamera>();
    parts.camera = zoom;
    const eng::Vec3 start{0, 1.6f, 0};
    if (stage <= 1) {
        eng::Object* bike = e.CreateObject("bike");
        eng::Object* body = w::Body(e, "bike", bike, start, "BikeFrame", 30);
        body->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.7f, 0.3f});
        auto* rb = body->Get<eng::Rigidbody2D>();
        w::Rider(e, body, {-0.3f, 0.85f, 0}, 0.24f);
        auto* drive = body->AddBehaviour<HealthProPhysics>();
        drive->rb = rb;
        drive->wheel = w::Wheel(e, "Front Wheel", bike, *rb, start + eng::Vec3{0.85f, -0.45f, 0}, 0.5f);
        drive->wheel2 = w::Wheel(e, "Back Wheel", bike, *rb, start + eng::Vec3{-0.85f, -0.45f, 0}, 0.5f);
        drive->wheel.Get()->GetObject().AddBehaviour<WheelContactHP>()->frontWheel = true;
        // frontWheel defaults to true, so the back wheel has to clear it or both sensors would
        // count as the front one.
        drive->wheel2.Get()->GetObject().AddBehaviour<WheelContactHP>()->frontWheel = false;
        eng::Object* longBike = e.CreateObject("Long Bike", bike);
        // The third wheel hinges to the same frame as the other two, 1.35 behind the back wheel,
        // and gets no contact sensor.
        drive->wheel3 = w::Wheel(e, "Middle Wheel", longBike, *rb, start + eng::Vec3{-2.2f, -0.45f, 0}, 0.5f);
        zoom->bike.Bind(bike);
        zoom->longBike.Bind(longBike);
        parts.vehicle = drive;
    } else if (stage == 2) {
        eng::Object* puller = w::Body(e, "TractorSlow", nullptr, start, "BikeFrame", 30);
        puller->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.7f, 0.3f});
        auto* rb = puller->Get<eng::Rigidbody2D>();
        w::Rider(e, puller, {-0.3f, 0.85f, 0}, 0.24f);
        puller->AddBehaviour<BikeScript>()->rb = rb;
        // Called directly while the world is being built, so rb is assigned first.
        puller->Get<BikeScript>()->CenterOfMass();
        for (auto [name, x] : {std::pair{"Front Wheel Bike", 0.85f}, std::pair{"Back Wheel Bike", -0.85f}})
            w::Wheel(e, name, puller, *rb, start + eng::Vec3{x, -0.45f, 0}, 0.5f)
                ->GetObject()
                .AddBehaviour<BikeSpeedAndBrake>();
        eng::Object* caravan =
            w::Body(e, "Caravan", nullptr, start + eng::Vec3{-2.4f, -0.2f, 0}, "Trailer", 29);
        caravan->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.4f, 0.5f});
        auto* hitch = caravan->AddBehaviour<eng::HingeJoint2D>();
        hitch->SetConnectedBody(rb);
        // The caravan sits at (-2.4, 1.4), which puts the hitch at (-1.55, 1.5): between the back
        // of the tractor's rear tyre at x -1.35 and the caravan's front edge at -1.7.
        hitch->SetAnchor({0.85f, 0.1f});
        // This wheel gets no drive behaviour; it hangs on the caravan's own body and is towed
        // along.
        w::Wheel(e, "Caravan Wheel", caravan, *caravan->Get<eng::Rigidbody2D>(),
                 start + eng::Vec3{-2.6f, -0.7f, 0}, 0.35f);
        zoom->caravanPuller.Bind(puller);
        zoom->caravan.Bind(caravan);
    } else {
        // Listed front to rear, one link per car; the array and the loop count of 5 must change
        // together.
        eng::ObjectLink* links[] = {&zoom->rollerCoaster, &zoom->rollerCoaster2, &zoom->rollerCoaster3,
                                    &zoom->rollerCoaster4, &zoom->rollerCoaster5};
        eng::Rigidbody2D* ahead = nullptr;
        for (int n = 0; n < 5; ++n) {
            // Cars are 2.9 apart and 2.2 long, leaving 0.7 between their boxes.
            const eng::Vec3 at = start + eng::Vec3{-2.9f * n, 0, 0};
            eng::Object* holder = e.CreateObject("Older Car");
            eng::Object* car = w::Body(e, "RC Car", holder, at, "CoasterCar", 32);
            car->AddBehaviour<eng::BoxCollider2D>()->SetSize({2.2f, 0.6f});
            auto* rb = car->Get<eng::Rigidbody2D>();
            car->AddBehaviour<RCtilt>()->rb = rb;
            car->AddBehaviour<Ragdoll>()->rb = rb;
            auto* death = car->AddBehaviour<CarriageDeath>();
            death->brokenCart.Bind(car);
            w::Rider(e, car, {0.1f, 0.6f, 0}, 0.22f);
            eng::Object* sensor = e.CreateObject("Car Trigger", car);
            sensor->SetPosition(at + eng::Vec3{0, 0.4f, 0});
            auto* trigger = sensor->AddBehaviour<eng::BoxCollider2D>();
            // The trigger reaches 1.2 to each side against 1.1 for the solid box, so it meets
            // things ahead slightly before the car body does. Neighbouring triggers stay 0.5
            // apart.
            trigger->SetSize({2.4f, 1.2f});
            trigger->SetTrigger(true);
            auto* end = car->AddBehaviour<RollerCoasterEndGame>();
            end->mainCarriage = n == 0;
            for (float x : {0.75f, -0.75f}) {
                eng::Rigidbody2D* wheel =
                    w::Wheel(e, "Coaster Wheel", holder, *rb, at + eng::Vec3{x, -0.55f, 0}, 0.3f);
                wheel->GetObject().AddBehaviour<RollerCoasterWheel>()->rb = wheel;
                // Collects the joints that hold this car: two wheel hinges for the front car, and
                // the coupling as a third for each car behind.
                end->hingeJoints.emplace_back(wheel->GetObject().Get<eng::HingeJoint2D>());
            }
            if (ahead) {
                auto* coupling = car->AddBehaviour<eng::HingeJoint2D>();
                coupling->SetConnectedBody(ahead);
                // 1.45 is half the 2.9 spacing, so the pivot lies midway between the two cars.
                // Change the spacing and this must follow.
                coupling->SetAnchor({1.45f, -0.2f});
                coupling->SetBreakForce(1200);
                end->hingeJoints.emplace_back(coupling);
                auto* vfx = car->AddBehaviour<JointBreakVFX>();
                vfx->brokenCart.Bind(car);
            } else {
                car->AddBehaviour<JointBreakVFX>()->mainJoint = true;
                // The front car carries the whole-vehicle controller too: it pays the XP.
                auto* drive = car->AddBehaviour<HealthProPhysics>();
                // Only rb is set; the three wheel references stay empty on the coaster, so
                // HealthProPhysics cannot count on them.
                drive->rb = rb;
                parts.vehicle = drive;
            }
            // The camera follows the car's own body; the wheels stay with the holder.
            links[n]->Bind(car);
            // The next car couples to this body; `ahead` is null only for the front car.
            ahead = rb;
        }
        for (float x : {60.0f, 130.0f, 210.0f}) w::Crates(e, x, 6);
    }
    return parts;
}

namespace health_pro_older_world {
eng::Object* BuildSmokePuff(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Smoke Puff");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    p->rateOverTime = 0;
    p->bursts = {{0, 10, 1, 0.1f}};
    p->startLifetime = {0.5f, 0.9f};
    p->startSpeed = {0.5f, 1.5f};
    p->startSize = {0.3f, 0.6f};
    p->startColor = eng::Color{0.9f, 0.9f, 0.9f, 0.8f};
    p->sortingOrder = 60;
    // Emission can last 0.3 and a particle at most 0.9, so by 1.2 the last one has faded and the
    // object can go.
    e.Destroy(o, 1.2f);
    return o;
}

eng::Object* BuildPlank(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Plank");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Trainings/HealthPro/Flap");
    r->sortingOrder = 26;
    o->SetLocalScale({0.25f, 0.6f, 1});
    o->AddBehaviour<eng::Rigidbody2D>();
    // Under the 0.25 by 0.6 scale this box comes out 1 long and 0.24 thick. No lifetime is set
    // here, unlike the smoke puff.
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({4, 0.4f});
    return o;
}
}  // namespace health_pro_older_world

// These names must match the default strings in RollerCoasterEndGame::smokePuff and
// CrateBreak::planks exactly.
ENG_TEMPLATE("Health Pro Smoke Puff", health_pro_older_world::BuildSmokePuff)
ENG_TEMPLATE("Health Pro Planks", health_pro_older_world::BuildPlank)

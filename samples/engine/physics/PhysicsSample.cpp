// "PhysicsSample": bodies of every collider kind dropped onto path terrain, with a motor-driven
// paddle, a weight on a spring, a plank on a hinge that breaks under load and a trigger zone. It
// logs what happened every two seconds and when it ends (run it with --headless --frames 600).
// Sprites and shape meshes show the bodies, and the ground is drawn from its fill and edge meshes.
#include <cmath>

#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/Physics.h"
#include "samples/engine/physics/SampleArt.h"

namespace eng {
namespace {

struct SampleStats {
    int dropped = 0, landed = 0, zoneEntries = 0, jointsBroken = 0;
};

// Counts first landings of the dropped bodies.
class Lander final : public Behaviour, public ContactHandler {
  public:
    SampleStats* stats = nullptr;
    bool landed = false;
    void OnCollisionBegin(const Collision2D& c) override {
        if (landed) return;
        landed = true;
        stats->landed++;
        if (c.relativeVelocity.Length() > 8) ShakeCamera(0.1f, 0.2f);
    }
};

class Zone final : public Behaviour, public ContactHandler {
  public:
    SampleStats* stats = nullptr;
    void OnTriggerBegin(const Collision2D& c) override {
        stats->zoneEntries++;
        Log::Debug(LogText("PhysicsSample: ", c.otherObject->name, " entered the zone"));
    }
};

class Plank final : public Behaviour, public ContactHandler {
  public:
    SampleStats* stats = nullptr;
    void OnJointBreak(Joint2D& joint) override {
        stats->jointsBroken++;
        Log::Info(LogText("PhysicsSample: the plank's hinge broke under ", joint.ReactionForce().Length(),
                          " N at ", GetEngine().GetTime().fixedTime, " s"));
    }
};

class Dropper final : public Behaviour {
  public:
    SampleStats stats;
    int maxBodies = 40;
    float interval = 0.2f;

    void Update() override {
        timer_ += GetEngine().GetTime().deltaTime;
        report_ += GetEngine().GetTime().deltaTime;
        while (timer_ >= interval && stats.dropped < maxBodies) {
            timer_ -= interval;
            Drop();
        }
        if (PhysicsWorld* w = PhysicsWorld::Find(GetEngine())) {
            bodies_ = w->BodyCount();
            contacts_ = w->TouchingPairCount();
            steps_ = w->StepCount();
        }
        if (report_ >= 2) {
            report_ -= 2;
            Report("after " + std::to_string(static_cast<int>(GetEngine().GetTime().time + 0.5)) + " s");
        }
    }
    void OnDestroy() override { Report("summary"); }

  private:
    float Random() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / 16777216.0f;
    }

    void Drop() {
        int kind = stats.dropped % 8;
        static const char* names[] = {"Box",         "RoundedBox", "Circle", "TallCapsule",
                                      "WideCapsule", "LBlock",     "Wedge",  "Stick"};
        Object* o = GetEngine().CreateObject(names[kind]);
        o->SetPosition({-14 + Random() * 28, 14 + Random() * 2, 0});
        o->SetRotation(Random() * 360);
        auto* rb = o->AddBehaviour<Rigidbody2D>();
        switch (kind) {
            case 0:
                o->AddBehaviour<BoxCollider2D>()->SetSize({0.9f, 0.9f});
                break;
            case 1: {
                auto* b = o->AddBehaviour<BoxCollider2D>();
                b->SetSize({1.2f, 0.5f});
                b->SetEdgeRadius(0.15f);
                break;
            }
            case 2: {
                auto* c = o->AddBehaviour<CircleCollider2D>();
                c->SetRadius(0.45f);
                c->SetMaterial({0.4f, 0.6f, "rubber"});
                break;
            }
            case 3:
                o->AddBehaviour<CapsuleCollider2D>()->SetSize({0.6f, 1.4f});
                break;
            case 4: {
                auto* c = o->AddBehaviour<CapsuleCollider2D>();
                c->SetDirection(CapsuleDirection::Horizontal);
                c->SetSize({1.4f, 0.6f});
                break;
            }
            case 5:
                o->AddBehaviour<PolygonCollider2D>()->SetPoints({{-0.6f, -0.6f},
                                                                 {0.6f, -0.6f},
                                                                 {0.6f, -0.2f},
                                                                 {-0.2f, -0.2f},
                                                                 {-0.2f, 0.6f},
                                                                 {-0.6f, 0.6f}});
                break;
            case 6:
                o->AddBehaviour<PolygonCollider2D>()->SetPoints({{-0.6f, -0.4f}, {0.6f, -0.4f}, {0, 0.5f}});
                break;
            case 7: {
                // A stick made of an edge with a rounded radius.
                auto* e = o->AddBehaviour<EdgeCollider2D>();
                e->SetPoints({{-0.8f, 0}, {0.8f, 0}});
                e->SetEdgeRadius(0.1f);
                break;
            }
        }
        rb->SetAngularVelocity(Random() * 200 - 100);
        physics_detail::DressBody(*o, kind);
        o->AddBehaviour<Lander>()->stats = &stats;
        stats.dropped++;
    }

    // Uses the counts of the last frame: at the end the scene is already being taken down.
    void Report(const std::string& when) {
        Log::Info(LogText("PhysicsSample ", when, ": ", stats.dropped, " dropped, ", stats.landed,
                          " landed, ", bodies_, " bodies, ", contacts_, " contacts, ", stats.zoneEntries,
                          " zone entries, ", stats.jointsBroken, " joints broken, ", steps_, " steps"));
    }

    float timer_ = 0, report_ = 0;
    size_t bodies_ = 0, contacts_ = 0;
    uint64_t steps_ = 0;
    uint32_t seed_ = 12345;
};

void BuildPhysicsSample(Engine& engine) {
    InstallPhysics(engine);
    CameraShake::Install(engine);
    Object* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->SetPosition({0, 5, -10});

    Object* dropperObject = engine.CreateObject("Dropper");
    auto* dropper = dropperObject->AddBehaviour<Dropper>();
    SampleStats* stats = &dropper->stats;

    // Rolling ground, drawn right to left like the newer terrain pieces.
    Object* ground = engine.CreateObject("Ground");
    auto* path = ground->AddBehaviour<TerrainPath>();
    std::vector<Vec2> points;
    for (int i = 0; i <= 40; ++i) {
        float x = 20 - i;
        points.push_back({x, 1.2f * std::sin(x * 0.35f) + 0.4f * std::sin(x * 1.1f)});
    }
    path->SetPoints(points);
    path->SetFillDepth(4);
    path->SetPhysicsMaterial({0.6f, 0.0f, "turf"});
    TerrainMaterial look;
    look.fillTexture = "Sprites/Terrain/Soil";
    look.edgeTexture = "Sprites/Terrain/Grass";
    path->SetMaterial(look);

    for (float x : {-20.5f, 20.5f}) {
        Object* wall = engine.CreateObject("Wall");
        wall->SetPosition({x, 8, 0});
        wall->AddBehaviour<BoxCollider2D>()->SetSize({1, 20});
    }

    // A one-sided ramp (a chain drawn right to left is solid from above).
    Object* ramp = engine.CreateObject("Ramp");
    ramp->SetPosition({-14, 7, 0});
    ramp->AddBehaviour<ChainCollider2D>()->SetPoints({{3, -1.5f}, {1, -0.8f}, {-1, -0.2f}, {-3, 0}});

    // A paddle turned by a hinge motor.
    Object* paddle = engine.CreateObject("Paddle");
    paddle->SetPosition({0, 7, 0});
    auto* paddleBody = paddle->AddBehaviour<Rigidbody2D>();
    paddleBody->SetMass(5);
    paddle->AddBehaviour<BoxCollider2D>()->SetSize({5, 0.3f});
    auto* motor = paddle->AddBehaviour<HingeJoint2D>();
    motor->SetUseMotor(true);
    motor->SetMotor(90, 2000);

    // A weight bobbing on a spring.
    Object* weight = engine.CreateObject("Weight");
    weight->SetPosition({-9, 9, 0});
    weight->AddBehaviour<Rigidbody2D>()->SetMass(2);
    weight->AddBehaviour<BoxCollider2D>()->SetSize({1, 1});
    auto* spring = weight->AddBehaviour<SpringJoint2D>();
    spring->SetConnectedAnchor({-9, 12});
    spring->SetFrequency(1.5f, 0.1f);

    // A plank on a hinge that gives way once enough lands on it.
    Object* plank = engine.CreateObject("Plank");
    plank->SetPosition({11, 8, 0});
    plank->AddBehaviour<Rigidbody2D>();
    plank->AddBehaviour<BoxCollider2D>()->SetSize({4, 0.25f});
    plank->AddBehaviour<Plank>()->stats = stats;
    auto* hinge = plank->AddBehaviour<HingeJoint2D>();
    hinge->SetAnchor({-2, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits(0, 10);
    hinge->SetBreakForce(250);

    // A zone that counts what falls through it.
    Object* zone = engine.CreateObject("Zone");
    zone->SetPosition({5, 4, 0});
    auto* zoneBox = zone->AddBehaviour<BoxCollider2D>();
    zoneBox->SetSize({4, 2});
    zoneBox->SetTrigger(true);
    zone->AddBehaviour<Zone>()->stats = stats;
    physics_detail::DressSample(engine);
}

}  // namespace

ENG_SCENE("PhysicsSample", -1, BuildPhysicsSample)

}  // namespace eng

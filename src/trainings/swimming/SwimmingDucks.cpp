// The swimming ducks: a body that physics moves, the drawn duck turned to its heading, its trail,
// its bubbles and the stars of a top-speed swim.
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "trainings/swimming/SwimmingBeginner.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace swimming {
namespace {
// Builds one swimmer, player or NPC, as a small tree: a root with the rigid body and collider, and
// under it the drawn rig, the trail and two particle emitters. BuildSwimmer makes these parts
// first, then binds them into the SwimmingBeginnerVavo4 behaviour on the root, which reaches them
// through those links. The root's local up is its heading, so the trail and bubbles sit at
// negative local y, behind the duck. One colour table feeds the trails, the labels and the stars.
constexpr float kRigScale = 0.3f;

// White, then green, blue, pink and gold as the speed multiplier climbs.
const eng::Color kMultiplierColours[6] = {
    {1, 1, 1, 1},
    {1, 0.97f, 0.9f, 1},
    {0.36f, 0.76f, 0.35f, 1},
    {0.45f, 0.68f, 0.95f, 1},
    {0.93f, 0.36f, 0.48f, 1},
    {0.98f, 0.84f, 0.29f, 1},
};

// Holds one colour from end to end while alpha falls from the given value to zero, so whatever
// uses it fades out without changing hue.
eng::Gradient TrailOf(eng::Color c, float alpha) {
    return eng::Gradient({{c, 0}, {c, 1}}, {{alpha, 0}, {0, 1}});
}

eng::ParticleSystem* Bubbles(eng::Engine& e, eng::Object* parent) {
    eng::Object* o = e.CreateObject("Bubbles", parent);
    o->SetLocalPosition({0, -0.3f, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    // World space leaves each bubble where it was let go instead of dragging the cloud along as
    // the duck swims and turns.
    p->simulationSpace = eng::SimulationSpace::World;
    p->rateOverTime = 7;
    p->radius = 0.15f;
    p->startLifetime = {0.6f, 1.4f};
    p->startSpeed = {0.1f, 0.5f};
    p->startSize = {0.06f, 0.16f};
    p->gravityModifier = -0.08f;
    p->startColor = eng::Color{0.9f, 0.97f, 1, 0.7f};
    p->colorOverLifetime = TrailOf(eng::Color::White(), 1);
    p->sortingOrder = 60;
    p->maxParticles = 40;
    return p;
}

eng::ParticleSystem* TopSpeedStars(eng::Engine& e, eng::Object* parent) {
    eng::Object* o = e.CreateObject("Top Speed Stars", parent);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->sprite = eng::Sprites::Load("Ui/Star");
    p->simulationSpace = eng::SimulationSpace::World;
    p->rateOverTime = 14;
    p->radius = 0.4f;
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {0.2f, 1};
    p->startSize = {0.15f, 0.3f};
    p->angularVelocity = {-200, 200};
    p->startColor = kMultiplierColours[5];
    p->colorOverLifetime = TrailOf(eng::Color::White(), 1);
    p->sortingOrder = 61;
    p->maxParticles = 40;
    return p;
}
}  // namespace

SwimmingBeginnerVavo4* BuildSwimmer(eng::Engine& e, const char* name, bool isPlayer, eng::Vec3 at,
                                    float heading, const VavoAppearance* look) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    // Headings count from east, but the root swims along its local up: heading 0 gives a rotation
    // of -90, which points local up to the east.
    o->SetRotation(heading - 90);
    o->layer = kSwimmerLayer;
    if (isPlayer) o->tag = "Vavo";  // coins pay only the player's duck
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(0);
    rb->SetContinuous(true);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.42f);

    eng::Object* pose = e.CreateObject("Pose", o);
    // Undoes the root's -90, so at heading 0 the east-facing drawing stands upright.
    pose->SetLocalRotation(90);
    pose->SetLocalScale({kRigScale, kRigScale, 1});
    vavo::RigOptions options;
    options.isPlayer = isPlayer;
    options.direction = VavoGraphics::Direction::east;
    options.withController = false;
    // Lifts the player's rig over its own trail at 90 and the particles at 60 and 61.
    options.sortingOrderOffset = isPlayer ? 100 : 0;
    VavoGraphics* rig = vavo::CreateRig(e, pose, options);
    rig->GetObject().SetLocalPosition({0, 0.1f, 0});
    // A null look leaves an NPC as the rig made it, and a look passed for the player is ignored.
    if (!isPlayer && look) {
        rig->appearance = *look;
        rig->UpdateGraphics(false);
    }
    rig->DrawEveryFacing();

    eng::Object* tail = e.CreateObject("Trail", o);
    tail->SetLocalPosition({0, -0.3f, 0});
    auto* trail = tail->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.7f;
    trail->startWidth = 0.38f;
    trail->endWidth = 0;
    trail->sortingOrder = isPlayer ? 90 : -5;

    auto* duck = o->AddBehaviour<SwimmingBeginnerVavo4>();
    duck->isPlayer = isPlayer;
    duck->speed = 6;
    duck->pose.Bind(pose);
    duck->vavoHead.Bind(rig->head);
    duck->leg.Bind(rig->frontLeg);
    duck->foot.Bind(rig->frontFoot);
    duck->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    duck->trailRenderer = eng::Ref<eng::TrailRenderer>(trail);
    // Entry 0 of the table is skipped, so trailColours[0] is the colour that textColours holds at
    // index 1.
    for (int m = 1; m <= 5; ++m)
        duck->trailColours.push_back(TrailOf(kMultiplierColours[m], isPlayer ? 0.75f : 0.35f));
    duck->bubbles = eng::Ref<eng::ParticleSystem>(Bubbles(e, o));
    duck->stars = eng::Ref<eng::ParticleSystem>(TopSpeedStars(e, o));
    duck->player.textColours.assign(std::begin(kMultiplierColours), std::end(kMultiplierColours));
    return duck;
}
}  // namespace swimming

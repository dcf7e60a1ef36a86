// The scene "Swimming Pro": open deep water under shafts of light, fish, jellies and drifting kelp
// passing at half the camera's pace, the swimming duck with its marker, the torpedo release, and the
// training frame over it all.
#include "core/behaviours/LookBehaviours.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/swimming/SwimmingPro.h"

namespace swimmingpro_scene {
using swimmingpro::kArt;
constexpr eng::Color kDeepBlue{0.11f, 0.33f, 0.56f, 1};
constexpr float kViewSize = 8;
// The marker sits this far ahead of the duck; the duck closes five times the gap a second.
constexpr float kMarkerAhead = 1.6f;

eng::SpriteRenderer* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const char* art,
                            int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + art);
    r->sortingOrder = order;
    r->SetSortingLayer("Background");
    return r;
}

// The water's colour and the light from above hang on the camera and fill any view.
void BuildBackdrop(eng::Engine& e, eng::Camera& camera) {
    eng::Object* root = e.CreateObject("Backdrop", &camera.GetObject());
    root->SetLocalPosition({0, 0, 20});
    Sprite(e, "Deep", root, "Deep", -100)->GetObject().SetLocalScale({60, 9, 1});
    eng::SpriteRenderer* rays = Sprite(e, "Light Rays", root, "LightRays", -95);
    rays->GetObject().SetLocalScale({4.5f, 3, 1});
    rays->GetObject().SetLocalPosition({0, 3, 0});
}

struct ItemKind {
    const char* art;
    eng::Vec2 speedMin, speedMax;
    float scale;
    float turnSpeed;  // turns of the curve per second
    float wobble;     // how far the curve turns it, in turns
    eng::Color tint;
};

void BuildBackgroundItems(eng::Engine& e) {
    const ItemKind kinds[] = {
        {"FishSchool", {-1.6f, -0.1f}, {-0.8f, 0.1f}, 1.2f, 0.15f, 0.015f, {0.75f, 0.85f, 1, 0.8f}},
        {"FishSchool", {0.6f, -0.1f}, {1.2f, 0.1f}, 0.9f, 0.2f, 0.015f, {0.7f, 0.8f, 0.95f, 0.6f}},
        {"Jelly", {-0.1f, 0.2f}, {0.1f, 0.5f}, 1, 0.25f, 0.03f, {1, 1, 1, 0.75f}},
        {"BubbleCluster", {-0.05f, 0.6f}, {0.05f, 1.1f}, 1, 0, 0, {1, 1, 1, 0.7f}},
        {"KelpDrift", {-0.3f, -0.2f}, {0.3f, 0.2f}, 1, 0.05f, 1, {0.7f, 0.8f, 0.9f, 0.7f}},
    };
    eng::Random random(0x5E1D);
    eng::Object* holder = e.CreateObject("Background Items");
    for (int n = 0; n < 18; ++n) {
        const ItemKind& k = kinds[n % 5];
        eng::SpriteRenderer* r = Sprite(e, "Background Item", holder, k.art, -60 + n % 5);
        r->color = k.tint;
        eng::Object& o = r->GetObject();
        o.SetPosition({random.Range(-22.0f, 22.0f), random.Range(-16.0f, 16.0f), 5});
        const float s = k.scale * random.Range(0.8f, 1.2f);
        o.SetLocalScale({s, s, 1});
        auto* item = o.AddBehaviour<SwimmingProBackgroundItem>();
        item->speed = {random.Range(k.speedMin.x, k.speedMax.x), random.Range(k.speedMin.y, k.speedMax.y), 0};
        item->turnSpeed = k.turnSpeed;
        item->i = random.Range(0.0f, 1.0f);
        if (k.wobble >= 1)
            item->turnCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);  // a slow tumble
        else if (k.wobble > 0)
            item->turnCurve = {{0, -k.wobble}, {0.5f, k.wobble}, {1, -k.wobble}};
    }
}

VavoTorpedoSwimming* BuildDuck(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Vavo");
    o->tag = "Vavo";
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetContinuous(true);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);

    eng::Object* pose = e.CreateObject("Pose", o);
    pose->SetLocalScale({0.4f, 0.4f, 1});
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    options.sortingOrderOffset = 100;
    VavoGraphics* rig = vavo::CreateRig(e, pose, options);
    rig->DrawEveryFacing();
    rig->currentAnimation = VavoGraphics::AnimationName::swimmingSide;

    eng::Object* marker = e.CreateObject("Vavo Direction", o);
    marker->SetLocalPosition({kMarkerAhead, 0, 0});

    auto* ragdoll = o->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);

    auto* duck = o->AddBehaviour<VavoTorpedoSwimming>();
    duck->rb = eng::Ref<eng::Rigidbody2D>(rb);
    duck->pose.Bind(pose);
    duck->vavoDirection.Bind(marker);
    duck->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    duck->xpMultipliers = {0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
    // A square of mines round the spot where a batch is laid.
    duck->mineArray = {{0.71f, 0.71f, 0}, {-0.71f, 0.71f, 0}, {0.71f, -0.71f, 0}, {-0.71f, -0.71f, 0}};
    return duck;
}
}  // namespace swimmingpro_scene

SwimmingProParts BuildSwimmingProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    using namespace swimmingpro_scene;
    eng::Camera& camera = *screen.mainCamera;
    camera.backgroundColor = kDeepBlue;
    camera.orthographicSize = kViewSize;
    BuildBackdrop(e, camera);
    BuildBackgroundItems(e);

    // The duck comes first: the hazards steer at the player its first frame sets.
    SwimmingProParts parts;
    parts.player = BuildDuck(e);
    eng::Object& duck = parts.player->GetObject();
    eng::Object* marker = parts.player->vavoDirection.Get();
    camera.GetObject().SetPosition({marker->Position().x, marker->Position().y, -10});

    // The head turns to the nearest hazard while it is ahead of the duck.
    LookTowards* look = nullptr;
    if (auto* rig = parts.player->vavoAnimation.Get(); rig && rig->head) {
        look = rig->head->AddBehaviour<LookTowards>();
        look->minAngle = -20;
        look->maxAngle = 20;
        look->removeNullTargetsFromList = true;
    }

    eng::Object* releaseObject = e.CreateObject("Torpedo Release");
    parts.release = releaseObject->AddBehaviour<TorpedoRelease>();
    parts.release->vavo.Bind(&duck);
    parts.release->lookTowards = eng::Ref<LookTowards>(look);

    parts.camera = camera.GetObject().AddBehaviour<VavoSwimmingProCamera>();
    parts.camera->vavoDirection.Bind(marker);
    return parts;
}

namespace {
void BuildSwimmingPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, swimmingpro_scene::kDeepBlue);
    // The training frame comes first, so the run is frozen before the water's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildSwimmingProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Swimming Pro", -1, BuildSwimmingPro)

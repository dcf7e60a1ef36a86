// The scene "Flying Pro": a summer sky over grassy cliffs split by deep gaps, the cannons over them,
// the running duck and the camera that frames each gap while the duck is in a cannon.
#include <cmath>

#include "core/behaviours/CameraFollow.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "training/Coin.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/flying/FlyingPro.h"

namespace flying_pro_scene {
constexpr eng::Color kSky{0.55f, 0.8f, 0.97f, 1};
constexpr const char* kController = "Animations/Vavo/FlyingPro.controller.json";

eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                    int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite =
        eng::Sprites::Load(sprite.find('/') == std::string::npos ? flying_pro::kArt + sprite : sprite);
    r->sortingOrder = order;
    return o;
}

// The sky and far hills ride with the camera, grow with its zoom, and the hills slide slowly by.
class FlyingProBackdrop : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyingProBackdrop)
  public:
    eng::ObjectLink hills;
    float tile = 24, parallax = 0.05f;

    void LateUpdate() override {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) return;
        const float s = cam->orthographicSize / flying_pro::kMinZoom;
        GetObject().SetLocalScale({s, s, 1});
        if (eng::Object* h = hills.Get()) {
            const float x = -std::fmod(cam->GetObject().Position().x * parallax, tile);
            const float y = -3.6f - std::clamp(cam->GetObject().Position().y * 0.02f, -1.0f, 1.0f);
            h->SetLocalPosition({x, y, 0});
        }
    }
};

void BuildBackdrop(eng::Engine& e, eng::Camera& camera) {
    eng::Object* root = e.CreateObject("Backdrop", &camera.GetObject());
    root->SetLocalPosition({0, 0, 10});
    auto* backdrop = root->AddBehaviour<FlyingProBackdrop>();
    eng::Object* sky = Sprite(e, "Sky", root, "Sky", -100);
    sky->SetLocalScale({30, 12, 1});
    eng::Object* hills = Sprite(e, "Far Hills", root, "Trainings/Flying/Hills", -90);
    auto* r = hills->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {96, 4};
    r->color = eng::Color{0.85f, 0.93f, 1, 1};
    backdrop->hills.Bind(hills);
    // The valley floor far below the gaps, under the hills.
    eng::Object* valley = Sprite(e, "Valley", hills, "Valley", -91);
    valley->SetLocalPosition({0, -4.45f, 0});
    valley->SetLocalScale({200, 9, 1});
}

eng::AnimationCurve LeapX() {
    return eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
}
eng::AnimationCurve LeapY() {
    // Up over the barrel's mouth and down into it.
    return eng::AnimationCurve({{0, 0, 0, 5}, {0.55f, 1.7f, 0, 0}, {1, 1, -2.5f, 0}});
}
ENG_REGISTER(FlyingProBackdrop, void, nullptr)
}  // namespace flying_pro_scene

namespace flying_pro {

FlyingProVavo* BuildDuck(eng::Engine& e, eng::Vec3 at) {
    eng::Object* body = e.CreateObject("Vavo");
    body->tag = "Vavo";  // coins pay the duck that touches them
    body->SetPosition(at);
    auto* rb = body->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetContinuous(true);
    rb->SetMaterial({0, 0, "Duck"});
    auto* capsule = body->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetDirection(eng::CapsuleDirection::Vertical);
    capsule->SetSize({2.66f, 4.37f});

    eng::Object* pose = e.CreateObject("Pose", body);
    pose->SetLocalPosition({0, -0.12f, 0});
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    options.sortingOrderOffset = 100;
    VavoGraphics* rig = vavo::CreateRig(e, pose, options);
    rig->DrawEveryFacing();
    if (rig->animator)
        rig->animator->SetController(eng::AnimatorController::Load(flying_pro_scene::kController));
    rig->currentAnimation = VavoGraphics::AnimationName::runningSide;

    auto* duck = body->AddBehaviour<FlyingProVavo>();
    duck->rb = rb;
    duck->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    duck->runSpeed = 9;
    duck->jumpAnimX = flying_pro_scene::LeapX();
    duck->jumpAnimY = flying_pro_scene::LeapY();
    duck->xpMultipliers = {0.15f, 0.165f, 0.18f, 0.195f, 0.21f};
    return duck;
}

}  // namespace flying_pro

FlyingProParts BuildFlyingProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    eng::Camera& camera = *screen.mainCamera;
    camera.backgroundColor = flying_pro_scene::kSky;
    camera.orthographicSize = flying_pro::kMinZoom;
    flying_pro_scene::BuildBackdrop(e, camera);

    // The duck first: its first frame writes what the cannons read.
    FlyingProVavo* duck = flying_pro::BuildDuck(e, {2, 2.3f, 0});

    eng::Object* o = e.CreateObject("Course Builder");
    auto* builder = o->AddBehaviour<TerrainBuilder>();
    builder->levelPieces = flying_pro::LoadCourse();
    builder->startPosition = {-4, 0, 0};
    builder->numberOfStartingPieces = 2;
    builder->distanceUntilCreated = -40;  // two gaps ahead: the framing may show the next cliffs
    builder->distanceUntilDestroyed = 20;

    eng::Object& camObject = camera.GetObject();
    auto* follow = camObject.AddBehaviour<SmoothFollow>();
    follow->target.Bind(&duck->GetObject());
    follow->offset = {2.5f, 0.8f, -10};
    follow->smoothTime = 0.25f;
    follow->stayStillOnDeath = true;
    follow->bottom = -4;  // the first cliff's top is at 0: see the duck's landings
    SmoothFollow::targetDead = [] {
        FlyingProVavo* d = FlyingProVavo::instance.Get();
        return d && d->state == "falling";
    };
    auto* zoom = camObject.AddBehaviour<SmoothZoom>();
    zoom->targetZoom = flying_pro::kMinZoom;
    zoom->smoothTime = 0.45f;
    return {duck, builder, &camObject};
}

namespace {
void BuildFlyingPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, flying_pro_scene::kSky);
    // The training frame comes first, so the run is frozen before the course's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildFlyingProWorld(e, screen);
}
}  // namespace

ENG_SCENE("Flying Pro", -1, BuildFlyingPro)

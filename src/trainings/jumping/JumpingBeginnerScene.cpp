// The scene "Jumping Beginner": the tower on its rock, the duck on the ground floor, the trigger
// that climbs behind it and the follow camera, all inside the training frame.
#include "core/behaviours/CameraFollow.h"
#include "core/behaviours/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace jumping_scene {
constexpr eng::Color kSky{0.55f, 0.8f, 0.95f, 1};

eng::Object* BuildBumpPuff(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Bump Puff");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Trainings/Jumping/Puff");
    r->sortingOrder = 45;
    o->SetLocalScale({0.7f, 0.7f, 1});
    e.Destroy(o, 0.25f);
    return o;
}

// Rises fast to just above the next floor, then settles onto it.
eng::AnimationCurve JumpCurve() {
    return eng::AnimationCurve({{0, 0, 3.6f, 3.6f}, {0.6f, 1.16f, 0, 0}, {1, 1.03f, -0.5f, -0.5f}});
}
// The dead duck tips over within a third of a second and lies there.
eng::AnimationCurve DeathCurve() {
    return eng::AnimationCurve({{0, 0, 0, 0}, {0.35f, 1, 0, 0}});
}
// A slight surge with each stride.
eng::AnimationCurve RunCurve() {
    return eng::AnimationCurve(
        {{0, 0.9f, 0, 0}, {0.25f, 1.05f, 0, 0}, {0.5f, 0.9f, 0, 0}, {0.75f, 1.05f, 0, 0}, {1, 0.9f, 0, 0}});
}
}  // namespace jumping_scene

JumpingBeginnerParts BuildJumpingBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen,
                                               bool olderTower) {
    screen.mainCamera->orthographicSize = 9;
    screen.mainCamera->backgroundColor = jumping_scene::kSky;
    for (float y : {4.0f, 16.0f, 30.0f}) {
        // A few far clouds that stay with the view, so the sky never looks empty beside the tower.
        eng::Object* cloud = e.CreateObject("Cloud", &screen.mainCamera->GetObject());
        cloud->SetLocalPosition({y < 10 ? -14.5f : 14.5f, y - 10, 20});
        auto* r = cloud->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load("Samples/Cloud");
        r->sortingOrder = -40;
        cloud->SetLocalScale({1.6f, 1.2f, 1});
    }

    eng::Templates::Instantiate("Jumping Storey Base", {0, -jumping::kStoreyHeight, 0});

    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({-3, -jumping::kStoreyHeight + 0.85f, 0});
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(3);
    rb->SetContinuous(true);  // a long fall must not slip through a floor
    auto* capsule = duck->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({0.9f, 1.6f});
    capsule->SetMaterial({0, 0, "Duck"});
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, duck, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.38f, 0.38f, 1});
    rig->GetObject().SetLocalPosition({0, 0, 0});
    rig->currentAnimation = VavoGraphics::AnimationName::runningSide;

    eng::Object* trigger = e.CreateObject("Death Trigger");
    trigger->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* band = trigger->AddBehaviour<eng::BoxCollider2D>();
    // Two storeys and a bit under the highest the duck has been: a fall that far ends the run.
    band->SetSize({2 * jumping::kTowerHalfWidth + 12, 4});
    band->SetOffset({0, -13.5f});
    band->SetTrigger(true);

    auto* player = duck->AddBehaviour<JumpingBeginnerVavo>();
    player->rb = rb;
    player->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    player->deathTrigger.Bind(trigger);
    player->jumpCurve = jumping_scene::JumpCurve();
    player->deathCurve = jumping_scene::DeathCurve();
    player->runVelocityCurve = jumping_scene::RunCurve();

    eng::Object* builder = e.CreateObject("Tower Builder");
    JumpingBeginnerParts parts{player, nullptr, nullptr, trigger};
    if (olderTower) {
        parts.olderTower = builder->AddBehaviour<JumpingBeginnerPlatforms>();
        parts.olderTower->sections = JumpingBeginnerSections();
    } else {
        parts.tower = builder->AddBehaviour<JumpingBeginnerPlatformSpawnV2>();
        parts.tower->levelPieces = JumpingBeginnerCatalogue();
    }

    auto* follow = screen.mainCamera->GetObject().AddBehaviour<SmoothFollow>();
    follow->target.Bind(duck);
    follow->offset = {0, 3, -10};
    follow->left = follow->right = 0;
    follow->bottom = 0.5f;
    follow->smoothTime = 0.25f;
    follow->stayStillOnDeath = true;
    return parts;
}

namespace jumping_scene {
void BuildJumpingBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kSky);
    // The training frame comes first, so the run is frozen before the tower's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildJumpingBeginnerWorld(e, screen);
}
}  // namespace jumping_scene

ENG_TEMPLATE("Jumping Bump Puff", jumping_scene::BuildBumpPuff)
ENG_SCENE("Jumping Beginner", -1, jumping_scene::BuildJumpingBeginner)

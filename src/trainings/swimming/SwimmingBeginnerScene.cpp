// The scene "Swimming Beginner": a sunny bay with a rocky seabed, the player's duck and three NPC
// ducks swimming and leaping, coins in the sky, and the training frame over it all.
#include <algorithm>

#include "core/behaviours/CameraFollow.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/swimming/SwimmingBeginner.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace {
using namespace swimming;

constexpr eng::Color kSky{0.55f, 0.82f, 0.96f, 1};
constexpr eng::Color kHighSky{0.25f, 0.42f, 0.78f, 1};
constexpr eng::Color kSpace{0.07f, 0.08f, 0.2f, 1};

// The sky darkens the higher the camera climbs, to a starry blue by the height of a space jump.
class SwimmingSky : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimmingSky)
  public:
    void Update() override {
        auto* cam = GetObject().Get<eng::Camera>();
        if (!cam) return;
        float y = GetObject().Position().y;
        cam->backgroundColor = y < 30 ? eng::Color::Lerp(kSky, kHighSky, eng::InverseLerp(8, 30, y))
                                      : eng::Color::Lerp(kHighSky, kSpace, eng::InverseLerp(30, 58, y));
    }
};
}  // namespace

SwimmingBeginnerParts BuildSwimmingBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen,
                                                 eng::Object* hud) {
    if (auto* physics = eng::PhysicsWorld::Find(e)) {
        physics->SetLayerName(kSwimmerLayer, "Swimmers");
        physics->SetLayersCollide(kSwimmerLayer, kSwimmerLayer, false);
    }
    const int stage = TrainingGame::GetLevel();
    screen.mainCamera->orthographicSize = 5;
    screen.mainCamera->backgroundColor = kSky;
    screen.mainCamera->GetObject().AddBehaviour<SwimmingSky>();

    Bay bay = BuildBay(e, stage);
    SwimmingBeginnerParts parts;
    parts.water = bay.follow;

    SwimmingBeginnerVavo4* player = BuildSwimmer(e, "Vavo", true, {0, -4, 0}, 360, nullptr);
    player->player.water.Bind(bay.follow);
    parts.player = player;

    // Company: NPC ducks in random looks, swimming up to leap now and then.
    eng::Random looks(eng::GlobalRandom().NextU32());
    const eng::Vec3 starts[3] = {{-9, -7, 0}, {7, -12, 0}, {15, -3, 0}};
    const float headings[3] = {20, 70, 340};
    for (int i = 0; i < 3; ++i) {
        VavoAppearance look = vavo::RandomDressedLook(looks, 0.3f, 0.2f);
        SwimmingBeginnerVavo4* npc = BuildSwimmer(e, "NPC Vavo", false, starts[i], headings[i], &look);
        npc->speed = 6 + 1.5f * static_cast<float>(i);
        parts.npcs.push_back(npc);
    }

    // The view follows the duck from a little above, so the sky ahead of a leap shows.
    auto* follow = screen.mainCamera->GetObject().AddBehaviour<SmoothFollow>();
    follow->target.Bind(&player->GetObject());
    follow->offset = {0, 0.5f, -10};
    follow->smoothTime = 0.12f;

    eng::Object* managerObject = e.CreateObject("Swimming Manager", &screen.mainCamera->GetObject());
    managerObject->SetLocalPosition({0, 0, 10});
    auto* manager = managerObject->AddBehaviour<SwimmingBeginner4>();
    manager->vavo = eng::Ref<SwimmingBeginnerVavo4>(player);
    manager->vavoRb = eng::Ref<eng::Rigidbody2D>(player->Body());
    manager->buoyContainer.Bind(bay.buoyContainer);
    for (eng::Object* b : bay.buoys) manager->buoys.emplace_back(b);
    manager->midgroundClose.Bind(bay.midgroundClose);
    manager->midgroundFar.Bind(bay.midgroundFar);
    manager->slowSpeedo = eng::Sprites::Load(std::string(kArt) + "Dial40");
    parts.manager = manager;

    if (hud) manager->speedo = eng::Ref<eng::Image>(BuildHud(e, hud, *player));
    return parts;
}

namespace {
void BuildSwimmingBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kSky);
    // The training frame comes first, so the run is frozen before the bay's own objects start.
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e);
    BuildSwimmingBeginnerWorld(e, screen, &frame->GetObject());
}
}  // namespace

ENG_REGISTER(SwimmingSky, void, nullptr)
ENG_SCENE("Swimming Beginner", -1, BuildSwimmingBeginner)

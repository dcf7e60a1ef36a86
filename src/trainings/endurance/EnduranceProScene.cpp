// The scene "Endurance Pro": the course of the run's stage (a park of endless hills, a cliff between
// two walls, the open sea or the high sky), the duck with its shield, the releases that throw things
// at it, the follow camera and the training frame over it all.
#include <cmath>

#include "core/behaviours/LookBehaviours.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/terrain/TerrainBuilder.h"
#include "training/terrain/TerrainPieces.h"
#include "training/water/PhysicalWater.h"
#include "training/water/WaterLooks.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro_scene {
using endurancepro::kArt;
constexpr eng::Color kSky{0.55f, 0.8f, 0.96f, 1};
constexpr int kDuckSorting = 100;

// The sky and a far layer hang on the camera and slide a little against the course, so the world
// has depth; they scale with the camera's size so they always fill the view.
class EnduranceProBackdrop : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceProBackdrop)
  public:
    static constexpr float kReferenceSize = 8;
    eng::ObjectRef far;
    float width = 20.48f, parallax = 0.08f, y = -2;

    void LateUpdate() override {
        eng::Camera* cam = GetObject().Parent() ? GetObject().Parent()->Get<eng::Camera>() : nullptr;
        if (!cam) return;
        float scale = cam->orthographicSize / kReferenceSize;
        GetObject().SetLocalScale({scale, scale, 1});
        eng::Vec3 c = cam->GetObject().Position();
        if (eng::Object* o = far.Get())
            o->SetLocalPosition({-std::fmod(c.x * parallax / scale, width), y - c.y * parallax / scale, 0});
    }
};

eng::SpriteRenderer* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& art,
                            int order) {
    eng::SpriteRenderer* r = endurancepro::Drawing(e, parent, name, art, order);
    r->SetSortingLayer("Background");
    return r;
}

// The far layer of each course: hills in the park, peaks behind the cliff, the sea's horizon.
const char* FarArt(int stage) {
    switch (stage) {
        case 1:
            return "Peaks";
        case 3:
            return "Horizon";
        case 4:
            return nullptr;
        default:
            return "Hills";
    }
}

eng::Object* BuildBackdrop(eng::Engine& e, eng::Camera& camera, int stage) {
    eng::Object* root = e.CreateObject("Backdrop", &camera.GetObject());
    root->SetLocalPosition({0, 0, 10});
    auto* backdrop = root->AddBehaviour<EnduranceProBackdrop>();
    Sprite(e, "Sky", root, "Sky", -100)->GetObject().SetLocalScale({40, 20, 1});
    if (const char* art = FarArt(stage)) {
        eng::SpriteRenderer* r = Sprite(e, "Far", root, art, -90);
        r->drawMode = eng::SpriteDrawMode::Tiled;
        r->size = {r->sprite ? r->sprite->Size().x * 5 : 100, r->sprite ? r->sprite->Size().y : 6};
        backdrop->far = eng::ObjectRef(&r->GetObject());
        backdrop->width = r->sprite ? r->sprite->Size().x : 20.48f;
        backdrop->y = stage == 3 ? -0.6f : -4.9f;
        if (stage == 1) backdrop->y = -3;
    }
    // The flying course's own sky, switched on by the duck at stage 4.
    eng::SpriteRenderer* high = Sprite(e, "Flying Background", root, "HighSky", -95);
    high->GetObject().SetLocalScale({40, 20, 1});
    high->GetObject().SetActive(false);
    return &high->GetObject();
}

eng::Object* BuildDuckBody(eng::Engine& e, VavoGraphics*& rig, int stage) {
    eng::Object* body = e.CreateObject(endurancepro::kDuckName);
    body->tag = "Vavo";
    body->layer = endurancepro::kDuckLayer;
    eng::Vec3 start{0, 1.05f, 0};
    if (stage == 1) start = {-5, 1.05f, 0};
    if (stage == 3) start = {0, -0.2f, 0};
    if (stage == 4) start = {0, 0, 0};
    body->SetPosition(start);
    auto* rb = body->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetContinuous(true);
    rb->SetGravityScale(3);
    auto* capsule = body->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({1.1f, 2.0f});
    capsule->SetMaterial({0.4f, 0, "Duck"});

    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    options.sortingOrderOffset = kDuckSorting;
    rig = vavo::CreateRig(e, body, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.5f, 0.5f, 1});
    rig->GetObject().SetLocalPosition({0, 0.03f, 0});
    rig->currentAnimation = stage == 3   ? VavoGraphics::AnimationName::swimmingSide
                            : stage == 4 ? VavoGraphics::AnimationName::flyingSide
                                         : VavoGraphics::AnimationName::runningSide;
    return body;
}

// The swimming course: the sea (spring water that takes the balls' waves, kept with the duck) and
// the strip under its surface the duck swims along.
eng::Object* BuildSea(eng::Engine& e) {
    eng::Object* level = e.CreateObject("Sea");
    level->AddBehaviour<MoveLevel>();
    WaterLook look;
    look.name = "Sea Water";
    look.width = 100;
    look.height = 9;
    look.segmentDensity = 1;
    look.collider = false;
    look.distortion = false;
    BuildWater(e, look, {-30, -look.height, 0}, level);

    eng::Object* strip = e.CreateObject("Swim Floor");
    strip->tag = "Water";
    strip->layer = endurancepro::kSwimFloorLayer;
    strip->SetPosition({-20, -1.75f, -5});
    auto* box = strip->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({80, 1});
    box->SetOffset({20, 0});
    box->SetMaterial({0, 0, "Swim"});
    strip->SetActive(false);
    return strip;
}

// The foot of the cliff: the floor the duck lands on, the first stretch of the right wall it climbs
// and a low stretch of the left one; the climb's pieces stack up from its "CliffSwap".
eng::Object* BuildCliffStart(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Cliff Piece Start");
    endurancepro::CliffRock(e, *root, {{0, -3}, {34, 6}});   // the floor
    endurancepro::CliffRock(e, *root, {{12, 7}, {8, 20}});   // the right wall's foot
    endurancepro::CliffRock(e, *root, {{-12, 2}, {8, 10}});  // the left one's
    endurancepro::CliffBouncePad(e, *root, {7.5f, 7.5f}, false);
    eng::Object* swap = e.CreateObject("CliffSwap", root);
    swap->SetLocalPosition({13, 18, 0});
    return root;
}
}  // namespace endurancepro_scene

EnduranceProParts BuildEnduranceProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    using namespace endurancepro_scene;
    endurancepro::SetUpLayers();
    const int stage = TrainingGame::GetLevel();
    eng::Camera& camera = *screen.mainCamera;
    camera.backgroundColor = kSky;
    camera.orthographicSize = stage == 1 ? 11 : 10;
    eng::Object* flyingBG = BuildBackdrop(e, camera, stage);

    EnduranceProParts parts;
    // The duck comes first: its first frame sets the camera offset the ball release reads.
    VavoGraphics* rig = nullptr;
    eng::Object* body = BuildDuckBody(e, rig, stage);
    eng::Object* path = e.CreateObject("Vavo Path");
    auto* ragdoll = body->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(body->Get<eng::Rigidbody2D>());

    parts.duck = body->AddBehaviour<EnduranceProVavo>();
    parts.duck->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    // A quick step at the start and end of each stride, a slower one as the feet pass.
    parts.duck->runningVelocityCurve = {
        {0, 1.08f}, {0.25f, 0.92f}, {0.5f, 1.08f}, {0.75f, 0.92f}, {1, 1.08f}};
    parts.duck->slideSpeedCurve = eng::AnimationCurve::Linear(0, 0.2f, 1, 1);
    parts.duck->enduranceCamera.Bind(&camera.GetObject());
    parts.duck->flyingBG.Bind(flyingBG);
    parts.duck->groundLayers = eng::LayerBit(endurancepro::kGroundLayer) |
                               eng::LayerBit(endurancepro::kSwimFloorLayer) |
                               eng::LayerBit(endurancepro::kTriggerLayer);
    parts.fly = body->AddBehaviour<EnduranceVavoFly>();
    parts.fly->enduranceCamera.Bind(&camera.GetObject());
    parts.fly->vavoPath.Bind(path);
    parts.fly->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    parts.fly->xpMultipliers = {1.0f, 1.15f, 1.3f, 1.45f, 1.6f};
    ragdoll->behaviours = {eng::Ref<eng::Behaviour>(parts.duck), eng::Ref<eng::Behaviour>(parts.fly)};

    LookTowards* look = nullptr;
    if (rig->head) {
        look = rig->head->AddBehaviour<LookTowards>();
        look->minAngle = -25;
        look->maxAngle = 25;
        look->removeNullTargetsFromList = true;
    }

    // The course builders sit on the camera; the duck switches them by stage.
    auto* builder = camera.GetObject().AddBehaviour<TerrainBuilder>();
    builder->levelPieces = terrain::LoadPieces(endurancepro::kPiecesFolder, endurancepro::kPiecePrefix,
                                               endurancepro::CourseKit());
    builder->endurancePro = true;
    builder->startPosition = {-26, 0, 0};
    builder->numberOfStartingPieces = 3;
    builder->distanceUntilCreated = 8;
    builder->distanceUntilDestroyed = 4;
    parts.terrain = builder;

    auto* cliff = camera.GetObject().AddBehaviour<CliffClimbSpawn>();
    cliff->SetEnabled(false);
    cliff->levelPieces = LoadCliffPieces(endurancepro::kCliffFolder);
    eng::Object* cliffSwap = e.CreateObject("Cliff Swap");
    cliff->cliffSwap.Bind(cliffSwap);
    if (stage == 1) cliff->startPiece.Bind(BuildCliffStart(e));
    parts.cliff = cliff;

    if (stage == 3) parts.duck->newWater.Bind(BuildSea(e));

    eng::Object* shield = e.CreateObject("Shield");
    shield->layer = endurancepro::kShieldLayer;
    auto* srb = shield->AddBehaviour<eng::Rigidbody2D>();
    srb->SetGravityScale(0);
    srb->SetFreezeRotation(true);
    srb->SetMass(6);
    srb->SetContinuous(true);
    shield->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.45f, 2.5f});
    {
        eng::Object* art = e.CreateObject("Look", shield);
        auto* r = art->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load(std::string(kArt) + "Shield");
        r->sortingOrder = 150;
    }
    parts.shield = shield->AddBehaviour<ShieldMouseMotion>();
    parts.shield->vavo.Bind(body);

    parts.camera = camera.GetObject().AddBehaviour<SmoothFollowMultiple>();
    parts.camera->targets.emplace_back();
    parts.camera->targets.back().target.Bind(body);
    parts.camera->offset = {7, stage == 1 ? 3.0f : 1.5f, -10};
    parts.camera->enableEnduranceParameters = true;
    camera.GetObject().SetPosition({body->Position().x + 7, body->Position().y + 1.5f, -10});

    eng::Object* release = e.CreateObject("Tennis Ball Release");
    parts.release = release->AddBehaviour<TennisBallRelease>();
    parts.release->vavo.Bind(body);
    parts.release->vavoHead = eng::Ref<LookTowards>(look);
    parts.sharks = e.CreateObject("Shark Release")->AddBehaviour<EnduranceSharkRelease>();

    if (stage == 4) {
        eng::Object* clouds = e.CreateObject("Clouds Emitter", &camera.GetObject());
        clouds->SetLocalPosition({22, 0, 0});
        auto* emitter = clouds->AddBehaviour<CloudsEmitter>();
        for (const char* art : {"Cloud1", "Cloud2", "Cloud3"})
            emitter->clouds.push_back(eng::Sprites::Load(std::string(kArt) + art));
    }
    return parts;
}

namespace {
void BuildEndurancePro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, endurancepro_scene::kSky);
    // The training frame comes first, so the run is frozen before the course's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildEnduranceProWorld(e, screen);
}
}  // namespace

using endurancepro_scene::EnduranceProBackdrop;
ENG_REGISTER(EnduranceProBackdrop, void, nullptr)
ENG_SCENE("Endurance Pro", -1, BuildEndurancePro)

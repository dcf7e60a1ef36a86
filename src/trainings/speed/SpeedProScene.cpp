// The scene "Speed Pro": rooftops at dusk that never end, a skyline drifting behind them, the
// running duck and the training frame over it all.
#include <cmath>

#include "core/behaviours/Keepers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/speed/SpeedPro.h"
#include "trainings/speed/SpeedProPieces.h"

namespace speedpro_scene {
using speedpro::kArt;
constexpr const char* kController = "Animations/Vavo/SpeedPro.controller.json";
const eng::Color kSkyTop{0.42f, 0.47f, 0.78f, 1};
// The duck's rig draws above the roofs, their props and the shadow.
constexpr int kDuckSorting = 100;

// The sky and two skylines hang on the camera: they scale with its zoom so they always fill the
// view, and the skylines slide a little against the roofs so the city has depth.
class SpeedProBackdrop : public eng::Behaviour {
    ENG_BEHAVIOUR(SpeedProBackdrop)
  public:
    // The camera size at which the backdrop has scale 1; at size 15 it is drawn 1.5 times as
    // large.
    static constexpr float kReferenceSize = 10;
    struct Layer {
        eng::ObjectRef object;
        // Used as the divisor of fmod in LateUpdate, so it must not be zero. BuildBackdrop
        // replaces the default with the real width of the sprite.
        float width = 20.48f;  // one repeat of its art
        float parallax = 0.1f;
        float y = 0;
    };
    std::vector<Layer> layers;

    // Does its work late in the frame, when the camera's zoom and position have been settled, so
    // the backdrop does not trail behind them. It needs a camera on the parent object and does
    // nothing without one.
    void LateUpdate() override {
        eng::Camera* cam = GetObject().Parent() ? GetObject().Parent()->Get<eng::Camera>() : nullptr;
        if (!cam) return;
        float scale = cam->orthographicSize / kReferenceSize;
        GetObject().SetLocalScale({scale, scale, 1});
        eng::Vec3 c = cam->GetObject().Position();
        for (Layer& layer : layers) {
            eng::Object* o = layer.object.Get();
            if (!o) continue;
            // Since the art repeats, only the rest after whole repeats matters, and the row never
            // drifts out of view. At camera x 1000, parallax 0.14 and scale 1 the shift is 140;
            // less six repeats of 20.48 that leaves 17.12 to the left. Dividing by scale offsets
            // the root's own scaling.
            float x = -std::fmod(c.x * layer.parallax / scale, layer.width);
            // The vertical slide is half as strong and is not wrapped, because the rows repeat
            // only sideways.
            o->SetLocalPosition({x, layer.y - c.y * layer.parallax * 0.5f / scale, 0});
        }
    }
};

// With a null parent the object stands on its own in the scene, as the duck's shadow does.
eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                    int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(kArt + sprite);
    r->sortingOrder = order;
    return o;
}

void BuildBackdrop(eng::Engine& e, eng::Camera& camera) {
    eng::Object* root = e.CreateObject("Backdrop", &camera.GetObject());
    // The camera stands at z -10, so this brings the backdrop back to z 0 in the world.
    root->SetLocalPosition({0, 0, 10});
    auto* backdrop = root->AddBehaviour<SpeedProBackdrop>();
    // The sky is not added to backdrop->layers: it takes the zoom but does not slide.
    eng::Object* sky = Sprite(e, "Sky", root, "Sky", -100);
    sky->SetLocalScale({40, 24, 1});
    struct Row {
        const char* name;
        const char* sprite;
        float parallax, y;
        int order;
    };
    // The far row slides at 0.06 and the near one at 0.14, and the near one is drawn in front; the
    // difference in speed gives the depth.
    for (const Row& row : {Row{"Far Skyline", "SkylineFar", 0.06f, 1.5f, -95},
                           Row{"Near Skyline", "SkylineNear", 0.14f, 0, -90}}) {
        eng::Object* o = Sprite(e, row.name, root, row.sprite, row.order);
        auto* r = o->Get<eng::SpriteRenderer>();
        r->drawMode = eng::SpriteDrawMode::Tiled;
        // Five repeats leave spare art on both sides while LateUpdate shifts the row by up to one
        // repeat.
        r->size = {r->sprite->Size().x * 5, r->sprite->Size().y};
        backdrop->layers.push_back({eng::ObjectRef(o), r->sprite->Size().x, row.parallax, row.y});
    }
}

// Puts together the body, its shadow and the runner's settings. BuildRunnerBody fills in rig,
// which is why it has to run before the rig is used.
SpeedProVavoNew* BuildDuck(eng::Engine& e) {
    VavoGraphics* rig = nullptr;
    eng::Object* body = speedpro::BuildRunnerBody(e, rig);
    rig->GetObject().AddBehaviour<KeepRotation>();

    // Not a child of the duck, so it does not turn or jump with it by itself; the runner gets it
    // through the binding below.
    eng::Object* shadow = Sprite(e, "Shadow", nullptr, "Shadow", 12);

    auto* duck = body->AddBehaviour<SpeedProVavoNew>();
    // This speed and the two camera scales below are also passed to CameraSize in
    // BuildSpeedProCourse. Change them together, or the opening zoom will not fit the duck's
    // settings.
    duck->speed = 14;
    // Begins and ends at 1.04, so the curve joins up when it repeats; the pace dips to 0.96 twice
    // in each round.
    duck->runVelocityCurve = {{0, 1.04f}, {0.25f, 0.96f}, {0.5f, 1.04f}, {0.75f, 0.96f}, {1, 1.04f}};
    // Rises steeply to 0.55 in the first tenth, eases to 0.4 at 0.6 and ends at 0, so a boost
    // fades out instead of stopping with a jolt.
    duck->boostCurve = {{0, 0, 0, 9}, {0.1f, 0.55f}, {0.6f, 0.4f, -0.5f, -0.5f}, {1, 0, -1.5f, 0}};
    duck->groundLayer = eng::LayerBit(speedpro::kGroundLayer);
    duck->shadow.Bind(shadow);
    duck->stars = speedpro::kStarsTemplate;
    duck->helmet = eng::Sprites::Load(std::string(kArt) + "Helmet");
    duck->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    duck->cameraScaleStandard = 2.05f;
    duck->cameraScaleWidescreen = 1.55f;
    duck->xpMultipliers = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f};
    return duck;
}
}  // namespace speedpro_scene

namespace speedpro {
// Builds the physical body and the visible rig without any runner behaviour; the caller adds that,
// as BuildDuck does. The body is returned and the rig comes back through the reference.
eng::Object* BuildRunnerBody(eng::Engine& e, VavoGraphics*& rig) {
    // The name matters: SpeedProCrateDestroy knows the duck by "Vavo".
    eng::Object* body = e.CreateObject("Vavo");
    body->tag = "Vavo";
    body->layer = kDuckLayer;
    // The capsule is 2 high, so a centre at 1.05 starts the feet 0.05 above a roof at height 0.
    body->SetPosition({0, 1.05f, 0});
    auto* rb = body->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    // Continuous collision keeps a fast body from passing through a thin collider between two
    // physics steps.
    rb->SetContinuous(true);
    // Comes to about 4.67. The float literal matters, since 14 / 15 in whole numbers would be 0.
    rb->SetGravityScale(14.0f / 15 * 5);
    auto* capsule = body->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({1.1f, 2.0f});
    capsule->SetMaterial({0.4f, 0, "Duck"});

    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    options.sortingOrderOffset = speedpro_scene::kDuckSorting;
    rig = vavo::CreateRig(e, body, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.5f, 0.5f, 1});
    rig->GetObject().SetLocalPosition({0, 0.03f, 0});
    rig->currentAnimation = VavoGraphics::AnimationName::runningSide;
    if (rig->animator)
        rig->animator->SetController(eng::AnimatorController::Load(speedpro_scene::kController));
    return body;
}
}  // namespace speedpro

SpeedProCourse BuildSpeedProCourse(eng::Engine& e, const eng::ScreenSetup& screen) {
    speedpro::SetUpLayers();
    eng::Camera& camera = *screen.mainCamera;
    camera.backgroundColor = speedpro_scene::kSkyTop;
    camera.orthographicSize = speedpro::CameraSize(camera.Aspect(), 14, 2.05f, 1.55f);
    // Starts the camera where the duck at x 0 will want it: 9.3 ahead, the same offset
    // FollowTerrain gets below. Its height is half the headroom, 3.75.
    camera.GetObject().SetPosition({9.3f, speedpro::kGuideHeadroom / 2, -10});
    speedpro_scene::BuildBackdrop(e, camera);

    eng::Object* o = e.CreateObject("Terrain Builder");
    auto* builder = o->AddBehaviour<TerrainBuilder>();
    builder->levelPieces =
        terrain::LoadPieces(speedpro::kPiecesFolder, speedpro::kPiecePrefix, speedpro::RooftopKit());
    // The first roof starts 26 behind the duck, so there is ground under it and to its left from
    // the outset.
    builder->startPosition = {-26, 0, 0};
    builder->numberOfStartingPieces = 3;
    builder->distanceUntilCreated = 6;
    builder->distanceUntilDestroyed = 4;

    auto* follow = camera.GetObject().AddBehaviour<FollowTerrain>();
    follow->terrainBuilder = eng::Ref<TerrainBuilder>(builder);
    follow->offset = {9.3f, 0, -10};
    follow->lookAheadDistance = 8;
    return {builder, follow};
}

// Builds a whole course with its runner and returns pointers to the parts that other code may want
// to reach.
SpeedProParts BuildSpeedProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    // The duck comes first: its first frame writes the stage the crates read.
    SpeedProVavoNew* duck = speedpro_scene::BuildDuck(e);
    SpeedProCourse course = BuildSpeedProCourse(e, screen);
    // BuildSpeedProCourse knows nothing of the runner and leaves the camera without a target, so
    // the binding is made here, once both exist.
    course.camera->vavo.Bind(&duck->GetObject());
    return {duck, course.terrain, course.camera};
}

namespace {
void BuildSpeedPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, speedpro_scene::kSkyTop);
    // The training frame comes first, so the run is frozen before the rooftops' own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildSpeedProWorld(e, screen);
}
}  // namespace

using speedpro_scene::SpeedProBackdrop;
ENG_REGISTER(SpeedProBackdrop, void, nullptr)
ENG_SCENE("Speed Pro", -1, BuildSpeedPro)

// The scene "Race": the player's racer at the start, the group camera, the area's parallax
// layers, the race screen and the controller, plus the templates the race makes as it runs
// (rivals, bananas, bonk stars, ice blocks, slide dust).
#include "competitions/RaceScene.h"
#include "competitions/BattleConsumablesBar.h"

#include "competitions/Race.h"
#include "competitions/RaceCameraFollowGroup.h"
#include "competitions/RaceData.h"
#include "competitions/RaceProps.h"
#include "competitions/RaceVavo.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"

namespace {
// The position is local to the parent. An empty sprite name skips loading and leaves the renderer
// without a picture, to be given one later.
eng::Object* SpriteObject(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                          eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    if (!sprite.empty()) r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return o;
}

// Builds either a single short burst or a steady looping stream. The dirt passes a rate of 0, so
// its burst is all it emits, while the bubbles and the Z rely on the rate alone.
eng::ParticleSystem* Particles(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec3 at,
                               eng::Color colour, float rate, bool burst) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    // Keeps the effect silent until something plays it; otherwise each racer would start the race
    // with all its particles running.
    p->playOnAwake = false;
    p->looping = !burst;
    p->duration = burst ? 0.3f : 1;
    p->rateOverTime = rate;
    if (burst) p->bursts = {{0, 6, 1, 0.1f}};
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {0.8f, 2};
    p->startSize = {0.12f, 0.3f};
    p->startColor = colour;
    p->sortingOrder = 60;
    return p;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = SpriteObject(e, "Bonk Stars", nullptr, "Trainings/Speed/Stars", {}, 80);
    // The delayed destroy is part of the template, so whoever makes the stars need not clean them
    // up. The slide dust does the same after 0.3 seconds.
    e.Destroy(o, 1.2f);
    return o;
}

eng::Object* BuildIce(eng::Engine& e) {
    // Unlike the stars and the dust this sets no lifetime, so the ice stays until its user removes
    // it.
    eng::Object* o = e.CreateObject("Ice");
    SpriteObject(e, "Block", o, "Races/Ice", {0, 1.31f, 0}, 70);
    return o;
}

eng::Object* BuildSlideDust(eng::Engine& e) {
    eng::Object* o = SpriteObject(e, "Slide Dust", nullptr, "Samples/Cloud", {}, 55);
    o->SetLocalScale({0.25f, 0.2f, 1});
    o->Get<eng::SpriteRenderer>()->color = {0.85f, 0.75f, 0.6f, 0.7f};
    e.Destroy(o, 0.3f);
    return o;
}

// One body carries two looks: the closed fruit that flies and the open peel that lies in wait. The
// Banana behaviour gets handles to both so that it can swap them.
eng::Object* BuildBanana(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Banana");
    o->layer = racelayers::kFlying;
    auto* body = o->AddBehaviour<eng::Rigidbody2D>();
    body->SetGravityScale(1.5f);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.25f);
    auto* banana = o->AddBehaviour<Banana>();
    eng::Object* closed = SpriteObject(e, "Closed", o, "Races/Banana", {}, 65);
    closed->layer = racelayers::kFlying;
    eng::Object* open = SpriteObject(e, "Open", o, "Races/BananaPeel", {}, 65);
    open->layer = racelayers::kFlying;
    // The trigger belongs to the peel and not to the body, so it comes into play only when the
    // peel is switched on; until then the circle is the banana's only active collider.
    auto* trigger = open->AddBehaviour<eng::BoxCollider2D>();
    trigger->SetTrigger(true);
    trigger->SetSize({0.9f, 0.6f});
    trigger->SetOffset({0, 0.3f});
    open->SetActive(false);
    banana->closed = closed;
    banana->open = open;
    return o;
}
}  // namespace

// Builds the player directly and the rivals through the "Race NPC" template, so a change here
// reaches both. The flag decides the name, the drawing order and the Z particles.
RaceVavo* BuildRacer(eng::Engine& e, bool isPlayer) {
    eng::Object* o = e.CreateObject(isPlayer ? "Player" : "Race NPC");
    o->tag = "Vavo";
    o->layer = racelayers::kRacers;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Keeps contacts from spinning the body, so the racer's angle changes only when code sets it.
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(1.6f);
    auto* capsule = o->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetSize({1.3f, 2.6f});
    // Half the capsule's height of 2.6, which puts its lower end at y = 0: the object's origin is
    // the racer's feet. Code that places a racer or measures from it relies on that.
    capsule->SetOffset({0, 1.3f});

    vavo::RigOptions options;
    options.isPlayer = isPlayer;
    options.direction = VavoGraphics::Direction::east;
    // Lifts the player's duck in front of the rivals, which stay at 0, where they overlap.
    options.sortingOrderOffset = isPlayer ? 40 : 0;
    VavoGraphics* rig = vavo::CreateRig(e, o, options);
    rig->GetObject().SetLocalPosition({0, 1.435f, 0});
    rig->GetObject().SetLocalScale({0.7f, 0.7f, 1});
    rig->currentAnimation = VavoGraphics::AnimationName::runningSide;

    auto* racer = o->AddBehaviour<RaceVavo>();
    racer->isPlayer = isPlayer;
    racer->vavoGraphics = rig;
    // These names must match the templates registered at the end word for word, as they are the
    // only link between the two.
    racer->stars.SetName("Race Stars");
    racer->icePrefab.SetName("Race Ice");
    racer->slideParticles.SetName("Race Slide Dust");
    // Ground for the racer includes the slide-fall layer, while terrain means the plain ground
    // layer alone; the two masks are not interchangeable.
    racer->groundLayers = eng::LayerBit(racelayers::kGround) | eng::LayerBit(RaceVavo::kSlideFallLayer);
    racer->terrainLayer = eng::LayerBit(racelayers::kGround);
    racer->dirtParticles = Particles(e, o, "Dirt", {-0.3f, 0.1f, 0}, {0.6f, 0.45f, 0.3f, 1}, 0, true);
    racer->bubbleParticles = Particles(e, o, "Bubbles", {0.4f, 0.4f, 0}, {0.85f, 0.95f, 1, 0.9f}, 8, false);
    // Rivals never get this system, so code that plays it has to allow for an unset reference.
    if (isPlayer) racer->zParticles = Particles(e, o, "Z", {0.4f, 2.6f, 0}, {1, 1, 1, 1}, 2, false);
    return racer;
}

namespace {
Race::Area AreaFrom(const RaceArea& a) {
    Race::Area area;
    area.type = a.areaType;
    area.bg = a.background;
    area.mg = a.midground;
    area.far = a.far;
    area.look.fillTexture = a.terrainFill;
    area.look.edgeTexture = a.terrainEdge;
    // The edge texture of the course is also what names the ground for the results scene.
    area.resultsTerrain = a.terrainEdge;
    area.sky = a.sky;
    return area;
}

// One entry for every area a race can name; areas without art of their own borrow the first.
std::vector<Race::Area> LoadAreas() {
    std::vector<Race::Area> areas;
    auto assets = eng::GetAssets().LoadAll<RaceArea>("RaceAreas");
    // Types are visited in their numeric order and each adds exactly one entry, so an area sits at
    // the index of its type. Skipping a missing one would shift those after it.
    for (int t = 0; t <= static_cast<int>(Race::AreaType::final); ++t) {
        const RaceArea* found = nullptr;
        // There is no early exit, so if two assets name the same type, the later one is used.
        for (const auto& a : assets)
            if (static_cast<int>(a->areaType) == t) found = a.get();
        if (!found && !assets.empty()) found = assets.front().get();
        Race::Area area = found ? AreaFrom(*found) : Race::Area{};
        // Set after the copy, because a borrowed area still carries the type of the asset it came
        // from. With no assets at all, the entry is an empty area with just this type.
        area.type = static_cast<Race::AreaType>(t);
        areas.push_back(area);
    }
    return areas;
}

// The layer hangs under the camera and moves with it, and RaceBackground shifts the picture by its
// distance. Greater distances come with lower drawing orders, so the far layer at 60 lies behind
// the midground at 7.
eng::SpriteRenderer* Layer(eng::Engine& e, eng::Camera* camera, const char* name, float distance, float y,
                           int order, eng::Vec2 size) {
    eng::Object* o = SpriteObject(e, name, &camera->GetObject(), "", {}, order);
    auto* layer = o->AddBehaviour<RaceBackground>();
    layer->distance = distance;
    layer->scale = 0.02f;
    layer->offset = {0, y / 100, 0.2f};
    auto* r = o->Get<eng::SpriteRenderer>();
    // Tiling repeats the picture across the 400 units of width instead of stretching it.
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = size;
    return r;
}

// Developers start a race straight from the command line: DUCK_SETTING_RACE_NPC names the NPC
// whose course loads and DUCK_SETTING_RACE_AREA the area, when no scene handed an opponent over.
void ApplyDeveloperChoice() {
    // An opponent or a course already chosen wins over the settings, so a race entered through the
    // game is not changed by them.
    if (Race::mainNPCID >= 0 || Race::raceToLoad) return;
    const int npc = static_cast<int>(eng::Settings::Get().Number("race.npc", -1));
    if (npc < 0) return;
    Race::mainNPCID = npc;
    const int area = static_cast<int>(eng::Settings::Get().Number("race.area", 0));
    // An area number outside the enum is ignored and the current area kept, while the NPC choice
    // above still stands.
    if (area >= 0 && area <= static_cast<int>(Race::AreaType::final))
        Race::areaType = static_cast<Race::AreaType>(area);
}

void BuildRace(eng::Engine& e) {
    ApplyDeveloperChoice();
    // Comes before any object is built, so the racer's colliders are created under the race's own
    // layer rules.
    racelayers::Setup();
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.6f, 0.85f, 1, 1});
    screen.mainCamera->orthographicSize = 8;

    RaceVavo* player = BuildRacer(e, true);
    player->id = 0;
    // Made as an object of its own and not as a child of the racer, so it does not turn when the
    // duck tumbles; RacePlayerMarker follows the racer through the handle.
    eng::Object* pin = e.CreateObject("Player Marker");
    auto* pinLook = pin->AddBehaviour<eng::SpriteRenderer>();
    pinLook->sprite = eng::Sprites::Load("Races/Player Marker");
    pinLook->sortingOrder = 400;
    pin->AddBehaviour<RacePlayerMarker>()->player = &player->GetObject();

    eng::Object* vcamObject = e.CreateObject("Race Camera");
    auto* vcam = vcamObject->AddBehaviour<eng::VirtualCamera>();
    vcam->minOrthographicSize = 9;
    vcam->maxOrthographicSize = 13;
    vcam->groupPadding = 1;
    vcam->damping = 0.25f;
    vcam->groupCentre = eng::VirtualCamera::GroupCentre::WeightedAverage;
    auto* group = e.CreateObject("Camera Group")->AddBehaviour<RaceCameraFollowGroup>();
    group->camera = vcam;
    group->player = &player->GetObject();

    auto* far = Layer(e, screen.mainCamera, "Far Layer", 60, -2, -60, {400, 7});
    auto* bg = Layer(e, screen.mainCamera, "Background Layer", 18, -2.5f, -50, {400, 6});
    auto* mg = Layer(e, screen.mainCamera, "Midground Layer", 7, -3, -40, {400, 5});

    RaceScreen ui = BuildRaceScreen(e, screen);

    eng::Object* controller = e.CreateObject("Race");
    // Kept inactive while its references are filled in, so that Race does not wake up without its
    // camera, areas or screen parts. Anything the race needs at start-up must be set before the
    // last line switches it on.
    controller->SetActive(false);
    auto* race = controller->AddBehaviour<Race>();
    race->player = player;
    race->cam = vcam;
    race->raceCameraFollowGroup = group;
    // Rivals and bananas are made during the race from these template names, which have to match
    // the registrations below.
    race->npcPrefab.SetName("Race NPC");
    race->bananaPrefab.SetName("Race Banana");
    race->areas = LoadAreas();
    race->farground = far;
    race->background = bg;
    race->midground = mg;
    ui.Apply(*race);
    race->consumables = BuildConsumablesBar(screen.canvas, true);
    // A press on the item bar is not a rush.
    race->bannedClickAreas.push_back({{0, 0}, {780.0f / 1920, 330.0f / 1080}});
    player->sleepMessage = ui.sleepMessage;
    controller->SetActive(true);
}
}  // namespace

ENG_SCENE("Race", -1, BuildRace)
ENG_TEMPLATE("Race NPC", [](eng::Engine& e) { return &BuildRacer(e, false)->GetObject(); })
ENG_TEMPLATE("Race Banana", BuildBanana)
ENG_TEMPLATE("Race Stars", BuildStars)
ENG_TEMPLATE("Race Ice", BuildIce)
ENG_TEMPLATE("Race Slide Dust", BuildSlideDust)

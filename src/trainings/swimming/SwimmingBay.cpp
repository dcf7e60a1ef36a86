// The bay the duck swims in: a wide spring water over a sandy seabed with rocks that grow taller
// stage by stage, buoys at the surface, kelp, and two background layers that repeat every 50 units.
#include <string>

#include "core/behaviours/Drifters.h"
#include "core/behaviours/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/water/PhysicalWater.h"
#include "training/water/WaterLooks.h"
#include "trainings/swimming/SwimmingBeginner.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace swimming {
namespace {
// One rock of a section: where it stands (x within the 50-unit section), which art, and how big.
struct Rock {
    float x;
    const char* art;  // "Spire" or "Boulder"
    float scale;
    int fromStage;  // the stage from which it stands in the bay
};
// The bay gets rockier as the duck gets better: low boulders first, then spires that reach up
// towards the surface, so a fast dive has less room at every stage.
constexpr Rock kRocks[] = {
    {-19, "Boulder", 1.0f, 0}, {6, "Boulder", 0.8f, 0},   {17, "Spire", 0.9f, 1},
    {-6, "Spire", 1.2f, 2},    {-13, "Boulder", 1.3f, 2}, {22, "Boulder", 1.1f, 3},
    {-23, "Spire", 1.6f, 3},   {11, "Spire", 2.0f, 4},    {0, "Boulder", 1.5f, 4},
};
constexpr float kBuoyX[] = {-15, 3, 19};
constexpr float kCoralX[] = {-21.5f, -9, 2, 14, 20};

void AddRock(eng::Engine& e, eng::Object* section, const Rock& r) {
    std::string name = std::string(r.art) + " Rock";
    std::string art = std::string(kArt) + r.art;
    eng::Object* o = SpriteObject(e, name.c_str(), section, art.c_str(), {r.x, kSeabedY + 0.3f, 0}, 2);
    o->SetLocalScale({r.scale, r.scale, 1});
    auto* shape = o->AddBehaviour<eng::PolygonCollider2D>();
    if (std::string_view(r.art) == "Spire")
        shape->SetPoints({{-0.95f, 0}, {0.95f, 0}, {0.5f, 3}, {0.05f, 5.7f}, {-0.35f, 3}});
    else
        shape->SetPoints({{-1.5f, 0}, {1.5f, 0}, {1.2f, 1.1f}, {0.3f, 1.65f}, {-0.8f, 1.45f}, {-1.4f, 0.6f}});
}

eng::Object* BuildSection(eng::Engine& e, eng::Object* follow, float offset, int stage, Bay& bay) {
    eng::Object* section = e.CreateObject("Bay Section", follow);
    section->SetLocalPosition({offset, 0, 0});
    eng::Object* bed =
        SpriteObject(e, "Seabed", section, (std::string(kArt) + "Seabed").c_str(), {0, kSeabedY, 0}, 3);
    auto* sand = bed->Get<eng::SpriteRenderer>();
    sand->drawMode = eng::SpriteDrawMode::Tiled;
    sand->size = {kSection, 1.6f};
    auto* floor = bed->AddBehaviour<eng::BoxCollider2D>();
    floor->SetSize({kSection, 20});
    floor->SetOffset({0, -9.9f});
    for (const Rock& r : kRocks)
        if (stage >= r.fromStage) AddRock(e, section, r);
    for (float x : kCoralX)
        SpriteObject(e, "Coral", section, (std::string(kArt) + "Coral").c_str(), {x, kSeabedY + 0.25f, 0}, 1);
    for (float x : kBuoyX) {
        eng::Object* buoy = e.CreateObject("Buoy", bay.buoyContainer);
        buoy->SetLocalPosition({offset + x, 0.05f, 0});
        buoy->tag = "Boost";
        SpriteObject(e, "Float", buoy, (std::string(kArt) + "Buoy").c_str(), {}, 4);
        auto* trigger = buoy->AddBehaviour<eng::CircleCollider2D>();
        trigger->SetRadius(0.8f);
        trigger->SetTrigger(true);
        bay.buoys.push_back(buoy);
    }
    return section;
}

// A strip of background art repeated along a layer; each strip's art is one section wide.
void Strip(eng::Engine& e, eng::Object* layer, const char* art, float y, int order, float height) {
    eng::Object* o = SpriteObject(e, art, layer, (std::string(kArt) + art).c_str(), {0, y, 0}, order);
    auto* r = o->Get<eng::SpriteRenderer>();
    r->SetSortingLayer("Background");
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {4 * kSection, height};
}

void BuildKelp(eng::Engine& e) {
    eng::Random layout(55);
    eng::Object* bed = e.CreateObject("Kelp");
    for (float x = -24; x < 25; x += layout.Range(2.5f, 5.5f)) {
        const bool tall = layout.Chance(0.55f);
        eng::Object* kelp =
            SpriteObject(e, "Kelp", bed, (std::string(kArt) + (tall ? "Kelp" : "KelpShort")).c_str(),
                         {x, kSeabedY + 0.4f, 0}, tall ? 0 : 1);
        float s = layout.Range(0.8f, 1.25f) * (tall ? 1.6f : 1.3f);
        kelp->SetLocalScale({layout.Chance(0.5f) ? s : -s, s, 1});
        kelp->AddBehaviour<KelpRotate>();
    }
}
}  // namespace

eng::Object* SpriteObject(eng::Engine& e, const char* name, eng::Object* parent, const char* sprite,
                          eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return o;
}

Bay BuildBay(eng::Engine& e, int stage) {
    Bay bay;
    bay.follow = e.CreateObject("Water");
    WaterLook look;
    look.name = "Bay Water";
    look.width = 100;
    look.height = 40;
    look.vavoHeight = 2;
    look.maxWaveSize = 1.6f;
    look.elasticity = 0.045f;
    look.drag = 0.975f;
    look.depthScale = 24;
    look.collider = false;  // the ducks swim right through it
    bay.water = BuildWater(e, look, {-50, -40, 0}, bay.follow);
    bay.buoyContainer = e.CreateObject("Buoys", bay.follow);
    for (float offset : {-kSection, 0.0f, kSection}) BuildSection(e, bay.follow, offset, stage, bay);
    BuildKelp(e);
    // Far: islands on the horizon and a reef in the blue; close: nearer rocks rising from the sand.
    bay.midgroundFar = e.CreateObject("Midground Far");
    Strip(e, bay.midgroundFar, "Islands", 0, -60, 5);
    Strip(e, bay.midgroundFar, "FarReef", -14, -55, 15);
    bay.midgroundClose = e.CreateObject("Midground Close");
    Strip(e, bay.midgroundClose, "MidClose", 0, -40, 35);
    return bay;
}

namespace {
eng::Object* BuildCloud(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Cloud");
    for (const char* art : {"Cloud1", "Cloud2", "Cloud3"}) {
        eng::Object* look = SpriteObject(e, art, o, (std::string(kArt) + art).c_str(), {}, -70);
        look->Get<eng::SpriteRenderer>()->SetSortingLayer("Background");
        look->SetLocalScale({1.6f, 1.6f, 1});
    }
    auto* drift = o->AddBehaviour<Mover>();
    drift->noPhysics = true;
    drift->moveSpeed = {-0.35f, 0};
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Trick Stars");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load("Ui/Star");
    p->SetSortingLayer("Foreground");
    p->sortingOrder = 20;
    p->looping = false;
    p->duration = 0.2f;
    p->rateOverTime = 0;
    p->bursts = {{0, 12, 1, 0}};
    p->radius = 0.3f;
    p->startLifetime = {0.4f, 0.8f};
    p->startSpeed = {3, 7};
    p->startSize = {0.25f, 0.5f};
    p->angularVelocity = {-360, 360};
    p->drag = 2.5f;
    p->simulationSpace = eng::SimulationSpace::World;
    p->startColor = eng::MinMaxColor(eng::Color{1, 0.92f, 0.45f, 1}, eng::Color{1, 1, 1, 1});
    p->colorOverLifetime =
        eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
    p->endSizeMultiplier = 0.3f;
    o->AddBehaviour<DestroyAfterDelay>()->delay = 1;
    return o;
}
}  // namespace
}  // namespace swimming

ENG_TEMPLATE("Swimming Beginner Cloud", swimming::BuildCloud)
ENG_TEMPLATE("Swimming Beginner Stars", swimming::BuildStars)

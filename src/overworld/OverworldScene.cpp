// "Overworld": the one scene of the map. Its permanent objects are the main camera with the story
// controller, the region's tile map (role layers, drawn art and the solid blockers), the props of
// the map's "Props" layer, the player's duck standing where the profile last saved it, and the
// zone watcher that streams each zone's scenery in from "OverworldContainers/".
#include <nlohmann/json.hpp>

#include "core/tween/MultiAnimate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/tilemap/TileMapBehaviours.h"
#include "looks/VavoAnimation.h"
#include "looks/VavoRig.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldStage.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/SkillBlockers.h"

namespace {
constexpr const char* kMapPath = "Maps/Overworld/Overworld.tmj";
constexpr const char* kControllerPath = "Animations/Overworld/OverworldVavo.controller.json";
constexpr const char* kFlagTemplate = "Overworld Target Flag";
constexpr float kDuckScale = 0.3f;
// Drawn layers in order, back to front; the role layers among them are also read by the duck.
constexpr const char* kDrawnLayers[] = {"Sand",   "Grass", "Water",     "Road",      "Path",
                                        "Bridge", "Cliff", "LowerStep", "UpperStep", "Hole"};
constexpr const char* kBlockerLayer = "Blockers";

eng::SpriteRenderer* AddSprite(eng::Engine& e, const std::string& name, const std::string& sprite,
                               eng::Object* parent) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    return r;
}

// The duck's "Hop" (a bump) and "Land" (after a teleport) as tweens of its drawing.
constexpr const char* kDuckTweens = R"([
  {"name": "Hop", "duration": 0.1, "propertyToAnimate": 1, "valueType": 0,
   "startValue": 0, "endValue": 0.35,
   "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 4, "outTangent": 4},
                               {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 0, "inTangent": -4, "outTangent": -4}]}},
  {"name": "Land", "duration": 0.25, "propertyToAnimate": 1, "valueType": 0,
   "startValue": 1.2, "endValue": 0,
   "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]}}
])";

void AddTweens(MultiAnimate& m) {
    eng::JsonReader reader("the overworld duck's tweens");
    eng::ReadJson(nlohmann::json::parse(kDuckTweens), m.animations, reader);
    reader.LogProblems();
    m.animateOnEvent = decltype(m.animateOnEvent)(2);  // none: played by the duck only
    m.playOrder = decltype(m.playOrder)(2);            // single: one sequence at a time
}

std::vector<OverworldVavo::VavoAnimationIdle> Idles() {
    using D = VavoGraphics::Direction;
    return {{"standDown", "StandFront", D::south},   {"standUp", "StandBack", D::north},
            {"standRight", "StandSide", D::east},    {"standLeft", "StandSide", D::west},
            {"swimIdleDown", "SwimFront", D::south}, {"swimIdleUp", "SwimBack", D::north},
            {"swimIdleRight", "SwimSide", D::east},  {"swimIdleLeft", "SwimSide", D::west}};
}

// Open water, holes and steps are solid only to a duck that has not learnt to swim, fly or jump:
// each layer's collider is switched off at start once the skill is there.
void BuildSkillBlockers(eng::Engine& e, const std::shared_ptr<const eng::TileMap>& map, eng::Object* root) {
    if (map->FindTileLayer("SwimBlockers")) {
        eng::Object* water = e.CreateObject("Deep Water", root);
        water->AddBehaviour<eng::TilemapCollider>()->SetMap(map, "SwimBlockers");
        water->AddBehaviour<DeepWater>();
    }
    if (map->FindTileLayer("Hole")) {
        eng::Object* holes = e.CreateObject("Holes", root);
        holes->AddBehaviour<eng::TilemapCollider>()->SetMap(map, "Hole");
        holes->AddBehaviour<Hole>();
    }
    if (map->FindTileLayer("StepBlockers")) {
        eng::Object* steps = e.CreateObject("Steps", root);
        eng::Object* solid = e.CreateObject("Step Blockers", steps);
        solid->AddBehaviour<eng::TilemapCollider>()->SetMap(map, "StepBlockers");
        steps->AddBehaviour<Step>()->stepCollider = eng::ObjectRef(solid);
    }
}

void BuildMap(eng::Engine& e, const std::shared_ptr<const eng::TileMap>& map) {
    eng::Object* root = e.CreateObject("Map");
    int order = 0;
    for (const char* name : kDrawnLayers) {
        if (!map->FindTileLayer(name)) continue;
        eng::Object* layer = e.CreateObject(name, root);
        auto* r = layer->AddBehaviour<eng::TilemapRenderer>();
        r->SetMap(map, name);
        r->SetSortingLayer("Background");
        r->sortingOrder = order++;
    }
    if (map->FindTileLayer(kBlockerLayer)) {
        eng::Object* blockers = e.CreateObject(kBlockerLayer, root);
        blockers->AddBehaviour<eng::TilemapCollider>()->SetMap(map, kBlockerLayer);
    } else {
        eng::Log::Error("Overworld: the map has no \"Blockers\" layer; nothing will stop the duck");
    }
    BuildSkillBlockers(e, map, root);
    const eng::ObjectLayer* props = map->FindObjectLayer("Props");
    if (!props) return;
    eng::Object* propRoot = e.CreateObject("Props");
    for (const eng::MapObject& o : props->objects) {
        const std::string sprite = o.properties.GetString("sprite");
        if (sprite.empty()) continue;
        eng::SpriteRenderer* r = AddSprite(e, o.name.empty() ? sprite : o.name, sprite, propRoot);
        const float baseY = o.properties.GetFloat("baseY", o.position.y);
        r->GetObject().SetPosition({o.position.x, o.position.y, 0});
        r->sortingOrder = overworld::RowOrder(baseY) + o.properties.GetInt("order", 60);
        if (o.properties.GetBool("flip")) r->flipX = true;
    }
}

std::vector<eng::Vec3> RespawnPoints(const eng::TileMap& map) {
    std::vector<eng::Vec3> points;
    if (const eng::ObjectLayer* layer = map.FindObjectLayer("Respawn"))
        for (const eng::MapObject& o : layer->objects)
            points.push_back(SnapToGrid::Snap(eng::Vec3(o.position, 0)));
    if (points.empty()) {
        eng::Log::Warning(
            "Overworld: the map has no respawn points; the duck is rescued to the Egg Island square");
        points.push_back({0, -3, 0});
    }
    return points;
}

void BuildDuck(eng::Engine& e, const std::shared_ptr<const eng::TileMap>& map, eng::Object* camera) {
    eng::Object* duck = e.CreateObject("Vavo");
    duck->SetActive(false);
    duck->tag = "Player";

    eng::Object* scaler = e.CreateObject("Graphics Holder", duck);
    scaler->SetLocalScale({kDuckScale, kDuckScale, 1});
    scaler->SetLocalPosition({0, 0.36f, 0});
    vavo::RigOptions options;
    options.mode = VavoGraphics::Mode::overworld;
    VavoGraphics* graphics = vavo::CreateRig(e, scaler, options);
    if (graphics->animator) graphics->animator->SetController(eng::AnimatorController::Load(kControllerPath));
    auto* tweens = graphics->GetObject().AddBehaviour<MultiAnimate>();
    AddTweens(*tweens);

    eng::SpriteRenderer* shadow = AddSprite(e, "Shadow", "Overworld/Shadow", duck);
    shadow->sortingOrder = -5;
    shadow->color.a = 0.1f;
    auto* dust = e.CreateObject("Dirt Particles", duck)->AddBehaviour<eng::ParticleSystem>();
    dust->rateOverTime = 0;
    dust->startLifetime = {0.35f, 0.6f};
    dust->startSpeed = {0.6f, 1.2f};
    dust->startSize = {0.12f, 0.22f};
    dust->startColor = eng::MinMaxColor(eng::Color{0.78f, 0.62f, 0.42f, 0.8f});
    dust->radius = 0.1f;
    dust->simulationSpace = eng::SimulationSpace::World;
    dust->endSizeMultiplier = 0.3f;
    dust->sortingOrder = 1;

    auto* vavo = duck->AddBehaviour<OverworldVavo>();
    vavo->map = map;
    vavo->tiles = overworld::FindTerrainLayers(*map);
    vavo->vavoGraphics = graphics;
    vavo->animator = graphics->animator;
    vavo->multiAnimate = tweens;
    vavo->idleAnimations = Idles();
    vavo->respawnPositions = RespawnPoints(*map);
    vavo->flagTemplate = eng::TemplateRef(kFlagTemplate);
    vavo->shadow.shortShadow = &shadow->GetObject();
    vavo->shadow.shortShadowSR = shadow;
    vavo->dirtParticles = dust;
    if (graphics->animator)
        if (auto* events = graphics->animator->GetObject().Get<VavoAnimation>())
            vavo->waterRipples = events->waterRipples;
    // The top-left corner holds the menu and coin buttons.
    vavo->nonClickableAreas = {eng::Rect(0, 0.82f, 0.3f, 0.18f)};
    duck->AddBehaviour<DepthByRow>();
    duck->SetActive(true);

    overworld::FollowDuck(camera, duck);
    eng::Object* gate = e.CreateObject("Garden Gate");
    gate->AddBehaviour<NestGardenGate>();
}

void BuildOverworld(eng::Engine& e) {
    eng::InstallPhysics(e).SetGravity({0, 0});
    std::shared_ptr<const eng::TileMap> map = eng::TileMap::Load(kMapPath);
    if (!map) {
        eng::Log::Error("Overworld: expected the region map at " + std::string(kMapPath) +
                        "; found none, the duck stands on an empty map");
        map = std::make_shared<eng::TileMap>();
    }
    eng::Object* cam = overworld::BuildCamera(e, *map);
    BuildMap(e, map);
    BuildDuck(e, map, cam);
    overworld::BuildZones(e, cam);
    overworld::BuildHud(e, cam);
    overworld::BuildGroundItems(e, *map, cam);
    overworld::BuildParts(e);
}

eng::Object* BuildFlag(eng::Engine& e) {
    eng::Object* flag = e.CreateObject("Target Flag");
    eng::SpriteRenderer* r = AddSprite(e, "Flag", "Overworld/Flag", flag);
    r->SetSortingLayer("Background");
    r->sortingOrder = 50;
    return flag;
}
}  // namespace

ENG_SCENE("Overworld", -1, BuildOverworld)
ENG_TEMPLATE(kFlagTemplate, BuildFlag)

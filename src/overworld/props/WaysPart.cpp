// The path split's two bridges and the first towns' gates: the heavy gate west of Brawlbury and a
// hedge on each town's far side, so the heavy gate and the quest treadmill are the only ways on.
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/BreakBridge.h"
#include "overworld/props/Gates.h"
#include "overworld/props/SkillBlockers.h"

namespace ways {
namespace {
constexpr float kDeckSouth = 17, kShoreRow = 16.5f;
constexpr float kHedgeSouth = -9, kHedgeNorth = 28;
constexpr float kHedgeStep = 0.9f;  // one bush of the hedge picture
constexpr float kHeavyGateX = -63, kTreadmillX = 63, kGateY = 8;

eng::SpriteRenderer* Sprite(eng::Engine& e, eng::Object* parent, const std::string& name,
                            const std::string& art, eng::Vec2 at, int extraOrder = 60) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition({at.x, at.y, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = overworld::RowOrder(at.y) + extraOrder;
    return r;
}

eng::BoxCollider2D* Box(eng::Object* o, eng::Vec2 offset, eng::Vec2 size) {
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetOffset(offset);
    box->SetSize(size);
    return box;
}

void Smoke(eng::Engine& e, eng::Object* parent) {
    auto* smoke = e.CreateObject("Smoke", parent)->AddBehaviour<eng::ParticleSystem>();
    smoke->playOnAwake = false;
    smoke->looping = false;
    smoke->duration = 1;
    smoke->rateOverTime = 0;
    smoke->bursts = {{0, 24, 1, 0.1f}};
    smoke->startLifetime = {0.5f, 0.9f};
    smoke->startSpeed = {0.8f, 1.6f};
    smoke->startSize = {0.25f, 0.45f};
    smoke->startColor = eng::MinMaxColor(eng::Color{0.95f, 0.92f, 0.86f, 0.85f});
    smoke->radius = 1.2f;
    smoke->endSizeMultiplier = 1.6f;
    smoke->sortingOrder = overworld::RowOrder(kShoreRow) + 80;
}

void BuildBridge(eng::Engine& e, eng::Object* root, bool left) {
    const float x = left ? -14.0f : 14.0f;
    eng::Object* o = e.CreateObject(left ? "West Bridge" : "East Bridge", root);
    o->SetPosition({x, 18, 0});
    auto* bridge = o->AddBehaviour<BreakBridge>();
    bridge->leftBridge = left;
    // The whole deck is drawn by the map itself; only the broken one is a picture of its own.
    // Broken: the planks at the island end are gone, and the gap holds a duck that cannot jump.
    eng::SpriteRenderer* broken =
        Sprite(e, o, "Broken Bridge", "Overworld/BridgeBroken", {x, kShoreRow + 0.05f}, 10);
    Box(&broken->GetObject(), {0, -0.05f}, {7, 0.45f});
    Smoke(e, &broken->GetObject());
    broken->GetObject().SetActive(false);
    bridge->brokenBridge = eng::ObjectRef(&broken->GetObject());
}

// A hedge down a town's far side with a gap at the gate's row: two tiled runs and their walls.
void BuildHedge(eng::Engine& e, eng::Object* root, float x, const std::string& name) {
    eng::Object* o = e.CreateObject(name, root);
    o->SetPosition({x, 0, 0});
    const float southTop = kGateY - 0.25f, northBottom = kGateY + 0.25f;
    const struct {
        float from, to;
    } runs[] = {{kHedgeSouth - 0.5f, southTop}, {northBottom, kHedgeNorth + 0.5f}};
    for (const auto& run : runs) {
        // Drawn behind whatever stands beside it; nothing walks behind a hedge at the map's edge.
        // Whole bushes only, ending flush at the gate.
        const float drawn = std::floor((run.to - run.from) / kHedgeStep) * kHedgeStep;
        const float bottom = run.from == kHedgeSouth - 0.5f ? run.to - drawn : run.from;
        eng::SpriteRenderer* r = Sprite(e, o, "Hedge", "Overworld/Hedge", {x, bottom}, 0);
        r->sortingOrder = overworld::RowOrder(run.to);
        r->drawMode = eng::SpriteDrawMode::Tiled;
        r->size = {1.1f, drawn};
        Box(o, {0, (run.from + run.to) / 2}, {0.9f, run.to - run.from});
    }
}

void BuildHeavyGate(eng::Engine& e, eng::Object* root) {
    eng::Object* o = e.CreateObject("Heavy Gate", root);
    o->SetPosition({kHeavyGateX, kGateY, 0});
    Box(o, {0, 0}, {0.9f, 0.45f});
    auto* gate = o->AddBehaviour<RequireSkillToOpen>();
    eng::SpriteRenderer* shut =
        Sprite(e, o, "Shut", "Overworld/HeavyGate", {kHeavyGateX, kGateY - 0.25f}, 62);
    eng::SpriteRenderer* open =
        Sprite(e, o, "Open", "Overworld/HeavyGateOpen", {kHeavyGateX, kGateY - 0.25f}, 62);
    open->GetObject().SetActive(false);
    gate->closedGate = eng::ObjectRef(&shut->GetObject());
    gate->gateAnimation = eng::ObjectRef(&open->GetObject());
}

// The one-way ledges from the middle band down into the first towns: a duck at the ledge's top that
// runs over the edge jumps down into a cove in the cliff and cannot walk back up.
struct LedgePlacement {
    const char* name;
    int from, to;
    eng::Vec2 top;
    JumpableCliffEdge::Direction direction;
};
constexpr LedgePlacement kLedges[] = {
    {"Brawlbury Ledge", 9, 3, {-44, 30.5f}, JumpableCliffEdge::Direction::left},
    {"Dashford Ledge", 11, 5, {44, 30.5f}, JumpableCliffEdge::Direction::right},
};

void BuildLedges(eng::Engine& e, eng::Object* root) {
    for (const LedgePlacement& l : kLedges) {
        if (!doors::IsBuiltZone(l.from) || !doors::IsBuiltZone(l.to)) continue;
        const bool left = l.direction == JumpableCliffEdge::Direction::left;
        eng::Object* o = e.CreateObject(l.name, root);
        o->SetPosition({l.top.x, l.top.y, 0});
        // The cove below is walled by the cliff, so the ledge needs no lip collider of its own: the
        // duck's x alone would raise one while it walks the town below.
        auto* edge = o->AddBehaviour<JumpableCliffEdge>();
        edge->jumpLocations = {l.top};
        edge->direction = l.direction;
        edge->leftEdge = static_cast<int>(l.top.x) - (left ? 0 : 1);
        edge->rightEdge = static_cast<int>(l.top.x) + (left ? 1 : 0);
    }
}

void BuildWays(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Ways");
    BuildBridge(e, root, true);
    BuildBridge(e, root, false);
    BuildLedges(e, root);
    BuildHedge(e, root, kHeavyGateX, "Brawlbury Gate Hedge");
    BuildHedge(e, root, kTreadmillX, "Treadmill Gate Hedge");
    BuildHeavyGate(e, root);
}
}  // namespace
}  // namespace ways

ENG_OVERWORLD_PART("Ways", ways::BuildWays);

/*
 * Turns a row of course pieces into scene objects in two passes. Plan walks the pieces with a
 * cursor and records ground points, checkpoints and props as plain data; Build then creates the
 * objects under one root. Each piece starts where the one before it ended, so a change to one
 * shifts everything after it. A prop's type string links the passes: Plan writes it and Build
 * picks the builder by it. The behaviours attached here, such as RaceBridge and FlagPole, do their
 * work later, during the race.
 */
#include "competitions/RaceCourse.h"

#include <algorithm>
#include <cmath>

#include "competitions/RaceProps.h"
#include "engine/core/Log.h"
#include "engine/physics/PathTerrain.h"
#include "engine/physics/PathTerrainView.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace {
constexpr const char* kArt = "Races/";
// A step between the duck's knees and its eyes can be neither climbed nor run over, so every
// wall a duck must climb is at least this high.
constexpr float kLowestWall = 2.6f;

// The pen that draws the plan: x and y mark the end of the ground laid so far. To moves it, and
// Run through To; Checkpoint leaves it where it is.
struct Cursor {
    CoursePlan& plan;
    float x = 0, y = 0;
    // The plan's lowest and highest start at 0 and widen here. Build sizes the camera bounds, the
    // fill and the killer from them, so ground pushed without To would not be counted.
    void To(float nx, float ny) {
        plan.ground.push_back({nx, ny});
        x = nx;
        y = ny;
        plan.lowest = std::min(plan.lowest, ny);
        plan.highest = std::max(plan.highest, ny);
    }
    void Checkpoint(float cx, float cy) {
        // Only x is compared, and only with the last checkpoint: after one at x 8, another at 9.4
        // is dropped. This keeps the end of one piece and the start of the next from giving two.
        if (!plan.checkpoints.empty() && std::abs(plan.checkpoints.back().x - cx) < 1.5f) return;
        plan.checkpoints.push_back({cx, cy});
    }
    // A straight stretch with checkpoints along it.
    void Run(float length, float rise) {
        const float x0 = x, y0 = y;
        // A length of 20 at a spacing of 8 gives 3 steps, with checkpoints at about 6.67, 13.33
        // and 20. The minimum of one step keeps the division for t valid when length is 0.
        int steps = std::max(1, static_cast<int>(std::ceil(length / RaceCourse::kCheckpointSpacing)));
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Checkpoint(x0 + length * t, y0 + rise * t);
        }
        To(x0 + length, y0 + rise);
    }
};

eng::Object* Sprite(eng::Engine& e, eng::Object* parent, const char* name, const std::string& sprite,
                    eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    r->sortingOrder = order;
    return o;
}

// The object must already carry a SpriteRenderer, as those made by Sprite do, since the result of
// Get is used unchecked.
eng::SpriteRenderer* Tiled(eng::Object* o, eng::Vec2 size) {
    auto* r = o->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = size;
    return r;
}

eng::Object* TriggerBox(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec2 centre,
                        eng::Vec2 size) {
    eng::Object* o = e.CreateObject(name, parent);
    o->layer = racelayers::kTriggers;
    o->SetLocalPosition({centre.x, centre.y, 0});
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o;
}

void BuildWater(eng::Engine& e, eng::Object* root, const CoursePlan::Prop& p) {
    const float width = p.to.x - p.from.x;
    eng::Object* water = e.CreateObject("Water", root);
    water->tag = "Water";
    water->SetLocalPosition({(p.from.x + p.to.x) / 2, p.from.y - 0.35f, 0});
    auto* box = water->AddBehaviour<eng::BoxCollider2D>();
    // The box's top lies 0.1 below the banks: its centre is 0.35 down and half its height is 0.25.
    box->SetSize({width, 0.5f});
    box->SetMaterial({0, 0, "Water"});
    // Offset and size together make the picture run from 0.05 above the banks to 0.15 below the
    // pool's floor.
    Tiled(Sprite(e, water, "Surface", "Water", {0, -p.depth / 2 + 0.3f, 0}, 30), {width, p.depth + 0.2f})
        ->color = {1, 1, 1, 0.85f};
}

void BuildBridge(eng::Engine& e, eng::Object* root, const CoursePlan::Prop& p) {
    const float width = p.to.x - p.from.x;
    eng::Object* bridge = e.CreateObject("Bridge", root);
    bridge->SetLocalPosition({(p.from.x + p.to.x) / 2, p.from.y - 0.15f, 0});
    // Half the height equals the 0.15 the centre was lowered, so the deck's top is level with the
    // banks. The extra 0.4 overlaps each bank by 0.2.
    bridge->AddBehaviour<eng::BoxCollider2D>()->SetSize({width + 0.4f, 0.3f});
    auto* logic = bridge->AddBehaviour<RaceBridge>();
    eng::Object* whole =
        Tiled(Sprite(e, bridge, "Not Broken", "Plank", {}, 8), {width + 0.4f, 0.5f})->ObjectPtr();
    logic->notBroken = whole;
    eng::Object* broken = e.CreateObject("Broken", bridge);
    // For a ditch 8 wide the deck is 8.4, so each half is 4.2 wide, centred at -2.1 and 2.1, and
    // the two spin opposite ways.
    for (int side = 0; side < 2; ++side) {
        float half = (width + 0.4f) / 2;
        eng::Object* piece = Sprite(e, broken, side ? "Right Half" : "Left Half", "Plank",
                                    {side ? half / 2 : -half / 2, 0, 0}, 8);
        Tiled(piece, {half, 0.5f});
        auto* body = piece->AddBehaviour<eng::Rigidbody2D>();
        body->SetAngularVelocity(side ? -60.0f : 60.0f);
        piece->AddBehaviour<eng::BoxCollider2D>()->SetSize({half, 0.3f});
    }
    // The halves stay inactive until RaceBridge::Update swaps them for the whole plank.
    broken->SetActive(false);
    logic->broken = broken;
}

void BuildSpikes(eng::Engine& e, eng::Object* root, const CoursePlan::Prop& p) {
    eng::Object* spikes = Sprite(e, root, "Spikes", "Spikes", {(p.from.x + p.to.x) / 2, p.from.y, 0}, 9);
    auto* shape = spikes->AddBehaviour<eng::PolygonCollider2D>();
    shape->SetPoints({{-0.9f, 0}, {0.9f, 0}, {0.3f, 0.45f}, {-0.3f, 0.45f}});
}

void BuildJump(eng::Engine& e, eng::Object* root, const CoursePlan::Prop& p) {
    eng::Object* point = TriggerBox(e, root, "Jump Point", {p.from.x, p.from.y + 1.5f}, {0.6f, 3});
    point->tag = "JumpPoint";
    Sprite(e, root, "Jump Pad", "JumpPad", {p.from.x, p.from.y, 0}, 9);
}

void BuildSlide(eng::Engine& e, eng::Object* root, const CoursePlan::Prop& p) {
    eng::Vec2 centre = (p.from + p.to) * 0.5f;
    float width = p.to.x - p.from.x;
    // Together with the raised centre this reaches 1 below the lower end and 3 above the higher
    // one. A slide from 0 down to -6 gets centre -2 and height 10, so it covers -7 to 3.
    float height = std::abs(p.to.y - p.from.y) + 4;
    TriggerBox(e, root, "Slide", {centre.x, centre.y + 1}, {width, height})->AddBehaviour<Slide>();
    Sprite(e, root, "Slide Sign", "SlideSign", {p.from.x - 0.5f, p.from.y, 0}, -2);
}
}  // namespace

CoursePlan RaceCourse::Plan(const std::vector<RaceData::Piece>& pieces) {
    CoursePlan plan;
    Cursor c{plan};
    c.To(-kRunIn, 0);
    c.To(0, 0);
    plan.checkpoints.push_back({0, 0});
    for (const RaceData::Piece& piece : pieces) {
        // A negative length would draw the ground line backwards, so it counts as 0.
        const float length = std::max(0.0f, piece.length);
        if (piece.type == "ground" || piece.type == "slide" || piece.type == "spikes") {
            eng::Vec2 from{c.x, c.y};
            // At least 4 units, so that flat ground remains on both sides of the spikes, which are
            // 1.8 wide.
            float len = piece.type == "spikes" ? std::max(length, 4.0f) : length;
            c.Run(len, piece.type == "spikes" ? 0 : piece.rise);
            if (piece.type != "ground") plan.props.push_back({piece.type, from, {c.x, c.y}, 0});
        } else if (piece.type == "gap" || piece.type == "bridge") {
            const float depth = std::max(2.5f, piece.depth);
            const float x0 = c.x, y0 = c.y;
            c.Checkpoint(x0, y0);
            c.To(x0, y0 - depth);
            c.To(x0 + length, y0 - depth);
            c.Checkpoint(x0 + length / 2, y0 - depth);
            // Keeps the climb out of a gap at kLowestWall or more. With depth 4 and rise -3 the
            // result is max(-3, -1.4): the far side ends at -1.4, which is 2.6 above the floor at
            // -4.
            const float far = piece.type == "bridge" ? 0 : std::max(piece.rise, kLowestWall - depth);
            c.To(x0 + length, y0 + far);
            if (piece.type == "bridge") plan.props.push_back({"bridge", {x0, y0}, {x0 + length, y0}, depth});
            c.Run(3, 0);
        } else if (piece.type == "water") {
            const float depth = std::max(1.0f, piece.depth);
            const float x0 = c.x, y0 = c.y;
            c.Checkpoint(x0, y0);
            c.To(x0 + 0.6f, y0 - depth);
            c.To(x0 + length - 0.6f, y0 - depth);
            // Set at the height of the banks, not on the floor as in a ditch, because the water's
            // collider lies just under the surface.
            c.Checkpoint(x0 + length / 2, y0);
            c.To(x0 + length, y0);
            plan.props.push_back({"water", {x0, y0}, {x0 + length, y0}, depth});
            c.Run(2, 0);
        } else if (piece.type == "wall" || piece.type == "drop") {
            const float h = piece.type == "wall" ? std::max(kLowestWall, piece.height) : -piece.height;
            c.To(c.x, c.y + h);
            c.Run(std::max(3.0f, length), 0);
        } else if (piece.type == "jump") {
            const float x0 = c.x, y0 = c.y;
            c.Run(4, 0);
            // The pad stands 1 unit into the run and the wall rises 4 units in, which leaves 3
            // units between them.
            plan.props.push_back({"jump", {x0 + 1, y0}, {x0 + 2, y0}, 0});
            c.To(c.x, c.y + std::max(kLowestWall, piece.height));
            c.Run(std::max(4.0f, length), 0);
        } else {
            // An unknown type leaves the cursor alone, so the next piece joins straight onto the
            // last known one.
            eng::Log::Warning(
                "Race course: expected a piece of kind ground, gap, water, wall, drop, jump, slide, "
                "bridge or spikes, found \"" +
                piece.type + "\"; it is left out");
        }
    }
    // Lies 4 units into the flat run laid next, so 20 of its 24 units remain past the line.
    plan.finishX = c.x + 4;
    c.Run(kRunOut, 0);
    return plan;
}

eng::Object* RaceCourse::Build(eng::Engine& e, const RaceData& data, const CourseLook& look) {
    return Build(e, Plan(data.pieces), look,
                 data.name.empty() ? "Course " + std::to_string(data.id) : data.name);
}

eng::Object* RaceCourse::Build(eng::Engine& e, const CoursePlan& plan, const CourseLook& look,
                               const std::string& name) {
    eng::Object* root = e.CreateObject(name);
    // Needs a plan with ground in it, or front and back are undefined. Plan lays two points before
    // it looks at the first piece.
    const float left = plan.ground.front().x, right = plan.ground.back().x;

    // The camera's bounds come first, so they are the course's first polygon.
    auto* bounds = root->AddBehaviour<eng::PolygonCollider2D>();
    // racelayers::Setup lets this layer collide with no other, so the bounds cannot stop a racer.
    root->layer = racelayers::kBounds;
    bounds->SetTrigger(true);
    bounds->SetPoints({{left, plan.lowest - 6},
                       {right, plan.lowest - 6},
                       {right, plan.highest + 16},
                       {left, plan.highest + 16}});

    eng::Object* ground = e.CreateObject("Ground", root);
    auto* path = ground->AddBehaviour<eng::TerrainPath>();
    path->SetOrder(eng::PathOrder::LeftToRight);
    path->SetPoints(plan.ground);
    path->SetFillDepth(plan.highest - plan.lowest + 12);
    eng::TerrainMaterial material;
    material.fillTexture = look.fillTexture;
    material.edgeTexture = look.edgeTexture;
    material.edgeWidth = 0.7f;
    material.edgeMaxSlope = 70;
    path->SetMaterial(material);
    path->SetPhysicsMaterial({0.4f, 0, "Ground"});
    ground->AddBehaviour<eng::PathTerrainView>()->sortingOrder = 10;

    for (const CoursePlan::Prop& p : plan.props) {
        if (p.type == "water")
            BuildWater(e, root, p);
        else if (p.type == "bridge")
            BuildBridge(e, root, p);
        else if (p.type == "spikes")
            BuildSpikes(e, root, p);
        else if (p.type == "jump")
            BuildJump(e, root, p);
        else if (p.type == "slide")
            BuildSlide(e, root, p);
    }

    eng::Object* checkpoints = e.CreateObject("Checkpoints", root);
    for (size_t i = 0; i < plan.checkpoints.size(); ++i) {
        // The order of these children matters: Checkpoints uses a child's index as its place along
        // the course.
        eng::Object* point = e.CreateObject("Checkpoint " + std::to_string(i), checkpoints);
        point->SetLocalPosition({plan.checkpoints[i].x, plan.checkpoints[i].y, 0});
    }
    checkpoints->AddBehaviour<Checkpoints>();

    float finishY = 0;
    // The last point at or before the finish wins, which also picks the later end of a vertical
    // step. The finish is on level ground, so that point's height is the height at the line.
    for (eng::Vec2 g : plan.ground)
        if (g.x <= plan.finishX) finishY = g.y;
    TriggerBox(e, root, "Finish Line", {plan.finishX, finishY + 5}, {1, 10})->AddBehaviour<FlagPole>();
    Sprite(e, root, "Flag", "Flag", {plan.finishX, finishY, 0}, 5);

    // Covers 8 to 12 units below the lowest ground, beneath the camera bounds, and reaches 10 past
    // each end of the course.
    eng::Object* killer =
        TriggerBox(e, root, "Killer", {(left + right) / 2, plan.lowest - 10}, {right - left + 20, 4});
    killer->tag = "Killer";
    return root;
}

// How the ride's track pieces are furnished: the ground's look for each set, and the props a piece
// file names (trapdoors, loops, stuck pits, zone cameras, the coaster's death floor, coins).
#include <cmath>
#include <numbers>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Render.h"
#include "training/TrainingTemplates.h"
#include "trainings/health/HealthProPieces.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro_pieces {
constexpr const char* kArt = "Trainings/HealthPro/";

eng::Object* Child(eng::Engine& e, eng::Object& parent, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name, &parent);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

eng::SpriteRenderer* Look(eng::Object* o, const char* sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    r->sortingOrder = order;
    return r;
}

// A flap hinged at its left end over a pit: level, it is a bridge; it swings down and back up.
void Trapdoor(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    const float length = prop.size.x;
    eng::Object* flap = Child(e, piece, "Trapdoor", prop.position);
    auto* rb = flap->AddBehaviour<eng::Rigidbody2D>();
    rb->SetMass(4);
    auto* box = flap->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({length, 0.3f});
    box->SetOffset({length / 2, -0.15f});
    box->SetMaterial({0.9f, 0, "Flap"});
    eng::Object* art = Child(e, *flap, "Flap Look", {length / 2, -0.2f});
    Look(art, "Flap", 14)->drawMode = eng::SpriteDrawMode::Simple;
    art->SetLocalScale({length / 4, 0.8f, 1});
    auto* hinge = flap->AddBehaviour<eng::HingeJoint2D>();
    hinge->SetAnchor({0, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits(-prop.arc, 0);
    hinge->SetUseMotor(true);
    hinge->SetMotor(-::Trapdoor::kSwingSpeed, ::Trapdoor::kMaxTorque);
    flap->AddBehaviour<::Trapdoor>();
}

// Points of an arc round the origin from `from` to `to` degrees.
std::vector<eng::Vec2> Arc(float radius, float from, float to, int steps) {
    std::vector<eng::Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                        std::numbers::pi_v<float> / 180;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// A loop-the-loop standing on the floor: `position` is its bottom, `size.x` its radius. The right
// half carries the vehicle up; once it has come over the top the halves swap, so it rides the left
// half down and out through the gap the right half leaves.
TerrainKit::PropBuilder Loop(bool forBike) {
    return [forBike](eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
        const float r = prop.size.x;
        eng::Object* loop = Child(e, piece, "Loop", {prop.position.x, prop.position.y + r});
        loop->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
        auto* behaviour = loop->AddBehaviour<::Loop>();
        behaviour->bike = forBike;
        auto half = [&](const char* name, float from, float to) {
            eng::Object* side = Child(e, *loop, name, {});
            auto* edge = side->AddBehaviour<eng::EdgeCollider2D>();
            edge->SetPoints(Arc(r + 0.2f, from, to, 28));
            edge->SetEdgeRadius(0.2f);
            edge->SetMaterial({1, 0, "Loop"});
            return side;
        };
        // The right half starts a little past the bottom so it meets the floor smoothly. Its lowest
        // stretch has a body of its own, so touching it does not arm the loop: the loop arms only once
        // the vehicle is up its right side, and goes with the right half at the swap.
        // A train is longer than the bike: its back cars are still climbing the right side when the
        // front car is well down the left. So on the coaster's loop the crown (from high on the right
        // round to low on the left) stays for good, and the swap only trades the climb for the descent.
        const float crownFrom = forBike ? 90 : -20, crownTo = forBike ? 90 : 200;
        eng::Object* right = half("Loop Right", -60, crownFrom);
        if (crownTo > crownFrom) half("Loop Crown", crownFrom, crownTo);
        eng::Object* entry = e.CreateObject("Loop Entry", right);
        entry->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
        auto* entryEdge = entry->AddBehaviour<eng::EdgeCollider2D>();
        entryEdge->SetPoints(Arc(r + 0.2f, -95, -60, 6));
        entryEdge->SetEdgeRadius(0.2f);
        entryEdge->SetMaterial({1, 0, "Loop"});
        eng::Object* left = half("Loop Left", crownTo, 262);
        left->SetActive(false);
        behaviour->leftSideCollider.Bind(left);
        behaviour->rightSideCollider.Bind(right);
        auto* ring = loop->AddBehaviour<eng::LineRenderer>();
        ring->useWorldSpace = false;
        ring->loop = true;
        ring->startWidth = ring->endWidth = 0.55f;
        const eng::Color rail =
            forBike ? eng::Color{0.42f, 0.75f, 0.29f, 1} : eng::Color{0.91f, 0.33f, 0.25f, 1};
        ring->SetColors(rail, rail);
        std::vector<eng::Vec3> points;
        for (eng::Vec2 p : Arc(r + 0.1f, 0, 354, 59)) points.push_back({p.x, p.y, 0});
        ring->SetPositions(points);
        ring->sortingOrder = 8;
    };
}

void Stuck(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    auto* area = Child(e, piece, "Stuck Area", prop.position)->AddBehaviour<StuckArea>();
    area->width = prop.size.x;
    area->height = prop.size.y;
}

// A fixed camera over a stretch (a loop, a jump), shown while the vehicle is inside its zone; `arc`
// is its lens size.
void Zone(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Zone Camera", prop.position);
    auto* cam = o->AddBehaviour<eng::VirtualCamera>();
    cam->orthographicSize = prop.arc > 0 ? prop.arc : 11;
    cam->damping = 0.4f;
    auto* zone = o->AddBehaviour<CameraZone>();
    zone->size = prop.size;
}

void DeathFloor(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Death Floor", prop.position);
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(prop.size);
    box->SetTrigger(true);
    o->AddBehaviour<HealthProDeathFloor>();
}

void Coins(eng::Engine&, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, &piece);
        if (!coin) return;
        coin->SetLocalPosition({at.x, at.y, 0});
        coin->SetLocalScale({1.3f, 1.3f, 1});
    }
}

void Kit(TerrainKit& kit, bool forBike) {
    kit.fillDepth = 14;
    kit.ground = {1, 0, "Track"};
    kit.sortingOrder = 10;
    kit.pointSpacing = 1.5f;
    kit.props = {{"trapdoor", Trapdoor}, {"loop", Loop(forBike)},    {"stuck", Stuck},
                 {"zone", Zone},         {"deathFloor", DeathFloor}, {"coins", Coins}};
}
}  // namespace health_pro_pieces

namespace health_pro {
namespace {
std::shared_ptr<const TerrainKit> TrackKit(const char* fill, const char* edge, float fillTiling,
                                           float edgeInset, bool forBike) {
    auto kit = std::make_shared<TerrainKit>();
    eng::TerrainMaterial look;
    look.fillTexture = std::string("Sprites/") + health_pro_pieces::kArt + fill;
    look.edgeTexture = std::string("Sprites/") + health_pro_pieces::kArt + edge;
    look.fillTiling = fillTiling;
    look.edgeWidth = 0.7f;
    look.edgeInset = edgeInset;
    look.edgeTileLength = 2.6f;
    kit->floorLook = look;
    kit->ceilingLook = look;
    health_pro_pieces::Kit(*kit, forBike);
    return kit;
}
}  // namespace

std::shared_ptr<const TerrainKit> BikeKit() {
    return TrackKit("Soil", "Grass", 0.25f, 0.8f, true);
}

std::shared_ptr<const TerrainKit> CoasterKit() {
    return TrackKit("Lattice", "Rail", 0.3f, 0.75f, false);
}
}  // namespace health_pro

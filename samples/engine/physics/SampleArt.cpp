/*
 * Gives the physics bodies their looks with sprites, flat meshes and lines. Dropped bodies are
 * dressed one at a time as they are made; the fixed props are found by name, so the scene must
 * create them before asking for their looks, and the names must match. Sizes and points repeat
 * those of the colliders by hand, so a change to a collider needs the same change here.
 */
#include "samples/engine/physics/SampleArt.h"

#include <cmath>

#include "engine/physics/PathTerrain.h"
#include "engine/physics/PathTerrainView.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace eng::physics_detail {
namespace {

// Walks the corners counter-clockwise from the bottom right, seven points each in 15 degree steps,
// 28 in all. For size 1.5 by 0.8 and radius 0.15 the first centre is (0.6, -0.25) and the first
// point (0.6, -0.4). The radius must not exceed half the shorter side, or the corner centres cross
// over; at exactly half, two sides become semicircles, which makes the capsules.
std::vector<Vec2> RoundedBox(Vec2 size, float radius) {
    std::vector<Vec2> out;
    Vec2 h{size.x / 2 - radius, size.y / 2 - radius};
    const Vec2 centres[4] = {{h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}};
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= 6; ++s) {
            float a = (-90 + 90 * c + 15 * s) * kDegToRad;
            out.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    return out;
}

// A filled outline as a fan from its first point, with a darker rim drawn behind it.
void AddShape(Object& o, const std::vector<Vec2>& outline, Color color, int order) {
    for (int pass = 0; pass < 2; ++pass) {
        Object* part = o.GetEngine().CreateObject(pass == 0 ? "Rim" : "Face", &o);
        auto* r = part->AddBehaviour<MeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        mesh->name = o.name;
        Vec2 centre{};
        for (Vec2 p : outline) centre += p / static_cast<float>(outline.size());
        for (Vec2 p : outline) {
            // The rim is the same outline grown a little from its middle.
            Vec2 q = pass == 0 ? p + (p - centre).Normalized() * 0.06f : p;
            mesh->vertices.push_back({q.x, q.y, 0});
        }
        // The fan fills the shape properly only if each point can be reached in a straight line
        // from the first without leaving the outline; the L block qualifies because it starts at
        // its outer corner. Comparing i + 1 with the size, rather than i with size - 1, avoids
        // unsigned wrap-around on an empty outline.
        for (uint32_t i = 1; i + 1 < outline.size(); ++i)
            mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
        r->mesh = mesh;
        r->color = pass == 0 ? Color{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1} : color;
        // The face lies one order above its rim, so a shape passed order 10 takes up 10 and 11.
        r->sortingOrder = order + pass;
    }
}

// The spring as a zigzag from its anchor to the weight, redrawn as the weight bobs.
class SpringLine final : public Behaviour {
  public:
    Vec2 anchor;
    LineRenderer* line = nullptr;
    void LateUpdate() override {
        Vec2 end = GetObject().Position().xy() + Vec2{0, 0.5f};
        Vec2 d = end - anchor;
        Vec2 side = Vec2{-d.y, d.x}.Normalized() * 0.25f;
        std::vector<Vec3> points;
        for (int k = 0; k <= 16; ++k) {
            // The first and last points get no sideways offset, so the zigzag meets the anchor and
            // the weight. With the weight at (-9, 9), d is (0, -2.5) and point 1 lands at about
            // (-8.75, 11.84).
            Vec2 p = anchor + d * (k / 16.0f) + (k == 0 || k == 16 ? Vec2{} : side * (k % 2 ? 1.0f : -1.0f));
            points.push_back({p.x, p.y, 0});
        }
        line->SetPositions(points);
    }
};

void AddSprite(Object& o, const char* sprite, float scale, int order) {
    Object* art = o.GetEngine().CreateObject("Art", &o);
    art->SetLocalScale({scale, scale, 1});
    auto* r = art->AddBehaviour<SpriteRenderer>();
    r->sprite = Sprites::Load(sprite);
    r->sortingOrder = order;
}

}  // namespace

void DressBody(Object& body, int kind) {
    switch (kind) {
        case 0:
            AddSprite(body, "Samples/Crate", 0.9f / 0.8f, 10);
            break;
        case 1:
            // The collider is 1.2 by 0.5 with an edge radius of 0.15 added all round, hence 1.5 by
            // 0.8.
            AddShape(body, RoundedBox({1.5f, 0.8f}, 0.15f), {0.55f, 0.78f, 1.0f, 1}, 10);
            break;
        case 2:
            AddSprite(body, "Samples/Ball", 0.9f / 0.78f, 10);
            break;
        case 3:
            AddShape(body, RoundedBox({0.6f, 1.4f}, 0.3f), {0.72f, 0.6f, 0.98f, 1}, 10);
            break;
        case 4:
            AddShape(body, RoundedBox({1.4f, 0.6f}, 0.3f), {1.0f, 0.78f, 0.4f, 1}, 10);
            break;
        case 5:
            AddShape(
                body,
                {{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, -0.2f}, {-0.2f, -0.2f}, {-0.2f, 0.6f}, {-0.6f, 0.6f}},
                {0.5f, 0.86f, 0.6f, 1}, 10);
            break;
        case 6:
            AddShape(body, {{-0.6f, -0.4f}, {0.6f, -0.4f}, {0, 0.5f}}, {1.0f, 0.6f, 0.55f, 1}, 10);
            break;
        default:
            // The stick's edge is 1.6 long with a radius of 0.1, which makes it 1.8 by 0.2
            // overall.
            AddShape(body, RoundedBox({1.8f, 0.2f}, 0.1f), {0.95f, 0.9f, 0.75f, 1}, 10);
            break;
    }
}

void DressSample(Engine& e) {
    Object* camera = e.Find("Main Camera");
    if (camera) {
        auto* c = camera->AddBehaviour<Camera>();
        c->orthographicSize = 11.5f;
        c->backgroundColor = {0.64f, 0.86f, 0.98f, 1};
        camera->SetPosition({0, 6.5f, -10});
    }
    for (auto [name, at, scale] :
         {std::tuple{"Cloud A", Vec2{-13, 15}, 1.6f}, std::tuple{"Cloud B", Vec2{3, 16.5f}, 1.2f},
          std::tuple{"Cloud C", Vec2{14, 14}, 1.4f}}) {
        Object* o = e.CreateObject(name);
        o->SetPosition({at.x, at.y, 0});
        o->SetLocalScale({scale, scale, 1});
        auto* r = o->AddBehaviour<SpriteRenderer>();
        r->sprite = Sprites::Load("Samples/Cloud");
        r->SetSortingLayer("Background");
    }
    if (Object* ground = e.Find("Ground")) ground->AddBehaviour<PathTerrainView>()->sortingOrder = 20;
    const Color stone{0.72f, 0.75f, 0.82f, 1}, wood{0.86f, 0.62f, 0.36f, 1};
    // Two walls share one name, so walking the objects dresses both, where a find that returns one
    // object would not.
    for (Object* o : e.FindAllWithTag("Untagged")) {
        if (o->name == "Wall") AddShape(*o, RoundedBox({1, 20}, 0.2f), stone, 5);
        if (o->name == "Paddle") AddShape(*o, RoundedBox({5, 0.3f}, 0.14f), {1.0f, 0.55f, 0.7f, 1}, 12);
        if (o->name == "Weight") {
            AddSprite(*o, "Samples/Crate", 1.25f, 12);
            auto* line = e.CreateObject("Spring")->AddBehaviour<LineRenderer>();
            line->startWidth = line->endWidth = 0.08f;
            line->colorGradient = Gradient({{stone * 0.7f, 0}, {stone * 0.7f, 1}}, {{1, 0}, {1, 1}});
            line->sortingOrder = 11;
            auto* spring = o->AddBehaviour<SpringLine>();
            // Must equal the connected anchor given to the weight's spring joint, or the line
            // starts in the wrong place.
            spring->anchor = {-9, 12};
            spring->line = line;
        }
        if (o->name == "Plank") AddShape(*o, RoundedBox({4, 0.25f}, 0.12f), wood, 12);
        if (o->name == "Zone") {
            Object* glow = e.CreateObject("Glow", o);
            auto* r = glow->AddBehaviour<MeshRenderer>();
            r->mesh = Mesh::Quad(4, 2);
            r->color = {1.0f, 0.95f, 0.4f, 0.35f};
            r->sortingOrder = 2;
        }
        if (o->name == "Ramp") {
            auto* line = o->AddBehaviour<LineRenderer>();
            // The points are relative to the ramp; in world space they would be drawn around the
            // origin instead of around (-14, 7).
            line->useWorldSpace = false;
            line->SetPositions({{3, -1.5f, 0}, {1, -0.8f, 0}, {-1, -0.2f, 0}, {-3, 0, 0}});
            line->startWidth = line->endWidth = 0.25f;
            line->colorGradient = Gradient({{wood, 0}, {wood, 1}}, {{1, 0}, {1, 1}});
            line->sortingOrder = 12;
        }
    }
}

}  // namespace eng::physics_detail

// "CameraSample": three ducks roam the garden map while a virtual camera frames the group, kept
// inside the map's outline by a polygon confiner. Every few seconds a wide overview camera of
// higher priority switches on and the view cuts to it, then back.
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/tilemap/TileMapBehaviours.h"

namespace eng {
namespace {

class Roam final : public Behaviour {
  public:
    Vec2 centre, reach;
    float speed = 1, phase = 0;
    void Update() override {
        float t = static_cast<float>(GetEngine().GetTime().time) * speed + phase;
        GetObject().SetPosition(
            {centre.x + reach.x * std::sin(t), centre.y + reach.y * std::sin(t * 1.7f), 0});
    }
};

class Overview final : public Behaviour {
  public:
    VirtualCamera* wide = nullptr;
    void Update() override {
        float t = std::fmod(static_cast<float>(GetEngine().GetTime().time), 8.0f);
        wide->SetEnabled(t > 6);
    }
};

void BuildCameraSample(Engine& e) {
    InstallPhysics(e);
    Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<Camera>()->backgroundColor = {0.62f, 0.85f, 0.98f, 1};

    std::shared_ptr<const TileMap> map = TileMap::Load("Maps/Samples/Garden.tmj");
    if (!map) return;
    Object* garden = e.CreateObject("Garden");
    garden->AddBehaviour<TilemapRenderer>()->SetMap(map, "Scenery");
    auto* ground = e.CreateObject("Ground", garden)->AddBehaviour<TilemapRenderer>();
    ground->SetMap(map, "Ground");
    ground->sortingOrder = 1;

    // The map's outline, with its top corners cut, as a trigger polygon the camera stays inside.
    Object* bounds = e.CreateObject("Camera Bounds");
    auto* outline = bounds->AddBehaviour<PolygonCollider2D>();
    outline->SetTrigger(true);
    outline->SetPoints(
        {{-12.5f, -6.5f}, {11.5f, -6.5f}, {11.5f, 4.5f}, {8.5f, 7.5f}, {-9.5f, 7.5f}, {-12.5f, 4.5f}});

    auto* follow = e.CreateObject("Group Camera")->AddBehaviour<VirtualCamera>();
    follow->damping = 0.4f;
    follow->groupPadding = 0.8f;
    follow->minOrthographicSize = 2.5f;
    follow->SetConfiner(outline);
    const struct {
        const char* name;
        Vec2 centre, reach;
        float speed, phase;
        Color tint;
    } ducks[] = {{"Sunny", {-6, -1}, {4, 1.5f}, 0.5f, 0, {1, 0.86f, 0.32f, 1}},
                 {"Sky", {-3, 0}, {5, 2}, 0.4f, 2, {0.62f, 0.84f, 1, 1}},
                 {"Rose", {-5, 1}, {3, 2.5f}, 0.6f, 4, {1, 0.7f, 0.8f, 1}}};
    for (const auto& d : ducks) {
        Object* o = e.CreateObject(d.name);
        o->SetLocalScale({0.5f, 0.5f, 1});
        auto* r = o->AddBehaviour<SpriteRenderer>();
        r->sprite = Sprites::Load("Samples/Duck");
        r->color = d.tint;
        r->sortingOrder = 3;
        auto* roam = o->AddBehaviour<Roam>();
        roam->centre = d.centre, roam->reach = d.reach, roam->speed = d.speed, roam->phase = d.phase;
        follow->AddTarget(o, 1, 1.2f);
    }

    auto* wide = e.CreateObject("Overview Camera")->AddBehaviour<VirtualCamera>();
    wide->priority = 20;
    wide->orthographicSize = 6.75f;
    wide->GetObject().SetPosition({-0.5f, 0.5f, 0});
    wide->SetEnabled(false);
    e.CreateObject("Director")->AddBehaviour<Overview>()->wide = wide;
}

}  // namespace

ENG_SCENE("CameraSample", -1, BuildCameraSample)

}  // namespace eng

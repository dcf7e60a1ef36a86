// "TilemapSample": the garden map from the Tiled editor. Its scenery and ground layers are drawn
// from the tileset atlas, the ground's solid tiles become merged static boxes, the object layer
// places the ducks and coins, and crates and balls drop from its drop points onto the ground.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/tilemap/TileMapBehaviours.h"

namespace eng {
namespace {

// Returns the renderer rather than the object, so callers can go on to set order, layer or colour
// and still reach the object through GetObject.
SpriteRenderer* AddSprite(Engine& e, const std::string& name, const char* sprite, Vec2 at, float scale) {
    Object* o = e.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<SpriteRenderer>();
    r->sprite = Sprites::Load(sprite);
    return r;
}

// A shape other than "ball", or none, gives a crate.
void Drop(Engine& e, const MapObject& spot) {
    bool ball = spot.properties.GetString("shape") == "ball";
    SpriteRenderer* r = AddSprite(e, spot.name, ball ? "Samples/Ball" : "Samples/Crate", spot.position, 1);
    // Drops draw above the ground tiles (order 1) and the placed sprites (order 2).
    r->sortingOrder = 3;
    Object& o = r->GetObject();
    auto* body = o.AddBehaviour<Rigidbody2D>();
    if (ball) {
        auto* c = o.AddBehaviour<CircleCollider2D>();
        c->SetRadius(0.39f);
        c->SetMaterial({0.3f, 0.55f, "bouncy"});
    } else {
        o.AddBehaviour<BoxCollider2D>()->SetSize({0.78f, 0.78f});
        o.SetRotation(20);
    }
    body->SetAngularVelocity(ball ? -90.0f : 40.0f);
}

void BuildBackdrop(Engine& e) {
    Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({-0.5f, 0.5f, -10});
    auto* camera = cam->AddBehaviour<Camera>();
    camera->orthographicSize = 6.75f;
    camera->backgroundColor = {0.62f, 0.85f, 0.98f, 1};

    const struct {
        const char* name;
        Vec2 at;
        float scale;
    } clouds[] = {
        {"Cloud A", {-8.5f, 5.2f}, 1.2f}, {"Cloud B", {1.0f, 6.0f}, 0.9f}, {"Cloud C", {8.0f, 4.6f}, 1.1f}};
    // Clouds keep the renderer's default order, while the hills take 1 and 2 within the same
    // layer, so the near hill covers the far one.
    for (const auto& c : clouds)
        AddSprite(e, c.name, "Samples/Cloud", c.at, c.scale)->SetSortingLayer("Background");
    SpriteRenderer* hill = AddSprite(e, "Far Hill", "Samples/Hill", {-4, -4.2f}, 2.6f);
    hill->SetSortingLayer("Background");
    hill->sortingOrder = 1;
    hill->color = {0.74f, 0.88f, 0.93f, 1};
    SpriteRenderer* near = AddSprite(e, "Near Hill", "Samples/Hill", {6, -4.6f}, 2.4f);
    near->SetSortingLayer("Background");
    near->sortingOrder = 2;
    near->color = {0.85f, 0.95f, 0.88f, 1};
}

// Physics is installed before the collider and bodies are made. The backdrop comes before the map
// is loaded, so a failed load still leaves a sky and hills on screen.
void BuildTilemapSample(Engine& e) {
    InstallPhysics(e);
    BuildBackdrop(e);
    std::shared_ptr<const TileMap> map = TileMap::Load("Maps/Samples/Garden.tmj");
    if (!map) return;  // the reader has logged why

    Object* garden = e.CreateObject("Garden");
    Object* scenery = e.CreateObject("Scenery", garden);
    scenery->AddBehaviour<TilemapRenderer>()->SetMap(map, "Scenery");
    Object* ground = e.CreateObject("Ground", garden);
    auto* groundRenderer = ground->AddBehaviour<TilemapRenderer>();
    groundRenderer->SetMap(map, "Ground");
    groundRenderer->sortingOrder = 1;
    auto* collider = ground->AddBehaviour<TilemapCollider>();
    // Named before SetMap, so the property is in place when the collider is given its tiles. It
    // reads the same "Ground" layer that the renderer draws, which keeps the visible and the solid
    // ground together.
    collider->solidProperty = "solid";
    collider->SetMap(map, "Ground");
    collider->SetMaterial({0.6f, 0, "turf"});

    // Points into the map, which the local shared pointer keeps alive for the whole loop.
    const ObjectLayer* things = map->FindObjectLayer("Things");
    if (!things) {
        Log::Warning("TilemapSample: the garden map has no \"Things\" layer; nothing is placed");
        return;
    }
    // Objects of a type other than "Sprite" or "Drop" are passed over without a message.
    for (const MapObject& o : things->objects) {
        if (o.type == "Sprite") {
            // An object without a sprite property becomes a star, drawn at the smaller 0.45 scale.
            std::string sprite = o.properties.GetString("sprite", "Samples/Star");
            bool duck = sprite == "Samples/Duck";
            SpriteRenderer* r = AddSprite(e, o.name, sprite.c_str(), o.position, duck ? 0.6f : 0.45f);
            r->sortingOrder = 2;
            // When the tint does not parse as a colour, the renderer keeps its own.
            if (auto tint = ParseHexColor(o.properties.GetString("tint"))) r->color = ToColor(*tint);
        } else if (o.type == "Drop") {
            Drop(e, o);
        }
    }
}

}  // namespace

ENG_SCENE("TilemapSample", -1, BuildTilemapSample)

}  // namespace eng

/*
 * Gives the render tests a ready scene: they add sprites or other behaviours, call Frame to step
 * the world once, and read what the main camera recorded. Time moves on with each such call, and
 * Order counts as one too.
 */
#pragma once
// A headless world with the null renderer and a main camera, for tests that read the draw record.
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng::testing {

class RenderTestWorld {
  public:
    RenderTestWorld() {
        renderer = AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(800, 400);
        Object* o = world.Create("Main Camera");
        o->tag = "MainCamera";
        o->SetPosition({0, 0, -10});
        camera = o->AddBehaviour<Camera>();
    }

    // A one-unit square sprite of its own texture.
    static std::shared_ptr<Sprite> Square(const std::string& name = "Square") {
        // 4 pixels at 4 per unit. Sprites that should share a batch must share one result, as each
        // call makes a new texture.
        auto s = Sprite::Create(Texture::Create(4, 4, name), 4);
        s->name = name;
        return s;
    }

    SpriteRenderer* AddSprite(const std::string& name, Vec3 position, int order = 0,
                              std::shared_ptr<Sprite> sprite = nullptr) {
        Object* o = world.Create(name);
        o->SetPosition(position);
        auto* r = o->AddBehaviour<SpriteRenderer>();
        r->sprite = sprite ? std::move(sprite) : Square();
        r->sortingOrder = order;
        return r;
    }

    const CameraRecord& Frame(const std::string& cameraName = "Main Camera") {
        world.Step();
        const CameraRecord* c = renderer->LastFrame().Camera(cameraName);
        // Static, so the returned reference stays valid. An unknown camera name yields this empty
        // record.
        static const CameraRecord none;
        return c ? *c : none;
    }
    std::vector<std::string> Order() { return Frame().Order(); }

    TestWorld world;
    // Both pointers lead into world and must not be used after it.
    RenderSystem* renderer = nullptr;
    Camera* camera = nullptr;
};

}  // namespace eng::testing

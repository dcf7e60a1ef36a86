#pragma once
// A headless world for the scene behaviours: the null renderer on an 800 x 400 screen and a main
// camera at the origin seeing 10 units either side and 5 above and below.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

class BehaviourWorld : public ::testing::Test {
  protected:
    BehaviourWorld() {
        renderer = eng::AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(800, 400);
        cameraObject = world.Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->SetPosition({0, 0, -10});
        camera = cameraObject->AddBehaviour<eng::Camera>();
    }

    static std::shared_ptr<eng::Sprite> Square(const std::string& name = "Square") {
        auto s = eng::Sprite::Create(eng::Texture::Create(4, 4, name), 4);
        s->name = name;
        return s;
    }

    eng::SpriteRenderer* AddSprite(const std::string& name, eng::Vec3 position) {
        eng::Object* o = world.Create(name);
        o->SetPosition(position);
        auto* r = o->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = Square(name);
        return r;
    }

    void MoveCamera(eng::Vec3 p) { cameraObject->SetPosition({p.x, p.y, -10}); }

    eng::TestWorld world;
    eng::RenderSystem* renderer = nullptr;
    eng::Object* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
};

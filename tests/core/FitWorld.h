#pragma once
// A headless world with the null renderer at a chosen screen size and a main camera of size 5 at
// the origin, for the screen-fitting behaviours.
#include <gtest/gtest.h>

#include "core/util/CameraFinder.h"
#include "engine/core/StateResets.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

struct ScreenShape {
    const char* name;
    int width, height;
};
inline constexpr ScreenShape k43{"4:3", 1024, 768};
inline constexpr ScreenShape k1610{"16:10", 1280, 800};
inline constexpr ScreenShape k169{"16:9", 1280, 720};
inline constexpr ScreenShape k219{"21:9", 2520, 1080};

class FitWorld {
  public:
    explicit FitWorld(ScreenShape shape) : FitWorld(shape.width, shape.height) {}
    FitWorld(int width, int height) {
        renderer = eng::AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(width, height);
        eng::Object* o = world.Create("Main Camera");
        o->tag = "MainCamera";
        o->SetPosition({0, 0, -10});
        camera = o->AddBehaviour<eng::Camera>();
    }
    ~FitWorld() { eng::StateResets::ResetAll(); }

    eng::TestWorld world;
    eng::RenderSystem* renderer = nullptr;
    eng::Camera* camera = nullptr;
};

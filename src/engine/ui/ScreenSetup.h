#pragma once
// The camera pair most screens start from: a main camera tagged "MainCamera" that draws the world,
// with a UI camera below it that draws only the UI layer, and a screen canvas drawn by that camera.
// Neither draws the off-screen layer.
#include "engine/math/Color.h"

namespace eng {

class Camera;
class Engine;
class Object;

constexpr int kUiLayer = 5;
// Objects that only off-screen cameras see (portraits drawn into render textures); the screen's
// cameras never draw it.
constexpr int kOffscreenLayer = 8;

struct ScreenSetup {
    Camera* mainCamera = nullptr;
    Camera* uiCamera = nullptr;
    Object* canvas = nullptr;  // a screen canvas root on the UI layer
};

ScreenSetup CreateScreen(Engine& engine, Color background, const char* canvasName = "Canvas");

}  // namespace eng

#pragma once
// A headless world with the null renderer at the reference size (one canvas unit is one pixel),
// input, pointer events and a screen-space canvas drawn by the main camera.
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

namespace eng::testing {

class UiTestWorld {
  public:
    UiTestWorld() {
        renderer = AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(1920, 1080);
        input = Input::AddTo(world.GetEngine());
        events = PointerEvents::AddTo(world.GetEngine());
        Object* cam = world.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->SetPosition({0, 0, -10});
        camera = cam->AddBehaviour<Camera>();
        Object* root = world.Create("Canvas");
        canvas = root->AddBehaviour<Canvas>();
        root->AddBehaviour<RectTransform>();
    }

    // A rectangle at (x, y) from the canvas's lower-left corner.
    Object* Box(const std::string& name, Rect r, Object* parent = nullptr) {
        Object* o = world.GetEngine().CreateObject(name, parent ? parent : &canvas->GetObject());
        auto* rt = o->AddBehaviour<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        Rect p = rt->ParentRect();
        rt->anchoredPosition = {r.x - p.x, r.y - p.y};
        rt->sizeDelta = {r.width, r.height};
        return o;
    }
    Image* AddImage(const std::string& name, Rect r, Object* parent = nullptr) {
        return Box(name, r, parent)->AddBehaviour<Image>();
    }
    Text* AddText(const std::string& name, Rect r, std::string text, float size = 40) {
        auto* t = Box(name, r)->AddBehaviour<Text>();
        t->text = std::move(text);
        t->fontSize = size;
        return t;
    }
    void Click(Vec2 at) {
        input->Push(InputEvent::MouseMove(at));
        world.Step();
        input->Push(InputEvent::MouseDown(0));
        world.Step();
        input->Push(InputEvent::MouseUp(0));
        world.Step();
    }

    TestWorld world;
    RenderSystem* renderer = nullptr;
    Input* input = nullptr;
    PointerEvents* events = nullptr;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace eng::testing

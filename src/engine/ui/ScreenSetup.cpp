/*
 * Builds the starting objects of a screen in the given engine and returns pointers to the ones
 * callers adjust.
 */
#include "engine/ui/ScreenSetup.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

ScreenSetup CreateScreen(Engine& e, Color background, const char* canvasName) {
    ScreenSetup s;
    Object* main = e.CreateObject("Main Camera");
    main->tag = "MainCamera";
    main->SetPosition({0, 0, -10});
    s.mainCamera = main->AddBehaviour<Camera>();
    s.mainCamera->backgroundColor = background;
    s.mainCamera->cullingMask = ~((1u << kUiLayer) | (1u << kOffscreenLayer));
    s.uiCamera = e.CreateObject("UI Camera", main)->AddBehaviour<Camera>();
    // The greater depth draws this camera after the main one, and clearing nothing keeps the world
    // picture beneath the interface.
    s.uiCamera->depth = 1;
    s.uiCamera->clearFlags = CameraClear::Nothing;
    s.uiCamera->cullingMask = 1u << kUiLayer;
    s.canvas = e.CreateObject(canvasName);
    s.canvas->layer = kUiLayer;
    s.canvas->AddBehaviour<Canvas>()->worldCamera = s.uiCamera;
    s.canvas->AddBehaviour<RectTransform>();
    return s;
}

}  // namespace eng

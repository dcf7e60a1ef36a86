// "InputSample": the live state of every input device on screen, one line per device, with each
// change also written to the developer log by InputSampleView.
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "samples/engine/input/InputSample.h"

namespace eng {
namespace {
// Copies the view's summary into a label every frame.
class InputStateLabel : public Behaviour {
  public:
    Handle<InputSampleView> view;
    Handle<Text> label;
    void LateUpdate() override {
        if (view && label) label->text = view->StateText();
    }
};

void BuildInputSample(Engine& e) {
    Object* root = CreateScreen(e, {0.16f, 0.18f, 0.26f, 1}, "Input Canvas").canvas;

    Object* title = e.CreateObject("Title", root);
    title->layer = kUiLayer;
    auto* trt = title->AddBehaviour<RectTransform>();
    trt->anchorMin = trt->anchorMax = {0, 1};
    trt->pivot = {0, 1};
    trt->anchoredPosition = {80, -50};
    trt->sizeDelta = {1760, 90};
    auto* titleText = title->AddBehaviour<Text>();
    titleText->text =
        "<b>Input devices</b>  <size=34><color=#9fb3d9>press keys, click, touch or use a pad</color></size>";
    titleText->fontSize = 60;
    titleText->color = Color::White();

    Object* body = e.CreateObject("State", root);
    body->layer = kUiLayer;
    auto* brt = body->AddBehaviour<RectTransform>();
    brt->anchorMin = brt->anchorMax = {0, 1};
    brt->pivot = {0, 1};
    brt->anchoredPosition = {80, -170};
    brt->sizeDelta = {1760, 860};
    auto* text = body->AddBehaviour<Text>();
    text->richText = false;  // device names come from outside
    text->fontSize = 40;
    text->lineSpacing = 1.2f;
    text->color = {0.93f, 0.95f, 1.0f, 1};

    auto* view = e.CreateObject("Input Sample")->AddBehaviour<InputSampleView>();
    auto* copier = body->AddBehaviour<InputStateLabel>();
    copier->view = view;
    copier->label = text;
}
}  // namespace
ENG_SCENE("InputSample", -1, BuildInputSample)
}  // namespace eng

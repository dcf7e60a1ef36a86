/*
 * Lets the player pick an eye hue from 0 to 1 with a knob. Pointer drags and horizontal input both
 * change `value`, and each Update then derives the knob's place and size, the swatch, the duck's
 * eyes and the saved profile from it. A press on the knob starts a drag, and Update ends it.
 */
#include "looks/EyeColourSlider.h"

#include <algorithm>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "looks/VavoCreate.h"
#include "profile/SaveData.h"

namespace {
// Presses on the knob start a drag.
class EyeKnob : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(EyeKnob)
  public:
    eng::Ref<EyeColourSlider> slider;
    bool OnPointerEvent(const eng::PointerEvent& e) override {
        // Clicks are reported as handled but do nothing more, as the press has already started the
        // drag.
        if (e.type != eng::PointerEventType::Down) return e.type == eng::PointerEventType::Click;
        if (EyeColourSlider* s = slider.Get()) s->Drag();
        return true;
    }
};
}  // namespace

bool EyeColourSlider::KnobSelected() const {
    // Without this, a missing knob would equal an empty selection below and count as selected.
    if (!knob) return false;
    if (const GamepadSelectionController* cursor = GamepadSelectionController::Existing())
        if (const GamepadSelectable* s = cursor->currentSelection.Get();
            s && (&s->GetObject() == knob.Get() || &s->GetObject() == &GetObject()))
            return true;
    // A knob clicked last also takes the arrow keys.
    const eng::PointerEvents* events = eng::PointerEvents::Current();
    return events && events->Selected() == knob.Get();
}

void EyeColourSlider::Update() {
    // Checked every frame, so a knob assigned later also gets its handler.
    if (knob && !knob->Get<EyeKnob>()) knob->AddBehaviour<EyeKnob>()->slider = this;
    const float dt = GetEngine().GetTime().deltaTime;
    // An input of 1 moves half the range per second, so end to end takes two seconds.
    if (KnobSelected()) value = std::clamp(value + Input2::horizontal() * dt * 0.5f, 0.0f, 1.0f);

    auto* rect = GetObject().Get<eng::RectTransform>();
    if (dragging) {
        const eng::Canvas* canvas = eng::Canvas::Of(GetObject());
        if (canvas && rect) {
            const float centre = rect->CanvasRect().Center().x;
            const float x = canvas->ScreenToCanvas(eng::Input::Get().MousePosition()).x;
            // The end positions are offsets from the rect's centre: with centre 400 and ends -100
            // and 100, a pointer at 450 gives 150 / 200 = 0.75.
            const float from = centre + minPosition.x, to = centre + maxPosition.x;
            if (to != from) value = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
        }
        // Polled here rather than taken from an event, so a release away from the knob also ends
        // the drag, after the last position has counted.
        if (!eng::Input::Get().GetMouseButton(0)) dragging = false;
    }
    if (eng::Object* k = knob.Get()) {
        if (auto* rt = k->Get<eng::RectTransform>())
            rt->anchoredPosition = minPosition + (maxPosition - minPosition) * value;
        const float s = minScale + (maxScale - minScale) * value;
        k->SetLocalScale({s, s, 1});
    }
    const eng::Color swatch = eng::HsvToRgb(value, 1, 1, false);
    if (colour) colour->color = swatch;
    if (vavoGraphics) vavoGraphics->appearance.eyeHue = value;
    // Written every frame, so a hue put only into the profile is replaced at the next Update; set
    // `value` instead.
    SaveData::currentSaveProfile.appearance.eyeHue = value;
    VavoCreate::mycolour = swatch;
}

ENG_REGISTER(EyeKnob, void, nullptr)
ENG_REGISTER(EyeColourSlider, void, [](eng::TypeBuilder<EyeColourSlider>& t) {
    t.Field("value", &EyeColourSlider::value)
        .Field("dragging", &EyeColourSlider::dragging)
        .Field("minScale", &EyeColourSlider::minScale)
        .Field("maxScale", &EyeColourSlider::maxScale)
        .Method("Drag", &EyeColourSlider::Drag);
})

/*
 * Implements the interactive controls on top of pointer events. Selectable turns events into
 * hover, press and selection flags, and its Update fades the target graphic's colour towards the
 * tint of the resulting state. Toggle and Slider add a value and call Selectable::Update after
 * placing their own graphics. ScrollView stands apart: it moves its content within the height that
 * doesn't fit and takes the wheel and drag events that reach it.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetObject().Get<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, so the control doesn't look pressed when it is enabled again.
    if (!on) pressed_ = false;
}

// The order is the priority: a selected control under the pointer shows as highlighted, and a
// disabled one ignores every other flag.
Selectable::State Selectable::CurrentState() const {
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    if (selected_) return State::Selected;
    return State::Normal;
}

Color Selectable::TargetTint() const {
    switch (CurrentState()) {
        case State::Disabled:
            return colors.disabledColor;
        case State::Pressed:
            return colors.pressedColor;
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Selected:
            return colors.selectedColor;
        default:
            return colors.normalColor;
    }
}

void Selectable::Start() {
    shown_ = from_ = to_ = TargetTint();
    fade_ = 1;
    // Remembers the graphic's own colour, since tints multiply it. Update writes the product back
    // to the graphic, so reading the base again later would tint it twice.
    base_ = Target() ? Target()->color : Color::White();
    if (Graphic* g = Target()) g->color = base_ * shown_;
    started_ = true;
}

void Selectable::Update() {
    // Before Start the base colour isn't known yet, and writing would lose the graphic's own.
    if (!started_) return;
    Color want = TargetTint();
    if (!(want == to_)) {
        // Starts from the colour on screen, so a state change in the middle of a fade doesn't
        // jump.
        from_ = shown_;
        to_ = want;
        // With no duration the fade is complete at once, which also skips the division below. At a
        // duration of 0.1, a frame of 0.02 advances it by 0.2.
        fade_ = colors.fadeDuration > 0 ? 0 : 1;
    }
    if (fade_ < 1)
        fade_ = std::min(1.0f, fade_ + GetEngine().GetTime().unscaledDeltaTime / colors.fadeDuration);
    shown_ = Color::LerpUnclamped(from_, to_, fade_);
    if (Graphic* g = Target()) g->color = base_ * shown_;
}

bool Selectable::OnPointerEvent(const PointerEvent& e) {
    switch (e.type) {
        case PointerEventType::Enter:
            hovered_ = true;
            return true;
        case PointerEventType::Exit:
            hovered_ = false;
            pressed_ = false;
            return true;
        case PointerEventType::Down:
            // A disabled control doesn't look pressed but still takes the event, so the press
            // doesn't reach a parent.
            pressed_ = interactable_;
            return true;
        case PointerEventType::Up:
            pressed_ = false;
            return true;
        case PointerEventType::Click:
            if (interactable_) OnClick();
            return true;
        case PointerEventType::Drag:
            if (interactable_) OnDrag(e);
            return true;
        case PointerEventType::Select:
            selected_ = true;
            OnSelected(true);
            return true;
        case PointerEventType::Deselect:
            selected_ = false;
            OnSelected(false);
            return true;
        case PointerEventType::Scroll:
            // Left for the parents, so the wheel works over a button inside a ScrollView.
            return false;
    }
    return false;
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::Update() {
    // Brings the graphic back in line each frame, for instance when it was assigned after the
    // value was set.
    if (Graphic* g = graphic.Get(); g && g->Enabled() != isOn_) g->SetEnabled(isOn_);
    Selectable::Update();
}

float Slider::NormalizedValue() const {
    // Also works when the range is reversed: from 10 to 0, a value of 4 gives -6 / -10 = 0.6. An
    // empty range gives 0 instead of dividing by zero.
    return maxValue == minValue ? 0 : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so dragging within the same whole number doesn't notify again.
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetFromScreen(Vec2 screen) {
    Canvas* canvas = Canvas::Of(GetObject());
    auto* rt = GetObject().Get<RectTransform>();
    if (!canvas || !rt) return;
    Rect r = rt->CanvasRect();
    // Maps the pointer's place along the rectangle to the range: x 150 on one starting at 100 and
    // 200 wide is 0.25, or 2.5 of 0 to 10. Beyond the ends it is clamped.
    float t = r.width > 0 ? (canvas->ScreenToCanvas(screen).x - r.x) / r.width : 0;
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

bool Slider::OnPointerEvent(const PointerEvent& e) {
    bool taken = Selectable::OnPointerEvent(e);
    // Events sent from code have no target and no real position, so Press leaves the value alone.
    if (Interactable() && (e.type == PointerEventType::Down || e.type == PointerEventType::Drag) && e.target)
        SetFromScreen(e.position);
    return taken;
}

void Slider::Update() {
    float t = NormalizedValue();
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = {t, 1};
        f->sizeDelta = {0, 0};
        f->anchoredPosition = {0, 0};
    }
    if (RectTransform* h = handleRect.Get()) {
        // The handle is pinned to a single point of its parent at mid-height, so it keeps its size
        // while the fill above stretches.
        h->anchorMin = {t, 0.5f};
        h->anchorMax = {t, 0.5f};
        h->anchoredPosition = {0, 0};
    }
    Selectable::Update();
}

float ScrollView::NormalizedPosition() const {
    RectTransform* c = content.Get();
    auto* view = GetObject().Get<RectTransform>();
    if (!c || !view) return 0;
    // The height that doesn't fit: content of 1000 in a view of 400 leaves 600, so an offset of
    // 150 is 0.25. Content that fits reports 0.
    float range = c->Size().y - view->Size().y;
    return range > 0 ? std::clamp(c->anchoredPosition.y / range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    auto* view = GetObject().Get<RectTransform>();
    if (!c || !view) return;
    float range = std::max(0.0f, c->Size().y - view->Size().y);
    c->anchoredPosition.y = range * std::clamp(t, 0.0f, 1.0f);
}

void ScrollView::ScrollBy(float dy) {
    RectTransform* c = content.Get();
    auto* view = GetObject().Get<RectTransform>();
    if (!c || !view) return;
    float range = std::max(0.0f, c->Size().y - view->Size().y);
    c->anchoredPosition.y = std::clamp(c->anchoredPosition.y + dy, 0.0f, range);
}

bool ScrollView::OnPointerEvent(const PointerEvent& e) {
    if (e.type == PointerEventType::Scroll) {
        // The sign flips because a larger offset moves the content up, showing what is further
        // down.
        ScrollBy(-e.scrollDelta.y * scrollSensitivity);
        return true;
    }
    if (e.type == PointerEventType::Drag) {
        Canvas* canvas = Canvas::Of(GetObject());
        float s = canvas ? canvas->ScaleFactor() : 1;
        // Converts screen pixels to canvas units so the content keeps up with the pointer: 30
        // pixels at scale 1.5 move it 20.
        ScrollBy(e.delta.y / std::max(1e-3f, s));
        return true;
    }
    // Taking Down makes this the pressed object, which is what the later Drag events are sent to.
    return e.type == PointerEventType::Down || e.type == PointerEventType::Up;
}

ENG_REGISTER(Selectable, void, [](TypeBuilder<Selectable>& t) { (void)t; })
ENG_REGISTER(Button, Selectable, [](TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick); })
ENG_REGISTER(Toggle, Selectable, [](TypeBuilder<Toggle>& t) { (void)t; })
ENG_REGISTER(Slider, Selectable, [](TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers);
})
ENG_REGISTER(ScrollView, void,
             [](TypeBuilder<ScrollView>& t) { t.Field("scrollSensitivity", &ScrollView::scrollSensitivity); })

}  // namespace eng

/*
 * Keeps a single ring object and moves it to whichever control has the focus. Focus records the
 * control, creates or re-parents the ring and places it at once; LateUpdate then follows the
 * control and decides whether the ring shows. The focus and the ring are shared static handles, so
 * focusing one control takes the ring from the previous one.
 */
#include "core/ui/FocusRing.h"

#include <cmath>

#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "engine/core/StateResets.h"
#include "engine/ui/UI.h"

ENG_REGISTER(FocusRing, void, nullptr)

// The ring's object belongs to a scene's canvas; only the handles outlive it.
ENG_STATE_RESET(program, "Focus ring", [] { FocusRing::Reset(); });

namespace {
eng::Object* CanvasObject(eng::Object& control) {
    eng::Canvas* canvas = eng::Canvas::Of(control);
    return canvas ? &canvas->GetObject() : nullptr;
}
}  // namespace

bool FocusRing::InputWantsFocus() {
    // Every action type other than click counts as keyboard or pad input.
    return Input2::lastActionType != Input2::ActionType::click;
}

eng::Object* FocusRing::Ring() {
    FocusRing* ring = ring_.Get();
    return ring ? &ring->GetObject() : nullptr;
}

void FocusRing::Focus(eng::Object* control) {
    // Recorded before the checks, so Focused() also reports a control that cannot carry a ring.
    focused_ = control;
    if (!control || !control->Get<eng::RectTransform>()) return;
    eng::Object* canvas = CanvasObject(*control);
    if (!canvas) return;
    FocusRing* ring = ring_.Get();
    if (!ring) {
        eng::Object* o = kit::Node(canvas, "Focus Ring");
        kit::Picture(o, kSprite, eng::Color::White(), true);
        ring = o->AddBehaviour<FocusRing>();
        ring_ = ring;
    } else if (ring->GetObject().Parent() != canvas) {
        // LateUpdate hides the ring unless its parent is the control's canvas, so it has to move
        // along with the focus.
        ring->GetObject().SetParent(canvas, false);
    }
    // Last among the canvas's children, so it draws over the control and its neighbours.
    ring->GetObject().SetAsLastSibling();
    ring->time_ = 0;
    // Run directly so the ring is placed and shown or hidden within this call.
    ring->LateUpdate();
}

void FocusRing::Unfocus(eng::Object* control) {
    // A control that has already lost the focus cannot take the ring off its successor.
    if (control && focused_.Get() != control) return;
    focused_ = {};
    if (FocusRing* ring = ring_.Get())
        if (auto* image = ring->GetObject().Get<eng::Image>()) image->SetEnabled(false);
}

void FocusRing::LateUpdate() {
    auto* image = GetObject().Get<eng::Image>();
    auto* rect = GetObject().Get<eng::RectTransform>();
    eng::Object* control = focused_.Get();
    const bool show = control && control->ActiveInHierarchy() && InputWantsFocus() &&
                      CanvasObject(*control) == GetObject().Parent();
    if (image) image->SetEnabled(show);
    if (!show || !rect) return;
    auto* target = control->Get<eng::RectTransform>();
    if (!target) return;
    // A slow breath on real time, so the focus reads as alive while a menu holds the game still.
    time_ += eng::Time::unscaledDeltaTime();
    // The margin counts twice because the size spans both sides. The total growth swings between
    // 28 and 34 units, or 14 to 17 a side, about every 1.26 seconds.
    const float grow = 2 * kMargin + 6 * (0.5f + 0.5f * std::sin(time_ * 5));
    const eng::Rect r = target->CanvasRect();
    // Both anchors on one point make sizeDelta the ring's full size instead of an offset from the
    // canvas size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = r.Center();
    // Absolute values keep the ring around a rectangle whose width or height is negative.
    rect->sizeDelta = {std::fabs(r.width) + grow, std::fabs(r.height) + grow};
}

#pragma once
// Blurs of a menu backdrop and fades of a label, on real time so they run while the game is paused.
// Each runs as a routine on its own target and so ends when the target's object is switched off or
// destroyed. A blur target is an image behaviour with a material whose "_Size" sets the blur
// strength and a `raycastTarget` flag; a fade target is a label with a `color`.
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace ExtensionMethods {

// The steps are not clamped: the last one before the end may pass maxBlur (or 0) for a frame.
template <typename Image>
eng::Routine BlurAnimation(Image* image, float maxBlur, float duration, bool blurIn) {
    float i = 0;
    for (;;) {
        i += eng::Time::unscaledDeltaTime() / duration;
        image->GetMaterial().SetFloat("_Size", blurIn ? maxBlur * i : maxBlur * (1 - i));
        co_await eng::NextFrame{};
        if (i >= 1) break;
    }
    image->GetMaterial().SetFloat("_Size", blurIn ? maxBlur : 0.0f);
    if (!blurIn) image->SetEnabled(false);
}

// Blocks pointer input to what lies behind from now on. Cuts off a blur still running.
template <typename Image>
void BlurIn(Image& image, float maxBlur, float duration) {
    image.SetEnabled(true);
    image.raycastTarget = true;
    image.StopAllRoutines();
    image.StartRoutine(BlurAnimation(&image, maxBlur, duration, true));
}

// Lets pointer input through at once; the image is disabled once sharp again.
template <typename Image>
void BlurOut(Image& image, float maxBlur, float duration) {
    image.SetEnabled(true);
    image.raycastTarget = false;
    image.StopAllRoutines();
    image.StartRoutine(BlurAnimation(&image, maxBlur, duration, false));
}

template <typename Label>
eng::Routine FadeAnimation(Label* text, float duration, bool fadeIn) {
    float i = 0;
    for (;;) {
        i += eng::Time::unscaledDeltaTime() / duration;
        SetAlpha(*text, fadeIn ? i : 1 - i);
        co_await eng::NextFrame{};
        if (i >= 1) break;
    }
    SetAlpha(*text, fadeIn ? 1.0f : 0.0f);
}

// Two fades started on one label run side by side, each writing in its turn.
template <typename Label>
void FadeIn(Label& text, float duration) {
    text.StartRoutine(FadeAnimation(&text, duration, true));
}
template <typename Label>
void FadeOut(Label& text, float duration) {
    text.StartRoutine(FadeAnimation(&text, duration, false));
}

}  // namespace ExtensionMethods

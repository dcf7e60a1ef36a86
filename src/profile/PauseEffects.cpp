/*
 * Follows the engine's paused state each frame. The post effect glides towards its paused or
 * neutral values, while the backdrop image starts one blur fade whenever the state flips.
 */
#include "profile/PauseEffects.h"

#include "core/tween/BlurFade.h"
#include "engine/core/Log.h"

ENG_REGISTER(PauseEffects, void, nullptr)
ENG_REGISTER(BlurOnPause, void, nullptr)

void PauseEffects::Awake() {
    // An effect already on the object is reused, so its other settings are kept.
    eng::PostEffect* volume = GetObject().Get<eng::PostEffect>();
    if (!volume) volume = GetObject().AddBehaviour<eng::PostEffect>();
    volume_ = volume;
}

void PauseEffects::Update() {
    eng::PostEffect* v = volume_.Get();
    if (!v) return;
    const bool paused = eng::Time::Paused();
    // The step counts frames, not elapsed time. Towards -50, saturation goes 0, -12.5, -21.875 and
    // so on, closing in ever more slowly.
    auto ease = [](float& value, float target) { value += (target - value) * 0.25f; };
    ease(v->saturation, paused ? kPausedSaturation : 0);
    ease(v->vignetteIntensity, paused ? kPausedVignette : 0);
    ease(v->fringeIntensity, paused ? kPausedFringe : 0);
}

void BlurOnPause::Awake() {
    eng::Image* image = GetObject().Get<eng::Image>();
    if (!image) {
        eng::Log::Error(eng::LogText("BlurOnPause on \"", GetObject().name,
                                     "\": expected an image to blur, found none; nothing blurs"));
        // The reference stays unset, which makes Update return early.
        return;
    }
    blur = image;
    image->GetMaterial().SetFloat("_Size", 0);
    image->SetEnabled(false);
}

void BlurOnPause::Update() {
    eng::Image* image = blur.Get();
    if (!image) return;
    // The flag remembers the last fade started; without it, a new fade would start every frame of
    // a pause.
    if (eng::Time::Paused() && !isBlurred) {
        ExtensionMethods::BlurIn(*image, 3, 0.2f);
        isBlurred = true;
    } else if (!eng::Time::Paused() && isBlurred) {
        ExtensionMethods::BlurOut(*image, 3, 0.2f);
        isBlurred = false;
    }
}

// The duck's faces: hurt, happy and blinking, each ended by a recovery on real time.
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "looks/VavoGraphics.h"

void VavoGraphics::Hurt(float time, float cameraShake, bool) {
    if (cameraShake > 0) eng::CameraShake::Install(GetObject().GetEngine()).Shake(cameraShake);
    if (hurt) return;
    const VavoGraphicsHolder& g = Art();
    const VavoSprite& face = !FacingFront()            ? g.eyeTopSideHurt
                             : mode == Mode::overworld ? g.eyeTopOverworldFrontHurt
                                                       : g.eyeTopFrontHurt;
    SetFace(face);
    if (GetObject().ActiveInHierarchy()) StartRecovery(time);
    hurt = true;
}

void VavoGraphics::Happy(float time) {
    const VavoGraphicsHolder& g = Art();
    SetFace(FacingFront() ? g.eyeTopFrontHappy : g.eyeTopSideHappy);
    StartRecovery(time);
    happy = true;
}

void VavoGraphics::Blink(float time) {
    if (hurt || happy) return;
    const VavoGraphicsHolder& g = Art();
    SetFace(FacingFront() ? g.eyeTopFrontClosed : g.eyeTopSideClosed);
    StartRecovery(time);
    blinking = true;
}

void VavoGraphics::StartRecovery(float delay) {
    StartRoutine(Recover(delay));
}

// Every recovery ends every face, so a blink's short recovery also ends a face begun during it.
eng::Routine VavoGraphics::Recover(float delay) {
    eng::WaitRealSeconds wait{delay};
    co_await wait;
    happy = false;
    hurt = false;
    blinking = false;
    blinkTime = eng::GlobalRandom().Range(2.0f, 4.0f);
    UpdateGraphics(false);
}

ENG_REGISTER(VavoGraphics, void, [](eng::TypeBuilder<VavoGraphics>& t) {
    t.Field("autoUpdate", &VavoGraphics::autoUpdate)
        .Field("blink", &VavoGraphics::blink)
        .Field("hurt", &VavoGraphics::hurt)
        .Field("blinking", &VavoGraphics::blinking)
        .Field("happy", &VavoGraphics::happy)
        .Field("animationSpeed", &VavoGraphics::animationSpeed)
        .Field("blinkTime", &VavoGraphics::blinkTime)
        .Field("canBePaused", &VavoGraphics::canBePaused)
        .Field("isPlayer", &VavoGraphics::isPlayer)
        .Field("randomiseOnLoad", &VavoGraphics::randomiseOnLoad)
        .Field("updateAppearenceOnLoad", &VavoGraphics::updateAppearenceOnLoad)
        .Field("view", &VavoGraphics::view)
        .Method("UG", &VavoGraphics::UG)
        .Method("Naked", &VavoGraphics::Naked)
        .Method("Happy", &VavoGraphics::Happy);
})

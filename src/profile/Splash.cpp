/*
 * Plays the boot logos as a coroutine that switches the two logo objects on and off and ends at
 * the title screen, while the shared base class watches the pointer each frame to reveal the skip
 * button. Skipping stops the coroutine before it changes scene, so the timed path cannot ask for
 * the title screen a second time.
 */
#include "profile/Splash.h"

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/WebPortal.h"
#include "engine/math/Round.h"
#include "engine/render/Render.h"
#include "profile/Transition.h"

namespace {
void SetActive(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.Get()) o->SetActive(on);
}

void SetLogoAlpha(const eng::ObjectRef& ref, float alpha) {
    eng::Object* logo = ref.Get();
    if (!logo) return;
    for (auto* renderer : logo->GetAllInChildren<eng::SpriteRenderer>(true))
        ExtensionMethods::SetAlpha(*renderer, alpha);
}
}  // namespace

void SplashSkipWatch::ToTitle() {
    Transition::ToScene("Title Screen", Transition::Type::slider, 4, {0, 0}, {0, 0});
}

void SplashSkipWatch::Update() {
    if (!WebPortal::portalVersion) return;
    eng::Camera* camera = CameraFinder::main();
    if (!camera) return;
    eng::Vec3 world = ExtensionMethods::GetWorldMousePosition(*camera);
    eng::Vec2 p{world.x, world.y};
    // The first frame only records a position: measured from the default oldMousePos, a resting
    // pointer could pass for a moving one. After that, a move of more than 0.1 world units within
    // one frame counts.
    if (init && (p - oldMousePos).Length() > 0.1f && !ExtensionMethods::IsOffScreen(*camera, world))
        SetActive(skipUI, true);
    oldMousePos = p;
    init = true;
}

void SplashSkipWatch::Skip() {
    if (Transition::isTransitioning) return;
    StopAllRoutines();
    ToTitle();
}

void Splash::Start() {
    eng::Time::SetTargetFrameRate(60);
    StartRoutine(Run());
}

eng::Routine Splash::Run() {
    // The title screen follows after 0.2 + 4 + 4 = 8.2 seconds.
    eng::WaitSeconds first{0.2f};
    co_await first;
    SetActive(vantorLogo, true);
    eng::WaitSeconds maker{4};
    co_await maker;
    SetActive(vantorLogo, false);
    SetActive(quillLogo, true);
    eng::WaitSeconds partner{4};
    co_await partner;
    ToTitle();
}

void SplashWebGL::Start() {
    StartRoutine(Run());
}

eng::Routine SplashWebGL::Run() {
    // Each fade takes half a second: t grows by twice the frame time.
    SetActive(vantorLogo, true);
    SetActive(quillLogo, false);
    for (int logo = 0; logo < 2; ++logo) {
        const eng::ObjectRef& shown = logo == 0 ? vantorLogo : quillLogo;
        if (logo == 1) {
            SetActive(vantorLogo, false);
            // Its alpha is set to 0 below before the routine next yields, so the logo does not
            // flash at full strength.
            SetActive(quillLogo, true);
        }
        for (float t = 0; t < 1; t += 2 * eng::Time::deltaTime()) {
            SetLogoAlpha(shown, eng::Lerp(0, 1, t));
            co_await eng::NextFrame{};
        }
        eng::WaitSeconds hold{2};
        co_await hold;
        for (float t = 0; t < 1; t += 2 * eng::Time::deltaTime()) {
            SetLogoAlpha(shown, eng::Lerp(1, 0, t));
            co_await eng::NextFrame{};
        }
    }
    // Each logo took about 0.5 + 2 + 0.5 seconds, so this comes after about six.
    ToTitle();
}

ENG_REGISTER(Splash, void, [](eng::TypeBuilder<Splash>& t) { t.Method("Skip", &Splash::Skip); })
ENG_REGISTER(SplashWebGL, void,
             [](eng::TypeBuilder<SplashWebGL>& t) { t.Method("Skip", &SplashWebGL::Skip); })

/*
 * Plays one screen wipe from start to finish: covers the screen, loads the target scene or moves
 * the duck, and uncovers again. Start reads the request from Transition's statics, sets up the art
 * and starts DoTransition, which calls ApplyCovering each frame, ApplyCovered once and then
 * ApplyUncovering each frame. Progress runs from 0 to 1 on unscaled time, so a stopped game clock
 * does not stop the wipe. Transition::isTransitioning has to be cleared at the end, by
 * DoTransition or OnDestroy, or ToScene and ToOverworldPosition refuse further requests.
 */
#include "profile/TransitionOverlay.h"

#include <algorithm>

#include "core/audio/Music.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/WebPortal.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/Services.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Phone.h"
#include "profile/SaveData.h"

namespace {
using Type = Transition::Type;

// While one of these three talking targets is current, or on the way to the title screen, Start
// skips SaveData::Save; by then timeLastPlayed has already been changed in memory.
bool SkipsSave(std::string_view target) {
    int npc = OverworldVavoState::currentTalkingTarget;
    return npc == 121 || npc == 127 || npc == 141 || target == "Title Screen";
}

void SetX(eng::ObjectRef& object, float x) {
    if (!object) return;
    if (auto* rt = object->Get<eng::RectTransform>()) rt->anchoredPosition = {x, 0};
}

void Show(eng::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

int TransitionOverlay::Width() const {
    auto* canvas = GetObject().Get<eng::Canvas>();
    return ExtensionMethods::RoundToInt(canvas ? canvas->Size().x : 1920.0f, 1);
}

void TransitionOverlay::ResetCanvasCamera() {
    if (auto* canvas = GetObject().Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
}

void TransitionOverlay::PlaceSpotlight(eng::Vec2 worldPoint) {
    if (!spotlight) return;
    auto* rt = spotlight->Get<eng::RectTransform>();
    auto* canvas = GetObject().Get<eng::Canvas>();
    if (rt && canvas && CameraFinder::main())
        rt->anchoredPosition = ExtensionMethods::WorldToCanvasPosition(*canvas, worldPoint);
}

void TransitionOverlay::Start() {
    if (Transition::blockAllTransitions) {
        GetEngine().Destroy(&GetObject());
        return;
    }
    const std::string& target = Transition::targetScene;
    // Reloading the active scene counts as no change: the music is not faded here and no phone
    // shows, though DoTransition still loads the scene.
    const bool changesScene = !target.empty() && target != GetEngine().ActiveSceneName();
    if (changesScene) Music::CrossFade("", 1);
    SaveData::currentSaveProfile.timeLastPlayed = eng::Service<eng::DeviceClock>().UtcSecondsSince2020();

    Show(slider, Transition::type == Type::slider);
    Show(spotlight, Transition::type == Type::spotlight);
    Show(shift, Transition::type == Type::shiftRight);
    Show(spotlightCover, false);
    ResetCanvasCamera();
    // Scale 100 is where ApplyCovering starts at p = 0; the template's 280 unit hole is then 28000
    // units wide, far wider than the screen.
    if (spotlight) spotlight->SetLocalScale({100, 100, 1});
    PlaceSpotlight(Transition::spotlightPositionIn);
    if (target == "Credits" && spotlightStencil && heartStencil) spotlightStencil->sprite = heartStencil;

    if (!SkipsSave(target)) SaveData::Save(false);

    const auto& profile = SaveData::currentSaveProfile;
    showPhone = changesScene;
    if (std::find(noPhoneScenes.begin(), noPhoneScenes.end(), target) != noPhoneScenes.end() ||
        profile.currentObjectiveID < 0 || !profile.completedTutorial)
        showPhone = false;

    StartRoutine(DoTransition());
    if (!target.empty()) GetEngine().KeepOnLoad(&GetObject());
}

void TransitionOverlay::OnDestroy() {
    // An overlay torn down before its last step (its scene went away) must not hold every later
    // transition back; a blocked one does, on purpose.
    if (!done_ && !Transition::blockAllTransitions && Transition::transitionObject == &GetObject()) {
        Transition::isTransitioning = false;
        Transition::transitionObject = {};
    }
}

void TransitionOverlay::TakeScreenshot(int w) {
    eng::Camera* cam = CameraFinder::main();
    if (!cam || !screenshot) return;
    auto texture = eng::RenderTexture::Create(w, kHeight, 0, "Transition Screenshot");
    // The camera's own target is put back after the one extra render; otherwise it would go on
    // drawing into the picture instead of where it drew before.
    auto previous = cam->targetTexture;
    cam->targetTexture = texture;
    cam->Render();
    cam->targetTexture = previous;
    screenshot->texture = texture;  // the older picture is released with its last holder
}

// The last step usually passes 1, for example p = 1.05, so ApplyCovered sets the exact end
// position after it.
void TransitionOverlay::ApplyCovering(float p) {
    switch (Transition::type) {
        case Type::slider:
            SetX(slider, kSliderTravel - kSliderTravel * p);
            break;
        case Type::spotlight: {
            float e = Transition::targetScene == "Credits" ? heartWipeAnimationCurve.Evaluate(p) : p;
            // On the heart curve p = 0.62 gives 0.985 and a scale of about 2.5, p = 0.78 gives
            // 0.965 and about 4.5, and p = 1 gives 1: the hole shrinks, opens a little and closes
            // again. The max stops an overshoot from turning the scale negative: 100 - 99 * 1.05
            // would be -3.95.
            float scale = std::max(1.0f, 100 - 99 * e);
            if (spotlight) spotlight->SetLocalScale({scale, scale, 1});
            break;
        }
        case Type::shiftRight:
            SetX(shift, -Lerp(0, static_cast<float>(Width()), shiftCurve.Evaluate(p)));
            break;
        case Type::shiftLeft:
            break;
    }
}

void TransitionOverlay::ApplyCovered(int w) {
    switch (Transition::type) {
        case Type::slider:
            SetX(slider, 0);
            break;
        case Type::spotlight:
            // At scale 1 the hole is still open, so this cover hides it until the first uncovering
            // step.
            Show(spotlightCover, true);
            break;
        case Type::shiftRight:
            // The group now stands one width to the left, with the slider panel filling the
            // screen. The picture moves from the panel's left to its right: with w = 1920 it lies
            // at 3840 in the group, which is 1920 on the canvas, ready to follow the panel in.
            SetX(shift, static_cast<float>(-w));
            if (screenshot)
                if (auto* rt = screenshot->GetRectTransform())
                    rt->anchoredPosition = {2.0f * static_cast<float>(w), 0};
            break;
        case Type::shiftLeft:
            break;
    }
}

void TransitionOverlay::ApplyUncovering(float p, int w) {
    switch (Transition::type) {
        case Type::slider:
            SetX(slider, -kSliderTravel * p);
            break;
        case Type::spotlight: {
            Show(spotlightCover, false);
            float scale = 1 + 99 * p;
            if (spotlight) spotlight->SetLocalScale({scale, scale, 1});
            break;
        }
        case Type::shiftRight:
            SetX(shift, static_cast<float>(-w) - Lerp(0, static_cast<float>(w), shiftCurve.Evaluate(p)));
            break;
        case Type::shiftLeft:
            break;
    }
}

eng::Routine TransitionOverlay::DoTransition() {
    const std::string target = Transition::targetScene;
    const bool overworldMove = Transition::toOverworldPosition;
    float p = 0;
    co_await eng::NextFrame{};

    WebPortal::GameplayStop();
    const int w = Width();
    if (Transition::type == Type::shiftRight) {
        TakeScreenshot(w);
        if (screenshot)
            if (auto* rt = screenshot->GetRectTransform()) {
                rt->sizeDelta = {static_cast<float>(w), static_cast<float>(kHeight)};
                rt->anchoredPosition = {0, 0};
            }
        if (shiftSlider)
            if (auto* rt = shiftSlider->Get<eng::RectTransform>()) {
                rt->sizeDelta = {static_cast<float>(w), static_cast<float>(kHeight)};
                rt->anchoredPosition = {static_cast<float>(w), 0};
            }
    }

    while (p < 1) {
        p += eng::Time::unscaledDeltaTime() * Transition::speed;
        ApplyCovering(p);
        co_await eng::NextFrame{};
    }
    ApplyCovered(w);
    // Kept for a failed load, which has to leave the old scene running as it was.
    const float timeScaleBefore = eng::Time::timeScale();
    // Game time stands still while the screen is covered, so the waits up to the load use real
    // time; a move within the overworld keeps its clock running.
    if (!overworldMove) eng::Time::SetTimeScale(0);

    const auto& profile = SaveData::currentSaveProfile;
    Phone* phoneShown = nullptr;
    if (!profile.completedTutorial && target == "Overworld") {
        Show(loading, true);
        eng::Log::Info("first transition to overworld");
        eng::WaitRealSeconds hold{1};
        co_await hold;
    } else if (showPhone && phone) {
        Show(loading, true);
        phoneShown = phone.Get();
        phoneShown->GetObject().SetActive(true);
        eng::WaitRealSeconds settle{0.5f};
        co_await settle;
        // A phone destroyed during the wait empties this reference, and the wait ends instead of
        // hanging.
        eng::Ref<Phone> shown = phoneShown;
        eng::WaitUntil ready{[shown] { return !shown || shown->readyToLoadScene; }};
        co_await ready;
    }

    bool loaded = true;
    if (!target.empty()) {
        WebPortal::CommercialBreak();
        if (WebPortal::portalVersion && WebPortal::musicBlock) {
            auto* audio = GetEngine().GetSystem<eng::AudioSystem>();
            while (WebPortal::musicBlock) {
                if (audio) audio->SetMasterVolume(0);
                co_await eng::NextFrame{};
            }
            if (audio) audio->SetMasterVolume(1);
        }
        if (eng::SceneRegistry::Get().Find(target)) {
            GetEngine().LoadScene(target);
        } else {
            eng::Log::Error(eng::LogText("Transition: expected a registered scene, found \"", target,
                                         "\"; staying in \"", GetEngine().ActiveSceneName(), "\""));
            loaded = false;
        }
    }

    // A load makes for long frames. One of 0.5 seconds at speed 4 would add 2 to p and finish the
    // uncovering in a single step, so this waits until the target is active and a frame took at
    // most 0.1 seconds. After a failed load the name would never match, so the wait is skipped.
    if (loaded)
        for (;;) {
            bool there = target.empty() || GetEngine().ActiveSceneName() == target;
            if (there && eng::Time::unscaledDeltaTime() <= 0.1f) break;
            co_await eng::NextFrame{};
        }
    ResetCanvasCamera();
    if (phoneShown) {
        eng::Ref<Phone> shown = phoneShown;
        eng::WaitUntil gone{[shown] { return !shown || shown->finished; }};
        co_await gone;
    }

    // A failed load gets its old time scale back; after success the clock runs again, except in
    // training scenes, whose time scale is left as it stands.
    if (!loaded)
        eng::Time::SetTimeScale(timeScaleBefore);
    else if (!Transition::IsTraining(GetEngine().ActiveSceneName()))
        eng::Time::SetTimeScale(1);

    if (overworldMove) {
        OverworldVavoState::TeleportDuck(Transition::overworldPosition);
        if (Transition::overworldAction) Transition::overworldAction();
        if (eng::Camera* cam = CameraFinder::main()) {
            // The camera keeps its depth: only its place on the map moves.
            eng::Object& o = cam->GetObject();
            o.SetPosition({Transition::overworldPosition.x, Transition::overworldPosition.y, o.Position().z});
        }
        eng::WaitSeconds settle{0.5f};
        co_await settle;
    }

    p = 0;
    Show(loading, false);
    if (Transition::type == Type::shiftRight) {
        Show(shift, false);
        TakeScreenshot(w);
        Show(shift, true);
    }
    while (p < 1) {
        ResetCanvasCamera();
        p += eng::Time::unscaledDeltaTime() * Transition::speed;
        // Placed anew each frame so that the hole stays over its world point if the camera moves.
        PlaceSpotlight(Transition::spotlightPositionOut);
        ApplyUncovering(p, w);
        co_await eng::NextFrame{};
    }

    if (overworldMove) OverworldVavoState::ResumeDuck();
    if (target != "Title Screen") WebPortal::GameplayStart();
    done_ = true;
    // The statics are freed before the overlay goes, and done_ is already set, so OnDestroy leaves
    // those of a following transition alone.
    Transition::transitionObject = {};
    Transition::isTransitioning = false;
    GetEngine().Destroy(&GetObject());
}

ENG_REGISTER(TransitionOverlay, void, [](eng::TypeBuilder<TransitionOverlay>& t) {
    t.Field("showPhone", &TransitionOverlay::showPhone)
        .Field("noPhoneScenes", &TransitionOverlay::noPhoneScenes);
})

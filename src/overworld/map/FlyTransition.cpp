/*
 * Covers the screen with a fade and rippling bands, moves the duck and the camera while it is
 * covered, then uncovers it. The target is shared static state that RunTransition reads only once
 * the cover has closed, so it must be set before then. Apply turns one strength and one opacity
 * into the whole look, and both halves of the flight drive it.
 */
#include "overworld/map/FlyTransition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ui/Kit.h"
#include "core/ui/Palette.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/map/Map.h"

namespace {
constexpr int kFlyOrder = 640;  // above the map screen and the dialogue box, below the scene wipe
constexpr int kBands = 14;

// Null when there is no main camera or it carries no follow behaviour; callers must check.
SmoothFollowHardBoundaries* CameraFollow() {
    eng::Camera* cam = CameraFinder::main();
    return cam ? cam->GetObject().Get<SmoothFollowHardBoundaries>() : nullptr;
}

// Keeps the camera's own z, since the target has only x and y.
void PlaceCamera(eng::Vec2 at) {
    if (eng::Camera* cam = CameraFinder::main()) {
        eng::Object& o = cam->GetObject();
        o.SetPosition({at.x, at.y, o.Position().z});
    }
}
}  // namespace

// The overlay belongs to the loaded overworld; its target lives for one flight.
ENG_STATE_RESET(program, "Fly transition", [] {
    FlyTransition::instance = {};
    FlyTransition::targetPosition = {};
});

void FlyTransition::Awake() {
    instance = eng::Ref<FlyTransition>(this);
}

void FlyTransition::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void FlyTransition::FlyToPosition(eng::Vec2 position) {
    targetPosition = position;
    StartRoutine(RunTransition());
}

// Flies to whatever targetPosition already holds.
void FlyTransition::StartTransition() {
    StartRoutine(RunTransition());
}

// The strength a drives the distortion, while opacity drives only the cover. Opacity is clamped
// because the last step of a fade can run past 0 or 1.
void FlyTransition::Apply(float a, float opacity) {
    distortionGuideOffset = eng::Vec2{0, -1} * a * maxSpeed;
    distortionAmount = a * maxDistortion;
    if (eng::Image* image = fade.Get()) image->color.a = std::clamp(opacity, 0.0f, 1.0f);
    // Each band swings sideways, out of step with its neighbours, and drifts down with the guide.
    const float h = 1080.0f / kBands;
    for (size_t k = 0; k < bands.size(); ++k) {
        eng::Object* band = bands[k].Get();
        if (!band) continue;
        const float phase = static_cast<float>(k) * 1.7f + distortionGuideOffset.y * 0.6f;
        band->SetActive(distortionAmount > 0.01f);
        // The drift wraps at one band height, about 77.1 units. With a * maxSpeed = 3 it is 120 -
        // 77.1, or about 42.9.
        const float drift = std::fmod(-distortionGuideOffset.y * 40.0f, h);
        // Without drift the first band is centred at about 501.4 and the last at -501.4, which
        // spreads them over the 1080 units of height.
        kit::RectOf(band)->anchoredPosition = {std::sin(phase) * distortionAmount * 6,
                                               540 - h / 2 - h * static_cast<float>(k) - drift};
        if (auto* img = band->Get<eng::Image>()) img->color.a = std::clamp(a * 0.22f, 0.0f, 0.22f);
    }
}

void FlyTransition::MakeBands() {
    // Later flights reuse the bands of the first.
    if (!bands.empty()) return;
    for (int k = 0; k < kBands; ++k) {
        const float h = 1080.0f / kBands;
        eng::Object* band = kit::Node(&GetObject(), "Ripple " + std::to_string(k),
                                      {0, 540 - h / 2 - h * static_cast<float>(k)}, {2400, h * 0.35f});
        eng::Image* img = kit::AddImage(band, "", palette::frost);
        img->raycastTarget = false;
        band->SetActive(false);
        bands.push_back(eng::ObjectRef(band));
    }
    // Under the fade, so the ripples sink into the cover as it closes.
    if (eng::Image* cover = fade.Get()) cover->GetObject().SetAsLastSibling();
}

eng::Routine FlyTransition::RunTransition() {
    MakeBands();
    float i = 0;
    do {
        i += eng::Time::deltaTime();
        Apply(animationIn.Evaluate(i), i);
        co_await eng::NextFrame();
    } while (i < 1);

    // A local copy, so both camera placements agree even if the shared target changes during the
    // wait between them.
    const eng::Vec2 target = targetPosition;
    // The boundaries are adjusted by where the camera stands, so those of the old place must not
    // hold it during the jump.
    if (auto* follow = CameraFollow()) follow->useBoundaries = false;
    i = 0;
    if (Map* older = Map::instance.Get())
        if (eng::Object* view = older->mapView.Get()) view->SetActive(false);
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->TeleportToPosition(target, true);
    PlaceCamera(target);
    co_await eng::NextFrame();

    // Placed again because the follow behaviour may have moved the camera during the frame in
    // between; only then do the boundaries return.
    PlaceCamera(target);
    if (auto* follow = CameraFollow()) follow->useBoundaries = true;
    while (i < 1) {
        i += eng::Time::deltaTime();
        // The opening runs backwards: at i = 0.25 the cover's opacity is 0.75 and the curve is
        // read at 0.75.
        Apply(animationIn.Evaluate(1 - i), 1 - i);
        co_await eng::NextFrame();
    }
    distortionAmount = 0;
    // The curve need not end at zero strength, so this last call makes sure the bands are hidden
    // and the cover is clear.
    Apply(0, 0);
}

namespace overworld {
eng::Object* BuildFlyTransition(eng::Engine& e) {
    eng::Object* canvas = kit::CanvasRoot("Fly Transition", kFlyOrder);
    canvas->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    auto* fly = canvas->AddBehaviour<FlyTransition>();
    eng::Object* cover = kit::Fill(canvas, "Fade");
    eng::Image* fade =
        kit::AddImage(cover, "", eng::Color{palette::night.r, palette::night.g, palette::night.b, 0});
    // The cover fills the screen even when unseen, so it must not catch pointer input.
    fade->raycastTarget = false;
    // Apply fades this image and MakeBands raises it above the bands.
    fly->fade = eng::Ref<eng::Image>(fade);
    (void)e;
    return canvas;
}
}  // namespace overworld

ENG_REGISTER(FlyTransition, void, [](eng::TypeBuilder<FlyTransition>& t) {
    t.Field("maxSpeed", &FlyTransition::maxSpeed)
        .Field("maxDistortion", &FlyTransition::maxDistortion)
        .Field("animationIn", &FlyTransition::animationIn);
})

ENG_OVERWORLD_PART("Map Fly Transition", [](eng::Engine& e) { overworld::BuildFlyTransition(e); });

/*
 * Closes a round hole on the duck, moves the duck while the screen is covered and opens the hole
 * again. Begin builds the canvas, and Update then drives everything from the timer i: closing up
 * to 1, covered up to 4, opening up to 5, then clean-up. The flag isTransitioning, set in Awake
 * and cleared at the end, keeps a second iris from starting. Begin also needs a duck in the scene
 * and returns null without one.
 */
#include "story/TutorialTransition.h"

#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/OverworldAnimation.h"

namespace tutorial_iris {
constexpr eng::Color kCover{0.106f, 0.082f, 0.188f, 1};  // the night of the game's wipes
constexpr float kFar = 8000;

[[maybe_unused]] const bool kIrisHooked = [] {
    // Callers going through the state learn only whether an iris started.
    TutorialTransitionState::start = [] { return TutorialTransition::Begin() != nullptr; };
    return true;
}();
}  // namespace tutorial_iris
using namespace tutorial_iris;

TutorialTransition* TutorialTransition::Begin() {
    if (isTransitioning || !OverworldVavo::instance.Get()) return nullptr;
    eng::Object* root = kit::CanvasRoot("Tutorial Transition", 950);
    auto* canvas = root->Get<eng::Canvas>();
    canvas->worldCamera = eng::Handle<eng::Camera>(CameraFinder::ui());
    canvas->SetSortingLayer("Foreground");
    // Kept inactive until the mask, cover and sides are in place, so the iris does not start half
    // built.
    root->SetActive(false);
    auto* iris = root->AddBehaviour<TutorialTransition>();
    // A round hole with four dark sides reaching far past any screen: it closes about the hole.
    iris->mask = kit::Node(root, "Mask", {0, 0}, {kOpenSize, kOpenSize});
    kit::AddImage(iris->mask, "Transition/SpotlightHole", kCover);
    iris->bg = kit::Node(iris->mask, "Cover", {0, 0}, {0, 0});
    // Each side is anchored to one edge of the hole, with its pivot on that edge, so it follows
    // the hole's size by itself. Left and Right reach 8000 above and below the hole; when its size
    // is 0 they meet and cover the screen alone. Top and Bottom are as wide as the hole and fill
    // the gap over and under it while it is open.
    const struct {
        const char* name;
        eng::Vec2 min, max, pivot, size;
    } sides[] = {{"Left", {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 2 * kFar}},
                 {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 2 * kFar}},
                 {"Top", {0, 1}, {1, 1}, {0.5f, 0}, {0, kFar}},
                 {"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {0, kFar}}};
    for (const auto& s : sides) {
        eng::Object* side = kit::Node(iris->mask, s.name, {0, 0}, s.size);
        auto* rt = side->Get<eng::RectTransform>();
        rt->SetAnchors(s.min, s.max);
        rt->pivot = s.pivot;
        rt->sizeDelta = s.size;
        rt->anchoredPosition = {0, 0};
        kit::AddImage(side, "", kCover)->raycastTarget = false;
    }
    root->SetActive(true);
    return iris;
}

void TutorialTransition::Awake() {
    isTransitioning = true;
}

void TutorialTransition::OnDestroy() {
    isTransitioning = false;
}

float TutorialTransition::HoleSize() const {
    const auto* rt = mask ? mask->Get<eng::RectTransform>() : nullptr;
    return rt ? rt->sizeDelta.x : 0;
}

void TutorialTransition::SetHoleSize(float size) {
    if (auto* rt = mask ? mask->Get<eng::RectTransform>() : nullptr) rt->sizeDelta = {size, size};
}

void TutorialTransition::CentreOnVavo() {
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    const auto* canvas = GetObject().Get<eng::Canvas>();
    if (!duck || !canvas || !mask) return;
    const eng::Vec3 p = duck->GetObject().Position();
    // Aims half a unit above the duck's position.
    const eng::Vec2 at = ExtensionMethods::WorldToCanvasPosition(*canvas, {p.x, p.y + 0.5f});
    if (auto* rt = mask->Get<eng::RectTransform>()) rt->anchoredPosition = at;
    // The cover is a child of the hole, so the opposite offset cancels the move: a hole at (300,
    // -120) puts the cover at (-300, 120).
    if (auto* rt = bg ? bg->Get<eng::RectTransform>() : nullptr) rt->anchoredPosition = {-at.x, -at.y};
}

void TutorialTransition::MoveVavo() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    duck->TeleportToPosition(kLanding, false);
    duck->Turn(VavoGraphics::Direction::north);
    duck->stopped = true;
    SaveData::currentSaveProfile.completedTutorial = true;
    if (duck->multiAnimate) duck->multiAnimate->Stop();
    ++moves;
}

// The second placement overrides whatever shifted or turned the duck during the first frame; moves
// then stands at 2.
eng::Routine TutorialTransition::MoveAgainNextFrame() {
    co_await eng::NextFrame();
    MoveVavo();
}

void TutorialTransition::Update() {
    // Centred only on the first frame, so the hole closes about the spot where the duck stood at
    // the start.
    if (i == 0) CentreOnVavo();
    // At i = 0.25 the hole is 3000 wide. The size is set before time advances, so the first frame
    // shows it fully open.
    if (i <= 1) SetHoleSize((1 - i) * kOpenSize);
    i += eng::Time::deltaTime();
    if (i > 1 && i <= 4) {
        SetHoleSize(0);
        // This branch runs on every covered frame; moved limits the placement to the first of
        // them.
        if (!moved) {
            moved = true;
            eng::Log::Info("MOVING");
            MoveVavo();
            StartRoutine(MoveAgainNextFrame());
            if (Overworld* story = Overworld::instance.Get()) story->ShowMenuButton();
        }
    }
    if (i > 4) {
        // Centred again each frame, now about the landing place. The hole grows from 0, so i =
        // 4.25 gives 1000.
        CentreOnVavo();
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = true;
        SetHoleSize((i - 4) * kOpenSize);
    }
    if (i > 5) {
        // The guide's walk was set up to wait, and Play releases it. If the story, figure or walk
        // is missing, the iris still finishes.
        if (Overworld* story = Overworld::instance.Get())
            if (eng::Object* guide = story->firstVozez.Get())
                if (auto* walk = guide->Get<OverworldAnimation>()) walk->Play();
        // Cleared before Stop is called instead of being left to OnDestroy, so code run from there
        // already sees the transition as over.
        isTransitioning = false;
        OverworldVavo::Stop(true);
        GetEngine().Destroy(&GetObject());
    }
}

ENG_REGISTER(TutorialTransition, void, nullptr)

// Steering the duck: a held direction walks one grid step at a time (and bumps when one step will
// not do), a click or tap walks to the pointed grid point, and only the latest click plans.
#include <cmath>

#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "overworld/Manhole.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogueState.h"

namespace {
// Each axis is tested on its own and strictly, so the accepted area is a square around the point
// and its edge does not count.
bool NearBoth(eng::Vec2 a, eng::Vec2 b, float tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

eng::Vec2 PointerWorld() {
    eng::Camera* cam = CameraFinder::main();
    const eng::Vec2 screen = eng::Input::Get().MousePosition();
    return cam ? cam->ScreenToWorldPoint(eng::Vec3(screen, 0)).xy() : screen;
}

// A click anywhere on a character's figure, from its feet to its head: the character blocks its
// point, so a click there from beside it is a talk, never a walk that bumps into it.
bool OnFigure(eng::Vec2 click, eng::Vec2 feet) {
    // With feet at (3, 2), a click at (3.3, 2.7) hits the figure, while (3.3, 2.9) passes over its
    // head.
    const eng::Vec2 d = click - feet;
    return std::fabs(d.x) < 0.5f && d.y > -0.25f && d.y < 0.85f;
}

// The minimap covers the right of the screen outdoors once the menu has been opened.
bool MiniMapShows(const OverworldVavo& duck) {
    return duck.GetObject().Position().y > -5 && SaveData::currentSaveProfile.openedMenu;
}
}  // namespace

// Held directions are read only when the queue is empty, so one step ends before the next is
// planned. Clicks are also taken during a move, since the replanning waits for it. With both axes
// held, the vertical call comes second and its moves, if accepted, replace the horizontal ones.
void OverworldVavo::PlayerInput() {
    if (!isPlayer || eng::Time::timeScale() <= 0.5f || BigDialogueState::showing || stopped ||
        Transition::isTransitioning)
        return;
    if (!isAnimating()) {
        const float h = Input2::horizontal(), v = Input2::vertical();
        if (h > 0.5f) MoveInDirection({1, 0, 0});
        if (h < -0.5f) MoveInDirection({-1, 0, 0});
        if (v > 0.5f) MoveInDirection({0, 0.5f, 0});
        if (v < -0.5f) MoveInDirection({0, -0.5f, 0});
    }
    if (eng::Input::Get().GetMouseButtonDown(0) && !isFlying() && !TileOccupiedByHole(GetObject().Position()))
        StartRoutine(MoveNextFrame());
}

void OverworldVavo::MoveInDirection(eng::Vec3 direction) {
    if (isFlying()) return;
    if (Input2::lastActionType != Input2::ActionType::click)
        for (Manhole* m : manholes)
            if (m && m->boxCollider) m->boxCollider->SetEnabled(false);
    const eng::Vec2 target = GetObject().Position().xy() + direction.xy();
    mouseClickPosition = target;
    std::vector<std::string> instructions = GetInstructionsToPoint(eng::Vec3(target, 0));
    // The search is case-sensitive, so the name must contain "step" in small letters or "takeOff"
    // as written.
    const bool special = std::any_of(instructions.begin(), instructions.end(), [](const std::string& s) {
        return s.find("takeOff") != std::string::npos || s.find("step") != std::string::npos;
    });
    // One instruction means the neighbouring point is reached directly. A longer list is a detour,
    // say three moves around a rock, which a held key should not set off, so the duck bumps and
    // turns instead; so it does when no path is found. Take-offs and steps are let through at any
    // length.
    if (instructions.size() == 1 || special) {
        animationInstructions = std::move(instructions);
        Input2::Vibrate(Input2::VibrationType::tiny);
        alreadyHit = false;
    } else {
        Bump();
        ChangeDirectionTowardsTarget(target);
        eng::Log::Info("STOP A");
    }
    RemoveFlag();
}

void OverworldVavo::Bump() {
    if (vavoGraphics) vavoGraphics->Hurt(0.3f, 0, true);
    if (multiAnimate) multiAnimate->Play(std::string("Hop"), true);
}

bool OverworldVavo::MouseIsInNonClickableArea() const {
    // Without a main camera no area can be tested, so none blocks the click.
    eng::Camera* cam = CameraFinder::main();
    if (!cam) return false;
    const eng::Vec2 viewport =
        cam->ScreenToViewportPoint(eng::Vec3(eng::Input::Get().MousePosition(), 0)).xy();
    for (const eng::Rect& r : nonClickableAreas)
        if (r.Contains(viewport)) return true;
    return false;
}

void OverworldVavo::CheckManholes() {
    const eng::Vec2 click = SnapToGrid::Snap(mouseClickPosition);
    bool aimed = false;
    // The spot to click lies half a unit below the teleport location: for one at (4, 3), a click
    // that snaps to (4, 2.5) is aimed at it.
    for (Manhole* m : manholes)
        if (m && NearBoth(m->teleportLocation + eng::Vec2{0, -0.5f}, click, 0.1f)) aimed = true;
    // Aiming at one manhole switches off the colliders of all of them, not just its own.
    const bool enable = !aimed && Input2::lastActionType != Input2::ActionType::keyboard;
    for (Manhole* m : manholes)
        if (m && m->boxCollider) m->boxCollider->SetEnabled(enable);
}

// The click is judged one frame late, so a stop set in the meantime by whatever was clicked is
// already visible here.
eng::Routine OverworldVavo::MoveNextFrame() {
    co_await eng::NextFrame();
    const eng::Input& input = eng::Input::Get();
    const bool rightHalf = input.MousePosition().x > input.ScreenWidth() / 2.0f;
    // On the right half a click passes outright while the minimap is hidden. Any other click must
    // miss the non-clickable areas and find the duck not stopped.
    if (!((rightHalf && !MiniMapShows(*this)) || (!MouseIsInNonClickableArea() && !stopped))) co_return;
    mouseClickPosition = PointerWorld();
    if (nearbyNPC && OnFigure(mouseClickPosition, nearbyNPC->GetObject().Position().xy())) {
        eng::Log::Info("Detected NPC click");
        co_return;
    }
    CheckManholes();
    // An older replan may still be waiting for the running move to end; left alive, it would fill
    // the queue as well.
    if (replanRoutine_) StopRoutine(replanRoutine_);
    replanRoutine_ = StartRoutine(UpdateAnimationInstructionsWhenReady());
}

// The running move is kept and waited out, so the path is searched only once the queue has
// emptied, not from a point halfway through a move. The target is read after the wait.
eng::Routine OverworldVavo::UpdateAnimationInstructionsWhenReady() {
    if (!animationInstructions.empty()) animationInstructions = {animationInstructions.front()};
    while (!animationInstructions.empty()) co_await eng::NextFrame();
    animationInstructions = GetInstructionsToPoint(eng::Vec3(mouseClickPosition, 0));
}

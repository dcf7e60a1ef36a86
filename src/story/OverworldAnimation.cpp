/*
 * Plays a character's script one action at a time. PlayNextAction is the hub: it moves
 * currentAction on, then starts a routine for a timed action or does an instant one on the spot.
 * Every kind except callFunction calls it again when done, so the chain drives itself. During a
 * walk leg UpdateWater picks walking or swimming each frame, with inWater_ telling a fresh entry
 * or exit from staying put. With freezePlayerMovement set, the duck is held from the first action
 * until ReleasePlayer at the end of a non-looping script.
 */
#include "story/OverworldAnimation.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "core/tween/MultiAnimate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "overworld/OverworldGrid.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "story/CinematicSlidersState.h"
#include "story/NPC.h"
#include "story/SmallDialogue.h"

ENG_ASSET_KIND(OverworldAnimationSequence, eng::Asset, "OverworldAnimationSequence")

namespace overworld_animation {
// The two shop customers loop through a repeat of their own and never gate talking.
bool IsShopCustomer(const NPC* npc) {
    return npc && (npc->id == 900 || npc->id == 901);
}

// True only while the bubble is up and aimed at this very NPC. A null npc counts as not talked to,
// so characters without one never pause in Wait or Turn.
bool TalkingTo(const NPC* npc) {
    return SmallDialogue::showing && npc && OverworldVavoState::currentTalkingTarget == npc->id;
}
}  // namespace overworld_animation
using namespace overworld_animation;

void OverworldAnimationSequence::AddFooList() {
    // The conditional yields a temporary copy, so push_back is not handed a reference into the
    // vector it may be about to reallocate.
    sequence.push_back(sequence.empty() ? Action{} : sequence.back());
}

void OverworldAnimation::Awake() {
    if (waterLine) waterLine->SetActive(false);
    if (!vavoGraphics) vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    // The graphics must be looked up first, because their own animator is preferred; the search
    // through the children is the fallback.
    if (!animator && vavoGraphics) animator = vavoGraphics->animator;
    if (!animator) animator = GetObject().GetInChildren<eng::Animator>(true);
    if (!npc) npc = GetObject().Get<NPC>();
}

void OverworldAnimation::Start() {
    if (!waitToBeginAnimation) PlayNextAction();
}

void OverworldAnimation::Play() {
    // Below zero means not started. A script stopped during its first action is back at -1 and can
    // be started here again; one stopped later needs PlayNextAction.
    if (currentAction < 0) PlayNextAction();
}

bool OverworldAnimation::ended() const {
    // The size is cast to int because currentAction may be -1, which an unsigned comparison would
    // turn into a huge number and report as ended. A looping script, or none at all, never counts
    // as ended.
    return animationSequence && !loop &&
           currentAction >= static_cast<int>(animationSequence->sequence.size());
}

void OverworldAnimation::ReleasePlayer() {
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = false;
    CinematicSliders::on = false;
    // The false matters: PlayNextAction calls this at the end of the script, and advancing from
    // here would re-enter the same branch without end.
    ResetCamera(false);
}

void OverworldAnimation::PlayNextAction() {
    if (!animationSequence) {
        eng::Log::Error("OverworldAnimation: " + GetObject().name + " has no script; it stands still");
        return;
    }
    // Applied again before every action, so a scene call that freed the duck in the middle of a
    // script holds only until the next step.
    if (freezePlayerMovement)
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
            duck->stopped = true;
            CinematicSliders::on = true;
            // A duck inside a room below the map is brought out to watch.
            if (duck->GetObject().Position().y < -7) duck->TeleportToPosition({0, -3}, false);
        }
    ++currentAction;
    const int count = static_cast<int>(animationSequence->sequence.size());
    // Shop customers skip this whole block: they neither wrap nor release the player nor fire the
    // final event, and their interactable flag is left alone.
    if (!IsShopCustomer(npc)) {
        if (currentAction >= count) {
            if (!loop) {
                // Pinned to the count, so ended() stays true and further calls do not push the
                // index higher.
                currentAction = count;
                // The release comes before the event, so a listener that holds the duck again is
                // not undone.
                if (freezePlayerMovement) ReleasePlayer();
                if (npc) npc->interactable = true;
                postAnimationAction.Invoke();
                return;
            }
            currentAction = 0;
        } else if (npc) {
            npc->interactable = false;
        }
    }
    // Catches what the block above lets through: an empty looping script, and a shop customer past
    // its last action.
    if (currentAction >= count) return;
    // A copy: the script may be swapped while the action runs.
    const Action action = animationSequence->sequence[static_cast<size_t>(currentAction)];
    // Repeats and camera moves call PlayNextAction within this same call. A script that goes round
    // for ever therefore needs at least one action that suspends, or the calls would nest without
    // end.
    switch (action.actionType) {
        case ActionType::run:
            running_ = StartRoutine(Run(action));
            break;
        case ActionType::wait:
            running_ = StartRoutine(Wait(action));
            break;
        case ActionType::say:
            running_ = StartRoutine(Say(action));
            break;
        case ActionType::turn:
            running_ = StartRoutine(Turn(action.direction, true));
            break;
        case ActionType::hop:
            // A hop is a turn towards the facing already held: the same tween, with no visible
            // change of direction.
            running_ = StartRoutine(
                Turn(vavoGraphics ? vavoGraphics->direction : VavoGraphics::Direction::south, true));
            break;
        case ActionType::callFunction:
            // Nothing here moves the script on afterwards; it rests at this action until
            // PlayNextAction is called again.
            action.functionToCall.Invoke();
            break;
        case ActionType::repeat:
            Repeat(action);
            break;
        case ActionType::moveCamera:
            MoveCamera(action);
            break;
        case ActionType::resetCamera:
            ResetCamera(true);
            break;
    }
}

void OverworldAnimation::Stop() {
    StopAllRoutines();
    running_ = {};
    SetAnimation(0);
    // Stopped during action 3, the index becomes 2 and the next advance lands on 3 again.
    --currentAction;
}

// Setting -1 lets the increment in PlayNextAction land on action 0. The count is of extra rounds:
// with 2, the counter goes 0, 1, 2 and the actions before this one play three times in all. A
// negative count just passes on.
void OverworldAnimation::Repeat(const Action& action) {
    const int n = action.timesRepeated;
    if (n == 0) {
        currentAction = -1;
    } else if (n > 0 && currentTimesRepeated < n) {
        currentAction = -1;
        ++currentTimesRepeated;
    }
    PlayNextAction();
}

// The routines take the action by value because they outlive the local copy in PlayNextAction; a
// reference would dangle after the first suspension.
eng::Routine OverworldAnimation::Wait(Action action) {
    while (TalkingTo(npc)) co_await eng::NextFrame();
    // The wait begins once the talk is over, so time spent talking is not taken off it.
    co_await eng::WaitRealSeconds(action.waitTime);
    PlayNextAction();
}

eng::Routine OverworldAnimation::Say(Action action) {
    const std::string voice = "NPC " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 16));
    SFX::Stop(voice);
    SFX::Play(voice, GetObject().Position(), false, 1, 1);
    if (npc) npc->Speak(action.text, false);
    // Counted in unscaled time, so a changed time scale does not stretch the line. A speakTime of
    // 0 hides the bubble without waiting a frame.
    for (float t = 0; t < action.speakTime; t += eng::Time::unscaledDeltaTime()) co_await eng::NextFrame();
    SmallDialogue::Hide();
    co_await eng::WaitRealSeconds(0.5f);
    PlayNextAction();
}

eng::Routine OverworldAnimation::Turn(VavoGraphics::Direction direction, bool playNextAction) {
    while (TalkingTo(npc)) {
        eng::Log::Info("I think i'm waiting");
        co_await eng::NextFrame();
    }
    // The tween starts first and the new facing follows 0.1 seconds later, so the change falls
    // inside the movement. The whole step takes about 0.2 seconds after any talk has ended.
    if (auto* tweens = GetObject().GetInChildren<MultiAnimate>(true)) tweens->Play(0, true);
    co_await eng::WaitRealSeconds(0.1f);
    TurnVavo(direction);
    co_await eng::WaitRealSeconds(0.1f);
    if (playNextAction) PlayNextAction();
}

eng::Routine OverworldAnimation::Run(Action action) {
    float speed = kRunSpeed;
    const eng::Vec3 start = GetObject().Position();
    const eng::Vec2 target = action.targetPosition;
    const eng::Vec2 heading{target.x - start.x, target.y - start.y};
    SetAnimation(1);
    // Cleared for each leg, so one that begins in open water counts as a fresh entry and splashes
    // again.
    inWater_ = false;
    // One facing for the whole leg: a leg up or down wins over its sideways part. Turning to north
    // or south slows the leg to half speed, once (a diagonal leg would otherwise halve every frame).
    VavoGraphics::Direction facing = vavoGraphics ? vavoGraphics->direction : VavoGraphics::Direction::south;
    // The later tests override the earlier ones: a leg of (3, -1) is first east, then south.
    // Offsets within 0.1 on both axes keep the current facing.
    if (heading.x > 0.1f) facing = VavoGraphics::Direction::east;
    if (heading.x < -0.1f) facing = VavoGraphics::Direction::west;
    if (heading.y > 0.1f) facing = VavoGraphics::Direction::north;
    if (heading.y < -0.1f) facing = VavoGraphics::Direction::south;
    bool halved = false;
    while (true) {
        const eng::Vec3 p = GetObject().Position();
        const eng::Vec2 to{target.x - p.x, target.y - p.y};
        const float distance = std::sqrt(to.x * to.x + to.y * to.y);
        const float dt = eng::Time::deltaTime();
        // Ends the leg when the rest fits into one frame's step, which prevents overshooting. The
        // second test guards the division below when time stands still: with dt at 0 the first one
        // holds only at a distance of exactly 0.
        if (distance <= speed * dt || distance < 1e-5f) break;
        // The share of the remaining way to cover now: 4 units left at speed 2 and dt 0.02 gives
        // 0.01, a move of 0.04.
        const float step = speed * dt / distance;
        GetObject().SetPosition({p.x + to.x * step, p.y + to.y * step, 0});
        UpdateWater(SnappedPoint(GetObject().Position().xy()));
        // A leg that already faces the right way never enters this branch, so a walk north begun
        // facing north keeps its full speed.
        const bool turning = vavoGraphics && vavoGraphics->direction != facing;
        if (turning) {
            TurnVavo(facing);
            const bool vertical =
                facing == VavoGraphics::Direction::north || facing == VavoGraphics::Direction::south;
            if (vertical && !halved) {
                speed /= 2;
                halved = true;
            }
        }
        co_await eng::NextFrame();
    }
    // Closes the last gap exactly, so errors do not build up from leg to leg.
    GetObject().SetPosition({target.x, target.y, 0});
    SetAnimation(0);
    PlayNextAction();
}

// Called on every frame of a leg. Splash, sound and tweens are tied to the change of inWater_ so
// that they play once per crossing; shadow, water line and animation are simply set anew.
void OverworldAnimation::UpdateWater(eng::Vec2 point) {
    const bool open = InOpenWater(point);
    if (open) {
        if (shadow) shadow->SetActive(false);
        if (!inWater_) {
            inWater_ = true;
            if (auto* tweens = GetObject().GetInChildren<MultiAnimate>(true))
                tweens->Play("WaterDown", false);
            SFX::Play("Water Splash 1", GetObject().Position(), true, 1, 1);
            if (waterSplashFX.IsSet()) waterSplashFX.Instantiate(GetObject().Position());
        }
        if (waterRipples && !waterRipples->IsPlaying()) waterRipples->Play();
    } else {
        if (shadow) shadow->SetActive(true);
        if (inWater_) {
            inWater_ = false;
            if (auto* tweens = GetObject().GetInChildren<MultiAnimate>(true)) tweens->Play("WaterUp", false);
        }
        if (waterRipples && waterRipples->IsPlaying()) waterRipples->Stop();
    }
    SetAnimation(open ? 2 : 1);
    if (waterLine) waterLine->SetActive(open);
}

void OverworldAnimation::ResetCamera(bool playNextAction) {
    if (auto* cam = SmoothFollowHardBoundaries::instance.Get()) cam->cinematic.enabled = false;
    if (playNextAction) PlayNextAction();
}

// Does not wait for the camera to arrive: the next action starts at once, so a shot that should be
// held needs a wait after it. The override lasts until ResetCamera.
void OverworldAnimation::MoveCamera(const Action& action) {
    if (auto* cam = SmoothFollowHardBoundaries::instance.Get()) {
        cam->cinematic.enabled = true;
        cam->cinematic.position = {action.targetCameraPosition.x, action.targetCameraPosition.y, 0};
    }
    PlayNextAction();
}

void OverworldAnimation::TurnVavo(VavoGraphics::Direction direction) {
    if (vavoGraphics) vavoGraphics->ChangeDirection(direction);
    if (animator && animator->GetInteger("Direction") != DirectionToInt(direction))
        animator->SetInteger("Direction", DirectionToInt(direction));
}

// Values outside 0 to 3 become -1.
int OverworldAnimation::DirectionToInt(VavoGraphics::Direction direction) {
    const int d = static_cast<int>(direction);
    return d >= 0 && d <= 3 ? d : -1;
}

void OverworldAnimation::SetAnimation(int value) {
    if (animator) animator->SetInteger("CurrentAnimation", value);
}

// For example (2.5, 1.3) becomes (2, 1.5): 2.5 goes to the even 2, and 1.3 doubled is 2.6, rounded
// to 3 and halved.
eng::Vec2 OverworldAnimation::SnappedPoint(eng::Vec2 point) {
    // nearbyint keeps the default rounding: halves go to the even neighbour.
    return {std::nearbyint(point.x), std::nearbyint(point.y * 2) / 2};
}

bool OverworldAnimation::TileExistsAtPosition(eng::Vec2 start, eng::Vec2 offset,
                                              const eng::TileLayer* layer) {
    return overworld::TileExists(start, offset, layer);
}

// May be null when there is neither an own layer nor a duck; InOpenWater then treats everything as
// land.
const eng::TileLayer* OverworldAnimation::waterTilemap() const {
    if (water) return water;
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    return duck ? duck->tiles.water : nullptr;
}

// Open water needs all nine tiles of the 3 by 3 block around the point, so a character one tile
// from the shore still walks.
bool OverworldAnimation::InOpenWater(eng::Vec2 s) const {
    const eng::TileLayer* layer = waterTilemap();
    if (!layer) return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (!TileExistsAtPosition(s, {static_cast<float>(dx), static_cast<float>(dy)}, layer))
                return false;
    return true;
}

ENG_REGISTER(OverworldAnimation, void, [](eng::TypeBuilder<OverworldAnimation>& t) {
    t.Field("waitToBeginAnimation", &OverworldAnimation::waitToBeginAnimation)
        .Field("freezePlayerMovement", &OverworldAnimation::freezePlayerMovement)
        .Field("loop", &OverworldAnimation::loop)
        .Field("postAnimationAction", &OverworldAnimation::postAnimationAction)
        .Field("waterSplashFX", &OverworldAnimation::waterSplashFX)
        .Method("Play", &OverworldAnimation::Play)
        .Method("PlayNextAction", &OverworldAnimation::PlayNextAction)
        .Method("Stop", &OverworldAnimation::Stop);
})

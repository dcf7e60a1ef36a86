// The duck's moves: turning a searched path into named moves, playing the queue one move at a time
// from the move assets, the idles, and the shadow and dust that follow the duck.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "overworld/OverworldVavoAnimation.h"

namespace {
constexpr float kFallbackMoveLength = 0.3f;  // a duck drawn without an animator still walks

// The tolerance sits well below the shortest step, 0.5 on y, so rounding in path points is
// absorbed while two different steps never match.
bool Near(eng::Vec2 a, eng::Vec2 b) {
    return std::abs(a.x - b.x) < 0.1f && std::abs(a.y - b.y) < 0.1f;
}

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Owns the loaded assets. animations() hands out raw pointers into them, so this list has to
// outlive every use of those pointers.
std::vector<eng::AssetPtr<OverworldVavoAnimation>>& LoadedAnimations() {
    static std::vector<eng::AssetPtr<OverworldVavoAnimation>> loaded;
    return loaded;
}
}  // namespace

// Loads the folder afresh on each call and rebuilds the pointer list in place. A caller should use
// the pointers before the next call, because that call replaces the owning list and refills the
// returned vector.
const std::vector<const OverworldVavoAnimation*>& OverworldVavo::animations() {
    static std::vector<const OverworldVavoAnimation*> _animations;
    auto& loaded = LoadedAnimations();
    loaded = eng::GetAssets().LoadAll<OverworldVavoAnimation>(OverworldVavoAnimation::kFolder);
    _animations.clear();
    for (const auto& a : loaded) _animations.push_back(&*a);
    return _animations;
}

// Looks at the whole queue, not just the running move, so it is already true while the duck is
// still running towards a queued takeOff. The match is by case-sensitive part of the name, so any
// new move containing "fly" or "land" counts as flight.
bool OverworldVavo::isFlying() const {
    return std::any_of(animationInstructions.begin(), animationInstructions.end(), [](const std::string& s) {
        return Contains(s, "fly") || Contains(s, "land") || Contains(s, "takeOff");
    });
}

// The first matching axis wins, in the order up, right, down. A diagonal of (0.5, 0.5) gives up,
// and a zero vector falls through to left.
std::string OverworldVavo::DirectionalInstruction(eng::Vec2 direction, const std::string& up,
                                                  const std::string& right, const std::string& down,
                                                  const std::string& left) {
    if (direction.y > 0.1f) return up;
    if (direction.x > 0.1f) return right;
    if (direction.y < -0.1f) return down;
    return left;
}

// The path is stored goal first, so it is walked from its last point down to index 1; four points
// give the steps 3 to 2, 2 to 1 and 1 to 0. GetInstruction talks back through two members. An
// override takes the place of the next step's own move, and a skip ends the list there. A stair
// therefore gives its two halves, then the rest of the path is dropped and the flag removed.
std::vector<std::string> OverworldVavo::GetInstructionsFromPath(const std::vector<eng::Vec2>& path) {
    std::vector<std::string> instructions;
    for (int n = static_cast<int>(path.size()) - 1; n >= 1; --n) {
        if (!overrideNextInstruction.empty()) {
            instructions.push_back(overrideNextInstruction);
            overrideNextInstruction.clear();
        } else if (skipNextInstruction) {
            skipNextInstruction = false;
            RemoveFlag();
            break;
        } else {
            std::string step = GetInstruction(n, path, instructions);
            instructions.push_back(std::move(step));
        }
    }
    // A stair on the path's last step leaves its second half pending, since no further turn of the
    // loop picks it up.
    if (!overrideNextInstruction.empty()) {
        instructions.push_back(overrideNextInstruction);
        overrideNextInstruction.clear();
    }
    // A landing or stair on the last step leaves the skip set. Without this reset it would cut the
    // next path at its start.
    skipNextInstruction = false;
    return instructions;
}

// Names the step from path[i] to path[i - 1]. A step is 1 wide but only 0.5 high, and points that
// are not such neighbours give an empty name. The tests run from most to least special: hole,
// stair, manhole, water, then plain ground.
std::string OverworldVavo::GetInstruction(int i, const std::vector<eng::Vec2>& path,
                                          std::vector<std::string>& instructions) {
    const eng::Vec2 a = path[i], b = path[i - 1];
    std::string d;
    eng::Vec2 u;
    if (Near(b, a + eng::Vec2{1, 0}))
        d = "Right", u = {1, 0};
    else if (Near(b, a + eng::Vec2{-1, 0}))
        d = "Left", u = {-1, 0};
    else if (Near(b, a + eng::Vec2{0, 0.5f}))
        d = "Up", u = {0, 0.5f};
    else if (Near(b, a + eng::Vec2{0, -0.5f}))
        d = "Down", u = {0, -0.5f};
    else
        return "";

    const eng::Vec3 A(a, 0), B(b, 0);
    if (TileOccupiedByHole(B)) {
        // Moves before the landing are pushed here and the landing is returned, so the caller
        // appends it last. Going right from (0, 0) with holes at (1, 0) and (2, 0) gives
        // takeOffRight, one flyRight for the second hole, then landRight.
        instructions.push_back("takeOff" + d);
        for (int e = 1; TileOccupiedByHole(eng::Vec3(b + u * static_cast<float>(e), 0)); ++e)
            instructions.push_back("fly" + d);
        skipNextInstruction = true;
        return "land" + d;
    }
    // A stair takes two moves: the first is returned and the second waits in
    // overrideNextInstruction. The first is named by the side the duck comes from, so going right
    // gives stepLeftMid, then stepMidUp.
    if (d != "Down" && TileIsLowerStep(B)) {
        skipNextInstruction = true;
        overrideNextInstruction = "stepMidUp";
        return d == "Right" ? "stepLeftMid" : d == "Left" ? "stepRightMid" : "stepDownMid";
    }
    if (d == "Down" && TileIsUpperStep(B)) {
        skipNextInstruction = true;
        overrideNextInstruction = "stepMidDown";
        return "stepUpMid";
    }
    if (TileIsManhole(B)) return "jumpInHole" + d;
    if (InOpenWater(B)) return (InOpenWater(A) ? "swim" : "jumpInWater") + d;
    if (InOpenWater(A)) return "jumpOutWater" + d;
    // Only the final sideways step of a path with at least two steps skids. A single step, or a
    // last step up or down, runs.
    if ((d == "Right" || d == "Left") && i == 1 && path.size() > 2) return "skid" + d;
    return "run" + d;
}

// Stops the running move where it is and replaces the whole queue. The queue is filled before the
// routine starts, and the new move sets off from the snapped position.
void OverworldVavo::PlayAnimation(const std::string& name) {
    StopRoutine(animationRoutine);
    eng::Log::Info("Playing NEW ANIMATION: " + name);
    animationInstructions = {name};
    animationRoutine = StartRoutine(Animate());
}

void OverworldVavo::PlayState(const std::string& state) {
    if (animator) animator->Play(state, 0);
}

void OverworldVavo::ShowIdle(const std::string& idleName) {
    for (const VavoAnimationIdle& idle : idleAnimations)
        if (idle.name == idleName) {
            PlayState(idle.animationName);
            if (vavoGraphics) vavoGraphics->ChangeDirection(idle.direction);
            return;
        }
    eng::Log::Warning("OverworldVavo: no idle named \"" + idleName + "\" among the duck's idles");
}

// Plays the front of animationInstructions for as long as the duck lives. The name stays at the
// front while its move runs and is removed only afterwards, so a queue of size one means the last
// move is playing.
eng::Routine OverworldVavo::Animate() {
    if (!idleAnimations.empty()) ShowIdle(idleAnimations.front().name);
    for (;;) {
        while (animationInstructions.empty()) co_await eng::NextFrame();

        float i = eng::Time::deltaTime();
        // Starting from the snapped position keeps small errors from adding up over many moves.
        const eng::Vec2 start = snappedPosition();
        const OverworldVavoAnimation* move = nullptr;
        for (const OverworldVavoAnimation* a : animations())
            if (a->name == animationInstructions.front()) move = a;
        if (!move) {
            eng::Log::Error("OverworldVavo: expected a move asset named \"" + animationInstructions.front() +
                            "\" in " + OverworldVavoAnimation::kFolder + "; found none, the move is skipped");
            // Without the erase the same unknown name would be looked up again every frame and
            // block the moves behind it.
            animationInstructions.erase(animationInstructions.begin());
            co_await eng::NextFrame();
            continue;
        }
        PlayState(move->animationName);
        if (vavoGraphics) vavoGraphics->ChangeDirection(move->direction);
        currentWorldPositionTarget = start + move->distance;
        animationSpeed = move->speed;
        if (Contains(move->name, "run")) animationSpeed *= runSpeedMultiplier;
        if (Contains(move->name, "swim")) animationSpeed *= swimSpeedMultiplier;
        if (animator) animator->SetSpeed(animationSpeed);
        if (shadow.shortShadowSR) shadow.shortShadowSR->SetEnabled(!Contains(move->name, "fly"));

        bool interrupted = false;
        for (;;) {
            float length = animator ? animator->CurrentStateLength() : 0;
            // At speed 1.5 the fallback lasts 0.2 seconds. The floor of 0.01 avoids dividing by
            // zero and caps the length at 30 seconds.
            if (length <= 0) length = kFallbackMoveLength / std::max(animationSpeed, 0.01f);
            // Ends one frame early, as the exact end point is set after the loop. With a length of
            // 0.3 and frames of 0.02, it stops once i reaches about 0.28.
            if (!(i < length - eng::Time::deltaTime())) break;
            // The queue can be cleared from outside between frames, for example by a teleport. The
            // move then ends without setting its end point, which would pull the duck away from
            // its new place.
            if (animationInstructions.empty()) {
                eng::Log::Warning(
                    "<color=red>Warning: animation instructions disappeared unexpectedly</color>");
                interrupted = true;
                break;
            }
            const float t = i / length;
            const eng::Vec2 end = start + move->distance;
            eng::Vec2 p;
            auto lerp = [](float from, float to, float f) {
                return from + (to - from) * std::clamp(f, 0.0f, 1.0f);
            };
            // With separate axes, x and y each follow their own curve, so the path can bend;
            // otherwise one curve drives both along a straight line.
            if (move->separateAxis) {
                p = {lerp(start.x, end.x, move->movementCurve.Evaluate(t)),
                     lerp(start.y, end.y, move->movementCurveY.Evaluate(t))};
            } else {
                const float f = move->movementCurve.Evaluate(t);
                p = {lerp(start.x, end.x, f), lerp(start.y, end.y, f)};
            }
            GetObject().SetPosition(eng::Vec3(p, 0));
            i += eng::Time::deltaTime();
            co_await eng::NextFrame();
        }
        if (!interrupted) GetObject().SetPosition(eng::Vec3(start + move->distance, 0));
        if (animationInstructions.size() <= 1) ShowIdle(move->idleAnimationName);
        if (!animationInstructions.empty())
            animationInstructions =
                std::vector<std::string>(animationInstructions.begin() + 1, animationInstructions.end());
        // With one move left the flag goes before that move plays, not after it.
        if (animationInstructions.size() <= 1) RemoveFlag();
        co_await eng::NextFrame();
    }
}

void OverworldVavo::ShadowAndDust() {
    if (!shadow._showLongShadow) {
        if (shadow.shortShadowSR) {
            eng::Color c = shadow.shortShadowSR->color;
            const float target = flying ? 0.0f : 0.1f, step = 0.2f * eng::Time::unscaledDeltaTime();
            // Fades at 0.2 a second, so the full way between 0 and 0.1 takes half a second. The
            // last step lands exactly on the target instead of swinging around it.
            c.a = std::abs(c.a - target) <= step ? target : c.a + (c.a < target ? step : -step);
            shadow.shortShadowSR->color = c;
        }
    } else if (shadow.longShadow) {
        const eng::Vec2 d = shadow.lightSourcePosition.xy() - shadow.longShadow->Position().xy();
        // Turns the shadow by the direction to the light less 90 degrees, so a light straight
        // above gives no rotation.
        shadow.longShadow->SetRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90);
    }
    if (!dirtParticles) return;
    const bool onDirt =
        tiles.path && map &&
        map->TileNameAt(tiles.path->name, map->WorldToCell(GetObject().Position().xy())) == "Dirt Path";
    // Set before the early return, so the dust stops as soon as the duck leaves the path.
    dirtParticles->rateOverDistance = onDirt ? 45.0f : 0.0f;
    if (!onDirt || !vavoGraphics) return;
    dirtParticles->arc = 30;
    dirtParticles->shapeRotation = vavoGraphics->GetObject().LocalScale().x > 0 ? -204.0f : 0.0f;
    if (vavoGraphics->direction == VavoGraphics::Direction::north)
        dirtParticles->shapeRotation = -120, dirtParticles->arc = 60;
    if (vavoGraphics->direction == VavoGraphics::Direction::south)
        dirtParticles->shapeRotation = 60, dirtParticles->arc = 60;
}

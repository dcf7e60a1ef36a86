// The duck's creation, its per-frame bookkeeping, the saved position, the rescues, the typed words
// and the operations other screens call. Moves, path search and controls have files of their own.
#include "overworld/OverworldVavo.h"

#include <algorithm>
#include <cmath>

#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoAnimation.h"
#include "overworld/Door.h"
#include "overworld/ExportPrompt.h"
#include "overworld/StopConditions.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"

namespace {
// FixedUpdate records the duck's place only above this y. At -7 or lower the profile keeps the
// last spot above it, so that is where a reload puts the duck.
constexpr float kSavedAbove = -7;
// Exactly the length of "brambletop", the longest typed word. With a smaller record that word
// could never be complete in it, so a longer word needs a larger value.
constexpr size_t kInputRecordLength = 10;

// Screens below the overworld reach the loaded duck through its state contract.
[[maybe_unused]] const bool kHooked = [] {
    // The hooks are set during static initialisation, before a duck exists, so each one looks up
    // the instance when it is called. With no overworld loaded, stop, resume and teleport do
    // nothing.
    OverworldVavoState::hooks.stop = [](bool stopInteraction) { OverworldVavo::Stop(stopInteraction); };
    OverworldVavoState::hooks.resume = [] {
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->ResumeNonStatic();
    };
    // An empty optional tells the caller that no duck is loaded, which a zero position could not,
    // since (0, 0) is an ordinary point.
    OverworldVavoState::hooks.position = []() -> std::optional<eng::Vec2> {
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) return duck->GetObject().Position().xy();
        return std::nullopt;
    };
    OverworldVavoState::hooks.teleport = [](eng::Vec2 position) {
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->TeleportToPosition(position, false);
    };
    return true;
}();
}  // namespace

ENG_STATE_RESET(session, "Overworld duck", [] { OverworldVavoState::Reset(); });
ENG_STATE_RESET(program, "Overworld duck instance", [] { OverworldVavo::instance = {}; });

// The flag is stored even when a shadow object is missing, because shadowObject() picks by the
// flag alone. Each object is switched on its own, so a duck with just one of the two works.
void OverworldVavo::Shadow::showLongShadow(bool show) {
    _showLongShadow = show;
    if (longShadow) longShadow->SetActive(show);
    if (shortShadow) shortShadow->SetActive(!show);
}

eng::Vec2 OverworldVavo::snappedPosition() const {
    return SnapToGrid::Snap(GetObject().Position().xy());
}

bool OverworldVavo::TileExistsAtPosition(eng::Vec3 start, eng::Vec3 offset,
                                         const eng::TileLayer* layer) const {
    return overworld::TileExists(start.xy(), offset.xy(), layer);
}
bool OverworldVavo::TileOccupiedByHole(eng::Vec3 start) const {
    return TileExistsAtPosition(start, {}, tiles.hole);
}
bool OverworldVavo::TileOccupiedByCliff(eng::Vec3 start) const {
    return TileExistsAtPosition(start, {}, tiles.cliff);
}
bool OverworldVavo::OnBridge(eng::Vec3 location) const {
    return TileExistsAtPosition(location, {}, tiles.bridge);
}
bool OverworldVavo::TileIsUpperStep(eng::Vec3 location) const {
    return TileExistsAtPosition(location, {}, tiles.upperStep);
}
bool OverworldVavo::TileIsLowerStep(eng::Vec3 location) const {
    return TileExistsAtPosition(location, {}, tiles.lowerStep);
}
bool OverworldVavo::TileOccupiedByWater(eng::Vec3 start, eng::Vec3 offset) const {
    return TileExistsAtPosition(start, offset, tiles.water);
}

// The duck's own cell and its eight neighbours must all hold water, so a cell with land on even
// one side or corner is not open. A bridge tile overrules the water beneath it.
bool OverworldVavo::InOpenWater(eng::Vec3 s) const {
    if (OnBridge(s)) return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (!TileOccupiedByWater(s, eng::Vec3(static_cast<float>(dx), static_cast<float>(dy), 0)))
                return false;
    return true;
}

// Manholes count during the tutorial, stop counting once it is completed, and count again from
// Waterfall Town on. Positions are compared with a tolerance of 0.1 on each axis, as float
// coordinates need not match exactly.
bool OverworldVavo::TileIsManhole(eng::Vec3 location) const {
    const auto& profile = SaveData::currentSaveProfile;
    if (!profile.reachedWaterfallTown && profile.completedTutorial) return false;
    return std::any_of(manholeLocations.begin(), manholeLocations.end(), [&](eng::Vec2 m) {
        return std::abs(m.x - location.x) < 0.1f && std::abs(m.y - location.y) < 0.1f;
    });
}

bool OverworldVavo::OnPath() const {
    return TileExistsAtPosition(eng::Vec3(snappedPosition(), 0), {}, tiles.path);
}

// Element 0 is the move being played, so it stays and finishes, while the moves behind it are
// dropped. Passing false frees the duck but still cuts the queue.
void OverworldVavo::Stop(bool stopInteraction) {
    OverworldVavo* duck = instance.Get();
    if (!duck) return;
    duck->stopped = stopInteraction;
    if (duck->animationInstructions.size() >= 2)
        duck->animationInstructions = {duck->animationInstructions.front()};
}

bool OverworldVavo::isAnimating() {
    OverworldVavo* duck = instance.Get();
    return duck && !duck->animationInstructions.empty();
}

// Besides moving the duck this drops its queue and releases a stop, so a caller that wants it held
// must stop it after the teleport, not before. The camera jumps along at z -20, off the duck's own
// plane at z 0. dontHop stays set until CanHop clears it 0.1 seconds later.
void OverworldVavo::TeleportToPosition(eng::Vec2 position, bool playLandingAnimation) {
    dontHop = true;
    GetObject().SetPosition(eng::Vec3(position, 0));
    currentPosition = position;
    if (auto* cam = CameraFinder::main()) cam->GetObject().SetPosition(eng::Vec3(position, -20));
    if (waterRipples) waterRipples->Stop();
    animationInstructions.clear();
    stopped = false;
    if (playLandingAnimation && multiAnimate) multiAnimate->Play(std::string("Land"), true);
    StartRoutine(CanHop());
}

eng::Routine OverworldVavo::CanHop() {
    co_await eng::WaitSeconds(0.1f);
    dontHop = false;
}

// Picks by straight-line distance, ignoring walls and water in between; on a tie the earlier entry
// wins. With an empty list the duck stays where it is and only an error is logged.
void OverworldVavo::TeleportToNearestRespawnPoint() {
    if (respawnPositions.empty()) {
        eng::Log::Error("OverworldVavo: a rescue needs at least one respawn position; the scene has none");
        return;
    }
    const eng::Vec2 here = GetObject().Position().xy();
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < respawnPositions.size(); ++i) {
        const float d = (respawnPositions[i].xy() - here).Length();
        if (d < bestDistance) bestDistance = d, best = i;
    }
    TeleportToPosition(respawnPositions[best].xy(), false);
}

void OverworldVavo::Turn(VavoGraphics::Direction direction) {
    if (isAnimating()) return;
    StartRoutine(ChangeDirection(direction));
    if (auto* m = GetObject().GetInChildren<MultiAnimate>()) m->Play(0, true);
}

// Swim or stand is decided from the cell before the wait. If a move has been queued by the time
// the wait ends, the turn is given up, so it cannot replace that move's animation. In open water,
// north plays "SwimBack".
eng::Routine OverworldVavo::ChangeDirection(VavoGraphics::Direction direction) {
    const std::string prefix = InOpenWater(eng::Vec3(snappedPosition(), 0)) ? "Swim" : "Stand";
    co_await eng::WaitSeconds(0.1f);
    if (!animationInstructions.empty()) co_return;
    if (vavoGraphics) vavoGraphics->ChangeDirection(direction);
    const char* suffix = direction == VavoGraphics::Direction::north   ? "Back"
                         : direction == VavoGraphics::Direction::south ? "Front"
                                                                       : "Side";
    PlayState(prefix + suffix);
}

// The full circle is split into four quarters centred on the axes. A point straight below gives
// -90, which becomes 270 and so south with step (0, -0.5); a point on the duck itself gives 0 and
// so east. Vertical steps are half a unit, the same as the steps PlayerInput asks for. The turn
// itself happens later, in ChangeDirection.
eng::Vec2 OverworldVavo::ChangeDirectionTowardsTarget(eng::Vec2 point) {
    const eng::Vec2 d = point - GetObject().Position().xy();
    float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    if (a < 0) a += 360;
    VavoGraphics::Direction facing;
    eng::Vec2 step;
    if (a < 45 || a >= 315)
        facing = VavoGraphics::Direction::east, step = {1, 0};
    else if (a < 135)
        facing = VavoGraphics::Direction::north, step = {0, 0.5f};
    else if (a < 225)
        facing = VavoGraphics::Direction::west, step = {-1, 0};
    else
        facing = VavoGraphics::Direction::south, step = {0, -0.5f};
    StartRoutine(ChangeDirection(facing));
    return step;
}

// Uses the same quarters as ChangeDirectionTowardsTarget, but measures towards the last walking
// target, returns a full unit vertically as well, and does not turn the duck.
eng::Vec3 OverworldVavo::GeneralDirection() const {
    const eng::Vec2 d = mouseClickPosition - GetObject().Position().xy();
    float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    if (a < 0) a += 360;
    if (a < 45 || a >= 315) return {1, 0, 0};
    if (a < 135) return {0, 1, 0};
    if (a < 225) return {-1, 0, 0};
    return {0, -1, 0};
}

// The profile must be loaded before its position is read. Leaving training comes first and uses
// the door's stored point instead of the profile; a saved place that is now a hole leads to the
// nearest respawn point.
void OverworldVavo::Awake() {
    SaveData::Load();
    const auto& profile = SaveData::currentSaveProfile;
    if (TrainingState::JustQuitTraining) {
        TeleportToPosition(Door::sceneChangeSaveFixPos.xy(), false);
        TrainingState::JustQuitTraining = false;
    } else if (TileOccupiedByHole(profile.overworldPosition)) {
        TeleportToNearestRespawnPoint();
    } else {
        TeleportToPosition(profile.overworldPosition.xy(), false);
    }
    // A rescue without respawn positions returns before teleporting, so the position is taken from
    // the object here to cover that case too.
    currentPosition = GetObject().Position().xy();
    instance = eng::Ref<OverworldVavo>(this);
    if (waterLine) waterLine->SetActive(false);
    // Captures nothing and asks for the instance on each call, so the function stays valid after
    // this duck is destroyed and then answers false.
    VavoAnimation::overworldOnPath = [] {
        OverworldVavo* duck = instance.Get();
        return duck && duck->OnPath();
    };
}

void OverworldVavo::Start() {
    if (vavoGraphics && !multiAnimate) multiAnimate = vavoGraphics->GetObject().Get<MultiAnimate>();
    animationRoutine = StartRoutine(Animate());
    // Level 40 gives t = 0.4, so running is 1.1 times as fast and swimming 1.4 times. From level
    // 100 on the clamp holds them at 1.25 and 2.
    const int speedLevel = VavoStats::GetLevel(SaveData::currentSaveProfile.stats.speedXP);
    const float t = std::clamp(speedLevel / 100.0f, 0.0f, 1.0f);
    runSpeedMultiplier = 1 + 0.25f * t;
    swimSpeedMultiplier = 1 + t;
    StartRoutine(CliffRescue());
}

// Cleared only if it still points here, so that a duck which has already taken over the instance
// is not unregistered by the old one's end.
void OverworldVavo::OnDestroy() {
    if (instance.Get() == this) instance = {};
    RemoveFlag();
}

// The stop check runs before the input, so a duck released in this frame can already walk in it.
void OverworldVavo::Update() {
    TypedCommands();
    if (animator) animator->SetSpeed(animationSpeed);
    ReleaseUnexplainedStop();
    PlayerInput();
    ShadowAndDust();
}

// While a rescue is under way nothing is written, otherwise the old place would overwrite the
// rescue point before the scene reloads.
void OverworldVavo::FixedUpdate() {
    const eng::Vec3 p = GetObject().Position();
    if (p.y > kSavedAbove && !rescuing) SaveData::currentSaveProfile.overworldPosition = SnapToGrid::Snap(p);
}

// A stop survives only while one of these five conditions explains it. Without one, the duck is
// freed after about two seconds of real time, and any explained or unstopped frame starts the
// count again. Code that needs a longer hold must keep one of the conditions true.
void OverworldVavo::ReleaseUnexplainedStop() {
    const bool explained = eng::Time::timeScale() <= 0.5f || overworld::DialoguePagesWaiting() ||
                           Transition::isTransitioning || CinematicSliders::on ||
                           TutorialTransitionState::isTransitioning;
    if (stopped && !explained) {
        stuckTimer -= eng::Time::unscaledDeltaTime();
        if (stuckTimer < 0) {
            stopped = false;
            stuckTimer = 2;
        }
    } else {
        stuckTimer = 2;
    }
}

// The check comes every five seconds, so a duck may stand on a cliff tile for up to that long
// before it is moved.
eng::Routine OverworldVavo::CliffRescue() {
    for (;;) {
        co_await eng::WaitSeconds(5);
        if (TileOccupiedByCliff(GetObject().Position())) TeleportToNearestRespawnPoint();
    }
}

// The words are searched for anywhere in the record, so other keys typed before them do no harm.
void OverworldVavo::TypedCommands() {
    inputRecord += eng::Input::Get().InputString();
    if (inputRecord.size() > kInputRecordLength) inputRecord.erase(0, 1);
    if (inputRecord.find("plonkhat") != std::string::npos && !rescued) {
        // The word remains in the record for some frames, so rescued keeps it from firing again.
        // rescuing stops FixedUpdate from saving over the point set below.
        rescuing = rescued = true;
        auto& profile = SaveData::currentSaveProfile;
        profile.overworldPosition = profile.wentLeft ? eng::Vec3(-13, 0, 0) : eng::Vec3(13, 0, 0);
        Transition::ToScene("Overworld", Transition::Type::slider, 4);
    }
    // The export asks first; the word is used up only once the player says SEND.
    if (inputRecord.find("brambletop") != std::string::npos && !exported && !ExportPrompt::Showing()) {
        // Without this the finished word would open the prompt again as soon as it closed. Typing
        // it anew asks again as long as exported is false.
        inputRecord.clear();
        ExportPrompt::Ask();
    }
}

void OverworldVavo::RemoveFlag() {
    if (eng::Object* shown = flag.Get()) eng::Destroy(shown);
    flag = {};
}

ENG_REGISTER(OverworldVavo, void, [](eng::TypeBuilder<OverworldVavo>& t) {
    t.Field("stopped", &OverworldVavo::stopped);
    t.Field("isPlayer", &OverworldVavo::isPlayer);
    t.Field("respawnPositions", &OverworldVavo::respawnPositions);
    t.Field("flagTemplate", &OverworldVavo::flagTemplate);
})

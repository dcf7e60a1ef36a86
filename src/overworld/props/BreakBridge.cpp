/*
 * Watches the duck on two bridges and breaks the first one it steps onto, recording the side in
 * the profile. Bridge tests whether the duck is inside the deck sprite's bounds; BreakBridge runs
 * the break, restores it on a later visit, and finally brings the whole bridge back. Both bridges
 * share breakingStarted and the profile's bridgeBroken, so a break on one side rules out a break
 * on the other.
 */
#include "overworld/props/BreakBridge.h"

#include "core/audio/SFX.h"
#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

namespace {
void ShowObject(const eng::ObjectRef& ref, bool show) {
    if (eng::Object* o = ref.Get()) o->SetActive(show);
}
}  // namespace

// A flag left up from an earlier session would make bridgeNotBroken() false even for a profile
// whose bridges are whole.
ENG_STATE_RESET(session, "Path split", [] { BreakBridge::breakingStarted = false; });

void Bridge::Start() {
    spriteRenderer = GetObject().Get<eng::SpriteRenderer>();
}

void Bridge::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !spriteRenderer) return;
    const eng::Rect bounds = spriteRenderer->GetBounds().Rect2D();
    const eng::Vec2 at = duck->GetObject().Position().xy();
    vavoOnBridge = at.x > bounds.x && at.x < bounds.x + bounds.width && at.y > bounds.y &&
                   at.y < bounds.y + bounds.height;
    oldDOB = vavoOnBridge;
}

bool BreakBridge::bridgeNotBroken() {
    return !breakingStarted && !SaveData::currentSaveProfile.bridgeBroken;
}

// Rebuilds the state from the profile. Only the bridge on the side taken is broken again, without
// smoke, and only while the jumping level is 0 or less. The objective check comes last so that a
// returned bridge wins over a broken one.
void BreakBridge::Start() {
    const auto& p = SaveData::currentSaveProfile;
    if (p.bridgeBroken) {
        ShowObject(bridgeBlock, false);
        if (leftBridge == p.wentLeft && Player::GetLevel(Skills::Skill::jumping) <= 0) Break(false);
    }
    if (p.currentObjectiveID > kReturnAfterObjective) ReturnBridge();
}

void BreakBridge::Update() {
    if (bridgeReturned) return;
    const auto& p = SaveData::currentSaveProfile;
    // Once either bridge has begun to break, all that is left to wait for is an objective above 5.
    if (!bridgeNotBroken()) {
        if (p.currentObjectiveID > kReturnAfterObjective) ReturnBridge();
        return;
    }
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !p.completedTutorial || p.currentObjectiveID > 1) return;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    if (at.y >= 20) return;
    // Both limits are exclusive: on the right bridge a duck at x 14, y 18 passes, one at x 13.5
    // does not.
    const bool onStrip = leftBridge ? (at.x > -15 && at.x < -13) : (at.x > 13.5f && at.x < 15);
    // The strip runs down onto the island's shore; only the deck itself gives way under the duck.
    if (onStrip && duck->OnBridge(duck->GetObject().Position())) StartRoutine(StartBreaking());
}

eng::Routine BreakBridge::StartBreaking() {
    // Raised before the first wait, so neither bridge's Update can start a second break while this
    // routine is pausing.
    breakingStarted = true;
    ShowObject(vozez, true);
    OverworldVavo::Stop(true);
    co_await eng::NextFrame();
    co_await eng::WaitSeconds(1);
    SFX::Play("Water Splash 1");
    SFX::Play("Crash Wood 2");
    Break(true);
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
        // Moves a duck on the inner side outward to x 13 or -13, keeping its height: from (9, 12)
        // it goes to (13, 12). Both tests use the position read before any move, so at most one
        // applies.
        const eng::Vec2 at = duck->GetObject().Position().xy();
        if (at.x > 0 && at.x < 13) duck->TeleportToPosition({13, at.y}, false);
        if (at.x > -13 && at.x < 0) duck->TeleportToPosition({-13, at.y}, false);
    }
}

// Also called from Start to restore an earlier break; wentLeft then gets the value it already had.
// Both profile fields are set before Save so that they are stored together.
void BreakBridge::Break(bool smokePuff) {
    ShowObject(bBridge, false);
    ShowObject(fBridge, false);
    ShowObject(brokenBridge, true);
    if (auto* deck = GetObject().Get<Bridge>()) deck->SetEnabled(false);
    auto& p = SaveData::currentSaveProfile;
    p.wentLeft = leftBridge;
    p.bridgeBroken = true;
    SaveData::Save(false);
    ShowObject(bridgeBlock, false);
    if (smokePuff)
        if (eng::Object* broken = brokenBridge.Get())
            if (auto* smoke = broken->GetInChildren<eng::ParticleSystem>(true)) smoke->Play();
}

// Changes only what is shown; the profile keeps bridgeBroken and wentLeft. bridgeReturned then
// makes Update return at once.
void BreakBridge::ReturnBridge() {
    ShowObject(bBridge, true);
    ShowObject(fBridge, true);
    ShowObject(brokenBridge, false);
    ShowObject(bridgeBlock, false);
    bridgeReturned = true;
}

ENG_REGISTER(Bridge, void, [](eng::TypeBuilder<Bridge>&) {})
ENG_REGISTER(BreakBridge, void,
             [](eng::TypeBuilder<BreakBridge>& t) { t.Field("leftBridge", &BreakBridge::leftBridge); })

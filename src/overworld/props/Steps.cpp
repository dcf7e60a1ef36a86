/*
 * Runs a one-time fall whose lasting state lives in the save profile. Start puts steps that have
 * already fallen straight into place, while Update waits for the duck at the top, sets the flag
 * and hands over to the AnimateFall routine. Both paths finish in LieAtBottom.
 */
#include "overworld/props/Steps.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

bool Steps::stepsPushed() const {
    const auto& p = SaveData::currentSaveProfile;
    return finalArea ? p.stepsPushedFinal : p.stepsPushed;
}

void Steps::LieAtBottom() {
    GetObject().SetPosition(bottomPosition);
    if (eng::BoxCollider2D* box = bottomCollider.Get()) box->SetEnabled(false);
}

void Steps::Start() {
    if (stepsPushed()) LieAtBottom();
}

void Steps::Update() {
    if (stepsPushed()) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 at = duck->GetObject().Position();
    // The duck must be within half a unit of the top on both axes.
    if (std::abs(at.x - topPosition.x) >= 0.5f || std::abs(at.y - topPosition.y) >= 0.5f) return;
    auto& p = SaveData::currentSaveProfile;
    // The flag is set before the routine starts, so the next Update returns early and cannot start
    // a second fall.
    if (finalArea) {
        p.stepsPushedFinal = true;
    } else {
        p.stepsPushed = true;
        if (kStepsNpc < static_cast<int>(p.npcProgress.size())) p.npcProgress[kStepsNpc] = 2;
    }
    OverworldVavo::Stop(true);
    StartRoutine(AnimateFall());
}

eng::Routine Steps::AnimateFall() {
    const eng::Vec3 top(topPosition, 0);
    for (float t = 0; t < 1; t += eng::Time::deltaTime()) {
        // Held every frame, so nothing frees the duck halfway down.
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = true;
        // Clamping keeps a curve that overshoots from carrying the steps past either end.
        const float f = std::clamp(fallCurve.Evaluate(t), 0.0f, 1.0f);
        GetObject().SetPosition(top + (bottomPosition - top) * f);
        co_await eng::NextFrame();
    }
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->stopped = false;
    if (!poofTemplate.Name().empty()) poofTemplate.Instantiate(GetObject().Position());
    SFX::Play("Poof");
    // The loop ends once t reaches 1 without drawing that frame, so this sets the exact resting
    // place as well as opening the barrier.
    LieAtBottom();
}

ENG_REGISTER(Steps, void, [](eng::TypeBuilder<Steps>& t) {
    t.Field("poofTemplate", &Steps::poofTemplate)
        .Field("fallCurve", &Steps::fallCurve)
        .Field("topPosition", &Steps::topPosition)
        .Field("bottomPosition", &Steps::bottomPosition)
        .Field("finalArea", &Steps::finalArea);
})

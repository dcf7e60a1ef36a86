#include "overworld/OverworldHelpers.h"

#include <algorithm>
#include <cmath>

#include "core/ScreenRatio.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

eng::Vec3 OverworldCameraFollow::Goal() const {
    const eng::Vec3 here = GetObject().Position();
    if (!target) return here;
    const eng::Vec3 t = target->Position();
    if (t.y >= roomBelowY) return {t.x, t.y, here.z};
    float halfWidth = 0;
    if (auto* cam = GetObject().Get<eng::Camera>()) halfWidth = cam->orthographicSize * cam->Aspect();
    const float lo = nestXRange.x + halfWidth, hi = nestXRange.y - halfWidth;
    const float x = lo <= hi ? std::clamp(t.x, lo, hi) : (nestXRange.x + nestXRange.y) / 2;
    return {x, Aspect::Lerp(nestHeight.x, nestHeight.y, true), here.z};
}

void OverworldCameraFollow::LateUpdate() {
    const eng::Vec3 here = GetObject().Position(), goal = Goal();
    // A jump of more than a screen (a teleport) cuts straight to the new place.
    if ((goal - here).xy().Length() > 12) {
        GetObject().SetPosition(goal);
        return;
    }
    const float k = 1 - std::exp(-eng::Time::deltaTime() / std::max(smoothTime, 0.001f));
    GetObject().SetPosition(here + (goal - here) * k);
}

void DepthByRow::Start() {
    for (eng::SpriteRenderer* r : GetObject().GetAllInChildren<eng::SpriteRenderer>(true))
        base_.emplace_back(r, r->sortingOrder);
}

void DepthByRow::LateUpdate() {
    const int row = overworld::RowOrder(GetObject().Position().y);
    for (auto& [renderer, order] : base_) renderer->sortingOrder = order + row;
}

void NestGardenGate::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // Only a duck standing at the gate goes through, not one running past its point.
    if (!duck || Transition::isTransitioning || !duck->animationInstructions.empty()) return;
    const eng::Vec2 p = duck->GetObject().Position().xy();
    if (std::abs(p.x - gate.x) > 0.1f || std::abs(p.y - gate.y) > 0.1f) return;
    const eng::Vec2 to = landing;
    Transition::ToOverworldPosition(to, [to] {
        OverworldVavo* d = OverworldVavo::instance.Get();
        if (!d) return;
        SaveData::currentSaveProfile.completedTutorial = true;
        d->TeleportToPosition(to, false);
        d->Turn(VavoGraphics::Direction::north);
    });
}

ENG_REGISTER(OverworldCameraFollow, void, [](eng::TypeBuilder<OverworldCameraFollow>& t) {
    t.Field("smoothTime", &OverworldCameraFollow::smoothTime);
})
ENG_REGISTER(DepthByRow, void, nullptr)
ENG_REGISTER(NestGardenGate, void, [](eng::TypeBuilder<NestGardenGate>& t) {
    t.Field("gate", &NestGardenGate::gate);
    t.Field("landing", &NestGardenGate::landing);
})

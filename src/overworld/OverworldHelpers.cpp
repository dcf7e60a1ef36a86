#include "overworld/OverworldHelpers.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/CinematicSlidersState.h"

void DepthByRow::Start() {
    for (eng::SpriteRenderer* r : GetObject().GetAllInChildren<eng::SpriteRenderer>(true))
        base_.emplace_back(r, r->sortingOrder);
}

void DepthByRow::LateUpdate() {
    const int row = overworld::RowOrder(GetObject().Position().y);
    for (auto& [renderer, order] : base_)
        if (eng::SpriteRenderer* r = renderer.Get()) r->sortingOrder = order + row;
}

void NestGardenGate::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // Only a duck standing at the gate goes through, not one running past its point.
    if (!duck || Transition::isTransitioning || !duck->animationInstructions.empty()) return;
    const eng::Vec2 p = duck->GetObject().Position().xy();
    if (std::abs(p.x - gate.x) > 0.1f || std::abs(p.y - gate.y) > 0.1f) return;
    // The story's iris takes the duck out of the Nest; without it a plain wipe does.
    if (TutorialTransitionState::isTransitioning) return;
    if (!SaveData::currentSaveProfile.completedTutorial && TutorialTransitionState::Start()) return;
    const eng::Vec2 to = landing;
    Transition::ToOverworldPosition(to, [to] {
        OverworldVavo* d = OverworldVavo::instance.Get();
        if (!d) return;
        SaveData::currentSaveProfile.completedTutorial = true;
        d->TeleportToPosition(to, false);
        d->Turn(VavoGraphics::Direction::north);
    });
}

ENG_REGISTER(DepthByRow, void, nullptr)
ENG_REGISTER(NestGardenGate, void, [](eng::TypeBuilder<NestGardenGate>& t) {
    t.Field("gate", &NestGardenGate::gate);
    t.Field("landing", &NestGardenGate::landing);
})

void ZoneProp::Awake() {
    auto* r = GetObject().AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = sortingOrder;
    r->flipX = flipX;
}

ENG_REGISTER(ZoneProp, void, [](eng::TypeBuilder<ZoneProp>& t) {
    t.Field("sprite", &ZoneProp::sprite)
        .Field("sortingOrder", &ZoneProp::sortingOrder)
        .Field("flipX", &ZoneProp::flipX);
})

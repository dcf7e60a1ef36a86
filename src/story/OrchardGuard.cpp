/*
 * Moves the guard from point to point of his beat and tests after each step whether the duck is in
 * view. A sighting starts SendBack, which holds Update still through catching_ until the duck has
 * been moved. The beat also pauses during big dialogues, transitions and slowed or halted time.
 */
#include "story/OrchardGuard.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldVavo.h"
#include "profile/Transition.h"
#include "story/BigDialogueState.h"
#include "story/NPC.h"

bool OrchardGuard::Sees(eng::Vec2 duck) const {
    if (duck.x < orchardMin.x || duck.x > orchardMax.x || duck.y < orchardMin.y || duck.y > orchardMax.y)
        return false;
    const eng::Vec2 d = duck - GetObject().Position().xy();
    // The dot product measures how far ahead the duck is, the cross product how far aside. Facing
    // (1, 0) from (14, 48), a duck at (16, 48.5) is 2 ahead and 0.5 aside, so it is seen.
    const float ahead = d.x * facing_.x + d.y * facing_.y;
    const float aside = std::abs(d.x * facing_.y - d.y * facing_.x);
    return ahead > 0 && ahead <= sight && aside <= width;
}

void OrchardGuard::Update() {
    if (catching_ || beat.empty() || BigDialogueState::showing || Transition::isTransitioning ||
        eng::Time::timeScale() <= 0.5f)
        return;
    const eng::Vec2 at = GetObject().Position().xy();
    const eng::Vec2 to = beat[next_ % beat.size()];
    const eng::Vec2 d = to - at;
    const float left = std::sqrt(d.x * d.x + d.y * d.y), step = speed * eng::Time::deltaTime();
    // Landing exactly on the point prevents overshooting, and it keeps a distance of 0 out of the
    // division below.
    if (left <= step) {
        GetObject().SetPosition({to.x, to.y, 0});
        next_ = (next_ + 1) % beat.size();
    } else {
        facing_ = {d.x / left, d.y / left};
        GetObject().SetPosition({at.x + facing_.x * step, at.y + facing_.y * step, 0});
    }
    if (NPC* npc = GetObject().Get<NPC>()) {
        using Dir = VavoGraphics::Direction;
        // The longer axis picks the direction; a tie goes to east or west.
        const Dir dir = std::abs(facing_.x) >= std::abs(facing_.y)
                            ? (facing_.x > 0 ? Dir::east : Dir::west)
                            : (facing_.y > 0 ? Dir::north : Dir::south);
        npc->Turn(static_cast<int>(dir));
    }
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (duck && Sees(duck->GetObject().Position().xy())) StartRoutine(SendBack());
}

eng::Routine OrchardGuard::SendBack() {
    catching_ = true;
    SFX::Play("Whistle 2");
    OverworldVavo::Stop(true);
    co_await eng::WaitSeconds(0.6f);
    while (Transition::isTransitioning) co_await eng::NextFrame();
    // Starts only once any other transition has ended, and the duck is released only after this
    // one has too.
    Transition::ToOverworldPosition(sendBackTo, [] {});
    while (Transition::isTransitioning) co_await eng::NextFrame();
    OverworldVavo::Stop(false);
    catching_ = false;
}

ENG_REGISTER(OrchardGuard, void, [](eng::TypeBuilder<OrchardGuard>& t) {
    t.Field("beat", &OrchardGuard::beat)
        .Field("sendBackTo", &OrchardGuard::sendBackTo)
        .Field("speed", &OrchardGuard::speed)
        .Field("sight", &OrchardGuard::sight);
})

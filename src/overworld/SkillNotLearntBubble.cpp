/*
 * Shows the needed skill's icon over the duck for a given time. A move event calls Show through a
 * hook, Show sets the icon and starts the Bubble routine, and LateUpdate keeps the bubble above
 * the head. The static showing flag is what turns away requests in between.
 */
#include "overworld/SkillNotLearntBubble.h"

#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "looks/VavoAnimation.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldVavo.h"

ENG_STATE_RESET(session, "Skill bubble", [] { SkillNotLearntBubble::showing = false; });
ENG_STATE_RESET(program, "Skill bubble instance", [] { SkillNotLearntBubble::instance = {}; });

namespace {
// The duck's move events reach the bubble through the looks' hook.
[[maybe_unused]] const bool kBubbleHooked = (
    VavoAnimation::showSkillNotLearntBubble =
        [](int skill, float seconds) {
            // The hook passes the skill as a plain int, so it is cast back here.
            SkillNotLearntBubble::Show(static_cast<Skills::Skill>(skill), seconds);
        },
    true);
}  // namespace

void SkillNotLearntBubble::Show(Skills::Skill skill, float time) {
    if (showing) return;
    SkillNotLearntBubble* bubble = instance.Get();
    if (!bubble) return;
    if (eng::Image* icon = bubble->skillIcon.Get()) {
        icon->sprite = eng::Sprites::Load(Skills::GetIcon(skill).Name());
        icon->color = Skills::GetColour(skill);
    }
    bubble->StartRoutine(bubble->Bubble(time));
}

void SkillNotLearntBubble::Awake() {
    instance = this;
}

// Only the current instance clears the shared state. Left set, showing would block every later
// bubble.
void SkillNotLearntBubble::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
        showing = false;
    }
}

eng::Routine SkillNotLearntBubble::Bubble(float time) {
    showing = true;
    if (MultiAnimate* m = animations.Get()) m->Play(std::string("Show"), true);
    co_await eng::WaitSeconds(time);
    if (MultiAnimate* m = animations.Get()) m->Play(std::string("Hide"), true);
    // Cleared as the hide animation starts, so a new request can come in before it has finished.
    showing = false;
}

void SkillNotLearntBubble::LateUpdate() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !duck->vavoGraphics || !duck->vavoGraphics->head) return;
    const eng::Canvas* canvas = GetObject().GetInParent<eng::Canvas>();
    if (!canvas) return;
    const eng::Vec3 head = duck->vavoGraphics->head->Position();
    // The height is added in world units, before the conversion to canvas space.
    const eng::Vec2 at = ExtensionMethods::WorldToCanvasPosition(*canvas, {head.x, head.y + kAboveHead});
    GetObject().SetLocalPosition({at.x, at.y, 0});
}

ENG_REGISTER(SkillNotLearntBubble, void, nullptr)

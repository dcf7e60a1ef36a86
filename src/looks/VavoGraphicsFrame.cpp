// What the duck does on creation and every frame, and the undressing of its worn layers.
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoDressing.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"

void VavoGraphics::Naked() {
    for (eng::Object* part : {hatTop, hatBottom, costumeBottom, costumeTop})
        if (eng::SpriteRenderer* r = vavo::dress::LayerOf(part)) r->sprite = nullptr;
}

void VavoGraphics::Start() {
    if (isPlayer) {
        appearance = SaveData::currentSaveProfile.appearance;
        stats = SaveData::currentSaveProfile.stats;
    } else if (randomiseOnLoad) {
        appearance.Randomise(true);
    }
    if (animator) {
        animator->SilenceWarnings(true);
        animator->SetInteger("Direction", DirectionToInt(direction));
    }
    if (updateAppearenceOnLoad) UpdateGraphics(true);
}

void VavoGraphics::LateUpdate() {
    if (autoUpdate) UpdateGraphics(false);
    if (canBePaused) {
        blinkTime -= eng::Time::deltaTime();
    } else {
        blinkTime -= eng::Time::unscaledDeltaTime();
        if (animator) animator->SetUpdateMode(eng::Animator::UpdateMode::Unscaled);
    }
    if (blinkTime < 0 && !blinking && !FacingBack() && blink) Blink(0.1f);
    if (mode == Mode::normal && animator) {
        animator->SetInteger("CurrentAnimation", static_cast<int>(currentAnimation));
        animator->SetInteger("FlyingLevel", VavoStats::GetLevel(stats.flyingXP));
        animator->SetInteger("SwimmingLevel", VavoStats::GetLevel(stats.swimmingXP));
        animator->SetInteger("StrengthLevel", VavoStats::GetLevel(stats.strengthXP));
        animator->SetSpeed(animationSpeed);
    }
}

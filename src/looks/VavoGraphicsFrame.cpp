// The rig's poses per view, and what the duck does on creation and every frame.
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"

namespace {
eng::SpriteRenderer* LayerOf(eng::Object* part) {
    return part ? part->Get<eng::SpriteRenderer>() : nullptr;
}
}  // namespace

void VavoGraphics::ApplyPose(const std::string& pose) {
    const VavoGraphicsHolder& g = Art();
    eng::Object* const parts[] = {body,          head,     hair,      hat,       hatTop,  hatBottom,
                                  beak,          eye,      eyeTop,    eyeBottom, costume, costumeTop,
                                  costumeBottom, frontLeg, frontFoot, backLeg,   backFoot};
    static constexpr const char* kNames[] = {
        "body",          "head",     "hair",      "hat",       "hatTop",  "hatBottom",
        "beak",          "eye",      "eyeTop",    "eyeBottom", "costume", "costumeTop",
        "costumeBottom", "frontLeg", "frontFoot", "backLeg",   "backFoot"};
    auto find = [&](const std::string& name) -> eng::Object* {
        for (size_t i = 0; i < std::size(kNames); ++i)
            if (name == kNames[i]) return parts[i];
        return nullptr;
    };
    if (auto it = g.poses.find(pose); it != g.poses.end())
        for (const VavoGraphicsHolder::PoseEntry& e : it->second) {
            eng::Object* part = find(e.part);
            if (!part) continue;
            if (e.position) part->SetLocalPosition(*e.position);
            if (e.rotation) part->SetLocalRotation(*e.rotation);
            if (e.visible) part->SetActive(*e.visible);
        }
    if (auto it = g.limbSprites.find(pose); it != g.limbSprites.end())
        for (const auto& [name, sprite] : it->second)
            if (eng::SpriteRenderer* r = LayerOf(find(name))) r->sprite = sprite.Get();
}

void VavoGraphics::Naked() {
    for (eng::Object* part : {hatTop, hatBottom, costumeBottom, costumeTop})
        if (eng::SpriteRenderer* r = LayerOf(part)) r->sprite = nullptr;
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

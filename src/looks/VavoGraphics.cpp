#include "looks/VavoGraphics.h"

#include <cmath>

#include "looks/VavoDressing.h"
#include "profile/SaveData.h"

namespace {
// The current drawing's own way where the two generations differ.
constexpr vavo::dress::Rules kRules{};
}  // namespace

int VavoGraphics::DirectionToInt(Direction d) {
    const int v = static_cast<int>(d);
    return v >= 0 && v <= 3 ? v : -1;
}

const char* VavoGraphics::DirectionName(Direction d) {
    switch (d) {
        case Direction::north:
            return "north";
        case Direction::south:
            return "south";
        case Direction::east:
            return "east";
        case Direction::west:
            return "west";
    }
    return "unknown";
}

const VavoGraphicsHolder& VavoGraphics::Art() const {
    return graphics ? *graphics : VavoGraphicsHolder::Shared();
}

void VavoGraphics::SetAppearance(const VavoAppearance& look) {
    appearance = look;
    UpdateGraphics(false);
}

void VavoGraphics::CopyFromOtherVavoGraphics(const VavoGraphics& other) {
    SetAppearance(other.appearance);
}

void VavoGraphics::ChangeDirection(Direction to) {
    direction = to;
    UpdateGraphics(false);
}

void VavoGraphics::DrawEveryFacing() {
    const Direction kept = direction;
    for (Direction d : {Direction::east, Direction::north, Direction::west, Direction::south})
        ChangeDirection(d);
    ChangeDirection(kept);
}

void VavoGraphics::SetFace(const VavoSprite& top) {
    vavo::dress::Face(*this, top);
}

void VavoGraphics::UpdateGraphics(bool onlyAppearence) {
    if (animator) animator->SetInteger("Direction", DirectionToInt(direction));
    if (isPlayer) {
        appearance = SaveData::currentSaveProfile.appearance;
        stats = SaveData::currentSaveProfile.stats;
    }
    const VavoGraphicsHolder& art = Art();
    const eng::Color bodyColour = art.BodyColourAt(appearance.bodyColourID).colour;
    vavo::dress::BodyAndBeak(*this, art, bodyColour);
    if (isPlayer) playerBodyColour = bodyColour;
    vavo::dress::HatAndHair(*this, art, kRules, bodyColour);
    vavo::dress::Eyes(*this, art, kRules);
    vavo::dress::Costume(*this, art, kRules);
    if (!onlyAppearence) {
        const std::string pose = vavo::dress::PoseName(*this);
        if (view != pose) {
            view = pose;
            vavo::dress::ApplyPose(*this, art, pose);
        }
        // Facing west mirrors the duck; a scene that drew the rig smaller keeps its size (setting
        // x to 1 stretched a duck at 0.38 into a wide, squashed one).
        eng::Vec3 scale = GetObject().LocalScale();
        const float size = scale.x != 0 ? std::abs(scale.x) : 1.0f;
        scale.x = direction == Direction::west ? -size : size;
        GetObject().SetLocalScale(scale);
        if (eye) eye->SetActive(!FacingBack());
    }
    vavo::dress::Tint(eyeTop, eng::HsvToRgb(appearance.eyeHue, 0.8f, 0.8f, false));
    if (animator && currentAnimation == AnimationName::standingSide && mode == Mode::normal &&
        FacingFront() && animator->HasState("StandFront") && !animator->IsInState("StandFront"))
        animator->Play("StandFront");
}

#include "looks/VavoGraphics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
using Holder = VavoGraphicsHolder;

// Hats that sit on top of the hair instead of covering it.
bool HatShowsHair(int hatID) {
    return hatID == 2 || hatID == 26 || hatID == 30;
}

// Ids from outside (an imported profile, another player's duck) are kept inside the list.
template <typename T>
const T* Clamped(const std::vector<T>& list, int id) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(list.size()) - 1))];
}

// The catalogue's palette for a worn item (it matches the shop icons), else the art set's own.
std::vector<eng::Color> WornColours(const Items::Armour* item, const Holder::Worn& worn) {
    if (item && !item->graphics.colours.empty()) return item->graphics.colours;
    return worn.colours;
}

eng::SpriteRenderer* LayerOf(eng::Object* part) {
    return part ? part->Get<eng::SpriteRenderer>() : nullptr;
}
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
    return graphics ? *graphics : Holder::Shared();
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

void VavoGraphics::SetLayer(eng::Object* part, const char* partName, const VavoSprite* sprite) {
    eng::SpriteRenderer* r = LayerOf(part);
    if (!r) {
        eng::Log::Error(eng::LogText("Error updating duck - no ", partName, " found for direction ",
                                     DirectionName(direction)));
        return;
    }
    r->sprite = sprite && *sprite ? sprite->Get() : nullptr;
}

void VavoGraphics::SetLayerViews(eng::Object* part, const char* partName, const Holder::Views& views) {
    const VavoSprite* s = FacingSide() ? &views.side : FacingFront() ? &views.front : &views.back;
    SetLayer(part, partName, s);
}

void VavoGraphics::Tint(eng::Object* part, eng::Color colour) {
    if (eng::SpriteRenderer* r = LayerOf(part)) r->color = colour;
}

void VavoGraphics::DrawBodyAndBeak(eng::Color bodyColour) {
    const Holder& g = Art();
    const bool ow = mode == Mode::overworld;
    if (FacingSide()) {
        SetLayer(body, "body", ow ? &g.overworldBodySide : &g.bodySide);
        SetLayer(beak, "beak", ow ? &g.overworldBeakSide : &g.beakSide);
    } else {
        SetLayer(body, "body", ow ? &g.overworldBodyFront : &g.bodyFront);
        SetLayer(beak, "beak", FacingFront() ? &g.beakFront : nullptr);
    }
    Tint(body, bodyColour);
}

void VavoGraphics::DrawHair(eng::Color bodyColour) {
    const Holder& g = Art();
    const bool ow = mode == Mode::overworld;
    const Holder::List& list = FacingSide()    ? (ow ? g.hairSideOverworld : g.hairSide)
                               : FacingFront() ? (ow ? g.hairFrontOverworld : g.hairFront)
                                               : (ow ? g.hairBackOverworld : g.hairBack);
    if (FacingBack() && g.hairBack.empty()) {
        SetLayer(hair, "hair", nullptr);
    } else if (const VavoSprite* s = Clamped(list, appearance.hairID)) {
        SetLayer(hair, "hair", s);
    }
    Tint(hair, bodyColour);
}

void VavoGraphics::DrawHatAndHair(eng::Color bodyColour) {
    const int id = appearance.hatID;
    const Holder::Worn* worn = id >= 1 ? Art().Hat(id) : nullptr;
    const auto item = id >= 1 ? Items::GetItem<::Hat>(id) : nullptr;
    if (id < 1 || !worn || !item) {
        DrawHair(bodyColour);
        SetLayer(hatTop, "hatTop", nullptr);
        SetLayer(hatBottom, "hatBottom", nullptr);
        return;
    }
    const bool ow = mode == Mode::overworld;
    SetLayerViews(hatTop, "hatTop", ow ? worn->overworldTop : worn->normalTop);
    Tint(hatTop, eng::Color::White());
    SetLayerViews(hatBottom, "hatBottom", ow ? worn->overworldBottom : worn->normalBottom);
    const std::vector<eng::Color> colours = WornColours(item.get(), *worn);
    const eng::Color* c = Clamped(colours, appearance.hatColourID);
    Tint(hatBottom, c ? *c : eng::Color::White());
    SetLayer(hair, "hair", nullptr);
    if (HatShowsHair(id)) DrawHair(bodyColour);
}

void VavoGraphics::DrawEyes() {
    const Holder& g = Art();
    if (hurt || happy) {
        const VavoSprite& front = hurt ? g.eyeTopFrontHurt : g.eyeTopFrontHappy;
        const VavoSprite& side = hurt ? g.eyeTopSideHurt : g.eyeTopSideHappy;
        SetFace(FacingFront() ? front : side);
        return;
    }
    if (blinking) return;
    const bool ow = mode == Mode::overworld;
    const Holder::List& top = FacingSide() ? (ow ? g.eyeTopSideOverworld : g.eyeTopSide)
                                           : (ow ? g.eyeTopFrontOverworld : g.eyeTopFront);
    const Holder::List& bottom = FacingSide() ? (ow ? g.eyeBottomSideOverworld : g.eyeBottomSide)
                                              : (ow ? g.eyeBottomFrontOverworld : g.eyeBottomFront);
    // Eyes have no back lists: from behind they show nothing.
    if (FacingBack()) {
        SetLayer(eyeTop, "eyeTop", nullptr);
        SetLayer(eyeBottom, "eyeBottom", nullptr);
        return;
    }
    if (const VavoSprite* s = Clamped(top, appearance.eyeID)) SetLayer(eyeTop, "eyeTop", s);
    if (const VavoSprite* s = Clamped(bottom, appearance.eyeID)) SetLayer(eyeBottom, "eyeBottom", s);
}

void VavoGraphics::SetFace(const VavoSprite& top) {
    SetLayer(eyeTop, "eyeTop", &top);
    SetLayer(eyeBottom, "eyeBottom", nullptr);
}

void VavoGraphics::DrawCostume() {
    const int id = appearance.costumeID;
    const Holder::Worn* worn = id >= 1 ? Art().Costume(id) : nullptr;
    const auto item = id >= 1 ? Items::GetItem<::Costume>(id) : nullptr;
    if (id < 1 || !worn || !item) {
        SetLayer(costumeTop, "costumeTop", nullptr);
        SetLayer(costumeBottom, "costumeBottom", nullptr);
        return;
    }
    const bool ow = mode == Mode::overworld;
    if (worn->useDifferentTopGraphics) {
        const auto* options =
            Clamped(ow ? worn->overworldTopOptions : worn->normalTopOptions, appearance.costumeColourID);
        if (options)
            SetLayerViews(costumeTop, "costumeTop", *options);
        else
            SetLayer(costumeTop, "costumeTop", nullptr);
        Tint(costumeBottom, eng::Color::White());
    } else {
        SetLayerViews(costumeTop, "costumeTop", ow ? worn->overworldTop : worn->normalTop);
        const std::vector<eng::Color> colours = WornColours(item.get(), *worn);
        const eng::Color* c = Clamped(colours, appearance.costumeColourID);
        Tint(costumeBottom, c ? *c : eng::Color::White());
    }
    SetLayerViews(costumeBottom, "costumeBottom", ow ? worn->overworldBottom : worn->normalBottom);
}

void VavoGraphics::UpdateGraphics(bool onlyAppearence) {
    if (animator) animator->SetInteger("Direction", DirectionToInt(direction));
    if (isPlayer) {
        appearance = SaveData::currentSaveProfile.appearance;
        stats = SaveData::currentSaveProfile.stats;
    }
    const eng::Color bodyColour = Art().BodyColourAt(appearance.bodyColourID).colour;
    DrawBodyAndBeak(bodyColour);
    if (isPlayer) playerBodyColour = bodyColour;
    DrawHatAndHair(bodyColour);
    DrawEyes();
    DrawCostume();
    if (!onlyAppearence) {
        const bool side = FacingSide();
        const std::string pose =
            mode == Mode::overworld ? (side ? "overworldSide" : "overworldFront") : (side ? "side" : "front");
        if (view != pose) {
            view = pose;
            ApplyPose(pose);
        }
        eng::Vec3 scale = GetObject().LocalScale();
        scale.x = direction == Direction::west ? -1.0f : 1.0f;
        GetObject().SetLocalScale(scale);
        if (eye) eye->SetActive(!FacingBack());
    }
    Tint(eyeTop, eng::HsvToRgb(appearance.eyeHue, 0.8f, 0.8f, false));
    if (animator && currentAnimation == AnimationName::standingSide && mode == Mode::normal &&
        FacingFront() && animator->HasState("StandFront") && !animator->IsInState("StandFront"))
        animator->Play("StandFront");
}

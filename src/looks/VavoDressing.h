#pragma once
// How a duck rig is dressed from its look: the layer sprites by facing and mode, the tints, and the
// rig poses. Both generations of the duck drawing (`VavoGraphics` and the older
// `SpecialVavoGraphics`) share this; where they differ, `Rules` says which way a rig goes.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphicsHolder.h"
#include "profile/Items.h"

namespace vavo::dress {

struct Rules {
    // The current drawing lets a few hats show the hair under them; the older one hides it always.
    bool someHatsShowHair = true;
    // The older drawing reports an id that its sprite list lacks; the current one keeps the sprite.
    bool reportMissingListEntries = false;
    // Facing north, worn layers show nothing when the normal-mode back sprite is missing (older
    // drawing), rather than when the current mode's one is.
    bool backNeedsNormalSprite = false;
};

using Holder = VavoGraphicsHolder;

inline bool HatShowsHair(int hatID) {
    return hatID == 2 || hatID == 26 || hatID == 30;
}

// Ids from outside (an imported profile, another player's duck) are kept inside the list.
template <typename T>
const T* Clamped(const std::vector<T>& list, int id) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(list.size()) - 1))];
}

// The catalogue's palette for a worn item (it matches the shop icons), else the art set's own.
inline std::vector<eng::Color> WornColours(const Items::Armour* item, const Holder::Worn& worn) {
    if (item && !item->graphics.colours.empty()) return item->graphics.colours;
    return worn.colours;
}

inline eng::SpriteRenderer* LayerOf(eng::Object* part) {
    return part ? part->Get<eng::SpriteRenderer>() : nullptr;
}

inline void Tint(eng::Object* part, eng::Color colour) {
    if (eng::SpriteRenderer* r = LayerOf(part)) r->color = colour;
}

template <typename Rig>
bool Overworld(const Rig& rig) {
    return static_cast<int>(rig.mode) == 1;
}

template <typename Rig>
void SetLayer(const Rig& rig, eng::Object* part, const char* partName, const VavoSprite* sprite) {
    eng::SpriteRenderer* r = LayerOf(part);
    if (!r) {
        eng::Log::Error(eng::LogText("Error updating duck - no ", partName, " found for direction ",
                                     Rig::DirectionName(rig.direction)));
        return;
    }
    r->sprite = sprite && *sprite ? sprite->Get() : nullptr;
}

// The six-sprite form: one views set of the current mode, and the normal one for the back rule.
template <typename Rig>
void SetLayerViews(const Rig& rig, const Rules& rules, eng::Object* part, const char* partName,
                   const Holder::Views& views, const Holder::Views& normalViews) {
    const VavoSprite* s = rig.FacingSide() ? &views.side : rig.FacingFront() ? &views.front : &views.back;
    if (rig.FacingBack() && rules.backNeedsNormalSprite && !normalViews.back) s = nullptr;
    SetLayer(rig, part, partName, s);
}

// The list form: element `id` of the list for the facing; a failure keeps the sprite.
template <typename Rig>
void SetLayerFromList(const Rig& rig, const Rules& rules, eng::Object* part, const char* partName,
                      const Holder::List& list, int id) {
    if (id >= 0 && id < static_cast<int>(list.size())) {
        SetLayer(rig, part, partName, &list[static_cast<size_t>(id)]);
        return;
    }
    if (rules.reportMissingListEntries) {
        eng::Log::Error(eng::LogText("Error updating duck - no ", partName, " found with id ", id,
                                     " for direction ", Rig::DirectionName(rig.direction)));
        return;
    }
    if (const VavoSprite* s = Clamped(list, id)) SetLayer(rig, part, partName, s);
}

template <typename Rig>
void BodyAndBeak(const Rig& rig, const Holder& g, eng::Color bodyColour) {
    const bool ow = Overworld(rig);
    if (rig.FacingSide()) {
        SetLayer(rig, rig.body, "body", ow ? &g.overworldBodySide : &g.bodySide);
        SetLayer(rig, rig.beak, "beak", ow ? &g.overworldBeakSide : &g.beakSide);
    } else {
        SetLayer(rig, rig.body, "body", ow ? &g.overworldBodyFront : &g.bodyFront);
        SetLayer(rig, rig.beak, "beak", rig.FacingFront() ? &g.beakFront : nullptr);
    }
    Tint(rig.body, bodyColour);
}

template <typename Rig>
void Hair(const Rig& rig, const Holder& g, const Rules& rules, eng::Color bodyColour) {
    const bool ow = Overworld(rig);
    const Holder::List& list = rig.FacingSide()    ? (ow ? g.hairSideOverworld : g.hairSide)
                               : rig.FacingFront() ? (ow ? g.hairFrontOverworld : g.hairFront)
                                                   : (ow ? g.hairBackOverworld : g.hairBack);
    if (rig.FacingBack() && g.hairBack.empty())
        SetLayer(rig, rig.hair, "hair", nullptr);
    else
        SetLayerFromList(rig, rules, rig.hair, "hair", list, rig.appearance.hairID);
    Tint(rig.hair, bodyColour);
}

template <typename Rig>
void HatAndHair(const Rig& rig, const Holder& g, const Rules& rules, eng::Color bodyColour) {
    const int id = rig.appearance.hatID;
    const Holder::Worn* worn = id >= 1 ? g.Hat(id) : nullptr;
    const auto item = id >= 1 ? Items::GetItem<::Hat>(id) : nullptr;
    if (id < 1 || !worn || !item) {
        Hair(rig, g, rules, bodyColour);
        SetLayer(rig, rig.hatTop, "hatTop", nullptr);
        SetLayer(rig, rig.hatBottom, "hatBottom", nullptr);
        return;
    }
    const bool ow = Overworld(rig);
    SetLayerViews(rig, rules, rig.hatTop, "hatTop", ow ? worn->overworldTop : worn->normalTop,
                  worn->normalTop);
    Tint(rig.hatTop, eng::Color::White());
    SetLayerViews(rig, rules, rig.hatBottom, "hatBottom", ow ? worn->overworldBottom : worn->normalBottom,
                  worn->normalBottom);
    const std::vector<eng::Color> colours = WornColours(item.get(), *worn);
    const eng::Color* c = Clamped(colours, rig.appearance.hatColourID);
    Tint(rig.hatBottom, c ? *c : eng::Color::White());
    SetLayer(rig, rig.hair, "hair", nullptr);
    if (rules.someHatsShowHair && HatShowsHair(id)) Hair(rig, g, rules, bodyColour);
}

template <typename Rig>
void Face(const Rig& rig, const VavoSprite& top) {
    SetLayer(rig, rig.eyeTop, "eyeTop", &top);
    SetLayer(rig, rig.eyeBottom, "eyeBottom", nullptr);
}

template <typename Rig>
void Eyes(const Rig& rig, const Holder& g, const Rules& rules) {
    if (rig.hurt || rig.happy) {
        const VavoSprite& front = rig.hurt ? g.eyeTopFrontHurt : g.eyeTopFrontHappy;
        const VavoSprite& side = rig.hurt ? g.eyeTopSideHurt : g.eyeTopSideHappy;
        Face(rig, rig.FacingFront() ? front : side);
        return;
    }
    if (rig.blinking) return;
    // Eyes have no back lists: from behind they show nothing.
    if (rig.FacingBack()) {
        SetLayer(rig, rig.eyeTop, "eyeTop", nullptr);
        SetLayer(rig, rig.eyeBottom, "eyeBottom", nullptr);
        return;
    }
    const bool ow = Overworld(rig), side = rig.FacingSide();
    const Holder::List& top =
        side ? (ow ? g.eyeTopSideOverworld : g.eyeTopSide) : (ow ? g.eyeTopFrontOverworld : g.eyeTopFront);
    const Holder::List& bottom = side ? (ow ? g.eyeBottomSideOverworld : g.eyeBottomSide)
                                      : (ow ? g.eyeBottomFrontOverworld : g.eyeBottomFront);
    SetLayerFromList(rig, rules, rig.eyeTop, "eyeTop", top, rig.appearance.eyeID);
    SetLayerFromList(rig, rules, rig.eyeBottom, "eyeBottom", bottom, rig.appearance.eyeID);
}

template <typename Rig>
void Costume(const Rig& rig, const Holder& g, const Rules& rules) {
    const int id = rig.appearance.costumeID;
    const Holder::Worn* worn = id >= 1 ? g.Costume(id) : nullptr;
    const auto item = id >= 1 ? Items::GetItem<::Costume>(id) : nullptr;
    if (id < 1 || !worn || !item) {
        SetLayer(rig, rig.costumeTop, "costumeTop", nullptr);
        SetLayer(rig, rig.costumeBottom, "costumeBottom", nullptr);
        return;
    }
    const bool ow = Overworld(rig);
    if (worn->useDifferentTopGraphics) {
        const int option = rig.appearance.costumeColourID;
        const auto* options = Clamped(ow ? worn->overworldTopOptions : worn->normalTopOptions, option);
        const auto* normal = Clamped(worn->normalTopOptions, option);
        if (options)
            SetLayerViews(rig, rules, rig.costumeTop, "costumeTop", *options, normal ? *normal : *options);
        else
            SetLayer(rig, rig.costumeTop, "costumeTop", nullptr);
        Tint(rig.costumeBottom, eng::Color::White());
    } else {
        SetLayerViews(rig, rules, rig.costumeTop, "costumeTop", ow ? worn->overworldTop : worn->normalTop,
                      worn->normalTop);
        const std::vector<eng::Color> colours = WornColours(item.get(), *worn);
        const eng::Color* c = Clamped(colours, rig.appearance.costumeColourID);
        Tint(rig.costumeBottom, c ? *c : eng::Color::White());
    }
    SetLayerViews(rig, rules, rig.costumeBottom, "costumeBottom",
                  ow ? worn->overworldBottom : worn->normalBottom, worn->normalBottom);
}

// The rig's seventeen parts by name, in declaration order.
template <typename Rig>
eng::Object* Part(const Rig& rig, const std::string& name) {
    const std::pair<const char*, eng::Object*> parts[] = {{"body", rig.body},
                                                          {"head", rig.head},
                                                          {"hair", rig.hair},
                                                          {"hat", rig.hat},
                                                          {"hatTop", rig.hatTop},
                                                          {"hatBottom", rig.hatBottom},
                                                          {"beak", rig.beak},
                                                          {"eye", rig.eye},
                                                          {"eyeTop", rig.eyeTop},
                                                          {"eyeBottom", rig.eyeBottom},
                                                          {"costume", rig.costume},
                                                          {"costumeTop", rig.costumeTop},
                                                          {"costumeBottom", rig.costumeBottom},
                                                          {"frontLeg", rig.frontLeg},
                                                          {"frontFoot", rig.frontFoot},
                                                          {"backLeg", rig.backLeg},
                                                          {"backFoot", rig.backFoot}};
    for (const auto& [n, o] : parts)
        if (name == n) return o;
    return nullptr;
}

// Applies a named pose of the art set; `rotateFeet` false leaves the feet's rotation alone.
template <typename Rig>
void ApplyPose(const Rig& rig, const Holder& g, const std::string& pose, bool rotateFeet = true) {
    if (auto it = g.poses.find(pose); it != g.poses.end())
        for (const Holder::PoseEntry& e : it->second) {
            eng::Object* part = Part(rig, e.part);
            if (!part) continue;
            if (e.position) part->SetLocalPosition(*e.position);
            if (e.rotation && (rotateFeet || (part != rig.frontFoot && part != rig.backFoot)))
                part->SetLocalRotation(*e.rotation);
            if (e.visible) part->SetActive(*e.visible);
        }
    if (auto it = g.limbSprites.find(pose); it != g.limbSprites.end())
        for (const auto& [name, sprite] : it->second)
            if (eng::SpriteRenderer* r = LayerOf(Part(rig, name))) r->sprite = sprite.Get();
}

template <typename Rig>
std::string PoseName(const Rig& rig) {
    const bool side = rig.FacingSide();
    return Overworld(rig) ? (side ? "overworldSide" : "overworldFront") : (side ? "side" : "front");
}

}  // namespace vavo::dress

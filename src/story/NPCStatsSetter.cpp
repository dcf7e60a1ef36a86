/*
 * Turns the hue of a painted map into levels, weapons, prizes and coin values. Awake picks one map
 * from the profile's route and publishes the setter through the static instance, which SetStats
 * and SetCoinValue need; without it they change nothing. Both take a world position through
 * WorldToPixelPoint and HueAt to a hue, then apply the small rule functions to it. Without a
 * usable map the hue is 0 everywhere, so the rules still give their lowest results.
 */
#include "story/NPCStatsSetter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Round.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/OverworldCoin.h"
#include "profile/SaveData.h"
#include "story/NPC.h"

namespace {
// The constant exists for its initialiser, which installs the hook during static initialisation,
// before any scene is built. Coins can then reach the setter without including it.
[[maybe_unused]] const bool g_coinHook = [] {
    NPCStatsSetterState::setCoinValue = [](OverworldCoin& coin) { NPCStatsSetter::SetCoinValue(&coin); };
    return true;
}();

void BuildSetter(eng::Engine& e) {
    e.CreateObject("Difficulty Map")->AddBehaviour<NPCStatsSetter>();
}

// Equal ends, as in an area of no width, give 0 instead of a division by zero.
float InverseLerp01(float a, float b, float v) {
    return a == b ? 0.0f : eng::Clamp01((v - a) / (b - a));
}
}  // namespace

// x and y are the centre, so the default area runs from (-127.5, -10) to (127.5, 170).
eng::Vec2 NPCStatsSetter::Min(const eng::Rect& r) {
    return {r.x - r.width / 2, r.y - r.height / 2};
}

eng::Vec2 NPCStatsSetter::Max(const eng::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

const std::string& NPCStatsSetter::MapFor(bool wentLeft, bool flyFirst) const {
    if (flyFirst) return wentLeft ? leftFly : rightFly;
    return wentLeft ? leftSwim : rightSwim;
}

void NPCStatsSetter::Awake() {
    instance = eng::Ref<NPCStatsSetter>(this);
    const auto& profile = SaveData::currentSaveProfile;
    const std::string& path = MapFor(profile.wentLeft, profile.flyFirst);
    texture = eng::Sprites::LoadTexture(path, true);
    // The engine's placeholder picture is refused too, since its colours would otherwise be read
    // as difficulty.
    if (!texture || texture == eng::Sprites::Missing()->texture || !texture->IsReadable()) {
        eng::Log::Error("NPCStatsSetter: expected a readable difficulty map at assets/" + path +
                        ".png; found none, so every NPC stands at level 0 and every coin is worth 1");
        texture = nullptr;
    }
}

// Clears the reference only if it is still this setter's, so a newer one stays published.
void NPCStatsSetter::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// The centre (0, 80) of the default area gives 0.5 on both axes and so pixel (50, 50). Points
// outside the area take the nearest edge.
NPCStatsSetter::PixelPoint NPCStatsSetter::WorldToPixelPoint(eng::Vec2 point) const {
    const eng::Vec2 lo = Min(worldRect), hi = Max(worldRect);
    const float u = InverseLerp01(lo.x, hi.x, point.x);
    const float v = InverseLerp01(lo.y, hi.y, point.y);
    return {eng::RoundHalfEvenToInt(u * kPixels), eng::RoundHalfEvenToInt(v * kPixels)};
}

float NPCStatsSetter::Hue(eng::Color colour, const std::string& what) {
    const eng::Hsv hsv = eng::RgbToHsv(colour);
    if (hsv.v < 0.5f) eng::Log::Error("ERROR - Failed setting duck levels (" + what + ")");
    return hsv.h;
}

float NPCStatsSetter::HueAt(eng::Vec2 point, const std::string& what) const {
    if (!texture) return 0;
    const PixelPoint p = WorldToPixelPoint(point);
    // The 101 sample positions spread over the texture, whatever its size.
    const auto texel = [](int pixel, int size) {
        // Samples the middle of each of the 101 steps: on a texture 256 wide, pixel 50 gives 50.5
        // * 256 / 101 = 128 and pixel 100 gives 254. The clamp keeps the index inside the texture.
        return std::clamp(static_cast<int>((pixel + 0.5f) * size / (kPixels + 1)), 0, size - 1);
    };
    return Hue(texture->GetPixel(texel(p.x, texture->Width()), texel(p.y, texture->Height())), what);
}

// Levels run from 0 to 105; halves round to the even number, so a hue of 0.5 gives 52.5 and level
// 52.
int NPCStatsSetter::LevelFor(float hue) {
    return eng::RoundHalfEvenToInt(hue * 105);
}

int NPCStatsSetter::WeaponFor(int npcId, float hue) {
    // A hue of exactly 1 would reach past the last band (ids 26 to 30 are rewards, not NPC arms).
    const int band = std::clamp(static_cast<int>(std::floor(hue * 5)), 0, 4);
    return ((npcId % 5) + 5) % 5 + 5 * band + 1;
}

// Runs evenly from 20 to 200 coins; a hue of 0.5 pays 110.
int NPCStatsSetter::CoinPrizeFor(float hue) {
    return eng::RoundHalfEvenToInt(20 + (200 - 20) * hue);
}

// Yields 1 to 5, or 6 to 10 for a battle item: hue 0.5 gives 3 or 8.
int NPCStatsSetter::ConsumableFor(float hue, int objective, bool wentLeft) {
    // A hue of 0 (also every white or grey pixel) would name consumable 0, which does not exist.
    const int c = std::max(1, static_cast<int>(std::ceil(hue * 5)));
    bool battleItem = wentLeft;
    if (objective >= 5) {
        // The large factor makes the fraction jump between nearly equal hues, which mixes the two
        // kinds yet gives the same hue the same answer each time.
        const float scattered = hue * 3812903.75f;
        battleItem = scattered - std::floor(scattered) > 0.5f;
    }
    return battleItem ? c + 5 : c;
}

int NPCStatsSetter::CoinValueFor(float hue) {
    return hue < 0.5f ? 1 : (hue < 0.8f ? 5 : 10);
}

void NPCStatsSetter::SetStats(NPC* npc) {
    NPCStatsSetter* setter = instance.Get();
    if (!npc || !setter) return;
    const std::string what = "NPC " + std::to_string(npc->id);
    const float h = setter->HueAt(npc->GetObject().Position().xy(), what);

    npc->stats.SetLevels(LevelFor(h));
    // The adjustment works on the levels from the map, so it has to follow SetLevels.
    npc->stats = npc->statsAdjustment.Apply(npc->stats);

    VavoGraphics* graphics = npc->vavoGraphics;
    if (!graphics) {
        eng::Log::Warning("Had an issue with setting NPC weapon (" + what + " has no drawn duck)");
    } else if (graphics->appearance.weaponID == 0) {
        VavoAppearance look = graphics->appearance;
        look.weaponID = WeaponFor(npc->id, h);
        graphics->SetAppearance(look);
    }

    // A coin prize already in the list keeps the whole list as it is: neither coins nor a
    // consumable are added.
    for (const NPC::Prize& prize : npc->prizes)
        if (prize.type == NPC::PrizeType::coins) return;
    npc->prizes.emplace_back(CoinPrizeFor(h));
    const auto& profile = SaveData::currentSaveProfile;
    NPC::Prize item;
    item.type = NPC::PrizeType::item;
    item.itemType = ItemType::Consumable;
    item.itemId = ConsumableFor(h, profile.currentObjectiveID, profile.wentLeft);
    npc->prizes.push_back(item);
}

void NPCStatsSetter::SetCoinValue(OverworldCoin* coin) {
    NPCStatsSetter* setter = instance.Get();
    if (!coin || !setter || coin->ovveride || coin->jelly) return;
    const float h = setter->HueAt(coin->GetObject().Position().xy(), "coin " + coin->CoinID());
    coin->value = CoinValueFor(h);
    coin->ShowValue();
}

ENG_REGISTER(NPCStatsSetter, void, [](eng::TypeBuilder<NPCStatsSetter>& t) {
    t.Field("leftSwim", &NPCStatsSetter::leftSwim)
        .Field("rightSwim", &NPCStatsSetter::rightSwim)
        .Field("leftFly", &NPCStatsSetter::leftFly)
        .Field("rightFly", &NPCStatsSetter::rightFly)
        .Field("worldRect", &NPCStatsSetter::worldRect);
})

// Before the NPCs, so every NPC and coin of the scene reads the same map.
ENG_OVERWORLD_PART("Difficulty Map", BuildSetter);

#pragma once
// How hard the world is, painted: a small picture laid over the whole overworld whose colour hue
// under a point says how strong the NPCs there are, what they pay when beaten and what the loose
// coins are worth. Four pictures exist, one per route through the story (the bridge crossed first
// and the first training chosen), so each region gets harder the later that route visits it.
// One setter lives in the overworld scene; NPCs and coins read it as they start.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "story/NPCStatsSetterState.h"

namespace eng {
class Texture;
}
class NPC;
class OverworldCoin;

class NPCStatsSetter : public eng::Behaviour, public NPCStatsSetterState {
    ENG_BEHAVIOUR(NPCStatsSetter)
  public:
    // The four maps, as texture paths under assets/; "left" is the profile's wentLeft, "Fly" its
    // flyFirst.
    std::string leftSwim = "Difficulty/Left Swim";
    std::string rightSwim = "Difficulty/Right Swim";
    std::string leftFly = "Difficulty/Left Fly";
    std::string rightFly = "Difficulty/Right Fly";
    // The world area the maps cover; x and y are its centre.
    eng::Rect worldRect{0, 80, 255, 180};

    static inline eng::Ref<NPCStatsSetter> instance;
    // The map chosen for this profile when the setter was made; null when it could not load.
    std::shared_ptr<eng::Texture> texture;

    // The pixel grid the maps are read on: 0 to 100 on both axes, whatever the texture's size.
    static constexpr int kPixels = 100;
    struct PixelPoint {
        int x = 0, y = 0;
        bool operator==(const PixelPoint&) const = default;
    };

    // Level, weapon and prizes from the map under the NPC (nothing without an NPC or a setter).
    static void SetStats(NPC* npc);
    // A loose coin's value and look from the map under it (not for overridden or jelly coins).
    static void SetCoinValue(OverworldCoin* coin);

    // The hue (0 to 1) of a colour; a dark colour is reported against `what` and used anyway.
    static float Hue(eng::Color colour, const std::string& what);
    PixelPoint WorldToPixelPoint(eng::Vec2 point) const;
    static eng::Vec2 Min(const eng::Rect& rect);
    static eng::Vec2 Max(const eng::Rect& rect);
    // The hue of the chosen map at a world point (0 when no map loaded).
    float HueAt(eng::Vec2 point, const std::string& what) const;

    // The rules of the map, hue by hue.
    static int LevelFor(float hue);
    static int WeaponFor(int npcId, float hue);
    static int CoinPrizeFor(float hue);
    static int ConsumableFor(float hue, int objective, bool wentLeft);
    static int CoinValueFor(float hue);
    // Which of the four maps a profile reads.
    const std::string& MapFor(bool wentLeft, bool flyFirst) const;

    void Awake() override;
    void OnDestroy() override;
};

#pragma once
// The "Prize" scene: a closed chest that pays out `Overworld::currentPrizes`. The first press pays
// coins, jelly coins and tickets into the live profile, shakes the chest open and sends every prize
// up to its place; items join the inventory as their prize rises. The next press goes back.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vec.h"
#include "story/NPC.h"

namespace eng {
class ParticleSystem;
class Text;
}  // namespace eng
class MultiAnimate;

class Prize : public eng::Behaviour {
    ENG_BEHAVIOUR(Prize)
  public:
    // The places of n prizes, in list order.
    struct Position {
        std::vector<eng::Vec2> Positions;
    };

    static constexpr const char* kPrizeTemplate = "Prize Object";

    std::vector<Position> positions;          // element n - 1 is the layout for n prizes
    std::vector<eng::SpriteRef> coinSprites;  // by coin tier: bronze, silver, gold
    eng::SpriteRef jellyCoinSprite;
    eng::SpriteRef arcadeTicketSprite;
    bool opened = false;
    eng::Object* closedChest = nullptr;
    eng::Object* openChest = nullptr;
    eng::Object* spotlight = nullptr;
    eng::Object* chestLight = nullptr;
    eng::TemplateRef prizePrefab{kPrizeTemplate};
    eng::Object* nextButton = nullptr;
    eng::ParticleSystem* confetti = nullptr;
    eng::ParticleSystem* glows = nullptr;
    MultiAnimate* chestShake = nullptr;
    MultiAnimate* shadow = nullptr;
    eng::Gradient coinColours;
    std::vector<eng::Gradient> itemColours;  // by item band, itemId / 5
    eng::Text* instructions = nullptr;
    eng::AnimationCurve vibrationCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);

    void Start() override;
    void Update() override;

    // Pays the list into the profile and puts the coins back as gold, silver and bronze prizes.
    void CoinSort();
    eng::Routine OpenAnimation();
    void Next();

    // The glow colours of the list: the first existing item's band, else the coin colours.
    const eng::Gradient& GlowColours() const;
    // The authored layout for n prizes, or a computed row when none was authored.
    std::vector<eng::Vec2> LayoutFor(int n) const;
    static std::vector<eng::Vec2> RowLayout(int n);

  private:
    eng::Object* MakePrizeObject(int index, eng::Vec2 at);
};

// One prize shown: it rises from under the chest to its place and, for an item, hands it over.
class PrizeObject : public eng::Behaviour {
    ENG_BEHAVIOUR(PrizeObject)
  public:
    eng::Vec3 finalPosition;
    eng::Vec3 startPosition;
    int id = 0;           // the prize's index in Overworld::currentPrizes
    std::string caption;  // what its text says, before it is sized for the world label

    static constexpr float kIconSize = 1.6f;

    void Start() override;
    eng::Routine Animate();

  private:
    void ShowPrize(const NPC::Prize& prize);
};

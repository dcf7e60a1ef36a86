#pragma once
// An NPC of the overworld: it finds its dialogue by id, takes its type from the dialogue's kind,
// wears an icon, turns to the duck next to it and speaks through the big box or a bubble. When it
// opens the big box it hands itself over as the opponent of a race or battle.
#include <string>
#include <vector>

#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "profile/ItemType.h"
#include "profile/Skills.h"
#include "profile/VavoStats.h"

namespace eng {
class Animator;
}
class Dialogue;
class VavoGraphics;

class NPC : public eng::Behaviour {
    ENG_BEHAVIOUR(NPC)
  public:
    enum class PrizeType : int { coins = 0, item = 1, jellyCoin = 2, arcadeTicket = 3 };
    enum class Type : int {
        normal = 0,
        race = 1,
        battle = 2,
        boss = 3,
        quest = 4,
        shop = 5,
        training = 6,
        vozez = 7
    };

    // One reward.
    struct Prize {
        PrizeType type = PrizeType::coins;
        int amount = 0;  // coins in bronze units, or a number of tickets
        ItemType itemType = ItemType::Weapon;
        int itemId = 0;
        int coinTier = 0;  // 0 bronze, 1 silver, 2 gold: set on the coins the prize chest splits out
        ENG_RECORD(type, amount, itemType, itemId)

        Prize() = default;
        explicit Prize(int coinAmount) : amount(coinAmount) {}

        // The reward's display text ("3 Silver Coins", "Jelly Coin", an item's name).
        std::string ToString() const;
        // An item's catalogue icon, else the coin, jelly coin or ticket sprite.
        eng::SpriteRef GetIcon() const;
    };

    // The icon above the head. Its look and states grow with the NPC.
    struct Icon {
        void SetUpNoIcon();
        void SetUpMasterIcon();
        void SetupTrainingIcon(Skills::Skill skill);
    };

    Icon icon;
    VavoGraphics* vavoGraphics = nullptr;
    eng::Animator* animator = nullptr;
    bool turning = false;
    int id = 0;
    eng::AssetPtr<Dialogue> dialogue;
    bool readyToSpeak = true;
    bool interruptCurrentDialogue = false;
    bool overrideName = false;
    std::string npcName;
    Type type = Type::normal;
    VavoStats stats;
    std::vector<Prize> prizes;
    bool moveAfterBeaten = false;
    eng::Vec3 amountToMove;
    Battle::ArenaType battleArena = Battle::ArenaType::grasslands;
    Race::AreaType raceArea = Race::AreaType::grasslands;
    bool interactable = true;
    bool autoSpeak = false;
    bool onScreen = false;
    float i = 0;

    void Start() override;
    void Update() override;
    // Stops the duck, hands this NPC over and speaks (big box or bubble).
    virtual void SetupAndSpeak();
    virtual void Speak(const eng::AssetPtr<Dialogue>& dialogue);

    // Copies this NPC's looks into the big box's portrait.
    void UpdateBigDialogueDG();
};

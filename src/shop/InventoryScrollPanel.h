#pragma once
// The bag's item panel: the owned items of one kind (weapons, hats, costumes, consumables, quest
// items) as tiles four to a row, and the chosen item's details: its stats with the mastery bonus
// the battle applies, its mastery, and the buttons to equip it, use it or look at it.
#include <optional>
#include <string>
#include <vector>

#include "core/ui/MessageInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/InventoryScrollPanelState.h"
#include "shop/ItemIcon.h"

class InventoryScrollPanel : public eng::Behaviour, public InventoryScrollPanelState {
    ENG_BEHAVIOUR(InventoryScrollPanel)
  public:
    static constexpr const char* kTabs[5] = {"weapons", "hats", "costumes", "consumables", "quest items"};
    static constexpr int kDigTool = 24, kStrengthPotion = 11;

    struct StatDetails {
        eng::ObjectRef gameObject;
        eng::Ref<eng::Image> icon;
        eng::Ref<eng::Text> stat;
    };
    // One spot of the treasure trail: where to dig, the clue it needs and what it turns up.
    struct DigSpot {
        float xMin, xMax, yMin, yMax;
        int needs, gives;
    };
    static constexpr DigSpot kDigSpots[3] = {
        {-18, -16, 96, 98, 8, 9}, {-56, -54, 14, 15, 9, 10}, {82, 84, 34, 36, 10, 27}};

    eng::ObjectRef equipButton, useButton, viewButton, masteredContainer, main, intro, content, scrollbar;
    eng::Ref<eng::Text> name, description, mastery, mastery100, equip, inventoryEmpty;
    eng::Ref<eng::Image> masteryBar;
    ItemIcon icon;
    std::vector<eng::Ref<eng::Image>> tabs;
    eng::Color equippedColour{0.36f, 0.76f, 0.35f, 1}, unequippedColour{1.0f, 0.65f, 0.17f, 1};
    eng::Color tabSelectedColour{1.0f, 0.65f, 0.17f, 1}, tabNotSelectedColour{0.86f, 0.8f, 0.68f, 1};
    StatDetails attack, special, defence, weakness, resistance;
    std::optional<Items::OwnedItem> item;
    int currentTab = 0;
    bool closing = false;

    static eng::Vec2 TilePosition(int i);
    static float ScrollHeight(int tiles);
    // The stat texts the details show.
    static std::string AttackText(const Weapon& weapon, bool special, bool mastered);
    static std::string DefenceText(const Items::Armour& armour, bool mastered);
    static std::string MasteryText(float mastery);
    static float MasteryBarWidth(float mastery) { return mastery * 395; }
    // The trail spot under the duck that the owned clues allow, or null.
    static const DigSpot* DigSpotAt(eng::Vec2 at);

    void Init(const std::string& tab);
    void SelectTab(int id);
    // A tile of the bag was chosen: its entry and its border's colour.
    virtual void PrepareDetails(const Items::OwnedItem& item, eng::Color borderColor);
    void ShowDetails();
    void UpdateEquippedState();
    void Equip();
    void Use();
    void ShowViewableItem();
    // A photo, map, scroll or clue over everything, until a press.
    static void ShowUpClose(const Items::Item& item);
    void HideExtraViewButton();
    std::vector<eng::Object*> Tiles() const;

    void OnEnable() override;
    void LateUpdate() override;

    // The notice of a strength potion drunk at `level`, giving `newLevel`.
    static std::shared_ptr<MessageInfo> PotionNotice(int level, int newLevel);

  private:
    void UseDigTool();
    void UseStrengthPotion();
};

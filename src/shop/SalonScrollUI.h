#pragma once
// The dye shop: the duck's own hats and costumes as tiles, a live portrait of the duck wearing the
// piece chosen, and the piece's colours to step through with two arrows or pick from the paint
// splats. The colour shown sells for a flat 50 coins. It runs while the game's time is stopped.
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Color.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/ItemIcon.h"

class AvatarGenerator;
class VavoGraphics;

class SalonScrollUI : public eng::Behaviour {
    ENG_BEHAVIOUR(SalonScrollUI)
  public:
    static constexpr int kPrice = 50;
    static constexpr const char* kPriceText = "<sprite=2> 5";

    struct PaintSplat {
        eng::Ref<eng::Image> splat, highlight, checkMark;
    };

    UIAnimationGroup animationGroup;
    std::vector<PaintSplat> paintSplats;
    std::string itemPrefab = "Inventory Item";
    eng::ObjectRef content, scrollbar;
    eng::ObjectRef ownedButton, buyButton, coinPrice, topIcon;
    eng::Ref<eng::Text> name, helpText, inventoryEmpty, yourCoins;
    ItemIcon icon;
    eng::Ref<eng::Image> paintbrush;
    eng::Ref<AvatarGenerator> avatarGenerator;
    Items::OwnedItem currentItem;
    eng::Ref<VavoGraphics> avatarDG;
    float rainbow = 0;
    int costumeColID = 0;
    static inline bool changingHat = false;
    static inline bool uiOpen = false, open = false;
    static inline eng::ObjectRef currentItemGameObject;
    Items::OwnedItem item;
    eng::AssetPtr<Items::Armour> currentShopItem;

    // Tile i of the list: four to a row, each row 8 further left than the one above.
    static eng::Vec2 TilePosition(int i);
    // How far the list scrolls for n tiles (0 while they fit).
    static float ScrollHeight(int tiles);
    // The colour after `from` in a table of `count` colours, stepping right or left round the table.
    static int StepColour(int from, int count, bool right);

    void PrepareDetails(const Items::OwnedItem& _item, eng::Color borderColor);
    void changeColourButton(bool right);
    void SetColour(int id);
    void Purchase();
    void Close();
    void Kill();
    // The number of colours the chosen piece has (six unless its catalogue entry says otherwise).
    int ColourCount() const;
    // The tiles made, in list order.
    std::vector<eng::Object*> Tiles() const;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowColourOnPortrait();
    eng::Color PieceColour(int colour) const;
    bool closing_ = false;
};

#pragma once
// The grid shop a keeper opens: the goods of its kind that the duck's level has reached, four to
// a row and dearest first, the details of the one chosen, and the buy button, all at twice the
// catalogue price. It runs while the game's time is stopped and starts it again when it closes.
#include <string>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Color.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/ItemIcon.h"
#include "shop/ShopListing.h"
#include "shop/ShopState.h"

class GamepadSelectable;
class HoverEffects;

class Shop : public eng::Behaviour, public ShopState {
    ENG_BEHAVIOUR(Shop)
  public:
    static constexpr const char* kTileTemplate = "Shop Item";

    // The details panel of the chosen item.
    struct ItemDetails {
        eng::ObjectRef gameObject, weaponStats, armourStats, weakness, resistance;
        eng::Ref<eng::Text> price, name, description, stock, defence, attack, special, buttonLabel;
        ItemIcon picture;
        eng::Ref<eng::Image> attackIcon, specialIcon, weaknessIcon, resistanceIcon, tick;
        eng::Ref<HoverEffects> buy;
        eng::Ref<GamepadSelectable> buySelectable;
        std::string fire = "Battle/Elements/Fire", water = "Battle/Elements/Water",
                    ice = "Battle/Elements/Ice", electricity = "Battle/Elements/Electricity",
                    normal = "Battle/Elements/None";

        // The element's icon sprite name, or "" for a value outside the elements.
        std::string ElementToIcon(Items::Element element) const;
        void ShowWeapon(const Weapon& weapon);
        void ShowArmour(const Items::Armour& armour);
        void ShowConsumable();
    };

    ItemDetails itemDetails;
    eng::ObjectRef intro;
    std::string itemPrefab = kTileTemplate;
    eng::ObjectRef scrollbar;
    static inline eng::Ref<Shop> instance;
    eng::Ref<eng::Text> title, yourCoins;
    eng::ObjectRef scrollPanel;  // the tiles' parent
    eng::Color availableColour{0.36f, 0.76f, 0.35f, 1}, unavailableColour{0.6f, 0.55f, 0.52f, 1};
    UIAnimationGroup animationGroup;
    eng::AssetPtr<Items::ShopItem> selectedItem;
    bool buying = false;

    void PopulateShop(const shop_listing::ShopItems& items);
    void ShowDetails(const eng::AssetPtr<Items::ShopItem>& item);
    // Enough coins and something left to sell.
    bool available() const;
    void Buy();
    void CloseButton();
    void Close();
    // The tiles made, in grid order.
    std::vector<eng::Object*> Tiles() const;
    // How many the shop may still sell of the chosen item (never below 0).
    int SelectedStock() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Routine BuyAnimation();
    bool closing_ = false;
};

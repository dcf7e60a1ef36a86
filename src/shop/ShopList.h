#pragma once
// The older shop panel: a list of item names with the chosen item's details, a buy button, and
// the bought item's icon flying to the bag. It keeps its own shop kinds and level window and sells
// consumables without a stock limit. Nothing in the game opens it; its template still works.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "shop/ItemIcon.h"

class ShopList : public eng::Behaviour {
    ENG_BEHAVIOUR(ShopList)
  public:
    enum class ShopType : int {
        weapon = 0,
        costume = 1,
        battleItem = 2,
        raceItem = 3,
        consumable = 4,
        dye = 5,
        salon = 6
    };

    static constexpr const char* kTemplate = "Shop List";
    static constexpr const char* kRowTemplate = "Shop List Row";
    static constexpr const char* kFlyingIconTemplate = "Shop List Flying Icon";

    static inline ShopType type = ShopType::weapon;
    std::string ItemNamePrefab = kRowTemplate;
    eng::ObjectRef scrollContents, startPoint, initialScreen, mainScreen;
    eng::Ref<eng::Image> buyButton;
    eng::ObjectRef oos, inventory;
    std::string purchaseSprite = kFlyingIconTemplate;
    ItemIcon mainIcon;
    std::vector<eng::AssetPtr<Items::ShopItem>> itemsList;
    eng::AssetPtr<Items::ShopItem> selectedItem;
    std::vector<eng::AssetPtr<Items::ShopItem>> currentItemsList;
    eng::Ref<eng::Text> selectedItemName, description, details, itemPrice, playerCoins, inBag;
    bool alreadyhidden = false, animationRunning = false;
    eng::AnimationCurve x, y, scale;
    eng::Color originalColor = eng::Color::White();
    float animateTimer = 0;

    // The rows' items for a kind of shop and an average level.
    static std::vector<eng::AssetPtr<Items::ShopItem>> Listed(
        ShopType type, float averageLevel, const std::vector<eng::AssetPtr<Items::Item>>& catalogue);
    // Row b's local position.
    static eng::Vec2 RowPosition(int b);
    // The details text of an item ("Power: +12\nSpecial: +25\nElement: ...").
    static std::string DescriptionText(const Items::ShopItem& item);
    // The colour tag of an item's element (its resistance or weakness for armour).
    static std::string GetColour(const Items::ShopItem* item, bool resist);
    static bool OutOfStock(const Items::ShopItem* item);
    template <typename T>
    static int GetQuantity(int id) {
        return Items::GetCountInInventory<T>(id);
    }

    void FillWithCorrectItems();
    void MakeList();
    void HideInitialScreen();
    void SelectItem(int id, const std::string& name);
    void Purchase();
    void CheckIfOOS();
    void StopVavo();
    void ReturnDialogueAndVavoMovement();
    void DestroySelf();
    // How far the list scrolls (100 per row past the sixth).
    float ScrollHeight() const;

    void Start() override;
    // The back or menu input closes the panel, as its CLOSE button does.
    void Update() override;

  private:
    eng::Routine PerformAnimate();
    eng::Routine DestroyAfter(float seconds);
    int InBag(const Items::ShopItem& item) const;
    float scrollHeight_ = 0;
    bool closing_ = false;
};

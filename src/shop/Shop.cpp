/*
 * Runs the shop screen: it lists goods for the shop's type and the player's level, shows the
 * chosen one and sells it. Start fills the list through PopulateShop, and ShowDetails sets
 * selectedItem, on which stock, price and Buy all depend. Update rewrites purse, stock and button
 * each frame, so Buy changes only the data and starts the tick animation. The buying flag links
 * the two: while it is set, further purchases are refused and the button label belongs to the
 * animation. CloseButton animates the screen out, then Close restores time and destroys it.
 */
#include "shop/Shop.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Coins.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "shop/ShopItem.h"

namespace {
void SetActive(const eng::ObjectRef& o, bool active) {
    if (eng::Object* object = o.Get()) object->SetActive(active);
}
void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.Get()) t->text = text;
}
void SetIcon(const eng::Ref<eng::Image>& image, const std::string& sprite) {
    // An empty name clears the picture instead of asking the loader for it.
    if (eng::Image* i = image.Get()) i->sprite = sprite.empty() ? nullptr : eng::Sprites::Load(sprite);
}
// Gives the saved coins by reference, so Buy's subtraction needs no write back.
int& Purse() {
    return SaveData::currentSaveProfile.coins;
}
}  // namespace

// Gives the sprite name set for the element; none has an icon too, the normal one. The return
// after the switch covers values outside the enum.
std::string Shop::ItemDetails::ElementToIcon(Items::Element element) const {
    switch (element) {
        case Items::Element::none:
            return normal;
        case Items::Element::water:
            return water;
        case Items::Element::ice:
            return ice;
        case Items::Element::fire:
            return fire;
        case Items::Element::electricity:
            return electricity;
    }
    return "";
}

void Shop::ItemDetails::ShowWeapon(const Weapon& weapon) {
    SetActive(weaponStats, true);
    SetActive(armourStats, false);
    // Shows the total of all hits, not the damage of one: 10 damage over 3 hits is listed as 30.
    // The special attack has its own hit count.
    SetText(attack, shop_listing::Plus(weapon.damage * static_cast<float>(weapon.attackHitCount)));
    SetText(special,
            shop_listing::Plus(weapon.specialDamage * static_cast<float>(weapon.specialAttackHitCount)));
    SetIcon(attackIcon, ElementToIcon(weapon.element));
    SetIcon(specialIcon, ElementToIcon(weapon.specialElement));
}

void Shop::ItemDetails::ShowArmour(const Items::Armour& armour) {
    SetActive(weaponStats, false);
    SetActive(armourStats, true);
    const float percent = ExtensionMethods::Round(armour.protection * 100, 1);
    // Protection is a fraction, so 0.25 reads as +25%. The cast drops whatever fraction is left
    // after rounding.
    SetText(defence, "+" + std::to_string(static_cast<int>(percent)) + "%");
    // An element of none hides the whole row, so its icon is left untouched.
    SetActive(resistance, armour.resistance != Items::Element::none);
    if (armour.resistance != Items::Element::none) SetIcon(resistanceIcon, ElementToIcon(armour.resistance));
    SetActive(weakness, armour.weakness != Items::Element::none);
    if (armour.weakness != Items::Element::none) SetIcon(weaknessIcon, ElementToIcon(armour.weakness));
}

void Shop::ItemDetails::ShowConsumable() {
    SetActive(weaponStats, false);
    SetActive(armourStats, false);
}

void Shop::Awake() {
    // The latest shop to wake takes the slot; OnDestroy gives it up only if it still holds it.
    instance = eng::Ref<Shop>(this);
    if (auto* canvas = GetObject().Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
}

void Shop::Start() {
    // Released in OnDestroy, so the hold ends however the screen is removed.
    OverworldVavoState::HoldForMenu(true);
    SetActive(itemDetails.gameObject, false);
    SetActive(intro, true);
    // A type without a title lists nothing, yet the screen still opens and can be closed.
    if (std::optional<std::string> name = shop_listing::Title(type)) {
        SetText(title, *name);
        PopulateShop(shop_listing::Listed(type, Player::GetAverageLevel(), Items::items()));
    }
    StartRoutine(animationGroup.Animate(true, nullptr, false));
}

// Tiles are made in the order Ordered returns, and that index sets both the position and the first
// focus. Without a scroll panel there is nowhere to put them, so it stops early.
void Shop::PopulateShop(const shop_listing::ShopItems& items) {
    eng::Object* parent = scrollPanel.Get();
    if (!parent) {
        eng::Log::Error("Shop: expected a scroll panel for the tiles, found none; the shop lists nothing");
        return;
    }
    const shop_listing::ShopItems ordered = shop_listing::Ordered(items);
    for (size_t i = 0; i < ordered.size(); ++i) {
        eng::Object* tile = eng::Templates::Instantiate(itemPrefab, parent);
        if (!tile) return;
        tile->name = "Tile " + ordered[i]->name;
        if (auto* rect = tile->Get<eng::RectTransform>())
            rect->anchoredPosition = shop_listing::TilePosition(static_cast<int>(i));
        GamepadSelectable* selectable = tile->Get<GamepadSelectable>();
        // The tile needs a selectable for gamepad focus, so one is added when the prefab has none.
        if (!selectable) selectable = kit::MakeSelectable(tile);
        if (auto* shopItem = tile->Get<ShopItem>()) shopItem->Init(ordered[i]);
        if (i == 0)
            StartRoutine(GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(selectable), 0.2f));
    }
    // With eight items or fewer the bar is faded to a fifth of full opacity and cannot be dragged.
    if (items.size() <= 8)
        if (eng::Object* bar = scrollbar.Get()) {
            if (auto* drag = bar->Get<ScrollbarDL>()) drag->Disable();  // paddle at the top, dragging off
            for (eng::Image* image : bar->GetAllInChildren<eng::Image>(true)) image->color.a = 0.2f;
        }
    if (auto* panel = parent->GetInParent<VavoDesignerScrollPanel>())
        if (panel->Started()) panel->Init(true);
}

std::vector<eng::Object*> Shop::Tiles() const {
    std::vector<eng::Object*> tiles;
    if (eng::Object* parent = scrollPanel.Get())
        for (eng::Object* child : parent->Children())
            if (child->Get<ShopItem>()) tiles.push_back(child);
    return tiles;
}

int Shop::SelectedStock() const {
    // A count below zero is shown and treated as sold out, and no selection counts as 0.
    return selectedItem ? std::max(0, Items::GetStockCount(*selectedItem)) : 0;
}

bool Shop::available() const {
    // The selection is tested first because Price needs an item. Coins equal to the price are
    // enough.
    return selectedItem && Purse() >= shop_listing::Price(*selectedItem) && SelectedStock() > 0;
}

void Shop::ShowDetails(const eng::AssetPtr<Items::ShopItem>& item) {
    if (!item) {
        eng::Log::Warning("Shop: a tile without an item was chosen; the details stay as they were");
        return;
    }
    SetActive(itemDetails.gameObject, true);
    SetActive(intro, false);
    // Must be set before the stock text below, because SelectedStock reads selectedItem and not
    // the parameter.
    selectedItem = item;
    // Weapon and armour are tried in turn, and whatever is neither gets the layout without stats.
    if (const Weapon* weapon = item->As<Weapon>())
        itemDetails.ShowWeapon(*weapon);
    else if (const Items::Armour* armour = item->As<Items::Armour>())
        itemDetails.ShowArmour(*armour);
    else
        itemDetails.ShowConsumable();
    SetText(itemDetails.name, item->name);
    SetText(itemDetails.description, item->description);
    SetText(itemDetails.price, Coins::GetCoinString(shop_listing::Price(*item), false));
    SetText(itemDetails.stock, shop_listing::StockText(SelectedStock()));
    itemDetails.picture.ShowBorder(*item);
    itemDetails.picture.Show(*item);
    eng::Log::Info("selecting default");
    StartRoutine(GamepadSelectionController::Select(itemDetails.buySelectable, 0.1f));
}

void Shop::Update() {
    SetText(yourCoins, Coins::GetCoinString(Purse(), true));
    if (selectedItem) {
        const int stock = SelectedStock();
        SetText(itemDetails.stock, shop_listing::StockText(stock));
        // Worked out each frame, so the button changes colour as soon as a purchase leaves too few
        // coins or no stock.
        const eng::Color colour = available() ? availableColour : unavailableColour;
        if (HoverEffects* hover = itemDetails.buy.Get()) {
            auto& changes = hover->colourChanges;
            // The first change takes the colour as its resting colour, the next two as their
            // hovered colour. The size checks allow a button set up with fewer.
            if (changes.size() > 0) changes[0].originalColour = colour;
            if (changes.size() > 1) changes[1].hoveredColour = colour;
            if (changes.size() > 2) changes[2].hoveredColour = colour;
        }
        // The label is left alone during the tick, which fades it out; once buying is false, the
        // next frame writes it again.
        if (!buying)
            SetText(itemDetails.buttonLabel,
                    shop_listing::ButtonLabel(Purse(), shop_listing::Price(*selectedItem), stock));
    }
    if (Input2::backDown() || Input2::menuDown()) CloseButton();
}

void Shop::Buy() {
    // Refused while the tick still runs, so a double press pays and gives once.
    if (!available() || buying) return;
    // Set before anything is given or paid, and cleared only near the end of BuyAnimation.
    buying = true;
    const eng::AssetPtr<Items::ShopItem> item = selectedItem;
    Items::AddToInventory(item);
    Purse() -= shop_listing::Price(*item);
    SFX::Play("Cash register");
    StartRoutine(BuyAnimation());
}

// Fades the label out, fills the tick, holds it, then puts both back. All timing is unscaled, so
// it runs even with time stopped: about 0.2 s, 0.33 s and 0.25 s, or some 0.8 s in which no other
// purchase is accepted.
eng::Routine Shop::BuyAnimation() {
    buying = true;
    eng::Text* label = itemDetails.buttonLabel.Get();
    eng::Image* tick = itemDetails.tick.Get();
    float t = 0;
    while (t < 1) {
        t += eng::Time::unscaledDeltaTime() * 5;
        // The last step can carry t past 1, so the alpha is clamped to keep it from going
        // negative.
        if (label) label->color.a = std::clamp(1 - t, 0.0f, 1.0f);
        co_await eng::NextFrame();
    }
    if (label) label->GetObject().SetActive(false);
    t = 0;
    while (t < 1) {
        t += eng::Time::unscaledDeltaTime() * 3;
        if (tick) tick->fillAmount = std::min(t, 1.0f);
        co_await eng::NextFrame();
    }
    co_await eng::WaitRealSeconds(0.25f);
    // The selling lock opens here, and the label is made visible again below for Update to fill
    // with the current wording.
    buying = false;
    if (label) {
        label->text = "";
        label->color.a = 1;
        label->GetObject().SetActive(true);
    }
    if (tick) tick->fillAmount = 0;
}

void Shop::CloseButton() {
    // Repeated presses during the closing animation are ignored, so Close is reached once by this
    // path.
    if (closing_) return;
    closing_ = true;
    eng::Ref<Shop> self(this);
    StartRoutine(animationGroup.Animate(
        false,
        [self] {
            // The shop may be gone by the time the animation ends, so the reference is checked
            // before use.
            if (Shop* shop = self.Get()) shop->Close();
        },
        false));
}

// Also registered by name, so it can be called directly, which removes the screen without the
// animation.
void Shop::Close() {
    eng::Time::SetTimeScale(1);
    GetEngine().Destroy(&GetObject());
}

void Shop::OnDestroy() {
    OverworldVavoState::HoldForMenu(false);
    if (instance.Get() == this) instance = {};
}

// Two scopes: the shared shop state is cleared per session, the pointer to the open screen per
// program.
ENG_STATE_RESET(session, "Shop", [] { ShopState::Reset(); });
ENG_STATE_RESET(program, "Shop screen", [] { Shop::instance = {}; });

ENG_REGISTER(Shop, void, [](eng::TypeBuilder<Shop>& t) {
    t.Field("itemPrefab", &Shop::itemPrefab)
        .Field("availableColour", &Shop::availableColour)
        .Field("unavailableColour", &Shop::unavailableColour)
        .Field("buying", &Shop::buying)
        .Method("Buy", &Shop::Buy)
        .Method("CloseButton", &Shop::CloseButton)
        .Method("Close", &Shop::Close);
})

/*
 * Runs a shop as a scrolling list of rows, from opening to closing. Start holds the duck still and
 * builds the rows from the catalogue, filtered by the static `type` and the player's level.
 * Clicking a row sets `selectedItem`, which the details, the stock check, Purchase and the flying
 * icon all work from. Back or menu releases the duck at once and destroys the list a moment later.
 * The shown price and the charged price are each worked out as twice the item's price, so a change
 * to that factor must reach the rows, the details and Purchase together.
 */
#include "shop/ShopList.h"

#include <cmath>
#include <cstdio>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "story/BigDialogueState.h"

namespace {
// Returns a reference, so Purchase's subtraction changes the save profile itself.
int& ListPurse() {
    return SaveData::currentSaveProfile.coins;
}
std::string ListGeneral(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}
const char* ElementName(Items::Element e) {
    switch (e) {
        case Items::Element::none:
            return "none";
        case Items::Element::water:
            return "water";
        case Items::Element::ice:
            return "ice";
        case Items::Element::fire:
            return "fire";
        case Items::Element::electricity:
            return "electricity";
    }
    // Reached only by a value outside the enumerators.
    return "none";
}
const char* TypeName(Consumable::Type t) {
    switch (t) {
        case Consumable::Type::battle:
            return "battle";
        case Consumable::Type::race:
            return "race";
        case Consumable::Type::quest:
            return "quest";
    }
    return "battle";
}
eng::Color KindColour(const Items::ShopItem& item) {
    if (item.Is<Weapon>()) return {1, 0.92f, 0.5f, 1};
    if (item.Is<Consumable>()) return {0.5f, 0.9f, 0.4f, 1};
    return {0.4f, 0.8f, 1, 1};
}
void ListSetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (eng::Text* t = label.Get()) t->text = text;
}
}  // namespace

// Keeps catalogue order and skips entries that are not shop items. Weapons and costumes must lie
// within 20 levels of the average, both ends included: at an average of 30, shop levels 10 to 50
// pass. Consumables are chosen by their type alone, whatever their level.
std::vector<eng::AssetPtr<Items::ShopItem>> ShopList::Listed(
    ShopType type, float averageLevel, const std::vector<eng::AssetPtr<Items::Item>>& catalogue) {
    std::vector<eng::AssetPtr<Items::ShopItem>> out;
    for (const auto& entry : catalogue) {
        auto item = std::dynamic_pointer_cast<const Items::ShopItem>(entry);
        if (!item) continue;
        const bool inWindow = std::fabs(static_cast<float>(item->shopLevel) - averageLevel) <= 20;
        const Consumable* consumable = item->As<Consumable>();
        bool keep = false;
        switch (type) {
            case ShopType::weapon:
                keep = item->Is<Weapon>() && inWindow;
                break;
            case ShopType::costume:
                keep = (item->Is<Costume>() || item->Is<Hat>()) && inWindow;
                break;
            case ShopType::battleItem:
                keep = consumable && consumable->type == Consumable::Type::battle;
                break;
            case ShopType::raceItem:
                keep = consumable && consumable->type == Consumable::Type::race;
                break;
            case ShopType::consumable:
                keep = consumable && consumable->type != Consumable::Type::quest;
                break;
            // These two kinds list nothing here, so the list comes out empty.
            case ShopType::dye:
            case ShopType::salon:
                break;
        }
        if (keep) out.push_back(item);
    }
    return out;
}

// Each row sits 110 lower and 4 further left than the one before: row 0 is at (20, -44), row 1 at
// (16, -154).
eng::Vec2 ShopList::RowPosition(int b) {
    return {20.0f - 4.0f * static_cast<float>(b), -110.0f * (static_cast<float>(b) + 0.4f)};
}

// Gives only the opening tag; the caller appends the closing one. `resist` matters for armour
// alone, as a weapon has a single element. Null, consumables and the element none all give white.
std::string ShopList::GetColour(const Items::ShopItem* item, bool resist) {
    Items::Element e = Items::Element::none;
    if (const Weapon* weapon = item ? item->As<Weapon>() : nullptr)
        e = weapon->element;
    else if (const Items::Armour* armour = item ? item->As<Items::Armour>() : nullptr)
        e = resist ? armour->resistance : armour->weakness;
    else
        return "<color=#ffffff>";
    switch (e) {
        case Items::Element::water:
            return "<color=#0000ff>";
        case Items::Element::ice:
            return "<color=#00ffff>";
        case Items::Element::fire:
            return "<color=#ff0000>";
        case Items::Element::electricity:
            return "<color=#ffff00>";
        case Items::Element::none:
            break;
    }
    return "<color=#ffffff>";
}

std::string ShopList::DescriptionText(const Items::ShopItem& item) {
    if (const Weapon* w = item.As<Weapon>())
        return "Power: +" + ListGeneral(w->damage) + "\nSpecial: +" + ListGeneral(w->specialDamage) +
               "\nElement: " + GetColour(&item, false) + ElementName(w->element) + "</color>";
    if (const Consumable* c = item.As<Consumable>())
        return "Cooldown: " + ListGeneral(c->cooldown) + "\nItem Type: " + TypeName(c->type);
    // Protection is stored as a fraction, so 0.25 reads "25%".
    if (const Items::Armour* a = item.As<Items::Armour>())
        return "Protection: " + ListGeneral(a->protection * 100) +
               "%\nResistance: " + GetColour(&item, true) + ElementName(a->resistance) +
               "</color>\nWeakness: " + GetColour(&item, false) + ElementName(a->weakness) + "</color>";
    return "";
}

// Here out of stock means already owned, as equipment sells once. Consumables leave through the
// first branch with a logged message and false, so they can be bought repeatedly; null takes the
// same way out.
bool ShopList::OutOfStock(const Items::ShopItem* item) {
    if (!item || item->Is<Consumable>() || !(item->Is<Weapon>() || item->Is<Hat>() || item->Is<Costume>())) {
        eng::Log::Info("ERROR - item not shop item!");
        return false;
    }
    Items::OwnedItem* owned = nullptr;
    if (item->Is<Weapon>()) owned = Items::GetFromInventory<Weapon>(item->id);
    if (item->Is<Hat>()) owned = Items::GetFromInventory<Hat>(item->id);
    if (item->Is<Costume>()) owned = Items::GetFromInventory<Costume>(item->id);
    // An inventory entry found by id counts only if its name matches too.
    if (owned && owned->item && owned->item->name == item->name) {
        eng::Log::Info("not null");
        eng::Log::Info("item alrady owned");
        return true;
    }
    eng::Log::Info("not in inventory");
    return false;
}

// The last line takes whatever is not a weapon, hat or costume to be a consumable.
int ShopList::InBag(const Items::ShopItem& item) const {
    if (item.Is<Weapon>()) return GetQuantity<Weapon>(item.id);
    if (item.Is<Hat>()) return GetQuantity<Hat>(item.id);
    if (item.Is<Costume>()) return GetQuantity<Costume>(item.id);
    return GetQuantity<Consumable>(item.id);
}

// `type` has to be set before this runs, because the rows are built here from its value.
void ShopList::Start() {
    StopVavo();
    FillWithCorrectItems();
    // The purse shows from the start, not only once a row is chosen.
    ListSetText(playerCoins, std::to_string(ListPurse()));
}

void ShopList::FillWithCorrectItems() {
    itemsList.clear();
    for (const auto& item : Items::items())
        if (auto shopItem = std::dynamic_pointer_cast<const Items::ShopItem>(item))
            itemsList.push_back(shopItem);
    currentItemsList.clear();
    // Listed takes the base item type, so the shop items are copied into a vector of that type
    // first.
    std::vector<eng::AssetPtr<Items::Item>> catalogue(itemsList.begin(), itemsList.end());
    currentItemsList = Listed(type, Player::GetAverageLevel(), catalogue);
    MakeList();
}

float ShopList::ScrollHeight() const {
    return scrollHeight_;
}

void ShopList::MakeList() {
    eng::Object* parent = scrollContents.Get();
    if (!parent) {
        eng::Log::Error("ShopList: expected the list's contents object, found none; no rows are made");
        return;
    }
    // The panel is looked up above the contents object and may be absent; the rows are still made,
    // just without a scroll height.
    auto* panel = parent->GetInParent<VavoDesignerScrollPanel>();
    for (size_t b = 0; b < currentItemsList.size(); ++b) {
        const auto& item = currentItemsList[b];
        eng::Object* row = eng::Templates::Instantiate(ItemNamePrefab, parent);
        // All rows share one template, so a failure ends the building here instead of being
        // repeated for each item.
        if (!row) return;
        // PerformAnimate later finds the row by this name.
        row->name = item->name;
        // Rows are reachable by keys and pad too; the first is chosen as the list opens.
        GamepadSelectable* selectable = row->Get<GamepadSelectable>();
        if (!selectable) selectable = kit::MakeSelectable(row);
        if (b == 0)
            StartRoutine(GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(selectable), 0.3f));
        if (auto* rect = row->Get<eng::RectTransform>())
            rect->anchoredPosition = RowPosition(static_cast<int>(b));
        // The first six rows add nothing and each further one adds 100, so eight rows give 200.
        // The casts keep the subtraction signed; in size_t it would wrap for short lists. The
        // value of the last row is the one that stays.
        scrollHeight_ = 100.0f * static_cast<float>(std::max<int>(0, static_cast<int>(b) + 1 - 6));
        if (panel) panel->height = scrollHeight_;
        if (auto* button = row->Get<ButtonDL>()) {
            // The listeners outlive this loop, so they hold a checked handle to the list and their
            // own copies of the id and name.
            eng::Ref<ShopList> self(this);
            const int id = item->id;
            const std::string name = item->name;
            button->onClick.AddListener([self, id, name] {
                if (ShopList* list = self.Get()) list->SelectItem(id, name);
            });
            button->onClick.AddListener([self] {
                if (ShopList* list = self.Get()) list->HideInitialScreen();
            });
        }
        if (eng::Text* label = row->GetInChildren<eng::Text>(true)) label->text = item->name;
        if (eng::Object* price = row->FindChild("box/Price"))
            if (auto* t = price->Get<eng::Text>()) t->text = std::to_string(2 * item->price);
        ItemIcon icons;
        auto image = [&](const char* path) -> eng::Image* {
            eng::Object* o = row->FindChild(path);
            return o ? o->Get<eng::Image>() : nullptr;
        };
        icons.icon = image("ItemIconBG/SpriteIcon");
        icons.shadow = image("ItemIconBG/IconShadow");
        icons.colour = image("ItemIconBG/ColourIcon");
        icons.colourShadow = image("ItemIconBG/CostumeExtraShadow");
        icons.overlay = image("ItemIconBG/UniqueOverlay");
        icons.Show(*item);
    }
    // A panel that started before the rows existed is initialised again with the final height.
    if (panel && panel->Started()) panel->Init(true);
}

void ShopList::HideInitialScreen() {
    // Each row click calls this, but the screens are swapped only on the first.
    if (alreadyhidden) return;
    alreadyhidden = true;
    if (eng::Object* o = initialScreen.Get()) o->SetActive(false);
    if (eng::Object* o = mainScreen.Get()) o->SetActive(true);
}

// Looks the item up by name among the listed ones and ignores the id; the first match wins. The
// old choice is dropped beforehand, so a failed lookup leaves nothing selected and Purchase does
// nothing.
void ShopList::SelectItem(int, const std::string& name) {
    selectedItem = nullptr;
    for (const auto& item : currentItemsList)
        if (item->name == name) {
            selectedItem = item;
            break;
        }
    if (!selectedItem) {
        eng::Log::Error("Could not find item with name: " + name);
        return;
    }
    const eng::Color colour = KindColour(*selectedItem);
    for (auto* label : {selectedItemName.Get(), description.Get()})
        if (label) label->color = colour;
    ListSetText(selectedItemName, selectedItem->name);
    ListSetText(description, selectedItem->description);
    ListSetText(details, DescriptionText(*selectedItem));
    ListSetText(itemPrice, std::to_string(2 * selectedItem->price));
    ListSetText(playerCoins, std::to_string(ListPurse()));
    mainIcon.Show(*selectedItem);
    ListSetText(inBag, "x " + std::to_string(InBag(*selectedItem)));
    // Runs last because it reads the new `selectedItem`.
    CheckIfOOS();
}

// The grey is only a sign: Purchase makes the same test itself. Putting `originalColor` back keeps
// the grey from staying on when the next item chosen can be bought.
void ShopList::CheckIfOOS() {
    const bool out = OutOfStock(selectedItem.get());
    if (eng::Object* badge = oos.Get()) badge->SetActive(out);
    if (eng::Image* button = buyButton.Get())
        button->color = out ? eng::Color{0.5f, 0.5f, 0.5f, 1} : originalColor;
}

void ShopList::Purchase() {
    if (!selectedItem) return;
    const int price = 2 * selectedItem->price;
    // Having exactly the price is enough: an item priced 50 costs 100, and a purse of 100 ends at
    // 0.
    if (ListPurse() < price || OutOfStock(selectedItem.get())) {
        eng::Log::Info("too broke or OOS - coins: " + std::to_string(ListPurse()));
        return;
    }
    Items::AddToInventory(selectedItem);
    ListPurse() -= price;
    ListSetText(playerCoins, std::to_string(ListPurse()));
    eng::Log::Info("You bought: " + selectedItem->name + " for: " + std::to_string(price) + " coins");
    // The purchase may have made the item owned, so the badge and the bag count are read again
    // after it is added.
    CheckIfOOS();
    ListSetText(inBag, "x " + std::to_string(InBag(*selectedItem)));
    // One flight at a time, since the timer is a shared member. A purchase made during a flight
    // still goes through, without an icon of its own.
    if (!animationRunning) {
        animationRunning = true;
        StartRoutine(PerformAnimate());
    }
}

// Flies a copy of the bought item's picture from its row to the bag. Every part it looks up may be
// missing; the timer still runs its course, so the running flag is cleared either way.
eng::Routine ShopList::PerformAnimate() {
    eng::Object* row = nullptr;
    if (eng::Object* parent = scrollContents.Get())
        if (selectedItem) row = parent->FindChild(selectedItem->name);
    eng::Object* from = row ? row->FindChild("ItemIconBG") : nullptr;
    eng::Object* icon = eng::Templates::Instantiate(purchaseSprite, &GetObject());
    auto* rect = icon ? icon->Get<eng::RectTransform>() : nullptr;
    auto* target = inventory.Get() ? inventory.Get()->Get<eng::RectTransform>() : nullptr;
    auto* fromRect = from ? from->Get<eng::RectTransform>() : nullptr;
    auto* self = GetObject().Get<eng::RectTransform>();
    if (rect && fromRect && self) {
        // The row's icon seen from this panel: the panel's canvas rectangle is the shared frame.
        const eng::Rect r = fromRect->CanvasRect(), p = self->CanvasRect();
        // The difference between the two centres: a row icon centred at 300 in a panel centred at
        // 500 starts at -200.
        rect->anchoredPosition = {r.x + r.width / 2 - (p.x + p.width / 2),
                                  r.y + r.height / 2 - (p.y + p.height / 2)};
        if (selectedItem)
            if (eng::Image* picture = icon->GetInChildren<eng::Image>(true))
                picture->sprite = eng::Sprites::Load(selectedItem->icon.IsSet() ? selectedItem->icon.Name()
                                                                                : "ImageMissing");
    }
    // Both ends are read once, after the icon has been placed, so each frame blends from a fixed
    // start instead of from the last position.
    const eng::Vec2 p0 = rect ? rect->anchoredPosition : eng::Vec2{};
    const eng::Vec2 bag = target ? target->anchoredPosition : eng::Vec2{};
    while (animateTimer <= 1) {
        // Dividing by 1.2 stretches the 0 to 1 run over 1.2 seconds of game time; after 0.6
        // seconds the timer stands at 0.5.
        animateTimer += eng::Time::deltaTime() / 1.2f;
        if (rect) {
            rect->anchoredPosition = {p0.x + (bag.x - p0.x) * x.Evaluate(animateTimer),
                                      p0.y + (bag.y - p0.y) * y.Evaluate(animateTimer)};
            const float s = scale.Evaluate(animateTimer) * 0.3851f;
            icon->SetLocalScale({s, s, 1});
        }
        co_await eng::NextFrame();
    }
    // Without both resets the next purchase would start no flight, or one already at its end.
    animationRunning = false;
    animateTimer = 0;
}

void ShopList::Update() {
    // `closing_` stays set, so further presses during the delay before destruction cannot resume
    // the duck twice or start a second destroy routine.
    if (closing_ || !(Input2::backDown() || Input2::menuDown())) return;
    closing_ = true;
    ReturnDialogueAndVavoMovement();
    DestroySelf();
}

// Undone by ReturnDialogueAndVavoMovement; the two must stay paired, or the duck stays stopped and
// the dialogue hidden.
void ShopList::StopVavo() {
    BigDialogueState::keepHidden = true;
    OverworldVavoState::StopDuck(true);
}

void ShopList::ReturnDialogueAndVavoMovement() {
    OverworldVavoState::ResumeDuck();
    BigDialogueState::keepHidden = false;
}

void ShopList::DestroySelf() {
    StartRoutine(DestroyAfter(0.1f));
}

// The wait leaves the object alive for a further 0.1 seconds after the duck has been released.
eng::Routine ShopList::DestroyAfter(float seconds) {
    co_await eng::WaitSeconds(seconds);
    GetEngine().Destroy(&GetObject());
}

// `type` is static and outlives each list, so it needs its own reset to the default.
ENG_STATE_RESET(program, "Shop list", [] { ShopList::type = ShopList::ShopType::weapon; });

ENG_REGISTER(ShopList, void, [](eng::TypeBuilder<ShopList>& t) {
    t.Field("alreadyhidden", &ShopList::alreadyhidden)
        .Field("animationRunning", &ShopList::animationRunning)
        .Field("animateTimer", &ShopList::animateTimer)
        .Method("Purchase", &ShopList::Purchase)
        .Method("StopVavo", &ShopList::StopVavo)
        .Method("ReturnDialogueAndVavoMovement", &ShopList::ReturnDialogueAndVavoMovement)
        .Method("DestroySelf", &ShopList::DestroySelf);
})

#include "engine/core/Log.h"
#include "profile/Items.h"
#include "shop/InventoryScrollPanelState.h"

namespace {
// Runs f.operator()<C>() for the item's class among the classes the inventory tells apart, tested
// in the order weapon, costume, hat, quest item, consumable; `otherwise` for null or another class.
template <typename R, typename F>
R ByClass(const Items::Item* item, R otherwise, F&& f) {
    if (!item) return otherwise;
    if (item->Is<Weapon>()) return f.template operator()<Weapon>();
    if (item->Is<Costume>()) return f.template operator()<Costume>();
    if (item->Is<Hat>()) return f.template operator()<Hat>();
    if (item->Is<QuestItem>()) return f.template operator()<QuestItem>();
    if (item->Is<Consumable>()) return f.template operator()<Consumable>();
    return otherwise;
}
}  // namespace

void Items::AddToInventory(const eng::AssetPtr<Item>& item) {
    if (!item) {
        eng::Log::Error("AddToInventory: expected a catalogue item, found none; nothing was added");
        return;
    }
    inventory.push_back(OwnedItem{item, 0, -1});
    InventoryScrollPanelState::currentViewableItem = item->viewable ? item : nullptr;
    eng::Log::Info(eng::LogText("Added ", item->name, " to inventory"));
}

void Items::LogNotRemoved(const std::string& className, int id) {
    eng::Log::Info(eng::LogText("Cannot remove from inventory - ", className, " with id ", id, " not found"));
}

void Items::LogCounted(int count) {
    eng::Log::Debug(eng::LogText("Counted: ", count));
}

Items::OwnedItem* Items::GetFromInventory(int id, ItemType type) {
    switch (type) {
        case ItemType::Weapon:
            return GetFromInventory<Weapon>(id);
        case ItemType::Hat:
            return GetFromInventory<Hat>(id);
        case ItemType::Costume:
            return GetFromInventory<Costume>(id);
        case ItemType::QuestItem:
            return GetFromInventory<QuestItem>(id);
        case ItemType::Consumable:
            return GetFromInventory<Consumable>(id);
    }
    eng::Log::Error(eng::LogText("Could not find item with id ", id, " and type ", static_cast<int>(type)));
    return nullptr;
}

bool Items::InventoryContains(const Item* item) {
    return ByClass(item, false, [&]<typename C>() { return InventoryContains<C>(item->id); });
}

bool Items::InventoryContainsQuestItems(const std::vector<eng::AssetRef<QuestItem>>& questItems) {
    for (const auto& ref : questItems) {
        auto item = ref.Get();
        if (!item || !InventoryContains<QuestItem>(item->id)) return false;
    }
    return true;
}

bool Items::InventoryContainsQuestItems(const std::vector<int>& questItemIds) {
    return InventoryContains<QuestItem>(questItemIds);
}

bool Items::InventoryContainsHatOrCostume() {
    for (const auto& entry : inventory)
        if (entry.item && (entry.item->Is<Hat>() || entry.item->Is<Costume>())) return true;
    return false;
}

int Items::GetCountInInventory(const Item* item) {
    return ByClass(item, 0, [&]<typename C>() { return GetCountInInventory<C>(item->id); });
}

bool Items::ListContains(const Item* item, const std::vector<OwnedItem>& list) {
    return ByClass(item, false, [&]<typename C>() {
        for (const auto& entry : list)
            if (EntryIs<C>(entry, item->id)) return true;
        return false;
    });
}

int Items::GetStockCount(const Item& item) {
    if (item.Is<Weapon>()) return InventoryContains<Weapon>(item.id) ? 0 : 1;
    if (item.Is<Costume>()) return InventoryContains<Costume>(item.id) ? 0 : 1;
    if (item.Is<Hat>()) return InventoryContains<Hat>(item.id) ? 0 : 1;
    return 10 - GetCountInInventory<Consumable>(item.id);
}

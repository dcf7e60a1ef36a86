/*
 * Finds, counts and removes items by class and id, with plain walks over the catalogue or the live
 * inventory. Both parts of the key are needed, since an id is unique within its class only.
 * Entries are handed out as pointers into the inventory vector, so adding or removing one can
 * leave them dangling.
 */
#pragma once
// The generic lookups of Items, by item class.
#include "profile/Items.h"

template <typename T>
eng::AssetPtr<T> Items::GetItem(int id) {
    for (const auto& item : items())
        if (item->id == id && item->Is<T>()) return std::static_pointer_cast<const T>(item);
    return nullptr;
}

template <typename T>
void Items::RemoveFromInventory(int id, bool removeAll) {
    bool removed = false;
    for (auto it = inventory.begin(); it != inventory.end();) {
        if (EntryIs<T>(*it, id)) {
            // Erasing yields the next entry, so the iterator advances only in the other branch and
            // no neighbour is skipped.
            it = inventory.erase(it);
            removed = true;
            if (!removeAll) break;
        } else {
            ++it;
        }
    }
    if (!removed) LogNotRemoved(T::StaticKind().name, id);
}

template <typename T>
Items::OwnedItem* Items::GetFromInventory(int id) {
    // Of several copies, the first acquired is returned.
    for (auto& entry : inventory)
        if (EntryIs<T>(entry, id)) return &entry;
    return nullptr;
}

template <typename T>
bool Items::InventoryContains(const std::vector<int>& ids) {
    for (int id : ids)
        if (!InventoryContains<T>(id)) return false;
    // An empty list counts as fully owned.
    return true;
}

template <typename T>
int Items::GetCountInInventory(int id) {
    int count = 0;
    for (const auto& entry : inventory)
        if (EntryIs<T>(entry, id)) ++count;
    return count;
}

template <typename T>
int Items::StackedCount(int id) {
    int count = 0;
    for (const auto& entry : inventory)
        if (EntryIs<T>(entry, id) && entry.item->inventoryStackable) ++count;
    LogCounted(count);
    return count;
}

template <typename T>
std::vector<Items::OwnedItem*> Items::GetInventoryUniques() {
    std::vector<OwnedItem*> uniques;
    for (auto& entry : inventory) {
        if (!entry.item || !entry.item->Is<T>()) continue;
        bool seen = false;
        // The kind is compared as well as the id: when T is a shared base, hat 6 and costume 6
        // must both stay.
        for (const OwnedItem* kept : uniques)
            seen = seen || (kept->item->id == entry.item->id && &kept->item->Kind() == &entry.item->Kind());
        if (!seen) uniques.push_back(&entry);
    }
    return uniques;
}

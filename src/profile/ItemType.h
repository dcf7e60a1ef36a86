#pragma once
// The kind of an item as the saved inventory stores it (Items::ItemType is the same enumeration).
enum class ItemType : int { Weapon = 0, Hat = 1, Costume = 2, QuestItem = 3, Consumable = 4 };

/*
 * Gives item tests a catalogue of seven assets written as JSON, plus quick lookups for the two
 * pieces that share an id. RecordingImage takes the place of a slot image, so that tests can read
 * back the last value each setter received.
 */
#pragma once
// A small catalogue where a hat and a costume share id 3, and an image that records what it is told.
#include <gtest/gtest.h>

#include "ProfileFixture.h"

namespace profile_test {
class ItemsTest : public ProfileTest {
  protected:
    // Switching to the test's own assets comes before the writes, so the catalogue holds these
    // seven entries and nothing else.
    ItemsTest() {
        UseOwnAssets();
        WriteAsset("Items/Weapon 1", R"({"kind": "Weapon", "id": 1, "name": "Stick", "tier": 2})");
        WriteAsset("Items/Hat 3", R"({"kind": "Hat", "id": 3, "name": "Beanie", "icon": "I/Hat",
            "colourIcon": "I/HatColour", "tier": 5})");
        WriteAsset("Items/Hat 4", R"({"kind": "Hat", "id": 4, "name": "Fez", "differentIcons": true,
            "colourOptions": ["I/F0", "I/F1", "I/F2", "I/F3", "I/F4", "I/F5"]})");
        WriteAsset("Items/Costume 3",
                   R"({"kind": "Costume", "id": 3, "name": "Hoodie", "colourIcon": "I/Hood"})");
        WriteAsset("Items/Apple",
                   R"({"kind": "Consumable", "id": 6, "name": "Apple", "inventoryStackable": true})");
        WriteAsset("Items/Photo", R"({"kind": "QuestItem", "id": 7, "name": "Photo", "viewable": true})");
        WriteAsset("Items/Key", R"({"kind": "QuestItem", "id": 12, "name": "Key"})");
    }
    // The handle from GetItem is gone once this returns, so the raw pointer relies on the
    // catalogue keeping the item alive.
    static const Items::Item* Hat3() { return Items::GetItem<Hat>(3).get(); }
    static const Items::Item* Costume3() { return Items::GetItem<Costume>(3).get(); }
};

class RecordingImage : public Items::SlotImage {
  public:
    bool shown = true;
    // The odd start value tells a material that was never set from one that was set to an empty
    // name.
    std::string sprite, material = "(untouched)";
    eng::Color colour{0, 0, 0, 0};
    void SetShown(bool s) override { shown = s; }
    void SetSprite(const eng::SpriteRef& s) override { sprite = s.Name(); }
    void SetColour(eng::Color c) override { colour = c; }
    void SetMaterial(const eng::MaterialRef& m) override { material = m.Name(); }
};
}  // namespace profile_test

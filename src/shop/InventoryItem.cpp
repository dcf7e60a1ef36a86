/*
 * Fills an item tile from an owned entry and passes its clicks to the dye screen or the bag's
 * panel. The choice lives in one shared handle that Click sets and tiles compare themselves with
 * every frame, so choosing one tile dims the last without either knowing the other. A tile holds a
 * copy of its entry, so inventory changes show only once UpdateImage runs Init again.
 */
#include "shop/InventoryItem.h"

#include "core/ui/Palette.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "shop/InventoryScrollPanel.h"
#include "shop/SalonScrollUI.h"

// The class picks the lookup, as an id is only looked up within its own class. An item of another
// class gives null.
Items::OwnedItem* InventoryItem::LiveEntry(const Items::Item& item) {
    if (item.Is<Weapon>()) return Items::GetFromInventory<Weapon>(item.id);
    if (item.Is<Hat>()) return Items::GetFromInventory<Hat>(item.id);
    if (item.Is<Costume>()) return Items::GetFromInventory<Costume>(item.id);
    if (item.Is<QuestItem>()) return Items::GetFromInventory<QuestItem>(item.id);
    if (item.Is<Consumable>()) return Items::GetFromInventory<Consumable>(item.id);
    return nullptr;
}

void InventoryItem::Init(const Items::OwnedItem& owned, int) {
    item = owned;
    if (!item.item) {
        eng::Log::Warning("InventoryItem: an owned entry names no catalogue item; the tile stays empty");
        picture.Hide();
        return;
    }
    picture.Show(*item.item);
    picture.ShowBorder(*item.item);
    // The rules may have fixed the entry's first colour: keep the tile's copy in step.
    if (const Items::OwnedItem* live = LiveEntry(*item.item)) item.colourID = live->colourID;
    // A stackable item carried three times shows "3"; a single one shows no number.
    const int count = Items::GetCountInInventory(item.item.get());
    if (eng::Text* t = countText.Get())
        t->text = count > 1 && item.item->inventoryStackable ? std::to_string(count) : "";
}

eng::Color InventoryItem::BorderColour() const {
    const eng::Image* border = picture.border.Get();
    return border ? border->color : palette::white;
}

void InventoryItem::Click() {
    selectedItem = eng::Ref<InventoryItem>(this);
    if (SalonScrollUI::open) {
        SalonScrollUI::currentItemGameObject = eng::ObjectRef(&GetObject());
        if (SalonScrollUI* dye = salonScrollPanel.Get()) dye->PrepareDetails(item, BorderColour());
        return;
    }
    // Only a viewable item replaces the remembered one, so clicking an ordinary item afterwards
    // leaves it in place.
    if (item.item && item.item->viewable) InventoryScrollPanelState::currentViewableItem = item.item;
    if (InventoryScrollPanel* bag = inventoryScrollPanel.Get()) bag->PrepareDetails(item, BorderColour());
}

// Takes the first inventory entry that matches in both id and name. If none is left, the tile
// keeps its old contents.
void InventoryItem::UpdateImage() {
    if (!item.item) return;
    for (const Items::OwnedItem& entry : Items::inventory)
        if (entry.item && entry.item->id == item.item->id && entry.item->name == item.item->name) {
            Init(entry);
            break;
        }
    if (selectedItem.Get() == this && SalonScrollUI::open)
        if (SalonScrollUI* dye = salonScrollPanel.Get()) dye->PrepareDetails(item, BorderColour());
}

void InventoryItem::Update() {
    const bool chosen = selectedItem.Get() == this;
    if (eng::Text* t = countText.Get()) t->color = chosen ? kResting : palette::white;
    if (item.item && picture.border) {
        const auto* shopItem = item.item->As<Items::ShopItem>();
        if (shopItem && shopItem->tier == 5) {
            // One turn of the hue takes two seconds, on unscaled time because the bag stops the
            // scaled clock.
            rainbow += eng::Time::unscaledDeltaTime() * 0.5f;
            if (rainbow >= 1) rainbow = 0;
            picture.border.Get()->GetMaterial().SetFloat("_HueShift", rainbow);
        }
    }
}

void InventoryItem::LateUpdate() {
    eng::Image* face = bg.Get();
    if (!face) return;
    // Only a face that is still pure white is dimmed, so a colour set by other code is left as it
    // is.
    if (selectedItem.Get() == this)
        face->color = palette::white;
    else if (face->color == palette::white)
        face->color = kResting;
}

ENG_STATE_RESET(program, "Item tiles", [] {
    InventoryItem::selectedItem = {};
    InventoryItem::inventoryScrollPanel = {};
    InventoryItem::salonScrollPanel = {};
});

ENG_REGISTER(InventoryItem, void, [](eng::TypeBuilder<InventoryItem>& t) {
    t.Method("Click", &InventoryItem::Click).Method("UpdateImage", &InventoryItem::UpdateImage);
})

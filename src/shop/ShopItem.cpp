/*
 * Fills one tile from its item and keeps it current: Init sets the fixed parts once, while Update
 * polls the stock and the shop's selection each frame. Clicking only passes the item to the open
 * Shop, whose `selectedItem` then turns the name gold here.
 */
#include "shop/ShopItem.h"

#include "core/ui/Palette.h"
#include "engine/core/Log.h"
#include "profile/Coins.h"
#include "shop/Shop.h"
#include "shop/ShopListing.h"

void ShopItem::Init(const eng::AssetPtr<Items::ShopItem>& shown) {
    item = shown;
    if (!item) {
        eng::Log::Warning("ShopItem: expected an item to show, found none; the tile stays empty");
        return;
    }
    picture.Show(*item);
    picture.ShowBorder(*item);
    ShowStock();
    if (eng::Text* t = nameText.Get()) {
        t->text = item->name;
        t->color = palette::white;
    }
    if (eng::Text* t = priceText.Get()) t->text = Coins::GetCoinString(shop_listing::Price(*item), false);
}

void ShopItem::Select() {
    if (Shop* shop = Shop::instance.Get()) shop->ShowDetails(item);
}

// Exactly one badge shows at a time; a missing item counts as sold out.
void ShopItem::ShowStock() {
    const bool inStock = item && Items::GetStockCount(*item) > 0;
    if (eng::Object* o = price.Get()) o->SetActive(inStock);
    if (eng::Object* o = soldOut.Get()) o->SetActive(!inStock);
}

void ShopItem::Update() {
    if (!item) return;
    ShowStock();
    const Shop* shop = Shop::instance.Get();
    // Compares pointers, so an equal item held in another object would not light up.
    const bool chosen = shop && shop->selectedItem == item;
    if (eng::Text* t = nameText.Get()) t->color = chosen ? palette::gold : palette::white;
}

ENG_REGISTER(ShopItem, void, [](eng::TypeBuilder<ShopItem>& t) { t.Method("Select", &ShopItem::Select); })

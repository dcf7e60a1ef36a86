// The "Shop" template (the grid shop's screen: its title tab, the money line, the grid of goods
// with its scroll bar, the welcome panel and the details of the chosen item with the buy button)
// and the "Shop Item" template of one tile.
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"

namespace {
constexpr int kShopOrder = 150;
// shop_listing::TilePosition steps 190 across and 300 down, so this size leaves gaps of 14 and 16
// between tiles. A larger tile needs larger steps there.
constexpr eng::Vec2 kTileSize{176, 284};
// Shared by the viewport and the scroll bar so that both keep the same length.
constexpr float kViewHeight = 600;
// Height of the first row's centre above the viewport's centre. A tile reaches 142 above its own
// centre, so row 0 tops out at 294, 6 below the viewport's edge at 300.
constexpr float kShopTopRow = 152;

// Builds a blank tile and hands its changeable parts to ShopItem, which also receives the clicks.
// The face is the button's target graphic, while the shadow, well and bands ignore the pointer so
// that they do not take hits meant for it.
eng::Object* BuildShopTile(eng::Engine&) {
    eng::Object* tile = kit::Node(nullptr, Shop::kTileTemplate, {0, 0}, kTileSize);
    kit::Rounded(kit::Node(tile, "Shadow", {0, -8}, kTileSize), palette::shadow)->raycastTarget = false;
    eng::Image* face = kit::Rounded(kit::Fill(tile, "Face"), palette::night);
    auto* item = tile->AddBehaviour<ShopItem>();
    kit::Rounded(kit::Node(tile, "Well", {0, 44}, {150, 150}), palette::creamDeep)->raycastTarget = false;
    item->picture = ItemIcon::Build(tile, {0, 44}, 150);
    eng::Text* name = kit::Label(tile, "Name", "", 26, {0, -62}, {164, 64}, palette::white);
    name->wrap = true;
    item->nameText = name;

    eng::Object* price = kit::Node(tile, "Price", {0, -113}, {156, 44});
    kit::Rounded(price, palette::Darker(palette::night, 0.6f))->raycastTarget = false;
    item->priceText = CoinLabel(price, "Text", {0, 0}, {156, 44}, 26);
    // ShopItem gets the whole band as well as its text, so the band can be hidden along with the
    // number.
    item->price = price;

    // Stands at the same place and size as the price band, so only one of the two should be
    // active; a new tile starts with the price.
    eng::Object* soldOut = kit::Node(tile, "Sold Out", {0, -113}, {156, 44});
    kit::Rounded(soldOut, palette::stop)->raycastTarget = false;
    kit::Label(soldOut, "Text", "SOLD OUT", 26, {0, 0}, {156, 44}, palette::white);
    soldOut->SetActive(false);
    item->soldOut = soldOut;

    auto* button = tile->AddBehaviour<ButtonDL>();
    button->targetGraphic = face;
    // A Ref rather than the raw pointer, tested on every click, so that a click after the item is
    // gone does nothing.
    eng::Ref<ShopItem> self(item);
    button->onClick.AddListener([self] {
        if (ShopItem* i = self.Get()) i->Select();
    });
    auto* hover = tile->AddBehaviour<HoverEffects>();
    hover->changeColour = false;
    // A hovered tile grows to about 187 by 301. It then reaches 93 sideways from its centre, while
    // the next tile in the row begins 102 away, so the two do not touch.
    hover->scale = 1.06f;
    return tile;
}

// Builds the weapon and armour blocks at the same spot and stores both in itemDetails. Both are
// left active here, so the code that shows an item has to pick the block that fits it.
void BuildStats(Shop* shop, eng::Object* details) {
    auto& d = shop->itemDetails;
    eng::Object* weapon = kit::Node(details, "Weapon Stats", {0, -90}, {640, 80});
    d.weaponStats = weapon;
    // Fills the value and element fields through reference parameters, so one lambda serves both
    // attack and special. The element picture starts without a sprite because it depends on the
    // item.
    auto stat = [](eng::Object* block, const char* name, float x, const char* icon,
                   eng::Ref<eng::Text>& value, eng::Ref<eng::Image>& element) {
        eng::Object* cell = kit::Node(block, name, {x, 0}, {310, 84});
        kit::Rounded(cell, palette::creamDeep)->raycastTarget = false;
        kit::Picture(kit::Node(cell, "Icon", {-112, 0}, {58, 58}), icon);
        value = kit::Label(cell, "Value", "", 40, {0, 0}, {150, 70});
        element = kit::Picture(kit::Node(cell, "Element", {112, 0}, {56, 56}), "");
    };
    // Cells 310 wide, centred 162 either side of the middle, leave a gap of 14 between them.
    stat(weapon, "Attack", -162, "Items/Sword", d.attack, d.attackIcon);
    stat(weapon, "Special", 162, "Ui/Star", d.special, d.specialIcon);

    eng::Object* armour = kit::Node(details, "Armour Stats", {0, -90}, {640, 84});
    d.armourStats = armour;
    eng::Object* defence = kit::Node(armour, "Defence", {-205, 0}, {230, 84});
    kit::Rounded(defence, palette::creamDeep)->raycastTarget = false;
    kit::Picture(kit::Node(defence, "Icon", {-70, 0}, {58, 58}), "Ui/Shield");
    d.defence = kit::Label(defence, "Value", "", 40, {25, 0}, {140, 70});
    // Returns the whole cell, not only its icon, so that the caption and backing can be shown or
    // hidden together with it.
    auto row = [](eng::Object* block, const char* name, float x, const char* caption,
                  eng::Ref<eng::Image>& icon) {
        eng::Object* cell = kit::Node(block, name, {x, 0}, {200, 84});
        kit::Rounded(cell, palette::creamDeep)->raycastTarget = false;
        kit::Label(cell, "Caption", caption, 26, {-28, 0}, {130, 70}, palette::inkSoft);
        icon = kit::Picture(kit::Node(cell, "Icon", {62, 0}, {56, 56}), "");
        return cell;
    };
    d.resistance = row(armour, "Resistance", 20, "RESISTS", d.resistanceIcon);
    d.weakness = row(armour, "Weakness", 230, "WEAK TO", d.weaknessIcon);
}

void BuildBuyButton(Shop* shop, eng::Object* details) {
    auto& d = shop->itemDetails;
    ButtonDL* button = kit::Button(details, "BUY", {140, -270}, {380, 120},
                                   [] {
                                       // The shop is looked up at the moment of the click, so the
                                       // button needs no pointer of its own and does nothing when
                                       // there is no current shop.
                                       if (Shop* s = Shop::instance.Get()) s->Buy();
                                   },
                                   {.background = shop->availableColour});
    eng::Object* o = &button->GetObject();
    // The caption is found by the name kit::Button gives it; if that name changed, buttonLabel
    // would be null and the caption could no longer be replaced.
    eng::Object* label = o->FindChild("Label");
    d.buttonLabel = label ? label->Get<eng::Text>() : nullptr;
    eng::Image* tick = kit::Picture(kit::Node(o, "Tick", {0, 0}, {90, 90}), "Ui/Tick");
    // A radial fill at 0 leaves the tick invisible; raising fillAmount towards 1 sweeps it into
    // view around its centre.
    tick->type = eng::ImageType::Filled;
    tick->fillMethod = eng::FillMethod::Radial360;
    tick->fillAmount = 0;
    d.tick = tick;
    // Three colour changes: the face rests in the buy colour, the caption and the tick take it
    // while hovered, so the shop can grey the whole button when buying is not possible.
    auto* hover = o->Get<HoverEffects>();
    hover->customColourChanges = true;
    auto change = [](eng::Object* target, eng::Color rest, eng::Color hovered) {
        HoverEffects::ColourChange c;
        c.gameObject.Bind(target);
        c.originalColour = rest;
        c.hoveredColour = hovered;
        return c;
    };
    // Face and caption trade colours on hover: a white caption on the buy colour becomes a
    // buy-coloured caption on white, so it stands out in both states. The tick follows the
    // caption.
    hover->colourChanges = {change(o, shop->availableColour, palette::white),
                            change(label, palette::white, shop->availableColour),
                            change(&tick->GetObject(), palette::white, shop->availableColour)};
    d.buy = hover;
    d.buySelectable = o->Get<GamepadSelectable>();
}

// Fills the same card area as the intro, and neither is hidden here. The root node is stored in
// itemDetails so that the whole page can be switched at once.
void BuildDetails(Shop* shop, eng::Object* card) {
    auto& d = shop->itemDetails;
    eng::Object* details = kit::Node(card, "Item Details", {0, 0}, {720, 800});
    d.gameObject = details;
    // The well is 250 wide and the picture 240 at the same centre, which leaves a rim of 5 on each
    // side.
    kit::Rounded(kit::Node(details, "Well", {-210, 230}, {250, 250}), palette::creamDeep)->raycastTarget =
        false;
    d.picture = ItemIcon::Build(details, {-210, 230}, 240);
    d.name = kit::Label(details, "Name", "", 46, {130, 290}, {400, 110}, palette::ink,
                        eng::TextAnchor::MiddleLeft);
    d.name->wrap = true;
    d.stock = kit::Label(details, "Stock", "", 32, {130, 200}, {400, 50}, palette::inkSoft,
                         eng::TextAnchor::MiddleLeft);
    d.description = kit::Label(details, "Description", "", 34, {0, 40}, {650, 130}, palette::ink);
    d.description->wrap = true;
    BuildStats(shop, details);
    eng::Object* priceBand = kit::Node(details, "Price", {-200, -270}, {260, 90});
    kit::Rounded(priceBand, palette::night)->raycastTarget = false;
    d.price = CoinLabel(priceBand, "Text", {0, 0}, {250, 90}, 40);
    BuildBuyButton(shop, details);
}

void BuildIntro(Shop* shop, eng::Object* card) {
    eng::Object* intro = kit::Node(card, "Intro", {0, 0}, {720, 800});
    kit::Picture(kit::Node(intro, "Bag", {0, 140}, {260, 260}), "Items/Parcel");
    kit::Label(intro, "Welcome", "TAKE A LOOK AROUND!", 50, {0, -40}, {660, 80});
    kit::Label(intro, "Hint", "Pick something from the shelves to see it up close.", 34, {0, -120},
               {620, 110}, palette::inkSoft)
        ->wrap = true;
    shop->intro = intro;
}

eng::Object* BuildShop(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(ShopState::kShopTemplate, kShopOrder);
    // Over the overworld's ducks, whose orders climb row by row.
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::Blur(root);
    // Added before any part is built, because the helpers below write into its itemDetails and
    // intro and read its availableColour.
    auto* shop = root->AddBehaviour<Shop>();

    eng::Object* tab = kit::Node(root, "Title", {-380, 455}, {860, 110});
    kit::Rounded(tab, palette::accent);
    eng::Text* title = kit::Label(tab, "Text", "SHOP", 60, {0, 0}, {840, 110}, palette::white);
    // Titles from shop_listing::Title start with tags such as <sprite=0>, which pick a picture by
    // index from this asset. The order of its sprites must therefore match the numbers used there.
    title->spriteAsset = "Ui/Shop Icons";
    shop->title = title;

    eng::Object* money = kit::Node(root, "Your Coins", {490, 455}, {560, 90});
    kit::Rounded(money, palette::night);
    shop->yourCoins = CoinLabel(money, "Text", {0, 0}, {540, 90}, 44);

    eng::Object* grid = kit::Card(root, "Goods", {-380, -50}, {900, 800});
    eng::Object* view = kit::Node(grid, "Viewport", {0, 40}, {860, kViewHeight});
    // Clips the tiles to the viewport; the clear image added next gives the mask its shape and
    // stays undrawn.
    view->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
    kit::AddImage(view, "", eng::Color::Clear());
    // The tiles lie straight under the content, tile 0 at the view's top left; the list scrolls
    // until its last row stands where the second row starts.
    eng::Object* content = kit::Node(view, "Content", {-285, kShopTopRow}, {0, 0});
    auto* panel = view->AddBehaviour<VavoDesignerScrollPanel>();
    // 152 - 300 = -148, the height at which row 1 starts out. The 300 is TilePosition's row step
    // and has to change with it.
    panel->scrollDistanceOffset = kShopTopRow - 300;
    shop->scrollPanel = content;

    // The bar gets the same panel and content as the viewport, so dragging it and scrolling the
    // grid move one list. It is also placed at the viewport's own height, 40 above the card's
    // centre.
    kit::ScrollList list;
    list.panel = panel;
    list.content = content;
    shop->scrollbar = &kit::Scrollbar(grid, list, {415, 40}, kViewHeight)->GetObject();

    kit::Button(grid, "CLOSE", {0, -340}, {300, 96},
                [] {
                    if (Shop* s = Shop::instance.Get()) s->CloseButton();
                },
                {.background = palette::stop, .fontSize = 40});

    eng::Object* side = kit::Card(root, "Details", {490, -50}, {760, 800});
    BuildIntro(shop, side);
    BuildDetails(shop, side);

    using P = UIAnimationGroup::Position;
    // Set last because it needs all four objects. The grid belongs to the left edge, the details
    // to the right, and the title and money line to the top, each matching the side of the screen
    // where it stands.
    shop->animationGroup.animations = {
        {grid, P::left, P::left}, {side, P::right, P::right}, {tab, P::top, P::top}, {money, P::top, P::top}};
    return root;
}
}  // namespace

// The names registered here are the constants the builders also give their root objects, so a
// screen or tile is requested by the name it carries.
ENG_TEMPLATE(ShopState::kShopTemplate, BuildShop)
ENG_TEMPLATE(Shop::kTileTemplate, BuildShopTile)

// The "Dye Shop" template (the wardrobe of owned hats and costumes, the mirror with the live
// portrait, the colour arrows and paint splats, and the buy and owned buttons) and the "Inventory
// Item" template of one owned item's tile, which the bag shares.
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "looks/AvatarGenerator.h"
#include "shop/InventoryItem.h"
#include "shop/SalonScrollUI.h"
#include "shop/ShopState.h"

namespace {
// In the same "Foreground" layer, 150 sorts the shop above the bag at 140 and below Treasure View
// at 160.
constexpr int kDyeOrder = 150;
constexpr float kDyeTileSide = 150;
constexpr float kDyeTopRow = 200;

// Builds one tile with no parent, so whoever creates it has to place it in a list. It is switched
// off while being wired and on at the end, so its behaviours wake with their fields set.
eng::Object* BuildDyeTile(eng::Engine&) {
    eng::Object* tile = kit::Node(nullptr, InventoryItem::kTemplate, {0, 0}, {kDyeTileSide, kDyeTileSide});
    tile->SetActive(false);
    auto* item = tile->AddBehaviour<InventoryItem>();
    eng::Image* face = kit::Rounded(kit::Fill(tile, "BG"), InventoryItem::kResting);
    item->bg = face;
    // The icon's side is 140, which leaves 5 units of the tile's face visible on each side.
    item->picture = ItemIcon::Build(tile, {0, 0}, kDyeTileSide - 10);
    // The count sits in the lower right corner: its box spans x 14 to 74 and y -70 to -30, inside
    // the tile's edges at 75.
    eng::Text* count = kit::Label(tile, "Count", "", 30, {44, -50}, {60, 40}, palette::white);
    count->wrap = false;
    item->countText = count;
    auto* button = tile->AddBehaviour<ButtonDL>();
    button->targetGraphic = face;
    eng::Ref<InventoryItem> self(item);
    button->onClick.AddListener([self] {
        if (InventoryItem* i = self.Get()) i->Click();
    });
    auto* hover = tile->AddBehaviour<HoverEffects>();
    // Hovering changes the size but not the colour, since the face's colour belongs to
    // InventoryItem. At 1.06 a tile grows from 150 to 159.
    hover->changeColour = false;
    hover->scale = 1.06f;
    tile->SetActive(true);
    return tile;
}

// Builds the left card with the scrolling list of owned items. The tiles are not made here: the
// shop gets the empty content node to put them in.
void BuildWardrobe(SalonScrollUI* dye, eng::Object* root) {
    eng::Object* card = kit::Card(root, "Wardrobe", {-430, -50}, {820, 800});
    kit::Label(card, "Heading", "YOUR HATS & COSTUMES", 40, {-20, 340}, {700, 70});
    eng::Object* view = kit::Node(card, "Viewport", {-20, 20}, {720, 580});
    view->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
    kit::AddImage(view, "", eng::Color::Clear());
    eng::Object* content = kit::Node(view, "Content", {-246, kDyeTopRow}, {0, 0});
    auto* panel = view->AddBehaviour<VavoDesignerScrollPanel>();
    // Comes to -120. It uses the same top row as the content's starting height, so the two must
    // move together.
    panel->scrollDistanceOffset = kDyeTopRow - 320;
    dye->content = content;
    kit::ScrollList list;
    list.panel = panel;
    list.content = content;
    dye->scrollbar = &kit::Scrollbar(card, list, {370, 20}, 560)->GetObject();
    // Centred on the viewport, so it takes the place of the tiles when there are none.
    eng::Text* empty =
        kit::Label(card, "Inventory Empty", "NO HATS OR COSTUMES YET.\nWIN OR BUY ONE, THEN COME BACK!", 36,
                   {-20, 20}, {640, 200}, palette::inkSoft);
    empty->wrap = true;
    dye->inventoryEmpty = empty;
    kit::Button(card, "CLOSE", {0, -335}, {300, 96},
                [] {
                    // The shop's buttons reach it through this shared reference at the time of the
                    // press, and do nothing when no shop is there.
                    if (SalonScrollUI* d = InventoryItem::salonScrollPanel.Get()) d->Close();
                },
                {.background = palette::stop, .fontSize = 40});
}

void BuildSplats(SalonScrollUI* dye, eng::Object* card) {
    eng::Object* row = kit::Node(card, "Paint Splats", {40, -150}, {640, 110});
    // Slots are centred from -250 to 250 in steps of 100 and are 96 wide, which leaves gaps of 4.
    // The loop index is also the colour passed to SetColour, so paintSplats must stay in this
    // order.
    for (int c = 0; c < 6; ++c) {
        eng::Object* slot = kit::Node(row, "Splat " + std::to_string(c),
                                      {-250.0f + 100.0f * static_cast<float>(c), 0}, {96, 96});
        SalonScrollUI::PaintSplat splat;
        // At 108 across, the ring reaches 12 units beyond the 84-wide splat on every side, so it
        // shows as a border around it.
        splat.highlight =
            kit::Picture(kit::Node(slot, "Highlight", {0, 0}, {108, 108}), "Ui/Splat Ring", palette::ink);
        splat.splat = kit::AddImage(kit::Node(slot, "Splat", {0, 0}, {84, 84}), "Ui/Paint Splat");
        splat.checkMark = kit::Picture(kit::Node(slot, "Check", {30, -30}, {44, 44}), "Ui/Check");
        auto* button = slot->AddBehaviour<ButtonDL>();
        button->targetGraphic = splat.splat.Get();
        button->onClick.AddListener([c] {
            if (SalonScrollUI* d = InventoryItem::salonScrollPanel.Get()) d->SetColour(c);
        });
        auto* hover = slot->AddBehaviour<HoverEffects>();
        hover->changeColour = false;
        hover->scale = 1.12f;
        kit::MakeSelectable(slot);
        // The list stores a copy, so the splat's parts have to be set before this line.
        dye->paintSplats.push_back(splat);
        // All six start hidden because the help text occupies the same area until an item is
        // picked.
        slot->SetActive(false);
    }
}

// Makes one of the two arrows beside the portrait. The button has no caption, so it is given a
// name afterwards to tell the pair apart.
eng::Object* Arrow(eng::Object* card, const char* name, eng::Vec2 at, bool right) {
    ButtonDL* button = kit::Button(card, "", at, {110, 110},
                                   [right] {
                                       if (SalonScrollUI* d = InventoryItem::salonScrollPanel.Get())
                                           d->changeColourButton(right);
                                   },
                                   {.background = palette::white, .text = palette::ink});
    eng::Object* o = &button->GetObject();
    o->name = name;
    // The icon is nudged 4 units the way it points. The picture itself points right, so the left
    // arrow mirrors it with a scale of -1 across.
    eng::Object* icon = kit::Node(o, "Icon", {right ? 4.0f : -4.0f, 0}, {64, 64});
    kit::Picture(icon, "Ui/Arrow", palette::accent);
    if (!right) icon->SetLocalScale({-1, 1, 1});
    return o;
}

// Builds the right card in its resting state, with the portrait and the help text showing. The
// item icon, splats, buy button, price and owned sign are built hidden, and the shop holds each of
// them to switch on later.
void BuildMirror(SalonScrollUI* dye, eng::Object* root) {
    eng::Object* card = kit::Card(root, "Mirror", {470, -50}, {860, 800});
    eng::Object* well = kit::Node(card, "Portrait Well", {90, 140}, {420, 420});
    kit::Rounded(well, palette::creamDeep)->raycastTarget = false;
    eng::Object* portrait = kit::Node(well, "Portrait", {0, 0}, {410, 410});
    auto* image = portrait->AddBehaviour<eng::RawImage>();
    image->raycastTarget = false;
    dye->avatarGenerator = portrait->AddBehaviour<AvatarGenerator>();

    eng::Text* help =
        kit::Label(card, "Help", "Pick a hat or costume from your wardrobe to try a new colour.", 36,
                   {40, -150}, {640, 120}, palette::inkSoft);
    help->wrap = true;
    dye->helpText = help;

    eng::Object* top = kit::Node(card, "Top Icon", {-330, 230}, {180, 260});
    kit::Rounded(kit::Node(top, "Well", {0, 30}, {160, 160}), palette::night)->raycastTarget = false;
    dye->icon = ItemIcon::Build(top, {0, 30}, 150);
    dye->name = kit::Label(top, "Name", "", 28, {0, -92}, {180, 70});
    dye->name->wrap = true;
    top->SetActive(false);
    dye->topIcon = top;

    // The portrait well spans x -120 to 300. The arrows, 110 wide, end at -125 and begin at 305,
    // so each stands 5 units clear of it.
    Arrow(card, "Left", {-180, 140}, false);
    Arrow(card, "Right", {360, 140}, true);
    BuildSplats(dye, card);

    dye->paintbrush = kit::Picture(kit::Node(card, "Paintbrush", {-300, -300}, {110, 110}), "Ui/Paintbrush");

    ButtonDL* buy = kit::Button(card, "DYE IT", {10, -300}, {330, 110},
                                [] {
                                    if (SalonScrollUI* d = InventoryItem::salonScrollPanel.Get())
                                        d->Purchase();
                                },
                                {.background = palette::go, .pulse = true});
    dye->buyButton = &buy->GetObject();
    dye->buyButton.Get()->SetActive(false);
    // The buy button ends at x 175 and this price box begins at 180, so the two read as a pair.
    // The shop is given the box, which hides its label with it.
    eng::Object* price = kit::Node(card, "Coin Price", {260, -300}, {160, 80});
    kit::Rounded(price, palette::night)->raycastTarget = false;
    CoinLabel(price, "Text", {0, 0}, {150, 80}, 40);
    price->SetActive(false);
    dye->coinPrice = price;
    // Spans x -120 to 300 on the same row as the buy button and the price, so it has to replace
    // them rather than join them.
    eng::Object* owned = kit::Node(card, "Owned", {90, -300}, {420, 110});
    kit::Rounded(owned, palette::shade)->raycastTarget = false;
    kit::Label(owned, "Text", "ALREADY YOURS", 40, {0, 0}, {400, 110}, palette::inkSoft);
    owned->SetActive(false);
    dye->ownedButton = owned;
}

eng::Object* BuildDyeShop(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(ShopState::kDyeTemplate, kDyeOrder);
    // Its set-up runs on waking, once every piece below is in place.
    root->SetActive(false);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::Blur(root);
    auto* dye = root->AddBehaviour<SalonScrollUI>();

    eng::Object* tab = kit::Node(root, "Title", {-430, 455}, {820, 110});
    kit::Rounded(tab, palette::accent);
    // The sprite tag draws picture 2 of the text's sprite asset, so the title needs that asset set
    // along with its text.
    kit::Label(tab, "Text", "<sprite=2> DYE SHOP", 60, {0, 0}, {800, 110}, palette::white)->spriteAsset =
        "Ui/Shop Icons";
    eng::Object* money = kit::Node(root, "Your Coins", {470, 455}, {560, 90});
    kit::Rounded(money, palette::night);
    dye->yourCoins = CoinLabel(money, "Text", {0, 0}, {540, 90}, 44);

    BuildWardrobe(dye, root);
    BuildMirror(dye, root);
    using P = UIAnimationGroup::Position;
    // The two cards are looked up by name, so "Wardrobe" and "Mirror" must match their builders.
    // The list has to be filled before the root is switched on below, which wakes the shop.
    dye->animationGroup.animations = {{root->FindChild("Wardrobe"), P::left, P::left},
                                      {root->FindChild("Mirror"), P::right, P::right},
                                      {tab, P::top, P::top},
                                      {money, P::top, P::top}};
    root->SetActive(true);
    return root;
}
}  // namespace

ENG_TEMPLATE(ShopState::kDyeTemplate, BuildDyeShop)
ENG_TEMPLATE(InventoryItem::kTemplate, BuildDyeTile)

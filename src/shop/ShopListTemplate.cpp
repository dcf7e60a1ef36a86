// The "Shop List" template (the older list panel: names on the left, the chosen item's picture,
// texts, price and buy button on the right, and the bag its purchases fly to), its "Shop List Row"
// and its "Shop List Flying Icon".
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "shop/ShopList.h"

namespace {
constexpr int kListOrder = 150;
// The list content's origin sits this far above the viewport's centre. The viewport is 680 high,
// so its top edge is at 340 and the origin lies 30 below it. The scroll limit in BuildShopList is
// derived from the same constant, so both follow a change here.
constexpr float kListTopRow = 310;

// Makes a square picture with no sprite yet; preserveAspect lets a sprite that is not square fit
// the side without being stretched. The image is returned so that a caller can still turn off its
// raycasts or hide its object.
eng::Image* IconLayer(eng::Object* parent, const char* name, eng::Vec2 at, float side, eng::Color colour) {
    eng::Image* image = kit::Picture(kit::Node(parent, name, at, {side, side}), "", colour);
    image->preserveAspect = true;
    return image;
}

// The row leaves here with blank texts and pictures and no click listener, so the code that makes
// a row from the template has to supply them.
eng::Object* BuildRow(eng::Engine&) {
    eng::Object* row = kit::Node(nullptr, ShopList::kRowTemplate, {0, 0}, {600, 100});
    ButtonDL* button = nullptr;
    {
        eng::Image* face = kit::AddImage(row, "Ui/Button", palette::white, true);
        kit::Label(row, "Label", "", 38, {10, 0}, {320, 90}, palette::ink, eng::TextAnchor::MiddleLeft)
            ->wrap = false;
        button = row->AddBehaviour<ButtonDL>();
        button->targetGraphic = face;
        auto* hover = row->AddBehaviour<HoverEffects>();
        // Hovering shows by size alone: at 1.04 the 600 by 100 row grows to 624 by 104, and the
        // face keeps its colour.
        hover->changeColour = false;
        hover->scale = 1.04f;
    }
    eng::Object* icon = kit::Node(row, "ItemIconBG", {-240, 0}, {84, 84});
    kit::Rounded(icon, palette::night)->raycastTarget = false;
    // The shadow layers are built before the pictures they belong behind, at the same size but
    // shifted 3 right and 4 down.
    IconLayer(icon, "IconShadow", {3, -4}, 66, palette::shadow);
    IconLayer(icon, "CostumeExtraShadow", {3, -4}, 66, palette::shadow);
    IconLayer(icon, "SpriteIcon", {0, 0}, 66, palette::white);
    IconLayer(icon, "ColourIcon", {0, 0}, 66, palette::white);
    IconLayer(icon, "UniqueOverlay", {0, 0}, 66, palette::white)->GetObject().SetActive(false);
    eng::Object* box = kit::Node(row, "box", {220, 0}, {130, 64});
    kit::Rounded(box, palette::night)->raycastTarget = false;
    kit::Label(box, "Price", "", 34, {0, 0}, {120, 60}, palette::gold);
    return row;
}

eng::Object* BuildFlyingIcon(eng::Engine&) {
    eng::Object* icon = kit::Node(nullptr, ShopList::kFlyingIconTemplate, {0, 0}, {160, 160});
    // The icon ignores the pointer, so it does not block a button it passes over on its way to the
    // bag.
    IconLayer(icon, "Icon", {0, 0}, 160, palette::white)->raycastTarget = false;
    return icon;
}

eng::Object* BuildShopList(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(ShopList::kTemplate, kListOrder);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::Blur(root);
    // The behaviour is added before the panel's parts so that each part can be stored in its field
    // as soon as it is made.
    auto* list = root->AddBehaviour<ShopList>();

    eng::Object* tab = kit::Node(root, "Title", {-420, 455}, {720, 110});
    kit::Rounded(tab, palette::accent);
    kit::Label(tab, "Text", "SHOP", 60, {0, 0}, {700, 110}, palette::white);

    eng::Object* card = kit::Card(root, "Goods", {-420, -60}, {760, 860});
    eng::Object* view = kit::Node(card, "Viewport", {0, 20}, {700, 680});
    // The mask cuts the rows off at the viewport's edges. It takes its shape from the clear image
    // added next, and with showMaskGraphic off that shape is not drawn.
    view->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
    kit::AddImage(view, "", eng::Color::Clear());
    eng::Object* content = kit::Node(view, "Content", {0, kListTopRow}, {0, 0});
    auto* panel = view->AddBehaviour<VavoDesignerScrollPanel>();
    // Works out to 310 - 110 * 5.4 = -284, which is 56 above the viewport's lower edge at -340.
    panel->scrollDistanceOffset = kListTopRow - 110.0f * 5.4f;
    list->scrollContents = content;

    eng::Object* side = kit::Card(root, "Details", {480, -60}, {760, 860});
    eng::Object* intro = kit::Node(side, "Initial Screen", {0, 0}, {700, 760});
    kit::Label(intro, "Text", "Choose something from the list.", 44, {0, 0}, {600, 200}, palette::inkSoft)
        ->wrap = true;
    list->initialScreen = intro;
    eng::Object* main = kit::Node(side, "Main Screen", {0, 0}, {700, 760});
    // The main screen covers the same area as the intro, so it starts hidden; until an item is
    // chosen only the intro shows.
    main->SetActive(false);
    list->mainScreen = main;
    kit::Rounded(kit::Node(main, "Well", {-210, 250}, {220, 220}), palette::night)->raycastTarget = false;
    list->mainIcon = ItemIcon::Build(main, {-210, 250}, 200, false);
    eng::Object* nameBand = kit::Node(main, "Name Band", {110, 290}, {420, 90});
    kit::Rounded(nameBand, palette::night)->raycastTarget = false;
    list->selectedItemName = kit::Label(nameBand, "Name", "", 44, {0, 0}, {400, 90});
    list->inBag = kit::Label(main, "In Bag", "", 34, {110, 215}, {400, 60}, palette::inkSoft,
                             eng::TextAnchor::MiddleLeft);
    eng::Object* band = kit::Node(main, "Texts", {0, -20}, {660, 300});
    kit::Rounded(band, palette::night)->raycastTarget = false;
    // The two texts share a band 300 high: the description spans 20 to 140 and the details -135 to
    // 15, so making either box taller soon makes them overlap.
    list->description = kit::Label(band, "Description", "", 32, {0, 80}, {620, 120});
    list->description->wrap = true;
    list->details = kit::Label(band, "Details", "", 32, {0, -60}, {620, 150}, palette::white);
    list->details->wrap = true;
    eng::Object* price = kit::Node(main, "Price", {-200, -270}, {220, 90});
    kit::Rounded(price, palette::creamDeep)->raycastTarget = false;
    list->itemPrice = kit::Label(price, "Text", "", 44, {0, 0}, {200, 90});
    eng::Object* coins = kit::Node(root, "Player Coins", {480, 455}, {420, 90});
    kit::Rounded(coins, palette::night);
    list->playerCoins = kit::Label(coins, "Text", "", 44, {0, 0}, {400, 90}, palette::gold);

    ButtonDL* buy = kit::Button(main, "BUY", {140, -270}, {320, 110}, [] {}, {.background = palette::go});
    // The BUY and CLOSE callbacks hold this Ref instead of the raw pointer and test what Get()
    // returns on every click, so a click that finds no list does nothing.
    eng::Ref<ShopList> self(list);
    buy->onClick.AddListener([self] {
        if (ShopList* l = self.Get()) l->Purchase();
    });
    auto* hover = buy->GetObject().Get<HoverEffects>();
    hover->changeColour = false;
    list->buyButton = buy->GetObject().Get<eng::Image>();
    // Must equal the background the button was built with, since it is the list's record of the
    // button's resting colour.
    list->originalColor = palette::go;
    eng::Object* oos = kit::Node(main, "Out Of Stock", {140, -190}, {300, 56});
    kit::Rounded(oos, palette::stop)->raycastTarget = false;
    kit::Label(oos, "Text", "ALREADY OWNED", 32, {0, 0}, {290, 56}, palette::white);
    oos->SetActive(false);
    list->oos = oos;

    eng::Object* bag = kit::Node(root, "Bag", {-840, -420}, {150, 150});
    kit::Picture(bag, "Items/Parcel");
    list->inventory = bag;
    kit::Button(card, "CLOSE", {0, -385}, {300, 70},
                [self] {
                    if (ShopList* l = self.Get()) {
                        // This call comes first because it still needs the list, which DestroySelf
                        // gives up.
                        l->ReturnDialogueAndVavoMovement();
                        l->DestroySelf();
                    }
                },
                {.background = palette::stop, .fontSize = 38});

    // All three flight curves run over time 0 to 1, and both position curves start at 0 and end at
    // 1.
    list->x = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The y curve first goes the other way, down to -0.3 at time 0.35, where flat tangents make it
    // turn smoothly, then climbs to 1 and arrives steeply.
    list->y.AddKey({0, 0, 0, -2});
    list->y.AddKey({0.35f, -0.3f, 0, 0});
    list->y.AddKey({1, 1, 3, 0});
    // The scale swells from 2.6 to 3.2 at time 0.3, then shrinks to 1 at the end.
    list->scale.AddKey({0, 2.6f, 0, 2});
    list->scale.AddKey({0.3f, 3.2f, 0, 0});
    list->scale.AddKey({1, 1, -2, 0});
    return root;
}
}  // namespace

// The row and flying icon are registered under the constants that ItemNamePrefab and
// purchaseSprite default to, so the list finds them by those names.
ENG_TEMPLATE(ShopList::kTemplate, BuildShopList)
ENG_TEMPLATE(ShopList::kRowTemplate, BuildRow)
ENG_TEMPLATE(ShopList::kFlyingIconTemplate, BuildFlyingIcon)

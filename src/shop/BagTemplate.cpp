// The "Bag" template (the duck's portrait card, the item panel with its five tabs and the details
// card) and the "Treasure View" template that shows a photo, map, scroll or clue up close.
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "looks/AvatarGenerator.h"
#include "shop/InventoryCanvas.h"
#include "shop/InventoryScrollPanel.h"

namespace {
// Treasure View is built from this order plus 20, so its canvas sorts above the bag it is opened
// from.
constexpr int kBagOrder = 140;
// The content's starting height and the scroll offset both derive from this value, so changing it
// moves them together.
constexpr float kBagTopRow = 200;

// The button handlers look the panel up at each press instead of holding a pointer to it, so a
// press with no bag does nothing. Callers must check for null.
InventoryScrollPanel* BagPanel() {
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    return bag ? bag->GetObject().GetInChildren<InventoryScrollPanel>(true) : nullptr;
}

// Builds the portrait card and hands its movable parts to the bag. The hat and costume positions
// are empty nodes that serve purely as places on the portrait: 130 above the well's middle and 60
// below it.
void BuildPortraitCard(InventoryCanvas* bag, eng::Object* root) {
    eng::Object* card = kit::Card(root, "Vavo Details", {-700, -50}, {460, 800});
    kit::Label(card, "Heading", "YOUR DUCK", 40, {0, 340}, {420, 70});
    eng::Object* well = kit::Node(card, "Portrait Well", {0, 70}, {400, 440});
    kit::Rounded(well, palette::creamDeep)->raycastTarget = false;
    eng::Object* portrait = kit::Node(well, "Portrait", {0, 0}, {400, 400});
    portrait->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    bag->portrait = portrait->AddBehaviour<AvatarGenerator>();
    bag->hatPosition = kit::Node(well, "Hat Position", {0, 130}, {10, 10});
    bag->costumePosition = kit::Node(well, "Costume Position", {0, -60}, {10, 10});

    eng::Object* held = kit::Node(card, "Weapon", {0, -260}, {400, 190});
    kit::Rounded(held, palette::night)->raycastTarget = false;
    kit::Label(held, "Caption", "WIELDING", 30, {-90, 0}, {200, 60}, palette::cream);
    // The shadow is the same size as the weapon picture and sits 6 units right and 6 down from it.
    // It is made first so that it lies behind.
    eng::Image* shadow =
        kit::Picture(kit::Node(held, "Weapon Shadow", {116, -6}, {150, 150}), "", palette::shadow);
    shadow->preserveAspect = true;
    eng::Image* weapon = kit::Picture(kit::Node(held, "Weapon Image", {110, 0}, {150, 150}), "");
    weapon->preserveAspect = true;
    // This label stands where the weapon picture is, at x 110, so the two overlap if both are
    // shown. The bag gets its object, not just the text, and can therefore switch it on and off.
    eng::Text* bare = kit::Label(held, "Nothing", "NOTHING", 30, {110, 0}, {170, 60}, palette::inkSoft);
    bag->nothingHeld = &bare->GetObject();
    bag->weaponShadow = shadow;
    bag->weapon = weapon;
}

// Captions are what the player reads, while kTabs holds the names passed to Init. The two lists
// are matched by index, so a tab that is moved or added must change in both.
void BuildTabs(InventoryScrollPanel* panel, eng::Object* card) {
    static const char* captions[5] = {"WEAPONS", "HATS", "COSTUMES", "ITEMS", "QUEST"};
    for (int t = 0; t < 5; ++t) {
        const std::string tab = InventoryScrollPanel::kTabs[t];
        // Tabs are centred at -284, -142, 0, 142 and 284. At 138 wide they leave a gap of 4
        // between neighbours. The handler captures the tab name by value because it runs long
        // after this loop has ended.
        ButtonDL* button = kit::Button(
            card, captions[t], {-284.0f + 142.0f * static_cast<float>(t), 330}, {138, 76},
            [tab] {
                if (InventoryScrollPanel* p = BagPanel()) p->Init(tab);
            },
            {.background = palette::shade, .text = palette::ink, .fontSize = 21, .firstSelection = t == 0});
        button->GetObject().name = "Tab " + tab;
        // Added in kTabs order, so an index into kTabs also finds the matching tab picture.
        panel->tabs.push_back(button->GetObject().Get<eng::Image>());
    }
}

void BuildItemGrid(InventoryScrollPanel* panel, eng::Object* root) {
    eng::Object* card = kit::Card(root, "Items", {-40, -50}, {760, 800});
    BuildTabs(panel, card);
    eng::Object* view = kit::Node(card, "Viewport", {-20, -40}, {700, 640});
    // The mask clips the scrolled tiles to the viewport. Its own graphic is the clear image added
    // next, which gives the mask its area without painting over the card.
    view->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
    kit::AddImage(view, "", eng::Color::Clear());
    // The content starts at y 200 - 150 = 50 within the viewport, and the scroll offset below
    // comes to 200 - 320 = -120.
    eng::Object* content = kit::Node(view, "Content", {-246, kBagTopRow - 150}, {0, 0});
    auto* scroll = view->AddBehaviour<VavoDesignerScrollPanel>();
    scroll->scrollDistanceOffset = kBagTopRow - 320;
    panel->content = content;
    kit::ScrollList list;
    list.panel = scroll;
    list.content = content;
    // The scrollbar is built from the list, so the list's panel and content must be set before
    // this call.
    panel->scrollbar = &kit::Scrollbar(card, list, {350, -40}, 600)->GetObject();
    eng::Text* empty = kit::Label(card, "Inventory Empty", "", 44, {-20, -40}, {640, 200}, palette::inkSoft);
    panel->inventoryEmpty = empty;
}

// Builds one stat line and returns the parts that change. The name serves both as the object's
// name and as the caption on screen, so rewording one rewords the other.
InventoryScrollPanel::StatDetails StatRow(eng::Object* parent, const char* name, float y) {
    eng::Object* row = kit::Node(parent, name, {0, y}, {460, 64});
    kit::Rounded(row, palette::night)->raycastTarget = false;
    kit::Label(row, "Name", name, 28, {-120, 0}, {200, 60}, palette::cream, eng::TextAnchor::MiddleLeft);
    InventoryScrollPanel::StatDetails d;
    d.gameObject = row;
    d.icon = kit::Picture(kit::Node(row, "Icon", {60, 0}, {52, 52}), "");
    d.stat = kit::Label(row, "Stat", "", 34, {160, 0}, {150, 60}, palette::white);
    // Rows start hidden, and the returned gameObject is the handle for showing the ones an item
    // needs.
    row->SetActive(false);
    return d;
}

// Builds the card in two layers: an intro shown while nothing is picked, and "Main" with
// everything about an item. The panel receives both objects so that it can swap them.
void BuildDetails(InventoryScrollPanel* panel, eng::Object* root) {
    eng::Object* card = kit::Card(root, "Item Details", {640, -50}, {560, 800});
    eng::Text* intro = kit::Label(card, "Intro", "Pick an item to see what it does.", 40, {0, 40}, {460, 300},
                                  palette::inkSoft);
    intro->wrap = true;
    panel->intro = &intro->GetObject();
    eng::Object* main = kit::Node(card, "Main", {0, 0}, {560, 800});
    panel->main = main;
    kit::Rounded(kit::Node(main, "Well", {-160, 260}, {180, 180}), palette::night)->raycastTarget = false;
    panel->icon = ItemIcon::Build(main, {-160, 260}, 170);
    panel->name =
        kit::Label(main, "Name", "", 38, {105, 300}, {300, 100}, palette::ink, eng::TextAnchor::MiddleLeft);
    panel->name->wrap = true;
    panel->description = kit::Label(main, "Description", "", 26, {105, 200}, {300, 120}, palette::ink,
                                    eng::TextAnchor::MiddleLeft, false);
    panel->description->wrap = true;
    // ATTACK and DEFENCE share y 110, and SPECIAL and RESISTS share y 40. Showing both rows of a
    // pair would draw one over the other.
    panel->attack = StatRow(main, "ATTACK", 110);
    panel->special = StatRow(main, "SPECIAL", 40);
    panel->defence = StatRow(main, "DEFENCE", 110);
    panel->resistance = StatRow(main, "RESISTS", 40);
    panel->weakness = StatRow(main, "WEAK TO", -30);

    eng::Object* mastery = kit::Node(main, "Mastery", {0, -110}, {460, 90});
    panel->masteredContainer = mastery;
    eng::Object* track = kit::Node(mastery, "Track", {0, -20}, {400, 34});
    kit::Rounded(track, palette::shade)->raycastTarget = false;
    eng::Object* fill = kit::Node(track, "Fill", {0, 0}, {0, 30});
    auto* fillRect = fill->Get<eng::RectTransform>();
    // Anchor and pivot sit on the left middle, so a change of width grows the bar to the right
    // from a fixed edge. It starts 2 units inside the 400-wide track, so a width of 396 fills it
    // with the same margin at the other end.
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->pivot = {0, 0.5f};
    fillRect->anchoredPosition = {2, 0};
    panel->masteryBar = kit::Rounded(fill, palette::gold);
    panel->masteryBar->raycastTarget = false;
    panel->mastery = kit::Label(mastery, "Text", "", 28, {0, 24}, {460, 40}, palette::inkSoft);
    // Lies on the same spot as the progress text above, so one of the two has to be hidden.
    panel->mastery100 =
        kit::Label(mastery, "Mastered", "FULLY MASTERED!", 30, {0, 24}, {460, 40}, palette::accent);

    // Makes a click handler from a panel method. The inner lambda copies the method pointer, since
    // the outer one's parameter is gone by the time of a press, and it finds the panel afresh each
    // time.
    auto call = [](void (InventoryScrollPanel::*m)()) {
        return [m] {
            if (InventoryScrollPanel* p = BagPanel()) (p->*m)();
        };
    };
    // EQUIP, USE and LOOK occupy the same place and size. The panel keeps each button's object so
    // that it can show the one that suits the item.
    ButtonDL* equip = kit::Button(main, "EQUIP", {0, -225}, {320, 96}, call(&InventoryScrollPanel::Equip),
                                  {.background = palette::accent, .fontSize = 40});
    panel->equipButton = &equip->GetObject();
    // Relies on kit::Button naming its text child "Label". The text is kept so that the caption
    // can change after building.
    panel->equip = equip->GetObject().FindChild("Label")->Get<eng::Text>();
    ButtonDL* use = kit::Button(main, "USE", {0, -225}, {320, 96}, call(&InventoryScrollPanel::Use),
                                {.background = palette::go, .fontSize = 40, .pulse = true});
    panel->useButton = &use->GetObject();
    ButtonDL* view =
        kit::Button(main, "LOOK", {0, -225}, {320, 96}, call(&InventoryScrollPanel::ShowViewableItem),
                    {.background = palette::calm, .fontSize = 40});
    panel->viewButton = &view->GetObject();
    // Hidden once its children are in place, which leaves the intro showing when the bag first
    // opens.
    main->SetActive(false);

    // CLOSE belongs to the card rather than to "Main", so it stays available while no item is
    // picked.
    kit::Button(card, "CLOSE", {0, -335}, {300, 90},
                [] {
                    if (InventoryCanvas* bag = InventoryCanvas::instance.Get()) bag->Close();
                },
                {.background = palette::stop, .fontSize = 40});
}

eng::Object* BuildBag(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(InventoryCanvas::kTemplate, kBagOrder);
    // The root is off while its parts are built, so behaviours do not wake with their fields still
    // unset. It is also returned off, unlike the dye shop's root, which switches itself on at the
    // end.
    root->SetActive(false);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::Blur(root);
    auto* bag = root->AddBehaviour<InventoryCanvas>();

    eng::Object* tab = kit::Node(root, "Title", {-700, 455}, {460, 110});
    kit::Rounded(tab, palette::accent);
    kit::Label(tab, "Text", "BAG", 64, {0, 0}, {440, 110}, palette::white);
    eng::Object* money = kit::Node(root, "Money", {440, 455}, {960, 90});
    kit::Rounded(money, palette::night);
    eng::Text* coins = CoinLabel(money, "Text", {0, 0}, {940, 90}, 44);
    bag->coins = coins;

    // Switches to the quest log and the options page, between the title and the money line.
    // QUESTS stands straight above the first tab, so the pad's up reaches it.
    eng::Object* switches = kit::Node(root, "Switches", {-234, 455}, {360, 90});
    bag->switches = switches;
    kit::ButtonLook look{.background = palette::calm, .fontSize = 30};
    // The switches node is at x -234, so QUESTS lands at -324. The first tab lands there too: the
    // Items card is at -40 and the tab at -284 within it.
    kit::Button(
        switches, "QUESTS", {-90, 0}, {170, 84},
        [] {
            if (InventoryCanvas* b = InventoryCanvas::instance.Get()) b->Quest();
        },
        look)
        ->GetObject()
        .name = "Quest Log Switch";
    kit::Button(
        switches, "OPTIONS", {90, 0}, {170, 84},
        [] {
            if (InventoryCanvas* b = InventoryCanvas::instance.Get()) b->System();
        },
        look)
        ->GetObject()
        .name = "Options Switch";

    BuildPortraitCard(bag, root);
    eng::Object* panelObject = kit::Node(root, "Items Panel", {0, 0}, {1920, 1080});
    auto* panel = panelObject->AddBehaviour<InventoryScrollPanel>();
    BuildItemGrid(panel, panelObject);
    BuildDetails(panel, panelObject);

    using P = UIAnimationGroup::Position;
    // The cards are found by the names their builders gave them, so this must come after those
    // calls and the names must match. "Items" and "Item Details" are children of the panel object,
    // not of the root.
    bag->slides.animations = {{tab, P::top, P::top},
                              {switches, P::top, P::top},
                              {money, P::top, P::top},
                              {root->FindChild("Vavo Details"), P::left, P::left},
                              {panelObject->FindChild("Items"), P::bottom, P::bottom},
                              {panelObject->FindChild("Item Details"), P::right, P::right}};
    return root;
}

// A picture of a quest item up close, over everything, until a press or back.
class TreasureView : public eng::Behaviour {
    ENG_BEHAVIOUR(TreasureView)
  public:
    // Seconds since the view began updating, in unscaled time so that it still counts while the
    // game's time is stopped.
    float age = 0;
    // Each view adds one while enabled and takes it back when disabled, so the count stays right
    // with several views open. Any new way of closing a view must let OnDisable run.
    void OnEnable() override { ++InventoryCanvas::viewsOpen; }
    void OnDisable() override { --InventoryCanvas::viewsOpen; }
    void Update() override {
        age += eng::Time::unscaledDeltaTime();
        // Waiting 0.2 seconds keeps the press that opened the view from closing it in the same
        // moment.
        if (age > 0.2f && (Input2::actionDown() || Input2::backDown())) GetEngine().Destroy(&GetObject());
    }
};

// Builds an empty frame: the picture, name and description start blank and have to be filled for
// the item on show. Their object names are the way to find them, as no behaviour holds them.
eng::Object* BuildTreasureView(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot("Treasure View", kBagOrder + 20);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::AddImage(kit::Fill(root, "Dim"), "", palette::dim);
    eng::Object* card = kit::Card(root, "Card", {0, 0}, {900, 860});
    eng::Object* paper = kit::Node(card, "Paper", {0, 90}, {620, 520});
    kit::Rounded(paper, palette::creamDeep)->raycastTarget = false;
    eng::Image* picture = kit::Picture(kit::Node(card, "Picture", {0, 90}, {460, 460}), "");
    picture->preserveAspect = true;
    kit::Label(card, "Name", "", 50, {0, -230}, {820, 70});
    eng::Text* d = kit::Label(card, "Description", "", 30, {0, -300}, {800, 80}, palette::inkSoft,
                              eng::TextAnchor::MiddleCenter, false);
    d->wrap = true;
    // The view can also be destroyed by TreasureView's own Update, so the handler holds a
    // reference that it can test instead of a bare pointer.
    eng::ObjectRef self(root);
    kit::Button(card, "CLOSE", {330, 360}, {180, 80},
                [self] {
                    if (eng::Object* o = self.Get()) eng::Engine::Current().Destroy(o);
                },
                {.background = palette::stop, .fontSize = 34, .firstSelection = true});
    root->AddBehaviour<TreasureView>();
    return root;
}
}  // namespace

ENG_REGISTER(TreasureView, void, nullptr)
ENG_TEMPLATE(InventoryCanvas::kTemplate, BuildBag)
ENG_TEMPLATE("Treasure View", BuildTreasureView)

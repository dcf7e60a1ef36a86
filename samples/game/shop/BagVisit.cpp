// A look-at scene for the bag, with a duck of some coins and a full bag:
//   "Bag Visit"   DUCK_SETTING_BAG_TAB=weapons|hats|costumes|consumables|quest items opens that tab,
//                 DUCK_SETTING_BAG_PICK=<tile> shows that tile's details, DUCK_SETTING_BAG_LOOK=1
//                 looks at it up close.
#include <string>

#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "shop/InventoryCanvas.h"
#include "shop/InventoryItem.h"
#include "shop/InventoryScrollPanel.h"

namespace {
// Fills the current save profile with a stocked duck, opens the bag over a shop wall and leaves a
// BagVisitPick behind to work the panel. BuildBagVisit reads the bag settings once and copies them
// into that behaviour, which acts on its tenth update and then stays idle. The duck is written
// straight into the shared profile, before the bag is opened.
void BagVisitDuck() {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.name = "Pip";
    p.coins = 12345;
    p.jellyCoins = 2;
    p.appearance.hairID = 3;
    p.stats.SetLevels(6);
    Items::inventory.clear();
    for (int id : {3, 1, 5, 8, 12}) Items::AddToInventory<Weapon>(id);
    for (int id : {1, 7, 23}) Items::AddToInventory<Hat>(id);
    for (int id : {3, 9}) Items::AddToInventory<Costume>(id);
    for (int id : {1, 1, 4, 6, 6, 6, 9, 11}) Items::AddToInventory<Consumable>(id);
    for (int id : {7, 8, 24, 21}) Items::AddToInventory<QuestItem>(id);
    Items::inventory[0].mastery = 1;
    Items::inventory[1].mastery = 0.456f;
    Items::Equip(Items::GetItem<Weapon>(3).get(), -1);
    Items::Equip(Items::GetItem<Hat>(1).get(), 1);
    Items::Equip(Items::GetItem<Costume>(3).get(), 3);
}

class BagVisitPick : public eng::Behaviour {
    ENG_BEHAVIOUR(BagVisitPick)
  public:
    int pick = -1;
    std::string tab;
    bool look = false;
    int frames = 0;
    void Update() override {
        // The counter runs on past 10, so the body is entered once. If the bag or its panel isn't
        // there on that update, there is no second try.
        if (++frames != 10) return;
        InventoryCanvas* bag = InventoryCanvas::instance.Get();
        auto* panel = bag ? bag->GetObject().GetInChildren<InventoryScrollPanel>(true) : nullptr;
        if (!panel) return;
        if (!tab.empty()) panel->Init(tab);
        // Tiles are read after Init, so the pick counts within the chosen tab. A pick of -1 or one
        // past the last tile clicks nothing.
        auto tiles = panel->Tiles();
        if (pick >= 0 && pick < static_cast<int>(tiles.size()))
            tiles[static_cast<size_t>(pick)]->Get<InventoryItem>()->Click();
        if (look) panel->ShowViewableItem();
    }
};

void BuildBagVisit(eng::Engine& e) {
    BagVisitDuck();
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    kit::Picture(kit::Fill(screen.canvas, "Wall"), "Rooms/Shop Grassland")->preserveAspect = false;
    InventoryCanvas::Open();
    auto* pick = e.CreateObject("Bag Pick")->AddBehaviour<BagVisitPick>();
    pick->pick = static_cast<int>(eng::Settings::Get().Number("bag.pick", -1));
    pick->tab = eng::Settings::Get().String("bag.tab", "");
    // An unset look reads as 0 and stays false; 1 turns it on.
    pick->look = eng::Settings::Get().Number("bag.look", 0) > 0;
}
}  // namespace

ENG_REGISTER(BagVisitPick, void, nullptr)
ENG_SCENE("Bag Visit", -1, BuildBagVisit)

// Look-at scenes for the shop screens, with a duck of some coins and a few owned pieces:
//   "Shop Visit"       the grid shop; DUCK_SETTING_SHOP_TYPE=weapons|battle|race|armour|items picks
//                      the kind (armour by default), DUCK_SETTING_SHOP_PICK=<tile> shows its details
//   "Dye Shop Visit"   the dye shop; DUCK_SETTING_SHOP_PICK=<tile> chooses a piece
//   "Shop List Visit"  the older list panel; DUCK_SETTING_SHOP_PICK=<row> chooses a row
// and, on the overworld, DUCK_SETTING_SHOP_PREVIEW=<door id> walks the duck into that shop and
// DUCK_SETTING_SHOP_OPEN=1 opens its keeper's screen once inside.
#include <string>

#include "core/input/GamepadSelectionController.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/ui/ScreenSetup.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "shop/InventoryItem.h"
#include "shop/SalonScrollUI.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"
#include "shop/ShopList.h"
#include "story/ShopKeeperNPC.h"

namespace {
// Builds three shop look-at scenes and an overworld part that walks the duck through a shop door.
// The scenes share one path: VisitingDuck rewrites the current save profile, Backdrop lays the
// wall, the static shop type is set, the screen's template is instantiated, and a VisitPick makes
// the choice a little later. ShopPreview works instead on the running overworld, in two stages
// spread over its updates. An unset pick reads as -1, which means no choice.
int Pick() {
    return static_cast<int>(eng::Settings::Get().Number("shop.pick", -1));
}

void VisitingDuck() {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.name = "Pip";
    p.coins = 1234;
    p.appearance.bodyColourID = 0;
    p.appearance.hairID = 3;
    p.stats.SetLevels(6);
    // Clearing first means the duck owns just the pieces added here, whatever the profile held
    // before.
    Items::inventory.clear();
    Items::AddToInventory<Hat>(1);
    Items::AddToInventory<Costume>(3);
    Items::AddToInventory<Hat>(7);
    Items::AddToInventory<Weapon>(3);
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<Hat>(23);
    Items::AddToInventory<Costume>(9);
    Items::Equip(Items::GetItem<Hat>(1).get(), 1);
    Items::Equip(Items::GetItem<Costume>(3).get(), 3);
}

// A screen over the town shop's wall, as if standing in the shop.
eng::ScreenSetup Backdrop(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    // With the aspect ratio released, the picture stretches over the whole wall at any screen
    // shape.
    kit::Picture(kit::Fill(screen.canvas, "Wall"), "Rooms/Shop Grassland")->preserveAspect = false;
    return screen;
}

// Instantiates a screen template and, if its root carries a canvas, points that canvas at the UI
// camera. When the template gives no object it returns null early, and time is left running.
eng::Object* Open(const char* name) {
    eng::Object* ui = eng::Templates::Instantiate(name);
    if (!ui) return nullptr;
    if (auto* canvas = ui->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
    // Screens opened from the keeper's talk run with time stopped.
    eng::Time::SetTimeScale(0);
    return ui;
}

// Chooses a tile or row a moment after the screen slid in.
class VisitPick : public eng::Behaviour {
    ENG_BEHAVIOUR(VisitPick)
  public:
    int pick = -1;
    int frames = 0;
    void Update() override {
        // A negative pick leaves before the counter moves. Otherwise the choice is made once, on
        // the twentieth update; counting updates rather than seconds keeps it working while Open
        // has stopped time.
        if (pick < 0 || ++frames != 20) return;
        // The first screen found takes the pick, in the order grid shop, dye shop, list, so one
        // behaviour serves the three scenes. An index past the last tile or row is ignored.
        if (Shop* shop = Shop::instance.Get()) {
            auto tiles = shop->Tiles();
            if (pick < static_cast<int>(tiles.size()))
                tiles[static_cast<size_t>(pick)]->Get<ShopItem>()->Select();
        } else if (SalonScrollUI* dye = InventoryItem::salonScrollPanel.Get()) {
            auto tiles = dye->Tiles();
            if (pick < static_cast<int>(tiles.size()))
                tiles[static_cast<size_t>(pick)]->Get<InventoryItem>()->Click();
        } else if (ShopList* list = GetEngine().FindFirst<ShopList>()) {
            if (pick < static_cast<int>(list->currentItemsList.size())) {
                const auto& item = list->currentItemsList[static_cast<size_t>(pick)];
                // A row is chosen by its item's id and name, not by its index, and then the list's
                // initial screen is hidden.
                list->SelectItem(item->id, item->name);
                list->HideInitialScreen();
            }
        }
    }
};

// Turns the setting's word into a shop kind. An unknown word falls through to armour, and so does
// "dye", which has its own scene.
ShopState::Type TypeSetting() {
    const std::string name = eng::Settings::Get().String("shop.type", "armour");
    if (name == "weapons") return ShopState::Type::weapons;
    if (name == "battle") return ShopState::Type::battle;
    if (name == "race") return ShopState::Type::race;
    if (name == "items") return ShopState::Type::items;
    return ShopState::Type::armour;
}

void BuildShopVisit(eng::Engine& e) {
    VisitingDuck();
    Backdrop(e);
    // The type is static, so it can be set before the screen exists and is in place when Open
    // creates it.
    ShopState::type = TypeSetting();
    Open(ShopState::kShopTemplate);
    e.CreateObject("Visit Pick")->AddBehaviour<VisitPick>()->pick = Pick();
}

void BuildDyeVisit(eng::Engine& e) {
    VisitingDuck();
    Backdrop(e);
    ShopState::type = ShopState::Type::dye;
    Open(ShopState::kDyeTemplate);
    // Open stops time only when it got an object from the template; this stops it in the other
    // case too.
    eng::Time::SetTimeScale(0);
    e.CreateObject("Visit Pick")->AddBehaviour<VisitPick>()->pick = Pick();
}

void BuildListVisit(eng::Engine& e) {
    VisitingDuck();
    Backdrop(e);
    ShopList::type = ShopList::ShopType::weapon;
    // This screen is instantiated without Open, so time keeps running here, unlike in the other
    // two scenes.
    if (eng::Object* ui = eng::Templates::Instantiate(ShopList::kTemplate))
        if (auto* canvas = ui->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
    e.CreateObject("Visit Pick")->AddBehaviour<VisitPick>()->pick = Pick();
}

// On the overworld: into a shop, and optionally its keeper's screen.
class ShopPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(ShopPreview)
  public:
    eng::Ref<Door> door;
    bool entered = false, open = false;
    int waited = 0;
    void Update() override {
        Door* d = door.Get();
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (!d || !duck) return;
        if (!entered) {
            // The duck is left alone for the first 1.2 seconds after the level loads.
            if (eng::Time::timeSinceLevelLoad() < 1.2f) return;
            entered = true;
            // The duck is put on the door's own position and handed to the door as its visitor
            // before EnterDoor is called, in place of walking there.
            duck->TeleportToPosition(d->GetObject().Position().xy(), false);
            d->vavo = &duck->GetObject();
            d->EnterDoor();
            return;
        }
        // The count moves only on updates with an opening still due and no transition running. The
        // keeper is therefore asked on the thirtieth such update, not 30 updates after entering.
        if (!open || Transition::isTransitioning || ++waited < 30) return;
        // Cleared before the keeper is looked up, so a shop without one is not asked again on
        // later updates.
        open = false;
        if (ShopKeeperNPC* keeper = ShopKeeperNPC::instance.Get()) {
            keeper->OpenUI();
            eng::Time::SetTimeScale(0);
        }
    }
};

// Does nothing on the overworld unless a door id is set. The first placement in the plan with that
// id is built and given to a ShopPreview; an id that matches none logs a warning and leaves the
// overworld as it is.
void BuildShopPreview(eng::Engine& engine) {
    const std::string id = eng::Settings::Get().String("shop.preview");
    if (id.empty()) return;
    for (const doors::DoorPlacement& p : doors::Plan()) {
        if (id != p.id) continue;
        eng::Object* building = doors::PlaceDoor(engine, p);
        auto* preview = engine.CreateObject("Shop Preview")->AddBehaviour<ShopPreview>();
        preview->door = building->GetInChildren<Door>(true);
        preview->open = eng::Settings::Get().Number("shop.open", 0) > 0;
        return;
    }
    eng::Log::Warning("Shop preview: no door \"" + id + "\" in the plan");
}
}  // namespace

ENG_REGISTER(VisitPick, void, [](eng::TypeBuilder<VisitPick>&) {})
ENG_REGISTER(ShopPreview, void, [](eng::TypeBuilder<ShopPreview>&) {})
ENG_SCENE("Shop Visit", -1, BuildShopVisit)
ENG_SCENE("Dye Shop Visit", -1, BuildDyeVisit)
ENG_SCENE("Shop List Visit", -1, BuildListVisit)
ENG_OVERWORLD_PART("Shop Preview", BuildShopPreview);

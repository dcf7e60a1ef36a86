// End to end on a small stretch of overworld with the game's own rooms and catalogue: the duck
// walks into Dashford's costume shop, talks to the keeper through the big box, whose SHOP opens
// the costume shop; the keyboard alone picks a hat and buys it; the duck puts it on, walks out of
// the room below the door, and the next save holds the hat, worn.
#include <gtest/gtest.h>

#include "../overworld/OverworldFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldParts.h"
#include "overworld/Rooms.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/Items.h"
#include "shop/Shop.h"
#include "shop/ShopInside.h"
#include "shop/ShopItem.h"
#include "story/BigDialogue.h"
#include "story/CustomerNPC.h"
#include "story/NPC.h"
#include "story/RoomFigures.h"
#include "story/ShopKeeperNPC.h"

namespace shop_test {
namespace {

class ShopWalkTest : public overworld_test::OverworldTest {
  protected:
    ShopWalkTest() {
        eng::AddMemoryPreferences(world.GetEngine());
        world.GetEngine().GetSystem<eng::RenderSystem>()->SetScreenSize(1920, 1080);
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::CreateScreen(world.GetEngine(), eng::Color::White());
        Layer("Path").Reset({{-120, -50}, {60, 40}});
        Fill("Path", {0, 0}, {0, 6});
        Fill("Path", {-96, -21}, {-90, -17});  // the shop room's floor and the step out below it
        eng::Object* cam = world->FindWithTag("MainCamera");
        camera = cam->AddBehaviour<SmoothFollowHardBoundaries>();
        SmoothFollowHardBoundaries::instance = camera;
    }
    void Tap(eng::Key key) {
        Press(key);
        world.Step(6);
        Release(key);
        world.Step(6);
    }
    const Items::ShopItem* Selected() {
        auto* cursor = GamepadSelectionController::Existing();
        if (!cursor || !cursor->currentSelection) return nullptr;
        ShopItem* tile = cursor->currentSelection->GetObject().Get<ShopItem>();
        return tile && tile->item ? tile->item.get() : nullptr;
    }

    SmoothFollowHardBoundaries* camera = nullptr;
};

TEST_F(ShopWalkTest, IntoTheCostumeShopToTheKeeperBuyAHatWearItLeaveAndFindItSaved) {
    rooms::Build(world.GetEngine());
    rooms::PlaceFigures(world.GetEngine());
    overworld::Parts().at("Rooms Shop")(world.GetEngine());
    doors::DoorPlacement dashford{};
    for (const doors::DoorPlacement& p : doors::Plan())
        if (std::string(p.id) == "dashford-costumes") dashford = p;
    ASSERT_TRUE(dashford.id) << "Dashford keeps a costume shop";
    dashford.position = {0, 5};
    doors::PlaceDoor(world.GetEngine(), dashford);
    SaveData::currentSaveProfile.coins = 5000;
    Duck({0, 0});
    camera->target = eng::ObjectRef(&duck->GetObject());
    world.StepSeconds(1.1f);

    Press(eng::Key::W);
    ASSERT_TRUE(world.StepUntil([&] { return At().y >= 5 || Transition::isTransitioning; }, 900));
    Release(eng::Key::W);
    ASSERT_TRUE(world.StepUntil([&] { return At().y < -15; }, 600)) << At().x << ", " << At().y;
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));
    EXPECT_TRUE(camera->shop.enabled);
    EXPECT_EQ(world->FindAll<customerNPC>().size(), 2u) << "two customers browse";

    ShopKeeperNPC* keeper = ShopKeeperNPC::instance.Get();
    ASSERT_TRUE(keeper);
    ASSERT_EQ(keeper->type, ShopKeeperNPC::ShopType::costume);
    NPC* npc = keeper->GetObject().Get<NPC>();
    ASSERT_TRUE(npc);
    npc->SetupAndSpeak();
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30));
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_TRUE(box);
    Shop* shop = nullptr;
    for (int page = 0; page < 12 && !shop; ++page) {
        world.StepUntil([&] { return !box->animatingMessage; }, 600);
        world.Step(1);
        box->TopButton();
        world.Step(30);
        shop = world->FindFirst<Shop>();
    }
    ASSERT_TRUE(shop) << "SHOP opens the keeper's shop";
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(ShopState::type, ShopState::Type::armour);

    // The keyboard walks the grid to the first hat and buys it.
    Input2::lastActionType = Input2::ActionType::keyboard;
    world.Step(30);
    ASSERT_TRUE(Selected());
    for (int i = 0; i < 40 && !Selected()->Is<Hat>(); ++i)
        Tap(i % 8 < 3 ? eng::Key::RightArrow : eng::Key::DownArrow);
    ASSERT_TRUE(Selected()->Is<Hat>()) << "the costume shop sells hats";
    const int hatId = Selected()->id;
    const int price = 2 * Selected()->price;
    Tap(eng::Key::Space);
    world.Step(12);
    Tap(eng::Key::Space);
    ASSERT_TRUE(Items::InventoryContains<Hat>(hatId));
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 5000 - price);
    world.Step(90);
    Tap(eng::Key::Escape);
    ASSERT_TRUE(world.StepUntil([&] { return !world->FindFirst<Shop>(); }, 300));
    EXPECT_EQ(eng::Time::timeScale(), 1);

    // The bag is where the duck dresses; putting the new hat on stands in for it here.
    Items::Equip(Items::GetItem<Hat>(hatId).get(), 0);
    EXPECT_EQ(SaveData::currentSaveProfile.appearance.hatID, hatId);

    Press(eng::Key::S);
    ASSERT_TRUE(world.StepUntil([] { return Transition::isTransitioning; }, 900))
        << "out of the room, from " << At().x << ", " << At().y << (duck->stopped ? " stopped" : "");
    Release(eng::Key::S);
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    OverworldVavo* outside = OverworldVavo::instance.Get();
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->GetObject().Position().xy(), eng::Vec2(0, 4.5f)) << "below the shop door";
    EXPECT_FALSE(camera->shop.enabled);
    EXPECT_TRUE(world->FindAll<customerNPC>().empty()) << "the customers stay behind";

    // Buying does not save; the next save carries the hat, worn.
    SaveData::Save(true);
    auto saved = SaveData::DecodeProfile(SaveData::GetCurrentSerialisedSaveData(), "the test's save");
    ASSERT_TRUE(saved);
    bool owned = false;
    for (const SaveData::SaveableItem& entry : saved->inventoryData.inventory)
        owned |= entry.type == ItemType::Hat && entry.id == hatId;
    EXPECT_TRUE(owned);
    EXPECT_EQ(saved->appearance.hatID, hatId);
    EXPECT_EQ(saved->coins, 5000 - price);
}

}  // namespace
}  // namespace shop_test

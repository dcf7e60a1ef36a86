// The title screen's gear as a player uses it: a click opens the options, IMPORT A DUCK opens the
// code screen, and a code the transfer server holds brings that duck over into the overworld.
#include <chrono>
#include <thread>

#include "TitleFixture.h"
#include "TransferServer.h"
#include "engine/platform/CurlHttpClient.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SystemMenu.h"
#include "profile/TitleScreen.h"

using profile_test::TransferServer;
using title_test::TitleTest;

TEST_F(TitleTest, TheGearOpensTheOptionsAndImportsADuckFromTheServer) {
    TransferServer transfer;
    world->AddSystem<eng::CurlHttpClient>();
    SaveData::SaveProfile moved;
    moved.name = "Puddles";
    moved.coins = 321;
    moved.openedMenu = moved.completedTutorial = true;
    transfer.Store("QDXA", SaveData::EncodeProfile(moved));

    world.LoadScene("Title Screen");
    world.Step(30);
    eng::PointerEvents::Current()->Press(*world.Find("System Button"));
    world.Step(40);
    SystemMenu* menu = world->FindFirst<SystemMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->GetObject().ActiveInHierarchy());  // the panel shows, not just its canvas
    EXPECT_EQ(world->GetTime().timeScale, 0);
    eng::Object* import = world.Find("Import Save");
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(import->ActiveInHierarchy());
    eng::PointerEvents::Current()->Press(*import);
    world.Step(30);
    SaveCodeCanvas* screen = world->FindFirst<SaveCodeCanvas>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->GetObject().ActiveInHierarchy());

    for (const char* letter : {"q", "d", "x", "a"}) {
        input->Push(eng::InputEvent::Typed(letter));
        world.Step();
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (world->ActiveSceneName() != "Overworld" && std::chrono::steady_clock::now() < end) {
        world.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(world->ActiveSceneName(), "Overworld");
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Puddles");
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 321);
    EXPECT_TRUE(store->HasKey(SaveData::SlotKey(0)));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    EXPECT_GT(world->GetTime().timeScale, 0.5f);  // the options' pause ends with the trip
}

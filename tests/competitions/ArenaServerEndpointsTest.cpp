// The arena server also serves the save transfer: the game's own export and import against it.
#include "ArenaFixture.h"
#include "engine/platform/FakeServices.h"
#include "profile/SaveTransfer.h"

namespace arena_test {
namespace {

TEST_F(ArenaTest, TheSaveTransferRoundTripsThroughTheArenaServer) {
    eng::Settings::Get().Override("hosts.transfer", server->BaseUrl());
    auto* browser = world->AddSystem<eng::FakeBrowser>();
    auto& live = SaveData::currentSaveProfile;
    live.coins = 4321;
    SaveData::Save(true);
    const std::string stored = SaveData::GetCurrentSerialisedSaveData();

    TabOpener::ExportSave();
    ASSERT_TRUE(Pump([&] { return !browser->opened.empty(); }));
    const std::string page = server->BaseUrl() + "/savetransferbrackwellandroid.php?id=";
    ASSERT_EQ(browser->opened[0].rfind(page, 0), 0u) << browser->opened[0];
    std::string code = browser->opened[0].substr(page.size());
    EXPECT_EQ(server->store().GetSave(arenaserver::Lower(code)), stored);

    live = SaveData::SaveProfile();
    auto* importer = world.Create("Save Code")->AddBehaviour<SaveCodeImport>();
    ASSERT_TRUE(importer->SearchForCode(arenaserver::Lower(code)));
    ASSERT_TRUE(Pump([&] { return importer->result != SaveCodeImport::Result::waiting; }));
    EXPECT_EQ(importer->result, SaveCodeImport::Result::imported);
    EXPECT_EQ(live.coins, 4321);
    // An import ends its screen's search; a code nobody exported, on a fresh screen, is not found.
    auto* another = world.Create("Another Save Code")->AddBehaviour<SaveCodeImport>();
    ASSERT_TRUE(another->SearchForCode("qqqq"));
    ASSERT_TRUE(Pump([&] { return another->result != SaveCodeImport::Result::waiting; }));
    EXPECT_EQ(another->result, SaveCodeImport::Result::notFound);
}

}  // namespace
}  // namespace arena_test

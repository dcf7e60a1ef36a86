// Stored profiles nobody in the project wrote, and saves the device refuses: the game keeps going,
// lists the other ducks, changes nothing on disk and tells the player what they must know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "TitleFixture.h"
#include "core/ui/Message.h"
#include "engine/crypto/Crypto.h"
#include "engine/prefs/FilePreferences.h"
#include "profile/SaveOnExit.h"
#include "profile/SimpleAES.h"
#include "profile/TitleScreen.h"

namespace {

std::string Encrypted(const std::string& text) {
    return eng::crypto::Base64Encode(SimpleAES().Encrypt(text));
}

std::string Good(const std::string& name) {
    SaveData::SaveProfile p;
    p.name = name;
    return SaveData::EncodeProfile(p);
}

// A world whose only preferences store is the file store in a folder of the test's own.
class StoredSlotsTest : public ::testing::Test {
  protected:
    StoredSlotsTest() {
        eng::StateResets::ResetAll();
        profile_test::ForgetLoadedData(eng::AssetRoot());
    }
    ~StoredSlotsTest() override {
        profile_test::ForgetLoadedData(eng::AssetRoot());
        eng::StateResets::ResetAll();
    }
    // Writes the slots as the game stores them, twice, so the store and its backup both hold them.
    void WriteSlots(const std::vector<std::pair<int, std::string>>& slots) {
        eng::FilePreferences prefs(folder.Path());
        for (const auto& [slot, stored] : slots) prefs.SetString(SaveData::SlotKey(slot), stored);
        ASSERT_TRUE(prefs.Flush());
        prefs.SetInt("written", 2);
        ASSERT_TRUE(prefs.Flush());
    }
    testing_support::TempFolder folder;
};

TEST_F(StoredSlotsTest, ABadSlotIsSkippedTheOthersListedAndNothingOnDiskChanged) {
    struct Case {
        const char* name;
        std::string stored;
    };
    const std::string deep(200000, '[');
    const Case cases[] = {
        {"number overflow", Encrypted(R"({"name": "Bad", "coins": 1e999})")},
        {"deep arrays (400 KB)", Encrypted("{\"coins\": " + deep + std::string(200000, ']') + "}")},
        {"deep objects", Encrypted([] {
             std::string t;
             for (int i = 0; i < 100000; ++i) t += "{\"a\":";
             return t + "1" + std::string(100000, '}');
         }())},
        {"invalid UTF-8", Encrypted("{\"name\": \"\xff\xfe\"}")},
        {"not JSON", Encrypted("hello")},
        {"not encrypted", eng::crypto::Base64Encode("not a profile at all")},
        {"not Base64", "%%%% not base64 %%%%"},
    };
    for (const Case& c : cases) {
        WriteSlots({{0, Good("Puddles")}, {1, c.stored}, {2, Good("Waddles")}});
        const std::string store = folder.Read("preferences.dat"), backup = folder.Read("preferences.bak");
        eng::Log::ClearRecent();
        {
            eng::TestWorld world;
            eng::AddFilePreferences(world.GetEngine(), folder.Path());
            std::vector<std::string> names;
            for (const auto& p : SaveData::ReadSlots()) names.push_back(p.name);
            EXPECT_EQ(names, (std::vector<std::string>{"Puddles", "Waddles"})) << c.name;
            EXPECT_TRUE(eng::Log::Contains("profile 1")) << c.name;
            // The damaged slot still counts as taken: a new duck goes elsewhere.
            EXPECT_EQ(SaveData::SlotForNewProfile(), 3) << c.name;
        }
        EXPECT_EQ(folder.Read("preferences.dat"), store) << c.name;
        EXPECT_EQ(folder.Read("preferences.bak"), backup) << c.name;
        EXPECT_FALSE(folder.Exists("preferences.dat.corrupt-1")) << c.name;
        eng::StateResets::ResetAll();
    }
}

TEST_F(StoredSlotsTest, NoProfileTextReachesTheLog) {
    WriteSlots({{0, Good("Secret Duck Name")}});
    eng::Log::ClearRecent();
    eng::TestWorld world;
    eng::AddFilePreferences(world.GetEngine(), folder.Path());
    ASSERT_EQ(SaveData::ReadSlots().size(), 1u);
    SaveData::currentSaveProfile.name = "Secret Duck Name";
    SaveData::Save(true);
    EXPECT_TRUE(eng::Log::Contains("PROFILE 0"));
    EXPECT_FALSE(eng::Log::Contains("Secret Duck Name"));
    EXPECT_FALSE(eng::Log::Contains(Good("Secret Duck Name").substr(0, 24)));
}

// Saves go to the store's writer thread, so a run of them costs the frame no syncs; leaving (focus
// lost, the window closed, quit) waits until the last one is on the device.
TEST_F(StoredSlotsTest, SavesLandFromTheWriterAndLeavingWaitsForTheLast) {
    eng::TestWorld world;
    eng::AddFilePreferences(world.GetEngine(), folder.Path());
    world.LoadScene("Empty");
    SaveData::currentSaveProfile.openedMenu = true;
    for (int coins = 1; coins <= 20; ++coins) {
        SaveData::currentSaveProfile.coins = coins;
        SaveData::Save(false);
        if (coins % 5 == 0) world.Step();
    }
    SaveOnExit::SaveBeforeLeaving("focus lost");
    // What a game started after a power cut here would read.
    eng::FilePreferences after(folder.Path());
    ASSERT_EQ(after.LoadedFrom(), "store");
    auto saved = SaveData::DecodeProfile(after.GetString(SaveData::SlotKey(0)), "profile 0");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 20);
    EXPECT_FALSE(eng::Log::Contains("the store was not written"));
}

class SaveFailureTest : public title_test::TitleTest {
  protected:
    SaveFailureTest() { Message::Reset(); }
    ~SaveFailureTest() override { Message::Reset(); }
    // The notices with this title up now, after two frames.
    size_t Notices(std::string_view title) {
        world.Step(2);
        size_t n = 0;
        for (auto* m : world->FindAll<MessageObject>())
            n += m->messageInfo && m->messageInfo->topTitle == title;
        return n;
    }
    void CloseNotices() {
        for (auto* m : world->FindAll<MessageObject>()) world->Destroy(m->ObjectPtr());
        Message::Reset();
        world.Step(1);
    }
};

TEST_F(SaveFailureTest, AFailedSaveIsToldOnceAndRetriedAtTheNextSave) {
    store->refuseFlushes = true;
    SaveData::currentSaveProfile.coins = 11;
    SaveData::Save(true);
    SaveData::Save(true);
    EXPECT_EQ(Notices(SaveData::kSaveFailedTitle), 1u);
    EXPECT_TRUE(eng::Log::Contains("the store was not written"));
    EXPECT_TRUE(store->Dirty());
    EXPECT_EQ(store->Flushed().count("profile 0"), 0u);

    // The next save point writes what the failed ones held.
    store->refuseFlushes = false;
    SaveData::currentSaveProfile.coins = 12;
    SaveData::Save(true);
    EXPECT_FALSE(store->Dirty());
    ASSERT_EQ(store->Flushed().count("profile 0"), 1u);
    auto saved =
        SaveData::DecodeProfile(std::get<std::string>(store->Flushed().at("profile 0")), "profile 0");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 12);

    // A later failure is told again.
    CloseNotices();
    store->refuseFlushes = true;
    SaveData::Save(true);
    EXPECT_EQ(Notices(SaveData::kSaveFailedTitle), 1u);
}

TEST_F(SaveFailureTest, AStoreThatDidNotOpenCleanlyIsToldAtTheTitleOnceARun) {
    store->openProblem = "The save file was damaged, so your saved games were restored from its backup copy.";
    Store(0, "Puddles", 5);
    world.LoadScene("Title Screen");
    EXPECT_EQ(Notices(SaveData::kStoreProblemTitle), 1u);
    auto shown = world->FindAll<MessageObject>();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0]->messageInfo->midSubtitle, store->openProblem);
    // The duck is still there to pick.
    auto* title = world->FindFirst<TitleScreen>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->profileCount, 1);

    // The keyboard alone dismisses it.
    world.Step(120);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(2);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    EXPECT_TRUE(world.StepUntil([&] { return world->FindAll<MessageObject>().empty(); }, 240));

    CloseNotices();
    world.LoadScene("Title Screen");
    EXPECT_EQ(Notices(SaveData::kStoreProblemTitle), 0u);
}

TEST_F(SaveFailureTest, AStoreThatOpenedCleanlySaysNothingAtTheTitle) {
    world.LoadScene("Title Screen");
    EXPECT_EQ(Notices(SaveData::kStoreProblemTitle), 0u);
}

}  // namespace

/*
 * Tests two older storage helpers, SaveManager with its file and ObjectCopier, and a placeholder
 * behaviour that removes its object. SaveManager keeps its values in static maps, reads the file
 * when a value is asked for and nothing is loaded, and turns to the preferences for keys the file
 * lacks. Damaged or absent files must still load, with whatever could be read.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/core/Object.h"
#include "profile/ObjectCopier.h"
#include "profile/SaveManager.h"
#include "profile/StoragePlaceholders.h"

using profile_test::ProfileTest;

namespace {
class SaveManagerTest : public ProfileTest {
  protected:
    // Points the static path into the test's own folder, so that no real save is touched.
    SaveManagerTest() { SaveManager::dataPath = folder.File("SavesDir/"); }
};
}  // namespace

TEST_F(SaveManagerTest, LoadingWithNoFileGivesEmptyMaps) {
    // Exists only in memory: loading must replace the maps, not merge into them.
    SaveManager::SetInt("stale", 1);
    EXPECT_TRUE(SaveManager::LoadData());
    EXPECT_TRUE(SaveManager::loadedData);
    EXPECT_FALSE(SaveManager::HasKey("stale"));
    EXPECT_TRUE(folder.Exists("SavesDir"));
}

TEST_F(SaveManagerTest, FileRoundTripAndFallbackToThePreferences) {
    SaveManager::SetInt("coins", -42);
    SaveManager::SetFloat("volume", 0.75f);
    SaveManager::SetString("name", "Pip \u00e9");
    SaveManager::SetString(std::string(200, 'k'), "long key");
    SaveManager::SetInt("name", 3);  // one key may stand in several maps
    SaveManager::Save();
    EXPECT_TRUE(eng::Log::Contains("Saved to " + SaveManager::FilePath()));
    // Forgets the values in memory, so the first GetInt below has to load the file by itself.
    SaveManager::data = SaveManagerData();
    SaveManager::loadedData = false;
    store->SetInt("fromPrefs", 9);
    EXPECT_EQ(SaveManager::GetInt("coins", 0), -42);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("volume", 0), 0.75f);
    EXPECT_EQ(SaveManager::GetString("name", ""), "Pip \u00e9");
    EXPECT_EQ(SaveManager::GetString(std::string(200, 'k'), ""), "long key");
    EXPECT_EQ(SaveManager::GetInt("name", 0), 3);
    // The order of lookup is file, then preferences, then the default passed in, as with "nowhere"
    // and 5.
    EXPECT_EQ(SaveManager::GetInt("fromPrefs", 0), 9);
    EXPECT_EQ(SaveManager::GetInt("nowhere", 5), 5);
    // The key is present as a string and as an int; deleting it must clear both.
    SaveManager::DeleteKey("name");
    EXPECT_FALSE(SaveManager::HasKey("name"));
}

TEST_F(SaveManagerTest, DeleteAllLeavesOnlyAnEmptyHeader) {
    SaveManager::SetInt("a", 1);
    SaveManager::DeleteAll();
    // The length is given explicitly because a string literal of zeros would end at its first
    // character.
    EXPECT_EQ(folder.Read("SavesDir/Slot_Save.sf"), std::string(12, '\0'));
}

TEST_F(SaveManagerTest, AFileCutShortKeepsWhatWasRead) {
    SaveManager::SetInt("a", 1);
    SaveManager::SetInt("b", 2);
    SaveManager::Save();
    std::string bytes = folder.Read("SavesDir/Slot_Save.sf");
    // Losing the last three bytes costs one of the two ints; the other is kept and loading still
    // reports success.
    folder.Write("SavesDir/Slot_Save.sf", bytes.substr(0, bytes.size() - 3));
    EXPECT_TRUE(SaveManager::LoadData());
    EXPECT_EQ(SaveManager::data.SavedInt.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("the file ends early"));
    // Four bytes are fewer than even an empty save has, yet loading succeeds and drops the int
    // kept from before.
    folder.Write("SavesDir/Slot_Save.sf", "\xff\xff\xff\x7f");
    EXPECT_TRUE(SaveManager::LoadData());
    EXPECT_TRUE(SaveManager::data.SavedInt.empty());
}

TEST_F(ProfileTest, DeepCopiesAndPlaceholders) {
    SaveData::SaveProfile p;
    p.name = "Copy me";
    // Changes a nested quest, so the JSON comparison also covers data deeper inside the profile.
    p.questData.quests[4].status = SaveData::QuestStatus::finished;
    auto copy = ObjectCopier::Clone(&p);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ToJson(), p.ToJson());
    EXPECT_FALSE(ObjectCopier::Clone<SaveData::SaveProfile>(nullptr));

    auto* object = world.Create("Storage");
    object->AddBehaviour<SimpleStorage>();
    // One step is enough for the behaviour to take its whole object out of the world.
    world.Step(1);
    EXPECT_FALSE(world.Find("Storage"));
    EXPECT_EQ(SimpleStorage::kMaxSaveSize, 16384);
}

/*
 * Exercises SaveData on top of the preference store: saving, choosing and reading slots, deleting,
 * loading and the typed accessors. A save copies the live inventory into the live profile and
 * stores its JSON, encrypted and in Base64, under "profile N", where N is the profile's id;
 * reading goes the other way. Tests share SaveData::currentSaveProfile and Items::inventory with
 * that code and look into `store` for the raw text. An unforced save is skipped until openedMenu
 * is set, so tests that rely on one set it first.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/crypto/Crypto.h"
#include "profile/SimpleAES.h"

using profile_test::ProfileTest;

namespace {
const char* kSkipLine = "<b><color=red>Not Saving - you haven't beaten enough of the game yet!</color></b>";

// Writes a slot without going through Save, so that the slot in the key and the id inside the text
// can be made to disagree.
void StoreProfile(int slot, int idInText, int64_t timeLastPlayed) {
    SaveData::SaveProfile p;
    p.id = idInText;
    p.timeLastPlayed = timeLastPlayed;
    p.name = "Duck " + std::to_string(slot);
    eng::Prefs().SetString(SaveData::SlotKey(slot), SaveData::EncodeProfile(p));
}
}  // namespace

TEST_F(ProfileTest, UnforcedSaveWaitsForTheMenuTutorialAndEverySaveIsFlushed) {
    // A new profile has openedMenu clear, so this save is skipped and neither writes a key nor
    // flushes.
    SaveData::Save(false);
    EXPECT_TRUE(eng::Log::Contains(kSkipLine));
    EXPECT_FALSE(store->HasKey("profile 0"));
    EXPECT_EQ(store->FlushCount(), 0);

    SaveData::Save(true);
    EXPECT_TRUE(eng::Log::Contains("force save"));
    EXPECT_TRUE(eng::Log::Contains("<b><color=purple>Saving to Profile 0</color></b>"));
    EXPECT_TRUE(store->HasKey("profile 0"));
    // Exactly one flush: the forced save made it and the skipped one added nothing.
    EXPECT_EQ(store->FlushCount(), 1);
    // A kill straight after the save loses nothing.
    store->SimulateRestart();
    EXPECT_TRUE(store->HasKey("profile 0"));
}

TEST_F(ProfileTest, SavesOfAnUnchangedProfileStoreTheSameStringOfWholeBlocks) {
    SaveData::currentSaveProfile.openedMenu = true;
    // The id picks the key, so both saves below go to "profile 2".
    SaveData::currentSaveProfile.id = 2;
    SaveData::Save(false);
    std::string first = store->GetString("profile 2");
    SaveData::Save(false);
    // Nothing in the stored text may vary between saves of an unchanged profile; a random value or
    // a time of saving added by Save would break this.
    EXPECT_EQ(store->GetString("profile 2"), first);
    auto bytes = eng::crypto::Base64Decode(first);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size() % 16, 0u);
    // AES output comes in blocks of 16 bytes. An empty result would pass the multiple-of-16 check
    // too, and this line rules it out.
    EXPECT_GE(bytes->size(), 16u);
    EXPECT_EQ(SimpleAES().Decrypt(*bytes), SaveData::currentSaveProfile.ToJson());
}

TEST_F(ProfileTest, SaveCopiesTheLiveInventoryIntoTheProfile) {
    SaveData::currentSaveProfile.openedMenu = true;
    // These calls change only Items::inventory; the profile's own list is filled when Save runs.
    Items::AddToInventory<Weapon>(1);
    Items::AddToInventory<Consumable>(6);
    SaveData::Save(false);
    auto stored = SaveData::DecodeProfile(store->GetString("profile 0"), "profile 0");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->inventoryData.inventory.size(), 2u);
    EXPECT_EQ(stored->inventoryData.inventory[0].type, ItemType::Weapon);
    EXPECT_EQ(stored->inventoryData.inventory[1].type, ItemType::Consumable);
}

TEST_F(ProfileTest, SerialisedDataIsTheLastSavedStateOfTheLiveSlot) {
    // A slot that has never been saved gives empty text, which an export takes as the sign to save
    // first.
    EXPECT_EQ(SaveData::GetCurrentSerialisedSaveData(), "");
    SaveData::currentSaveProfile.openedMenu = true;
    SaveData::Save(false);
    std::string saved = SaveData::GetCurrentSerialisedSaveData();
    EXPECT_FALSE(saved.empty());
    SaveData::currentSaveProfile.coins = 999;
    // Clearing openedMenu makes the next save a skipped one, so the changed coins never reach the
    // store and the serialised data stays as it was.
    SaveData::currentSaveProfile.openedMenu = false;
    SaveData::Save(false);
    EXPECT_EQ(SaveData::GetCurrentSerialisedSaveData(), saved);
}

TEST_F(ProfileTest, NewProfilesTakeTheFirstFreeSlotAndNeverReplaceTheOverflowSlot) {
    struct Case {
        std::vector<int> taken;
        int slot;
    };
    // Slots 0 to 4 are the regular ones and 5 is the overflow slot. A gap is filled first, so with
    // 0, 1 and 3 taken the answer is 2; slot 5 is given only when 0 to 4 are taken, and
    // kNoFreeSlot when 5 is taken as well.
    for (const Case& c : {Case{{}, 0},
                          {{0, 1, 3}, 2},
                          {{0, 1, 2, 3, 4}, 5},
                          {{1, 2, 3, 4, 5}, 0},
                          {{0, 1, 2, 3, 4, 5}, SaveData::kNoFreeSlot}}) {
        // Keys left by the previous case would still count as taken.
        store->DeleteAll();
        // "x" is no profile, but a slot counts as taken as soon as its key exists.
        for (int slot : c.taken) store->SetString(SaveData::SlotKey(slot), "x");
        EXPECT_EQ(SaveData::SlotForNewProfile(), c.slot) << c.taken.size() << " taken";
    }
}

TEST_F(ProfileTest, SlotsReadWithTheirSlotIdNewestFirst) {
    StoreProfile(0, 0, 100);
    // The text in slot 3 says id 1. ReadSlots has to report 3, the slot it came from, or the save
    // further down would land in slot 1.
    StoreProfile(3, 1, 300);
    StoreProfile(5, 5, 200);
    auto profiles = SaveData::ReadSlots();
    ASSERT_EQ(profiles.size(), 3u);
    // Sorted by timeLastPlayed, latest first: 300, 200 and 100 belong to slots 3, 5 and 0.
    EXPECT_EQ(profiles[0].id, 3);
    EXPECT_EQ(profiles[0].name, "Duck 3");
    EXPECT_EQ(profiles[1].id, 5);
    EXPECT_EQ(profiles[2].id, 0);

    SaveData::LoadProfile(profiles[0]);
    SaveData::currentSaveProfile.openedMenu = true;
    SaveData::Save(false);
    auto again = SaveData::DecodeProfile(store->GetString("profile 3"), "profile 3");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, 3);
}

TEST_F(ProfileTest, SlotsThatDoNotDecodeAreSkippedAndLeftAsTheyAre) {
    StoreProfile(0, 0, 100);
    SimpleAES aes;
    // Four values that fail one stage after another: Base64, decryption, JSON parsing, and being
    // an object. The log line tells which stage turned a slot down.
    const std::string notBase64 = "this is not base64!";
    // 32 bytes are two whole blocks, so it is not the length that makes this value fail.
    const std::string badPadding = eng::crypto::Base64Encode(std::string(32, 'x'));
    const std::string notJson = eng::crypto::Base64Encode(aes.Encrypt("quack quack"));
    const std::string notAProfile = eng::crypto::Base64Encode(aes.Encrypt("[1,2,3]"));
    store->SetString("profile 1", notBase64);
    store->SetString("profile 2", badPadding);
    store->SetString("profile 3", notJson);
    store->SetString("profile 4", notAProfile);
    eng::Log::ClearRecent();

    auto profiles = SaveData::ReadSlots();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].id, 0);
    EXPECT_TRUE(eng::Log::Contains("profile 1: expected Base64 text"));
    EXPECT_TRUE(eng::Log::Contains("profile 2: expected a profile encrypted with this game's key"));
    EXPECT_TRUE(eng::Log::Contains("profile 3: the decrypted text is not a profile"));
    EXPECT_TRUE(eng::Log::Contains("profile 4: expected a profile object"));
    // Reading neither repairs nor deletes a slot it cannot decode; the stored text stays as it
    // was.
    EXPECT_EQ(store->GetString("profile 1"), notBase64);
    EXPECT_EQ(store->GetString("profile 2"), badPadding);
    // Damaged slots still count as taken, so a new duck never lands on them.
    EXPECT_EQ(SaveData::SlotForNewProfile(), 5);
}

TEST_F(ProfileTest, DeletingASlotRemovesOnlyItsKeyAndStartsANewProfile) {
    StoreProfile(1, 1, 1);
    StoreProfile(2, 2, 2);
    SaveData::currentSaveProfile.coins = 50;
    // Makes slot 2 the one in play, so deleting it also has to replace the live profile, checked
    // below by coins and id going back to 0.
    SaveData::currentSaveProfile.id = 2;
    int flushes = store->FlushCount();
    SaveData::DeleteSlot(2);
    EXPECT_FALSE(store->HasKey("profile 2"));
    EXPECT_TRUE(store->HasKey("profile 1"));
    // A deletion is flushed once, like a save, so that it also survives a restart.
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
    EXPECT_EQ(SaveData::currentSaveProfile.id, 0);
}

TEST_F(ProfileTest, LoadingAProfileRebuildsTheLiveInventory) {
    SaveData::SaveProfile p;
    p.inventoryData.inventory.resize(2);
    p.inventoryData.inventory[0].type = ItemType::Hat;
    p.inventoryData.inventory[0].id = 5;
    p.inventoryData.inventory[0].mastery = 0.5f;
    p.inventoryData.inventory[0].colourID = 2;
    p.inventoryData.inventory[1].type = ItemType::Costume;
    p.inventoryData.inventory[1].id = 5;
    // An item owned before the load; it has to be gone afterwards, because loading replaces the
    // live inventory and does not add to it.
    Items::AddToInventory<Weapon>(3);
    SaveData::LoadProfile(p);
    ASSERT_EQ(Items::inventory.size(), 2u);
    EXPECT_TRUE(Items::inventory[0].item->Is<Hat>());
    EXPECT_EQ(Items::inventory[0].item->id, 5);
    EXPECT_FLOAT_EQ(Items::inventory[0].mastery, 0.5f);
    EXPECT_EQ(Items::inventory[0].colourID, 2);
    EXPECT_TRUE(Items::inventory[1].item->Is<Costume>());
    // The costume's colour was never set, so its default of -1 has to come through the load
    // unchanged.
    EXPECT_EQ(Items::inventory[1].colourID, -1);
}

TEST_F(ProfileTest, TypedAccessorsStoreTheirOwnForms) {
    SaveData::SetBool("flag", true);
    EXPECT_EQ(store->GetInt("flag"), 1);
    EXPECT_TRUE(SaveData::GetBool("flag", false));
    EXPECT_TRUE(SaveData::GetBool("missing", true));
    SaveData::SetVector2("spot", {1.5f, -2});
    EXPECT_EQ(SaveData::GetVector2("spot", {}), (eng::Vec2{1.5f, -2}));
    EXPECT_EQ(SaveData::GetVector2("nowhere", {7, 8}), (eng::Vec2{7, 8}));
    SaveData::SetBoolArray("doors", {true, false, true});
    // Flags are stored as digits without a separator, so the length of the text is the length of
    // the array.
    EXPECT_EQ(store->GetString("doors"), "101");
    EXPECT_EQ(SaveData::GetBoolArray("doors", {}), (std::vector<bool>{true, false, true}));
    SaveData::SetIntArray("digits", {3, 0, 9});
    // Integers get one character each, so this form suits only values from 0 to 9: a 12 would read
    // back as 1 and 2.
    EXPECT_EQ(store->GetString("digits"), "309");
    EXPECT_EQ(SaveData::GetIntArray("digits", {}), (std::vector<int>{3, 0, 9}));
    SaveData::SetStringList("names", {"a", "b", ""});
    // The names are joined with commas and the empty one is lost, so a list may come back shorter
    // than it was stored.
    EXPECT_EQ(SaveData::GetString("names", ""), "a,b");
    EXPECT_EQ(SaveData::GetStringList("names", {}), (std::vector<std::string>{"a", "b"}));
    SaveData::SetString("secret", "hello");
    // Strings are not stored as plain text, so they have to be read through SaveData::GetString
    // and not straight from the store.
    EXPECT_NE(store->GetString("secret"), "hello");
    EXPECT_EQ(SaveData::GetString("secret", ""), "hello");
    SaveData::SetInt("count", 4);
    EXPECT_TRUE(eng::Log::Contains("<color=maroon>Setting int <b>count</b> as <b>4</b></color>"));
    SaveData::BestScores::Scores scores{12.5f, 3};
    SaveData::SetObject("scores", scores);
    // Objects are stored as plain JSON, where a whole float keeps its decimal: 3 is written as
    // 3.0.
    EXPECT_EQ(store->GetString("scores"), R"({"beginner":12.5,"pro":3.0})");
    EXPECT_FLOAT_EQ(SaveData::GetObject("scores", SaveData::BestScores::Scores{}).beginner, 12.5f);
    SaveData::currentSaveProfile.overworldPosition = {4, 5, 0};
    // Writes x and y of the live position under a key of its own, apart from the profile slots,
    // and leaves a completedTutorial key as well.
    SaveData::SaveOverworldPosition();
    EXPECT_EQ(SaveData::GetVector2("overworldPosition", {}), (eng::Vec2{4, 5}));
    EXPECT_TRUE(store->HasKey("completedTutorial"));
}

/*
 * Pins the values that competition code starts from, the letters behind friend codes, and the save
 * made when the arena name is set.
 */
#include <gtest/gtest.h>

#include <set>

#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/Tournament.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "profile/Encode.h"
#include "profile/SaveData.h"

// Twenty-six different characters with 'a' lowest and 'z' highest can only be the whole alphabet.
// The last check demands that they are not in plain order.
TEST(CompetitionStaticsTest, FriendCodeAlphabetHoldsEveryLetterOnce) {
    std::set<char> letters(Encode::characters.begin(), Encode::characters.end());
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(*letters.begin(), 'a');
    EXPECT_EQ(*letters.rbegin(), 'z');
    EXPECT_NE(std::string(Encode::characters.begin(), Encode::characters.end()),
              "abcdefghijklmnopqrstuvwxyz");
}

TEST(CompetitionStaticsTest, StartValues) {
    EXPECT_FALSE(Arena::inArena);
    EXPECT_FALSE(Battle::inMotherFight || Battle::beatenMother);
    EXPECT_FALSE(Tournament::inTournament);
    EXPECT_EQ(Tournament::currentRound, 0);
    EXPECT_EQ(Race::mainNPCID, -1);
    EXPECT_EQ(Battle::enemyNPCID, -1);
    // Pins the number itself, so adding a state ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(Battle::State::usingItem), 4);
}

TEST(CompetitionStaticsTest, SettingTheArenaNameSavesAtOnce) {
    eng::TestWorld world;
    auto* store = eng::AddMemoryPreferences(world.GetEngine());
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    Arena::SetName("Dash");
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Dash");
    EXPECT_EQ(SaveData::currentSaveProfile.arenaVavoInfo.name, "Dash");
    EXPECT_TRUE(store->HasKey("profile 0")) << "a forced save, even before the menu tutorial";
    // The profile is static and would otherwise carry the name Dash into later tests.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}

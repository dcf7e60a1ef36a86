/*
 * Pins the stored text of a profile: its exact bytes, member order and defaults, and how texts
 * that differ from it are read. Populated fills a profile with non-default values and its text is
 * compared with a golden file, which is then parsed and written again and has to give the same
 * bytes. A changed member name, order or number format therefore shows up as a golden mismatch.
 * The other tests start from a default profile or a short literal text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProfileFixture.h"
#include "engine/data/JsonRecord.h"
#include "story/NPCEvent.h"

using profile_test::ProfileTest;
using Skill = Skills::Skill;

namespace {
const std::string kGolden = std::string(DUCK_SOURCE_DIR) + "/tests/profile/golden/populated-profile.json";

// Reads in binary so that line ends are not translated, then strips trailing ones, because ToJson
// ends without a newline while a text file usually has one. A file that cannot be opened gives an
// empty string, which the caller sees as a mismatch.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Every kind of member set away from its default, with floats that have no short decimal form.
SaveData::SaveProfile Populated() {
    SaveData::SaveProfile p;
    p.id = 3;
    p.completedTutorial = p.wentLeft = p.trainingsChosen = p.openedMenu = p.stepsPushed = true;
    p.coins = 12345;
    p.jellyCoins = 7;
    p.currentObjectiveID = 9;
    p.openedObjectiveID = 8;
    p.arcadeTickets = 980;
    p.arenaBattleWins = 4;
    p.arenaRaceWins = 2;
    p.arenaBattlePoints = 310;
    p.arenaRacePoints = 125;
    p.name = "Quackers \"Q\" Pond\u00e9";
    p.collectedCoins = {"12 -7", "4 17", "-2 0"};
    p.modellingQuestDVavoGraphics = {"3", "20", "7"};
    p.castleDoorsOpen = {true, false, true};
    // Indexes 0 and 2499 are the two ends of the 2500 entries, so a text that lost or shifted an
    // entry at either end would differ.
    p.clearedMapPixels[0] = p.clearedMapPixels[51] = p.clearedMapPixels[2499] = 1;
    p.npcProgress[83] = 2;
    p.npcProgress[101] = 1;
    p.npcProgress[143] = 2;
    p.overworldPosition = {12.375f, -3.1f, 0};
    p.appearance = VavoAppearance("3 6 2 6 1 20 1 7 0.456");
    p.appearance.weaponName = "Twig Sword";
    p.stats.speedXP = 10.4325f;
    p.stats.strengthXP = 0.1f;
    p.stats.swimmingXP = 1554.2f;
    p.avatarStats.SetLevels(20);
    p.arenaVavoInfo.id = "duck-42";
    p.arenaVavoInfo.name = "Quackers";
    p.arenaVavoInfo.badge = "coins";
    // Copied after weaponName is set, so the nested look carries the weapon too.
    p.arenaVavoInfo.appearance = p.appearance;
    p.arenaVavoInfo.stats.flyingXP = 369.01f;
    p.arenaVavoInfo.isPlayer = true;
    p.events.push_back({NPCEvent::Type::Boss, 36, "Big Race", true, false, {12, 13}});
    p.events.back().SetVariable("laps", "3");
    // Starts from default entries, so members left unset below, such as the last entry's mastery,
    // put their defaults into the text.
    p.inventoryData.inventory = {{}, {}, {}};
    p.inventoryData.inventory[0].type = ItemType::Weapon;
    p.inventoryData.inventory[0].id = 1;
    p.inventoryData.inventory[0].mastery = 0.25f;
    p.inventoryData.inventory[1].type = ItemType::Hat;
    p.inventoryData.inventory[1].id = 5;
    p.inventoryData.inventory[1].mastery = 0.5f;
    p.inventoryData.inventory[1].colourID = 2;
    p.inventoryData.inventory[2].type = ItemType::Consumable;
    p.inventoryData.inventory[2].id = 6;
    // The values are currentStep, stepStarted and status; quests 2 and 5 cover started and
    // finished, and the others stay notStarted.
    p.questData.quests[2] = {1, true, SaveData::QuestStatus::started};
    p.questData.quests[5] = {3, false, SaveData::QuestStatus::finished};
    p.totemData.visitedTotems = {"egg island", "waterfall town"};
    p.tournamentData.eggIsland = {true, true, true};
    p.tournamentData.city[0] = true;
    p.timeLastPlayed = 191234567;
    p.bestScores.speed = {12.5f, 0};
    p.bestScores.strength.pro = 33.333f;
    p.arcadeScores.swimming.beginner[2] = 500;
    p.arcadeScores.endurance.pro[4] = 77;
    p.arenaWinStreakBonus = 1.15f;
    // Music starts on and low power mode off in a new profile, so both flags are flipped here.
    p.musicOn = false;
    p.lowPowerMode = true;
    return p;
}
}  // namespace

TEST_F(ProfileTest, PopulatedProfileMatchesTheGoldenTextAndRoundTripsByteForByte) {
    std::string text = Populated().ToJson();
    std::string golden = ReadText(kGolden);
    // A mismatch is recorded without ending the test, so the round trip of the golden text below
    // still runs and shows whether reading is affected too.
    if (text != golden) {
        std::string actual = ::testing::TempDir() + "populated-profile.actual.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the message names it. The added newline is one that ReadText would strip.
        std::ofstream(actual, std::ios::binary) << text << "\n";
        ADD_FAILURE() << "the profile text differs from " << kGolden << "; this run's text is in " << actual;
    }
    // Parses the golden text and not this run's, so the check holds for a profile stored earlier
    // even when the writer has changed.
    auto back = SaveData::SaveProfile::FromJson(golden, "golden profile");
    ASSERT_TRUE(back);
    // Equal bytes after reading and writing mean that floats are printed with enough digits to
    // give the same value back.
    EXPECT_EQ(back->ToJson(), golden);
    EXPECT_FLOAT_EQ(back->stats.strengthXP, 0.1f);
    EXPECT_EQ(back->name, "Quackers \"Q\" Pond\u00e9");
    EXPECT_EQ(back->timeLastPlayed, 191234567);
}

TEST_F(ProfileTest, TextHasNoWhitespaceAndMembersInTableOrder) {
    std::string text = SaveData::SaveProfile().ToJson();
    // A default profile holds no text with a blank in it, so one found here would come from the
    // writer.
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
    // Searching backwards from position 0 can only match at the start, which makes this a test of
    // the prefix.
    EXPECT_EQ(text.rfind("{\"id\":0,\"completedTutorial\":false,", 0), 0u);
    // A selection of members in their expected order. The closing brace in the last one pins
    // nestLesson as the final member.
    const char* order[] = {"\"arcadeTickets\":1000",
                           "\"name\":\"Player\"",
                           "\"overworldPosition\":{\"x\":-18",
                           "\"appearance\":{\"hairID\"",
                           "\"stats\":{\"speedXP\"",
                           "\"arenaVavoInfo\":{\"id\":\"\"",
                           "\"questData\":{\"quests\":[{\"currentStep\":0",
                           "\"timeLastPlayed\":0",
                           "\"bestScores\":{\"endurance\":{\"beginner\"",
                           "\"arenaWinStreakBonus\":1",
                           "\"lowPowerMode\":false",
                           "\"collectedClamIds\":[]",
                           "\"nestLesson\":0}"};
    size_t at = 0;
    for (const char* member : order) {
        // The search goes on from the previous match, so a member written too early is not found
        // and fails by name.
        size_t found = text.find(member, at);
        ASSERT_NE(found, std::string::npos) << member;
        at = found;
    }
    EXPECT_EQ(text.find("Level"), std::string::npos) << "levels are never stored";
}

TEST_F(ProfileTest, NewProfileDefaults) {
    SaveData::SaveProfile p;
    EXPECT_EQ(p.arcadeTickets, 1000);
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.overworldPosition, (eng::Vec3{-18, -17, 0}));
    EXPECT_TRUE(p.musicOn && p.soundOn && p.vibrationOn);
    EXPECT_FALSE(p.lowPowerMode || p.openedMenu);
    EXPECT_FLOAT_EQ(p.arenaWinStreakBonus, 1);
    ASSERT_EQ(p.questData.quests.size(), 26u);
    for (const auto& q : p.questData.quests) EXPECT_EQ(q.status, SaveData::QuestStatus::notStarted);
    EXPECT_EQ(p.clearedMapPixels.size(), 2500u);
    EXPECT_EQ(p.npcProgress.size(), 300u);
    EXPECT_EQ(p.arenaVavoInfo.name, "");
    EXPECT_FALSE(p.arenaVavoInfo.isPlayer);
    EXPECT_EQ(p.GetCompletion(), 0);
    EXPECT_EQ(p.appearance, VavoAppearance());
}

TEST_F(ProfileTest, MissingMembersKeepNewProfileValuesAndUnknownOnesAreIgnored) {
    auto p =
        SaveData::SaveProfile::FromJson(R"({"id":2,"coins":50,"name":"Old","shinyNewThing":[1,2]})", "old");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->coins, 50);
    EXPECT_EQ(p->name, "Old");
    // A member missing from the text takes a new profile's value, here 1000, and not zero.
    EXPECT_EQ(p->arcadeTickets, 1000);
    ASSERT_EQ(p->questData.quests.size(), 26u);
    EXPECT_EQ(p->questData.quests[25].status, SaveData::QuestStatus::notStarted);
    // Unknown members are not carried along: once a profile is loaded and written again, they are
    // gone.
    EXPECT_EQ(p->ToJson().find("shinyNewThing"), std::string::npos);
}

TEST_F(ProfileTest, TextsThatAreNotProfilesGiveNothing) {
    // Covers no text, no JSON, JSON whose top level is an array or a number, and an object cut
    // short. The result is empty and not a default profile, so callers can tell a failed read from
    // a new game.
    for (const char* text : {"", "not json", "[1,2,3]", "42", "{\"id\":"}) {
        EXPECT_FALSE(SaveData::SaveProfile::FromJson(text, "bad")) << text;
    }
}

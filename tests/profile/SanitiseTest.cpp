/*
 * Feeds SaveProfile::FromJson texts with one member out of shape or out of range and checks the
 * repaired profile that comes back. WithMember builds the text from a default profile, so what a
 * test sees change comes from the member it replaced. Read parses that text under the source name
 * "untrusted", which then leads the log lines. The limits for looks come from
 * VavoLooksState::counts, a global hook that one test swaps and has to put back.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/data/JsonRecord.h"
#include "looks/VavoLooksState.h"
#include "story/NPCEvent.h"

using profile_test::ProfileTest;

namespace {
// A stored text with one member replaced, as an edited or damaged transfer might carry it.
std::string WithMember(const std::string& member, eng::Json value) {
    eng::Json j = eng::ToJson(SaveData::SaveProfile());
    // Walks a dotted path: for "arcadeScores.speed.pro" the loop moves `at` to arcadeScores and
    // then to speed, and the assignment after it sets pro. A name without a dot skips the loop and
    // is set at the top level.
    eng::Json* at = &j;
    size_t start = 0;
    for (size_t dot; (dot = member.find('.', start)) != std::string::npos; start = dot + 1)
        at = &(*at)[member.substr(start, dot - start)];
    (*at)[member.substr(start)] = std::move(value);
    return eng::DumpJsonText(j);
}

SaveData::SaveProfile Read(const std::string& text) {
    auto p = SaveData::SaveProfile::FromJson(text, "untrusted");
    // A failed parse is recorded here without ending the test; the default profile returned in its
    // place lets the caller's checks run on.
    EXPECT_TRUE(p);
    return p ? *p : SaveData::SaveProfile();
}
}  // namespace

TEST_F(ProfileTest, FixedLengthArraysArePaddedOrCut) {
    auto p = Read(WithMember("clearedMapPixels", eng::Json::array({1, 1, 1})));
    EXPECT_EQ(p.clearedMapPixels.size(), 2500u);
    // The three given entries fill indexes 0 to 2, so index 3 is the first padded one.
    EXPECT_EQ(p.clearedMapPixels[2], 1);
    EXPECT_EQ(p.clearedMapPixels[3], 0);
    EXPECT_EQ(Read(WithMember("npcProgress", eng::Json::array())).npcProgress.size(), 300u);
    // The cutting case: five flags go in and three come out, while the other arrays in this test
    // are too short and get padded.
    EXPECT_EQ(
        Read(WithMember("castleDoorsOpen", eng::Json::array({true, true, true, true, true}))).castleDoorsOpen,
        (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Read(WithMember("tournamentData.final", eng::Json::array({true}))).tournamentData.final.size(),
              3u);
    EXPECT_EQ(
        Read(WithMember("arcadeScores.speed.pro", eng::Json::array({1, 2}))).arcadeScores.speed.pro.size(),
        5u);
    EXPECT_TRUE(eng::Log::Contains("untrusted: npcProgress had 0 entries, expected 300; padded or cut"));
}

TEST_F(ProfileTest, MissingQuestStatesGetDefaults) {
    // One entry where 26 are expected: it keeps index 0, and the added ones up to index 25 start
    // as notStarted at step 0.
    eng::Json few = eng::Json::array({{{"currentStep", 2}, {"stepStarted", true}, {"status", 1}}});
    auto p = Read(WithMember("questData.quests", few));
    ASSERT_EQ(p.questData.quests.size(), 26u);
    EXPECT_EQ(p.questData.quests[0].status, SaveData::QuestStatus::started);
    EXPECT_EQ(p.questData.quests[25].status, SaveData::QuestStatus::notStarted);
    EXPECT_EQ(p.questData.quests[25].currentStep, 0);
}

TEST_F(ProfileTest, EnumsIdsAndXpAreBroughtIntoRange) {
    eng::Json quests = eng::Json::array();
    // The full 26 entries are given, so entry 3 shows a repair and not padding: status 9 comes
    // down to finished and step -4 goes up to 0.
    for (int i = 0; i < 26; ++i)
        quests.push_back({{"currentStep", -4}, {"stepStarted", false}, {"status", 9}});
    auto p = Read(WithMember("questData.quests", quests));
    EXPECT_EQ(p.questData.quests[3].status, SaveData::QuestStatus::finished);
    EXPECT_EQ(p.questData.quests[3].currentStep, 0);

    eng::Json look = eng::ToJson(VavoAppearance());
    look["hairID"] = 99;
    look["hatID"] = -3;
    look["hatColourID"] = 6;
    look["bodyColourID"] = 45;
    look["eyeID"] = 999;
    look["eyeHue"] = 7.5;
    VavoAppearance a = Read(WithMember("appearance", look)).appearance;
    // Bounded by the shipped sprite set and catalogue, whatever their lengths.
    const VavoLooksState::Counts art = VavoLooksState::Loaded();
    // The upper limits below are a count minus 1, so a set with no hairs would make the expected
    // id -1.
    ASSERT_GT(art.hairs, 0);
    // One past the last index, whatever the count is, so it has to come back as bodyColours - 1.
    look["bodyColourID"] = art.bodyColours;
    a = Read(WithMember("appearance", look)).appearance;
    EXPECT_EQ(a.hairID, art.hairs - 1);
    EXPECT_EQ(a.hatID, 0);
    // Hat colours end at 5, the same limit that inventory entries get for their colourID.
    EXPECT_EQ(a.hatColourID, 5);
    EXPECT_EQ(a.bodyColourID, art.bodyColours - 1);
    EXPECT_EQ(a.eyeID, art.eyes - 1);
    EXPECT_FLOAT_EQ(a.eyeHue, 1);
    // The same look nested in arenaVavoInfo has to get the same limits as the player's own.
    EXPECT_EQ(Read(WithMember("arenaVavoInfo.appearance", look)).arenaVavoInfo.appearance.hairID,
              art.hairs - 1);

    eng::Json stats = eng::ToJson(VavoStats());
    stats["speedXP"] = -50;
    // A valid fraction beside the negative speedXP: 12.5 passes unchanged while -50 is raised to
    // 0.
    stats["jumpingXP"] = 12.5;
    auto s = Read(WithMember("stats", stats));
    EXPECT_EQ(s.stats.speedXP, 0);
    EXPECT_FLOAT_EQ(s.stats.jumpingXP, 12.5f);
    EXPECT_EQ(Read(WithMember("avatarStats", stats)).avatarStats.speedXP, 0);

    auto events = Read(WithMember("events", eng::Json::array({{{"type", 12}, {"id", 4}}})));
    // An event with an unknown type is kept and its type brought into range, unlike an inventory
    // entry with an unknown type, which is dropped.
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].type, NPCEvent::Type::Unique);
    EXPECT_EQ(Read(WithMember("npcProgress", eng::Json::array({7, -1}))).npcProgress[0], 3);
    EXPECT_EQ(Read(WithMember("nestLesson", 40)).nestLesson, SaveData::SaveProfile::kNestLessonMarks);
    EXPECT_EQ(Read(WithMember("nestLesson", -2)).nestLesson, 0);
}

TEST_F(ProfileTest, LookRangesFollowTheLoadedSpriteSet) {
    // Art added later (a longer hair list) must survive a load; a shorter list still bounds.
    const auto shipped = VavoLooksState::counts;
    ASSERT_NE(shipped, nullptr);
    for (int hairs : {40, 3}) {
        // A lambda without captures can read a static local, and it sees the value current at the
        // call, so setting `listed` on each pass is enough.
        static int listed;
        listed = hairs;
        VavoLooksState::counts = [] { return VavoLooksState::Counts{listed, 20, 45}; };
        eng::Json look = eng::ToJson(VavoAppearance());
        look["hairID"] = 30;
        // With 40 hairs id 30 stays as it is, min(30, 39); with 3 hairs it becomes 2.
        EXPECT_EQ(Read(WithMember("appearance", look)).appearance.hairID, std::min(30, hairs - 1)) << hairs;
    }
    // Nothing known about the art: ids are bounded from below only.
    VavoLooksState::counts = nullptr;
    eng::Json look = eng::ToJson(VavoAppearance());
    look["eyeID"] = 77;
    look["bodyColourID"] = -2;
    VavoAppearance a = Read(WithMember("appearance", look)).appearance;
    EXPECT_EQ(a.eyeID, 77);
    EXPECT_EQ(a.bodyColourID, 0);
    VavoLooksState::counts = shipped;
}

TEST_F(ProfileTest, InventoryEntriesTheCatalogueLacksAreDropped) {
    // In order: a valid entry, an unknown id, an unknown type, and a known item whose mastery and
    // colour are too high. The last is repaired and kept, with mastery 3 cut to 1 and colour 40 to
    // 5.
    eng::Json inventory = eng::Json::array({
        {{"type", 1}, {"id", 5}, {"mastery", 0.5}, {"colourID", 2}},
        {{"type", 1}, {"id", 9999}, {"mastery", 0}, {"colourID", -1}},
        {{"type", 7}, {"id", 1}, {"mastery", 0}, {"colourID", -1}},
        {{"type", 4}, {"id", 6}, {"mastery", 3.0}, {"colourID", 40}},
    });
    auto p = Read(WithMember("inventoryData", {{"inventory", inventory}}));
    // The survivors close up, so id 6 moves from index 3 to index 1.
    ASSERT_EQ(p.inventoryData.inventory.size(), 2u);
    EXPECT_EQ(p.inventoryData.inventory[0].id, 5);
    EXPECT_EQ(p.inventoryData.inventory[1].id, 6);
    EXPECT_FLOAT_EQ(p.inventoryData.inventory[1].mastery, 1);
    EXPECT_EQ(p.inventoryData.inventory[1].colourID, 5);
    EXPECT_TRUE(
        eng::Log::Contains("inventory entry with id 9999 and type 1 is not in the catalogue; dropped"));
    EXPECT_TRUE(eng::Log::Contains("inventory entry with id 1 and type 7 is not in the catalogue; dropped"));
}

TEST_F(ProfileTest, RepeatedTotemsAndBadNumbersAreRepaired) {
    auto p = Read(WithMember("totemData", {{"visitedTotems", {"egg island", "egg island", "duckport"}}}));
    // The first appearance of a name is kept and the order stays, so only the second "egg island"
    // goes.
    EXPECT_EQ(p.totemData.visitedTotems, (std::vector<std::string>{"egg island", "duckport"}));
    // Text in place of a number costs only that member: coins stays at its default of 0 and the
    // profile still loads.
    auto wrongKinds = Read(WithMember("coins", "lots"));
    EXPECT_EQ(wrongKinds.coins, 0);
    EXPECT_TRUE(eng::Log::Contains("coins: expected a whole number"));
}

/*
 * Checks how a Race turns static and saved state into a start line: which course it picks, where
 * rivals stand and whose stats and looks they get, and how much energy the player begins with.
 * Controller() builds a player and a Race, and switching the Race on runs the whole setup at once,
 * so inputs must be in place before that. Results are read from the statics of Race, the list of
 * rival objects and the preferences. The last test draws rival stats directly, without a
 * controller.
 */
#include "RaceFixture.h"
#include "engine/data/AssetStore.h"

namespace {
using namespace race_test;

// Returns null for an id that no stored course has; assigned to Race::raceToLoad, that means no
// course chosen.
eng::AssetPtr<RaceData> CourseById(int id) {
    for (const auto& c : eng::GetAssets().LoadAll<RaceData>("Races"))
        if (c->id == id) return c;
    return nullptr;
}

class RaceSetupTest : public RaceTest {
  protected:
    // A controller with a player racer at the origin, set up when switched on.
    Race* Controller(bool activate = true) {
        eng::CreateScreen(world.GetEngine(), eng::Color::White());
        RaceVavo* player = BuildRacer(world.GetEngine(), true);
        eng::Object* o = world.Create("Race");
        o->SetActive(false);
        auto* race = o->AddBehaviour<Race>();
        race->player = player;
        race->npcPrefab.SetName("Race NPC");
        eng::Object* countdown = world.Create("Countdown");
        race->countdown = countdown;
        // Pass false when a test must still assign fields that setup reads, then switch the object
        // on itself.
        if (activate) o->SetActive(true);
        return race;
    }
};

TEST_F(RaceSetupTest, CourseChoicePrecedence) {
    struct Case {
        const char* what;
        bool arena, tournament;
        int npc;
        int chosen;    // raceToLoad before, 0 for none
        int recent;    // the preference, -1 for none
        int expected;  // 0: no race
    };
    const Case cases[] = {
        {"the NPC's own course", false, false, 12, 0, -1, 12},
        {"the NPC's course over an earlier one", false, false, 24, 12, 25, 24},
        {"an NPC without a course keeps the earlier course", false, false, 999, 25, -1, 25},
        {"the arena ignores the NPC", true, false, 12, 26, -1, 26},
        {"tournaments ignore the NPC", false, true, 12, 27, -1, 27},
        {"no NPC and no choice: the remembered course", false, false, -1, 0, 83, 83},
        {"nothing at all", false, false, -1, 0, 777, 0},
        {"the key absent means course 0", false, false, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share static state and preferences. Without this reset, one row's course or
        // remembered id would carry over and could satisfy the next.
        eng::StateResets::ResetAll();
        prefs->DeleteAll();
        Arena::inArena = c.arena;
        Tournament::inTournament = c.tournament;
        Race::mainNPCID = c.npc;
        if (c.chosen) Race::raceToLoad = CourseById(c.chosen);
        // With -1 the key stays absent and reads as 0. No course has that id, so the last row
        // finds none.
        if (c.recent >= 0) prefs->SetInt("recentLevel", c.recent);
        const bool found = Race::ChooseCourse();
        EXPECT_EQ(found, c.expected != 0);
        if (c.expected) {
            ASSERT_TRUE(Race::raceToLoad);
            EXPECT_EQ(Race::raceToLoad->id, c.expected);
        }
    }
}

TEST_F(RaceSetupTest, NoCourseShowsTheNoticeAndNothingMoves) {
    // An id that no course has, so the choice fails and setup stops at the notice.
    prefs->SetInt("recentLevel", 777);
    Race* race = Controller();
    EXPECT_FALSE(race->started);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(race->countdown->ActiveSelf());
    ASSERT_FALSE(Message::messageQueue.empty());
    EXPECT_EQ(Message::messageQueue.front()->topTitle, "No race detected");
}

TEST_F(RaceSetupTest, RivalsStandAboveAndBehindThePlayerWithTheirIds) {
    RaceData data;
    data.id = 500;
    data.pieces = {Ground(30)};
    for (int i = 0; i < 3; ++i) {
        RaceDataNPC n;
        // Levels and colours differ by index, so each rival can be traced back to its entry.
        n.stats = Levels(i * 10);
        n.appearance.bodyColourID = 10 + i;
        data.npcs.push_back(n);
    }
    data.npcs[0].mainNPC = true;
    // This id must not belong to a stored course, because an NPC's own course would replace the
    // one built here.
    Race::mainNPCID = 500;
    Race::mainNPCAppearance.bodyColourID = 33;
    Race::mainNPCStats = Levels(20);
    Race::raceToLoad = std::make_shared<RaceData>(data);
    Race* race = Controller();
    ASSERT_TRUE(race->started);
    ASSERT_EQ(race->npcObjects.size(), 3u);
    const eng::Vec3 p = race->player->GetObject().Position();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        eng::Object* rival = race->npcObjects[static_cast<size_t>(i)].Get();
        // Rivals share the player's x, so nobody gets a head start. The third stands 3 higher and
        // 1.5 further along z.
        const float n = static_cast<float>(i + 1);
        EXPECT_NEAR(rival->Position().x, p.x, 1e-4f);
        EXPECT_NEAR(rival->Position().y, p.y + n, 1e-4f);
        EXPECT_NEAR(rival->Position().z, p.z + 0.5f * n, 1e-4f);
        EXPECT_EQ(rival->Get<RaceVavo>()->id, i + 1);
    }
    // The entry marked mainNPC takes its id, stats and look from Race's statics: colour 33 here,
    // not the 10 in its own entry.
    auto* main = race->npcObjects[0]->Get<RaceVavo>();
    EXPECT_EQ(main->npcId, 500);
    EXPECT_FLOAT_EQ(main->stats.speedXP, Race::mainNPCStats.speedXP);
    EXPECT_EQ(main->vavoGraphics->appearance.bodyColourID, 33) << "the challenger's own look";
    EXPECT_EQ(race->npcObjects[2]->Get<RaceVavo>()->vavoGraphics->appearance.bodyColourID, 12);
    // Ids are handed out from 1, so after three rivals the next free one is 4.
    EXPECT_EQ(race->npcID, 4);
    EXPECT_EQ(prefs->GetInt("recentLevel"), 500);
    EXPECT_NEAR(race->playerStartPosition().x, 0, 1e-4f) << "the start lands at the origin";
}

TEST_F(RaceSetupTest, TutorialRaceHidesQuitAndStartsWithOneEnergy) {
    // Health would normally raise the starting energy, as level 50 does to 2 in the next test. The
    // tutorial must still start with 1.
    SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::health, VavoStats::GetXP(100));
    SaveData::currentSaveProfile.overworldPosition = {30, 4, 0};
    Race::mainNPCID = 143;
    // Left switched off because setup hides the quit button and so needs it assigned first.
    Race* race = Controller(false);
    eng::Object* quit = world.Create("Quit");
    race->quitButton = quit;
    race->GetObject().SetActive(true);
    EXPECT_TRUE(race->tutorial);
    EXPECT_FALSE(quit->ActiveSelf());
    EXPECT_FLOAT_EQ(Race::energy, 1);
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.overworldPosition.x, 14);
}

TEST_F(RaceSetupTest, HealthSetsTheStartingEnergy) {
    SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::health, VavoStats::GetXP(50) + 0.01f);
    Race::mainNPCID = 12;
    Controller();
    EXPECT_FLOAT_EQ(Race::energy, 2);
    // Boost starts level with energy, so the race does not open with a rush.
    EXPECT_FLOAT_EQ(Race::boost, 2);
}

TEST(DrawnXPTest, BoundsOfASimilarRival) {
    VavoStats main;
    main.SetXP(Skills::Skill::speed, 1000);
    main.SetXP(Skills::Skill::flying, 150);
    main.SetXP(Skills::Skill::jumping, 300);
    // The callback replaces the random source, and 0 and 1 pin the two ends of the range: 1000 XP
    // gives 800 and 1200, 300 gives 240 and 360.
    auto low = Race::DrawSimilarStats(main, 0.2f, -0.2f, [] { return 0.0f; });
    auto high = Race::DrawSimilarStats(main, 0.2f, -0.2f, [] { return 1.0f; });
    EXPECT_FLOAT_EQ(low.speedXP, 800);
    EXPECT_FLOAT_EQ(high.speedXP, 1200);
    EXPECT_FLOAT_EQ(low.flyingXP, 0) << "150 flying XP is too little to pass on";
    EXPECT_FLOAT_EQ(high.flyingXP, 0);
    EXPECT_FLOAT_EQ(low.jumpingXP, 240);
    EXPECT_FLOAT_EQ(high.jumpingXP, 360);

    eng::TestWorld world;
    Race::mainNPCStats = main;
    // A fixed seed makes the 200 draws the same on every run.
    eng::GlobalRandom().Seed(3);
    RaceVavo racer;
    for (int i = 0; i < 200; ++i) {
        Race::LoadAuxillaryNPC(racer);
        EXPECT_GE(racer.stats.speedXP, 800);
        EXPECT_LE(racer.stats.speedXP, 1200);
        EXPECT_GE(racer.stats.jumpingXP, 240);
        EXPECT_LE(racer.stats.jumpingXP, 360);
        EXPECT_EQ(racer.stats.flyingXP, 0);
    }
    // This test has no fixture, so it clears the static itself to keep these stats out of later
    // tests.
    Race::mainNPCStats = {};
}

}  // namespace

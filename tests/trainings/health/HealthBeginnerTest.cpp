// Fork throwing's rules without the frame: the level draw by stage, the tables' coverage, the
// barrier layouts and the bomb's countdown text.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/testing/TestWorld.h"
#include "training/TrainingDouble.h"
#include "trainings/health/HealthBeginner.h"

namespace {

// Stage and target count are statics on FruitSpawn that these tests write, so ResetAll runs before
// and after each test. The fixed seed makes the sampled shares repeatable from run to run.
class HealthRules : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(64);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    // Every call adds a new spawner to the same world and fills its own tables, so pointers drawn
    // from one spawner must be compared with that spawner's tables only.
    FruitSpawn* Spawner() {
        eng::Object* o = world->CreateObject("Fruit Spawn");
        auto* s = o->AddBehaviour<FruitSpawn>();
        FillHealthBeginnerLevels(*s);
        return s;
    }
    eng::TestWorld world;
};

// Tells a table by address, not by content: ChooseLevel hands back a pointer into one of the
// spawner's vectors. Anything that makes a vector reallocate between the draw and this call would
// break the test.
bool In(const std::vector<FruitSpawn::Level>& table, const FruitSpawn::Level* l) {
    return !table.empty() && l >= table.data() && l < table.data() + table.size();
}

TEST_F(HealthRules, EachStageDrawsItsShareOfLevelKinds) {
    struct Row {
        int stage;
        std::map<std::string, double> shares;
    };
    // The shares of a row add up to 1. Coins take 0.15 and the rest splits the remaining 0.85: in
    // stage 1, 0.85 * 0.4 = 0.34 with a wall and 0.85 * 0.6 = 0.51 without.
    const std::vector<Row> rows = {
        {0, {{"coin", 0.15}, {"easy", 0.85}}},
        {1, {{"coin", 0.15}, {"easy wall", 0.34}, {"easy", 0.51}}},
        {2, {{"coin", 0.15}, {"medium", 0.425}, {"easy", 0.425}}},
        {3, {{"coin", 0.15}, {"easy", 0.2125}, {"medium wall", 0.1275}, {"hard", 0.51}}},
    };
    // With 10000 draws the standard deviation of a share is at most 0.005, so the tolerance of
    // 0.02 below is four deviations wide.
    constexpr int kDraws = 10000;
    for (const Row& row : rows) {
        FruitSpawn* s = Spawner();
        FruitSpawn::levelCode = row.stage;
        FruitSpawn::fruitsDestroyed = 3;
        std::map<std::string, int> counts;
        for (int n = 0; n < kDraws; ++n) {
            FruitSpawn::Level* l = s->ChooseLevel();
            ASSERT_NE(l, nullptr);
            std::string kind = In(s->coinLevels, l)     ? "coin"
                               : In(s->easyLevels, l)   ? "easy"
                               : In(s->mediumLevels, l) ? "medium"
                                                        : "hard";
            // The suffix splits a table by its wall levels. Coin levels stay one kind whatever
            // their flag says, because the rows give coins a single share.
            if (kind != "coin" && l->wallBounce) kind += " wall";
            ++counts[kind];
        }
        // Indexing counts with a kind that was not drawn yields 0, so a missing kind fails the
        // comparison instead of being skipped.
        for (auto& [kind, share] : row.shares)
            EXPECT_NEAR(counts[kind] / double(kDraws), share, 0.02) << "stage " << row.stage << " " << kind;
    }
}

TEST_F(HealthRules, StageFourNeverDrawsTwoBombsInARowAndStartsWithoutOne) {
    FruitSpawn* s = Spawner();
    FruitSpawn::levelCode = 4;
    FruitSpawn::fruitsDestroyed = 0;
    EXPECT_FALSE(s->ChooseLevel()->bomb) << "the first target is never a bomb";
    FruitSpawn::fruitsDestroyed = 5;
    int bombDraws = 0;
    bool last = false;
    for (int n = 0; n < 2000; ++n) {
        // ChooseLevel rewrites previousBomb, so the old value has to be read before the draw.
        const bool before = s->previousBomb;
        FruitSpawn::Level* l = s->ChooseLevel();
        if (s->previousBomb && !before) ++bombDraws;
        // Coin draws are left out, so the flag may stay set across a coin without failing the
        // test.
        if (before && !In(s->coinLevels, l))
            EXPECT_FALSE(s->previousBomb) << "no bomb draw right after a bomb draw";
        if (l->bomb) EXPECT_TRUE(l->orbitingBlocker);
        last = s->previousBomb;
    }
    (void)last;
    // The lower bound keeps the rule above from passing merely because bombs were hardly drawn.
    EXPECT_GT(bombDraws, 200);
}

TEST_F(HealthRules, EveryCountOfClearedTargetsHasALevelInEveryTable) {
    FruitSpawn* s = Spawner();
    // Both ends are included, so a fresh run with 0 cleared targets is covered as well as a very
    // long one with 500.
    for (int cleared = 0; cleared <= 500; ++cleared)
        for (auto* table : {&s->easyLevels, &s->mediumLevels, &s->hardLevels, &s->coinLevels})
            EXPECT_FALSE(FruitSpawn::Allowed(*table, cleared).empty()) << cleared;
}

TEST_F(HealthRules, AnEmptyFilteredTableDrawsFromTheWholeTable) {
    FruitSpawn* s = Spawner();
    // Only these two tables need the high requirement, since stage 0 draws from nothing but easy
    // and coin levels.
    for (auto* table : {&s->easyLevels, &s->coinLevels})
        for (FruitSpawn::Level& l : *table) l.fruitsDestroyedRequirement = 100;
    FruitSpawn::levelCode = 0;
    for (int n = 0; n < 200; ++n) {
        FruitSpawn::Level* l = s->ChooseLevel();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(In(s->easyLevels, l) || In(s->coinLevels, l));
    }
    s->coinLevels.clear();
    FruitSpawn::Level* l = nullptr;
    // Coins take about 0.15 of the draws, so 50 draws are almost certain to pick the emptied table
    // at least once (0.85 to the 50th is about 0.0003).
    for (int n = 0; n < 50; ++n) l = s->ChooseLevel();
    EXPECT_TRUE(In(s->easyLevels, l)) << "an empty coin table falls back to the easy one";
}

TEST_F(HealthRules, TheBarrierOpensItsFiveLayouts) {
    eng::Object* o = world->CreateObject("Barrier");
    auto* barrier = o->AddBehaviour<BombBarrier>();
    std::vector<eng::Object*> parts;
    for (int k = 0; k < 8; ++k) {
        parts.push_back(world->CreateObject("Blocker Part", o));
        // The slot is created in the vector first and bound in place, in the same order as the
        // parts, so index k in barrierParts matches character k in the layout strings.
        barrier->barrierParts.emplace_back();
        barrier->barrierParts.back().Bind(parts.back());
    }
    using S = BombBarrier::BarrierState;
    // A 1 is an active part and a 0 a gap. In twoGaps, for example, parts 2, 3, 6 and 7 are off.
    const std::vector<std::pair<S, std::string>> rows = {{S::none, "00000000"},
                                                         {S::half, "00001111"},
                                                         {S::twoGaps, "11001100"},
                                                         {S::doublewideGap, "00011111"},
                                                         {S::oneGap, "00010111"}};
    // The layouts are applied one after another to the same barrier, so Apply must switch parts
    // back on as well as off: going from half to twoGaps turns parts 0 and 1 on and 6 and 7 off.
    for (auto& [state, expected] : rows) {
        barrier->Apply(state);
        std::string on;
        for (eng::Object* p : parts) on += p->ActiveSelf() ? '1' : '0';
        EXPECT_EQ(on, expected) << static_cast<int>(state);
    }
    // The closed layouts leave three or four parts off and none leaves all eight off, so the
    // bounds 1 to 5 accept any real layout but reject an empty or a gapless barrier.
    barrier->Apply(S::random);
    int off = 0;
    for (eng::Object* p : parts) off += p->ActiveSelf() ? 0 : 1;
    EXPECT_GE(off, 1);
    EXPECT_LE(off, 5);
}

// The hundredths are cut, not rounded: 4.376 gives 37, not 38. They are padded to two digits, and
// a time below zero shows as zero.
TEST(HealthBombText, ShowsWholeSecondsAndTwoDecimals) {
    EXPECT_EQ(EnduranceBomb::TimerText(4.376f), "4:37");
    EXPECT_EQ(EnduranceBomb::TimerText(5.0f), "5:00");
    EXPECT_EQ(EnduranceBomb::TimerText(0.05f), "0:05");
    EXPECT_EQ(EnduranceBomb::TimerText(-0.2f), "0:00");
}

}  // namespace

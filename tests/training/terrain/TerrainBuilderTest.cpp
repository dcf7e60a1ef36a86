// The endless-terrain builders: which catalogue entry comes next, where a piece is laid, and how
// the chain grows ahead of the camera and is cleared behind it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/physics/PathTerrain.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "training/terrain/TerrainBuilder.h"

namespace {

// A flat piece `width` across whose right joint stands `rise` above its left. `newer` draws the
// path from its right joint to its left, as the newer builder reads it.
void AddFlatPiece(const std::string& name, float width, float rise = 0, bool newer = false) {
    // The factory runs later, when a builder asks for the piece, so it captures by value: name,
    // width and rise are locals of this call and would be gone by then.
    eng::Templates::Get().Add(name, [=](eng::Engine& e) {
        eng::Object* o = e.CreateObject(name);
        auto* path = o->AddBehaviour<eng::TerrainPath>();
        path->SetColliderKind(eng::TerrainColliderKind::None);
        path->SetBuildOnStart(false);
        std::vector<eng::Vec2> points{{0, 0}, {width, rise}};
        // A path's joints are its first and last points. Swapping the two leaves the same ground
        // in the same place, but the first point is now the right joint.
        if (newer) std::swap(points.front(), points.back());
        path->SetPoints(points);
        return o;
    });
}

// Play time is set to 0 so that an entry is eligible from the first frame, and stages 0 to 5 cover
// every stage these tests run. A test that cares about one window narrows only that one.
TerrainBuilder::LevelPiece Entry(const std::string& name, int minLevel = 0, int maxLevel = 5) {
    TerrainBuilder::LevelPiece p;
    p.pieceTemplate = name;
    p.minimumLevel = minLevel;
    p.maximumLevel = maxLevel;
    p.playTimeRequired = 0;
    return p;
}

class TerrainBuilderTest : public ::testing::Test {
  protected:
    // The reset comes first so that nothing from an earlier test survives into this one, and the
    // log is cleared last so that lines written during the set-up can't satisfy a later check. The
    // fixed seed makes the random picks the same on each run.
    TerrainBuilderTest() {
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
        eng::GlobalRandom().Seed(5);
        AddFlatPiece("Test Piece A", 10);
        AddFlatPiece("Test Piece B", 10);
        AddFlatPiece("Test Piece C", 10);
        AddFlatPiece("Test Piece Rise", 6, 2);
        AddFlatPiece("Test Newer A", 8, 0, true);
        AddFlatPiece("Test Newer B", 8, 0, true);
        AddFlatPiece("Test Newer C", 8, 0, true);
        eng::Log::ClearRecent();
    }
    ~TerrainBuilderTest() override { eng::StateResets::ResetAll(); }

    // Tests call this before a builder is made, because the stage and progress come from the run
    // and the view edges from the camera. The run object belongs to the world, so a test that
    // loops over several runs destroys the old one before it asks for the next.
    void Run(int stage, float progress = 0) {
        run = TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::pro, stage, progress);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        screen.mainCamera->orthographicSize = 5;
        screen.mainCamera->GetObject().SetPosition({0, 0, -10});
    }
    // The object stays inactive while the fields are filled in, so the builder starts with the
    // test's catalogue and not with its defaults. The single step then lets it lay its starting
    // pieces and take its first update. Two pieces 10 wide from x = -12 reach x = 8.
    template <typename Builder>
    Builder* Make(std::vector<typename Builder::LevelPiece> catalogue, int starting = 2) {
        eng::Object* o = world.Create("Terrain Builder");
        o->SetActive(false);
        auto* b = o->AddBehaviour<Builder>();
        b->levelPieces = std::move(catalogue);
        b->numberOfStartingPieces = starting;
        b->startPosition = {-12, -3, 0};
        o->SetActive(true);
        world.Step(1);
        return b;
    }
    // currentPieces keeps an entry for a piece that has been destroyed, so such a slot gets a
    // placeholder. Skipping it would shift the later names away from their indices.
    template <typename Builder>
    static std::vector<std::string> Names(const Builder& b) {
        std::vector<std::string> out;
        for (const eng::ObjectRef& r : b.currentPieces) out.push_back(r.Get() ? r.Get()->name : "(gone)");
        return out;
    }

    eng::TestWorld world;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
};

// The entry under test is passed straight to PassesWindows and is not in the catalogue, so
// whatever the builder laid at its start has no bearing. Play time is half open: 2 passes and 9
// does not, while stage and progress pass at both ends. The limits 0.25 and 0.75 are exact in
// binary, so the equal cases don't hang on rounding.
TEST_F(TerrainBuilderTest, WindowsIncludeBothEndsOfStageAndProgressAndTheStartOfPlayTime) {
    struct Case {
        const char* what;
        int stage;
        float progress, time;
        bool passes;
    };
    const Case cases[] = {
        {"inside every window", 2, 0.5f, 5, true},
        {"lowest stage", 1, 0.5f, 5, true},
        {"highest stage", 3, 0.5f, 5, true},
        {"stage below", 0, 0.5f, 5, false},
        {"stage above", 4, 0.5f, 5, false},
        {"lowest progress", 2, 0.25f, 5, true},
        {"highest progress", 2, 0.75f, 5, true},
        {"progress below", 2, 0.2f, 5, false},
        {"progress above", 2, 0.8f, 5, false},
        {"play time required", 2, 0.5f, 2, true},
        {"before the play time", 2, 0.5f, 1.99f, false},
        {"play time to stop", 2, 0.5f, 9, false},
    };
    TerrainBuilder::LevelPiece p = Entry("Test Piece A", 1, 3);
    p.minimumProgress = 0.25f;
    p.maximumProgress = 0.75f;
    p.playTimeRequired = 2;
    p.playTimeToStopSpawn = 9;
    Run(0);
    auto* b = Make<TerrainBuilder>({Entry("Test Piece B")});
    for (const Case& c : cases) {
        // Progress is read from the run at the moment of the check, while stage and time are the
        // builder's own fields. Each case must therefore set all three in these two places.
        run->progress = c.progress;
        b->level = c.stage;
        b->totalTime = c.time;
        EXPECT_EQ(b->PassesWindows(p), c.passes) << c.what;
    }
}

// A duck past its range has a progress above 1; the windows read it as 1, so the pieces that
// close the range still come.
TEST_F(TerrainBuilderTest, ProgressPastTheRangeCountsAsTheEndOfIt) {
    Run(1, 1.6f);
    TerrainBuilder::LevelPiece late = Entry("Test Piece B");
    late.minimumProgress = 0.8f;
    TerrainBuilder::LevelPiece early = Entry("Test Piece A");
    early.maximumProgress = 0.5f;
    auto* b = Make<TerrainBuilder>({early, late});
    // Both entries ask for no play time, so at 5 seconds only progress can tell them apart: 1.6
    // counts as 1, which is over the 0.8 minimum of one and past the 0.5 maximum of the other.
    b->totalTime = 5;
    EXPECT_TRUE(b->PassesWindows(late));
    EXPECT_FALSE(b->PassesWindows(early));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(b->GetRandomPiece().pieceTemplate, "Test Piece B");
}

// Each step is 6 of width plus 0.5 of gap across and the piece's rise of 2 up. The third piece
// therefore stands at x = -12 + 13 = 1 and y = -3 + 4 = 1, and its right joint is at x = 7. The z
// of the start position is carried along unchanged.
TEST_F(TerrainBuilderTest, PiecesJoinEndToEndWithTheGapFromTheStartPosition) {
    Run(0);
    eng::Object* o = world.Create("Terrain Builder");
    o->SetActive(false);
    auto* b = o->AddBehaviour<TerrainBuilder>();
    b->levelPieces = {Entry("Test Piece Rise")};
    b->numberOfStartingPieces = 3;
    b->startPosition = {-12, -3, 2};
    b->gapBetweenPieces = 0.5f;
    o->SetActive(true);
    world.Step(1);
    ASSERT_GE(b->currentPieces.size(), 3u);  // the first frame may add one for the view
    for (size_t i = 0; i < 3; ++i) {
        eng::Vec3 at = b->currentPieces[i].Get()->Position();
        EXPECT_NEAR(at.x, -12 + 6.5f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.y, -3 + 2 * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(at.z, 2, 1e-4f);
    }
    EXPECT_NEAR(TerrainBuilder::GetFurthestRight(*b->currentPieces[2].Get()), -12 + 13 + 6, 1e-4f);
}

// Fault mended: the starting pieces used to ignore every window (no time has played yet), so a
// stage-4 piece could open a stage-0 run. They now ignore only the play time.
TEST_F(TerrainBuilderTest, StartingPiecesKeepToTheStageAndTheStartPieceComesFirst) {
    // Picks are random, so twenty seeds are tried to keep one lucky order from hiding a piece of
    // the wrong stage.
    for (int seed = 1; seed <= 20; ++seed) {
        eng::GlobalRandom().Seed(static_cast<uint64_t>(seed));
        Run(0);
        TerrainBuilder::LevelPiece start = Entry("Test Piece C");
        start.startPiece = true;
        TerrainBuilder::LevelPiece hard = Entry("Test Piece B", 4, 4);
        TerrainBuilder::LevelPiece easy = Entry("Test Piece A", 0, 1);
        easy.playTimeRequired = 1;  // the default: nothing passes at time 0 by the play-time rule
        hard.playTimeRequired = 1;
        auto* b = Make<TerrainBuilder>({hard, easy, start}, 4);
        std::vector<std::string> names = Names(*b);
        // Four pieces 10 wide reach from x = -12 to 28, far enough ahead that the first update
        // adds none. That is why the count can be exact here, where shorter chains are checked
        // with "at least".
        ASSERT_EQ(names.size(), 4u);
        EXPECT_EQ(names[0], "Test Piece C") << "seed " << seed;
        for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], "Test Piece B") << "seed " << seed;
        // The builder's list is still read after its Destroy call, which relies on the object
        // lasting until the world steps. Keep the step last: it clears the builder, its pieces and
        // the run before the next seed starts.
        world.GetEngine().Destroy(&b->GetObject());
        for (const eng::ObjectRef& r : b->currentPieces)
            if (r.Get()) world.GetEngine().Destroy(r.Get());
        world.GetEngine().Destroy(&run->GetObject());
        world.Step(1);
    }
}

TEST_F(TerrainBuilderTest, ATestEntryIsEveryPickAndAScheduledEntryKeepsItsSpacing) {
    Run(0);
    TerrainBuilder::LevelPiece test = Entry("Test Piece B", 4, 4);  // windows do not matter
    test.test = true;
    auto* b = Make<TerrainBuilder>({Entry("Test Piece A"), test, Entry("Test Piece C")});
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b->GetRandomPiece().pieceTemplate, "Test Piece B");

    TerrainBuilder::LevelPiece scheduled = Entry("Test Piece C");
    scheduled.scheduledPiece = true;
    scheduled.minSchedule = 3;
    scheduled.maxSchedule = 4;  // always 3: the third check picks it
    b->levelPieces = {Entry("Test Piece A"), scheduled};
    // The counter goes up at each check and returns to 0 when the entry is picked. From 0 it reads
    // 1, 2, then 3, which gives two ordinary picks and one scheduled one, over and over. Without
    // this reset the pattern would start wherever the earlier picks had left it.
    b->schedule = 0;
    std::string picks;
    for (int i = 0; i < 9; ++i) picks += b->GetRandomPiece().pieceTemplate == "Test Piece C" ? 'S' : '.';
    EXPECT_EQ(picks, "..S..S..S");

    // Two scheduled entries that both pass raise the one counter twice in a pick.
    TerrainBuilder::LevelPiece other = scheduled;
    other.pieceTemplate = "Test Piece B";
    other.minSchedule = other.maxSchedule = 100;  // Range(100, 100) is 100: never reached here
    other.maxSchedule = 101;
    b->levelPieces = {Entry("Test Piece A"), scheduled, other};
    b->schedule = 0;
    // One pick checks both entries, so the counter goes from 0 to 2. That is short of 3 and of
    // 100, so neither entry is due and nothing sets it back.
    b->GetRandomPiece();
    EXPECT_EQ(b->schedule, 2);
}

// Both entries want stage 3 or 4 and the run is at stage 0, so no entry passes. The builder must
// still return a piece, and must vary it: thirty picks have to show both names.
TEST_F(TerrainBuilderTest, AnEmptyWindowFallsBackToAShuffledEntry) {
    Run(0);
    auto* b = Make<TerrainBuilder>({Entry("Test Piece A", 3, 4), Entry("Test Piece B", 3, 4)});
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) seen.insert(b->GetRandomPiece().pieceTemplate);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TerrainBuilderTest, TheChainGrowsAheadOfTheCameraAndIsClearedBehindIt) {
    Run(0);
    auto* b = Make<TerrainBuilder>({Entry("Test Piece A"), Entry("Test Piece B")}, 2);
    eng::Object& cam = screen.mainCamera->GetObject();
    size_t most = 0;
    // The camera covers 600 x 0.5 = 300 units, enough to leave well over twenty 10-wide pieces
    // behind.
    for (int f = 0; f < 600; ++f) {
        size_t before = b->currentPieces.size();
        int destroyedBefore = b->destroyCount;
        cam.SetPosition(cam.Position() + eng::Vec3{0.5f, 0, 0});
        world.Step(1);
        // The sizes are unsigned, so this also proves that the list never shrinks: a smaller size
        // would wrap to a huge difference and fail.
        EXPECT_LE(b->currentPieces.size() - before, 1u) << "at most one piece a frame";
        EXPECT_LE(b->destroyCount - destroyedBefore, 1);
        // Destroyed pieces keep their slots at the front of the list, and destroyCount says how
        // many there are. The live chain is what remains after them.
        size_t live = b->currentPieces.size() - static_cast<size_t>(b->destroyCount);
        most = std::max(most, live);
        float left = 0, right = 0;
        ASSERT_TRUE(terrain::ViewEdges(left, right));
        // The chain grows by at most one piece a frame, so its end may trail the view's right edge
        // a little. The 1.5 allowed is three frames of camera movement.
        EXPECT_GT(TerrainBuilder::GetFurthestRight(*b->LastPiece()), right - 1.5f) << "frame " << f;
    }
    EXPECT_GT(b->destroyCount, 20);
    EXPECT_LE(most, 5u) << "the live chain stays short";
    for (int i = 0; i < b->destroyCount; ++i)
        EXPECT_EQ(b->currentPieces[static_cast<size_t>(i)].Get(), nullptr);
    // Make already stepped once, so 601 frames of a sixtieth of a second have been counted.
    EXPECT_NEAR(b->totalTime, 601 / 60.0f, 0.05f);
}

TEST_F(TerrainBuilderTest, PlayTimeStandsStillWhileTheRunIsFrozen) {
    Run(0);
    auto* b = Make<TerrainBuilder>({Entry("Test Piece A")});
    float before = b->totalTime;
    world.GetEngine().GetTime().timeScale = 0;
    world.Step(60);
    EXPECT_FLOAT_EQ(b->totalTime, before);
}

// Stage 2 is the last that gets ground. From stage 3 the builder stops before its first piece, and
// its clock stays at 0 as well. The builder and the run are destroyed after each stage so that the
// next pass finds only its own.
TEST_F(TerrainBuilderTest, TheEnduranceProCourseLaysNoGroundFromStageThree) {
    for (int stage : {2, 3, 4}) {
        Run(stage);
        eng::Object* o = world.Create("Terrain Builder");
        o->SetActive(false);
        auto* b = o->AddBehaviour<TerrainBuilder>();
        b->levelPieces = {Entry("Test Piece A")};
        b->endurancePro = true;
        o->SetActive(true);
        world.Step(30);
        EXPECT_EQ(b->stopUpdate, stage >= 3) << "stage " << stage;
        EXPECT_EQ(b->currentPieces.empty(), stage >= 3) << "stage " << stage;
        EXPECT_EQ(b->totalTime > 0, stage < 3) << "stage " << stage;
        world.GetEngine().Destroy(o);
        world.GetEngine().Destroy(&run->GetObject());
        world.Step(1);
    }
}

PathTerrainBuilder::LevelPiece NewerEntry(const std::string& name) {
    PathTerrainBuilder::LevelPiece p;
    p.pieceTemplate = name;
    p.playTimeRequired = 0;
    return p;
}

TEST_F(TerrainBuilderTest, TheNewerBuilderHandsEachEligiblePieceOutOnceACycle) {
    Run(0);
    auto* b = Make<PathTerrainBuilder>(
        {NewerEntry("Test Newer A"), NewerEntry("Test Newer B"), NewerEntry("Test Newer C")}, 1);
    // The starting piece was recorded as used when it was laid. Left in the list, it would make
    // the first cycle one pick short.
    b->usedPieces.clear();
    eng::Log::ClearRecent();
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            PathTerrainBuilder::LevelPiece p = b->GetRandomPiece();
            // The next pick reads this list to pass over what has already been handed out. On the
            // fourth pick all three names are in it, so the list is emptied, the log line is
            // written and a new cycle begins.
            b->usedPieces.push_back(p);
            seen.insert(p.pieceTemplate);
        }
        EXPECT_EQ(seen.size(), 3u) << "cycle " << cycle;
    }
    EXPECT_TRUE(eng::Log::Contains("Resetting used pieces"));
}

// The start piece fills all three starting places although another entry is eligible. Each step is
// 8 of width plus 1 of gap, so the pieces stand at x = -12, -3 and 6: the reversed points still
// lay the chain from left to right.
TEST_F(TerrainBuilderTest, TheNewerBuilderRepeatsItsStartPieceAndReadsJointsRightToLeft) {
    Run(0);
    PathTerrainBuilder::LevelPiece start = NewerEntry("Test Newer C");
    start.startPiece = true;
    eng::Object* o = world.Create("Path Terrain Builder");
    o->SetActive(false);
    auto* b = o->AddBehaviour<PathTerrainBuilder>();
    b->levelPieces = {NewerEntry("Test Newer A"), start};
    b->numberOfStartingPieces = 3;
    b->startPosition = {-12, 0, 0};
    b->gapBetweenPieces = 1;
    o->SetActive(true);
    world.Step(1);
    ASSERT_GE(b->currentPieces.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b->currentPieces[i].Get()->name, "Test Newer C");
        EXPECT_NEAR(b->currentPieces[i].Get()->Position().x, -12 + 9 * static_cast<float>(i), 1e-4f);
    }
    EXPECT_EQ(b->usedPieces.size(), b->currentPieces.size()) << "starting pieces count as used";
    // Only the start piece is eligible and it has been used: the next pick starts a new cycle.
    b->levelPieces = {start};
    eng::Log::ClearRecent();
    EXPECT_EQ(b->GetRandomPiece().pieceTemplate, "Test Newer C");
    EXPECT_TRUE(eng::Log::Contains("Resetting used pieces"));
}

TEST_F(TerrainBuilderTest, TheNewerBuilderKeepsItsMinimumLoaded) {
    Run(0);
    auto* b = Make<PathTerrainBuilder>({NewerEntry("Test Newer A"), NewerEntry("Test Newer B")}, 1);
    // The minimum is raised only after the start with one piece, so the builder has to reach it
    // while running. The 200 units of camera travel then make sure it has also been clearing
    // pieces when the live count is checked.
    b->minimumPiecesLoadedAtOnce = 3;
    eng::Object& cam = screen.mainCamera->GetObject();
    for (int f = 0; f < 400; ++f) {
        cam.SetPosition(cam.Position() + eng::Vec3{0.5f, 0, 0});
        world.Step(1);
    }
    EXPECT_GT(b->destroyCount, 10);
    EXPECT_GE(static_cast<int>(b->currentPieces.size()) - b->destroyCount, 3);
}

// Each path has its build on start switched off, so a build can only come from the forced one. The
// root is held inactive until the whole tree stands, so the paths are there when it starts. The
// hidden child was switched off itself, so waking the root doesn't wake it.
TEST_F(TerrainBuilderTest, ForcedBuildsMakeEveryActivePathUnderTheObject) {
    eng::Object* root = world.Create("Terrains");
    root->SetActive(false);
    root->AddBehaviour<ForceGenerateTerrains>();
    auto* mine = root->AddBehaviour<eng::TerrainPath>();
    mine->SetBuildOnStart(false);
    mine->SetPoints({{0, 0}, {4, 0}});
    eng::Object* child = world.Create("Child", root);
    auto* under = child->AddBehaviour<eng::TerrainPath>();
    under->SetBuildOnStart(false);
    under->SetPoints({{0, 0}, {4, 1}});
    eng::Object* hidden = world.Create("Hidden", root);
    hidden->SetActive(false);
    auto* off = hidden->AddBehaviour<eng::TerrainPath>();
    off->SetBuildOnStart(false);
    off->SetPoints({{0, 0}, {4, 1}});
    root->SetActive(true);
    world.Step(1);
    EXPECT_GT(mine->BuildCount(), 0u);
    EXPECT_GT(under->BuildCount(), 0u);
    EXPECT_EQ(off->BuildCount(), 0u);
}

}  // namespace

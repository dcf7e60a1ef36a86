// The XP-rate overlay's proposals and its take-back flag, the controller diagnostic, the frame
// counter and the music switcher model.
#include <gtest/gtest.h>

#include "devtools/balance/DebugXPRateometer.h"
#include "devtools/diagnostics/Diagnostics.h"
#include "devtools/diagnostics/Scaffolding.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "profile/SaveData.h"
#include "training/MiniGameStats.h"
#include "training/TrainingGame.h"
#include "training/TrainingState.h"

namespace instruments_test {
namespace {

// In both rows silver lies halfway between gold and bronze: 60 and 50 give 55, 500 and 400 give
// 450. Gold is at or below the best score, so 62 gives 60.
TEST(XPRateometer, ProposesMedalsAndCostFromTheScores) {
    const struct {
        std::vector<float> scores;
        float average, best, gold, silver, bronze, cost;
    } cases[] = {
        {{40, 50, 62}, 50.6667f, 62, 60, 55, 50, 1},
        {{300, 500}, 400, 500, 500, 450, 400, 4.5f},
    };
    for (const auto& c : cases) {
        const DebugXPRateometer::Proposal p = DebugXPRateometer::Propose(c.scores);
        EXPECT_NEAR(p.average, c.average, 1e-3);
        EXPECT_EQ(p.best, c.best);
        EXPECT_EQ(p.gold, c.gold);
        EXPECT_EQ(p.silver, c.silver);
        EXPECT_EQ(p.bronze, c.bronze);
        EXPECT_NEAR(p.cost, c.cost, 1e-5);
    }
    EXPECT_EQ(DebugXPRateometer::ScoresText({40, 50, 62}),
              "(3/10)\nAverage score: 50.7\nBest score: 62\nGold: 60\nSilver: 55\nBronze: 50\nCost: 1");
    // rfind with a start of 0 can match only at the beginning, so this is a prefix test: a full
    // set of ten turns the counter red.
    EXPECT_EQ(DebugXPRateometer::ScoresText(std::vector<float>(10, 20)).rfind("<color=red>(10/10)", 0), 0u);
    // 50 xp a minute reads as 200%, so 100% stands for 25 xp a minute.
    EXPECT_EQ(DebugXPRateometer::RateText(50), "50.0xp/min\n200.0%");
}

// The save profile and TrainingGame::instance are static and outlive a test, so state is reset
// before and after. Both tests measure against the 1000 XP set here.
class RateometerTest : public ::testing::Test {
  protected:
    RateometerTest() {
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        world.LoadScene("Empty");
        run = world.Create("Run")->AddBehaviour<TrainingGame>();
        run->skill = Skills::Skill::jumping;
        TrainingGame::instance = run;
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::jumping, 1000);
    }
    ~RateometerTest() override {
        // The take-back override would otherwise carry over into later tests. This body runs
        // before the members are destroyed, so the world still exists during the reset.
        eng::Settings::Get().ClearOverrides();
        eng::StateResets::ResetAll();
    }
    float XP() const { return SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::jumping); }
    // A run that earns `xp`, then ends (time stops).
    void RunEarning(DebugXPRateometer* meter, float xp) {
        // XP is raised only after one frame with time running, so the gain falls inside the run.
        // The two frames at time scale 0 then let the meter notice the end and settle the score,
        // which callers read straight afterwards.
        world.SetTimeScale(1);
        world.Step();
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::jumping, XP() + xp);
        world.SetTimeScale(0);
        world.Step(2);
        (void)meter;
    }

    eng::TestWorld world;
    eng::PlatformFakes fakes{};
    TrainingGame* run = nullptr;
};

TEST_F(RateometerTest, WithoutTheDeveloperFlagRunsAreScoredAndTheDuckKeepsItsXP) {
    DebugXPRateometer* meter = DebugXPRateometer::Create(world.GetEngine(), true);
    world.Step();
    EXPECT_EQ(meter->textMesh.Get()->text, DebugXPRateometer::kWaiting);
    RunEarning(meter, 40);
    RunEarning(meter, 50);
    EXPECT_EQ(meter->scores, (std::vector<float>{40, 50}));
    EXPECT_EQ(XP(), 1090);
    EXPECT_NE(fakes.clipboard->text.find("\nGold: 50"), std::string::npos);
}

TEST_F(RateometerTest, WithTheFlagEachRunsXPIsTakenBack) {
    // Set before the meter is created, so the flag holds from its first frame.
    eng::Settings::Get().Override(DebugXPRateometer::kTakeBackSetting, "true");
    DebugXPRateometer* meter = DebugXPRateometer::Create(world.GetEngine(), true);
    world.Step();
    RunEarning(meter, 40);
    RunEarning(meter, 62);
    EXPECT_EQ(meter->scores, (std::vector<float>{40, 62}));
    // Each gain is removed once it has been scored: 1000, 1040, 1000, 1062, 1000.
    EXPECT_EQ(XP(), 1000);
}

TEST(MiniGameStatsTest, EstimatesTheBandAndRecommendsAScaling) {
    // A band includes its low end and excludes its high end: 29 is still in 20 to 30, while 30
    // opens 30 to 40.
    const struct { int level, low, high; } bands[] = {{20, 20, 30}, {29, 20, 30}, {30, 30, 40}, {0, 0, 10}};
    for (const auto& b : bands) {
        EXPECT_EQ(MiniGameStats::BandFor(b.level).low, b.low) << b.level;
        EXPECT_EQ(MiniGameStats::BandFor(b.level).high, b.high) << b.level;
    }
    // The percentage is twenty times the argument: 6 gives 120% and 4 gives 80%.
    EXPECT_EQ(MiniGameStats::Recommendation(6),
              "Recommendation: <b><color=green>increase xp gained to 120%</color></b>");
    EXPECT_EQ(MiniGameStats::Recommendation(4),
              "Recommendation: <b><color=red>decrease xp gained to 80%</color></b>");
    EXPECT_EQ(MiniGameStats::Recommendation(5),
              "Recommendation: <b><color=red>decrease xp gained to 100%</color></b>");
}

TEST(ControllerDiagnostic, AnAxisAtRestShowsNothing) {
    EXPECT_EQ(DetectUnknownControllerMappings::AxisWord(0), "");
    EXPECT_EQ(DetectUnknownControllerMappings::AxisWord(0.4f), "positive");
    EXPECT_EQ(DetectUnknownControllerMappings::AxisWord(-1), "negative");
}

TEST(FrameCounterTest, KeepsAFivePercentSafeZone) {
    EXPECT_EQ(FrameCounter::SafeZoneFor(1920), 96);
    EXPECT_EQ(FrameCounter::BoxWidthFor(1920), 104);
}

// The two mutes are separate flags, and a song sounds only once both are off. The log serves as
// the record of what was started and stopped.
TEST(MusicTestModel, MutesHoldTheSongAndReleaseItInOrder) {
    eng::TestWorld world;
    auto* music = world.Create("Music")->AddBehaviour<MusicTest>();
    eng::Log::ClearRecent();
    music->ChangeSong("Town");
    EXPECT_TRUE(eng::Log::Contains("Playing Town"));
    EXPECT_FALSE(eng::Log::Contains("Stopping none"));
    eng::Log::ClearRecent();
    music->ChangeSong("Town");
    EXPECT_FALSE(eng::Log::Contains("Playing"));

    music->AdMute(true);
    music->GlobalMute(true);
    EXPECT_TRUE(eng::Log::Contains("Stopping Town"));
    music->AdMute(false);  // ignored under the global mute
    EXPECT_TRUE(music->adMute);
    music->ChangeSong("Beach");  // current at once, silently
    music->GlobalMute(false);    // the advert mute still holds it
    EXPECT_FALSE(eng::Log::Contains("Playing Beach"));
    // The last mute to go starts the song chosen meanwhile, Beach, not the Town that was stopped.
    music->AdMute(false);
    EXPECT_TRUE(eng::Log::Contains("Playing Beach"));
}

TEST(Scaffolding, TestAsyncSortsOnAWorkerAndLogsDone) {
    EXPECT_EQ(TestAsync::Tough(5, 3), 8u);
    eng::TestWorld world;
    auto* input = eng::Input::AddTo(world.GetEngine());
    auto* task = world.Create("Task")->AddBehaviour<TestAsync>();
    task->value = 2000;
    task->value2 = 3;
    eng::Log::ClearRecent();
    // Press and release go in separate frames so the behaviour meets them one after the other.
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step();
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step();
    // Wait blocks until the worker is finished; without it the checks below would race the sort.
    task->Wait();
    EXPECT_FALSE(task->Running());
    EXPECT_TRUE(eng::Log::Contains("done"));
}

}  // namespace
}  // namespace instruments_test

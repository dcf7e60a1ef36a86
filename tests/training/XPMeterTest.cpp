/*
 * Checks the XP meter by itself, without a running training: its gathered pop ups, its level text
 * and bar, and its count up through several levels. The tests write XP or levels into the current
 * profile, have the meter read them again through ForceUpdate or UpdateInfo, and step the world so
 * that the bar and pop ups can move. AddXP and AnimateXP are driven directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TrainingFixture.h"
#include "training/LevelUpNotice.h"
#include "training/XPMeter.h"

namespace training_test {
namespace {

class XPMeterTest : public TrainingTest {
  protected:
    // The meter is built on a canvas of its own and tied to the flying skill, so the tests have to
    // change that skill's stats to see any effect.
    XPMeter* Meter() {
        eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), eng::Color::White());
        XPMeter* meter = XPMeter::Build(screen.canvas);
        meter->Init(Skills::Skill::flying, eng::Color{0.4f, 0.6f, 0.9f, 1}, nullptr, false);
        return meter;
    }
};

TEST_F(XPMeterTest, SmallGainsGatherIntoOnePopUpEveryFourTenthsOfASecond) {
    XPMeter* meter = Meter();
    world.Step();
    std::map<std::pair<uint32_t, uint32_t>, std::string> popUps;  // by object slot, in order of appearance
    std::vector<std::string> texts;
    for (int frame = 0; frame < 60; ++frame) {
        // At 60 frames a second 0.4 s is 24 frames, and 24 x 0.3 = 7.2 is shown as +7. The first
        // pop up reads +1 although a single gain is only 0.3.
        meter->AddXP(0.3f);
        world.Step();
        for (auto* text : world->FindAll<eng::Text>()) {
            eng::Object* parent = text->GetObject().Parent();
            if (!parent || parent->name != "XP Pop Up") continue;
            // A slot index can be used again after a pop up is gone, so the generation is part of
            // the key. The emplace succeeds only at the first sighting, which records each pop up
            // once while the vector keeps their order.
            auto key = std::make_pair(parent->Slot().index, parent->Slot().generation);
            if (popUps.emplace(key, text->text).second) texts.push_back(text->text);
        }
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "+1xp");
    EXPECT_EQ(texts[1], "+7xp");
    EXPECT_EQ(texts[2], "+7xp");
}

TEST_F(XPMeterTest, AMaxedStorySkillShowsAFullOrangeBarOutsideTheArcade) {
    SetLevel(Skills::Skill::flying, 100);
    XPMeter* meter = Meter();
    EXPECT_EQ(meter->level->text, "<sprite=1> LEVEL 100");
    EXPECT_FLOAT_EQ(meter->targetWidth, XPMeter::kFullWidth);
    EXPECT_NEAR(meter->progressBar->color.g, 0.65f, 1e-5);

    TrainingGame::arcadeMode = true;
    // The last argument sets the arcade's own level. The story skill is still at 100, so LEVEL 12
    // shows that the meter switched source.
    SetLevel(Skills::Skill::flying, 12, true);
    meter->UpdateInfo();
    EXPECT_EQ(meter->level->text, "LEVEL 12");
}

TEST_F(XPMeterTest, TheBarSnapsBackWhenALevelIsPassed) {
    SetLevel(Skills::Skill::flying, 5);
    XPMeter* meter = Meter();
    auto& stats = SaveData::currentSaveProfile.stats;
    // Half an XP short of level 6 the bar is nearly full, and half an XP past it nearly empty.
    // Only one frame is stepped after the change, so a bar that glided back would still be wide.
    stats.SetXP(Skills::Skill::flying, VavoStats::GetXP(6) - 0.5f);
    meter->ForceUpdate();
    world.StepSeconds(1);
    float nearlyFull = meter->BarWidth();
    EXPECT_GT(nearlyFull, 200);
    stats.SetXP(Skills::Skill::flying, VavoStats::GetXP(6) + 0.5f);
    meter->ForceUpdate();
    world.Step();
    EXPECT_LT(meter->BarWidth(), 10);
}

TEST_F(XPMeterTest, CountingUpThreeLevelsTakesAboutFourSecondsAndRaisesThePitch) {
    XPMeter* meter = Meter();
    eng::Object* noticeObject = world.Create("Notice");
    noticeObject->AddBehaviour<eng::AudioSource>();
    meter->levelUpMessage = noticeObject->AddBehaviour<LevelUpNotice>();
    // The small extra keeps both ends just above their level's threshold, so rounding cannot drop
    // them to level 9 or 12.
    float start = VavoStats::GetXP(10) + 0.01f;
    float end = VavoStats::GetXP(13) + 0.01f;
    eng::RoutineRef count = meter->StartRoutine(meter->AnimateXP(start, end));
    // Time stands still on the results screen, so the count has to run on unscaled time. The limit
    // of 600 frames ends the loop if it never finishes.
    world.SetTimeScale(0);
    int frames = 0;
    while (count.Running() && frames < 600) {
        world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 4.25f, 0.3f);
    // Three levels at 0.1 each raise the pitch from 1 to 1.3.
    EXPECT_NEAR(meter->levelUpMessage->Audio()->pitch, 1.3f, 1e-4);
    EXPECT_EQ(meter->level->text, "LEVEL 13");
}

}  // namespace
}  // namespace training_test

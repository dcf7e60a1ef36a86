// Whole runs of "Swimming Pro" inside the real training frame: started and steered by keyboard
// alone, paying XP into the live profile each second, ended by a torpedo onto the results; a pad
// alone plays it too; pausing freezes it; a retry starts clean; the pro card and the arcade reach it.
#include <gtest/gtest.h>

#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"
#include "trainings/swimming/SwimmingPro.h"

namespace {

// Plays the "Swimming Pro" scene as a player would: events pushed into the input system, frames
// stepped by hand, then the live objects and static state read back. Load sets the level and stops
// at the frozen instructions; Start goes on from there with Space and fills duck and release,
// which stay null until then. Those raw pointers belong to one loaded scene, so a retry has to
// look them up again. The statics outlive a test, hence the reset at both ends.
class SwimmingProRun : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(56);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // The level goes in before the scene loads, because the hazards of the first frame already
    // depend on it: 50 gives stage 0, 80 stage 3, 95 stage 4.
    void Load(int level) {
        SaveData::currentSaveProfile.stats.SetLevels(level);
        world.LoadScene("Swimming Pro");
        world.StepSeconds(0.6f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "frozen behind the instructions";
    }
    // Press and release get a frame each, so Space is no longer held when the run goes on. The
    // ASSERT macros need a void function, so the results go out through members.
    void Start(int level) {
        Load(level);
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
        ASSERT_GE(world->GetTime().timeScale, 0.5f);
        duck = world->FindFirst<VavoTorpedoSwimming>();
        release = world->FindFirst<TorpedoRelease>();
        ASSERT_TRUE(duck && release);
    }
    // Polled across scene loads too, when there may be no instance, so each pointer is tested
    // before use. A panel under a hidden parent does not count as shown.
    bool ResultsShown() {
        return TrainingGame::instance && TrainingGame::instance->trainingOver &&
               TrainingGame::instance->trainingOver->ActiveInHierarchy();
    }
    // A torpedo just ahead of the duck, pointing at it.
    void TorpedoAhead() {
        // With the duck at the origin and heading 0 the torpedo sits at (2.5, 0), turned to 180.
        const eng::Vec2 r = duck->GetObject().Right() * 2.5f;
        const eng::Vec3 p = duck->Position() + eng::Vec3{r.x, r.y, 0};
        eng::Templates::Instantiate("Swimming Pro Torpedo", p, duck->GetObject().Rotation() + 180);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    VavoTorpedoSwimming* duck = nullptr;
    TorpedoRelease* release = nullptr;
};

TEST_F(SwimmingProRun, BeforeTheStartTheFirstHazardsWaitStill) {
    Load(80);
    auto* torpedo = world->FindFirst<TorpedoScript>();
    auto* shark = world->FindFirst<SharkMovement>();
    ASSERT_TRUE(torpedo && shark) << "stage 3: a torpedo and a shark from the first frame";
    // Compared exactly after a second of frames, so even a slight drift behind the instructions
    // fails.
    const eng::Vec3 t = torpedo->GetObject().Position(), s = shark->GetObject().Position();
    world.StepSeconds(1);
    EXPECT_EQ(torpedo->GetObject().Position(), t);
    EXPECT_EQ(shark->GetObject().Position(), s);
    EXPECT_FLOAT_EQ(world->FindFirst<TorpedoRelease>()->torpedoTimer, 0) << "no interval runs";
}

TEST_F(SwimmingProRun, AKeyboardRunPaysEverySecondAndATorpedoEndsItOnTheResults) {
    Start(50);
    EXPECT_EQ(duck->levelCode, 0);
    const float xp = Player::GetXP(Skills::Skill::swimming);
    // In degrees. The ramp from 1.1 to 5.5 a frame adds up to about 60 over 20 frames, well past
    // the 30 asked for.
    const float heading = duck->vavoRotation;
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step(20);
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    EXPECT_GT(duck->vavoRotation, heading + 30);
    world.StepSeconds(3);
    // 20 frames and 3 s at about 0.8 a second make roughly 2.7, so 2 leaves a margin.
    const float earned = Player::GetXP(Skills::Skill::swimming) - xp;
    EXPECT_GT(earned, 2) << "about 0.8 XP a second at stage 0";
    EXPECT_FALSE(duck->dead);

    TorpedoAhead();
    ASSERT_TRUE(world.StepUntil([&] { return duck->dead; }, 60));
    // The contact raises this flag and the death clears it, so it is down again by the time dead
    // can be seen.
    EXPECT_FALSE(VavoTorpedoSwimming::gameOver);
    const float atDeath = Player::GetXP(Skills::Skill::swimming);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(ResultsShown()) << "two seconds to watch the tumble";
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 3));
    EXPECT_TRUE(TrainingGame::IsDead());
    EXPECT_FLOAT_EQ(Player::GetXP(Skills::Skill::swimming), atDeath) << "nothing more after death";
}

// Start would press Space, so the steps are repeated here with the pad; release stays null in this
// test.
TEST_F(SwimmingProRun, APadAloneStartsAndSteersIt) {
    Load(60);
    input->Push(eng::InputEvent::PadConnect(0, "Test Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    input->Push(eng::InputEvent::PadButtonChange(0, eng::PadButton::A, true));
    world.Step(1);
    input->Push(eng::InputEvent::PadButtonChange(0, eng::PadButton::A, false));
    world.Step(1);
    ASSERT_GE(world->GetTime().timeScale, 0.5f);
    duck = world->FindFirst<VavoTorpedoSwimming>();
    ASSERT_TRUE(Input2::gamepadMode);
    const float heading = duck->vavoRotation;
    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftX, 0.9f));
    world.Step(20);
    EXPECT_LT(duck->vavoRotation, heading - 30) << "the stick to the right turns clockwise";
    input->Push(eng::InputEvent::PadAxisChange(0, eng::PadAxis::LeftX, 0));
    world.Step(2);
    // Centring the stick drops the turn ramp back to its start, as letting go of a key does.
    EXPECT_FLOAT_EQ(duck->vavoRotationSpeed, 1);
}

TEST_F(SwimmingProRun, PausingFreezesTheRun) {
    Start(70);
    // Lets XP build up first, so the values compared below are those of a run under way.
    world.StepSeconds(1.5f);
    TrainingGame::instance->Pause();
    world.Step(1);
    ASSERT_LT(world->GetTime().timeScale, 0.5f);
    const eng::Vec3 at = duck->Position();
    const float timer = release->torpedoTimer, interval = release->torpedoTimerLevelIncrease;
    const float xp = Player::GetXP(Skills::Skill::swimming);
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.StepSeconds(2);
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    EXPECT_EQ(duck->Position(), at);
    EXPECT_FLOAT_EQ(release->torpedoTimer, timer);
    EXPECT_FLOAT_EQ(release->torpedoTimerLevelIncrease, interval);
    EXPECT_FLOAT_EQ(Player::GetXP(Skills::Skill::swimming), xp);
    // An armed mine reddens to its blast in about 67 frames, so two unfrozen seconds would show
    // here. With no mines the loop passes.
    for (MineCollision* m : world->FindAll<MineCollision>()) EXPECT_FALSE(m->mineContact && m->red > 0.5f);
}

TEST_F(SwimmingProRun, ARetryStartsClean) {
    Start(95);
    ASSERT_EQ(duck->levelCode, 4);
    world.StepSeconds(3);
    TorpedoAhead();
    ASSERT_TRUE(world.StepUntil([&] { return ResultsShown(); }, 60 * 8));
    world.StepSeconds(1.5f);                                 // the buttons settle in
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));  // retry from the results by key
    // The finished run's instance is dead, so a live one can only be the new run's.
    ASSERT_TRUE(
        world.StepUntil([] { return TrainingGame::instance && !TrainingGame::instance->dead; }, 60 * 5));
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(1);
    duck = world->FindFirst<VavoTorpedoSwimming>();
    release = world->FindFirst<TorpedoRelease>();
    ASSERT_TRUE(duck && release);
    EXPECT_EQ(VavoTorpedoSwimming::instance.Get(), duck);
    EXPECT_FALSE(VavoTorpedoSwimming::gameOver);
    EXPECT_FALSE(duck->dead);
    EXPECT_EQ(duck->levelCode, 4);
    // The interval of a run at 0 s; the first run's shortened one must not carry over.
    EXPECT_FLOAT_EQ(release->torpedoTimerLevelIncrease, 5);
    EXPECT_EQ(world->FindAll<TorpedoScript>().size(), 1u);
    EXPECT_EQ(world->FindAll<SharkMovement>().size(), 1u);
}

TEST_F(SwimmingProRun, TheProCardAndTheArcadeReachIt) {
    auto info = TrainingList::Find(Skills::Skill::swimming, TrainingInfo::Type::pro);
    ASSERT_TRUE(info);
    // The same name Load passes to LoadScene, so the card and these runs lead to one scene.
    EXPECT_EQ(TrainingList::SceneName(*info), "Swimming Pro");
    EXPECT_TRUE(Arcade::TrainingBuilt(*info)) << "no longer \"COMING SOON\"";
}

}  // namespace

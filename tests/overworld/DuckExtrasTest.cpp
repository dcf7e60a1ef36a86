// The skill bubble over the duck's head and the tutorial's bindle on its back, in the real
// "Overworld" scene: how long a bubble stays and which requests it drops, that it follows the
// head, which bag picture each facing shows and that the bag goes for good with the tutorial.
// Also the Nest's car, looping along the road.
#include <gtest/gtest.h>

#include <set>

#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/StateResets.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "looks/VavoAnimation.h"
#include "looks/VavoGraphics.h"
#include "overworld/BindleBag.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SkillNotLearntBubble.h"
#include "overworld/TutorialCar.h"
#include "profile/SaveData.h"
#include "profile/Skills.h"

namespace overworld_test {
namespace {

// Runs the built overworld scene frame by frame and reads the duck's extras and the road car
// straight from its objects. Load puts the save profile in place before the scene loads, because
// the tutorial flag decides whether the bag and the car are there at all. The profile and the
// bubble's state are static, so ResetAll runs on both sides of a test to stop one leaking into the
// next. Later steps either call the same hooks the duck uses or change the profile, then step
// frames before looking.
class DuckExtrasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::InstallPlaySystems(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    void Load(bool tutorialDone) {
        SaveData::currentSaveProfile.completedTutorial = tutorialDone;
        SaveData::currentSaveProfile.currentObjectiveID = tutorialDone ? 2 : 0;
        SaveData::currentSaveProfile.overworldPosition =
            tutorialDone ? eng::Vec3(0, 8, 0) : eng::Vec3(-18, -17, 0);
        // The profile has to be filled by now. With the flag false the tests find the bag and the
        // car after this call, with it true they find neither.
        world.LoadScene("Overworld");
        world.Step(3);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
    }
    // Seconds of game time until the bubble is down again.
    float TimeUp() {
        int frames = 0;
        // One frame at a time, so the result is exact to a sixtieth of a second. The cap of 600
        // frames makes a bubble that stays up come back as 10 seconds and fail the comparison
        // instead of looping forever.
        while (SkillNotLearntBubble::showing && frames < 600) {
            world.Step(1);
            ++frames;
        }
        return frames / 60.0f;
    }
    eng::TestWorld world;
    OverworldVavo* duck = nullptr;
};

TEST_F(DuckExtrasTest, TheBubbleShowsTheMissingSkillForItsTimeAndDropsRequestsWhileUp) {
    Load(true);
    SkillNotLearntBubble* bubble = SkillNotLearntBubble::instance.Get();
    ASSERT_NE(bubble, nullptr);
    // The hook is called directly below, so the loaded scene must have set it.
    ASSERT_TRUE(VavoAnimation::showSkillNotLearntBubble);
    struct Case {
        Skills::Skill skill;
        float seconds;
    } cases[] = {
        {Skills::Skill::flying, 1.25f}, {Skills::Skill::swimming, 0.75f}, {Skills::Skill::jumping, 0.75f}};
    for (const Case& c : cases) {
        // The duck's move event, as the rig fires it in the overworld.
        VavoAnimation::showSkillNotLearntBubble(static_cast<int>(c.skill),
                                                c.skill == Skills::Skill::flying ? 1.25f : 0.75f);
        ASSERT_TRUE(SkillNotLearntBubble::showing);
        EXPECT_EQ(bubble->skillIcon.Get()->sprite->name,
                  eng::Sprites::Load(Skills::GetIcon(c.skill).Name())->name);
        // A second request while it is up shows nothing new.
        SkillNotLearntBubble::Show(Skills::Skill::strength, 5);
        // Had the strength request got through, the icon would carry that skill's colour and the
        // bubble would stay for 5 seconds, so this line and the next both catch it.
        EXPECT_EQ(bubble->skillIcon.Get()->color, Skills::GetColour(c.skill));
        // No frame has run since the bubble was requested, so the whole time is measured: 1.25
        // seconds is 75 frames, and two frames either way are accepted.
        EXPECT_NEAR(TimeUp(), c.seconds, 2.0f / 60);
        // The shrinking gets a third of a second after the showing flag drops. The wait also
        // leaves the bubble down before the next case asks for it.
        world.Step(20);
        EXPECT_LT(bubble->GetObject().LocalScale().x, 0.01f) << "hidden again";
    }
}

TEST_F(DuckExtrasTest, TheBubbleRidesAboveTheHead) {
    Load(true);
    SkillNotLearntBubble* bubble = SkillNotLearntBubble::instance.Get();
    // Load left the duck at (0, 8), so the bubble has to move two units to pass.
    duck->TeleportToPosition({2, 8}, false);
    world.Step(2);
    const eng::Vec3 after = bubble->GetObject().LocalPosition();
    const eng::Vec3 head = duck->vavoGraphics->head->Position();
    // The head is in world units and the bubble's local position is in its canvas, so the point
    // above the head is converted before the two are compared.
    const eng::Vec2 expected = ExtensionMethods::WorldToCanvasPosition(
        *bubble->GetObject().GetInParent<eng::Canvas>(), {head.x, head.y + SkillNotLearntBubble::kAboveHead});
    EXPECT_NEAR(after.x, expected.x, 0.5f);
    EXPECT_NEAR(after.y, expected.y, 0.5f);
}

TEST_F(DuckExtrasTest, TheBindleFollowsTheFacingAndGoesWithTheTutorial) {
    Load(false);
    eng::Object* bag = duck->vavoGraphics->body->FindChild("Bindle Bag");
    ASSERT_NE(bag, nullptr);
    using D = VavoGraphics::Direction;
    struct Case {
        D facing;
        // The expected active state of bbn, bbs and bbe in turn. East and west share bbe, so
        // exactly one picture is on for any facing.
        bool n, s, e;
    } cases[] = {{D::north, true, false, false},
                 {D::south, false, true, false},
                 {D::east, false, false, true},
                 {D::west, false, false, true}};
    for (const Case& c : cases) {
        duck->vavoGraphics->ChangeDirection(c.facing);
        // The bag needs a frame to pick up the new facing.
        world.Step(1);
        EXPECT_EQ(bag->FindChild("bbn")->ActiveSelf(), c.n) << static_cast<int>(c.facing);
        EXPECT_EQ(bag->FindChild("bbs")->ActiveSelf(), c.s) << static_cast<int>(c.facing);
        EXPECT_EQ(bag->FindChild("bbe")->ActiveSelf(), c.e) << static_cast<int>(c.facing);
    }
    // The flag changes under a running scene, with no reload, so the bag itself has to notice it.
    SaveData::currentSaveProfile.completedTutorial = true;
    world.Step(2);
    EXPECT_EQ(duck->vavoGraphics->body->FindChild("Bindle Bag"), nullptr) << "gone in the same scene";
    // Turning the flag back tells a destroyed bag from one that is merely kept away while the flag
    // is set.
    SaveData::currentSaveProfile.completedTutorial = false;
    world.Step(30);  // the row sorting keeps running over the parts that remain
    EXPECT_EQ(duck->vavoGraphics->body->FindChild("Bindle Bag"), nullptr) << "and never comes back";
}

TEST_F(DuckExtrasTest, ADuckPastTheTutorialCarriesNoBindle) {
    Load(true);
    EXPECT_EQ(duck->vavoGraphics->body->FindChild("Bindle Bag"), nullptr);
    EXPECT_EQ(world.Find("Tutorial Car"), nullptr) << "nor is the Nest's road driven";
}

TEST_F(DuckExtrasTest, TheNestCarDrivesTheRoadOverAndOverInANewCarEachTime) {
    Load(false);
    eng::Object* o = world.Find("Tutorial Car");
    ASSERT_NE(o, nullptr);
    auto* car = o->Get<TutorialCar>();
    auto* picture = o->Get<eng::SpriteRenderer>();
    ASSERT_TRUE(car && picture && picture->sprite);
    // Speed is the share of the road covered per second, so its inverse is the time for one
    // crossing: at 0.1 that would be 10 seconds.
    const float crossing = 1 / car->speed;
    world.StepSeconds(crossing / 2);
    EXPECT_NEAR(o->Position().x, (car->startPosition.x + car->endPosition.x) / 2, 0.5f) << "halfway";
    EXPECT_FLOAT_EQ(o->Position().y, car->startPosition.y) << "straight along the road";
    std::set<const eng::Sprite*> looks;
    for (int lap = 0; lap < 8; ++lap) {
        // Sampling starts near the middle of the road, far from where i wraps. Close to the wrap,
        // values such as 0.99 and 0.01 would lie next to each other on the road yet fail the
        // comparison.
        const float before = car->i;
        world.StepSeconds(crossing);
        EXPECT_NEAR(car->i, before, 0.02f) << "round again, lap " << lap;
        EXPECT_GE(o->Position().x, car->startPosition.x);
        EXPECT_LE(o->Position().x, car->endPosition.x);
        ASSERT_NE(picture->sprite, nullptr);
        looks.insert(picture->sprite.get());
    }
    // Two laps may show the same picture, so eight laps need to bring only two different ones.
    EXPECT_GT(looks.size(), 1u) << "a different car comes round";
}

}  // namespace
}  // namespace overworld_test

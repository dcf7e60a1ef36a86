// Falling steps: set off from the top, a held duck for the second of the fall, the saved flags.
#include "overworld/props/Steps.h"

#include "OverworldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

namespace overworld_test {
namespace {

// Drops a set of steps under a live duck and reads the outcome from the saved profile, the set's
// position, its lower collider and the recorded audio. The tests place the duck first and then
// build a set with MakeSteps, whose single frame is enough for a duck at the top to start the
// fall. The profile flag decides how a new set begins, so a fresh fall needs that flag cleared
// before the set is built.
class StepsTest : public OverworldTest {
  protected:
    StepsTest() {
        audio = &eng::AudioSystem::AddTo(world.GetEngine());
        eng::Templates::Get().Add("Test Poof", [](eng::Engine& e) { return e.CreateObject("Poof"); });
    }
    // Built inactive so that the positions, collider and template are filled in before the set
    // goes live. It starts at (4, 2) and comes to rest at (4, 0.5).
    Steps* MakeSteps(bool finalArea = false) {
        eng::Object* o = world.Create("Steps");
        o->SetActive(false);
        o->SetPosition({4, 2, 0});
        auto* s = o->AddBehaviour<Steps>();
        s->topPosition = {4, 2};
        s->bottomPosition = {4, 0.5f, 0};
        s->bottomCollider = Block({4, 0.5f})->Get<eng::BoxCollider2D>();
        s->poofTemplate = eng::TemplateRef("Test Poof");
        s->finalArea = finalArea;
        o->SetActive(true);
        world.Step(1);
        return s;
    }
    size_t Poofs() const { return audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Poof").size(); }
    // Counts puff objects by the name the template gives them; Poofs counts the sound instead.
    int Puffs() {
        int n = 0;
        for (eng::Object* o : world.GetEngine().SceneRoots())
            if (o->name == "Poof") ++n;
        return n;
    }
    eng::AudioSystem* audio = nullptr;
};

// The limit is strict and holds per axis: (3.6, 1.6) is 0.4 off on both axes, about 0.57 in a
// straight line, and still counts, while (3.5, 2) is exactly 0.5 off and does not.
TEST_F(StepsTest, TheDuckSetsThemOffOnlyWithinHalfAUnitOfTheTop) {
    struct Case {
        eng::Vec2 at;
        bool falls;
    } cases[] = {{{3.6f, 1.6f}, true}, {{3.5f, 2}, false}, {{4, 2.5f}, false}, {{4.4f, 2.4f}, true}};
    Duck({0, 0});
    for (const Case& c : cases) {
        SaveData::currentSaveProfile.stepsPushed = false;
        duck->stopped = false;
        duck->GetObject().SetPosition(eng::Vec3(c.at, 0));
        Steps* s = MakeSteps();
        world.Step(1);
        EXPECT_EQ(SaveData::currentSaveProfile.stepsPushed, c.falls) << c.at.x << "," << c.at.y;
        eng::Destroy(&s->GetObject());
        world.Step(1);
    }
}

TEST_F(StepsTest, TheFallHoldsTheDuckForASecondThenOpensTheWay) {
    Duck({4, 2});
    Steps* s = MakeSteps();
    EXPECT_TRUE(SaveData::currentSaveProfile.stepsPushed);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[Steps::kStepsNpc], 2);
    EXPECT_TRUE(duck->stopped);
    world.Step(30);
    duck->stopped = false;  // something tries to free the duck halfway down
    world.Step(1);
    EXPECT_TRUE(duck->stopped) << "the fall holds the duck every frame";
    const float y = s->GetObject().Position().y;
    EXPECT_LT(y, 2.0f);
    EXPECT_GT(y, 0.5f);
    EXPECT_TRUE(s->bottomCollider->Enabled());
    EXPECT_EQ(Poofs(), 0u);
    // With the frame in MakeSteps this makes 1 + 30 + 1 + 35 = 67 frames, just past the second.
    world.Step(35);
    EXPECT_FALSE(duck->stopped);
    EXPECT_EQ(s->GetObject().Position(), eng::Vec3(4, 0.5f, 0));
    EXPECT_FALSE(s->bottomCollider->Enabled());
    EXPECT_EQ(Poofs(), 1u);
    EXPECT_EQ(Puffs(), 1);
    world.Step(60);
    EXPECT_EQ(Poofs(), 1u) << "the steps fall once";
}

TEST_F(StepsTest, ALoadedFlagLaysTheSetDownQuietlyAndTheFinalSetKeepsItsOwn) {
    SaveData::currentSaveProfile.stepsPushed = true;
    Duck({0, 0});
    Steps* ordinary = MakeSteps();
    Steps* last = MakeSteps(true);
    EXPECT_EQ(ordinary->GetObject().Position(), eng::Vec3(4, 0.5f, 0));
    EXPECT_FALSE(ordinary->bottomCollider->Enabled());
    EXPECT_EQ(last->GetObject().Position(), eng::Vec3(4, 2, 0)) << "the final area's set still stands";
    EXPECT_TRUE(last->bottomCollider->Enabled());
    EXPECT_EQ(Poofs(), 0u);
    EXPECT_EQ(Puffs(), 0);

    // An ordinary fall writes 2 here, so starting from 1 shows whether the final set touches it.
    SaveData::currentSaveProfile.npcProgress[Steps::kStepsNpc] = 1;
    duck->TeleportToPosition({4, 2}, false);
    world.Step(70);
    EXPECT_TRUE(SaveData::currentSaveProfile.stepsPushedFinal);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[Steps::kStepsNpc], 1)
        << "the final area's steps leave the duck by the ordinary set alone";
    EXPECT_FALSE(last->bottomCollider->Enabled());
}

}  // namespace
}  // namespace overworld_test

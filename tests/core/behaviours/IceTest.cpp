// The freeze's ice block: its flash fades by scaled time, and its shards come where it stood when
// it goes, even in its first frame, but never while its scene is being torn down.
#include "core/BehaviourWorld.h"
#include "core/behaviours/Ice.h"
#include "engine/core/Scene.h"

namespace {
// Counts calls to the builder and not living objects, so shards that are made and removed within
// the same step still show.
int shardsMade = 0;
eng::Object* BuildIceTestShards(eng::Engine& e) {
    ++shardsMade;
    // The object carries the name kShatterTemplate although its template is registered as "Ice
    // Test Shards"; Shatters() finds it by that name.
    return e.CreateObject(Ice::kShatterTemplate);
}
eng::Object* BuildIceTestBlock(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Ice Test Block");
    auto* ice = o->AddBehaviour<Ice>();
    ice->smashEffect = "Ice Test Shards";
    return o;
}
ENG_TEMPLATE("Ice Test Shards", BuildIceTestShards)
ENG_TEMPLATE("Ice Test Block", BuildIceTestBlock)
ENG_SCENE("Ice Test Scene", -1, [](eng::Engine& e) { eng::Templates::Instantiate("Ice Test Block"); })

class IceTest : public BehaviourWorld {
  protected:
    std::vector<eng::Object*> Shatters() {
        std::vector<eng::Object*> found;
        world->ForEachObject([&](eng::Object& o) {
            // Objects already marked destroyed can still be visited, so they are left out.
            if (o.name == Ice::kShatterTemplate && !o.IsDestroyed()) found.push_back(&o);
        });
        return found;
    }
};

TEST_F(IceTest, TheFlashFadesInAFifthOfASecondOfScaledTimeOnly) {
    eng::SpriteRenderer* flash = AddSprite("Flash", {});
    eng::Object* block = eng::Templates::Instantiate("Ice Test Block");
    block->Get<Ice>()->flash = eng::Ref<eng::SpriteRenderer>(flash);
    world.SetTimeScale(0);
    world.Step(30);
    EXPECT_FLOAT_EQ(flash->color.a, 1) << "paused: no fade";
    world.SetTimeScale(1);
    world.Step(6);
    // Six frames are 0.1 s, half of the 0.2 s fade. The seven that follow bring it to about 0.217
    // s, just past the end.
    EXPECT_NEAR(flash->color.a, 0.5f, 0.02f);
    world.Step(7);
    EXPECT_FLOAT_EQ(flash->color.a, 0) << "gone after 0.2 s, never below zero";
}

TEST_F(IceTest, ABlockDestroyedInItsFirstFrameStillShattersWhereItStood) {
    eng::Object* block = eng::Templates::Instantiate("Ice Test Block", {3, -2, 0});
    // No step has run since the block was made, so the shatter cannot rely on anything an earlier
    // update stored.
    world->Destroy(block);
    world.Step(1);
    std::vector<eng::Object*> shards = Shatters();
    ASSERT_EQ(shards.size(), 1u);
    EXPECT_FLOAT_EQ(shards[0]->Position().x, 3);
    // The shards keep the block's x and stand kShatterHeight above its y.
    EXPECT_FLOAT_EQ(shards[0]->Position().y, -2 + Ice::kShatterHeight);
}

TEST_F(IceTest, NothingShattersWhileTheSceneUnloads) {
    world.LoadScene("Ice Test Scene");
    world.Step(2);
    // Reset only once the first scene is running, so the count covers nothing but the unload that
    // follows.
    shardsMade = 0;
    world.LoadScene("Ice Test Scene");  // the old block goes with the old scene
    world.Step(2);
    EXPECT_EQ(shardsMade, 0) << "not even made and swept away";
    EXPECT_TRUE(Shatters().empty());
}
}  // namespace

#include <gtest/gtest.h>

#include "TransitionFixture.h"
#include "profile/SceneLoader.h"

using namespace transition_test;

namespace {
struct SceneLoaderTest : ::testing::Test {
    SceneLoaderTest() {
        for (const char* name : {SceneLoader::kSplashScene, SceneLoader::kStartScene, "Elsewhere", "Next"})
            scenes.Add(name);
    }
    SceneLoader* Place(float wait) {
        auto* loader = world.Create("Loader")->AddBehaviour<SceneLoader>();
        loader->sceneName = "Next";
        loader->timeToWait = wait;
        return loader;
    }
    SceneStandIns scenes;
    eng::TestWorld world;
};
}  // namespace

TEST_F(SceneLoaderTest, OnTheBootSceneMovesOnAfterScaledTime) {
    world.LoadScene(SceneLoader::kSplashScene);
    Place(1);
    world.SetTimeScale(0);
    world.Step(120);
    EXPECT_EQ(world->ActiveSceneName(), SceneLoader::kSplashScene) << "scaled time stands still";
    world.SetTimeScale(1);
    // At 60 frames a second, 59 frames are about 0.98 s, just short of the 1 s wait; the three
    // after them reach about 1.03 s.
    world.Step(59);
    EXPECT_EQ(world->ActiveSceneName(), SceneLoader::kSplashScene);
    world.Step(3);
    EXPECT_EQ(world->ActiveSceneName(), "Next");
    EXPECT_FALSE(Transition::isTransitioning) << "no wipe";
}

TEST_F(SceneLoaderTest, ElsewhereOnlyItsMethodsLoad) {
    world.LoadScene("Elsewhere");
    // With a wait of 0, a running timer would load Next within these ten frames, so staying put
    // shows that the timer does not count here.
    SceneLoader* loader = Place(0);
    world.Step(10);
    EXPECT_EQ(world->ActiveSceneName(), "Elsewhere");
    EXPECT_TRUE(loader->GetObject().SendMessage("LoadStartScreen"));
    world.Step();
    EXPECT_EQ(world->ActiveSceneName(), SceneLoader::kStartScene);
    // Placed again because the scene load removed the first loader along with its scene; the old
    // pointer must not be used.
    loader = Place(0);
    EXPECT_TRUE(loader->GetObject().SendMessage("LoadSelectedScene", std::string("Next")));
    world.Step();
    EXPECT_EQ(world->ActiveSceneName(), "Next");
}

/*
 * These tests load small scenes registered by name and check what survives the change. A load
 * requested on the engine completes at the end of the frame: the old scene's objects are
 * destroyed, persistent ones stay with their children, and the new scene's builder runs. The last
 * test builds objects from a registered template in the same by-name way.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
// Counts across the whole program, so a test that reads it must set it to zero first.
int g_destroyed = 0;
class Marker : public Behaviour {
public:
    void OnDestroy() override { ++g_destroyed; }
};
class Loader : public Behaviour {
public:
    void Update() override {
        // The loader sits on a persistent object and outlives the load; without this flag it would
        // ask for the scene again every frame.
        if (!asked) {
            asked = true;
            GetEngine().LoadScene("SceneTest B");
        }
    }
    bool asked = false;
};

void BuildA(Engine& e) {
    e.CreateObject("A root")->AddBehaviour<Marker>();
    // The root is found by name as soon as it is created, so the builder can parent the child to
    // it.
    e.CreateObject("A child", e.Find("A root"));
}
void BuildB(Engine& e) { e.CreateObject("B root"); }
ENG_SCENE("SceneTest A", -1, BuildA)
ENG_SCENE("SceneTest B", -1, BuildB)

Object* BuildPickup(Engine& e) {
    Object* o = e.CreateObject("Pickup");
    e.CreateObject("Sparkle", o);
    // The root is returned so that Instantiate can place it or give it a parent; the sparkle comes
    // along as its child.
    return o;
}
ENG_TEMPLATE("SceneTest Pickup", BuildPickup)
}  // namespace

TEST(SceneTest, LoadCompletesAtEndOfFrameAndKeepsPersistentObjects) {
    g_destroyed = 0;
    TestWorld world;
    world.LoadScene("SceneTest A");
    EXPECT_EQ(world->ActiveSceneName(), "SceneTest A");
    Object* keeper = world.Create("Keeper");
    world->KeepOnLoad(keeper);
    keeper->AddBehaviour<Loader>();
    Handle<Object> aRoot(world.Find("A root"));
    ASSERT_TRUE(aRoot);

    int loadedEvents = 0;
    // Adds one only for scene B, so the count also shows that the event came exactly once.
    world->OnSceneLoaded([&](const std::string& name) { loadedEvents += name == "SceneTest B"; });
    world.Step();
    EXPECT_EQ(world->ActiveSceneName(), "SceneTest B");
    EXPECT_FALSE(aRoot);
    // Scene A holds one Marker, on its root, so a single destroy is expected.
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_NE(world.Find("B root"), nullptr);
    EXPECT_TRUE(keeper->IsPersistent());
}

TEST(SceneTest, ChildrenOfPersistentObjectsSurviveAndTimeSinceLoadResets) {
    TestWorld world;
    world.LoadScene("SceneTest A");
    Object* keeper = world.Create("Keeper");
    Object* kid = world.Create("Kid");
    world->KeepOnLoad(keeper);
    // The kid was not marked itself and joins the keeper afterwards; being under a persistent
    // parent is enough.
    kid->SetParent(keeper);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-3);
    world->LoadScene("SceneTest B");
    world.Step();
    EXPECT_NE(world.Find("Keeper/Kid"), nullptr);
    // The load completes at the end of the step, so none of that frame's time counts towards the
    // new scene.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6);
}

TEST(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    TestWorld world;
    world.LoadScene("SceneTest A");
    world->LoadScene("No Such Scene");
    world.Step();
    // A failed request leaves the current scene in place.
    EXPECT_EQ(world->ActiveSceneName(), "SceneTest A");
    EXPECT_TRUE(world.Logged("No Such Scene"));
}

TEST(SceneTest, ReloadRebuildsTheScene) {
    TestWorld world;
    world.LoadScene("SceneTest A");
    // The rebuilt root has the same name, so only the handle shows that the old one is gone.
    Handle<Object> before(world.Find("A root"));
    world->ReloadScene();
    world.Step();
    EXPECT_FALSE(before);
    EXPECT_NE(world.Find("A root"), nullptr);
}

TEST(TemplateTest, InstantiatePlainAtAPointAndUnderAParent) {
    TestWorld world;
    Object* a = Templates::Instantiate("SceneTest Pickup");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->FindChild("Sparkle"), nullptr);
    Object* b = Templates::Instantiate("SceneTest Pickup", Vec3{3, 4, 0});
    EXPECT_EQ(b->Position(), (Vec3{3, 4, 0}));
    Object* parent = world.Create("Parent");
    parent->SetPosition({10, 0, 0});
    Object* c = Templates::Instantiate("SceneTest Pickup", parent);
    EXPECT_EQ(c->Parent(), parent);
    // The template root has a zero local position, so it lands where its parent is.
    EXPECT_EQ(c->Position(), (Vec3{10, 0, 0}));
    EXPECT_EQ(Templates::Instantiate("Nope"), nullptr);
    EXPECT_TRUE(world.Logged("Nope"));
}

/*
 * These tests check that registered resets put static values back at the right moment. Three
 * statics are registered under session, scene and program scope, dirtied, and then reset through
 * StateResets or by loading a scene. The scene's builder records what it finds, which shows
 * whether the reset ran before it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/StateResets.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
struct Handed {
    static inline int sessionValue = 0;
    static inline int sceneValue = 0;
    static inline int programValue = 0;
    // Starts at -1, a value no reset produces, so a builder that did not run cannot pass for one
    // that saw 0.
    static inline int seenByBuilder = -1;  // what the scene's builder found when it ran
};

ENG_STATE_RESET(session, "StateResetsTest session", [] { Handed::sessionValue = 0; });
// Tied to a scene by its first name; the second is the owner name that Owners lists.
ENG_SCENE_STATE_RESET("StateResetsTest Scene", "StateResetsTest scene", [] { Handed::sceneValue = 0; });
ENG_STATE_RESET(program, "StateResetsTest program", [] { Handed::programValue = 0; });

void BuildScene(Engine& e) {
    Handed::seenByBuilder = Handed::sceneValue;
    e.CreateObject("Scene root");
}
ENG_SCENE("StateResetsTest Scene", -1, BuildScene)
ENG_SCENE("StateResetsTest Other", -1, [](Engine& e) { e.CreateObject("Other root"); })

void Dirty() {
    // Any value other than 0 would do, as it makes a reset static stand out from an untouched one.
    Handed::sessionValue = Handed::sceneValue = Handed::programValue = 7;
}

bool Has(const std::vector<std::string>& owners, const std::string& owner) {
    return std::find(owners.begin(), owners.end(), owner) != owners.end();
}
}  // namespace

TEST(StateResetsTest, EachScopeResetsOnlyItsOwnStatics) {
    Dirty();
    StateResets::ResetSession();
    EXPECT_EQ(Handed::sessionValue, 0);
    EXPECT_EQ(Handed::sceneValue, 7) << "a new game leaves scene state to its scene";
    EXPECT_EQ(Handed::programValue, 7);

    // Sets the three values again, so each part starts from the same state and does not lean on
    // the reset before it.
    Dirty();
    StateResets::ResetScene("StateResetsTest Other");
    EXPECT_EQ(Handed::sceneValue, 7) << "another scene's load leaves it alone";
    StateResets::ResetScene("StateResetsTest Scene");
    EXPECT_EQ(Handed::sceneValue, 0);
    EXPECT_EQ(Handed::sessionValue, 7);

    Dirty();
    StateResets::ResetAll();
    // The values can only be 0 or 7 here, so a sum of 0 means that all three were reset.
    EXPECT_EQ(Handed::sessionValue + Handed::sceneValue + Handed::programValue, 0);

    EXPECT_TRUE(Has(StateResets::Owners(StateScope::session), "StateResetsTest session"));
    EXPECT_TRUE(Has(StateResets::Owners(StateScope::scene), "StateResetsTest scene"));
    EXPECT_TRUE(Has(StateResets::Owners(StateScope::program), "StateResetsTest program"));
    // An owner is listed under its own scope only.
    EXPECT_FALSE(Has(StateResets::Owners(StateScope::session), "StateResetsTest scene"));
}

TEST(StateResetsTest, LoadingASceneResetsItsStaticsBeforeItsObjectsAreBuilt) {
    TestWorld world;
    world.LoadScene("StateResetsTest Other");
    // Dirtied after the other scene has loaded, so only the next load can clear it before the
    // builder looks.
    Handed::sceneValue = 5;
    Handed::seenByBuilder = -1;
    world->LoadScene("StateResetsTest Scene");
    world.Step();
    ASSERT_EQ(world->ActiveSceneName(), "StateResetsTest Scene");
    EXPECT_EQ(Handed::seenByBuilder, 0);

    // A reload is a fresh start of the scene too.
    Handed::sceneValue = 3;
    world->ReloadScene();
    world.Step();
    EXPECT_EQ(Handed::seenByBuilder, 0);
}

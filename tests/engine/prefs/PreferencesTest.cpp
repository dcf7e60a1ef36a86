/*
 * Checks what the in-memory store records and forgets, and that Prefs() reaches the store added to
 * an engine.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/prefs/FilePreferences.h"
#include "engine/testing/TestWorld.h"

namespace {
using namespace eng;

TEST(MemoryPreferences, RecordsCallsAndLosesWhatWasNotFlushed) {
    MemoryPreferences p;
    p.SetInt("profile 0", 1);
    p.SetString("name", "Vavo");
    EXPECT_TRUE(p.Flush());
    p.SetFloat("volume", 0.5f);
    p.DeleteKey("name");
    // Deleting a key that does not exist leaves no entry in the call list.
    p.DeleteKey("never there");
    EXPECT_EQ(p.Calls(), (std::vector<std::string>{"SetInt profile 0", "SetString name", "Flush",
                                                   "SetFloat volume", "DeleteKey name"}));
    EXPECT_EQ(p.FlushCount(), 1);
    // A restart goes back to the last flush: "name" returns although it was deleted, and "volume"
    // is gone.
    p.SimulateRestart();
    EXPECT_EQ(p.GetString("name"), "Vavo");
    EXPECT_FALSE(p.HasKey("volume"));
}

TEST(Preferences, TheEnginesStoreIsFoundByPrefs) {
    TestWorld world;
    MemoryPreferences* store = AddMemoryPreferences(world.GetEngine());
    Prefs().SetInt("recentLevel", 4);
    EXPECT_EQ(store->GetInt("recentLevel"), 4);

    testing_support::TempFolder dir;
    TestWorld other;
    FilePreferences* file = AddFilePreferences(other.GetEngine(), dir.Path());
    // The first world is still alive, so Prefs() must follow the newer engine.
    EXPECT_EQ(&Prefs(), file);
    EXPECT_EQ(file->MainPath(), dir.Path() + "/preferences.dat");
}

}  // namespace

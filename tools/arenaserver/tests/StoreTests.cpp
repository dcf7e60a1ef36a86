/*
 * Exercises the database layer directly, first in memory and then in a file that is closed and
 * reopened. The cases pin down what comes back unchanged, how ids are handed out, and which calls
 * report failure by returning false or by throwing.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

#include <filesystem>

#include "arenaserver/Store.h"

namespace arenaserver {
namespace {

TEST(Store, TextThatLooksLikeSqlIsStoredAsText) {
    Store store(":memory:");
    Duck d;
    d.name = "x'); DROP TABLE ducks;--";
    d.appearance = "0 0 0 0 0 0 0 0 0.00";
    d.stats = "0 0 0 0 0 0 0 0";
    d.cleanName = "x'); DROP TABLE ducks;--";
    int64_t id = store.AddDuck(d);
    store.AddBannedWord("' OR 1=1 --");
    EXPECT_EQ(store.GetDuck(id)->name, d.name);
    EXPECT_EQ(store.DuckCount(), 1);
    EXPECT_EQ(store.BannedWords(), std::vector<std::string>{"' OR 1=1 --"});
    // If the quote ended the SQL string, the condition would hold for any row; as plain text it
    // matches no code.
    EXPECT_FALSE(store.GetSave("' OR ''='"));
}

// The second constructor argument is the id of the first duck. Deleting reports whether a duck was
// there, so the repeated call returns false.
TEST(Store, IdsStartAtTheFirstIdAndSavesAreNeverOverwritten) {
    Store store(":memory:", 11881370);
    Duck d;
    EXPECT_EQ(store.AddDuck(d), 11881370);
    EXPECT_EQ(store.AddDuck(d), 11881371);
    EXPECT_TRUE(store.DeleteDuck(11881371));
    EXPECT_FALSE(store.DeleteDuck(11881371));
    EXPECT_TRUE(store.PutSave("abcd", "first"));
    EXPECT_FALSE(store.PutSave("abcd", "second"));
    EXPECT_EQ(*store.GetSave("abcd"), "first");
}

TEST(Store, AFileDatabaseKeepsItsDucks) {
    // The process id keeps test processes running side by side out of each other's file.
    auto path =
        std::filesystem::temp_directory_path() / ("arenaserver-store-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    {
        Store store(path.string());
        Duck d;
        d.name = "Kept";
        store.AddDuck(d);
        store.AddResult({"RaceResults", 1, 0, 5, 100});
    }
    // The inner scope has closed the first store by now, so what is read here must come from the
    // file.
    Store again(path.string());
    EXPECT_EQ(again.GetDuck(1)->name, "Kept");
    EXPECT_EQ(again.Results("RaceResults", 0).size(), 1u);
    // The result was added with 100 as its last value, so a lower bound of 0 finds it and 101
    // leaves it out.
    EXPECT_TRUE(again.Results("RaceResults", 101).empty());
    std::filesystem::remove(path);
    EXPECT_THROW(Store("/nonexistent-dir/x/y.db"), std::runtime_error);
}

}  // namespace
}  // namespace arenaserver

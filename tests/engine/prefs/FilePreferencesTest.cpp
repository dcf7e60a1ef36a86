#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePreferences.h"

namespace {
using namespace eng;
using testing_support::TempFolder;

TEST(FilePreferences, KeepsStringsIntsAndFloatsAcrossReopening) {
    TempFolder dir;
    {
        FilePreferences p(dir.Path());
        EXPECT_EQ(p.LoadedFrom(), "new");
        p.SetString("profile 0", "abc+/=");
        p.SetString("naïve key", "wörds");
        p.SetInt("recentLevel", -12);
        p.SetFloat("volume", 0.1f);
        p.SetFloat("odd", -0.0f);
        p.SetFloat("nan", NAN);
        p.SetFloat("big", -INFINITY);
        ASSERT_TRUE(p.Flush());
    }
    FilePreferences p(dir.Path());
    EXPECT_EQ(p.LoadedFrom(), "store");
    EXPECT_EQ(p.GetString("profile 0"), "abc+/=");
    EXPECT_EQ(p.GetString("naïve key"), "wörds");
    EXPECT_EQ(p.GetInt("recentLevel"), -12);
    EXPECT_EQ(p.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::signbit(p.GetFloat("odd")));
    EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
    EXPECT_EQ(p.GetFloat("big"), -INFINITY);
    // A getter of the wrong kind gives the fallback.
    EXPECT_EQ(p.GetInt("volume", 7), 7);
    EXPECT_EQ(p.GetString("recentLevel", "none"), "none");
    EXPECT_EQ(p.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(p.HasKey("volume"));
    p.DeleteKey("volume");
    EXPECT_FALSE(p.HasKey("volume"));
    p.SetInt("recentLevel", 3);  // a key changes kind when set as another
    EXPECT_EQ(p.GetInt("recentLevel"), 3);
}

TEST(FilePreferences, UnflushedChangesAreWrittenWhenTheStoreCloses) {
    TempFolder dir;
    { FilePreferences(dir.Path()).SetInt("a", 1); }
    EXPECT_EQ(FilePreferences(dir.Path()).GetInt("a"), 1);
}

TEST(FilePreferences, BackupHoldsTheStateBeforeTheLastFlush) {
    TempFolder dir;
    FilePreferences p(dir.Path());
    p.SetInt("n", 1);
    p.Flush();
    p.SetInt("n", 2);
    p.Flush();
    p.DeleteAll();
    p.Flush();
    PrefTable backup;
    std::string why;
    ASSERT_EQ(prefs_file::Decode(dir.Read("preferences.bak"), backup, why), prefs_file::ReadResult::Ok)
        << why;
    EXPECT_EQ(std::get<int>(backup.at("n")), 2);
    EXPECT_TRUE(FilePreferences(dir.Path()).Values().empty());
    EXPECT_FALSE(dir.Exists("preferences.tmp"));
}

// Writes two states (the second in the store, the first in the backup) and damages the store.
void WriteTwoStates(const TempFolder& dir) {
    FilePreferences p(dir.Path());
    p.SetString("profile 1", "first");
    p.Flush();
    p.SetString("profile 1", "second");
    p.Flush();
}

TEST(FilePreferences, DamagedStoreFallsBackToTheBackupAndIsKeptAside) {
    struct Damage {
        const char* name;
        std::string (*apply)(std::string);
    } damages[] = {
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"bit flipped",
         [](std::string s) {
             s[s.size() - 5] ^= 0x04;
             return s;
         }},
        {"empty", [](std::string) { return std::string(); }},
        {"header flipped",
         [](std::string s) {
             s[8] ^= 0x01;
             return s;
         }},
        {"extra bytes", [](std::string s) { return s + "}"; }},
    };
    for (const auto& d : damages) {
        TempFolder dir;
        WriteTwoStates(dir);
        std::string damaged = d.apply(dir.Read("preferences.dat"));
        dir.Write("preferences.dat", damaged);
        Log::ClearRecent();
        FilePreferences p(dir.Path());
        EXPECT_EQ(p.LoadedFrom(), "backup") << d.name;
        EXPECT_EQ(p.GetString("profile 1"), "first") << d.name;
        EXPECT_TRUE(Log::Contains("does not read")) << d.name;
        ASSERT_TRUE(dir.Exists("preferences.dat.corrupt-1")) << d.name;
        EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), damaged) << d.name;
        // The next flush writes a new store and leaves both the backup and the damaged copy alone.
        p.SetString("profile 1", "third");
        ASSERT_TRUE(p.Flush());
        EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), damaged);
        EXPECT_EQ(FilePreferences(dir.Path()).GetString("profile 1"), "third");
        EXPECT_EQ(FilePreferences(dir.Path()).LoadedFrom(), "store");
    }
}

TEST(FilePreferences, MissingStoreReadsTheBackup) {
    TempFolder dir;
    WriteTwoStates(dir);
    std::filesystem::remove(dir.File("preferences.dat"));
    FilePreferences p(dir.Path());
    EXPECT_EQ(p.LoadedFrom(), "backup");
    EXPECT_EQ(p.GetString("profile 1"), "first");
}

TEST(FilePreferences, BothDamagedStartsEmptyAndOverwritesNeither) {
    TempFolder dir;
    WriteTwoStates(dir);
    dir.Write("preferences.dat", "garbage");
    dir.Write("preferences.bak", "prefs 1 3 0\nxyz");
    Log::ClearRecent();
    FilePreferences p(dir.Path());
    EXPECT_EQ(p.LoadedFrom(), "new");
    EXPECT_TRUE(p.Values().empty());
    EXPECT_TRUE(Log::Contains("no readable backup either"));
    EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), "garbage");
    EXPECT_EQ(dir.Read("preferences.bak.corrupt-1"), "prefs 1 3 0\nxyz");
    p.SetInt("fresh", 1);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), "garbage");
}

TEST(FilePreferences, FilesDamagedWhileRunningAreMovedAsideBeforeAFlush) {
    TempFolder dir;
    FilePreferences p(dir.Path());
    p.SetInt("n", 1);
    p.Flush();
    p.SetInt("n", 2);
    p.Flush();
    dir.Write("preferences.dat", "scribbled over");
    p.SetInt("n", 3);
    ASSERT_TRUE(p.Flush());
    EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), "scribbled over");
    PrefTable backup;
    std::string why;
    ASSERT_EQ(prefs_file::Decode(dir.Read("preferences.bak"), backup, why), prefs_file::ReadResult::Ok);
    EXPECT_EQ(std::get<int>(backup.at("n")), 1);  // the damaged file never became the backup
    EXPECT_EQ(FilePreferences(dir.Path()).GetInt("n"), 3);
}

TEST(FilePreferences, AFolderThatCannotBeWrittenKeepsValuesInMemory) {
    TempFolder dir;
    dir.Write("blocker", "a file where the folder should be");
    Log::ClearRecent();
    FilePreferences p(dir.File("blocker"));
    p.SetInt("n", 5);
    EXPECT_FALSE(p.Flush());
    EXPECT_TRUE(Log::Contains("Preferences: not written"));
    EXPECT_EQ(p.GetInt("n"), 5);
    EXPECT_TRUE(p.Dirty());
}

// A child process saves as fast as it can and is killed at a random moment; every time, the store
// must read back as a state the child handed over, no older than the last one it was told was
// written. Waiting saves must read as the last finished one or the one being written.
TEST(FilePreferences, KilledMidFlushAlwaysLeavesTheLastOrTheNextState) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "saves handed to the writer" : "saves that wait");
        TempFolder dir;
        auto blob = [](int n) { return std::string(40000 + n % 97, static_cast<char>('a' + n % 26)); };
        {
            FilePreferences p(dir.Path());
            for (int n : {-1, 0}) {  // two flushes, so a backup exists from the start
                p.SetInt("n", n);
                p.SetString("blob", blob(n));
                ASSERT_TRUE(p.Flush());
            }
        }
        std::mt19937 gen(99);
        int last = 0, killedMidFlush = 0;
        for (int round = 0; round < 40; ++round) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(fds[0]);
                FilePreferences p(dir.Path());
                int n = p.GetInt("n", -1000);
                for (;;) {
                    ++n;
                    p.SetInt("n", n);
                    p.SetString("blob", blob(n));
                    if (!background) {
                        if (!p.Flush()) ::_exit(3);
                        if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
                        continue;
                    }
                    p.FlushLater([n, fd = fds[1]](bool written) {
                        if (!written) ::_exit(3);
                        if (::write(fd, &n, sizeof n) != sizeof n) ::_exit(4);
                    });
                    p.BeginFrame();
                    ::usleep(300);  // a save every frame or so, as a busy game might
                }
            }
            ::close(fds[1]);
            // Let the writer finish one flush whatever the machine's speed, then kill it at a random
            // moment.
            int done = last, n = 0;
            if (::read(fds[0], &n, sizeof n) == sizeof n) done = n;
            if (background) {
                // The writer encodes before it writes, slowly in a sanitizer build: aim the kill at a
                // moment its temporary file is there.
                for (int wait = 0; wait < 500 && !dir.Exists("preferences.tmp"); ++wait) ::usleep(100);
                ::usleep(std::uniform_int_distribution<int>(0, 1000)(gen));
            } else {
                ::usleep(std::uniform_int_distribution<int>(0, 8000)(gen));
            }
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
            while (::read(fds[0], &n, sizeof n) == sizeof n) done = n;
            ::close(fds[0]);

            FilePreferences p(dir.Path());
            ASSERT_EQ(p.LoadedFrom(), "store") << "round " << round;
            int now = p.GetInt("n", -1);
            if (background)
                ASSERT_GE(now, done) << "round " << round << ": a save told as written was lost";
            else
                ASSERT_TRUE(now == done || now == done + 1)
                    << "round " << round << ": read " << now << ", finished " << done;
            ASSERT_EQ(p.GetString("blob"), blob(now));
            PrefTable backup;
            std::string why;
            ASSERT_EQ(prefs_file::Decode(dir.Read("preferences.bak"), backup, why),
                      prefs_file::ReadResult::Ok)
                << why;
            ASSERT_FALSE(dir.Exists("preferences.dat.corrupt-1"));
            if (dir.Exists("preferences.tmp")) ++killedMidFlush;
            last = now;
        }
        EXPECT_GE(last, 40);  // at least one finished flush a round
        EXPECT_GT(killedMidFlush, 0) << "no kill landed inside a flush";
    }
}

// Saves handed to the writer in a burst: each `done` runs once, in order, and the device ends up
// holding exactly what the store holds, however the writer grouped them and whatever was deleted.
TEST(FilePreferences, SavesHandedToTheWriterLandInOrderAndTheLastWins) {
    TempFolder dir;
    FilePreferences p(dir.Path());
    p.SetString("kept", "from before");
    ASSERT_TRUE(p.Flush());
    struct Step {
        const char* name;
        void (*apply)(Preferences&, int);
    } steps[] = {
        {"set", [](Preferences& s, int i) { s.SetInt("n", i); }},
        {"set a slot",
         [](Preferences& s, int i) { s.SetString("profile " + std::to_string(i % 3), std::string(i, 'x')); }},
        {"delete a slot", [](Preferences& s, int i) { s.DeleteKey("profile " + std::to_string(i % 3)); }},
        {"change kind", [](Preferences& s, int i) { s.SetFloat("n", i + 0.5f); }},
        {"delete all", [](Preferences& s, int) { s.DeleteAll(); }},
    };
    std::vector<int> told;
    for (int i = 0; i < 60; ++i) {
        const Step& step = steps[(i * 7) % std::size(steps)];
        step.apply(p, i);
        p.FlushLater([&told, i](bool written) {
            EXPECT_TRUE(written);
            told.push_back(i);
        });
        if (i % 9 == 0) p.BeginFrame();
        if (i % 13 == 0) {
            p.WaitForWrites();
            ASSERT_EQ(dir.Read("preferences.dat"), prefs_file::Encode(p.Values())) << "after " << step.name;
        }
    }
    p.WaitForWrites();
    ASSERT_EQ(told.size(), 60u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(dir.Read("preferences.dat"), prefs_file::Encode(p.Values()));
    EXPECT_FALSE(p.Dirty());
    EXPECT_LE(p.Writes(), 61);
    // Nothing changed: a save is told at once and writes nothing.
    int writes = p.Writes();
    bool toldAtOnce = false;
    p.FlushLater([&](bool written) { toldAtOnce = written; });
    EXPECT_TRUE(toldAtOnce);
    EXPECT_EQ(p.Writes(), writes);
}

// A refused write (its folder taken away while the game runs) reaches its `done` as a failure and
// is written at the next save even when that save changes nothing.
TEST(FilePreferences, AFailedBackgroundWriteIsToldAndWrittenAtTheNextSave) {
    TempFolder dir;
    const std::string folder = dir.File("saves");
    FilePreferences p(folder);
    std::filesystem::remove_all(folder);
    Log::ClearRecent();
    p.SetInt("n", 5);
    std::vector<bool> told;
    p.FlushLater([&](bool written) { told.push_back(written); });
    p.WaitForWrites();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(Log::Contains("Preferences: not written"));
    EXPECT_TRUE(p.Dirty());
    std::filesystem::create_directory(folder);
    p.FlushLater([&](bool written) { told.push_back(written); });
    p.WaitForWrites();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_FALSE(p.Dirty());
    EXPECT_EQ(FilePreferences(folder).GetInt("n"), 5);
}

}  // namespace

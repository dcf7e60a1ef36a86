// The whole game played through, one route at a time: a new duck from the title, up the objective
// ladder rung by rung. Each rung is played in a fresh run of this binary (as a player who quits
// and comes back), which loads the real encrypted save from a folder of the route's own, plays
// the rung by keys, quits and writes what it saw; the route's test then reads the save back and
// holds it to the rung. Every error line, every missing dialogue, asset or template, every frame
// over its budget and the live objects after each rung are reported; errors, missing things and
// objects that grow from rung to rung fail the route.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WalkPlayer.h"
#include "WalkRoutes.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"

namespace walkthrough {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVariantEnv = "DUCK_WALK_VARIANT";
constexpr const char* kRungEnv = "DUCK_WALK_RUNG";
constexpr const char* kFolderEnv = "DUCK_WALK_DIR";

const Variant* VariantNamed(const std::string& name) {
    for (const Variant& v : Variants())
        if (v.name == name) return &v;
    return nullptr;
}

// Whether the overworld map holds every zone the rung walks through.
std::string MissingZone(const Rung& rung) {
    static const std::string map = [] {
        std::ifstream in(eng::AssetRoot() + "/Maps/Overworld/Overworld.tmj");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }();
    for (const std::string& zone : rung.zones)
        if (map.find("\"container:" + zone + "\"") == std::string::npos) return zone;
    return "";
}

// What a rung's run saw, one "key value" line each, in the route's folder.
struct Report {
    bool played = false;
    int zone = -1;
    long objects = 0, frames = 0;
    std::vector<std::string> errors, missing, slow, story;
};

fs::path ReportPath(const fs::path& folder, size_t rung) {
    return folder / ("rung-" + std::to_string(rung) + ".report");
}

void Write(const fs::path& path, const WalkPlayer& p, bool played) {
    std::ofstream out(path);
    out << "played " << played << "\nzone " << p.Zone() << "\nobjects " << p.LiveObjects() << "\nframes "
        << p.frames << "\n";
    auto lines = [&](const char* key, const std::vector<std::string>& all) {
        for (std::string line : all) {
            std::replace(line.begin(), line.end(), '\n', ' ');
            out << key << " " << line << "\n";
        }
    };
    lines("error", p.errors);
    lines("missing", p.missing);
    lines("slow", p.slowFrames);
    std::istringstream story(p.story);
    for (std::string line; std::getline(story, line);) out << "story " << line << "\n";
}

Report Read(const fs::path& path) {
    Report r;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space),
                          value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "played") r.played = value == "1";
        if (key == "zone") r.zone = std::atoi(value.c_str());
        if (key == "objects") r.objects = std::atol(value.c_str());
        if (key == "frames") r.frames = std::atol(value.c_str());
        if (key == "error") r.errors.push_back(value);
        if (key == "missing") r.missing.push_back(value);
        if (key == "slow") r.slow.push_back(value);
        if (key == "story") r.story.push_back(value);
    }
    return r;
}

// The newest saved duck in the folder's store, read as the title's list reads it.
std::optional<SaveData::SaveProfile> SavedDuck(const fs::path& folder) {
    eng::StateResets::ResetAll();
    std::optional<SaveData::SaveProfile> newest;
    {
        eng::TestWorld world;
        eng::AddFilePreferences(world.GetEngine(), folder.string());
        for (const SaveData::SaveProfile& p : SaveData::ReadSlots())
            if (!newest || p.timeLastPlayed >= newest->timeLastPlayed) newest = p;
    }
    eng::StateResets::ResetAll();
    return newest;
}

std::string Joined(const std::vector<std::string>& lines, size_t most = 12) {
    std::string out;
    for (size_t i = 0; i < lines.size() && i < most; ++i) out += "\n  " + lines[i];
    if (lines.size() > most) out += "\n  ... and " + std::to_string(lines.size() - most) + " more";
    return out;
}

// --- one rung, in the run the route's test starts

TEST(WalkRung, PlaysTheRungItIsStartedFor) {
    const char* variantName = std::getenv(kVariantEnv);
    const char* rungText = std::getenv(kRungEnv);
    const char* folderText = std::getenv(kFolderEnv);
    if (!variantName || !rungText || !folderText) GTEST_SKIP() << "run by the route's test, one rung a run";
    const Variant* variant = VariantNamed(variantName);
    const size_t index = static_cast<size_t>(std::atoi(rungText));
    ASSERT_TRUE(variant && index < Rungs().size());
    const Rung& rung = Rungs()[index];
    const fs::path folder = folderText;

    WalkPlayer p(folder.string(), 1000 + index);
    bool played = true;
    if (index > 0) {
        played = p.LoadTheSavedDuck() && p.Scene() == "Overworld";
        if (!played) p.Note("the saved duck did not load into the overworld but " + p.Scene());
    }
    played = played && rung.play(p, *variant);
    if (played && rung.live)
        if (const std::string wrong = rung.live(SaveData::currentSaveProfile, *variant); !wrong.empty())
            played = false, p.Note("at the rung's end " + wrong);
    p.Collect();
    const bool inOverworld = p.Scene() == "Overworld";
    Write(ReportPath(folder, index), p, played);
    if (inOverworld) p.Quit();
    EXPECT_TRUE(played) << p.story;
}

// --- a whole route

class Walkthrough : public ::testing::TestWithParam<Variant> {};

}  // namespace
// The route by its name in a failing test's line.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}
namespace {

TEST_P(Walkthrough, PlaysEveryBuiltRungInAFreshRunFromTheSave) {
    const Variant& v = GetParam();
    const fs::path folder =
        fs::temp_directory_path() / ("walkthrough-" + v.name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    long lastObjects = -1, totalFrames = 0;
    size_t rungsPlayed = 0;
    std::string endsBefore;
    for (size_t i = 0; i < Rungs().size(); ++i) {
        const Rung& rung = Rungs()[i];
        if (!rung.gap.empty() || !rung.play) {
            endsBefore = "rung " + std::to_string(i) + " (" + rung.name +
                         "): " + (rung.gap.empty() ? "not written yet" : rung.gap);
            break;
        }
        if (const std::string zone = MissingZone(rung); !zone.empty()) {
            endsBefore =
                "rung " + std::to_string(i) + " (" + rung.name + ") needs " + zone + ", not on the map yet";
            break;
        }
        SCOPED_TRACE("rung " + std::to_string(i) + ": " + rung.name);
        // DUCK_WALK_WRAP runs each rung's run under a tool, e.g. "gdb -batch -ex run -ex bt --args".
        const char* wrap = std::getenv("DUCK_WALK_WRAP");
        const std::string command = std::string(kVariantEnv) + "=" + v.name + " " + kRungEnv + "=" +
                                    std::to_string(i) + " " + kFolderEnv + "='" + folder.string() + "' " +
                                    (wrap ? std::string(wrap) + " " : "") + "'" +
                                    fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=WalkRung.PlaysTheRungItIsStartedFor > '" +
                                    (folder / ("rung-" + std::to_string(i) + ".log")).string() + "' 2>&1";
        const int status = std::system(command.c_str());
        const Report report = Read(ReportPath(folder, i));
        ASSERT_TRUE(report.played && status == 0)
            << "the run exited with " << status << "; what the player did:" << Joined(report.story, 60)
            << "\nlog: " << (folder / ("rung-" + std::to_string(i) + ".log")).string();
        EXPECT_TRUE(report.errors.empty()) << "error lines:" << Joined(report.errors);
        EXPECT_TRUE(report.missing.empty()) << "missing things:" << Joined(report.missing);
        const auto saved = SavedDuck(folder);
        ASSERT_TRUE(saved) << "no duck saved";
        EXPECT_EQ(saved->currentObjectiveID, rung.objective);
        if (rung.saved) {
            EXPECT_EQ(rung.saved(*saved, v), "");
        }
        // The overworld holds what its zones hold; what a rung leaves behind would show as growth.
        if (lastObjects >= 0) {
            EXPECT_LT(report.objects, lastObjects + 400) << "objects grew across the rung";
        }
        lastObjects = report.objects;
        totalFrames += report.frames;
        ++rungsPlayed;
        std::cout << "[ rung " << i << " ] " << rung.name << ": objective " << saved->currentObjectiveID
                  << ", zone " << report.zone << ", " << report.objects << " live objects, " << report.frames
                  << " frames, " << report.slow.size() << " over 16 ms" << Joined(report.slow, 5) << "\n";
        if (HasFatalFailure()) break;
    }
    std::cout << "[ route ] " << v.name << ": " << rungsPlayed << " rungs played, " << totalFrames
              << " frames; the walk ends before "
              << (endsBefore.empty() ? "nothing: the credits" : endsBefore) << "\n";
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Routes, Walkthrough, ::testing::ValuesIn(Variants()),
                         [](const ::testing::TestParamInfo<Variant>& info) { return info.param.name; });

}  // namespace
}  // namespace walkthrough

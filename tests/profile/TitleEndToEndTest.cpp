// The game binary's own run, headless with a scripted mouse: boot through the splash, start a new
// duck from the title screen, and find it listed on the next run with the same data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "profile/SaveData.h"

namespace {
// Stands in for the duck designer: names the new duck and saves it, as finishing the designer will.
class DesignerStandIn : public eng::Behaviour {
    ENG_BEHAVIOUR(DesignerStandIn)
  public:
    void Start() override {
        SaveData::currentSaveProfile.name = "Quackers";
        SaveData::Save(true);
    }
};

// Swaps a scene's builder for the test's, and puts the game's back afterwards.
class SceneSwap {
  public:
    SceneSwap(const std::string& name, eng::SceneBuilder build) : name_(name) {
        if (const eng::SceneInfo* info = eng::SceneRegistry::Get().Find(name)) old_ = *info;
        eng::SceneRegistry::Get().Add(name, -1, std::move(build));
    }
    ~SceneSwap() {
        if (old_) eng::SceneRegistry::Get().Add(old_->name, old_->buildIndex, old_->build);
    }

  private:
    std::string name_;
    std::optional<eng::SceneInfo> old_;
};

int RunGame(const std::filesystem::path& dir, const std::string& script, long frames) {
    std::ofstream(dir / "script.txt") << script;
    eng::AppOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.string();
    options.inputScript = (dir / "script.txt").string();
    return eng::RunApp(options);
}
}  // namespace

ENG_REGISTER(DesignerStandIn, void, nullptr)

TEST(TitleEndToEnd, ANewDuckMadeOnTheFirstRunIsListedOnTheNext) {
    auto dir = std::filesystem::temp_directory_path() / ("title-e2e-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    SceneSwap designer("Create Your Vavo",
                       [](eng::Engine& e) { e.CreateObject("Designer")->AddBehaviour<DesignerStandIn>(); });
    SceneSwap overworld("Overworld", [](eng::Engine& e) { e.CreateObject("Overworld"); });
    SaveData::currentSaveProfile = SaveData::SaveProfile();

    // The 1280 x 720 window: the Play button's centre is 166 pixels below the middle.
    eng::Log::ClearRecent();
    ASSERT_EQ(RunGame(dir, "640 mouse move 640 194\n642 mouse click 0\n", 780), 0);
    EXPECT_TRUE(eng::Log::Contains("Saving to Profile 0"));

    eng::Log::ClearRecent();
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    // Play opens the list; the only card sits left of the new-duck card.
    ASSERT_EQ(
        RunGame(dir, "640 mouse move 640 194\n642 mouse click 0\n680 mouse move 483 290\n682 mouse click 0\n",
                720),
        0);
    EXPECT_TRUE(eng::Log::Contains("PROFILE 0"));
    EXPECT_TRUE(eng::Log::Contains("trying to load profile 0"));
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Quackers");
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    std::filesystem::remove_all(dir);
}

TEST(TitleEndToEnd, EscapeOnTheTitleAsksAndQuitLeavesTheGame) {
    auto dir = std::filesystem::temp_directory_path() / ("title-quit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Log::ClearRecent();
    // The listener made at boot answers Escape; the question starts on STAY, left is QUIT.
    ASSERT_EQ(RunGame(dir,
                      "700 key tap Escape\n760 key tap LeftArrow\n790 key tap Return\n"
                      "900 key tap Escape\n",
                      3000),
              0);
    EXPECT_TRUE(eng::Log::Contains("Leaving the game"));
    std::filesystem::remove_all(dir);
}

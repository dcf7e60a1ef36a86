#pragma once
// A clean live profile, inventory and preferences store for each test, over the game's own assets
// or over a small catalogue written for the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Skills.h"
#include "shop/InventoryScrollPanel.h"

namespace profile_test {

inline void ForgetLoadedData(const std::string& root) {
    eng::ResetAssets(root);
    Items::ForgetCatalogue();
    SaveData::ForgetCaches();
    Skills::ForgetImageInfos();
}

class ProfileTest : public ::testing::Test {
  protected:
    ProfileTest() {
        eng::StateResets::ResetAll();
        store = eng::AddMemoryPreferences(world.GetEngine());
        ForgetLoadedData(eng::AssetRoot());
        eng::Log::ClearRecent();
    }
    ~ProfileTest() override {
        ForgetLoadedData(eng::AssetRoot());
        eng::StateResets::ResetAll();
    }

    // Points the asset store at a folder of the test's own; written files are "<path>.json".
    void UseOwnAssets() {
        ownAssets_ = true;
        ForgetLoadedData(folder.Path());
    }
    void WriteAsset(const std::string& path, const std::string& json) {
        folder.Write(path + ".json", json);
        if (ownAssets_) ForgetLoadedData(folder.Path());
    }

    eng::TestWorld world;
    eng::MemoryPreferences* store = nullptr;
    testing_support::TempFolder folder;

  private:
    bool ownAssets_ = false;
};

}  // namespace profile_test

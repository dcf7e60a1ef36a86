#pragma once
// Points the game's asset store at a test folder for one test, then back at the real assets.
#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"

namespace testing_support {

class ScopedAssets {
  public:
    explicit ScopedAssets(const std::string& root) { eng::ResetAssets(root); }
    ~ScopedAssets() { eng::ResetAssets(eng::AssetRoot()); }
    ScopedAssets(const ScopedAssets&) = delete;
    ScopedAssets& operator=(const ScopedAssets&) = delete;
};

}  // namespace testing_support

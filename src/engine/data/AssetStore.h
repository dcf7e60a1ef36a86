#pragma once
// Loads data assets by folder and name from the assets root. Loaded assets are shared and
// read-only; ask for a copy (CopyAsset) to change one. A folder loads in sorted path order, always,
// so seeded picks and "first match wins" lookups give the same answer on every machine.
//
//   for (auto& item : eng::GetAssets().LoadAll<Item>("Items")) ...
//   auto quest = eng::GetAssets().Load<Quest>("Quests/Quest 4");
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace eng {

template <typename T>
using AssetPtr = std::shared_ptr<const T>;

class AssetStore {
  public:
    // Files are read from `root`/<path>.json.
    explicit AssetStore(std::string root);

    const std::string& Root() const { return root_; }

    // One asset by path ("Items/Hat 3", no extension); null (logged) when it is missing, does not
    // read or is not of kind T.
    template <typename T = Asset>
    AssetPtr<T> Load(std::string_view path);
    // Like Load, without logging a missing file.
    AssetPtr<Asset> TryLoad(std::string_view path);
    bool Exists(std::string_view path) const;

    // Every asset in the folder and its subfolders, in sorted path order; files that do not read
    // are left out (logged).
    const std::vector<AssetPtr<Asset>>& LoadFolder(std::string_view folder);
    // The folder's assets of kind T (or a kind derived from it), in the same order.
    template <typename T>
    std::vector<AssetPtr<T>> LoadAll(std::string_view folder);

    // The asset folders under the root and every asset path, sorted.
    std::vector<std::string> Folders() const;
    std::vector<std::string> AllPaths() const;

    // Everything reported while loading: parse errors, unknown kinds, members that did not read.
    const std::vector<std::string>& Problems() const { return problems_; }
    void ClearProblems() { problems_.clear(); }

  private:
    AssetPtr<Asset> LoadFile(const std::string& path, bool logMissing);
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    void Report(std::string line, bool error);

    std::string root_;
    std::map<std::string, AssetPtr<Asset>, std::less<>> byPath_;
    std::map<std::string, bool, std::less<>> failed_;  // paths that did not read, so they log once
    std::map<std::string, std::vector<AssetPtr<Asset>>, std::less<>> folders_;
    std::vector<std::string> problems_;
};

// JSON files under the assets folder that their own loader reads rather than the data-asset store:
// by the suffix before ".json" (".clip" for "Walk.clip.json"), by folder ("World/") or by exact
// path ("Input/InputConfig").
// Folder loads and the content check leave them out.
void RegisterOwnFormat(std::string suffixOrPath);
bool IsOwnFormat(std::string_view path);

// The game's store over eng::AssetRoot() (made on first use).
AssetStore& GetAssets();
// Replaces the game's store with one over `root` (tests point it at their own folders).
void ResetAssets(std::string root);

template <typename T>
AssetPtr<T> AssetStore::Load(std::string_view path) {
    AssetPtr<Asset> a = LoadFile(std::string(path), true);
    if (!a) return nullptr;
    if (!a->Is<T>()) {
        Report(
            "Asset \"" + std::string(path) + "\" is a " + a->Kind().name + ", not a " + T::StaticKind().name,
            true);
        return nullptr;
    }
    return std::static_pointer_cast<const T>(a);
}

template <typename T>
std::vector<AssetPtr<T>> AssetStore::LoadAll(std::string_view folder) {
    std::vector<AssetPtr<T>> out;
    for (const auto& a : LoadFolder(folder))
        if (a->Is<T>()) out.push_back(std::static_pointer_cast<const T>(a));
    return out;
}

}  // namespace eng

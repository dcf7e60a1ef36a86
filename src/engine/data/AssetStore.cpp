/*
 * Turns paths below a root folder into shared, read-only assets. LoadFile does the central work:
 * it consults the records of loaded and failed paths, parses the file, looks up the kind it names
 * and has that kind create and fill the object. Folder loads list the files on disk, sort them and
 * send each through LoadFile, so an asset reached by folder and by path is the same object.
 * Nothing cached is refreshed; a store keeps what it first read until ResetAssets replaces it.
 */
#include "engine/data/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kExtension = ".json";

// Gives "/Items/Hats/" and "Items/Hats" one cache key; slashes in the middle stay.
std::string Trim(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

// Asset paths come from data and code; none may leave the root.
bool SafeRelative(std::string_view path) {
    fs::path p{std::string(path)};
    if (p.is_absolute()) return false;
    // Compares whole components, so "a/../b" is refused while a name like "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// False means the file could not be opened; an empty file still counts as read and gives empty
// text.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

// Grouping kinds have no create function and cannot be named by a file, so they are left out of
// the list.
std::string KnownKinds() {
    std::string list;
    for (const auto& [name, kind] : AssetKinds::Get().All())
        if (kind->create) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::unique_ptr<AssetStore>& GameStore() {
    static std::unique_ptr<AssetStore> store;
    return store;
}
}  // namespace

// Stops at one character so that a root of "/" survives.
AssetStore::AssetStore(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

// Both severities land in problems_, which the content check copies; only the log level differs.
void AssetStore::Report(std::string line, bool error) {
    if (error)
        Log::Error(line);
    else
        Log::Warning(line);
    problems_.push_back(std::move(line));
}

bool AssetStore::Exists(std::string_view path) const {
    if (!SafeRelative(path)) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(root_) / (Trim(path) + std::string(kExtension)), ec);
}

AssetPtr<Asset> AssetStore::TryLoad(std::string_view path) {
    return LoadFile(std::string(path), false);
}

// For "/Items/Hat 3" the key is "Items/Hat 3", the file is <root>/Items/Hat 3.json and the asset's
// name is "Hat 3".
AssetPtr<Asset> AssetStore::LoadFile(const std::string& rawPath, bool logMissing) {
    std::string path = Trim(rawPath);
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    std::string label = "Asset \"" + path + "\"";
    if (path.empty() || !SafeRelative(path)) {
        Report(label + ": not a path inside the assets folder", true);
        failed_[path] = true;
        return nullptr;
    }
    fs::path file = fs::path(root_) / (path + std::string(kExtension));
    std::string text;
    if (!ReadFile(file, text)) {
        // A missing file is not entered in failed_: a later call looks on disk again, and a silent
        // TryLoad does not suppress the message of a later Load.
        if (logMissing) Report(label + ": no file " + file.string(), true);
        return nullptr;
    }
    // Common exit for content that cannot be used: it reports once, remembers the path and yields
    // the null that LoadFile returns.
    auto fail = [&](std::string why) {
        Report(label + ": " + why, true);
        failed_[path] = true;
        return nullptr;
    };
    std::string why;
    std::optional<Json> parsed = ParseJsonBounded(text, why, true);
    if (!parsed) return fail("not valid JSON (" + why + ")");
    Json json = std::move(*parsed);
    if (!json.is_object()) return fail("expected a JSON object, found " + DescribeJson(json));
    auto kindIt = json.find("kind");
    if (kindIt == json.end() || !kindIt->is_string())
        return fail("expected a \"kind\" member naming one of: " + KnownKinds());
    const std::string kindName = kindIt->get<std::string>();
    const AssetKind* kind = AssetKinds::Get().Find(kindName);
    if (!kind) return fail("unknown kind \"" + kindName + "\"; known kinds: " + KnownKinds());
    if (!kind->create)
        return fail("kind \"" + kindName + "\" only groups other kinds and has no files of its own");

    std::unique_ptr<Asset> asset = kind->create();
    // The kind has served to choose the factory and is not a member of the record, so it goes
    // before the members are read.
    json.erase("kind");
    JsonReader reader(label);
    kind->read(*asset, json, reader);
    // Members that did not read are only warnings; the asset is still cached and returned.
    for (const auto& p : reader.Problems()) Report(p, false);
    // Path and name have to be set here, while the object is changeable; the shared pointer below
    // is to const.
    asset->path_ = path;
    size_t slash = path.rfind('/');
    asset->name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    AssetPtr<Asset> shared = std::move(asset);
    byPath_.emplace(path, shared);
    return shared;
}

std::vector<std::string> AssetStore::PathsUnder(std::string_view folder) const {
    std::vector<std::string> paths;
    std::string trimmed = Trim(folder);
    if (!SafeRelative(trimmed)) return paths;
    fs::path dir = trimmed.empty() ? fs::path(root_) : fs::path(root_) / trimmed;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return paths;
    // The error-code forms end the walk quietly on a file system error instead of throwing,
    // leaving the paths found so far.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != kExtension) continue;
        std::string rel = fs::relative(it->path(), root_, ec).generic_string();
        if (ec) continue;
        // "Items/Hat 3.json" loses its last five characters and becomes "Items/Hat 3", the form
        // LoadFile takes.
        rel.resize(rel.size() - kExtension.size());
        if (IsOwnFormat(rel)) continue;
        paths.push_back(std::move(rel));
    }
    // Directory iteration has no fixed order; the sort is what makes folder loads repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The list is cached even when empty, so a bad folder is reported once. Map entries do not move,
// so the returned reference stays valid while other folders load.
const std::vector<AssetPtr<Asset>>& AssetStore::LoadFolder(std::string_view folder) {
    std::string key = Trim(folder);
    if (auto it = folders_.find(key); it != folders_.end()) return it->second;
    if (!SafeRelative(key)) Report("Asset folder \"" + key + "\": not a path inside the assets folder", true);
    std::vector<AssetPtr<Asset>> list;
    for (const auto& path : PathsUnder(key))
        if (auto a = LoadFile(path, true)) list.push_back(std::move(a));
    return folders_.emplace(key, std::move(list)).first->second;
}

std::vector<std::string> AssetStore::Folders() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(root_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec)) out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> AssetStore::AllPaths() const {
    return PathsUnder("");
}

namespace {
std::vector<std::string>& OwnFormats() {
    static std::vector<std::string> formats;
    return formats;
}
}  // namespace

void RegisterOwnFormat(std::string suffixOrPath) {
    OwnFormats().push_back(std::move(suffixOrPath));
}

bool IsOwnFormat(std::string_view path) {
    for (const auto& f : OwnFormats()) {
        if (f.empty()) continue;
        // With ".clip" registered, "Walk.clip" matches but a bare ".clip" does not, since
        // something must precede the suffix.
        if (f.front() == '.') {
            if (path.size() > f.size() && path.substr(path.size() - f.size()) == f) return true;
        } else if (f.back() == '/') {
            if (path.substr(0, f.size()) == f) return true;
        } else if (path == f) {
            return true;
        }
    }
    return false;
}

AssetStore& GetAssets() {
    auto& store = GameStore();
    if (!store) store = std::make_unique<AssetStore>(AssetRoot());
    return *store;
}

// Destroys the previous store, so references obtained from GetAssets or LoadFolder end here;
// assets held through an AssetPtr live on.
void ResetAssets(std::string root) {
    GameStore() = std::make_unique<AssetStore>(std::move(root));
}

}  // namespace eng

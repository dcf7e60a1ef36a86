/*
 * Decides whether resource names in data resolve, and reads and writes those names as JSON. Named
 * resources are checked through one shared table of functions keyed by kind, which starts with
 * file-based checks for sprites and sounds and can be extended or overridden. Template references
 * are checked and instantiated through Templates instead of that table.
 */
#include "engine/data/Refs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace {
// A sprite "Items/Hat" may sit in assets/Sprites/ (where the sprite loader looks) or, named with its
// folder, under the assets root, as .svg or .png; a sound under the root as .wav, .ogg or .mp3.
ResourceChecker FileChecker(std::vector<std::string> folders, std::vector<std::string> extensions) {
    return [folders = std::move(folders), extensions = std::move(extensions)](std::string_view name) {
        std::filesystem::path rel{std::string(name)};
        // Empty and absolute names fail here, and any ".." part fails below, so "Items/../Hat" is
        // refused even where that file exists.
        if (name.empty() || rel.is_absolute()) return false;
        for (const auto& part : rel)
            if (part == "..") return false;
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        for (const auto& folder : folders)
            for (const auto& ext : extensions)
                if (std::filesystem::is_regular_file(
                        GetAssets().Root() + "/" + folder + std::string(name) + ext, ec))
                    return true;
        return false;
    };
}

// "Ui/Coins:Gold" names a sprite of a sheet: the sheet's picture must exist and the sheet's JSON
// beside it must list a sprite of that name.
ResourceChecker SpriteChecker() {
    return [files = FileChecker({"Sprites/", ""}, {"", ".svg", ".png"})](std::string_view name) {
        const size_t colon = name.find(':');
        if (colon == std::string_view::npos) return files(name);
        // "Ui/Coins:Gold" splits at the first colon into sheet "Ui/Coins" and sprite "Gold".
        const std::string_view sheet = name.substr(0, colon), sprite = name.substr(colon + 1);
        if (!files(sheet)) return false;
        std::ifstream in(GetAssets().Root() + "/Sprites/" + std::string(sheet) + ".json");
        // A file that did not open reads as empty text, which the parser refuses, so a missing
        // sheet description ends as false below.
        const nlohmann::json j = ParseJsonOrDiscarded(std::string(std::istreambuf_iterator<char>(in), {}));
        if (j.is_discarded() || !j.is_object() || !j.contains("sprites") || !j["sprites"].is_array())
            return false;
        for (const auto& s : j["sprites"])
            if (s.is_object() && s.contains("name") && s["name"].is_string() && s["name"] == sprite)
                return true;
        return false;
    };
}

std::map<std::string, ResourceChecker, std::less<>>& Checkers() {
    // Built on the first call, so a checker can be registered from another file's static
    // initialiser without depending on initialisation order.
    static std::map<std::string, ResourceChecker, std::less<>> checkers = {
        {"sprite", SpriteChecker()},
        {"sound", FileChecker({""}, {"", ".wav", ".ogg", ".mp3"})},
    };
    return checkers;
}
}  // namespace

void SetResourceChecker(std::string_view kind, ResourceChecker checker) {
    Checkers()[std::string(kind)] = std::move(checker);
}

const ResourceChecker* FindResourceChecker(std::string_view kind) {
    auto it = Checkers().find(kind);
    // Points into the shared table; a later SetResourceChecker for this kind changes the function
    // behind it.
    return it == Checkers().end() ? nullptr : &it->second;
}

Object* TemplateRef::Instantiate() const {
    return Templates::Instantiate(Name());
}
Object* TemplateRef::Instantiate(Vec3 position, float rotation) const {
    return Templates::Instantiate(Name(), position, rotation);
}
Object* TemplateRef::Instantiate(Object* parent, bool keepWorld) const {
    return Templates::Instantiate(Name(), parent, keepWorld);
}

RefStatus TemplateRef::Check(std::string& detail) const {
    if (Templates::Get().Has(Name())) return RefStatus::Resolved;
    detail = "no such template";
    return RefStatus::Missing;
}

void WriteRefName(Json& out, const ResourceRef& ref) {
    out = ref.Name();
}

void ReadRefName(const Json& in, ResourceRef& ref, JsonReader& reader) {
    // Null clears the name, as an empty string does. Any other type is reported and leaves the
    // earlier name in place.
    if (in.is_string())
        ref.SetName(in.get<std::string>());
    else if (in.is_null())
        ref.SetName({});
    else
        reader.Expected(LogText("a ", ref.RefKind(), " name"), in);
}

}  // namespace eng

/*
 * Answers setting lookups by dotted key from one shared object that loads its JSON file when first
 * used. String decides which source wins; Number, Host and Url build on it and check the text they
 * get. Bad values are logged and replaced by the fallback or an empty string, so callers of Host
 * and Url must test for empty.
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/platform/Http.h"

namespace eng {

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

Settings::Settings() {
    Reload();
}

void Settings::Reload() {
    const char* env = std::getenv("DUCK_SETTINGS_FILE");
    std::string path = env && *env ? std::string(env) : AssetPath("Settings/settings.json");
    // Emptied before the file is opened, so a failed reload leaves no values from the previous
    // file behind, and Find returns null for any key.
    file_ = nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Settings file not found: ", path, "; built-in fallbacks are used"));
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto j = ParseJsonOrDiscarded(text.str());
    if (j.is_discarded() || !j.is_object()) {
        Log::Error(LogText("Settings file ", path, " is not a JSON object; built-in fallbacks are used"));
        return;
    }
    file_ = std::move(j);
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string out = "DUCK_SETTING_";
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold.
    for (char c : key) out += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

const nlohmann::json* Settings::Find(std::string_view key) const {
    const nlohmann::json* at = &file_;
    size_t start = 0;
    // Walks one object level per dotted part: "hosts.maker" looks up "hosts" in the root, then
    // "maker" inside it, and returns at the part with no dot after it. A missing part or a
    // non-object on the way gives null.
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part(
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!at->is_object() || !at->contains(part)) return nullptr;
        at = &(*at)[part];
        if (dot == std::string_view::npos) return at;
        start = dot + 1;
    }
    return nullptr;
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
    if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
    // A variable that is set but empty still wins over the file.
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) return env;
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_string()) return v->get<std::string>();
        // Numbers and booleans come back as their JSON text, so 10 reads as "10" and true as
        // "true". Objects, arrays and null count as absent.
        if (v->is_number() || v->is_boolean()) return v->dump();
    }
    return std::string(fallback);
}

float Settings::Number(std::string_view key, float fallback) const {
    std::string text = String(key);
    if (text.empty()) return fallback;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "10" passes, while "10s" stops at the "s" and gives the
    // fallback.
    if (end == text.c_str() || *end != '\0') {
        Log::Warning(LogText("Setting ", key, " should be a number, found \"", text, "\"; using ", fallback));
        return fallback;
    }
    return v;
}

std::string Settings::Host(std::string_view name) const {
    std::string key = "hosts." + std::string(name);
    std::string host = String(key);
    while (!host.empty() && host.back() == '/') host.pop_back();
    bool clean = IsWebUrl(host) && host.find_first_of(" ?#@\\", 0) == std::string::npos &&
                 host.find('/', host.find("//") + 2) == std::string::npos;
    if (!clean) {
        Log::Error(LogText("Setting ", key, " should be an address like https://host[:port], found \"", host,
                           "\" (set it in Settings/settings.json or ", EnvironmentName(key), ")"));
        return {};
    }
    return host;
}

std::string Settings::Url(std::string_view hostName, std::string_view path) const {
    std::string host = Host(hostName);
    if (host.empty()) return {};
    if (path.empty() || path.front() != '/') {
        Log::Error(LogText("A path on host ", hostName, " must start with '/', found \"", path, "\""));
        return {};
    }
    return host + std::string(path);
}

}  // namespace eng

/*
 * Keeps typed values in one in-memory table, picks the store that callers get, and supplies a
 * memory store that records its calls. Each setter or delete that takes effect updates values_ and
 * dirty_ before it calls the virtual Changed hook, so an override sees the table as it stands
 * after the change. Prefs looks the store up in the current engine on every call, so callers
 * follow a change of engine.
 */
#include "engine/prefs/Preferences.h"

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePreferences.h"

namespace eng {

// Setting a key to the value it already holds still marks the store dirty and reports a change. A
// value of another kind is replaced, so a key holds one kind at a time.
void Preferences::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), PrefValue(std::move(value)));
    dirty_ = true;
    Changed("SetString", key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), PrefValue(value));
    dirty_ = true;
    Changed("SetInt", key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), PrefValue(value));
    dirty_ = true;
    Changed("SetFloat", key);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A missing key returns before dirty_ and Changed, so the recording store lists no DeleteKey
    // for it.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    Changed("DeleteKey", key);
}

void Preferences::DeleteAll() {
    // Must be tested before the clear. An empty table leaves dirty_ as it was, yet the call is
    // still reported.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
    Changed("DeleteAll", {});
}

Preferences& Prefs() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* prefs = engine->GetSystem<Preferences>()) return *prefs;
    // Static, so values set without an engine store last until the process ends and are shared by
    // all such callers.
    static MemoryPreferences fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("No preferences store was added to the engine; keeping preferences in memory only");
    }
    return fallback;
}

bool MemoryPreferences::Flush() {
    calls_.emplace_back("Flush");
    // A refused flush is still recorded in calls_, but flushed_, flushes_ and dirty_ stay as they
    // were, so a later Flush can still write the changes.
    if (refuseFlushes) {
        Log::Error("Preferences: not written: the device refused (a test's full disk)");
        return false;
    }
    ++flushes_;
    flushed_ = values_;
    dirty_ = false;
    return true;
}

void MemoryPreferences::Changed(std::string_view operation, std::string_view key) {
    std::string line(operation);
    if (!key.empty()) line += " " + std::string(key);
    calls_.push_back(std::move(line));
}

FilePreferences* AddFilePreferences(Engine& engine, const std::string& folder) {
    return engine.AddSystem<FilePreferences>(folder);
}

MemoryPreferences* AddMemoryPreferences(Engine& engine) {
    return engine.AddSystem<MemoryPreferences>();
}

namespace {
// The game keeps its preferences in the data folder.
[[maybe_unused]] const bool kGameStoreAdded = [] {
    AddEngineSetup([](Engine& engine, const AppOptions&) { AddFilePreferences(engine, DataDir()); });
    return true;
}();
}  // namespace

}  // namespace eng

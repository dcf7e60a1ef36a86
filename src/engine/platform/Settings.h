#pragma once
// The game's one settings file, assets/Settings/settings.json: web hosts and pages and HTTP
// options, read by dotted key ("hosts.maker"). Every key can be replaced from the environment as
// DUCK_SETTING_<KEY> with the key in capitals and dots as underscores (DUCK_SETTING_HOSTS_MAKER);
// DUCK_SETTINGS_FILE points at another file. Order: test overrides, environment, file, fallback.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class Settings {
  public:
    static Settings& Get();

    std::string String(std::string_view key, std::string_view fallback = {}) const;
    float Number(std::string_view key, float fallback) const;
    // A web host's base address ("https://host[:port]", no trailing slash) from "hosts.<name>";
    // "" with a developer-log error when the value is missing or not an http(s) address.
    std::string Host(std::string_view name) const;
    // Host(name) + path; "" when the host is unusable or the path does not start with '/'.
    std::string Url(std::string_view hostName, std::string_view path) const;

    // Re-reads the file (after the environment changed).
    void Reload();
    // For tests: a value that wins over everything else until cleared.
    void Override(std::string key, std::string value) { overrides_[std::move(key)] = std::move(value); }
    void ClearOverrides() { overrides_.clear(); }
    // "hosts.maker" -> "DUCK_SETTING_HOSTS_MAKER".
    static std::string EnvironmentName(std::string_view key);

  private:
    Settings();
    const nlohmann::json* Find(std::string_view key) const;
    nlohmann::json file_;
    std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace eng

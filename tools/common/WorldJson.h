#pragma once
// Small readers of the world plan's JSON shared by the content tools (worldmap, mapbake).
#include <nlohmann/json.hpp>

namespace world_json {

// The array at `key`, or an empty one when it is missing or not an array.
inline const nlohmann::json& List(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

// A point written as [x, y]; false (x and y untouched) for anything else.
inline bool Point(const nlohmann::json& p, double& x, double& y) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    x = p[0].get<double>();
    y = p[1].get<double>();
    return true;
}

}  // namespace world_json

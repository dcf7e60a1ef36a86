#pragma once

#include "JsonAccess.h"
#include "Problems.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace worldcheck {

struct Rect {
    double x0, x1, y0, y1;
    bool Contains(double x, double y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
};

struct ZoneInfo {
    const Json* json = nullptr;
    std::vector<Rect> rects;
    bool Contains(double x, double y) const;
    double Top() const;
};

// The loaded tables plus the lookups that several checks share.
struct World {
    std::map<std::string, Json> tables;
    std::map<int, ZoneInfo> zones;
    std::map<int, const Json*> npcs;
    std::map<int, const Json*> quests;
    std::map<int, const Json*> objectives;
    std::map<std::string, const Json*> doors;
    std::map<std::string, const Json*> rooms;
    std::map<std::string, std::set<int>> itemIds;  // "Weapon", "Hat", "Costume", "QuestItem", "Consumable"
    Rect worldRect{0, 0, 0, 0};

    const Json& Table(const std::string& name) const;
};

// The tables the plan is made of; a missing one is a problem of its own.
const std::vector<std::string>& TableNames();

bool LoadWorld(const std::filesystem::path& dir, World& world, Problems& problems);

}  // namespace worldcheck

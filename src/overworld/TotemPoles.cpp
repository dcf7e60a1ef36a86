/*
 * Holds the table of totem poles, finds one by area name and puts the listed ones on the map. The
 * live instance's totemInfos feeds both directions: Start sends each entry to the MapNew instance
 * as a point of interest, and a hook set during static initialisation lets the quests read the
 * area names.
 */
#include "overworld/TotemPoles.h"

#include "engine/core/StateResets.h"
#include "engine/render/Sprite.h"
#include "overworld/TotemPolesState.h"
#include "overworld/map/MapNew.h"

namespace {
// The cartographer's check names the areas of the poles standing in the loaded overworld.
[[maybe_unused]] const bool kTotemHook = [] {
    // The instance is looked up at each call, so without one the hook returns an empty list.
    TotemPolesState::totemAreaNames = [] {
        std::vector<std::string> names;
        if (TotemPoles* poles = TotemPoles::instance.Get())
            for (const TotemPoles::TotemInfo& info : poles->totemInfos) names.push_back(info.areaName);
        return names;
    };
    return true;
}();
}  // namespace

ENG_STATE_RESET(program, "Totem poles instance", [] { TotemPoles::instance = {}; });

const std::vector<TotemPoles::TotemInfo>& TotemPoles::Plan() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<TotemInfo> plan{
        {"egg island", {-4, 10, 0}, 1},       {"brawlbury", {-36, 2, 0}, 3},
        {"dashford", {36, 2, 0}, 5},          {"whisperwood", {-96, 0, 0}, 7},
        {"honeybee glade", {-105, 48, 0}, 8}, {"sunny lagoon", {96, 0, 0}, 10},
        {"coral coast", {80, 48, 0}, 11},     {"waterfall town", {0, 50, 0}, 21},
        {"high meadow", {0, 84, 0}, 15},      {"mirror lake", {-30, 92, 0}, 16},
        {"windy chasm", {30, 92, 0}, 17},     {"mount plume", {10, 104, 0}, 19},
        {"castle plume", {58, 98, 0}, 20},    {"crystal cave", {-45, 116, 0}, 22},
        {"emberdune", {-100, 120, 0}, 26},    {"duckport", {20, 128, 0}, 23},
        {"cloud isles", {96, 76, 0}, 28},     {"grand dojo", {-30, 146, 0}, 31},
    };
    return plan;
}

// The match is exact, including case. The pointer leads into totemInfos, so it must not be kept
// across changes to that list.
const TotemPoles::TotemInfo* TotemPoles::Find(const std::string& areaName) const {
    for (const TotemInfo& info : totemInfos)
        if (info.areaName == areaName) return &info;
    return nullptr;
}

void TotemPoles::Awake() {
    instance = this;
}

void TotemPoles::OnDestroy() {
    // An instance that has taken over in the meantime is left registered.
    if (instance.Get() == this) instance = {};
}

void TotemPoles::Start() {
    for (const TotemInfo& info : totemInfos) AddMapIcon(info);
}

void TotemPoles::AddMapIcon(const TotemInfo& info) {
    overworld::AddTotemPointOfInterest(info.position, info.areaName, mapIcon.Name());
}

namespace overworld {
void AddTotemPointOfInterest(eng::Vec3 worldPosition, const std::string& areaName, const std::string& icon) {
    MapNew* map = MapNew::instance.Get();
    // Without a map the point is dropped and not tried again, so the map must have its instance
    // before Start runs.
    if (!map) return;
    MapNew::PointOfInterest point;
    point.position = MapNew::WorldToMapPoint(worldPosition).xy();
    point.totem = true;
    point.icon = eng::Sprites::Load(icon);
    point.totemName = areaName;
    map->pointOfInterests.push_back(point);
}
}  // namespace overworld

ENG_REGISTER(TotemPoles, void,
             [](eng::TypeBuilder<TotemPoles>& t) { t.Field("mapIcon", &TotemPoles::mapIcon); })

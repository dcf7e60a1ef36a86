#pragma once
// Every totem pole of the overworld, as the map and fast travel know them: the area each names and
// where it stands. When the list starts, each pole gets its point on the map (shown once the pole
// was visited and its fog cleared).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

class TotemPoles : public eng::Behaviour {
    ENG_BEHAVIOUR(TotemPoles)
  public:
    struct TotemInfo {
        std::string areaName;
        eng::Vec3 position;
        int zone = 0;
    };
    static constexpr const char* kIcon = "Map/Map Icons:Icon_Totem";
    eng::SpriteRef mapIcon{kIcon};
    std::vector<TotemInfo> totemInfos;
    static inline eng::Ref<TotemPoles> instance;

    // Every pole of the world plan, zone by zone.
    static const std::vector<TotemInfo>& Plan();
    // The first pole naming this area, or null.
    const TotemInfo* Find(const std::string& areaName) const;

    void AddMapIcon(const TotemInfo& info);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

namespace overworld {
// A totem point of interest at a world position, appended to the map's list.
void AddTotemPointOfInterest(eng::Vec3 worldPosition, const std::string& areaName, const std::string& icon);
}  // namespace overworld

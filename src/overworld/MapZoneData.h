#pragma once
// One numbered map zone of the overworld as data: the rectangles it covers, its name and music,
// its cave, night and particle flags, and the zones whose contents stay loaded while the duck is
// in it. Every zone lies in the folder "MapZones"; file names sort in id order.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class MapZoneData : public eng::Asset {
    ENG_ASSET(MapZoneData)
  public:
    struct MapArea {
        eng::Vec2 centre;
        eng::Vec2 size{10, 10};
        ENG_RECORD(centre, size)
    };
    // Where a new area is centred (an editing aid).
    static inline eng::Vec2 previousCentre;

    int id = 0;
    std::string areaName;
    std::string musicName;  // empty keeps the music that plays
    eng::Color colour = eng::Color::White();
    bool cave = false;
    bool cloudShadow = true;
    bool night = false;
    std::string icon;  // sprite of the new-location banner
    bool leaves = false, dust = false, bugs = false, sand = false;
    std::vector<MapArea> mapAreas;
    std::vector<int> nearbyZones;  // ids; their contents stay loaded while the duck is here
    std::string container;         // its contents' template under "OverworldContainers/"; may be shared
    ENG_RECORD_EXTENDS(eng::Asset, id, areaName, musicName, colour, cave, cloudShadow, night, icon, leaves,
                       dust, bugs, sand, mapAreas, nearbyZones, container)

    // A 10 by 10 area centred where the last area is centred; not added to the zone.
    MapArea AddMapArea() const;
};

#pragma once
// What the map shows of the world, as data: the world rectangle it covers, the baked picture and
// the picture of the fog areas, the places that get an icon, where each zone's name is written and
// the colour of each area in the areas picture. `mapbake` writes it from the world plan
// (assets/World) together with the two pictures; its check keeps the three in step with the plan.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class MapContent : public eng::Asset {
    ENG_ASSET(MapContent)
  public:
    static constexpr const char* kPath = "Map/World Map";

    struct Point {
        std::string what;  // the door or place it marks, for readers of the file
        eng::SpriteRef icon, alternateIcon, thirdIcon;
        bool differentIfWentLeft = false, differentIfFlyFirst = false, loneTrainer = false;
        eng::Vec2 position;  // map position
        ENG_RECORD(what, icon, alternateIcon, thirdIcon, differentIfWentLeft, differentIfFlyFirst,
                   loneTrainer, position)
    };
    struct Place {
        int zone = 0;
        eng::Vec2 position;  // map position
        ENG_RECORD(zone, position)
    };
    struct Area {
        std::string name;
        eng::Color32 colour;
        ENG_RECORD(name, colour)
    };

    eng::Vec2 worldCentre{0, 80};
    eng::Vec2 worldSize{255, 180};
    eng::SpriteRef picture;
    std::string areasPicture;  // a texture path under assets/
    std::vector<Point> pointsOfInterest;
    std::vector<Place> placeNames;
    std::vector<Area> areas;
    ENG_RECORD_EXTENDS(eng::Asset, worldCentre, worldSize, picture, areasPicture, pointsOfInterest,
                       placeNames, areas)
};

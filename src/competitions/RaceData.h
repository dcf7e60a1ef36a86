#pragma once
// One race course, in the folder "Races": its terrain, checkpoints, finish, props and rivals. A
// course is either a template (`levelPrefab`) or, more often, a row of pieces laid left to right
// from the start (`pieces`), which RaceCourse turns into terrain and props.
#include <string>
#include <vector>

#include "competitions/Race.h"
#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class RaceData : public eng::Asset {
    ENG_ASSET(RaceData)
  public:
    using NPCinfo = RaceDataNPC;

    // One stretch of course. Kinds: "ground" (length, rise), "gap" (a ditch: length, depth, rise of
    // the far side), "water" (length, depth), "wall" (height), "drop" (height), "jump" (a jump point
    // before a wall of height), "slide" (length, rise), "bridge" (a breaking bridge over a ditch:
    // length, depth), "spikes" (length).
    struct Piece {
        std::string type = "ground";
        float length = 0;
        float rise = 0;
        float height = 0;
        float depth = 0;
        ENG_RECORD(type, length, rise, height, depth)
    };

    int id = 0;
    std::string name;
    eng::TemplateRef levelPrefab;
    Race::AreaType areaType = Race::AreaType::grasslands;
    std::vector<NPCinfo> npcs;
    eng::Vec2 previewPosition;
    float previewSize = 5;
    bool bannedFromArena = false;
    std::vector<Piece> pieces;
    ENG_RECORD_EXTENDS(eng::Asset, id, name, levelPrefab, areaType, npcs, previewPosition, previewSize,
                       bannedFromArena, pieces)
};

// One area's look for the arena's course cards, in the folder "RaceAreas".
class RaceArea : public eng::Asset {
    ENG_ASSET(RaceArea)
  public:
    std::string name;
    std::string midground;  // sprite names
    std::string background;
    std::string far;                       // the farthest parallax layer
    std::string terrainFill, terrainEdge;  // texture paths under assets/
    eng::Color sky{0.6f, 0.85f, 1, 1};
    Race::AreaType areaType = Race::AreaType::grasslands;
    ENG_RECORD_EXTENDS(eng::Asset, name, midground, background, far, terrainFill, terrainEdge, sky, areaType)
};

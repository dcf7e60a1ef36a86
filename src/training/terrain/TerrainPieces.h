#pragma once
// Level pieces written as data: one JSON file per piece (kind "TerrainPiece") holding its catalogue
// entry, its floor, any ceilings and its props. A training loads its folder once per scene build:
// every piece becomes a template named after its file, drawn in the training's look, and the
// entries come back as the builder's catalogue. Props are built by the training's own builders,
// looked up by the prop's type.
//
//   {"kind": "TerrainPiece", "entry": {"minimumLevel": 1, "playTimeRequired": 10},
//    "floor": [[0, 0], [12, 0], [12, -9], [17, -9], [17, 0], [30, 0]],
//    "ceilings": [{"points": [[0, 9], [30, 9]], "solid": false}],
//    "props": [{"type": "crate", "position": [22, 0.75]}, {"type": "coins", "position": [13, 3], "count":
//    4}]}
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/Vec.h"
#include "engine/physics/PathTerrain.h"
#include "training/terrain/TerrainBuilder.h"

class TerrainPiece : public eng::Asset {
    ENG_ASSET(TerrainPiece)
  public:
    struct Prop {
        std::string type;
        eng::Vec2 position;  // in the piece's space, the floor's first point at (0, 0)
        eng::Vec2 size{1, 1};
        int count = 1;            // a row of the same prop
        eng::Vec2 step{1.2f, 0};  // from one of the row to the next
        float arc = 0;            // the row bows up by this much at its middle
        ENG_RECORD(type, position, size, count, step, arc)
    };
    struct Ceiling {
        std::vector<eng::Vec2> points;  // left to right, in the piece's space
        bool solid = false;             // an obstacle that is drawn; else only the camera's guide
        ENG_RECORD(points, solid)
    };

    TerrainBuilder::LevelPiece entry;  // its pieceTemplate is filled in with the piece's name
    std::vector<eng::Vec2> floor;      // the joint path, left joint first
    std::vector<Ceiling> ceilings;
    std::vector<Prop> props;
    ENG_RECORD_EXTENDS(eng::Asset, entry, floor, ceilings, props)

    // Where the props of a row stand, first to last.
    static std::vector<eng::Vec2> RowPositions(const Prop& prop);
};

// How a training's pieces look and behave.
struct TerrainKit {
    using PropBuilder = std::function<void(eng::Engine&, eng::Object& piece, const TerrainPiece::Prop&)>;

    eng::TerrainMaterial floorLook, ceilingLook;
    float fillDepth = 12;
    eng::PhysicsMaterial2D ground{0.4f, 0, "Ground"};
    int groundLayer = 0;
    std::string tag;  // given to every floor and ceiling object, for runners that test it
    int sortingOrder = 10;
    // Paths are cut into stretches no longer than this, so followers that sample points near a
    // place always find some.
    float pointSpacing = 3;
    // A piece without ceilings gets a guide this far above its floor; 0 or less gives none.
    float guideHeadroom = 0;
    std::map<std::string, PropBuilder, std::less<>> props;
};

namespace terrain {
// Adds points along each stretch that runs further across than `spacing`; the ends and corners stay.
std::vector<eng::Vec2> Resample(const std::vector<eng::Vec2>& points, float spacing);
eng::Object* BuildPiece(eng::Engine& engine, const TerrainPiece& piece, const TerrainKit& kit);
// Loads every piece of the folder (sorted path order), makes each a template named
// `prefix` + its file name, and returns their entries in that order.
std::vector<TerrainBuilder::LevelPiece> LoadPieces(std::string_view folder, const std::string& prefix,
                                                   std::shared_ptr<const TerrainKit> kit);
// Ceiling paths hang from the piece upside down: turned half a turn, so their fill lies above.
inline constexpr float kCeilingRotation = 180;
}  // namespace terrain

#pragma once
// A puzzle of the overworld grid as data (assets/Puzzles): rows of characters from the top row
// down, the first character of the first row standing on `origin`; a column is 1 unit wide and a
// row 0.5 high. tools/puzzlecheck proves each shipped layout solvable.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"

class PuzzleLayout : public eng::Asset {
    ENG_ASSET(PuzzleLayout)
  public:
    std::string name;
    std::string puzzle;  // "rockPush" or "zenGarden"
    int zone = 31;
    int keeper = 0;  // the keeper's NPC id
    std::string keeperName;
    VavoAppearance keeperLook;
    eng::Vec2 origin;
    std::string legend;
    std::vector<std::string> rows;
    // What the keeper says: the rock field's keeper only `stuck`.
    std::vector<std::string> intro, stuck, incomplete;
    ENG_RECORD_EXTENDS(eng::Asset, name, puzzle, zone, keeper, keeperName, keeperLook, origin, legend, rows,
                       intro, stuck, incomplete)

    char At(int col, int row) const;  // '#' outside the rows
    eng::Vec2 Point(int col, int row) const { return {origin.x + col, origin.y - 0.5f * row}; }
    // The grid points of every cell holding this character, row by row.
    std::vector<eng::Vec2> All(char what) const;
    std::optional<eng::Vec2> First(char what) const;
};

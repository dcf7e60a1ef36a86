#pragma once
// A puzzle layout as the content file writes it: rows of characters from the top row down, the
// first character of the first row standing on `origin`. A column is 1 unit wide, a row 0.5 high.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace puzzlecheck {

struct Cell {
    int col = 0, row = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

struct Layout {
    std::string name, kind;  // kind: "rockPush" or "zenGarden"
    double originX = 0, originY = 0;
    std::vector<std::string> rows;

    int Width() const;
    int Height() const { return static_cast<int>(rows.size()); }
    char At(Cell c) const;  // '#' outside the rows
    std::vector<Cell> All(char what) const;
    std::optional<Cell> One(char what) const;
    // The world point of a cell's centre.
    double X(Cell c) const { return originX + c.col; }
    double Y(Cell c) const { return originY - 0.5 * c.row; }
};

// Reads a layout; on failure returns nothing and says why in `error`.
std::optional<Layout> ReadLayout(const nlohmann::json& j, std::string& error);

}  // namespace puzzlecheck

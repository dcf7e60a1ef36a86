/*
 * Reads a puzzle's character grid, with the searches going through the same bounds-checked lookup
 * as single cells, so rows may differ in length.
 */
#include "overworld/props/PuzzleLayout.h"

ENG_ASSET_KIND(PuzzleLayout, eng::Asset, "PuzzleLayout")

char PuzzleLayout::At(int col, int row) const {
    if (row < 0 || row >= static_cast<int>(rows.size()) || col < 0) return '#';
    const std::string& r = rows[static_cast<size_t>(row)];
    return col < static_cast<int>(r.size()) ? r[static_cast<size_t>(col)] : '#';
}

std::vector<eng::Vec2> PuzzleLayout::All(char what) const {
    std::vector<eng::Vec2> out;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(rows[static_cast<size_t>(row)].size()); ++col)
            if (At(col, row) == what) out.push_back(Point(col, row));
    return out;
}

// Takes the topmost match, and the leftmost within that row; a character that is absent gives
// nullopt.
std::optional<eng::Vec2> PuzzleLayout::First(char what) const {
    auto all = All(what);
    if (all.empty()) return std::nullopt;
    return all.front();
}

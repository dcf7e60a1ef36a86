/*
 * Turns a parsed JSON layout into rows of characters and answers questions about them by cell.
 * ReadLayout checks the fields it needs before it copies them; the queries then accept rows of
 * different lengths.
 */
#include "Layout.h"

#include <algorithm>

namespace puzzlecheck {

int Layout::Width() const {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    return static_cast<int>(w);
}

char Layout::At(Cell c) const {
    // The negative checks must come before the casts to size_t, which would turn -1 into a huge
    // index.
    if (c.row < 0 || c.row >= Height() || c.col < 0) return '#';
    const std::string& r = rows[static_cast<size_t>(c.row)];
    // A short row reads as if padded with walls: with rows "~~~" and "~", the cell at column 1,
    // row 1 gives '#'.
    return static_cast<size_t>(c.col) < r.size() ? r[static_cast<size_t>(c.col)] : '#';
}

// Cells come out row by row, while Cell itself compares by column first, so a caller that needs
// sorted cells has to sort them.
std::vector<Cell> Layout::All(char what) const {
    std::vector<Cell> out;
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < static_cast<int>(rows[static_cast<size_t>(row)].size()); ++col)
            if (rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == what) out.push_back({col, row});
    return out;
}

// No match and several matches both give nullopt.
std::optional<Cell> Layout::One(char what) const {
    auto all = All(what);
    if (all.size() != 1) return std::nullopt;
    return all.front();
}

std::optional<Layout> ReadLayout(const nlohmann::json& j, std::string& error) {
    Layout l;
    // The order matters: `j` is const, and operator[] on a const object must not be given a
    // missing key, so each contains() comes first.
    if (!j.is_object() || !j.contains("puzzle") || !j["puzzle"].is_string() || !j.contains("rows") ||
        !j["rows"].is_array() || !j.contains("origin") || !j["origin"].is_array() ||
        j["origin"].size() != 2) {
        error = "expected an object with \"puzzle\", \"origin\" [x, y] and \"rows\"";
        return std::nullopt;
    }
    l.kind = j["puzzle"].get<std::string>();
    l.name = j.value("name", std::string("(unnamed)"));
    if (!j["origin"][0].is_number() || !j["origin"][1].is_number()) {
        error = "\"origin\" must hold two numbers";
        return std::nullopt;
    }
    l.originX = j["origin"][0].get<double>();
    l.originY = j["origin"][1].get<double>();
    for (const auto& r : j["rows"]) {
        if (!r.is_string()) {
            error = "every row must be a string";
            return std::nullopt;
        }
        l.rows.push_back(r.get<std::string>());
    }
    if (l.rows.empty()) {
        error = "no rows";
        return std::nullopt;
    }
    return l;
}

}  // namespace puzzlecheck

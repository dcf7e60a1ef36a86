#pragma once
// Proves a layout solvable the way the game plays it, or says what is wrong with it.
#include <string>
#include <vector>

#include "Layout.h"

namespace puzzlecheck {

struct Verdict {
    bool solvable = false;
    std::vector<std::string> problems;  // why the layout is broken (empty when it is sound)
    std::string solution;               // the duck's steps, one of "LRUD" each
    int pushes = 0;                     // rock pushes in the solution found
};

// Rocks: the duck walks from 'S' to 'E'; it pushes a rock ('R') one cell by walking against it when
// the cell behind is open floor; a rock that reaches a death spot ('X') sends everything back, so no
// solution may put one there. Walls '#' and the keeper 'K' stop both the duck and the rocks.
Verdict SolveRockPush(const Layout& layout);

// Garden: from the entrance 'I' the duck crosses every sand tile ('~') exactly once (a raked tile is
// solid) and then steps onto the exit 'E'. Stones '#' and the keeper 'K' are solid.
Verdict SolveZenGarden(const Layout& layout, long long nodeLimit = 20'000'000);

Verdict Solve(const Layout& layout);

}  // namespace puzzlecheck

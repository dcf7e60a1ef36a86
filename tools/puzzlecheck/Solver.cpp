/*
 * Searches a layout for a walk that solves it and reports the steps or the problems found. The
 * rock puzzle is explored breadth first over every reachable arrangement of duck and rocks, then
 * checked backwards for positions with no way out. The garden is a depth-first search with
 * backtracking that cuts off hopeless branches early. Both move by the same step table and rely on
 * Layout::At or the sand set to keep them inside the grid. Solve picks the search by the layout's
 * kind.
 */
#include "Solver.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <set>

namespace puzzlecheck {
namespace {

struct Step {
    int dc, dr;
    char name;
};
// Up is the row above (higher on the map).
constexpr std::array<Step, 4> kSteps{{{1, 0, 'R'}, {-1, 0, 'L'}, {0, -1, 'U'}, {0, 1, 'D'}}};

Cell Add(Cell c, const Step& s) {
    return {c.col + s.dc, c.row + s.dr};
}

bool Solid(char c) {
    return c == '#' || c == 'K';
}

// Serves as a map key, so equal situations must compare equal. Rocks are interchangeable, and
// keeping them sorted makes two arrangements that differ only in which rock stands where the same
// state.
struct RockState {
    Cell duck;
    std::vector<Cell> rocks;  // sorted
    auto operator<=>(const RockState&) const = default;
};

}  // namespace

Verdict SolveRockPush(const Layout& l) {
    Verdict v;
    auto start = l.One('S');
    auto exit = l.One('E');
    auto rocks = l.All('R');
    if (!start) v.problems.push_back("needs exactly one start 'S'");
    if (!exit) v.problems.push_back("needs exactly one exit 'E'");
    if (rocks.empty()) v.problems.push_back("has no rock 'R'");
    if (l.All('X').empty()) v.problems.push_back("has no death spot 'X'");
    if (!v.problems.empty()) return v;

    // The rocks must matter: with them fixed in place the exit has to be out of reach.
    {
        // Flood fill from the start with the rocks as walls. It ends because At gives '#' outside
        // the rows.
        std::set<Cell> seen{*start};
        std::queue<Cell> open;
        open.push(*start);
        const std::set<Cell> fixed(rocks.begin(), rocks.end());
        while (!open.empty()) {
            Cell c = open.front();
            open.pop();
            for (const Step& s : kSteps) {
                Cell n = Add(c, s);
                // insert() both tests and marks the cell, so it has to come last: a blocked cell
                // must not enter `seen`, which is read as the set of reachable cells.
                if (Solid(l.At(n)) || fixed.count(n) || !seen.insert(n).second) continue;
                open.push(n);
            }
        }
        // The search goes on after this problem so that later ones are reported too; the verdict
        // still fails at the end because the list is not empty.
        if (seen.count(*exit)) v.problems.push_back("the exit is reachable without pushing a rock");
    }

    std::sort(rocks.begin(), rocks.end());
    // Every state the duck can bring about, with its way back; a push onto a death spot resets the
    // field, so such a state ends there.
    std::vector<RockState> states{{*start, rocks}};
    // `from`, `how`, `reset` and `cameFrom` run parallel to `states`: entry i of each describes
    // state i, so they must grow together. The start has no predecessor, marked by -1.
    std::vector<int> from{-1};
    std::vector<char> how{0};
    std::vector<char> reset{0};
    std::vector<std::vector<int>> cameFrom(1);
    std::map<RockState, int> index{{states[0], 0}};
    constexpr size_t kStateLimit = 2'000'000;
    int goal = -1;
    // `states` doubles as the queue: new states are appended while i moves through them, which
    // makes the search breadth first. It is read by index because push_back may move the storage.
    for (size_t i = 0; i < states.size(); ++i) {
        if (reset[i] || states[i].duck == *exit) continue;
        // Giving up here is a failure, not a pass: without the full set of states the dead-end
        // check below would prove nothing.
        if (states.size() > kStateLimit) {
            v.problems.push_back("has too many positions to check for dead ends");
            return v;
        }
        for (const Step& step : kSteps) {
            RockState n = states[i];
            n.duck = Add(n.duck, step);
            if (Solid(l.At(n.duck))) continue;
            bool toSpot = false;
            auto hit = std::find(n.rocks.begin(), n.rocks.end(), n.duck);
            if (hit != n.rocks.end()) {
                Cell behind = Add(n.duck, step);
                // A rock moves only into a cell that is neither solid nor taken by another rock.
                // For "SRR" a step right is dropped, since the second rock is behind the first.
                if (Solid(l.At(behind)) || std::find(n.rocks.begin(), n.rocks.end(), behind) != n.rocks.end())
                    continue;
                toSpot = l.At(behind) == 'X';
                *hit = behind;
                // The moved rock may now be out of order, and an unsorted list would be stored as
                // a different state.
                std::sort(n.rocks.begin(), n.rocks.end());
            }
            // The index offered is the one the state gets if it is new, so this must run before
            // push_back. For a known state, `it` gives the index it already has.
            auto [it, fresh] = index.try_emplace(n, static_cast<int>(states.size()));
            if (fresh) {
                states.push_back(n);
                from.push_back(static_cast<int>(i));
                how.push_back(step.name);
                reset.push_back(toSpot ? 1 : 0);
                cameFrom.emplace_back();
                // Breadth-first order makes the first goal found one with the fewest steps. A step
                // that also pushes a rock onto a death spot does not count as reaching the exit.
                if (n.duck == *exit && goal < 0 && !toSpot) goal = it->second;
            }
            // Recorded for known states too: `from` keeps just the first way in, but the backward
            // pass needs every one.
            cameFrom[static_cast<size_t>(it->second)].push_back(static_cast<int>(i));
        }
    }
    if (goal < 0) {
        v.problems.push_back("no sequence of pushes brings the duck from the start to the exit");
        return v;
    }
    // A position from which neither the exit nor a reset can be reached locks the puzzle for good.
    std::vector<char> saved(states.size(), 0);
    // Works backwards from the states that end well, marking each state that can lead to one. A
    // state is marked when it is put on the stack, so it is handled once even where moves form
    // loops.
    std::vector<int> open;
    for (size_t i = 0; i < states.size(); ++i)
        if (reset[i] || states[i].duck == *exit) saved[i] = 1, open.push_back(static_cast<int>(i));
    while (!open.empty()) {
        int s = open.back();
        open.pop_back();
        for (int p : cameFrom[static_cast<size_t>(s)])
            if (!saved[static_cast<size_t>(p)]) saved[static_cast<size_t>(p)] = 1, open.push_back(p);
    }
    // Reports only the first locked state. States are stored in breadth-first order, so no other
    // locked state is fewer steps from the start.
    for (size_t i = 0; i < states.size(); ++i)
        if (!saved[i]) {
            std::string where;
            for (const Cell& r : states[i].rocks)
                where += " (" + std::to_string(l.X(r)).substr(0, 5) + ", " +
                         std::to_string(l.Y(r)).substr(0, 5) + ")";
            v.problems.push_back("can be locked for good: rocks at" + where + ", duck at (" +
                                 std::to_string(l.X(states[i].duck)).substr(0, 5) + ", " +
                                 std::to_string(l.Y(states[i].duck)).substr(0, 5) + ")");
            break;
        }
    // Follows `from` back from the goal to the start, which collects the steps last first; hence
    // the reversal below. A push is a step across which the rock lists differ.
    for (int s = goal; from[static_cast<size_t>(s)] >= 0; s = from[static_cast<size_t>(s)]) {
        v.solution.push_back(how[static_cast<size_t>(s)]);
        if (states[static_cast<size_t>(from[static_cast<size_t>(s)])].rocks !=
            states[static_cast<size_t>(s)].rocks)
            ++v.pushes;
    }
    std::reverse(v.solution.begin(), v.solution.end());
    v.solvable = v.problems.empty();
    return v;
}

namespace {

// Depth-first search for a path over every sand tile, most constrained tile first.
struct GardenSearch {
    const Layout& l;
    Cell exit;
    // `raked` stays a subset of `sand`; the size comparisons below depend on it.
    std::set<Cell> sand, raked;
    std::string path;
    long long nodes = 0, limit;

    bool Free(Cell c) const { return sand.count(c) && !raked.count(c); }
    int Onward(Cell c) const {
        int n = 0;
        for (const Step& s : kSteps) n += Free(Add(c, s)) ? 1 : 0;
        return n;
    }
    bool NextToExit(Cell c) const {
        for (const Step& s : kSteps)
            if (Add(c, s) == exit) return true;
        return false;
    }
    // The unraked sand must still hang together round the duck's next tile.
    bool StillConnected(Cell from) const {
        // Flood fill over free tiles, to be called with a tile that is itself unraked. With 10
        // tiles and 4 raked it must find 6; fewer means some tile is cut off.
        std::set<Cell> seen{from};
        std::vector<Cell> open{from};
        while (!open.empty()) {
            Cell c = open.back();
            open.pop_back();
            for (const Step& s : kSteps) {
                Cell n = Add(c, s);
                if (Free(n) && seen.insert(n).second) open.push_back(n);
            }
        }
        return seen.size() == sand.size() - raked.size();
    }
    // Rakes `at` and tries to finish from there. On failure it takes its own tile out of `raked`
    // again and the caller drops the step from `path`; on success both are left as they are, so
    // `path` holds the answer.
    bool Walk(Cell at) {
        // Once over the limit `nodes` stays there, so each further call fails at once and the
        // whole search unwinds.
        if (++nodes > limit) return false;
        raked.insert(at);
        if (raked.size() == sand.size()) {
            if (NextToExit(at)) {
                for (const Step& s : kSteps)
                    if (Add(at, s) == exit) path.push_back(s.name);
                return true;
            }
            raked.erase(at);
            return false;
        }
        // Every fresh tile but the last needs a way in and a way out (the duck's tile counts as a
        // way in); the last, beside the exit, needs a way in.
        bool hopeless = false;
        for (const Cell& c : sand) {
            if (!Free(c)) continue;
            // Counts free neighbours, plus one if the duck stands beside the tile. A tile away
            // from the exit with one free neighbour and no duck next to it has 1 link, below the 2
            // it needs, so this branch is dropped.
            int links = Onward(c);
            for (const Step& s : kSteps) links += Add(c, s) == at ? 1 : 0;
            if (links < (NextToExit(c) ? 1 : 2)) {
                hopeless = true;
                break;
            }
        }
        std::vector<std::pair<int, Step>> next;
        for (const Step& s : kSteps)
            if (Free(Add(at, s))) next.push_back({Onward(Add(at, s)), s});
        // Tiles with the fewest ways onward go first, as they are the easiest to strand. The
        // stable sort keeps the order of kSteps on ties, so the result is repeatable.
        std::stable_sort(next.begin(), next.end(), [](auto& a, auto& b) { return a.first < b.first; });
        if (!hopeless)
            for (const auto& [_, s] : next) {
                Cell n = Add(at, s);
                if (!StillConnected(n)) continue;
                path.push_back(s.name);
                if (Walk(n)) return true;
                path.pop_back();
            }
        raked.erase(at);
        return false;
    }
};

}  // namespace

Verdict SolveZenGarden(const Layout& l, long long nodeLimit) {
    Verdict v;
    auto entrance = l.One('I');
    auto exit = l.One('E');
    auto sand = l.All('~');
    if (!entrance) v.problems.push_back("needs exactly one entrance 'I'");
    if (!exit) v.problems.push_back("needs exactly one exit 'E'");
    if (sand.empty()) v.problems.push_back("has no sand '~'");
    if (!v.problems.empty()) return v;
    // Aggregate initialisation: the values must follow the order of the fields in GardenSearch.
    GardenSearch search{l, *exit, std::set<Cell>(sand.begin(), sand.end()), {}, {}, 0, nodeLimit};
    bool found = false;
    for (const Step& s : kSteps) {
        Cell first = Add(*entrance, s);
        // The entrance is not raked itself; the walk begins on a sand tile beside it. With nothing
        // raked yet, StillConnected checks that all the sand is in one piece.
        if (!search.sand.count(first) || !search.StillConnected(first)) continue;
        search.path = std::string(1, s.name);
        // A failed Walk leaves `raked` empty for the next direction, but `nodes` carries over, so
        // the limit covers all the starts together.
        if ((found = search.Walk(first))) break;
    }
    if (!found) {
        // Running out of nodes proves nothing about the layout, so it gets a different message
        // from a search that tried everything.
        v.problems.push_back(search.nodes > nodeLimit
                                 ? "the search gave up before finding a way over every tile"
                                 : "no walk rakes every tile once and ends on the exit");
        return v;
    }
    v.solution = search.path;
    v.solvable = true;
    return v;
}

// An unknown kind leaves `solvable` false, so a misspelt kind fails the check.
Verdict Solve(const Layout& l) {
    if (l.kind == "rockPush") return SolveRockPush(l);
    if (l.kind == "zenGarden") return SolveZenGarden(l);
    Verdict v;
    v.problems.push_back("unknown kind \"" + l.kind + "\"");
    return v;
}

}  // namespace puzzlecheck

"""Plans the end-to-end walks over the generated map (run after make_region.py, from the repository
root): legs of one direction key each, found by breadth-first search over the map's blockers and the
solid things the scene adds, to a standing point beside every character on the way (nearest first),
then on to the walk's goal. The middle band's walks go from each first town's gate into Waterfall
Town (tests/overworld/MiddleBandRoutes.inc); the high band's go from the rope bridge over High
Meadow, across Mirror Lake (swimming) or the Windy Chasm (flying), through Mount Plume into the
Crystal Cave and up its exit shaft (tests/overworld/HighBandRoutes.inc). The walk tests and the
walk benchmark read them."""
import json
import os
import sys
from collections import deque
ROOT = os.path.join(os.getcwd(), "assets")
OUT = os.path.join(os.getcwd(), "tests", "overworld", "MiddleBandRoutes.inc")
tmj = json.load(open(ROOT + "/Maps/Overworld/Overworld.tmj"))
props = {p["name"]: p["value"] for p in tmj["properties"]}
I0, J1 = props["originCellX"], props["originCellY"]
W, H = tmj["width"], tmj["height"]
def cells_of(name):
    layer = next((l for l in tmj["layers"] if l["name"] == name), None)
    return {(I0 + k % W, J1 - k // W) for k, v in enumerate(layer["data"]) if v} if layer else set()
# A duck without swimming, flying or jumping meets the skill layers as solid too.
blocked = cells_of("Blockers")
skill_layers = {"swim": cells_of("SwimBlockers"), "fly": cells_of("Hole"), "jump": cells_of("StepBlockers")}
for cells in skill_layers.values():
    blocked |= cells
def cell(p): return (round(p[0]), round(2 * p[1]))
# Solid things the scene stands on the map by code, and cells not to step on.
for y2 in range(-19, 58):
    if y2 != 16:
        blocked.add((-63, y2)); blocked.add((63, y2))
avoid = set()
for d in json.load(open(ROOT + "/World/doors.json"))["doors"]:
    avoid.add(cell(d["position"]))
for t in json.load(open(ROOT + "/World/totems.json"))["totems"]:
    blocked.add(cell(t["position"]))
for s in [(0, 20), (-2, 34), (2, 97)]:
    blocked.add(cell(s))
blocked.add(cell((-74, 101)))  # the padlocked gate
for m in json.load(open(ROOT + "/World/props.json"))["manholes"]:
    avoid.add(cell(m["position"]))
avoid.add(cell((0, 7)))
npcs = {n["id"]: n for n in json.load(open(ROOT + "/World/npcs.json"))["npcs"]}

open_cells = set()  # skill layers the walk being planned may cross
# Characters block their own point: the route's standing characters, set by plan().
standing = set()


def free(c): return (c not in blocked or c in open_cells) and c not in avoid and c not in standing
STEPS = [((1, 0), "D"), ((-1, 0), "A"), ((0, 1), "W"), ((0, -1), "S")]
# Cells beside a sign or a totem pole: a duck that stops there is spoken to, so a walk that keeps
# off them only passes through, without turning (the high band's walks).
no_stop = set()


def bfs(start, goals):
    prev = {(start, None): None}
    q = deque([(start, None)])
    while q:
        state = q.popleft()
        c, came = state
        if c in goals:
            path = []
            while state is not None:
                path.append(state[0]); state = prev[state]
            return path[::-1]
        for d, _ in STEPS:
            if c in no_stop and came is not None and d != came:
                continue
            n = (c[0] + d[0], c[1] + d[1])
            if (n, d) not in prev and (free(n) or n in goals) and not (n in goals and n in no_stop):
                prev[(n, d)] = state; q.append((n, d))
    return None
def legs(path):
    out = []
    for a, b in zip(path, path[1:]):
        key = next(k for (di, dj), k in STEPS if (a[0] + di, a[1] + dj) == b)
        if out and out[-1][0] == key:
            out[-1] = (key, b)
        else:
            out.append((key, b))
    return out
def plan(start, talk, goal, route, skill=None):
    standing.clear()
    standing.update(cell(n["position"]) for n in all_placements(route))
    open_cells.clear()
    if skill:
        open_cells.update(skill_layers[skill] - cells_of("Blockers"))
    at, out = cell(start), []
    todo = list(talk)
    while todo:
        # the nearest NPC by walking, beside it on any side
        best = None
        for nid, pos in todo:
            c = cell(pos)
            sides = {(c[0] - 1, c[1]), (c[0] + 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)}
            sides = {s for s in sides if free(s)}
            p = bfs(at, sides)
            if p and (best is None or len(p) < len(best[1])):
                best = (nid, p, pos)
        if not best:
            sys.exit("no way to %s" % todo)
        nid, p, pos = best
        out += [("leg", k, c) for k, c in legs(p)]
        out.append(("talk", nid, cell(pos)))
        at = p[-1]
        todo = [t for t in todo if t[0] != nid]
    p = bfs(at, {cell(goal)})
    if not p: sys.exit("no way to the goal")
    out += [("leg", k, c) for k, c in legs(p)]
    return out
def placements(route, zones):
    out = []
    for n in npcs.values():
        for p in n.get("placements", []):
            if p.get("zone") in zones and p.get("route", "both") in ("both", route) and "position" in p:
                out.append((n["id"], p["position"]))
    return out
def all_placements(route):
    return [p for n in npcs.values() for p in n.get("placements", [])
            if p.get("route", "both") in ("both", route) and "position" in p]
def emit(name, steps):
    out = ["const std::vector<Step> %s = {" % name]
    for kind, a, c in steps:
        x, y = c[0], c[1] / 2
        if kind == "leg":
            out.append("    {'%s', {%s, %sf}}," % (a, x, y))
        else:
            out.append("    {'T', {%s, %sf}, %d}," % (x, y, a))
    out.append("};")
    return "\n".join(out)
left = plan((-60, 8), sorted(placements("left", {4, 7, 9, 21})), (-5, 40), "left")
right = plan((60, 8), sorted(placements("right", {6, 10, 11, 21})), (-5, 40), "right")
with open(OUT, "w") as f:
    f.write("// Written by tools/overworldgen/plan_walks.py from the map; do not edit.\n")
    f.write(emit("kLeftRoute", left) + "\n" + emit("kRightRoute", right) + "\n")
print("%d and %d steps -> %s" % (len(left), len(right), os.path.relpath(OUT)), file=sys.stderr)


def talks(*ids):
    return [(i, npcs[i]["placements"][0]["position"]) for i in ids]


# The high band: up to the barn (where the test has the duck learn its first skill), then over the
# lake or the chasm into Mount Plume, into the Crystal Cave, to the Lantern Pick and up the shaft.
for spot in [(2, 97)] + [t["position"] for t in json.load(open(ROOT + "/World/totems.json"))["totems"]]:
    c = cell(spot)
    no_stop.update({(c[0] + d[0], c[1] + d[1]) for d, _ in STEPS})
BARN, PLUME_WEST, CAVE_MOUTH, PICK, SHAFT = (3, 76), (-17, 104), (-45, 109.5), (-72, 118.5), (-50, 118)
meadow = plan((0, 59), talks(35, 79), BARN, "left")
swim = plan(BARN, talks(80, 57, 84), PLUME_WEST, "left", "swim")
fly_rim = plan(BARN, talks(80), (45, 75), "left")
fly_over = [("leg", "W", cell((45, 88.5)))]
fly = plan((45, 88.5), talks(58, 81), (32, 97), "left") + plan((32, 97), talks(37, 48), PLUME_WEST, "left")
cave = (plan(PLUME_WEST, [], CAVE_MOUTH, "left") + plan(CAVE_MOUTH, talks(39, 88, 56), PICK, "left") +
        plan(PICK, [], SHAFT, "left"))
HIGH = os.path.join(os.getcwd(), "tests", "overworld", "HighBandRoutes.inc")
with open(HIGH, "w") as f:
    f.write("// Written by tools/overworldgen/plan_walks.py from the map; do not edit.\n")
    f.write("\n".join([emit("kToTheBarn", meadow), emit("kSwimToMountPlume", swim),
                       emit("kFlyToMountPlume", fly_rim + fly_over + fly), emit("kThroughTheCave", cave)]) + "\n")
print("%d, %d, %d and %d steps -> %s" % (len(meadow), len(swim), len(fly_rim) + 1 + len(fly), len(cave),
                                        os.path.relpath(HIGH)), file=sys.stderr)

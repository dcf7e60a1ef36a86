"""Plans the middle band's end-to-end walks over the generated map (run after make_region.py, from the
repository root): legs of one direction key each, found by breadth-first search over the map's
blockers and the solid things the scene adds, from each first town's gate to a standing point beside
every character on the way (nearest first), then on into Waterfall Town. Writes
tests/overworld/MiddleBandRoutes.inc, which the walk test and the walk benchmark read."""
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
layer = next(l for l in tmj["layers"] if l["name"] == "Blockers")
blocked = set()
for k, v in enumerate(layer["data"]):
    if v:
        blocked.add((I0 + k % W, J1 - k // W))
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
for s in [(0, 20), (-2, 34)]:
    blocked.add(cell(s))
for m in json.load(open(ROOT + "/World/props.json"))["manholes"]:
    avoid.add(cell(m["position"]))
avoid.add(cell((0, 7)))
npcs = {n["id"]: n for n in json.load(open(ROOT + "/World/npcs.json"))["npcs"]}

# Characters block their own point: the route's standing characters, set by plan().
standing = set()
def free(c): return c not in blocked and c not in avoid and c not in standing
STEPS = [((1, 0), "D"), ((-1, 0), "A"), ((0, 1), "W"), ((0, -1), "S")]
def bfs(start, goals):
    prev = {start: None}
    q = deque([start])
    while q:
        c = q.popleft()
        if c in goals:
            path = []
            while c is not None:
                path.append(c); c = prev[c]
            return path[::-1]
        for (di, dj), _ in STEPS:
            n = (c[0] + di, c[1] + dj)
            if n not in prev and (free(n) or n in goals):
                prev[n] = c; q.append(n)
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
def plan(start, talk, goal, route):
    standing.clear()
    standing.update(cell(n["position"]) for n in all_placements(route))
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

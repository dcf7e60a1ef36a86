"""The two first towns either side of Egg Island: Brawlbury (west, the battle town) with the road
to the heavy gate, and Dashford (east, the race town) with the road to the quest treadmill. Both
are laid out on one plan, mirrored; the buildings stand where the world plan puts their doors, and
nothing solid covers a cell where the plan stands an NPC, a door, a coin or a prop of its own."""
import json
import os

WORLD = os.path.join(os.getcwd(), "assets", "World")


def reserved_cells():
    """Grid cells the other content stands on, as (i, 2y)."""
    cells = set()

    def add(p):
        cells.add((round(p[0]), round(2 * p[1])))

    for npc in json.load(open(os.path.join(WORLD, "npcs.json")))["npcs"]:
        for placement in npc.get("placements", []):
            if "position" in placement:
                add(placement["position"])
    for door in json.load(open(os.path.join(WORLD, "doors.json")))["doors"]:
        add(door["position"])
    pickups = json.load(open(os.path.join(WORLD, "pickups.json")))
    for coin in pickups["coins"]:
        add(coin["position"])
    for item in pickups["groundItems"]:
        add(item["position"])
    props = json.load(open(os.path.join(WORLD, "props.json")))
    for key in ("gates", "manholes", "signposts"):
        for p in props.get(key, []):
            if "position" in p:
                add(p["position"])
    for t in props.get("treadmills", []):
        for p in t.get("positions", [t.get("position")]):
            if p:
                add(p)
    return cells


def rect(x0, x1, y0, y1):
    return {(i, j) for i in range(x0, x1 + 1) for j in range(round(2 * y0), round(2 * y1) + 1)}


def town(r, s, houses, keep):
    """One town; s is 1 for Dashford (east) and -1 for Brawlbury (west)."""
    def x(v):
        return s * v

    def span(a, b, y0, y1):
        return rect(min(x(a), x(b)), max(x(a), x(b)), y0, y1)

    # The main street, the avenue up to the north bank, and the lanes to the doors.
    r.road |= span(21, 64, -1, 0)
    r.path |= span(40, 40, 0.5, 27) | span(24, 44, 10, 10) | span(40, 65, 8, 8)
    r.path |= span(28, 28, 0.5, 6) | span(34, 34, 10.5, 12) | span(46, 46, 0.5, 2)
    r.path |= span(20, 40, 22, 22) | span(36, 40, 20, 20) | span(54, 54, 0.5, 1.5)
    r.path |= span(44, 44, 4, 8) | span(30, 30, 8.5, 10) | span(22, 22, 0.5, 4)

    # Buildings: the door cell stays free, the house stands on the row above it.
    def building(sprite, cx, door_y):
        cells = {(x(cx) + dx, round(2 * (door_y + 0.5)) + dy) for dx in range(-2, 3) for dy in range(0, 4)}
        if cells & keep:
            return
        r.house(sprite, x(cx), door_y + 0.5)

    for sprite, cx, door_y in houses:
        building(sprite, cx, door_y)

    def solid(sprite, px, py, kind="prop"):
        cell = (x(px), round(2 * py))
        above = (x(px), round(2 * py) + 1)
        if cell in keep or cell in r.path or cell in r.road or cell in r.blocked:
            return
        if kind == "tree":
            if above in keep or above in r.path or above in r.road:
                return
            r.tree(x(px), py, sprite)
        else:
            r.prop(sprite, x(px), py, [(0, 0)])

    for px, py in [(23, -6), (31, -7), (37, -5), (43, -8), (52, -7), (58, -4), (24, 18), (27, 25),
                   (33, 26), (45, 24), (50, 26), (55, 22), (58, 17), (50, 12), (56, 6), (22, 8), (32, 16),
                   (47, 16), (53, 18), (61, 24), (61, -6), (38, -8)]:
        solid("Tree" if (px + round(py)) % 3 else "TreeAutumn", px, py, "tree")
    for py in range(-18, 57, 3):
        solid("Pine", 65, py / 2, "tree")
    for px, py in [(25, 2), (35, 2), (41, 3), (51, 3), (27, 12), (37, 14), (42, 18)]:
        solid("Lamp" if px % 2 else "Bench", px, py)
    for px, py in [(26, 8), (33, 4), (48, 10), (52, -2.5), (39, 24), (29, 20), (57, 10)]:
        solid("Bush", px, py)
    for px, py in [(24, 6), (36, 7), (43, 13), (30, -3), (49, 21), (56, 14)]:
        r.prop("Flowers", x(px), py)
    # The main street's verges: hedges of bushes south, flower beds north.
    for px in range(24, 62, 5):
        solid("Bush", px, -2)
        if (x(px), 2) not in keep and (x(px), 2) not in r.path:
            r.prop("Flowers", x(px + 2), 1.5)
    for px, py in [(60, 0.5), (21, -8.5)]:
        solid("Rock", px, py)


def build(r):
    keep = reserved_cells()
    town(r, -1, [("House", 28, 6), ("House", 34, 12), ("HouseGreen", 46, 2), ("HouseGreen", 52, 14),
                 ("House", 26, 24), ("HouseBlue", 56, -5)], keep)
    town(r, 1, [("HouseBlue", 28, 6), ("HouseBlue", 34, 12), ("HouseGreen", 46, 2), ("House", 52, 14),
                ("HouseBlue", 26, 24), ("HouseGreen", 56, -5)], keep)
    r.respawn += [(-40, 0), (40, 0)]

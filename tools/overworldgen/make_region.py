#!/usr/bin/env python3
"""Writes the first region of the overworld: the Nest (the tutorial below the map), Egg Island with
its village and the Twin Bridges up to the foot of the falls, Brawlbury and its gate in the west,
Dashford and the treadmill gate in the east, and the floors of the rooms below the map.

Outputs, from the repository root (python3 tools/overworldgen/make_region.py):
  assets/Maps/Overworld/Overworld.tmj      the Tiled map, tile layers named by role
  assets/Maps/Overworld/OverworldTiles.*   the tileset and its SVG atlas
  assets/Sprites/Overworld/*.svg|json      props, the duck's shadow and the target flag
  assets/MapZones/*.json                   the zone assets of the world plan
  assets/OverworldContainers/*.json        each zone's scenery and coins, from its "container:" layer
Cells are 1 unit wide and 0.5 high; cell (i, j) is centred on the grid point (i, j / 2).
"""
import json
import math
import os
import random

import city
import city_props
import high
import high_props
import middle
import middle_props
import props
import tiles
import towns
import zones

ROOT = os.getcwd()
MAPS = os.path.join(ROOT, "assets", "Maps", "Overworld")
SPRITES = os.path.join(ROOT, "assets", "Sprites", "Overworld")

I0, I1 = -127, 127  # x range: the world rectangle
J0, J1 = -44, 2 * max(middle.TOP, high.TOP, city.TOP)  # 2y range
# The rooms below the map (middle x, middle y); each is 12 wide and entered at y -20.
ROOMS = {"Shop": (-93, -18), "Castle": (-108, -18), "Training": (-63, -18.2), "City Dojo": (-78, -18.3)}


def rect(x0, x1, y0, y1):
    return {(i, j) for i in range(x0, x1 + 1) for j in range(round(2 * y0), round(2 * y1) + 1)}


def column(x, y0, y1):
    return rect(x, x, y0, y1)


def row(y, x0, x1):
    return rect(x0, x1, y, y)


class Region:
    def __init__(self):
        self.land, self.water, self.path, self.road = set(), set(), set(), set()
        self.bridge, self.cliff, self.upper, self.lower, self.hole = set(), set(), set(), set(), set()
        self.blocked = set()
        self.floor, self.void = set(), set()
        self.beach, self.cave, self.rock = set(), set(), set()  # sand without grass, mine floor, mountain
        self.ash = set()  # volcanic ground without grass
        self.I0, self.I1 = I0, I1
        self.props = []  # (sprite, x, y, baseY, extra properties)
        self.respawn = []

    def prop(self, sprite, x, y, block=(), offset=-0.25, **extra):
        self.props.append((sprite, x, y + offset, y, extra))
        for dx, dy in block:
            self.blocked.add((x + dx, round(2 * (y + dy))))

    def tree(self, x, y, kind="Tree"):
        self.prop(kind, x, y, [(0, 0), (0, 0.5)])

    def house(self, sprite, x, y):
        self.prop(sprite, x, y, [(dx, dy / 2) for dx in range(-2, 3) for dy in range(0, 4)], offset=-0.3)

    def open_water(self, cell):
        i, j = cell
        if cell in self.bridge:
            return False
        return all((i + dx, j + dy) in self.water for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def build():
    r = Region()
    everything = rect(I0, I1, J0 / 2, J1 / 2)

    # The Nest: home, the yard, the neighbour's house and the road, closed in by hedges and trees.
    nest = rect(-22, 22, -22, -12.5)
    r.land |= nest
    r.road |= rect(-21, 21, -20, -19)
    r.blocked |= row(-20.5, -22, 22) | row(-13, -22, 22) | column(-20, -20.5, -13) | column(19, -20.5, -13)
    r.void = rect(I0, I1, -22, -12.5) - nest
    for name, (mx, my) in ROOMS.items():
        floor = rect(mx - 5, mx + 5, -20.5, -15.5)
        r.void -= floor
        r.floor |= floor
        r.blocked |= rect(mx - 6, mx + 6, -22, -15) - floor
    for x in range(-21, 22, 1):
        r.prop("Hedge", x, -20.5)
    for x in range(-20, 20, 1):
        r.prop("Hedge", x, -13)
    for y2 in range(-40, -26):
        if y2 % 2 == 0:
            r.prop("Hedge", -20, y2 / 2)
            if y2 / 2 != -17:
                r.prop("Hedge", 19, y2 / 2)
    r.prop("Gate", 19, -17.5, [], offset=-0.1)
    r.house("House", -17, -15)
    r.house("HouseGreen", 10, -14.5)
    r.path |= column(-17, -17, -15.5) | row(-17, -18, 18) | column(10, -17, -15)
    r.prop("Mailbox", -14, -15.5, [(0, 0)])
    for x, y in [(-12, -13.5), (-7, -13.5), (-2, -13.5), (3, -13.5), (15, -13.5)]:
        r.tree(x, y, "Tree" if x % 2 else "TreeAutumn")
    for x, y in [(-12, -15.5), (-8, -18.5), (2, -15.5), (13, -18.5), (-18, -18.5), (6, -18.5)]:
        r.prop("Flowers", x, y)
    for x, y in [(-5, -18.5), (15, -16), (-11, -18.5)]:
        r.prop("Bush", x, y, [(0, 0)])
    for x in (-9, 4, 16):
        r.prop("Lamp", x, -18.5, [(0, 0)])
    r.prop("Fence", -13, -15.5, [(0, 0)])

    # Between the Nest and the island: the sea.
    r.water |= rect(I0, I1, -12, -9.5)
    # West and east of the moat the towns' land runs from the sea up to the falls' cliff.
    r.land |= rect(I0, -20, -9, 28) | rect(20, I1, -9, 28)

    # Egg Island: a round island with a wide north shore, in a moat that reaches the north bank.
    water_band = rect(-19, 19, -9.5, 19)
    for (i, j) in water_band:
        y = j / 2
        on_island = (i / 12.6) ** 2 + ((y - 3) / 12.4) ** 2 <= 1.0 and y <= 16.5
        lobe = 11 <= y <= 16.5 and abs(i) <= 16 - max(0, y - 15.5) * 2
        (r.land if on_island or lobe else r.water).add((i, j))
    r.land |= rect(-19, 19, 19.5, 31) | rect(I0, -20, 28.5, 31) | rect(20, I1, 28.5, 31)

    # Twin Bridges over the channel north of the island.
    # Each deck is wide enough for the guide to wait on it at either end.
    for x0 in (-16, 12):
        r.bridge |= rect(x0, x0 + 4, 17, 19)
    # The fisher's jetty out into the moat.
    r.bridge |= rect(6, 10, -8, -8)
    # The falls: a cliff across the top with a pool at its foot and step stones beside it.
    r.cliff |= rect(I0, I1, 28.5, 29.5)
    pool = rect(-3, 1, 25, 28) - column(1, 26.5, 27.5)  # a coin at (0, 27) stays on the rim
    r.land -= pool
    r.water |= pool
    r.cliff -= rect(-3, 1, 28.5, 29.5)
    r.water |= rect(-3, 1, 28.5, 29.5)
    for y2 in (57, 58, 59):
        r.cliff.discard((4, y2))
    r.lower |= {(4, 57), (4, 59)}
    r.upper |= {(4, 58)}
    r.prop("Waterfall", -1, 28.75, [], offset=-0.25, order=-40)

    # Paths on the island.
    r.path |= column(0, -5, 0) | rect(-3, 3, 0, 4.5) | column(0, 5, 7) | column(-3, 4.5, 15)
    r.path |= row(15, -14, 14) | column(-14, 15, 16.5) | column(14, 15, 16.5)
    r.path |= row(2, -8, 8) | column(-8, 2, 5) | column(8, 2, 5) | row(-5, -7, 7) | column(7, -7, -5)
    r.path |= row(22, -19, 19) | column(-14, 19.5, 22) | column(14, 19.5, 22) | column(3, 22, 27)
    r.prop("Fountain", 0, 2, [(dx, dy / 2) for dx in (-1, 0, 1) for dy in (0, 1, 2)], offset=-0.3)
    r.path -= {c for c in rect(-1, 1, 2, 3)}
    r.prop("Tower", 0, 7.5, [(dx, dy / 2) for dx in (-1, 0, 1) for dy in range(0, 4)], offset=-0.3)
    r.house("House", -8, 5.5)
    r.house("HouseBlue", 8, 5.5)
    r.house("HouseGreen", 9, -3)
    for x, y, kind in [(-11, 0, "Tree"), (-10, -5, "TreeAutumn"), (-5, -8, "Tree"), (4, -8, "Tree"),
                       (11, 3, "Tree"), (-6, 10, "TreeAutumn"), (6, 11, "Tree"), (-11, 12, "Pine"),
                       (11, 12.5, "Pine"), (-4, 12.5, "Tree"), (-20, 24, "Pine"), (-17, 25.5, "Pine"),
                       (-9, 24.5, "Pine"), (-6, 26, "Tree"), (8, 25, "Pine"), (11, 26.5, "Tree"),
                       (18, 24.5, "Pine"), (20, 26.5, "Pine"), (-19, 20.5, "Tree"), (19, 20, "TreeAutumn"),
                       (-9, 20.5, "Tree"), (9, 20.5, "TreeAutumn")]:
        r.tree(x, y, kind)
    for x, y in [(-2, -1), (2, -1.5), (-5, 3), (5, 3.5), (-11, 6), (12, 8), (-6, -3), (5, -3),
                 (-1, 13), (7, 14), (-16, 23.5), (14, 24.5), (-4, 24), (6, 23)]:
        r.prop("Flowers", x, y)
    for x, y in [(-4, 6), (4, 6), (12, -5), (-12, 3), (-8, 14), (10, 14), (-13, 24), (15, 26)]:
        r.prop("Bush", x, y, [(0, 0)])
    for x, y in [(-9, -7), (12, -7), (-12, 24.5), (6, 27)]:
        r.prop("Rock", x, y, [(0, 0)])
    for x, y in [(-4, 0.5), (4, 0.5)]:
        r.prop("Lamp", x, y, [(0, 0)])
    r.prop("Bench", 2, 6, [(0, 0)])
    r.prop("Sign", -2, 22.5, [(0, 0)])
    r.prop("Sign", 1, -5.5, [(0, 0)])
    for x, y in [(-10, -8.5), (11, -8), (-15, 11), (16, 13), (-3, 24.5), (2, 25)]:
        r.prop("Reeds", x, y)

    r.respawn = [(0, -3), (-18, -17), (-3, 15), (-14, 22), (14, 22)]
    towns.build(r)
    middle.build(r)
    high.build(r)
    city.build(r)

    # What stops a duck that has not learnt to swim or jump: open water, cliffs and steps; and the
    # map's own edges.
    # Open water, holes and steps are solid only to a duck without the skill: each has a hidden
    # layer of its own that the scene switches off once the skill is learnt.
    r.swim_blocked = {c for c in r.water if r.open_water(c)}
    r.step_blocked = r.upper | r.lower
    r.blocked |= r.cliff | r.rock
    r.blocked |= column(I0, J0 / 2, J1 / 2) | column(I1, J0 / 2, J1 / 2) | row(J0 / 2, I0, I1) | row(J1 / 2, I0, I1)
    r.blocked -= r.bridge
    r.blocked |= r.void
    r.blocked -= r.hole
    r.path -= r.blocked | r.swim_blocked
    r.road -= r.blocked
    r.all = everything - r.void
    return r


# Zones whose contents are laid out: every zone of the world plan.
BUILT_ZONES = set(range(0, 33))
GROUND_TYPES = {"weapon": 0, "costume": 1, "hat": 2, "quest": 3, "clam": 4}  # GroundItem::Type
COIN_SPRITES = {"plain": "CoinBronze", "override": "CoinGold", "jelly": "CoinJelly"}


def row_order(y):
    v = y * 2
    return -int(math.floor(abs(v) + 0.5) * (1 if v >= 0 else -1)) * 100


def coin_fields(p):
    """A plain coin takes its value from the difficulty map; an override coin keeps its own."""
    fields = {"value": p.get("value", 1)}
    if p["kind"] == "jelly":
        fields["jelly"] = True
    elif p["kind"] == "override":
        fields["ovveride"] = True
    return fields


def treadmill_node(p, y):
    """A belt tile: its running picture, and for the quest treadmill the switch on a post above it."""
    dx, dy = p["dx"], p["dy"]
    order = row_order(y) - 80  # under the duck that stands on it
    art = "Overworld/Current" if p.get("water") else "Overworld/Belt"  # a current is ripples on the water
    behaviours = [
        {"type": "ZoneProp", "fields": {"sprite": art + "1", "sortingOrder": order, "flipX": dx < 0}},
        {"type": "FrameByFrameAnimation",
         "fields": {"frames": [art + "%d" % k for k in (1, 2, 3)], "endAction": 2, "fps": 10 if art.endswith("Belt") else 6}},
        {"type": "Treadmill", "fields": {"direction": {"x": dx, "y": dy, "z": 0}, "questTreadmill": p["quest"],
                                         "water": p.get("water", False),
                                         "treadmillButtonOff": "Overworld/TreadmillButtonOff",
                                         "mapZone": p["zone"]}}]
    out = {"behaviours": behaviours}
    if p["quest"]:
        out["children"] = [{"name": "Button", "position": {"x": 0.75, "y": 0.25, "z": 0}, "behaviours": [
            {"type": "ZoneProp", "fields": {"sprite": "Overworld/TreadmillButton",
                                            "sortingOrder": row_order(y + 0.25) + 60}}]}]
    return out


def cave_light_node(p, y):
    """A light of a cave: on a lantern post its light sits in the lamp; a bare light is a glow."""
    light = {"type": "CaveLight", "fields": {"brightness": p["brightness"], "range": p["range"]}}
    if not p["lantern"]:
        return {"behaviours": [light]}
    return {"behaviours": [{"type": "ZoneProp", "fields": {"sprite": "Overworld/MineLantern",
                                                           "sortingOrder": row_order(y) + 60}}],
            "children": [{"name": "Light", "position": {"x": 0, "y": 0.45, "z": 0}, "behaviours": [light]}]}


def template_node(o):
    """One map object as a node of its zone's template, at its world position."""
    p = {q["name"]: q["value"] for q in o["properties"]}
    x = o["x"] / tiles.TW - 0.5 + I0
    y = (0.5 + J1 - o["y"] / tiles.TH) / 2
    # Names are unique within a template so paths reach every child.
    node = {"name": "%s %d" % (o["name"], o["id"]), "position": {"x": x, "y": y, "z": 0}}
    if o["type"] == "Coin":
        # Child 0 is the coin that bobs (switched on near the view); the coin sorts itself at start.
        node["behaviours"] = [{"type": "OverworldCoin", "fields": coin_fields(p)}]
        node["children"] = [
            {"name": "Graphic", "position": {"x": 0, "y": 0.12, "z": 0}, "scale": {"x": 0.55, "y": 0.55, "z": 1},
             "behaviours": [{"type": "ZoneProp", "fields": {"sprite": COIN_SPRITES.get(p["kind"], "CoinGold")}}]},
            {"name": "Shadow", "position": {"x": 0, "y": -0.1, "z": 0}, "scale": {"x": 0.45, "y": 0.45, "z": 1},
             "behaviours": [{"type": "ZoneProp", "fields": {"sprite": "Overworld/CoinShadow",
                                                            "sortingOrder": row_order(y) + 20}}]}]
    elif o["type"] == "Treadmill":
        node.update(treadmill_node(p, y))
    elif o["type"] == "CaveLight":
        node.update(cave_light_node(p, y))
    elif o["type"] == "Bee":
        points = [[float(v) for v in q.split(",")] for q in p["points"].split(";")]
        node["behaviours"] = [
            {"type": "ZoneProp", "fields": {"sprite": "Overworld/Bee1", "sortingOrder": 30000}},
            {"type": "FrameByFrameAnimation",
             "fields": {"frames": ["Overworld/Bee1", "Overworld/Bee2"], "endAction": 2, "fps": 16}},
            {"type": "Bee", "fields": {"landingPoints": [{"x": a, "y": b, "z": 0} for a, b in points]}}]
    else:
        fields = {"sprite": p["sprite"], "sortingOrder": row_order(p["baseY"]) + p.get("order", 60)}
        if p.get("flip"):
            fields["flipX"] = True
        node["behaviours"] = [{"type": "ZoneProp", "fields": fields}]
    return node


def mask(cell, kind):
    i, j = cell
    m = 0
    for bit, (di, dj) in ((tiles.N, (0, 1)), (tiles.E, (1, 0)), (tiles.S, (0, -1)), (tiles.W, (-1, 0)),
                          (tiles.NE, (1, 1)), (tiles.SE, (1, -1)), (tiles.SW, (-1, -1)), (tiles.NW, (-1, 1))):
        if (i + di, j + dj) in kind:
            m |= bit
    return tiles.canonical(m)


class EdgeTiles:
    """Edge tiles of one kind, added to the atlas the first time a neighbourhood needs one."""

    def __init__(self, atlas, draw, kind):
        self.atlas, self.draw, self.kind, self.ids = atlas, draw, kind, {}

    def __getitem__(self, m):
        if m not in self.ids:
            self.ids[m] = self.atlas.add(self.draw(m), self.kind)
        return self.ids[m]


def main():
    r = build()
    atlas = tiles.Atlas()
    sand = atlas.add(tiles.sand(), "Sand")
    grass = EdgeTiles(atlas, tiles.grass, "Grass")
    grass_variants = [atlas.add(tiles.grass(255, v), "Grass") for v in (1, 2)]
    shore = atlas.add(tiles.shore(), "Shore")
    deep = EdgeTiles(atlas, tiles.deep_water, "Water")
    path = EdgeTiles(atlas, tiles.dirt_path, "Dirt Path")
    road = {p: atlas.add(tiles.road(p), "Road") for p in ("top", "middle", "bottom")}
    bridge = {p: atlas.add(tiles.bridge(p), "Bridge") for p in ("left", "middle", "right")}
    cliff_top, cliff_face = atlas.add(tiles.cliff(True), "Cliff"), atlas.add(tiles.cliff(False), "Cliff")
    upper, lower = atlas.add(tiles.step(True), "Upper Step"), atlas.add(tiles.step(False), "Lower Step")
    hole = atlas.add(tiles.hole(), "Hole")
    chasm = [atlas.add(tiles.chasm(v), "Hole") for v in (0, 1, 2)]
    cave_floor = atlas.add(tiles.cave_floor(), "Cave")
    rock_wall = atlas.add(tiles.rock_wall(), "Rock")
    ash = atlas.add(tiles.ash(), "Ash")
    blocker = atlas.add(tiles.blocker(), "Blocker")

    rnd = random.Random(7)
    open_water = {c for c in r.water if r.open_water(c)}
    layers = {name: {} for name in ("Sand", "Grass", "Water", "Road", "Path", "Bridge", "Cliff", "LowerStep",
                                    "UpperStep", "Hole", "Blockers", "SwimBlockers", "StepBlockers")}
    for c in r.all:
        layers["Sand"][c] = (rock_wall if c in r.rock or c in r.hole else cave_floor if c in r.cave
                             else ash if c in r.ash else sand)
    grassy = r.land - r.beach - r.cave
    for c in grassy:
        m = mask(c, grassy | r.bridge | r.cliff)
        layers["Grass"][c] = grass[m] if m != 255 or rnd.random() > 0.22 else rnd.choice(grass_variants)
    for c in r.water:
        layers["Water"][c] = deep[mask(c, open_water)] if c in open_water else shore
    for (i, j) in r.road:
        top, bottom = (i, j + 1) not in r.road, (i, j - 1) not in r.road
        layers["Road"][(i, j)] = road["top" if top else "bottom" if bottom else "middle"]
    for c in r.path:
        layers["Path"][c] = path[mask(c, r.path)]
    for (i, j) in r.bridge:
        xs = sorted({ii for (ii, jj) in r.bridge if abs(ii - i) <= 2 and jj == j})
        layers["Bridge"][(i, j)] = bridge["left" if i == xs[0] else "right" if i == xs[-1] else "middle"]
    for (i, j) in r.cliff:
        layers["Cliff"][(i, j)] = cliff_top if (i, j + 1) not in r.cliff else cliff_face
    for c in r.lower:
        layers["LowerStep"][c] = lower
    for c in r.upper:
        layers["UpperStep"][c] = upper
    for c in r.hole:
        # A wide drop is drawn as one chasm; a lone hole as a pit.
        wide = sum((c[0] + di, c[1] + dj) in r.hole for di in (-1, 0, 1) for dj in (-1, 0, 1)) > 2
        layers["Hole"][c] = chasm[(c[0] * 7 + c[1] * 3) % 5 % 3] if wide else hole
    city.paint(r, atlas, layers, mask, tiles)
    for c in r.blocked:
        layers["Blockers"][c] = blocker
    for c in r.swim_blocked - r.blocked:
        layers["SwimBlockers"][c] = blocker
    for c in r.step_blocked - r.blocked:
        layers["StepBlockers"][c] = blocker

    width, height = I1 - I0 + 1, J1 - J0 + 1

    def data(cells):
        out = []
        for ty in range(height):
            j = J1 - ty
            for tx in range(width):
                out.append(cells[(I0 + tx, j)] + 1 if (I0 + tx, j) in cells else 0)
        return out

    def px(x, y):
        return (x + 0.5 - I0) * tiles.TW, (0.5 + J1 - 2 * y) * tiles.TH

    tmj_layers = []
    for n, (name, cells) in enumerate(layers.items(), start=1):
        tmj_layers.append({"id": n, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width,
                           "height": height, "opacity": 1, "visible": not name.endswith("Blockers"), "data": data(cells)})
    plan = json.load(open(os.path.join(ROOT, "assets", "World", "zones.json")))["zones"]
    built = {z["id"]: z for z in plan if z["id"] in BUILT_ZONES}
    next_id = 1
    loose, by_zone = [], {zid: [] for zid in built}

    def obj(name, kind, x, y, properties, w=0, h=0):
        nonlocal next_id
        ox, oy = px(x, y)
        o = {"id": next_id, "name": name, "type": kind, "x": ox, "y": oy, "width": w, "height": h, "rotation": 0,
             "visible": True, "properties": properties}
        if not w:
            o["point"] = True
        next_id += 1
        return o

    for sprite, x, y, base_y, extra in r.props:
        properties = [{"name": "sprite", "type": "string", "value": "Overworld/" + sprite},
                      {"name": "baseY", "type": "float", "value": base_y}]
        properties += [{"name": k, "type": "int", "value": v} for k, v in extra.items()]
        z = zones.zone_of(plan, x, base_y)
        (by_zone[z["id"]] if z and z["id"] in by_zone else loose).append(obj(sprite, "Prop", x, y, properties))
    coins = json.load(open(os.path.join(ROOT, "assets", "World", "pickups.json")))["coins"]
    for c in coins:
        if c["zone"] not in by_zone:
            continue
        x, y = c["position"]
        if (round(x), round(2 * y)) in r.blocked:
            print("coin %s stands on a blocked cell" % c["id"])
        properties = [{"name": "coinId", "type": "string", "value": c["id"]},
                      {"name": "kind", "type": "string", "value": c["kind"]}]
        if "value" in c:
            properties.append({"name": "value", "type": "int", "value": c["value"]})
        by_zone[c["zone"]].append(obj("Coin", "Coin", x, y, properties))
    # Belts of the built zones; each position of a track is one tile.
    for t in json.load(open(os.path.join(ROOT, "assets", "World", "props.json"))).get("treadmills", []):
        if t["zone"] not in by_zone or not (t.get("quest") or t.get("water")):
            continue  # Dashford's street belts are built by the scene (the left route takes them away)
        for x, y in t.get("positions", [t.get("position")]):
            properties = [{"name": "dx", "type": "float", "value": t["direction"][0]},
                          {"name": "dy", "type": "float", "value": t["direction"][1]},
                          {"name": "quest", "type": "bool", "value": t["quest"]},
                          {"name": "water", "type": "bool", "value": bool(t.get("water"))},
                          {"name": "zone", "type": "int", "value": t["zone"]}]
            by_zone[t["zone"]].append(obj("Treadmill", "Treadmill", x, y, properties))
    respawn = [obj("Respawn", "Respawn", x, y, []) for x, y in r.respawn]
    # Quest items on the ground stand in the permanent scene (the story controller lists them).
    ground = []
    for g in json.load(open(os.path.join(ROOT, "assets", "World", "pickups.json")))["groundItems"]:
        if g["zone"] in by_zone:
            x, y = g["position"]
            if (round(x), round(2 * y)) in r.blocked:
                print("ground item %s %s stands on a blocked cell" % (g["type"], g["id"]))
            ground.append(obj("Ground Item", "GroundItem", x, y, [
                {"name": "id", "type": "int", "value": g["id"]},
                {"name": "questID", "type": "int", "value": g.get("questID", -1)},
                {"name": "type", "type": "int", "value": GROUND_TYPES[g["type"]]},
                {"name": "shownOnAccept", "type": "bool", "value": bool(g.get("shownOnAccept", True))}]))
    # Outdoors the view stays inside the built map; below the map (the Nest, the rooms) the
    # camera's own rules hold it.
    bounds = []
    for side, value in (("left", I0 + 0.5), ("right", I1 - 0.5), ("bottom", -10.0), ("top", J1 / 2 + 0.25)):
        x0, y0 = I0 - 40, J1 / 2 + 40
        bounds.append(obj("Bounds " + side, "CameraBounds", x0, y0,
                          [{"name": "side", "type": "string", "value": side},
                           {"name": "boundaryValue", "type": "float", "value": value}],
                          w=(I1 - I0 + 80) * tiles.TW, h=(J1 / 2 + 40 + 9) * 2 * tiles.TH))
    # Cave lights (lanterns, and the glow of crystals and lava) come last so the other objects keep
    # their ids; each is one light in its zone's contents.
    for light in json.load(open(os.path.join(ROOT, "assets", "World", "props.json"))).get("caveLights", []):
        if light["zone"] not in by_zone:
            continue
        x, y = light["position"]
        by_zone[light["zone"]].append(obj("CaveLight", "CaveLight", x, y, [
            {"name": "brightness", "type": "float", "value": light.get("brightness", 10)},
            {"name": "range", "type": "float", "value": light["range"]},
            {"name": "lantern", "type": "bool", "value": bool(light.get("lantern"))}]))
    # The quest bee rests on its first landing point; its points travel with it.
    bee = json.load(open(os.path.join(ROOT, "assets", "World", "props.json"))).get("bee")
    if bee and bee["zone"] in by_zone:
        x, y = bee["landingPoints"][0]
        points = ";".join("%g,%g" % (px_, py_) for px_, py_ in bee["landingPoints"])
        by_zone[bee["zone"]].append(obj("Bee", "Bee", x, y, [{"name": "points", "type": "string", "value": points}]))
    objects = loose
    n = len(tmj_layers)

    def group(name, objs):
        return {"id": len(tmj_layers) + 1, "name": name, "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
                "visible": True, "draworder": "topdown", "objects": objs}

    tmj_layers.append(group("Props", objects))
    tmj_layers.append(group("Respawn", respawn))
    tmj_layers.append(group("CameraBounds", bounds))
    tmj_layers.append(group("GroundItems", ground))
    containers = {}
    for zid, objs in by_zone.items():
        path = built[zid]["name"]
        containers[zid] = path
        tmj_layers.append(group("container:" + path, objs))
        zones.write_template(ROOT, path, [template_node(o) for o in objs])
    zones.zone_assets(ROOT, containers)
    tmj = {"type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
           "renderorder": "right-down", "width": width, "height": height, "tilewidth": tiles.TW,
           "tileheight": tiles.TH, "infinite": False, "nextlayerid": len(tmj_layers) + 1, "nextobjectid": next_id,
           "properties": [{"name": "originCellX", "type": "int", "value": I0},
                          {"name": "originCellY", "type": "int", "value": J1}],
           "tilesets": [{"firstgid": 1, "source": "OverworldTiles.tsj"}], "layers": tmj_layers}
    w, h = atlas.size()
    tsj = {"type": "tileset", "version": "1.10", "tiledversion": "1.10.2", "name": "OverworldTiles",
           "tilewidth": tiles.TW, "tileheight": tiles.TH, "tilecount": len(atlas.tiles), "columns": tiles.COLUMNS,
           "margin": tiles.MARGIN, "spacing": tiles.SPACING, "image": "OverworldTiles.svg", "imagewidth": w,
           "imageheight": h, "tiles": [{"id": i, "type": kind} for i, (_, kind, _) in enumerate(atlas.tiles)]}
    os.makedirs(MAPS, exist_ok=True)
    with open(os.path.join(MAPS, "Overworld.tmj"), "w") as f:
        json.dump(tmj, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(MAPS, "OverworldTiles.tsj"), "w") as f:
        json.dump(tsj, f, indent=1)
        f.write("\n")
    with open(os.path.join(MAPS, "OverworldTiles.svg"), "w") as f:
        f.write(atlas.svg())
    os.makedirs(SPRITES, exist_ok=True)
    sprites = {**props.all_props(), **middle_props.all_props(), **high_props.all_props(),
               **city_props.all_props()}
    for name, (text, pivot) in sprites.items():
        with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
            f.write(text)
        with open(os.path.join(SPRITES, name + ".json"), "w") as f:
            json.dump({"pivot": pivot}, f)
            f.write("\n")


if __name__ == "__main__":
    main()

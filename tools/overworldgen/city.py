"""The city band and the top of the overworld: Duckport's docks, city and heights along one street, the
Cloud Isles and the Sky Park on the clouds east of them, and above the city Grand Dojo Heights (the
dojo's back yard, the rock field, the final steps, the zen garden and the walk round the top) around
the Grand Tournament Plaza. Everything above the middle band that no region claims stays mountain
rock, so land nobody has built yet is never walkable.

The way up behind the dojo is one road, in order: the back door's yard, the rock field (its exit opens
north only), the corridor to the top of the final steps, down the steps into the east court, up the
east side and along the high walk over the plaza, down the west side to the zen garden's foot, and
from the garden's top gate into the plaza. Walls keep each stretch from the next."""
import random

from middle import Filler, column, row
from towns import rect, reserved_cells

TOP = 168  # the map's top row: the high walk runs just below it, above the plaza's zone
SKY_LEFT, SKY_RIGHT = 75, 126  # the clouds' columns (the map's right edge is 127)
ROCK_FIELD = (4, 150)  # top-left of the rock field's layout, as in assets/Puzzles
ZEN_GARDEN = (-29, 164)

# The puzzle layouts' rows (the files in assets/Puzzles hold the same; the generator stands no scenery
# on them and blocks their walls on the map).
ROCK_ROWS = ["###############", "##X.........XE#", "#####X#########", "##...R...#...##", "##.#.......#.##",
             "##.....R.....##", "#######X#######", "##..R.....R...#", "#..#....K...X.#", "#S.#..........#",
             "###############"]
ZEN_ROWS = ["###################", "#########E#########"] + ["#####~~~~~~~~~#####"] * 2 + [
    "#####~~~#~~~~~#####", "#####~~~~~~~~~#####", "####K~~~~~~~~~#####", "#####~~~~~~~#~#####"] + [
    "#####~~~~~~~~~#####"] * 4 + ["#########I#########", "#########P#########", "###################"]


def layout_cells(origin, rows):
    """(cell, mark) for every character of a puzzle layout."""
    ox, oy = origin
    for k, line in enumerate(rows):
        for i, ch in enumerate(line):
            yield (ox + i, round(2 * oy) - k), ch


def ground(r, cells, tile):
    """Paved or cloud ground: walkable, no grass, drawn with the named tile."""
    r.rock -= cells
    r.beach |= cells
    for c in cells:
        r.ground[c] = tile


def link(a, b, width=1):
    """A cloud causeway three cells wide: along x from a, then along y to b."""
    (ax, ay), (bx, by) = a, b
    return (rect(min(ax, bx), max(ax, bx), ay - 0.5 * width, ay + 0.5 * width)
            | rect(bx - width, bx + width, min(ay, by), max(ay, by)))


def blob(x0, x1, y0, y1):
    """A rounded island: the rectangle with its corners cut on an ellipse."""
    cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 + 0.6, (y1 - y0) / 2 + 0.4
    return {(i, j) for (i, j) in rect(x0, x1, y0, y1) if ((i - cx) / rx) ** 2 + ((j / 2 - cy) / ry) ** 2 <= 1.15}


# ---------------------------------------------------------------------------------------------- Duckport


def duckport(r, f):
    band = rect(-75, 74, 120.5, 140.5)
    ground(r, band, "Cobble")
    for c in rect(45, 74, 120.5, 140.5):
        r.ground[c] = "Terrace"
    r.road |= rect(-75, 74, 124.5, 125.5)
    # The avenue from the city gate's sign up to the dojo, past the City tournament tower.
    for c in rect(-3, 1, 121, 138.5) - r.road:
        r.ground[c] = "Flagstone"
    r.prop("CityTower", -1, 129, [(dx, dy / 2) for dx in (-1, 0, 1) for dy in range(0, 4)], offset=-0.3)
    # The dojo closes the avenue; behind it the passage to its back door.
    r.prop("Dojo", -1, 139.5, [(dx, dy / 2) for dx in range(-3, 4) for dy in range(0, 4)], offset=-0.3)
    ground(r, column(-1, 141.5, 144), "Flagstone")
    # Shops, the schools and the city's blocks; each door stays free in front of its building.
    for sprite, x, door_y in [("ShopItems", -25, 128), ("ShopCostumes", 25, 128), ("ShopDyes", -15, 136),
                              ("ShopWeapons", 15, 136), ("School", -38, 132), ("Clinic", 38, 130)]:
        f.house(sprite, x, door_y)
    for sprite, x, door_y in [("Apartment", -8, 136), ("Apartment", 8, 137), ("ApartmentBlue", -32, 128),
                              ("ApartmentBlue", 33, 134), ("Apartment", -21, 137.5), ("ApartmentBlue", 24, 137.5),
                              ("Apartment", -40, 136.5), ("Apartment", 12, 128), ("ApartmentBlue", -12, 128)]:
        f.house(sprite, x, door_y)
    f.solid("DuckStatue", -8, 132, (1, 0))
    for x in range(-42, 44, 7):
        for lx, ly in ((x, 123.5), (x + 3, 126.5)):
            if not -4 <= lx <= 2:  # the avenue stays clear up to the dojo
                f.solid("StreetLamp", lx, ly)
    for x, y in [(-43, 130), (-30, 133), (-5, 122), (4, 122), (30, 131), (43, 133), (-18, 122.5), (18, 122.5),
                 (-44, 138), (44, 127.5), (36, 122.5), (-36, 126.5)]:
        f.solid("PlanterTree", x, y)
    for x, y in [(-12, 131.5), (12, 131.5), (-27, 134), (27, 134), (-4, 133), (3, 131)]:
        f.solid("Bench", x, y)
    for x, y in [(-20, 126.5), (22, 126.5), (-40, 126.5)]:
        f.solid("Car", x, y, (1, 0))
    f.solid("Hydrant", -6, 126.5)
    f.solid("Hydrant", 16, 123.5)
    f.solid("Mailbox", -28, 133)
    # Duckport Docks: the harbour basin with its long pier, the quay and the registry.
    basin = rect(-75, -63, 127, 140.5)
    r.water |= basin
    r.beach -= basin
    for c in basin:
        r.ground.pop(c, None)
    r.bridge |= rect(-75, -62, 134.5, 135.5)
    f.house("Registry", -60, 130.5)
    f.house("Warehouse", -53, 137)
    f.house("Warehouse", -56, 126.5)
    for x, y in [(-47, 130), (-49, 129), (-48, 133), (-51, 123.5), (-58, 123.5), (-74, 123.5), (-65, 121.5)]:
        f.solid("Crate", x, y)
    for x, y in [(-47, 127), (-52, 133), (-64, 123.5), (-61, 138)]:
        f.solid("Barrel", x, y)
    f.solid("Lighthouse", -73, 121.5, (1, 1))
    for x, y in [(-62, 132), (-62, 140)]:
        f.solid("Bollard", x, y)
    r.prop("RowingBoat", -68, 130, [])
    r.prop("HouseBoat", -70, 138.5, [])
    r.prop("Ferry", -71, 131.5, [])
    # Duckport Heights: the arcade, the salon, the arena and the sky walk out to the clouds.
    for sprite, x, door_y in [("Arcade", 55, 130), ("Salon", 65, 128), ("ArenaHall", 70, 132)]:
        f.house(sprite, x, door_y)
    for x, y in [(47, 131), (47, 136), (60, 138), (74, 123), (46, 126.5), (62, 130)]:
        f.solid("PlanterTree", x, y)
    for x, y in [(56, 123.5), (66, 136), (52, 134.5)]:
        f.solid("NeonSign", x, y)
    f.solid("JellyMachine", 52, 128.5)
    r.bridge |= rect(75, 76, 127.5, 128.5)
    # The city's south wall overlooks the mountain; its north wall backs onto the dojo's grounds.
    for x in range(-74, 75, 2):
        if (x, 241) not in f.keep:
            r.prop("CityWall", x, 120.25, [], offset=-0.1)
    r.respawn += [(-1, 123), (-60, 128), (60, 126)]


# ------------------------------------------------------------------------------- Cloud Isles, Sky Park


def clouds(r, f):
    sky = rect(SKY_LEFT, SKY_RIGHT, 60.5, TOP - 0.5)
    r.rock -= sky
    r.cliff -= sky
    r.sky |= sky
    isles = set()
    # The Cloud Isles from the sky walk down to the bottom bank, one island to the next.
    isles |= blob(76, 126, 126, 129)  # the sky walk's landing, coins along it
    isles |= blob(111, 126, 117.5, 126) | link((120, 122), (120, 127))  # Thunder Thad and the lost kite
    isles |= blob(83, 98, 106, 114) | link((90, 112), (90, 127))  # Nimbus Nell
    isles |= blob(78, 94, 96, 103) | link((88, 101), (88, 108))  # the balloon's mooring
    isles |= blob(94, 111, 84, 94) | link((90, 99), (100, 92))  # the cloud bounce
    isles |= blob(86, 106, 71.5, 81) | link((100, 78), (100, 87))  # the totem pole
    isles |= blob(106, 126, 65, 75) | link((102, 74), (110, 70))  # Kite Kid Kai
    isles |= blob(76, 126, 60.5, 64) | rect(122, 126, 60.5, 62.5) | link((116, 62), (116, 68))  # the bottom bank
    # The Sky Park above the cloud steps: one wide park of grass on a cloud.
    park = blob(76, 126, 130.5, TOP - 1) | rect(76, 126, 131, 133) | rect(76, 80, 160, 166) | rect(122, 126, 160, 166)
    lawn = blob(79, 123, 134, TOP - 3)
    r.sky -= isles | park
    r.cloud |= isles | (park - lawn)
    r.land |= lawn
    r.rock -= isles | park
    for c in lawn:
        r.ground[c] = "CloudFill"
    # The cloud steps: a jump up from the isles' top island to the park (jumping needed).
    r.sky |= rect(SKY_LEFT, SKY_RIGHT, 129.5, 130.5) - column(100, 129.5, 130.5)
    r.cloud -= rect(SKY_LEFT, SKY_RIGHT, 129.5, 130.5)
    r.lower |= {(100, 259), (100, 261)}
    r.upper |= {(100, 260)}
    for c in column(100, 129.5, 130.5):
        r.ground[c] = "CloudFill"
    r.path |= column(100, 131, 140) | row(140, 84, 118) | column(90, 140.5, 150) | column(115, 140.5, 160)
    # The cloud bounce's two trampolines are the story's (the quest's gives way to the paid one).
    f.solid("Balloon", 82, 100.5, (1, 1))
    f.solid("Windsock", 91, 108)
    for x, y in [(80, 127), (123, 121), (110, 92), (88, 78), (120, 72), (95, 111)]:
        f.solid("CloudPuff", x, y)
    for x, y in [(83, 142), (97, 146), (108, 138), (120, 150), (86, 158), (104, 156), (121, 142), (79, 150),
                 (111, 162), (96, 162)]:
        f.tree(x, y, "CloudTree")
    for x, y in [(94, 136), (106, 145), (84, 152), (118, 156)]:
        f.solid("Bench", x, y)
    for x, y in [(88, 145), (110, 150), (100, 160), (80, 137), (122, 137)]:
        f.loose("Flowers", x, y)
    f.solid("KitePost", 112, 142)
    f.solid("Gazebo", 100, 151, (1, 1))
    r.respawn += [(90, 127), (100, 133)]


# ----------------------------------------------------------------------- Grand Dojo Heights and the plaza


def grand_dojo(r, f):
    open_ = set()
    open_ |= rect(-3, 3, 144.5, 149.5)  # the back door's yard
    open_ |= rect(19, 44, 144.5, 154)  # the east court below the final steps
    open_ |= column(17, 150, 159) | row(159, 17, 20) | column(20, 154.5, 158.5)  # to the steps and down them
    open_ |= column(44, 154.5, 167) | column(43, 154.5, 166) | rect(-44, 44, 166.5, 167)  # the high walk
    open_ |= column(-44, 150, 166) | column(-43, 150, 166)
    open_ |= rect(-44, -5, 144.5, 149.5) | rect(-44, -10, 150, 156.5)  # the west yard and the garden's foot
    open_ |= rect(-22, -8, 164.5, 165)  # from the garden's top gate to the plaza
    open_ |= rect(-7, 7, 150.5, 165.5)  # the plaza
    field = {c for c, _ in layout_cells(ROCK_FIELD, ROCK_ROWS)}
    garden = {c for c, _ in layout_cells(ZEN_GARDEN, ZEN_ROWS)}
    ground(r, open_ | field | garden, "Flagstone")
    for c in rect(-7, 7, 150.5, 165.5):
        r.ground[c] = "PlazaTile"
    # The puzzles' walls stand on the map as well (the way in and out of each is the frame beside its
    # start and its exit; the map keeps closed what leads nowhere).
    for origin, rows in ((ROCK_FIELD, ROCK_ROWS), (ZEN_GARDEN, ZEN_ROWS)):
        for c, ch in layout_cells(origin, rows):
            if ch == "#":
                r.blocked.add(c)
    for c in [(4, 291), (17, 300), (-20, 314), (-20, 328)]:
        r.blocked.discard(c)
    f.keep |= field | garden
    # Walls the map draws: hedges round the yard and the courts, the plaza's balustrade.
    for y2 in range(289, 300):
        if y2 % 2 == 1:
            r.prop("Hedge", -4, y2 / 2)
    r.blocked |= column(-4, 144.5, 149.5)
    for x in range(-8, 9):
        r.prop("Balustrade", x, 150, [])
    for y2 in range(301, 328, 2):
        r.prop("Balustrade", -8, y2 / 2, [])
        r.prop("Balustrade", 8, y2 / 2, [])
    # Scenery of the heights: cherry trees, stone lanterns and the gong by the back door.
    for x, y in [(-42, 148), (-25, 149), (-15, 145), (-38, 153), (-30, 155), (-14, 152), (30, 152), (40, 149),
                 (24, 148), (38, 145)]:
        f.tree(x, y, "CherryTree")
    for x, y in [(-3, 148), (3, 148), (-20, 144.5), (-44, 144.5), (26, 153), (42, 146), (-43, 156)]:
        f.solid("StoneLantern", x, y)
    f.solid("Gong", 2, 146.5)
    for x, y in [(-26, 152), (-18, 150.5), (33, 150)]:
        f.solid("Bonsai", x, y)
    # The plaza: the Grand Tournament's tower, its banners and the champions' statues.
    r.prop("GrandTower", 0, 155.5, [(dx, dy / 2) for dx in (-1, 0, 1) for dy in range(0, 4)], offset=-0.3)
    for x, y in [(-6, 156), (6, 156), (-6, 160), (6, 160)]:
        f.solid("Banner", x, y)
    for x, y in [(-5, 152.5), (5, 152.5)]:
        f.loose("Flowers", x, y)
    f.solid("ChampionStatue", -4, 162)
    f.solid("ChampionStatue", 4, 162)
    r.respawn += [(-1, 146), (30, 150), (0, 153.5)]


def build(r):
    r.ground, r.cloud, r.sky = {}, set(), set()
    keep = reserved_cells()
    f = Filler(r, keep)
    # Above the middle band: rock wherever no region has laid its land.
    claimed = (r.land | r.water | r.cave | r.bridge | r.cliff | r.path | r.road | r.beach | r.upper | r.lower
               | r.hole)
    r.rock |= rect(r.I0, r.I1, 100.5, TOP) - claimed
    for region in (duckport, clouds, grand_dojo):
        region(r, f)
    r.blocked |= r.sky
    r.land -= r.rock
    return keep


def paint(r, atlas, layers, mask, tiles):
    """Draws the band's own ground: the named tiles under everything, the clouds' edges over the sky."""
    named = {name: atlas.add(draw(), name) for name, draw in tiles.CITY_GROUND.items()}
    edges = {}
    for c, name in r.ground.items():
        layers["Sand"][c] = named[name]
    for c in r.sky:
        layers["Sand"][c] = named["Sky"]
    for c in r.cloud:
        layers["Sand"][c] = named["Sky"]
        m = mask(c, r.cloud | r.land | r.bridge | r.upper | r.lower)
        if m not in edges:
            edges[m] = atlas.add(tiles.cloud(m), "Cloud")
        layers["Grass"][c] = edges[m]
    rnd = random.Random(17)
    for c in r.ground:
        if r.ground[c] == "Cobble" and rnd.random() < 0.06 and c not in r.road:
            layers["Sand"][c] = named["CobbleWorn"]

"""The middle band of the overworld, above the falls' cliff: Whisperwood past the heavy gate with
Honeybee Glade and the Old Mine above it, the Old Forest Road east to Waterfall Town, the Sunny
Lagoon past the quest treadmill with the Coral Coast above it, Waterfall Town itself with the
Moonlit Orchard and the rope bridge north. Paths are kept clear of anything solid (a duck walks a
path without bumping), trees and rocks fill the rest, and nothing solid covers a cell the world
plan stands something on."""
import random

from towns import rect, reserved_cells

TOP = 100  # the map's top row (the Old Mine's upper gallery)


def column(x, y0, y1):
    return rect(x, x, y0, y1)


def row(y, x0, x1):
    return rect(x0, x1, y, y)


def grown(cells, dx=1, dj=1):
    return {(i + a, j + b) for (i, j) in cells for a in range(-dx, dx + 1) for b in range(-dj, dj + 1)}


class Filler:
    """Places solid scenery where it cannot block a path, a reserved spot or the water's edge."""

    def __init__(self, r, keep):
        self.r, self.keep = r, keep

    def free(self, cells):
        r = self.r
        clear = grown(r.path | r.bridge, 1, 1) | grown(self.keep, 1, 1)
        return not any(c in clear or c in r.water or c in r.cliff or c in r.blocked or c in r.rock
                       or c in r.void or c in r.upper or c in r.lower or c in getattr(r, "steps_gap", ())
                       for c in cells)

    def tree(self, x, y, kind="Tree"):
        j = round(2 * y)
        if self.free({(x, j), (x, j + 1)}):
            self.r.tree(x, y, kind)
            return True
        return False

    def solid(self, sprite, x, y, size=(0, 0), **extra):
        j = round(2 * y)
        cells = {(x + dx, j + dj) for dx in range(-size[0], size[0] + 1) for dj in range(0, size[1] + 1)}
        if self.free(cells):
            self.r.prop(sprite, x, y, [(c[0] - x, c[1] / 2 - y) for c in cells], **extra)
            return True
        return False

    def loose(self, sprite, x, y, **extra):
        """Flat scenery (flowers, shells, mushrooms) the duck walks over."""
        c = (x, round(2 * y))
        if c not in self.keep and c not in self.r.water and c not in self.r.blocked and c not in self.r.rock:
            self.r.prop(sprite, x, y, [], **extra)

    def forest(self, x0, x1, y0, y1, kinds, seed, step=(3, 2.5), chance=0.85):
        rnd = random.Random(seed)
        y = y0
        while y <= y1:
            x = x0 + rnd.randint(0, 2)
            while x <= x1:
                if rnd.random() < chance:
                    self.tree(x, y + rnd.choice((0, 0.5)), rnd.choice(kinds))
                x += step[0] + rnd.randint(-1, 1)
            y += step[1]

    def house(self, sprite, x, door_y):
        """A building whose door cell is (x, door_y): the house stands on the rows above it."""
        cells = {(x + dx, round(2 * (door_y + 0.5)) + dy) for dx in range(-2, 3) for dy in range(0, 4)}
        if cells & self.keep:
            print("house %s at (%s, %s) would cover a reserved cell" % (sprite, x, door_y))
            return
        self.r.house(sprite, x, door_y + 0.5)


def open_cliff(r, x0, x1):
    """A slope through the falls' cliff: walkable land from the lower band to the upper."""
    gap = rect(x0, x1, 28.5, 29.5)
    r.cliff -= gap
    r.land |= gap


def whisperwood(r, f):
    # The trails: the main trail west from the heavy gate, the south trail under the trees, and the
    # ways north to the glade and the forest road.
    r.path |= row(8, -110, -64) | row(-8, -122, -70) | column(-72, -8, 8) | column(-118, -8, 20)
    r.path |= row(8, -118, -112) | column(-79, 0, 7.5) | column(-88, -7.5, -6) | column(-110, -7.5, -4.5)
    r.path |= column(-104, 8.5, 15.5) | column(-100, 8.5, 9.5) | column(-84, 8.5, 14)
    r.path |= column(-78, 8.5, 31) | column(-108, 8.5, 31)
    r.path |= row(24, -107, -93) | column(-92, 8.5, 17.5) | row(20, -118, -112)
    open_cliff(r, -79, -77)
    open_cliff(r, -109, -107)
    # The fallen steps: a rocky bank between the trail north of Lou and the trail under him.
    r.cliff |= column(-93, 18.5, 21.5) | column(-91, 18.5, 21.5)
    r.steps_gap = column(-92, 18.5, 21.5)
    # A secret: a crack in the cliff in the far north-west corner, behind the trees.
    open_cliff(r, -126, -125)
    r.path |= {(-126, 57), (-126, 58), (-126, 59), (-125, 56)}
    # Buildings: the two forest shops and the lumber gym; Granny Gill's cottage.
    f.house("Cabin", -104, 16)
    f.house("Cabin", -112, 8)
    f.house("Cabin", -88, -6)
    f.house("HouseGreen", -114, -4.5)
    # The archery range beside Archer Ash, the boss's camp, the forest's camp fire.
    for x in (-102, -99, -96):
        f.solid("Target", x, 13)
    f.solid("Tent", -121, 22, (1, 1))
    f.solid("CampFire", -115, 22.5)
    f.solid("Tent", -76, -4, (1, 1))
    f.solid("CampFire", -74, -2)
    f.solid("Log", -83, 4.5, (1, 0))
    f.solid("Log", -97, 4, (1, 0))
    for x, y in [(-95, 10.5), (-82, -5), (-115, 3), (-90, 12), (-70, 18), (-106, 26)]:
        f.loose("Mushroom", x, y)
    for x, y in [(-86, 2), (-106, -2), (-74, 12), (-117, 14), (-94, 26.5), (-82, 23)]:
        f.loose("Flowers", x, y)
    f.forest(-126, -66, -9, 27.5, ["Pine", "Tree", "Pine", "TreeAutumn"], 71)
    r.respawn.append((-72, 8))


def glade(r, f):
    r.path |= column(-108, 31, 44) | row(44, -120, -96) | column(-110, 44, 59.5) | column(-100, 44.5, 52)
    r.path |= row(35, -125, -109) | column(-105, 44.5, 47.5)
    # The glade is walled from the forest road by a band of pines.
    for y2 in range(60, 120, 3):
        r.tree(-90, y2 / 2, "Pine")
    r.blocked |= column(-90, 30, 59.5)
    for x, y in [(-117, 40), (-104, 38), (-98, 46), (-116, 52), (-121, 48)]:
        f.solid("Beehive", x, y)
    f.solid("Well", -114, 47, (1, 0))
    for x, y in [(-124, 40), (-119, 38), (-111, 37), (-102, 42), (-96, 40), (-106, 54), (-122, 55), (-113, 50),
                 (-100, 56), (-94, 33), (-118, 32), (-101, 35)]:
        f.loose("Flowers", x, y)
    f.forest(-126, -92, 31, 58.5, ["Tree", "TreeAutumn", "Tree"], 82, step=(5, 3.5), chance=0.6)


def forest_road(r, f):
    r.path |= row(33, -86, -64) | column(-64, 33, 42) | row(42, -64, -26) | column(-40, 38.5, 41.5)
    r.path |= column(-60, 42.5, 45) | column(-45, 42.5, 55) | row(55, -52, -38) | column(-44, 31, 41.5)
    r.path |= column(-70, 33.5, 40)
    # The ledge down into Brawlbury: a little cove in the cliff beside the road's south spur.
    cove = rect(-47, -45, 28.5, 29.5)
    r.cliff -= cove
    r.land |= cove
    r.cliff |= row(30, -47, -45)
    r.path |= column(-45, 28.5, 29.5)
    f.solid("MineCart", -56, 36)
    f.solid("Log", -52, 46, (1, 0))
    f.solid("Tent", -34, 50, (1, 1))
    f.solid("CampFire", -36, 47.5)
    for x, y in [(-74, 36), (-58, 38), (-49, 50), (-30, 38), (-66, 50), (-80, 46)]:
        f.loose("Mushroom", x, y)
    f.forest(-88, -27, 30.5, 58.5, ["Pine", "Tree", "TreeAutumn", "Pine"], 93, step=(3, 2.5), chance=0.8)


def mine(r, f):
    cave = set()
    cave |= rect(-111, -109, 60, 98) | rect(-126, -104, 61.5, 62.5) | rect(-106, -92, 76, 84)
    cave |= rect(-109, -84, 69.5, 70.5) | rect(-94, -84, 67, 73) | rect(-84, -77, 69.5, 70.5)
    cave |= rect(-126, -76, 97.5, 99) | rect(-122, -118, 94, 97.5) | rect(-126, -122, 61.5, 66)
    r.cave |= cave
    r.rock -= cave
    r.path |= column(-110, 60, 98) | row(70, -109, -78) | row(80, -109, -94) | row(98, -125, -77) | row(62, -125, -111)
    r.path |= column(-120, 94.5, 97.5)
    for x, y in [(-104, 82), (-92, 68), (-123, 64.5), (-80, 98.5), (-115, 98.5), (-100, 77)]:
        f.solid("Crystals", x, y)
    f.solid("MineCart", -96, 83)
    f.solid("MineCart", -88, 72)
    f.solid("Lava", -95, 77, (1, 0))
    for x, y in [(-108, 66), (-112, 74), (-108, 88), (-112, 92), (-86, 68), (-124, 66), (-100, 83.5)]:
        f.solid("Stalagmite", x, y)
    r.respawn.append((-110, 62))


def waterfall_town(r, f):
    # The falls' source: a pool at the cliff's lip.
    pool = {(i, j) for (i, j) in rect(-5, 2, 30, 32.5) if ((i + 1.5) / 3.6) ** 2 + ((j / 2 - 30.6) / 2.1) ** 2 <= 1}
    r.water |= pool
    r.land -= pool
    r.path |= row(38, -25, 25) | column(-5, 33, 49) | row(34, -16, 8) | column(0, 49.5, 59.5)
    r.path |= column(-16, 34.5, 37.5) | column(8, 34.5, 37.5) | row(50, -12, 8) | column(-12, 50.5, 51.5)
    r.path |= row(34, 12, 26) | column(18, 34.5, 40.5) | column(-10, 38.5, 42)
    r.road |= set()
    # The west gate from the forest road and the east road's hedge with the orchard gate.
    for y2 in list(range(60, 72, 2)) + list(range(90, 120, 2)):
        r.prop("Hedge", -25, y2 / 2)
    r.blocked |= column(-25, 30, 35.5) | column(-25, 45, 59.5)
    f.house("Inn", -12, 51.5)
    f.house("House", -18, 44)
    f.house("HouseBlue", 6, 44)
    f.house("HouseGreen", -19, 52)
    f.house("HouseBlue", 7, 54)
    f.house("House", 8, 38)
    f.solid("GooseStatue", 4, 48)
    f.solid("Fountain", -9, 46, (1, 1))
    for x, y in [(-8, 35.5), (3, 35.5), (-21, 40)]:
        f.solid("Bench", x, y)
    for x, y in [(-14, 39.5), (-2, 39.5), (10, 39.5), (-6, 52), (4, 52)]:
        f.solid("Lamp", x, y)
    for x, y in [(-22, 36), (-3, 44), (-15, 48), (10, 48), (-22, 55), (3, 57)]:
        f.loose("Flowers", x, y)
    for x, y in [(-6, 30.5), (3, 31.5)]:
        f.loose("Reeds", x, y)
    for x in range(-24, 13, 3):
        f.tree(x, 58.5, "Pine")
    f.forest(-24, -20, 30.5, 58, ["Pine", "Tree"], 101, step=(2, 2.5), chance=0.5)
    r.respawn.append((-5, 38))


def orchard(r, f):
    # Hedged in on three sides; the gate is on the east road.
    for x in range(12, 26):
        if x not in (18, 19):
            r.prop("Hedge", x, 40)
    r.blocked |= (row(40, 12, 25) - row(40, 18, 19)) | column(12, 40.5, 59.5) | column(25, 40.5, 59.5)
    for y2 in range(82, 120, 2):
        r.prop("Hedge", 12, y2 / 2)
        r.prop("Hedge", 25, y2 / 2)
    r.path |= column(18, 40.5, 47.5)
    for x, y in [(16, 43), (21, 43), (16, 51), (20, 51), (16, 58), (21, 58.5), (23, 46), (23, 52)]:
        f.tree(x, y, "AppleTree")
    f.solid("GoldStatuette", 18, 51)
    for x, y in [(14, 50), (22, 50), (14, 42)]:
        f.solid("HangingLight", x, y)


def rope_bridge(r, f):
    # The chasm under the bridge to High Meadow; the meadow itself is not laid out yet.
    chasm = rect(-16, 16, 60, 64)
    r.rock -= chasm
    r.cliff |= chasm
    deck = rect(-2, 1, 59.5, 64.5)
    r.cliff -= deck
    r.bridge |= deck
    landing = rect(-4, 3, 65, 66)
    r.rock -= landing
    r.land |= landing
    r.path |= column(0, 65, 66)
    for x in (-4, -3, 2, 3):
        f.tree(x, 65.5, "Pine")
    f.solid("Sign", -1, 66)


def lagoon(r, f):
    # The beach runs from the sea up to the cliff; the lagoon pool lies in its middle.
    r.beach |= rect(66, 126, -9, 28)
    pool = {(i, j) for (i, j) in rect(88, 109, 18.5, 24) if ((i - 98.5) / 11) ** 2 + ((j / 2 - 21.2) / 2.9) ** 2 <= 1}
    r.water |= pool
    r.land -= pool
    # The jetty the current throws a swimming duck onto.
    r.bridge |= rect(104, 106, 19, 21)
    r.path |= row(8, 64, 118) | column(79, 0.5, 7.5) | column(96, 0.5, 7.5) | column(100, 4.5, 7.5)
    r.path |= column(104, 8.5, 15.5) | column(115, 8.5, 14) | column(118, 8.5, 31) | row(-6, 74, 120)
    r.path |= column(90, -5.5, 7.5) | row(18, 70, 88) | column(70, 8.5, 17.5)
    open_cliff(r, 117, 119)
    f.house("BeachHut", 104, 16)
    f.house("BeachHut", 112, 8)
    f.house("BeachHut", 84, 12)
    f.solid("HouseBoat", 92, 17.5, (1, 0))
    f.solid("RowingBoat", 82, -8.5, (1, 0))
    f.solid("SunkenShip", 122, 20, (1, 1))
    for x, y in [(72, 2), (86, 4), (108, 2), (124, 10), (74, 24), (110, 27), (68, -4), (92, 12), (122, 16),
                 (78, 14), (100, -4), (126, -2)]:
        f.tree(x, y, "Palm")
    for x, y in [(77, -8), (95, -7), (107, -8.5), (124, -7), (88, 24.5), (100, 26), (74, 5), (93, 2.5),
                 (103, 11), (121, 4), (110, 14.5), (80, 22)]:
        f.loose("Shell", x, y)
    for x, y in [(87, 9.5), (108, -4), (76, 16), (119, 21)]:
        f.solid("Rock", x, y)
    f.forest(67, 125, -7, 27, ["Palm"], 121, step=(7, 4.5), chance=0.55)
    r.respawn.append((70, 8))


def coral_coast(r, f):
    r.beach |= rect(66, 126, 28.5, 31) | rect(26, 126, 30, 59.5)
    bay = {(i, j) for (i, j) in rect(50, 78, 40, 55) if ((i - 64) / 14) ** 2 + ((j / 2 - 47.2) / 7) ** 2 <= 1}
    r.water |= bay
    r.land -= bay
    r.path |= row(34, 26, 118) | column(100, 34.5, 39.5) | column(83, 34.5, 36) | column(115, 34.5, 52)
    r.path |= column(45, 34.5, 50) | row(57, 44, 112) | column(82, 34.5, 57) | column(44, 50.5, 57)
    # The ledge down into Dashford: a cove in the cliff beside the road.
    cove = rect(45, 47, 28.5, 29.5)
    r.cliff -= cove
    r.land |= cove
    r.cliff |= row(30, 45, 47)
    f.house("BeachHut", 100, 40)
    f.solid("SunkenShip", 57, 56, (1, 1))
    f.solid("RowingBoat", 76, 56.5, (1, 0))
    f.solid("StoneHead", 121, 42)
    f.solid("StoneHead", 124, 46)
    f.solid("Tent", 108, 48, (1, 1))
    for x, y in [(30, 40), (38, 44), (52, 36), (74, 38), (92, 40), (106, 36), (120, 36), (90, 52), (100, 50),
                 (34, 54), (122, 55), (70, 31), (88, 31), (110, 31)]:
        f.tree(x, y, "Palm")
    for x, y in [(48, 38), (66, 37), (96, 46), (112, 44), (40, 56)]:
        f.loose("Shell", x, y)
    f.forest(26, 40, 40, 58, ["Palm", "Tree"], 111, step=(4, 3.5), chance=0.5)
    f.forest(84, 125, 38, 58, ["Palm"], 131, step=(7, 4.5), chance=0.5)
    for x, y in [(58, 38), (86, 46), (104, 53), (118, 58), (30, 46)]:
        f.solid("Rock", x, y)


def build(r):
    keep = reserved_cells()
    f = Filler(r, keep)
    # Above the cliff: the middle band's land, the mountain wall north of it, the mine inside.
    r.land |= rect(r.I0, r.I1, 30, 59.5)
    r.rock |= rect(r.I0, r.I1, 60, TOP)
    for region in (whisperwood, glade, forest_road, mine, waterfall_town, orchard, rope_bridge, lagoon, coral_coast):
        region(r, f)
    # The mountain's foot: a cliff face along the band's top edge.
    foot = rect(r.I0, r.I1, 60, 60.5) & r.rock
    r.rock -= foot
    r.cliff |= foot
    r.land -= r.rock
    return keep

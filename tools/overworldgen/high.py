"""The high and mountain bands of the overworld, above the middle band's mountain wall: High Meadow
past the rope bridge, Mirror Lake to its west (swimming) and the Windy Chasm to its east (flying),
the Plume Foothills on the lake's north shore with the padlocked gate to Emberdune, Mount Plume's
village, Castle Plume's courtyard, the Crystal Cave under the foothills, and the Emberdune desert
with Cinder Peak's lava-rock steps in the far west. The meadow is walled off from everything north
of it, so only a swim across the lake or a flight over the chasm leads on."""
import json
import os
import random

from middle import Filler, column, row
from towns import WORLD, rect, reserved_cells

TOP = 166  # the map's top row (Cinder Peak's summit)


def carve(r, cells):
    """Open ground out of the mountain's rock."""
    r.rock -= cells
    r.land |= cells
    return cells


def meadow(r, f):
    carve(r, rect(-14, 14, 65, 94))
    # Walls: the meadow's north edge under Mount Plume, and its corners against the lake's north
    # shore and the chasm's north rim.
    r.rock |= row(94.5, -14, 14) | column(-15, 86, 96) | column(15, 75.5, 96)
    r.path |= column(-1, 65, 82) | row(76, -1, 5) | row(80, -13, -2) | row(70, 0, 15) | column(4, 82.5, 90)
    r.path |= row(82, -1, 4)
    f.house("Barn", 5, 76)
    f.solid("HayBale", 9, 74)
    f.solid("HayBale", 1, 73.5)
    for x in range(-6, 12, 2):
        if x not in (4,):
            r.prop("Fence", x, 86.5, [(0, 0)])
    f.solid("Tent", -9, 90, (1, 1))
    f.solid("CampFire", -6, 88.5)
    for x, y in [(-4, 68), (6, 67), (-10, 77), (11, 85), (-3, 88), (3, 92), (-12, 84), (7, 81), (-7, 72),
                 (12, 68), (-1, 91.5), (9, 92)]:
        f.loose("Flowers", x, y)
    for x, y in [(-13, 92), (13, 88), (-5, 93), (11, 93.5)]:
        f.tree(x, y, "Pine")
    for x, y in [(-11, 67), (12, 77), (-6, 84), (8, 66.5), (-12, 88), (2, 89)]:
        f.solid("Bush", x, y)
    for x, y in [(-3, 78), (12, 90), (-10, 71)]:
        f.solid("Rock", x, y)
    f.forest(-13, 13, 66, 93, ["Tree", "TreeAutumn", "Pine"], 151, step=(5, 3.5), chance=0.35)
    r.respawn.append((-1, 72))


def lake(r, f):
    water = rect(-15, -15, 65.5, 85.5) | rect(-20, -15, 62, 65)
    # A lake with a ragged shore: each column's south and north edge wander a little, and the far
    # west end rounds off.
    rnd = random.Random(161)
    south, north = 65.5, 89.5
    for x in range(-73, -15):
        south = min(67.0, max(65.5, south + rnd.choice((-0.5, 0, 0.5))))
        north = min(89.5, max(87.5, north + rnd.choice((-0.5, 0, 0.5))))
        top = 89.5 if -50 <= x <= -38 else north  # the coins' strip of the north shore
        bottom = 65.5 if x > -60 else south
        round_off = max(0, -66 - x) * 0.75
        water |= rect(x, x, bottom + round_off, top - round_off)
    point = rect(-74, -52, 67.5, 72.5) | rect(-74, -55, 63.5, 65) | rect(-62, -55, 65, 67)
    water -= point
    # Where the shore wanders, the lake's bed is meadow grass up to the water.
    banks = rect(-73, -16, 65.5, 89.5) - water - point
    r.rock -= water | point | banks
    r.land |= banks
    r.water |= water
    r.land |= point
    r.beach |= point
    # A ledge under the rope bridge's west end, reached only by swimming.
    ledge = rect(-17, -16, 60.5, 61.5)
    r.cliff -= ledge
    r.rock -= ledge
    r.land |= ledge
    # The mine's east tunnel comes out on Lantern Point.
    tunnel = rect(-76, -75, 69.5, 70.5)
    r.rock -= tunnel
    r.cave |= tunnel
    r.path |= row(70, -76, -58) | column(-58, 68, 69.5)
    # The north shore runs on into the foothills.
    shore = rect(-74, -16, 90, 94.5)
    r.rock -= shore
    r.land |= shore
    r.path |= row(92, -60, -20)
    f.solid("RowingBoat", -54, 66.5, (1, 0))
    f.solid("Lantern", -53, 72)
    f.solid("Lantern", -61, 68)
    for x, y in [(-70, 64), (-66, 65), (-60, 72.5), (-54, 69), (-35, 94), (-25, 90.5)]:
        f.loose("Reeds", x, y)
    for x, y in [(-72, 91), (-66, 93.5), (-48, 94), (-22, 93.5), (-58, 90.5)]:
        f.tree(x, y, "Pine")
    for x, y in [(-44, 94), (-30, 90.5), (-64, 91)]:
        f.loose("Flowers", x, y)


def chasm(r, f):
    south = rect(15, 74, 64, 75)
    north = rect(16, 74, 88.5, 94.5)
    # The chasm's rims are ragged, but straight where the track meets them at x 45.
    rnd = random.Random(171)
    holes = rect(16, 17, 62, 63.5)
    lip, far = 75.5, 88.0
    for x in range(16, 75):
        lip = min(77.0, max(75.5, lip + rnd.choice((-0.5, 0, 0.5))))
        far = min(88.0, max(86.5, far + rnd.choice((-0.5, 0, 0.5))))
        low, high = (75.5, 88.0) if 43 <= x <= 47 else (lip, far)
        holes |= rect(x, x, low, high)
    south |= rect(15, 74, 75.5, 77) - holes
    north |= rect(16, 74, 86.5, 88.5) - holes
    ledge = rect(16, 17, 60.5, 61.5)  # under the rope bridge's east end, reached only by flying
    r.rock -= south | north | holes | ledge
    r.cliff -= ledge | holes
    r.land |= south | north | ledge
    r.hole |= holes
    r.rock |= column(75, 60, 96)
    r.path |= row(70, 15, 45) | column(45, 70.5, 74.5) | row(92, 20, 70) | column(32, 92.5, 96)
    r.path |= column(52, 92.5, 96)
    for x, y in [(22, 68), (40, 66), (60, 72), (70, 66), (50, 65), (27, 73)]:
        f.solid("Rock", x, y)
    for x, y in [(38, 74.5), (58, 74.5), (24, 89), (66, 89)]:
        f.solid("HangingLight", x, y)
    for x, y in [(18, 93.5), (40, 94), (64, 94), (72, 89.5)]:
        f.tree(x, y, "Pine")
    f.solid("Sign", 47, 74.5)


def foothills(r, f):
    carve(r, rect(-74, -21, 95, 107.5))
    # The padlocked gate stands in the one gap of the western ridge.
    r.rock |= column(-75, 90, 108) - {(-75, 202)}
    r.rock.discard((-75, 202))
    r.land.add((-75, 202))
    r.path |= row(101, -75, -60) | column(-60, 92.5, 104) | row(104, -60, -20) | column(-45, 104.5, 108.5)
    r.path |= row(100, -20, -19)
    # The ridge between the foothills and the village, with the foothill road through it.
    r.rock |= column(-20, 95, 108)
    road = rect(-20, -20, 103.5, 104.5)
    r.rock -= road
    r.land |= road
    for x, y in [(-66, 106), (-36, 97), (-52, 97.5), (-30, 107), (-24, 99)]:
        f.tree(x, y, "Pine")
    for x, y in [(-62, 99), (-44, 101), (-26, 106), (-70, 105)]:
        f.solid("Rock", x, y)
    f.solid("MineCart", -48, 107)
    f.solid("Boulder", -56, 102)
    f.solid("Boulder", -33, 102.5)


def village(r, f):
    carve(r, rect(-19, 39, 96.5, 119.5))
    # The wall under the village, broken only where the chasm's north rim climbs into it.
    r.rock |= row(95, -14, 74) | row(95.5, -14, 74) | row(96, -14, 74)
    r.rock -= rect(32, 32, 95, 96) | rect(52, 52, 95, 96)
    r.land |= rect(32, 32, 95, 96) | rect(52, 52, 95, 96)
    r.road |= row(104, -19, 39) | column(8, 96.5, 119.5)  # the totem pole stands beside the crossroads
    r.path |= row(97.5, -19, 39) | column(-5, 104.5, 107) | column(14, 98, 99.5) | column(-15, 104.5, 113)
    r.path |= column(25, 102, 103.5) | column(35, 97.5, 97.5) | row(113, -15, 30) | column(30, 113.5, 115)
    r.path |= row(110, 8, 20) | column(5, 110, 112.5)
    f.house("House", -5, 108)
    f.house("HouseBlue", 14, 100)
    f.house("BeachHut", -15, 114)
    f.house("HouseGreen", 25, 104)
    f.house("Cabin", 35, 98)
    f.solid("ClockTower", 3, 106, (1, 1))
    f.solid("Well", 18, 106.5, (1, 0))
    for x, y in [(-2, 101), (21, 101), (-10, 111)]:
        f.solid("Bench", x, y)
    for x, y in [(-8, 103), (6, 103), (16, 103), (30, 103), (-12, 107), (6, 115)]:
        f.solid("Lamp", x, y)
    for x, y in [(-18, 102), (-17, 108.5), (37, 108), (36, 118), (22, 118), (-18, 118.5), (13, 117.5)]:
        f.tree(x, y, "Pine")
    for x, y in [(-7, 99), (12, 108), (28, 108.5), (-17, 105), (2, 116)]:
        f.loose("Flowers", x, y)
    r.respawn.append((2, 100))


def castle(r, f):
    carve(r, rect(41, 74, 96.5, 119.5))
    r.rock |= column(40, 96.5, 120)
    road = rect(40, 40, 103.5, 104.5)
    r.rock -= road
    r.land |= road
    r.road |= row(104, 40, 58) | column(57, 104.5, 111.5) | column(50, 104.5, 109.5) | column(64, 104.5, 109.5)
    r.road |= row(104, 59, 64)
    r.path |= column(58, 96.5, 97.5) | column(52, 96.5, 103.5) | column(72, 99.5, 112.5)
    r.path |= row(99.5, 58, 71)
    # Three towers, each with its locked door; the curtain wall and the keep behind them.
    f.house("CastleKeep", 50, 110)
    f.house("CastleGatehouse", 57, 112)
    f.house("CastleKeep", 64, 110)
    for x in range(43, 72, 2):
        if x not in (65, 66, 67):
            f.solid("CastleWall", x, 118, (0, 1))
    f.solid("Balloon", 73, 114, (0, 1))
    for x, y in [(46, 106), (68, 106), (45, 114), (70, 116)]:
        f.solid("CherubStatue", x, y)
    for x, y in [(44, 100), (62, 101), (68, 98)]:
        f.loose("Flowers", x, y)
    f.solid("BannerPole", 54, 106)
    f.solid("BannerPole", 61, 106)


def cave(r, f):
    floor = rect(-74, -21, 108.5, 119.5)
    r.rock -= floor
    r.cave |= floor
    # The wall over the foothills with the cave's mouth, and the band of rock between the upper
    # and the lower gallery, open at the east end.
    band = rect(-74, -31, 113, 115)
    r.rock |= band | row(108, -74, -21)
    r.cave -= band | row(108, -74, -21)
    r.rock.discard((-45, 216))
    r.cave.add((-45, 216))
    r.path |= column(-45, 108, 110) | row(110, -73, -23) | column(-25, 110.5, 117.5) | row(117.5, -72, -25)
    r.path |= row(118.5, -73, -72)
    for x, y in [(-66, 112), (-48, 111.5), (-40, 109.5), (-30, 119), (-56, 119), (-68, 116), (-36, 116.5),
                 (-23, 113), (-60, 115.5)]:
        f.solid("Crystals", x, y)
    for x, y in [(-70, 111.5), (-54, 109.5), (-32, 110.5), (-44, 119), (-64, 119.5), (-22, 116)]:
        f.solid("Stalagmite", x, y)
    f.solid("MineCart", -38, 118.5)
    r.respawn.append((-45, 109.5))


def desert(r, f):
    land = carve(r, rect(-126, -76, 101, 139))
    r.beach |= land
    r.path |= row(101, -80, -76) | column(-80, 101.5, 120) | row(120, -110, -80) | column(-98, 110.5, 139)
    r.path |= row(125, -98, -80) | row(130, -120, -98)
    r.path -= {(-100, 240)}  # the totem pole's own cell
    rnd = random.Random(261)
    for _ in range(38):
        x, y = rnd.randint(-125, -78), rnd.randint(203, 277) / 2
        f.solid("Cactus", x, y)
    for x, y in [(-92, 110), (-118, 118), (-108, 132)]:
        f.solid("StoneHead", x, y)
    f.solid("Tent", -104, 112, (1, 1))
    f.solid("CampFire", -97, 113)
    f.solid("Bones", -86, 134)
    f.solid("Bones", -122, 108)
    for x, y in [(-88, 105), (-112, 125), (-94, 136), (-120, 104)]:
        f.loose("Shell", x, y)
    r.respawn.append((-80, 108))


def cinder_peak(r, f):
    land = carve(r, rect(-126, -76, 141, 165.5))
    r.beach |= land
    r.ash |= land
    # The lava-rock steps from the desert up to the peak's slopes, one column of them each side.
    face = rect(-126, -76, 139.5, 140.5)
    r.rock -= face
    r.cliff |= face
    for x in (-100, -86):
        r.cliff -= {(x, 279), (x, 280), (x, 281)}
        r.lower |= {(x, 279), (x, 281)}
        r.upper.add((x, 280))
    r.path |= column(-100, 141.5, 155) | row(150, -100, -85) | row(158, -110, -88) | column(-110, 158.5, 164)
    r.path |= row(145, -120, -100)
    f.solid("Volcano", -104, 160.5, (3, 2))
    for x, y in [(-118, 150), (-92, 146), (-82, 160), (-122, 160), (-108, 148)]:
        f.solid("Lava", x, y, (1, 0))
    for x, y in [(-114, 156), (-96, 162), (-80, 145), (-124, 146), (-90, 154)]:
        f.solid("LavaRock", x, y)
    f.solid("CampFire", -88, 151.5)
    rnd = random.Random(271)
    for _ in range(30):
        f.solid("LavaRock", rnd.randint(-125, -77), rnd.randint(283, 330) / 2)
    for _ in range(6):
        f.solid("Lava", rnd.randint(-124, -78), rnd.randint(284, 328) / 2, (1, 0))


def duckport_landing(r):
    """The cave's exit shaft comes up here in Duckport; the city itself is laid out around it."""
    landing = rect(-32, -28, 123, 125)
    r.rock -= landing
    r.land |= landing


def shallows_without_shore(r, water):
    """Water at the foot of a rock wall has no beach to wade from: solid to every duck (a swimmer
    keeps to the open water beside it)."""
    dry = (r.land | r.cave) - r.rock - r.cliff
    out = set()
    for (i, j) in water:
        near = {(i + a, j + b) for a in (-1, 0, 1) for b in (-1, 0, 1)}
        if near <= r.water:
            continue  # open water
        if not near & dry:
            out.add((i, j))
    return out


def build(r):
    keep = reserved_cells()
    with open(os.path.join(WORLD, "totems.json")) as f:
        keep |= {(round(t["position"][0]), round(2 * t["position"][1])) for t in json.load(f)["totems"]}
    f = Filler(r, keep)
    r.rock |= rect(r.I0, r.I1, 100.5, TOP)
    for region in (meadow, lake, chasm, foothills, village, castle, cave, desert, cinder_peak):
        region(r, f)
    duckport_landing(r)
    r.land -= r.rock
    high_water = {c for c in r.water if c[1] >= 120}
    r.blocked |= shallows_without_shore(r, high_water)
    return keep

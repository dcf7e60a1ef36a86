"""The overworld tileset: 128 x 64 px cells drawn as SVG in the duck's cartoon style.

Edge tiles come in 47 forms, one per set of same-kind neighbours (north 1, east 2, south 4,
west 8, and the diagonals between two of them): a side with a neighbour runs on past the cell's border into the atlas spacing, a side
without one is drawn in from the border with an outline and rounded corners.
"""
import random

TW, TH = 128, 64
SPACING, MARGIN = 16, 8
COLUMNS = 8
INK = "#3a2a24"

N, E, S, W = 1, 2, 4, 8


class Atlas:
    def __init__(self):
        self.tiles = []  # (svg body, type name, properties)

    def add(self, body, kind, props=None):
        self.tiles.append((body, kind, props or {}))
        return len(self.tiles) - 1

    def origin(self, index):
        col, row = index % COLUMNS, index // COLUMNS
        return MARGIN + col * (TW + SPACING), MARGIN + row * (TH + SPACING)

    def size(self):
        rows = (len(self.tiles) + COLUMNS - 1) // COLUMNS
        return MARGIN * 2 + COLUMNS * TW + (COLUMNS - 1) * SPACING, MARGIN * 2 + rows * TH + (rows - 1) * SPACING

    def svg(self):
        w, h = self.size()
        parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
        for i, (body, _, _) in enumerate(self.tiles):
            ox, oy = self.origin(i)
            parts.append('<g transform="translate(%d %d)">%s</g>' % (ox, oy, body))
        parts.append("</svg>")
        return "\n".join(parts)


NE, SE, SW, NW = 16, 32, 64, 128


def canonical(mask):
    """Drops the diagonal bits that cannot change the shape (those without both sides beside them)."""
    for diag, a, b in ((NE, N, E), (SE, S, E), (SW, S, W), (NW, N, W)):
        if not (mask & a and mask & b):
            mask &= ~diag
    return mask


def blob_path(mask, inset_x, inset_y, radius_x, radius_y, overflow=8):
    """A cell-filling shape that runs past the border towards neighbours, rounds free corners and
    cuts a rounded notch where two neighbours meet round a missing diagonal."""
    o, ix, iy, rx, ry = overflow, inset_x, inset_y, radius_x, radius_y
    cx, cy = ix * 0.7, iy * 0.7  # inner (concave) corner radii
    left = -o if mask & W else ix
    right = TW + o if mask & E else TW - ix
    top = -o if mask & N else iy
    bottom = TH + o if mask & S else TH - iy
    pts = []

    def corner(a, b, diag, convex, straight, concave):
        if not (mask & a) and not (mask & b):
            pts.extend(convex)
        elif mask & a and mask & b and not (mask & diag):
            pts.extend(concave)
        else:
            pts.extend(straight)

    corner(N, E, NE,
           [("L", right - rx, top), ("A", rx, ry, 1, right, top + ry)], [("L", right, top)],
           [("L", TW - ix, -o), ("L", TW - ix, iy - cy), ("A", cx, cy, 0, TW - ix + cx, iy), ("L", TW + o, iy)])
    corner(S, E, SE,
           [("L", right, bottom - ry), ("A", rx, ry, 1, right - rx, bottom)], [("L", right, bottom)],
           [("L", TW + o, TH - iy), ("L", TW - ix + cx, TH - iy), ("A", cx, cy, 0, TW - ix, TH - iy + cy),
            ("L", TW - ix, TH + o)])
    corner(S, W, SW,
           [("L", left + rx, bottom), ("A", rx, ry, 1, left, bottom - ry)], [("L", left, bottom)],
           [("L", ix, TH + o), ("L", ix, TH - iy + cy), ("A", cx, cy, 0, ix - cx, TH - iy), ("L", -o, TH - iy)])
    corner(N, W, NW,
           [("L", left, top + ry), ("A", rx, ry, 1, left + rx, top)], [("L", left, top)],
           [("L", -o, iy), ("L", ix - cx, iy), ("A", cx, cy, 0, ix, iy - cy), ("L", ix, -o)])
    d = []
    for k, p in enumerate(pts):
        if p[0] == "L":
            d.append("%s %.1f %.1f" % ("M" if k == 0 else "L", p[1], p[2]))
        else:
            d.append("A %.1f %.1f 0 0 %d %.1f %.1f" % p[1:])
    if pts[0][0] == "A":
        raise ValueError("a shape must start with a line")
    d.append("Z")
    return " ".join(d)


def sand():
    rnd = random.Random(3)
    dots = "".join('<ellipse cx="%d" cy="%d" rx="3" ry="1.6" style="fill:#e2c07f"/>' % (rnd.randint(8, 120), rnd.randint(6, 58))
                   for _ in range(5))
    return '<rect x="-8" y="-8" width="%d" height="%d" style="fill:#f3d9a0"/>%s' % (TW + 16, TH + 16, dots)


def grass(mask, variant=0):
    rnd = random.Random(100 + mask * 7 + variant)
    body = ['<path d="%s" style="fill:#8fd16a;stroke:#4f8f3a;stroke-width:4;stroke-linejoin:round"/>' %
            blob_path(mask, 12, 8, 18, 11)]
    # a soft lower shade where the grass falls off to the sand
    if not mask & S:
        body.append('<path d="M 16 %d Q 64 %d 112 %d" style="fill:none;stroke:#74b955;stroke-width:4;stroke-linecap:round"/>'
                    % (TH - 14, TH - 10, TH - 14))
    tufts = 2 if variant == 0 else 3
    for _ in range(tufts):
        x, y = rnd.randint(22, 104), rnd.randint(16, 46)
        body.append('<path d="M %d %d l 4 -8 l 3 8 l 4 -6 l 2 6" style="fill:none;stroke:#6cb04f;stroke-width:2.6;'
                    'stroke-linecap:round;stroke-linejoin:round"/>' % (x, y))
    if variant == 1:
        for _ in range(3):
            x, y = rnd.randint(20, 108), rnd.randint(14, 50)
            colour = rnd.choice(["#ffffff", "#ffd94a", "#ff9ec0"])
            body.append('<circle cx="%d" cy="%d" r="4" style="fill:%s;stroke:%s;stroke-width:1.6"/>'
                        '<circle cx="%d" cy="%d" r="1.6" style="fill:#f5a623"/>' % (x, y, colour, INK, x, y))
    if variant == 2:
        x, y = rnd.randint(30, 90), rnd.randint(20, 40)
        body.append('<ellipse cx="%d" cy="%d" rx="14" ry="7" style="fill:#7cc25a"/>' % (x, y))
    return "".join(body)


def shore():
    return ('<ellipse cx="34" cy="40" rx="4" ry="2.2" style="fill:#e6c489"/>'
            '<ellipse cx="92" cy="22" rx="3" ry="1.8" style="fill:#e6c489"/>')


def deep_water(mask):
    rnd = random.Random(200 + mask)
    body = ['<path d="%s" style="fill:#4fb3e0;stroke:#ffffff;stroke-width:5;stroke-linejoin:round"/>' %
            blob_path(mask, 10, 6, 20, 11),
            '<path d="%s" style="fill:none;stroke:#2e86b8;stroke-width:2;stroke-linejoin:round;opacity:0.5"/>' %
            blob_path(mask, 16, 10, 16, 9)]
    for _ in range(2):
        x, y = rnd.randint(24, 92), rnd.randint(18, 44)
        body.append('<path d="M %d %d q 6 -5 12 0 q 6 5 12 0" style="fill:none;stroke:#a9e2f7;stroke-width:2.6;'
                    'stroke-linecap:round"/>' % (x, y))
    return "".join(body)


def dirt_path(mask):
    rnd = random.Random(300 + mask)
    body = ['<path d="%s" style="fill:#e3b97e;stroke:#a8773f;stroke-width:3.5;stroke-linejoin:round"/>' %
            blob_path(mask, 16, 10, 18, 10)]
    for _ in range(3):
        x, y = rnd.randint(24, 104), rnd.randint(16, 48)
        body.append('<ellipse cx="%d" cy="%d" rx="4" ry="2.5" style="fill:#c9985c"/>' % (x, y))
    return "".join(body)


def road(part):
    body = ['<rect x="-8" y="-8" width="%d" height="%d" style="fill:#80838c"/>' % (TW + 16, TH + 16)]
    if part == "top":
        body.append('<rect x="-8" y="0" width="%d" height="12" style="fill:#c9c9c9;stroke:%s;stroke-width:2.5"/>' % (TW + 16, INK))
    if part == "bottom":
        body.append('<rect x="-8" y="%d" width="%d" height="12" style="fill:#c9c9c9;stroke:%s;stroke-width:2.5"/>' % (TH - 12, TW + 16, INK))
    if part == "middle":
        body.append('<rect x="20" y="%d" width="56" height="7" rx="3" style="fill:#f7f1d9"/>' % (TH - 4))
    return "".join(body)


def bridge(part):
    body = ['<rect x="%d" y="-8" width="%d" height="%d" style="fill:#c98b4f"/>' %
            (10 if part == "left" else -8, TW + (8 if part == "left" else 16) - (10 if part == "right" else 0), TH + 16)]
    for y in (8, 24, 40, 56):
        body.append('<path d="M -8 %d L %d %d" style="stroke:#8a5a2f;stroke-width:2.5"/>' % (y, TW + 8, y))
    if part == "left":
        body.append('<rect x="4" y="-8" width="14" height="%d" style="fill:#a86d3a;stroke:%s;stroke-width:3"/>' % (TH + 16, INK))
        body.append('<circle cx="11" cy="32" r="4" style="fill:#7a4a24"/>')
    if part == "right":
        body.append('<rect x="%d" y="-8" width="14" height="%d" style="fill:#a86d3a;stroke:%s;stroke-width:3"/>' % (TW - 18, TH + 16, INK))
        body.append('<circle cx="%d" cy="32" r="4" style="fill:#7a4a24"/>' % (TW - 11))
    return "".join(body)


def cliff(top):
    body = ['<rect x="-8" y="-8" width="%d" height="%d" style="fill:#a8917a"/>' % (TW + 16, TH + 16),
            '<path d="M -8 30 Q 40 24 70 32 T 136 28" style="fill:none;stroke:#86705c;stroke-width:3"/>',
            '<path d="M 20 50 l 16 -6 M 84 54 l 18 -5" style="stroke:#86705c;stroke-width:3;stroke-linecap:round"/>']
    if top:
        body.append('<path d="M -8 -8 L 136 -8 L 136 14 Q 100 22 64 15 Q 28 8 -8 16 Z" style="fill:#8fd16a;stroke:#4f8f3a;stroke-width:3.5"/>')
    return "".join(body)


def step(upper):
    colour = "#d8d1c4" if upper else "#c4bcae"
    return ('<rect x="10" y="8" width="108" height="48" rx="10" style="fill:%s;stroke:%s;stroke-width:3.5"/>'
            '<path d="M 22 18 L 104 18" style="stroke:#ffffff;stroke-width:3;stroke-linecap:round;opacity:0.6"/>' % (colour, INK))


def hole():
    return '<ellipse cx="64" cy="34" rx="50" ry="24" style="fill:#2b2320;stroke:%s;stroke-width:4"/>' % INK


def blocker():
    return '<rect x="0" y="0" width="%d" height="%d" style="fill:#ff00ff;opacity:0.4"/>' % (TW, TH)


def cave_floor():
    rnd = random.Random(11)
    dots = "".join('<ellipse cx="%d" cy="%d" rx="5" ry="2.6" style="fill:#5a5060"/>' % (rnd.randint(10, 118), rnd.randint(8, 56))
                   for _ in range(4))
    return '<rect x="-8" y="-8" width="%d" height="%d" style="fill:#6e6476"/>%s' % (TW + 16, TH + 16, dots)


def rock_wall():
    return ('<rect x="-8" y="-8" width="%d" height="%d" style="fill:#8f8578"/>'
            '<path d="M -8 20 L 40 12 L 84 26 L 136 16" style="fill:none;stroke:#756b60;stroke-width:4"/>'
            '<path d="M 10 48 L 52 40 M 76 52 L 120 44" style="stroke:#756b60;stroke-width:4;stroke-linecap:round"/>' % (TW + 16, TH + 16))


# --- Tiles of the high and mountain bands (referenced by name) ---

def ash():
    """Cinder Peak's ground: dark volcanic grit with a few glowing specks."""
    rnd = random.Random(17)
    grit = "".join('<ellipse cx="%d" cy="%d" rx="4" ry="2" style="fill:#5c4c4c"/>' % (rnd.randint(8, 120), rnd.randint(6, 58))
                   for _ in range(5))
    glow = '<circle cx="%d" cy="%d" r="2.4" style="fill:#ff8a2a"/>' % (rnd.randint(20, 108), rnd.randint(12, 52))
    return '<rect x="-8" y="-8" width="%d" height="%d" style="fill:#74625e"/>%s%s' % (TW + 16, TH + 16, grit, glow)


def chasm(variant):
    """The Windy Chasm's depths: a dark drop with a wisp of wind blowing across it."""
    rnd = random.Random(40 + variant)
    y = rnd.randint(16, 48)
    wisp = ('<path d="M %d %d q 18 -8 36 0 t 36 0" style="fill:none;stroke:#6a5e66;stroke-width:3;'
            'stroke-linecap:round;opacity:0.7"/>' % (rnd.randint(6, 40), y)) if variant else ""
    return ('<rect x="-8" y="-8" width="%d" height="%d" style="fill:#2b2326"/>'
            '<rect x="-8" y="20" width="%d" height="16" style="fill:#332a2e"/>%s' % (TW + 16, TH + 16, TW + 16, wisp))


# ------------------------------------------------------------------------------------------------------
# The city band and the top (city.py): paving, the dojo's flagstones, the plaza, the sky and the clouds.
# Referenced by name through CITY_GROUND; the cloud edges are drawn per neighbourhood like the grass.


def _paving(base, seam, seed, worn=False, w=32, h=16):
    rnd = random.Random(seed)
    body = ['<rect x="-8" y="-8" width="%d" height="%d" style="fill:%s"/>' % (TW + 16, TH + 16, base)]
    for row, y in enumerate(range(0, TH, h)):
        shift = (w // 2) * (row % 2)
        for x in range(-shift, TW, w):
            tone = rnd.choice(["#ffffff", "#000000"])
            body.append('<rect x="%d" y="%d" width="%d" height="%d" rx="4" style="fill:%s;opacity:%.2f;stroke:%s;'
                        'stroke-width:2"/>' % (x + 1, y + 1, w - 2, h - 2, tone, rnd.uniform(0.03, 0.09), seam))
    if worn:
        body.append('<ellipse cx="%d" cy="%d" rx="18" ry="7" style="fill:%s;opacity:0.35"/>'
                    % (rnd.randint(30, 98), rnd.randint(20, 44), seam))
    return "".join(body)


def cobble():
    return _paving("#c9c2b8", "#a39a8e", 41)


def cobble_worn():
    return _paving("#c9c2b8", "#a39a8e", 43, worn=True)


def terrace():
    return _paving("#d9c8e6", "#ad98c0", 47, w=64, h=32)


def flagstone():
    return _paving("#cfc8b0", "#9f987f", 53, w=64, h=32)


def plaza_tile():
    body = _paving("#efe0b0", "#c7ad6a", 59, w=64, h=32)
    return body + '<circle cx="64" cy="32" r="6" style="fill:#e7c35a;opacity:0.6"/>'


def sky():
    rnd = random.Random(61)
    body = ['<rect x="-8" y="-8" width="%d" height="%d" style="fill:#9fd8f5"/>' % (TW + 16, TH + 16)]
    for _ in range(2):
        x, y = rnd.randint(10, 110), rnd.randint(10, 54)
        body.append('<path d="M %d %d q 8 -3 16 0" style="fill:none;stroke:#c9ecfb;stroke-width:3;stroke-linecap:round"/>'
                    % (x, y))
    return "".join(body)


def cloud_fill():
    return '<rect x="-8" y="-8" width="%d" height="%d" style="fill:#fbfdff"/>' % (TW + 16, TH + 16)


def cloud(mask):
    rnd = random.Random(400 + mask)
    body = ['<path d="%s" style="fill:#fbfdff;stroke:#b8d3e6;stroke-width:5;stroke-linejoin:round"/>' %
            blob_path(mask, 12, 8, 22, 13)]
    if not mask & S:
        body.append('<path d="M 18 %d Q 64 %d 110 %d" style="fill:none;stroke:#dbe9f4;stroke-width:5;stroke-linecap:round"/>'
                    % (TH - 14, TH - 9, TH - 14))
    x, y = rnd.randint(28, 96), rnd.randint(18, 44)
    body.append('<ellipse cx="%d" cy="%d" rx="12" ry="5" style="fill:#eef5fb"/>' % (x, y))
    return "".join(body)


CITY_GROUND = {"Cobble": cobble, "CobbleWorn": cobble_worn, "Terrace": terrace, "Flagstone": flagstone,
               "PlazaTile": plaza_tile, "Sky": sky, "CloudFill": cloud_fill}

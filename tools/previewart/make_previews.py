#!/usr/bin/env python3
"""Draws the arcade cabinet's training previews (880 x 280) and the arcade's intro picture.

Each preview is a small scene of its training with the game's own duck in it: the duck's body, eye,
beak, leg and foot sprites (written by tools/duckart) are copied in as groups and recoloured, so the
previews follow the duck's art. Run from the repository root:

    python3 tools/previewart/make_previews.py
"""
import json
import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "Sprites", "Training", "Previews")
W, H = 880, 280
INK = "#3a2a24"

_holder = json.load(open(os.path.join(ASSETS, "Vavo", "VavoGraphicsHolder.json")))
_rig = _holder["rig"]


def _inner(path):
    text = open(os.path.join(ASSETS, path)).read()
    return re.sub(r"^<svg[^>]*>|</svg>\s*$", "", text.strip()).strip()


def _part(name):
    for p in _rig["parts"]:
        if p["name"] == name:
            return p
    raise KeyError(name)


def _pose_position(part, pose):
    for e in _rig["poses"][pose]:
        if e["part"] == part and "position" in e:
            return e["position"]
    return _part(part)["position"]


def _rig_position(part, pose):
    x = y = 0.0
    name = part
    while name:
        p = _pose_position(name, pose)
        x += p[0]
        y += p[1]
        name = _part(name)["parent"]
    return x, y


def _recolour(svg, colours):
    for old, new in colours.items():
        svg = svg.replace('"%s"' % old, '"%s"' % new)
    return svg


def _shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * f))) for c in (r, g, b))


def duck(x, y, size=1.0, body="#ffdb3d", angle=0.0, flip=False, legs=True, eye="#3f8fd8"):
    """The side-view duck standing with its feet at (x, y); size 1 is about 100 px tall."""
    s = 34.0 * size  # preview pixels per rig unit
    sprite = lambda ref: (_inner(ref["file"]), ref["pivot"])
    parts = []
    if legs:
        limbs = _rig["limbSprites"]["side"]
        parts.append(("frontLeg", sprite(limbs["frontLeg"]), {}))
        parts.append(("frontFoot", sprite(limbs["frontFoot"]), {}))
    parts.append(("body", sprite(_holder["bodySide"]), {"#ffffff": body, "#dedede": _shade(body, 0.85)}))
    parts.append(("eyeBottom", sprite(_holder["eyeBottomSide"][0]), {}))
    parts.append(("eyeTop", sprite(_holder["eyeTopSide"][0]), {"#8c8c8c": eye, "#cfcfcf": _shade(eye, 1.35)}))
    parts.append(("beak", sprite(_holder["beakSide"]), {}))
    feet_y = _rig_position("frontFoot", "side")[1] - 0.25
    out = []
    for name, (svg, pivot), colours in parts:
        px, py = _rig_position(name, "side")
        out.append('<g transform="translate(%.2f %.2f) scale(%.4f) translate(%.2f %.2f)">%s</g>' %
                   (px * s, -(py - feet_y) * s, s / 100.0, -pivot[0], -pivot[1], _recolour(svg, colours)))
    mirror = " scale(-1 1)" if flip else ""
    return '<g transform="translate(%.1f %.1f) rotate(%.1f)%s">%s</g>' % (x, y, angle, mirror, "".join(out))


def rect(x, y, w, h, fill, rx=0, stroke=True, opacity=1.0):
    line = ";stroke:%s;stroke-width:4;stroke-linejoin:round" % INK if stroke else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" style="fill:%s%s;opacity:%g"/>' % (
        x, y, w, h, rx, fill, line, opacity)


def circle(cx, cy, r, fill, stroke=True, opacity=1.0):
    line = ";stroke:%s;stroke-width:4" % INK if stroke else ""
    return '<circle cx="%g" cy="%g" r="%g" style="fill:%s%s;opacity:%g"/>' % (cx, cy, r, fill, line, opacity)


def path(d, fill, stroke=True, width=4, opacity=1.0):
    line = ";stroke:%s;stroke-width:%g;stroke-linejoin:round;stroke-linecap:round" % (INK, width) if stroke else ""
    return '<path d="%s" style="fill:%s%s;opacity:%g"/>' % (d, fill, line, opacity)


def sky(top="#9fd8f5", sun=True):
    parts = [rect(0, 0, W, H, top, stroke=False)]
    if sun:
        parts.append(circle(770, 58, 34, "#fff3a0", stroke=False))
    for cx, cy, k in ((140, 60, 1.0), (470, 42, 0.8)):
        parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" style="fill:#ffffff;opacity:0.9"/>' %
                     (cx, cy, 58 * k, 18 * k))
        parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" style="fill:#ffffff;opacity:0.9"/>' %
                     (cx + 30 * k, cy - 10 * k, 36 * k, 16 * k))
    return "".join(parts)


def hills(y=205, colour="#7cc36a", far="#a8d98f"):
    return (path("M 0 %g Q 180 %g 380 %g T 880 %g L 880 280 L 0 280 Z" % (y - 30, y - 70, y - 30, y - 40),
                 far, stroke=False) +
            path("M 0 %g Q 220 %g 440 %g T 880 %g L 880 280 L 0 280 Z" % (y, y - 30, y, y - 10), colour,
                 stroke=False))


def coin(cx, cy, r=13):
    return circle(cx, cy, r, "#f9d649") + circle(cx, cy, r * 0.45, "#ffe98a", stroke=False)


def spike_ball(cx, cy, r=18, colour="#7d7f8c"):
    pts = []
    for k in range(16):
        a = math.pi * 2 * k / 16
        rr = r * (1.45 if k % 2 == 0 else 1.0)
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return path("M " + " L ".join(pts) + " Z", colour) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.25, "#ffffff",
                                                            stroke=False, opacity=0.5)


def water(y, colour="#2e7fd6", opacity=1.0):
    wave = "M 0 %g" % y + "".join(" Q %g %g %g %g T %g %g" % (x + 27, y - 10, x + 55, y, x + 110, y)
                                  for x in range(0, W, 110))
    return path(wave + " L 880 280 L 0 280 Z", colour, stroke=False, opacity=opacity) + path(
        wave, "none", stroke=True, width=3, opacity=0.35)


def bubbles(points):
    return "".join(circle(x, y, r, "#ffffff", stroke=False, opacity=0.55) for x, y, r in points)


def svg(*parts):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H) +
            "".join(parts) + "</svg>\n")


# --- The trainings ---------------------------------------------------------------------------

def speed_beginner():
    lanes = [rect(0, 130 + 36 * k, W, 36, "#e07b4f" if k % 2 else "#d86e43", stroke=False) for k in range(4)]
    lines = [rect(0, 128 + 36 * k, W, 4, "#ffffff", stroke=False, opacity=0.8) for k in range(5)]
    crates = [rect(x, 130 + 36 * lane - 24, 40, 40, "#c68a4a", rx=4) for x, lane in ((520, 1), (700, 3), (380, 2))]
    return svg(sky(), hills(140), *lanes, *lines, *crates, duck(250, 196, 0.95, angle=-6),
               coin(620, 150), coin(660, 150))


def speed_pro():
    roofs = [(0, 190, 250), (320, 170, 230), (630, 200, 250)]
    parts = [rect(0, 0, W, H, "#f2a86b", stroke=False), circle(700, 90, 46, "#ffd98a", stroke=False)]
    for x, y, w in ((60, 120, 60), (200, 100, 50), (460, 110, 70), (780, 95, 60)):
        parts.append(rect(x, y, w, H - y, "#b56a5a", stroke=False, opacity=0.6))
    for x, y, w in roofs:
        parts.append(rect(x, y, w, H - y + 10, "#7a5470"))
        parts.append(rect(x - 8, y - 12, w + 16, 16, "#5a3b54", rx=4))
        for wx in range(x + 24, x + w - 30, 56):
            parts.append(rect(wx, y + 30, 26, 34, "#ffd98a", rx=3))
    return svg(*parts, duck(400, 158, 0.9, angle=-8), coin(500, 110), coin(540, 100))


def swimming_beginner():
    kelp = [path("M %g 280 Q %g 230 %g 200 T %g 150" % (x, x - 18, x, x + 10), "none", width=9)
            for x in (120, 600, 780)]
    kelp_green = ''.join('<path d="M %g 280 Q %g 230 %g 200 T %g 150" style="fill:none;stroke:#3e9a5a;'
                         'stroke-width:6;stroke-linecap:round"/>' % (x, x - 18, x, x + 10) for x in (120, 600, 780))
    # The duck floats with its body in the water: the surface is drawn again, see-through, over it.
    return svg(sky(), water(150), *kelp, kelp_green, duck(380, 204, 1.0, legs=False),
               water(172, opacity=0.55), bubbles([(470, 220, 8), (490, 244, 5), (300, 236, 6)]),
               coin(560, 110), coin(600, 110))


def swimming_pro():
    parts = [rect(0, 0, W, H, "#1d4f8f", stroke=False), rect(0, 0, W, 40, "#2e7fd6", stroke=False)]
    for x in range(0, W, 70):
        parts.append(path("M %g 0 L %g 280 L %g 280 L %g 0 Z" % (x, x + 60, x + 85, x + 25), "#ffffff",
                          stroke=False, opacity=0.05))
    parts.append(rect(0, 250, W, 30, "#d9c08a", stroke=False))
    parts += [spike_ball(x, y, 16, "#3a3f4f") for x, y in ((620, 90), (730, 190), (180, 210))]
    return svg(*parts, duck(400, 170, 1.0, angle=-28, legs=False),
               bubbles([(300, 190, 9), (270, 205, 6), (245, 215, 4)]))


def flying_beginner():
    pads = [rect(x, 226, 120, 18, c, rx=8) for x, c in ((60, "#ff8c2e"), (300, "#5bc25a"), (560, "#ff8c2e"),
                                                         (760, "#b46bd6"))]
    trail = ''.join(circle(180 + 40 * k, 200 - 28 * k + 3 * k * k, 4, "#ffffff", stroke=False, opacity=0.7)
                    for k in range(5))
    return svg(sky(), hills(235), *pads, trail, duck(420, 120, 0.95, angle=-18, legs=False),
               coin(560, 70), coin(600, 84), coin(640, 102))


def flying_pro():
    cannon = path("M 120 210 L 200 150 L 222 176 L 146 232 Z", "#4d4f5c") + circle(140, 226, 24, "#6b4a32")
    return svg(sky(), hills(225), rect(0, 232, W, 48, "#8a6a4a", stroke=False), cannon,
               '<path d="M 230 150 Q 330 60 470 80" style="fill:none;stroke:#ffffff;stroke-width:6;'
               'stroke-dasharray:14 12;opacity:0.8"/>',
               duck(520, 110, 0.9, angle=24, legs=False), rect(690, 120, 60, 60, "#4d4f5c", rx=10),
               circle(720, 150, 14, "#2b2b33", stroke=False))


def jumping_beginner():
    parts = [rect(0, 0, W, H, "#c7e3f2", stroke=False), rect(200, 0, 480, H, "#e9d3b0")]
    for y in (60, 150, 240):
        parts.append(rect(200, y, 480, 16, "#9a6b4a"))
    parts.append(rect(420, 150, 90, 16, "#e9d3b0", stroke=False, opacity=1))  # a gap to jump through
    parts += [rect(260, 90, 50, 44, "#9fd8f5"), rect(560, 180, 50, 44, "#9fd8f5")]
    parts += [spike_ball(620, 50, 8, "#7d7f8c")]
    return svg(*parts, duck(470, 130, 0.75, angle=-8, legs=False), coin(300, 216))


def jumping_pro():
    parts = [rect(0, 0, W, H, "#bfe6f7", stroke=False)]
    for y, gap in ((80, 360), (170, 560), (260, 240)):
        parts.append(rect(0, y, W, 16, "#9a6b4a"))
        parts.append(rect(gap, y - 6, 90, 28, "#bfeaff"))
        parts.append(path("M %g %g L %g %g" % (gap + 20, y, gap + 50, y + 14), "none", width=3))
    return svg(*parts, duck(440, 164, 0.8, angle=-10), bubbles([(400, 150, 5), (380, 140, 4)]),
               coin(720, 140))


def strength_beginner():
    tray = rect(330, 150, 140, 12, "#b0b0b8", rx=4)
    stack = [rect(350, 122, 100, 28, "#e0a060", rx=6), rect(360, 96, 80, 26, "#f2d27a", rx=6),
             rect(355, 70, 90, 26, "#8fc96a", rx=6)]
    falling = [rect(610, 40, 80, 26, "#e07b9a", rx=6), spike_ball(200, 60, 16)]
    return svg(sky(), hills(230), rect(0, 238, W, 42, "#8a6a4a", stroke=False), duck(400, 240, 0.8),
               tray, *stack, *falling, coin(760, 90))


def strength_pro():
    counter = rect(0, 230, W, 50, "#c9a27a", stroke=False)
    items = [circle(560, 90, 26, "#e8473c"), path("M 660 150 L 720 130 L 730 160 L 670 176 Z", "#f2d27a"),
             circle(760, 70, 22, "#8fc96a")]
    knife = path("M 330 120 L 420 80 L 428 92 L 338 132 Z", "#e8e8f0")
    return svg(rect(0, 0, W, H, "#f6e3c4", stroke=False), rect(0, 0, W, 60, "#e6c9a0", stroke=False), counter,
               duck(300, 232, 0.95), knife, *items,
               path("M 540 70 L 580 110", "none", width=3))


def health_beginner():
    target = (circle(680, 90, 46, "#ffffff") + circle(680, 90, 32, "#e8473c") + circle(680, 90, 18, "#ffffff") +
              circle(680, 90, 7, "#e8473c"))
    fork = path("M 520 150 L 600 110", "none", width=6) + path("M 600 110 L 618 96 M 600 110 L 614 116", "none",
                                                                 width=4)
    return svg(sky(), hills(230), rect(0, 238, W, 42, "#8a6a4a", stroke=False), target, fork,
               duck(420, 240, 0.9), coin(250, 120))


def health_pro():
    ground = path("M 0 210 Q 200 160 420 200 T 880 180 L 880 280 L 0 280 Z", "#7cc36a", stroke=False)
    bike = (circle(360, 206, 28, "none") + circle(470, 198, 28, "none") +
            path("M 360 206 L 410 170 L 470 198 M 410 170 L 400 150", "none", width=5))
    return svg(sky(), ground, bike, duck(410, 170, 0.75, legs=False), coin(600, 140), coin(640, 130),
               coin(680, 124))


def special_pro():
    colours = ["#ffdb3d", "#8fc9f2", "#f28fb1", "#a7e08a", "#c49af0", "#ffb36b", "#e8e8e8"]
    crowd = []
    for row, y in enumerate((140, 200, 262)):
        for k in range(7):
            x = 60 + k * 125 + (row % 2) * 60
            crowd.append(duck(x, y, 0.55, body=colours[(k + row * 3) % len(colours)], flip=(k + row) % 2 == 1))
    glass = circle(560, 120, 58, "#ffffff", opacity=0.35) + path("M 600 162 L 660 222", "none", width=14)
    return svg(rect(0, 0, W, H, "#f6e3c4", stroke=False), *crowd, glass, circle(560, 120, 58, "none"))


def endurance_beginner():
    rope = path("M 420 40 L 470 140", "none", width=4)
    points = [circle(x, 40, 10, "#f9d649") for x in (180, 420, 660)]
    return svg(sky(), hills(240), rect(0, 248, W, 32, "#8a6a4a", stroke=False), *points, rope,
               path("M 740 248 L 740 120", "none", width=8), duck(470, 160, 0.8, angle=20, legs=False),
               coin(560, 110), coin(600, 120))


def endurance_pro():
    shield = path("M 330 150 Q 300 120 330 90 Q 360 80 370 110 Q 372 140 330 150 Z", "#8fc9f2")
    balls = [circle(480, 60, 18, "#e8473c"), circle(600, 120, 22, "#6b4a32"), circle(720, 40, 16, "#e8473c")]
    return svg(sky(), hills(230), rect(0, 238, W, 42, "#8a6a4a", stroke=False), *balls,
               duck(300, 240, 0.95), shield)


def arcade_intro():
    """The intro card's picture: the cabinet glowing with a duck on its screen, tickets around it."""
    w, h = 520, 300
    cab = [rect(170, 20, 180, 270, "#5b3fa0", rx=22), rect(190, 34, 140, 34, "#ffd45a", rx=10),
           rect(188, 80, 144, 110, "#1f2a4a", rx=12), rect(160, 206, 200, 40, "#7452b8", rx=8),
           circle(220, 226, 11, "#e8473c"), circle(300, 226, 11, "#5bc25a")]
    for k in range(4):
        cab.append(circle(212 + k * 32, 51, 8, ("#ff8c2e", "#e8473c", "#5bc25a", "#3f8fd8")[k]))
    screen_duck = duck(252, 180, 0.62)
    tickets = []
    for x, y, a in ((70, 90, -18), (100, 210, 12), (430, 80, 16), (420, 200, -10)):
        tickets.append('<g transform="translate(%g %g) rotate(%g)">%s%s</g>' %
                       (x, y, a, rect(-44, -22, 88, 44, "#f9d649", rx=6),
                        circle(0, 0, 9, "#ffe98a") + rect(-30, -12, 4, 24, INK, stroke=False, opacity=0.4)))
    sparkle = "".join(path("M %g %g l 6 -16 l 6 16 l 16 6 l -16 6 l -6 16 l -6 -16 l -16 -6 Z" % (x, y), "#f9d649",
                           stroke=False, opacity=0.9) for x, y in ((140, 40), (380, 150), (120, 150)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h) +
            '<ellipse cx="260" cy="292" rx="170" ry="10" style="fill:#000000;opacity:0.15"/>' + "".join(cab) +
            screen_duck + "".join(tickets) + sparkle + "</svg>\n")


def arcade_background():
    """The arcade's backdrop, tinted by the scene: soft light dots and bands over a mid grey, wide
    enough for a 21:9 screen."""
    w, h = 2600, 1080
    parts = [rect(0, 0, w, h, "#cfcfcf", stroke=False)]
    for k in range(16):
        x = -200 + k * 200
        parts.append(path("M %g 0 L %g 0 L %g %g L %g %g Z" % (x, x + 90, x + 90 + 400, h, x + 400, h), "#ffffff",
                          stroke=False, opacity=0.12))
    for k in range(54):
        x, y = (k * 397) % w, (k * 613) % h
        r = 20 + (k * 37) % 60
        parts.append(circle(x, y, r, "#ffffff", stroke=False, opacity=0.35))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h) +
            "".join(parts) + "</svg>\n")


PREVIEWS = {
    "Speed Beginner": speed_beginner,
    "Speed Pro": speed_pro,
    "Swimming Beginner": swimming_beginner,
    "Swimming Pro": swimming_pro,
    "Flying Beginner": flying_beginner,
    "Flying Pro": flying_pro,
    "Jumping Beginner": jumping_beginner,
    "Jumping Pro": jumping_pro,
    "Strength Beginner": strength_beginner,
    "Strength Pro": strength_pro,
    "Health Beginner": health_beginner,
    "Health Pro": health_pro,
    "Special Pro": special_pro,
    "Endurance Beginner": endurance_beginner,
    "Endurance Pro": endurance_pro,
}


def main():
    for name, draw in PREVIEWS.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(draw())
    with open(os.path.join(ASSETS, "Sprites", "Arcade", "Intro.svg"), "w") as f:
        f.write(arcade_intro())
    with open(os.path.join(ASSETS, "Sprites", "Arcade", "Background.svg"), "w") as f:
        f.write(arcade_background())
    print("previewart: wrote %d previews and the arcade's intro picture" % len(PREVIEWS))


if __name__ == "__main__":
    main()

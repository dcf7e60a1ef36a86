"""Prop sprites of the high and mountain bands (the meadow's barn, the lake's lanterns, the village's
clock tower, the castle, the desert and the volcano), drawn as SVG at 100 px per world unit like the
rest of the overworld, pivots at their feet."""
from props import INK, svg, house

SHADOW = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" style="fill:#000000;opacity:0.16"/>'
LINE = "stroke:%s;stroke-width:%d;stroke-linejoin:round" % (INK, 5)


def hay_bale():
    return svg(140, 100, (
        SHADOW % (70, 92, 60, 8) +
        '<rect x="10" y="20" width="120" height="70" rx="16" style="fill:#f2cf5b;%s"/>'
        '<path d="M 24 36 L 116 36 M 20 56 L 120 56 M 24 74 L 116 74" style="stroke:#c9a23a;stroke-width:5;stroke-linecap:round"/>'
        '<path d="M 46 20 L 46 90 M 94 20 L 94 90" style="stroke:#a8763a;stroke-width:6"/>'
    ) % LINE)


def lantern():
    return svg(80, 190, (
        SHADOW % (40, 182, 26, 6) +
        '<rect x="34" y="60" width="12" height="122" style="fill:#6e5a4a;%s"/>'
        '<path d="M 18 26 L 62 26 L 58 66 L 22 66 Z" style="fill:#ffe27a;%s"/>'
        '<path d="M 12 26 L 40 6 L 68 26 Z" style="fill:#3a4a5a;%s"/>'
        '<circle cx="40" cy="46" r="10" style="fill:#fff6c8"/>'
    ) % (LINE, LINE, LINE))


def boulder():
    return svg(180, 140, (
        SHADOW % (90, 130, 80, 10) +
        '<path d="M 14 126 Q 4 70 48 40 Q 90 8 136 34 Q 178 62 166 126 Z" style="fill:#a89c8c;%s"/>'
        '<path d="M 40 120 Q 96 134 150 118" style="fill:none;stroke:#877c6e;stroke-width:10;stroke-linecap:round"/>'
        '<path d="M 60 52 Q 84 36 112 44" style="fill:none;stroke:#cfc5b6;stroke-width:8;stroke-linecap:round"/>'
        '<path d="M 100 70 L 118 92 L 108 110" style="fill:none;stroke:#6e6458;stroke-width:4"/>'
    ) % LINE)


def clock_tower():
    return svg(240, 420, (
        SHADOW % (120, 408, 100, 12) +
        '<rect x="40" y="120" width="160" height="286" rx="8" style="fill:#e9d6b4;%s"/>'
        '<path d="M 28 128 L 120 20 L 212 128 Z" style="fill:#5a7ab8;%s"/>'
        '<circle cx="120" cy="190" r="46" style="fill:#fffbe8;%s"/>'
        '<path d="M 120 190 L 120 160 M 120 190 L 142 200" style="stroke:%s;stroke-width:7;stroke-linecap:round"/>'
        '<rect x="92" y="310" width="56" height="96" rx="26" style="fill:#8a5a34;%s"/>'
        '<rect x="40" y="260" width="160" height="14" style="fill:#cbb690"/>'
    ) % (LINE, LINE, LINE, INK, LINE))


def castle_tower(gate=False):
    """Five cells wide like a house, with battlements; the gatehouse is taller with a portcullis."""
    top = 40 if gate else 90
    door = ('<path d="M 168 346 L 168 250 Q 210 206 252 250 L 252 346 Z" style="fill:#4a3a32;%s"/>'
            '<path d="M 182 250 L 182 346 M 196 232 L 196 346 M 210 226 L 210 346 M 224 232 L 224 346 M 238 250 L 238 346 '
            'M 168 276 L 252 276 M 168 306 L 252 306" style="stroke:#8c8f99;stroke-width:5"/>' % LINE
            if gate else
            '<rect x="176" y="236" width="68" height="110" rx="30" style="fill:#6b4a30;%s"/>'
            '<rect x="200" y="282" width="20" height="22" rx="4" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>' % (LINE, INK))
    merlons = "".join('<rect x="%d" y="%d" width="40" height="34" style="fill:#b7b2a6;%s"/>' % (x, top - 30, LINE)
                      for x in range(40, 380, 70))
    return svg(420, 360, (
        SHADOW % (210, 348, 190, 12) +
        merlons +
        '<rect x="40" y="%d" width="340" height="%d" style="fill:#cfc9bc;%s"/>' % (top, 346 - top, LINE) +
        '<path d="M 40 %d L 380 %d M 40 %d L 380 %d" style="stroke:#aaa497;stroke-width:5"/>' % (top + 60, top + 60, top + 140, top + 140) +
        '<rect x="84" y="%d" width="34" height="56" rx="16" style="fill:#3a3a4a;%s"/>' % (top + 40, LINE) +
        '<rect x="302" y="%d" width="34" height="56" rx="16" style="fill:#3a3a4a;%s"/>' % (top + 40, LINE) +
        door +
        '<path d="M 210 %d L 210 %d L 250 %d L 210 %d" style="fill:#e4604e;stroke:%s;stroke-width:4"/>'
        % (top - 30, top - 100, top - 82, top - 64, INK)))


def castle_wall():
    return svg(110, 170, (
        '<rect x="0" y="40" width="110" height="126" style="fill:#cfc9bc;%s"/>'
        '<rect x="10" y="10" width="36" height="34" style="fill:#b7b2a6;%s"/>'
        '<rect x="64" y="10" width="36" height="34" style="fill:#b7b2a6;%s"/>'
        '<path d="M 0 90 L 110 90 M 0 130 L 110 130 M 54 40 L 54 90 M 28 90 L 28 130 M 82 90 L 82 130" style="stroke:#aaa497;stroke-width:5"/>'
    ) % (LINE, LINE, LINE))


def cherub_statue():
    return svg(120, 200, (
        SHADOW % (60, 190, 46, 8) +
        '<rect x="20" y="130" width="80" height="60" rx="6" style="fill:#cfc9bc;%s"/>'
        '<circle cx="60" cy="56" r="24" style="fill:#eeeae0;%s"/>'
        '<path d="M 38 80 Q 60 72 82 80 L 78 130 L 42 130 Z" style="fill:#eeeae0;%s"/>'
        '<path d="M 38 88 Q 6 70 14 50 Q 30 70 44 78 Z M 82 88 Q 114 70 106 50 Q 90 70 76 78 Z" style="fill:#ffffff;%s"/>'
    ) % (LINE, LINE, LINE, LINE))


def banner_pole():
    return svg(100, 260, (
        SHADOW % (30, 252, 20, 5) +
        '<rect x="24" y="20" width="10" height="232" style="fill:#8a5a34;%s"/>'
        '<path d="M 34 30 L 92 30 L 92 120 L 63 100 L 34 120 Z" style="fill:#8a5a9a;%s"/>'
        '<circle cx="63" cy="64" r="12" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>'
        '<circle cx="29" cy="16" r="9" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>'
    ) % (LINE, LINE, INK, INK))


def cactus():
    return svg(120, 190, (
        SHADOW % (60, 182, 36, 7) +
        '<path d="M 44 182 L 44 40 Q 60 8 76 40 L 76 182 Z" style="fill:#5aa860;%s"/>'
        '<path d="M 44 118 L 20 118 Q 10 118 10 104 L 10 66 Q 20 54 30 66 L 30 98 L 44 98" style="fill:#5aa860;%s"/>'
        '<path d="M 76 96 L 98 96 L 98 58 Q 106 46 116 58 L 116 104 Q 116 116 104 116 L 76 116" style="fill:#5aa860;%s"/>'
        '<path d="M 60 44 L 60 176" style="stroke:#468a4c;stroke-width:5"/>'
        '<circle cx="60" cy="24" r="8" style="fill:#ff7aa8;stroke:%s;stroke-width:3"/>'
    ) % (LINE, LINE, LINE, INK))


def bones():
    return svg(140, 80, (
        SHADOW % (70, 72, 56, 6) +
        '<path d="M 20 56 L 120 30" style="stroke:%s;stroke-width:16;stroke-linecap:round"/>'
        '<path d="M 20 56 L 120 30" style="stroke:#f4efe2;stroke-width:9;stroke-linecap:round"/>'
        '<circle cx="30" cy="30" r="18" style="fill:#f4efe2;%s"/>'
        '<circle cx="24" cy="28" r="4" style="fill:%s"/><circle cx="36" cy="28" r="4" style="fill:%s"/>'
    ) % (INK, LINE, INK, INK))


def volcano():
    return svg(720, 420, (
        SHADOW % (360, 404, 330, 16) +
        '<path d="M 20 404 L 270 60 L 450 60 L 700 404 Z" style="fill:#6e4a42;%s"/>'
        '<path d="M 450 60 L 700 404 L 560 404 Z" style="fill:#5a3a34"/>'
        '<path d="M 270 60 Q 360 90 450 60 Q 430 40 360 40 Q 290 40 270 60 Z" style="fill:#ff8a2a;%s"/>'
        '<path d="M 330 70 Q 310 160 280 220 Q 300 250 290 300 M 400 70 Q 420 150 460 200" '
        'style="fill:none;stroke:#ff8a2a;stroke-width:18;stroke-linecap:round"/>'
        '<path d="M 330 70 Q 310 160 280 220 Q 300 250 290 300 M 400 70 Q 420 150 460 200" '
        'style="fill:none;stroke:#ffd35a;stroke-width:6;stroke-linecap:round"/>'
        '<circle cx="330" cy="20" r="16" style="fill:#9a9096;opacity:0.8"/><circle cx="370" cy="8" r="12" style="fill:#9a9096;opacity:0.7"/>'
    ) % (LINE, LINE))


def lava_rock():
    return svg(120, 90, (
        SHADOW % (60, 82, 50, 7) +
        '<path d="M 10 80 Q 6 40 40 24 Q 76 6 104 32 Q 120 54 110 80 Z" style="fill:#4a3a3e;%s"/>'
        '<path d="M 34 40 L 50 56 L 44 72 M 80 34 L 74 52 L 90 64" style="fill:none;stroke:#ff8a2a;stroke-width:5;stroke-linecap:round"/>'
    ) % LINE)


def padlock_gate(open_):
    """The padlocked gate seen from the side path: two iron wings on stone posts."""
    wings = ('<path d="M 30 40 L 10 30 L 10 150 L 30 160 Z M 130 40 L 150 30 L 150 150 L 130 160 Z" style="fill:#6b6e78;%s"/>' % LINE
             if open_ else
             '<rect x="30" y="40" width="100" height="120" style="fill:none;stroke:#6b6e78;stroke-width:10"/>'
             '<path d="M 55 40 L 55 160 M 80 40 L 80 160 M 105 40 L 105 160" style="stroke:#6b6e78;stroke-width:8"/>'
             '<path d="M 30 40 L 130 40 L 130 160 L 30 160 Z" style="fill:none;stroke:%s;stroke-width:4"/>'
             '<rect x="66" y="88" width="28" height="26" rx="5" style="fill:#ffd35a;%s"/>'
             '<path d="M 72 88 Q 80 70 88 88" style="fill:none;stroke:%s;stroke-width:5"/>' % (INK, LINE, INK))
    return svg(160, 180, (
        SHADOW % (80, 170, 70, 8) +
        '<rect x="0" y="20" width="30" height="150" rx="4" style="fill:#b7b2a6;%s"/>'
        '<rect x="130" y="20" width="30" height="150" rx="4" style="fill:#b7b2a6;%s"/>' % (LINE, LINE) +
        wings))


def castle_door_leaf():
    """A tower's locked door: oak planks with iron bands and a keyhole, slid up once a key opens it."""
    return svg(90, 120, (
        '<path d="M 4 118 L 4 40 Q 45 0 86 40 L 86 118 Z" style="fill:#8a5a34;%s"/>'
        '<path d="M 26 20 L 26 118 M 45 10 L 45 118 M 64 20 L 64 118" style="stroke:#6b4426;stroke-width:4"/>'
        '<path d="M 4 56 L 86 56 M 4 96 L 86 96" style="stroke:#5a5e68;stroke-width:8"/>'
        '<circle cx="45" cy="74" r="7" style="fill:%s"/><path d="M 45 76 L 45 88" style="stroke:%s;stroke-width:5"/>'
    ) % (LINE, INK, INK))


def castle_doorway():
    return svg(90, 120, '<path d="M 4 118 L 4 40 Q 45 0 86 40 L 86 118 Z" style="fill:#1e1a1c;%s"/>' % LINE)


def all_props():
    return {
        "Barn": (house("#d0523e", "#7a3a30", "#5e2c24", "#fff1d6"), [0.5, 0.03]),
        "HayBale": (hay_bale(), [0.5, 0.08]),
        "Lantern": (lantern(), [0.5, 0.04]),
        "Boulder": (boulder(), [0.5, 0.07]),
        "ClockTower": (clock_tower(), [0.5, 0.03]),
        "CastleKeep": (castle_tower(), [0.5, 0.03]),
        "CastleGatehouse": (castle_tower(True), [0.5, 0.03]),
        "CastleWall": (castle_wall(), [0.5, 0.02]),
        "CherubStatue": (cherub_statue(), [0.5, 0.04]),
        "BannerPole": (banner_pole(), [0.3, 0.03]),
        "Cactus": (cactus(), [0.5, 0.04]),
        "Bones": (bones(), [0.5, 0.1]),
        "Volcano": (volcano(), [0.5, 0.04]),
        "LavaRock": (lava_rock(), [0.5, 0.09]),
        "PadlockGate": (padlock_gate(False), [0.5, 0.06]),
        "PadlockGateOpen": (padlock_gate(True), [0.5, 0.06]),
        "CastleDoorLeaf": (castle_door_leaf(), [0.5, 0.0]),
        "CastleDoorway": (castle_doorway(), [0.5, 0.0]),
    }

"""Prop sprites of the middle band (forest, glade, mine, lagoon, coast, Waterfall Town and the orchard),
drawn as SVG at 100 px per world unit like the first region's, pivots at their feet."""
from props import INK, svg, tree, house

SHADOW = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" style="fill:#000000;opacity:0.16"/>'


def palm():
    return svg(200, 280, (
        SHADOW % (100, 268, 50, 10) +
        '<path d="M 92 266 Q 84 180 106 96 L 120 100 Q 102 180 110 266 Z" style="fill:#b98450;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 94 220 L 108 218 M 92 180 L 108 180 M 96 140 L 112 142" style="stroke:#8a5a34;stroke-width:4"/>'
        '<path d="M 112 96 Q 60 56 10 92 Q 60 74 112 96 Z" style="fill:#4fae4a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 112 96 Q 170 52 194 100 Q 160 76 112 96 Z" style="fill:#4fae4a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 112 96 Q 92 30 40 28 Q 90 48 112 96 Z" style="fill:#5fc25a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 112 96 Q 140 24 176 34 Q 134 52 112 96 Z" style="fill:#5fc25a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="104" cy="104" r="9" style="fill:#8a5a34;stroke:%s;stroke-width:3"/>'
        '<circle cx="120" cy="106" r="9" style="fill:#8a5a34;stroke:%s;stroke-width:3"/>'
    ) % ((INK,) * 7))


def tent():
    return svg(220, 170, (
        SHADOW % (110, 160, 100, 10) +
        '<path d="M 14 158 L 110 14 L 206 158 Z" style="fill:#f08a4b;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 110 14 L 206 158 L 150 158 Z" style="fill:#c8683a"/>'
        '<path d="M 84 158 L 110 70 L 136 158 Z" style="fill:#5a3a2a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 110 14 L 110 4" style="stroke:%s;stroke-width:5;stroke-linecap:round"/>'
    ) % (INK, INK, INK))


def camp_fire():
    return svg(120, 100, (
        SHADOW % (60, 90, 46, 8) +
        '<path d="M 16 88 L 104 72 M 16 72 L 104 88" style="stroke:#8a5a34;stroke-width:12;stroke-linecap:round"/>'
        '<path d="M 16 88 L 104 72 M 16 72 L 104 88" style="stroke:%s;stroke-width:2;stroke-linecap:round;opacity:0.5"/>'
        '<path d="M 60 8 Q 92 44 78 74 Q 60 84 42 74 Q 28 44 60 8 Z" style="fill:#ff8a2a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 60 34 Q 74 54 66 72 Q 60 76 54 72 Q 46 54 60 34 Z" style="fill:#ffe066"/>'
    ) % (INK, INK))


def well():
    return svg(160, 190, (
        SHADOW % (80, 178, 70, 10) +
        '<rect x="20" y="22" width="12" height="110" style="fill:#9a6a40;stroke:%s;stroke-width:4"/>'
        '<rect x="128" y="22" width="12" height="110" style="fill:#9a6a40;stroke:%s;stroke-width:4"/>'
        '<path d="M 6 34 L 80 4 L 154 34 Z" style="fill:#e4604e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 80 36 L 80 96" style="stroke:%s;stroke-width:3"/>'
        '<rect x="68" y="90" width="24" height="20" rx="4" style="fill:#a8773f;stroke:%s;stroke-width:3"/>'
        '<path d="M 12 120 L 148 120 L 140 176 L 20 176 Z" style="fill:#b7b2a6;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 16 140 L 144 140 M 18 158 L 142 158 M 60 120 L 56 140 M 104 140 L 100 158" style="stroke:#8f8a7e;stroke-width:4"/>'
    ) % ((INK,) * 6))


def mine_cart():
    return svg(160, 120, (
        SHADOW % (80, 112, 66, 8) +
        '<path d="M 14 30 L 146 30 L 132 90 L 28 90 Z" style="fill:#8c8f99;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 20 44 L 140 44" style="stroke:#6b6e78;stroke-width:5"/>'
        '<path d="M 30 30 Q 60 6 86 24 Q 110 4 132 30 Z" style="fill:#6e5a4a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="96" cy="20" r="7" style="fill:#ffd94a;stroke:%s;stroke-width:3"/>'
        '<circle cx="46" cy="96" r="13" style="fill:#4a4a52;stroke:%s;stroke-width:5"/>'
        '<circle cx="114" cy="96" r="13" style="fill:#4a4a52;stroke:%s;stroke-width:5"/>'
    ) % ((INK,) * 5))


def crystals():
    return svg(140, 150, (
        SHADOW % (70, 140, 56, 8) +
        '<path d="M 40 140 L 30 60 L 50 30 L 66 62 L 60 140 Z" style="fill:#8fd8ff;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 62 140 L 66 30 L 86 6 L 104 34 L 96 140 Z" style="fill:#c79bff;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 96 140 L 104 80 L 120 64 L 132 90 L 120 140 Z" style="fill:#8fd8ff;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 76 40 L 80 110 M 40 70 L 44 120" style="stroke:#ffffff;stroke-width:5;stroke-linecap:round;opacity:0.7"/>'
    ) % (INK, INK, INK))


def lava():
    return svg(260, 120, (
        '<ellipse cx="130" cy="62" rx="124" ry="52" style="fill:#5a4036;stroke:%s;stroke-width:6"/>'
        '<ellipse cx="130" cy="62" rx="104" ry="40" style="fill:#ff6a2a"/>'
        '<ellipse cx="120" cy="56" rx="70" ry="22" style="fill:#ffb23a"/>'
        '<circle cx="90" cy="58" r="8" style="fill:#ffe066"/><circle cx="160" cy="70" r="6" style="fill:#ffe066"/>'
    ) % INK)


def rowing_boat():
    return svg(220, 110, (
        SHADOW % (110, 98, 96, 10) +
        '<path d="M 8 40 L 212 40 Q 196 96 110 96 Q 24 96 8 40 Z" style="fill:#d0783e;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 20 54 Q 110 66 200 54" style="fill:none;stroke:#a85a2a;stroke-width:5"/>'
        '<path d="M 60 30 L 170 70" style="stroke:#9a6a40;stroke-width:8;stroke-linecap:round"/>'
        '<path d="M 60 30 L 170 70" style="stroke:%s;stroke-width:2;stroke-linecap:round;opacity:0.5"/>'
    ) % (INK, INK))


def house_boat():
    return svg(300, 220, (
        '<path d="M 10 150 L 290 150 Q 270 210 150 210 Q 30 210 10 150 Z" style="fill:#5b86d6;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<rect x="60" y="70" width="180" height="82" style="fill:#fff1d6;stroke:%s;stroke-width:6"/>'
        '<path d="M 44 76 L 150 20 L 256 76 Z" style="fill:#e4604e;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<rect x="90" y="92" width="34" height="30" style="fill:#8fd8ff;stroke:%s;stroke-width:4"/>'
        '<rect x="176" y="92" width="34" height="30" style="fill:#8fd8ff;stroke:%s;stroke-width:4"/>'
        '<path d="M 0 214 Q 40 200 80 214 T 160 214 T 240 214 T 300 214" style="fill:none;stroke:#ffffff;stroke-width:5"/>'
    ) % ((INK,) * 5))


def sunken_ship():
    return svg(300, 200, (
        SHADOW % (150, 190, 130, 10) +
        '<path d="M 20 120 L 250 80 L 280 110 Q 240 190 120 190 Q 40 188 20 120 Z" style="fill:#9a6a40;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 40 140 L 260 104 M 60 164 L 250 134" style="stroke:#7d532f;stroke-width:5"/>'
        '<path d="M 150 96 L 170 10" style="stroke:#7d532f;stroke-width:10;stroke-linecap:round"/>'
        '<path d="M 166 26 L 230 40 L 214 76 L 158 64 Z" style="fill:#efe6d0;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 180 40 L 196 66 M 206 46 L 190 70" style="stroke:#b9463a;stroke-width:4"/>'
        '<circle cx="90" cy="140" r="10" style="fill:#3a2a24"/>'
    ) % (INK, INK))


def stone_head():
    return svg(140, 220, (
        SHADOW % (70, 210, 56, 9) +
        '<path d="M 30 210 L 24 60 Q 26 12 70 10 Q 116 12 116 60 L 110 210 Z" style="fill:#a8a092;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 30 70 L 64 72 M 76 72 L 112 70" style="stroke:%s;stroke-width:8;stroke-linecap:round"/>'
        '<path d="M 70 76 L 60 130 L 80 130" style="fill:none;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 46 160 L 94 160" style="stroke:%s;stroke-width:6;stroke-linecap:round"/>'
        '<path d="M 40 30 Q 56 22 70 24" style="stroke:#c9c2b4;stroke-width:6;stroke-linecap:round"/>'
    ) % ((INK,) * 4))


def goose_statue():
    return svg(140, 220, (
        SHADOW % (70, 210, 60, 9) +
        '<rect x="16" y="160" width="108" height="50" rx="6" style="fill:#c9c4b8;stroke:%s;stroke-width:5"/>'
        '<path d="M 30 160 Q 24 110 70 106 Q 104 104 110 130 Q 112 160 90 160 Z" style="fill:#d8d1c4;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 86 112 Q 80 60 92 30 Q 104 14 116 30 L 132 36 L 114 44 Q 104 70 104 112" style="fill:#d8d1c4;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="106" cy="30" r="4" style="fill:%s"/>'
    ) % ((INK,) * 4))


def gold_statuette():
    return svg(100, 150, (
        SHADOW % (50, 142, 40, 7) +
        '<rect x="18" y="110" width="64" height="32" rx="5" style="fill:#7a5a3a;stroke:%s;stroke-width:5"/>'
        '<path d="M 30 110 Q 24 70 50 64 Q 78 70 70 110 Z" style="fill:#ffd14a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="50" cy="44" r="20" style="fill:#ffd14a;stroke:%s;stroke-width:5"/>'
        '<path d="M 66 40 L 84 46 L 66 50" style="fill:#ffb020;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 40 34 Q 46 28 54 30" style="stroke:#fff5c0;stroke-width:5;stroke-linecap:round"/>'
    ) % ((INK,) * 4))


def hanging_light():
    return svg(90, 220, (
        SHADOW % (45, 212, 30, 6) +
        '<rect x="38" y="30" width="10" height="182" style="fill:#5a4a40;stroke:%s;stroke-width:4"/>'
        '<path d="M 44 34 L 78 34 L 78 60" style="fill:none;stroke:#5a4a40;stroke-width:6"/>'
        '<circle cx="78" cy="80" r="30" style="fill:#ffe066;opacity:0.35"/>'
        '<rect x="66" y="60" width="24" height="34" rx="8" style="fill:#ffe88a;stroke:%s;stroke-width:4"/>'
    ) % (INK, INK))


def beehive():
    rings = "".join('<path d="M %d %d L %d %d" style="stroke:#c8902a;stroke-width:5"/>' % (24 + 6 * k, 54 + 24 * k, 116 - 6 * k, 54 + 24 * k)
                    for k in range(3))
    return svg(140, 150, (
        SHADOW % (70, 142, 50, 8) +
        '<rect x="64" y="0" width="10" height="30" style="fill:#9a6a40;stroke:%s;stroke-width:3"/>'
        '<path d="M 70 24 Q 126 30 120 90 Q 118 134 70 136 Q 22 134 20 90 Q 14 30 70 24 Z" style="fill:#ffc23a;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '%s<ellipse cx="70" cy="112" rx="12" ry="9" style="fill:#5a3a2a"/>'
        '<ellipse cx="52" cy="48" rx="12" ry="7" style="fill:#ffe08a"/>'
    ) % (INK, INK, rings))


def mushroom():
    return svg(90, 80, (
        SHADOW % (45, 74, 32, 5) +
        '<path d="M 36 74 L 38 44 L 52 44 L 54 74 Z" style="fill:#fff1d6;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 8 48 Q 10 8 45 8 Q 80 8 82 48 Z" style="fill:#e4604e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="30" cy="30" r="6" style="fill:#ffffff"/><circle cx="56" cy="22" r="5" style="fill:#ffffff"/>'
        '<circle cx="64" cy="38" r="4" style="fill:#ffffff"/>'
    ) % (INK, INK))


def log():
    return svg(200, 90, (
        SHADOW % (100, 80, 90, 8) +
        '<rect x="20" y="24" width="160" height="52" rx="26" style="fill:#9a6a40;stroke:%s;stroke-width:5"/>'
        '<path d="M 40 40 L 150 40 M 60 60 L 164 60" style="stroke:#7d532f;stroke-width:4;stroke-linecap:round"/>'
        '<ellipse cx="172" cy="50" rx="20" ry="26" style="fill:#e3b97e;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="172" cy="50" rx="9" ry="12" style="fill:none;stroke:#a8773f;stroke-width:3"/>'
        '<ellipse cx="84" cy="26" rx="10" ry="6" style="fill:#6cc04f;stroke:%s;stroke-width:3"/>'
    ) % (INK, INK, INK))


def target():
    return svg(110, 150, (
        SHADOW % (55, 142, 36, 6) +
        '<path d="M 30 142 L 46 90 M 80 142 L 64 90" style="stroke:#9a6a40;stroke-width:8;stroke-linecap:round"/>'
        '<circle cx="55" cy="56" r="48" style="fill:#ffffff;stroke:%s;stroke-width:5"/>'
        '<circle cx="55" cy="56" r="34" style="fill:#e4604e"/><circle cx="55" cy="56" r="22" style="fill:#ffffff"/>'
        '<circle cx="55" cy="56" r="10" style="fill:#ffd14a;stroke:%s;stroke-width:3"/>'
    ) % (INK, INK))


def rockfall():
    return svg(220, 150, (
        SHADOW % (110, 140, 100, 9) +
        '<path d="M 10 140 L 24 70 L 70 40 L 100 80 L 100 140 Z" style="fill:#8f8a7e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 90 140 L 100 50 L 150 20 L 190 60 L 210 140 Z" style="fill:#a8a092;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 40 140 L 30 100 L 60 108 L 70 140 Z" style="fill:#b7b2a6;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 60 50 L 80 120 M 40 96 L 120 104" style="stroke:#9a6a40;stroke-width:8;stroke-linecap:round"/>'
    ) % (INK, INK, INK))


def stalagmite():
    return svg(90, 140, (
        SHADOW % (45, 132, 36, 6) +
        '<path d="M 10 132 L 40 8 L 56 60 L 66 40 L 82 132 Z" style="fill:#6e6476;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 38 30 L 32 100" style="stroke:#8d82a0;stroke-width:5;stroke-linecap:round"/>'
    ) % INK)


def shell():
    return svg(70, 50, (
        '<path d="M 6 44 Q 8 6 35 6 Q 62 6 64 44 Z" style="fill:#ffc2c8;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 35 44 L 35 10 M 20 44 L 26 12 M 50 44 L 44 12" style="stroke:#e58c98;stroke-width:3"/>'
    ) % INK)


def current(phase):
    """Ripples running east over the water, three phases of one loop."""
    waves = "".join('<path d="M %d 16 q 10 -8 20 0 q 10 8 20 0 M %d 36 q 10 -8 20 0 q 10 8 20 0" '
                    'style="fill:none;stroke:#e6f7ff;stroke-width:5;stroke-linecap:round;opacity:0.85"/>'
                    % (x, x - 20) for x in (-40 + 14 * phase, 20 + 14 * phase, 80 + 14 * phase))
    return svg(100, 50, '<g>%s</g><path d="M 70 25 L 88 25 L 80 17 M 88 25 L 80 33" '
               'style="fill:none;stroke:#ffffff;stroke-width:4;stroke-linecap:round;stroke-linejoin:round"/>' % waves)


def all_props():
    return {
        "Current1": (current(0), [0.5, 0.5]),
        "Current2": (current(1), [0.5, 0.5]),
        "Current3": (current(2), [0.5, 0.5]),
        "Palm": (palm(), [0.5, 0.04]),
        "Tent": (tent(), [0.5, 0.06]),
        "CampFire": (camp_fire(), [0.5, 0.1]),
        "Well": (well(), [0.5, 0.05]),
        "MineCart": (mine_cart(), [0.5, 0.07]),
        "Crystals": (crystals(), [0.5, 0.06]),
        "Lava": (lava(), [0.5, 0.3]),
        "RowingBoat": (rowing_boat(), [0.5, 0.1]),
        "HouseBoat": (house_boat(), [0.5, 0.06]),
        "SunkenShip": (sunken_ship(), [0.5, 0.06]),
        "StoneHead": (stone_head(), [0.5, 0.04]),
        "GooseStatue": (goose_statue(), [0.5, 0.04]),
        "GoldStatuette": (gold_statuette(), [0.5, 0.05]),
        "HangingLight": (hanging_light(), [0.5, 0.03]),
        "Beehive": (beehive(), [0.5, 0.05]),
        "Mushroom": (mushroom(), [0.5, 0.08]),
        "Log": (log(), [0.5, 0.1]),
        "Target": (target(), [0.5, 0.05]),
        "Rockfall": (rockfall(), [0.5, 0.06]),
        "Stalagmite": (stalagmite(), [0.5, 0.05]),
        "Shell": (shell(), [0.5, 0.2]),
        "AppleTree": (tree("#4f9a44", "#3d7e36", "#6cb85c").replace(
            '<ellipse cx="140" cy="106" rx="12" ry="8"',
            '<circle cx="70" cy="100" r="9" style="fill:#e4404e;stroke:#3a2a24;stroke-width:3"/>'
            '<circle cx="128" cy="80" r="9" style="fill:#e4404e;stroke:#3a2a24;stroke-width:3"/>'
            '<circle cx="104" cy="130" r="9" style="fill:#e4404e;stroke:#3a2a24;stroke-width:3"/>'
            '<ellipse cx="140" cy="106" rx="12" ry="8"'), [0.5, 0.05]),
        "Inn": (house("#f6e3c0", "#8a5a9a", "#6a4478", "#6b4a30"), [0.5, 0.03]),
        "Cabin": (house("#c98b4f", "#6e5a4a", "#54443a", "#5a3a2a"), [0.5, 0.03]),
        "BeachHut": (house("#fffbe8", "#4fc0c8", "#3a9aa2", "#d0783e"), [0.5, 0.03]),
    }

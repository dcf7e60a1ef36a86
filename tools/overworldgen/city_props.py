"""Prop sprites of the city band and the top (Duckport, the clouds, Grand Dojo Heights and the plaza),
drawn as SVG at 100 px per world unit like the other regions', pivots at their feet."""
from props import INK, svg, tree

SHADOW = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" style="fill:#000000;opacity:0.16"/>'


def _windows(xs, ys, w=50, h=48, glass="#bfe9ff"):
    out = []
    for y in ys:
        for x in xs:
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" style="fill:%s;stroke:%s;stroke-width:4.5"/>'
                       '<path d="M %d %d L %d %d" style="stroke:#ffffff;stroke-width:4;stroke-linecap:round;opacity:0.8"/>'
                       % (x, y, w, h, glass, INK, x + 8, y + 10, x + 20, y + 10))
    return "".join(out)


def shop(wall, awning, icon):
    """A city shop: a flat roof, a striped awning over the door and the trade's sign."""
    stripes = "".join('<path d="M %d 196 L %d 196 L %d 236 L %d 236 Z" style="fill:%s"/>'
                      % (40 + 40 * k, 80 + 40 * k, 80 + 40 * k, 40 + 40 * k, "#ffffff" if k % 2 else awning)
                      for k in range(9))
    return svg(420, 360, (
        SHADOW % (210, 348, 190, 12) +
        '<rect x="30" y="40" width="360" height="306" rx="10" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<rect x="20" y="26" width="380" height="34" rx="8" style="fill:#8c8f99;stroke:%s;stroke-width:6"/>' % (wall, INK, INK) +
        _windows((60, 310), (90,)) +
        '<rect x="150" y="78" width="120" height="84" rx="16" style="fill:#fff8e6;stroke:%s;stroke-width:5"/>' % INK + icon +
        stripes +
        '<path d="M 40 196 L 400 196 L 400 236 L 40 236 Z" style="fill:none;stroke:%s;stroke-width:5;stroke-linejoin:round"/>' % INK +
        '<rect x="170" y="246" width="80" height="100" rx="10" style="fill:#6b4a30;stroke:%s;stroke-width:6"/>' % INK +
        '<rect x="60" y="252" width="90" height="70" rx="8" style="fill:#bfe9ff;stroke:%s;stroke-width:5"/>' % INK +
        '<rect x="270" y="252" width="90" height="70" rx="8" style="fill:#bfe9ff;stroke:%s;stroke-width:5"/>' % INK))


ICONS = {
    "items": '<rect x="186" y="96" width="48" height="50" rx="8" style="fill:#ff8a3c;stroke:%s;stroke-width:4"/>'
             '<path d="M 196 110 L 224 110" style="stroke:#ffffff;stroke-width:5;stroke-linecap:round"/>' % INK,
    "costumes": '<path d="M 182 100 L 200 92 Q 210 104 220 92 L 238 100 L 232 116 L 226 114 L 226 146 L 194 146 '
                'L 194 114 L 188 116 Z" style="fill:#ff6f9a;stroke:%s;stroke-width:4;stroke-linejoin:round"/>' % INK,
    "dyes": '<path d="M 210 90 Q 236 120 228 136 Q 210 154 192 136 Q 184 120 210 90 Z" '
            'style="fill:#4fb3e0;stroke:%s;stroke-width:4;stroke-linejoin:round"/>' % INK,
    "weapons": '<path d="M 196 146 L 230 100 L 238 92 L 236 104 L 204 150 Z" style="fill:#d8dde6;stroke:%s;stroke-width:4;'
               'stroke-linejoin:round"/><path d="M 192 132 L 212 148" style="stroke:%s;stroke-width:8;stroke-linecap:round"/>'
               % (INK, "#8a5a34"),
    "school": '<path d="M 210 92 L 246 108 L 210 124 L 174 108 Z" style="fill:#7a5ad6;stroke:%s;stroke-width:4;'
              'stroke-linejoin:round"/><path d="M 236 112 L 236 136" style="stroke:#ffd35a;stroke-width:5"/>' % INK,
    "clinic": '<path d="M 200 94 L 220 94 L 220 110 L 236 110 L 236 130 L 220 130 L 220 146 L 200 146 L 200 130 '
              'L 184 130 L 184 110 L 200 110 Z" style="fill:#e4404e;stroke:%s;stroke-width:4;stroke-linejoin:round"/>' % INK,
    "arcade": '<rect x="188" y="96" width="44" height="50" rx="8" style="fill:#5b3aa8;stroke:%s;stroke-width:4"/>'
              '<circle cx="202" cy="130" r="6" style="fill:#ff5a7a"/><circle cx="218" cy="130" r="6" style="fill:#ffd35a"/>'
              '<rect x="196" y="104" width="28" height="16" rx="3" style="fill:#7ef0c8"/>' % INK,
    "salon": '<circle cx="198" cy="128" r="12" style="fill:none;stroke:%s;stroke-width:5"/>'
             '<circle cx="222" cy="128" r="12" style="fill:none;stroke:%s;stroke-width:5"/>'
             '<path d="M 204 118 L 230 90 M 216 118 L 190 90" style="stroke:%s;stroke-width:5;stroke-linecap:round"/>'
             % ("#ff6f9a", "#ff6f9a", INK),
}


def apartment(wall="#f2e4d0", trim="#c9a27a"):
    return svg(420, 420, (
        SHADOW % (210, 408, 190, 12) +
        '<rect x="40" y="20" width="340" height="386" rx="8" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<rect x="30" y="8" width="360" height="30" rx="6" style="fill:%s;stroke:%s;stroke-width:6"/>'
        % (wall, INK, trim, INK) +
        _windows((70, 150, 230, 310), (60, 150, 240), w=44, h=56) +
        '<rect x="176" y="316" width="68" height="90" rx="8" style="fill:#5a6a8a;stroke:%s;stroke-width:6"/>' % INK +
        '<rect x="150" y="300" width="120" height="16" rx="6" style="fill:%s;stroke:%s;stroke-width:4"/>' % (trim, INK)))


def dojo():
    return svg(760, 420, (
        SHADOW % (380, 408, 350, 14) +
        '<rect x="70" y="190" width="620" height="216" rx="8" style="fill:#f6ead2;stroke:%s;stroke-width:7"/>'
        '<path d="M 70 190 L 690 190" style="stroke:#c9a27a;stroke-width:16"/>'
        '<path d="M 12 204 Q 380 150 748 204 L 680 90 Q 380 60 80 90 Z" style="fill:#3f4f7a;stroke:%s;stroke-width:7;'
        'stroke-linejoin:round"/>'
        '<path d="M 80 90 Q 380 60 680 90 L 620 24 Q 380 4 140 24 Z" style="fill:#34416a;stroke:%s;stroke-width:7;'
        'stroke-linejoin:round"/>'
        '<path d="M 60 180 Q 380 130 700 180" style="fill:none;stroke:#5c6fa6;stroke-width:6"/>'
        '<rect x="120" y="216" width="26" height="190" style="fill:#a8462e;stroke:%s;stroke-width:5"/>'
        '<rect x="614" y="216" width="26" height="190" style="fill:#a8462e;stroke:%s;stroke-width:5"/>'
        '<rect x="310" y="260" width="140" height="146" rx="6" style="fill:#6b4a30;stroke:%s;stroke-width:7"/>'
        '<path d="M 380 260 L 380 406" style="stroke:%s;stroke-width:5"/>'
        '<rect x="330" y="206" width="100" height="40" rx="8" style="fill:#ffd35a;stroke:%s;stroke-width:5"/>'
        '<circle cx="380" cy="226" r="10" style="fill:#e4404e"/>'
        '<rect x="180" y="250" width="96" height="80" rx="6" style="fill:#fff8e6;stroke:%s;stroke-width:5"/>'
        '<rect x="484" y="250" width="96" height="80" rx="6" style="fill:#fff8e6;stroke:%s;stroke-width:5"/>'
        '<path d="M 228 250 L 228 330 M 180 290 L 276 290 M 532 250 L 532 330 M 484 290 L 580 290" '
        'style="stroke:%s;stroke-width:4"/>'
    ) % ((INK,) * 11))


def tower(roof, roof_dark, flag, crest):
    """A tournament tower: tall walls, a pointed roof and a banner over the door."""
    return svg(320, 560, (
        SHADOW % (160, 548, 140, 12) +
        '<rect x="40" y="170" width="240" height="376" rx="8" style="fill:#efe2c8;stroke:%s;stroke-width:6"/>'
        '<path d="M 40 170 L 40 140 L 70 140 L 70 160 L 100 160 L 100 140 L 130 140 L 130 160 L 190 160 L 190 140 '
        'L 220 140 L 220 160 L 250 160 L 250 140 L 280 140 L 280 170 Z" style="fill:#d9c7a5;stroke:%s;stroke-width:5;'
        'stroke-linejoin:round"/>'
        '<path d="M 60 150 L 160 20 L 260 150 Z" style="fill:%s;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 160 20 L 260 150 L 200 150 Z" style="fill:%s"/>'
        '<path d="M 160 20 L 160 -4" style="stroke:%s;stroke-width:5"/>'
        '<path d="M 162 -2 L 206 10 L 162 22 Z" style="fill:%s;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<rect x="115" y="420" width="90" height="126" rx="42" style="fill:#6b4a30;stroke:%s;stroke-width:6"/>'
        '<path d="M 110 230 L 210 230 L 210 360 L 160 390 L 110 360 Z" style="fill:%s;stroke:%s;stroke-width:5;'
        'stroke-linejoin:round"/>'
        '<circle cx="160" cy="300" r="28" style="fill:%s;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK, roof, INK, roof_dark, INK, flag, INK, INK, roof, INK, crest, INK))


def planter_tree():
    body = tree().replace('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="250" viewBox="0 0 200 250">', '')
    body = body.replace("</svg>\n", "")
    return svg(200, 270, (
        '<g transform="translate(20 0) scale(0.8)">%s</g>' % body +
        '<rect x="50" y="206" width="100" height="56" rx="10" style="fill:#b07a4e;stroke:%s;stroke-width:5"/>'
        '<path d="M 54 222 L 146 222" style="stroke:#8a5a34;stroke-width:4"/>' % INK))


def street_lamp():
    return svg(70, 210, (
        SHADOW % (35, 204, 22, 5) +
        '<rect x="29" y="46" width="12" height="156" rx="5" style="fill:#4a5068;stroke:%s;stroke-width:4"/>'
        '<rect x="20" y="186" width="30" height="18" rx="6" style="fill:#4a5068;stroke:%s;stroke-width:4"/>'
        '<path d="M 12 50 L 58 50 L 50 16 L 20 16 Z" style="fill:#ffe48a;stroke:%s;stroke-width:4.5;stroke-linejoin:round"/>'
        '<path d="M 16 16 L 54 16 L 35 4 Z" style="fill:#4a5068;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % (INK, INK, INK, INK))


def car(body="#e4604e"):
    return svg(240, 150, (
        SHADOW % (120, 140, 110, 10) +
        '<path d="M 14 120 L 14 84 Q 20 66 50 64 L 70 30 Q 76 20 92 20 L 160 20 Q 176 20 184 34 L 200 64 Q 226 68 228 86 '
        'L 228 120 Z" style="fill:%s;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 84 34 L 116 34 L 116 64 L 70 64 Z M 128 34 L 164 34 L 180 64 L 128 64 Z" style="fill:#bfe9ff;'
        'stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<circle cx="62" cy="122" r="22" style="fill:#3a3a44;stroke:%s;stroke-width:5"/>'
        '<circle cx="180" cy="122" r="22" style="fill:#3a3a44;stroke:%s;stroke-width:5"/>'
        '<circle cx="62" cy="122" r="8" style="fill:#c9c9c9"/><circle cx="180" cy="122" r="8" style="fill:#c9c9c9"/>'
        '<rect x="208" y="84" width="16" height="10" rx="4" style="fill:#ffe48a"/>'
    ) % (body, INK, INK, INK, INK))


def hydrant():
    return svg(70, 100, (
        SHADOW % (35, 94, 24, 5) +
        '<rect x="18" y="30" width="34" height="62" rx="8" style="fill:#e4404e;stroke:%s;stroke-width:5"/>'
        '<path d="M 14 30 Q 35 6 56 30 Z" style="fill:#e4404e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<rect x="6" y="48" width="58" height="14" rx="6" style="fill:#c2303c;stroke:%s;stroke-width:4"/>'
    ) % (INK, INK, INK))


def crate():
    return svg(110, 110, (
        SHADOW % (55, 102, 48, 6) +
        '<rect x="8" y="10" width="94" height="90" rx="6" style="fill:#c98b4f;stroke:%s;stroke-width:5"/>'
        '<path d="M 12 14 L 98 96 M 98 14 L 12 96" style="stroke:#8a5a2f;stroke-width:6"/>'
        '<rect x="8" y="10" width="94" height="90" rx="6" style="fill:none;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK))


def barrel():
    return svg(90, 110, (
        SHADOW % (45, 102, 38, 6) +
        '<path d="M 14 14 Q 4 55 14 98 L 76 98 Q 86 55 76 14 Z" style="fill:#a86d3a;stroke:%s;stroke-width:5;'
        'stroke-linejoin:round"/><path d="M 10 36 L 80 36 M 10 76 L 80 76" style="stroke:#5a5a64;stroke-width:7"/>'
        '<ellipse cx="45" cy="14" rx="31" ry="8" style="fill:#c98b4f;stroke:%s;stroke-width:4"/>'
    ) % (INK, INK))


def lighthouse():
    return svg(200, 480, (
        SHADOW % (100, 470, 80, 10) +
        '<path d="M 50 470 L 66 130 L 134 130 L 150 470 Z" style="fill:#ffffff;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 58 300 L 142 300 L 146 380 L 54 380 Z M 63 190 L 137 190 L 140 240 L 60 240 Z" style="fill:#e4404e"/>'
        '<rect x="52" y="110" width="96" height="24" rx="6" style="fill:#4a5068;stroke:%s;stroke-width:5"/>'
        '<rect x="68" y="56" width="64" height="56" rx="8" style="fill:#ffe48a;stroke:%s;stroke-width:5"/>'
        '<path d="M 60 58 L 100 14 L 140 58 Z" style="fill:#e4404e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<rect x="84" y="406" width="32" height="64" rx="14" style="fill:#6b4a30;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK, INK, INK, INK))


def bollard():
    return svg(60, 70, (
        SHADOW % (30, 64, 22, 5) +
        '<rect x="14" y="22" width="32" height="42" rx="8" style="fill:#4a5068;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="30" cy="22" rx="20" ry="9" style="fill:#5e6680;stroke:%s;stroke-width:4"/>'
    ) % (INK, INK))


def ferry():
    return svg(420, 200, (
        '<path d="M 10 120 L 410 120 L 370 190 L 50 190 Z" style="fill:#3f63ad;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 20 136 L 400 136" style="stroke:#ffffff;stroke-width:8"/>'
        '<rect x="90" y="50" width="230" height="72" rx="10" style="fill:#ffffff;stroke:%s;stroke-width:6"/>' % (INK, INK) +
        _windows((110, 170, 230), (64,), w=40, h=30) +
        '<rect x="250" y="10" width="36" height="44" rx="6" style="fill:#e4604e;stroke:%s;stroke-width:5"/>' % INK))


def neon_sign():
    return svg(120, 220, (
        SHADOW % (60, 212, 30, 6) +
        '<rect x="54" y="100" width="12" height="112" style="fill:#4a5068;stroke:%s;stroke-width:4"/>'
        '<rect x="8" y="10" width="104" height="94" rx="18" style="fill:#2a2440;stroke:%s;stroke-width:5"/>'
        '<path d="M 30 76 L 30 36 L 58 76 L 58 36" style="fill:none;stroke:#ff5ad0;stroke-width:7;stroke-linecap:round;'
        'stroke-linejoin:round"/><circle cx="86" cy="56" r="16" style="fill:none;stroke:#5af0ff;stroke-width:7"/>'
    ) % (INK, INK))


def jelly_machine():
    return svg(140, 220, (
        SHADOW % (70, 212, 60, 8) +
        '<rect x="14" y="20" width="112" height="190" rx="18" style="fill:#ff8ac0;stroke:%s;stroke-width:6"/>'
        '<circle cx="70" cy="78" r="40" style="fill:#e9fbff;stroke:%s;stroke-width:5"/>'
        '<circle cx="56" cy="70" r="10" style="fill:#7ef0c8"/><circle cx="82" cy="86" r="10" style="fill:#ffd35a"/>'
        '<circle cx="78" cy="62" r="9" style="fill:#b28aff"/>'
        '<rect x="46" y="138" width="48" height="34" rx="8" style="fill:#5b3aa8;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK, INK))


def city_wall():
    return svg(220, 90, (
        '<rect x="0" y="20" width="220" height="64" style="fill:#b7b2a6;stroke:%s;stroke-width:5"/>'
        '<path d="M 0 52 L 220 52 M 60 20 L 60 52 M 160 20 L 160 52 M 110 52 L 110 84" style="stroke:#8f8a7e;stroke-width:4"/>'
        '<rect x="0" y="6" width="220" height="18" rx="4" style="fill:#d8d1c4;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK))


def trampoline(mat):
    return svg(240, 120, (
        SHADOW % (120, 110, 110, 10) +
        '<ellipse cx="120" cy="60" rx="110" ry="44" style="fill:#fbfdff;stroke:#b8d3e6;stroke-width:6"/>'
        '<ellipse cx="120" cy="58" rx="78" ry="28" style="fill:%s;stroke:%s;stroke-width:5"/>'
        '<path d="M 76 52 Q 120 36 164 52" style="fill:none;stroke:#ffffff;stroke-width:5;stroke-linecap:round;opacity:0.7"/>'
    ) % (mat, INK))


def balloon():
    return svg(260, 420, (
        SHADOW % (130, 410, 80, 10) +
        '<path d="M 130 14 Q 236 20 236 130 Q 236 220 160 270 L 100 270 Q 24 220 24 130 Q 24 20 130 14 Z" '
        'style="fill:#ff6f5a;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 130 14 Q 176 40 176 130 Q 170 220 148 270 M 130 14 Q 84 40 84 130 Q 90 220 112 270" '
        'style="fill:none;stroke:#ffd35a;stroke-width:14"/>'
        '<path d="M 104 270 L 96 330 M 156 270 L 164 330" style="stroke:%s;stroke-width:4"/>'
        '<rect x="86" y="328" width="88" height="76" rx="10" style="fill:#b07a4e;stroke:%s;stroke-width:6"/>'
        '<path d="M 90 350 L 170 350" style="stroke:#8a5a34;stroke-width:5"/>'
    ) % (INK, INK, INK))


def windsock():
    return svg(160, 240, (
        SHADOW % (40, 232, 22, 5) +
        '<rect x="34" y="20" width="10" height="212" rx="4" style="fill:#c9c9c9;stroke:%s;stroke-width:4"/>'
        '<path d="M 44 26 L 150 40 L 150 66 L 44 74 Z" style="fill:#ff8a3c;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 80 30 L 80 70 M 116 35 L 116 62" style="stroke:#ffffff;stroke-width:10"/>'
    ) % (INK, INK))


def cloud_puff():
    return svg(200, 130, (
        '<path d="M 20 112 Q 0 80 34 70 Q 30 30 74 34 Q 94 4 130 24 Q 170 18 172 58 Q 204 70 184 112 Z" '
        'style="fill:#fbfdff;stroke:#b8d3e6;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 40 98 Q 100 116 170 98" style="fill:none;stroke:#dbe9f4;stroke-width:8;stroke-linecap:round"/>'))


def kite_post():
    return svg(200, 320, (
        SHADOW % (50, 312, 24, 5) +
        '<rect x="44" y="140" width="12" height="172" rx="4" style="fill:#9a6a40;stroke:%s;stroke-width:4"/>'
        '<path d="M 50 140 Q 100 90 130 60" style="fill:none;stroke:%s;stroke-width:2.5"/>'
        '<path d="M 140 10 L 180 56 L 140 110 L 100 56 Z" style="fill:#ffd35a;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 140 10 L 140 110 M 100 56 L 180 56" style="stroke:#e4604e;stroke-width:5"/>'
        '<path d="M 140 110 Q 130 140 150 160 Q 130 180 146 200" style="fill:none;stroke:#e4604e;stroke-width:4"/>'
    ) % (INK, INK, INK))


def gazebo():
    return svg(300, 300, (
        SHADOW % (150, 288, 130, 12) +
        '<rect x="40" y="120" width="14" height="164" style="fill:#ffffff;stroke:%s;stroke-width:4"/>'
        '<rect x="246" y="120" width="14" height="164" style="fill:#ffffff;stroke:%s;stroke-width:4"/>'
        '<rect x="143" y="120" width="14" height="164" style="fill:#ffffff;stroke:%s;stroke-width:4"/>'
        '<path d="M 14 130 L 150 20 L 286 130 Z" style="fill:#7ac6e8;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 14 130 Q 82 150 150 130 Q 218 150 286 130" style="fill:none;stroke:%s;stroke-width:5"/>'
        '<rect x="30" y="260" width="240" height="24" rx="8" style="fill:#f3eee2;stroke:%s;stroke-width:5"/>'
    ) % ((INK,) * 6))


def balustrade():
    return svg(110, 80, (
        '<rect x="0" y="10" width="110" height="16" rx="5" style="fill:#f3eee2;stroke:%s;stroke-width:4"/>'
        '<rect x="0" y="62" width="110" height="14" rx="4" style="fill:#e0d8c6;stroke:%s;stroke-width:4"/>'
        '<path d="M 24 26 Q 14 44 24 62 L 40 62 Q 50 44 40 26 Z M 70 26 Q 60 44 70 62 L 86 62 Q 96 44 86 26 Z" '
        'style="fill:#f3eee2;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % (INK, INK, INK))


def stone_lantern():
    return svg(100, 180, (
        SHADOW % (50, 172, 36, 6) +
        '<rect x="30" y="130" width="40" height="42" rx="4" style="fill:#b7b2a6;stroke:%s;stroke-width:5"/>'
        '<rect x="16" y="116" width="68" height="18" rx="4" style="fill:#c9c4b8;stroke:%s;stroke-width:5"/>'
        '<rect x="24" y="64" width="52" height="52" rx="6" style="fill:#c9c4b8;stroke:%s;stroke-width:5"/>'
        '<rect x="36" y="76" width="28" height="28" rx="4" style="fill:#ffe48a;stroke:%s;stroke-width:4"/>'
        '<path d="M 6 66 L 50 24 L 94 66 Z" style="fill:#a8a396;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="50" cy="18" r="8" style="fill:#a8a396;stroke:%s;stroke-width:4"/>'
    ) % ((INK,) * 6))


def gong():
    return svg(180, 220, (
        SHADOW % (90, 212, 74, 8) +
        '<path d="M 20 212 L 30 20 M 160 212 L 150 20" style="stroke:#a8462e;stroke-width:14;stroke-linecap:round"/>'
        '<path d="M 14 28 L 166 28" style="stroke:#a8462e;stroke-width:16;stroke-linecap:round"/>'
        '<path d="M 14 28 L 166 28" style="stroke:%s;stroke-width:3;opacity:0.6"/>'
        '<path d="M 70 30 L 72 60 M 110 30 L 108 60" style="stroke:%s;stroke-width:3"/>'
        '<circle cx="90" cy="110" r="52" style="fill:#e7b53a;stroke:%s;stroke-width:6"/>'
        '<circle cx="90" cy="110" r="20" style="fill:#f3d27a;stroke:#c7962a;stroke-width:4"/>'
    ) % (INK, INK, INK))


def bonsai():
    return svg(140, 130, (
        SHADOW % (70, 122, 54, 6) +
        '<rect x="30" y="86" width="80" height="34" rx="8" style="fill:#5a6a8a;stroke:%s;stroke-width:5"/>'
        '<path d="M 70 88 Q 62 66 78 52" style="fill:none;stroke:#8a5a34;stroke-width:9;stroke-linecap:round"/>'
        '<ellipse cx="48" cy="48" rx="28" ry="16" style="fill:#5fb548;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="94" cy="36" rx="30" ry="18" style="fill:#5fb548;stroke:%s;stroke-width:5"/>'
    ) % (INK, INK, INK))


def banner():
    return svg(80, 280, (
        SHADOW % (40, 272, 20, 5) +
        '<rect x="34" y="10" width="10" height="262" rx="4" style="fill:#8a5a34;stroke:%s;stroke-width:4"/>'
        '<path d="M 44 24 L 76 24 L 76 150 L 60 134 L 44 150 Z" style="fill:#7a5ad6;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<circle cx="60" cy="70" r="10" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>'
        '<circle cx="39" cy="10" r="8" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>'
    ) % (INK, INK, INK, INK))


def champion_statue():
    return svg(160, 300, (
        SHADOW % (80, 292, 64, 8) +
        '<rect x="24" y="210" width="112" height="82" rx="8" style="fill:#e0d8c6;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="80" cy="160" rx="52" ry="48" style="fill:#e7c35a;stroke:%s;stroke-width:6"/>'
        '<circle cx="80" cy="86" r="40" style="fill:#e7c35a;stroke:%s;stroke-width:6"/>'
        '<path d="M 60 96 Q 80 116 100 96 Z" style="fill:#c7962a;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 120 150 L 150 90" style="stroke:#e7c35a;stroke-width:14;stroke-linecap:round"/>'
        '<path d="M 136 64 L 164 64 L 158 94 L 142 94 Z" style="fill:#ffd35a;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % ((INK,) * 5))


def duck_statue():
    return svg(220, 300, (
        SHADOW % (110, 290, 96, 10) +
        '<path d="M 20 210 L 200 210 L 190 290 L 30 290 Z" style="fill:#d8d1c4;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<ellipse cx="110" cy="210" rx="96" ry="18" style="fill:#5cbde6;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="110" cy="150" rx="58" ry="46" style="fill:#c9c4b8;stroke:%s;stroke-width:6"/>'
        '<circle cx="110" cy="80" r="40" style="fill:#c9c4b8;stroke:%s;stroke-width:6"/>'
        '<path d="M 84 92 Q 110 112 136 92 Z" style="fill:#b7b2a6;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 110 40 Q 110 6 110 6 M 110 12 Q 80 20 74 40 M 110 12 Q 140 20 146 40" '
        'style="fill:none;stroke:#8fdcff;stroke-width:8;stroke-linecap:round;opacity:0.85"/>'
    ) % ((INK,) * 5))


def all_props():
    return {
        "ShopItems": (shop("#fff1d6", "#ff8a3c", ICONS["items"]), [0.5, 0.03]),
        "ShopCostumes": (shop("#fdeef4", "#ff6f9a", ICONS["costumes"]), [0.5, 0.03]),
        "ShopDyes": (shop("#eaf6fb", "#4fb3e0", ICONS["dyes"]), [0.5, 0.03]),
        "ShopWeapons": (shop("#f2ede4", "#8c8f99", ICONS["weapons"]), [0.5, 0.03]),
        "School": (shop("#efe8fb", "#7a5ad6", ICONS["school"]), [0.5, 0.03]),
        "Clinic": (shop("#ffffff", "#e4404e", ICONS["clinic"]), [0.5, 0.03]),
        "Arcade": (shop("#2f2a4a", "#5b3aa8", ICONS["arcade"]), [0.5, 0.03]),
        "Salon": (shop("#fff0f6", "#ff8ac0", ICONS["salon"]), [0.5, 0.03]),
        "ArenaHall": (tower("#e4404e", "#b9303c", "#ffd35a", "#ffd35a").replace('width="320"', 'width="320"'),
                      [0.5, 0.02]),
        "Registry": (shop("#eef6ff", "#3f63ad", ICONS["school"].replace("#7a5ad6", "#3f63ad")), [0.5, 0.03]),
        "Warehouse": (apartment("#c9a27a", "#8a6a4a"), [0.5, 0.03]),
        "Apartment": (apartment(), [0.5, 0.03]),
        "ApartmentBlue": (apartment("#dfe9f5", "#7a94c0"), [0.5, 0.03]),
        "Dojo": (dojo(), [0.5, 0.03]),
        "CityTower": (tower("#5b7fd6", "#4664b3", "#ffd35a", "#e4604e"), [0.5, 0.02]),
        "GrandTower": (tower("#e7b53a", "#c7962a", "#e4404e", "#7a5ad6"), [0.5, 0.02]),
        "PlanterTree": (planter_tree(), [0.5, 0.03]),
        "StreetLamp": (street_lamp(), [0.5, 0.03]),
        "Car": (car(), [0.5, 0.07]),
        "Hydrant": (hydrant(), [0.5, 0.06]),
        "Crate": (crate(), [0.5, 0.07]),
        "Barrel": (barrel(), [0.5, 0.07]),
        "Lighthouse": (lighthouse(), [0.5, 0.02]),
        "Bollard": (bollard(), [0.5, 0.08]),
        "Ferry": (ferry(), [0.5, 0.1]),
        "NeonSign": (neon_sign(), [0.5, 0.04]),
        "JellyMachine": (jelly_machine(), [0.5, 0.04]),
        "CityWall": (city_wall(), [0.5, 0.1]),
        "CloudTrampoline": (trampoline("#7ac6e8"), [0.5, 0.1]),
        "CloudTrampolineGold": (trampoline("#ffd35a"), [0.5, 0.1]),
        "Balloon": (balloon(), [0.5, 0.03]),
        "Windsock": (windsock(), [0.25, 0.03]),
        "CloudPuff": (cloud_puff(), [0.5, 0.12]),
        "CloudTree": (tree("#f6f9ff", "#cfe0f0", "#ffffff"), [0.5, 0.05]),
        "KitePost": (kite_post(), [0.25, 0.03]),
        "Gazebo": (gazebo(), [0.5, 0.05]),
        "Balustrade": (balustrade(), [0.5, 0.1]),
        "CherryTree": (tree("#ffb3cc", "#f28aac", "#ffd6e4"), [0.5, 0.05]),
        "StoneLantern": (stone_lantern(), [0.5, 0.04]),
        "Gong": (gong(), [0.5, 0.04]),
        "Bonsai": (bonsai(), [0.5, 0.06]),
        "Banner": (banner(), [0.5, 0.03]),
        "ChampionStatue": (champion_statue(), [0.5, 0.03]),
        "DuckStatue": (duck_statue(), [0.5, 0.04]),
    }

"""Prop sprites of the first region, drawn as SVG at 100 px per world unit, pivots at their feet."""
INK = "#3a2a24"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def tree(leaf="#5fb548", shade="#4a9a3a", light="#86d066"):
    return svg(200, 250, (
        '<ellipse cx="100" cy="238" rx="58" ry="12" style="fill:#000000;opacity:0.16"/>'
        '<path d="M 86 236 L 90 160 L 110 160 L 114 236 Q 100 242 86 236 Z" style="fill:#9a6a40;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 100 236 L 102 176" style="stroke:#7d532f;stroke-width:3"/>'
        '<circle cx="62" cy="120" r="50" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<circle cx="138" cy="120" r="50" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<circle cx="100" cy="78" r="62" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<path d="M 30 134 Q 100 180 170 134 Q 150 172 100 172 Q 50 172 30 134 Z" style="fill:%s"/>'
        '<circle cx="62" cy="120" r="44" style="fill:%s"/><circle cx="138" cy="120" r="44" style="fill:%s"/>'
        '<circle cx="100" cy="78" r="56" style="fill:%s"/>'
        '<ellipse cx="82" cy="52" rx="22" ry="14" style="fill:%s"/>'
        '<ellipse cx="140" cy="106" rx="12" ry="8" style="fill:%s"/>'
        '<path d="M 48 150 Q 100 176 152 150" style="fill:none;stroke:%s;stroke-width:10;stroke-linecap:round;opacity:0.8"/>'
    ) % (INK, leaf, INK, leaf, INK, leaf, INK, shade, leaf, leaf, leaf, light, light, shade))


def pine():
    return svg(160, 260, (
        '<ellipse cx="80" cy="250" rx="44" ry="9" style="fill:#000000;opacity:0.16"/>'
        '<rect x="68" y="206" width="24" height="44" rx="6" style="fill:#9a6a40;stroke:%s;stroke-width:5"/>'
        '<path d="M 80 8 L 146 214 Q 80 232 14 214 Z" style="fill:#3f9a5a;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 80 8 L 146 214 Q 112 224 84 224 Z" style="fill:#2f7d48"/>'
        '<path d="M 40 128 Q 80 142 120 128 M 28 176 Q 80 194 132 176 M 54 78 Q 80 88 106 78" '
        'style="fill:none;stroke:#2f7d48;stroke-width:5;stroke-linecap:round"/>'
        '<path d="M 62 60 L 74 30" style="stroke:#6fc283;stroke-width:7;stroke-linecap:round"/>'
    ) % (INK, INK))


def bush():
    return svg(120, 80, (
        '<ellipse cx="60" cy="72" rx="50" ry="8" style="fill:#000000;opacity:0.15"/>'
        '<path d="M 12 70 Q 4 40 30 34 Q 36 8 62 16 Q 92 6 100 34 Q 120 44 108 70 Z" '
        'style="fill:#6cc04f;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 16 62 Q 60 76 104 62" style="fill:none;stroke:#529e3c;stroke-width:8;stroke-linecap:round"/>'
        '<ellipse cx="46" cy="30" rx="12" ry="7" style="fill:#92d874"/>'
        '<circle cx="80" cy="44" r="5" style="fill:#ff6f8a;stroke:%s;stroke-width:2"/>'
        '<circle cx="36" cy="52" r="5" style="fill:#ffffff;stroke:%s;stroke-width:2"/>'
    ) % (INK, INK, INK))


def hedge():
    return svg(110, 90, (
        '<rect x="4" y="10" width="102" height="74" rx="18" style="fill:#5aae45;stroke:%s;stroke-width:5"/>'
        '<rect x="10" y="54" width="90" height="24" rx="10" style="fill:#478f37"/>'
        '<ellipse cx="36" cy="28" rx="14" ry="7" style="fill:#7cc863"/>'
        '<ellipse cx="78" cy="34" rx="10" ry="5" style="fill:#7cc863"/>'
    ) % INK)


def house(wall="#fff1d6", roof="#e4604e", roof_dark="#b9463a", door="#8a5a34"):
    return svg(420, 360, (
        '<ellipse cx="210" cy="348" rx="190" ry="12" style="fill:#000000;opacity:0.15"/>'
        '<rect x="40" y="150" width="340" height="196" rx="10" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<rect x="40" y="300" width="340" height="46" rx="8" style="fill:#e9d6b4"/>'
        '<path d="M 14 168 L 80 28 L 340 28 L 406 168 Z" style="fill:%s;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 14 168 L 406 168 L 392 140 L 28 140 Z" style="fill:%s"/>'
        '<path d="M 60 100 L 360 100 M 44 132 L 376 132 M 74 66 L 346 66" style="stroke:%s;stroke-width:4;opacity:0.7"/>'
        '<rect x="290" y="0" width="40" height="60" rx="4" style="fill:#b0a49a;stroke:%s;stroke-width:5"/>'
        '<rect x="176" y="230" width="68" height="116" rx="30" style="fill:%s;stroke:%s;stroke-width:6"/>'
        '<circle cx="230" cy="292" r="5" style="fill:#ffd35a"/>'
        '<rect x="74" y="196" width="70" height="62" rx="8" style="fill:#bfe9ff;stroke:%s;stroke-width:5"/>'
        '<rect x="276" y="196" width="70" height="62" rx="8" style="fill:#bfe9ff;stroke:%s;stroke-width:5"/>'
        '<path d="M 109 196 L 109 258 M 74 227 L 144 227 M 311 196 L 311 258 M 276 227 L 346 227" style="stroke:%s;stroke-width:4"/>'
        '<path d="M 84 208 L 100 208 M 286 208 L 302 208" style="stroke:#ffffff;stroke-width:5;stroke-linecap:round"/>'
        '<rect x="68" y="258" width="82" height="16" rx="6" style="fill:#ff8aa8;stroke:%s;stroke-width:4"/>'
        '<rect x="270" y="258" width="82" height="16" rx="6" style="fill:#ffd35a;stroke:%s;stroke-width:4"/>'
    ) % (wall, INK, roof, INK, roof_dark, roof_dark, INK, door, INK, INK, INK, INK, INK, INK))


def fence():
    return svg(110, 70, (
        '<rect x="2" y="22" width="106" height="10" rx="4" style="fill:#f4e3c4;stroke:%s;stroke-width:3.5"/>'
        '<rect x="2" y="42" width="106" height="10" rx="4" style="fill:#f4e3c4;stroke:%s;stroke-width:3.5"/>'
        '<path d="M 10 64 L 10 14 L 20 4 L 30 14 L 30 64 Z M 80 64 L 80 14 L 90 4 L 100 14 L 100 64 Z" '
        'style="fill:#fff6e4;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % (INK, INK, INK))


def flowers():
    out = ['<ellipse cx="50" cy="34" rx="46" ry="10" style="fill:#6fb552;opacity:0.7"/>']
    for x, y, c in [(16, 26, "#ff6f8a"), (34, 20, "#ffd94a"), (52, 28, "#ffffff"), (70, 18, "#ff9ec0"), (86, 28, "#ffd94a")]:
        out.append('<path d="M %d %d L %d %d" style="stroke:#4f8f3a;stroke-width:3"/>' % (x, y, x, y + 12))
        out.append('<circle cx="%d" cy="%d" r="7" style="fill:%s;stroke:%s;stroke-width:2.5"/>'
                   '<circle cx="%d" cy="%d" r="2.6" style="fill:#f59d23"/>' % (x, y, c, INK, x, y))
    return svg(100, 46, "".join(out))


def rock():
    return svg(100, 70, (
        '<ellipse cx="50" cy="62" rx="44" ry="7" style="fill:#000000;opacity:0.15"/>'
        '<path d="M 8 60 Q 4 30 30 18 Q 52 4 76 16 Q 98 30 92 60 Z" style="fill:#b9b3ab;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 12 56 Q 50 66 88 56" style="fill:none;stroke:#948d85;stroke-width:8;stroke-linecap:round"/>'
        '<path d="M 32 24 Q 44 16 56 20" style="fill:none;stroke:#e4e0da;stroke-width:5;stroke-linecap:round"/>'
    ) % INK)


def fountain():
    return svg(300, 230, (
        '<ellipse cx="150" cy="214" rx="140" ry="14" style="fill:#000000;opacity:0.15"/>'
        '<path d="M 14 150 L 14 196 Q 150 232 286 196 L 286 150 Z" style="fill:#d8d1c4;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<ellipse cx="150" cy="150" rx="136" ry="38" style="fill:#e8e2d6;stroke:%s;stroke-width:6"/>'
        '<ellipse cx="150" cy="152" rx="112" ry="26" style="fill:#5cbde6"/>'
        '<path d="M 70 152 q 10 -6 20 0 M 200 158 q 10 -6 20 0" style="fill:none;stroke:#b9ecff;stroke-width:4;stroke-linecap:round"/>'
        '<rect x="132" y="70" width="36" height="84" rx="8" style="fill:#d8d1c4;stroke:%s;stroke-width:5"/>'
        '<ellipse cx="150" cy="72" rx="44" ry="14" style="fill:#e8e2d6;stroke:%s;stroke-width:5"/>'
        '<path d="M 150 60 Q 150 10 150 10 M 150 20 Q 110 30 104 68 M 150 20 Q 190 30 196 68" '
        'style="fill:none;stroke:#8fdcff;stroke-width:9;stroke-linecap:round;opacity:0.85"/>'
        '<circle cx="150" cy="14" r="10" style="fill:#cff2ff"/>'
    ) % (INK, INK, INK, INK))


def tower():
    return svg(300, 520, (
        '<ellipse cx="150" cy="508" rx="130" ry="12" style="fill:#000000;opacity:0.16"/>'
        '<rect x="40" y="150" width="220" height="356" rx="8" style="fill:#efe2c8;stroke:%s;stroke-width:6"/>'
        '<rect x="40" y="150" width="220" height="40" style="fill:#d9c7a5"/>'
        '<path d="M 20 160 L 150 20 L 280 160 Z" style="fill:#5b7fd6;stroke:%s;stroke-width:6;stroke-linejoin:round"/>'
        '<path d="M 150 20 L 280 160 L 200 160 Z" style="fill:#4664b3"/>'
        '<path d="M 150 20 L 150 -4" style="stroke:%s;stroke-width:5"/>'
        '<path d="M 152 -2 L 196 10 L 152 22 Z" style="fill:#ffd35a;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<rect x="110" y="390" width="80" height="116" rx="38" style="fill:#6b4a30;stroke:%s;stroke-width:6"/>'
        '<rect x="120" y="228" width="60" height="80" rx="30" style="fill:#bfe9ff;stroke:%s;stroke-width:5"/>'
        '<circle cx="150" cy="352" r="22" style="fill:#ffd35a;stroke:%s;stroke-width:5"/>'
        '<path d="M 138 352 L 162 352 M 150 340 L 150 364" style="stroke:%s;stroke-width:4"/>'
    ) % (INK, INK, INK, INK, INK, INK, INK, INK))


def sign():
    return svg(90, 110, (
        '<ellipse cx="45" cy="104" rx="24" ry="5" style="fill:#000000;opacity:0.15"/>'
        '<rect x="38" y="40" width="14" height="64" rx="4" style="fill:#9a6a40;stroke:%s;stroke-width:4"/>'
        '<rect x="6" y="10" width="78" height="44" rx="8" style="fill:#e8b877;stroke:%s;stroke-width:5"/>'
        '<path d="M 20 26 L 70 26 M 20 38 L 58 38" style="stroke:#9a6a40;stroke-width:4;stroke-linecap:round"/>'
    ) % (INK, INK))


def mailbox():
    return svg(70, 120, (
        '<rect x="30" y="52" width="12" height="64" rx="4" style="fill:#9a6a40;stroke:%s;stroke-width:4"/>'
        '<path d="M 8 58 L 8 30 Q 8 10 36 10 Q 62 10 62 30 L 62 58 Z" style="fill:#e4604e;stroke:%s;stroke-width:5;stroke-linejoin:round"/>'
        '<path d="M 62 24 L 62 8 L 74 12 L 62 16" style="fill:#ffd35a;stroke:%s;stroke-width:3"/>'
        '<rect x="20" y="34" width="30" height="6" rx="3" style="fill:%s"/>'
    ) % (INK, INK, INK, INK))


def gate():
    return svg(150, 150, (
        '<rect x="4" y="20" width="26" height="124" rx="6" style="fill:#c9c2b5;stroke:%s;stroke-width:5"/>'
        '<rect x="120" y="20" width="26" height="124" rx="6" style="fill:#c9c2b5;stroke:%s;stroke-width:5"/>'
        '<circle cx="17" cy="16" r="12" style="fill:#e8e2d6;stroke:%s;stroke-width:4"/>'
        '<circle cx="133" cy="16" r="12" style="fill:#e8e2d6;stroke:%s;stroke-width:4"/>'
        '<path d="M 30 40 L 54 70 L 54 140 L 30 124 Z" style="fill:#fff6e4;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<path d="M 120 40 L 96 70 L 96 140 L 120 124 Z" style="fill:#fff6e4;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % (INK, INK, INK, INK, INK, INK))


def bench():
    return svg(130, 80, (
        '<rect x="8" y="8" width="114" height="18" rx="6" style="fill:#c98b4f;stroke:%s;stroke-width:4"/>'
        '<rect x="4" y="34" width="122" height="20" rx="6" style="fill:#d99b5e;stroke:%s;stroke-width:4"/>'
        '<rect x="16" y="52" width="12" height="24" rx="3" style="fill:#5d5f66;stroke:%s;stroke-width:3.5"/>'
        '<rect x="102" y="52" width="12" height="24" rx="3" style="fill:#5d5f66;stroke:%s;stroke-width:3.5"/>'
    ) % (INK, INK, INK, INK))


def lamp():
    return svg(60, 190, (
        '<ellipse cx="30" cy="184" rx="20" ry="5" style="fill:#000000;opacity:0.15"/>'
        '<rect x="24" y="40" width="12" height="144" rx="5" style="fill:#5d5f66;stroke:%s;stroke-width:4"/>'
        '<path d="M 10 42 L 16 10 L 44 10 L 50 42 Z" style="fill:#fff3b0;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
        '<rect x="6" y="38" width="48" height="10" rx="4" style="fill:#5d5f66;stroke:%s;stroke-width:3.5"/>'
    ) % (INK, INK, INK))


def waterfall():
    return svg(500, 260, (
        '<path d="M 30 0 L 470 0 L 480 230 Q 250 262 20 230 Z" style="fill:#6cc6ee;stroke:%s;stroke-width:5"/>'
        '<path d="M 80 10 L 76 214 M 160 0 L 162 226 M 250 6 L 248 230 M 340 0 L 344 226 M 420 8 L 424 214" '
        'style="stroke:#c9f0ff;stroke-width:12;stroke-linecap:round;opacity:0.8"/>'
        '<ellipse cx="250" cy="236" rx="240" ry="22" style="fill:#ffffff;opacity:0.85"/>'
        '<circle cx="50" cy="232" r="20" style="fill:#ffffff"/><circle cx="450" cy="232" r="20" style="fill:#ffffff"/>'
        '<circle cx="250" cy="240" r="24" style="fill:#ffffff"/>'
    ) % INK)


def reeds():
    return svg(80, 80, (
        '<path d="M 20 76 Q 16 40 10 20 M 36 76 Q 38 30 34 6 M 52 76 Q 56 44 66 24" '
        'style="fill:none;stroke:#4f8f3a;stroke-width:5;stroke-linecap:round"/>'
        '<rect x="30" y="8" width="9" height="24" rx="4" style="fill:#8a5a34;stroke:%s;stroke-width:2.5"/>'
    ) % INK)


def shadow():
    return svg(80, 30, '<ellipse cx="40" cy="15" rx="38" ry="13" style="fill:#000000"/>')


def flag():
    return svg(70, 100, (
        '<ellipse cx="14" cy="94" rx="12" ry="4" style="fill:#000000;opacity:0.2"/>'
        '<rect x="10" y="6" width="8" height="90" rx="3" style="fill:#f4e3c4;stroke:%s;stroke-width:3.5"/>'
        '<path d="M 18 8 L 64 22 L 18 38 Z" style="fill:#ff5e5e;stroke:%s;stroke-width:4;stroke-linejoin:round"/>'
    ) % (INK, INK))


# name: (svg text, pivot)
def belt(phase):
    """One frame of a treadmill belt, one tile wide, its chevrons a third further on each frame."""
    chevrons = "".join(
        '<path d="M %.1f 14 L %.1f 25 L %.1f 36" style="fill:none;stroke:#f2c94c;stroke-width:5;'
        'stroke-linecap:round;stroke-linejoin:round"/>' % (x, x + 9, x)
        for x in (phase * 11 + k * 33 - 25 for k in range(4)))
    return svg(100, 50, (
        '<defs><clipPath id="belt"><rect x="6" y="10" width="88" height="30" rx="5"/></clipPath></defs>'
        '<rect x="2" y="6" width="96" height="38" rx="8" style="fill:#5a5f6b;stroke:%s;stroke-width:4"/>'
        '<rect x="6" y="10" width="88" height="30" rx="5" style="fill:#434753"/>'
        '<g clip-path="url(#belt)">%s</g>'
        '<path d="M 8 41 L 92 41" style="stroke:#2c2f37;stroke-width:3;stroke-linecap:round"/>'
    ) % (INK, chevrons))


def treadmill_button(on):
    """The treadmill's switch on its post: a lit green knob while it runs, a dull red one once off."""
    knob, glow = ("#5fd35f", "#b8f5a0") if on else ("#b8504a", "#d88a84")
    return svg(40, 70, (
        '<ellipse cx="20" cy="64" rx="14" ry="5" style="fill:#000000;opacity:0.16"/>'
        '<rect x="15" y="26" width="10" height="38" rx="3" style="fill:#8a8f9c;stroke:%s;stroke-width:4"/>'
        '<rect x="4" y="6" width="32" height="24" rx="7" style="fill:#d9dce3;stroke:%s;stroke-width:4"/>'
        '<circle cx="20" cy="18" r="7" style="fill:%s;stroke:%s;stroke-width:3"/>'
        '<circle cx="18" cy="16" r="2.5" style="fill:%s"/>'
    ) % (INK, INK, knob, INK, glow))


def steps():
    """A short flight of stone steps standing on end, ready to be pushed over."""
    rows = "".join(
        '<rect x="%d" y="%d" width="%d" height="22" rx="4" style="fill:%s;stroke:%s;stroke-width:4"/>'
        % (10 + 8 * k, 14 + 26 * k, 80 - 16 * k, "#b7b2a6" if k % 2 else "#c9c4b8", INK) for k in range(3))
    return svg(100, 100, (
        '<ellipse cx="50" cy="92" rx="42" ry="7" style="fill:#000000;opacity:0.16"/>'
        '<rect x="6" y="8" width="88" height="84" rx="8" style="fill:#8f8a7e;stroke:%s;stroke-width:5"/>'
        '%s'
        '<path d="M 18 22 L 40 22" style="stroke:#e6e2d8;stroke-width:4;stroke-linecap:round"/>'
    ) % (INK, rows))


def all_props():
    return {
        "Steps": (steps(), [0.5, 0.08]),
        "Belt1": (belt(0), [0.5, 0.5]),
        "Belt2": (belt(1), [0.5, 0.5]),
        "Belt3": (belt(2), [0.5, 0.5]),
        "TreadmillButton": (treadmill_button(True), [0.5, 0.06]),
        "TreadmillButtonOff": (treadmill_button(False), [0.5, 0.06]),
        "Tree": (tree(), [0.5, 0.05]),
        "TreeAutumn": (tree("#f0a13c", "#d0802a", "#ffc466"), [0.5, 0.05]),
        "Pine": (pine(), [0.5, 0.04]),
        "Bush": (bush(), [0.5, 0.1]),
        "Hedge": (hedge(), [0.5, 0.06]),
        "House": (house(), [0.5, 0.03]),
        "HouseBlue": (house("#eef6ff", "#5b86d6", "#3f63ad", "#6b4a30"), [0.5, 0.03]),
        "HouseGreen": (house("#fff6e0", "#62b05a", "#478a41", "#8a5a34"), [0.5, 0.03]),
        "Fence": (fence(), [0.5, 0.1]),
        "Flowers": (flowers(), [0.5, 0.2]),
        "Rock": (rock(), [0.5, 0.1]),
        "Fountain": (fountain(), [0.5, 0.06]),
        "Tower": (tower(), [0.5, 0.03]),
        "Sign": (sign(), [0.5, 0.05]),
        "Mailbox": (mailbox(), [0.5, 0.03]),
        "Gate": (gate(), [0.5, 0.04]),
        "Bench": (bench(), [0.5, 0.05]),
        "Lamp": (lamp(), [0.5, 0.03]),
        "Waterfall": (waterfall(), [0.5, 0.05]),
        "Reeds": (reeds(), [0.5, 0.05]),
        "Shadow": (shadow(), [0.5, 0.5]),
        "Flag": (flag(), [0.2, 0.05]),
    }

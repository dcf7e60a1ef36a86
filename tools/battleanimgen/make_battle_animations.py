#!/usr/bin/env python3
"""Writes the battle's weapon animation sets and their duck-rig clips.

Run from the repository root:  python3 tools/battleanimgen/make_battle_animations.py
It rewrites assets/Animations/Battle/*.clip.json and assets/BattleAnimations/*.json.

Every clip keys the same channels (the rig's lean and hop, body, legs and the held weapon), so
cross-fading between any two never leaves a part where the last clip put it. Hit points and missile
paths are world points in the player's view, for ducks standing at x -3.87 / 3.87 and y DUCK_Y, drawn
at DUCK_SCALE.
"""
import json
import os

DUCK_Y = -1.2
DUCK_SCALE = 0.6
WEAPON_REST = (0.95, -0.55)
CLIPS = "assets/Animations/Battle"
SETS = "assets/BattleAnimations"

# Where the held weapon's tip reaches when the player shoots, and where hits land on the opponent.
MUZZLE = (round(-3.87 + DUCK_SCALE * 1.45, 3), round(DUCK_Y - DUCK_SCALE * 0.5, 3))
TARGET = (round(3.87 - DUCK_SCALE * 1.2, 3), MUZZLE[1])
MELEE_HITS = [[round(TARGET[0], 3), round(DUCK_Y - DUCK_SCALE * 0.55, 3)],
              [round(TARGET[0] + 0.15, 3), round(DUCK_Y + DUCK_SCALE * 0.2, 3)],
              [round(TARGET[0] - 0.05, 3), round(DUCK_Y - DUCK_SCALE * 1.1, 3)]]
SHOT_HITS = [[TARGET[0], TARGET[1]], [TARGET[0] + 0.1, TARGET[1] + 0.35], [TARGET[0] - 0.05, TARGET[1] - 0.3]]


def channel(path, prop, keys, interpolation="smooth"):
    return {"path": path, "property": prop, "interpolation": interpolation, "keys": keys}


class Pose:
    """Keys per channel; channels left unkeyed hold the rest pose for the whole clip."""

    REST = {
        ("", "rotation"): 0,
        ("", "position"): [0, 0],
        ("body", "rotation"): 0,
        ("body", "scale"): [1, 1],
        ("frontLeg", "rotation"): 0,
        ("backLeg", "rotation"): 0,
        ("weapon", "rotation"): 0,
        ("weapon", "position"): list(WEAPON_REST),
    }

    def __init__(self, length):
        self.length = length
        self.keys = {k: [] for k in self.REST}
        self.interp = {}

    def key(self, path, prop, *pairs):
        for t, v in pairs:
            self.keys[(path, prop)].append([round(t, 4), v])
        return self

    def curves(self):
        out = []
        for (path, prop), rest in self.REST.items():
            keys = sorted(self.keys[(path, prop)], key=lambda k: k[0])
            if not keys or keys[0][0] > 0:
                keys.insert(0, [0, rest])
            if keys[-1][0] < self.length:
                keys.append([self.length, rest])
            out.append(channel(path, prop, keys, self.interp.get((path, prop), "smooth")))
        return out



def clip(name, pose, events, loop=False):
    return {"name": name, "length": pose.length, "loop": loop, "curves": pose.curves(),
            "events": [{"time": round(t, 4), "function": f} for t, f in sorted(events)]}


def wx(dx, dy=0):
    return [round(WEAPON_REST[0] + dx, 3), round(WEAPON_REST[1] + dy, 3)]


def idle():
    p = Pose(1.2)
    p.key("body", "scale", (0.6, [1.02, 0.98]))
    p.key("", "position", (0.6, [0, 0.04]))
    p.key("weapon", "rotation", (0.6, -6))
    return p


def dodge():
    p = Pose(0.55)
    p.key("", "position", (0.18, [-0.35, 0.9]), (0.4, [-0.15, 0.0]))
    p.key("", "rotation", (0.18, 14), (0.4, 0))
    p.key("frontLeg", "rotation", (0.18, -35), (0.4, 0))
    p.key("backLeg", "rotation", (0.18, -25), (0.4, 0))
    p.key("weapon", "rotation", (0.18, 25), (0.45, 0))
    p.key("body", "scale", (0.05, [1.06, 0.94]), (0.18, [0.95, 1.05]), (0.42, [1.05, 0.95]))
    return clip("Dodge", p, [])


def run_legs(p, t0, t1):
    step = (t1 - t0) / 4
    for n in range(5):
        a = 28 if n % 2 else -28
        if n in (0, 4):
            a = 0
        p.key("frontLeg", "rotation", (t0 + n * step, a))
        p.key("backLeg", "rotation", (t0 + n * step, -a))


def swing_hit(hit_times, length):
    p = Pose(length)
    run_legs(p, 0.0, hit_times[0])
    for n, t in enumerate(hit_times):
        up = 55 if n % 2 == 0 else -40
        p.key("weapon", "rotation", (t - 0.16, up), (t, -100 if n % 2 == 0 else 70), (t + 0.1, -30 if n % 2 == 0 else 20))
        p.key("body", "rotation", (t - 0.16, 8), (t, -12))
        p.key("", "position", (t - 0.2, [0, 0.22]), (t - 0.02, [0.12, 0]))
    p.key("weapon", "rotation", (length - 0.15, 0))
    p.key("body", "rotation", (hit_times[-1] + 0.2, 0))
    p.key("", "position", (hit_times[-1] + 0.15, [0, 0]))
    events = [(0.0, "ShowStaticWeapon")] + [(t, "Hit") for t in hit_times]
    return p, events


def swing_special(hit_times, length):
    p = Pose(length)
    t0 = hit_times[0]
    p.key("", "position", (t0 - 0.25, [0, 1.7]), (t0 - 0.02, [0.2, 0]), (t0 + 0.1, [0.1, 0.1]), (t0 + 0.25, [0, 0]))
    p.key("", "rotation", (t0 - 0.3, 22), (t0, -18), (t0 + 0.3, 0))
    p.key("body", "scale", (0.12, [1.1, 0.9]), (0.25, [0.94, 1.07]), (t0, [1.12, 0.88]), (t0 + 0.2, [1, 1]))
    p.key("frontLeg", "rotation", (0.25, -40), (t0 - 0.05, 10), (t0 + 0.2, 0))
    p.key("backLeg", "rotation", (0.25, -30), (t0 - 0.05, -10), (t0 + 0.2, 0))
    for n, t in enumerate(hit_times):
        p.key("weapon", "rotation", (t - 0.22, 125 if n % 2 == 0 else -60), (t, -115 if n % 2 == 0 else 90))
    p.key("weapon", "rotation", (length - 0.2, 0))
    events = [(0.0, "ShowStaticWeapon")] + [(t, "Hit") for t in hit_times]
    return p, events


def unarmed_hit(length, t):
    p = Pose(length)
    run_legs(p, 0.0, t)
    p.key("body", "rotation", (t - 0.15, 12), (t, -28), (t + 0.2, 0))
    p.key("", "position", (t - 0.12, [0, 0.25]), (t, [0.25, 0]), (t + 0.2, [0, 0]))
    return p, [(t, "Hit")]


def unarmed_special(length, t):
    p = Pose(length)
    p.key("", "position", (t - 0.3, [0, 1.8]), (t, [0.2, 0]), (t + 0.2, [0, 0]))
    # A whole turn back to 0 in a millisecond reads as no turn at all; linear keys keep it exact.
    p.keys[("", "rotation")] = [[0, 0], [0.2, 0], [round(t - 0.05, 4), -360], [round(t - 0.049, 4), 0]]
    p.interp[("", "rotation")] = "linear"
    p.key("body", "scale", (0.15, [1.1, 0.9]), (t, [1.15, 0.85]), (t + 0.2, [1, 1]))
    return p, [(t, "Hit")]


def shooter(shots, length, wand=False, throw=False):
    p = Pose(length)
    p.key("", "position", (0.15, [0.1, 0]), (shots[-1] + 0.2, [0, 0]))
    for n, t in enumerate(shots):
        if wand:
            # Shots close together share the time between them: half to rise, half to recover.
            before = t - shots[n - 1] if n else t
            after = shots[n + 1] - t if n + 1 < len(shots) else 0.3
            up, down = min(0.2, 0.45 * before), min(0.15, 0.45 * after)
            p.key("weapon", "rotation", (t - up, 70), (t, -35), (t + down, 0))
            p.key("weapon", "position", (t - up, wx(-0.1, 0.35)), (t, wx(0.15, 0.1)), (t + down, wx(0, 0)))
        else:
            p.key("weapon", "rotation", (t - 0.08, 0), (t, 18), (t + 0.12, 0))
            p.key("weapon", "position", (t - 0.08, wx(0, 0)), (t + 0.02, wx(-0.15, 0.05)), (t + 0.12, wx(0, 0)))
        p.key("body", "rotation", (t, 5), (t + 0.12, 0))
        p.key("body", "scale", (t, [1.04, 0.96]), (t + 0.12, [1, 1]))
    events = [(0.0, "ShowStaticWeapon")] + [(t, "Shoot") for t in shots]
    if throw:
        events.append((shots[0], "HideStaticWeapon"))
        events.append((length - 0.05, "ShowStaticWeapon"))
    return p, events


# Each family: the clips under its first word, and the timings its sets' missiles and curves follow.
FAMILIES = {
    "Unarmed": dict(hit=unarmed_hit(0.9, 0.45), special=unarmed_special(1.3, 0.75), kind="melee"),
    "Swing": dict(hit=swing_hit([0.45], 0.9), special=swing_special([0.65], 1.3), kind="melee"),
    "Double": dict(hit=swing_hit([0.4, 0.65], 1.1), special=swing_special([0.6, 0.95], 1.5), kind="melee"),
    "Shot": dict(hit=shooter([0.35], 1.1), special=shooter([0.55], 1.5), kind="shot",
                 flight=(0.5, 0.6)),
    "Twin": dict(hit=shooter([0.3, 0.55], 1.3), special=shooter([0.45, 0.75], 1.6), kind="shot",
                 flight=(0.45, 0.5)),
    "Throw": dict(hit=shooter([0.3, 0.55], 1.4, throw=True), special=shooter([0.45, 0.75], 1.7, throw=True),
                  kind="shot", flight=(0.55, 0.6)),
    "Triple": dict(hit=shooter([0.25, 0.42, 0.59], 1.3), special=shooter([0.35, 0.6, 0.85], 1.7), kind="shot",
                   flight=(0.4, 0.45)),
    "Spell": dict(hit=shooter([0.45], 1.2, wand=True), special=shooter([0.65], 1.6, wand=True), kind="shot",
                  flight=(0.45, 0.55)),
    "Sing": dict(hit=shooter([0.25, 0.45, 0.65], 1.3, wand=True), special=shooter([0.35, 0.6, 0.85], 1.7, wand=True),
                 kind="shot", flight=(0.45, 0.5)),
}

LINEAR = [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
          {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]
ARC = [{"time": 0, "value": 0, "inTangent": 4, "outTangent": 4}, {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0},
       {"time": 1, "value": 0, "inTangent": -4, "outTangent": -4}]
FLAT = [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, {"time": 1, "value": 0, "inTangent": 0, "outTangent": 0}]


def curve(*points):
    return [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in points]


def melee_x(hit_times, length):
    first, last = hit_times[0] / length, min(0.95, (hit_times[-1] + 0.12) / length)
    return curve((0, 0), (max(0.05, first - 0.05), 0.92), (last, 0.92), (1, 0))


def shot_x():
    return curve((0, 0), (0.15, 0.05), (0.85, 0.05), (1, 0))


def missile(prefab, flight, arc=0.0, rotate=False, spin=0.0, wand=False):
    info = {"prefab": prefab, "magicWand": wand,
            "prefabs": ["Battle Wand Water", "Battle Wand Fire", "Battle Wand Electricity", "Battle Wand Ice"] if wand else [],
            "time": flight, "xCurve": {"keys": LINEAR}, "yCurve": {"keys": ARC if arc else FLAT},
            "startPosition": list(MUZZLE), "distance": [round(TARGET[0] - MUZZLE[0], 3), arc],
            "rotateToPath": rotate, "rotationSpeed": spin}
    return info


# id, weapon name, family, normal (hitType, sound, missile), special (hitType, sound, missile)
# hit types: small 0, big 1, fire 2, water 3, electricity 4, ice 5, hose 6, lightning 7, bomb 8,
# freezeRay 9, plank 10
M = missile
WEAPONS = [
    (0, "Unarmed", "Unarmed", (0, "Hit 1", None), (1, "Hit 3", None)),
    (1, "Twig Sword", "Swing", (0, "Hit 2", None), (1, "Hit 4", None)),
    (2, "Guide's Paddle", "Swing", (10, "Hit 5", None), (10, "Hit 6", None)),
    (3, "Wooden Spoon", "Swing", (0, "Stun Bonk", None), (1, "Stun Bonk", None)),
    (4, "Pool Noodle", "Swing", (0, "Bounce", None), (1, "Bounce", None)),
    (5, "Slingshot", "Twin", (0, "Hit 1", M("Battle Missile Pebble", 0.45, 0.8, spin=720)),
     (1, "Hit 3", M("Battle Missile Pebble", 0.5, 1.2, spin=900))),
    (6, "Rolling Pin", "Swing", (1, "Hit 5", None), (1, "Hit 6", None)),
    (7, "Frying Pan", "Swing", (1, "Stun Bonk", None), (1, "Stun Bonk", None)),
    (8, "Umbrella", "Swing", (0, "Hit 2", None), (1, "Hit 4", None)),
    (9, "Fishing Rod", "Shot", (0, "Hit 1", M("Battle Missile Hook", 0.5, 1.5, rotate=False, spin=180)),
     (3, "Water Splash 1", M("Battle Missile Hook", 0.6, 2.2, spin=360))),
    (10, "Tennis Racket", "Double", (0, "Hit 2", None), (1, "Hit 4", None)),
    (11, "Lantern Pick", "Swing", (1, "Hit 5", None), (1, "Hit 6", None)),
    (12, "Water Pistol", "Triple", (3, "Water Splash 1", M("Battle Missile Water", 0.4, 0.3, rotate=True)),
     (6, "Water Splash 1", M("Battle Missile Water", 0.45, 0.6, rotate=True))),
    (13, "Icicle Spear", "Swing", (5, "Hit 2", None), (9, "Hit 4", None)),
    (14, "Torch", "Swing", (2, "Hit 2", None), (2, "Hit 4", None)),
    (15, "Zap Wand", "Spell", (4, "Hit 3", M("Battle Missile Spark", 0.45, 0.6, spin=540)),
     (7, "Hit 6", M("Battle Missile Spark", 0.55, 1.4, spin=720))),
    (16, "Boomerang", "Throw", (0, "Hit 1", M("Battle Missile Boomerang", 0.55, 1.4, spin=1080)),
     (1, "Hit 3", M("Battle Missile Boomerang", 0.6, 2.0, spin=1440))),
    (17, "Bubble Blaster", "Triple", (3, "Poof", M("Battle Missile Bubble", 0.4, 0.9)),
     (3, "Poof", M("Battle Missile Bubble", 0.45, 1.3))),
    (18, "Snowball Cannon", "Shot", (5, "Hit 5", M("Battle Missile Snowball", 0.5, 1.2, spin=360)),
     (9, "Hit 6", M("Battle Missile Snowball", 0.6, 2.0, spin=540))),
    (19, "Firework Launcher", "Twin", (8, "Hit 5", M("Battle Missile Rocket", 0.45, 1.6, rotate=True)),
     (8, "Hit 6", M("Battle Missile Rocket", 0.5, 2.4, rotate=True))),
    (20, "Microphone", "Sing", (0, "Hit 1", M("Battle Missile Note", 0.45, 0.7, spin=90)),
     (4, "Hit 3", M("Battle Missile Note", 0.5, 1.1, spin=180))),
    (21, "Trident", "Swing", (3, "Water Splash 1", None), (6, "Water Splash 1", None)),
    (22, "Frost Axe", "Swing", (5, "Hit 5", None), (9, "Hit 6", None)),
    (23, "Flame Sword", "Swing", (2, "Hit 2", None), (2, "Hit 4", None)),
    (24, "Thunder Hammer", "Swing", (4, "Hit 5", None), (7, "Hit 6", None)),
    (25, "Magic Wand", "Spell", (0, "Ding", M("Battle Missile Spark", 0.45, 0.6, spin=540)),
     (0, "Ding", M("", 0.55, 1.4, spin=720, wand=True))),
    (26, "Champion's Blade", "Swing", (1, "Hit 4", None), (2, "Hit 6", None)),
    (27, "Storm Bow", "Triple", (0, "Hit 1", M("Battle Missile Arrow", 0.4, 0.6, rotate=True)),
     (4, "Hit 3", M("Battle Missile Arrow", 0.45, 1.0, rotate=True))),
    (28, "Dragon Staff", "Spell", (2, "Hit 3", M("Battle Missile Fireball", 0.45, 0.5, spin=360)),
     (2, "Hit 6", M("Battle Missile Fireball", 0.55, 1.2, spin=540))),
    (29, "Comet Flail", "Swing", (4, "Hit 5", None), (7, "Hit 6", None)),
    (30, "Golden Feather", "Spell", (3, "Ding", M("Battle Wand Water", 0.45, 0.6, spin=360)),
     (5, "Ding", M("Battle Wand Ice", 0.55, 1.2, spin=540))),
]


def attack_data(family, special, spec):
    fam = FAMILIES[family]
    hit_type, sound, miss = spec
    pose, events = fam["special" if special else "hit"]
    times = [t for t, f in events if f in ("Hit", "Shoot")]
    word = "Special" if special else "Hit"
    data = {"animation": f"Animations/Battle/{family} {word}.clip.json",
            "xCurve": {"keys": melee_x(times, pose.length) if fam["kind"] == "melee" else shot_x()},
            "hitLocations": MELEE_HITS if fam["kind"] == "melee" else SHOT_HITS[:max(1, len(times))],
            "hitType": hit_type, "shootsMissile": miss is not None, "soundEffect": sound, "boomboxNormal": False}
    if miss is not None:
        data["missileInfo"] = miss
    return data


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for old in os.listdir(CLIPS) if os.path.isdir(CLIPS) else []:
        os.remove(os.path.join(CLIPS, old))
    for old in os.listdir(SETS) if os.path.isdir(SETS) else []:
        os.remove(os.path.join(SETS, old))
    write(f"{CLIPS}/Dodge.clip.json", dodge())
    for family, fam in FAMILIES.items():
        p = idle()
        write(f"{CLIPS}/{family} Idle.clip.json", clip(f"{family} Idle", p, [], loop=True))
        for word, key in (("Hit", "hit"), ("Special", "special")):
            pose, events = fam[key]
            write(f"{CLIPS}/{family} {word}.clip.json", clip(f"{family} {word}", pose, events))
    for wid, name, family, normal, special in WEAPONS:
        data = {"kind": "BattleAnimation", "weaponID": wid,
                "idle": f"Animations/Battle/{family} Idle.clip.json",
                "dodge": "Animations/Battle/Dodge.clip.json",
                "normal": attack_data(family, False, normal),
                "special": attack_data(family, True, special)}
        if wid == 20:
            data["normal"]["boomboxNormal"] = True  # the microphone's own song plays instead
        write(f"{SETS}/{family} {wid:02d} {name}.json", data)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the overworld duck's move assets, its animation clips and its controller.

The moves are data: one JSON file per move instruction in assets/OverworldVavoAnimations, each
naming the controller state it plays. Run from the repository root:
    python3 tools/overworldgen/make_moves.py
"""
import json
import os

ROOT = os.getcwd()
MOVES = os.path.join(ROOT, "assets", "OverworldVavoAnimations")
CLIPS = os.path.join(ROOT, "assets", "Animations", "Overworld")

DIRS = {  # name: (facing, unit step, state view)
    "Right": (2, (1, 0), "Side"),
    "Left": (3, (-1, 0), "Side"),
    "Up": (0, (0, 0.5), "Back"),
    "Down": (1, (0, -0.5), "Front"),
}

LINEAR = {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                   {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}
EASE_OUT = {"keys": [{"time": 0, "value": 0, "inTangent": 2, "outTangent": 2},
                     {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}
EASE_IN_OUT = {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                        {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}
# A hop off a ledge: up first, then down past the start to the landing height.
LEDGE_Y = {"keys": [{"time": 0, "value": 0, "inTangent": -2, "outTangent": -2},
                    {"time": 0.35, "value": -0.35, "inTangent": 0, "outTangent": 0},
                    {"time": 1, "value": 1, "inTangent": 3, "outTangent": 3}]}


def move(name, state, facing, distance, idle, curve=LINEAR, speed=1.0, curve_y=None):
    m = {"kind": "OverworldVavoAnimation", "name": name, "animationName": state,
         "idleAnimationName": idle, "direction": facing, "distance": list(distance), "speed": speed,
         "movementCurve": curve}
    if curve_y:
        m["separateAxis"] = True
        m["movementCurveY"] = curve_y
    return m


def all_moves():
    out = []
    for d, (facing, step, view) in DIRS.items():
        stand, swim_idle = "stand" + d, "swimIdle" + d
        out.append(move("run" + d, "Run" + view, facing, step, stand))
        if d in ("Right", "Left"):
            out.append(move("skid" + d, "SkidSide", facing, step, stand, EASE_OUT))
        out.append(move("swim" + d, "Swim" + view, facing, step, swim_idle))
        out.append(move("jumpInWater" + d, "JumpInWater", facing, step, swim_idle, EASE_IN_OUT))
        out.append(move("jumpOutWater" + d, "JumpOutWater", facing, step, stand, EASE_IN_OUT))
        out.append(move("takeOff" + d, "TakeOff", facing, step, stand))
        out.append(move("fly" + d, "Fly", facing, step, stand))
        out.append(move("land" + d, "Land", facing, step, stand, EASE_OUT))
        out.append(move("jumpInHole" + d, "JumpInHole", facing, step, "standDown", EASE_IN_OUT))
        for kind in ("Water", "Hole", "Step"):
            out.append(move("peer" + kind + d, "Peer" + kind + view, facing, (0, 0), stand))
    out.append(move("stepLeftMid", "StepUp", 2, (1, 0), "standUp"))
    out.append(move("stepRightMid", "StepUp", 3, (-1, 0), "standUp"))
    out.append(move("stepDownMid", "StepUp", 0, (0, 0.5), "standUp"))
    out.append(move("stepMidUp", "StepUp", 0, (0, 0.5), "standUp"))
    out.append(move("stepUpMid", "StepDown", 1, (0, -0.5), "standDown"))
    out.append(move("stepMidDown", "StepDown", 1, (0, -0.5), "standDown"))
    out.append(move("jumpDownLeft", "JumpDownSide", 3, (-1, -1), "standLeft", LINEAR, 1.0, LEDGE_Y))
    out.append(move("jumpDownRight", "JumpDownSide", 2, (1, -1), "standRight", LINEAR, 1.0, LEDGE_Y))
    return out


def keys(*pairs):
    return [[t, v] for t, v in pairs]


def curve(path, prop, *pairs, interp="smooth"):
    return {"path": path, "property": prop, "interpolation": interp, "keys": keys(*pairs)}


def clip(name, length, loop, curves, events=()):
    return {"name": name, "length": length, "loop": loop, "curves": curves,
            "events": [{"time": t, "function": f} for t, f in events]}


# The skill a peer shows it lacks: swimming for water, flying for holes, jumping for steps.
PEER_SKILLS = {"Water": 8, "Hole": 7, "Step": 6}


def peer_clips():
    s = lambda v: [v[0], v[1]]
    out = []
    for kind, skill in PEER_SKILLS.items():
        bubble = {"time": 0.1, "function": "ShowSkillNotLearntBubble", "int": skill}
        side = clip("OverworldPeer%sSide" % kind, 0.8, False, [
            curve("", "rotation", (0, 0), (0.2, -14), (0.6, -14), (0.8, 0)),
            curve("", "position.y", (0, 0), (0.8, 0)), curve("", "scale", (0, s((1, 1))), (0.8, s((1, 1))))])
        vertical = clip("OverworldPeer%sVertical" % kind, 0.8, False, [
            curve("", "scale", (0, s((1, 1))), (0.2, s((0.94, 1.08))), (0.6, s((0.94, 1.08))), (0.8, s((1, 1)))),
            curve("", "position.y", (0, 0), (0.2, 0.15), (0.6, 0.15), (0.8, 0)),
            curve("", "rotation", (0, 0), (0.8, 0))])
        for c in (side, vertical):
            c["events"].append(bubble)
            out.append(c)
    return out


def clips():
    s = lambda v: [v[0], v[1]]
    return peer_clips() + [
        clip("OverworldStand", 1.6, True, [
            curve("", "scale", (0, s((1, 1))), (0.8, s((1.02, 0.97))), (1.6, s((1, 1)))),
            curve("", "position.y", (0, 0), (1.6, 0)), curve("", "rotation", (0, 0), (1.6, 0))]),
        clip("OverworldRunSide", 0.26, True, [
            curve("", "position.y", (0, 0), (0.13, 0.45), (0.26, 0)),
            curve("", "rotation", (0, -5), (0.13, 5), (0.26, -5)),
            curve("", "scale", (0, s((1.06, 0.94))), (0.13, s((0.97, 1.04))), (0.26, s((1.06, 0.94))))],
            [(0.0, "Footstep")]),
        clip("OverworldRunVertical", 0.2, True, [
            curve("", "position.y", (0, 0), (0.1, 0.4), (0.2, 0)),
            curve("", "rotation", (0, -7), (0.1, 7), (0.2, -7)),
            curve("", "scale", (0, s((1.05, 0.95))), (0.1, s((0.97, 1.04))), (0.2, s((1.05, 0.95))))],
            [(0.0, "Footstep")]),
        clip("OverworldSkid", 0.34, False, [
            curve("", "position.y", (0, 0), (0.12, 0.3), (0.34, 0)),
            curve("", "rotation", (0, 0), (0.2, 9), (0.34, 0)),
            curve("", "scale", (0, s((1, 1))), (0.24, s((1.08, 0.92))), (0.34, s((1, 1))))],
            [(0.24, "Footstep")]),
        clip("OverworldSwim", 0.6, True, [
            curve("", "position.y", (0, -0.55), (0.3, -0.4), (0.6, -0.55)),
            curve("", "rotation", (0, -3), (0.3, 3), (0.6, -3)),
            curve("", "scale", (0, s((1, 1))), (0.6, s((1, 1))))]),
        clip("OverworldJumpInWater", 0.45, False, [
            curve("", "position.y", (0, 0), (0.2, 1.2), (0.45, -0.55)),
            curve("", "rotation", (0, 0), (0.45, 0)), curve("", "scale", (0, s((1, 1))), (0.45, s((1, 1))))],
            [(0.42, "Splash")]),
        clip("OverworldJumpOutWater", 0.45, False, [
            curve("", "position.y", (0, -0.55), (0.22, 1.2), (0.45, 0)),
            curve("", "rotation", (0, 0), (0.45, 0)), curve("", "scale", (0, s((1, 1))), (0.45, s((1, 1))))],
            [(0.02, "Splash")]),
        clip("OverworldTakeOff", 0.35, False, [
            curve("", "position.y", (0, 0), (0.35, 1.6)), curve("", "rotation", (0, 0), (0.35, -8)),
            curve("", "scale", (0, s((1.1, 0.9))), (0.1, s((0.95, 1.06))), (0.35, s((1, 1))))]),
        clip("OverworldFly", 0.28, True, [
            curve("", "position.y", (0, 1.6), (0.14, 1.8), (0.28, 1.6)),
            curve("", "rotation", (0, -8), (0.28, -8)), curve("", "scale", (0, s((1, 1))), (0.28, s((1, 1))))]),
        clip("OverworldLand", 0.35, False, [
            curve("", "position.y", (0, 1.6), (0.3, 0), (0.35, 0)), curve("", "rotation", (0, -8), (0.3, 0)),
            curve("", "scale", (0, s((1, 1))), (0.3, s((1.12, 0.88))), (0.35, s((1, 1))))]),
        clip("OverworldStepUp", 0.3, False, [
            curve("", "position.y", (0, 0), (0.15, 0.7), (0.3, 0)), curve("", "rotation", (0, 0), (0.3, 0)),
            curve("", "scale", (0, s((1.06, 0.94))), (0.3, s((1, 1))))], [(0.28, "Footstep")]),
        clip("OverworldStepDown", 0.3, False, [
            curve("", "position.y", (0, 0), (0.12, 0.5), (0.3, 0)), curve("", "rotation", (0, 0), (0.3, 0)),
            curve("", "scale", (0, s((1, 1))), (0.28, s((1.06, 0.94))), (0.3, s((1, 1))))], [(0.28, "Footstep")]),
        clip("OverworldJumpInHole", 0.5, False, [
            curve("", "position.y", (0, 0), (0.2, 1.0), (0.5, -1.2)), curve("", "rotation", (0, 0), (0.5, 0)),
            curve("", "scale", (0, s((1, 1))), (0.3, s((1, 1))), (0.5, s((0.2, 0.2))))], [(0.45, "Poof")]),
        clip("OverworldJumpDown", 0.5, False, [
            curve("", "position.y", (0, 0), (0.2, 0.6), (0.5, 0)), curve("", "rotation", (0, 0), (0.5, 0)),
            curve("", "scale", (0, s((1, 1))), (0.45, s((1.12, 0.88))), (0.5, s((1, 1))))], [(0.45, "Footstep")]),
    ]


STATES = {
    "StandFront": "OverworldStand", "StandBack": "OverworldStand", "StandSide": "OverworldStand",
    "SwimFront": "OverworldSwim", "SwimBack": "OverworldSwim", "SwimSide": "OverworldSwim",
    "RunSide": "OverworldRunSide", "RunFront": "OverworldRunVertical", "RunBack": "OverworldRunVertical",
    "SkidSide": "OverworldSkid", "JumpInWater": "OverworldJumpInWater", "JumpOutWater": "OverworldJumpOutWater",
    "TakeOff": "OverworldTakeOff", "Fly": "OverworldFly", "Land": "OverworldLand",
    "StepUp": "OverworldStepUp", "StepDown": "OverworldStepDown", "JumpInHole": "OverworldJumpInHole",
    **{"Peer%s%s" % (k, v): "OverworldPeer%s%s" % (k, "Side" if v == "Side" else "Vertical")
       for k in PEER_SKILLS for v in ("Side", "Front", "Back")},
    "JumpDownSide": "OverworldJumpDown",
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    moves = all_moves()
    assert len(moves) == 54, len(moves)
    for m in moves:
        assert m["animationName"] in STATES, m["animationName"]
        write(os.path.join(MOVES, m["name"] + ".json"), m)
    for c in clips():
        write(os.path.join(CLIPS, c["name"] + ".clip.json"), c)
    controller = {
        "name": "OverworldVavo",
        "clips": ["Animations/Overworld/%s.clip.json" % c["name"] for c in clips()],
        "states": [{"name": s, "clip": c} for s, c in STATES.items()],
        "defaultState": "StandFront",
        "transitions": [],
    }
    write(os.path.join(CLIPS, "OverworldVavo.controller.json"), controller)


if __name__ == "__main__":
    main()

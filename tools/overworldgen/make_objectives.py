#!/usr/bin/env python3
"""Writes the 24 story objectives (assets/Objectives) from the world plan's ladder
(assets/World/objectives.json). Run from the repository root."""
import json
import os
import re

ROOT = os.getcwd()
OUT = os.path.join(ROOT, "assets", "Objectives")
SKILLS = {"speed": 1, "strength": 2, "health": 3, "endurance": 4, "special": 5, "jumping": 6, "flying": 7,
          "swimming": 8}


def asset(o):
    variant = o.get("variant", "none")
    trigger = o["trigger"]
    marker = o.get("marker", {})
    pos = marker.get("position", [0, 0])
    alt = marker.get("alternate", pos)
    a = {"kind": "Objective", "id": o["id"], "objective": o["title"],
         "alternateObjective": o.get("alternateTitle", o["title"]),
         "description": o.get("description", ""),
         "alternateDescription": o.get("alternateDescription", o.get("description", "")),
         "differentIfWentLeft": variant == "route", "differentIfFlyFirst": variant == "flyFirst",
         "beatenByEnteringMapZone": trigger["kind"] == "zone", "beatenByLearningSkill": trigger["kind"] == "skill",
         "mapZoneID": 0, "alternateMapZoneID": 0, "skill": 1, "alternateSkill": 1,
         "position": {"x": pos[0], "y": pos[1]}, "alternatePosition": {"x": alt[0], "y": alt[1]}}
    if trigger["kind"] == "zone":
        a["mapZoneID"] = trigger["zone"]
        a["alternateMapZoneID"] = trigger.get("alternateZone", trigger["zone"])
    if trigger["kind"] == "skill":
        a["skill"] = SKILLS[trigger["skill"]]
        a["alternateSkill"] = SKILLS[trigger.get("alternateSkill", trigger["skill"])]
    return a


def main():
    plan = json.load(open(os.path.join(ROOT, "assets", "World", "objectives.json")))
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".json"):
            os.remove(os.path.join(OUT, old))
    for o in plan["objectives"]:
        name = "%02d %s.json" % (o["id"], re.sub(r"[^A-Za-z0-9 ]", "", o["title"]).strip())
        with open(os.path.join(OUT, name), "w") as f:
            json.dump(asset(o), f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()

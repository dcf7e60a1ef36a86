#!/usr/bin/env python3
"""Writes the NPC placements of the built regions, one entry per placement with its look, route and
challenge settings: assets/OverworldNPCs/First Regions.json (map zones 0 to 6) and Middle Band.json
(Whisperwood to Waterfall Town: zones 7 to 14, 21 and 25), High Band.json (High Meadow to Emberdune:
zones 15 to 20, 22, 26 and 27) and City Band.json (Duckport, the clouds, Grand Dojo Heights and the
plaza: zones 23, 24 and 28 to 32, with Master Dove in the city dojo).

Run from the repository root:  python3 tools/npcgen/make_overworld_npcs.py
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REGIONS = {"First Regions": set(range(0, 7)), "Middle Band": set(range(7, 15)) | {21, 25},
           "High Band": set(range(15, 21)) | {22, 26, 27},
           "City Band": {23, 24, 28, 29, 30, 31, 32}}
# Rooms below the map whose characters stand with a region (the city dojo belongs to Duckport).
ROOM_ZONES = {"cityDojo": 23}
# The puzzle keepers stand with their puzzles (the overworld places both together).
WITH_PUZZLES = {108, 109}
ROUTES = {"both": 0, "left": 1, "right": 2}
ROLES = {"training": 1, "shop": 2, "quest": 3}
AREAS = ["grasslands", "forest", "lagoon", "city", "mountain", "clouds", "cave", "final"]
ARENAS = ["grasslands", "grasslandsRiver", "cave", "forest", "lagoon", "city", "mountain", "clouds",
          "tournament", "grandTournament"]
PRIZES = {"coins": 0, "item": 1, "jellyCoin": 2, "arcadeTicket": 3}
ITEM_TYPES = {"Weapon": 0, "Hat": 1, "Costume": 2, "QuestItem": 3, "Consumable": 4}
LOOK = ["hairID", "hatID", "hatColourID", "costumeID", "costumeColourID", "bodyColourID", "eyeID",
        "weaponID", "weaponName", "eyeHue"]


def vec(p):
    return {"x": float(p[0]), "y": float(p[1]), "z": 0.0}


def prizes(npc):
    out = []
    for p in npc.get("prizes", {}).get("list", []):
        out.append({"type": PRIZES[p["type"]], "amount": int(p.get("amount", 0)),
                    "itemType": ITEM_TYPES.get(p.get("itemType", "Weapon"), 0), "itemId": int(p.get("itemId", 0))})
    return out


def entry(npc, placement):
    look = npc.get("look", {})
    e = {
        "id": npc["id"],
        "name": npc["name"],
        "overrideName": bool(npc.get("overrideName", False)),
        "route": ROUTES[placement.get("route", "both")],
        "zone": placement["zone"],
        "position": vec(placement["position"]),
        "look": {k: look.get(k, "" if k == "weaponName" else 0) for k in LOOK},
        "role": ROLES.get(npc["dialogue"]["kind"], 0),
        "raceArea": AREAS.index(npc.get("raceArea") or "grasslands"),
        "battleArena": ARENAS.index(npc.get("battleArena") or "grasslands"),
        "autoSpeak": bool(npc.get("autoSpeak", False)),
        "moveAfterBeaten": bool(npc.get("moveAfterBeaten")),
        "amountToMove": vec(npc.get("moveAfterBeaten") or [0, 0]) if isinstance(npc.get("moveAfterBeaten"), list)
        else vec([0, 0]),
        "prizes": prizes(npc),
    }
    if isinstance(npc.get("moveAfterBeaten"), list):
        e["moveAfterBeaten"] = True
    return e


def main():
    with open(os.path.join(ROOT, "assets/World/npcs.json")) as f:
        plan = json.load(f)
    for region, zones in REGIONS.items():
        out = []
        for npc in plan["npcs"]:
            if npc["id"] in WITH_PUZZLES:
                continue
            for placement in npc.get("placements", []):
                if "zone" not in placement and placement.get("room") in ROOM_ZONES:
                    placement = dict(placement, zone=ROOM_ZONES[placement["room"]])
                if placement.get("zone") in zones:
                    out.append(entry(npc, placement))
        out.sort(key=lambda e: (e["zone"], e["id"], e["route"], e["position"]["x"], e["position"]["y"]))
        folder = os.path.join(ROOT, "assets/OverworldNPCs")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, region + ".json")
        with open(path, "w") as f:
            # Characters stand near the duck only (the guide's story figures stand for good).
            json.dump({"kind": "OverworldNPCs", "npcs": out, "streamed": True}, f, indent=1)
            f.write("\n")
        print(f"{len(out)} placements -> {os.path.relpath(path, ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()

"""The zone assets (assets/MapZones) from the world plan's zones (assets/World/zones.json), and the
zone contents templates (assets/OverworldContainers) from the map's "container:<path>" object
layers. File names sort in id order, which is the load order the zone lookup relies on."""
import json
import os

CONTAINERS = "OverworldContainers"


def zone_assets(root, containers):
    """containers: zone id -> template path (zones without contents are left out)."""
    plan = json.load(open(os.path.join(root, "assets", "World", "zones.json")))
    out = os.path.join(root, "assets", "MapZones")
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".json"):
            os.remove(os.path.join(out, old))
    for z in plan["zones"]:
        flags = z.get("flags", {})
        asset = {"kind": "MapZoneData", "id": z["id"], "areaName": z["name"], "musicName": z.get("music") or "",
                 "cave": flags.get("cave", False), "cloudShadow": flags.get("cloudShadow", True),
                 "night": flags.get("night", False), "icon": "Ui/Flag Icon",
                 "leaves": flags.get("leaves", False), "dust": flags.get("dust", False),
                 "bugs": flags.get("bugs", False), "sand": flags.get("sand", False),
                 "mapAreas": [{"centre": {"x": r["centre"][0], "y": r["centre"][1]},
                               "size": {"x": r["size"][0], "y": r["size"][1]}} for r in z["rects"]],
                 "nearbyZones": z.get("nearZones", []), "container": containers.get(z["id"], "")}
        with open(os.path.join(out, "%02d %s.json" % (z["id"], z["name"])), "w") as f:
            json.dump(asset, f, indent=1)
            f.write("\n")
    return plan["zones"]


def zone_of(zones, x, y):
    """The first zone whose rectangle holds the point strictly, as the game looks it up."""
    for z in zones:
        for r in z["rects"]:
            (cx, cy), (w, h) = r["centre"], r["size"]
            if cx - w / 2 < x < cx + w / 2 and cy - h / 2 < y < cy + h / 2:
                return z
    return None


def write_template(root, path, children):
    folder = os.path.join(root, "assets", CONTAINERS)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, path + ".json"), "w") as f:
        json.dump({"kind": "Template", "name": path, "children": children}, f, separators=(",", ":"))
        f.write("\n")

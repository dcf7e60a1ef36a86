/*
 * Turns two JSON files under the asset root into one Manifest of sprite references, palette, rig
 * and worn items. LoadManifest parses both files through ReadJson, which reports failure by its
 * return value, then walks them inside a single try block where a missing key or a wrong type
 * throws and becomes the error text. The small readers build on one another, from slot to views to
 * items. The output is filled in place, so a failure part way leaves in it what was read before.
 */
#include "Manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace preview {

namespace {

using Json = nlohmann::json;

Slot ReadSlot(const Json& j) {
    // Null and other non-objects become an empty slot, while an object lacking file, pivot or size
    // throws to LoadManifest's catch.
    if (!j.is_object()) return std::nullopt;
    SpriteRef r;
    r.file = j.at("file").get<std::string>();
    r.pivotX = j.at("pivot").at(0).get<double>();
    r.pivotY = j.at("pivot").at(1).get<double>();
    r.width = j.at("size").at(0).get<int>();
    r.height = j.at("size").at(1).get<int>();
    return r;
}

Colour ReadColour(const Json& j) {
    // All four channels are required; an array of three throws at index 3 instead of assuming an
    // opaque alpha.
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

ViewSprites ReadViews(const Json& j) {
    // A missing facing falls back to a null Json, which ReadSlot turns into an empty slot.
    return {ReadSlot(j.value("side", Json())), ReadSlot(j.value("front", Json())),
            ReadSlot(j.value("back", Json()))};
}

std::map<int, ItemGraphics> ReadItems(const Json& j) {
    std::map<int, ItemGraphics> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Json& g = it.value();
        ItemGraphics item;
        item.name = g.value("name", "");
        item.normalTop = ReadViews(g.at("normalTop"));
        item.overworldTop = ReadViews(g.at("overworldTop"));
        item.normalBottom = ReadViews(g.at("normalBottom"));
        item.overworldBottom = ReadViews(g.at("overworldBottom"));
        for (const Json& c : g.at("colours")) item.colours.push_back(ReadColour(c));
        item.useDifferentTopGraphics = g.value("useDifferentTopGraphics", false);
        for (const Json& o : g.value("normalTopOptions", Json::array()))
            item.normalTopOptions.push_back(ReadViews(o));
        for (const Json& o : g.value("overworldTopOptions", Json::array()))
            item.overworldTopOptions.push_back(ReadViews(o));
        // Item ids are the object's keys as text, so "12" is stored under 12. A key that does not
        // start with a number makes stoi throw.
        out[std::stoi(it.key())] = item;
    }
    return out;
}

bool ReadJson(const std::string& path, Json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // With exceptions turned off, bad input yields a discarded value. That matters because
    // LoadManifest calls this outside its try block.
    out = Json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        error = path + " is not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

bool LoadManifest(const std::string& assetRoot, Manifest& out, std::string& error) {
    Json holder, items;
    if (!ReadJson(assetRoot + "/Vavo/VavoGraphicsHolder.json", holder, error)) return false;
    if (!ReadJson(assetRoot + "/Vavo/ItemGraphics.json", items, error)) return false;
    try {
        for (const Json& c : holder.at("bodyColours"))
            out.bodyColours.emplace_back(c.at("name").get<std::string>(), ReadColour(c.at("colour")));
        for (auto it = holder.begin(); it != holder.end(); ++it) {
            // Top-level entries are sorted by shape, not by a list of names. An object without
            // "file" matches no branch and is passed over.
            if (it.value().is_array() && it.key() != "bodyColours") {
                // Null elements are pushed as empty slots so that later sprites keep their index.
                // An empty array creates no list at all.
                for (const Json& s : it.value()) out.lists[it.key()].push_back(ReadSlot(s));
            } else if (it.value().is_object() && it.value().contains("file")) {
                out.singles[it.key()] = ReadSlot(it.value());
            } else if (it.value().is_null()) {
                out.singles[it.key()] = std::nullopt;
            }
        }
        const Json& rig = holder.at("rig");
        for (const Json& p : rig.at("parts")) {
            RigPart part;
            part.name = p.at("name");
            part.parent = p.at("parent");
            part.x = p.at("position").at(0);
            part.y = p.at("position").at(1);
            part.z = p.at("position").at(2);
            part.sortingOrder = p.at("sortingOrder");
            part.visible = p.at("visible");
            out.parts.push_back(part);
        }
        for (auto it = rig.at("poses").begin(); it != rig.at("poses").end(); ++it) {
            for (const Json& e : it.value()) {
                PoseEntry entry;
                entry.part = e.at("part");
                // Absent fields stay unset, which keeps "not given" apart from zero or false.
                if (e.contains("position"))
                    entry.position =
                        std::array<double, 3>{e["position"][0], e["position"][1], e["position"][2]};
                if (e.contains("rotation")) entry.rotation = e["rotation"].get<double>();
                if (e.contains("visible")) entry.visible = e["visible"].get<bool>();
                out.poses[it.key()].push_back(entry);
            }
        }
        for (auto it = rig.at("limbSprites").begin(); it != rig.at("limbSprites").end(); ++it)
            for (auto p = it.value().begin(); p != it.value().end(); ++p)
                out.limbSprites[it.key()][p.key()] = ReadSlot(p.value());
        // These share the singles map with the top-level sprites and are read later, so an equal
        // name replaces the earlier one.
        for (auto it = rig.at("animationSprites").begin(); it != rig.at("animationSprites").end(); ++it)
            out.singles[it.key()] = ReadSlot(it.value());
        out.hats = ReadItems(items.at("hats"));
        out.costumes = ReadItems(items.at("costumes"));
    } catch (const std::exception& e) {
        error = std::string("manifest has an unexpected shape: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace preview

/*
 * Turns a look and a view into a composited duck. DrawDuck copies the rig, applies the pose, and
 * fills a map from part name to sprite and tint. It then adds up each part's position along its
 * parents, sorts by drawing order and hands the visible parts to the sprite cache. The small
 * lookups return null for absent art, and such layers are dropped, so an incomplete manifest gives
 * a duck with pieces missing rather than an error.
 */
#include "Duck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace preview {

namespace {

struct Layer {
    const SpriteRef* sprite = nullptr;
    Colour tint;
};

// East and west share the side sprite; west is mirrored later, when it is drawn. The pointer
// refers into the manifest, which must outlive it.
const SpriteRef* Pick(const ViewSprites& v, Direction d) {
    const Slot& s = d == Direction::east || d == Direction::west ? v.side
                    : d == Direction::south                      ? v.front
                                                                 : v.back;
    return s ? &*s : nullptr;
}

// An id outside the list gives no sprite, whereas ColourAt moves such an id to the nearest end.
const SpriteRef* FromList(const Manifest& m, const std::string& list, int id) {
    auto it = m.lists.find(list);
    if (it == m.lists.end() || id < 0 || id >= int(it->second.size()) || !it->second[id]) return nullptr;
    return &*it->second[id];
}

const SpriteRef* Single(const Manifest& m, const std::string& name) {
    auto it = m.singles.find(name);
    return it != m.singles.end() && it->second ? &*it->second : nullptr;
}

const ItemGraphics* Item(const std::map<int, ItemGraphics>& items, int id) {
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

// With six colours, id 9 gives the last one and -1 the first.
Colour ColourAt(const std::vector<Colour>& list, int id) {
    if (list.empty()) return {};
    return list[std::clamp(id, 0, int(list.size()) - 1)];
}

}  // namespace

// For hue 0.5 with s and v at 0.8, c is 0.64, x is 0.64 and m is 0.16. Sector 3 then gives red
// 0.16, green 0.8 and blue 0.8.
Colour HsvColour(float h, float s, float v) {
    // Wraps the hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    h = h - std::floor(h);
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // A tiny negative hue can round to exactly 1 after wrapping; the remainder brings sector 6
    // back to 0.
    switch (int(h * 6) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

// In "3 4 1 5 2 17 6 9 0.25" the 6 is the weapon, read only to keep the eye fields in step and
// then dropped. On failure the function returns false, but out may already be partly overwritten.
// Text after the ninth value is not looked at.
bool ParseLook(const std::string& text, Look& out) {
    std::istringstream in(text);
    int weapon = 0;
    in >> out.hairID >> out.hatID >> out.hatColourID >> out.costumeID >> out.costumeColourID >>
        out.bodyColourID >> weapon >> out.eyeID >> out.eyeHue;
    return !in.fail();
}

void DrawDuck(Image& target, const Manifest& m, SpriteCache& cache, const Look& look, const DuckView& view,
              double x, double y, double pixelsPerUnit) {
    const Direction d = view.direction;
    const bool side = d == Direction::east || d == Direction::west;
    const bool ow = view.overworld;
    // North has no pose of its own and uses the front one.
    const std::string pose = ow ? (side ? "overworldSide" : "overworldFront") : (side ? "side" : "front");
    const std::string facingList = side ? "Side" : d == Direction::south ? "Front" : "Back";

    std::map<std::string, RigPart> parts;
    // The parts are copied so that the pose changes below last for this drawing only and leave the
    // manifest untouched.
    for (const RigPart& p : m.parts) parts[p.name] = p;
    if (auto it = m.poses.find(pose); it != m.poses.end())
        for (const PoseEntry& e : it->second) {
            RigPart& p = parts[e.part];
            if (e.position) p.x = (*e.position)[0], p.y = (*e.position)[1], p.z = (*e.position)[2];
            if (e.rotation) p.rotation = *e.rotation;
            if (e.visible) p.visible = *e.visible;
        }

    // Keys are rig part names, so a layer appears only if the rig has a part of that name, and a
    // later assignment to the same key replaces the earlier one.
    std::map<std::string, Layer> layers;
    const Colour body =
        m.bodyColours.empty()
            ? Colour{}
            : m.bodyColours[std::clamp(look.bodyColourID, 0, int(m.bodyColours.size()) - 1)].second;
    std::string bodyName =
        side ? (ow ? "overworldBodySide" : "bodySide") : (ow ? "overworldBodyFront" : "bodyFront");
    if (!view.bodyFrame.empty()) bodyName = view.bodyFrame;
    layers["body"] = {Single(m, bodyName), body};
    // Seen from the north there is no beak layer at all.
    if (side)
        layers["beak"] = {Single(m, ow ? "overworldBeakSide" : "beakSide"), {}};
    else if (d == Direction::south)
        layers["beak"] = {Single(m, "beakFront"), {}};

    const ItemGraphics* hat = look.hatID > 0 ? Item(m.hats, look.hatID) : nullptr;
    // A hat hides the hair, except for ids 2, 26 and 30. A hat id without an entry in the manifest
    // counts as no hat, so the hair shows.
    const bool hairShows = !hat || look.hatID == 2 || look.hatID == 26 || look.hatID == 30;
    if (hairShows)
        layers["hair"] = {FromList(m, "hair" + facingList + (ow ? "Overworld" : ""), look.hairID), body};
    if (hat) {
        layers["hatTop"] = {Pick(ow ? hat->overworldTop : hat->normalTop, d), {}};
        layers["hatBottom"] = {Pick(ow ? hat->overworldBottom : hat->normalBottom, d),
                               ColourAt(hat->colours, look.hatColourID)};
    }

    const Colour eye = HsvColour(look.eyeHue, 0.8f, 0.8f);
    // North falls into "Side" here without effect, because the eyes are hidden for that direction
    // further down.
    const std::string faceSide = d == Direction::south ? "Front" : "Side";
    // The three special faces set only the top eye layer. The bottom one belongs to the open eye
    // and is drawn in the plain case alone.
    if (view.face == Face::hurt)
        layers["eyeTop"] = {Single(m, "eyeTop" + faceSide + "Hurt"), eye};
    else if (view.face == Face::happy)
        layers["eyeTop"] = {Single(m, "eyeTop" + faceSide + "Happy"), eye};
    else if (view.face == Face::closed)
        layers["eyeTop"] = {Single(m, "eyeTop" + faceSide + "Closed"), eye};
    else {
        const std::string list = side ? "Side" : "Front";
        const std::string mode = ow ? "Overworld" : "";
        layers["eyeTop"] = {FromList(m, "eyeTop" + list + mode, look.eyeID), eye};
        layers["eyeBottom"] = {FromList(m, "eyeBottom" + list + mode, look.eyeID), {}};
    }

    const ItemGraphics* costume = look.costumeID > 0 ? Item(m.costumes, look.costumeID) : nullptr;
    if (costume) {
        const int c = look.costumeColourID;
        // For such costumes the colour id picks one of several ready-coloured tops, clamped to the
        // list, and no colour from the costume's list is applied. Otherwise the same id selects
        // the tint of the bottom layer.
        if (costume->useDifferentTopGraphics) {
            const auto& options = ow ? costume->overworldTopOptions : costume->normalTopOptions;
            if (!options.empty())
                layers["costumeTop"] = {Pick(options[std::clamp(c, 0, int(options.size()) - 1)], d), {}};
            layers["costumeBottom"] = {Pick(ow ? costume->overworldBottom : costume->normalBottom, d), {}};
        } else {
            layers["costumeTop"] = {Pick(ow ? costume->overworldTop : costume->normalTop, d), {}};
            layers["costumeBottom"] = {Pick(ow ? costume->overworldBottom : costume->normalBottom, d),
                                       ColourAt(costume->colours, c)};
        }
    }
    if (auto it = m.limbSprites.find(pose); it != m.limbSprites.end())
        for (const auto& [part, slot] : it->second)
            if (slot) layers[part] = {&*slot, {}};

    // World placement of each part: local positions summed up the chain; a hidden part hides its children.
    struct Placed {
        double x, y, rotation;
        int order;
        bool visible;
        Layer layer;
    };
    std::vector<Placed> draws;
    for (const auto& [name, layer] : layers) {
        if (!layer.sprite || !parts.count(name)) continue;
        double wx = 0, wy = 0;
        bool visible = true;
        if (d == Direction::north && (name == "eyeTop" || name == "eyeBottom")) visible = false;
        // A part at (1, 2) whose parent sits at (0, 3) ends up at (1, 5). Only positions and
        // visibility are inherited; rotation is the part's own. The chain has to end in a part
        // with an empty parent, or the loop would not finish.
        for (std::string n = name; !n.empty(); n = parts[n].parent) {
            wx += parts[n].x, wy += parts[n].y;
            visible = visible && parts[n].visible;
        }
        draws.push_back({wx, wy, parts[name].rotation, parts[name].sortingOrder, visible, layer});
    }
    // Parts with equal order keep the map's alphabetical sequence, so the result is the same on
    // each run.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Placed& a, const Placed& b) { return a.order < b.order; });
    const bool mirrored = d == Direction::west;
    for (const Placed& p : draws) {
        if (!p.visible) continue;
        // Rig y grows upwards and image y downwards, hence the subtraction. At 100 pixels per unit
        // and x = 200, a part at 0.5 lands on 250 facing east and on 150 facing west.
        Placement where{x + (mirrored ? -p.x : p.x) * pixelsPerUnit, y - p.y * pixelsPerUnit, pixelsPerUnit,
                        p.rotation, mirrored};
        cache.Draw(target, *p.layer.sprite, where, p.layer.tint);
    }
}

}  // namespace preview

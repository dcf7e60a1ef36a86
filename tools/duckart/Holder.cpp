/*
 * Builds the JSON that describes the bird's body, hair, eyes, faces, beak and rig, and adds the
 * drawings it refers to as it goes. The pattern is the same throughout: draw a sprite, hand it to
 * the AssetSet under a path, and store a reference to the returned path under a key. BuildHolder
 * runs the helpers, which write into one shared JSON object or return a piece of it. Many keys
 * point to the same file where the top-down and normal views look alike.
 */
#include <cmath>
#include <cstdio>

#include "Body.h"
#include "Eyes.h"
#include "Hair.h"
#include "Manifest.h"
#include "Palette.h"

namespace art {

namespace {

// Paths passed to set.Add in this file start here. Items.cpp has its own copy with the same value,
// so change both together.
const std::string kRoot = "Sprites/Vavo/";

// Pads a number to two digits for file names: 7 gives "07", while 123 stays "123". The buffer is
// copied into the returned string, so nothing points to it afterwards.
std::string Two(int id) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", id);
    return buf;
}

View V(Facing f, Mode m = Mode::Normal) {
    return View{f, m};
}

// Describes the skeleton in four blocks: the parts with their resting places, the named poses, the
// leg sprites for each view, and the extra body frames for wing movement. It also adds the leg,
// foot and wing drawings to the set.
Json RigJson(AssetSet& set) {
    Json parts = Json::array();
    for (const Part& p : RigParts())
        parts.push_back({{"name", p.name},
                         {"parent", p.parent},
                         {"position", {p.x, p.y, p.z}},
                         {"sortingOrder", p.sortingOrder},
                         {"visible", p.visible}});
    Json poses = Json::object();
    for (const std::string& name : PoseNames()) {
        // Starts as an explicit array, so a pose with no entries is still written as an empty
        // list.
        Json entries = Json::array();
        for (const PoseEntry& e : PoseEntries(name)) {
            Json j{{"part", e.part}};
            // A key is written just when the pose sets that value, so a missing key means the pose
            // leaves it alone. The test is for presence, so a visible value of false is still
            // written. The depth e.z goes out only along with a position.
            if (e.position) j["position"] = {e.position->x, e.position->y, e.z};
            if (e.rotation) j["rotation"] = *e.rotation;
            if (e.visible) j["visible"] = *e.visible;
            entries.push_back(j);
        }
        poses[name] = entries;
    }
    const std::string leg = set.Add(kRoot + "Legs/Leg.svg", Leg());
    const std::string side = set.Add(kRoot + "Legs/FootSide.svg", FootSide());
    const std::string right = set.Add(kRoot + "Legs/FootFrontRight.svg", FootFront(false));
    const std::string left = set.Add(kRoot + "Legs/FootFrontLeft.svg", FootFront(true));
    const std::string top = set.Add(kRoot + "Legs/FootTop.svg", FootTop(0));
    const std::string topLeft = set.Add(kRoot + "Legs/FootTopLeft.svg", FootTop(-40));
    // The same leg file serves both legs, so just the feet vary between views. The first argument
    // is the foot for the front leg and the second the one for the back leg.
    auto limbs = [&](const std::string& front, const std::string& back) {
        return Json{{"frontLeg", AssetSet::Ref(leg)},
                    {"frontFoot", AssetSet::Ref(front)},
                    {"backLeg", AssetSet::Ref(leg)},
                    {"backFoot", AssetSet::Ref(back)}};
    };
    Json limbSprites{{"front", limbs(right, left)},
                     {"side", limbs(side, side)},
                     {"overworldFront", limbs(top, topLeft)},
                     {"overworldSide", limbs(top, top)}};
    Json frames{
        {"bodySideWingsUp",
         AssetSet::Ref(set.Add(kRoot + "Body/BodySideWingsUp.svg", BodySprite(V(Facing::Side), 55)))},
        {"bodySideWingsDown",
         AssetSet::Ref(set.Add(kRoot + "Body/BodySideWingsDown.svg", BodySprite(V(Facing::Side), -28)))},
        {"bodyFrontWingsUp",
         AssetSet::Ref(set.Add(kRoot + "Body/BodyFrontWingsUp.svg", BodySprite(V(Facing::Front), 70)))},
    };
    return Json{
        {"parts", parts}, {"poses", poses}, {"limbSprites", limbSprites}, {"animationSprites", frames}};
}

// Draws three views of each hair style and spreads them over six lists, three normal and three
// top-down. A style's number is its index in each list, so every pass must add exactly one entry
// to all six.
void HairLists(AssetSet& set, Json& holder) {
    Json lists[6];
    for (int id = 0; id < kHairStyles; ++id) {
        const std::string base = kRoot + "Hair/Hair" + Two(id);
        const std::string front = set.Add(base + "Front.svg", HairSprite(id, V(Facing::Front)));
        const std::string back = set.Add(base + "Back.svg", HairSprite(id, V(Facing::Back)));
        const std::string side = set.Add(base + "Side.svg", HairSprite(id, V(Facing::Side)));
        // The top-down head has the same crown, so the top-down lists share the files.
        lists[0].push_back(AssetSet::Ref(front, PartPosition("hair", "front")));
        // Hair seen from behind takes its position from the "front" pose, and its top-down
        // counterpart from "overworldFront".
        lists[1].push_back(AssetSet::Ref(back, PartPosition("hair", "front")));
        lists[2].push_back(AssetSet::Ref(side, PartPosition("hair", "side")));
        lists[3].push_back(AssetSet::Ref(front, PartPosition("hair", "overworldFront")));
        lists[4].push_back(AssetSet::Ref(back, PartPosition("hair", "overworldFront")));
        lists[5].push_back(AssetSet::Ref(side, PartPosition("hair", "overworldSide")));
    }
    // These names pair with lists by index, so their order must match the order of the pushes
    // above.
    const char* names[] = {"hairFront",          "hairBack",          "hairSide",
                           "hairFrontOverworld", "hairBackOverworld", "hairSideOverworld"};
    for (int i = 0; i < 6; ++i) holder[names[i]] = lists[i];
}

// Fills eight eye lists from four drawings per style. The style number is the list index, so the
// four pushes in a pass belong together. The flag passed to the drawing functions is false for the
// front and true for the side.
void EyeLists(AssetSet& set, Json& holder) {
    Json bottomFront, bottomSide, topFront, topSide;
    for (int id = 0; id < kEyeStyles; ++id) {
        const std::string base = kRoot + "Eyes/Eye" + Two(id);
        bottomFront.push_back(AssetSet::Ref(set.Add(base + "BottomFront.svg", EyeBottom(id, false))));
        bottomSide.push_back(AssetSet::Ref(set.Add(base + "BottomSide.svg", EyeBottom(id, true))));
        topFront.push_back(AssetSet::Ref(set.Add(base + "TopFront.svg", EyeTop(id, false))));
        topSide.push_back(AssetSet::Ref(set.Add(base + "TopSide.svg", EyeTop(id, true))));
    }
    // Faces always use the normal eye sprites, so the top-down eyes match them and share the files.
    holder["eyeBottomFront"] = bottomFront;
    holder["eyeBottomSide"] = bottomSide;
    holder["eyeBottomFrontOverworld"] = bottomFront;
    holder["eyeBottomSideOverworld"] = bottomSide;
    holder["eyeTopFront"] = topFront;
    holder["eyeTopSide"] = topSide;
    holder["eyeTopFrontOverworld"] = topFront;
    holder["eyeTopSideOverworld"] = topSide;
}

// Adds three expressions, each with a front and a side drawing. That makes six files for 24 keys,
// eight per expression.
void Faces(AssetSet& set, Json& holder) {
    struct FaceKind {
        const char* name;
        Sprite (*draw)(bool);
    };
    for (const FaceKind& f :
         {FaceKind{"Closed", FaceClosed}, FaceKind{"Hurt", FaceHurt}, FaceKind{"Happy", FaceHappy}}) {
        const std::string n = f.name;
        const Json front = AssetSet::Ref(set.Add(kRoot + "Faces/" + n + "Front.svg", f.draw(false)));
        const Json side = AssetSet::Ref(set.Add(kRoot + "Faces/" + n + "Side.svg", f.draw(true)));
        // A face clears the bottom eye layer, so the bottom face slots stay empty.
        holder["eyeBottomFront" + n] = nullptr;
        holder["eyeBottomSide" + n] = nullptr;
        // In these keys "Overworld" stands before the direction, as in
        // eyeBottomOverworldFrontHurt, while the eye lists put it last, as in
        // eyeBottomFrontOverworld.
        holder["eyeBottomOverworldFront" + n] = nullptr;
        holder["eyeBottomOverworldSide" + n] = nullptr;
        holder["eyeTopFront" + n] = front;
        holder["eyeTopSide" + n] = side;
        holder["eyeTopOverworldFront" + n] = front;
        holder["eyeTopOverworldSide" + n] = side;
    }
}

}  // namespace

// Turns "#rrggbb" into four numbers, with red, green and blue scaled to 0..1 and rounded to four
// places, and alpha passed through. For example "#e0a85e" gives 0.8784, 0.6588 and 0.3686.
// Items.cpp calls this too, so it stays outside the unnamed namespace.
Json ColourJson(const std::string& hex, double alpha) {
    // Zero is what remains for any channel the scan cannot read, so a string of another form gives
    // black.
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b);
    auto c = [](unsigned v) { return std::round(v / 255.0 * 10000) / 10000; };
    return Json::array({c(r), c(g), c(b), alpha});
}

Json BuildHolder(AssetSet& set) {
    Json holder;
    holder["pixelsPerUnit"] = kPixelsPerUnit;
    Json colours = Json::array();
    for (const BodyColour& c : BodyColours()) {
        // An empty highlight means the colour has none of its own. The flag is then false and the
        // base colour is repeated, so highlightColour is always filled.
        const bool over = !c.highlightHex.empty();
        colours.push_back({{"name", c.name},
                           {"colour", ColourJson(c.hex)},
                           {"overrideHighlightColour", over},
                           {"highlightColour", ColourJson(over ? c.highlightHex : c.hex)}});
    }
    holder["bodyColours"] = colours;
    HairLists(set, holder);
    EyeLists(set, holder);
    Faces(set, holder);
    const std::string b = kRoot + "Body/";
    holder["bodyFront"] = AssetSet::Ref(set.Add(b + "BodyFront.svg", BodySprite(V(Facing::Front))));
    holder["bodySide"] = AssetSet::Ref(set.Add(b + "BodySide.svg", BodySprite(V(Facing::Side))));
    holder["overworldBodyFront"] =
        AssetSet::Ref(set.Add(b + "OverworldBodyFront.svg", BodySprite(V(Facing::Front, Mode::Overworld))));
    holder["overworldBodySide"] =
        AssetSet::Ref(set.Add(b + "OverworldBodySide.svg", BodySprite(V(Facing::Side, Mode::Overworld))));
    // One front beak serves both modes, while the side beak is drawn separately for each.
    const std::string front = set.Add(kRoot + "Beak/BeakFront.svg", BeakFront());
    holder["beakFront"] = AssetSet::Ref(front);
    holder["beakSide"] = AssetSet::Ref(set.Add(kRoot + "Beak/BeakSide.svg", BeakSide(false)));
    holder["overworldBeakFront"] = AssetSet::Ref(front);
    holder["overworldBeakSide"] =
        AssetSet::Ref(set.Add(kRoot + "Beak/OverworldBeakSide.svg", BeakSide(true)));
    holder["rig"] = RigJson(set);
    return holder;
}

}  // namespace art

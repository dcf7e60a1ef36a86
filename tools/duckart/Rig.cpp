/*
 * Keeps the rig as two static tables, the parts with their template placement and the poses that
 * override it, and adds them up to find where a part lands. PartPosition climbs from a part to the
 * root through the parent names, taking each offset from the pose where it gives one and from the
 * template otherwise. The tables are tied together by name strings alone, so renaming a part means
 * changing its row, the parent field of its children and its pose entries together. A View picks
 * its pose through the string that Pose returns.
 */
#include "Rig.h"

#include <map>
#include <stdexcept>

namespace art {

// The four strings have to match the keys of the map in PoseEntries, which throws on a name it
// doesn't hold.
std::string View::Pose() const {
    if (mode == Mode::Overworld) return Side() ? "overworldSide" : "overworldFront";
    return Side() ? "side" : "front";
}

std::string View::FacingName() const {
    switch (facing) {
        case Facing::Front:
            return "front";
        case Facing::Side:
            return "side";
        default:
            return "back";
    }
}

// Offsets are relative to the parent, not to the rig. The parent names must lead to an empty name
// without a loop, because PartPosition climbs until it meets one.
const std::vector<Part>& RigParts() {
    // Draw order runs back to front; legs hang behind the body, the head's layers sit above the
    // costume, and every "top" layer above its "bottom" layer.
    static const std::vector<Part> parts = {
        {"body", "", 0, 0, 0, 10},
        {"head", "body", 0.2, 0.81, 0, 0},
        {"hair", "head", -0.214, 1.09, -0.021, 40},
        {"hat", "head", -0.21, -0.26, -0.01, 0},
        {"hatTop", "hat", 0, 0, -0.001, 51},
        {"hatBottom", "hat", 0, 0, 0, 50},
        {"beak", "head", -0.202, -0.11, -0.01, 30},
        {"eye", "head", -0.2, 0.26, -0.01, 0},
        {"eyeTop", "eye", 0, 0, -0.001, 32},
        {"eyeBottom", "eye", 0, 0, 0, 31},
        {"costume", "body", 0, 0.45, -0.01, 0},
        {"costumeTop", "costume", 0, 0, -0.001, 21},
        {"costumeBottom", "costume", 0, 0, 0, 20},
        {"frontLeg", "", 0.21, -1.76, 0.01, 3},
        {"frontFoot", "frontLeg", 0, -0.16, 0, 4},
        {"backLeg", "", -0.21, -1.76, 0.01, 1},
        {"backFoot", "backLeg", 0, -0.16, 0, 2},
    };
    return parts;
}

const std::vector<std::string>& PoseNames() {
    static const std::vector<std::string> names = {"front", "side", "overworldFront", "overworldSide"};
    return names;
}

// A pose lists what it changes: an entry without a position, or a part without an entry, keeps the
// template offset. Both side poses hide backLeg, while both front poses name it as visible.
const std::vector<PoseEntry>& PoseEntries(const std::string& pose) {
    using P = PoseEntry;
    static const std::map<std::string, std::vector<PoseEntry>> poses = {
        {"front",
         {P{"head", Vec2{0.2, 0.81}, 0}, P{"hair", Vec2{-0.214, 1.09}, -0.021},
          P{"beak", Vec2{-0.202, -0.11}, -0.01}, P{"eye", Vec2{-0.2, 0.26}, -0.01},
          P{"costume", Vec2{0, 0.45}, -0.01}, P{"hat", Vec2{-0.21, -0.26}, -0.01},
          P{"frontLeg", Vec2{0.21, -1.76}, 0.01}, P{"backLeg", std::nullopt, 0, std::nullopt, true}}},
        {"side",
         {P{"head", Vec2{0.2, 0.81}, 0}, P{"hair", Vec2{-0.214, 1.09}, -0.021},
          P{"beak", Vec2{1.34, -0.04}, -0.01}, P{"eye", Vec2{-0.26, 0.26}, -0.01},
          P{"costume", Vec2{0.2, 0.45}, -0.01}, P{"hat", Vec2{0, -0.26}, -0.01},
          P{"frontLeg", Vec2{-0.24, -1.76}, 0.01}, P{"backLeg", std::nullopt, 0, std::nullopt, false}}},
        {"overworldFront",
         {P{"head", Vec2{0.1, 0.732}, -0.2}, P{"hair", Vec2{-0.117, 1.178}, -0.3},
          P{"beak", Vec2{-0.084, -0.36}, 0.08}, P{"eye", Vec2{-0.1, 0.128}, -0.01},
          P{"frontLeg", Vec2{0.38, -0.77}, 0.4}, P{"backLeg", Vec2{-0.38, -0.77}, 0.4, std::nullopt, true},
          P{"frontFoot", std::nullopt, 0, -70.0}, P{"backFoot", std::nullopt, 0, -70.0}}},
        {"overworldSide",
         {P{"head", Vec2{0.12, 0.732}, -0.2}, P{"hair", Vec2{-0.117, 1.178}, -0.3},
          P{"beak", Vec2{1.44, -0.16}, -0.01}, P{"eye", Vec2{-0.1, 0.128}, -0.01},
          P{"frontLeg", Vec2{-0.25, -1.18}, 0.4}, P{"backLeg", std::nullopt, 0, std::nullopt, false},
          P{"frontFoot", std::nullopt, 0, 0.0}}},
    };
    auto it = poses.find(pose);
    // A misspelt pose stops the run here instead of passing as a pose that changes nothing.
    if (it == poses.end()) throw std::runtime_error("unknown pose " + pose);
    return it->second;
}

// Sums the offsets from the part up to the root. For the beak in "side" that is (1.34, -0.04) plus
// the head's (0.2, 0.81), giving (1.54, 0.77). Rotations are left out, which does no harm to the
// sum as only the feet have them and no part hangs from a foot.
Vec2 PartPosition(const std::string& part, const std::string& pose) {
    const auto& entries = PoseEntries(pose);
    Vec2 sum;
    std::string name = part;
    while (!name.empty()) {
        const Part* found = nullptr;
        for (const Part& p : RigParts())
            if (p.name == name) found = &p;
        if (!found) throw std::runtime_error("unknown part " + name);
        Vec2 local{found->x, found->y};
        // The hat has no entry in "overworldSide", so it keeps its template offset (-0.21, -0.26)
        // there, while its parent, the head, uses the pose's (0.12, 0.732).
        for (const PoseEntry& e : entries)
            if (e.part == name && e.position) local = *e.position;
        sum = sum + local;
        name = found->parent;
    }
    return sum;
}

}  // namespace art

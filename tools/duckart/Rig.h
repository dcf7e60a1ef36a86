#pragma once
// The duck rig's parts, their template placement and the four poses, in rig units (y up). The art
// is drawn in this frame, and each sprite's pivot is where its part sits in the pose it was drawn for.
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

namespace art {

enum class Facing { Front, Side, Back };
enum class Mode { Normal, Overworld };

struct View {
    Facing facing = Facing::Front;
    Mode mode = Mode::Normal;
    bool Side() const { return facing == Facing::Side; }
    bool Back() const { return facing == Facing::Back; }
    bool Front() const { return facing == Facing::Front; }
    bool Overworld() const { return mode == Mode::Overworld; }
    // "front", "side", "overworldFront" or "overworldSide": the back view uses the front pose.
    std::string Pose() const;
    std::string FacingName() const;  // "front", "side", "back"
};

struct Part {
    std::string name;
    std::string parent;  // "" = the rig's root
    double x, y, z;      // template local position
    int sortingOrder;
    bool visible = true;
};

struct PoseEntry {
    std::string part;
    std::optional<Vec2> position;
    double z = 0;
    std::optional<double> rotation;
    std::optional<bool> visible;
};

const std::vector<Part>& RigParts();
const std::vector<PoseEntry>& PoseEntries(const std::string& pose);
const std::vector<std::string>& PoseNames();
// Where a part's origin lands in the rig frame once `pose` is applied to a fresh rig.
Vec2 PartPosition(const std::string& part, const std::string& pose);

}  // namespace art

#pragma once
// The duck's sprite manifests as the preview reads them: sprite references, lists, palette, rig
// and the worn sprites of hats and costumes.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace preview {

struct SpriteRef {
    std::string file;  // relative to the assets folder
    double pivotX = 0, pivotY = 0;
    int width = 0, height = 0;
};
using Slot = std::optional<SpriteRef>;

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

struct RigPart {
    std::string name, parent;
    double x = 0, y = 0, z = 0;
    double rotation = 0;
    int sortingOrder = 0;
    bool visible = true;
};

struct PoseEntry {
    std::string part;
    std::optional<std::array<double, 3>> position;
    std::optional<double> rotation;
    std::optional<bool> visible;
};

// Sprites by facing: side, front, back.
struct ViewSprites {
    Slot side, front, back;
};

struct ItemGraphics {
    std::string name;
    ViewSprites normalTop, overworldTop, normalBottom, overworldBottom;
    std::vector<Colour> colours;
    bool useDifferentTopGraphics = false;
    std::vector<ViewSprites> normalTopOptions, overworldTopOptions;
};

struct Manifest {
    std::vector<std::pair<std::string, Colour>> bodyColours;
    std::map<std::string, std::vector<Slot>> lists;  // hairFront, eyeTopSide, ...
    std::map<std::string, Slot> singles;             // bodyFront, eyeTopFrontHurt, ...
    std::vector<RigPart> parts;
    std::map<std::string, std::vector<PoseEntry>> poses;
    std::map<std::string, std::map<std::string, Slot>> limbSprites;  // pose -> part -> sprite
    std::map<int, ItemGraphics> hats, costumes;
};

// Reads assets/Vavo/VavoGraphicsHolder.json and ItemGraphics.json; false with a message on failure.
bool LoadManifest(const std::string& assetRoot, Manifest& out, std::string& error);

}  // namespace preview

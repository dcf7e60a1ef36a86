#pragma once
// The map screen's content, baked from the world: the picture the mini-map camera sees, the fog's
// area picture, and the content record (points of interest, place names, area colours).
#include <string>

#include <nlohmann/json.hpp>

#include "Image.h"

namespace mapbake {

// The world plan's map constants (assets/World/world.json).
struct Space {
    double scaleX = 0.0345, scaleY = 0.0489, offsetY = -3.92;
    double range = 4.4;  // the picture spans map positions -range..range both ways
    double centreX = 0, centreY = 80, sizeX = 255, sizeY = 180;  // the world rectangle
    double MapX(double worldX) const { return scaleX * worldX; }
    double MapY(double worldY) const { return scaleY * worldY + offsetY; }
    double WorldX(double mapX) const { return mapX / scaleX; }
    double WorldY(double mapY) const { return (mapY - offsetY) / scaleY; }
};

struct Baked {
    Image picture;
    Image areas;
    nlohmann::json content;
};

// `assets` is the assets folder; problems go to stderr and leave the part out.
Space ReadSpace(const std::string& assets);
Image BakePicture(const std::string& assets, const Space& space, int side);
void BakeContent(const std::string& assets, const Space& space, Baked& out);

}  // namespace mapbake

#pragma once
// Dresses and poses one duck the way the game's layered rig does, then composites it.
#include <string>

#include "Manifest.h"
#include "Raster.h"

namespace preview {

struct Look {
    int hairID = 0, hatID = 0, hatColourID = 0, costumeID = 0, costumeColourID = 0, bodyColourID = 0,
        eyeID = 0;
    float eyeHue = 0.5f;
};

// The look's text form: "hair hat hatColour costume costumeColour body weapon eye hue".
bool ParseLook(const std::string& text, Look& out);

enum class Direction { north = 0, south = 1, east = 2, west = 3 };
enum class Face { none, closed, hurt, happy };

struct DuckView {
    Direction direction = Direction::south;
    bool overworld = false;
    Face face = Face::none;
    std::string bodyFrame;  // an animation body sprite in place of the view's body, or ""
};

// Draws the duck with its rig origin at (x, y) in `target`, at `pixelsPerUnit`.
void DrawDuck(Image& target, const Manifest& m, SpriteCache& cache, const Look& look, const DuckView& view,
              double x, double y, double pixelsPerUnit);

Colour HsvColour(float h, float s, float v);

}  // namespace preview

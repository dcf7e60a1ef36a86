#pragma once
// A sprite as layered elements in rig units (y up, 1 unit = 100 px), written as a plain SVG that
// SDL_image's rasteriser reads: paths with fill, stroke and opacity only.
#include <string>
#include <vector>

#include "Geometry.h"

namespace art {

constexpr double kPixelsPerUnit = 100.0;

struct Element {
    enum class Kind { Region, Line } kind = Kind::Region;
    Shape shape;              // Region
    std::vector<Vec2> line;   // Line
    bool closedLine = false;  // Line
    std::string fill = "none";
    double fillOpacity = 1;
    std::string stroke = "none";
    double strokeWidth = 0;
    double strokeOpacity = 1;
};

struct Sprite {
    std::vector<Element> elements;
    bool Empty() const { return elements.empty(); }
    Sprite& Add(const Element& e);
    // Filled region with an optional outline.
    Sprite& Fill(const Shape& s, const std::string& fill, const std::string& stroke = "none",
                 double width = 0, double opacity = 1);
    // Open stroke along points.
    Sprite& Stroke(const std::vector<Vec2>& pts, const std::string& colour, double width, double opacity = 1);
    Sprite& Append(const Sprite& other);
};

// The sprite mirrored about the vertical line x = aboutX, or turned about a point.
Sprite MirroredSprite(const Sprite& s, double aboutX);
Sprite RotatedSprite(const Sprite& s, double degrees, Vec2 about);

struct WrittenSprite {
    std::string text;
    Box area;  // the rig-unit rectangle the SVG canvas covers
    int width = 0, height = 0;
};

WrittenSprite WriteSvg(const Sprite& sprite);

}  // namespace art

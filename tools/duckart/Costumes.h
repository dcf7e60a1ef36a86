#pragma once
#include <string>

#include "Wear.h"

namespace art {

inline constexpr int kCostumeCount = 33;

struct CostumeInfo {
    std::string name;
    std::string palette;
    bool differentTops = false;  // the top layer changes with the colour id instead of a tint
};

// The body's shapes for a view, for fitting clothes: side views face +x.
struct BodyFrame {
    View view;
    const Anatomy& a;
    explicit BodyFrame(const View& v) : view(v), a(AnatomyFor(v)) {}
    bool Side() const { return view.Side(); }
    bool Back() const { return view.Back(); }
    bool Front() const { return view.Front(); }
    bool Overworld() const { return view.Overworld(); }
    // The body without the tail; clothes stop short of the tail feathers.
    Shape Body() const;
    Shape Below(double y) const { return HalfPlane({0, y}, {0, 1}); }
    Shape Above(double y) const { return HalfPlane({0, y}, {0, -1}); }
    // The body below a neckline that dips to `top` at the middle and curves up round the head.
    Shape Torso(double top) const;
    // Points scaled from the normal body to this view's body: x as is, y mapped by the neck,
    // waist and bottom heights.
    double Y(double normalY) const;
};

// A garment on the tinted layer: fill, shadow, outline and the wings drawn again as sleeves.
void Garment(Sprite& s, const BodyFrame& b, const Shape& region, bool sleeves = true);

WearArt CostumeArt(int id, const View& view, int option = 0);
const CostumeInfo& CostumeInfoFor(int id);

// Costumes by group, each drawing the ids from its number to the next group's.
WearArt CostumesFrom01(int id, const BodyFrame& b, int option);
WearArt CostumesFrom07(int id, const BodyFrame& b, int option);
WearArt CostumesFrom12(int id, const BodyFrame& b, int option);
WearArt CostumesFrom18(int id, const BodyFrame& b, int option);
WearArt CostumesFrom23(int id, const BodyFrame& b, int option);
WearArt CostumesFrom29(int id, const BodyFrame& b, int option);

}  // namespace art

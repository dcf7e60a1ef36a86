#pragma once
// Shared pieces for hats and costumes: the two layers, the palettes and the colours of materials
// that keep their own colour.
#include <string>
#include <vector>

#include "Anatomy.h"
#include "Style.h"
#include "Svg.h"

namespace art {

// `bottom` takes the item's colour (drawn in greys), `top` keeps its colours and sits above it.
struct WearArt {
    Sprite bottom, top;
};

// A head-centred frame for hats: (0, 0) is the head's centre, the crown is at (0, R); side views
// face +x and back views are seen from behind.
struct HeadFrame {
    View view;
    Vec2 centre;
    double r;
    explicit HeadFrame(const View& v)
        : view(v), centre(AnatomyFor(v).headCentre), r(AnatomyFor(v).headRadius) {}
    Vec2 P(double x, double y) const { return centre + Vec2{x, y}; }
    Vec2 P(Vec2 p) const { return centre + p; }
    Shape Head() const { return Circle(centre, r); }
    // The part of a disc around the head above height y (head-centred).
    Shape Dome(double extra, double y) const;
    // The part of a shape between two heights (head-centred).
    Shape Band(const Shape& s, double y0, double y1) const;
    std::vector<Vec2> Pts(const std::vector<Vec2>& local) const { return Translated(local, centre); }
    bool Side() const { return view.Side(); }
    bool Back() const { return view.Back(); }
    bool Front() const { return view.Front(); }
};

namespace mat {
inline constexpr const char* kGold = "#ffcc47";
inline constexpr const char* kGoldShade = "#e09a22";
inline constexpr const char* kSteel = "#d3dae2";
inline constexpr const char* kSteelShade = "#9ea9b6";
inline constexpr const char* kBlackCloth = "#34302f";
inline constexpr const char* kLeather = "#8d5a3b";
inline constexpr const char* kLeatherShade = "#6b4029";
inline constexpr const char* kCream = "#fbf1d9";
inline constexpr const char* kStraw = "#f1d187";
inline constexpr const char* kStrawShade = "#cfa653";
inline constexpr const char* kRed = "#e5483f";
inline constexpr const char* kBlue = "#3f7fd9";
inline constexpr const char* kGreen = "#4fae55";
inline constexpr const char* kPink = "#ff9db5";
inline constexpr const char* kGlass = "#cfeeff";
}  // namespace mat

// Tinted fabric: base with an outline and a shadow along its lower edge.
void Fabric(Sprite& s, const Shape& shape, double shadeDrop = 0.08);
// Untinted material with its own fill, a darker lower edge and the ink outline.
void Solid(Sprite& s, const Shape& shape, const std::string& fill, const std::string& shade = "",
           double shadeDrop = 0.07, double outline = style::kDetail);
// Translucent light and dark marks that work over any tint (on the top layer).
void Gloss(Sprite& s, const Shape& shape, double opacity = 0.45);
void Crease(Sprite& s, const std::vector<Vec2>& line, double opacity = 0.35, double width = style::kFine);

WearArt MirroredArt(const WearArt& a, double aboutX);
WearArt RotatedArt(const WearArt& a, double degrees, Vec2 about);

struct Palette {
    std::string name;
    std::vector<std::string> hex;  // six entries, by colour id
};
const Palette& PaletteNamed(const std::string& name);

}  // namespace art

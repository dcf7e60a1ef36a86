/*
 * Supplies the painting steps, head-centred cuts and colour lists that hats and costumes are put
 * together from. Fabric and Solid append to the caller's sprite in the same order, fill, shadow,
 * then outline, so the shadow never covers the outline. Later calls paint over earlier ones, which
 * makes the order of calls part of the drawing.
 */
#include "Wear.h"

#include <stdexcept>

namespace art {

using namespace style;

// A HalfPlane's direction points away from the side it keeps, so (0, -1) keeps what lies above the
// line.
Shape HeadFrame::Dome(double extra, double y) const {
    return Intersect(Circle(centre, r + extra), HalfPlane(centre + Vec2{0, y}, {0, -1}));
}

// y0 is the lower height and y1 the upper one; swapped, the two half planes share no area and
// nothing is left.
Shape HeadFrame::Band(const Shape& s, double y0, double y1) const {
    return Intersect(s, Intersect(HalfPlane(P(0, y0), {0, -1}), HalfPlane(P(0, y1), {0, 1})));
}

void Fabric(Sprite& s, const Shape& shape, double shadeDrop) {
    s.Fill(shape, kBase);
    // Taking away a copy moved up by shadeDrop leaves a strip along the lower edge: a shape from y
    // 0 to 1 with a drop of 0.08 is shaded from 0 to 0.08.
    if (shadeDrop > 0) s.Fill(Subtract(shape, Translate(shape, {0, shadeDrop})), kShade);
    s.Fill(shape, "none", kLine, kDetail);
}

void Solid(Sprite& s, const Shape& shape, const std::string& fill, const std::string& shade, double shadeDrop,
           double outline) {
    s.Fill(shape, fill);
    // An empty shade turns the shadow off even though shadeDrop has a default above zero.
    if (!shade.empty() && shadeDrop > 0) s.Fill(Subtract(shape, Translate(shape, {0, shadeDrop})), shade);
    if (outline > 0) s.Fill(shape, "none", kInk, outline);
}

void Gloss(Sprite& s, const Shape& shape, double opacity) {
    s.Fill(shape, kWhite, "none", 0, opacity);
}

void Crease(Sprite& s, const std::vector<Vec2>& line, double opacity, double width) {
    s.Stroke(line, "#000000", width, opacity);
}

WearArt MirroredArt(const WearArt& a, double aboutX) {
    return {MirroredSprite(a.bottom, aboutX), MirroredSprite(a.top, aboutX)};
}

WearArt RotatedArt(const WearArt& a, double degrees, Vec2 about) {
    return {RotatedSprite(a.bottom, degrees, about), RotatedSprite(a.top, degrees, about)};
}

// The reference points into a static list and stays valid for the whole run. An unknown name
// throws instead of falling back to another palette.
const Palette& PaletteNamed(const std::string& name) {
    // Colour ids keep their meaning across items where they can (0 light, 1 red, 2 green, 3 blue,
    // 4 purple, 5 yellow), so the dye shop's splats read the same on every item.
    static const std::vector<Palette> palettes = {
        {"standard", {"#ffffff", "#e8453c", "#4cb051", "#38b6e0", "#b45fd1", "#ffd23a"}},
        {"pastel", {"#ffffff", "#ffafc3", "#b5e3a8", "#a6d8f2", "#d6b6f2", "#fff09a"}},
        {"bee", {"#ffc928", "#ff8f2b", "#ff7aa2", "#9bd34a", "#7cc6f2", "#ffffff"}},
        {"festive", {"#e2332d", "#2f9e4f", "#3a7bd5", "#8a4bd1", "#ffb02e", "#ffffff"}},
        {"dark", {"#3b3a40", "#8c2f35", "#2e4f86", "#5f4030", "#3f6e45", "#ecebe6"}},
        {"royal", {"#c8323a", "#6e42b8", "#2c5cc0", "#1f8a52", "#e6a21a", "#f4f1ea"}},
        {"leather", {"#94603e", "#5e3b29", "#c9a06e", "#49698c", "#6f7f3c", "#f2ece0"}},
        {"metal", {"#cfd6de", "#e3b14a", "#c77b4a", "#7f8a99", "#9fd0e6", "#f1f1f1"}},
        {"bright", {"#ff8a1f", "#ff4f7b", "#27c2a0", "#4d8cff", "#a45cff", "#ffd400"}},
    };
    for (const Palette& p : palettes)
        if (p.name == name) return p;
    throw std::runtime_error("unknown palette " + name);
}

}  // namespace art

/*
 * Draws the eye styles and the closed, happy and hurt faces. Build looks up a style function in
 * kStyles and runs it once for each eye from EyesOf; the style describes shapes around (0, 0), and
 * EyeKit places them through Eye and adds them to the shared Layers. EyeBottom and EyeTop both run
 * the whole build and keep one layer, so the holes in the top and the shine dots in the bottom
 * come from the same shapes. The faces skip the kit and stroke one line per eye.
 */
#include "Eyes.h"

#include <cmath>
#include <functional>

#include "Strokes.h"
#include "Style.h"

namespace art {

using namespace style;

namespace {

constexpr const char* kFaceLine = "#262626";
constexpr double kFaceWidth = 0.07;
constexpr double kSideX = 0.84;
constexpr double kFrontX = 0.45;
constexpr double kEyeScale = 1.22;

// One eye: local shapes are drawn for the viewer's right eye and mirrored for the left one; side
// eyes are narrower and look forward.
struct Eye {
    Vec2 centre;
    bool mirrored = false;
    bool side = false;
    double Sx() const { return side ? 0.82 : 1.0; }
    double Look() const { return side ? 0.05 : 0.0; }
    // Mirrors and scales around the local origin before moving to the centre; moving first would
    // flip or stretch the eye's position as well. For the left front eye, (0.2, 0.1) becomes
    // (-0.244, 0.122) and lands at (-0.694, 0.122).
    Shape Place(const Shape& local) const {
        Shape s = mirrored ? MirrorX(local) : local;
        s = ScaleXY(s, Sx() * kEyeScale, kEyeScale);
        return Translate(s, centre);
    }
    // Must apply the same mapping as the Shape overload, or lashes and lid lines drift away from
    // the white they belong to.
    std::vector<Vec2> Place(const std::vector<Vec2>& local) const {
        std::vector<Vec2> out;
        for (Vec2 p : local) out.push_back(centre + Vec2{(mirrored ? -p.x : p.x) * Sx(), p.y} * kEyeScale);
        return out;
    }
    // Iris features move with the gaze; mirroring keeps shines on the same side for both eyes.
    Shape PlaceIris(const Shape& local) const {
        // Unlike Place, this does not mirror, so an off-centre shine stays on the same side in
        // both eyes. The gaze shift is added after scaling and is therefore in final units.
        return Translate(ScaleXY(local, Sx() * kEyeScale, kEyeScale), centre + Vec2{Look(), 0});
    }
};

struct Layers {
    Sprite bottom, top;
};

// Building blocks of the styles.
struct EyeKit {
    // Both members are references, so a kit is valid only as long as the Eye and Layers it was
    // built from. Build makes a new one per eye.
    const Eye& e;
    Layers& out;

    void White(const Shape& local) { out.bottom.Fill(e.Place(local), kWhite, kInk, kDetail); }
    void Ink(const Shape& local) { out.bottom.Fill(e.Place(local), kInk); }
    void InkLine(const std::vector<Vec2>& local, double width = kDetail) {
        out.bottom.Stroke(e.Place(local), kInk, width);
    }
    // Iris and pupil clipped to the visible white, with shine holes.
    void Iris(const Shape& white, const Shape& iris, const Shape& pupil, const std::vector<Shape>& shines,
              bool glow = true) {
        // Shrinks the placed white by half the outline width, so the iris stops at the inner edge
        // of the ink.
        const Shape clip = Offset(e.Place(white), -kDetail * 0.5);
        // An empty union lies 1e9 from everything and serves as a start value; the code below uses
        // holes only when there are shines.
        Shape holes = Union(std::vector<Shape>{});
        std::vector<Shape> placed;
        for (const Shape& s : shines) placed.push_back(e.PlaceIris(s));
        if (!placed.empty()) holes = Union(placed);
        const Shape irisAt = e.PlaceIris(iris);
        const Shape cut = placed.empty() ? Intersect(irisAt, clip) : Subtract(Intersect(irisAt, clip), holes);
        out.top.Fill(cut, "#cfcfcf");
        if (glow) {
            // Subtracting the iris raised by 0.07 leaves a crescent along its lower edge, 0.07
            // high at the bottom.
            const Shape lower = Subtract(irisAt, Translate(irisAt, {0, 0.07}));
            out.top.Fill(placed.empty() ? Intersect(lower, clip) : Subtract(Intersect(lower, clip), holes),
                         kWhite);
        }
        out.top.Fill(Intersect(Ring(irisAt, 0.025), Offset(clip, -0.0)), "#8c8c8c");
        // The pupil is filled last on the top layer, so it covers the grey iris and the glow.
        const Shape pupilAt = e.PlaceIris(pupil);
        out.top.Fill(placed.empty() ? Intersect(pupilAt, clip) : Subtract(Intersect(pupilAt, clip), holes),
                     kBlack);
        // The same placed shapes that were cut from the top layer are filled here, so the dots
        // line up with their holes.
        for (const Shape& s : placed) out.bottom.Fill(s, kWhite);
    }
};

// Built during static initialisation. Circle depends on nothing but its arguments, so no other
// file has to be initialised first.
const std::vector<Shape> kShines = {Circle({-0.06, 0.06}, 0.055), Circle({0.06, -0.09}, 0.028)};

// Also the base for Lashes, Brows and Freckles, so a change here alters those styles too.
void Classic(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.23, 0.29);
    k.White(white);
    k.Iris(white, Circle({0, -0.04}, 0.18), Circle({0, -0.04}, 0.105), kShines);
}

// The black eye shape takes the place of the white and also clips the iris. The glow is off, which
// leaves the lower edge dark.
void Bead(EyeKit& k) {
    const Shape eye = Ellipse({0, 0}, 0.15, 0.2);
    k.out.bottom.Fill(k.e.Place(eye), kBlack, kInk, kDetail);
    k.Iris(eye, Ellipse({0, -0.02}, 0.15, 0.2), Ellipse({0, 0.01}, 0.09, 0.13),
           {Circle({-0.04, 0.08}, 0.045), Circle({0.05, -0.08}, 0.022)}, false);
}

void Sparkle(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.24, 0.32);
    k.White(white);
    k.Iris(white, Ellipse({0, -0.04}, 0.2, 0.25), Ellipse({0, -0.04}, 0.11, 0.15),
           {Star({-0.07, 0.08}, 0.085, 0.03, 4), Circle({0.07, -0.12}, 0.03), Circle({0.1, 0.05}, 0.018)});
}

void Sleepy(EyeKit& k) {
    const Shape full = Ellipse({0, 0}, 0.23, 0.27);
    // The lid is an ellipse whose lowest point is at 0.3 - 0.28 = 0.02, so the white is cut just
    // above the middle.
    const Shape white = Subtract(full, Ellipse({0, 0.3}, 0.4, 0.28));
    k.White(white);
    k.Iris(white, Circle({0, -0.08}, 0.16), Circle({0, -0.08}, 0.09), {Circle({-0.06, -0.04}, 0.035)});
    // Degrees 218 to 322 pass through 270, the bottom of the ellipse, so the line follows the lid
    // and touches y = 0.02 at its centre.
    k.InkLine(EllipseArc({0, 0.3}, 0.36, 0.28, 218, 322, 20), 0.06);
    k.InkLine(Quad({0.2, 0.06}, {0.27, 0.06}, {0.31, 0.1}), kFine);
}

void Lashes(EyeKit& k) {
    Classic(k);
    k.InkLine(Quad({0.16, 0.2}, {0.26, 0.26}, {0.3, 0.36}));
    k.InkLine(Quad({0.2, 0.12}, {0.3, 0.16}, {0.36, 0.24}));
    k.InkLine(Quad({0.09, 0.26}, {0.16, 0.33}, {0.18, 0.42}));
}

void Wide(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.25, 0.31);
    k.White(white);
    k.Iris(white, Circle({0, 0}, 0.12), Circle({0, 0}, 0.07), {Circle({-0.04, 0.04}, 0.03)});
}

void Keen(EyeKit& k) {
    const Shape full = Ellipse({0, 0}, 0.23, 0.29);
    // The cut runs along y = 0.14 + 0.45x: 0.05 at x = -0.2 and 0.23 at x = 0.2. In front,
    // mirroring makes both lids slope down towards the middle.
    const Shape white = Intersect(full, HalfPlane({0, 0.14}, {-0.45, 1}));
    k.White(white);
    k.Iris(white, Circle({-0.01, -0.04}, 0.17), Circle({-0.01, -0.04}, 0.1), kShines);
}

void Beans(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.16, 0.3);
    k.White(white);
    k.Iris(white, Ellipse({0, -0.02}, 0.14, 0.22), Ellipse({0, -0.02}, 0.08, 0.13),
           {Ellipse({-0.04, 0.08}, 0.035, 0.055), Circle({0.04, -0.1}, 0.022)});
}

void Cat(EyeKit& k) {
    // Two circles overlap in a lens about 0.32 wide and 0.2 high on either side of the centre. The
    // 12 degree turn then lifts its outer corner.
    const Shape white = Intersect(Circle({0, -0.16}, 0.36), Circle({0, 0.16}, 0.36));
    const Shape almond = Rotate(ScaleXY(white, 1.0, 0.95), 12);
    k.White(almond);
    k.Iris(almond, Circle({0, 0}, 0.17), Ellipse({0, 0}, 0.035, 0.14), {Circle({-0.07, 0.06}, 0.04)});
}

void Button(EyeKit& k) {
    const Shape eye = Circle({0, 0}, 0.2);
    k.out.bottom.Fill(k.e.Place(eye), kBlack, kInk, kDetail);
    // The iris is slightly larger than the eye, so the clip decides its visible edge.
    k.Iris(eye, Circle({0, 0}, 0.21), Circle({0, 0}, 0.12), kShines);
}

void Relaxed(EyeKit& k) {
    const Shape full = Ellipse({0, 0}, 0.23, 0.28);
    // Cuts from below: the ellipse reaches up to -0.36 + 0.2 = -0.16, giving a raised lower lid.
    const Shape white = Subtract(full, Ellipse({0, -0.36}, 0.34, 0.2));
    k.White(white);
    k.Iris(white, Circle({0, 0.0}, 0.17), Circle({0, 0.0}, 0.1), {Circle({-0.06, 0.08}, 0.05)});
}

void Brows(EyeKit& k) {
    Classic(k);
    k.Ink(Tube(Quad({-0.18, 0.4}, {0.0, 0.48}, {0.2, 0.42}), 0.045, 0.035));
}

void StarEyes(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.23, 0.29);
    k.White(white);
    k.Iris(white, Circle({0, -0.03}, 0.19), Star({0, -0.03}, 0.13, 0.055, 5),
           {Circle({-0.09, 0.09}, 0.035), Circle({0.09, -0.12}, 0.02)});
}

void HeartEyes(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.23, 0.29);
    k.White(white);
    k.Iris(white, Circle({0, -0.03}, 0.19), Heart({0, -0.02}, 0.1), {Circle({-0.1, 0.08}, 0.035)});
}

void Dreamy(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.23, 0.29);
    k.White(white);
    k.Iris(white, Circle({0, 0.06}, 0.17), Circle({0, 0.06}, 0.1), {Circle({-0.06, 0.14}, 0.045)});
    k.InkLine(Quad({0.12, -0.26}, {0.18, -0.3}, {0.2, -0.36}), kFine);
    k.InkLine(Quad({0.02, -0.29}, {0.04, -0.34}, {0.04, -0.4}), kFine);
}

void Fierce(EyeKit& k) {
    const Shape full = Ellipse({0, 0}, 0.23, 0.27);
    const Shape white = Intersect(full, HalfPlane({0, 0.08}, {-0.6, 1}));
    k.White(white);
    k.Iris(white, Circle({-0.02, -0.05}, 0.15), Circle({-0.02, -0.05}, 0.09), {Circle({-0.07, 0.0}, 0.035)});
    // The brow starts thicker at its low, inner end and thins towards the outer one.
    k.Ink(Tube({{-0.24, 0.06}, {0.24, 0.3}}, 0.05, 0.035));
}

void Glasses(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.19, 0.23);
    k.White(white);
    k.Iris(white, Circle({0, -0.03}, 0.14), Circle({0, -0.03}, 0.08), {Circle({-0.05, 0.04}, 0.04)});
    k.out.bottom.Fill(k.e.Place(Ring(Circle({0, 0}, 0.31), 0.055)), "#5b3a2e");
    // In front, each eye draws one half of the bridge. The right half ends at 0.45 - 0.42 * 1.22 =
    // -0.06, past the middle, so the halves overlap without a gap.
    if (!k.e.side) k.InkLine({{-0.31, 0.02}, {-0.42, 0.06}}, 0.05);
    // From the side there is one lens, and the longer line becomes the arm running back from it.
    if (k.e.side) k.InkLine({{-0.31, 0.05}, {-0.62, 0.12}}, 0.05);
}

void Freckles(EyeKit& k) {
    Classic(k);
    for (Vec2 p : {Vec2{0.16, -0.38}, Vec2{0.27, -0.32}, Vec2{0.3, -0.44}})
        k.out.bottom.Fill(k.e.Place(Circle(p, 0.028)), "#b0603e", "none", 0, 0.7);
}

void Puppy(EyeKit& k) {
    const Shape full = Ellipse({0, 0}, 0.24, 0.29);
    // The slope is the reverse of Keen's: the cut falls towards the outer corner.
    const Shape white = Intersect(full, HalfPlane({0, 0.16}, {0.35, 1}));
    k.White(white);
    k.Iris(white, Circle({0, -0.06}, 0.19), Circle({0, -0.06}, 0.11),
           {Circle({-0.07, 0.02}, 0.055), Circle({0.06, -0.13}, 0.03)});
    k.Ink(Tube(Quad({-0.2, 0.44}, {0.0, 0.42}, {0.2, 0.3}), 0.045, 0.035));
}

void Shiny(EyeKit& k) {
    const Shape white = Ellipse({0, 0}, 0.24, 0.3);
    k.White(white);
    k.Iris(white, Ellipse({0, -0.02}, 0.22, 0.27), Ellipse({0, -0.02}, 0.12, 0.16),
           {Circle({-0.07, 0.09}, 0.07), Circle({0.07, -0.1}, 0.035), Circle({0.1, 0.07}, 0.02)});
}

using Style = void (*)(EyeKit&);
// The position in this table is the style id, so reordering entries changes what an existing id
// draws. The list must have kEyeStyles entries, since missing ones would be null pointers.
const Style kStyles[kEyeStyles] = {Classic, Bead,   Sparkle, Sleepy,   Lashes, Wide,     Keen,
                                   Beans,   Cat,    Button,  Relaxed,  Brows,  StarEyes, HeartEyes,
                                   Dreamy,  Fierce, Glasses, Freckles, Puppy,  Shiny};

std::vector<Eye> EyesOf(bool side) {
    if (side) return {Eye{{kSideX, 0}, false, true}};
    return {Eye{{-kFrontX, 0}, true, false}, Eye{{kFrontX, 0}, false, false}};
}

// The id indexes kStyles directly and must lie between 0 and kEyeStyles - 1.
Layers Build(int id, bool side) {
    Layers out;
    for (const Eye& e : EyesOf(side)) {
        EyeKit k{e, out};
        kStyles[id](k);
    }
    return out;
}

// The callback must return points already placed for the eye, because they are stroked as they
// are.
Sprite Face(bool side, const std::function<std::vector<Vec2>(const Eye&)>& line) {
    Sprite s;
    for (const Eye& e : EyesOf(side)) s.Stroke(line(e), kFaceLine, kFaceWidth);
    return s;
}

}  // namespace

Sprite EyeBottom(int id, bool side) {
    return Build(id, side).bottom;
}
Sprite EyeTop(int id, bool side) {
    return Build(id, side).top;
}

Sprite FaceClosed(bool side) {
    return Face(side, [](const Eye& e) { return e.Place(Quad({-0.2, 0.0}, {0.0, -0.11}, {0.2, 0.0})); });
}

// The control point at 0.2 pulls the middle up to 0.065 while the ends stay at -0.07, giving an
// upward arch.
Sprite FaceHappy(bool side) {
    return Face(side, [](const Eye& e) { return e.Place(Quad({-0.19, -0.07}, {0.0, 0.2}, {0.19, -0.07})); });
}

Sprite FaceHurt(bool side) {
    return Face(side, [](const Eye& e) {
        // The chevrons point toward the beak: inward in front, forward from the side.
        const double f = (e.side || e.mirrored) ? -1.0 : 1.0;
        std::vector<Vec2> pts = {{0.14 * f, 0.13}, {-0.12 * f, 0.0}, {0.14 * f, -0.13}};
        std::vector<Vec2> out;
        // Scales and moves the points without Place, since f has already chosen the direction and
        // Place would flip the left eye again. The front tips land at -0.30 and 0.30, facing each
        // other.
        for (Vec2 p : pts) out.push_back(e.centre + Vec2{p.x * e.Sx(), p.y} * kEyeScale);
        return out;
    });
}

}  // namespace art

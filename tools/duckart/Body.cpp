/*
 * Draws the duck's body, beaks, legs and feet as layered sprites, where each later fill or stroke
 * covers the earlier ones. BodySprite fetches the cached anatomy for the view and passes it to the
 * front or side painter, which reuses the resting wings or turns them about the shoulder. Beaks
 * and feet are built in their own frames, with every piece turned by the same angle so details
 * stay in place.
 */
#include "Body.h"

#include "Anatomy.h"
#include "Style.h"

namespace art {

using namespace style;

namespace {

// Turns the right wing and then mirrors it, so both wings rise by the same amount.
Shape FrontWing(const Anatomy& a, bool overworld, double lift) {
    const Vec2 shoulder = overworld ? Vec2{0.98, -0.05} : Vec2{1.08, -0.1};
    const Shape right =
        overworld ? Ellipse({1.13, -0.3}, 0.26, 0.44, 24) : Ellipse({1.24, -0.55}, 0.3, 0.54, 16);
    const Shape turned = Rotate(right, lift, shoulder);
    return Union(turned, MirrorX(turned));
}

Sprite FrontBody(const Anatomy& a, bool overworld, double lift) {
    const Shape wings = lift == 0 ? a.wings : FrontWing(a, overworld, lift);
    const Shape merged = SmoothUnion(a.head, a.torso, 0.45);
    // Front wings are part of the outline, so the silhouette and its shade are rebuilt here for
    // the current lift instead of taken from the anatomy.
    const Shape sil = SmoothUnion(merged, wings, 0.12);
    // Shrunk by half the outline width, this clips the wing's shade and line so they do not spill
    // past the body's edge.
    const Shape inside = Offset(sil, -kOutline * 0.5);
    Sprite s;
    s.Fill(sil, kBase);
    s.Fill(FormShade(sil, View{Facing::Front, overworld ? Mode::Overworld : Mode::Normal}), kShade);
    s.Fill(Intersect(Subtract(wings, Translate(wings, {0, 0.09})), inside), kShade);
    s.Fill(Intersect(Ring(wings, kDetail), inside), kLine);
    // Drawn last so that the outline covers the edges of the fills.
    s.Fill(sil, "none", kLine, kOutline);
    return s;
}

Sprite SideBody(const Anatomy& a, bool overworld, double lift) {
    const Vec2 shoulder = overworld ? Vec2{0.25, -0.12} : Vec2{0.35, -0.35};
    // The wing points back from the shoulder, so raising it turns it clockwise.
    lift = -lift;
    // A raised wing also rises clear of the back, so a flap reads at a glance.
    const Vec2 rise{0, lift < 0 ? -lift / 55.0 * 0.35 : 0.0};
    const Shape wing = lift == 0 ? a.wings : Translate(Rotate(a.wings, lift, shoulder), rise);
    Sprite s;
    s.Fill(a.silhouette, kBase);
    s.Fill(a.shade, kShade);
    // A soft line where the tail feathers fold.
    const Vec2 t0 = overworld ? Vec2{-1.56, -0.06} : Vec2{-1.5, -0.3};
    s.Stroke(Quad(t0, t0 + Vec2{-0.2, 0.05}, t0 + Vec2{-0.3, 0.3}), kLine, kFine, 0.6);
    s.Fill(a.silhouette, "none", kLine, kOutline);
    // Comes after the body outline so the wing covers it where the two cross.
    s.Fill(wing, kBase, kLine, kDetail);
    // Taking away a copy moved forward and down leaves a shaded rim along the wing's top and back,
    // kept inside its line.
    s.Fill(Intersect(Subtract(wing, Translate(wing, {0.06, -0.1})), Offset(wing, -kDetail * 0.5)), kShade);
    // Two feather scallops toward the wing tip.
    const Vec2 w = overworld ? Vec2{-0.6, -0.27} : Vec2{-0.55, -0.55};
    const Vec2 turn = lift == 0 ? w : Rotated(w - shoulder, lift) + shoulder;
    // Turning the scallops about w and then shifting them by d equals turning them about the
    // shoulder and adding the rise, so they stay fixed to the wing. Here d is how far w itself
    // travels.
    const Vec2 d = lift == 0 ? Vec2{0, 0} : turn - w + rise;
    s.Stroke(Translated(RotatedAll(Arc({w.x, w.y + 0.12}, 0.16, 200, 290, 12), lift, w), d), kLine, kFine);
    s.Stroke(Translated(RotatedAll(Arc({w.x - 0.22, w.y + 0.2}, 0.13, 200, 290, 12), lift, w), d), kLine,
             kFine);
    return s;
}

}  // namespace

Sprite BodySprite(const View& view, double wingLift) {
    const Anatomy& a = AnatomyFor(view);
    return view.Side() ? SideBody(a, view.Overworld(), wingLift) : FrontBody(a, view.Overworld(), wingLift);
}

// Everything is placed relative to c, so moving c moves the whole beak with its cheeks. The lower
// bill goes first and the upper bill overlaps it.
Sprite BeakFront() {
    Sprite s;
    const Vec2 c{0, -0.12};
    for (double side : {-1.0, 1.0})
        s.Fill(Ellipse(c + Vec2{0.8 * side, 0.02}, 0.19, 0.11), kBlush, "none", 0, 0.55);
    const Shape upper = RoundBox(c + Vec2{0, 0.05}, {0.43, 0.18}, 0.17);
    const Shape lower = RoundBox(c + Vec2{0, -0.12}, {0.3, 0.12}, 0.11);
    s.Fill(lower, kBillShade, kBillInk, kDetail);
    s.Fill(upper, kBill, kBillInk, kDetail);
    s.Fill(Ellipse(c + Vec2{-0.16, 0.13}, 0.14, 0.05, 8), kBillLight, "none", 0, 0.8);
    for (double side : {-1.0, 1.0}) s.Fill(Ellipse(c + Vec2{0.11 * side, 0.1}, 0.03, 0.022), kBillInk);
    s.Stroke(Quad(c + Vec2{-0.33, -0.05}, c + Vec2{0, -0.15}, c + Vec2{0.33, -0.05}), kBillInk, kFine);
    return s;
}

Sprite BeakSide(bool overworld) {
    // A negative angle turns clockwise, which dips the tip of the beak in the top-down pose.
    // Shapes go through `fit` and the mouth line through RotatedAll with the same tilt, or they
    // would come apart.
    const double tilt = overworld ? -10 : 0;
    auto fit = [&](const Shape& local) { return Rotate(local, tilt); };
    const Shape upper = Path({-0.36, 0.2})
                            .CubicTo({0.0, 0.25}, {0.3, 0.19}, {0.48, 0.1})
                            .CubicTo({0.61, 0.04}, {0.6, -0.07}, {0.47, -0.075})
                            .CubicTo({0.2, -0.085}, {-0.1, -0.06}, {-0.36, -0.02})
                            .Fill();
    const Shape lower = Path({-0.34, 0.0})
                            .CubicTo({0.0, -0.05}, {0.25, -0.065}, {0.42, -0.085})
                            .CubicTo({0.42, -0.17}, {0.2, -0.21}, {0.0, -0.21})
                            .CubicTo({-0.2, -0.21}, {-0.34, -0.15}, {-0.34, 0.0})
                            .Fill();
    Sprite s;
    s.Fill(fit(Ellipse({-0.56, -0.17}, 0.16, 0.095)), kBlush, "none", 0, 0.55);
    s.Fill(fit(lower), kBillShade, kBillInk, kDetail);
    s.Fill(fit(upper), kBill, kBillInk, kDetail);
    s.Fill(fit(Ellipse({0.02, 0.16}, 0.2, 0.04, -5)), kBillLight, "none", 0, 0.8);
    s.Fill(fit(Ellipse({0.24, 0.13}, 0.03, 0.02, -10)), kBillInk);
    s.Stroke(RotatedAll(Quad({-0.33, -0.02}, {-0.38, 0.03}, {-0.42, 0.08}), tilt), kBillInk, kFine);
    return s;
}

Sprite Leg() {
    Sprite s;
    s.Fill(RoundBox({0, 0.08}, {0.075, 0.22}, 0.07), kBillShade, kBillInk, kDetail);
    return s;
}

Sprite FootSide() {
    Sprite s;
    // One union of sole and toe circles gives a single outline with no lines between the parts.
    const Shape sole = Union({Capsule({-0.06, -0.06}, {0.36, -0.1}, 0.085, 0.07), Circle({0.44, -0.11}, 0.06),
                              Circle({0.34, -0.13}, 0.05)});
    s.Fill(sole, kBill, kBillInk, kDetail);
    s.Stroke(Quad({0.12, -0.14}, {0.22, -0.12}, {0.3, -0.14}), kBillShade, kFine);
    return s;
}

Sprite FootFront(bool left) {
    // Turns the toes outward: on the left foot the middle toe at (0, -0.23) moves to about (-0.06,
    // -0.22), and on the right foot to the opposite side.
    const double turn = left ? -14 : 14;
    const Vec2 toes[] = {{-0.15, -0.19}, {0, -0.23}, {0.15, -0.19}};
    std::vector<Shape> parts{Polygon({{-0.05, 0}, {0.05, 0}, {0.17, -0.2}, {0, -0.25}, {-0.17, -0.2}})};
    for (Vec2 t : toes) parts.push_back(Circle(t, 0.075));
    const Shape foot = Rotate(Union(parts), turn, {0, 0});
    Sprite s;
    s.Fill(foot, kBill, kBillInk, kDetail);
    for (double x : {-0.07, 0.07})
        s.Stroke(RotatedAll({{x * 0.5, -0.08}, {x, -0.17}}, turn, {0, 0}), kBillShade, kFine);
    return s;
}

Sprite FootTop(double degrees) {
    const Vec2 toes[] = {{0.4, 0.15}, {0.47, 0}, {0.4, -0.15}};
    std::vector<Shape> parts{Polygon({{0, -0.07}, {0, 0.07}, {0.4, 0.2}, {0.52, 0}, {0.4, -0.2}})};
    for (Vec2 t : toes) parts.push_back(Circle(t, 0.08));
    // Rounds off the heel, which the polygon leaves as a flat edge at x = 0.
    parts.push_back(Circle({0.02, 0}, 0.08));
    Sprite s;
    s.Fill(Rotate(Union(parts), degrees), kBill, kBillInk, kDetail);
    for (double y : {-0.06, 0.06})
        s.Stroke(RotatedAll({{0.14, y * 0.5}, {0.34, y * 1.4}}, degrees), kBillShade, kFine);
    return s;
}

}  // namespace art

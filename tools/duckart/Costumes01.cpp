/*
 * Draws costumes 1 to 6, from the jersey to the bee suit. Each function cuts a region from the
 * body frame, sends it to Garment on the bottom layer so it takes the tint, then adds fixed-colour
 * details to the top layer. Heights given as plain numbers are for the normal body and go through
 * b.Y to fit the shorter overworld one. Later fills cover earlier ones, so the order of calls
 * within a layer matters.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt SportsJersey(const BodyFrame& b, int) {
    WearArt a;
    Shape shirt = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.35)));
    // The neck is cut out of the cloth itself, so the plumage shows through. The white trim
    // further down rings the same V, so both calls need the same numbers.
    if (b.Front()) shirt = Subtract(shirt, VNeck(b, 0.3, -0.15));
    Garment(a.bottom, b, shirt);
    // Pulled in by half the outline's width, so that trim clipped to it doesn't paint over the
    // garment's outline.
    const Shape inside = Offset(shirt, -kDetail * 0.5);
    const Shape cuffs = Intersect(b.a.wings, Between(b, b.Y(-1.0), b.Y(-0.86)));
    a.top.Fill(Intersect(cuffs, inside), kWhite);
    a.top.Fill(Intersect(Between(b, b.Y(-1.35), b.Y(-1.24)), inside), kWhite);
    if (b.Front()) {
        a.top.Fill(Intersect(Ring(VNeck(b, 0.3, -0.15), 0.09), inside), kWhite);
        Solid(a.top, Star({0.5, b.Y(-0.38)}, 0.2, 0.09, 5), kWhite, "", 0, kFine);
    } else if (b.Back()) {
        Solid(a.top, Intersect(Circle({0, b.Y(-0.5)}, 0.34), inside), kWhite, "", 0, kFine);
    } else {
        Solid(a.top, Star({0.75, b.Y(-0.3)}, 0.16, 0.07, 5), kWhite, "", 0, kFine);
    }
    return a;
}

WearArt PartyDress(const BodyFrame& b, int) {
    WearArt a;
    // The overworld hem stays closer to the bottom of the body, at 0.08 above it instead of 0.18.
    const double waist = b.a.waistY, hem = b.a.bottomY + (b.Overworld() ? 0.08 : 0.18);
    Shape bodice = Intersect(b.Torso(b.a.neckY), b.Above(waist));
    if (b.Front()) bodice = Subtract(bodice, Ellipse({0, b.a.neckY + 0.05}, 0.42, 0.26));
    const double back = b.Side() ? -1.65 : -1.55, front = b.Side() ? 1.45 : 1.55;
    std::vector<Shape> hemBumps;
    // Bumps of radius 0.11 every 0.2 overlap slightly, giving an unbroken scalloped edge. From the
    // front x runs from -1.45 to 1.35, which makes 15 bumps.
    for (double x = back + 0.1; x <= front - 0.05; x += 0.2)
        hemBumps.push_back(Circle({x, hem + 0.02}, 0.11));
    // The skirt starts 0.06 above the waist so that it overlaps the bodice, and the smooth union
    // then rounds the join.
    const Shape skirt = Union(Polygon({{back * 0.62, waist + 0.06},
                                       {front * 0.62, waist + 0.06},
                                       {front, hem + 0.05},
                                       {back, hem + 0.05}}),
                              Union(hemBumps));
    const Shape dress = SmoothUnion(bodice, Intersect(skirt, b.Above(hem - 0.12)), 0.06);
    Garment(a.bottom, b, dress);
    const Shape inside = Offset(dress, -kDetail * 0.5);
    // Odd rows move by 0.17, half a column, to stagger the dots. Rows start 0.2 below the waist,
    // so the division gives 0.67, 1.67, 2.67 and so on; staying clear of whole numbers keeps
    // rounding from changing a row's parity.
    for (double y = waist - 0.2; y > hem; y -= 0.3)
        for (double x = -1.6; x <= 1.6; x += 0.34)
            a.top.Fill(Intersect(Circle({x + (int((waist - y) / 0.3) % 2) * 0.17, y}, 0.055), inside),
                       kWhite);
    if (!b.Side()) {
        // The bow is built from back to front: hanging ends, then the two loops, then a knot that
        // hides where they meet.
        const Vec2 k{0, waist + 0.04};
        Solid(a.top,
              Union({Leaf(k, k + Vec2{-0.12, -0.16}, k + Vec2{-0.2, -0.34}, 0.03, 0.06, 0.05),
                     Leaf(k, k + Vec2{0.12, -0.16}, k + Vec2{0.2, -0.34}, 0.03, 0.06, 0.05)}),
              kRed, "", 0, kFine);
        Solid(a.top,
              Union({Leaf(k, k + Vec2{-0.2, 0.16}, k + Vec2{-0.36, 0.06}, 0.04, 0.12, 0.09),
                     Leaf(k, k + Vec2{0.2, 0.16}, k + Vec2{0.36, 0.06}, 0.04, 0.12, 0.09)}),
              kRed, "#b83a33", 0.04, kFine);
        Solid(a.top, Circle(k, 0.07), kRed, "", 0, kFine);
    }
    return a;
}

WearArt Tuxedo(const BodyFrame& b, int) {
    WearArt a;
    const Shape jacket = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.42)));
    Garment(a.bottom, b, jacket);
    if (b.Side()) {
        // Subtracting the full silhouette, tail included, leaves just the part of the coat tails
        // that sticks out past the duck. They are a second garment without sleeves, so the wing
        // isn't drawn twice.
        const Shape tails = Subtract(
            Polygon({{-0.9, b.a.waistY}, {-0.3, b.a.waistY}, {-1.1, b.Y(-1.7)}, {-1.55, b.Y(-1.55)}}),
            b.a.silhouette);
        Garment(a.bottom, b, tails, false);
        Solid(
            a.top,
            Intersect(Polygon({{0.9, b.a.neckY + 0.1}, {1.5, b.a.neckY + 0.1}, {1.5, b.Y(-0.8)}}), b.Body()),
            kWhite, "", 0, kFine);
        return a;
    }
    if (b.Back()) {
        a.top.Stroke({{0, b.Y(-1.0)}, {0, b.Y(-1.42)}}, kBlackCloth, kFine, 0.5);
        return a;
    }
    // Unlike the jersey, the jacket isn't cut open here: the white shirt front is laid over it on
    // the top layer.
    const Shape opening = Intersect(VNeck(b, 0.42, -1.0), b.Body());
    // The lapels are what the larger V covers beyond the shirt opening. They go on the bottom
    // layer in a shade colour, so they follow the jacket's tint.
    const Shape lapels = Subtract(Intersect(VNeck(b, 0.62, -1.05), jacket), Offset(opening, 0.0));
    a.bottom.Fill(Intersect(lapels, b.Below(b.a.neckY)), kShadeDeep, kLine, kFine);
    Solid(a.top, opening, kWhite, "", 0, kFine);
    const Vec2 k{0, b.a.neckY - 0.08};
    Solid(a.top,
          Union({Polygon({k, k + Vec2{-0.22, 0.1}, k + Vec2{-0.22, -0.1}}),
                 Polygon({k, k + Vec2{0.22, 0.1}, k + Vec2{0.22, -0.1}}), Circle(k, 0.05)}),
          kBlackCloth, "", 0, kFine);
    for (double y : {-0.45, -0.75}) a.top.Fill(Circle({0, b.Y(y)}, 0.035), kBlackCloth);
    return a;
}

WearArt WizardRobe(const BodyFrame& b, int) {
    WearArt a;
    const double hem = b.a.bottomY + 0.06;
    const double back = b.Side() ? -1.55 : -1.5, front = b.Side() ? 1.4 : 1.5;
    const Shape flare = Flare(b, back, front, hem);
    // Three overlapping pieces make one outline: the torso, a flare that carries the cloth out to
    // the hem, and the wings grown by 0.07 as loose sleeves. The sleeves are cut at the neck so
    // the growth doesn't climb the head.
    const Shape robe = Union({b.Torso(b.a.neckY), Intersect(flare, b.Above(hem - 0.2)),
                              Intersect(Offset(b.a.wings, 0.07), b.Below(b.a.neckY))});
    Garment(a.bottom, b, robe);
    const Shape inside = Offset(robe, -kDetail * 0.5);
    a.top.Stroke(b.Side()
                     ? std::vector<Vec2>{{-1.3, b.a.waistY + 0.05}, {1.25, b.a.waistY - 0.05}}
                     : Quad({-1.25, b.a.waistY + 0.05}, {0, b.a.waistY - 0.12}, {1.25, b.a.waistY + 0.05}),
                 kGold, 0.07);
    if (!b.Side()) {
        a.top.Stroke({{0.2, b.a.waistY - 0.08}, {0.26, b.a.waistY - 0.55}}, kGold, 0.05);
        // The knob is centred 0.05 beyond the cord's end and has a radius of 0.07, so it covers
        // the tip.
        Solid(a.top, Circle({0.26, b.a.waistY - 0.6}, 0.07), kGold, "", 0, kFine);
    }
    // Star heights are for the normal body. Clipping to the inside trims a star that reaches the
    // robe's edge instead of letting it hang over.
    for (Vec2 p : {Vec2{-0.6, -0.2}, Vec2{0.55, -0.35}, Vec2{-0.3, -1.25}, Vec2{0.7, -1.4}, Vec2{0.1, -0.95}})
        Solid(a.top, Intersect(Star({p.x, b.Y(p.y)}, 0.11, 0.045, 5), inside), kGold, "", 0, 0);
    return a;
}

WearArt KnightArmour(const BodyFrame& b, int) {
    WearArt a;
    const Shape body = b.Torso(b.a.neckY);
    // The box is deliberately too tall: on the normal body it is centred at -0.85 with a half
    // height of 1.2, so it reaches -2.05. The cut at -1.65 when it is drawn removes the rounded
    // lower corners and leaves a straight hem.
    const Shape tabard =
        Intersect(body, b.Side() ? Intersect(b.Above(b.Y(-1.65)), HalfPlane({0.55, 0}, {-1, 0}))
                                 : RoundBox({0, b.Y(-0.85)}, {0.42, b.Y(-0.85) - b.Y(-1.65) + 0.4}, 0.1));
    Garment(a.bottom, b, Intersect(tabard, b.Above(b.Y(-1.65))), false);
    const Shape plate = Intersect(Intersect(body, b.Above(b.Y(-1.2))),
                                  Ellipse({b.Side() ? 0.05 : 0, b.Y(-0.45)}, 1.35, 1.05));
    // Steel is on the top layer and would hide the tinted tabard, so the tabard's area, grown by
    // 0.01, is taken out of the plate.
    const Shape steel = Subtract(plate, Offset(tabard, 0.01));
    Solid(a.top, steel, kSteel, kSteelShade, 0.1);
    const Shape pauldrons = Intersect(Offset(b.a.wings, 0.04), b.Above(b.Y(-0.75)));
    // From the side the shoulder piece should cover the tabard, so nothing is removed: the circle
    // at (9, 9) is far from the body and just gives the expression a Shape to subtract.
    Solid(a.top, Subtract(pauldrons, b.Side() ? Shape{Circle({9, 9}, 0.1)} : Offset(tabard, 0.01)), kSteel,
          kSteelShade, 0.06);
    Gloss(a.top, Ellipse({b.Side() ? 0.4 : -0.7, b.Y(-0.35)}, 0.25, 0.09, 30), 0.55);
    a.top.Fill(Intersect(Between(b, b.Y(-1.12), b.Y(-1.0)), Offset(body, -0.02)), kLeather);
    if (!b.Back())
        Solid(a.top,
              Offset(Polygon({{b.Side() ? 0.85 : 0, b.Y(-0.3)},
                              {b.Side() ? 0.95 : 0.13, b.Y(-0.5)},
                              {b.Side() ? 0.85 : 0, b.Y(-0.7)},
                              {b.Side() ? 0.75 : -0.13, b.Y(-0.5)}}),
                     0.01),
              kGold, kGoldShade, 0.04, kFine);
    return a;
}

WearArt BeeSuit(const BodyFrame& b, int) {
    WearArt a;
    const Shape suit = b.Torso(b.a.neckY);
    Garment(a.bottom, b, suit);
    const Shape inside = Offset(suit, -kDetail * 0.5);
    for (double y : {-0.3, -0.85, -1.4}) {
        // The centre is 3 below the stripe and the radius is 3, so the stripe crosses the middle
        // at Y(y) and sinks towards the sides, by about 0.17 at x = 1. That makes it look wrapped
        // round the belly.
        const double c = b.Y(y) - 3.0;
        a.top.Fill(Intersect(Ring(Circle({0, c}, 3.0), 0.22), inside), kBlackCloth);
    }
    auto wing = [&](Vec2 c, double rx, double ry, double turn) {
        const Shape w = Ellipse(c, rx, ry, turn);
        return w;
    };
    // Wings depend on what the body hides: from the front they go through Peeking, from the back
    // they lie whole over the suit, and from the side two of different sizes overlap.
    Shape wings;
    if (b.Front())
        wings = Peeking(
            b, Union(wing({1.2, b.Y(0.05)}, 0.58, 0.34, 28), wing({-1.2, b.Y(0.05)}, 0.58, 0.34, -28)));
    else if (b.Back())
        wings = Union(wing({0.5, b.Y(-0.1)}, 0.58, 0.34, 28), wing({-0.5, b.Y(-0.1)}, 0.58, 0.34, -28));
    else
        wings = Union(wing({-0.55, b.Y(0.2)}, 0.62, 0.3, 32), wing({-0.75, b.Y(0.05)}, 0.5, 0.24, 12));
    a.top.Fill(wings, kGlass, "none", 0, 0.8);
    // The outline is a separate fill so that it stays solid while the glass is at 0.8 opacity.
    a.top.Fill(wings, "none", "#5e8fb0", kFine);
    if (b.Side())
        Solid(a.top, Polygon({{-1.3, -0.35}, {-1.3, -0.6}, {-1.72, -0.5}}), kBlackCloth, "", 0, kFine);
    return a;
}

}  // namespace

WearArt CostumesFrom01(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 1:
            return SportsJersey(b, option);
        case 2:
            return PartyDress(b, option);
        case 3:
            return Tuxedo(b, option);
        case 4:
            return WizardRobe(b, option);
        case 5:
            return KnightArmour(b, option);
        default:
            // CostumeArt sends every id below 7 here, so this case draws costume 6.
            return BeeSuit(b, option);
    }
}

}  // namespace art

/*
 * Draws costumes 23 to 28, from the cloak to the trench coat. The usual split holds, with tinted
 * cloth on the bottom layer and fixed colours on top, though the sailor suit turns it round and
 * tints just the collar. The rubber ring is the one shape not cut from the torso or cape: it
 * circles the body and has to be hidden in part behind it. Costume 26 is left to the shared
 * PocketVest helper.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt SpookyCloak(const BodyFrame& b, int) {
    WearArt a;
    Garment(a.bottom, b, Cape(b), false);
    const double n = b.a.neckY;
    if (!b.Side()) {
        // One flap mirrored by s. The flaps are on the top layer in their own purple, so the
        // cloak's tint doesn't reach them.
        for (double s : {-1.0, 1.0}) {
            const Shape flap = Polygon(
                {{0.15 * s, n - 0.12}, {0.95 * s, n - 0.05}, {1.25 * s, n + 0.55}, {0.75 * s, n + 0.2}});
            Solid(a.top, Offset(flap, 0.02), "#6b4a8a", "#4f3368", 0.05);
        }
    } else {
        Solid(a.top,
              Offset(Polygon({{-0.2, n - 0.1}, {0.5, n - 0.08}, {-0.3, n + 0.6}, {-0.7, n + 0.3}}), 0.02),
              "#6b4a8a", "#4f3368", 0.05);
    }
    if (b.Front())
        Solid(a.top, Subtract(Circle({0, n - 0.15}, 0.11), Circle({0.05, n - 0.1}, 0.09)), kGold, "", 0,
              kFine);
    return a;
}

WearArt SailorSuit(const BodyFrame& b, int) {
    WearArt a;
    const double n = b.a.neckY;
    const Shape body = Intersect(b.Torso(n), b.Above(b.Y(-1.35)));
    Shape collar;
    // Two triangles that meet in a point at -0.75, with a small gap between them at the neck.
    // Every collar is clipped to the body so that it ends where the suit does.
    if (b.Front())
        collar = Intersect(Union(Polygon({{-0.95, n + 0.1}, {-0.05, n + 0.1}, {0, b.Y(-0.75)}}),
                                 Polygon({{0.95, n + 0.1}, {0.05, n + 0.1}, {0, b.Y(-0.75)}})),
                           body);
    else if (b.Back())
        collar = Intersect(RoundBox({0, n - 0.3}, {0.85, 0.42}, 0.04), body);
    else
        collar = Intersect(
            Polygon({{-0.9, n + 0.1}, {0.9, n + 0.1}, {0.6, n - 0.2}, {-0.55, n - 0.7}, {-1.1, n - 0.5}}),
            body);
    // The white suit is on the top layer, so the collar's area has to be removed from it or it
    // would hide the tinted collar drawn below.
    Solid(a.top, Subtract(body, collar), kWhite, "#e6e6e6", 0.06);
    Garment(a.bottom, b, collar, false);
    // Insetting the collar by 0.07 before taking the ring makes the white line run parallel to its
    // edge.
    a.top.Fill(Intersect(Ring(Offset(collar, -0.07), 0.035), collar), kWhite);
    if (b.Front()) {
        // Placed just above the collar's point at -0.75, so the knot covers the place where the
        // two halves meet.
        const Vec2 k{0, b.Y(-0.72)};
        Solid(
            a.top,
            Union({Circle(k, 0.07), Leaf(k, k + Vec2{-0.08, -0.15}, k + Vec2{-0.14, -0.32}, 0.04, 0.07, 0.05),
                   Leaf(k, k + Vec2{0.08, -0.15}, k + Vec2{0.14, -0.32}, 0.04, 0.07, 0.05)}),
            kRed, "", 0, kFine);
    }
    return a;
}

WearArt FlyingJacket(const BodyFrame& b, int) {
    WearArt a;
    const Shape jacket = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.3)));
    Garment(a.bottom, b, jacket);
    // The waistband is a deeper shade on the bottom layer and therefore changes with the jacket's
    // tint.
    a.bottom.Fill(Intersect(Between(b, b.Y(-1.3), b.Y(-1.18)), Offset(jacket, -0.02)), kShadeDeep);
    const double n = b.a.neckY;
    // From the side the scarf streams out behind, towards -x; in the other views it hangs down.
    // The fur collar is drawn after it and hides where it starts.
    Shape scarf = b.Front()  ? Leaf({0.3, n - 0.15}, {0.75, n - 0.3}, {0.95, n - 0.85}, 0.12, 0.15, 0.1)
                  : b.Side() ? Leaf({0.2, n}, {-0.5, n + 0.25}, {-1.35, n + 0.05}, 0.12, 0.15, 0.1)
                             : Leaf({0.1, n - 0.1}, {-0.35, n - 0.35}, {-0.5, n - 0.8}, 0.12, 0.15, 0.1);
    Solid(a.top, scarf, kWhite, "#e3e3e3", 0.05);
    Solid(a.top, FurCollar(b, 0.14), kCream, "#e0cfa8", 0.05);
    if (b.Front()) a.top.Stroke({{0, b.Y(-0.2)}, {0, b.Y(-1.25)}}, kInk, kFine, 0.6);
    return a;
}

WearArt RubberRing(const BodyFrame& b, int) {
    WearArt a;
    const double y = b.a.waistY - (b.Overworld() ? 0.1 : 0.3);
    const double cx = b.Side() ? -0.1 : 0, rx = b.Side() ? 1.75 : 1.7, ry = b.Overworld() ? 0.42 : 0.5;
    // Raising the hole by 0.06 makes the near rim thicker than the far one, which suggests a view
    // from above: on the normal body they measure 0.32 and 0.2.
    const Shape outer = Ellipse({cx, y}, rx, ry), hole = Ellipse({cx, y + 0.06}, rx - 0.42, ry - 0.26);
    const Shape ring = Subtract(outer, hole);
    // The near half is in front of the body; the far half only shows where it clears the body.
    const Shape visible =
        Union(Intersect(ring, b.Below(y + 0.02)), Peeking(b, Intersect(ring, b.Above(y + 0.02))));
    Garment(a.bottom, b, visible, false);
    const Shape inside = Offset(visible, -kDetail * 0.5);
    // The outer bands lean by 17.5 degrees in opposite directions to follow the curve. They are
    // taller than the ring, and the clip to its visible part also keeps them off the body.
    for (double t : {-0.7, 0.0, 0.7})
        a.top.Fill(Intersect(RoundBox({cx + t * rx, y}, {0.16, 0.8}, 0.0, t * -25), inside), kWhite);
    Gloss(a.top, Ellipse({cx - rx * 0.5, y - ry * 0.55}, 0.25, 0.05, -8), 0.6);
    return a;
}

WearArt TrenchCoat(const BodyFrame& b, int) {
    WearArt a;
    const Shape coat = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.66)));
    Garment(a.bottom, b, coat);
    const Shape inside = Offset(coat, -kDetail * 0.5);
    if (b.Front()) {
        for (double s : {-1.0, 1.0}) {
            // Lapels and belt use the deep shade on the bottom layer, so they take the coat's tint
            // but stand out from it.
            a.bottom.Fill(
                Intersect(Polygon({{0.05 * s, b.a.neckY + 0.1}, {0.7 * s, b.a.neckY}, {0.2 * s, b.Y(-0.5)}}),
                          inside),
                kShadeDeep, kLine, kFine);
            for (double y : {-0.55, -0.9}) a.top.Fill(Circle({0.25 * s, b.Y(y)}, 0.045), kLeatherShade);
        }
        // The closing line starts at -0.5, where the lapels end, and runs to the hem at -1.66.
        a.top.Stroke({{0.0, b.Y(-0.5)}, {0.0, b.Y(-1.66)}}, kInk, kFine, 0.5);
    }
    // The belt sits 0.15 below the waist, lower than on the other belted coats, and the buckle
    // uses the same height so they stay together.
    const double w = b.a.waistY - 0.15;
    a.bottom.Fill(Intersect(Between(b, w - 0.08, w + 0.08), inside), kShadeDeep, kLine, kFine);
    if (!b.Back())
        Solid(a.top, Ring(RoundBox({b.Side() ? 0.9 : 0.3, w}, {0.1, 0.09}, 0.02), 0.04), kLeatherShade, "", 0,
              kFine);
    return a;
}

}  // namespace

WearArt CostumesFrom23(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 23:
            return SpookyCloak(b, option);
        case 24:
            return SailorSuit(b, option);
        case 25:
            return FlyingJacket(b, option);
        case 26:
            return PocketVest(b, false);
        case 27:
            return RubberRing(b, option);
        default:
            // Costume 28 lands here; CostumeArt sends ids from 29 up to the next group.
            return TrenchCoat(b, option);
    }
}

}  // namespace art

/*
 * Draws costumes 18 to 22: two onesies, dungarees, a gown and a trimmed coat. Frog and bear share
 * Onesie and differ by a flag, and the dungarees come from the shared Overalls helper. The rest
 * follow one pattern, a tinted region from Garment followed by fixed-colour trim clipped inside
 * it.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt Onesie(const BodyFrame& b, bool frog) {
    WearArt a;
    const Shape suit = b.Torso(b.a.neckY + 0.05);
    Garment(a.bottom, b, suit);
    const Shape inside = Offset(suit, -kDetail * 0.5);
    if (!b.Back()) {
        // The belly patch is pale white at 0.5 opacity, so it becomes a lighter version of the
        // tint. From the side it moves forward to x = 0.55, and for the overworld its half height
        // drops from 0.7 to 0.4 because sizes aren't mapped by b.Y.
        const Shape belly = b.Side() ? Ellipse({0.55, b.Y(-0.8)}, 0.6, 0.7)
                                     : Ellipse({0, b.Y(-0.85)}, 0.75, b.Overworld() ? 0.4 : 0.7);
        a.top.Fill(Intersect(belly, inside), kWhite, "none", 0, 0.5);
    }
    if (frog) {
        // One list serves all views: from the side each spot moves back by 0.5, so x = 1.0 becomes
        // 0.5. Black at 0.18 opacity gives a darker shade of any tint.
        for (Vec2 p : {Vec2{-0.9, -0.3}, Vec2{0.95, -0.9}, Vec2{-0.6, -1.4}, Vec2{1.0, -0.2}})
            a.top.Fill(Intersect(Circle({b.Side() ? p.x - 0.5 : p.x, b.Y(p.y)}, 0.1), inside), "#000000",
                       "none", 0, 0.18);
    } else if (!b.Front()) {
        const Vec2 tail = b.Back() ? Vec2{0, b.Y(-1.3)} : Vec2{-1.3, b.Y(-0.9)};
        Fabric(a.bottom, Circle(tail, 0.16), 0.04);
    }
    return a;
}

WearArt GraduationGown(const BodyFrame& b, int) {
    WearArt a;
    const double hem = b.a.bottomY + 0.08;
    const double back = b.Side() ? -1.5 : -1.45, front = b.Side() ? 1.35 : 1.45;
    // The flare is cut 0.2 below the hem value, and joining it to the torso before drawing gives
    // the gown a single outline.
    const Shape gown = Union(b.Torso(b.a.neckY), Intersect(Flare(b, back, front, hem), b.Above(hem - 0.2)));
    Garment(a.bottom, b, gown);
    const Shape inside = Offset(gown, -kDetail * 0.5);
    // The gold band changes with the view: two strips that spread downwards in front, a point down
    // the back, and one strip near the chest from the side.
    if (b.Front()) {
        for (double s : {-1.0, 1.0})
            a.top.Fill(
                Intersect(Capsule({0.3 * s, b.a.neckY + 0.05}, {0.42 * s, b.Y(-1.35)}, 0.1, 0.12), inside),
                kGold);
    } else if (b.Back()) {
        a.top.Fill(Intersect(Polygon({{-0.6, b.a.neckY}, {0.6, b.a.neckY}, {0, b.Y(-0.7)}}), inside), kGold);
    } else {
        a.top.Fill(Intersect(Capsule({0.75, b.a.neckY}, {0.85, b.Y(-1.3)}, 0.09, 0.1), inside), kGold);
    }
    return a;
}

WearArt FestiveCoat(const BodyFrame& b, int) {
    WearArt a;
    const double hemY = b.Y(-1.6);
    const Shape coat = Intersect(b.Torso(b.a.neckY), b.Above(hemY));
    Garment(a.bottom, b, coat);
    const Shape inside = Offset(coat, -0.01);
    // Hem, cuffs and front strip are joined before drawing, so no outline or shadow appears where
    // they meet. The front strip is far taller than the coat and relies on the clip to end it.
    std::vector<Shape> trim{Intersect(Between(b, hemY, hemY + 0.18), inside),
                            Intersect(Intersect(b.a.wings, b.Below(b.Y(-0.95))), inside)};
    if (b.Front()) trim.push_back(Intersect(RoundBox({0, b.Y(-0.7)}, {0.12, 1.2}), inside));
    Solid(a.top, Union(trim), kWhite, "#e3e3e3", 0.04, kFine);
    // Drawn after the trim so that the collar covers the top of the front strip; the belt then
    // crosses the strip in the same way.
    Solid(a.top, FurCollar(b, 0.13), kWhite, "#e3e3e3", 0.04);
    const double w = b.a.waistY;
    a.top.Fill(Intersect(Between(b, w - 0.09, w + 0.09), inside), kBlackCloth);
    if (!b.Back())
        Solid(a.top, Ring(RoundBox({b.Side() ? 0.95 : 0, w}, {0.13, 0.11}, 0.02), 0.05), kGold, "", 0, kFine);
    return a;
}

}  // namespace

WearArt CostumesFrom18(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 18:
            return Onesie(b, true);
        case 19:
            // Same drawing as the frog, but with a tail in place of the spots.
            return Onesie(b, false);
        case 20:
            return Overalls(b, -1.45, true);
        case 21:
            return GraduationGown(b, option);
        default:
            return FestiveCoat(b, option);
    }
}

}  // namespace art

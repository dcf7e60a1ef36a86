/*
 * Draws costumes 12 to 17, from the scarf to the space suit. The T-shirt is the one that uses the
 * option: Print picks its picture from it, while the others ignore it. Cloth goes on the bottom
 * layer for tinting and details go on top, clipped to an inset copy of the cloth where they could
 * run over its edge. Costume 15 comes from the shared Overalls helper instead of a function here.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt CosyScarf(const BodyFrame& b, int) {
    WearArt a;
    const double n = b.a.neckY;
    const double cx = b.Side() ? 0.3 : 0;
    // The ellipse is clipped to the body grown by 0.06, so the scarf stands out a little from the
    // neck on both sides.
    const Shape wrap =
        Intersect(Ellipse({cx, n - 0.02}, b.Side() ? 0.95 : 1.02, 0.21), Offset(b.Body(), 0.06));
    Shape tail;
    if (b.Front())
        tail = RoundBox({0.45, n - 0.48}, {0.16, 0.36}, 0.08, 6);
    else if (b.Back())
        tail = RoundBox({-0.3, n - 0.4}, {0.15, 0.3}, 0.08, -8);
    else
        tail = Leaf({-0.3, n - 0.05}, {-0.8, n + 0.05}, {-1.25, n - 0.35}, 0.15, 0.17, 0.12);
    // The tail goes first so that the wrap covers its upper end and it seems to hang from
    // underneath.
    Fabric(a.bottom, tail, 0.05);
    Fabric(a.bottom, wrap, 0.06);
    // Seven slanted stripes, from -1.0 to 0.8 around the wrap's centre. White at 0.55 opacity lets
    // the scarf's tint show through.
    for (double x = -1.0; x <= 1.01; x += 0.3)
        a.top.Fill(Intersect(RoundBox({cx + x, n - 0.02}, {0.06, 0.3}, 0.0, 12), Offset(wrap, -0.03)), kWhite,
                   "none", 0, 0.55);
    if (!b.Side()) {
        // This is the tail's lower end and must follow its box: from the front n - 0.48 less the
        // half height 0.36 gives n - 0.84, from the back n - 0.4 less 0.3 gives n - 0.7. The small
        // change in x allows for the tilt.
        const Vec2 end = b.Front() ? Vec2{0.47, n - 0.84} : Vec2{-0.34, n - 0.7};
        // Five threads, spread very slightly: the outer ones go from 0.12 to 0.13 off the centre.
        for (int i = -2; i <= 2; ++i)
            a.top.Stroke({end + Vec2{i * 0.06, 0.02}, end + Vec2{i * 0.065, -0.1}}, kLine, kFine);
        a.top.Fill(Intersect(Between(b, end.y + 0.18, end.y + 0.3), Offset(tail, -0.03)), kWhite, "none", 0,
                   0.55);
    }
    return a;
}

// Prints for the party T-shirt, one per colour id.
void Print(Sprite& s, Vec2 c, double k, int option) {
    // k scales every size and offset about c, but the fine outline keeps its width, so small
    // prints stay readable. Options without a case of their own get the ringed circle at the end.
    switch (option) {
        case 0:
            Solid(s, Star(c, 0.3 * k, 0.13 * k, 5), kGold, kGoldShade, 0.04 * k, kFine);
            break;
        case 1:
            Solid(s, Heart(c, 0.26 * k), kRed, "#b83a33", 0.04 * k, kFine);
            break;
        case 2:
            for (int i = -1; i <= 1; ++i)
                Solid(s, RoundBox(c + Vec2{0, i * 0.18 * k}, {0.36 * k, 0.05 * k}, 0.03 * k), kBlue, "", 0,
                      kFine);
            break;
        case 3:
            // Five petals 72 degrees apart, the first at 90. The gold centre comes last to cover
            // their inner edges.
            for (int i = 0; i < 5; ++i)
                Solid(s, Circle(OnCircle(c, 0.16 * k, 90 + i * 72), 0.12 * k), kPink, "", 0, kFine);
            Solid(s, Circle(c, 0.1 * k), kGold, "", 0, kFine);
            break;
        case 4:
            Solid(s,
                  Polygon({c + Vec2{0.08, 0.34} * k, c + Vec2{-0.2, -0.02} * k, c + Vec2{0.0, -0.02} * k,
                           c + Vec2{-0.1, -0.34} * k, c + Vec2{0.22, 0.06} * k, c + Vec2{0.02, 0.06} * k}),
                  "#ffd400", "", 0, kFine);
            break;
        default:
            Solid(s, Circle(c, 0.27 * k), kGreen, "#3d8c43", 0.04 * k, kFine);
            Solid(s, Circle(c, 0.13 * k), kWhite, "", 0, kFine);
            s.Fill(Circle(c, 0.06 * k), kBlackCloth);
            break;
    }
}

WearArt PartyTShirt(const BodyFrame& b, int option) {
    WearArt a;
    Shape shirt = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.3)));
    // The round neckline is cut from the front alone; other views keep the plain torso edge.
    if (b.Front()) shirt = Subtract(shirt, Ellipse({0, b.a.neckY + 0.08}, 0.36, 0.2));
    Garment(a.bottom, b, shirt);
    if (b.Front())
        Print(a.top, {0, b.Y(-0.6)}, b.Overworld() ? 0.75 : 1.0, option);
    else if (b.Back())
        Print(a.top, {0, b.Y(-0.55)}, b.Overworld() ? 0.6 : 0.8, option);
    else
        Print(a.top, {0.72, b.Y(-0.35)}, 0.5, option);
    return a;
}

WearArt HolidayShirt(const BodyFrame& b, int) {
    WearArt a;
    Shape shirt = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.35)));
    if (b.Front()) shirt = Subtract(shirt, VNeck(b, 0.22, -0.2));
    Garment(a.bottom, b, shirt);
    const Shape inside = Offset(shirt, -kDetail * 0.5);
    for (Vec2 p : {Vec2{-0.7, -0.35}, Vec2{0.55, -0.55}, Vec2{-0.25, -1.0}, Vec2{0.85, -1.15},
                   Vec2{-0.95, -1.1}, Vec2{0.2, -0.1}})
        for (int i = 0; i < 5; ++i)
            a.top.Fill(Intersect(Circle(OnCircle({p.x, b.Y(p.y)}, 0.1, i * 72 + 90), 0.08), inside), kWhite,
                       "none", 0, 0.7);
    if (b.Front()) {
        // The collar points come after the flowers so that no petal shows on them.
        for (double s : {-1.0, 1.0})
            Solid(a.top,
                  Polygon({{0.05 * s, b.a.neckY - 0.02}, {0.42 * s, b.a.neckY + 0.04}, {0.2 * s, b.Y(-0.3)}}),
                  kWhite, "", 0, kFine);
        for (double y : {-0.55, -0.85, -1.15}) a.top.Fill(Circle({0.03, b.Y(y)}, 0.035), kWhite);
    }
    return a;
}

WearArt NinjaSuit(const BodyFrame& b, int) {
    WearArt a;
    const Shape suit = b.Torso(b.a.neckY);
    Garment(a.bottom, b, suit);
    const Shape inside = Offset(suit, -kDetail * 0.5);
    const double w = b.a.waistY;
    a.top.Fill(Intersect(Between(b, w - 0.1, w + 0.1), inside), kBlackCloth);
    // The sash is tied off centre, and from the side the knot moves behind the middle, as the duck
    // faces +x.
    const Vec2 k{b.Side() ? -0.6 : 0.6, w};
    Solid(a.top, Leaf(k, k + Vec2{0.08, -0.18}, k + Vec2{0.14, -0.42}, 0.05, 0.08, 0.05), kBlackCloth, "", 0,
          kFine);
    Solid(a.top, Leaf(k, k + Vec2{-0.06, -0.2}, k + Vec2{-0.04, -0.45}, 0.05, 0.08, 0.05), kBlackCloth, "", 0,
          kFine);
    // Three bands round the wings, each 0.05 thick. Their centres go through b.Y but the thickness
    // doesn't, so on the overworld body they sit closer together without getting thinner.
    for (double y : {-0.95, -1.05, -1.15})
        a.top.Fill(Intersect(Intersect(b.a.wings, Between(b, b.Y(y) - 0.025, b.Y(y) + 0.025)), inside),
                   "#d9d4cc");
    return a;
}

WearArt SpaceSuit(const BodyFrame& b, int) {
    WearArt a;
    // The suit stops 0.08 above the bottom of the body, whichever body the view has.
    const Shape suit = Intersect(b.Torso(b.a.neckY), b.Above(b.a.bottomY + 0.08));
    Garment(a.bottom, b, suit);
    const Shape inside = Offset(suit, -kDetail * 0.5);
    a.top.Fill(Intersect(Between(b, b.a.waistY - 0.08, b.a.waistY + 0.06), inside), kSteelShade);
    if (b.Front()) {
        const Vec2 c{0, b.Y(-0.3)};
        Solid(a.top, RoundBox(c, {0.34, 0.2}, 0.05), kSteel, kSteelShade, 0.04);
        // i moves each lamp along by 0.18, placing red, green and blue at -0.18, 0 and 0.18 from
        // the panel's centre.
        int i = 0;
        for (const char* col : {kRed, kGreen, kBlue})
            Solid(a.top, Circle(c + Vec2{-0.18 + 0.18 * i++, 0.02}, 0.055), col, "", 0, kFine);
        Solid(a.top, Circle({-0.95, b.Y(-0.45)}, 0.13), kBlue, "", 0, kFine);
        Solid(a.top, Star({-0.95, b.Y(-0.45)}, 0.08, 0.035, 5), kWhite, "", 0, 0);
    } else if (b.Back()) {
        // The pack shows from behind and from the side, where it moves to the duck's back at x =
        // -1.0; the front view leaves it out and has the panel and badge instead.
        Solid(a.top, RoundBox({0, b.Y(-0.55)}, {0.5, 0.45}, 0.15), kSteel, kSteelShade, 0.06);
    } else {
        Solid(a.top, RoundBox({-1.0, b.Y(-0.5)}, {0.22, 0.45}, 0.12), kSteel, kSteelShade, 0.06);
    }
    return a;
}

}  // namespace

WearArt CostumesFrom12(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 12:
            return CosyScarf(b, option);
        case 13:
            return PartyTShirt(b, option);
        case 14:
            return HolidayShirt(b, option);
        case 15:
            // The same helper draws costume 20 with other arguments, so a change to it affects
            // both.
            return Overalls(b, -1.7, false);
        case 16:
            return NinjaSuit(b, option);
        default:
            return SpaceSuit(b, option);
    }
}

}  // namespace art

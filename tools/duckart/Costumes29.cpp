/*
 * Builds four costumes as WearArt and picks one by number in CostumesFrom29, which hands number 32
 * to PocketVest instead. The main cloth goes to the bottom sprite, while trims in fixed colours go
 * mostly to the top one. One function serves the front, back and side views of a costume and
 * branches on the BodyFrame where the drawing differs. Heights hang from the frame's neck, waist
 * and Y() values, so the art follows the body it is given.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt JesterSuit(const BodyFrame& b, int) {
    WearArt a;
    const Shape suit = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.45)));
    Garment(a.bottom, b, suit);
    // Pulled in by half of kDetail so the diamonds stop short of the suit's edge.
    const Shape inside = Offset(suit, -kDetail * 0.5);
    for (int row = 0; row < 6; ++row)
        for (int col = -4; col <= 4; ++col) {
            // Keeps a checkerboard, 27 of the 54 cells. A negative odd sum gives -1, which still
            // counts as true, so the pattern also holds left of the centre.
            if ((row + col) % 2) continue;
            const Vec2 c{col * 0.36, b.Y(-0.05 - row * 0.28)};
            a.top.Fill(Intersect(Polygon({c + Vec2{0, 0.16}, c + Vec2{0.18, 0}, c + Vec2{0, -0.16},
                                          c + Vec2{-0.18, 0}}),
                                 inside),
                       "#7b4bb7");
        }
    const double n = b.a.neckY;
    const int points = b.Side() ? 3 : 5;
    for (int i = 0; i < points; ++i) {
        // Front and back get five points from -0.8 to 0.8, the side three from 0.1 to 0.9. The
        // step of 0.4 equals a point's width, so neighbours meet along the neckline.
        const double x = (b.Side() ? 0.1 : -0.8) + i * (b.Side() ? 0.4 : 0.4);
        const Vec2 tip{x * 1.1, n - 0.42};
        Solid(a.top, Polygon({{x - 0.2, n + 0.02}, {x + 0.2, n + 0.02}, tip}), i % 2 ? "#7b4bb7" : kGold, "",
              0, kFine);
        Solid(a.top, Circle(tip, 0.06), kGold, kGoldShade, 0.02, kFine);
    }
    return a;
}

WearArt FlowerGarland(const BodyFrame& b, int) {
    WearArt a;
    const double n = b.a.neckY;
    const double cx = b.Side() ? 0.3 : 0, span = b.Side() ? 0.85 : 0.95;
    std::vector<Vec2> centres;
    // The 0.01 absorbs rounding from the repeated addition, so the seventh centre at x = span is
    // not lost. The parabola hangs the middle at n - 0.24 and the ends at n - 0.12.
    for (double x = -span; x <= span + 0.01; x += span / 3)
        centres.push_back({cx + x, n - 0.12 - 0.12 * (1 - (x / span) * (x / span))});
    std::vector<Shape> flowers;
    for (Vec2 c : centres)
        for (int i = 0; i < 5; ++i) flowers.push_back(Circle(OnCircle(c, 0.1, 90 + i * 72), 0.085));
    const Shape garland = Union(flowers);
    // Leaves go on the top sprite and petals on the bottom one, so the garland, grown by 0.02, is
    // cut out of the leaves to keep the petals uncovered.
    for (size_t i = 0; i + 1 < centres.size(); ++i)
        Solid(a.top,
              Subtract(Leaf(centres[i], Lerp(centres[i], centres[i + 1], 0.5) + Vec2{0, -0.14},
                            centres[i + 1], 0.02, 0.07, 0.02),
                       Offset(garland, 0.02)),
              kGreen, "", 0, kFine);
    Fabric(a.bottom, garland, 0.03);
    for (Vec2 c : centres) Solid(a.top, Circle(c, 0.05), kGold, "", 0, kFine);
    return a;
}

WearArt Toga(const BodyFrame& b, int) {
    WearArt a;
    const double n = b.a.neckY;
    // In front the edge drops by 0.55 per unit of x, so the cloth climbs towards negative x. The
    // back flips the sign because the same shoulder is then on the other side.
    const Shape drape = b.Side() ? HalfPlane({0, n - 0.4}, {0.2, 1})
                                 : HalfPlane({0, b.Y(-0.3)}, {b.Back() ? -0.55 : 0.55, 1});
    const Shape toga = Intersect(Intersect(b.Torso(n), drape), b.Above(b.Y(-1.6)));
    Garment(a.bottom, b, toga, false);
    for (double t : {-0.2, -0.55, -0.9}) {
        const Shape fold = Capsule({-1.0, b.Y(t) + (b.Back() ? -0.4 : 0.4)},
                                   {1.0, b.Y(t - 0.5) + (b.Back() ? 0.4 : -0.4)}, 0.015, 0.015);
        a.bottom.Fill(Intersect(fold, Offset(toga, -0.05)), kShadeDeep);
    }
    const double w = b.a.waistY - 0.1;
    std::vector<Shape> leaves;
    for (double x = -1.3; x <= 1.3; x += 0.22) leaves.push_back(Ellipse({x, w}, 0.1, 0.05, 20));
    a.top.Fill(Intersect(Union(leaves), Offset(toga, -0.02)), kGold, kInk, kFine);
    if (b.Front()) Solid(a.top, Circle({-0.72, b.Y(-0.05)}, 0.1), kGold, kGoldShade, 0.03, kFine);
    return a;
}

WearArt HeroCape(const BodyFrame& b, int) {
    WearArt a;
    Garment(a.bottom, b, Cape(b), false);
    const double n = b.a.neckY;
    if (b.Front()) {
        for (double s : {-1.0, 1.0})
            Fabric(a.bottom,
                   Intersect(Capsule({0.2 * s, n - 0.12}, {0.95 * s, n + 0.02}, 0.07, 0.09),
                             Offset(b.Body(), 0.05)),
                   0);
        const Vec2 c{0, b.Y(-0.55)};
        Solid(a.top, Circle(c, 0.3), kGold, kGoldShade, 0.04);
        Solid(a.top, Star(c, 0.22, 0.1, 5), kRed, "", 0, kFine);
        Solid(a.top, Circle({0, n - 0.12}, 0.08), kGold, "", 0, kFine);
    }
    return a;
}

}  // namespace

WearArt CostumesFrom29(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 29:
            return JesterSuit(b, option);
        case 30:
            return FlowerGarland(b, option);
        case 31:
            return Toga(b, option);
        case 32:
            return PocketVest(b, true);
        // Numbers below 29 end up here too, not just those above 32.
        default:
            return HeroCape(b, option);
    }
}

}  // namespace art

/*
 * Places points around the head and collects or mirrors the shapes of a style; the collecting
 * methods return the same object, so calls can be chained.
 */
#include "HairKit.h"

namespace art::hair {

Vec2 Top(double degrees, double out) {
    return OnCircle(kCentre, R + out, degrees);
}

Hair& Hair::Add(const Shape& s) {
    parts.push_back(s);
    return *this;
}
Hair& Hair::AddCap(const Shape& s) {
    caps.push_back(s);
    return *this;
}
Hair& Hair::Strand(const std::vector<Vec2>& pts) {
    strands.push_back(pts);
    return *this;
}
Hair& Hair::CapStrand(const std::vector<Vec2>& pts) {
    capStrands.push_back(pts);
    return *this;
}

Hair Mirrored(const Hair& h) {
    Hair m;
    for (const Shape& s : h.parts) m.parts.push_back(MirrorX(s));
    for (const Shape& s : h.caps) m.caps.push_back(MirrorX(s));
    for (const auto& st : h.strands) m.strands.push_back(MirroredX(st));
    for (const auto& st : h.capStrands) m.capStrands.push_back(MirroredX(st));
    return m;
}

Shape Cap(double fromDeg, double toDeg, double thick) {
    const Shape shell = Subtract(Circle(kCentre, R + thick), Circle(kCentre, R - 0.2));
    // The wedge needs its middle corner: with a straight edge from 20 to 160 degrees it would pass
    // 3.1 * cos(70) = 1.06 from the centre, inside the head's 1.1, and cut the cap away.
    const Vec2 a = Top(fromDeg, 2), b = Top(toDeg, 2);
    return Intersect(shell, Polygon({kCentre, a, Top((fromDeg + toDeg) * 0.5, 2), b}));
}

}  // namespace art::hair

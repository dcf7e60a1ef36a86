#include "engine/camera/Confiner.h"

#include <algorithm>
#include <cmath>

namespace eng::camera_detail {

bool InsidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Vec2 ClosestOnOutline(const std::vector<Vec2>& poly, Vec2 p) {
    Vec2 best = poly.empty() ? p : poly.front();
    float bestD = INFINITY;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        Vec2 ab = b - a;
        float len2 = ab.x * ab.x + ab.y * ab.y;
        float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
        Vec2 q = a + ab * t;
        float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        if (d < bestD) bestD = d, best = q;
    }
    return best;
}

Vec2 Confine(const std::vector<Vec2>& poly, Vec2 centre, Vec2 half) {
    if (poly.size() < 3) return centre;
    Vec2 lo = poly.front(), hi = poly.front();
    for (Vec2 v : poly) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    // An axis the view cannot fit along is centred, and only the view's middle line is kept inside.
    if (2 * half.x >= hi.x - lo.x)
        centre.x = (lo.x + hi.x) * 0.5f, half.x = 0;
    else
        centre.x = std::clamp(centre.x, lo.x + half.x, hi.x - half.x);
    if (2 * half.y >= hi.y - lo.y)
        centre.y = (lo.y + hi.y) * 0.5f, half.y = 0;
    else
        centre.y = std::clamp(centre.y, lo.y + half.y, hi.y - half.y);

    // Corners and edge middles outside a slanted or notched outline push the view back in.
    const Vec2 probes[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int pass = 0; pass < 24; ++pass) {
        bool moved = false;
        for (Vec2 k : probes) {
            Vec2 p{centre.x + k.x * half.x, centre.y + k.y * half.y};
            if (InsidePolygon(poly, p)) continue;
            Vec2 q = ClosestOnOutline(poly, p);
            Vec2 push = q - p;
            // A hair further, so the probe ends inside rather than on the line.
            float len = std::sqrt(push.x * push.x + push.y * push.y);
            if (len < 1e-6f) continue;
            centre = centre + push * ((len + 1e-4f) / len);
            moved = true;
        }
        if (!moved) break;
    }
    return centre;
}

}  // namespace eng::camera_detail

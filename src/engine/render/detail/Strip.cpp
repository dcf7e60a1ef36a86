/*
 * Lays a textured band along a polyline. Each point gives two vertices, one on either side, and
 * each step after the first joins its pair to the previous one with two triangles. Fewer than two
 * points draw nothing.
 */
#include "engine/render/detail/Strip.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

void BuildStrip(DrawList& list, const std::vector<Vec2>& points, bool loop,
                const std::function<float(size_t)>& along, float startWidth, float endWidth,
                const Gradient& gradient) {
    size_t n = points.size();
    if (n < 2) return;
    auto dirTo = [&](size_t a, size_t b) { return (points[b] - points[a]).Normalized(); };
    // A loop visits point 0 a second time with t = 1, so the last quad runs on to the end of the
    // texture and gradient instead of back to the start.
    size_t count = loop ? n + 1 : n;
    for (size_t k = 0; k < count; ++k) {
        size_t i = k % n;
        Vec2 dIn, dOut;
        bool hasIn = loop || i > 0, hasOut = loop || i + 1 < n;
        if (hasIn) dIn = dirTo((i + n - 1) % n, i);
        if (hasOut) dOut = dirTo(i, (i + 1) % n);
        if (!hasIn) dIn = dOut;
        if (!hasOut) dOut = dIn;
        Vec2 normal{-dIn.y - dOut.y, dIn.x + dOut.x};
        float len = normal.Length();
        // When the line doubles straight back the two normals cancel out, so the incoming one is
        // used.
        Vec2 side = len > 1e-5f ? normal / len : Vec2{-dIn.y, dIn.x};
        // Mitre: widen the join so the strip keeps its width, within limits at sharp turns.
        float cosHalf = Vec2::Dot(side, Vec2{-dIn.y, dIn.x});
        // A right-angle turn has cosHalf 0.707 and widens by 1.41; the 0.25 floor caps this at 4.
        float miter = 1.0f / std::max(0.25f, std::fabs(cosHalf));
        float t = k == n ? 1.0f : along(i);
        float w = (startWidth + (endWidth - startWidth) * t) * 0.5f * miter;
        uint32_t c = PackedColor(gradient.Evaluate(t));
        uint32_t a = list.AddVertex(points[i] + side * w, {t, 1}, c);
        list.AddVertex(points[i] - side * w, {t, 0}, c);
        if (k > 0) {
            uint32_t p = a - 2;
            list.AddTriangle(p, p + 1, a + 1);
            list.AddTriangle(p, a + 1, a);
        }
    }
}

}  // namespace eng::detail

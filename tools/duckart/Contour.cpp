/*
 * Samples a shape's distance on a grid, finds where it crosses zero on the grid edges, and joins
 * those crossings into loops. A coarse pass spares most of the exact samples far from the edge.
 * Each grid cell then links pairs of crossings, and neighbouring cells share crossings, so
 * following the links walks round a whole outline. Each loop is finally thinned to the points the
 * tolerance requires.
 */
#include "Contour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace art {

namespace {

double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 e = b - a;
    const double len2 = Dot(e, e);
    // Clamping keeps the nearest point on the segment: for p (5, 4) and a segment from (0, 0) to
    // (2, 0), t is cut from 2.5 to 1 and the distance is 5. A segment of no length measures to a.
    const double t = len2 > 0 ? std::clamp(Dot(p - a, e) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + e * t));
}

// Recursive Douglas-Peucker thinning: split at the point farthest from the chord while it lies
// beyond `tol`. Each range emits its first point but not its last, which the following range
// emits, so no split point appears twice.
void Thin(const std::vector<Vec2>& pts, size_t first, size_t last, double tol, std::vector<Vec2>& out) {
    // With no points in between, this stays -1 and the range ends, given a `tol` of 0 or more.
    double worst = -1;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = SegmentDistance(pts[i], pts[first], pts[last]);
        if (d > worst) worst = d, at = i;
    }
    if (worst > tol) {
        Thin(pts, first, at, tol, out);
        Thin(pts, at, last, tol, out);
    } else {
        out.push_back(pts[first]);
    }
}

Loop ThinLoop(const Loop& loop, double tol) {
    // Very small loops are kept whole, since thinning could collapse them.
    if (loop.size() < 8) return loop;
    // A closed loop has no ends to draw a chord between, so it is cut at its start and at the
    // point farthest from it, and both halves are thinned separately.
    size_t far = 0;
    double best = -1;
    for (size_t i = 0; i < loop.size(); ++i) {
        const double d = Length(loop[i] - loop[0]);
        if (d > best) best = d, far = i;
    }
    std::vector<Vec2> closed(loop.begin(), loop.end());
    closed.push_back(loop[0]);
    Loop out;
    Thin(closed, 0, far, tol, out);
    Thin(closed, far, closed.size() - 1, tol, out);
    return out;
}

}  // namespace

std::vector<Loop> TraceOutlines(const Shape& shape, double step, double tolerance) {
    // The margin puts the grid's border outside the shape, so outlines close instead of running
    // off the grid.
    const Box b = shape.bounds.Expand(step * 3);
    // Counts nodes, not cells: 16 steps need 17 nodes.
    const int nx = int(std::ceil((b.maxX - b.minX) / step)) + 1;
    const int ny = int(std::ceil((b.maxY - b.minY) / step)) + 1;
    // Sample coarsely first and refine only near the edge: distances tell how far the edge can be.
    constexpr int kCoarse = 6;
    // Leaves a coarse node at or beyond the last fine one: 17 fine nodes give 4 coarse ones, at 0,
    // 6, 12 and 18.
    const int cx = (nx + kCoarse - 1) / kCoarse + 1, cy = (ny + kCoarse - 1) / kCoarse + 1;
    std::vector<double> coarse(size_t(cx) * cy);
    for (int j = 0; j < cy; ++j)
        for (int i = 0; i < cx; ++i)
            coarse[size_t(j) * cx + i] = shape({b.minX + i * kCoarse * step, b.minY + j * kCoarse * step});
    // That is 15 steps, while a point in a coarse cell is at most about 4.3 steps from a corner.
    // The slack allows for shapes whose values overstate the distance, as blended ones can.
    const double reach = kCoarse * step * 2.5;
    std::vector<double> f(size_t(nx) * ny);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int ci = i / kCoarse, cj = j / kCoarse;
            bool near = false;
            double sign = 0;
            for (int dj = 0; dj <= 1 && !near; ++dj)
                for (int di = 0; di <= 1 && !near; ++di) {
                    const double v =
                        coarse[size_t(std::min(cj + dj, cy - 1)) * cx + std::min(ci + di, cx - 1)];
                    near = std::abs(v) < reach;
                    sign = v;
                }
            // When no corner is near the edge, the last corner's value stands in, as just its sign
            // is needed there.
            f[size_t(j) * nx + i] = near ? shape({b.minX + i * step, b.minY + j * step}) : sign;
        }
    auto at = [&](int i, int j) { return f[size_t(j) * nx + i]; };
    auto pos = [&](int i, int j) { return Vec2{b.minX + i * step, b.minY + j * step}; };

    std::vector<Vec2> points;
    std::vector<std::array<int, 2>> links;
    std::unordered_map<long long, int> byEdge;
    auto edgePoint = [&](int i0, int j0, int i1, int j1, bool vertical) {
        // Names an edge by its lower or left node and its direction, so two cells sharing it get
        // the same point. Callers must pass that node first.
        const long long id = 2LL * (static_cast<long long>(j0) * nx + i0) + (vertical ? 1 : 0);
        auto it = byEdge.find(id);
        if (it != byEdge.end()) return it->second;
        const double a = at(i0, j0), c = at(i1, j1);
        // Linear crossing: values -1 and 3 give t = 0.25, a quarter of the way along.
        const double t = std::abs(a - c) > 1e-15 ? a / (a - c) : 0.5;
        points.push_back(Lerp(pos(i0, j0), pos(i1, j1), std::clamp(t, 0.0, 1.0)));
        links.push_back({-1, -1});
        byEdge.emplace(id, int(points.size()) - 1);
        return int(points.size()) - 1;
    };
    // Two slots are enough, because at most two cells share an edge and each uses the point once.
    auto link = [&](int p, int q) {
        (links[p][0] < 0 ? links[p][0] : links[p][1]) = q;
        (links[q][0] < 0 ? links[q][0] : links[q][1]) = p;
    };

    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            // One bit per inside corner, counterclockwise from the lower left. Edges are numbered
            // bottom 0, right 1, top 2, left 3, so c = 3 (both lower corners inside) joins left to
            // right.
            const int c = (at(i, j) < 0) | (at(i + 1, j) < 0) << 1 | (at(i + 1, j + 1) < 0) << 2 |
                          (at(i, j + 1) < 0) << 3;
            if (c == 0 || c == 15) continue;
            auto e = [&](int k) {
                switch (k) {
                    case 0:
                        return edgePoint(i, j, i + 1, j, false);
                    case 1:
                        return edgePoint(i + 1, j, i + 1, j + 1, true);
                    case 2:
                        return edgePoint(i, j + 1, i + 1, j + 1, false);
                    default:
                        return edgePoint(i, j, i, j + 1, true);
                }
            };
            // Both edge points are made in one fixed order (the second first, as the drawings were
            // first made): as call arguments their order would be the compiler's choice.
            auto join = [&](int from, int to) {
                const int q = e(to);
                const int p = e(from);
                link(p, q);
            };
            // Settles the two cases with opposite corners inside. For c = 5 an inside centre
            // connects those corners and cuts off the other two; otherwise each inside corner is
            // cut off alone.
            const bool centreInside = (at(i, j) + at(i + 1, j) + at(i + 1, j + 1) + at(i, j + 1)) < 0;
            switch (c) {
                case 1:
                case 14:
                    join(3, 0);
                    break;
                case 2:
                case 13:
                    join(0, 1);
                    break;
                case 3:
                case 12:
                    join(3, 1);
                    break;
                case 4:
                case 11:
                    join(1, 2);
                    break;
                case 6:
                case 9:
                    join(0, 2);
                    break;
                case 7:
                case 8:
                    join(3, 2);
                    break;
                case 5:
                    if (centreInside)
                        join(0, 1), join(2, 3);
                    else
                        join(3, 0), join(1, 2);
                    break;
                case 10:
                    if (centreInside)
                        join(3, 0), join(1, 2);
                    else
                        join(0, 1), join(2, 3);
                    break;
            }
        }
    }

    std::vector<Loop> loops;
    std::vector<bool> used(points.size(), false);
    for (size_t s = 0; s < points.size(); ++s) {
        if (used[s]) continue;
        Loop loop;
        int prev = -1, cur = int(s);
        while (cur >= 0 && !used[cur]) {
            used[cur] = true;
            loop.push_back(points[cur]);
            // Takes the link that does not lead back. The walk ends on reaching a used point,
            // normally the start. Holes come out as loops of their own.
            const int next = links[cur][0] != prev ? links[cur][0] : links[cur][1];
            prev = cur;
            cur = next;
        }
        if (loop.size() >= 3) loops.push_back(ThinLoop(loop, tolerance));
    }
    return loops;
}

}  // namespace art

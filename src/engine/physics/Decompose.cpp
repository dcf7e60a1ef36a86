/*
 * Splits an outline into convex pieces with a limited number of corners. ConvexPieces cleans the
 * outline and makes it counter-clockwise; a convex one goes straight to SplitConvex, while others
 * are cut into triangles that are merged again where the result stays convex. If triangulation
 * fails, the convex hull is used instead. Rings hold indexes rather than points, so shared edges
 * can be matched exactly, and become points only at the end.
 */
#include "engine/physics/internal/Decompose.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng::physics_detail {
namespace {

// Positive when `b` turns left from `a`, which is the convex turn in a counter-clockwise outline.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Corner turn test scaled by the edge lengths, so the tolerance does not depend on the outline's size.
bool StraightThrough(Vec2 prev, Vec2 p, Vec2 next) {
    Vec2 a = p - prev, b = next - p;
    float scale = a.Length() * b.Length();
    // The dot product keeps spikes: (0,0), (2,0), (1,0) has a cross product of zero but doubles
    // back, so its middle point is not straight.
    return std::fabs(Cross(a, b)) <= 1e-6f * scale && Vec2::Dot(a, b) > 0;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a counter-clockwise triangle. The border counts as inside: in the L shape (0,0),
    // (2,0), (2,1), (1,1), (1,2), (0,2) the notch at (1,1) lies on the line from (2,0) to (0,2)
    // and so blocks cutting off the corner (0,0).
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

uint64_t EdgeKey(uint32_t a, uint32_t b) {
    // Direction matters: a->b and b->a have different keys, as counter-clockwise neighbours run
    // along a shared edge in opposite ways.
    return (uint64_t(a) << 32) | b;
}

// Joins two counter-clockwise rings that share the edge a->b (in p) and b->a (in q).
std::vector<uint32_t> MergeRings(const std::vector<uint32_t>& p, const std::vector<uint32_t>& q, uint32_t a,
                                 uint32_t b) {
    // Takes all of `p` from b round to a, then the corners of `q` strictly between a and b. With p
    // = {0,1,2}, q = {0,2,3}, a = 2 and b = 0 the result is {0,1,2,3}.
    std::vector<uint32_t> out;
    size_t n = p.size(), m = q.size();
    size_t ib = std::find(p.begin(), p.end(), b) - p.begin();
    for (size_t k = 0; k < n; ++k) {
        uint32_t v = p[(ib + k) % n];
        out.push_back(v);
        if (v == a) break;
    }
    size_t ia = std::find(q.begin(), q.end(), a) - q.begin();
    for (size_t k = 1; k < m; ++k) {
        uint32_t v = q[(ia + k) % m];
        if (v == b) break;
        out.push_back(v);
    }
    return out;
}

bool RingConvex(const std::vector<uint32_t>& ring, std::span<const Vec2> pts) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = pts[ring[i]], b = pts[ring[(i + 1) % n]], c = pts[ring[(i + 2) % n]];
        Vec2 e1 = b - a, e2 = c - b;
        // The tolerance lets straight corners and tiny right turns from rounding pass.
        if (Cross(e1, e2) < -1e-6f * e1.Length() * e2.Length()) return false;
    }
    return true;
}

std::vector<std::vector<Vec2>> SplitConvex(std::span<const Vec2> ccw, int maxCorners) {
    std::vector<std::vector<Vec2>> out;
    if (static_cast<int>(ccw.size()) <= maxCorners) {
        out.emplace_back(ccw.begin(), ccw.end());
        return out;
    }
    // A fan of pieces sharing the first corner.
    size_t start = 1;
    // Ten corners with a limit of 8 give {0..7} and {0,7,8,9}. The limit must be at least 3, or
    // `start` would not advance.
    while (start + 1 < ccw.size()) {
        std::vector<Vec2> piece{ccw[0]};
        size_t end = std::min(ccw.size() - 1, start + static_cast<size_t>(maxCorners) - 2);
        for (size_t i = start; i <= end; ++i) piece.push_back(ccw[i]);
        out.push_back(std::move(piece));
        start = end;
    }
    return out;
}

}  // namespace

// Twice the enclosed area, positive for counter-clockwise order: a unit square gives 2 or -2.
float SignedArea2(std::span<const Vec2> pts) {
    float sum = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) sum += Cross(pts[i], pts[(i + 1) % n]);
    return sum;
}

std::vector<uint32_t> CleanOutline(std::span<const Vec2> pts, float weld) {
    std::vector<uint32_t> keep;
    float weld2 = weld * weld;
    // Distance is measured from the last point kept, so a run of tiny steps still keeps a point
    // once it has moved far enough. The line after this loop drops end points that lie on the
    // first one.
    for (uint32_t i = 0; i < pts.size(); ++i)
        if (keep.empty() || (pts[i] - pts[keep.back()]).SqrLength() > weld2) keep.push_back(i);
    while (keep.size() > 1 && (pts[keep.front()] - pts[keep.back()]).SqrLength() <= weld2) keep.pop_back();
    bool changed = true;
    // Removing a point gives its neighbours new corners, so passes repeat until nothing changes.
    // Fewer than three indexes may remain; callers check for that.
    while (changed && keep.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < keep.size() && keep.size() >= 3; ++i) {
            size_t n = keep.size();
            Vec2 prev = pts[keep[(i + n - 1) % n]], p = pts[keep[i]], next = pts[keep[(i + 1) % n]];
            if (StraightThrough(prev, p, next)) {
                keep.erase(keep.begin() + static_cast<long>(i));
                changed = true;
                // At i = 0 this wraps round, and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return keep;
}

// Ear clipping: cuts off one convex corner at a time whose triangle holds no other corner. Writes
// index triples into `pts`, counter-clockwise whichever way the input runs; n cleaned corners give
// n - 2 triangles. Returns false with `out` empty when the outline is too small, has almost no
// area or runs out of ears.
bool Triangulate(std::span<const Vec2> pts, std::vector<uint32_t>& out) {
    out.clear();
    std::vector<uint32_t> ring = CleanOutline(pts, 1e-6f);
    if (ring.size() < 3) return false;
    std::vector<Vec2> ringPts;
    for (uint32_t i : ring) ringPts.push_back(pts[i]);
    float area = SignedArea2(ringPts);
    if (std::fabs(area) < 1e-12f) return false;
    if (area < 0) std::reverse(ring.begin(), ring.end());

    while (ring.size() > 3) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            uint32_t ip = ring[(i + n - 1) % n], ic = ring[i], in = ring[(i + 1) % n];
            Vec2 a = pts[ip], b = pts[ic], c = pts[in];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            bool blocked = false;
            for (uint32_t j : ring) {
                if (j == ip || j == ic || j == in) continue;
                Vec2 p = pts[j];
                // An outline may touch itself, so the same position can appear under another
                // index; it must not block its own corner.
                if (p == a || p == b || p == c) continue;
                if (InTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.insert(out.end(), {ip, ic, in});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            // The ring is shorter now and `n` is stale, so the search starts over.
            break;
        }
        if (!clipped) {
            out.clear();
            return false;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return true;
}

// Monotone chain: builds the lower side from left to right, then the upper side back again, giving
// counter-clockwise order. Points in the middle of a straight side are dropped, so input that all
// lies on one line leaves only two.
std::vector<Vec2> ConvexHull(std::span<const Vec2> input) {
    std::vector<Vec2> p(input.begin(), input.end());
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
        h[k++] = p[i];
    }
    // `t` stops the way back from removing points of the finished lower side.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The last point added is the first one again.
    h.resize(k - 1);
    return h;
}

// Also demands counter-clockwise order: a clockwise square has negative area and returns false.
bool IsConvex(std::span<const Vec2> pts) {
    std::vector<uint32_t> ring(pts.size());
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    return SignedArea2(pts) > 0 && RingConvex(ring, pts);
}

std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> pts, int maxCorners, bool* usedHull) {
    if (usedHull) *usedHull = false;
    std::vector<uint32_t> clean = CleanOutline(pts, 1e-5f);
    std::vector<Vec2> outline;
    for (uint32_t i : clean) outline.push_back(pts[i]);
    if (outline.size() < 3) return {};
    if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    if (IsConvex(outline)) return SplitConvex(outline, maxCorners);

    std::vector<uint32_t> tris;
    if (!Triangulate(outline, tris)) {
        if (usedHull) *usedHull = true;
        std::vector<Vec2> hull = ConvexHull(outline);
        // Everything lies on one line, so there is no area to build from.
        if (hull.size() < 3) return {};
        return SplitConvex(hull, maxCorners);
    }

    // Hertel-Mehlhorn: drop each inner diagonal whose removal keeps both sides convex.
    std::vector<std::vector<uint32_t>> polys;
    std::vector<bool> alive;
    std::unordered_map<uint64_t, size_t> owner;
    std::vector<std::pair<uint32_t, uint32_t>> diagonals;
    for (size_t t = 0; t < tris.size(); t += 3) {
        size_t id = polys.size();
        polys.push_back({tris[t], tris[t + 1], tris[t + 2]});
        alive.push_back(true);
        for (int e = 0; e < 3; ++e) {
            uint32_t a = tris[t + e], b = tris[t + (e + 1) % 3];
            // `owner` maps each directed edge to the piece on its left. When a triangle finds the
            // reverse edge already owned, the two share a diagonal, stored in the earlier
            // triangle's direction.
            owner[EdgeKey(a, b)] = id;
            if (owner.count(EdgeKey(b, a))) diagonals.emplace_back(b, a);
        }
    }
    for (auto [a, b] : diagonals) {
        // Looked up anew for each diagonal, because earlier merges may have given the edge to
        // another piece.
        auto ip = owner.find(EdgeKey(a, b));
        auto iq = owner.find(EdgeKey(b, a));
        if (ip == owner.end() || iq == owner.end() || ip->second == iq->second) continue;
        size_t p = ip->second, q = iq->second;
        std::vector<uint32_t> merged = MergeRings(polys[p], polys[q], a, b);
        if (static_cast<int>(merged.size()) > maxCorners || !RingConvex(merged, outline)) continue;
        const std::vector<uint32_t>& qr = polys[q];
        // Hands all of q's edges to `p`, the removed diagonal included, so the two erases must
        // come after.
        for (size_t k = 0; k < qr.size(); ++k) owner[EdgeKey(qr[k], qr[(k + 1) % qr.size()])] = p;
        owner.erase(EdgeKey(a, b));
        owner.erase(EdgeKey(b, a));
        polys[p] = std::move(merged);
        // Only marked, not erased, so that the indexes held in `owner` stay valid.
        alive[q] = false;
    }
    std::vector<std::vector<Vec2>> out;
    for (size_t i = 0; i < polys.size(); ++i) {
        if (!alive[i]) continue;
        std::vector<Vec2> piece;
        for (uint32_t v : polys[i]) piece.push_back(outline[v]);
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace eng::physics_detail

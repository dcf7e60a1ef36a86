/*
 * Turns terrain pieces written as data into templates that a builder can lay. LoadPieces registers
 * one template per piece and returns the catalogue entries; making such a template runs
 * BuildPiece, which puts the floor path on the root object, adds ceilings or a guide as children
 * and calls the kit's builder for each known prop. AddPath sets up floors and ceilings alike, with
 * Resample cutting long stretches shorter first.
 */
#include "training/terrain/TerrainPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/PathTerrainView.h"

ENG_ASSET_KIND(TerrainPiece, eng::Asset, "TerrainPiece")

std::vector<eng::Vec2> TerrainPiece::RowPositions(const Prop& prop) {
    std::vector<eng::Vec2> out;
    int n = std::max(1, prop.count);
    for (int i = 0; i < n; ++i) {
        // t runs from 0 to 1 along the row, and 4t(1 - t) is a parabola that peaks at 1 in the
        // middle: 5 props with an arc of 2 are lifted by 0, 1.5, 2, 1.5 and 0. A lone prop takes t
        // = 0.5 and so the full lift, which also avoids a division by zero.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        eng::Vec2 p = prop.position + prop.step * static_cast<float>(i);
        p.y += prop.arc * 4 * t * (1 - t);
        out.push_back(p);
    }
    return out;
}

namespace terrain {

std::vector<eng::Vec2> Resample(const std::vector<eng::Vec2>& points, float spacing) {
    if (points.size() < 2 || spacing <= 0) return points;
    std::vector<eng::Vec2> out{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        eng::Vec2 a = points[i - 1], b = points[i];
        // Only the run along x counts: a wall needs no points between its top and its foot.
        int cuts = static_cast<int>(std::ceil(std::fabs(b.x - a.x) / spacing));
        // From x 0 to 12 with a spacing of 3 there are 4 cuts, so points are added at 3, 6 and 9.
        // A vertical stretch gives 0 cuts and adds none.
        for (int c = 1; c < cuts; ++c)
            out.push_back(a + (b - a) * (static_cast<float>(c) / static_cast<float>(cuts)));
        out.push_back(b);
    }
    return out;
}

namespace {
eng::TerrainPath* AddPath(eng::Object& o, const std::vector<eng::Vec2>& points,
                          const eng::TerrainMaterial& look, const TerrainKit& kit, bool solid, bool drawn) {
    auto* path = o.AddBehaviour<eng::TerrainPath>();
    path->SetOrder(eng::PathOrder::LeftToRight);
    path->SetPoints(Resample(points, kit.pointSpacing));
    path->SetFillDepth(kit.fillDepth);
    path->SetMaterial(look);
    path->SetColliderKind(solid ? eng::TerrainColliderKind::Polygon : eng::TerrainColliderKind::None);
    if (solid) path->SetPhysicsMaterial(kit.ground);
    if (drawn) o.AddBehaviour<eng::PathTerrainView>()->sortingOrder = kit.sortingOrder;
    o.layer = kit.groundLayer;
    if (!kit.tag.empty()) o.tag = kit.tag;
    return path;
}

// Written in the piece's space, stored in the turned path's own space.
std::vector<eng::Vec2> Turned(const std::vector<eng::Vec2>& points) {
    std::vector<eng::Vec2> out;
    out.reserve(points.size());
    // Negating both coordinates is a half turn, which kCeilingRotation on the ceiling object
    // undoes: (3, 9) is stored as (-3, -9) and shows at (3, 9).
    for (eng::Vec2 p : points) out.push_back({-p.x, -p.y});
    return out;
}

// A ceiling that is not solid becomes a guide: its path is there to be read, but it gets neither
// collider nor view.
void AddCeiling(eng::Engine& e, eng::Object& root, const std::vector<eng::Vec2>& points, bool solid,
                const TerrainKit& kit) {
    eng::Object* c = e.CreateObject(solid ? "Ceiling" : "Ceiling Guide", &root);
    c->SetLocalRotation(kCeilingRotation);
    AddPath(*c, Turned(points), kit.ceilingLook, kit, solid, solid);
}
}  // namespace

eng::Object* BuildPiece(eng::Engine& e, const TerrainPiece& piece, const TerrainKit& kit) {
    eng::Object* root = e.CreateObject(piece.Name());
    if (piece.floor.size() < 2)
        eng::Log::Error(eng::LogText("Terrain piece \"", piece.Path(),
                                     "\": a floor needs 2 points or more, found ", piece.floor.size()));
    AddPath(*root, piece.floor, kit.floorLook, kit, true, true);
    for (const TerrainPiece::Ceiling& c : piece.ceilings) {
        if (c.points.size() < 2) {
            eng::Log::Warning(eng::LogText("Terrain piece \"", piece.Path(),
                                           "\": a ceiling with fewer than 2 points is left out"));
            continue;
        }
        AddCeiling(e, *root, c.points, c.solid, kit);
    }
    if (piece.ceilings.empty() && kit.guideHeadroom > 0 && piece.floor.size() >= 2) {
        // The sky line follows the roofs, not the drops between them.
        float lowest = std::min(piece.floor.front().y, piece.floor.back().y) - 0.01f;
        // A floor of (0, 0), (12, 0), (12, -9), (17, -9), (17, 0), (30, 0) loses the two points at
        // -9, so the guide runs straight across the gap. Both ends of the floor pass the test,
        // which leaves at least 2 points.
        std::vector<eng::Vec2> guide;
        for (eng::Vec2 p : piece.floor)
            if (p.y >= lowest) guide.push_back({p.x, p.y + kit.guideHeadroom});
        AddCeiling(e, *root, guide, false, kit);
    }
    for (const TerrainPiece::Prop& prop : piece.props) {
        auto it = kit.props.find(prop.type);
        if (it == kit.props.end()) {
            eng::Log::Warning(eng::LogText("Terrain piece \"", piece.Path(), "\": no prop of type \"",
                                           prop.type, "\"; it is left out"));
            continue;
        }
        it->second(e, *root, prop);
    }
    return root;
}

std::vector<TerrainBuilder::LevelPiece> LoadPieces(std::string_view folder, const std::string& prefix,
                                                   std::shared_ptr<const TerrainKit> kit) {
    std::vector<TerrainBuilder::LevelPiece> catalogue;
    for (const auto& piece : eng::GetAssets().LoadAll<TerrainPiece>(folder)) {
        TerrainBuilder::LevelPiece entry = piece->entry;
        entry.pieceTemplate = prefix + piece->Name();
        // The function holds the kit by shared pointer, so the kit lives as long as the template
        // needs it, even after the caller drops its own.
        eng::Templates::Get().Add(entry.pieceTemplate,
                                  [piece, kit](eng::Engine& e) { return BuildPiece(e, *piece, *kit); });
        catalogue.push_back(entry);
    }
    if (catalogue.empty()) eng::Log::Error(eng::LogText("Terrain: no pieces found under \"", folder, "\""));
    return catalogue;
}

}  // namespace terrain

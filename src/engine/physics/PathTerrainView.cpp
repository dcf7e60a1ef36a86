/*
 * Copies the meshes of the TerrainPath on the same object into two child renderers. The first
 * Refresh that finds a path creates them, reading texture names and sorting order then; later ones
 * replace only the mesh data. LateUpdate compares build counts, so an unchanged path costs no
 * copying.
 */
#include "engine/physics/PathTerrainView.h"

#include "engine/core/Engine.h"
#include "engine/physics/PathTerrain.h"
#include "engine/render/Render.h"

namespace eng {
namespace {
void CopyMesh(Mesh& mesh, const TerrainMesh& from) {
    mesh.Clear();
    for (const TerrainVertex& v : from.vertices) {
        mesh.vertices.push_back({v.position.x, v.position.y, 0});
        mesh.uv.push_back(v.uv);
    }
    mesh.triangles = from.indices;
}

MeshRenderer* Part(Object& owner, const char* name, const std::string& texture, int order) {
    Object* o = owner.GetEngine().CreateObject(name, &owner);
    auto* r = o->AddBehaviour<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>();
    r->mesh->name = owner.name + " " + name;
    r->sortingOrder = order;
    r->SetMaterial(Material::Create());
    if (!texture.empty()) {
        std::shared_ptr<Texture> t = Sprites::LoadTexture(texture);
        // Terrain texture coordinates run past 1, so the texture has to repeat.
        t->wrapMode = WrapMode::Repeat;
        r->GetMaterial().SetMainTexture(t);
    }
    return r;
}
}  // namespace

void PathTerrainView::Start() {
    Refresh();
}

void PathTerrainView::LateUpdate() {
    auto* path = GetObject().Get<TerrainPath>();
    // This also catches a path that is built after this view's Start, so the start order of the
    // two does not matter.
    if (path && path->BuildCount() != seenBuild_) Refresh();
}

void PathTerrainView::Refresh() {
    auto* path = GetObject().Get<TerrainPath>();
    if (!path) return;
    if (!fill_) {
        fill_ = Part(GetObject(), "Fill", path->Material().fillTexture, sortingOrder);
        edge_ = Part(GetObject(), "Edge", path->Material().edgeTexture, sortingOrder + 1);
    }
    CopyMesh(*fill_->mesh, path->FillMesh());
    CopyMesh(*edge_->mesh, path->EdgeMesh());
    seenBuild_ = path->BuildCount();
}

ENG_REGISTER(PathTerrainView, void, nullptr)

}  // namespace eng

/*
 * Stores triangle meshes and draws them in world space. Draw first has the mesh check its own
 * lists, then moves every vertex through the object's transform on the CPU and copies the
 * triangles over unchanged. The lists are public and can change at any time, so the check is
 * repeated on each draw.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

std::shared_ptr<Mesh> Mesh::Quad(float w, float h) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    // Corners run counter-clockwise from the bottom left, and the two triangles share the diagonal
    // from 0 to 2. Quad(2, 1) spans -1..1 by -0.5..0.5.
    m->vertices = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    // A refilled mesh may report a new problem.
    reported_ = false;
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices.front(), {}};
    for (const Vec3& v : vertices) b.Encapsulate(v);
    return b;
}

bool Mesh::Valid() const {
    std::string problem;
    // Draw indexes uv and colors by vertex number, so a list that is present must match the
    // vertices in length. Only the first problem found is reported.
    if (!uv.empty() && uv.size() != vertices.size())
        problem = LogText(uv.size(), " texture coordinates for ", vertices.size(), " vertices");
    else if (!colors.empty() && colors.size() != vertices.size())
        problem = LogText(colors.size(), " colours for ", vertices.size(), " vertices");
    else if (triangles.size() % 3 != 0)
        problem = LogText(triangles.size(), " triangle indices, not a multiple of three");
    else
        for (uint32_t i : triangles)
            if (i >= vertices.size()) {
                problem = LogText("triangle index ", i, " past the ", vertices.size(), " vertices");
                break;
            }
    if (problem.empty()) return true;
    if (!reported_) Log::Error(LogText("Mesh \"", name, "\" is not drawn: ", problem));
    reported_ = true;
    return false;
}

Bounds MeshRenderer::GetBounds() const {
    Affine m = GetObject().LocalToWorld();
    if (!mesh || mesh->vertices.empty()) return {GetObject().Position(), {}};
    Bounds local = mesh->LocalBounds();
    Vec3 lo = local.Min(), hi = local.Max();
    // All four corners are needed once the object is rotated. A 2 x 2 square turned by 45 degrees
    // has its lo and hi corners on one vertical line, and those two alone would give a box of no
    // width.
    Bounds b{m.Apply(lo), {}};
    b.Encapsulate(m.Apply({hi.x, lo.y, 0}));
    b.Encapsulate(m.Apply({hi.x, hi.y, 0}));
    b.Encapsulate(m.Apply({lo.x, hi.y, 0}));
    return b;
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh || mesh->triangles.empty() || !mesh->Valid()) return;
    Affine m = GetObject().LocalToWorld();
    DrawItem& item = list.Begin(*this, DrawMaterial(), nullptr, {m.tx, m.ty, m.tz});
    item.color = color;
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vec3 p = m.Apply(mesh->vertices[i]);
        Vec2 uv = mesh->uv.empty() ? Vec2{0, 0} : mesh->uv[i];
        Color c = mesh->colors.empty() ? color : mesh->colors[i] * color;
        list.AddVertex({p.x, p.y}, uv, PackedColor(c));
    }
    // Indices are passed as they stand in the mesh, so the loop above must add every vertex, in
    // mesh order.
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3)
        list.AddTriangle(mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]);
}

ENG_REGISTER(MeshRenderer, Renderer, nullptr)

}  // namespace eng

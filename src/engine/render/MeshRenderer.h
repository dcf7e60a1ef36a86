#pragma once
// Meshes built from vertex and triangle lists (terrain, water, textured quads) and their renderer.
// The texture comes from the material's "_MainTex", offset and scaled by its texture offset.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class Mesh {
  public:
    // A w x h quad centred on the origin with texture coordinates 0..1.
    static std::shared_ptr<Mesh> Quad(float width, float height);

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;             // empty, or one per vertex
    std::vector<Color> colors;        // empty, or one per vertex
    std::vector<uint32_t> triangles;  // three vertex indices each

    void Clear();
    Bounds LocalBounds() const;
    // Whether the lists agree; logs what is wrong once per mesh.
    bool Valid() const;

  private:
    mutable bool reported_ = false;
};

class MeshRenderer : public Renderer {
    ENG_BEHAVIOUR(MeshRenderer)
  public:
    std::shared_ptr<Mesh> mesh;
    Color color = Color::White();  // multiplies the mesh's own colours

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace eng

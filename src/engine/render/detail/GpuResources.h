#pragma once
// How back ends learn about texture lifetimes, and what only they may touch inside a texture.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class TextureListener {
  public:
    virtual ~TextureListener() = default;
    virtual void OnTextureGone(uint64_t textureId) = 0;
};

struct TextureAccess {
    static void AddListener(TextureListener* listener);
    static void RemoveListener(TextureListener* listener);
    static void NotifyGone(uint64_t textureId);
    // Pixels waiting for upload (also for textures that are not readable).
    static const std::vector<Color32>& Pixels(const Texture& t) { return t.pixels_; }
    static void MarkCreated(RenderTexture& t) { t.MarkCreated(); }
};

}  // namespace eng

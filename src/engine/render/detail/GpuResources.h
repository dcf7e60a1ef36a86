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
    static const std::vector<Color32>& Pixels(const Texture& t) { return t.EnsurePixels(); }
    // The texels to send to a GPU copy uploaded at `version`: false when the whole texture must go,
    // else the rectangle (empty when nothing changed).
    static bool ChangedSince(const Texture& t, uint32_t version, int& x, int& y, int& w, int& h);
    // The GPU copy now matches: what changed is forgotten, and pixels that can be made again dropped.
    static void Uploaded(Texture& t);
    static void MarkCreated(RenderTexture& t) { t.MarkCreated(); }
};

}  // namespace eng

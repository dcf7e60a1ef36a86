#pragma once
// The interface between the frame's draw lists and a graphics back end.
#include <vector>

#include "engine/render/RenderSystem.h"

namespace eng {

struct CameraPass {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr;  // null: the screen
    Rect viewport;                    // pixels of the target
    bool clear = true;
    Color clearColor;
    float view[6] = {1, 0, 0, 0, 1, 0};  // world -> clip: x' = v0 x + v1 y + v2, y' = v3 x + v4 y + v5
    const std::vector<const DrawItem*>* items = nullptr;
    const std::vector<DrawVertex>* vertices = nullptr;
    const std::vector<uint32_t>* indices = nullptr;
};

// Consecutive items that one draw call can cover.
struct Batch {
    size_t first = 0, count = 0;  // into the pass's items
    uint32_t indexCount = 0;
};
std::vector<Batch> BuildBatches(const std::vector<const DrawItem*>& items);
// The texture bound as _MainTex for an item: its own, else the material's, else none (white).
const Texture* MainTextureOf(const DrawItem& item);

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual RenderBackendKind Kind() const = 0;
    // The drawable size; false when the back end has no window of its own.
    virtual bool DrawableSize(int& width, int& height) { return false; }
    // `post` is the frame's post effect, known before any camera draws.
    virtual void BeginFrame(int screenWidth, int screenHeight, const PostEffectSettings& post) {}
    // Draws a pass; returns the number of draw calls.
    virtual int DrawPass(const CameraPass& pass) = 0;
    virtual void EndFrame(const PostEffectSettings& post) {}
    virtual bool ReadScreen(std::vector<Color32>& pixels, int& width, int& height) { return false; }
    virtual bool ReadTexture(const RenderTexture& texture, std::vector<Color32>& pixels) { return false; }
};

std::unique_ptr<RenderBackend> MakeNullBackend();
// Null when the window has no usable OpenGL 3.3 context (the reason is logged).
std::unique_ptr<RenderBackend> MakeGlBackend(SDL_Window* window);

}  // namespace eng

#pragma once
// The frame's drawing: every enabled camera, render-texture cameras first, then the screen's in
// rising depth, then the full-screen post effect. Runs on the OpenGL back end in the game and on the
// null back end headless, where it records what each camera would draw so tests can read it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace eng {

class RenderBackend;

enum class RenderBackendKind : uint8_t { Null, OpenGL };

// The pause look: saturation -100..100 (0 unchanged), vignette and colour fringe 0..1.
struct PostEffectSettings {
    float saturation = 0;
    float vignette = 0;
    float fringe = 0;
    bool Active() const { return saturation != 0 || vignette > 0 || fringe > 0; }
};

struct DrawRecord {
    Handle<Object> object;
    std::string objectName;
    std::string sprite;
    std::string texture;
    std::string material;
    std::string shader;
    Color color;
    std::map<std::string, MaterialValue> parameters;
    SortKey key;
    int vertices = 0;
    Rect area;  // what its vertices cover, in world units
    std::string text;
    bool clipped = false;  // interface masks: only clipRect (target pixels) shows
    Rect clipRect;
    MaskInteraction maskInteraction = MaskInteraction::None;
    uint8_t stencilBits = 0;
    bool isMask = false;
    float Float(std::string_view name) const;
};

struct CameraRecord {
    std::string camera;
    std::string target;  // the render texture's name, or "screen"
    bool cleared = true;
    Color clearColor;
    int batches = 0;
    std::vector<DrawRecord> draws;  // in draw order, masks first
    // Object names in draw order, masks left out.
    std::vector<std::string> Order() const;
    const DrawRecord* Find(std::string_view objectName) const;
};

struct FrameRecord {
    uint64_t frame = 0;
    std::vector<CameraRecord> cameras;
    PostEffectSettings post;
    const CameraRecord* Camera(std::string_view name) const;
};

struct RenderStats {
    int cameras = 0;
    int items = 0;
    int batches = 0;  // draw calls
    int vertices = 0;
};

class RenderSystem : public System {
  public:
    RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    void Render() override;
    RenderBackendKind Kind() const;

    // The screen in pixels: the window's drawable size, or what was set (null back end).
    Vec2 ScreenSize() const { return {static_cast<float>(screenW_), static_cast<float>(screenH_)}; }
    void SetScreenSize(int width, int height);

    // Draws one camera now (Camera::Render).
    void RenderCamera(Camera& camera);

    // What the last frame drew, camera by camera. On by default for the null back end.
    void SetRecording(bool on) { recording_ = on; }
    const FrameRecord& LastFrame() const { return record_; }
    const RenderStats& Stats() const { return stats_; }

    // Reads the finished frame (OpenGL only; row 0 at the bottom). False on the null back end.
    bool ReadScreen(std::vector<Color32>& pixels, int& width, int& height);
    bool ReadTexture(const RenderTexture& texture, std::vector<Color32>& pixels);
    bool SaveScreenshot(const std::string& path);

  private:
    void RunPass(Camera& camera);
    void Record(const Camera& camera, const std::vector<const DrawItem*>& items, int batches);
    PostEffectSettings GatherPostEffect() const;

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    int screenW_ = 1280, screenH_ = 720;
    bool recording_;
    bool inFrame_ = false;
    FrameRecord record_;
    RenderStats stats_;
    DrawList list_;
    std::vector<const DrawItem*> ordered_;
};

// Adds the renderer to an engine. The OpenGL back end draws into the given window's context (the
// app's window when none is given), which must be current.
RenderSystem* AddRenderSystem(Engine& engine, RenderBackendKind kind = RenderBackendKind::Null,
                              SDL_Window* window = nullptr);
// The running engine's renderer, or null.
RenderSystem* CurrentRenderSystem();

}  // namespace eng

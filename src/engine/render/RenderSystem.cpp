/*
 * Draws an engine's frame: it updates the screen size, begins the back end's frame, runs one pass
 * per camera and ends with the combined post effect. Each pass refills the shared list_ and
 * ordered_ from the enabled renderers, sorts the items, assigns stencil bits and hands everything
 * to the back end. Since the passes share those buffers, one must finish before the next begins.
 * The remaining functions read pixels back and attach the system to an engine.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Platform.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/render/PostEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/Backend.h"

namespace eng {
namespace {
// Fills two rows that take world x, y to -1..1 across the view: subtract the camera position, turn
// by minus its rotation, divide by the half extents. With orthographicSize 5, aspect 2, no
// rotation and the camera at x = 3, hw is 10 and a point at x = 13 gives 1.3 - 0.3 = 1, the right
// edge.
void ViewMatrix(const Camera& camera, float out[6]) {
    Vec3 c = camera.ViewPosition();
    // The floors keep the divisions below finite when the size or aspect is zero.
    float hh = std::max(1e-6f, camera.orthographicSize);
    float hw = std::max(1e-6f, hh * camera.Aspect());
    float r = camera.ViewRotation() * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    out[0] = cs / hw;
    out[1] = sn / hw;
    out[2] = -(cs * c.x + sn * c.y) / hw;
    out[3] = -sn / hh;
    out[4] = cs / hh;
    out[5] = -(-sn * c.x + cs * c.y) / hh;
}
}  // namespace

// The backend must not be null. recording_ has to ask backend_, since the parameter has been moved
// from by then, and this relies on backend_ being declared before recording_.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)), recording_(backend_->Kind() == RenderBackendKind::Null) {
    int w = 0, h = 0;
    if (backend_->DrawableSize(w, h) && w > 0 && h > 0) screenW_ = w, screenH_ = h;
}

RenderSystem::~RenderSystem() = default;

RenderBackendKind RenderSystem::Kind() const {
    return backend_->Kind();
}

void RenderSystem::SetScreenSize(int width, int height) {
    screenW_ = std::max(1, width);
    screenH_ = std::max(1, height);
}

void RenderSystem::Render() {
    int w = 0, h = 0;
    // When the back end reports no size, or a zero one, the previous size stays, so a value from
    // SetScreenSize lasts only with such a back end.
    if (backend_->DrawableSize(w, h) && w > 0 && h > 0) screenW_ = w, screenH_ = h;
    record_ = {};
    record_.frame = engine_.GetTime().frameCount;
    stats_ = {};
    Renderer::SetCurrentFrame(record_.frame);
    inFrame_ = true;
    Shader::SetGlobalFloat("_Time", static_cast<float>(engine_.GetTime().time));
    record_.post = GatherPostEffect();
    backend_->BeginFrame(screenW_, screenH_, record_.post);

    std::vector<Camera*> cameras;
    for (Camera* c : Camera::AllCameras())
        if (&c->GetEngine() == &engine_) cameras.push_back(c);
    // Texture cameras go first so that screen cameras can show what was drawn this frame. The
    // stable sort keeps cameras of equal depth in the order AllCameras gives.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    // The shake rides on top of whatever placed the main camera, for this frame's drawing only.
    Camera* shaken = nullptr;
    Vec3 heldOffset{};
    if (const CameraShake* shake = CameraShake::Find(engine_); shake && shake->Shaking())
        if ((shaken = Camera::Main()) != nullptr) {
            // The exact old offset is kept and put back after the passes; otherwise each frame's
            // shake would add to the last.
            heldOffset = shaken->renderOffset;
            shaken->renderOffset = heldOffset + shake->Offset();
        }
    for (Camera* c : cameras) RunPass(*c);
    if (shaken) shaken->renderOffset = heldOffset;

    backend_->EndFrame(record_.post);
    inFrame_ = false;
}

// Runs a pass without beginning or ending a back end frame. Its counts add to the current stats,
// which only Render resets.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!inFrame_) Renderer::SetCurrentFrame(engine_.GetTime().frameCount);
    RunPass(camera);
}

PostEffectSettings RenderSystem::GatherPostEffect() const {
    PostEffectSettings out;
    for (const PostEffect* p : PostEffect::Active()) {
        if (&p->GetEngine() != &engine_) continue;
        // The clamp follows each addition, so order can matter: 80, 50 and -30 go 80, 100, 70.
        out.saturation = std::clamp(out.saturation + p->saturation, -100.0f, 100.0f);
        out.vignette = std::clamp(std::max(out.vignette, p->vignetteIntensity), 0.0f, 1.0f);
        out.fringe = std::clamp(std::max(out.fringe, p->fringeIntensity), 0.0f, 1.0f);
    }
    return out;
}

void RenderSystem::RunPass(Camera& camera) {
    list_.Reset(&camera, camera.SortAxis(), camera.WorldView(), engine_.GetTime().frameCount);
    for (Renderer* r : EnabledRenderers()) {
        if (&r->GetEngine() != &engine_ || !camera.SeesLayer(r->GetObject().layer)) continue;
        // Renderers that cull themselves skip the bounds test and must leave out their own unseen
        // parts.
        if (!r->CullsItself() && !list_.Sees(r->GetBounds())) continue;
        r->Draw(list_);
    }

    // Masks write the stencil before anything else; each takes one of eight bits.
    std::vector<const DrawItem*> masks;
    ordered_.clear();
    // These pointers lead into list_, so nothing may be added to it until the pass is over.
    for (const DrawItem& item : list_.Items()) (item.isMask ? masks : ordered_).push_back(&item);
    std::sort(ordered_.begin(), ordered_.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->key < b->key; });
    std::sort(masks.begin(), masks.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->key < b->key; });
    // The ninth mask (m = 8) gets 1 again, the same bit as the first.
    for (size_t m = 0; m < masks.size(); ++m)
        const_cast<DrawItem*>(masks[m])->stencilBits = uint8_t(1u << (m % 8));
    if (masks.size() > 8)
        Log::Warning(LogText("Camera \"", camera.GetObject().name, "\" sees ", masks.size(),
                             " sprite masks; masks beyond eight share stencil bits"));
    if (!masks.empty()) {
        for (const DrawItem* item : ordered_) {
            if (item->maskInteraction == MaskInteraction::None) continue;
            uint8_t bits = 0;
            // An item affected by the first and third masks gets 1 | 4 = 5. The cast requires that
            // mask items come only from SpriteMask renderers.
            for (const DrawItem* m : masks)
                if (static_cast<const SpriteMask*>(m->renderer)->Affects(item->key)) bits |= m->stencilBits;
            const_cast<DrawItem*>(item)->stencilBits = bits;
        }
    }
    // An item shown only inside masks, with none affecting it, can appear nowhere and is dropped.
    // One shown outside masks stays with zero bits.
    std::erase_if(ordered_, [&](const DrawItem* item) {
        return item->maskInteraction == MaskInteraction::VisibleInsideMask && item->stencilBits == 0;
    });
    ordered_.insert(ordered_.begin(), masks.begin(), masks.end());

    CameraPass pass;
    pass.camera = &camera;
    pass.target = camera.targetTexture.get();
    pass.viewport = camera.PixelRect();
    pass.clear = camera.clearFlags == CameraClear::SolidColor;
    pass.clearColor = camera.backgroundColor;
    ViewMatrix(camera, pass.view);
    pass.items = &ordered_;
    pass.vertices = &list_.Vertices();
    pass.indices = &list_.Indices();
    int batches = backend_->DrawPass(pass);

    stats_.cameras++;
    // Items are counted after the drop above and include masks, while the vertex count covers the
    // whole list, dropped items too.
    stats_.items += static_cast<int>(ordered_.size());
    stats_.batches += batches;
    stats_.vertices += static_cast<int>(list_.Vertices().size());
    if (recording_) Record(camera, ordered_, batches);
}

bool RenderSystem::ReadScreen(std::vector<Color32>& pixels, int& width, int& height) {
    return backend_->ReadScreen(pixels, width, height);
}

bool RenderSystem::ReadTexture(const RenderTexture& texture, std::vector<Color32>& pixels) {
    return backend_->ReadTexture(texture, pixels);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    if (!ReadScreen(pixels, w, h)) {
        Log::Error(LogText("No screenshot to save to ", path, ": the renderer has no screen to read"));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(LogText("Screenshot surface failed: ", SDL_GetError()));
        return false;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        // ReadScreen gives the bottom row first and the image wants the top one: with h = 720, y =
        // 0 reads row 719.
        const Color32* src = &pixels[static_cast<size_t>(h - 1 - y) * w];
        for (int x = 0; x < w; ++x) {
            row[4 * x] = src[x].r;
            row[4 * x + 1] = src[x].g;
            row[4 * x + 2] = src[x].b;
            // Alpha is forced to opaque so that whatever the frame left there does not make the
            // image see-through.
            row[4 * x + 3] = 255;
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(LogText("Could not save the screenshot to ", path, ": ", IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

// A failed OpenGL start still adds a working system, so callers learn from Kind() which back end
// they got.
RenderSystem* AddRenderSystem(Engine& engine, RenderBackendKind kind, SDL_Window* window) {
    std::unique_ptr<RenderBackend> backend;
    if (kind == RenderBackendKind::OpenGL) {
        backend = MakeGlBackend(window ? window : Platform::Get().Window());
        if (!backend) Log::Error("The OpenGL renderer could not start; drawing nothing (null renderer)");
    }
    if (!backend) backend = MakeNullBackend();
    return engine.AddSystem<RenderSystem>(engine, std::move(backend));
}

RenderSystem* CurrentRenderSystem() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

}  // namespace eng

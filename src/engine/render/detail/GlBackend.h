#pragma once
// The OpenGL 3.3 core back end: a sprite batcher that draws each pass's sorted items in as few
// draw calls as material, texture and stencil state allow, into framebuffer objects for render
// textures and the screen, then puts the screen (through the post effect) on the window.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/detail/Backend.h"
#include "engine/render/detail/GpuResources.h"

namespace eng {

class GlBackend final : public RenderBackend, public TextureListener {
  public:
    explicit GlBackend(SDL_Window* window);
    ~GlBackend() override;
    bool Init(std::string& error);

    RenderBackendKind Kind() const override { return RenderBackendKind::OpenGL; }
    bool DrawableSize(int& width, int& height) override;
    void BeginFrame(int screenWidth, int screenHeight, const PostEffectSettings& post) override;
    int DrawPass(const CameraPass& pass) override;
    void EndFrame(const PostEffectSettings& post) override;
    bool ReadScreen(std::vector<Color32>& pixels, int& width, int& height) override;
    bool ReadTexture(const RenderTexture& texture, std::vector<Color32>& pixels) override;
    void OnTextureGone(uint64_t textureId) override;

  private:
    enum class Special : uint8_t { None, MainTex, GrabTex, TexelSize, ScreenParams, ScaleOffset, Sampler };
    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
        GLint size = 1;
        int property = -1;  // the material property it reads (for _ST, the texture's)
        Special special = Special::None;
        int unit = 0;
    };
    struct Program {
        GLuint id = 0;
        bool borrowed = false;  // a failed shader drawing with the default's program
        GLint viewX = -1, viewY = -1, alphaCutoff = -1, grabRect = -1;
        std::vector<Uniform> uniforms;
    };
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = 0;
        int width = 0, height = 0;  // of the storage made for it
        FilterMode filter = FilterMode::Bilinear;
        WrapMode wrap = WrapMode::Clamp;
    };
    struct Target {
        GLuint fbo = 0, color = 0, depthStencil = 0;
        int width = 0, height = 0;
        FilterMode filter = FilterMode::Bilinear;
        WrapMode wrap = WrapMode::Clamp;
    };

    bool Link(const std::string& name, const char* vertex, const std::string& fragment, Program& out,
              std::string& log);
    Program& ProgramFor(const Shader& shader);
    GLuint TextureFor(const Texture* texture);
    void ApplySampling(GLuint id, FilterMode filter, WrapMode wrap, FilterMode& lastFilter,
                       WrapMode& lastWrap);
    Target& TargetFor(RenderTexture& texture);
    void EnsureTarget(Target& target, int width, int height);
    void FreeTarget(Target& target);
    void CopyToGrab(const Target& from);
    void SetUniforms(const Program& program, const Material& material, const Texture* mainTexture,
                     const CameraPass& pass, const Target& target);
    void SetBlend(BlendMode mode);
    void SetStencil(const DrawItem& item);
    void ClearScreenOnce();
    Target& ScreenTarget() { return direct_ ? windowTarget_ : screen_; }

    SDL_Window* window_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, emptyVao_ = 0, white_ = 0;
    Program defaultProgram_, maskProgram_, postProgram_;
    std::unordered_map<uint64_t, Program> programs_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::unordered_map<uint64_t, Target> targets_;
    // Screen cameras draw straight into the window unless the post effect needs the picture first.
    Target screen_, final_, grab_, windowTarget_;
    bool direct_ = false;
    bool windowHasStencil_ = false;
    const Target* lastScreen_ = nullptr;
    std::vector<uint32_t> indices_;
    std::vector<uint32_t> itemOffsets_;
    // A few rows at a time of premultiplied colour on their way to the GPU.
    std::vector<Color32> scratch_;
    std::vector<float> zeros_;
    bool reportedGlError_ = false;
    bool screenCleared_ = false;
};

}  // namespace eng

/*
 * Creates, refreshes and frees the GL objects behind the renderer, and reads pixels back. Init
 * must succeed before drawing, as it links the built-in programs and sets up the vertex layout.
 * After that, textures and render targets are made on first use, cached by texture id and brought
 * up to date when their version, size or sampling changes. The backend listens for textures going
 * away, and OnTextureGone then drops the cached objects. A GL context has to be current
 * throughout, including in the destructor.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/ShaderLibrary.h"

namespace eng {
namespace {
// Makes one triangle that covers the screen without a vertex buffer. Vertices 0, 1 and 2 give p =
// (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and (-1,3); the visible part has vUV from 0
// to 1.
const char* kPostVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

GlBackend::GlBackend(SDL_Window* window) : window_(window) {
    TextureAccess::AddListener(this);
}

// Stops listening first, so no texture notice arrives while the maps are being emptied. glDelete
// calls ignore the name 0, which covers programs that never linked. windowTarget_ is not freed
// because its framebuffer is the window's.
GlBackend::~GlBackend() {
    TextureAccess::RemoveListener(this);
    for (auto& [id, p] : programs_)
        if (!p.borrowed) glDeleteProgram(p.id);
    for (Program* p : {&defaultProgram_, &maskProgram_, &postProgram_}) glDeleteProgram(p->id);
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [id, t] : targets_) FreeTarget(t);
    FreeTarget(screen_);
    FreeTarget(final_);
    FreeTarget(grab_);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Returns false with a reason in error. The context check has to come first, since asking for the
// version already needs a current context.
bool GlBackend::Init(std::string& error) {
    if (!SDL_GL_GetCurrentContext()) {
        error = "no OpenGL context is current";
        return false;
    }
    // The version comes as major * 10 + minor, so 33 is 3.3 and 42 would print as "4.2".
    if (epoxy_gl_version() < 33) {
        error = "expected OpenGL 3.3 or later, found " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    std::string log;
    std::string prelude = detail::FragmentPrelude();
    // Stops at the first program that fails, so log holds that one's message.
    if (!Link("Sprites/Default", detail::SpriteVertexSource(), prelude + Shader::Default()->Source().fragment,
              defaultProgram_, log) ||
        !Link("Hidden/SpriteMask", detail::SpriteVertexSource(),
              prelude + Shader::Find("Hidden/SpriteMask")->Source().fragment, maskProgram_, log) ||
        !Link("post effect", kPostVertex, detail::PostEffectFragment(), postProgram_, log)) {
        error = "the built-in shaders did not compile: " + log;
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, so DrawPass gets the index buffer back by binding
    // vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Must match DrawVertex byte for byte: position at 0, UV at 8 and colour at 16. The colour's
    // four bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);

    // Stands in wherever a texture is missing: multiplying by white leaves a colour as it is.
    uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // GL's default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (window_) {
        // Masks need a stencil buffer; without one in the window the screen is drawn off to the side.
        GLint stencil = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL,
                                              GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
        // Mask bits use up to 0xFF, so eight bits are needed. A failed query counts as no stencil.
        windowHasStencil_ = stencil >= 8 && glGetError() == GL_NO_ERROR;
    }
    return true;
}

// Sampling settings live in the texture object, so they are sent only on a change; lastFilter and
// lastWrap record what GL now has. Leaves the texture bound to the active unit.
void GlBackend::ApplySampling(GLuint id, FilterMode filter, WrapMode wrap, FilterMode& lastFilter,
                              WrapMode& lastWrap) {
    glBindTexture(GL_TEXTURE_2D, id);
    GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    lastFilter = filter;
    lastWrap = wrap;
}

// Returns the GL texture to sample, uploading changed pixels first. It may leave another texture
// bound to the active unit, so the caller binds the result itself.
GLuint GlBackend::TextureFor(const Texture* texture) {
    if (!texture) return white_;
    if (texture->IsRenderTexture()) {
        // A render texture sampled before any camera drew into it gets its target here, cleared to
        // transparent.
        Target& t = TargetFor(*const_cast<RenderTexture*>(static_cast<const RenderTexture*>(texture)));
        if (t.filter != texture->filterMode || t.wrap != texture->wrapMode)
            ApplySampling(t.color, texture->filterMode, texture->wrapMode, t.filter, t.wrap);
        return t.color;
    }
    GpuTexture& g = textures_[texture->Id()];
    bool fresh = g.id == 0;
    if (fresh) glGenTextures(1, &g.id);
    if (g.version != texture->Version()) {
        int x = 0, y = 0, w = 0, h = 0;
        const int width = texture->Width(), height = texture->Height();
        // A partial update needs storage of the same size to patch; otherwise the whole texture is
        // sent.
        bool part = !fresh && g.width == width && g.height == height &&
                    TextureAccess::ChangedSince(*texture, g.version, x, y, w, h);
        const auto& pixels = TextureAccess::Pixels(*texture);
        // The copy below indexes by width and height, so a list of another length would be read
        // out of bounds.
        if (pixels.size() == static_cast<size_t>(width) * height) {
            glBindTexture(GL_TEXTURE_2D, g.id);
            if (!part) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             nullptr);
                g.width = width;
                g.height = height;
                x = y = 0;
                w = width;
                h = height;
            }
            // Straight colour in, premultiplied colour on the GPU: filtering then keeps edges clean.
            // Only the changed rows and columns go, a strip of rows at a time.
            const int strip = std::max(1, std::min(h, 65536 / std::max(1, w)));
            for (int row = y; row < y + h; row += strip) {
                int rows = std::min(strip, y + h - row);
                scratch_.resize(static_cast<size_t>(w) * rows);
                for (int j = 0; j < rows; ++j) {
                    const Color32* src = &pixels[static_cast<size_t>(row + j) * width + x];
                    Color32* dst = &scratch_[static_cast<size_t>(j) * w];
                    for (int i = 0; i < w; ++i) {
                        Color32 p = src[i];
                        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
                        // Alpha 255 leaves the colour unchanged.
                        dst[i] = {uint8_t((p.r * p.a + 127) / 255), uint8_t((p.g * p.a + 127) / 255),
                                  uint8_t((p.b * p.a + 127) / 255), p.a};
                    }
                }
                glTexSubImage2D(GL_TEXTURE_2D, 0, x, row, w, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                                scratch_.data());
            }
        }
        g.version = texture->Version();
        TextureAccess::Uploaded(*const_cast<Texture*>(texture));
        fresh = true;
    }
    // A new record already reads Bilinear and Clamp although GL was never told, so comparing alone
    // would skip the first setup.
    if (fresh || g.filter != texture->filterMode || g.wrap != texture->wrapMode)
        ApplySampling(g.id, texture->filterMode, texture->wrapMode, g.filter, g.wrap);
    return g.id;
}

// Does nothing when the size already fits, so the contents survive. Otherwise the target is
// rebuilt and its old picture is lost. Framebuffer bindings, scissor test and stencil mask are put
// back; the clear colour, the colour mask and the active unit's texture are not.
void GlBackend::EnsureTarget(Target& t, int width, int height) {
    if (t.fbo && t.width == width && t.height == height) return;
    // Targets can be made in the middle of a pass (a render texture sampled before it is drawn).
    GLint drawFbo = 0, readFbo = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint stencilMask = 0xFF;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    FreeTarget(t);
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(t.color, FilterMode::Bilinear, WrapMode::Clamp, t.filter, t.wrap);
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error(LogText("A ", width, "x", height, " render target is incomplete on this GPU"));
    // New storage has undefined contents, so it is cleared at once, with the masks and scissor
    // opened so that the clear reaches each pixel.
    glClearColor(0, 0, 0, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFbo));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFbo));
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glStencilMask(static_cast<GLuint>(stencilMask));
}

void GlBackend::FreeTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depthStencil) glDeleteRenderbuffers(1, &t.depthStencil);
    // Back to zeros, so a second call finds nothing to free and EnsureTarget sees an empty target.
    t = {};
}

// DrawPass holds this reference while batches may add more targets; unordered_map keeps it valid
// when it grows. A resized texture gets a new target here.
GlBackend::Target& GlBackend::TargetFor(RenderTexture& texture) {
    TextureAccess::MarkCreated(texture);
    Target& t = targets_[texture.Id()];
    EnsureTarget(t, texture.Width(), texture.Height());
    return t;
}

// Both maps are searched because the id does not tell which kind of texture it was.
void GlBackend::OnTextureGone(uint64_t id) {
    if (auto it = textures_.find(id); it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    if (auto it = targets_.find(id); it != targets_.end()) {
        FreeTarget(it->second);
        targets_.erase(it);
    }
}

// Works once EndFrame has set lastScreen_. Framebuffer 0 is accepted only with a window behind it.
// Rows come bottom first, as glReadPixels delivers them, and colour is not divided by alpha.
bool GlBackend::ReadScreen(std::vector<Color32>& pixels, int& width, int& height) {
    if (!lastScreen_ || (!lastScreen_->fbo && !window_) || lastScreen_->width <= 0) return false;
    width = lastScreen_->width;
    height = lastScreen_->height;
    pixels.resize(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, lastScreen_->fbo);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return true;
}

// Fails for a texture this backend has made no target for, that is, one neither drawn into nor
// sampled yet.
bool GlBackend::ReadTexture(const RenderTexture& texture, std::vector<Color32>& pixels) {
    auto it = targets_.find(texture.Id());
    if (it == targets_.end()) return false;
    pixels.resize(static_cast<size_t>(it->second.width) * it->second.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glReadPixels(0, 0, it->second.width, it->second.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return true;
}

// Gives the size in pixels, which on a high-density display can exceed the window's size. Without
// a window the outputs are left alone.
bool GlBackend::DrawableSize(int& width, int& height) {
    if (!window_) return false;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return true;
}

// Returns null after logging when Init fails; the half-built backend is destroyed on the way out,
// which also removes it as a listener.
std::unique_ptr<RenderBackend> MakeGlBackend(SDL_Window* window) {
    auto backend = std::make_unique<GlBackend>(window);
    std::string error;
    if (!backend->Init(error)) {
        Log::Error(LogText("OpenGL renderer: ", error));
        return nullptr;
    }
    return backend;
}

}  // namespace eng

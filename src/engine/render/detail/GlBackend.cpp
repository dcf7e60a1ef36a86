/*
 * Runs one frame on the GPU: it picks where the screen is drawn, draws camera passes batch by
 * batch and brings the result to the window. BeginFrame must come first because it settles
 * direct_, which decides what ScreenTarget returns until EndFrame. Screen cameras share
 * screenCleared_, so the black clear happens at most once a frame. GL state carries over from one
 * step to the next, so the order of calls inside DrawPass matters. EndFrame leaves lastScreen_
 * pointing at the finished picture for ReadScreen.
 */
#include "engine/render/detail/GlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
void GlBackend::BeginFrame(int screenWidth, int screenHeight, const PostEffectSettings& post) {
    // Drawing straight into the window takes a window, a stencil buffer for masks and no active
    // post effect; otherwise screen_ receives the picture.
    direct_ = window_ && windowHasStencil_ && !post.Active();
    // windowTarget_ keeps fbo 0, which is the window's own framebuffer, so only its size needs
    // setting.
    windowTarget_.width = screenWidth;
    windowTarget_.height = screenHeight;
    if (!direct_) EnsureTarget(screen_, screenWidth, screenHeight);
    screenCleared_ = false;
}

// Screen parts no camera clears show black, not the last frame; most frames a full-screen camera
// clears first and this costs nothing.
void GlBackend::ClearScreenOnce() {
    if (screenCleared_) return;
    screenCleared_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenTarget().fbo);
    // glClear obeys the scissor box and the write masks, so state left by an earlier batch would
    // keep parts of the old picture.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlBackend::SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Colours are premultiplied, so the source is not scaled by alpha again:
            // half-transparent red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            // Computes source * destination + destination * (1 - alpha): black at alpha 0.5 turns
            // 0.8 into 0.4, and alpha 0 changes nothing. Destination alpha is kept.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
    }
}

// A mask writes no colour, only its own bits: the reference is 0xFF and the write mask cuts it
// down, so bits 2 stores 2 and leaves other masks' bits alone. Other items test those bits and
// write none.
void GlBackend::SetStencil(const DrawItem& item) {
    if (item.isMask) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(item.stencilBits);
        glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    if (item.maskInteraction == MaskInteraction::VisibleInsideMask) {
        glEnable(GL_STENCIL_TEST);
        // Passes where at least one of the item's bits is set. With bits 3 and a stored 2, 0
        // differs from 2 and the pixel draws; with no bits both sides are 0 and nothing draws.
        glStencilFunc(GL_NOTEQUAL, 0, item.stencilBits);
    } else if (item.maskInteraction == MaskInteraction::VisibleOutsideMask && item.stencilBits != 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, item.stencilBits);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

// A shader cannot reliably sample the texture it is drawing into, so it reads this copy. Leaves
// the source bound and the scissor test on, as DrawPass needs for the batch that follows.
void GlBackend::CopyToGrab(const Target& from) {
    EnsureTarget(grab_, from.width, from.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, grab_.fbo);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, from.width, from.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, from.fbo);
    glEnable(GL_SCISSOR_TEST);
}

int GlBackend::DrawPass(const CameraPass& pass) {
    Target& target = pass.target ? TargetFor(*pass.target) : ScreenTarget();
    const Rect& vp = pass.viewport;
    if (!pass.target) {
        bool whole = vp.x <= 0 && vp.y <= 0 && vp.width >= target.width && vp.height >= target.height;
        // This camera's own clear will cover the whole screen, so the black clear is marked done
        // and skipped.
        if (pass.clear && whole) screenCleared_ = true;
        ClearScreenOnce();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(int(vp.x), int(vp.y), int(vp.width), int(vp.height));
    glEnable(GL_SCISSOR_TEST);
    // The viewport does not limit glClear, but the scissor box does; it keeps this camera's clear
    // out of its neighbours.
    glScissor(int(vp.x), int(vp.y), int(vp.width), int(vp.height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    if (pass.clear) {
        const Color& c = pass.clearColor;
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Even a camera that keeps the picture starts with an empty stencil, or masks from an
        // earlier pass would still apply.
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const auto& items = *pass.items;
    std::vector<Batch> batches = BuildBatches(items);
    if (batches.empty()) return 0;

    // Indices in draw order, so every batch is one contiguous range.
    indices_.clear();
    itemOffsets_.resize(items.size());
    const auto& src = *pass.indices;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = *items[i];
        itemOffsets_[i] = static_cast<uint32_t>(indices_.size());
        for (uint32_t k = 0; k < item.indexCount; ++k)
            indices_.push_back(src[item.firstIndex + k] + item.firstVertex);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertices->size() * sizeof(DrawVertex)),
                 pass.vertices->data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);

    for (const Batch& b : batches) {
        const DrawItem& first = *items[b.first];
        const Material& material = *first.material;
        const ShaderSource& source = material.GetShader().Source();
        const Program& program = first.isMask ? maskProgram_ : ProgramFor(material.GetShader());
        // Copied again for each such batch, so it sees what this pass has drawn so far.
        if (source.readsScreen && !first.isMask) CopyToGrab(target);
        if (first.clipped) {
            Rect c = first.clipRect;
            glScissor(int(c.x), int(c.y), int(c.width), int(c.height));
        } else {
            glScissor(int(vp.x), int(vp.y), int(vp.width), int(vp.height));
        }
        glUseProgram(program.id);
        // Needs the program in use. It must also precede SetStencil, because sampling a new render
        // texture can reach EnsureTarget, which turns colour writes back on.
        SetUniforms(program, material, MainTextureOf(first), pass, target);
        if (program.alphaCutoff >= 0) glUniform1f(program.alphaCutoff, first.alphaCutoff);
        SetBlend(source.blend);
        SetStencil(first);
        // Offsets count indices and GL wants bytes: with six indices per item, item 2 starts at
        // index 12, byte 48.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(itemOffsets_[b.first]) * sizeof(uint32_t)));
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
    return static_cast<int>(batches.size());
}

void GlBackend::EndFrame(const PostEffectSettings& post) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    // Covers a frame in which no camera drew to the screen.
    ClearScreenOnce();
    lastScreen_ = &ScreenTarget();
    if (direct_) {
        // Already in the window.
    } else if (post.Active()) {
        Target& out = window_ ? windowTarget_ : final_;
        if (!window_) EnsureTarget(final_, screen_.width, screen_.height);
        glBindFramebuffer(GL_FRAMEBUFFER, out.fbo);
        glViewport(0, 0, out.width, out.height);
        glUseProgram(postProgram_.id);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, screen_.color);
        glUniform1i(glGetUniformLocation(postProgram_.id, "_MainTex"), 0);
        glUniform1f(glGetUniformLocation(postProgram_.id, "_Saturation"), post.saturation);
        glUniform1f(glGetUniformLocation(postProgram_.id, "_Vignette"), post.vignette);
        glUniform1f(glGetUniformLocation(postProgram_.id, "_Fringe"), post.fringe);
        glUniform4f(glGetUniformLocation(postProgram_.id, "_ScreenParams"), float(out.width),
                    float(out.height), 1.0f / out.width, 1.0f / out.height);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        lastScreen_ = &out;
    } else if (window_) {
        // A window without a stencil buffer: the picture was drawn off to the side.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, windowTarget_.width,
                          windowTarget_.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        lastScreen_ = &windowTarget_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
    // Logged once per backend, so an error that repeats does not flood the log.
    if (GLenum err = glGetError(); err != GL_NO_ERROR && !reportedGlError_) {
        reportedGlError_ = true;
        Log::Error(LogText("OpenGL reported error 0x", std::hex, err, " during a frame"));
    }
}

}  // namespace eng

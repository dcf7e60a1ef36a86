/*
 * Opens an SDL window with an OpenGL context and owns both until destruction. Open starts video,
 * then makes the window, then the context; a failure at any step undoes the earlier ones and
 * returns null. The other methods rely on the two members Open has filled.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height, bool visible,
                                         bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(LogText("SDL video could not start: ", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes while creating the window and context, so they have to be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        Log::Error(LogText("The window could not open: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(LogText("No OpenGL 3.3 core context: ", SDL_GetError()));
        SDL_DestroyWindow(w->window_);
        // Cleared because w is destroyed on this return, and its destructor would otherwise
        // destroy the window and quit video a second time.
        w->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return w;
}

GlWindow::~GlWindow() {
    // The context goes first, while the window it was made for still exists.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace eng

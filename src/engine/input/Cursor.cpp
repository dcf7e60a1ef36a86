#include "engine/input/Cursor.h"

#include <SDL.h>

#include "engine/app/Platform.h"

namespace eng {
namespace {
bool g_locked = false;
bool g_visible = true;

void Apply() {
    if (Platform::Get().Headless() || !Platform::Get().Window()) return;
    SDL_ShowCursor(g_visible && !g_locked ? SDL_ENABLE : SDL_DISABLE);
}
}  // namespace

void Cursor::SetLocked(bool locked) {
    if (g_locked == locked) return;
    g_locked = locked;
    Apply();
}
bool Cursor::Locked() { return g_locked; }

void Cursor::SetVisible(bool visible) {
    if (g_visible == visible) return;
    g_visible = visible;
    Apply();
}
bool Cursor::Visible() { return g_visible; }

}  // namespace eng

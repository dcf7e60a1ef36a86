/*
 * Keeps the wanted cursor state in file-wide variables and passes it to SDL when there is a window
 * to show it in. Lock and visibility are recorded first and then applied together. With a window,
 * a texture must first load and become an SDL cursor; only then does it replace the one in
 * g_cursor and get recorded by name and hot spot.
 */
#include "engine/input/Cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Platform.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
bool g_locked = false;
bool g_visible = true;
std::string g_texture;
Vec2 g_hotSpot;
SDL_Cursor* g_cursor = nullptr;

bool Live() {
    return !Platform::Get().Headless() && Platform::Get().Window();
}

void Apply() {
    if (!Live()) return;
    // Both flags must allow it: unlocking a cursor that SetVisible has hidden leaves it hidden.
    SDL_ShowCursor(g_visible && !g_locked ? SDL_ENABLE : SDL_DISABLE);
}

void FreeCursor() {
    if (!g_cursor) return;
    // Switches away first, so the cursor being freed is not the one in use.
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(g_cursor);
    g_cursor = nullptr;
}
}  // namespace

void Cursor::SetLocked(bool locked) {
    if (g_locked == locked) return;
    g_locked = locked;
    Apply();
}
bool Cursor::Locked() {
    return g_locked;
}

void Cursor::SetVisible(bool visible) {
    if (g_visible == visible) return;
    g_visible = visible;
    Apply();
}
bool Cursor::Visible() {
    return g_visible;
}

void Cursor::SetTexture(std::string_view name, Vec2 hotSpot) {
    if (g_texture == name && g_hotSpot.x == hotSpot.x && g_hotSpot.y == hotSpot.y) return;
    if (!Live()) {
        g_texture = std::string(name);
        g_hotSpot = hotSpot;
        return;
    }
    std::string path;
    SDL_Surface* image = nullptr;
    for (const char* ext : {".png", ".svg"}) {
        path = AssetPath("Sprites/Cursors/" + std::string(name) + ext);
        if ((image = IMG_Load(path.c_str()))) break;
    }
    if (!image) {
        Log::Warning(LogText("Cursor: no image \"", name, "\" under Sprites/Cursors/ (", IMG_GetError(),
                             "); keeping the system cursor"));
        return;
    }
    SDL_Cursor* c = SDL_CreateColorCursor(image, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    // The surface is not needed past this point, so it is freed whether or not the cursor was
    // made.
    SDL_FreeSurface(image);
    if (!c) {
        // Holds the last path warned about, so repeated calls with the same failing image log
        // once.
        static std::string warned;
        if (warned == path) return;
        warned = path;
        Log::Warning(LogText("Cursor: SDL could not make a cursor of \"", path, "\" (", SDL_GetError(), ")"));
        return;
    }
    // Must come before the assignment, as it frees whatever g_cursor holds.
    FreeCursor();
    g_cursor = c;
    SDL_SetCursor(c);
    g_texture = std::string(name);
    g_hotSpot = hotSpot;
}

void Cursor::RestoreSystemCursor() {
    g_texture.clear();
    g_hotSpot = {};
    if (Live()) FreeCursor();
}

const std::string& Cursor::TextureName() {
    return g_texture;
}
Vec2 Cursor::HotSpot() {
    return g_hotSpot;
}

}  // namespace eng

/*
 * Keeps the open SDL controllers and raw joysticks in devices_ and copies their current state out
 * on each poll. The constructor starts SDL's controller subsystem and then adds the mapping file;
 * when the start fails, started_ stays false and Poll appends nothing. Poll refreshes SDL, drops
 * detached devices, opens new ones and reads them all, in that order. A device with a controller
 * handle borrows its joystick pointer from it, while a raw joystick owns its handle, and this
 * decides how each is closed and read.
 */
#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"

namespace eng::input {
namespace {
// Sint16 reaches -32768, which divided by 32767 falls just below -1, so the clamp is needed for
// that end; 32767 gives exactly 1.
float AxisValue(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

ControllerKind KindOfController(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return ControllerKind::PS;
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return ControllerKind::XBOX;
        default:
            return ControllerKind::Other;
    }
}

// The file is optional: with none there, SDL's own mappings are used and nothing is logged. The
// error_code overload keeps a failed file check from throwing. This runs before the first Poll
// because a device is sorted into controller or raw joystick once, when it is opened.
void LoadMappingDatabase() {
    std::string path = AssetPath("Input/gamecontrollerdb.txt");
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return;
    int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    if (added < 0)
        Log::Warning(LogText("Controller mappings in ", path, " could not be read: ", SDL_GetError()));
    else
        Log::Info(LogText("Loaded ", added, " controller mappings from ", path));
}
}  // namespace

SdlGamepads::SdlGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(LogText("Gamepads are off: SDL's controller support did not start: ", SDL_GetError()));
        return;
    }
    started_ = true;
    LoadMappingDatabase();
}

SdlGamepads::~SdlGamepads() {
    // After SDL_Quit the handles are gone already (the app shell quits SDL before the engine ends).
    if (!started_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (Device& d : devices_) {
        // Closing the controller also releases the joystick it lent, so just one of the two
        // handles is closed.
        if (d.controller)
            SDL_GameControllerClose(d.controller);
        else
            SDL_JoystickClose(d.joystick);
    }
    // Balances the SDL_InitSubSystem call in the constructor, and comes after the closes because
    // the handles need the subsystem.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Poll(std::vector<Gamepad>& out) {
    if (!started_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // Refreshes SDL's device state here, so the attachment checks and reads below don't depend on
    // an event loop having run.
    SDL_GameControllerUpdate();
    // The name is logged and the handle closed before the entry goes. The remaining devices keep
    // their order, and a pad plugged in again is appended at the end as a new one.
    std::erase_if(devices_, [](Device& d) {
        if (SDL_JoystickGetAttached(d.joystick)) return false;
        Log::Info(LogText("Gamepad disconnected: \"", d.state.name, "\""));
        if (d.controller)
            SDL_GameControllerClose(d.controller);
        else
            SDL_JoystickClose(d.joystick);
        return true;
    });
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        // The index i shifts as devices come and go, whereas the instance id stays with a device
        // while it is connected, so known devices are matched by id. A negative id means the
        // lookup failed.
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (id < 0 ||
            std::any_of(devices_.begin(), devices_.end(), [id](const Device& d) { return d.id == id; }))
            continue;
        Device d{id, nullptr, nullptr, {}};
        if (SDL_IsGameController(i)) {
            d.controller = SDL_GameControllerOpen(i);
            if (d.controller) d.joystick = SDL_GameControllerGetJoystick(d.controller);
        } else {
            d.joystick = SDL_JoystickOpen(i);
        }
        // A failed open on either path leaves joystick null. The device isn't stored, so the next
        // Poll tries it again.
        if (!d.joystick) {
            Log::Warning(LogText("Joystick ", i, " could not be opened: ", SDL_GetError()));
            continue;
        }
        const char* name = d.controller ? SDL_GameControllerName(d.controller) : SDL_JoystickName(d.joystick);
        d.state.id = static_cast<int>(id);
        // SDL may return null for the name, and a std::string must not be built from null. The
        // kind of a raw joystick is taken from this name, so it has to be set first.
        d.state.name = name ? name : "";
        d.state.standard = d.controller != nullptr;
        d.state.kind =
            d.controller ? KindOfController(d.controller) : ControllerKindFromNameLength(d.state.name);
        Log::Info(LogText("Gamepad connected: \"", d.state.name, "\" (", ControllerKindName(d.state.kind),
                          d.controller ? ")" : ", raw joystick)"));
        devices_.push_back(std::move(d));
    }
    for (Device& d : devices_) {
        Read(d);
        out.push_back(d.state);
    }
}

// Fills pad and padAxes for a controller, or buttons and axes for a raw joystick; the other pair
// is left untouched.
void SdlGamepads::Read(Device& d) {
    Gamepad& g = d.state;
    if (d.controller) {
        for (int b = 0; b < kPadButtons; ++b)
            g.pad[b] =
                SDL_GameControllerGetButton(d.controller, static_cast<SDL_GameControllerButton>(b)) != 0;
        // Loop indices are cast straight to SDL's enums, so the arrays follow SDL's order. Signs
        // are SDL's too: stick y is positive downwards, unlike the hats below.
        for (int a = 0; a < kPadAxes; ++a)
            g.padAxes[a] =
                AxisValue(SDL_GameControllerGetAxis(d.controller, static_cast<SDL_GameControllerAxis>(a)));
        return;
    }
    // A raw joystick keeps its own numbering: buttons as they come, then its axes, then each hat
    // as two more axes (x right, y up).
    int buttons = std::min(SDL_JoystickNumButtons(d.joystick), kJoystickButtons);
    for (int b = 0; b < buttons; ++b) g.buttons[b] = SDL_JoystickGetButton(d.joystick, b) != 0;
    int n = 0;
    for (int a = 0; a < SDL_JoystickNumAxes(d.joystick) && n < kJoystickAxes; ++a)
        g.axes[n++] = AxisValue(SDL_JoystickGetAxis(d.joystick, a));
    // A hat is stored only when both its slots fit. With 6 axes, the first hat takes slots 6 and 7
    // if there is room.
    for (int h = 0; h < SDL_JoystickNumHats(d.joystick) && n + 1 < kJoystickAxes; ++h) {
        Uint8 hat = SDL_JoystickGetHat(d.joystick, h);
        // Each direction is a bit, so a diagonal sets two: up and right together give 1 and 1, a
        // centred hat 0 and 0.
        g.axes[n++] = (hat & SDL_HAT_RIGHT ? 1.0f : 0.0f) - (hat & SDL_HAT_LEFT ? 1.0f : 0.0f);
        g.axes[n++] = (hat & SDL_HAT_UP ? 1.0f : 0.0f) - (hat & SDL_HAT_DOWN ? 1.0f : 0.0f);
    }
}

}  // namespace eng::input

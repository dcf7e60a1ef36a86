/*
 * Collects input events from SDL, direct pushes and scripts, and turns them into one state per
 * frame. Live and pushed events wait in the pending list and script entries in a list sorted by
 * frame; BeginFrame drains both through Apply, then rebuilds the pad list and tells window
 * listeners. The readers therefore see nothing of a pushed event until the next BeginFrame. Held
 * state carries over between frames, while the down and up flags, typed text, wheel and window
 * events are wiped at the start of each one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/Platform.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/input/InputImpl.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInput.h"

namespace eng {

// Leaves engine_ null and reads no file, so the bindings are the built-in ones that Impl starts
// with.
Input::Input() : impl_(std::make_unique<Impl>()) {}

Input::Input(Engine& engine, bool liveDevices) : engine_(&engine), impl_(std::make_unique<Impl>()) {
    // The result is not needed: on failure the config keeps the defaults already in Impl.
    LoadConfig(AssetPath("Input/InputConfig.json"));
    if (!liveDevices) return;
    impl_->sdlPads = std::make_unique<input::SdlGamepads>();
    // The callback only appends to the pending list, so an SDL event arriving in mid-frame cannot
    // change what readers see in that frame.
    impl_->platformListener = Platform::Get().AddEventListener([this](const SDL_Event& e) {
        // Without a window both sizes equal the screen size, which makes the scale 1. With one
        // they can differ: on a high-density display a 1280x720 window may have a 2560x1440
        // drawable, and SDL reports the mouse in window units.
        input::PointerSpace space{screenW_, screenH_, screenW_, screenH_};
        if (SDL_Window* window = Platform::Get().Window()) {
            SDL_GetWindowSize(window, &space.windowW, &space.windowH);
            SDL_GL_GetDrawableSize(window, &space.pixelW, &space.pixelH);
        }
        input::TranslateSdlEvent(e, space, impl_->pending);
    });
}

Input::~Input() {
    // The callback captured this, so it has to be unregistered before the object goes. An id of 0
    // means that no listener was added.
    if (impl_->platformListener) Platform::Get().RemoveEventListener(impl_->platformListener);
}

Input* Input::AddTo(Engine& engine, bool liveDevices) {
    // An input system that is already there is returned as it is, and liveDevices is then ignored.
    if (auto* existing = engine.GetSystem<Input>()) return existing;
    return engine.AddSystem<Input>(engine, liveDevices);
}

const Input& Input::Get() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* input = engine->GetSystem<Input>()) return *input;
    static const Input idle;
    return idle;
}

// Lookups by name use the new bindings at once, but pads mapped earlier in the frame keep their
// old numbering until the next RefreshPads.
bool Input::LoadConfig(const std::string& path) {
    return input::LoadInputConfig(path, impl_->config);
}

void Input::Push(InputEvent event) {
    impl_->pending.push_back(std::move(event));
}

void Input::PlayScript(std::vector<ScriptedInput> script) {
    // Frames already run are gone; the rest joins what is still queued.
    long first = frame_ + 1;
    // During frame 4 the first usable frame is 5, so entries for frame 4 or earlier are dropped.
    // Before the first BeginFrame frame_ is -1, and frame 0 can still be scripted.
    std::erase_if(script, [first](const ScriptedInput& s) { return s.frame < first; });
    // Entries before scriptNext have had their events moved out by BeginFrame, so only the tail
    // may be kept.
    std::vector<ScriptedInput> rest(impl_->script.begin() + static_cast<long>(impl_->scriptNext),
                                    impl_->script.end());
    rest.insert(rest.end(), std::make_move_iterator(script.begin()), std::make_move_iterator(script.end()));
    // The sort must be stable: events of one frame keep their written order, such as a press
    // before its release, and those queued earlier run before the newly added ones.
    std::stable_sort(rest.begin(), rest.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    impl_->script = std::move(rest);
    impl_->scriptNext = 0;
}

bool Input::PlayScriptText(std::string_view text, std::string_view sourceName) {
    bool ok = true;
    // Whatever the parser returns is queued, even when it sets ok to false.
    PlayScript(input::ParseInputScript(text, sourceName, ok));
    return ok;
}

bool Input::PlayScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error(LogText("Input script ", path, " could not be opened; no input will be replayed"));
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return PlayScriptText(text.str(), path);
}

void Input::SetScreenSize(int width, int height) {
    // At least 1 in each direction, so a zero or negative size is stored as 1.
    screenW_ = std::max(width, 1);
    screenH_ = std::max(height, 1);
}

int Input::AddWindowListener(WindowListener listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
    int id = impl_->nextListenerId++;
    impl_->windowListeners.emplace_back(id, std::move(listener));
    return id;
}

void Input::RemoveWindowListener(int id) {
    std::erase_if(impl_->windowListeners, [id](auto& p) { return p.first == id; });
}

void Input::BeginFrame() {
    ++frame_;
    keysDown_.fill(false);
    keysUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    typed_.clear();
    wheel_ = {};
    windowEvents_.clear();
    // A lifted finger stays in the list as Ended for the rest of its frame and is removed here, at
    // the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (impl_->sdlPads) {
        if (SDL_Window* window = Platform::Get().Window()) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            // A drawable of zero size keeps the last known size. This runs before the events, so a
            // Resize event applied below overrides it for this frame.
            if (w > 0 && h > 0) SetScreenSize(w, h);
        }
    }

    std::vector<InputEvent> events = std::move(impl_->pending);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
    // events are pushed.
    impl_->pending.clear();
    auto& script = impl_->script;
    // Script events follow the pushed ones of the same frame. The list is sorted, so the loop can
    // stop at the first entry that belongs to a later frame.
    while (impl_->scriptNext < script.size() && script[impl_->scriptNext].frame <= frame_)
        events.push_back(std::move(script[impl_->scriptNext++].event));
    for (const InputEvent& e : events) Apply(e);
    // Has to follow the events, so that scripted pad changes show in the same frame.
    RefreshPads();

    if (!windowEvents_.empty()) {
        // Iterates over a copy because a listener may add or remove listeners while it runs. One
        // removed during this loop is still called for the remaining events of the frame.
        auto listeners = impl_->windowListeners;
        for (const WindowEvent& w : windowEvents_)
            for (auto& [id, fn] : listeners) fn(w);
    }
}

// Sets a flag only on a real change, so a second press of a held button gives no new down edge. A
// press and release within one frame leave both the down and up flags set and the button not held.
// Buttons out of range are ignored.
void Input::ApplyMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    if (down && !mouseHeld_[button]) {
        mouseHeld_[button] = true;
        mouseDown_[button] = true;
    } else if (!down && mouseHeld_[button]) {
        mouseHeld_[button] = false;
        mouseUp_[button] = true;
    }
}

void Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // Skips Ended touches, so an id that is lifted and reused within one frame starts a new entry
    // instead of reviving the old one.
    auto liveTouch = [this](int64_t id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
        return nullptr;
    };
    auto scriptedPad = [this](int64_t id) -> Gamepad* {
        for (Gamepad& p : impl_->scriptedPads)
            if (p.id == id) return &p;
        Log::Warning(LogText("Input for pad ", id, ", which is not connected, was dropped"));
        return nullptr;
    };
    const auto k = static_cast<size_t>(e.key);
    switch (e.type) {
        case T::KeyDown:
            // Repeated KeyDown events for a held key are ignored, so GetKeyDown is true only in
            // the frame of the first press.
            if (e.key != Key::None && !keys_[k]) keys_[k] = keysDown_[k] = true;
            break;
        case T::KeyUp:
            if (e.key != Key::None && keys_[k]) {
                keys_[k] = false;
                keysUp_[k] = true;
            }
            break;
        case T::Text:
            typed_ += e.text;
            break;
        case T::MouseMove:
            mouse_ = e.position;
            break;
        case T::MouseDown:
            ApplyMouseButton(static_cast<int>(e.id), true);
            break;
        case T::MouseUp:
            ApplyMouseButton(static_cast<int>(e.id), false);
            break;
        case T::Wheel:
            wheel_ += e.position;
            break;
        case T::FingerDown:
            if (liveTouch(e.id)) break;
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
            // The first finger down also stands for mouse button 0, as on a phone.
            if (!hasPrimaryFinger_) {
                hasPrimaryFinger_ = true;
                primaryFinger_ = e.id;
                mouse_ = e.position;
                ApplyMouseButton(0, true);
            }
            break;
        case T::FingerMove:
        case T::FingerUp: {
            Touch* t = liveTouch(e.id);
            if (!t) break;
            // Moves add up over the frame: from x = 10 to 14 and then to 20 gives a delta of 10. A
            // new touch stays Began through its moves, but a lift turns it to Ended.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (e.type == T::FingerUp)
                t->phase = TouchPhase::Ended;
            else if (t->phase != TouchPhase::Began)
                t->phase = TouchPhase::Moved;
            if (hasPrimaryFinger_ && primaryFinger_ == e.id) {
                mouse_ = e.position;
                if (e.type == T::FingerUp) {
                    // Fingers still down do not take over as the mouse; the next one to touch
                    // does.
                    hasPrimaryFinger_ = false;
                    ApplyMouseButton(0, false);
                }
            }
            break;
        }
        case T::PadConnect: {
            // Connecting an id again replaces the pad, and with it any controls that were set.
            std::erase_if(impl_->scriptedPads, [&](const Gamepad& p) { return p.id == e.id; });
            Gamepad pad;
            pad.id = static_cast<int>(e.id);
            pad.name = e.text;
            pad.kind = e.kind;
            impl_->scriptedPads.push_back(std::move(pad));
            break;
        }
        case T::PadDisconnect:
            std::erase_if(impl_->scriptedPads, [&](const Gamepad& p) { return p.id == e.id; });
            break;
        case T::PadButtonChange:
            // Writes the standard control; the numbered buttons are filled in later by
            // RefreshPads. Exactly 0.5 counts as released.
            if (Gamepad* p = scriptedPad(e.id); p && e.control >= 0 && e.control < kPadButtons)
                p->pad[e.control] = e.value > 0.5f;
            break;
        case T::PadAxisChange:
            if (Gamepad* p = scriptedPad(e.id); p && e.control >= 0 && e.control < kPadAxes)
                p->padAxes[e.control] = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case T::FocusGained:
        case T::FocusLost:
            focused_ = e.type == T::FocusGained;
            windowEvents_.push_back(
                {focused_ ? WindowEvent::Type::FocusGained : WindowEvent::Type::FocusLost});
            break;
        case T::Close:
            windowEvents_.push_back({WindowEvent::Type::CloseRequested});
            // As the window's close button does: the frame runs to its end, then the loop stops.
            if (engine_) engine_->RequestQuit();
            break;
        case T::Resize:
            SetScreenSize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
            // Reports the size after clamping, so a resize to 0x0 is announced as 1x1.
            windowEvents_.push_back({WindowEvent::Type::Resized, screenW_, screenH_});
            break;
    }
}

// Keeps last frame's pads for PadButtonEdge to compare with, so a scripted button pressed and
// released within one frame shows no edge, unlike a key. Live pads come before scripted ones, and
// this order gives the K in "joystick K button N". Mapping is done on the copies in pads_, not on
// scriptedPads.
void Input::RefreshPads() {
    previousPads_ = std::move(pads_);
    pads_.clear();
    if (impl_->sdlPads) impl_->sdlPads->Poll(pads_);
    pads_.insert(pads_.end(), impl_->scriptedPads.begin(), impl_->scriptedPads.end());
    for (Gamepad& p : pads_)
        if (p.standard) input::MapStandardPad(impl_->config.Layout(p.kind), p);
}

}  // namespace eng

#pragma once
// A headless world for menu code: the behaviour world's camera (10 units either side, 5 above and
// below), scripted input, pointer events, the sound players, and the menu cursor's statics at
// their start-up values.
#include <initializer_list>

#include "BehaviourWorld.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/StateResets.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"

class MenuWorld : public BehaviourWorld {
  protected:
    MenuWorld() {
        Defaults();
        input = eng::Input::AddTo(world.GetEngine());
        input->SetScreenSize(800, 400);
        pointer = eng::PointerEvents::AddTo(world.GetEngine());
        audio = &AddSoundPlayers(world.GetEngine());
    }
    ~MenuWorld() override { Defaults(); }

    static void Defaults() {
        eng::StateResets::ResetAll();
        eng::Cursor::RestoreSystemCursor();
        eng::Cursor::SetLocked(false);
    }

    // Pushes events and runs one frame in which they are the input.
    void Frame(std::initializer_list<eng::InputEvent> events = {}) {
        for (const auto& e : events) input->Push(e);
        world.Step();
    }
    void SetKey(eng::Key key, bool down) {
        Frame({down ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key)});
    }
    // A world-space control at a point.
    GamepadSelectable* Control(const char* name, eng::Vec2 at, float radius = 1, bool first = false) {
        eng::Object* o = world.Create(name);
        o->SetActive(false);
        o->SetPosition({at.x, at.y, 0});
        auto* s = o->AddBehaviour<GamepadSelectable>();
        s->radius = radius;
        s->firstSelection = first;
        o->SetActive(true);
        return s;
    }
    static GamepadSelectionController& Cursor() { return GamepadSelectionController::instance(); }
    static GamepadSelectable* Selected() { return Cursor().currentSelection.Get(); }

    eng::Input* input = nullptr;
    eng::PointerEvents* pointer = nullptr;
    eng::AudioSystem* audio = nullptr;
};

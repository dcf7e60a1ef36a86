// "IntroCutscene" until the story's intro is part of the game: it says so, and the action button
// takes the new duck on to its first steps in the overworld.
#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "engine/core/TypeRegistry.h"
#include "profile/Transition.h"

namespace {
class OnToTheWorld : public eng::Behaviour {
    ENG_BEHAVIOUR(OnToTheWorld)
  public:
    void Update() override {
        if (Input2::actionDown()) Transition::ToScene("Overworld");
    }
};

void BuildIntroCutscene(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.13f, 0.12f, 0.2f, 1});
    kit::Label(screen.canvas, "Not Built", "The intro cutscene is not built yet.", 64, {0, 60}, {1500, 120},
               eng::Color::White());
    kit::Label(screen.canvas, "Hint", "Press the action button to waddle out into the world.", 40, {0, -60},
               {1500, 80}, palette::frost);
    e.CreateObject("On To The World")->AddBehaviour<OnToTheWorld>();
}
}  // namespace

ENG_REGISTER(OnToTheWorld, void, nullptr)
ENG_SCENE("IntroCutscene", -1, BuildIntroCutscene)

// "IntroCutscene" until the story's intro is part of the game: it says so, and the action button
// takes the new duck on to its first steps in the overworld.
#include "core/input/Input2.h"
#include "engine/core/TypeRegistry.h"
#include "profile/TitleUi.h"
#include "profile/Transition.h"

using namespace titleui;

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
    Label(e, screen.canvas, "Not Built", 0, 60, 1500, 120, "The intro cutscene is not built yet.", 64,
          eng::Color::White());
    Label(e, screen.canvas, "Hint", 0, -60, 1500, 80, "Press the action button to waddle out into the world.",
          40, {0.8f, 0.78f, 0.9f, 1});
    e.CreateObject("On To The World")->AddBehaviour<OnToTheWorld>();
}
}  // namespace

ENG_REGISTER(OnToTheWorld, void, nullptr)
ENG_SCENE("IntroCutscene", -1, BuildIntroCutscene)

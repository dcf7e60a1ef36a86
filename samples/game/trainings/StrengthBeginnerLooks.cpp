// Look-at scenes for Strength Beginner: the gym played by the keyboard bot the tests use, at the
// first stage and at the car stage with spike balls; after half a minute the bot starts missing, so a
// run can be watched from its start to its results.
#include "../tests/trainings/strength/StrengthBot.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"

namespace {
// Starts the run after the instructions and plays it; it rides on the scene's camera object.
class StrengthAutoplay : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthAutoplay)
  public:
    void Update() override {
        auto* input = GetObject().GetEngine().GetSystem<eng::Input>();
        if (!input) return;
        eng::Input& in = *input;
        bot.input = input;
        waited += eng::Time::unscaledDeltaTime();
        if (!started && waited > 0.7f) {
            started = true;
            in.Push(eng::InputEvent::KeyDown(eng::Key::Space));
            in.Push(eng::InputEvent::KeyUp(eng::Key::Space));
            return;
        }
        StrengthVavoMovement* duck = StrengthVavoMovement::instance.Get();
        // After half a minute it tires and lets every other piece go, so the run reaches its results.
        bot.missEvery = TrainingGame::GetTimePlayed() > 30 ? 2 : 0;
        if (started && duck && eng::Time::timeScale() >= 0.5f && !TrayPosition::gameOver)
            bot.Play(GetObject().GetEngine(), *duck);
        else
            bot.Release();
    }

  private:
    StrengthBot bot;
    float waited = 0;
    bool started = false;
};

void BuildAutoplay(eng::Engine& e, int level) {
    SaveData::currentSaveProfile.stats.SetLevels(level);
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.62f, 0.85f, 0.96f, 1});
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e, "Strength Beginner");
    BuildStrengthBeginnerWorld(e, screen, &frame->GetObject());
    e.CreateObject("Autoplay")->AddBehaviour<StrengthAutoplay>();
}
}  // namespace

ENG_REGISTER(StrengthAutoplay, void, nullptr)
ENG_SCENE("Strength Beginner Autoplay", -1, [](eng::Engine& e) { BuildAutoplay(e, 0); })
ENG_SCENE("Strength Beginner Stage 4", -1, [](eng::Engine& e) { BuildAutoplay(e, 45); })

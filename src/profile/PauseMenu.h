#pragma once
// The pause menu that trainings, races, battles and the side games share, and the behaviour that
// opens it from the menu button. Paused means a time scale of 0; the menu runs on real time.
#include <string>
#include <vector>

#include "core/tween/MultiAnimate.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UI.h"

class PauseMenu : public eng::Behaviour {
    ENG_BEHAVIOUR(PauseMenu)
  public:
    static constexpr const char* kTemplate = "PauseMenu";
    static constexpr float kCloseSeconds = 0.2f;

    std::vector<eng::Ref<MultiAnimate>> animations;  // the panels that slide away on closing
    eng::Ref<eng::Image> blur;
    eng::Ref<eng::Text> bottomButtonLabel;  // the quit button's caption
    eng::Ref<eng::Canvas> canvas;

    // A menu from the template; time stops at once. Null (logged) without the template.
    static PauseMenu* Create();
    // Where quitting the loaded scene leads, applying the rules' side effects on the way
    // (XP saved for a training, the boss reset, the tournament round played again).
    static std::string QuitDestination(const std::string& loadedScene);
    static bool IsSideGame(const std::string& scene) { return scene == "Archery" || scene == "CloudBounce"; }

    void Continue();
    void Quit();

    void Start() override;
    // The menu button or back again resumes, from the frame after the menu opened.
    void Update() override;

  private:
    eng::Routine CloseAfterDelay();
    bool closing_ = false;
    bool opened_ = false;
};

// Placed in a scene: the menu button (or an unplugged controller) pauses while time runs.
class PauseUI : public eng::Behaviour {
    ENG_BEHAVIOUR(PauseUI)
  public:
    // A notice showing is closed instead; otherwise one menu opens while time runs.
    static void Pause();
    void Update() override;
};

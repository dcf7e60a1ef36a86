#pragma once
// Escape asks before the game quits, outside the overworld and the intro, while time runs and no
// scene change is under way. The listener outlives scene loads; the dialog stops time while open.
#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/ui/UI.h"

class QuitListener : public eng::Behaviour {
    ENG_BEHAVIOUR(QuitListener)
  public:
    static constexpr const char* kTemplate = "QuitConfirmation";
    eng::TemplateRef confirmationTemplate{kTemplate};
    eng::ObjectRef confirmation;  // the open dialog, if any

    static bool IgnoresScene(const std::string& scene) {
        return scene == "Overworld" || scene == "IntroCutscene";
    }

    // The game's one listener, made as the game starts (tests that boot by hand call it too).
    static void StartListening(eng::Engine& engine);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    bool keeper_ = false;
    static inline int keepers_ = 0;
};

class QuitConfirmation : public eng::Behaviour {
    ENG_BEHAVIOUR(QuitConfirmation)
  public:
    UIAnimationGroup animationGroup;
    eng::Ref<eng::Canvas> canvas;
    float prevTimeScale = 1;

    void Yes();
    void No();
    void Okay();

    void Start() override;
    // Back (Escape again, or the pad's B) stays in the game.
    void Update() override;

  private:
    void SlideOutThen(float timeScale);
    bool leaving_ = false;
    bool opened_ = false;
};

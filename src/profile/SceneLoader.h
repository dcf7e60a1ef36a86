#pragma once
// An older scene loader kept for scenes that still hold one: on the boot scene it moves on to
// `sceneName` after `timeToWait` seconds, and its two methods suit buttons. None of its loads goes
// through Transition: no wipe, no save, no time stamp.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class SceneLoader : public eng::Behaviour {
    ENG_BEHAVIOUR(SceneLoader)
  public:
    static constexpr const char* kSplashScene = "Splash Scene";
    static constexpr const char* kStartScene = "Start Scene";

    std::string sceneName;
    float timeToWait = 0;  // seconds of scaled time
    std::string currentSceneName;

    void LoadStartScreen();
    void LoadSelectedScene(std::string scene);

    void Start() override;

  private:
    eng::Routine WaitAndLoad(std::string scene, float seconds);
};

/*
 * Switches scenes directly through the engine, either at once or, when Start finds the splash
 * scene active, after a wait run as a routine.
 */
#include "profile/SceneLoader.h"

void SceneLoader::Start() {
    if (GetEngine().ActiveSceneName() == kSplashScene) StartRoutine(WaitAndLoad(sceneName, timeToWait));
}

// The scene name is taken by value, so the coroutine keeps its own copy across the wait even if
// the field changes.
eng::Routine SceneLoader::WaitAndLoad(std::string scene, float seconds) {
    eng::WaitSeconds wait{seconds};
    co_await wait;
    GetEngine().LoadScene(scene);
}

void SceneLoader::LoadStartScreen() {
    GetEngine().LoadScene(kStartScene);
}

void SceneLoader::LoadSelectedScene(std::string scene) {
    GetEngine().LoadScene(scene);
}

ENG_REGISTER(SceneLoader, void, [](eng::TypeBuilder<SceneLoader>& t) {
    t.Field("sceneName", &SceneLoader::sceneName)
        .Field("timeToWait", &SceneLoader::timeToWait)
        .Field("currentSceneName", &SceneLoader::currentSceneName)
        .Method("LoadStartScreen", &SceneLoader::LoadStartScreen)
        .Method("LoadSelectedScene", &SceneLoader::LoadSelectedScene);
})

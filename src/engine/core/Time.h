#pragma once
// Frame time as the game sees it. Read through eng::Time::... (the running engine's clock).
#include <cstdint>

namespace eng {

struct TimeState {
    float deltaTime = 0;          // scaled, of this frame (the fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start, advanced per frame
    double realtimeSinceStartup = 0;
    double sceneLoadTime = 0;     // scaled time at the last scene load
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never advances scaled time past this
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static uint64_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The game treats a time scale below one half as paused.
    static bool Paused() { return timeScale() < 0.5f; }
};

}  // namespace eng

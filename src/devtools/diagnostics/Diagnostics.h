#pragma once
// Developer instruments (developer builds only), shown on the "DebugDiagnostics" page: which named
// axes and buttons a connected controller moves, a frame counter in the top-right corner, and a
// log-only model of the music switcher with its global and advert mutes.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"

namespace eng {
class Text;
}

class DetectUnknownControllerMappings : public eng::Behaviour {
    ENG_BEHAVIOUR(DetectUnknownControllerMappings)
  public:
    static constexpr int kAxes = 28, kButtons = 20;
    std::array<eng::Ref<eng::Text>, kAxes> axisValues;       // "Axis 1" .. "Axis 28"
    std::array<eng::Ref<eng::Text>, kButtons> buttonValues;  // joystick buttons 0 .. 19

    static std::string AxisWord(float value);  // "positive", "negative" or ""
    void Update() override;
};

class FrameCounter : public eng::Behaviour {
    ENG_BEHAVIOUR(FrameCounter)
  public:
    static inline int fontSize = 24;
    int frameCount = 0;
    int safeZone = 0;  // pixels kept free at the right edge
    eng::ObjectRef box;
    eng::Ref<eng::Text> label;

    static int SafeZoneFor(int screenWidth) {
        return static_cast<int>(static_cast<float>(screenWidth) * 0.05f);
    }
    // The box's width at a screen width: 200 less the safe zone.
    static int BoxWidthFor(int screenWidth) { return 200 - SafeZoneFor(screenWidth); }

    void Start() override;
    void Update() override;
};

// Play and Stop only write "Playing <song>" and "Stopping <song>" to the developer log.
class MusicTest : public eng::Behaviour {
    ENG_BEHAVIOUR(MusicTest)
  public:
    bool globalMute = false;
    bool adMute = false;
    std::string currentSong = "none";

    void ChangeSong(const std::string& songName);
    void GlobalMute(bool mute);
    void AdMute(bool mute);

  private:
    static void Play(const std::string& song);
    static void Stop(const std::string& song);
};

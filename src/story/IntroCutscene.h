#pragma once
// The intro of a new game: the television report, the duck's wish, Mum's refusal, the fall, the
// second report and the bundle, played by a timeline. F plays it ten times as fast and the held
// action three times, with a fast-forward mark; its end cue wipes to the Nest.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Text;
class TimelinePlayer;
}  // namespace eng
class VavoGraphics;

class IntroCutscene : public eng::Behaviour {
    ENG_BEHAVIOUR(IntroCutscene)
  public:
    struct Line {
        std::string speaker, text;
    };
    static const std::vector<Line>& Lines();
    // The speaker's colour: the reporter yellow, Devevu green, everyone else pink.
    static eng::Color SpeakerColour(const std::string& label);

    float speedMultiplier = 1;
    eng::TimelinePlayer* playableDirector = nullptr;
    eng::Object* fastForward = nullptr;
    eng::Text* subtitleName = nullptr;
    eng::Text* subtitleText = nullptr;
    eng::Object* subtitles = nullptr;
    VavoGraphics* vavo = nullptr;  // the player's duck
    VavoGraphics* mum = nullptr;
    int shakes = 0;

    // Timeline cues.
    void Shake();
    void CutsceneOver();
    void Subtitle(int line);  // -1 hides the panel
    void DuckPose(std::string state);
    void DuckFace(int direction);
    void MumFace(int direction);
    void DuckHurt();
    void DuckHappy();

    void Start() override;
    void Update() override;
};

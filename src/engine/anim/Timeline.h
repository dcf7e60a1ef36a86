#pragma once
// Cutscene timelines: JSON assets (Timelines/**/*.timeline.json) with tracks that switch objects on
// and off, move them, change their sprites, play sounds and call the game's code by name at cues.
//
//   { "name": "Intro", "duration": 20, "wrap": "none",
//     "tracks": [
//       { "type": "activation", "target": "Tv", "clips": [[0, 5], [8, 10]], "after": "inactive" },
//       { "type": "transform", "target": "Camera", "curves": [ { "property": "position", "keys": [[0, [0,
//       0]], [4, [5, 0]]] } ] }, { "type": "sprite", "target": "Tv/Screen", "keys": [[0, "tv_a"], [0.5,
//       "tv_b"]] }, { "type": "curves", "target": "Logo", "curves": [ { "property": "color.a", "keys": [[0,
//       0], [1, 1]] } ] }, { "type": "sound", "cues": [ { "time": 2, "sound": "Crowd", "volume": 0.8 }, {
//       "time": 9, "stop": "Crowd" } ] }, { "type": "signal", "target": "Director", "cues": [ { "time": 12,
//       "method": "Shake" }, { "time": 20, "method": "CutsceneOver" } ] } ] }
//
// Targets are paths below the player's object, else scene objects by name or path (inactive ones
// too); Bind() names one directly. "wrap": "none" stops at the end (done), "hold" keeps the last
// frame (done), "loop" starts over. "after" on activation tracks: "leave" (default), "active",
// "inactive" or "revert" (as before playing).
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

struct TimelineTrack {
    enum class Kind : uint8_t { Activation, Curves, Sound, Signal };
    enum class After : uint8_t { Leave, Active, Inactive, Revert };
    struct Span {
        double start, end;
    };
    struct Cue {
        double time;
        std::string name;  // sound or method
        bool stop = false;
        float volume = 1, pitch = 1;
        CallArg argument;
    };
    Kind kind = Kind::Curves;
    std::string target;
    std::vector<Span> spans;        // activation
    After after = After::Leave;     // activation
    std::vector<ClipCurve> curves;  // transform, sprite and generic curve tracks; paths below the target
    std::vector<Cue> cues;          // sound and signal, sorted by time
};

class Timeline {
  public:
    enum class Wrap : uint8_t { None, Hold, Loop };
    std::string name;
    double duration = 0;
    Wrap wrap = Wrap::None;
    std::vector<TimelineTrack> tracks;

    static std::shared_ptr<Timeline> FromJson(const nlohmann::json& json, std::string* error);
    // Cached by path; null with a developer-log error when missing or malformed.
    static std::shared_ptr<const Timeline> Load(std::string_view assetPath);
};

class TimelinePlayer : public Behaviour {
    ENG_BEHAVIOUR(TimelinePlayer)
  public:
    std::string timeline;  // asset path, loaded on Awake when set
    bool playOnAwake = true;
    bool unscaledTime = false;

    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    const Timeline* GetTimeline() const { return timeline_.get(); }
    // Points a track target name at an object (before or while playing).
    void Bind(std::string_view target, Object* object);

    void Play();  // from the start when done or stopped, else resumes
    void Pause() { playing_ = false; }
    void Stop();  // back to the start, not playing
    // Jumps without firing the cues passed over.
    void SetTime(double seconds);
    double Time() const { return time_; }
    double Duration() const { return timeline_ ? timeline_->duration : 0; }
    // Playback speed; may change while playing (1, 3 and 10 for the intro's fast-forward).
    void SetSpeed(float s) { speed_ = s; }
    float Speed() const { return speed_; }
    bool IsPlaying() const { return playing_; }
    // The end was reached (wrap none or hold) and playback is over.
    bool IsDone() const { return done_; }

    void Tick(float scaledDelta, float unscaledDelta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Object* Target(const std::string& name);
    void Evaluate(double t);
    void FireCues(double from, double to, bool includeEnd);
    void ApplyAfter();

    std::shared_ptr<const Timeline> timeline_;
    std::map<std::string, Handle<Object>, std::less<>> bindings_;
    std::vector<std::vector<anim_detail::BoundCurve>> bound_;  // by track
    std::map<std::string, bool, std::less<>> activeBefore_;
    anim_detail::Pose pose_;
    double time_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool done_ = false;
    bool needsBind_ = true;
};

}  // namespace eng

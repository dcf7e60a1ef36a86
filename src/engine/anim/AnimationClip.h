#pragma once
// Animation clips: hand-written JSON assets (Animations/**/*.clip.json) with keyframed curves on the
// animated object and its children, a length, a loop flag and events that call a method by name.
//
//   { "name": "Run", "length": 0.5, "loop": true,
//     "curves": [ { "path": "LegL", "property": "rotation", "keys": [[0, -20], [0.25, 20], [0.5, -20]] },
//                 { "path": "Body", "property": "position", "keys": [[0, [0, 0]], [0.25, [0, 0.1]]] },
//                 { "path": "Body", "property": "sprite", "keys": [[0, "body_a"], [0.25, "body_b"]] },
//                 { "path": "Shadow", "property": "active", "keys": [[0, true], [0.3, false]] } ],
//     "events": [ { "time": 0.1, "function": "Footstep" }, { "time": 0.3, "function": "PlaySFX", "arg":
//     "Quack" } ] }
//
// A curve's "interpolation" is "linear" (default), "constant" or "smooth" (keys may give "in" and
// "out" slopes as objects: {"time": 0, "value": 1, "in": 0, "out": 2}). An event's argument is
// "arg" (typed by its JSON value) or one of "string", "float", "int", "enum" (an int) or "bool".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/CallArg.h"

namespace eng {

struct ClipCurve {
    std::string path;       // child path from the animated object; "" for the object itself
    std::string property;   // binding name: "position", "sprite", ...
    std::string component;  // "x", "a", or "" for single-valued bindings
    bool text = false;
    FloatCurve number;
    TextCurve words;
    float EndTime() const { return text ? words.EndTime() : number.EndTime(); }
};

struct ClipEvent {
    float time = 0;
    std::string function;
    CallArg argument;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // sorted by time

    // Null (and `error` says why) when the JSON is not a valid clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error);
    // Loads an asset by its path under the assets folder; cached, so every user shares one copy.
    // Null with a developer-log error when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(std::string_view assetPath);
    static void ClearCache();

    // The clip time shown at unwrapped playback time `t` (wrapped when looping, else clamped).
    float SampleTime(double t) const;
    // Events met while playback moves from `from` to `to` (unwrapped seconds, either direction):
    // forward, those at times in [from, to), once for every loop passed.
    void CollectEvents(double from, double to, std::vector<const ClipEvent*>& out) const;
};

// Parses one curve entry (shared with timelines). A vector-valued entry ("position" with [x, y])
// becomes one curve per component. False with `error` set when malformed.
bool ParseClipCurves(const nlohmann::json& entry, std::vector<ClipCurve>& out, std::string& error);

}  // namespace eng

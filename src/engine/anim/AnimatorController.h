#pragma once
// Animation controllers: JSON assets (Animations/**/*.controller.json) naming parameters, states
// (each a clip at a speed) and the transitions between them.
//
//   { "name": "Duck",
//     "parameters": [ { "name": "CurrentAnimation", "type": "int" }, { "name": "Jumping", "type": "bool" },
//                     { "name": "Attack", "type": "trigger" } ],
//     "clips": [ "Animations/Duck/StandSide.clip.json", { "name": "Inline", "length": 1, "curves": [] } ],
//     "states": [ { "name": "StandSide", "clip": "StandSide" }, { "name": "RunSide", "clip": "RunSide",
//     "speed": 1.5 } ], "defaultState": "StandSide", "transitions": [
//       { "from": "Any", "to": "RunSide", "duration": 0.1,
//         "conditions": [ { "parameter": "CurrentAnimation", "mode": "equals", "value": 1 } ] },
//       { "from": "RunSide", "to": "StandSide", "exitTime": 1 } ] }
//
// Condition modes: "if"/"ifNot" for bools and triggers (a trigger needs no mode), "equals",
// "notEqual", "greater", "less" for numbers. "from": "Any" leaves any state except the target
// (unless "canTransitionToSelf"). "exitTime" is in loops of the source state; "duration" in
// seconds; "offset" is where the target starts, in loops.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct AnimatorParameter {
    enum class Type : uint8_t { Int, Float, Bool, Trigger };
    std::string name;
    Type type = Type::Int;
    float defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode : uint8_t { If, IfNot, Equals, NotEqual, Greater, Less };
    int parameter = -1;
    Mode mode = Mode::If;
    float value = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;  // -1 when there are no states

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    std::shared_ptr<const AnimationClip> FindClip(std::string_view clipName) const;

    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error);
    // Cached by path; null with a developer-log error when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetPath);
    static void ClearCache();
};

}  // namespace eng

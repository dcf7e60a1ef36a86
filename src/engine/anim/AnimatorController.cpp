/*
 * Turns a controller's JSON into an AnimatorController whose parts refer to each other by vector
 * index or shared pointer instead of by name. FromJson works in a fixed order, parameters and
 * clips, then states, then the default state and the transitions, because later sections look
 * names up in what earlier ones stored. Load wraps it with file reading, error logging and a
 * process-wide cache, which ClearCache empties. Transitions and conditions hold indices into the
 * vectors, so reordering or erasing states or parameters afterwards would make them point at the
 * wrong entries.
 */
#include "engine/anim/AnimatorController.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace {
using json = nlohmann::json;

// Matches the exact lower-case word. On false, out keeps its earlier value and the caller reports
// the error.
bool ParseType(const std::string& t, AnimatorParameter::Type& out) {
    using T = AnimatorParameter::Type;
    if (t == "int")
        out = T::Int;
    else if (t == "float")
        out = T::Float;
    else if (t == "bool")
        out = T::Bool;
    else if (t == "trigger")
        out = T::Trigger;
    else
        return false;
    return true;
}

bool ParseMode(const std::string& m, AnimatorCondition::Mode& out) {
    using M = AnimatorCondition::Mode;
    if (m == "if")
        out = M::If;
    else if (m == "ifNot")
        out = M::IfNot;
    else if (m == "equals")
        out = M::Equals;
    else if (m == "notEqual")
        out = M::NotEqual;
    else if (m == "greater")
        out = M::Greater;
    else if (m == "less")
        out = M::Less;
    else
        return false;
    return true;
}
}  // namespace

// Linear scan in which the first match wins; FromJson uses it both to spot duplicate names and to
// resolve transitions. The -1 for a miss equals AnimatorTransition::kAnyState, so a result must be
// tested before it is relied on as a transition's source.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    // The vector is public and may hold null entries, so they are skipped instead of dereferenced.
    // The returned pointer shares ownership of the clip.
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j, std::string* error) {
    // Lets a check end with "return fail(...)": the reason is written if the caller passed a
    // string, and the half-built controller is freed when c goes out of scope.
    auto fail = [&](std::string why) -> std::shared_ptr<AnimatorController> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    try {
        if (!j.is_object()) return fail("a controller must be a JSON object");
        auto c = std::make_shared<AnimatorController>();
        c->name = j.value("name", std::string());

        for (const json& p : j.value("parameters", json::array())) {
            AnimatorParameter param;
            // The contains test must come before p["name"], because operator[] on a const json
            // object has undefined behaviour for a missing key. The same order is kept for the
            // other required keys below.
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
                return fail("a parameter needs a \"name\", found " + p.dump());
            param.name = p["name"].get<std::string>();
            if (!ParseType(p.value("type", std::string("int")), param.type))
                return fail("parameter \"" + param.name +
                            "\" has an unknown type (expected int, float, bool, trigger)");
            // Defaults are stored as float whatever the parameter's type: true becomes 1, false 0,
            // and a missing default leaves 0.
            if (p.contains("default")) {
                const json& d = p["default"];
                if (d.is_boolean())
                    param.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
                else if (d.is_number())
                    param.defaultValue = d.get<float>();
                else
                    return fail("parameter \"" + param.name +
                                "\" has a default that is not a number or bool");
            }
            c->parameters.push_back(std::move(param));
        }

        for (const json& entry : j.value("clips", json::array())) {
            // A text entry is an asset path to load; anything else is parsed in place as an inline
            // clip. One clip that fails rejects the whole controller.
            if (entry.is_string()) {
                auto clip = AnimationClip::Load(entry.get<std::string>());
                if (!clip) return fail("clip " + entry.get<std::string>() + " could not be loaded");
                c->clips.push_back(std::move(clip));
            } else {
                std::string why;
                auto clip = AnimationClip::FromJson(entry, &why);
                if (!clip) return fail("inline clip: " + why);
                c->clips.push_back(std::move(clip));
            }
        }

        for (const json& s : j.value("states", json::array())) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                return fail("a state needs a \"name\", found " + s.dump());
            AnimatorState state{s["name"].get<std::string>(), nullptr, 1};
            // Transitions and the default state name their states, so a duplicate would leave the
            // later one unreachable by name.
            if (c->FindState(state.name) >= 0) return fail("two states are named \"" + state.name + "\"");
            if (s.contains("clip")) {
                if (!s["clip"].is_string())
                    return fail("state \"" + state.name + "\" names its clip with a non-text");
                // Compared with the clip's own name, not the path it was listed under, which is
                // why the clips must already be loaded. A state without a "clip" key is accepted
                // and keeps a null clip.
                state.clip = c->FindClip(s["clip"].get<std::string>());
                if (!state.clip)
                    return fail("state \"" + state.name + "\" plays clip \"" + s["clip"].get<std::string>() +
                                "\", which the controller does not list");
            }
            if (s.contains("speed")) {
                if (!s["speed"].is_number())
                    return fail("state \"" + state.name + "\" has a speed that is not a number");
                state.speed = s["speed"].get<float>();
            }
            c->states.push_back(std::move(state));
        }
        c->defaultState = c->states.empty() ? -1 : 0;
        if (j.contains("defaultState")) {
            // A value that is not text becomes -1 as well, so it ends in the same error as an
            // unknown name. Without the key, the first listed state is the default.
            int d = j["defaultState"].is_string() ? c->FindState(j["defaultState"].get<std::string>()) : -1;
            if (d < 0)
                return fail("default state " + j["defaultState"].dump() +
                            " is not a state of the controller");
            c->defaultState = d;
        }

        for (const json& t : j.value("transitions", json::array())) {
            AnimatorTransition tr;
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
                return fail("a transition needs a \"to\" state, found " + t.dump());
            tr.to = c->FindState(t["to"].get<std::string>());
            if (tr.to < 0) return fail("transition to unknown state \"" + t["to"].get<std::string>() + "\"");
            std::string from = t.value("from", std::string("Any"));
            // "Any" is reserved here: a state with that name cannot be picked as a source, since
            // the text leaves tr.from at kAnyState.
            if (from != "Any") {
                tr.from = c->FindState(from);
                // Without this test a misspelt source would keep -1 and silently turn into a
                // transition from any state.
                if (tr.from < 0) return fail("transition from unknown state \"" + from + "\"");
            }
            for (const json& cond : t.value("conditions", json::array())) {
                AnimatorCondition cd;
                if (!cond.is_object() || !cond.contains("parameter") || !cond["parameter"].is_string())
                    return fail("a condition needs a \"parameter\", found " + cond.dump());
                std::string pname = cond["parameter"].get<std::string>();
                cd.parameter = c->FindParameter(pname);
                if (cd.parameter < 0) return fail("condition on unknown parameter \"" + pname + "\"");
                auto type = c->parameters[static_cast<size_t>(cd.parameter)].type;
                bool flag = type == AnimatorParameter::Type::Bool || type == AnimatorParameter::Type::Trigger;
                // The default mode follows the parameter's kind, so a trigger condition can
                // consist of the parameter name alone.
                std::string mode = cond.value("mode", std::string(flag ? "if" : "equals"));
                if (!ParseMode(mode, cd.mode))
                    return fail("condition on \"" + pname + "\" has unknown mode \"" + mode + "\"");
                // Without a "value", cd.value stays 0, so "equals" on a number then compares with
                // 0.
                if (cond.contains("value")) {
                    const json& v = cond["value"];
                    if (v.is_boolean()) {
                        if (flag)
                            cd.mode = v.get<bool>() == (cd.mode == AnimatorCondition::Mode::If)
                                          ? AnimatorCondition::Mode::If
                                          : AnimatorCondition::Mode::IfNot;
                        else
                            cd.value = v.get<bool>() ? 1.0f : 0.0f;
                    } else if (v.is_number()) {
                        cd.value = v.get<float>();
                    } else {
                        return fail("condition on \"" + pname +
                                    "\" has a value that is not a number or bool");
                    }
                }
                bool numeric =
                    cd.mode != AnimatorCondition::Mode::If && cd.mode != AnimatorCondition::Mode::IfNot;
                // The two flags must differ: "if" on an int gives numeric false and flag false,
                // which are equal, so the condition is rejected.
                if (numeric == flag)
                    return fail("condition mode \"" + mode + "\" does not suit parameter \"" + pname + "\"");
                tr.conditions.push_back(cd);
            }
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_number()) return fail("\"exitTime\" must be a number");
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            }
            // A negative duration is clamped, so -0.2 becomes 0.
            tr.duration = std::max(0.0f, t.value("duration", 0.0f));
            tr.offset = t.value("offset", 0.0f);
            tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
            if (tr.conditions.empty() && !tr.hasExitTime) {
                Log::Warning(
                    LogText("Controller \"", c->name, "\": the transition to \"",
                            c->states[static_cast<size_t>(tr.to)].name,
                            "\" has neither conditions nor an exit time; it leaves at the end of each loop"));
                // exitTime was not read in this case and still holds its default of 1, which is
                // one full loop of the source state.
                tr.hasExitTime = true;
            }
            c->transitions.push_back(std::move(tr));
        }
        return c;
    } catch (const nlohmann::json::exception& e) {
        // value() throws when a key exists with an unsuitable type, such as "duration": "fast".
        // Catching it here turns that into the same null and error text as the explicit checks.
        return fail(std::string("a value has the wrong type: ") + e.what());
    }
}

namespace {
// A function-local static is built on first use, so it does not depend on start-up order across
// source files. std::less<> lets find take a string_view without building a string. The map has no
// lock, so Load and ClearCache must not run at the same time on different threads.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& ControllerCache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view assetPath) {
    auto& cache = ControllerCache();
    // The key is the path text as given, so two spellings of one path make two entries. A hit does
    // not touch the disk, so an edited file is picked up only after ClearCache.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string file = AssetPath(assetPath);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Animation controller not found: ", assetPath, " (looked for ", file, ")"));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = ParseJsonOrDiscarded(text.str());
    if (j.is_discarded()) {
        Log::Error(LogText("Animation controller ", assetPath, " is not valid JSON"));
        return nullptr;
    }
    std::string error;
    auto controller = FromJson(j, &error);
    if (!controller) {
        Log::Error(LogText("Animation controller ", assetPath, ": ", error));
        return nullptr;
    }
    // Reached only on success: a failed load is not remembered, and the next call tries the file
    // again. Callers share this one object, hence the pointer to const.
    cache.emplace(std::string(assetPath), controller);
    return controller;
}

void AnimatorController::ClearCache() {
    // Drops only the cache's own references. Controllers still held elsewhere stay alive, and a
    // later Load of the same path builds a separate object.
    ControllerCache().clear();
}

}  // namespace eng

/*
 * Turns clip JSON into AnimationClip objects and tells playback which time to show and which
 * events were passed. Load reads a file, hands it to FromJson for checking, and keeps the result
 * in a cache shared by the whole process. SampleTime and CollectEvents both take unwrapped
 * playback seconds, so a caller can let its time run past the length or below zero. FromJson
 * leaves the events sorted by time, and CollectEvents relies on that order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/anim/PropertyBindings.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
using json = nlohmann::json;

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, std::string* error) {
    std::string err;
    // Lets each check below end in a single return; the reason is dropped when the caller passed a
    // null `error`.
    auto fail = [&](std::string why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Conversions that the explicit checks do not cover throw, and the catch turns them into the
    // same null result with a message.
    try {
        if (!j.is_object()) return fail("a clip must be a JSON object");
        auto clip = std::make_shared<AnimationClip>();
        if (!j.contains("name") || !j["name"].is_string()) return fail("a clip needs a \"name\" text");
        clip->name = j["name"].get<std::string>();
        if (j.contains("loop") && !j["loop"].is_boolean()) return fail("\"loop\" must be true or false");
        clip->loop = j.value("loop", false);
        if (j.contains("curves")) {
            if (!j["curves"].is_array()) return fail("\"curves\" must be a list");
            for (const json& c : j["curves"])
                if (!ParseClipCurves(c, clip->curves, err)) return fail(err);
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) return fail("\"events\" must be a list");
            for (const json& e : j["events"]) {
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                    !e.contains("function") || !e["function"].is_string())
                    return fail("an event needs a \"time\" number and a \"function\" text, found " +
                                e.dump());
                ClipEvent ev{e["time"].get<float>(), e["function"].get<std::string>(), {}};
                if (e.contains("arg")) {
                    // The integer test must come before the general number test, which also
                    // accepts integers: 3 becomes an int, 3.0 a float.
                    const json& a = e["arg"];
                    if (a.is_string())
                        ev.argument = a.get<std::string>();
                    else if (a.is_boolean())
                        ev.argument = a.get<bool>();
                    else if (a.is_number_integer())
                        ev.argument = a.get<int>();
                    else if (a.is_number())
                        ev.argument = a.get<float>();
                    else
                        return fail("event \"" + ev.function +
                                    "\" has an argument that is not a text, number or bool");
                } else if (e.contains("string") && e["string"].is_string()) {
                    // Without "arg", the first of these keys whose value has the right type wins,
                    // and a mismatched one is passed over: {"string": 5, "int": 3} gives the int
                    // 3. If none fits, the argument keeps its default and the event is still
                    // accepted.
                    ev.argument = e["string"].get<std::string>();
                } else if (e.contains("float") && e["float"].is_number()) {
                    ev.argument = e["float"].get<float>();
                } else if (e.contains("int") && e["int"].is_number_integer()) {
                    ev.argument = e["int"].get<int>();
                } else if (e.contains("enum") && e["enum"].is_number_integer()) {
                    ev.argument = e["enum"].get<int>();
                } else if (e.contains("bool") && e["bool"].is_boolean()) {
                    ev.argument = e["bool"].get<bool>();
                }
                clip->events.push_back(std::move(ev));
            }
            // A stable sort keeps events with equal times in the order the JSON lists them, which
            // is also the order forward playback collects them.
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        // The default length reaches the last key or event, whichever is later; a clip with
        // neither gets 0.
        float end = 0;
        for (const auto& c : clip->curves) end = std::max(end, c.EndTime());
        for (const auto& e : clip->events) end = std::max(end, e.time);
        if (j.contains("length")) {
            if (!j["length"].is_number() || j["length"].get<float>() < 0)
                return fail("\"length\" must be a number of seconds, 0 or more");
            clip->length = j["length"].get<float>();
        } else {
            clip->length = end;
        }
        // Both ends are allowed, so an event exactly at the length passes. A given length may cut
        // curves short but not events: with "length" 0.5, keys up to 0.8 load, while an event at
        // 0.6 rejects the clip.
        for (const auto& e : clip->events)
            if (e.time < 0 || e.time > clip->length)
                return fail("event \"" + e.function + "\" at " + std::to_string(e.time) +
                            " s lies outside the clip's " + std::to_string(clip->length) + " s");
        return clip;
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("a value has the wrong type: ") + e.what());
    }
}

namespace {
// Built on first use. The transparent comparison lets Load search with a string_view without
// making a string first.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
    return cache;
}
}  // namespace

// Only successful loads enter the cache, so a path that failed is tried again on the next call.
std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view assetPath) {
    auto& cache = ClipCache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string file = AssetPath(assetPath);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Animation clip not found: ", assetPath, " (looked for ", file, ")"));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = ParseJsonOrDiscarded(text.str());
    if (j.is_discarded()) {
        Log::Error(LogText("Animation clip ", assetPath, " is not valid JSON"));
        return nullptr;
    }
    std::string error;
    auto clip = FromJson(j, &error);
    if (!clip) {
        Log::Error(LogText("Animation clip ", assetPath, ": ", error));
        return nullptr;
    }
    cache.emplace(std::string(assetPath), clip);
    return clip;
}

// Drops just the cache's own references: clips still held elsewhere live on, and a later Load
// reads the file again into a separate object.
void AnimationClip::ClearCache() {
    ClipCache().clear();
}

float AnimationClip::SampleTime(double t) const {
    // Also keeps fmod below from dividing by a zero length.
    if (length <= 0) return 0;
    if (loop) {
        double w = std::fmod(t, static_cast<double>(length));
        // fmod keeps the sign of `t`: at -0.2 in a 0.5 s loop it gives -0.2, which becomes 0.3.
        if (w < 0) w += length;
        return static_cast<float>(w);
    }
    return static_cast<float>(std::clamp(t, 0.0, static_cast<double>(length)));
}

// Going backward the window is (to, from], so in either direction successive steps that share an
// end do not fire an event there twice. A step of zero collects nothing, even when it stands
// exactly on an event.
void AnimationClip::CollectEvents(double from, double to, std::vector<const ClipEvent*>& out) const {
    if (events.empty() || from == to) return;
    bool backward = to < from;
    double lo = backward ? to : from, hi = backward ? from : to;
    // `out` may already hold entries from the caller; this mark keeps the reversal below away from
    // them.
    size_t first = out.size();
    auto inWindow = [&](double t) { return backward ? (t > lo && t <= hi) : (t >= lo && t < hi); };
    if (loop && length > 0) {
        // A long frame may pass several loops: each loop's events fire, up to a sane bound.
        constexpr double kMaxLoops = 1000;
        // Loop numbers the window touches. With length 0.5, moving from 0.9 to 1.3 gives loops 1
        // and 2: an event at 0.1 is tried at 0.6 and 1.1, and only 1.1 falls inside.
        double k0 = std::floor(lo / length), k1 = std::min(std::floor(hi / length), k0 + kMaxLoops);
        for (double k = k0; k <= k1; ++k)
            for (const ClipEvent& e : events)
                if (inWindow(k * length + e.time)) out.push_back(&e);
    } else {
        for (const ClipEvent& e : events)
            if (inWindow(e.time)) out.push_back(&e);
    }
    // The loops above collect in rising time, so backward playback needs the new entries turned
    // round to fire them in the order met.
    if (backward) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace eng

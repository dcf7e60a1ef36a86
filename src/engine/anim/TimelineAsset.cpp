// Timeline assets: reading the JSON form of tracks, spans, curves and cues.
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace {
using json = nlohmann::json;

bool ReadArgument(const json& cue, CallArg& out) {
    if (!cue.contains("arg")) return true;
    const json& a = cue["arg"];
    if (a.is_string())
        out = a.get<std::string>();
    else if (a.is_boolean())
        out = a.get<bool>();
    else if (a.is_number_integer())
        out = a.get<int>();
    else if (a.is_number())
        out = a.get<float>();
    else
        return false;
    return true;
}

bool ParseTrack(const json& t, TimelineTrack& track, std::string& error) {
    if (!t.is_object() || !t.contains("type") || !t["type"].is_string()) {
        error = "a track needs a \"type\", found " + t.dump();
        return false;
    }
    std::string type = t["type"].get<std::string>();
    track.target = t.value("target", std::string());
    if (type == "activation") {
        track.kind = TimelineTrack::Kind::Activation;
        for (const json& s : t.value("clips", json::array())) {
            if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[1] < s[0]) {
                error = "an activation clip must be [start, end] with end >= start, found " + s.dump();
                return false;
            }
            track.spans.push_back({s[0].get<double>(), s[1].get<double>()});
        }
        std::string after = t.value("after", std::string("leave"));
        if (after == "leave")
            track.after = TimelineTrack::After::Leave;
        else if (after == "active")
            track.after = TimelineTrack::After::Active;
        else if (after == "inactive")
            track.after = TimelineTrack::After::Inactive;
        else if (after == "revert")
            track.after = TimelineTrack::After::Revert;
        else {
            error = "unknown \"after\" value \"" + after + "\" (expected leave, active, inactive or revert)";
            return false;
        }
        return true;
    }
    if (type == "transform" || type == "curves") {
        track.kind = TimelineTrack::Kind::Curves;
        for (const json& c : t.value("curves", json::array()))
            if (!ParseClipCurves(c, track.curves, error)) return false;
        if (type == "transform")
            for (const ClipCurve& c : track.curves)
                if (c.property != "position" && c.property != "rotation" && c.property != "scale") {
                    error = "a transform track moves position, rotation and scale only, not \"" + c.property +
                            "\"";
                    return false;
                }
        return true;
    }
    if (type == "sprite") {
        track.kind = TimelineTrack::Kind::Curves;
        json curve = {{"property", "sprite"}, {"keys", t.value("keys", json::array())}};
        return ParseClipCurves(curve, track.curves, error);
    }
    if (type == "sound" || type == "signal") {
        bool sound = type == "sound";
        track.kind = sound ? TimelineTrack::Kind::Sound : TimelineTrack::Kind::Signal;
        for (const json& c : t.value("cues", json::array())) {
            TimelineTrack::Cue cue;
            if (!c.is_object() || !c.contains("time") || !c["time"].is_number()) {
                error = "a cue needs a \"time\", found " + c.dump();
                return false;
            }
            cue.time = c["time"].get<double>();
            const char* key = sound ? (c.contains("stop") ? "stop" : "sound") : "method";
            if (!c.contains(key) || !c[key].is_string()) {
                error = std::string("a ") + type + " cue needs a \"" +
                        (sound ? "sound\" or \"stop" : "method") + "\" text, found " + c.dump();
                return false;
            }
            cue.name = c[key].get<std::string>();
            cue.stop = sound && c.contains("stop");
            cue.volume = c.value("volume", 1.0f);
            cue.pitch = c.value("pitch", 1.0f);
            if (!ReadArgument(c, cue.argument)) {
                error = "cue \"" + cue.name + "\" has an argument that is not a text, number or bool";
                return false;
            }
            track.cues.push_back(std::move(cue));
        }
        std::stable_sort(
            track.cues.begin(), track.cues.end(),
            [](const TimelineTrack::Cue& a, const TimelineTrack::Cue& b) { return a.time < b.time; });
        return true;
    }
    error = "unknown track type \"" + type +
            "\" (expected activation, transform, sprite, curves, sound or signal)";
    return false;
}
}  // namespace

std::shared_ptr<Timeline> Timeline::FromJson(const json& j, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<Timeline> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    try {
        if (!j.is_object()) return fail("a timeline must be a JSON object");
        auto tl = std::make_shared<Timeline>();
        tl->name = j.value("name", std::string());
        std::string wrap = j.value("wrap", std::string("none"));
        if (wrap == "none")
            tl->wrap = Wrap::None;
        else if (wrap == "hold")
            tl->wrap = Wrap::Hold;
        else if (wrap == "loop")
            tl->wrap = Wrap::Loop;
        else
            return fail("unknown wrap \"" + wrap + "\" (expected none, hold or loop)");
        double end = 0;
        for (const json& t : j.value("tracks", json::array())) {
            TimelineTrack track;
            std::string why;
            if (!ParseTrack(t, track, why)) return fail(why);
            for (const auto& s : track.spans) end = std::max(end, s.end);
            for (const auto& c : track.curves) end = std::max(end, static_cast<double>(c.EndTime()));
            for (const auto& c : track.cues) end = std::max(end, c.time);
            tl->tracks.push_back(std::move(track));
        }
        tl->duration = end;
        if (j.contains("duration")) {
            if (!j["duration"].is_number() || j["duration"].get<double>() < 0)
                return fail("\"duration\" must be a number of seconds, 0 or more");
            tl->duration = j["duration"].get<double>();
        }
        return tl;
    } catch (const json::exception& e) {
        return fail(std::string("a value has the wrong type: ") + e.what());
    }
}

std::shared_ptr<const Timeline> Timeline::Load(std::string_view assetPath) {
    static std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string file = AssetPath(assetPath);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Timeline not found: ", assetPath, " (looked for ", file, ")"));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = ParseJsonOrDiscarded(text.str());
    std::string error = "not valid JSON";
    auto tl = j.is_discarded() ? nullptr : FromJson(j, &error);
    if (!tl) {
        Log::Error(LogText("Timeline ", assetPath, ": ", error));
        return nullptr;
    }
    cache.emplace(std::string(assetPath), tl);
    return tl;
}

}  // namespace eng

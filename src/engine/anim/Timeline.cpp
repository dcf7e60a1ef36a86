#include "engine/anim/Timeline.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SoundCues.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

ENG_REGISTER(TimelinePlayer, void, [](TypeBuilder<TimelinePlayer>& t) {
    t.Field("timeline", &TimelinePlayer::timeline)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake)
        .Field("unscaledTime", &TimelinePlayer::unscaledTime);
})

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
    json j = json::parse(text.str(), nullptr, false);
    std::string error = "not valid JSON";
    auto tl = j.is_discarded() ? nullptr : FromJson(j, &error);
    if (!tl) {
        Log::Error(LogText("Timeline ", assetPath, ": ", error));
        return nullptr;
    }
    cache.emplace(std::string(assetPath), tl);
    return tl;
}

// ---------------------------------------------------------------- player

void TimelinePlayer::Awake() {
    if (!timeline.empty() && !timeline_) SetTimeline(Timeline::Load(timeline));
    if (playOnAwake && timeline_) Play();
}

void TimelinePlayer::OnEnable() {
    if (auto* sys = GetEngine().GetSystem<AnimationSystem>())
        sys->Add(this);
    else
        Log::Warning(LogText("Timeline player on \"", GetObject().name,
                             "\" found no AnimationSystem; it will not play"));
}

void TimelinePlayer::OnDisable() {
    if (auto* sys = GetEngine().GetSystem<AnimationSystem>()) sys->Remove(this);
}

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> tl) {
    timeline_ = std::move(tl);
    time_ = 0;
    playing_ = done_ = false;
    needsBind_ = true;
}

void TimelinePlayer::Bind(std::string_view target, Object* object) {
    bindings_[std::string(target)] = Handle<Object>(object);
    needsBind_ = true;
}

Object* TimelinePlayer::Target(const std::string& name) {
    if (name.empty()) return &GetObject();
    if (auto it = bindings_.find(name); it != bindings_.end()) return it->second.Get();
    if (Object* child = GetObject().FindChild(name)) return child;
    Engine& engine = GetEngine();
    std::string_view first = std::string_view(name).substr(0, name.find('/'));
    std::string_view rest =
        name.find('/') == std::string::npos ? "" : std::string_view(name).substr(name.find('/') + 1);
    for (const auto* roots : {&engine.SceneRoots(), &engine.PersistentRoots()})
        for (Object* root : *roots) {
            if (root->IsDestroyed()) continue;
            if (root->name == first) {
                Object* hit = rest.empty() ? root : root->FindChild(rest);
                if (hit) return hit;
            }
        }
    if (rest.empty())
        for (const auto* roots : {&engine.SceneRoots(), &engine.PersistentRoots()})
            for (Object* root : *roots)
                if (Object* hit = root->FindDescendant(name)) return hit;
    return nullptr;
}

void TimelinePlayer::Play() {
    if (!timeline_) return;
    if (done_ || (!playing_ && time_ <= 0)) {
        time_ = 0;
        done_ = false;
        activeBefore_.clear();
        for (const auto& track : timeline_->tracks)
            if (track.kind == TimelineTrack::Kind::Activation)
                if (Object* o = Target(track.target)) activeBefore_[track.target] = o->ActiveSelf();
    }
    playing_ = true;
}

void TimelinePlayer::Stop() {
    playing_ = done_ = false;
    time_ = 0;
}

void TimelinePlayer::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, Duration());
    if (timeline_) Evaluate(time_);
}

void TimelinePlayer::Evaluate(double t) {
    if (needsBind_) {
        bound_.clear();
        for (const auto& track : timeline_->tracks) {
            Object* target = track.kind == TimelineTrack::Kind::Curves ? Target(track.target) : nullptr;
            if (track.kind == TimelineTrack::Kind::Curves && !target)
                Log::Warning(LogText("Timeline \"", timeline_->name, "\": no object \"", track.target,
                                     "\" to animate"));
            bound_.push_back(target ? anim_detail::BindCurves(track.curves, *target,
                                                              LogText("Timeline \"", timeline_->name, "\""))
                                    : std::vector<anim_detail::BoundCurve>{});
        }
        needsBind_ = false;
    }
    bool atEnd = t >= timeline_->duration;
    pose_.Clear();
    for (size_t i = 0; i < timeline_->tracks.size(); ++i) {
        const TimelineTrack& track = timeline_->tracks[i];
        if (track.kind == TimelineTrack::Kind::Activation) {
            Object* o = Target(track.target);
            if (!o) continue;
            bool on = false;
            for (const auto& s : track.spans)
                if (t >= s.start && (t < s.end || (atEnd && s.end >= timeline_->duration))) on = true;
            if (o->ActiveSelf() != on) o->SetActive(on);
        } else if (track.kind == TimelineTrack::Kind::Curves) {
            pose_.Sample(bound_[i], static_cast<float>(t), 1);
        }
    }
    pose_.Apply();
}

void TimelinePlayer::ApplyAfter() {
    for (const auto& track : timeline_->tracks) {
        if (track.kind != TimelineTrack::Kind::Activation || track.after == TimelineTrack::After::Leave)
            continue;
        Object* o = Target(track.target);
        if (!o) continue;
        bool on = track.after == TimelineTrack::After::Active;
        if (track.after == TimelineTrack::After::Revert) {
            auto it = activeBefore_.find(track.target);
            if (it == activeBefore_.end()) continue;
            on = it->second;
        }
        if (o->ActiveSelf() != on) o->SetActive(on);
    }
}

void TimelinePlayer::FireCues(double from, double to, bool includeEnd) {
    struct Fired {
        double time;
        const TimelineTrack* track;
        TimelineTrack::Cue cue;
    };
    std::vector<Fired> fired;
    for (const auto& track : timeline_->tracks) {
        if (track.kind != TimelineTrack::Kind::Sound && track.kind != TimelineTrack::Kind::Signal) continue;
        for (const auto& cue : track.cues)
            if (cue.time >= from && (cue.time < to || (includeEnd && cue.time <= to)))
                fired.push_back({cue.time, &track, cue});
    }
    std::stable_sort(fired.begin(), fired.end(),
                     [](const Fired& a, const Fired& b) { return a.time < b.time; });
    // Cues may stop or replace the timeline: keep it alive and copy what each cue needs first.
    std::shared_ptr<const Timeline> keep = timeline_;
    Handle<Behaviour> self(this);
    for (const Fired& f : fired) {
        if (!self || IsDestroyed()) return;
        if (f.track->kind == TimelineTrack::Kind::Sound) {
            auto* sounds = GetEngine().GetSystem<SoundCues>();
            if (!sounds) {
                Log::Warning(
                    LogText("Timeline \"", keep->name, "\": no sound system for cue \"", f.cue.name, "\""));
                continue;
            }
            if (f.cue.stop)
                sounds->StopCue(f.cue.name);
            else
                sounds->PlayCue(f.cue.name, f.cue.volume, f.cue.pitch);
            continue;
        }
        Object* receiver = Target(f.track->target);
        if (!receiver || !receiver->SendMessage(f.cue.name, f.cue.argument))
            Log::Warning(LogText("Timeline \"", keep->name, "\": cue \"", f.cue.name,
                                 "\" found no receiver on \"",
                                 f.track->target.empty() ? GetObject().name : f.track->target, "\""));
    }
}

void TimelinePlayer::Tick(float scaledDelta, float unscaledDelta) {
    if (!timeline_ || !playing_) return;
    double dt = std::max(0.0, static_cast<double>(unscaledTime ? unscaledDelta : scaledDelta) * speed_);
    double prev = time_, d = timeline_->duration;
    time_ += dt;
    if (time_ < d) {
        Evaluate(time_);
        FireCues(prev, time_, false);
        return;
    }
    if (timeline_->wrap == Timeline::Wrap::Loop && d > 0) {
        std::vector<std::pair<double, double>> windows{{prev, d}};
        for (int loops = 0; time_ >= d && loops < 1000; ++loops) {
            time_ -= d;
            windows.push_back({0, time_ >= d ? d : time_});
        }
        Evaluate(time_);
        std::shared_ptr<const Timeline> keep = timeline_;
        for (auto [from, to] : windows) {
            if (timeline_ != keep) return;
            FireCues(from, to, false);
        }
        return;
    }
    time_ = d;
    Evaluate(d);
    playing_ = false;
    done_ = true;
    if (timeline_->wrap == Timeline::Wrap::None) ApplyAfter();
    FireCues(prev, d, true);
}

}  // namespace eng

// The timeline player: advances, poses the tracks' objects and fires the cues in order.
#include "engine/anim/Timeline.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SoundCues.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
ENG_REGISTER(TimelinePlayer, void, [](TypeBuilder<TimelinePlayer>& t) {
    t.Field("timeline", &TimelinePlayer::timeline)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake)
        .Field("unscaledTime", &TimelinePlayer::unscaledTime);
})

void TimelinePlayer::Awake() {
    // A timeline set through SetTimeline before Awake wins over the named one.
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

// Leaves the player stopped at 0, so Play must be called again. The curve bindings become stale
// because bound_ is indexed by the old timeline's tracks.
void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> tl) {
    timeline_ = std::move(tl);
    time_ = 0;
    playing_ = done_ = false;
    needsBind_ = true;
}

void TimelinePlayer::Bind(std::string_view target, Object* object) {
    bindings_[std::string(target)] = Handle<Object>(object);
    // Curve targets are cached, so the next Evaluate has to look them up again; activation and
    // signal targets go through Target at each use.
    needsBind_ = true;
}

// Tries the player's own object for an empty name, then an explicit binding, a child, a path from
// a root and last, for a plain name, the descendants of the roots. A binding ends the search even
// when its handle yields null.
Object* TimelinePlayer::Target(const std::string& name) {
    if (name.empty()) return &GetObject();
    if (auto it = bindings_.find(name); it != bindings_.end()) return it->second.Get();
    if (Object* child = GetObject().FindChild(name)) return child;
    Engine& engine = GetEngine();
    // "Stage/Lamp" splits into "Stage" and "Lamp"; a plain "Stage" leaves the rest empty, so the
    // root itself is the match.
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
    // A fresh start, after the end or from 0, rewinds and records which activation targets are on,
    // for ApplyAfter. Play on a timeline halted at 1.5 s skips this and carries on from there.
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

// Objects keep their present pose and active state, as ApplyAfter does not run here. With the time
// at 0, the next Play is a fresh start.
void TimelinePlayer::Stop() {
    playing_ = done_ = false;
    time_ = 0;
}

// Poses the objects at the new time without firing the cues passed over.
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
            // Every track gets an entry, empty for other kinds and missing targets, so that
            // bound_[i] below belongs to tracks[i].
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
            // Spans are half-open: one from 1 to 2 is on at 1 and off at 2. At the end of a 5 s
            // timeline, a span from 3 to 5 still counts as on, so the last pose keeps it.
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
        // Revert relies on the state recorded by Play; a target that was not found then has no
        // record and is left as it is.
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
        // The window leaves out its end, so a cue at 0.5 fires once over the ticks 0 to 0.5 and
        // 0.5 to 1, in the second. The last window of a run includes its end, or a cue at the very
        // end would be lost.
        for (const auto& cue : track.cues)
            if (cue.time >= from && (cue.time < to || (includeEnd && cue.time <= to)))
                fired.push_back({cue.time, &track, cue});
    }
    // Cues with equal times keep the order of their tracks, so a stable sort is needed.
    std::stable_sort(fired.begin(), fired.end(),
                     [](const Fired& a, const Fired& b) { return a.time < b.time; });
    // Cues may stop or replace the timeline: keep it alive and copy what each cue needs first.
    std::shared_ptr<const Timeline> keep = timeline_;
    Handle<Behaviour> self(this);
    for (const Fired& f : fired) {
        // An earlier cue may have destroyed this player, so this is asked before each cue touches
        // a member.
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
    // A negative speed_ holds the time still instead of playing backwards.
    double dt = std::max(0.0, static_cast<double>(unscaledTime ? unscaledDelta : scaledDelta) * speed_);
    double prev = time_, d = timeline_->duration;
    time_ += dt;
    if (time_ < d) {
        Evaluate(time_);
        FireCues(prev, time_, false);
        return;
    }
    if (timeline_->wrap == Timeline::Wrap::Loop && d > 0) {
        // One window per pass keeps cues in order across the wrap. With d = 2, prev = 1.5 and a
        // step of 3, the time 4.5 gives the windows 1.5 to 2, 0 to 2 and 0 to 0.5, and ends at
        // 0.5. The pose is set once, for the final time.
        std::vector<std::pair<double, double>> windows{{prev, d}};
        for (int loops = 0; time_ >= d && loops < 1000; ++loops) {
            time_ -= d;
            windows.push_back({0, time_ >= d ? d : time_});
        }
        Evaluate(time_);
        std::shared_ptr<const Timeline> keep = timeline_;
        for (auto [from, to] : windows) {
            // A cue that swapped the timeline makes the remaining windows meaningless.
            if (timeline_ != keep) return;
            FireCues(from, to, false);
        }
        return;
    }
    time_ = d;
    Evaluate(d);
    // The end state is set before the cues fire, so a cue that calls Play restarts from 0 and
    // nothing afterwards undoes it.
    playing_ = false;
    done_ = true;
    if (timeline_->wrap == Timeline::Wrap::None) ApplyAfter();
    FireCues(prev, d, true);
}

}  // namespace eng

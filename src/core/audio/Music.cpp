/*
 * Keeps a list of playing clips and marks one of them as the target. CrossFade and DipMusicAndPlay
 * just add clips or change the target; Update does the rest, raising the target track, lowering
 * other tracks and removing what has ended or faded out. The player is found through a handle and
 * made again when that handle does not fit the current engine. The volume cap is read again in
 * each update, so a changed setting is heard at the next one.
 */
#include "core/audio/Music.h"

#include <algorithm>

#include "core/util/WebPortal.h"
#include "engine/core/Log.h"
#include "profile/SoundSettingsState.h"
#include "profile/TransitionState.h"

namespace {
eng::Handle<Music> g_instance;

eng::Object* BuildMusicPlayer(eng::Engine& engine) {
    eng::Object* object = engine.CreateObject("Music");
    object->AddBehaviour<Music>()->audioMixerGroup = Music::kMixerGroup;
    return object;
}
}  // namespace

ENG_TEMPLATE("Music", BuildMusicPlayer)

Music& Music::instance() {
    Music* music = g_instance.Get();
    // The handle can hold a player that is marked destroyed or belongs to another engine; neither
    // will do for the current one.
    if (music && !music->IsDestroyed() && &music->GetEngine() == &eng::Engine::Current()) return *music;
    eng::Object* object = eng::Templates::Instantiate("Music");
    music = object ? object->Get<Music>() : nullptr;
    if (!music) {
        eng::Log::Error("Music: the template \"Music\" has no Music behaviour; making a plain player");
        object = BuildMusicPlayer(eng::Engine::Current());
        music = object->Get<Music>();
    }
    music->GetEngine().KeepOnLoad(object);
    music->musicData = eng::ClipList::Load(kListPath);
    g_instance = music;
    return *music;
}

float Music::masterVolume() {
    return SoundSettingsState::MusicOn() && !WebPortal::musicBlock ? 0.5f : 0.0f;
}

eng::ClipPtr Music::FindClip(std::string_view name) {
    eng::ClipPtr clip = musicData.Find(name);
    if (!clip && reportedMissing_.insert(std::string(name)).second)
        eng::Log::Error(eng::LogText("<color=red>Music - could not find clip with name ", name, "</color>"));
    return clip;
}

// A track starts silent and is brought up by UpdateClip; a stinger has its full volume from the
// start, as UpdateClip leaves that alone.
std::shared_ptr<Music::Clip> Music::MakeClip(const eng::ClipPtr& clip, bool track) {
    eng::Object* object = GetEngine().CreateObject(clip->Name(), &GetObject());
    auto* source = object->AddBehaviour<eng::AudioSource>();
    source->clip = clip;
    source->loop = track;
    source->volume = track ? 0.0f : masterVolume();
    if (track) source->outputBus = audioMixerGroup;  // stingers skip the muffling
    source->Play();
    auto made = std::make_shared<Clip>(Clip{object, source});
    clips.push_back(made);
    return made;
}

void Music::CrossFade(std::string_view targetClip, float) {
    Music& self = instance();
    if (targetClip.empty()) {
        // The old track stays in the list and, no longer the target, fades out there.
        self.targetClip.reset();
        return;
    }
    if (self.targetClip && self.targetClip->audioSource && self.targetClip->audioSource->clip &&
        self.targetClip->audioSource->clip->Name() == targetClip)
        return;
    eng::ClipPtr clip = self.FindClip(targetClip);
    // An unknown name leaves the present track as the target.
    if (!clip) return;
    self.targetClip = self.MakeClip(clip, true);
}

void Music::DipMusicAndPlay(std::string_view targetClip) {
    Music& self = instance();
    if (eng::ClipPtr clip = self.FindClip(targetClip)) self.MakeClip(clip, false);
}

void Music::Remove(const Clip& clip) {
    if (clip.gameObject) GetEngine().Destroy(clip.gameObject.Get());
    if (targetClip.get() == &clip) targetClip.reset();
    std::erase_if(clips, [&](const auto& c) { return c.get() == &clip; });
}

bool Music::UpdateClip(Clip& clip, float dt) {
    eng::AudioSource* source = clip.audioSource.Get();
    if (!source || !source->IsPlaying()) {
        Remove(clip);
        return false;
    }
    if (!source->loop) return true;
    if (targetClip.get() == &clip) {
        const bool dipped =
            std::any_of(clips.begin(), clips.end(), [](const auto& c) { return c->IsStinger(); });
        // From silence to the 0.5 cap takes half a second; a cap of 0 mutes the track at once.
        source->volume = std::clamp(source->volume + (dipped ? -dt : dt), 0.0f, masterVolume());
        return true;
    }
    source->volume -= dt;
    if (source->volume <= 0) {
        source->volume = 0;
        Remove(clip);
        return false;
    }
    return true;
}

void Music::Update() {
    const eng::TimeState& time = GetEngine().GetTime();
    const float dt = time.unscaledDeltaTime;
    const bool clear =
        time.timeScale > 0.5f && (!TransitionState::isTransitioning || TransitionState::targetScene.empty());
    i = std::clamp(i + (clear ? dt : -dt), 0.0f, 1.0f);
    if (auto* audio = GetEngine().GetSystem<eng::AudioSystem>()) {
        eng::AudioBus& bus = audio->Bus(audioMixerGroup);
        // At i = 1 the two values are 0 and 22000, at 0.5 they are 2000 and 13000, and at 0 both
        // meet at 4000.
        bus.SetFloat("highPass", 4000 * (1 - i));
        bus.SetFloat("lowPass", 4000 + 18000 * i);
    }
    for (size_t n = 0; n < clips.size();) {
        std::shared_ptr<Clip> clip = clips[n];  // kept alive while it may remove itself
        // Removal shifts the next clip into slot n, so n moves on only when the clip stays.
        if (UpdateClip(*clip, dt)) ++n;
    }
}

ENG_REGISTER(Music, void,
             [](eng::TypeBuilder<Music>& t) { t.Field("audioMixerGroup", &Music::audioMixerGroup); })

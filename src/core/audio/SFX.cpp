/*
 * Plays clips through audio sources on one shared player object. Loops are sources on the player
 * itself, while one-shots get a child object each, and that split decides which calls reach them:
 * IsPlaying, Edit, FadeOutThenStop and StopAll look at the player's own sources, Stop looks at its
 * children. Both kinds are found by clip name. The calls that play or stop sounds fetch the player
 * through instance, which makes one when there is none for the current engine.
 */
#include "core/audio/SFX.h"

#include <algorithm>
#include <random>

#include "core/audio/SoundCamera.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "profile/SoundSettingsState.h"

namespace {
constexpr const char* kOneShotPrefix = "Sound Effect - ";

eng::Handle<SFX> g_instance;

std::mt19937& Random() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

bool HasClip(const eng::AudioSource& s, std::string_view name) {
    return s.clip && s.clip->Name() == name;
}
}  // namespace

SFX* SFX::Make() {
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* object = engine.CreateObject("SFX");
    engine.KeepOnLoad(object);
    SFX* sfx = object->AddBehaviour<SFX>();
    object->AddBehaviour<eng::AudioSource>();
    sfx->sfxData = eng::ClipList::Load(kListPath);
    // The handler's id is kept so that OnDestroy can take it off the engine again.
    sfx->sceneLoadedHandler_ = engine.OnSceneLoaded([](const std::string&) { StopAll(); });
    // A new player starts a new run's coin ladder.
    timeLastCoinCollected = 0;
    coinPitch = 1;
    return sfx;
}

SFX& SFX::instance() {
    SFX* sfx = g_instance.Get();
    if (!sfx || sfx->IsDestroyed() || &sfx->GetEngine() != &eng::Engine::Current()) {
        sfx = Make();
        g_instance = sfx;
    }
    return *sfx;
}

float SFX::masterVolume() {
    return SoundSettingsState::SoundOn() ? 1.0f : 0.0f;
}

void SFX::OnDestroy() {
    if (sceneLoadedHandler_) GetEngine().RemoveSceneLoadedHandler(sceneLoadedHandler_);
    sceneLoadedHandler_ = 0;
}

eng::ClipPtr SFX::FindClip(std::string_view clipName) {
    if (eng::ClipPtr clip = sfxData.Find(clipName)) return clip;
    if (reportedMissing_.insert(std::string(clipName)).second)
        eng::Log::Error(eng::LogText("SFX error - could not find clip with name ", clipName));
    return nullptr;
}

eng::AudioSource* SFX::FindLoop(std::string_view clipName) const {
    for (eng::AudioSource* s : GetObject().GetAll<eng::AudioSource>())
        if (HasClip(*s, clipName)) return s;
    return nullptr;
}

void SFX::Play(std::string_view clipName) {
    Play(clipName, 0.0f, 1.0f, 1.0f);
}

void SFX::Play(std::string_view clipName, float pan, float volume, float pitch) {
    SFX& self = instance();
    eng::ClipPtr clip = self.FindClip(clipName);
    if (!clip) return;
    eng::Object* child =
        self.GetEngine().CreateObject(eng::LogText(kOneShotPrefix, clipName), &self.GetObject());
    auto* source = child->AddBehaviour<eng::AudioSource>();
    source->clip = clip;
    source->pitch = pitch;
    source->pan = pan;
    source->volume = volume * masterVolume();
    source->Play();
    self.StartRoutine(self.DestroyAfterDelay(child, clip->Length()));
}

void SFX::Play(std::string_view clipName, eng::Vec3 position, bool randomisePitch, float basePitch,
               float volume) {
    const SoundCamera camera = SoundCamera::Main();
    const float distance = eng::Vec2::Distance(position.xy(), camera.position.xy());
    // A distance of 15 units gives a factor of 0.5. It is measured in x and y, so the camera's z
    // makes no difference.
    const float factor = std::clamp((20 - distance) / 10, 0.0f, 1.0f);
    if (factor * volume <= 0) return;
    // Maps the view's 0 to 1 onto a pan of -1 to 1: the centre, 0.5, gives 0. Positions off screen
    // go beyond that range.
    const float pan = 2 * camera.ViewportX(position) - 1;
    float pitch = basePitch;
    if (randomisePitch) pitch += std::uniform_real_distribution<float>(-0.1f, 0.1f)(Random());
    Play(clipName, pan, factor * volume, pitch);
}

void SFX::PlayCoinSound(eng::Vec3 position) {
    // The player must exist before the ladder is touched: Make resets the time and pitch, which
    // would undo the step taken below.
    instance();
    const float now = eng::Time::realtimeSinceStartup();
    if (now - timeLastCoinCollected > 1) coinPitch = 1;
    timeLastCoinCollected = now;
    // A quick run of coins plays at 1.05, 1.10, 1.15 and so on with no upper limit; after a gap of
    // more than a second it is back at 1.05.
    coinPitch += 0.05f;
    Play("Collect Coin", position, false, coinPitch, 1);
}

// Ends the first one-shot with this name; others of the same name play on, and loops are not
// searched.
void SFX::Stop(std::string_view clipName) {
    SFX& self = instance();
    for (eng::Object* child : self.GetObject().Children()) {
        if (child->IsDestroyed()) continue;
        auto* source = child->Get<eng::AudioSource>();
        if (source && HasClip(*source, clipName)) {
            source->Stop();
            self.GetEngine().Destroy(child);
            return;
        }
    }
    eng::Log::Warning(eng::LogText("SFX - could not find clip to stop named ", clipName));
}

void SFX::PlayLoop(std::string_view clipName, float pan, float volume, float pitch) {
    SFX& self = instance();
    // Loops are told apart by name alone, so a second one with the same name could not be edited
    // or faded separately.
    if (IsPlaying(clipName)) {
        eng::Log::Error("SFX - Already playing this loop");
        return;
    }
    eng::ClipPtr clip = self.FindClip(clipName);
    if (!clip) return;
    auto* source = self.GetObject().AddBehaviour<eng::AudioSource>();
    source->clip = clip;
    source->volume = volume * masterVolume();
    source->pitch = pitch;
    source->pan = pan;
    source->loop = true;
    source->Play();
}

bool SFX::IsPlaying(std::string_view clipName) {
    return instance().FindLoop(clipName) != nullptr;
}

void SFX::Edit(std::string_view clipName, float pan, float volume, float pitch) {
    eng::AudioSource* loop = instance().FindLoop(clipName);
    if (!loop) {
        eng::Log::Error(eng::LogText("<color=red>SFX - Could not edit clip ", clipName, "</color>"));
        return;
    }
    loop->pan = pan;
    loop->volume = volume * masterVolume();
    loop->pitch = pitch;
}

void SFX::FadeOutThenStop(std::string_view clipName, float fadeTime) {
    SFX& self = instance();
    // The name is copied into the routine, which can outlive the text behind the caller's string
    // view.
    self.StartRoutine(self.FadeOut(std::string(clipName), fadeTime));
}

void SFX::StopAll() {
    SFX& self = instance();
    for (eng::AudioSource* s : self.GetObject().GetAll<eng::AudioSource>()) {
        s->Stop();  // silent now, not at the end of the frame
        self.GetEngine().Destroy(s);
    }
    // Puts back the plain source that Make had added and the loop above removed.
    self.GetObject().AddBehaviour<eng::AudioSource>();
}

eng::Routine SFX::FadeOut(std::string clipName, float fadeTime) {
    eng::Ref<eng::AudioSource> loop = FindLoop(clipName);
    if (!loop) co_return;
    const float startVolume = loop->volume;
    for (float p = 0; p < 1;) {
        // With a fadeTime of 2, half a second brings p to 0.25 and the volume to 0.75 of its
        // start. A fadeTime of 0 or less goes straight to silence.
        p = fadeTime > 0 ? p + GetEngine().GetTime().unscaledDeltaTime / fadeTime : 1;
        // StopAll, which also runs on a scene load, may have ended the loop during the last wait.
        if (!loop) co_return;
        loop->volume = std::max(0.0f, 1 - p) * startVolume;
        co_await eng::NextFrame{};
    }
    if (loop) {
        loop->Stop();
        GetEngine().Destroy(loop.Get());
    }
}

eng::Routine SFX::DestroyAfterDelay(eng::ObjectRef target, float delay) {
    co_await eng::WaitRealSeconds{delay + 0.1f};
    // Stop may have destroyed the child before the delay ran out.
    if (target) GetEngine().Destroy(target.Get());
}

ENG_REGISTER(SFX, void, nullptr)

ENG_STATE_RESET(program, "Coin sound", [] {
    SFX::timeLastCoinCollected = 0;
    SFX::coinPitch = 1;
});

#pragma once
// The sound-effect player: one-shots and loops by name from the "SFXData" list, on real time so
// they carry on while the game is paused. Made on first use and kept for the whole run; every scene
// load ends the loops, while one-shots (child objects of the player) play to their end.
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class SFX : public eng::Behaviour {
    ENG_BEHAVIOUR(SFX)
  public:
    static constexpr const char* kListPath = "Audio/SFXData.json";

    eng::ClipList sfxData;

    // Real seconds since start-up of the last coin sound, and its pitch.
    static inline float timeLastCoinCollected = 0;
    static inline float coinPitch = 1;

    static SFX& instance();
    // 1 while the live profile has sound on, else 0; read as each sound starts.
    static float masterVolume();

    static void Play(std::string_view clipName);
    static void Play(std::string_view clipName, float pan, float volume, float pitch);
    // Heard from the main camera: full volume up to 10 units away, silent from 20, panned by where
    // the position falls across the view.
    static void Play(std::string_view clipName, eng::Vec3 position, bool randomisePitch, float basePitch,
                     float volume);
    // "Collect Coin" a step higher for each coin taken within a second of the last.
    static void PlayCoinSound(eng::Vec3 position);
    static void Stop(std::string_view clipName);

    static void PlayLoop(std::string_view clipName, float pan, float volume, float pitch);
    static bool IsPlaying(std::string_view clipName);
    static void Edit(std::string_view clipName, float pan, float volume, float pitch);
    static void FadeOutThenStop(std::string_view clipName, float fadeTime);
    // Ends every loop at once; one-shots are left to finish.
    static void StopAll();

    void OnDestroy() override;

  private:
    static SFX* Make();
    eng::ClipPtr FindClip(std::string_view clipName);
    eng::AudioSource* FindLoop(std::string_view clipName) const;
    eng::Routine FadeOut(std::string clipName, float fadeTime);
    eng::Routine DestroyAfterDelay(eng::ObjectRef target, float delay);

    int sceneLoadedHandler_ = 0;
    std::set<std::string, std::less<>> reportedMissing_;  // each missing name is logged once
};

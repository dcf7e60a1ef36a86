#pragma once
// The music player: one looping track at a time that cross-fades with the last, short stingers
// during which the track dips, and a muffling of the track (the mixer group's "highPass" and
// "lowPass") while the game is paused or a scene change is under way. Everything moves at one
// volume unit per second of real time, so it keeps working while the game is paused. Made from
// the template "Music" on first use and kept for the whole run.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class Music : public eng::Behaviour {
    ENG_BEHAVIOUR(Music)
  public:
    static constexpr const char* kListPath = "Audio/MusicData.json";
    static constexpr const char* kMixerGroup = "Music";

    // One playing piece: a track (its source loops) or a stinger.
    struct Clip {
        eng::ObjectRef gameObject;
        eng::Ref<eng::AudioSource> audioSource;
        bool IsStinger() const { return audioSource && !audioSource->loop; }
    };

    std::vector<std::shared_ptr<Clip>> clips;  // creation order: tracks and stingers
    std::shared_ptr<Clip> targetClip;          // the track to be heard; none for silence
    eng::ClipList musicData;
    std::string audioMixerGroup;  // the bus tracks play through
    float i = 0;                  // pause blend: 1 clear, 0 fully muffled

    static Music& instance();
    // 0.5 while the live profile has music on and no advert is showing, else 0.
    static float masterVolume();

    // Makes the named track the one heard ("" for none). Fades always run at the fixed rate, so
    // `fadeDuration` is not used.
    static void CrossFade(std::string_view targetClip, float fadeDuration);
    // Plays the named clip once, unmuffled, while the track dips out and back.
    static void DipMusicAndPlay(std::string_view targetClip);

    void Update() override;

  private:
    eng::ClipPtr FindClip(std::string_view name);
    std::shared_ptr<Clip> MakeClip(const eng::ClipPtr& clip, bool track);
    // False once the clip is finished and removed.
    bool UpdateClip(Clip& clip, float dt);
    void Remove(const Clip& clip);

    std::set<std::string, std::less<>> reportedMissing_;  // each missing name is logged once
};

// "AudioSample": a looping tune on the "Music" bus that is muffled and cleared every few seconds,
// a coin ladder climbing in pitch across the stereo field, and the other starter sounds in turn.
#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

class AudioSampleDirector : public Behaviour {
  public:
    void Start() override {
        sfx_ = ClipList::Load("Audio/SFXData.json");
        auto music = ClipList::Load("Audio/MusicData.json");
        track_ = GetObject().AddBehaviour<AudioSource>();
        track_->clip = music.Find("Menus");
        track_->loop = true;
        track_->volume = 0.5f;
        track_->outputBus = "Music";
        track_->Play();
        // Slot 0 is kept for the coins and slots 1 to 3 for the other sounds, so neither group
        // cuts the other off. Update relies on all four being filled here.
        for (int i = 0; i < 4; ++i) effects_[i] = GetObject().AddBehaviour<AudioSource>();
    }

    void Update() override {
        // Unscaled time keeps the sample going at its own pace whatever the time scale is.
        const float dt = GetEngine().GetTime().unscaledDeltaTime;
        clock_ += dt;
        // Muffled for four seconds in every eight; the blend moves at one unit per second.
        const bool muffled = static_cast<int>(clock_ / 4) % 2 == 1;
        blend_ = std::clamp(blend_ + (muffled ? -dt : dt), 0.0f, 1.0f);
        if (AudioSystem* audio = GetEngine().GetSystem<AudioSystem>()) {
            AudioBus& bus = audio->Bus("Music");
            // At blend 1 the filters sit at 0 and 22000, wide open. At 0 both meet at 4000, which
            // leaves little of the tune. Halfway they are at 2000 and 13000.
            bus.SetFloat("highPass", 4000 * (1 - blend_));
            bus.SetFloat("lowPass", 4000 + 18000 * blend_);
        }
        // Logs only when the state flips. wasMuffled_ starts false, so nothing is logged for the
        // clear opening.
        if (muffled != wasMuffled_)
            Log::Info(muffled ? "AudioSample: music muffled" : "AudioSample: music clear");
        wasMuffled_ = muffled;

        nextCoin_ -= dt;
        if (nextCoin_ <= 0) {
            // The timer is set afresh, not added to, so a long frame plays one coin and does not
            // catch up with several.
            nextCoin_ = 0.35f;
            // Coins climb in groups of eight, from 1.05 for the first to 1.40 for the eighth, then
            // start over.
            coinPitch_ = coin_ % 8 == 0 ? 1.05f : coinPitch_ + 0.05f;
            // The pan goes from -1 for the first coin of a group to 1 for the eighth, in steps of
            // 2/7.
            Play(0, "Collect Coin", -1 + 2 * static_cast<float>(coin_ % 8) / 7, coinPitch_);
            ++coin_;
        }
        nextOther_ -= dt;
        if (nextOther_ <= 0) {
            static constexpr std::array<const char*, 4> kOthers = {"Click", "Jump", "Menu Whoosh 1",
                                                                   "Water Splash 1"};
            nextOther_ = 1.3f;
            const int n = other_++;
            // The slots cycle by three and the names by four, so a sound comes back on a different
            // source. Even turns play on the left, odd ones on the right.
            Play(1 + n % 3, kOthers[static_cast<size_t>(n) % kOthers.size()], n % 2 ? 0.8f : -0.8f, 1);
        }
    }

  private:
    void Play(int slot, const char* name, float pan, float pitch) {
        AudioSource* s = effects_[static_cast<size_t>(slot)];
        s->clip = sfx_.Find(name);
        // A name missing from the list is skipped without a sound.
        if (!s->clip) return;
        s->pan = pan;
        s->pitch = pitch;
        s->Play();
    }

    ClipList sfx_;
    AudioSource* track_ = nullptr;
    std::array<AudioSource*, 4> effects_{};
    // A blend of 1 means the tune starts clear, matching the first four seconds of the clock.
    float clock_ = 0, blend_ = 1, nextCoin_ = 0.5f, nextOther_ = 0.2f, coinPitch_ = 1;
    int coin_ = 0, other_ = 0;
    bool wasMuffled_ = false;
};

void BuildAudioSample(Engine& engine) {
    engine.CreateObject("Main Camera")->tag = "MainCamera";
    engine.CreateObject("Audio Sample")->AddBehaviour<AudioSampleDirector>();
}

}  // namespace
ENG_SCENE("AudioSample", -1, BuildAudioSample)
}  // namespace eng

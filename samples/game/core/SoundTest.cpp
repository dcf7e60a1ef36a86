// "SoundTest": every clip of the two sound lists by keys, to listen to them in the game's own players.
//   Left / Right  choose the previous or next clip and play it     Space  play the chosen clip again
//   Q / E         play the chosen effect 8 units left or right     C      a coin (the pitch ladder)
//   L             start or fade out a loop of the chosen effect     P      pause (muffles the music)
//   M / S         switch music / sound in the live profile          Return play every clip in turn
//   PageDown / PageUp  jump to the first clip of the next / previous kind (effects, tracks, stingers)
#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/SoundPlayers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "profile/SaveData.h"

namespace {

struct Entry {
    std::string name;
    enum class Kind { Effect, Track, Stinger } kind;
    float length;
};

// Music clips that play once over a dipped track rather than as a track of their own.
bool IsStinger(const std::string& name) {
    return name == "New Quest" || name == "Quest Complete" || name == "New Item" ||
           name.starts_with("Jelly Prize ");
}

const char* KindName(Entry::Kind kind) {
    return kind == Entry::Kind::Effect ? "effect" : kind == Entry::Kind::Track ? "track" : "stinger";
}

class SoundTestDirector : public eng::Behaviour {
  public:
    void Start() override {
        for (const auto& name : SFX::instance().sfxData.Names())
            entries_.push_back({name, Entry::Kind::Effect, Length(SFX::instance().sfxData, name)});
        for (const auto& name : Music::instance().musicData.Names())
            entries_.push_back({name, IsStinger(name) ? Entry::Kind::Stinger : Entry::Kind::Track,
                                Length(Music::instance().musicData, name)});
        eng::Log::Info(
            eng::LogText("SoundTest: ", entries_.size(),
                         " clips. Left/Right choose and play, PageUp/PageDown by kind, Space again, "
                         "Q/E left/right, C coin, L loop, P pause, M music, S sound, Return all in turn"));
    }

    void Update() override {
        if (entries_.empty()) return;
        const eng::Input& in = eng::Input::Get();
        using eng::Key;
        if (in.GetKeyDown(Key::RightArrow)) Choose(chosen_ + 1);
        if (in.GetKeyDown(Key::LeftArrow)) Choose(chosen_ - 1);
        if (in.GetKeyDown(Key::PageDown)) Jump(+1);
        if (in.GetKeyDown(Key::PageUp)) Jump(-1);
        if (in.GetKeyDown(Key::Space)) PlayChosen();
        if (in.GetKeyDown(Key::Q)) PlayChosenAt(-8);
        if (in.GetKeyDown(Key::E)) PlayChosenAt(8);
        if (in.GetKeyDown(Key::C)) SFX::PlayCoinSound({0, 0, 0});
        if (in.GetKeyDown(Key::L)) ToggleLoop();
        if (in.GetKeyDown(Key::P)) {
            GetEngine().GetTime().timeScale = GetEngine().GetTime().timeScale < 0.5f ? 1.0f : 0.0f;
            eng::Log::Info(GetEngine().GetTime().timeScale < 0.5f ? "SoundTest: paused"
                                                                  : "SoundTest: running");
        }
        auto& profile = SaveData::currentSaveProfile;
        if (in.GetKeyDown(Key::M)) Switch("music", profile.musicOn);
        if (in.GetKeyDown(Key::S)) Switch("sound", profile.soundOn);
        if (in.GetKeyDown(Key::Return)) {
            playingAll_ = !playingAll_;
            turn_ = 0;
            nextInTurn_ = 0;
        }
        if (playingAll_) PlayInTurn();
    }

  private:
    static float Length(const eng::ClipList& list, const std::string& name) {
        eng::ClipPtr clip = list.Find(name);
        return clip ? clip->Length() : 0.0f;
    }

    void Choose(int index) {
        const int count = static_cast<int>(entries_.size());
        chosen_ = (index % count + count) % count;
        PlayChosen();
    }

    Entry::Kind KindAt(int index) const {
        const int count = static_cast<int>(entries_.size());
        return entries_[static_cast<size_t>((index % count + count) % count)].kind;
    }

    // The first entry of the run of one kind that `index` sits in.
    int RunStart(int index) const {
        for (int steps = 1; steps < static_cast<int>(entries_.size()) && KindAt(index - 1) == KindAt(index);
             ++steps)
            --index;
        return index;
    }

    // To the first clip of the next or previous kind, wrapping round.
    void Jump(int direction) {
        int n = chosen_;
        if (direction > 0) {
            for (int steps = 0; steps < static_cast<int>(entries_.size()) && KindAt(n) == KindAt(chosen_);
                 ++steps)
                ++n;
        } else {
            n = RunStart(RunStart(chosen_) - 1);
        }
        Choose(n);
    }

    void PlayChosen() {
        const Entry& e = entries_[static_cast<size_t>(chosen_)];
        eng::Log::Info(eng::LogText("SoundTest: [", chosen_ + 1, "/", entries_.size(), "] ", e.name, " (",
                                    KindName(e.kind), ", ", e.length, " s)"));
        switch (e.kind) {
            case Entry::Kind::Effect:
                SFX::Play(e.name);
                break;
            case Entry::Kind::Track:
                Music::CrossFade(e.name, 1);
                break;
            case Entry::Kind::Stinger:
                Music::DipMusicAndPlay(e.name);
                break;
        }
    }

    void PlayChosenAt(float x) {
        const Entry& e = entries_[static_cast<size_t>(chosen_)];
        if (e.kind == Entry::Kind::Effect) SFX::Play(e.name, {x, 0, 0}, false, 1, 1);
    }

    void ToggleLoop() {
        const Entry& e = entries_[static_cast<size_t>(chosen_)];
        if (e.kind != Entry::Kind::Effect) return;
        if (SFX::IsPlaying(e.name))
            SFX::FadeOutThenStop(e.name, 0.5f);
        else
            SFX::PlayLoop(e.name, 0, 1, 1);
    }

    void Switch(const char* what, bool& setting) {
        setting = !setting;
        eng::Log::Info(eng::LogText("SoundTest: ", what, setting ? " on" : " off"));
    }

    // Effects one after another with a short gap; tracks get four seconds, stingers their length.
    void PlayInTurn() {
        nextInTurn_ -= GetEngine().GetTime().unscaledDeltaTime;
        if (nextInTurn_ > 0) return;
        if (turn_ >= static_cast<int>(entries_.size())) {
            playingAll_ = false;
            Music::CrossFade("", 1);
            eng::Log::Info("SoundTest: played every clip");
            return;
        }
        Choose(turn_++);
        const Entry& e = entries_[static_cast<size_t>(chosen_)];
        nextInTurn_ = e.kind == Entry::Kind::Track ? 4.0f : e.length + 0.3f;
    }

    std::vector<Entry> entries_;
    int chosen_ = 0;
    bool playingAll_ = false;
    int turn_ = 0;
    float nextInTurn_ = 0;
};

void BuildSoundTest(eng::Engine& engine) {
    engine.CreateObject("Main Camera")->tag = "MainCamera";
    engine.CreateObject("Sound Test")->AddBehaviour<SoundTestDirector>();
}

}  // namespace

ENG_SCENE("SoundTest", -1, BuildSoundTest)

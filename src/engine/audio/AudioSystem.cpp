/*
 * Connects audio sources and buses to an output that does the playing. Starting a source copies
 * its fields into voice settings, passes them to the output and records the pair in tracked_.
 * Render then compares each tracked source with the settings last sent, forwards differences and
 * forgets finished voices. Bus and master volume changes skip that step and go to the output at
 * once.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/Output.h"
#include "engine/core/Log.h"

namespace eng {

// Ties a source to its output voice. The pointer does not own the source, and sent holds the
// settings the output last received, which Render compares against.
struct AudioSystem::Tracked {
    AudioSource* source;
    uint64_t voice;
    audio::VoiceSettings sent;
};

// Returns copies, oldest first. Bus events are matched by bus name and the other kinds by clip
// name; an empty name matches all events of the kind.
std::vector<AudioEvent> AudioRecording::Of(AudioEvent::Kind kind, std::string_view name) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_) {
        if (e.kind != kind) continue;
        const std::string& key = kind == AudioEvent::Kind::Bus ? e.bus : e.clip;
        if (name.empty() || key == name) out.push_back(e);
    }
    return out;
}

void AudioRecording::Add(AudioEvent event) {
    // At the limit the oldest event makes room, so a long run keeps the latest kMaxEvents.
    if (events_.size() >= kMaxEvents) events_.pop_front();
    events_.push_back(std::move(event));
}

bool AudioBus::SetFloat(std::string_view parameter, float value) {
    float* slot = parameter == "volume"     ? &volume_
                  : parameter == "highPass" ? &highPass_
                  : parameter == "lowPass"  ? &lowPass_
                                            : nullptr;
    if (!slot) {
        Log::Error(LogText("Audio bus \"", name_, "\" has no parameter \"", parameter,
                           "\"; expected volume, highPass or lowPass"));
        return false;
    }
    // Setting the current value again counts as success but sends nothing to the output.
    if (*slot == value) return true;
    *slot = value;
    system_->BusChanged(*this);
    return true;
}

// An unknown parameter returns false and leaves value untouched.
bool AudioBus::GetFloat(std::string_view parameter, float& value) const {
    if (parameter == "volume")
        value = volume_;
    else if (parameter == "highPass")
        value = highPass_;
    else if (parameter == "lowPass")
        value = lowPass_;
    else
        return false;
    return true;
}

AudioSystem::AudioSystem(Engine& engine, Backend backend) : engine_(engine) {
    if (backend == Backend::Device) output_ = audio::Output::OpenDevice();
    // Falls back to the null output when the device cannot be opened, so the other methods use
    // output_ without checking it.
    if (!output_) output_ = audio::Output::Null();
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system; with the id at 0 their Stop and IsPlaying return early.
    for (auto& t : tracked_) t.source->voice_ = 0;
}

// A second call returns the existing system and ignores the backend asked for.
AudioSystem& AudioSystem::AddTo(Engine& engine, Backend backend) {
    if (auto* existing = engine.GetSystem<AudioSystem>()) return *existing;
    return *engine.AddSystem<AudioSystem>(engine, backend);
}

bool AudioSystem::OnDevice() const {
    return output_->OnDevice();
}
int AudioSystem::SampleRate() const {
    return output_->SampleRate();
}
AudioRecording* AudioSystem::Recording() {
    return output_->Recording();
}

void AudioSystem::SetMasterVolume(float volume) {
    volume = std::max(0.0f, volume);
    if (volume == masterVolume_) return;
    masterVolume_ = volume;
    output_->SetMasterVolume(volume);
}

// Creates the bus on first use. Its index is its position in buses_, which is only ever appended
// to, and the unique_ptr keeps returned references valid while the vector grows.
AudioBus& AudioSystem::Bus(std::string_view name) {
    if (AudioBus* bus = FindBus(name)) return *bus;
    buses_.push_back(
        std::unique_ptr<AudioBus>(new AudioBus(*this, static_cast<int>(buses_.size()), std::string(name))));
    BusChanged(*buses_.back());
    return *buses_.back();
}

AudioBus* AudioSystem::FindBus(std::string_view name) {
    for (auto& b : buses_)
        if (b->Name() == name) return b.get();
    return nullptr;
}

// An empty name gives -1, the direct route to the master. An unknown name creates a bus, so a
// mistyped outputBus yields a new one instead of an error.
int AudioSystem::BusIndex(const std::string& name) {
    return name.empty() ? -1 : Bus(name).index_;
}

void AudioSystem::BusChanged(const AudioBus& bus) {
    output_->SetBus(bus.index_, bus.name_, {bus.volume_, bus.highPass_, bus.lowPass_});
}

void AudioSystem::Fill(const AudioSource& source, audio::VoiceSettings& out) {
    out.clip = source.clip;
    out.volume = source.volume;
    out.pitch = source.pitch;
    out.pan = source.pan;
    out.loop = source.loop;
    out.bus = BusIndex(source.outputBus);
}

uint64_t AudioSystem::StartVoice(AudioSource& source) {
    // Done first so that a source has at most one voice and one tracked entry.
    StopVoice(source);
    audio::VoiceSettings settings;
    Fill(source, settings);
    uint64_t id = output_->Play(settings, 0);
    if (id) tracked_.push_back({&source, id, settings});
    return id;
}

void AudioSystem::StopVoice(AudioSource& source) {
    if (!source.voice_) return;
    output_->Stop(source.voice_);
    // The entry and the id go together: a leftover entry would have Render handle a voice the
    // source no longer owns.
    std::erase_if(tracked_, [&](const Tracked& t) { return t.source == &source; });
    source.voice_ = 0;
}

bool AudioSystem::VoicePlaying(const AudioSource& source) const {
    return source.voice_ && output_->IsPlaying(source.voice_);
}

double AudioSystem::VoiceTime(const AudioSource& source) const {
    return source.voice_ ? output_->Time(source.voice_) : 0.0;
}

void AudioSystem::SeekVoice(const AudioSource& source, double seconds) {
    if (source.voice_) output_->Seek(source.voice_, seconds);
}

// StopVoice removes the source's entry, which is what ends the loop. It returns early for an id of
// 0, so each tracked source must still carry its id.
void AudioSystem::StopAll() {
    while (!tracked_.empty()) StopVoice(*tracked_.back().source);
}

std::vector<PlayingSound> AudioSystem::Playing() const {
    std::vector<PlayingSound> out;
    for (const auto& v : output_->Voices()) {
        const auto& s = v.settings;
        std::string bus =
            s.bus >= 0 && static_cast<size_t>(s.bus) < buses_.size() ? buses_[s.bus]->Name() : "";
        out.push_back(
            {s.clip->Name(), s.volume, s.pitch, s.pan, s.loop, std::move(bus), static_cast<float>(v.time)});
    }
    return out;
}

void AudioSystem::BeginFrame() {
    output_->Advance(engine_.GetTime().unscaledDeltaTime);
}

void AudioSystem::Render() {
    // Field changes made during the frame reach the mixer here, once; finished voices are let go.
    for (size_t i = 0; i < tracked_.size();) {
        Tracked& t = tracked_[i];
        // The id is cleared so the source sees itself as stopped. The index stays put because
        // erasing moves the next entry into this place.
        if (!output_->IsPlaying(t.voice)) {
            t.source->voice_ = 0;
            tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        audio::VoiceSettings now;
        Fill(*t.source, now);
        const auto& s = t.sent;
        // The clip was cleared during play. Without advancing the index, the same entry is checked
        // again and dropped once the output reports the voice as ended.
        if (!now.clip) {
            output_->Stop(t.voice);
            continue;
        }
        if (now.clip != s.clip || now.volume != s.volume || now.pitch != s.pitch || now.pan != s.pan ||
            now.loop != s.loop || now.bus != s.bus) {
            output_->Change(t.voice, now);
            t.sent = now;
        }
        ++i;
    }
}

}  // namespace eng

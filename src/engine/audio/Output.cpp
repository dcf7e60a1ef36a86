/*
 * Routes voice, bus and volume calls to one mixer that is driven in one of two ways. With an SDL
 * device open, the audio thread pulls sound through Callback, and the other methods hold the
 * device lock while they touch voices or buses. Without a device, Lock and Unlock do nothing, the
 * clock moves only through Advance, and successful plays, changes, stops, bus settings and master
 * volumes are recorded with that clock's time. A nonzero device_ is what selects the first mode.
 */
#include "engine/audio/Output.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng::audio {

std::unique_ptr<Output> Output::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(LogText("Audio: SDL's audio could not start (", SDL_GetError(), "); playing silently"));
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &Output::Callback;
    SDL_AudioSpec got{};
    // SDL converts format and channels for us; a device that prefers another rate keeps it and the
    // mixer resamples to it.
    auto output = std::unique_ptr<Output>(new Output(48000));
    // The callback gets this raw pointer, so the Output must stay at one address; it lives on the
    // heap and only the unique_ptr moves.
    want.userdata = output.get();
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning(LogText("Audio: no audio device (", SDL_GetError(), "); playing silently"));
        // ownsSubsystem_ is still false here, so the destructor will not quit the subsystem a
        // second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device starts paused, so the mixer can still be remade for the rate it chose.
    if (got.freq != 48000) output->mixer_ = Mixer(got.freq);
    output->device_ = device;
    output->ownsSubsystem_ = true;
    Log::Info(LogText("Audio: ", SDL_GetCurrentAudioDriver(), " device at ", got.freq, " Hz, ", got.samples,
                      "-frame buffer"));
    // Unpausing comes last because Callback may run from here on and needs the final mixer.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

std::unique_ptr<Output> Output::Null(int sampleRate) {
    return std::unique_ptr<Output>(new Output(sampleRate));
}

Output::~Output() {
    // Closing the device ends the callbacks before mixer_ is destroyed, and must come before the
    // subsystem is shut down.
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Output::Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<Output*>(self);
    // SDL holds the device lock around this call, which is what Lock() takes on the game thread.
    out->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void Output::Lock() const {
    if (device_) SDL_LockAudioDevice(device_);
}
void Output::Unlock() const {
    if (device_) SDL_UnlockAudioDevice(device_);
}

const std::string& Output::BusName(int index) const {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < busNames_.size() ? busNames_[static_cast<size_t>(index)]
                                                                       : none;
}

// Does nothing on a device. The bus is stored by name, which is empty for index -1 or for a bus
// that was never named.
void Output::Record(AudioEvent::Kind kind, const VoiceSettings& s) {
    if (OnDevice()) return;
    AudioEvent e;
    e.kind = kind;
    e.time = clock_;
    e.clip = s.clip ? s.clip->Name() : std::string();
    e.volume = s.volume;
    e.pitch = s.pitch;
    e.pan = s.pan;
    e.loop = s.loop;
    e.bus = BusName(s.bus);
    recording_.Add(std::move(e));
}

uint64_t Output::Play(const VoiceSettings& settings, double startSeconds) {
    Lock();
    uint64_t id = mixer_.Play(settings, startSeconds);
    Unlock();
    // An id of 0 means no voice was started, so nothing is recorded.
    if (id) Record(AudioEvent::Kind::Play, settings);
    return id;
}

void Output::Change(uint64_t id, const VoiceSettings& settings) {
    Lock();
    mixer_.Change(id, settings);
    Unlock();
    Record(AudioEvent::Kind::Change, settings);
}

void Output::Stop(uint64_t id) {
    if (!OnDevice()) {
        // The settings must be read before the mixer stops the voice, since SettingsOf returns
        // null afterwards. Stopping an id that is not playing therefore records nothing.
        if (const VoiceSettings* stopped = mixer_.SettingsOf(id)) Record(AudioEvent::Kind::Stop, *stopped);
    }
    Lock();
    mixer_.Stop(id);
    Unlock();
}

bool Output::IsPlaying(uint64_t id) const {
    Lock();
    bool playing = mixer_.IsPlaying(id);
    Unlock();
    return playing;
}

double Output::Time(uint64_t id) const {
    Lock();
    double t = mixer_.Time(id);
    Unlock();
    return t;
}

void Output::Seek(uint64_t id, double seconds) {
    Lock();
    mixer_.Seek(id, seconds);
    Unlock();
}

std::vector<VoiceInfo> Output::Voices() const {
    Lock();
    auto voices = mixer_.Voices();
    Unlock();
    return voices;
}

void Output::SetBus(int index, const std::string& name, const BusSettings& settings) {
    if (index < 0) return;
    // Bus indices may arrive in any order; skipped ones get empty names. The names stay outside
    // the lock because Callback never reads them.
    if (busNames_.size() <= static_cast<size_t>(index)) busNames_.resize(static_cast<size_t>(index) + 1);
    busNames_[static_cast<size_t>(index)] = name;
    Lock();
    mixer_.SetBus(index, settings);
    Unlock();
    if (OnDevice()) return;
    AudioEvent e;
    e.kind = AudioEvent::Kind::Bus;
    e.time = clock_;
    e.bus = name;
    e.volume = settings.volume;
    e.highPass = settings.highPass;
    e.lowPass = settings.lowPass;
    recording_.Add(std::move(e));
}

void Output::SetMasterVolume(float volume) {
    Lock();
    mixer_.SetMasterVolume(volume);
    Unlock();
    if (OnDevice()) return;
    AudioEvent e;
    e.kind = AudioEvent::Kind::Master;
    e.time = clock_;
    e.volume = volume;
    recording_.Add(std::move(e));
}

void Output::Advance(double seconds) {
    if (OnDevice() || seconds <= 0) return;
    clock_ += seconds;
    // The mixer moves by whole frames, so the fraction is carried over to keep short steps from
    // losing time. At 48000 Hz, steps of 0.00001 s add 0.48 frames each: two steps move nothing,
    // the third reaches 1.44, moves one frame and keeps 0.44.
    carry_ += seconds * mixer_.SampleRate();
    const double whole = std::floor(carry_);
    carry_ -= whole;
    mixer_.Advance(static_cast<int64_t>(whole));
}

void Output::Render(float* out, int frames) {
    if (OnDevice()) return;
    mixer_.Render(out, frames);
}

}  // namespace eng::audio

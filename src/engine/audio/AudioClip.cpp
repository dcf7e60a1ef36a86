/*
 * Turns WAV or Ogg Vorbis bytes into interleaved mono or stereo float clips and hands them out by
 * asset path or by list name. LoadClip looks in a mutex-guarded cache, and on a miss reads the
 * file and passes its bytes to DecodeClip, which picks a decoder from the leading four bytes. Both
 * decoders return null after logging a failure, and LoadClip stores successes alone, so a failed
 * path is tried again on the next call. ClipList checks that its files exist while it is built,
 * but leaves decoding to Find.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>
#include <iterator>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng {
namespace {

// Converts one sample to a float of about -1 to 1. Integer formats divide by the size of their
// negative limit, so 16-bit -32768 becomes exactly -1 and 32767 just under 1. Unsigned 8-bit is
// centred on 128, so 0 gives -1 and 192 gives 0.5. The wider formats go through memcpy because p
// need not be aligned for them.
float SampleAt(const uint8_t* p, SDL_AudioFormat format) {
    switch (format) {
        case AUDIO_U8:
            return (static_cast<float>(*p) - 128.0f) / 128.0f;
        case AUDIO_S16LSB: {
            int16_t v;
            std::memcpy(&v, p, 2);
            return static_cast<float>(v) / 32768.0f;
        }
        case AUDIO_S32LSB: {
            int32_t v;
            std::memcpy(&v, p, 4);
            // The division is done in double because a float cannot hold every 32-bit integer;
            // rounding happens once, at the end.
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
        case AUDIO_F32LSB: {
            float v;
            std::memcpy(&v, p, 4);
            return v;
        }
        default:
            return 0;
    }
}

ClipPtr DecodeWav(std::string name, std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, on failure too. On success the buffer belongs to this
    // function, so each later path must hand it to SDL_FreeWAV.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Log::Error(LogText("Sound \"", name, "\": expected a readable WAV file, SDL says: ", SDL_GetError()));
        return nullptr;
    }
    const SDL_AudioFormat format = spec.format;
    if (format != AUDIO_U8 && format != AUDIO_S16LSB && format != AUDIO_S32LSB && format != AUDIO_F32LSB) {
        Log::Error(LogText("Sound \"", name, "\": unsupported WAV sample format 0x", std::hex, format));
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    const int inChannels = spec.channels;
    const int outChannels = inChannels >= 2 ? 2 : 1;
    const size_t bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // Integer division drops a trailing partial frame: 1003 bytes of 16-bit stereo at 4 bytes a
    // frame give 250 frames, and the last 3 bytes are ignored.
    const size_t frames = length / (bytesPerSample * inChannels);
    std::vector<float> samples(frames * outChannels);
    // The source steps by inChannels and the result by outChannels, so input with more than two
    // channels keeps its first two and skips the rest of each frame.
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < outChannels; ++c)
            samples[f * outChannels + c] = SampleAt(buffer + (f * inChannels + c) * bytesPerSample, format);
    SDL_FreeWAV(buffer);
    if (frames == 0 || spec.freq <= 0) {
        Log::Error(LogText("Sound \"", name, "\": the WAV file holds no samples"));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), spec.freq, outChannels, std::move(samples));
}

struct MemoryCursor {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t MemRead(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemoryCursor*>(source);
    size_t want = size * count;
    // Cannot wrap below zero: this read stops at the end of the data and MemSeek refuses positions
    // beyond it, so at never exceeds the size.
    size_t left = m->bytes.size() - m->at;
    size_t n = std::min(want, left);
    std::memcpy(out, m->bytes.data() + m->at, n);
    m->at += n;
    // Like fread, the result counts whole items rather than bytes, and a zero item size must not
    // reach the division.
    return size ? n / size : 0;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryCursor*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at)
                                            : static_cast<ogg_int64_t>(m->bytes.size());
    ogg_int64_t to = base + offset;
    // The position one past the last byte is allowed, since seeking to the end is how a reader
    // learns the length. A refused seek leaves the cursor where it was.
    if (to < 0 || to > static_cast<ogg_int64_t>(m->bytes.size())) return -1;
    m->at = static_cast<size_t>(to);
    return 0;
}

long MemTell(void* source) {
    return static_cast<long>(static_cast<MemoryCursor*>(source)->at);
}

ClipPtr DecodeOgg(std::string name, std::span<const uint8_t> bytes) {
    MemoryCursor cursor{bytes};
    OggVorbis_File file;
    // The close callback is null because the bytes belong to the caller. The cursor lives on this
    // stack frame, so the decoder must be finished with before the function returns.
    ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    if (int err = ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks); err != 0) {
        Log::Error(
            LogText("Sound \"", name, "\": expected an Ogg Vorbis stream, the decoder said error ", err));
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int inChannels = info ? info->channels : 0;
    const long rate = info ? info->rate : 0;
    if (inChannels <= 0 || rate <= 0) {
        Log::Error(LogText("Sound \"", name, "\": the Ogg Vorbis stream has no usable channels or rate"));
        ov_clear(&file);
        return nullptr;
    }
    const int outChannels = inChannels >= 2 ? 2 : 1;
    // Vorbis orders three or more channels as left, centre, right, ...
    const int rightChannel = inChannels >= 3 ? 2 : 1;
    std::vector<float> samples;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long got = ov_read_float(&file, &pcm, 4096, &section);
        // OV_HOLE reports a gap in the data, after which decoding can go on. It is itself
        // negative, so it has to be tested before the general error check.
        if (got == OV_HOLE) continue;
        if (got < 0) {
            Log::Error(LogText("Sound \"", name, "\": the Ogg Vorbis stream is damaged (error ", got, ")"));
            ov_clear(&file);
            return nullptr;
        }
        if (got == 0) break;
        for (long i = 0; i < got; ++i) {
            // The decoder returns one array per channel, valid until its next call, so the samples
            // are interleaved and copied out here.
            samples.push_back(pcm[0][i]);
            if (outChannels == 2) samples.push_back(pcm[rightChannel][i]);
        }
    }
    ov_clear(&file);
    if (samples.empty()) {
        Log::Error(LogText("Sound \"", name, "\": the Ogg Vorbis stream holds no samples"));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), outChannels,
                                       std::move(samples));
}

struct Cache {
    std::mutex lock;
    // The transparent std::less<> lets LoadClip search with a string_view without building a
    // string first.
    std::map<std::string, ClipPtr, std::less<>> clips;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

// Members initialise in declaration order, which matters here: frames_ needs channels_ and must
// read the size of samples before samples_ moves it away. The fallback rate keeps Length from
// dividing by zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      channels_(channels == 2 ? 2 : 1),
      frames_(static_cast<int64_t>(samples.size()) / channels_),
      samples_(std::move(samples)) {
    // Cuts off an incomplete last frame, so 7 floats in stereo become 3 frames and 6 floats.
    samples_.resize(static_cast<size_t>(frames_ * channels_));
}

ClipPtr DecodeClip(std::string name, std::span<const uint8_t> bytes) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        return DecodeWav(std::move(name), bytes);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return DecodeOgg(std::move(name), bytes);
    Log::Error(LogText("Sound \"", name, "\": expected a WAV (RIFF) or Ogg Vorbis (OggS) file, found ",
                       bytes.empty() ? "no data" : "neither header"));
    return nullptr;
}

ClipPtr LoadClip(std::string_view assetPath) {
    Cache& cache = TheCache();
    {
        // The lock covers the lookup but not the file reading and decoding, so a slow load does
        // not hold up other callers.
        std::lock_guard guard(cache.lock);
        if (auto it = cache.clips.find(assetPath); it != cache.clips.end()) return it->second;
    }
    std::string full = AssetPath(assetPath);
    if (full.empty()) return nullptr;
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Sound file missing: expected ", full));
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ClipPtr clip = DecodeClip(std::filesystem::path(std::string(assetPath)).stem().string(), bytes);
    if (!clip) return nullptr;
    std::lock_guard guard(cache.lock);
    // Two threads may have decoded the same path at once. emplace keeps the entry that got in
    // first, and both callers receive that one clip.
    return cache.clips.emplace(std::string(assetPath), std::move(clip)).first->second;
}

// Drops the cache's own references; clips still held elsewhere live on. Loading a path again
// afterwards makes a new object, which compares unequal to the old pointer.
void ClearClipCache() {
    std::lock_guard guard(TheCache().lock);
    TheCache().clips.clear();
}

size_t ClipCacheSize() {
    std::lock_guard guard(TheCache().lock);
    return TheCache().clips.size();
}

ClipList ClipList::Load(std::string_view assetPath) {
    std::string full = AssetPath(assetPath);
    std::ifstream in(full);
    if (!in) {
        Log::Error(LogText("Sound list missing: expected ", full));
        return {};
    }
    nlohmann::json json = ParseJsonOrDiscarded(std::string(std::istreambuf_iterator<char>(in), {}));
    if (json.is_discarded()) {
        Log::Error(LogText("Sound list ", full, " is not valid JSON"));
        return {};
    }
    return FromJson(json, assetPath);
}

ClipList ClipList::FromJson(const nlohmann::json& json, std::string_view origin) {
    ClipList list;
    if (!json.is_object() || !json.contains("sounds") || !json["sounds"].is_array()) {
        Log::Error(LogText("Sound list ", origin, ": expected an object with a \"sounds\" array"));
        return list;
    }
    // A bad entry is logged and skipped, so the remaining sounds still load in their order.
    for (const auto& entry : json["sounds"]) {
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            Log::Error(
                LogText("Sound list ", origin, ": expected asset paths, found ", entry.dump(), "; skipped"));
            continue;
        }
        std::string path = entry.get<std::string>();
        if (std::string full = AssetPath(path); full.empty() || !std::filesystem::is_regular_file(full)) {
            Log::Error(LogText("Sound list ", origin, ": no sound file at ", path, "; skipped"));
            continue;
        }
        // names_ and paths_ grow together, because Find uses an index from one in the other. The
        // name is taken before path is moved from.
        list.names_.push_back(std::filesystem::path(path).stem().string());
        list.paths_.push_back(std::move(path));
    }
    return list;
}

// Null means either that no name matched or that the matching clip failed to load. With two files
// of the same stem in different folders, the earlier entry wins.
ClipPtr ClipList::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return LoadClip(paths_[i]);
    return nullptr;
}

// Compares names without decoding, so it can return true for a clip that Find then fails to load.
bool ClipList::Has(std::string_view name) const {
    for (const auto& n : names_)
        if (n == name) return true;
    return false;
}

}  // namespace eng

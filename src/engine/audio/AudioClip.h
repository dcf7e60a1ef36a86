#pragma once
// Sound clips: decoded once into float samples at their own rate (WAV or Ogg Vorbis), shared through
// a cache by asset path, and found by exact name in the game's sound lists.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
  public:
    // `samples` is interleaved, `channels` 1 (mono) or 2 (left, right).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // The asset's own name: its file name without the extension.
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    int64_t Frames() const { return frames_; }
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    int64_t frames_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Decodes WAV (any format SDL reads) or Ogg Vorbis bytes, told apart by their header. Returns null
// and logs what was wrong for anything else or for damaged data.
ClipPtr DecodeClip(std::string name, std::span<const uint8_t> bytes);

// Loads a clip by asset path ("Audio/SFX/Click.wav"), once per path; null (logged) when missing.
ClipPtr LoadClip(std::string_view assetPath);
void ClearClipCache();
size_t ClipCacheSize();

// An ordered sound list: { "sounds": ["Audio/SFX/Click.wav", ...] }. A clip is found by comparing the
// requested name with each clip's asset name, exactly and case-sensitively, first match in list
// order. Clips are decoded on first use.
class ClipList {
  public:
    ClipList() = default;
    static ClipList Load(std::string_view assetPath);
    // `origin` names the list in log lines.
    static ClipList FromJson(const nlohmann::json& json, std::string_view origin);

    ClipPtr Find(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<std::string>& Paths() const { return paths_; }
    size_t Size() const { return names_.size(); }

  private:
    std::vector<std::string> names_;
    std::vector<std::string> paths_;
};

}  // namespace eng

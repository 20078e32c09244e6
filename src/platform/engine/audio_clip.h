#pragma once
// A sound loaded as an asset: its name and its encoded bytes, as they were
// stored, plus what the sound system needs of it: its length, a mark that
// its audio data stays loaded for the life of the process, and the load and
// unload of its decoded samples.
//
// The bytes are read by our own bounded WAV reader (PCM, 8 or 16 bits, one
// or two channels); any other bytes make a clip of length 0 whose samples do
// not exist. The length is known from the header alone, so a clip whose
// samples are unloaded keeps its length, as the sound service expects.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// What a WAV file's header says, and (when asked) its samples as floats in
// -1..1, interleaved by channel.
struct WavInfo {
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  uint64_t frames = 0;
};

// Reads the header of a RIFF/WAVE file of PCM samples; none when the bytes
// are no such file, are cut short or state sizes beyond `kMaxWavBytes`.
// With `samples`, also decodes them.
std::optional<WavInfo> ReadWav(std::string_view bytes, std::vector<float>* samples = nullptr);
inline constexpr uint64_t kMaxWavBytes = 64ull * 1024 * 1024;

struct AudioClip {
  AudioClip() = default;
  AudioClip(std::string clipName, std::string bytes) : name(std::move(clipName)), data(std::move(bytes)) {}

  std::string name;
  std::string data;
  // Kept loaded: UnloadAudioData refuses such a clip.
  bool preloadAudioData = false;

  // The length in seconds; 0 when the bytes are no clip we can read.
  float length() const;
  int channels() const;
  int frequency() const;
  uint64_t samples() const;
  AudioDataLoadState loadState() const;

  // Decodes the samples; false when the bytes do not decode (the state is
  // then Failed).
  bool LoadAudioData();
  // Frees the decoded samples. False for a clip marked for preloading.
  bool UnloadAudioData();
  // The decoded samples (empty unless loaded).
  const std::vector<float>& Samples() const;

  // A built-in clip: the resource "<name>.wav" below the resources folder;
  // none when there is none. The clip's name is the last part of the path.
  static std::shared_ptr<AudioClip> LoadResource(const std::string& resourceName);

 private:
  void ReadHeader() const;
  mutable bool headerRead_ = false;
  mutable WavInfo info_;
  mutable bool valid_ = false;
  AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
  std::vector<float> samples_;
};

}  // namespace Engine

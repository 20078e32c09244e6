/*
 * Parses PCM WAV bytes and wraps them in a clip that decodes on demand. ReadWav serves two uses:
 * ReadHeader calls it without a sample buffer to learn the length and format, and LoadAudioData
 * calls it with one to decode. The header result is cached apart from the load state, so the
 * length can be asked before loading and after unloading. LoadResource builds a clip from the
 * resource bytes without parsing them.
 */
#include "platform/engine/audio_clip.h"

#include "platform/engine/application.h"

namespace Engine {

namespace {

// Little-endian, lowest byte first. The caller must make sure that four bytes exist at `at`. Going
// through uint8_t keeps a byte of 0x80 or more from being sign-extended over the others.
uint32_t WavLe32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t WavLe16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavInfo> ReadWav(std::string_view bytes, std::vector<float>* samples) {
  if (bytes.size() < 12 || bytes.size() > kMaxWavBytes) return std::nullopt;
  if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  // Chunks: a four-letter id, a 32-bit size, the body padded to an even size.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const uint64_t size = WavLe32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition guarantees that body is at most bytes.size(), so this subtraction cannot
    // wrap.
    if (size > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16) return std::nullopt;
      const uint16_t format = WavLe16(bytes, body);
      info.channels = WavLe16(bytes, body + 2);
      // A stored rate of 2^31 or more turns negative here and is refused by the check on zero or
      // less below.
      info.frequency = static_cast<int>(WavLe32(bytes, body + 4));
      info.bitsPerSample = WavLe16(bytes, body + 14);
      if (format != 1 || (info.channels != 1 && info.channels != 2) || info.frequency <= 0 ||
          info.frequency > 384000 || (info.bitsPerSample != 8 && info.bitsPerSample != 16)) {
        return std::nullopt;
      }
      haveFormat = true;
    } else if (id == "data") {
      // The format chunk must come first: without it channels and bits are 0 and the frame
      // division below would divide by zero.
      if (!haveFormat) return std::nullopt;
      const size_t frameBytes = static_cast<size_t>(info.channels) * (info.bitsPerSample / 8);
      // Leftover bytes that fill no whole frame are dropped: 16-bit stereo has 4 bytes a frame, so
      // 10 bytes give 2 frames.
      info.frames = size / frameBytes;
      if (samples != nullptr) {
        samples->clear();
        samples->reserve(info.frames * info.channels);
        const size_t count = static_cast<size_t>(info.frames) * info.channels;
        for (size_t i = 0; i < count; ++i) {
          if (info.bitsPerSample == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
            // gives about 0.992.
            samples->push_back((static_cast<uint8_t>(bytes[body + i]) - 128) / 128.0f);
          } else {
            samples->push_back(static_cast<int16_t>(WavLe16(bytes, body + 2 * i)) / 32768.0f);
          }
        }
      }
      return info;
    }
    // An odd body is followed by one pad byte that its size does not count: a size of 5 moves on
    // by 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Parses once, even when that fails, and keeps the answer; later changes to `data` are not
// noticed. The cached fields are mutable so that the const getters can fill them.
void AudioClip::ReadHeader() const {
  if (headerRead_) return;
  headerRead_ = true;
  if (auto info = ReadWav(data)) {
    info_ = *info;
    valid_ = true;
  }
}

float AudioClip::length() const {
  ReadHeader();
  return valid_ ? static_cast<float>(static_cast<double>(info_.frames) / info_.frequency) : 0.0f;
}
int AudioClip::channels() const {
  ReadHeader();
  return info_.channels;
}
int AudioClip::frequency() const {
  ReadHeader();
  return info_.frequency;
}
uint64_t AudioClip::samples() const {
  ReadHeader();
  return info_.frames;
}
AudioDataLoadState AudioClip::loadState() const { return state_; }
const std::vector<float>& AudioClip::Samples() const { return samples_; }

// Decodes within the call, so the state goes straight to Loaded or Failed. A loaded clip returns
// at once; a failed one is tried again.
bool AudioClip::LoadAudioData() {
  if (state_ == AudioDataLoadState::Loaded) return true;
  if (!ReadWav(data, &samples_)) {
    samples_.clear();
    state_ = AudioDataLoadState::Failed;
    return false;
  }
  state_ = AudioDataLoadState::Loaded;
  return true;
}

bool AudioClip::UnloadAudioData() {
  if (preloadAudioData) return false;
  samples_.clear();
  // clear() alone keeps the capacity; this asks for the memory back.
  samples_.shrink_to_fit();
  state_ = AudioDataLoadState::Unloaded;
  return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& resourceName) {
  // The resource reader tries the bare name last, so "<name>.wav" is read as
  // the file itself, with its check that the name stays in the folder.
  auto bytes = Resources::LoadText(resourceName + ".wav");
  if (!bytes) return nullptr;
  const size_t slash = resourceName.find_last_of('/');
  // "ui/click" makes a clip named "click".
  auto clip = std::make_shared<AudioClip>(slash == std::string::npos ? resourceName : resourceName.substr(slash + 1),
                                          std::move(*bytes));
  return clip;
}

}  // namespace Engine

/*
 * Plays a clip as a timer: Play raises the opening events and zeroes the position, Update adds
 * each frame's unscaled time, and reaching clipLength either wraps to zero or ends with
 * FinishedPlaying. OpenMedia puts a file in front of that: it closes the previous one, resolves
 * the name with PathIn, lets the duration found in the MP4 header replace clipLength, and may then
 * call Play. The header search walks nested boxes and checks each size before stepping over it.
 */
#include "platform/engine/video_player.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
// The initializer exists for its side effect: it registers the type and the three settings a
// template can fill in by name.
const bool kVideoPlayerRegistered = [] {
  TemplateTypes::Register<VideoPlayer>()
      .Field("clipLength", &VideoPlayer::clipLength)
      .Field("autoStart", &VideoPlayer::autoStart)
      .Field("loop", &VideoPlayer::loop);
  return true;
}();
}  // namespace

void VideoPlayer::Start() {
  (void)kVideoPlayerRegistered;
  if (autoStart) Play();
}

// Does nothing during playback, and otherwise begins at zero, so there is no resuming after Stop.
// playing_ turns true between ReadyToPlay and Started.
void VideoPlayer::Play() {
  if (playing_) return;
  Raise(EventType::MetaDataReady);
  Raise(EventType::ReadyToPlay);
  playing_ = true;
  firstFrame_ = false;
  position_ = 0.0;
  Raise(EventType::Started);
}

void VideoPlayer::Update() {
  if (!playing_) return;
  // This update adds no time. With clipLength 2.0 and frames of 0.5 s, FirstFrameReady comes in
  // the first update and FinishedPlaying in the fifth.
  if (!firstFrame_) {
    // The first frame shows in the frame after the start.
    firstFrame_ = true;
    Raise(EventType::FirstFrameReady);
    return;
  }
  position_ += FrameLoop::Main().Time().unscaledDeltaTime;
  if (position_ < clipLength) return;
  // Wrapping drops the overshoot and raises no event; firstFrame_ stays true, so FirstFrameReady
  // is not repeated.
  if (loop) {
    position_ = 0.0;
    return;
  }
  // The state is settled before the event, so a Play made in answer to it is not overwritten here.
  playing_ = false;
  position_ = clipLength;
  Raise(EventType::FinishedPlaying);
}

void VideoPlayer::Raise(EventType type) { events_.Invoke(*this, type); }

// AbsolutePathOrURL lands in the default case and yields an empty path, which OpenMedia answers
// with Error.
std::string VideoPlayer::PathIn(FileLocation location, const std::string& fileName) {
  if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
      fileName.find('\\') != std::string::npos || fileName.find('\0') != std::string::npos) {
    return {};
  }
  switch (location) {
    case FileLocation::PersistentDataFolder: return Application::persistentDataPath() + "/" + fileName;
    case FileLocation::StreamingAssetsFolder: return Application::streamingAssetsPath() + "/" + fileName;
    default: return {};
  }
}

namespace {
uint32_t VideoReadBE32(std::string_view bytes, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}
uint64_t VideoReadBE64(std::string_view bytes, size_t at) {
  return (static_cast<uint64_t>(VideoReadBE32(bytes, at)) << 32) | VideoReadBE32(bytes, at + 4);
}
// The movie header inside the boxes of [begin, end): top-level boxes, and
// inside "moov". Box sizes that overrun their parent end the walk.
std::optional<double> VideoFindMovieHeader(std::string_view bytes, size_t begin, size_t end, int depth) {
  size_t at = begin;
  while (depth < 2 && at + 8 <= end) {
    uint64_t size = VideoReadBE32(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    size_t header = 8;
    // A 32-bit size of 1 means the real size follows as 64 bits, making the header 16 bytes; 0
    // means the box runs to the end.
    if (size == 1) {
      if (at + 16 > end) return std::nullopt;
      size = VideoReadBE64(bytes, at + 8);
      header = 16;
    } else if (size == 0) {
      size = end - at;
    }
    // A size below the header would stall or reverse the walk. Comparing with the space left, not
    // adding to `at`, keeps a huge 64-bit size from wrapping.
    if (size < header || size > end - at) return std::nullopt;
    const size_t body = at + header;
    const size_t boxEnd = at + static_cast<size_t>(size);
    if (type == "moov") return VideoFindMovieHeader(bytes, body, boxEnd, depth + 1);
    if (type == "mvhd" && depth == 1 && body + 4 <= boxEnd) {
      const unsigned version = static_cast<unsigned char>(bytes[body]);
      const size_t fields = body + 4;
      uint64_t timescale = 0;
      uint64_t duration = 0;
      if (version == 1 && fields + 28 <= boxEnd) {
        timescale = VideoReadBE32(bytes, fields + 16);
        duration = VideoReadBE64(bytes, fields + 20);
      } else if (version == 0 && fields + 16 <= boxEnd) {
        // For example, a timescale of 1000 and a duration of 5000 give 5.0 seconds.
        timescale = VideoReadBE32(bytes, fields + 8);
        duration = VideoReadBE32(bytes, fields + 12);
      } else {
        return std::nullopt;
      }
      if (timescale == 0) return std::nullopt;
      return static_cast<double>(duration) / static_cast<double>(timescale);
    }
    at = boxEnd;
  }
  return std::nullopt;
}
}  // namespace

std::optional<double> VideoPlayer::StatedLength(std::string_view bytes) {
  return VideoFindMovieHeader(bytes, 0, bytes.size(), 0);
}

bool VideoPlayer::OpenMedia(FileLocation location, const std::string& fileName, bool autoPlay) {
  CloseMedia();
  const std::string path = PathIn(location, fileName);
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    Raise(EventType::Error);
    return false;
  }
  // The header boxes come first in a streamable file; a bounded read is enough.
  constexpr size_t kHeaderBytes = 1 << 20;
  std::string head;
  if (std::ifstream in(path, std::ios::binary); in) {
    head.resize(kHeaderBytes);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
  }
  // A "moov" box reaching past the bytes read counts as no header, and clipLength then stands.
  if (auto stated = StatedLength(head)) clipLength = *stated;
  opened_ = path;
  if (autoPlay) Play();
  return true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  position_ = 0.0;
}

// Clearing opened_ before Closing is raised makes a repeated call do nothing.
void VideoPlayer::CloseMedia() {
  if (opened_.empty()) return;
  Stop();
  opened_.clear();
  Raise(EventType::Closing);
}


}  // namespace Engine

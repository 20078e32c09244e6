#pragma once
// A video player without video: it plays a clip of a given length on the
// loop's clock and reports the events a video player plug-in reports. There
// is no decoder on this machine; what the game relies on is when a clip
// starts and when it ends. A file opened from the persistent-data or the
// streaming-assets folder plays for the length its MP4 header states (its
// movie header's duration), else for clipLength.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Engine {

class VideoPlayer : public Component {
 public:
  // The plug-in's event types, with its numbers.
  enum class EventType : int32_t {
    MetaDataReady = 0,
    ReadyToPlay = 1,
    Started = 2,
    FirstFrameReady = 3,
    FinishedPlaying = 4,
    Closing = 5,
    Error = 6,
  };

  VideoPlayer() = default;
  // Settings only: the copy has no file and no listeners.
  VideoPlayer(const VideoPlayer& other)
      : Component(other), clipLength(other.clipLength), autoStart(other.autoStart), loop(other.loop) {}

  // The clip's length in real-time seconds.
  double clipLength = 2.0;
  // Starts playing as soon as the player runs.
  bool autoStart = true;
  bool loop = false;

  // Every event of the player, in order.
  EngineEvent<VideoPlayer&, EventType>& Events() { return events_; }

  // Where a media file is opened from.
  enum class FileLocation : int32_t { AbsolutePathOrURL = 0, PersistentDataFolder = 1, StreamingAssetsFolder = 2 };
  // Opens the file (a plain name inside the folder: no folder parts, no
  // "..") and, with autoPlay, plays it. A file that is missing or outside
  // its folder raises Error and plays nothing; false then.
  bool OpenMedia(FileLocation location, const std::string& fileName, bool autoPlay);
  // Stops playing and closes the file, raising Closing when one was open.
  void CloseMedia();
  void Stop();
  const std::string& openedPath() const { return opened_; }
  // The duration an MP4's movie header states, in seconds; none when the
  // bytes hold no readable movie header (bounded: the header boxes only).
  static std::optional<double> StatedLength(std::string_view bytes);
  // The path of a file of the folder, or "" for a name that is not a plain
  // file name.
  static std::string PathIn(FileLocation location, const std::string& fileName);

  void Play();
  bool isPlaying() const { return playing_; }
  double position() const { return position_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Raise(EventType type);

  EngineEvent<VideoPlayer&, EventType> events_;
  std::string opened_;
  bool playing_ = false;
  bool firstFrame_ = false;
  double position_ = 0.0;
};

}  // namespace Engine

#pragma once
// A video player without video: it plays a clip of a given length on the
// loop's clock and reports the events a video player plug-in reports. There
// is no decoder on this machine; what the game relies on is when a clip
// starts and when it ends.
#include <cstdint>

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

  // The clip's length in real-time seconds.
  double clipLength = 2.0;
  // Starts playing as soon as the player runs.
  bool autoStart = true;
  bool loop = false;

  // Every event of the player, in order.
  EngineEvent<VideoPlayer&, EventType>& Events() { return events_; }

  void Play();
  bool isPlaying() const { return playing_; }
  double position() const { return position_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Raise(EventType type);

  EngineEvent<VideoPlayer&, EventType> events_;
  bool playing_ = false;
  bool firstFrame_ = false;
  double position_ = 0.0;
};

}  // namespace Engine

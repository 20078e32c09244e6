#include "platform/engine/video_player.h"

#include "platform/engine/frame_loop.h"

namespace Engine {

void VideoPlayer::Start() {
  if (autoStart) Play();
}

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
  if (!firstFrame_) {
    // The first frame shows in the frame after the start.
    firstFrame_ = true;
    Raise(EventType::FirstFrameReady);
    return;
  }
  position_ += FrameLoop::Main().Time().unscaledDeltaTime;
  if (position_ < clipLength) return;
  if (loop) {
    position_ = 0.0;
    return;
  }
  playing_ = false;
  position_ = clipLength;
  Raise(EventType::FinishedPlaying);
}

void VideoPlayer::Raise(EventType type) { events_.Invoke(*this, type); }

}  // namespace Engine

#include "platform/engine/playable_director.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kRegistered = [] {
  TemplateTypes::Register<PlayableDirector>()
      .Field("initialTime", &PlayableDirector::initialTime)
      .Field("duration", &PlayableDirector::duration)
      .Field("playOnAwake", &PlayableDirector::playOnAwake);
  return true;
}();
}  // namespace

void PlayableDirector::Awake() {
  if (playOnAwake) Play();
}

void PlayableDirector::Play() { playing_ = true; }

void PlayableDirector::Stop() {
  if (!playing_) return;
  playing_ = false;
  time = initialTime;
  stopped.Invoke(*this);
}

void PlayableDirector::Update() {
  if (!playing_) return;
  time = std::min(duration, time + FrameLoop::Main().Time().deltaTime);
}

}  // namespace Engine

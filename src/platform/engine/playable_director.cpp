/*
 * Advances a timeline's time each frame and tells its clips when that time enters, stays in or
 * leaves their spans. Update moves the time and passes the change to EvaluateClips, which checks
 * each clip's span and active flag; Pause and Stop go through StopActiveClips instead. Clip hooks
 * may call back into the director, so the playing and active flags are updated before a hook runs.
 */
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
  TemplateTypes::Register<TimelineClip>()
      .Field("start", &TimelineClip::start)
      .Field("duration", &TimelineClip::duration);
  return true;
}();
}  // namespace

void TimelineClip::VisitReferences(ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(_director);
}

void PlayableDirector::Awake() {
  (void)kRegistered;
  if (playOnAwake) Play();
}

std::vector<Ref<TimelineClip>> PlayableDirector::Clips() const {
  return GetComponentsInChildren<TimelineClip>(true);
}

void PlayableDirector::Play() {
  if (playing_ && !paused_) return;
  // A resume keeps the count; only a fresh start goes back to 0.
  if (!playing_) frameId_ = 0;
  playing_ = true;
  paused_ = false;
}

void PlayableDirector::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  StopActiveClips();
}

void PlayableDirector::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  StopActiveClips();
  // Reset after the clips' pause hooks, which still see the time it stopped at.
  time = initialTime;
  stopped.Invoke(*this);
}

void PlayableDirector::StopActiveClips() {
  const FrameData info{frameId_, 0.0};
  for (const auto& clip : Clips()) {
    if (!clip || !clip->_active) continue;
    clip->_active = false;
    clip->OnBehaviourPause(info);
  }
}

void PlayableDirector::Evaluate() {
  if (playing_ && !paused_) EvaluateClips(0.0);
}

void PlayableDirector::EvaluateClips(double deltaTime) {
  const FrameData info{frameId_, deltaTime};
  Ref<PlayableDirector> self(this);
  for (const auto& clip : Clips()) {
    // A clip's reaction may pause, stop or destroy the director.
    if (!self || !playing_ || paused_) return;
    if (!clip) continue;
    // The end is excluded: start 2 with duration 3 is inside at 2 and outside at 5.
    const bool inside = time >= clip->start && time < clip->start + clip->duration;
    if (inside && !clip->_active) {
      clip->_active = true;
      clip->_director = self;
      clip->OnBehaviourPlay(info);
      // The play hook may have ended the clip or the director, so both are checked again.
      if (clip && clip->_active && self && playing_ && !paused_) clip->ProcessFrame(info);
    } else if (inside) {
      clip->ProcessFrame(info);
    } else if (clip->_active) {
      clip->_active = false;
      clip->OnBehaviourPause(info);
    }
  }
}

void PlayableDirector::Update() {
  if (!playing_ || paused_) return;
  const double before = time;
  time = std::min(duration, time + FrameLoop::Main().Time().deltaTime * speed);
  // From 4.9 with a step of 0.2 and duration 5, time becomes 5 and clips get 0.1; while it holds
  // there they get 0.
  EvaluateClips(time - before);
  ++frameId_;
}

}  // namespace Engine

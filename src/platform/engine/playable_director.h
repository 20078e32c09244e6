#pragma once
// A timeline's player as data: nothing is animated, only its time and its
// clips. While playing, its time runs on the scaled frame time up to its
// duration, where it holds (still playing) until stopped. Stop ends it and
// raises `stopped`.
//
// A timeline's clips are TimelineClip components on the director's object or
// below it (a track is an object that groups clips). Every frame the director
// evaluates each clip against its time: a clip whose span [start, start +
// duration) the time enters is told it starts, an active clip is told each
// evaluated frame, and a clip the time leaves, or every active clip when the
// director pauses or stops, is told it stopped. The game's own track kinds
// derive from TimelineClip and act at those moments.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"

namespace Engine {

class PlayableDirector;

// What one evaluation tells a clip: the director's frame count since it
// started playing (0 on the first) and the time the evaluation advanced.
struct FrameData {
  int64_t frameId = 0;
  double deltaTime = 0.0;
};

class TimelineClip : public Component {
 public:
  TimelineClip() = default;
  TimelineClip(const TimelineClip& other) : Component(other), start(other.start), duration(other.duration) {}

  double start = 0.0;
  double duration = 0.0;

  // The director that plays this clip (set while it is active).
  const Ref<PlayableDirector>& director() const { return _director; }
  bool isActive() const { return _active; }
  // Whether a start reported by this evaluation counts: the first frame, or
  // one that advanced time (a start seen while time stands still does not).
  static bool FollowsFrameRule(const FrameData& info) { return info.frameId == 0 || info.deltaTime > 0.0; }

  virtual void OnBehaviourPlay(const FrameData&) {}
  virtual void ProcessFrame(const FrameData&) {}
  virtual void OnBehaviourPause(const FrameData&) {}

  void VisitReferences(ReferenceVisitor& v) override;

 private:
  friend class PlayableDirector;
  Ref<PlayableDirector> _director;
  bool _active = false;
};

class PlayableDirector : public Component {
 public:
  PlayableDirector() = default;
  PlayableDirector(const PlayableDirector& other)
      : Component(other), initialTime(other.initialTime), duration(other.duration), playOnAwake(other.playOnAwake) {}

  double initialTime = 0;
  double duration = 0;
  bool playOnAwake = false;
  double time = 0;
  // The speed of the graph's root playable: the time advances by the scaled
  // frame time times this.
  double speed = 1.0;

  // Starts playing, or resumes a paused director where it is.
  void Play();
  // Holds the time where it is; the active clips are told they stopped and
  // are started again by the next evaluation after Play.
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Evaluates the clips at the current time without advancing it.
  void Evaluate();
  // The clips on the director's object and below, in hierarchy order.
  std::vector<Ref<TimelineClip>> Clips() const;

  EngineEvent<PlayableDirector&> stopped;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void EvaluateClips(double deltaTime);
  void StopActiveClips();

  bool playing_ = false;
  bool paused_ = false;
  int64_t frameId_ = 0;
};

}  // namespace Engine

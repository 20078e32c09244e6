#pragma once
// The cinematic's own track kinds that steer the story: each clip acts when
// the timeline reaches it (a start seen while time stands still, after the
// first frame, does not count). A hold pauses the timeline until the player
// is done; resuming jumps to about the end of the hold clip.
//
// A kind's clip component is both the clip's authored values and the
// behaviour that reacts when the timeline plays it; a track is the object
// that groups a kind's clips under the timeline.
#include <cstdint>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/playable_director.h"

namespace Zov::Scene::TutorialCinematic {

// Makes the track kinds known to the timeline templates.
void RegisterCinematicTrackTypes();

class HelperTimeLine {
 public:
  static void Pause(const Engine::Ref<Engine::PlayableDirector>& director);
  // Resumes the director past the hold clip: its time + the clip's duration,
  // or 0.05 seconds before the timeline's end when that lies beyond it.
  static void Play(const Engine::Ref<Engine::PlayableDirector>& director, const Engine::TimelineClip& holdClip);
  // Stops the director; under the timeline player this ends it.
  static void Stop(const Engine::Ref<Engine::PlayableDirector>& director);
  // The speed of the director's graph (1 is normal).
  static void SetSpeed(const Engine::Ref<Engine::PlayableDirector>& director, double speed);
};

// What a hold clip knows of its own resume. A hold clip that ends at the
// timeline's end resumes 0.05 seconds before that end, still inside the
// clip: the pause let go of the clip, so the next frame starts it again,
// and that start is the resume going on, not a new hold.
class HoldClipResume {
 public:
  // True once after a resume that left the time inside the clip.
  bool TakeRestartAfterResume() {
    const bool restart = _restartAfterResume;
    _restartAfterResume = false;
    return restart;
  }
  void MarkRestartAfterResume(bool inside) { _restartAfterResume = inside; }

 private:
  bool _restartAfterResume = false;
};

namespace TimeLine::Pause {
// Pauses the timeline for good.
class TimeLinePauseClip : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Pause.TimeLinePauseClip";
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::Pause

namespace TimeLine::Load {
// Ends this timeline and plays the named one.
class TimeLineLoadClip : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Load.TimeLineLoadClip";
  TimeLineLoadClip() = default;
  TimeLineLoadClip(const TimeLineLoadClip& other) = default;
  std::string TimelineName;
  std::string AttributionCode;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::Load

namespace TimeLine::VideoPlayer {
// Holds the timeline while a video plays: from the persistent-data folder
// when the file is there, else from the streaming assets, else not at all.
class TimeLineVideoPlayerClip : public Engine::TimelineClip, public HoldClipResume {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.VideoPlayer.TimeLineVideoPlayerClip";
  TimeLineVideoPlayerClip() = default;
  TimeLineVideoPlayerClip(const TimeLineVideoPlayerClip& other) = default;
  std::string VideoURL;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::VideoPlayer

namespace TimeLine::Button {
// Holds the timeline until the player taps any button under ButtonRoot.
class TimeLineButtonClip : public Engine::TimelineClip, public HoldClipResume {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Button.TimeLineButtonClip";
  TimeLineButtonClip() = default;
  TimeLineButtonClip(const TimeLineButtonClip& other) = default;
  Engine::Ref<Engine::SceneObject> ButtonRoot;
  std::string AttributionCode;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
}  // namespace TimeLine::Button

namespace TimeLine::ToggleAllOnGoToNext {
// Holds the timeline until every active toggle under ToggleRoot is on.
class TimeLineToggleAllOnGoToNextClip : public Engine::TimelineClip, public HoldClipResume {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.TutorialCinematic.TimeLine.ToggleAllOnGoToNext.TimeLineToggleAllOnGoToNextClip";
  TimeLineToggleAllOnGoToNextClip() = default;
  TimeLineToggleAllOnGoToNextClip(const TimeLineToggleAllOnGoToNextClip& other) = default;
  Engine::Ref<Engine::SceneObject> ToggleRoot;
  // Sent whenever a change leaves exactly one toggle on.
  std::string FirstToggleAttributionCode;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
}  // namespace TimeLine::ToggleAllOnGoToNext

namespace TimeLine::Episode {
// Holds the timeline while a story episode plays inside the cinematic page.
class TimeLineEpisodeClip : public Engine::TimelineClip, public HoldClipResume {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Episode.TimeLineEpisodeClip";
  TimeLineEpisodeClip() = default;
  TimeLineEpisodeClip(const TimeLineEpisodeClip& other) = default;
  int32_t EpisodeNumber = 0;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
// The clip is its own behaviour, as every track's clip here is: the episode
// behaviour that the tutorial's popup is opened from is this class.
using TimeLineEpisodeBehaviour = TimeLineEpisodeClip;
}  // namespace TimeLine::Episode

namespace TimeLine::SceneAdd {
// Pauses the timeline for good and swaps the active scene for the named one.
class TimeLineSceneAddClip : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.SceneAdd.TimeLineSceneAddClip";
  TimeLineSceneAddClip() = default;
  TimeLineSceneAddClip(const TimeLineSceneAddClip& other) = default;
  std::string SceneName;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::SceneAdd

namespace TimeLine::GotoLobby {
// The story's end: claims the first tutorial's reward, shows it, and goes on
// to the home base once the player has read it.
class TimeLineGotoLobbyClip : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.GotoLobby.TimeLineGotoLobbyClip";
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::GotoLobby

}  // namespace Zov::Scene::TutorialCinematic

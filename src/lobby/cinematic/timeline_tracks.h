#pragma once
// The cinematic's own track kinds that steer the story: each clip acts when
// the timeline reaches it (a start seen while time stands still, after the
// first frame, does not count). A hold pauses the timeline until the player
// is done; resuming jumps to about the end of the hold clip.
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
class TimeLineVideoPlayerClip : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.VideoPlayer.TimeLineVideoPlayerClip";
  TimeLineVideoPlayerClip() = default;
  TimeLineVideoPlayerClip(const TimeLineVideoPlayerClip& other) = default;
  std::string VideoURL;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::VideoPlayer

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

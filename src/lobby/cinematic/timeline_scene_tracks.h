#pragma once
// The cinematic's track kinds that change the scene while the story runs,
// without steering it: sounds, a camera shake, the game speed, the camera
// pose handed to the home base, the main HUD hidden and shown, and home-base
// modules put into the states the story builds. Starts follow the timeline's
// frame rule (a start seen while time stands still, after the first frame,
// does not count) unless a kind says otherwise.
#include <cstdint>
#include <string>

#include "core/data/module_type.h"
#include "lobby/module/module_state.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/playable_director.h"

namespace Engine {
class Transform;
}

namespace Zov::Scene::Lobby::Module {
class LobbyModule;
}

namespace Zov::Scene::TutorialCinematic {

// Makes the scene track kinds known to the timeline templates.
void RegisterCinematicSceneTrackTypes();

namespace TimeLine::Audio {
// Plays its sound once per timeline; the sound outlives the clip.
class TimeLineAudio : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Audio.TimeLineAudio";
  TimeLineAudio() = default;
  TimeLineAudio(const TimeLineAudio& other);
  std::string Clip;
  bool IsLoop = false;
  int32_t OverlapCount = 0;
  float FadeInDuration = 0.0f;
  float Volume = 1.0f;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  bool HasPlayed() const { return _played; }

 private:
  bool _played = false;
};

// Stops every sound of its clip's name, whoever started it.
class TimeLineStopAudio : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Audio.TimeLineStopAudio";
  TimeLineStopAudio() = default;
  TimeLineStopAudio(const TimeLineStopAudio& other) = default;
  std::string Clip;
  float FadeOutDuration = 0.0f;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::Audio

namespace TimeLine::CameraShake {
// Shakes the camera around where it stood at the clip's start, and puts it
// back when the clip stops or the timeline pauses.
class TimeLineCameraShake : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.CameraShake.TimeLineCameraShake";
  TimeLineCameraShake() = default;
  TimeLineCameraShake(const TimeLineCameraShake& other);
  Engine::Ref<Engine::Transform> Camera;
  float StrengthMin = 0.0f;
  float StrengthMax = 0.0f;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void ProcessFrame(const Engine::FrameData& info) override;
  void OnBehaviourPause(const Engine::FrameData& info) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Engine::Transform> _camera;
  Engine::Vector3 _originPosition{};
};
}  // namespace TimeLine::CameraShake

namespace TimeLine::Speed {
// The game's time scale while the clip plays; back to 1 when it stops or pauses.
class TimeLineSpeed : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.Speed.TimeLineSpeed";
  TimeLineSpeed() = default;
  TimeLineSpeed(const TimeLineSpeed& other) = default;
  float Speed = 1.0f;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void OnBehaviourPause(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::Speed

namespace TimeLine::SyncCamera {
// Hands the cinematic camera's pose to the home-base camera.
class TimeLineSyncCamera : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.SyncCamera.TimeLineSyncCamera";
  TimeLineSyncCamera() = default;
  TimeLineSyncCamera(const TimeLineSyncCamera& other);
  Engine::Ref<Engine::Transform> CameraTransform;
  Engine::Ref<Engine::Transform> CameraPivotTransform;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};
}  // namespace TimeLine::SyncCamera

namespace TimeLine::GotoLobby {
// Covers the 3D HUD and hides the main HUD.
class TimeLineHideMainUI : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.GotoLobby.TimeLineHideMainUI";
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
// Shows the main HUD, then takes the cover away.
class TimeLineShowMainUI : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.GotoLobby.TimeLineShowMainUI";
  void OnBehaviourPlay(const Engine::FrameData& info) override;
};
}  // namespace TimeLine::GotoLobby

namespace TimeLine::LobbyModule::Load {
// Shows a module object of the scene in a state, once per timeline.
class TimeLineLobbyModuleLoad : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TimeLine.LobbyModule.Load.TimeLineLobbyModuleLoad";
  TimeLineLobbyModuleLoad() = default;
  TimeLineLobbyModuleLoad(const TimeLineLobbyModuleLoad& other);
  Engine::Ref<Zov::Scene::Lobby::Module::LobbyModule> LobbyModule;
  Zov::Scene::Lobby::Module::ModuleState ModuleState = Zov::Scene::Lobby::Module::ModuleState::None;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  bool IsDone() const { return _isDone; }

 private:
  bool _isDone = false;
};
}  // namespace TimeLine::LobbyModule::Load

namespace TimeLine::LobbyModule::State {
// Shows the module object of a module type in a state, once per timeline; a
// module object that cannot be had yet is tried again at the next start.
class TimeLineLobbyModuleState : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.TutorialCinematic.TimeLine.LobbyModule.State.TimeLineLobbyModuleState";
  TimeLineLobbyModuleState() = default;
  TimeLineLobbyModuleState(const TimeLineLobbyModuleState& other);
  Zov::Data::EModuleType ModuleType = Zov::Data::EModuleType::none;
  Zov::Scene::Lobby::Module::ModuleState ModuleState = Zov::Scene::Lobby::Module::ModuleState::None;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  bool IsDone() const { return _isDone; }

 private:
  bool _isDone = false;
};
}  // namespace TimeLine::LobbyModule::State

namespace TimeLine::LobbyModule::State::MinePlatform {
// Shows a mine platform of the story in a state, once per timeline.
class TimeLineLobbyModuleMinePlatformState : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.TutorialCinematic.TimeLine.LobbyModule.State.MinePlatform.TimeLineLobbyModuleMinePlatformState";
  TimeLineLobbyModuleMinePlatformState() = default;
  TimeLineLobbyModuleMinePlatformState(const TimeLineLobbyModuleMinePlatformState& other);
  int32_t platformNumber = 0;
  Zov::Scene::Lobby::Module::ModuleState ModuleState = Zov::Scene::Lobby::Module::ModuleState::None;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  bool IsDone() const { return _isDone; }

 private:
  bool _isDone = false;
};
}  // namespace TimeLine::LobbyModule::State::MinePlatform

namespace TimeLine::LobbyModule::State::Mine {
// Shows a mine of a platform's slot in a state, once per timeline, without
// showing the platform.
class TimeLineLobbyModuleMineState : public Engine::TimelineClip {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.TutorialCinematic.TimeLine.LobbyModule.State.Mine.TimeLineLobbyModuleMineState";
  TimeLineLobbyModuleMineState() = default;
  TimeLineLobbyModuleMineState(const TimeLineLobbyModuleMineState& other);
  int32_t platformNumber = 0;
  int32_t slotNumber = 0;
  Zov::Data::EResourceType ResourceType = Zov::Data::EResourceType::none;
  Zov::Scene::Lobby::Module::ModuleState ModuleState = Zov::Scene::Lobby::Module::ModuleState::None;
  void OnBehaviourPlay(const Engine::FrameData& info) override;
  bool IsDone() const { return _isDone; }

 private:
  bool _isDone = false;
};
}  // namespace TimeLine::LobbyModule::State::Mine

}  // namespace Zov::Scene::TutorialCinematic

/*
 * Implements the timeline clips that reach outside the timeline: sound, camera, time scale, main
 * UI and lobby modules. A clip does its work in OnBehaviourPlay; the shake also moves the camera
 * in each ProcessFrame, and the shake and speed clips put things back in OnBehaviourPause. Apart
 * from the two audio clips, the play handlers first ask FollowsFrameRule and do nothing if it
 * refuses. The module clips set _isDone only after a state was applied, so a play that finds no
 * target leaves the clip free to try again.
 */
#include "lobby/cinematic/timeline_scene_tracks.h"

#include <memory>
#include <string>
#include <utility>

#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/state/signal_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_mines.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::TutorialCinematic {

using Zov::Scene::Lobby::LobbySeamsOf;

// The work sits in the initialiser of a local static, so it runs on the first call and later calls
// register nothing.
void RegisterCinematicSceneTrackTypes() {
  static const bool registered = [] {
    using Engine::TemplateTypes;
    using Engine::TimelineClip;
    using namespace TimeLine;
    // Only authored values are registered as fields. Runtime state such as _played, _camera and
    // _isDone stays out, here and in the registrations below.
    TemplateTypes::Register<Audio::TimeLineAudio>(Audio::TimeLineAudio::FullName)
        .Inherits<TimelineClip>()
        .Field("Clip", &Audio::TimeLineAudio::Clip)
        .Field("IsLoop", &Audio::TimeLineAudio::IsLoop)
        .Field("OverlapCount", &Audio::TimeLineAudio::OverlapCount)
        .Field("FadeInDuration", &Audio::TimeLineAudio::FadeInDuration)
        .Field("Volume", &Audio::TimeLineAudio::Volume);
    TemplateTypes::Register<Audio::TimeLineStopAudio>(Audio::TimeLineStopAudio::FullName)
        .Inherits<TimelineClip>()
        .Field("Clip", &Audio::TimeLineStopAudio::Clip)
        .Field("FadeOutDuration", &Audio::TimeLineStopAudio::FadeOutDuration);
    TemplateTypes::Register<CameraShake::TimeLineCameraShake>(CameraShake::TimeLineCameraShake::FullName)
        .Inherits<TimelineClip>()
        .Field("Camera", &CameraShake::TimeLineCameraShake::Camera)
        .Field("StrengthMin", &CameraShake::TimeLineCameraShake::StrengthMin)
        .Field("StrengthMax", &CameraShake::TimeLineCameraShake::StrengthMax);
    TemplateTypes::Register<Speed::TimeLineSpeed>(Speed::TimeLineSpeed::FullName)
        .Inherits<TimelineClip>()
        .Field("Speed", &Speed::TimeLineSpeed::Speed);
    TemplateTypes::Register<SyncCamera::TimeLineSyncCamera>(SyncCamera::TimeLineSyncCamera::FullName)
        .Inherits<TimelineClip>()
        .Field("CameraTransform", &SyncCamera::TimeLineSyncCamera::CameraTransform)
        .Field("CameraPivotTransform", &SyncCamera::TimeLineSyncCamera::CameraPivotTransform);
    TemplateTypes::Register<GotoLobby::TimeLineHideMainUI>(GotoLobby::TimeLineHideMainUI::FullName)
        .Inherits<TimelineClip>();
    TemplateTypes::Register<GotoLobby::TimeLineShowMainUI>(GotoLobby::TimeLineShowMainUI::FullName)
        .Inherits<TimelineClip>();
    // This clip is given its module as a reference, while the three module clips after it carry a
    // type or numbers and look their target up when played.
    TemplateTypes::Register<LobbyModule::Load::TimeLineLobbyModuleLoad>(
        LobbyModule::Load::TimeLineLobbyModuleLoad::FullName)
        .Inherits<TimelineClip>()
        .Field("LobbyModule", &LobbyModule::Load::TimeLineLobbyModuleLoad::LobbyModule)
        .Field("ModuleState", &LobbyModule::Load::TimeLineLobbyModuleLoad::ModuleState);
    TemplateTypes::Register<LobbyModule::State::TimeLineLobbyModuleState>(
        LobbyModule::State::TimeLineLobbyModuleState::FullName)
        .Inherits<TimelineClip>()
        .Field("ModuleType", &LobbyModule::State::TimeLineLobbyModuleState::ModuleType)
        .Field("ModuleState", &LobbyModule::State::TimeLineLobbyModuleState::ModuleState);
    using LobbyModule::State::Mine::TimeLineLobbyModuleMineState;
    using LobbyModule::State::MinePlatform::TimeLineLobbyModuleMinePlatformState;
    TemplateTypes::Register<TimeLineLobbyModuleMinePlatformState>(TimeLineLobbyModuleMinePlatformState::FullName)
        .Inherits<TimelineClip>()
        .Field("platformNumber", &TimeLineLobbyModuleMinePlatformState::platformNumber)
        .Field("ModuleState", &TimeLineLobbyModuleMinePlatformState::ModuleState);
    TemplateTypes::Register<TimeLineLobbyModuleMineState>(TimeLineLobbyModuleMineState::FullName)
        .Inherits<TimelineClip>()
        .Field("platformNumber", &TimeLineLobbyModuleMineState::platformNumber)
        .Field("slotNumber", &TimeLineLobbyModuleMineState::slotNumber)
        .Field("ResourceType", &TimeLineLobbyModuleMineState::ResourceType)
        .Field("ModuleState", &TimeLineLobbyModuleMineState::ModuleState);
    return true;
  }();
  (void)registered;
}

namespace {
// The mine platform of that number, as the loaded-object registry holds it.
Engine::Ref<Zov::Scene::Lobby::Module::ModuleMinePlatform> CinematicMinePlatform(int32_t platformNumber) {
  // The registry key is the asset name built from the platform type and the number. An object that
  // is not registered and one without the component both end as an empty reference, so callers
  // need a single test.
  auto object = ZOV_CALL_SEAM(LobbySeamsOf().GetModuleObject,
                              Zov::Data::EnumExtension::ModuleAssetName(Zov::Data::EModuleType::mineplatform, platformNumber));
  return object ? object->GetComponent<Zov::Scene::Lobby::Module::ModuleMinePlatform>()
                : Engine::Ref<Zov::Scene::Lobby::Module::ModuleMinePlatform>();
}
}  // namespace

namespace TimeLine::Audio {

// A copy plays its own sound.
TimeLineAudio::TimeLineAudio(const TimeLineAudio& other)
    : Engine::TimelineClip(other),
      Clip(other.Clip),
      IsLoop(other.IsLoop),
      OverlapCount(other.OverlapCount),
      FadeInDuration(other.FadeInDuration),
      Volume(other.Volume) {}

// Does not ask FollowsFrameRule; _played alone keeps a second play of the same clip from starting
// the sound again.
void TimeLineAudio::OnBehaviourPlay(const Engine::FrameData&) {
  if (_played) return;
  // The handle is taken whether or not a clip plays: once per timeline.
  _played = true;
  if (Clip.empty()) return;
  // The seam takes volume, fade-in and overlap count in that order, which differs from the order
  // of the registered fields.
  ZOV_CALL_SEAM(LobbySeamsOf().PlayCinematicAudio, Clip, IsLoop, Volume, FadeInDuration, OverlapCount);
}

// Keeps no played mark, so each play with a clip name asks for the stop again.
void TimeLineStopAudio::OnBehaviourPlay(const Engine::FrameData&) {
  if (Clip.empty()) return;
  ZOV_CALL_SEAM(LobbySeamsOf().StopAudioByClipName, Clip, FadeOutDuration);
}

}  // namespace TimeLine::Audio

namespace TimeLine::CameraShake {

// The captured _camera and _originPosition are not copied; a copy takes its own when it is played.
TimeLineCameraShake::TimeLineCameraShake(const TimeLineCameraShake& other)
    : Engine::TimelineClip(other), Camera(other.Camera), StrengthMin(other.StrengthMin), StrengthMax(other.StrengthMax) {}

void TimeLineCameraShake::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  // ProcessFrame and OnBehaviourPause work on this captured reference, so until a play has passed
  // the rule above neither moves anything.
  _camera = Camera;
  // Must be read before the first shaken frame, since every offset and the final restore are
  // measured from it.
  _originPosition = _camera ? _camera->position() : Engine::Vector3{};
}

void TimeLineCameraShake::ProcessFrame(const Engine::FrameData&) {
  if (!_camera) return;
  // StrengthMin is authored as a positive size and negated here. With 0.2 and 0.3 each axis is
  // shifted by -0.2 to 0.3, so an origin x of 5 gives 4.8 to 5.3.
  const float x = Engine::Random::Range(-StrengthMin, StrengthMax);
  const float y = Engine::Random::Range(-StrengthMin, StrengthMax);
  const float z = Engine::Random::Range(-StrengthMin, StrengthMax);
  // Offsets are added to the stored origin and not to the current position, so the shake does not
  // drift however many frames it lasts.
  _camera->position(Engine::Vector3{_originPosition.x + x, _originPosition.y + y, _originPosition.z + z});
}

// Puts back the position read at play, which also overwrites any other move made to the camera
// during the clip.
void TimeLineCameraShake::OnBehaviourPause(const Engine::FrameData&) {
  if (_camera) _camera->position(_originPosition);
}

// Reports the captured camera as well as the authored one, since the clip holds both references.
void TimeLineCameraShake::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::TimelineClip::VisitReferences(v);
  v(Camera);
  v(_camera);
}

}  // namespace TimeLine::CameraShake

namespace TimeLine::Speed {

// The scale belongs to the main frame loop, so it affects everything that runs on scaled time and
// not just this timeline.
void TimeLineSpeed::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  Engine::FrameLoop::Main().MutableTime().timeScale = Speed;
}

// Returns to 1.0, not to the value found at play: a clip that starts while the scale is 0.5 still
// leaves it at 1.0. The frame rule is not asked here.
void TimeLineSpeed::OnBehaviourPause(const Engine::FrameData&) { Engine::FrameLoop::Main().MutableTime().timeScale = 1.0; }

}  // namespace TimeLine::Speed

namespace TimeLine::SyncCamera {

TimeLineSyncCamera::TimeLineSyncCamera(const TimeLineSyncCamera& other)
    : Engine::TimelineClip(other), CameraTransform(other.CameraTransform), CameraPivotTransform(other.CameraPivotTransform) {}

// Hands the authored pose over as a source data record instead of moving a camera itself. Both
// transforms are required; if either is missing nothing is published.
void TimeLineSyncCamera::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  if (!CameraTransform || !CameraPivotTransform) return;
  auto pose = std::make_shared<Zov::Data::Source::InitCamera>();
  pose->WorldPosition = CameraTransform->position();
  pose->WorldRotation = CameraTransform->rotation();
  // The zoom is the pivot's z relative to its parent, unlike the world position and rotation
  // above. A pivot at local (0, 0, -12) gives -12, wherever the camera stands.
  pose->ZoomPivotValue = CameraPivotTransform->localPosition().z;
  Zov::Data::Manager::UpdateSourceData({pose});
}

void TimeLineSyncCamera::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::TimelineClip::VisitReferences(v);
  v(CameraTransform);
  v(CameraPivotTransform);
}

}  // namespace TimeLine::SyncCamera

namespace TimeLine::GotoLobby {

// The cover is opened before the main UI is told to hide. If there is no 3D content root the cover
// is skipped, but the shortcut still runs.
void TimeLineHideMainUI::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  if (auto root3d = Zov::UI_::OpenRoot3dContentRoot()) {
    root3d->Back();
    root3d->OpenUiFrame<Zov::Scene::Ui::UiCover3d>(true);
  }
  // The empty function means that nothing is to follow once the shortcut is done.
  ZOV_CALL_SEAM(LobbySeamsOf().RunShortcutNode, std::string("Zov.Shortcut.Node.HideUiMain"), std::function<void()>());
}

void TimeLineShowMainUI::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  // The cover goes once the main HUD says it is shown.
  std::function<void()> uncover = [] {
    // The root is looked up when the callback runs and not captured at play, as it may have
    // changed or gone by then.
    if (auto root3d = Zov::UI_::OpenRoot3dContentRoot()) root3d->Back();
  };
  ZOV_CALL_SEAM(LobbySeamsOf().RunShortcutNode, std::string("Zov.Shortcut.Node.ShowUiMain"), std::move(uncover));
}

}  // namespace TimeLine::GotoLobby

namespace TimeLine::LobbyModule::Load {

// _isDone is left out, so a copy does not inherit that the original has already been applied.
TimeLineLobbyModuleLoad::TimeLineLobbyModuleLoad(const TimeLineLobbyModuleLoad& other)
    : Engine::TimelineClip(other), LobbyModule(other.LobbyModule), ModuleState(other.ModuleState) {}

void TimeLineLobbyModuleLoad::OnBehaviourPlay(const Engine::FrameData& info) {
  if (_isDone || !FollowsFrameRule(info)) return;
  // Returns before _isDone is set, so a clip without its module stays open for a later play.
  if (!LobbyModule) return;
  // Activated first, so that the state is set on an active object; the type and platform clips
  // keep the same order.
  LobbyModule->sceneObject()->SetActive(true);
  LobbyModule->SetState(ModuleState, true, false);
  _isDone = true;
}

void TimeLineLobbyModuleLoad::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::TimelineClip::VisitReferences(v);
  v(LobbyModule);
}

}  // namespace TimeLine::LobbyModule::Load

namespace TimeLine::LobbyModule::State {

TimeLineLobbyModuleState::TimeLineLobbyModuleState(const TimeLineLobbyModuleState& other)
    : Engine::TimelineClip(other), ModuleType(other.ModuleType), ModuleState(other.ModuleState) {}

// Three things must succeed before the clip counts as done: the frame rule, the object lookup and
// the component lookup. A failure at any of them changes nothing in the scene.
void TimeLineLobbyModuleState::OnBehaviourPlay(const Engine::FrameData& info) {
  if (_isDone || !FollowsFrameRule(info)) return;
  // The module object is registered under its type's asset name, whether or
  // not the player has that module yet (the story builds it).
  auto object = ZOV_CALL_SEAM(LobbySeamsOf().GetModuleObject, Zov::Data::EnumExtension::ModuleAssetName(ModuleType));
  if (!object) return;
  auto module = object->GetComponent<Zov::Scene::Lobby::Module::LobbyModule>();
  if (!module) return;
  object->SetActive(true);
  module->SetState(ModuleState, true, false);
  _isDone = true;
}

}  // namespace TimeLine::LobbyModule::State

namespace TimeLine::LobbyModule::State::MinePlatform {

TimeLineLobbyModuleMinePlatformState::TimeLineLobbyModuleMinePlatformState(
    const TimeLineLobbyModuleMinePlatformState& other)
    : Engine::TimelineClip(other), platformNumber(other.platformNumber), ModuleState(other.ModuleState) {}

// Follows the same steps as the type clip, with the platform found by its number through
// CinematicMinePlatform.
void TimeLineLobbyModuleMinePlatformState::OnBehaviourPlay(const Engine::FrameData& info) {
  if (_isDone || !FollowsFrameRule(info)) return;
  auto platform = CinematicMinePlatform(platformNumber);
  if (!platform) return;
  platform->sceneObject()->SetActive(true);
  platform->SetState(ModuleState, true, false);
  _isDone = true;
}

}  // namespace TimeLine::LobbyModule::State::MinePlatform

namespace TimeLine::LobbyModule::State::Mine {

TimeLineLobbyModuleMineState::TimeLineLobbyModuleMineState(const TimeLineLobbyModuleMineState& other)
    : Engine::TimelineClip(other),
      platformNumber(other.platformNumber),
      slotNumber(other.slotNumber),
      ResourceType(other.ResourceType),
      ModuleState(other.ModuleState) {}

// Finds its target in two steps, first the platform and then the slot on it. If either is missing
// the clip stays undone and can be applied by a later play.
void TimeLineLobbyModuleMineState::OnBehaviourPlay(const Engine::FrameData& info) {
  if (_isDone || !FollowsFrameRule(info)) return;
  auto platform = CinematicMinePlatform(platformNumber);
  if (!platform) return;
  // The slot is asked for by number and resource type together, so both authored values must suit
  // the platform.
  auto mine = platform->GetMineSlot(slotNumber, ResourceType);
  if (!mine) return;
  // Only the state is set here. Unlike the other module clips this one activates neither the mine
  // nor its platform, so a platform that is inactive stays so.
  mine->SetState(ModuleState, true, false);
  _isDone = true;
}

}  // namespace TimeLine::LobbyModule::State::Mine

}  // namespace Zov::Scene::TutorialCinematic

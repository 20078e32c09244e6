#include "lobby/cinematic/timeline_tracks.h"

#include <filesystem>
#include <memory>

#include "core/util/debug/debug.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "lobby/cinematic/timeline_scene_tracks.h"
#include "lobby/cinematic/ui_video_player.h"
#include "net/protocol/common/common_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "core/ui/ui_seam.h"
#include "ui/kit/timeline.h"

namespace Zov::Scene::TutorialCinematic {

namespace {
const bool kTracksRegistered = [] {
  using Engine::TemplateTypes;
  using Engine::TimelineClip;
  TemplateTypes::Register<TimeLine::Pause::TimeLinePauseClip>(TimeLine::Pause::TimeLinePauseClip::FullName)
      .Inherits<TimelineClip>();
  TemplateTypes::Register<TimeLine::Load::TimeLineLoadClip>(TimeLine::Load::TimeLineLoadClip::FullName)
      .Inherits<TimelineClip>()
      .Field("TimelineName", &TimeLine::Load::TimeLineLoadClip::TimelineName)
      .Field("AttributionCode", &TimeLine::Load::TimeLineLoadClip::AttributionCode);
  TemplateTypes::Register<TimeLine::VideoPlayer::TimeLineVideoPlayerClip>(
      TimeLine::VideoPlayer::TimeLineVideoPlayerClip::FullName)
      .Inherits<TimelineClip>()
      .Field("VideoURL", &TimeLine::VideoPlayer::TimeLineVideoPlayerClip::VideoURL);
  TemplateTypes::Register<TimeLine::GotoLobby::TimeLineGotoLobbyClip>(
      TimeLine::GotoLobby::TimeLineGotoLobbyClip::FullName)
      .Inherits<TimelineClip>();
  return true;
}();

void SendAttribution(const std::string& code) {
  if (code.empty()) return;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, code);
}

// A resume that runs once, however many end reports reach it.
std::function<void()> ResumeOnce(const Engine::Ref<Engine::PlayableDirector>& director, const Engine::TimelineClip& clip) {
  auto done = std::make_shared<bool>(false);
  const double duration = clip.duration;
  return [director, done, duration] {
    if (*done || !director) return;
    *done = true;
    Engine::TimelineClip span;
    span.duration = duration;
    HelperTimeLine::Play(director, span);
  };
}
}  // namespace

void RegisterCinematicTrackTypes() {
  (void)kTracksRegistered;
  RegisterCinematicSceneTrackTypes();
}

void HelperTimeLine::Pause(const Engine::Ref<Engine::PlayableDirector>& director) {
  (void)kTracksRegistered;
  if (director) director->Pause();
}

void HelperTimeLine::Play(const Engine::Ref<Engine::PlayableDirector>& director, const Engine::TimelineClip& holdClip) {
  if (!director) return;
  const double t = director->time + holdClip.duration;
  const double end = director->initialTime + director->duration;
  director->time = t < end ? t : end - 0.05;
  director->Play();
}

void HelperTimeLine::Stop(const Engine::Ref<Engine::PlayableDirector>& director) {
  if (director) director->Stop();
}

namespace TimeLine::Pause {
void TimeLinePauseClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  HelperTimeLine::Pause(director());
}
}  // namespace TimeLine::Pause

namespace TimeLine::Load {
void TimeLineLoadClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  SendAttribution(AttributionCode);
  const std::string next = TimelineName;
  HelperTimeLine::Stop(director());
  DevKit_::_Timeline::Timeline::instance()->Play(next, nullptr);
}
}  // namespace TimeLine::Load

namespace TimeLine::VideoPlayer {
void TimeLineVideoPlayerClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto resume = ResumeOnce(timeline, *this);
  using Page = Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer;
  auto page = Engine::SceneObject::Create(Page::FullName)->AddComponent<Page>();
  if (!page) {
    resume();
    return;
  }
  using Location = Page::FileLocation;
  std::error_code error;
  const std::string persistent = Engine::VideoPlayer::PathIn(Location::PersistentDataFolder, VideoURL);
  const std::string streaming = Engine::VideoPlayer::PathIn(Location::StreamingAssetsFolder, VideoURL);
  Location location;
  if (!persistent.empty() && std::filesystem::is_regular_file(persistent, error)) {
    location = Location::PersistentDataFolder;
  } else if (!streaming.empty() && std::filesystem::is_regular_file(streaming, error)) {
    location = Location::StreamingAssetsFolder;
  } else {
    // No video to wait for: the page stays, the story goes on.
    resume();
    return;
  }
  if (VideoURL == "tutorial_video.mp4") SendAttribution("4_Story trailer Start");
  page->SetOnEnd(resume);
  page->Set(location, VideoURL);
}
}  // namespace TimeLine::VideoPlayer

namespace TimeLine::GotoLobby {
void TimeLineGotoLobbyClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto call = std::make_shared<Net::Web::Protocol::TutorialFirstReward>();
  Net::Web::Manager::Send(
      call, nullptr,
      [timeline](Net::Web::Protocol::TutorialFirstReward&) {
        auto leave = [timeline] {
          HelperTimeLine::Stop(timeline);
          SceneTutorialCinematic::GoToLobbyScene();
        };
        // Whatever the answer, the player goes on to the home base.
        Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(101671), Zov::Extension::ToLocalize(106669),
                                  [leave](Zov::Scene::Ui::Result) { leave(); }, false, false,
                                  Zov::Extension::ToLocalize(101656));
      },
      nullptr, Net::Web::Manager::LockType::Delayed);
}
}  // namespace TimeLine::GotoLobby

}  // namespace Zov::Scene::TutorialCinematic

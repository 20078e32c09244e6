/*
 * Carries out the clips that steer the tutorial story. A clip's start first passes the frame rule,
 * then acts on the director that plays it. The waiting clips pause the director, build a run-once
 * resume and hand it to a page, a popup or UI handlers; whoever finishes calls it, and the
 * director jumps past the clip. Where the thing to wait for can't be had, several of them call the
 * same resume at once. The remaining clips pause without a resume, or stop the director to move on
 * to another timeline or the home base.
 */
#include "lobby/cinematic/timeline_tracks.h"

#include <memory>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/x_file_manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/state/base/inventory_targets.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/scene_manager.h"
#include "ui/content/episode/ui_popup_episode.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/message_box.h"
#include "core/ui/ui_seam.h"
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
#include "ui/kit/timeline.h"

namespace Zov::Scene::TutorialCinematic {

namespace {
// Filled during static initialization, so the registrations run before any function here is
// called. The functions that read it with a void cast need no value from it; they only tie
// themselves to this constant.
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
  TemplateTypes::Register<TimeLine::Button::TimeLineButtonClip>(TimeLine::Button::TimeLineButtonClip::FullName)
      .Inherits<TimelineClip>()
      .Field("ButtonRoot", &TimeLine::Button::TimeLineButtonClip::ButtonRoot)
      .Field("AttributionCode", &TimeLine::Button::TimeLineButtonClip::AttributionCode);
  using ToggleClip = TimeLine::ToggleAllOnGoToNext::TimeLineToggleAllOnGoToNextClip;
  TemplateTypes::Register<ToggleClip>(ToggleClip::FullName)
      .Inherits<TimelineClip>()
      .Field("ToggleRoot", &ToggleClip::ToggleRoot)
      .Field("FirstToggleAttributionCode", &ToggleClip::FirstToggleAttributionCode);
  TemplateTypes::Register<TimeLine::Episode::TimeLineEpisodeClip>(TimeLine::Episode::TimeLineEpisodeClip::FullName)
      .Inherits<TimelineClip>()
      .Field("EpisodeNumber", &TimeLine::Episode::TimeLineEpisodeClip::EpisodeNumber);
  TemplateTypes::Register<TimeLine::SceneAdd::TimeLineSceneAddClip>(TimeLine::SceneAdd::TimeLineSceneAddClip::FullName)
      .Inherits<TimelineClip>()
      .Field("SceneName", &TimeLine::SceneAdd::TimeLineSceneAddClip::SceneName);
  TemplateTypes::Register<TimeLine::GotoLobby::TimeLineGotoLobbyClip>(
      TimeLine::GotoLobby::TimeLineGotoLobbyClip::FullName)
      .Inherits<TimelineClip>();
  return true;
}();

// An empty code means there is nothing to report, so clips can pass their authored code on without
// checking it.
void SendAttribution(const std::string& code) {
  if (code.empty()) return;
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().ReportAttributionEvent, code);
}

// A resume that runs once, however many end reports reach it.
std::function<void()> ResumeOnce(const Engine::Ref<Engine::PlayableDirector>& director, const Engine::TimelineClip& clip) {
  // The flag is shared because the returned function gets copied into handlers and pages; with a
  // flag per copy, each copy could resume once and the story would jump ahead more than once.
  auto done = std::make_shared<bool>(false);
  // Copied out of the clip, so a late end report needs nothing from the clip itself.
  const double duration = clip.duration;
  return [director, done, duration] {
    // The director is tested at call time, since the end may be reported long after the pause. The
    // flag is set before playing, so a report arriving during Play does nothing.
    if (*done || !director) return;
    *done = true;
    // Play reads only the duration of the clip it is given, so a bare clip with that one value is
    // enough.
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
  // The jump counts from the current time, not from the clip's start. With an initial time of 0
  // and a length of 60, a 5-second hold paused at 20 resumes at 25; one paused at 57 would reach
  // 62, so it resumes at 59.95.
  const double t = director->time + holdClip.duration;
  const double end = director->initialTime + director->duration;
  // Landing exactly on the end also takes the second branch, so the time set here is always short
  // of the end whenever the hold would reach it.
  director->time = t < end ? t : end - 0.05;
  director->Play();
}

void HelperTimeLine::Stop(const Engine::Ref<Engine::PlayableDirector>& director) {
  if (director) director->Stop();
}

void HelperTimeLine::SetSpeed(const Engine::Ref<Engine::PlayableDirector>& director, double speed) {
  if (director) director->speed = speed;
}

namespace {
void LogMissingParent(const char* kind) {
  Debug::LogError(std::string(kind) + ": the button parent is missing; set it on the clip.");
}
}  // namespace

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
  // Copied before the stop, because stopping can end the timeline this clip belongs to, and the
  // name is still needed afterwards.
  const std::string next = TimelineName;
  HelperTimeLine::Stop(director());
  // A fresh node plays it, so the next timeline's end ends that node's step.
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string("Zov.Shortcut.Node.PlayTimeline"),
                next);
}
}  // namespace TimeLine::Load

namespace TimeLine::VideoPlayer {
void TimeLineVideoPlayerClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  // Built before the page is opened, so the paths without a page or a file can release the pause
  // as well.
  auto resume = ResumeOnce(timeline, *this);
  using Page = Zov::Scene::Ui::Content::VideoPlayer::UiVideoPlayer;
  auto page = Zov::UI_::OpenTutorialCinematicContent(typeid(Page)).As<Page>();
  if (!page) {
    resume();
    return;
  }
  using Location = Page::FileLocation;
  Location location;
  // The order matters: a file in the persistent-data folder wins over one of the same name in the
  // streaming assets.
  if (Zov::X::XFileManager::IsExists(Zov::X::XFileManager::GetPersistentDataPath(VideoURL))) {
    location = Location::PersistentDataFolder;
  } else if (Zov::X::XFileManager::IsExists(Zov::X::XFileManager::GetStreamingAssetsPath(VideoURL))) {
    location = Location::StreamingAssetsFolder;
  } else {
    // No video to wait for: the page stays, the story goes on.
    resume();
    return;
  }
  // Reported only for this one file name, and only once the file has been found, so a skipped
  // video sends nothing.
  if (VideoURL == "tutorial_video.mp4") SendAttribution("4_Story trailer Start");
  page->Set(location, VideoURL).SetOnEnd(resume);
}
}  // namespace TimeLine::VideoPlayer

namespace TimeLine::Button {
void TimeLineButtonClip::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::TimelineClip::VisitReferences(v);
  v(ButtonRoot);
}

void TimeLineButtonClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto resume = ResumeOnce(timeline, *this);
  // Without a root the hold is dropped and the story goes on. A root that has no buttons is
  // treated differently below: it logs and stays paused.
  if (!ButtonRoot) {
    resume();
    return;
  }
  using Button = DevKit_::Button_::ElementButton;
  // Passing true takes in inactive buttons too, so a button that is switched on later during the
  // hold can already resume the story. The list is shared so that each button's handler can reach
  // all the others.
  auto buttons = std::make_shared<std::vector<Engine::Ref<Button>>>(ButtonRoot->GetComponentsInChildren<Button>(true));
  if (buttons->empty()) {
    // Nothing to tap: the story stays held, which the author must see.
    LogMissingParent("TimeLineButton");
    return;
  }
  const std::string code = AttributionCode;
  auto handler = [buttons, code, resume] {
    SendAttribution(code);
    // One tap resumes: every button of the hold lets go of its handler.
    for (const auto& button : *buttons) {
      if (button) button->onClick.Clear();
    }
    resume();
  };
  for (const auto& button : *buttons) {
    if (!button) continue;
    // Cleared before adding, so handlers left from an earlier start don't run beside the new one
    // and send the code twice.
    button->onClick.Clear();
    button->onClick.Add(handler);
  }
}
}  // namespace TimeLine::Button

namespace TimeLine::ToggleAllOnGoToNext {
void TimeLineToggleAllOnGoToNextClip::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::TimelineClip::VisitReferences(v);
  v(ToggleRoot);
}

void TimeLineToggleAllOnGoToNextClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto resume = ResumeOnce(timeline, *this);
  if (!ToggleRoot) {
    resume();
    return;
  }
  using Toggle = DevKit_::Toggle_::ElementToggle;
  // Passing false takes only the toggles active at this moment. The list is fixed here, and its
  // size is the number that must be on; toggles activated later don't count.
  auto toggles = std::make_shared<std::vector<Engine::Ref<Toggle>>>(ToggleRoot->GetComponentsInChildren<Toggle>(false));
  if (toggles->empty()) {
    LogMissingParent("TimeLineToggleAllOnGoToNext");
    return;
  }
  const std::string code = FirstToggleAttributionCode;
  // The handlers stay on the toggles after the resume; the resume runs once.
  auto handler = [toggles, code, resume](bool) {
    // The new value passed in is ignored and all toggles are counted afresh, so the order of taps
    // doesn't matter. With three toggles, the first tap gives 1 and sends the code, the second
    // gives 2, and the third gives 3 and resumes. With a single toggle, one tap does both.
    size_t on = 0;
    for (const auto& toggle : *toggles) on += toggle && toggle->IsToggle();
    if (!code.empty() && on == 1) SendAttribution(code);
    if (on == toggles->size()) resume();
  };
  for (const auto& toggle : *toggles) {
    if (!toggle) continue;
    // Earlier listeners are removed first, so a repeated start leaves one handler per toggle,
    // bound to the newest resume.
    toggle->OnToggleChange.RemoveAllListeners();
    toggle->OnToggleChange.AddListener(handler);
  }
}
}  // namespace TimeLine::ToggleAllOnGoToNext

namespace TimeLine::Episode {
void TimeLineEpisodeClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto resume = ResumeOnce(timeline, *this);
  using Popup = Zov::Scene::Ui::Content::Episode::UiPopupEpisode;
  auto popup = Zov::UI_::OpenTutorialCinematicContent(typeid(Popup)).As<Popup>();
  if (!popup) {
    resume();
    return;
  }
  // Everything is set before Execute, so the completion callback is in place when the episode
  // begins.
  popup->SetSceneNumber(EpisodeNumber).SetDurationOnAutoClose(0).SetViewSkipButton(false).SetOnCompleted(resume);
  popup->Execute();
}
}  // namespace TimeLine::Episode

namespace TimeLine::SceneAdd {
void TimeLineSceneAddClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  HelperTimeLine::Pause(director());
  // The paused director survives the swap; the new scene's content goes on.
  Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
  // Additive loading leaves the other loaded scenes in place; a single-mode load would close them
  // all. The active scene is looked up above, before this load, so it is the old scene that gets
  // unloaded.
  Engine::SceneManager::LoadScene(SceneName, Engine::LoadSceneMode::Additive);
}
}  // namespace TimeLine::SceneAdd

namespace TimeLine::GotoLobby {
void TimeLineGotoLobbyClip::OnBehaviourPlay(const Engine::FrameData& info) {
  if (!FollowsFrameRule(info)) return;
  auto timeline = director();
  HelperTimeLine::Pause(timeline);
  auto call = std::make_shared<Net::Web::Protocol::TutorialFirstReward>();
  // A failed call shows the web layer's error; the story stays held.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      call, nullptr,
      [timeline](Net::Web::Protocol::TutorialFirstReward&) {
        using Icon = Zov::Scene::Ui::UiIconItem;
        // The config value names a reward group, and only the group's first item is shown. An
        // empty group leaves the icon out, and the box still opens.
        const int32_t group = Zov::Table::Manager::game_config.GetInt("FIRST_TUTORIAL_COMPLETE_REWARD");
        const auto items = Zov::Table::Manager::item_group_reward.GetRewardItems(group);
        std::shared_ptr<Vantel::Framework::PooledObject<Zov::Scene::Ui::UiIcon, Icon>> pooled;
        if (!items.empty()) {
          pooled = Icon::Get();
          if (auto icon = pooled ? pooled->Target() : Engine::Ref<Icon>()) {
            icon->SetId(items.front().Id);
            icon->SetCount(items.front().Count);
          }
        }
        // Holding the pooled icon here keeps it out of the pool while the box shows it. It goes
        // back before the timeline stops and the scene changes. The box's result is ignored, since
        // any answer leads on.
        auto leave = [timeline, pooled](Zov::Scene::Ui::Result) {
          if (pooled) pooled->RestoreToPool();
          HelperTimeLine::Stop(timeline);
          SceneTutorialCinematic::GoToLobbyScene();
        };
        // The box as every box opens (a headless client answers it itself):
        // OK only, the background neither hidden nor closing it.
        Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(101671), Zov::Extension::ToLocalize(106669), leave, false,
                                  false, Zov::Extension::ToLocalize(101656));
        auto icon = pooled ? pooled->Target() : Engine::Ref<Icon>();
        // The icon can only be attached once the box exists, so it is looked up after opening. If
        // no box is on top, the icon is simply not attached.
        auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
        if (icon && box) box->AddContent(icon->sceneObject());
      },
      nullptr, Net::Web::Manager::LockType::Delayed);
}
}  // namespace TimeLine::GotoLobby

}  // namespace Zov::Scene::TutorialCinematic

/*
 * Drives the story-chapter button from the stored chapter and mission info. Waking up and a change
 * of the mission info both lead to Refresh, which works out the whole display anew: hidden,
 * complete bubble, new mark, reward count or no mark. Refresh also sends the request for the next
 * chapter. The bubble's timer and its subscription are one shared resource, which StopBubble
 * releases before each new display and on sleep, destroy and destruction. A click either opens the
 * mission popup or runs the chapter's opening shortcut group.
 */
#include "ui/hud/mainframe/ui_main_frame_chapter.h"

#include <string>

#include "core/time/timer.h"
#include "core/util/scene/component_extension.h"
#include "data/state/progress/chapter_targets.h"
#include "data/store/categories/chapter.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/hud/hud_seams.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

namespace T = Data::Target;
using Data::Manager;
using Vantel::Framework::Extension::SetShown;
using Vantel::Framework::UI::UiFrame;

// Runs during static initialization and ties the field names to the members. A widget field
// missing from this list is not known to the template system by name.
const bool kChapterTypes = [] {
  Engine::TemplateTypes::Register<UiMainFrameChapter>(UiMainFrameChapter::FullName)
      .Inherits<UiFrame>()
      .Field("widgetRoot", &UiMainFrameChapter::widgetRoot)
      .Field("buttonChapter", &UiMainFrameChapter::buttonChapter)
      .Field("widgetReddot", &UiMainFrameChapter::widgetReddot)
      .Field("spriteNew", &UiMainFrameChapter::spriteNew)
      .Field("labelNew", &UiMainFrameChapter::labelNew)
      .Field("widgetComplete", &UiMainFrameChapter::widgetComplete);
  return true;
}();

}  // namespace

// A call from another file makes the linker keep this object file, and with it the registration
// above.
void UiMainFrameChapter::RegisterTypes() { (void)kChapterTypes; }

// Copies the widget Refs only. The pending request, the timer and the subscription start empty, so
// stopping the copy's bubble cannot stop the one of the source.
UiMainFrameChapter::UiMainFrameChapter(const UiMainFrameChapter& other)
    : UiFrame(other),
      widgetRoot(other.widgetRoot),
      buttonChapter(other.buttonChapter),
      widgetReddot(other.widgetReddot),
      spriteNew(other.spriteNew),
      labelNew(other.labelNew),
      widgetComplete(other.widgetComplete) {}

UiMainFrameChapter::~UiMainFrameChapter() { StopBubble(); }

void UiMainFrameChapter::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(buttonChapter);
  v(widgetReddot);
  v(spriteNew);
  v(labelNew);
  v(widgetComplete);
}

void UiMainFrameChapter::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiMainFrameChapter> self(this);
  // The callbacks hold a Ref and test it before use instead of relying on a raw this.
  Extension::SetClickEvent(buttonChapter, [self] {
    if (self) self->OnClickChapter();
  });
  // Only the mission info is bound; ChapterInfo is simply read again on each Refresh.
  EventHandlerExtensions::BindEvent<T::ChapterMissionInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  OnWakeUpEvent.AddListener([self] {
    if (self) self->Refresh();
  });
  OnSleepEvent.AddListener([self] {
    if (self) self->StopBubble();
  });
}

void UiMainFrameChapter::OnDestroy() {
  StopBubble();
  UiFrame::OnDestroy();
}

// Can be called repeatedly: the timer is tested and then dropped. It leaves widgetComplete as it
// is, so Refresh hides that widget itself.
void UiMainFrameChapter::StopBubble() {
  if (_chapterCompleteHideTimer) _chapterCompleteHideTimer->Stop();
  _chapterCompleteHideTimer.reset();
  _disposableChapterComplete.Dispose();
}

void UiMainFrameChapter::Refresh() {
  // Clears the previous bubble first, since any branch below may apply now. If the missions are
  // still all cleared, the bubble starts again with its full time.
  StopBubble();
  SetShown(widgetComplete, false);
  auto chapter = Manager::Chapter::ChapterInfo();
  if (chapter && chapter->ReadyToNextChapter() && !_waitNewChapter) {
    // Marked before sending, so that another Refresh during the wait does not send a second
    // request. This comes ahead of the lobby check, so the request also goes out while the button
    // is hidden.
    _waitNewChapter.Sent(*this);
    Engine::Ref<UiMainFrameChapter> self(this);
    using Call = Net::Web::Protocol::OpenNewChapter;
    Zov::Scene::Ui::SendFor(*this,
        std::make_shared<Call>(), [self](Call&) { self->_waitNewChapter.Answered(); },
        [self](Call&) {
          self->_waitNewChapter.Clear();
        },
        nullptr, LockType::Delayed);
  }
  const bool inLobby = ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().IsGameModeLobby);
  if (!inLobby || !chapter || chapter->Rewarded()) {
    SetShown(widgetRoot, false);
    ReportHudFrame("UiMainFrameChapter", "hidden");
    return;
  }
  SetShown(widgetRoot, true);
  auto missions = Manager::Chapter::ChapterMissionInfo();
  std::string shown;
  // The order of the branches decides: all clear wins over the new mark, and the new mark wins
  // over the reward count. Missing mission info counts as not yet watched and shows "N".
  if (missions && missions->IsMissionAllClear()) {
    SetShown(widgetReddot, false);
    SetShown(widgetComplete, true);
    shown = "complete";
    const int64_t seconds = Table::Manager::game_config.GetInt(kBubbleTimeKey);
    _chapterCompleteHideTimer = Vantel::Utility::Timer::CreateFromSeconds(seconds, int64_t{0}, false);
    Engine::Ref<UiMainFrameChapter> self(this);
    // Subscribed before Start, so the end of even a very short timer is not missed.
    _disposableChapterComplete =
        _chapterCompleteHideTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
          if (self) SetShown(self->widgetComplete, false);
        });
    _chapterCompleteHideTimer->Start();
  } else if (!missions || !missions->IsWached()) {
    SetShown(widgetReddot, true);
    if (labelNew) labelNew->text("N");
    shown = "new";
  } else if (missions->RewardCount() >= 1) {
    const int32_t count = missions->RewardCount();
    SetShown(widgetReddot, true);
    // 99 shows as "99" and 100 as "99+". The word " rewards" is added after the label is set, so
    // it reaches only the report.
    shown = count > kShownCountCap ? "99+" : std::to_string(count);
    if (labelNew) labelNew->text(shown);
    shown += " rewards";
  } else {
    SetShown(widgetReddot, false);
    shown = "no rewards";
  }
  ReportHudFrame("UiMainFrameChapter", "chapter " + std::to_string(chapter->ChapterNumber()) + ", " + shown);
}

// Uses the same watched test as Refresh: a button marked "N" leads to the story, any other to the
// mission popup.
void UiMainFrameChapter::OnClickChapter() {
  auto missions = Manager::Chapter::ChapterMissionInfo();
  if (missions && missions->IsWached()) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kChapterMissionNode), false, nullptr);
    return;
  }
  auto chapter = Manager::Chapter::ChapterInfo();
  const auto* row = chapter ? Table::Manager::chapter_base.GetItem(chapter->ChapterBaseTableKey()) : nullptr;
  // Without a row nothing runs; a group that is not a number the runner refuses.
  if (row == nullptr) return;
  // The watched message is sent from the callback given to the runner, not by the click itself.
  // The callback captures nothing, so it does not depend on this frame.
  RunShortcutGroupNamed(std::to_string(row->START_SHORTCUT_GROUP), [] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::SetChapterCutsceneWatched>(), LockType::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::MainFrame

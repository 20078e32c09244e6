/*
 * Shows how the rebel event stands and lets a permitted guild member start it. Awake writes the
 * fixed captions and hooks up the buttons. Set does the rest on each fill: it ends the old
 * countdown, keeps the record and the start callback, picks the ready or battle box, starts a new
 * countdown and writes the texts for the state. The taps work from the kept record, and the start
 * itself is left to the callback once the player says yes. The countdown subscription lives in
 * _timer, and both a new Set and OnDestroy end it.
 */
#include "screens/events/frame/ui_frame_rebel_info.h"

#include <string>
#include <vector>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using RebelsState = Zov::Data::Target::EventStructureForRebelStrikesBackData::RebelsState;
using Zov::Extension::ToLocalize;

// Fixed texts.
constexpr int32_t kRebelInfoTextReady = 100823, kRebelInfoTextCoordinate = 100019, kRebelInfoTextStatus = 105033, kRebelInfoTextRound = 103314;
constexpr int32_t kRebelInfoTextLose = 103161, kRebelInfoTextRebels = 103316, kRebelInfoTextBattleInfo = 100151;
// By state.
constexpr int32_t kRebelInfoTextReadyTitle = 105028, kRebelInfoTextReadyDesc = 103310, kRebelInfoTextStarted = 102148, kRebelInfoTextFailed = 105032;
constexpr int32_t kRebelInfoTextEndTitle = 104386, kRebelInfoTextEndDesc = 103943, kRebelInfoTextMyStageEnd = 100549;
constexpr int32_t kRebelInfoTextNextWave = 105253;
// The ready button's refusals and its question.
constexpr int32_t kRebelInfoTextNoGuild = 106025, kRebelInfoTextNoPermission = 103312, kRebelInfoTextAlreadyStarted = 103313;
constexpr int32_t kRebelInfoTextAskTitle = 101671, kRebelInfoTextAskMessage = 103311, kRebelInfoTextNo = 101654;

// Runs during static initialization and pairs each field name with its member. The same members
// are listed again in the copy constructor and in VisitReferences, so a new one has to be added in
// all three places.
const bool kFrameRebelInfoTypes = [] {
  using F = UiFrameRebelInfo;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetReady", &F::widgetReady)
      .Field("widgetBattle", &F::widgetBattle)
      .Field("widgetTimer", &F::widgetTimer)
      .Field("labelReadyTitle", &F::labelReadyTitle)
      .Field("labelReadyDesc", &F::labelReadyDesc)
      .Field("labelReady", &F::labelReady)
      .Field("labelBattleStatus", &F::labelBattleStatus)
      .Field("labelBattleStatusValue", &F::labelBattleStatusValue)
      .Field("labelBattleRound", &F::labelBattleRound)
      .Field("labelBattleRoundValue", &F::labelBattleRoundValue)
      .Field("labelBattleTime", &F::labelBattleTime)
      .Field("labelBattleLose", &F::labelBattleLose)
      .Field("labelBattleLoseValue", &F::labelBattleLoseValue)
      .Field("labelBattleRebel", &F::labelBattleRebel)
      .Field("labelBattleRebelValue", &F::labelBattleRebelValue)
      .Field("labelBattleCoord", &F::labelBattleCoord)
      .Field("labelBattleCoordValue", &F::labelBattleCoordValue)
      .Field("labelBattleInfo", &F::labelBattleInfo)
      .Field("buttonReady", &F::buttonReady)
      .Field("buttonInfoCoordinate", &F::buttonInfoCoordinate)
      .Field("buttonBattleInfo", &F::buttonBattleInfo);
  return true;
}();

void RebelInfoShow(const Engine::Ref<Widgets::Widget>& w, bool show) {
  if (w) w->sceneObject()->SetActive(show);
}

void RebelInfoText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

// Copies the widget references only. The record, the start callback and the countdown stay behind,
// so a copy ignores the coordinate and ready taps until its own Set, and it never shares a running
// subscription.
UiFrameRebelInfo::UiFrameRebelInfo(const UiFrameRebelInfo& other)
    : UiFrame(other),
      widgetReady(other.widgetReady),
      widgetBattle(other.widgetBattle),
      widgetTimer(other.widgetTimer),
      labelReadyTitle(other.labelReadyTitle),
      labelReadyDesc(other.labelReadyDesc),
      labelReady(other.labelReady),
      labelBattleStatus(other.labelBattleStatus),
      labelBattleStatusValue(other.labelBattleStatusValue),
      labelBattleRound(other.labelBattleRound),
      labelBattleRoundValue(other.labelBattleRoundValue),
      labelBattleTime(other.labelBattleTime),
      labelBattleLose(other.labelBattleLose),
      labelBattleLoseValue(other.labelBattleLoseValue),
      labelBattleRebel(other.labelBattleRebel),
      labelBattleRebelValue(other.labelBattleRebelValue),
      labelBattleCoord(other.labelBattleCoord),
      labelBattleCoordValue(other.labelBattleCoordValue),
      labelBattleInfo(other.labelBattleInfo),
      buttonReady(other.buttonReady),
      buttonInfoCoordinate(other.buttonInfoCoordinate),
      buttonBattleInfo(other.buttonBattleInfo) {}

UiFrameRebelInfo::~UiFrameRebelInfo() = default;

void UiFrameRebelInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Covers the engine references alone; _rebel is held by a shared_ptr and _timer by its own
  // handle, so neither is visited.
  v(widgetReady), v(widgetBattle), v(widgetTimer), v(labelReadyTitle), v(labelReadyDesc), v(labelReady);
  v(labelBattleStatus), v(labelBattleStatusValue), v(labelBattleRound), v(labelBattleRoundValue), v(labelBattleTime), v(labelBattleLose);
  v(labelBattleLoseValue), v(labelBattleRebel), v(labelBattleRebelValue), v(labelBattleCoord), v(labelBattleCoordValue);
  v(labelBattleInfo), v(buttonReady), v(buttonInfoCoordinate), v(buttonBattleInfo);
}

void UiFrameRebelInfo::Awake() {
  UiFrame::Awake();
  (void)kFrameRebelInfoTypes;
  using Zov::Scene::Ui::Extension::SetClickEvent;
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelReady, kRebelInfoTextReady);
  SetLocalized(labelBattleCoord, kRebelInfoTextCoordinate);
  SetLocalized(labelBattleStatus, kRebelInfoTextStatus);
  SetLocalized(labelBattleRound, kRebelInfoTextRound);
  SetLocalized(labelBattleLose, kRebelInfoTextLose);
  SetLocalized(labelBattleRebel, kRebelInfoTextRebels);
  SetLocalized(labelBattleInfo, kRebelInfoTextBattleInfo);
  Engine::Ref<UiFrameRebelInfo> self(this);
  if (buttonBattleInfo) {
    // Needs nothing from the frame, so it captures nothing and works before the first Set as well.
    SetClickEvent(buttonBattleInfo, [] {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kGuildBattleNode), false,
                    std::function<void()>());
    });
  }
  if (buttonInfoCoordinate) {
    SetClickEvent(buttonInfoCoordinate, [self] {
      if (self) self->OnClickCoordinate();
    });
  }
  if (buttonReady) {
    // The grey of an ended event only looks disabled: the button still takes
    // the tap and answers with its refusal.
    DevKit_::Button_::KeepTouchesWhenGrey(buttonReady);
    SetClickEvent(buttonReady, [self] {
      if (self) self->OnClickReady();
    });
  }
}

void UiFrameRebelInfo::OnDestroy() {
  // Goes before the base teardown so that no tick writes to the labels of a frame being destroyed.
  EndTimer();
  UiFrame::OnDestroy();
}

void UiFrameRebelInfo::EndTimer() {
  // The member is emptied before Dispose runs, so code reached from Dispose finds no countdown in
  // _timer and cannot end the same one twice.
  Rx::Disposable running = _timer;
  _timer = Rx::Disposable();
  running.Dispose();
}

void UiFrameRebelInfo::ShowBattleTime(double seconds) {
  // Whole seconds, never negative: 59.9 shows as 59, and -3 shows as 0 once the wave time has
  // passed.
  const auto left = Engine::TimeSpan::FromSecondsWhole(seconds > 0 ? Zov::Number::TruncToInt64(seconds) : 0);
  RebelInfoText(labelBattleTime,
                Zov::Text::Format(ToLocalize(kRebelInfoTextNextWave), Zov::Scene::Ui::Extension::ToDHMS(left)));
}

void UiFrameRebelInfo::ShowRebel(RebelsState state) {
  // Both boxes are set from one flag, so one is on and the other off whatever the frame showed
  // before.
  const bool ready = state == RebelsState::Ready || state == RebelsState::End;
  RebelInfoShow(widgetReady, ready);
  RebelInfoShow(widgetBattle, !ready);
}

void UiFrameRebelInfo::Set(const std::shared_ptr<Zov::Data::Target::BaseEvent>&, const std::shared_ptr<Rebel>& rebel,
                           std::function<void()> onStart) {
  // Comes before the null check, so a Set without a record still stops the old countdown instead
  // of letting it go on writing the earlier event's time.
  EndTimer();
  _rebel = rebel;
  _onStart = std::move(onStart);
  // With no record the boxes and texts stay as they were, but the coordinate and ready taps do
  // nothing because _rebel is now null.
  if (!rebel) return;
  const RebelsState state = rebel->state;
  ShowRebel(state);
  // With round 3 of 5 the timer box is on, with round 5 of 5 it is off. This is a first setting:
  // the Started, Failed and MyStageEnd cases below set the box again, so they must stay after it.
  RebelInfoShow(widgetTimer, rebel->now_round < rebel->last_round);

  // The next wave on the game clock, from now to rebel_next_time.
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(now, rebel->rebel_next_time, int64_t{0});
  // When no timer comes back, the time label keeps its last text and _timer stays empty.
  if (timer) {
    timer->Start();
    // Writes the time straight away, so that the label does not show an older value until the
    // first tick.
    ShowBattleTime(timer->RemainSeconds());
    Engine::Ref<UiFrameRebelInfo> self(this);
    // The returned handle has to be kept in _timer, since EndTimer can stop the ticks only through
    // it. The callback tests both the frame and the timer before it uses them.
    _timer = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
      if (self && t) self->ShowBattleTime(t->RemainSeconds());
    });
  }

  const std::string rounds = Zov::Text::Format("{0} / {1}", rebel->now_round, rebel->last_round);
  // The cases follow the split in ShowRebel: Ready and End write the ready box, the other three
  // the battle box. There is no default, so a state outside these five leaves the texts of the
  // last fill.
  switch (state) {
    case RebelsState::Ready:
      RebelInfoText(labelReadyTitle, ToLocalize(kRebelInfoTextReadyTitle));
      RebelInfoText(labelReadyDesc, ToLocalize(kRebelInfoTextReadyDesc));
      // The grey has to be taken off here because the same frame may have been filled with an
      // ended event before.
      if (buttonReady) buttonReady->SetGrayScaler(false);
      break;
    case RebelsState::Started:
      RebelInfoText(labelBattleStatusValue, ToLocalize(kRebelInfoTextStarted));
      RebelInfoText(labelBattleRoundValue, rounds);
      RebelInfoShow(widgetTimer, true);
      break;
    case RebelsState::Failed:
      RebelInfoText(labelBattleStatusValue, ToLocalize(kRebelInfoTextFailed));
      RebelInfoShow(widgetTimer, false);
      // A failed event has no current round to show, so a dash replaces the "3 / 5" form that a
      // started one gets.
      RebelInfoText(labelBattleRoundValue, "-");
      break;
    case RebelsState::End:
      RebelInfoText(labelReadyTitle, ToLocalize(kRebelInfoTextEndTitle));
      RebelInfoText(labelReadyDesc, ToLocalize(kRebelInfoTextEndDesc));
      // Changes the look alone; the tap still arrives, and OnClickReady answers it with a toast.
      if (buttonReady) buttonReady->SetGrayScaler(true);
      break;
    case RebelsState::MyStageEnd:
      RebelInfoText(labelBattleStatusValue, ToLocalize(kRebelInfoTextMyStageEnd));
      RebelInfoText(labelBattleRoundValue, "-");
      RebelInfoShow(widgetTimer, false);
      break;
  }
  // Losses against the limit from the event config: 2 losses with a limit of 10 read "2 / 10".
  RebelInfoText(labelBattleLoseValue, Zov::Text::Format("{0} / {1}", rebel->lose_count,
                                             Zov::Table::Manager::event_config.GetInt(kRetireCountKey)));
  RebelInfoText(labelBattleRebelValue, std::to_string(rebel->rebel_count));
  const auto& at = rebel->rebel_location;
  // A location of 120 and 45 reads "X120:Y45". With fewer than two numbers the label is cleared,
  // so no earlier position is left standing.
  RebelInfoText(labelBattleCoordValue, at.size() >= 2 ? Zov::Text::Format("X{0}:Y{1}", at[0], at[1]) : std::string());
}

void UiFrameRebelInfo::OnClickCoordinate() {
  // The same size test as for the label, so a tap does nothing when no coordinates are shown.
  if (!_rebel || _rebel->rebel_location.size() < 2) return;
  const auto& at = _rebel->rebel_location;
  // The jump's location is x, y and no entity id, each in its own slot.
  ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSelectFieldPositionNode),
                std::vector<std::string>{std::to_string(at[0]), std::to_string(at[1]), std::string()});
}

void UiFrameRebelInfo::OnClickReady() {
  if (!_rebel) return;
  // Refusals are the client's own toasts; the start itself is the page's.
  const auto mine = Zov::Data::Manager::Guild::MyGuild();
  // The checks run from guild to permission to state, and the first that fails gives the one
  // toast. A guild id of 0 counts as having no guild.
  if (!mine || mine->guild_id == 0) {
    Zov::UI::ShowToastMessage(ToLocalize(kRebelInfoTextNoGuild));
    return;
  }
  const auto guild = Zov::Data::Manager::Guild::GuildData();
  // Missing guild data is answered like a missing permission, which also keeps HasPermission from
  // being called on null.
  if (!guild || !guild->HasPermission(Zov::Data::Target::GuildPermission::START_EVENT)) {
    Zov::UI::ShowToastMessage(ToLocalize(kRebelInfoTextNoPermission));
    return;
  }
  const RebelsState state = _rebel->state;
  // End gets the same answer as a running or failed event; this is the toast behind the grey
  // button.
  if (state == RebelsState::Started || state == RebelsState::Failed || state == RebelsState::End) {
    Zov::UI::ShowToastMessage(ToLocalize(kRebelInfoTextAlreadyStarted));
    return;
  }
  Engine::Ref<UiFrameRebelInfo> self(this);
  // The yes button reuses the caption of the ready button.
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kRebelInfoTextAskTitle), ToLocalize(kRebelInfoTextAskMessage),
      [self](Zov::Scene::Ui::Result result) {
        // _onStart is read when the answer comes, not when the box opens, so a Set in between
        // makes Yes run the newer callback. An empty callback is skipped, since calling an empty
        // std::function throws.
        if (result == Zov::Scene::Ui::Result::Yes && self && self->_onStart) self->_onStart();
      },
      ToLocalize(kRebelInfoTextReady), ToLocalize(kRebelInfoTextNo), false, true);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame

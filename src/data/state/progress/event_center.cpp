/*
 * Merges each lobby answer into the held events: entries absent from it are dropped with their
 * countdowns, known ones are bound again, and new ones are joined with their event_base row. A
 * bind works out the state from the synchronized clock and sets a countdown in one of two shared
 * timer collections keyed by event code. One second after that countdown ends a new lobby is
 * requested, whose answer comes back to the merge. Queries filter the held list by view bits and
 * by the state at the moment of the call.
 */
#include "data/state/progress/event_center.h"

#include <algorithm>
#include <limits>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/records/record_context.h"
#include "data/state/progress/common_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/rx/observable.h"

namespace Zov::Data::Target {

namespace P = Source::Packet;
using Vantel::Utility::Timer;
using State = EveneCenter::State;

namespace {

// One shared bit is enough: Ing and Soon together are 257, which matches 1 and 256 but not End's
// 16.
bool HasState(State state, int32_t states) { return (static_cast<int32_t>(state) & states) != 0; }
// All bits of the view must be present: flags 5 hold view 4 but not view 6. A view of 0 matches
// any flags.
bool HasView(int32_t flags, int32_t view) { return (flags & view) == view; }

}  // namespace

// Ends only the entry's own subscription. The countdown lives in the shared timers and has to be
// cancelled separately, as UpdateBy and CancelCountdowns do.
EveneCenter::Information::~Information() { _endTimeDisposable.Dispose(); }

void EveneCenter::Information::Bind(const Zov::Table::event_baseTableItem& row) {
  EventType = row.SUB_KEY;
  FlagForView = row.PAGE_BIT;
  ShortcutBaseKey = row.UI_SHORTCUT;
  RunningTime = row.TIME;
  Time = {row.TIME_SUB1, row.TIME_SUB2};
  SortOrderEvent = row.SORT_EVENT;
  ViewRewardGroup = row.VIEW_REWARD_GROUP;
  CommandCenterLevelQualification = row.LEVEL;
  ViewTimeType = row.VIEW_TIME;
  ViewSoonPage = row.DETAIL_PAGE;
  CalendarIcon = row.CAL_ICON;
  ViewSoonType = row.VIEW_NOTICE;
  _nameKey = row.NAME_;
  _descriptionKey = row.DESC_;
  // The same column feeds ViewSoonPage and this flag, so an event with a non-zero detail page has
  // open content in every state.
  _isOpenContentByOnlyIng = row.DETAIL_PAGE;
  OnAfterUpdateValue();
}

void EveneCenter::Information::Bind(const P::BaseEventStructure& record) {
  EventCode = record.event_code;
  StartTime = record.start_time;
  EndTime = record.end_time;
  _canParticipate = record.can_participate;
  _parameter = record.parameter;
  _missionString = record.mission_string;
  OnAfterUpdateValue();
}

// Both bounds belong to the running period. With a start of 100 and an end of 200 seconds, 99 is
// Soon, 100 and 200 are Ing, and 201 is End. The clock counts ticks and the record seconds, hence
// the conversion.
State EveneCenter::Information::State() const {
  const int64_t now = Timer::SynchronizedTick();
  if (now < Engine::TimeSpan::SaturatedTicksOfSeconds(StartTime)) return State::Soon;
  if (now > Engine::TimeSpan::SaturatedTicksOfSeconds(EndTime)) return State::End;
  return State::Ing;
}

double EveneCenter::Information::LeftTime() const {
  const int64_t now = Timer::SynchronizedTick();
  const auto seconds = [now](int64_t epoch) {
    // The difference is taken in ticks and divided as a double, so fractions of a second survive.
    return static_cast<double>(Engine::TimeSpan::SaturatedTicksOfSeconds(epoch) - now) / Engine::TimeSpan::TicksPerSecond;
  };
  switch (State()) {
    case State::Ing: return seconds(EndTime);
    case State::Soon: return seconds(StartTime);
    default: return 0;
  }
}

bool EveneCenter::Information::IsEventCenterListView() const {
  const auto state = State();
  if (state == State::Ing) return true;
  if (state != State::Soon) return false;
  // ViewSoonType is a lead time in seconds: 0 lists a coming event at once, 3600 only during the
  // last hour before its start, and a negative value not before it runs.
  if (ViewSoonType == 0) return true;
  return ViewSoonType > 0 && LeftTime() < ViewSoonType;
}

bool EveneCenter::Information::IsOpenContent() const { return IsOpenContentByOnlyIng() || IsIng(); }

Engine::DateTime EveneCenter::Information::StartDateTime() const { return P::RecordContext::ToDate(StartTime); }
Engine::DateTime EveneCenter::Information::EndDateTime() const { return P::RecordContext::ToDate(EndTime); }

const std::string& EveneCenter::Information::Localized(BuiltText& built, int32_t key) {
  const uint64_t loads = Zov::Table::Manager::LoadCount();
  // The load count is compared as well as the key, because a table reload can change the text
  // behind an unchanged key. The returned reference points into the entry's cache, so it must not
  // outlive the entry.
  if (!built.built || built.key != key || built.tableLoads != loads) {
    built.text = Extension::ToLocalize(key);
    built.built = true;
    built.key = key;
    built.tableLoads = loads;
  }
  return built.text;
}

const std::string& EveneCenter::Information::Name() const { return Localized(_name, _nameKey); }
const std::string& EveneCenter::Information::Description() const { return Localized(_description, _descriptionKey); }

bool EveneCenter::Information::IsReddot() const {
  const auto alarms = CurrentEventAlarm();
  if (!alarms) return false;
  return std::any_of(alarms->event_alarm.begin(), alarms->event_alarm.end(),
                     [this](const auto& alarm) { return alarm.event_code == EventCode; });
}

std::string EveneCenter::Information::ProgressValue() const {
  // Both localized templates are joined before parsing, so one pass fills them from the record's
  // parameters; a failed parse gives an empty string.
  const std::string text = Extension::ToLocalize(300547) + " / " + Extension::ToLocalize(300548);
  const auto result = Utility::TextParser::TextParser::ParseParam(text, _parameter, false);
  return result.IsSuccess ? result.Text : std::string();
}

std::string EveneCenter::Information::ProgressMission() const {
  std::string joined;
  for (size_t i = 0; i < _missionString.size(); ++i) {
    if (i) joined += ", ";
    joined += Utility::TextParser::TextParser::ParseParam(_missionString[i], nullptr, false).Text;
  }
  return joined;
}

void EveneCenter::Information::OnAfterUpdateValue() {
  // The old subscription goes first: an entry is bound again with every lobby answer, and each
  // bind would otherwise leave one more lobby request pending. An ended event stays without a
  // subscription.
  _endTimeDisposable.Dispose();
  _endTimeDisposable = Rx::Disposable();
  Vantel::Utility::ITimerPtr timer;
  switch (State()) {
    case State::Ing:
      EventTimer::Instance()->AddOrSetWithSeconds(EventCode, StartTime, EndTime);
      timer = EventTimer::Instance()->Get(EventCode);
      break;
    case State::Soon:
      // This countdown runs from the current second to the start, while the running one spans the
      // event's whole period.
      EventSoonTimer::Instance()->AddOrSetWithSeconds(EventCode, Zov::Number::TruncToInt64(Timer::SynchronizedSecond()),
                                                      StartTime);
      timer = EventSoonTimer::Instance()->Get(EventCode);
      break;
    default: return;
  }
  if (!timer) return;
  // The server moves the event on; ask for its view once the countdown is over.
  _endTimeDisposable = timer->ObservableOnEnd().Delay(1.0).Subscribe([](const auto&) { SendEventLobbyGet(); });
}

// Both timers are cancelled without asking for the state, since a countdown may have been set
// while the event was in an earlier one.
void EveneCenter::CancelCountdowns() {
  for (const auto& event : _events) {
    EventTimer::Instance()->Cancel(event->EventCode);
    EventSoonTimer::Instance()->Cancel(event->EventCode);
  }
}

bool EveneCenter::UpdateBy(const std::shared_ptr<P::EveneLobby>& source) {
  // A null answer changes nothing, while an empty list drops every entry.
  if (!source) return false;
  const auto listed = [&source](int32_t code) {
    return std::any_of(source->begin(), source->end(), [code](const auto& r) { return r.event_code == code; });
  };
  std::erase_if(_events, [&](const InformationPtr& event) {
    if (listed(event->EventCode)) return false;
    // A cancelled countdown reports its cancellation, not its end: no lobby request follows.
    EventTimer::Instance()->Cancel(event->EventCode);
    EventSoonTimer::Instance()->Cancel(event->EventCode);
    return true;
  });
  for (const auto& record : *source) {
    if (const auto event = GetEvent(record.event_code)) {
      // Only the record is bound again; the fields taken from the table row keep the values read
      // when the entry was created.
      event->Bind(record);
      (void)event->Name();
      (void)event->Description();
      continue;
    }
    const auto* row = Zov::Table::Manager::event_base.GetItem(record.event_code);
    // An event without a table row is logged and skipped, and the remaining records are still
    // merged.
    if (!row) {
      Debug::LogErrorFormat("<color=yellow>[event_base] KEY {0}</color> is missing: check the table.",
                            record.event_code);
      continue;
    }
    auto event = std::make_shared<Information>();
    // The row goes first: the times are still 0 then, so its countdown step sees End and starts
    // nothing. The record's bind then sets the countdown once, under the right code.
    event->Bind(*row);
    event->Bind(record);
    // The texts are built with the answer, not by the list row that first
    // shows the event as it scrolls into view.
    (void)event->Name();
    (void)event->Description();
    _events.push_back(std::move(event));
  }
  return true;
}

int32_t EveneCenter::BannerChangeTime() const {
  return Zov::Table::Manager::game_config.GetInt("EVENT_CENTER_BANNER_CHANGE_TIME");
}

EveneCenter::InformationPtr EveneCenter::GetEvent(int32_t eventCode) const {
  const auto it = std::find_if(_events.begin(), _events.end(), [eventCode](const auto& e) { return e->EventCode == eventCode; });
  return it != _events.end() ? *it : nullptr;
}

// The result shares the held entries rather than copying them, so later binds show through it.
std::vector<EveneCenter::InformationPtr> EveneCenter::GetEventsByViewAndState(int32_t view, int32_t states) const {
  std::vector<InformationPtr> found;
  for (const auto& event : _events) {
    if (HasState(event->State(), states) && HasView(event->FlagForView, view)) found.push_back(event);
  }
  return found;
}

std::vector<EveneCenter::InformationPtr> EveneCenter::GetEventsByViewAndState(int32_t view, State state) const {
  return GetEventsByViewAndState(view, static_cast<int32_t>(state));
}

std::vector<EveneCenter::InformationPtr> EveneCenter::GetEventsByView(int32_t view) const {
  std::vector<InformationPtr> found;
  for (const auto& event : _events) {
    if (HasView(event->FlagForView, view)) found.push_back(event);
  }
  return found;
}

std::vector<EveneCenter::InformationPtr> EveneCenter::GetEventsByState(int32_t states) const {
  std::vector<InformationPtr> found;
  for (const auto& event : _events) {
    if (HasState(event->State(), states)) found.push_back(event);
  }
  return found;
}

State EveneCenter::GetState(int32_t eventCode) const {
  const auto event = GetEvent(eventCode);
  return event ? event->State() : State::End;
}

bool EveneCenter::IsView(int32_t eventCode, int32_t view) const {
  const auto event = GetEvent(eventCode);
  // A code without an entry counts as having no flags, which still matches a view of 0.
  return HasView(event ? event->FlagForView : 0, view);
}

}  // namespace Zov::Data::Target

/*
 * Builds the page of one collect event and keeps its countdown running. Set loads the event's look
 * first, takes the widgets out of it, hands the event code to the mission and reward frames and
 * then starts the timer that writes the time left. While the page is awake, a data callback makes
 * both frames redraw. The timer follows a different span: it runs from Set until OnClose or
 * destruction, so sleeping removes the data callback but leaves the countdown going.
 */
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"

#include <cmath>
#include <memory>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/collect_sector_journey.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/collectlegacy/ui_frame_collect_legacy_special_mission.h"
#include "screens/events/collectlegacy/ui_frame_collect_reward_list.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Event::CollectLegacy {

namespace {

// No fields are registered because the widgets come from the loaded look, by name, in Set.
const bool kCollectLegacyPageTypes = [] {
  using Engine::TemplateTypes;
  using Page = UiEventCollectLegacy;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

}  // namespace

// Holds the registered callback, because OnSleep must pass the same one to remove it.
struct UiEventCollectLegacy::Bindings {
  Zov::Data::Callback<Zov::Data::Target::TargetEventCollect> collect;
};

// The countdown to the daily reset and the short wait after it.
struct UiEventCollectLegacy::ResetTimer {
  Vantel::Utility::ITimerPtr countdown, after;
  Rx::CompositeDisposable subscriptions;
  ~ResetTimer() { Stop(); }
  // Drops the subscriptions before the timers, so disposing a timer cannot call back into the
  // page. The pointers end up null, which makes a second Stop harmless, and the cleared collection
  // takes new subscriptions on the next start.
  void Stop() {
    subscriptions.Clear();
    if (countdown) countdown->Dispose();
    if (after) after->Dispose();
    countdown.reset();
    after.reset();
  }
};

// The bindings, timer, event code and loaded look are not copied: a copy registers its own
// callback and needs its own Set.
UiEventCollectLegacy::UiEventCollectLegacy(const UiEventCollectLegacy& other)
    : UiPageForZov(other),
      eventimageBanner(other.eventimageBanner),
      labelLeftTime(other.labelLeftTime),
      uiframeMission(other.uiframeMission),
      uiframeReward(other.uiframeReward),
      _appearanceLoader(other._appearanceLoader) {}

// Defined here, where Bindings and ResetTimer are complete types; destroying the last reference to
// the timer state also stops it.
UiEventCollectLegacy::~UiEventCollectLegacy() = default;

void UiEventCollectLegacy::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(eventimageBanner), v(labelLeftTime), v(uiframeMission), v(uiframeReward);
  v(_appearanceLoader), v(_appearance);
}

// A missing event row or an APPEARANCE below 1 gives the default look. An APPEARANCE of 1 or more
// without a ui_appearance row gives an empty name instead, not the default.
std::string UiEventCollectLegacy::AppearanceName(int32_t event_code) {
  const auto* event = Zov::Table::Manager::event_base.GetItem(event_code);
  if (!event || event->APPEARANCE < 1) return kDefaultAppearance;
  const auto* look = Zov::Table::Manager::ui_appearance.GetItem(event->APPEARANCE);
  return look ? look->PREFAB : std::string();
}

UiEventCollectLegacy& UiEventCollectLegacy::Set(int32_t event_code) {
  (void)kCollectLegacyPageTypes;
  _eventCode = event_code;
  // The event's look, with its widgets; a missing look (logged by the
  // loader) leaves the page without them.
  _appearance = DevKit_::UI_::_Appearance::LoadAppearanceOn(*this, _appearanceLoader, AppearanceName(event_code),
                                                            DevKit_::UI_::_Appearance::LoaderOnObject::AddIfMissing);
  eventimageBanner = Get<UiWebImage>("eventimageBanner");
  labelLeftTime = Get<Widgets::Label>("labelLeftTime");
  uiframeMission = Get<UiFrameCollectLegacySpecialMission>("uiframeMission");
  uiframeReward = Get<UiFrameCollectRewardList>("uiframeReward");
  if (auto shell = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    const auto* row = Zov::Table::Manager::event_base.GetItem(event_code);
    shell->SetContent(Zov::Scene::Ui::UiContentsRoot::Data(row ? row->NAME() : std::string(),
                                                           Zov::Scene::Ui::UiContentPage::EContentType::close));
  }
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    eventimageBanner->MainName(std::to_string(event_code));
  }
  if (uiframeMission) uiframeMission->Set(event_code);
  if (uiframeReward) uiframeReward->Set(event_code);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(transform());
  // Comes after labelLeftTime is fetched, since starting the timer draws the label at once.
  StartResetTimer();
  return *this;
}

void UiEventCollectLegacy::StopResetTimer() {
  if (_resetTimer) _resetTimer->Stop();
}

void UiEventCollectLegacy::StartResetTimer() {
  if (!_resetTimer) _resetTimer = std::make_shared<ResetTimer>();
  _resetTimer->Stop();
  // The daily reset is the next midnight (UTC) of the game clock.
  const auto now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // Rounds down to the day's start and adds a day: 100000 % 86400 is 13600, so the target is
  // 172800, 72800 seconds ahead. Exactly at midnight the remainder is 0 and the target is a full
  // day away, not now.
  const int64_t midnight = now - (now % 86400) + 86400;
  auto countdown = Vantel::Utility::Timer::CreateFromSeconds(now, midnight, int64_t{0});
  _resetTimer->countdown = countdown;
  const Engine::Ref<UiEventCollectLegacy> self(this);
  auto draw = [self](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !t || !self->labelLeftTime) return;
    const auto seconds = Zov::Number::CeilToInt64(std::max(0.0, t->RemainSeconds()));
    self->labelLeftTime->text(Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  };
  draw(countdown);
  // The end callback is stored inside the ResetTimer it needs; a shared pointer there would make
  // the state own itself and never be freed.
  std::weak_ptr<ResetTimer> weak = _resetTimer;
  const int32_t code = _eventCode;
  _resetTimer->subscriptions.Add(countdown->ObservableOnEverySecond().Subscribe(draw));
  _resetTimer->subscriptions.Add(countdown->ObservableOnEnd().Subscribe([weak, draw, code](const Vantel::Utility::ITimerPtr& t) {
    draw(t);
    auto timer = weak.lock();
    if (!timer) return;
    // A second after the reset the server has the new day's missions.
    auto after = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
    // Kept in the shared state, so Stop also cancels the request while this one-second wait is
    // running.
    timer->after = after;
    timer->subscriptions.Add(after->ObservableOnEnd().Subscribe([code](const Vantel::Utility::ITimerPtr&) {
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CollectLegacyGetDailyMission>(code),
                                   Zov::Scene::Ui::LockType::Delayed);
    }));
    after->Start();
  }));
  countdown->Start();
}

void UiEventCollectLegacy::RefreshCollectLegacy() {
  if (uiframeMission) uiframeMission->Refresh();
  if (uiframeReward) uiframeReward->Refresh(false);
}

void UiEventCollectLegacy::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // A second wake-up without a sleep between must not register the callback twice.
  if (_bindings) return;
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventCollectLegacy> self(this);
  _bindings->collect = Zov::Data::MakeCallback<Zov::Data::Target::TargetEventCollect>(
      [self](const std::shared_ptr<Zov::Data::Target::TargetEventCollect>&) {
        if (self) self->RefreshCollectLegacy();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::TargetEventCollect>(_bindings->collect);
}

void UiEventCollectLegacy::OnSleep() {
  if (_bindings) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::TargetEventCollect>(_bindings->collect);
    _bindings.reset();
  }
  UiPageForZov::OnSleep();
}

void UiEventCollectLegacy::OnClose() {
  StopResetTimer();
  UiPageForZov::OnClose();
}

}  // namespace Zov::Scene::Ui::Content::Event::CollectLegacy

/*
 * Runs an event page on which the player hands in held report items for points at the current
 * price and sees the point rewards. Waking up binds three data callbacks and sends an info request
 * through Refresh; a changed event record then rebuilds the reward list, restarts the timers and
 * updates the held count. When the price's renewal time comes, a timer calls Refresh again, which
 * keeps the page current while it is awake. The chosen count lives in _currentSubmitCount and is
 * changed after opening only through SetSubmitReportCount, which keeps it in range. The ranking
 * list opens from its data callback, not directly from the button.
 */
#include "screens/events/unidentifiedsignal/ui_event_unidentified_signal.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/event_structures.h"
#include "data/state/social/council_targets.h"
#include "data/state/target_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/ranking.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/seam.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"
#include "screens/events/popup/ui_event_ranking_reward_popup.h"
#include "screens/events/timed_page_seams.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/element_input.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

using Zov::Data::Target::EventStructureForUnidentifiedSignalData;
using Zov::Data::Target::Ranking::RankingUnidentifiedSignalGuild;
using Zov::Extension::ToLocalize;

// Keys for ToLocalize. The fixed captions are looked up once in Awake, while texts that carry
// values or belong to a popup, toast or list are looked up when they are shown.
constexpr int32_t kSignalTextRanking = 103120;
constexpr int32_t kSignalTextRefreshTitle = 103972;
constexpr int32_t kSignalTextEmptyReport = 103974;
constexpr int32_t kSignalTextMin = 102356;
constexpr int32_t kSignalTextMax = 102357;
constexpr int32_t kSignalTextProcessing = 103609;
constexpr int32_t kSignalTextSubmit = 106479;
constexpr int32_t kSignalTextSubmitInfo = 103971;
constexpr int32_t kSignalTextRewardTitle = 104440;
constexpr int32_t kSignalTextPoint = 103970;
constexpr int32_t kSignalTextHeld = 104441;
constexpr int32_t kSignalTextSubmitted = 103975;
constexpr int32_t kSignalTextRemain = 101562;
constexpr int32_t kSignalTextRankingValue = 101547;
constexpr int32_t kSignalTextRankingReward = 101549;
constexpr int32_t kSignalTextRankingRewardTitle = 101576;
constexpr int32_t kSignalTextMyGuild = 103979;

// Each Field ties a template name to a member. The copy constructor and VisitReferences list the
// same members, so a new widget field has to be added in all three places.
const bool kUnidentifiedSignalTypes = [] {
  using Page = UiEventUnidentifiedSignal;
  Engine::TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetRoot", &Page::widgetRoot)
      .Field("eventimageBanner", &Page::eventimageBanner)
      .Field("buttonGuildRanking", &Page::buttonGuildRanking)
      .Field("labelGuildRanking", &Page::labelGuildRanking)
      .Field("labelSubmitInfo", &Page::labelSubmitInfo)
      .Field("widgetRefreshPrice", &Page::widgetRefreshPrice)
      .Field("labelRefreshTitle", &Page::labelRefreshTitle)
      .Field("labelRefreshTime", &Page::labelRefreshTime)
      .Field("labelProcessing", &Page::labelProcessing)
      .Field("widgetEndTime", &Page::widgetEndTime)
      .Field("labelEndTime", &Page::labelEndTime)
      .Field("labelRewardTitle", &Page::labelRewardTitle)
      .Field("labelCurrentPoint", &Page::labelCurrentPoint)
      .Field("widgetRewardList", &Page::widgetRewardList)
      .Field("uiframeRewardItem1", &Page::uiframeRewardItem1)
      .Field("uiframeRewardItem2", &Page::uiframeRewardItem2)
      .Field("scrollviewReward", &Page::scrollviewReward)
      .Field("tableReward", &Page::tableReward)
      .Field("widgetSubmit", &Page::widgetSubmit)
      .Field("spriteReportItem", &Page::spriteReportItem)
      .Field("labelReportItemName", &Page::labelReportItemName)
      .Field("labelSubmitCount", &Page::labelSubmitCount)
      .Field("labelPredictedPoint", &Page::labelPredictedPoint)
      .Field("inputSubmitCount", &Page::inputSubmitCount)
      .Field("buttonMin", &Page::buttonMin)
      .Field("buttonMax", &Page::buttonMax)
      .Field("labelMin", &Page::labelMin)
      .Field("labelMax", &Page::labelMax)
      .Field("labelCurrentCount", &Page::labelCurrentCount)
      .Field("widgetEmptyReport", &Page::widgetEmptyReport)
      .Field("labelEmptyReport", &Page::labelEmptyReport)
      .Field("buttonSubmit", &Page::buttonSubmit)
      .Field("labelSubmit", &Page::labelSubmit)
      .Field("reddotSubmit", &Page::reddotSubmit);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  UiWebImage::RegisterTypes();
  return true;
}();

// Skips a null part, so callers can pass widgets that a template may leave out without a check of
// their own.
template <class C>
void SignalShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

void SignalText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

std::string SignalComma(int64_t n) { return Zov::Scene::Ui::Extension::ToNumberWithComma(n); }

// A whole number, or nothing for anything else (a sign and digits only).
std::optional<int32_t> SignalParse(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts a minus but no plus and skips no blanks, and the ptr test refuses trailing
  // characters. So "12" gives 12 and "-5" gives -5, while "+5", " 5", "12a" and the too large
  // "3000000000" give nothing.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string SignalRemain(const Vantel::Utility::ITimerPtr& timer) {
  // A missing timer and one past its end both count as zero seconds left, so the text never shows
  // a negative time.
  const double left = timer ? timer->RemainSeconds() : 0.0;
  return Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(left > 0 ? Zov::Number::TruncToInt64(left) : 0));
}

// The renewal second itself counts as passed: with a renewal at 1000, second 999 is still before
// it and 1000 is not. RefreshSubmitButton and RefreshTimer both rely on this one test, so the grey
// button and the choice of timer follow the same rule.
bool SignalRenewalPassed(const EventStructureForUnidentifiedSignalData& data) {
  return Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()) >= data.NextTimeRefreshPrice;
}

}  // namespace

// Keeps the callback objects alive between adding and removing them, since Unbind has to hand back
// the same ones.
struct UiEventUnidentifiedSignal::Bindings {
  Zov::Data::Callback<EventStructureForUnidentifiedSignalData> record;
  Zov::Data::Callback<Zov::Data::Target::Inventory> inventory;
  Zov::Data::Callback<RankingUnidentifiedSignalGuild> ranking;
};

// Takes over the template fields only. Bindings, timers, reward frames and the chosen count are
// left out, so two pages never share a subscription or a pooled frame.
UiEventUnidentifiedSignal::UiEventUnidentifiedSignal(const UiEventUnidentifiedSignal& other)
    : UiPageForZov(other),
      widgetRoot(other.widgetRoot),
      eventimageBanner(other.eventimageBanner),
      buttonGuildRanking(other.buttonGuildRanking),
      labelGuildRanking(other.labelGuildRanking),
      labelSubmitInfo(other.labelSubmitInfo),
      widgetRefreshPrice(other.widgetRefreshPrice),
      labelRefreshTitle(other.labelRefreshTitle),
      labelRefreshTime(other.labelRefreshTime),
      labelProcessing(other.labelProcessing),
      widgetEndTime(other.widgetEndTime),
      labelEndTime(other.labelEndTime),
      labelRewardTitle(other.labelRewardTitle),
      labelCurrentPoint(other.labelCurrentPoint),
      widgetRewardList(other.widgetRewardList),
      uiframeRewardItem1(other.uiframeRewardItem1),
      uiframeRewardItem2(other.uiframeRewardItem2),
      scrollviewReward(other.scrollviewReward),
      tableReward(other.tableReward),
      widgetSubmit(other.widgetSubmit),
      spriteReportItem(other.spriteReportItem),
      labelReportItemName(other.labelReportItemName),
      labelSubmitCount(other.labelSubmitCount),
      labelPredictedPoint(other.labelPredictedPoint),
      inputSubmitCount(other.inputSubmitCount),
      buttonMin(other.buttonMin),
      buttonMax(other.buttonMax),
      labelMin(other.labelMin),
      labelMax(other.labelMax),
      labelCurrentCount(other.labelCurrentCount),
      widgetEmptyReport(other.widgetEmptyReport),
      labelEmptyReport(other.labelEmptyReport),
      buttonSubmit(other.buttonSubmit),
      labelSubmit(other.labelSubmit),
      reddotSubmit(other.reddotSubmit) {}

// Covers a page destroyed without going to sleep first. After OnSleep both calls find nothing left
// to do.
UiEventUnidentifiedSignal::~UiEventUnidentifiedSignal() {
  Unbind();
  StopRefreshTimer();
}

void UiEventUnidentifiedSignal::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(eventimageBanner), v(buttonGuildRanking), v(labelGuildRanking), v(labelSubmitInfo);
  v(widgetRefreshPrice), v(labelRefreshTitle), v(labelRefreshTime), v(labelProcessing), v(widgetEndTime);
  v(labelEndTime), v(labelRewardTitle), v(labelCurrentPoint), v(widgetRewardList), v(uiframeRewardItem1);
  v(uiframeRewardItem2), v(scrollviewReward), v(tableReward), v(widgetSubmit), v(spriteReportItem);
  v(labelReportItemName), v(labelSubmitCount), v(labelPredictedPoint), v(inputSubmitCount), v(buttonMin), v(buttonMax);
  v(labelMin), v(labelMax), v(labelCurrentCount), v(widgetEmptyReport), v(labelEmptyReport), v(buttonSubmit);
  // From here on come references that are not template fields but are gathered at run time. A
  // reward frame sits in either the visible or the pool list, so both have to be visited.
  v(labelSubmit), v(reddotSubmit), v(_focusedRewardItem), v(_processingTween);
  for (auto& list : _visibleRewardItems) {
    for (auto& item : list) v(item);
  }
  for (auto& list : _poolRewardItems) {
    for (auto& item : list) v(item);
  }
}

void UiEventUnidentifiedSignal::Awake() {
  UiPageForZov::Awake();
  (void)kUnidentifiedSignalTypes;
  // The root stays hidden until the first non-null event record shows it, so labels without values
  // are not seen. The two reward templates are hidden too, as they only serve as sources for
  // clones.
  SignalShow(widgetRoot, false);
  SignalShow(uiframeRewardItem1, false);
  SignalShow(uiframeRewardItem2, false);
  if (labelProcessing) _processingTween = labelProcessing->sceneObject()->GetComponent<Widgets::TweenAlpha>();
  const Engine::Ref<UiEventUnidentifiedSignal> self(this);
  if (inputSubmitCount) {
    inputSubmitCount->AddFocusButton({buttonMin, buttonMax, buttonSubmit});
    inputSubmitCount->OnSubmit.AddListener([self] {
      if (self) self->OnInputSubmit();
    });
    inputSubmitCount->OnChange.AddListener([self] {
      if (self) self->OnInputChange();
    });
  }
  if (buttonMin) {
    buttonMin->onClick.Set([self] {
      if (self) self->SetSubmitReportCount(1);
    });
  }
  if (buttonMax) {
    buttonMax->onClick.Set([self] {
      if (!self) return;
      const auto data = EventData();
      // Reads the held count at the tap, not when the handler is set, because it changes while the
      // page lives. Without a record it passes 0, which SetSubmitReportCount raises to 1.
      self->SetSubmitReportCount(data ? data->CurrentReportItemCount() : 0);
    });
  }
  if (buttonGuildRanking) {
    buttonGuildRanking->onClick.Set([] {
      // Only asks for the ranking. The list opens in OnUpdateByRankingData once the data changes,
      // so the tap depends on the callback bound in OnWakeUp.
      Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventUnidentifiedSignalRankingGuild>(),
                                   Zov::Scene::Ui::LockType::Delayed);
    });
  }
  if (buttonSubmit) {
    // The grey only looks disabled: the button still takes the tap.
    DevKit_::Button_::KeepTouchesWhenGrey(buttonSubmit);
    buttonSubmit->onClick.Set([self] {
      if (self) self->OnClickSubmit();
    });
  }
  SignalText(labelGuildRanking, ToLocalize(kSignalTextRanking));
  SignalText(labelRefreshTitle, ToLocalize(kSignalTextRefreshTitle));
  SignalText(labelEmptyReport, ToLocalize(kSignalTextEmptyReport));
  SignalText(labelMin, ToLocalize(kSignalTextMin));
  SignalText(labelMax, ToLocalize(kSignalTextMax));
  SignalText(labelReportItemName, std::string());
  if (spriteReportItem) spriteReportItem->spriteName.clear();
  SignalText(labelProcessing, "(" + ToLocalize(kSignalTextProcessing) + ")");
  SignalText(labelSubmit, ToLocalize(kSignalTextSubmit));
}

// Asks the data manager at each call instead of keeping a record in the page, so a handler that
// runs later works with what the manager holds by then. The result can be null, and the callers
// test for it.
std::shared_ptr<EventStructureForUnidentifiedSignalData> UiEventUnidentifiedSignal::EventData() {
  return Zov::Data::Manager::Event::EventStructureForUnidentifiedSignal();
}

void UiEventUnidentifiedSignal::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

// Sends the request and returns without waiting. The page changes only when the record callback
// bound in OnWakeUp runs. Called at each wake-up and by the renewal timer.
UiEventUnidentifiedSignal& UiEventUnidentifiedSignal::Refresh() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventUnidentifiedSignalInfo>(),
                               Zov::Scene::Ui::LockType::Delayed);
  return *this;
}

void UiEventUnidentifiedSignal::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    // Contents may already exist and carry other settings, so a new object is made only when there
    // is none, and just the type and title are written.
    if (!shell->Contents) shell->Contents = std::make_shared<UiContentPage::ContentData>();
    shell->Contents->ContentType = UiContentPage::EContentType::information;
    const auto* row = Zov::Table::Manager::event_base.GetItem(kEventCode);
    shell->Contents->Title = row ? row->NAME() : std::string();
    shell->Refresh();
  }
  if (eventimageBanner) {
    eventimageBanner->Part("page");
    eventimageBanner->MainName(std::to_string(kEventCode));
  }
  // Starts in the empty state; OnUpdateByInventoryData switches the two widgets once the held
  // count is known.
  SignalShow(widgetEmptyReport, true);
  SignalShow(widgetSubmit, false);
  if (scrollviewReward) scrollviewReward->ResetPosition();
  // These three reset once per opening. _isFocus lets the next record scroll to a reward a single
  // time; sleeping and waking do not set it again, so the player's scroll position is not
  // overridden on return.
  _currentSubmitCount = 1;
  _isFocus = true;
  _focusedRewardItem = {};
}

void UiEventUnidentifiedSignal::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Removes callbacks left from an earlier wake-up before new ones are made; otherwise the old
  // ones would stay registered with nothing left to remove them by.
  Unbind();
  _bindings = std::make_unique<Bindings>();
  const Engine::Ref<UiEventUnidentifiedSignal> self(this);
  _bindings->record = Zov::Data::MakeCallback<EventStructureForUnidentifiedSignalData>(
      [self](const std::shared_ptr<EventStructureForUnidentifiedSignalData>& data) {
        if (self) self->OnUpdateByEventStructureForUnidentifiedSignalData(data);
      });
  _bindings->inventory = Zov::Data::MakeCallback<Zov::Data::Target::Inventory>([self](const std::shared_ptr<Zov::Data::Target::Inventory>& data) {
    if (self) self->OnUpdateByInventoryData(data);
  });
  _bindings->ranking = Zov::Data::MakeCallback<RankingUnidentifiedSignalGuild>(
      [self](const std::shared_ptr<RankingUnidentifiedSignalGuild>&) {
        if (self) self->OnUpdateByRankingData();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<EventStructureForUnidentifiedSignalData>(_bindings->record);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_bindings->inventory);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<RankingUnidentifiedSignalGuild>(_bindings->ranking);
  // Sent last, after the three callbacks are in place, so the change it brings about cannot go
  // unheard.
  Refresh();
}

void UiEventUnidentifiedSignal::OnSleep() {
  AllPush();
  // Subscriptions go before the timer is stopped, so its end handler can no longer run and send
  // another Refresh for a sleeping page.
  _disposables.Clear();
  StopRefreshTimer();
  Unbind();
  UiPageForZov::OnSleep();
}

void UiEventUnidentifiedSignal::OnClose() {
  SignalShow(widgetRoot, false);
  UiPageForZov::OnClose();
}

void UiEventUnidentifiedSignal::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<EventStructureForUnidentifiedSignalData>(_bindings->record);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_bindings->inventory);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<RankingUnidentifiedSignalGuild>(_bindings->ranking);
  _bindings.reset();
}

// Also resets the pointer, so a second call, such as the destructor's after OnSleep, does nothing.
void UiEventUnidentifiedSignal::StopRefreshTimer() {
  if (_refreshEventInfoTimer) _refreshEventInfoTimer->Stop();
  _refreshEventInfoTimer.reset();
}

// Moves the visible reward frames to the pool of their own template, index 0 or 1, because a clone
// of one template cannot stand in for the other. Frames enter the pool in order but are taken from
// its back, so A, B, C come out as C, B, A. A frame therefore tends to show another row after a
// refill, and nothing may rely on it keeping its row.
void UiEventUnidentifiedSignal::AllPush() {
  for (size_t t = 0; t < 2; ++t) {
    auto& visible = _visibleRewardItems[t];
    while (!visible.empty()) {
      auto item = visible.front();
      visible.erase(visible.begin());
      if (!item) continue;
      DevKit_::UI_::ParkOwnClone(item);
      // Parked frames wait under widgetRewardList; the next fill moves them back under the reward
      // table.
      if (widgetRewardList) item->transform()->SetParent(widgetRewardList->transform(), false);
      _poolRewardItems[t].push_back(item);
    }
  }
}

void UiEventUnidentifiedSignal::OnUpdateByEventStructureForUnidentifiedSignalData(
    const std::shared_ptr<EventStructureForUnidentifiedSignalData>& data) {
  // Without a record the page is left as it was, whether still hidden or showing the last values.
  if (!data) return;
  SignalShow(widgetRoot, true);
  // Has to run before the fill below, which draws from the pools first. Without it each update
  // would add a second set of frames to the visible ones.
  AllPush();
  SignalText(labelSubmitInfo,
             Zov::Text::Format(ToLocalize(kSignalTextSubmitInfo), "[FF9600]" + SignalComma(data->NowPrice) + "[-]"));
  SignalText(labelRewardTitle, ToLocalize(kSignalTextRewardTitle));
  SignalText(labelCurrentPoint,
             "[9099A5]" + ToLocalize(kSignalTextPoint) + ": [-][FF9D1D]" + SignalComma(data->Point) + "[-]");
  SignalText(labelReportItemName, data->ReportItemName);
  Zov::Scene::Ui::Extension::SetIconItem(spriteReportItem, data->ReportItemId);

  const auto rows = Zov::Table::Manager::event_reward_point.GetPointList(kEventCode);
  const Engine::Ref<UiEventUnidentifiedSignal::RewardItem> templates[2] = {uiframeRewardItem1, uiframeRewardItem2};
  const auto parent = tableReward ? tableReward->transform() : transform();
  for (size_t n = 0; n < rows.size(); ++n) {
    // Rows alternate between the two templates: five rows give rows 0, 2 and 4 to the first and
    // rows 1 and 3 to the second.
    const size_t t = n % 2;
    Engine::Ref<RewardItem> item;
    if (!_poolRewardItems[t].empty()) {
      item = _poolRewardItems[t].back();
      _poolRewardItems[t].pop_back();
    } else if (templates[t]) {
      if (auto copy = Engine::Instantiate(templates[t]->sceneObject(), parent, false)) {
        item = copy->GetComponent<RewardItem>();
      }
    }
    // Reached when the pool is empty and no clone could be made. Only this row is left out; the
    // loop goes on, as the other template may still work.
    if (!item) continue;
    _visibleRewardItems[t].push_back(item);
    // A pooled frame comes from another parent, so its place and scale are set back to neutral
    // before the table lays it out.
    item->transform()->SetParent(parent, false);
    item->transform()->localPosition(Engine::Vector3{0, 0, 0});
    item->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(item);
    item->Set(rows[n]);
  }
  // Comes before the focus step below, which scrolls to a frame and needs its final position.
  if (tableReward) tableReward->Reposition();

  if (_isFocus) {
    // Cleared even when no reward is waiting, so only the first record after opening can move the
    // scroll view.
    _isFocus = false;
    const Zov::Table::event_reward_pointTableItem* first = nullptr;
    for (const auto* row : rows) {
      // Picks the first row that is reached but not yet received. With 250 points and rows at 100,
      // 200 and 300, of which 100 is received, the row at 200 is chosen.
      if (row && row->POINT1 <= data->Point && !data->IsReceiveReward(row->KEY)) {
        first = row;
        break;
      }
    }
    if (first) {
      // Frames are split over two lists by template, so both are searched. The match is on the
      // point value, because the visible lists hold frames and not row numbers.
      for (const auto& list : _visibleRewardItems) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [first](const Engine::Ref<RewardItem>& i) { return i && i->Point() == first->POINT1; });
        if (it == list.end()) continue;
        _focusedRewardItem = *it;
        Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(
            scrollviewReward, (*it)->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Center);
        break;
      }
    }
  }
  RefreshTimer();
  // Called directly because the predicted points and the button's grey depend on the event record
  // as well, and a new price need not come with an inventory change.
  OnUpdateByInventoryData(Zov::Data::Manager::Common::Inventory());
  Vantel::Framework::UI::Widget::UiFrameExtension::DelayedAdjustUIPanelDepth(transform(), true);
}

// The inventory passed in is not read: it only signals a change, and the count is taken from the
// event record. That is also why the record's own update can call this.
void UiEventUnidentifiedSignal::OnUpdateByInventoryData(const std::shared_ptr<Zov::Data::Target::Inventory>&) {
  const auto data = EventData();
  const int32_t count = data ? data->CurrentReportItemCount() : 0;
  SignalText(labelCurrentCount, "[8B9EB4]" + ToLocalize(kSignalTextHeld) + ": [-][C8D8EA]" + SignalComma(count) + "[-]");
  if (reddotSubmit) reddotSubmit->Set(std::string(count >= 1 ? "dot" : ""));
  SignalShow(widgetEmptyReport, count == 0);
  SignalShow(widgetSubmit, count > 0);
  // Applies the limits again to the present choice. If 10 were chosen and only 4 are held now, it
  // drops to 4; a choice of 3 stays 3 when more arrive. It also recomputes the predicted points
  // from the current price.
  SetSubmitReportCount(_currentSubmitCount);
  RefreshSubmitButton();
}

void UiEventUnidentifiedSignal::SetSubmitReportCount(int32_t count) {
  const auto data = EventData();
  const int32_t held = data ? data->CurrentReportItemCount() : 0;
  // The lower limit is applied last, so the result is at least 1 even when nothing is held. With
  // 12 held, 50 becomes 12 and 0 becomes 1; with none held, any count becomes 1. std::clamp would
  // not do here, as its behaviour is undefined when the upper limit, 0, lies below the lower one.
  _currentSubmitCount = std::max(1, std::min(count, held));
  if (inputSubmitCount) inputSubmitCount->SetValue(std::to_string(_currentSubmitCount), false);
  SignalText(labelSubmitCount, std::to_string(_currentSubmitCount));
  // Counts and prices are the server's: their product is taken in 64 bits.
  const int64_t predicted = static_cast<int64_t>(_currentSubmitCount) * (data ? data->NowPrice : 0);
  SignalText(labelPredictedPoint, SignalComma(predicted));
}

void UiEventUnidentifiedSignal::OnInputSubmit() {
  if (!inputSubmitCount) return;
  const std::string& text = inputSubmitCount->Value();
  if (text.empty()) {
    // An emptied field goes back to 1, since 0 is raised by the lower limit.
    SetSubmitReportCount(0);
    return;
  }
  // Text that is not a whole number changes neither the count nor the field.
  if (const auto n = SignalParse(text)) SetSubmitReportCount(*n);
}

// Runs while the player types and applies the limits at once, so 999 with 20 held turns into 20.
// Empty text does not parse and is left alone, which lets the player clear the field before typing
// a new number; OnInputSubmit deals with a field left empty.
void UiEventUnidentifiedSignal::OnInputChange() {
  if (!inputSubmitCount) return;
  if (const auto n = SignalParse(inputSubmitCount->Value())) SetSubmitReportCount(*n);
}

void UiEventUnidentifiedSignal::RefreshSubmitButton() {
  const auto data = EventData();
  // Grey in three cases: no record, a price whose renewal time has passed, or nothing held. The
  // second changes with the clock and not with any data, so the renewal timer has to call this
  // method itself.
  const bool gray = !data || SignalRenewalPassed(*data) || data->CurrentReportItemCount() <= 0;
  _isSubmitGray = gray;
  if (buttonSubmit) buttonSubmit->SetGrayScaler(gray);
}

void UiEventUnidentifiedSignal::OnClickSubmit() {
  const auto data = EventData();
  if (!data) return;
  // Checks against the count held at the tap, which may have changed since the choice was last
  // limited. With nothing held the choice is still 1, and 1 above 0 ends the method without a
  // request.
  if (_currentSubmitCount < 1 || _currentSubmitCount > data->CurrentReportItemCount()) return;
  // The toast is the player's answer: told whether or not the page is open.
  using Call = Zov::Net::Web::Protocol::EventUnidentifiedSignalSubmit;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<Call>(std::to_string(data->ReportItemId), _currentSubmitCount, data->NowPrice),
      [](Call& call, const Vantel::Framework::UI::Opening&) {
        // Uses the call alone and nothing of the page, so it can run after the page has closed. A
        // failed call shows no toast here.
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kSignalTextSubmitted));
      });
}

void UiEventUnidentifiedSignal::RefreshTimer() {
  // Ends the subscriptions of the previous run before its timer is stopped. Each event record
  // leads here, so without this the labels would be written by several timers and renewals would
  // be requested more than once.
  _disposables.Clear();
  StopRefreshTimer();
  const auto data = EventData();
  if (!data) return;
  const Engine::Ref<UiEventUnidentifiedSignal> self(this);
  // True when the event ends before, or just as, the price would next renew. With an end at 18:00
  // and a renewal at 20:00 the time left in the event is shown; with a renewal at 17:00 the time
  // to the next price is shown.
  if (data->end_time <= Zov::Data::Source::Packet::RecordContext::ToDate(data->NextTimeRefreshPrice)) {
    SignalShow(widgetRefreshPrice, false);
    SignalShow(widgetEndTime, true);
    SignalShow(labelProcessing, false);
    const auto timer = Zov::EventTimer::Instance()->Get(kEventCode);
    if (timer && timer->IsWorking()) {
      // Runs the whole method again at the end of the event, so a timer that no longer works leads
      // to the zero text below.
      _disposables.Add(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->RefreshTimer();
      }));
      auto show = [self](const Vantel::Utility::ITimerPtr& t) {
        if (self) SignalText(self->labelEndTime, Zov::Text::Format(ToLocalize(kSignalTextRemain), SignalRemain(t)));
      };
      // Written once by hand, because the subscription below only brings the later ticks and the
      // label would show its old text until the first one.
      show(timer);
      _disposables.Add(timer->ObservableOnEverySecond().Subscribe(show));
    } else {
      SignalText(labelEndTime, Zov::Text::Format(ToLocalize(kSignalTextRemain), "00:00:00"));
    }
    // No renewal timer is made on this path, since no further price is due before the event ends.
    return;
  }
  SignalShow(widgetRefreshPrice, true);
  SignalShow(widgetEndTime, false);
  const auto price = data->RefreshPriceTimer;
  if (price && price->IsWorking()) {
    auto show = [self](const Vantel::Utility::ITimerPtr& t) {
      // Keeps a tick that comes slightly after the end from showing a negative time.
      if (self) Zov::Scene::Ui::Extension::SetDHMSFromSeconds(self->labelRefreshTime, std::max(0.0, t->RemainSeconds()));
    };
    show(price);
    _disposables.Add(price->ObservableOnEverySecond().Subscribe(show));
    _disposables.Add(price->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) SignalText(self->labelRefreshTime, "00:00:00");
    }));
  } else {
    SignalText(labelRefreshTime, "00:00:00");
  }
  const bool passed = SignalRenewalPassed(*data);
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  // A renewal that has already passed gets a one-second timer, so a record that still carries the
  // old time leads to one more request a second later and not to an immediate loop. Otherwise the
  // timer runs from now to the renewal, for example from second 1000 to 1300, which is five
  // minutes.
  _refreshEventInfoTimer = passed ? Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false)
                                  : Vantel::Utility::Timer::CreateFromSeconds(now, data->NextTimeRefreshPrice, int64_t{0});
  _refreshEventInfoTimer->Start();
  _disposables.Add(_refreshEventInfoTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (!self) return;
    // While renewals are being retried the label is already showing, so the tween is restarted
    // only when the label was hidden. Otherwise the animation would jump back to its start at each
    // retry.
    if (self->labelProcessing && !self->labelProcessing->sceneObject()->activeSelf()) {
      SignalShow(self->labelProcessing, true);
      if (self->_processingTween) {
        self->_processingTween->ResetToBeginning();
        self->_processingTween->PlayForward();
      }
    }
    // The renewal time has passed by now, so this turns the button grey before the request goes
    // out. It stays grey until a record with a later renewal time arrives.
    self->RefreshSubmitButton();
    self->Refresh();
  }));
  // With the renewal passed, the label keeps its state across the retries; a record with a coming
  // renewal hides it.
  if (!passed) SignalShow(labelProcessing, false);
}

// Opens the ranking list each time the guild ranking data changes while the page is awake. The
// page itself shows none of this data; it only builds the content and hands it on.
void UiEventUnidentifiedSignal::OnUpdateByRankingData() {
  TimedPageRankingList content;
  content.data = Zov::Data::Manager::Ranking::RankingUnidentifiedSignalGuild();
  content.columnValueName = ToLocalize(kSignalTextRankingValue);
  content.bottomButtonText = ToLocalize(kSignalTextRankingReward);
  content.onClickBottomButton = [] {
    // The first reward-rank row of the event; none leaves the button idle.
    for (const auto entry : Zov::Table::Manager::event_reward_rank.dicData) {
      if (!entry.value || entry.value->EVENT_CODE != kEventCode) continue;
      if (auto popup = Zov::UI_::OpenPopUp<Popup::UiEventRankingRewardPopup>()) {
        popup->SetContens(ToLocalize(kSignalTextRankingRewardTitle), entry.value->CODE);
      }
      return;
    }
  };
  content.showMyGuildButton = true;
  content.myGuildButtonText = ToLocalize(kSignalTextMyGuild);
  content.onClickMyGuildButton = [owner = Engine::Ref<Engine::Component>(this)] {
    // Asked at the tap and not when the content is built, as the player may join or leave a guild
    // while the list is open.
    if (!Zov::Data::Manager::Guild::IsGuildJoined()) return;
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<Zov::Net::Web::Protocol::EventUnidentifiedSignalRankingGuildMemberPoint>(), nullptr,
        [](Zov::Net::Web::Protocol::EventUnidentifiedSignalRankingGuildMemberPoint&) {
          // Sets neither a bottom button text nor showMyGuildButton, so this second list keeps
          // their defaults and offers neither button.
          TimedPageRankingList members;
          members.data = Zov::Data::Manager::Ranking::RankingUnidentifiedSignalMemberPoint();
          members.columnValueName = ToLocalize(kSignalTextRankingValue);
          members.pageTitle = ToLocalize(kSignalTextMyGuild);
          ZOV_CALL_SEAM(TimedPageSeamsOf().OpenRankingList, members);
        });
  };
  ZOV_CALL_SEAM(TimedPageSeamsOf().OpenRankingList, content);
}

}  // namespace Zov::Scene::Ui::Content::Event

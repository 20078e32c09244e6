/*
 * Runs the sector defence page: a countdown to the next phase, three mission tabs with dots, and a
 * row for each mission of the chosen tab. Drawing goes through UpdateSectorDefense, reached from
 * the bound data event and from a tab change, which reads the stored info and the mission table
 * anew. Waking only sends a request, as does the end of the countdown a second later; new data
 * then comes back through the binding. InitializePage makes the State that OnOpen needs, so it has
 * to run first.
 */
#include "screens/events/sectordefense/ui_event_sector_defense.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/time/itimer.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "data/state/base/inventory_targets.h"
#include "net/protocol/event/event_progress_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "screens/events/center/ui_frame_tab_item.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Event::SectorDefense {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace DT = Zov::Data::Target;
using Info = Zov::Data::Source::Packet::SectorDefenceInfo;
using Zov::Extension::ToLocalize;

// In tab order: index 0 names the tab for mission type 1, index 2 the one for type 3.
constexpr int32_t kSdTabText[3] = {105702, 105703, 105704};
constexpr int32_t kSdTextComplete = 101875, kSdTextReceive = 101552, kSdTextMove = 101854, kSdTextWait = 106028;
constexpr const char* kSdSearchNode = "Zov.Shortcut.Node.SearchFieldObject";

// Both classes are registered in one static initialization. The strings are the field names given
// to the template system, so renaming a member alone does not change them.
const bool kSectorDefenseTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiFrameItem>(UiFrameItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelGrade", &UiFrameItem::labelGrade)
      .Field("labelMission", &UiFrameItem::labelMission)
      .Field("labelProgress", &UiFrameItem::labelProgress)
      .Field("progressbar", &UiFrameItem::progressbar)
      .Field("itemIcons", &UiFrameItem::itemIcons)
      .Field("buttonComplete", &UiFrameItem::buttonComplete)
      .Field("buttonReceive", &UiFrameItem::buttonReceive)
      .Field("buttonMove", &UiFrameItem::buttonMove)
      .Field("labelComplete", &UiFrameItem::labelComplete)
      .Field("labelReceive", &UiFrameItem::labelReceive)
      .Field("labelMove", &UiFrameItem::labelMove)
      .Field("widgetComplete", &UiFrameItem::widgetComplete);
  using Page = UiEventSectorDefense;
  TemplateTypes::Register<Page>(Page::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("webimageBanner", &Page::webimageBanner)
      .Field("labelTimer", &Page::labelTimer)
      .Field("toggleGroupTab", &Page::toggleGroupTab)
      .Field("tabs", &Page::tabs)
      .Field("uiframeItem", &Page::uiframeItem)
      .Field("scrollView", &Page::scrollView)
      .Field("table", &Page::table);
  Engine::Messages::Register<Page>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                   &Page::OnClickContentPageRightTopButton);
  return true;
}();

template <class W>
void SdShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Null while there is no stored event or it has no info yet, so callers have to check. The
// returned pointer keeps the info alive for as long as the caller uses it.
std::shared_ptr<Info> SdInfo() {
  const auto target = Zov::Data::Manager::Event::EventSectorDefense();
  return target ? target->SectorDefenceInfo : nullptr;
}

void SdSendInformation() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SectorDefenseInformation>(),
                               Zov::Scene::Ui::LockType::Delayed);
}

// Looks at the whole table, not just one tab, and gives 0 for an empty one. Order uses the result
// as the offset that moves finished missions to the end.
int32_t SdLargestOrder() {
  int32_t largest = 0;
  for (const auto& [key, row] : Zov::Table::Manager::event_sector_defense.dicData) {
    (void)key;
    if (row) largest = std::max(largest, row->LIST_ORDER);
  }
  return largest;
}

}  // namespace

// ---- a mission row ----

UiFrameItem::UiFrameItem(const UiFrameItem& other)
    : UiFrame(other),
      labelGrade(other.labelGrade),
      labelMission(other.labelMission),
      labelProgress(other.labelProgress),
      progressbar(other.progressbar),
      itemIcons(other.itemIcons),
      buttonComplete(other.buttonComplete),
      buttonReceive(other.buttonReceive),
      buttonMove(other.buttonMove),
      labelComplete(other.labelComplete),
      labelReceive(other.labelReceive),
      labelMove(other.labelMove),
      widgetComplete(other.widgetComplete) {}

UiFrameItem::~UiFrameItem() = default;

// A new Ref member has to be added here and in the copy constructor, and in the registration if a
// template fills it.
void UiFrameItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelGrade), v(labelMission), v(labelProgress), v(progressbar), v(buttonComplete), v(buttonReceive);
  v(buttonMove), v(labelComplete), v(labelReceive), v(labelMove), v(widgetComplete);
  for (auto& icon : itemIcons) v(icon);
}

void UiFrameItem::Awake() {
  UiFrame::Awake();
  (void)kSectorDefenseTypes;
  X::SetLocalized(labelComplete, kSdTextComplete);
  // This button only shows that the mission is finished, so it takes no taps.
  if (buttonComplete) buttonComplete->isEnabled(false);
  X::SetLocalized(labelReceive, kSdTextReceive);
  X::SetLocalized(labelMove, kSdTextMove);
  const Engine::Ref<UiFrameItem> self(this);
  // The mission key is read at the tap, not when the handler is set. A row that Set has since
  // given another mission therefore claims the reward of the one it shows now.
  X::SetClickEvent(buttonReceive, [self] {
    if (!self || !self->_item) return;
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::SectorDefenseReward>(self->_item->KEY),
                                 Zov::Scene::Ui::LockType::Delayed);
  });
  X::SetClickEvent(buttonMove, [self] {
    if (self) self->OnClickMove();
  });
}

// Picks the counter that a mission type is measured by. An unknown type counts as 0, so such a
// mission with a positive goal is never reached.
int64_t UiFrameItem::CurrentValue(const Info& info, int32_t missionType) {
  switch (missionType) {
    case 1: return info.attack_count;
    case 2: return info.destroy_ship_point;
    case 3: return info.kill_invader_count;
    default: return 0;
  }
}

// The rewards are keyed by the mission key as text, so key 12 is looked up as "12". Being present
// is enough; the stored value is not read.
bool UiFrameItem::IsRewarded(const Info& info, int32_t key) { return info.reward_info.contains(std::to_string(key)); }

// The sort key that the page's table compares. A mission both reached and rewarded gets the
// table's largest order added: with orders 1 to 5, a finished mission of order 2 becomes 7 and one
// of order 1 becomes 6, both behind the open mission of order 5, and they keep their own sequence.
int32_t UiFrameItem::Order() const {
  if (!_item) return 0;
  const auto info = SdInfo();
  const bool done = info && CurrentValue(*info, _item->MISSION_TYPE) >= _item->MISSION_VALUE && IsRewarded(*info, _item->KEY);
  // Held to the key's range rather than wrapped: a completed mission stays at the end.
  return Zov::Number::ClampTo<int32_t>(Zov::Number::Add(_item->LIST_ORDER, done ? SdLargestOrder() : 0));
}

UiFrameItem& UiFrameItem::Set(int32_t mission_key) {
  _item = Zov::Table::Manager::event_sector_defense.GetItem(mission_key);
  // Hidden before the row is checked, so a reused row given an unknown key keeps no button of its
  // last mission. Below, only the parts that fit the state are shown again.
  SdShow(buttonComplete, false), SdShow(widgetComplete, false), SdShow(buttonReceive, false), SdShow(buttonMove, false);
  if (!_item) return *this;
  const auto info = SdInfo();
  // Without info the progress is 0, and a mission with a positive goal is drawn as not reached.
  const int64_t value = info ? CurrentValue(*info, _item->MISSION_TYPE) : 0;
  X::SetText(labelGrade, std::to_string(_item->MISSION_VALUE));
  X::SetText(labelMission, Zov::Text::Format(ToLocalize(_item->MISSION_DESC_), _item->MISSION_VALUE));
  // Limited to the goal while still 64 bits wide, so a very large count cannot overflow the cast.
  // A value of 130 for a goal of 100 fills the bar at 100.
  if (progressbar) progressbar->SetMinMax(0, _item->MISSION_VALUE).SetValue(static_cast<int32_t>(std::min<int64_t>(value, _item->MISSION_VALUE)));
  // With a bar the text repeats the bar's number, so the two agree; without one it shows the
  // unlimited value.
  X::SetText(labelProgress, Zov::Text::Format("{0}/{1}", progressbar ? int64_t{progressbar->value()} : value, _item->MISSION_VALUE));
  const auto rewards = Zov::Table::Manager::item_group_reward.GetRewardItems(_item->REWARD_GROUP);
  // A row taken again for a mission with fewer rewards shows none of its
  // last mission's: the icons past the list are emptied.
  for (size_t i = 0; i < itemIcons.size(); ++i) {
    if (!itemIcons[i]) continue;
    // The number of icons sets the limit: rewards past the last icon are not drawn.
    if (i < rewards.size()) {
      itemIcons[i]->SetCount(rewards[i].Id, rewards[i].Count);
    } else {
      itemIcons[i]->Empty();
    }
  }
  // Compares the full value, not the one limited for the bar, and a value equal to the goal counts
  // as reached.
  const bool reached = value >= _item->MISSION_VALUE;
  const bool rewarded = info && IsRewarded(*info, _item->KEY);
  // One state at a time: for a goal of 100, a value of 99 shows the move button, 100 without a
  // reward entry shows receive, and 100 with an entry shows the complete parts.
  if (!reached) {
    SdShow(buttonMove, true);
  } else if (rewarded) {
    SdShow(buttonComplete, true), SdShow(widgetComplete, true);
  } else {
    SdShow(buttonReceive, true);
  }
  return *this;
}

// Acts on the status at the time of the tap. Only "proceeding" leaves the page, "wait" shows a
// message, and any other status or missing info does nothing.
void UiFrameItem::OnClickMove() const {
  const auto info = SdInfo();
  if (!info) return;
  if (info->status == "proceeding") {
    const auto* search = Zov::Table::Manager::field_search.FindItem("event_camp", "invasion_fleet");
    // The shortcut's values are passed as text, with "0" for the key when the search row is not
    // found. They are set before the main page is opened.
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kSdSearchNode),
                  std::vector<std::string>{std::to_string(search ? search->KEY : 0), "1"});
    Zov::UI_::OpenMainPage();
  } else if (info->status == "wait") {
    Zov::UI::ShowToastMessage(ToLocalize(kSdTextWait));
  }
}

// ---- the page ----

struct UiEventSectorDefense::State {
  std::shared_ptr<Zov::Scene::Ui::IEventHandler> binding;
  Vantel::Utility::ITimerPtr timer, after;
  Rx::CompositeDisposable subscriptions;
  // Runs at every redraw as well as on close, so it leaves the binding alone; dropping that here
  // would cut the page off from later data. Subscriptions go first, so nothing raised while the
  // timers are disposed can reach their handlers. The timers are cleared afterwards, which makes a
  // repeated call harmless.
  void Stop() {
    subscriptions.Clear();
    if (timer) timer->Dispose();
    if (after) after->Dispose();
    timer.reset();
    after.reset();
  }
  ~State() { Stop(); }
};

// Copies the template's fields only. The State and the rows are not passed on; InitializePage
// gives each page a State of its own.
UiEventSectorDefense::UiEventSectorDefense(const UiEventSectorDefense& other)
    : UiPageForZov(other),
      webimageBanner(other.webimageBanner),
      labelTimer(other.labelTimer),
      toggleGroupTab(other.toggleGroupTab),
      tabs(other.tabs),
      uiframeItem(other.uiframeItem),
      scrollView(other.scrollView),
      table(other.table) {}

UiEventSectorDefense::~UiEventSectorDefense() = default;

void UiEventSectorDefense::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(webimageBanner), v(labelTimer), v(toggleGroupTab), v(uiframeItem), v(scrollView), v(table);
  for (auto& tab : tabs) v(tab);
  _rows.Visit(v);
}

std::vector<Engine::Ref<UiFrameItem>> UiEventSectorDefense::Rows() const { return _rows.Shown(); }

// Picks the countdown text by status and fleet type, where types 1 to 4 map to indices 0 to 3:
// "wait" with type 3 gives text 105717. Any other status or type gives an empty string, which the
// timer drawing takes as a sign to blank the label.
std::string UiEventSectorDefense::TimerText(const std::string& status, int32_t fleetType) {
  static constexpr int32_t kWait[4] = {105700, 105701, 105717, 105718};
  static constexpr int32_t kProceeding[4] = {105719, 105720, 105721, 105722};
  if (fleetType < 1 || fleetType > 4) return {};
  if (status == "wait") return ToLocalize(kWait[fleetType - 1]);
  if (status == "proceeding") return ToLocalize(kProceeding[fleetType - 1]);
  return {};
}

void UiEventSectorDefense::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kSectorDefenseTypes;
  _state = std::make_shared<State>();
  // This is the row that the shown rows are made from, so it stays hidden itself.
  SdShow(uiframeItem, false);
  // Bounded by the template's tabs and by the three texts, whichever is fewer.
  for (size_t i = 0; i < tabs.size() && i < 3; ++i) {
    if (tabs[i]) tabs[i]->SetText(ToLocalize(kSdTabText[i]));
  }
  if (webimageBanner) webimageBanner->MainName(std::to_string(kEventCode));
  const Engine::Ref<UiEventSectorDefense> self(this);
  if (toggleGroupTab) {
    toggleGroupTab->SetOnToggleChangeToTrue([self](int index) {
      if (!self) return;
      // Toggle indices start at 0 and mission types at 1, so the first tab selects type 1.
      self->_selectIndex = index + 1;
      self->UpdateSectorDefense();
    });
  }
  if (table) {
    table->sorting = Widgets::Table::Sorting::Custom;
    // Used by Reposition. Order reads the current info, so a mission whose reward has been taken
    // moves to the end at the next layout; a child without a row component counts as 0.
    table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      auto ra = a ? a->sceneObject()->GetComponent<UiFrameItem>() : Engine::Ref<UiFrameItem>();
      auto rb = b ? b->sceneObject()->GetComponent<UiFrameItem>() : Engine::Ref<UiFrameItem>();
      return (ra ? ra->Order() : 0) < (rb ? rb->Order() : 0);
    };
  }
}

void UiEventSectorDefense::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = ParentPage().As<Zov::Scene::Ui::UiContentPage>()) {
    const auto* row = Zov::Table::Manager::event_base.GetItem(kEventCode);
    shell->SetContent(Zov::Scene::Ui::UiContentsRoot::Data(row ? row->NAME() : std::string(),
                                                           Zov::Scene::Ui::UiContentPage::EContentType::information));
  }
  const Engine::Ref<UiEventSectorDefense> self(this);
  // Made once and kept for later openings; OnClose only unbinds it and the Bind below connects it
  // again.
  if (!_state->binding) {
    _state->binding = Zov::Scene::Ui::EventHandlerExtensions::BindEvent<DT::EventSectorDefense>(
        Engine::Ref<UiFrame>(), [self](const std::shared_ptr<DT::EventSectorDefense>&) {
          if (self) self->UpdateSectorDefense();
        },
        Zov::Scene::Ui::EventBind::None);
  }
  _state->binding->Bind();
  // Set here as well as by the toggle, so a data event finds a valid tab even on a page without a
  // toggle group, and a reopened page does not start on the tab last used.
  _selectIndex = 1;
  // A selection by code raises no change: the first tab is drawn here.
  if (toggleGroupTab) toggleGroupTab->SelectFirst(false).ExecuteOnToggleChangeOfSelectToggle();
}

void UiEventSectorDefense::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Only asks for the data. The redraw follows when the bound event reports the change.
  SdSendInformation();
}

void UiEventSectorDefense::OnClose() {
  if (_state) {
    if (_state->binding) _state->binding->Unbind();
    // Also cancels a delayed request that is still waiting, so a closed page sends none.
    _state->Stop();
  }
  UiPageForZov::OnClose();
}

void UiEventSectorDefense::OnClickContentPageRightTopButton() { Zov::UI_::OpenHelpList(kHelpList); }

void UiEventSectorDefense::StopTimer() {
  if (_state) _state->Stop();
}

void UiEventSectorDefense::UpdateSectorDefense() {
  const auto info = SdInfo();
  // Without info the page stays as it was drawn, and a running countdown goes on.
  if (!info || !_state) return;
  // Each update makes a new timer, and an old one left running would write to the same label. This
  // also drops a delayed request that has not been sent yet.
  StopTimer();
  const auto now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  const std::string format = TimerText(info->status, info->fleet_type);
  const Engine::Ref<UiEventSectorDefense> self(this);
  // Shared by the first drawing, the tick of every second and the end. The text is captured by
  // value, so the countdown keeps the wording of the phase it was started for.
  auto draw = [self, format](const Vantel::Utility::ITimerPtr& t) {
    if (!self || !self->labelTimer) return;
    if (format.empty()) {
      self->labelTimer->text("");
      return;
    }
    // Rounded up, so 0.4 seconds left still reads as 1 and 0 appears only once the time is over. A
    // negative remainder is held at 0.
    const auto seconds = t ? Zov::Number::CeilToInt64(std::max(0.0, t->RemainSeconds())) : 0;
    self->labelTimer->text(Zov::Text::Format(format, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds))));
  };
  auto timer = Vantel::Utility::Timer::CreateFromSeconds(now, info->next_event_time, int64_t{0});
  _state->timer = timer;
  // Drawn at once, since the first tick would leave the old text standing until then.
  draw(timer);
  // The subscriptions belong to the State, so a handler holding it strongly would form a cycle
  // that keeps it alive. The weak pointer also lets the end handler stop when the State is gone.
  std::weak_ptr<State> weak = _state;
  _state->subscriptions.Add(timer->ObservableOnEverySecond().Subscribe(draw));
  _state->subscriptions.Add(timer->ObservableOnEnd().Subscribe([weak, draw](const Vantel::Utility::ITimerPtr& t) {
    draw(t);
    auto state = weak.lock();
    if (!state) return;
    // A second after the phase changes the server has the next one.
    auto after = Vantel::Utility::Timer::CreateFromSeconds(int64_t{1}, int64_t{0}, false);
    // Kept in the State so that Stop can cancel the wait; started only after its handler is
    // subscribed.
    state->after = after;
    state->subscriptions.Add(after->ObservableOnEnd().Subscribe([](const Vantel::Utility::ITimerPtr&) { SdSendInformation(); }));
    after->Start();
  }));
  timer->Start();

  // A tab's dot marks a reward that waits in it: a goal reached (its value
  // equal to the goal included) and not yet rewarded, as the row's receive
  // button does, so no receivable reward hides behind an unmarked tab.
  for (int32_t type = 1; type <= 3; ++type) {
    // Worked out for all three types at each update, whichever tab is open, as a reward may wait
    // in a tab that is not drawn.
    bool waiting = false;
    for (const auto& [key, row] : Zov::Table::Manager::event_sector_defense.dicData) {
      (void)key;
      if (row && row->MISSION_TYPE == type && UiFrameItem::CurrentValue(*info, type) >= row->MISSION_VALUE &&
          !UiFrameItem::IsRewarded(*info, row->KEY)) {
        waiting = true;
      }
    }
    if (static_cast<size_t>(type - 1) < tabs.size() && tabs[type - 1]) tabs[type - 1]->SetReddot(waiting);
  }

  // Gives the rows of the last drawing back before new ones are taken, so a tab with fewer
  // missions shows none left over.
  _rows.Reset(uiframeItem);
  const auto parent = table ? table->transform() : transform();
  for (const auto& [key, row] : Zov::Table::Manager::event_sector_defense.dicData) {
    (void)key;
    if (!row || row->MISSION_TYPE != _selectIndex) continue;
    // Set comes before the layout because the sort key is read from the row's mission. The table's
    // own iteration order does not matter, since Reposition sorts the rows.
    if (auto item = _rows.Next(uiframeItem, parent)) item->Set(row->KEY);
  }
  if (table) table->Reposition();
  if (scrollView) scrollView->ResetPosition();
}

}  // namespace Zov::Scene::Ui::Content::Event::SectorDefense

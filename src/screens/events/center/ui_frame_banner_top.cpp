/*
 * Keeps a row of pooled banners and a row of pooled dots in step with one list of events. Handing
 * out the list gives each event a banner and a dot; centring a banner ends in OnCenter, which
 * restarts that banner's count and lights its dot. A full count calls back into SetBanner with the
 * next index, which closes the circle. The sibling position in the table is the index that
 * banners, dots and callbacks share, so the banners have to stay the table's first children. The
 * pools are made in Awake, and without them Set hands out nothing.
 */
#include "screens/events/center/ui_frame_banner_top.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/time/feature_timers.h"
#include "core/util/text/format_into.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Event::Center {

namespace {

using Information = Zov::Data::Target::EveneCenter::InformationPtr;

// The lambda runs once at static initialisation. Each string is the name under which a template's
// part is bound to the member beside it, so renaming a member must leave its string alone.
const bool kBannerTopTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiFrameBannerIndicator>(UiFrameBannerIndicator::FullName)
      .Inherits<UiFrame>()
      .Field("toggleItem", &UiFrameBannerIndicator::toggleItem)
      .Field("togglegroup", &UiFrameBannerIndicator::togglegroup);
  TemplateTypes::Register<UiFrameBannerTopItem>(UiFrameBannerTopItem::FullName)
      .Inherits<UiFrame>()
      .Field("webimageBanner", &UiFrameBannerTopItem::webimageBanner)
      .Field("widgetTime", &UiFrameBannerTopItem::widgetTime)
      .Field("reddot", &UiFrameBannerTopItem::reddot)
      .Field("labelTime", &UiFrameBannerTopItem::labelTime)
      .Field("labelProgressValue", &UiFrameBannerTopItem::labelProgressValue)
      .Field("labelProgressMission", &UiFrameBannerTopItem::labelProgressMission)
      .Field("widgetValue", &UiFrameBannerTopItem::widgetValue)
      .Field("widgetMission", &UiFrameBannerTopItem::widgetMission)
      .Field("tableEventInformation", &UiFrameBannerTopItem::tableEventInformation)
      .Field("spriteProgressNextView", &UiFrameBannerTopItem::spriteProgressNextView)
      .Field("buttonBannerItem", &UiFrameBannerTopItem::buttonBannerItem);
  TemplateTypes::Register<UiFrameBannerTop>(UiFrameBannerTop::FullName)
      .Inherits<UiFrame>()
      .Field("tableBanner", &UiFrameBannerTop::tableBanner)
      .Field("uicenteronchildBanner", &UiFrameBannerTop::uicenteronchildBanner)
      .Field("uiframeBannerIndicator", &UiFrameBannerTop::uiframeBannerIndicator)
      .Field("uiframeBannerItem", &UiFrameBannerTop::uiframeBannerItem);
  UiWebImage::RegisterTypes();
  return true;
}();

// Switches the part's whole scene object, so its children go with it. A null reference is passed
// over, which lets a template leave a part out.
template <class C>
void BannerShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

// The caller's handle is emptied before the copy is disposed, so code that runs during Dispose
// finds no live handle, and a new one it stores there is not wiped afterwards.
void BannerEnd(Rx::Disposable& handle) {
  Rx::Disposable running = handle;
  handle = Rx::Disposable();
  running.Dispose();
}


}  // namespace

// ---- indicator ----

UiFrameBannerIndicator::UiFrameBannerIndicator(const UiFrameBannerIndicator& other)
    : UiFrame(other), toggleItem(other.toggleItem), togglegroup(other.togglegroup) {}

UiFrameBannerIndicator::~UiFrameBannerIndicator() = default;

void UiFrameBannerIndicator::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleItem), v(togglegroup);
  for (auto& dot : _dots) v(dot);
}

void UiFrameBannerIndicator::Awake() {
  UiFrame::Awake();
  (void)kBannerTopTypes;
  if (toggleItem) {
    // The template only serves as the pool's model; left active, it would stand in the row as a
    // dot without an event.
    toggleItem->sceneObject()->SetActive(false);
    _togglePool = std::make_shared<Utility::UiFrameItemPool<DevKit_::Toggle_::ElementToggle>>(toggleItem);
  }
  Engine::Ref<UiFrameBannerIndicator> self(this);
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnChange(index);
    });
  }
}

// Puts all dots back and takes out one per event, so that dot i stands for event i. An empty list
// leaves no dots and a selection of -1.
void UiFrameBannerIndicator::Set(const std::vector<Information>& events) {
  if (!_togglePool) return;
  _togglePool->PushAll();
  _dots.clear();
  const Engine::Ref<Engine::Component> parent =
      togglegroup ? togglegroup.As<Engine::Component>() : Engine::Ref<Engine::Component>(this);
  for (size_t i = 0; i < events.size(); ++i) {
    auto dot = _togglePool->Pop(parent);
    if (!dot) continue;
    // A pooled dot may come back at any sibling place. Moving each one to the end in turn makes
    // the sibling order the event order.
    dot->transform()->SetAsLastSibling();
    _dots.push_back(dot);
  }
  if (togglegroup) {
    // The group's toggles have just changed, so it is refreshed before SetSelect below addresses
    // one of them by index.
    togglegroup->Refresh();
    if (auto grid = togglegroup->sceneObject()->GetComponent<Widgets::Grid>()) {
      // The row of dots keeps within the indicator's width: at the row's own
      // spacing while the dots fit, closer together when more events run.
      if (_dotSpacing <= 0) _dotSpacing = grid->cellWidth;
      auto room = sceneObject()->GetComponent<Widgets::Widget>();
      // Starts from the kept spacing and not from the grid's current width, which an earlier,
      // longer list may have narrowed.
      grid->cellWidth = _dotSpacing;
      if (room && !_dots.empty()) {
        // With a spacing of 40 and an indicator 300 wide, 5 dots could have 60 each and stay at
        // 40, while 10 dots are drawn together to 30.
        grid->cellWidth = std::min(_dotSpacing, static_cast<float>(room->width()) / static_cast<float>(_dots.size()));
      }
      grid->Reposition();
    }
  }
  SetSelect(0);
}

UiFrameBannerIndicator& UiFrameBannerIndicator::AddOnChange(std::function<void(int)> action) {
  _onIndicatorChange = std::move(action);
  return *this;
}

// Reached from the group's handler when a toggle turns on, and directly from SetSelect.
void UiFrameBannerIndicator::OnChange(int id) {
  if (_onIndicatorChange) _onIndicatorChange(id);
}

// An index without a dot only clears the recorded selection; the toggles keep the state they have.
void UiFrameBannerIndicator::SetSelect(int index) {
  if (index < 0 || index >= static_cast<int>(_dots.size()) || !_dots[index]) {
    _selected = -1;
    return;
  }
  // The group reports only a toggle that goes from off to on: choosing the lit
  // one again tells nobody, which ends the carousel's and the toggles' exchange.
  const bool wasOn = _dots[index]->IsToggle();
  if (togglegroup) {
    togglegroup->Select(index, false);
  } else {
    for (size_t i = 0; i < _dots.size(); ++i) {
      if (_dots[i]) _dots[i]->SetToggle(static_cast<int>(i) == index, false);
    }
  }
  // Stored before OnChange, because that call can lead back here: the carousel centres the banner
  // and OnCenter selects the same index again. The toggle is on by then, so the second pass
  // reports nothing.
  _selected = index;
  if (!wasOn) OnChange(index);
}

// ---- banner ----

UiFrameBannerTopItem::UiFrameBannerTopItem(const UiFrameBannerTopItem& other)
    : UiFrame(other),
      webimageBanner(other.webimageBanner),
      widgetTime(other.widgetTime),
      reddot(other.reddot),
      labelTime(other.labelTime),
      labelProgressValue(other.labelProgressValue),
      labelProgressMission(other.labelProgressMission),
      widgetValue(other.widgetValue),
      widgetMission(other.widgetMission),
      tableEventInformation(other.tableEventInformation),
      spriteProgressNextView(other.spriteProgressNextView),
      buttonBannerItem(other.buttonBannerItem) {}

// The display routine is the banner's own and ends with it.
UiFrameBannerTopItem::~UiFrameBannerTopItem() { _timer.Dispose(); }

void UiFrameBannerTopItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(webimageBanner), v(widgetTime), v(reddot), v(labelTime), v(labelProgressValue), v(labelProgressMission);
  v(spriteProgressNextView), v(buttonBannerItem), v(widgetValue), v(widgetMission), v(tableEventInformation);
}

void UiFrameBannerTopItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiFrameBannerTopItem> self(this);
  if (buttonBannerItem) {
    // The event is read at the click and not captured, so this one handler stays right when the
    // pool gives the banner to another event. Without an event the code passed on is -1.
    Zov::Scene::Ui::Extension::SetClickEvent(buttonBannerItem, [self] {
      if (!self) return;
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kClickEventNode),
                    std::to_string(self->_event ? self->_event->EventCode : -1));
    });
  }
}

// The timer subscription and the display routine both work on this banner's parts, so they end
// before the base class tears the frame down.
void UiFrameBannerTopItem::OnDestroy() {
  EndTimer();
  ResetCycleDelay();
  UiFrame::OnDestroy();
}

void UiFrameBannerTopItem::EndTimer() { BannerEnd(_timer); }

void UiFrameBannerTopItem::ShowTimeLeft(double seconds) {
  if (!labelTime) return;
  // Every banner's countdown is written once a second: into a kept text,
  // which the label copies into its own storage.
  thread_local std::string text;
  // NaN is replaced first, since clamp would let it through and its conversion to an integer is
  // undefined. 59.9 becomes 59 and -3 becomes 0. The upper bound keeps the product below in range:
  // at ten million ticks to the second it is 9.2e18, just under the int64 limit.
  const double whole = std::isnan(seconds) ? 0.0 : std::clamp(std::trunc(seconds), 0.0, 9.2e11);
  const Engine::TimeSpan left = Engine::TimeSpan::FromTicks(static_cast<int64_t>(whole) * Engine::TimeSpan::TicksPerSecond);
  Zov::Text::FormatInto(text, Zov::Extension::ToLocalize(kTextTimeLeft), Zov::Scene::Ui::Extension::ToDHMS(left));
  labelTime->text(text);
}

// A pooled banner arrives with its former event's timer and count. Both are stopped before the new
// event is stored, or the old timer would go on writing its countdown into the label.
UiFrameBannerTopItem& UiFrameBannerTopItem::Set(const Information& event, std::function<void(int)> onDurationEnd) {
  EndTimer();
  ResetCycleDelay();
  _event = event;
  _onDurationEnd = std::move(onDurationEnd);
  // Only view time type 1 has a countdown; for other types, or without an event, the time widget
  // is hidden and no timer is asked for.
  const bool timed = event && event->ViewTimeType == 1;
  BannerShow(widgetTime, timed);
  // Cleared so that a reused banner whose event has no timer does not show the previous event's
  // time.
  if (labelTime) labelTime->text("");
  if (timed) {
    if (auto timer = Zov::EventTimer::Instance()->Get(event->EventCode)) {
      // Written straight away, so the label does not stay empty until the timer's next second.
      ShowTimeLeft(timer->RemainSeconds());
      Engine::Ref<UiFrameBannerTopItem> self(this);
      _timer = timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self && t) self->ShowTimeLeft(t->RemainSeconds());
      });
    }
  }
  if (webimageBanner) {
    webimageBanner->Part(kImagePart);
    webimageBanner->MainName(event ? std::to_string(event->EventCode) : std::string());
  }
  BannerShow(reddot, event && event->IsReddot());
  const std::string value = event ? event->ProgressValue() : std::string();
  const std::string mission = event ? event->ProgressMission() : std::string();
  // A template without the line widgets hides the labels themselves.
  BannerShow(widgetValue ? widgetValue : labelProgressValue.As<Widgets::Widget>(), !value.empty());
  BannerShow(widgetMission ? widgetMission : labelProgressMission.As<Widgets::Widget>(), !mission.empty());
  if (labelProgressValue) labelProgressValue->text(value);
  if (labelProgressMission) labelProgressMission->text(mission);
  // Laid out last, when both lines have their texts and are shown or hidden, so a hidden line's
  // place can be closed up.
  if (tableEventInformation) tableEventInformation->Reposition();
  return *this;
}

// Clearing _cycling matters as much as stopping the routine: OnEnable calls RunCycleDelay, which
// would otherwise start a count again on a banner that is no longer centred.
UiFrameBannerTopItem& UiFrameBannerTopItem::ResetCycleDelay() {
  if (_cycleDelayRoutine.IsValid()) StopCoroutine(std::exchange(_cycleDelayRoutine, Engine::RoutineHandle()));
  _cycling = false;
  _elapsed = 0;
  if (spriteProgressNextView) spriteProgressNextView->fillAmount(0.0f);
  return *this;
}

// The flag is set before RunCycleDelay, which does nothing without it. If the banner is hidden at
// this moment, the flag stays set and OnEnable starts the routine later.
UiFrameBannerTopItem& UiFrameBannerTopItem::StartCycleDelay() {
  ResetCycleDelay();
  _cycling = true;
  RunCycleDelay();
  return *this;
}

// A centred banner counts only while it is shown: hidden (its page closed,
// or it is out of the carousel's view) its routine stops, and shown again it
// goes on from where it was.
void UiFrameBannerTopItem::RunCycleDelay() {
  // A second routine beside a running one would add each frame's time twice, so a valid handle
  // also prevents a start.
  if (!_cycling || _cycleDelayRoutine.IsValid() || !sceneObject()->activeInHierarchy()) return;
  _cycleDelayRoutine = StartCoroutine(CycleDelay());
}

void UiFrameBannerTopItem::OnEnable() {
  UiFrame::OnEnable();
  RunCycleDelay();
}

// Stops the routine but leaves _cycling and _elapsed alone, which is what lets OnEnable resume. A
// banner hidden after 2 of 5 seconds has 3 left when it is shown again.
void UiFrameBannerTopItem::OnDisable() {
  StopCoroutine(std::exchange(_cycleDelayRoutine, Engine::RoutineHandle()));
  UiFrame::OnDisable();
}

// The banner's own routine, so it stops with the banner's showing: a closed
// carousel does not turn.
Engine::Routine UiFrameBannerTopItem::CycleDelay() {
  while (true) {
    // Read every frame: the setting may change while the banner runs.
    const auto center = Zov::Data::Manager::Event::EventCenter();
    // Compared before this frame's time is added, so the sprite is full for one frame before the
    // change. With 5 seconds, an elapsed 5.01 sets the fill to 1, and the loop ends on the next
    // frame.
    const int32_t changeTime = center ? center->BannerChangeTime() : 0;
    // Without a change time the banner stays: nothing to count towards.
    if (changeTime > 0 && _elapsed >= changeTime) break;
    if (changeTime > 0) {
      _elapsed += Engine::FrameLoop::Main().Time().deltaTime;
      if (spriteProgressNextView) {
        spriteProgressNextView->fillAmount(static_cast<float>(std::min(1.0, _elapsed / changeTime)));
      }
    }
    // Reached without a change time too; otherwise the loop would spin within a single frame and
    // never return.
    co_await Engine::WaitForNextFrame();
  }
  // The state is cleared before the callback, because centring the next banner resets every
  // banner, this one included. A handle still set would make ResetCycleDelay stop the very routine
  // that is making the call, and would keep a lone banner from starting its next count.
  _cycling = false;
  _cycleDelayRoutine = Engine::RoutineHandle();
  if (_onDurationEnd) _onDurationEnd(Index());
}

// The const_cast is there only to reach transform() from a const method; nothing is changed.
// Without a transform the index is 0.
int UiFrameBannerTopItem::Index() const {
  auto* self = const_cast<UiFrameBannerTopItem*>(this);
  return self->transform() ? self->transform()->GetSiblingIndex() : 0;
}

// ---- carousel ----

UiFrameBannerTop::UiFrameBannerTop(const UiFrameBannerTop& other)
    : UiFrame(other),
      tableBanner(other.tableBanner),
      uicenteronchildBanner(other.uicenteronchildBanner),
      uiframeBannerIndicator(other.uiframeBannerIndicator),
      uiframeBannerItem(other.uiframeBannerItem) {}

UiFrameBannerTop::~UiFrameBannerTop() = default;

void UiFrameBannerTop::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(tableBanner), v(uicenteronchildBanner), v(uiframeBannerIndicator), v(uiframeBannerItem);
}

void UiFrameBannerTop::Awake() {
  UiFrame::Awake();
  if (uiframeBannerItem) {
    uiframeBannerItem->sceneObject()->SetActive(false);
    _bannaerPool = std::make_shared<Utility::UiFrameItemPool<UiFrameBannerTopItem>>(uiframeBannerItem);
  }
  Engine::Ref<UiFrameBannerTop> self(this);
  if (uicenteronchildBanner) {
    // The returned id is kept because OnDestroy needs it to take this listener off again.
    _centerListener = uicenteronchildBanner->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->OnCenter(centered);
    });
  }
  if (uiframeBannerIndicator) {
    uiframeBannerIndicator->AddOnChange([self](int index) {
      if (self) self->SetBanner(index);
    });
  }
}

// An id of zero stands for no listener, so resetting it keeps a later pass from removing the same
// one twice.
void UiFrameBannerTop::OnDestroy() {
  if (uicenteronchildBanner && _centerListener) uicenteronchildBanner->onCenter.RemoveListener(_centerListener);
  _centerListener = 0;
  UiFrame::OnDestroy();
}

// Set takes banners from the pool in reverse, so the pool's own order is not relied on. Each
// banner is paired with its sibling index once, and sorting by that gives the order on screen.
std::vector<Engine::Ref<UiFrameBannerTopItem>> UiFrameBannerTop::Banners() const {
  std::vector<std::pair<int, Engine::Ref<UiFrameBannerTopItem>>> indexed;
  if (_bannaerPool) {
    for (const auto& banner : _bannaerPool->PopItem()) {
      if (banner) indexed.emplace_back(banner->Index(), banner);
    }
  }
  std::sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Engine::Ref<UiFrameBannerTopItem>> banners;
  banners.reserve(indexed.size());
  for (auto& [index, banner] : indexed) banners.push_back(std::move(banner));
  return banners;
}

// Rebuilds dots and banners for the new list. Without a banner pool only the dots are set.
UiFrameBannerTop& UiFrameBannerTop::Set(const std::vector<Information>& events) {
  if (auto parent = transform()->parent()) Utility::Extensions::SetParentFit(Engine::Ref<Engine::Component>(this), parent);
  if (uiframeBannerIndicator) uiframeBannerIndicator->Set(events);
  if (!_bannaerPool) return *this;
  // Counts end before the banners go back. One returned while still marked as cycling would resume
  // through OnEnable when it is handed out for another event.
  for (const auto& banner : _bannaerPool->PopItem()) {
    if (banner) banner->ResetCycleDelay();
  }
  _bannaerPool->PushAll();
  const Engine::Ref<Engine::Component> parent =
      tableBanner ? tableBanner.As<Engine::Component>() : Engine::Ref<Engine::Component>(this);
  Engine::Ref<UiFrameBannerTop> self(this);
  // Walked backwards because each banner goes to the front. For events A, B, C the order grows C,
  // then B C, then A B C, which gives A index 0 and pushes any other children of the table behind
  // the banners.
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    auto banner = _bannaerPool->Pop(parent);
    if (!banner) continue;
    banner->transform()->SetAsFirstSibling();
    // Asks for the next index without knowing the count: with 3 banners, index 2 asks for 3, which
    // SetBanner turns into 0.
    banner->Set(*it, [self](int index) {
      if (self) self->SetBanner(index + 1);
    });
  }
  // The positions must be final before a banner is centred, and ShowBannersInView also measures
  // the row from them.
  if (tableBanner) tableBanner->Reposition();
  _showAll = true;
  SetBanner(_currentIndex < static_cast<int>(events.size()) ? _currentIndex : 0);
  return *this;
}

void UiFrameBannerTop::LateUpdate() {
  UiFrame::LateUpdate();
  ShowBannersInView();
}

// Runs every frame, since the row can slide without a call of Set. It compares the panel's world x
// range with the banners' even spacing, so it finds the run in view without looking at each
// banner.
void UiFrameBannerTop::ShowBannersInView() {
  if (!tableBanner || !_bannaerPool) return;
  const int count = static_cast<int>(_bannaerPool->PopItemCount());
  const auto table = tableBanner->transform();
  // Guards the GetChild calls below, which go up to count - 1.
  if (count == 0 || table->childCount() < count) return;
  const auto scroll = tableBanner->GetComponentInParent<Widgets::ScrollView>(true);
  const auto panel = scroll ? scroll->panel() : Engine::Ref<Widgets::Panel>();
  // Without a panel nothing is switched and _showAll stays as it was, so a full pass still due is
  // made up in a later frame.
  if (!panel) return;
  float left = std::numeric_limits<float>::max(), right = -std::numeric_limits<float>::max();
  for (const auto& corner : panel->worldCorners()) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
  }
  // The banners are the table's first children, in one row, one step apart
  // (the table laid them out when they were handed out).
  const float first = table->GetChild(0)->position().x;
  // A lone banner has no neighbour to measure against. Its step of 0 skips the range below and
  // leaves the whole row, 0 to count, active.
  const float step = count > 1 ? table->GetChild(1)->position().x - first : 0.0f;
  int from = 0, to = count;
  if (step > 0.0f) {
    // With the first banner at -1000, a step of 100 and a view from -50 to 50, from is floor(9.5)
    // - 2 = 7 and to is ceil(10.5) + 3 = 14. Banners 7 to 13 are active, with banner 10 in the
    // middle; the clamps cut this at both ends of the row.
    from = std::clamp(Zov::Number::FloorToInt32((left - first) / step) - 2, 0, count);
    to = std::clamp(Zov::Number::CeilToInt32((right - first) / step) + 3, 0, count);
  }
  if (!_showAll && from == _shownFrom && to == _shownTo) return;
  // Only the banners whose state changes are touched, except after Set.
  const int begin = _showAll ? 0 : std::min(from, _shownFrom);
  // The span covers the old and the new run together. A move from 7..14 to 8..15, ends excluded,
  // visits 7 to 14: banner 7 is hidden, 14 is shown and the rest are set to the state they have.
  const int end = _showAll ? count : std::min(std::max(to, _shownTo), count);
  for (int i = begin; i < end; ++i) {
    // Hiding a banner that is counting pauses it through OnDisable, and showing it again resumes
    // it.
    table->GetChild(i)->sceneObject()->SetActive(i >= from && i < to);
  }
  _shownFrom = from;
  _shownTo = to;
  _showAll = false;
}

void UiFrameBannerTop::SetBanner(int index) {
  // The banners are the first siblings of the table, in their order.
  const auto banners = Banners();
  // An index outside the row, negative or past the last, becomes 0. In an empty row 0 has no
  // banner either, so nothing is picked.
  const int target = index >= 0 && index < static_cast<int>(banners.size()) ? index : 0;
  Engine::Ref<UiFrameBannerTopItem> picked =
      target < static_cast<int>(banners.size()) && banners[target]->Index() == target ? banners[target]
                                                                                     : Engine::Ref<UiFrameBannerTopItem>();
  // With a centring component, OnCenter is reached through the listener set in Awake. Without one
  // it is called directly, so the count and the dot still follow.
  if (uicenteronchildBanner) {
    uicenteronchildBanner->CenterOn(picked ? picked->transform() : Engine::Ref<Engine::Transform>());
  } else {
    OnCenter(picked ? picked->sceneObject() : Engine::Ref<Engine::SceneObject>());
  }
}

// Every banner is reset before one is started, so at most one counts at a time. A null or foreign
// object therefore stops the counting and leaves the current index and the dots alone.
void UiFrameBannerTop::OnCenter(const Engine::Ref<Engine::SceneObject>& centered) {
  if (_bannaerPool) {
    for (const auto& banner : _bannaerPool->PopItem()) {
      if (banner) banner->ResetCycleDelay();
    }
  }
  auto banner = centered ? centered->GetComponent<UiFrameBannerTopItem>() : Engine::Ref<UiFrameBannerTopItem>();
  if (!banner) return;
  banner->StartCycleDelay();
  // The index is stored before the dot is selected, because an unlit dot reports back to SetBanner
  // and can centre this same banner again.
  _currentIndex = banner->Index();
  if (uiframeBannerIndicator) uiframeBannerIndicator->SetSelect(_currentIndex);
}

}  // namespace Zov::Scene::Ui::Content::Event::Center

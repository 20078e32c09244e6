// The broadcast centre popup and its step rows.
#include "screens/store/broadcast/ui_popup_broadcast_center.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/support_module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/ui_popup_ad_end.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace BroadcastW = Zov::Net::Web::Protocol;
using BroadcastPopup = UiPopupBroadcastCenter;
using BroadcastRow = UiPopupBroadcastCenterItem;

// What the advertisement service reports (see the module pages' seam).
enum class BroadcastAdResult : int32_t { Success = 0, AdLoadFail = 1, AdShowFail = 2, None = 3 };

// The lambda runs during static initialisation, so both types and the message are registered as a
// side effect of setting this constant. The quoted field names are separate strings: renaming a
// member does not rename its key.
const bool kBroadcastCenterTypes = [] {
  Engine::TemplateTypes::Register<BroadcastPopup>(BroadcastPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &BroadcastPopup::labelTitle)
      .Field("buttonClose", &BroadcastPopup::buttonClose)
      .Field("scrollview", &BroadcastPopup::scrollview)
      .Field("scrollviewitem", &BroadcastPopup::scrollviewitem);
  Engine::TemplateTypes::Register<BroadcastRow>(BroadcastRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelNum", &BroadcastRow::labelNum)
      .Field("labelReward", &BroadcastRow::labelReward)
      .Field("itemIcon", &BroadcastRow::itemIcon)
      .Field("buttonOn", &BroadcastRow::buttonOn)
      .Field("labelOn", &BroadcastRow::labelOn)
      .Field("buttonOff", &BroadcastRow::buttonOff)
      .Field("labelOff", &BroadcastRow::labelOff)
      .Field("widgetTime", &BroadcastRow::widgetTime)
      .Field("labelTime", &BroadcastRow::labelTime)
      .Field("buttonComplete", &BroadcastRow::buttonComplete)
      .Field("labelComplete", &BroadcastRow::labelComplete)
      .Field("buttonRecieve", &BroadcastRow::buttonRecieve)
      .Field("labelRecieve", &BroadcastRow::labelRecieve);
  // The shortcut node asks an open centre to redraw by message.
  Engine::Messages::Register<BroadcastPopup>("Refresh", &BroadcastPopup::Refresh);
  return true;
}();

// An empty reference is skipped, so callers can toggle parts that a layout leaves out.
template <class W>
void BroadcastShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- popup ----

BroadcastPopup::UiPopupBroadcastCenter(const UiPopupBroadcastCenter& other)
    : PopupContent(other), IScrollViewController(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      scrollview(other.scrollview), scrollviewitem(other.scrollviewitem) {}

// InitializePage gave the scroll view a plain pointer to this popup. It is taken back here so that
// the view does not keep a controller that has been destroyed.
BroadcastPopup::~UiPopupBroadcastCenter() {
  if (scrollview) scrollview->SetController(nullptr);
}

// The base set-up runs on each call, the wiring below only on the first. A copied popup starts
// with _built false, since the copy constructor does not carry it over, and so wires its own
// handlers and scroll view.
void BroadcastPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, kTextTitle);
  // This row serves as the template named in OnBuildScrollViewData, so it is hidden itself.
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
  Engine::Ref<BroadcastPopup> self(this);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // The requests sent from this popup and its rows carry no callback. The redraw comes from this
  // event instead, so a new state reaches the rows through Refresh.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::BroadcastCenterInfo>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
}

void BroadcastPopup::OnOpen() {
  PopupContent::OnOpen();
  // The steps are read at each opening, not once at set-up: the tables are
  // loaded again at each session start, and a popup kept by the pool would
  // list the steps and rewards of the session it was first opened in.
  _broadList.clear();
  // Rows are copied by value, so the list does not point into the table. Refresh turns a step's
  // key into an index by subtracting 1, so keys must run from 1 without gaps in the order read
  // here.
  for (const auto& [key, row] : Zov::Table::Manager::broad_list.dicData) {
    if (row) _broadList.push_back(*row);
  }
  // Opening does not build the list itself; the BroadcastCenterInfo event or the "Refresh" message
  // does, through Refresh. The steps must therefore be read before either can arrive.
  Zov::Net::Web::Manager::Send(std::make_shared<BroadcastW::BroadcastCenterGet>(), Zov::Scene::Ui::LockType::Delayed);
}

void BroadcastPopup::Refresh() {
  if (!scrollview) return;
  scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  auto info = Zov::Data::Manager::Common::BroadcastCenter();
  // With no state held, due is 0: the list is still rebuilt, but nothing is focused. With due 4,
  // the row at index 3 is brought to the front.
  const int32_t due = info ? info->now_broadcast_center_key : 0;
  // Steps are numbered from 1 in table order: step k is row k - 1.
  if (due != 0) scrollview->Focus(due - 1, DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// The same template reference is pushed once per step. Only the number of entries matters here, as
// the data is filled in later by index.
void BroadcastPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < _broadList.size(); ++i) buildMeta.push_back(scrollviewitem);
}

void BroadcastPopup::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<BroadcastRow>();
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge number. An item of another type or an index past the list is ignored.
  if (!row || index < 0 || static_cast<size_t>(index) >= _broadList.size()) return;
  row->Set(_broadList[static_cast<size_t>(index)]);
}

void BroadcastPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(scrollview), v(scrollviewitem);
}

// ---- row ----

BroadcastRow::UiPopupBroadcastCenterItem(const UiPopupBroadcastCenterItem& other)
    : IScrollViewItem(other), labelNum(other.labelNum), labelReward(other.labelReward), labelOn(other.labelOn),
      labelOff(other.labelOff), labelTime(other.labelTime), labelComplete(other.labelComplete),
      labelRecieve(other.labelRecieve), itemIcon(other.itemIcon), buttonOn(other.buttonOn), buttonOff(other.buttonOff),
      buttonComplete(other.buttonComplete), buttonRecieve(other.buttonRecieve), widgetTime(other.widgetTime) {}

// Ends the countdown and its subscriptions along with the row, so no timer callback is left to
// work on it.
BroadcastRow::~UiPopupBroadcastCenterItem() { Clear(); }

// May be called again on the same row for another step, so it rewrites each label, icon and
// handler. _tableData is stored first because Refresh and the click handlers read the key from it.
void BroadcastRow::Set(const Zov::Table::broad_listTableItem& tableData) {
  _tableData = tableData;
  char number[16];
  // Pads to two digits: 7 gives "07", 12 stays "12" and 120 is printed in full. Sixteen bytes hold
  // any 32-bit value with its sign and terminator.
  std::snprintf(number, sizeof number, "%02d", _tableData.KEY);
  X::SetText(labelNum, _tableData.KEY < 0 ? std::to_string(_tableData.KEY) : std::string(number));
  X::SetLocalized(labelReward, kTextReward);
  X::SetLocalized(labelComplete, kTextComplete);
  X::SetLocalized(labelOn, kTextWatch);
  X::SetLocalized(labelOff, kTextWatch);
  X::SetLocalized(labelRecieve, kTextReceive);
  BroadcastShow(widgetTime, false);
  const auto rewards = Zov::Table::Manager::item_group_reward.GetRewardItems(_tableData.REWARD);
  for (size_t i = 0; i < itemIcon.size(); ++i) {
    const auto& icon = itemIcon[i];
    if (!icon) continue;
    // Icons and rewards are paired by index. With three icons and two rewards the third icon is
    // hidden; with four rewards the fourth has no icon and is not drawn.
    const bool has = i < rewards.size();
    icon->sceneObject()->SetActive(has);
    if (has) icon->Set(std::to_string(rewards[i].Id), rewards[i].Count);
  }
  Engine::Ref<BroadcastRow> self(this);
  // The handler reads the key at the moment of the tap, so it follows the step the row holds then.
  X::SetClickEvent(buttonRecieve, [self] {
    if (self) self->SendReceive();
  });
  X::SetClickEvent(buttonOn, [self] {
    if (self) self->WatchAd();
  });
  // Must come last: it picks the button from the key stored above, and it also stops a countdown
  // left by the row's previous step.
  Refresh();
}

// Only sends the request. The row keeps its collect button until a later Refresh finds the key in
// the reward list.
void BroadcastRow::SendReceive() {
  Zov::Net::Web::Manager::Send(std::make_shared<BroadcastW::BroadcastCenterReceiveReward>(_tableData.KEY),
                               Zov::Scene::Ui::LockType::Delayed);
}

// A watched advertisement claims the step at once. One that could not be
// loaded or shown opens the advert-end popup, whose button claims it after
// the wait; the popup closed any other way, or not opened at all, claims
// nothing. An advertisement closed before its reward (or any other result)
// claims nothing either.
void BroadcastRow::WatchAd() {
  // The key is copied because the row may be given another step while the advertisement plays. If
  // step 3 was tapped, the claim still names step 3, and it never touches the row.
  const int32_t key = _tableData.KEY;
  auto claim = [key] {
    Zov::Net::Web::Manager::Send(std::make_shared<BroadcastW::BroadcastCenterReceiveReward>(key),
                                 Zov::Scene::Ui::LockType::Delayed);
  };
  Zov::Scene::Ui::Content::Module::WatchAd([claim](int32_t result) {
    // The service reports a plain integer. A value outside the enum falls to the default branch,
    // just as None does.
    switch (static_cast<BroadcastAdResult>(result)) {
      case BroadcastAdResult::Success:
        claim();
        break;
      case BroadcastAdResult::AdLoadFail:
      case BroadcastAdResult::AdShowFail:
        if (auto popup = Zov::UI_::OpenPopUp<UiPopupAdEnd>(true, false)) popup->SetContent(claim);
        break;
      default:
        break;
    }
  });
}

// Hides everything, then shows the parts of one state. The order of the tests matters: rewarded
// steps are also below the due one, so they must be caught first or they would offer collect
// again. With due 3 and step 1 rewarded, row 1 shows done, row 2 collect, row 4 locked, and row 3
// watch or the countdown.
void BroadcastRow::Refresh() {
  Clear();
  BroadcastShow(buttonComplete, false);
  BroadcastShow(buttonRecieve, false);
  BroadcastShow(buttonOn, false);
  BroadcastShow(buttonOff, false);
  BroadcastShow(widgetTime, false);
  auto info = Zov::Data::Manager::Common::BroadcastCenter();
  // Without a state due is 0, so steps numbered from 1 fall into the key > due branch and show as
  // locked.
  const int32_t due = info ? info->now_broadcast_center_key : 0;
  const int32_t key = _tableData.KEY;
  const bool rewarded = info && std::find(info->reward_list.begin(), info->reward_list.end(), key) != info->reward_list.end();
  if (rewarded) {
    BroadcastShow(buttonComplete, true);
    return;
  }
  if (key < due) {
    BroadcastShow(buttonRecieve, true);
    return;
  }
  if (key > due) {
    BroadcastShow(buttonOff, true);
    return;
  }
  // Compared in whole seconds, rounded down: at 100.9 now is 100, so a step open from 100 can be
  // watched, while one open from 101 starts a countdown.
  const int64_t now = Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  const int64_t from = info ? info->last_time : 0;
  if (from <= now) {
    BroadcastShow(buttonOn, true);
    return;
  }
  BroadcastShow(buttonOff, true);
  BroadcastShow(widgetTime, true);
  _timer = Vantel::Utility::Timer::CreateFromSeconds(now, from, int64_t{0});
  // Without a timer the row stays locked, with the time block visible but no running countdown.
  if (!_timer) return;
  _timer->Start();
  Engine::Ref<BroadcastRow> self(this);
  auto show = [self](const Vantel::Utility::ITimerPtr& timer) {
    // Clamped at zero so that a late tick cannot show a negative time.
    if (self && timer) X::SetDHMSFromSeconds(self->labelTime, std::max(0.0, timer->RemainSeconds()));
  };
  // Called once directly so the label is right at once, instead of keeping old text until the
  // first tick.
  show(_timer);
  _everySecond = _timer->ObservableOnEverySecond().Subscribe(show);
  _afterEnd = _timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    // The delay is kept in a member so that Clear can cancel it if the row is reused within that
    // second. Refresh reads the clock again, so if the moment is still ahead it simply starts
    // another countdown.
    if (!self) return;
    // The due moment has come: one second later the row offers the watch.
    self->_afterDelay = Rx::Timer(1.0).Subscribe([self](const int64_t&) {
      if (self) self->Refresh();
    });
  });
}

// Subscriptions go before the timer, so nothing that stopping it might emit reaches a callback.
// The handles are replaced with empty ones and the timer is reset, which makes a repeated call
// harmless; Refresh relies on this, as it clears on every run.
void BroadcastRow::Clear() {
  _everySecond.Dispose();
  _afterEnd.Dispose();
  _afterDelay.Dispose();
  _everySecond = Rx::Disposable();
  _afterEnd = Rx::Disposable();
  _afterDelay = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void BroadcastRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  // Covers the references by hand, so a reference member added to the row has to be added here and
  // in the copy constructor too.
  for (auto* r : {&labelNum, &labelReward, &labelOn, &labelOff, &labelTime, &labelComplete, &labelRecieve}) v(*r);
  for (auto& icon : itemIcon) v(icon);
  for (auto* r : {&buttonOn, &buttonOff, &buttonComplete, &buttonRecieve}) v(*r);
  v(widgetTime);
}

}  // namespace Zov::Scene::Ui::Content::Popup

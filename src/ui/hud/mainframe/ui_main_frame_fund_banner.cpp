/*
 * Shows the fund centre's offers as a row of pooled items that a carousel centres in turn. Opening
 * the banner sends the requests; the answers land in the data store, whose callbacks, bound
 * between wake and sleep, rebuild or refresh the items. A new menu rebuilds the row, while bank
 * and reward changes only set the present items again. Both paths end in CenterOnStart, which
 * cancels pending centring, picks the offer to show first and acts on it one frame later. Sleeping
 * returns the items to the pool and drops timers and callbacks.
 */
#include "ui/hud/mainframe/ui_main_frame_fund_banner.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/banner_carousel.h"
#include "ui/hud/mainframe/banner_item_pool.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using EventRow = Zov::Table::event_baseTableItem;
using Zov::Data::Target::ModuleData;
using Zov::Data::Target::OnFundCenterBankList;
using Zov::Data::Target::OnFundCenterMenu;
using Zov::Data::Target::OnFundCenterReward;

// Initialising this constant registers both classes with their fields, and also the item's OnClick
// message, which needs no instance to exist yet.
const bool kFundBannerTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiMainFrameFundBannerItem>(UiMainFrameFundBannerItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIcon", &UiMainFrameFundBannerItem::spriteIcon)
      .Field("labelName", &UiMainFrameFundBannerItem::labelName)
      .Field("widgetTime", &UiMainFrameFundBannerItem::widgetTime)
      .Field("labelRemainTime", &UiMainFrameFundBannerItem::labelRemainTime)
      .Field("widgetNew", &UiMainFrameFundBannerItem::widgetNew);
  TemplateTypes::Register<UiMainFrameFundBanner>(UiMainFrameFundBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeBannerItem", &UiMainFrameFundBanner::uiframeBannerItem)
      .Field("widgetPooledparent", &UiMainFrameFundBanner::widgetPooledparent)
      .Field("table", &UiMainFrameFundBanner::table);
  // The item's button reports its click to the item on its own object.
  Engine::Messages::Register<UiMainFrameFundBannerItem>("OnClick", &UiMainFrameFundBannerItem::OnClick);
  return true;
}();

template <class T>
void SetShownFundPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// The countdown an offer shows: the bank's deposit, or the offer's event.
Vantel::Utility::ITimerPtr FundOfferTimer(int32_t key) {
  // The bank offer counts down the player's deposit, held by TaskTimer; other offers use the
  // EventTimer entry under their own key. Callers must allow for a null timer.
  if (key == UiMainFrameFundBanner::BANK_EVENT_ID) return TaskTimer::Instance()->Get(TaskTimerKey::Banking);
  return EventTimer::Instance()->Get(key);
}

// Neither path hands its answer to the banner. With thenBankList false the call is simply sent;
// with it true the bank list is requested once the menu has answered successfully, so a failed
// menu request also leaves out the bank request.
void SendFundMenuAndReward(const Engine::Component& banner, bool thenBankList) {
  using namespace Zov::Net::Web::Protocol;
  auto call = std::make_shared<FundCenterMenuAndReward>();
  if (!thenBankList) {
    Zov::Net::Web::Manager::Send(call, LockType::None);
    return;
  }
  // The bank's list follows the menu whatever the HUD does meanwhile: the
  // store keeps both, and the banner shows them when it shows again.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(banner), call,
      std::function<void(FundCenterMenuAndReward&, const Vantel::Framework::UI::Opening&)>(
          [](FundCenterMenuAndReward& menu, const Vantel::Framework::UI::Opening&) {
            if (!menu.IsSuccess()) return;
            Zov::Net::Web::Manager::Send(std::make_shared<FundCenterBankList>(UiMainFrameFundBanner::BANK_EVENT_ID),
                                         LockType::Delayed);
          }),
      nullptr, nullptr, nullptr, LockType::None);
}

}  // namespace

// ---- item ----

UiMainFrameFundBannerItem::UiMainFrameFundBannerItem(const UiMainFrameFundBannerItem& other)
    : UiFrame(other),
      spriteIcon(other.spriteIcon),
      labelName(other.labelName),
      widgetTime(other.widgetTime),
      labelRemainTime(other.labelRemainTime),
      widgetNew(other.widgetNew) {}

// Ends the every-second subscription in case the item is destroyed while it still holds one.
UiMainFrameFundBannerItem::~UiMainFrameFundBannerItem() {
  if (_cancelableTimer) _cancelableTimer->Dispose();
}

void UiMainFrameFundBannerItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteIcon);
  v(labelName);
  v(widgetTime);
  v(labelRemainTime);
  v(widgetNew);
}

// Time, name and new mark start hidden; Set then chooses between time and name, and SetNewIcon
// decides the mark.
void UiMainFrameFundBannerItem::Awake() {
  (void)kFundBannerTypes;
  UiFrame::Awake();
  SetShownFundPart(widgetTime, false);
  SetShownFundPart(labelName, false);
  SetShownFundPart(widgetNew, false);
}

// Switching the item off makes it forget its offer: taps find no row and the countdown stops
// ticking. Set therefore has to be called again after an item is switched back on.
void UiMainFrameFundBannerItem::OnDisable() {
  _eventBaseItem = nullptr;
  if (_cancelableTimer) _cancelableTimer->Dispose();
  _cancelableTimer.reset();
  UiFrame::OnDisable();
}

// Shows either the countdown or the name, not both: a working timer selects the countdown. The old
// subscription is dropped first, so a reused item does not keep writing the previous offer's time.
// A null row clears the offer but leaves the widgets as they were.
Engine::Ref<UiMainFrameFundBannerItem> UiMainFrameFundBannerItem::Set(const EventRow* row) {
  _eventBaseItem = row;
  if (_cancelableTimer) _cancelableTimer->Dispose();
  _cancelableTimer.reset();
  Engine::Ref<UiMainFrameFundBannerItem> self(this);
  if (row == nullptr) return self;
  if (spriteIcon) spriteIcon->spriteName = row->ICON_MENU;
  auto timer = FundOfferTimer(row->KEY);
  if (timer && timer->IsWorking()) {
    SetShownFundPart(widgetTime, true);
    SetShownFundPart(labelName, false);
    Engine::Ref<Widgets::Label> label = labelRemainTime;
    // Written once at once, because the subscription writes only from its next tick. The clamp
    // keeps a timer slightly past its end, say at -0.4 seconds, from being shown as less than 0.
    Extension::SetDHMSFromSeconds(label, std::max(0.0, timer->RemainSeconds()));
    // The callback holds the label and not the item; it ends when _cancelableTimer is disposed in
    // Set, OnDisable or the destructor.
    _cancelableTimer = std::make_shared<Rx::Disposable>(
        timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
          Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
        }));
  } else {
    SetShownFundPart(widgetTime, false);
    SetShownFundPart(labelName, true);
    if (labelName) labelName->text(row->NAME());
  }
  return self;
}

Engine::Ref<UiMainFrameFundBannerItem> UiMainFrameFundBannerItem::SetNewIcon(bool isNew) {
  _isNew = isNew;
  SetShownFundPart(widgetNew, isNew);
  return Engine::Ref<UiMainFrameFundBannerItem>(this);
}

// Text for the HUD report. A timed offer gives its icon name and the remaining time, since its
// name label is hidden then; an untimed one gives its name.
std::string UiMainFrameFundBannerItem::ShownText() const {
  const bool timed = widgetTime && widgetTime->sceneObject()->activeSelf();
  if (timed) return (spriteIcon ? spriteIcon->spriteName : std::string()) + " " + (labelRemainTime ? labelRemainTime->text() : "");
  return labelName ? labelName->text() : std::string();
}

void UiMainFrameFundBannerItem::OnClick() {
  if (_eventBaseItem == nullptr || _eventBaseItem->UI_SHORTCUT == 0) return;
  // Copied out because the shortcut may switch this item off, and OnDisable clears _eventBaseItem;
  // the toast below still needs the key.
  const int32_t key = _eventBaseItem->UI_SHORTCUT;
  const bool ran = ZOV_CALL_SEAM(HudSeamsOf().RunShortcutOfBaseKey, key);
  // A developer's notice: the table names a shortcut this build lacks.
  if (!ran) Zov::UI_::ShowToastMessage("Shortcut " + std::to_string(key) + " is not implemented");
}

// ---- banner ----

void UiMainFrameFundBanner::RegisterTypes() { (void)kFundBannerTypes; }

// Present exactly while the banner is registered with the store; OnWake and OnSleepBanner test the
// pointer to avoid registering or removing twice.
struct UiMainFrameFundBanner::Bindings {
  Data::Callback<OnFundCenterMenu> menu;
  Data::Callback<OnFundCenterBankList> bankList;
  Data::Callback<OnFundCenterReward> reward;
  Data::Callback<ModuleData> commandCenter;
};

UiMainFrameFundBanner::UiMainFrameFundBanner(const UiMainFrameFundBanner& other)
    : UiFrame(other),
      uiframeBannerItem(other.uiframeBannerItem),
      widgetPooledparent(other.widgetPooledparent),
      table(other.table) {}

// Ends the frame and timer subscriptions, whose callbacks would otherwise still call into the
// banner.
UiMainFrameFundBanner::~UiMainFrameFundBanner() {
  StopBannerCenterOn();
  DisposeFundTimers();
  DisposeBankTimer();
}

// The carousel is given CenterOn as its action, so its turns and the first centring take the same
// path.
BannerCarousel& UiMainFrameFundBanner::Carousel() {
  return BannerCarouselOf(_carousel, this, &UiMainFrameFundBanner::CenterOn, kPeriodKey);
}

// Reads _carousel directly, so asking does not set one up; before there is one the index is 0.
int UiMainFrameFundBanner::RotateIndex() const { return _carousel ? _carousel->Index() : 0; }

bool UiMainFrameFundBanner::IsRotating() const { return _carousel && _carousel->IsTurning(); }

void UiMainFrameFundBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeBannerItem);
  v(widgetPooledparent);
  v(table);
  v(_centerOnChild);
  v(_centered);
  for (auto& i : _visibleItems) v(i);
  for (auto& i : _pool) v(i);
}

bool UiMainFrameFundBanner::IsShow() { return sceneObject()->activeInHierarchy(); }

// uiframeBannerItem is the pattern PopItem passes to the pool helper, so it is switched off and
// not shown as an offer itself.
void UiMainFrameFundBanner::Awake() {
  UiFrame::Awake();
  if (uiframeBannerItem) uiframeBannerItem->sceneObject()->SetActive(false);
  OnWakeUpEvent.AddListener([this] { OnWake(); });
  OnSleepEvent.AddListener([this] { OnSleepBanner(); });
}

void UiMainFrameFundBanner::OnOpen() {
  UiFrame::OnOpen();
  // Asked at every opening, not once per banner: a banner handed out again
  // shows the offers the server has now, as a new one does. The answers
  // reach the banner through the data store only.
  SendFundMenuAndReward(*this, true);
}

// Runs the sleep steps for a banner destroyed while awake. After an ordinary sleep the bindings
// are already gone and the call returns before removing them.
void UiMainFrameFundBanner::OnDestroy() {
  OnSleepBanner();
  UiFrame::OnDestroy();
}

// Draws from the store first, in this order: the menu creates the items, then the bank list and
// the rewards correct their marks. The redraw happens on each wake, but the callbacks are
// registered only when no bindings exist.
void UiMainFrameFundBanner::OnWake() {
  OnUpdateFundCenterMenu(Data::Manager::FundCenter::Menu());
  OnUpdateFundCenterList(Data::Manager::FundCenter::BankList());
  OnUpdateFundCenterReward(Data::Manager::FundCenter::Rewardable());
  if (_bindings) return;
  Engine::Ref<UiMainFrameFundBanner> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->menu = Data::MakeCallback<OnFundCenterMenu>([self](const std::shared_ptr<OnFundCenterMenu>& m) {
    if (self) self->OnUpdateFundCenterMenu(m);
  });
  _bindings->bankList = Data::MakeCallback<OnFundCenterBankList>([self](const std::shared_ptr<OnFundCenterBankList>& l) {
    if (self) self->OnUpdateFundCenterList(l);
  });
  _bindings->reward = Data::MakeCallback<OnFundCenterReward>([self](const std::shared_ptr<OnFundCenterReward>& r) {
    if (self) self->OnUpdateFundCenterReward(r);
  });
  _bindings->commandCenter = Data::MakeCallback<ModuleData>([self](const std::shared_ptr<ModuleData>& m) {
    if (self) self->OnCommandCenterModuleData(m);
  });
  Data::Manager::AddOnChangeTargetDataCallback<OnFundCenterMenu>(_bindings->menu);
  Data::Manager::AddOnChangeTargetDataCallback<OnFundCenterBankList>(_bindings->bankList);
  Data::Manager::AddOnChangeTargetDataCallback<OnFundCenterReward>(_bindings->reward);
  Data::Manager::Module::AddOnChangeCallbackAll(Data::EModuleType::commandcenter, _bindings->commandCenter);
}

// The carousel is emptied and pending centring cancelled before the items leave, so neither points
// at a list that is being cleared. The menu and reward lists stay; the next OnWake overwrites them
// from the store.
void UiMainFrameFundBanner::OnSleepBanner() {
  Carousel().Reset(0);
  StopBannerCenterOn();
  AllPush();
  DisposeFundTimers();
  DisposeBankTimer();
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<OnFundCenterMenu>(_bindings->menu);
  Data::Manager::RemoveOnChangeTargetDataCallback<OnFundCenterBankList>(_bindings->bankList);
  Data::Manager::RemoveOnChangeTargetDataCallback<OnFundCenterReward>(_bindings->reward);
  Data::Manager::Module::RemoveOnChangeCallbackAll(Data::EModuleType::commandcenter, _bindings->commandCenter);
  _bindings.reset();
}

// The pointer leads into the menu's own optional list and is used only during this call. A null
// menu or an absent list both arrive as nullptr and give an empty banner.
void UiMainFrameFundBanner::OnUpdateFundCenterMenu(const std::shared_ptr<OnFundCenterMenu>& menu) {
  SetFundMenuListData(menu && menu->EventIds ? &*menu->EventIds : nullptr);
  CreateBanners();
}

// The argument is not used: the countdown comes from TaskTimer, and IsNew reads the bank list from
// the store. The old subscriptions go first, so repeated updates leave one end listener.
void UiMainFrameFundBanner::OnUpdateFundCenterList(const std::shared_ptr<OnFundCenterBankList>&) {
  DisposeBankTimer();
  auto timer = TaskTimer::Instance()->Get(TaskTimerKey::Banking);
  if (timer && timer->IsWorking()) {
    // A matured deposit makes the bank offer new: look again at its end. A
    // timer ends on the step that reaches its end, before the clock reads
    // it, so the deposit counts as matured from the next frame on.
    Engine::Ref<UiMainFrameFundBanner> self(this);
    _cancelableBankTimer = std::make_shared<Rx::Disposable>(
        timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
          if (!self) return;
          // The delayed call enters this method again. By then the deposit timer has stopped, so
          // no new listener is added, and RefreshBanners picks up the completed deposit through
          // IsNew.
          self->_bankMaturedRefresh = std::make_shared<Rx::Disposable>(Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
            if (self) self->OnUpdateFundCenterList(Data::Manager::FundCenter::BankList());
          }));
        }));
  }
  RefreshBanners();
}

// Rewards affect only the marks and the choice of the first offer, so the items are refreshed in
// place and not rebuilt.
void UiMainFrameFundBanner::OnUpdateFundCenterReward(const std::shared_ptr<OnFundCenterReward>& reward) {
  SetFundRewardListData(reward && reward->EventIds ? &*reward->EventIds : nullptr);
  RefreshBanners();
}

void UiMainFrameFundBanner::OnCommandCenterModuleData(const std::shared_ptr<ModuleData>&) {
  // A command-centre upgrade can open new offers.
  SendFundMenuAndReward(*this, false);
}

// Ids without a table row are dropped, so the banner can hold fewer offers than the server sent.
void UiMainFrameFundBanner::SetFundMenuListData(const std::vector<int32_t>* eventIds) {
  _fundMenuDataList.clear();
  if (eventIds == nullptr || eventIds->empty()) return;
  std::vector<const EventRow*> rows;
  for (const int32_t id : *eventIds) {
    if (const auto* row = Zov::Table::Manager::event_base.GetItem(id)) rows.push_back(row);
  }
  // Lowest SORT_FUND first, and the stable sort keeps the server's order among equals: ids with
  // orders 30, 10, 10 become the two 10s as sent, then the 30.
  std::stable_sort(rows.begin(), rows.end(), [](const EventRow* a, const EventRow* b) { return a->SORT_FUND < b->SORT_FUND; });
  _fundMenuDataList = rows;
}

void UiMainFrameFundBanner::SetFundRewardListData(const std::vector<int32_t>* eventIds) {
  _newList = eventIds ? *eventIds : std::vector<int32_t>{};
}

// An offer is new when the server lists a reward for it. The bank offer has a second way: it is
// also new once the stored deposit is completed, even if the reward list does not name it yet.
bool UiMainFrameFundBanner::IsNew(int32_t eventId) const {
  if (std::find(_newList.begin(), _newList.end(), eventId) != _newList.end()) return true;
  if (eventId != BANK_EVENT_ID) return false;
  auto bank = Data::Manager::FundCenter::BankList();
  return bank && bank->IsFundCompleted();
}

// Covers both stages of the bank wait, the end of the deposit timer and the refresh put off to the
// next frame; cancelling only the first would let a pending refresh run after sleep.
void UiMainFrameFundBanner::DisposeBankTimer() {
  if (_cancelableBankTimer) _cancelableBankTimer->Dispose();
  _cancelableBankTimer.reset();
  if (_bankMaturedRefresh) _bankMaturedRefresh->Dispose();
  _bankMaturedRefresh.reset();
}

void UiMainFrameFundBanner::DisposeFundTimers() {
  for (auto& d : _cancelableFundTimers) {
    if (d) d->Dispose();
  }
  _cancelableFundTimers.clear();
}

Engine::Ref<UiMainFrameFundBannerItem> UiMainFrameFundBanner::PopItem() {
  return PopBannerItem(_pool, _visibleItems, uiframeBannerItem, table);
}

// _centered is cleared as well, so the banner does not keep pointing at an item that is back in
// the pool.
void UiMainFrameFundBanner::AllPush() {
  PushBannerItems(_visibleItems, _pool, widgetPooledparent);
  _centered.Reset();
}

// Rebuilds from _fundMenuDataList: old end listeners and items go first, then each row takes an
// item from the pool. The carousel must get the new count before CenterOnStart, which reads it to
// decide whether there is anything to show.
void UiMainFrameFundBanner::CreateBanners() {
  DisposeFundTimers();
  AllPush();
  Engine::Ref<UiMainFrameFundBanner> self(this);
  for (const EventRow* row : _fundMenuDataList) {
    auto timer = EventTimer::Instance()->Get(row->KEY);
    if (timer && timer->IsWorking()) {
      // An offer whose event ends leaves the menu: build the list again.
      _cancelableFundTimers.push_back(std::make_shared<Rx::Disposable>(
          timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
            if (!self) return;
            std::vector<int32_t> keys;
            // An offer whose row a table reload dropped has no key to keep.
            for (const EventRow* r : self->_fundMenuDataList) {
              if (r != nullptr) keys.push_back(r->KEY);
            }
            self->SetFundMenuListData(&keys);
            self->CreateBanners();
          })));
    }
    // When the pool gives no item the row is skipped, which is why the carousel counts
    // _visibleItems and not the menu rows.
    if (auto item = PopItem()) item->Set(row)->SetNewIcon(IsNew(row->KEY));
  }
  Carousel().Reset(static_cast<int>(_visibleItems.size()));
  if (table) {
    table->Reposition();
    table->repositionNow = true;
  }
  RefreshReddot();
  CenterOnStart();
}

// Keeps the items and their order. Setting the same row again is not idle: Set looks the timer up
// anew, so an offer whose countdown has ended changes to its name. An item without a row is marked
// not new.
void UiMainFrameFundBanner::RefreshBanners() {
  for (auto& item : _visibleItems) {
    if (!item) continue;
    const EventRow* row = item->EventBaseItem();
    item->Set(row);
    item->SetNewIcon(row != nullptr && IsNew(row->KEY));
  }
  // The offers' texts and marks may have changed: each is reported again.
  Carousel().Reset(static_cast<int>(_visibleItems.size()));
  RefreshReddot();
  CenterOnStart();
}

// One message stands for the whole banner, under its class. With no items any_of is false, so an
// emptied banner also takes its red dot back.
void UiMainFrameFundBanner::RefreshReddot() {
  const bool any = std::any_of(_visibleItems.begin(), _visibleItems.end(),
                               [](const Engine::Ref<UiMainFrameFundBannerItem>& i) { return i && i->IsNew(); });
  Engine::Messages::SendUpwards(sceneObject(), any ? "OnChildShowReddot" : "OnChildHideReddot",
                                std::type_index(typeid(UiMainFrameFundBanner)),
                                Engine::SendMessageOptions::DontRequireReceiver);
}

void UiMainFrameFundBanner::StopBannerCenterOn() {
  if (_centerOnBanner) _centerOnBanner->Dispose();
  _centerOnBanner.reset();
}

void UiMainFrameFundBanner::StopBannerRoutine() { Carousel().Stop(); }

// A centring still waiting for its frame and the running turn are both stopped before a new
// choice, so an older one can't move the row after it.
void UiMainFrameFundBanner::CenterOnStart() {
  StopBannerCenterOn();
  StopBannerRoutine();
  BannerCenterOn();
}

// Chooses the starting offer. An offer is a candidate when it is new or its SHOW_TYPE is
// kShowTypePushed; without candidates the carousel carries on from its present place.
void UiMainFrameFundBanner::BannerCenterOn() {
  BannerCarousel& carousel = Carousel();
  if (carousel.Count() <= 0) {
    ReportHudFrame("UiMainFrameFundBanner", "no offers");
    return;
  }
  // Offers with a reward waiting come first (lowest fund order first), then
  // pushed offers whose event ends soonest; an offer without a timer last.
  struct Candidate {
    const EventRow* row;
    bool isNew;
    double remain;
  };
  std::vector<Candidate> candidates;
  for (const auto& item : _visibleItems) {
    const EventRow* row = item ? item->EventBaseItem() : nullptr;
    if (row == nullptr || !(item->IsNew() || row->SHOW_TYPE == kShowTypePushed)) continue;
    auto timer = EventTimer::Instance()->Get(row->KEY);
    // The largest double stands for an offer without an event timer, so it sorts behind those with
    // a real remaining time.
    candidates.push_back({row, item->IsNew(), timer ? timer->RemainSeconds() : std::numeric_limits<double>::max()});
  }
  // Offers that are not new share the largest int as first key, which puts them behind new ones
  // with a lower order. For example, new offers of order 20 and 10, a pushed one with 60 seconds
  // left and a pushed one without a timer come out as 10, 20, the 60-second one, the untimed one.
  // Equal first keys are settled by remaining time, then by SORT_FUND.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    const int32_t ka = a.isNew ? a.row->SORT_FUND : std::numeric_limits<int32_t>::max();
    const int32_t kb = b.isNew ? b.row->SORT_FUND : std::numeric_limits<int32_t>::max();
    if (ka != kb) return ka < kb;
    if (a.remain != b.remain) return a.remain < b.remain;
    return a.row->SORT_FUND < b.row->SORT_FUND;
  });
  Engine::Ref<UiMainFrameFundBanner> self(this);
  // Created before the branches because both store their next-frame subscription in it;
  // StopBannerCenterOn can then cancel whichever is pending.
  _centerOnBanner = std::make_shared<Rx::Disposable>();
  if (candidates.empty()) {
    // The row may have become shorter since the index was set: index 5 with 3 offers becomes 2.
    // Count is above 0 here, so the result is not negative through the clamp.
    carousel.SetIndex(std::min(carousel.Count() - 1, carousel.Index()));
    *_centerOnBanner = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
      if (self) self->BannerRoutine();
    });
    return;
  }
  const int32_t key = candidates.front().row->KEY;
  // Sorting the candidates lost their places in the row, so the winner's place is found again by
  // its key.
  for (size_t i = 0; i < _visibleItems.size(); ++i) {
    const EventRow* row = _visibleItems[i] ? _visibleItems[i]->EventBaseItem() : nullptr;
    if (row != nullptr && row->KEY == key) {
      carousel.SetIndex(static_cast<int>(i));
      break;
    }
  }
  *_centerOnBanner = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    // The index is read when the frame comes, not captured now, so the call centres whatever the
    // carousel then points at.
    if (self) self->CenterOn(self->Carousel().Index());
  });
}

// Reached from the carousel and from the delayed first centring, so the index is checked against
// the present row; one outside it changes nothing, not even _centered.
void UiMainFrameFundBanner::CenterOn(int index) {
  if (index < 0 || index >= static_cast<int>(_visibleItems.size())) return;
  _centered = _visibleItems[static_cast<size_t>(index)];
  if (!_centered) return;
  // FirstShowing limits the report, not the centring below. Positions are reported from 1, so
  // index 0 of 3 offers reads "1 of 3".
  if (Carousel().FirstShowing(index)) {
    ReportHudFrame("UiMainFrameFundBanner", "shows " + _centered->ShownText() + " (" + std::to_string(index + 1) +
                                                " of " + std::to_string(_visibleItems.size()) + ")" +
                                                (_centered->IsNew() ? ", new" : ""));
  }
  if (!table) return;
  // Looked up on the table's object at first use and kept; while none is found, the next call
  // looks again.
  if (!_centerOnChild) _centerOnChild = table->sceneObject()->GetComponent<Widgets::CenterOnChild>();
  if (_centerOnChild) _centerOnChild->CenterOn(_centered->transform());
}

void UiMainFrameFundBanner::BannerRoutine() { Carousel().Turn(); }

}  // namespace Zov::Scene::Ui::Content::MainFrame

// The continue pay page, its day entries and its completion popup.
#include "screens/fund/continue/ui_continue_pay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/pool/object_pool.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/image/ui_package_web_image.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_exchange_item.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using DayEntry = UiContinuePayItem;
using ContinuePage = UiContinuePay;
using TargetPopup = UiPopupContinuePayTarget;
using RewardWidget = Zov::Scene::Ui::Content::UiItem;

// Ids of localized texts. Three of them are formats: kTextDay takes the day, kTextPaid the paid
// amount and the amount still needed, kTextRemain RECEIPT_AMOUNT and then MAX_AMOUNT. A change of
// arguments has to match the text.
constexpr int32_t kTextDay = 102284;
constexpr int32_t kTextPaid = 104205;
constexpr int32_t kTextRemain = 104206;
constexpr int32_t kTextClosed = 104207;
constexpr int32_t kTextMove = 101854;
constexpr int32_t kTextReceive = 101552;
constexpr int32_t kTextAchievement = 104204;
constexpr int32_t kTextExchange = 102802;
constexpr int32_t kTextNoExchangeItem = 101113;
constexpr int32_t kTextTargetTitle = 103714;
constexpr int32_t kTextTargetDesc = 104208;
// Used by the completion popup. The day entries open their item popup directly instead.
constexpr const char* kItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

// Runs during static initialization. The constructors of the three types refer to it so that it
// counts as used.
const bool kContinuePayTypes = [] {
  Engine::TemplateTypes::Register<DayEntry>(DayEntry::FullName)
      .Field("labelDay", &DayEntry::labelDay)
      .Field("labelDesc", &DayEntry::labelDesc)
      .Field("scrollview", &DayEntry::scrollview)
      .Field("widgetItem", &DayEntry::widgetItem)
      .Field("table", &DayEntry::table)
      .Field("labelRemain", &DayEntry::labelRemain)
      .Field("buttonMoveOn", &DayEntry::buttonMoveOn)
      .Field("labelMoveOn", &DayEntry::labelMoveOn)
      .Field("buttonMoveOff", &DayEntry::buttonMoveOff)
      .Field("labelMoveOff", &DayEntry::labelMoveOff)
      .Field("buttonMoveReceive", &DayEntry::buttonMoveReceive)
      .Field("labelMoveReceive", &DayEntry::labelMoveReceive);
  Engine::TemplateTypes::Register<ContinuePage>(ContinuePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &ContinuePage::widgetRoot)
      .Field("scrollview", &ContinuePage::scrollview)
      .Field("scrollviewitemDay", &ContinuePage::scrollviewitemDay)
      .Field("buttonExchange", &ContinuePage::buttonExchange)
      .Field("labelExchange", &ContinuePage::labelExchange)
      .Field("packageimageBanner", &ContinuePage::packageimageBanner)
      .Field("buttonInfomation", &ContinuePage::buttonInfomation)
      .Field("labelRemainTime", &ContinuePage::labelRemainTime)
      .Field("buttonAchievement", &ContinuePage::buttonAchievement)
      .Field("spriteAchievementClose", &ContinuePage::spriteAchievementClose)
      .Field("spriteAchievementOpen", &ContinuePage::spriteAchievementOpen)
      .Field("labelAchievement", &ContinuePage::labelAchievement);
  Engine::TemplateTypes::Register<TargetPopup>(TargetPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &TargetPopup::labelTitle)
      .Field("buttonClose", &TargetPopup::buttonClose)
      .Field("buttonMoveOff", &TargetPopup::buttonMoveOff)
      .Field("labelMoveOff", &TargetPopup::labelMoveOff)
      .Field("buttonMoveOn", &TargetPopup::buttonMoveOn)
      .Field("labelMoveOn", &TargetPopup::labelMoveOn)
      .Field("buttonRecieve", &TargetPopup::buttonRecieve)
      .Field("labelRecieve", &TargetPopup::labelRecieve)
      .Field("labelDesc", &TargetPopup::labelDesc)
      .Field("scrollview", &TargetPopup::scrollview)
      .Field("widgetItem", &TargetPopup::widgetItem)
      .Field("table", &TargetPopup::table);
  return true;
}();

template <class C>
void ContinueShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Whole seconds, rounded down. With an end at 100 and a clock at 99.9 this gives 99, so the
// countdown still shows one second.
int64_t ContinueNow() { return Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

void OpenPackageStore() { Zov::Scene::Ui::Content::StoreBM::OpenUiPackageStore("", 0); }

// Every descendant of the name, at any depth.
void ShowNamed(const Engine::Ref<Engine::Transform>& root, const std::string& name, bool shown) {
  // Ends the recursion for a missing root; a node without children ends it through the loop.
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) {
    auto child = root->GetChild(i);
    if (!child) continue;
    // A match does not stop the search: its own children are still visited, so nested nodes of the
    // same name are switched as well.
    if (child->sceneObject()->name() == name) child->sceneObject()->SetActive(shown);
    ShowNamed(child, name, shown);
  }
}

// Gives every reward widget in use back to the pool and takes one per reward
// item, in order, under the table; `onClick` runs with the item's key and count.
void DrawRewardStrip(ContinuePayRewardPool* pool, std::vector<Engine::Ref<RewardWidget>>& inUse,
                     const Engine::Ref<Widgets::Table>& table, const std::vector<P::ContinuePayItem>& items,
                     const std::function<void(int32_t, int32_t)>& onClick) {
  // The old widgets go back first, so the loop below can take the same ones again instead of
  // growing the pool.
  for (const auto& used : inUse) {
    if (used && pool) pool->RestoreToPool(used);
  }
  // Cleared before the pool is tested, so without a pool the strip ends up empty instead of
  // listing stale widgets.
  inUse.clear();
  if (!pool) return;
  for (const auto& reward : items) {
    auto widget = pool->GetReferenceInPool();
    // A widget the pool cannot give costs that one reward its place; the others are still drawn.
    if (!widget) continue;
    auto t = widget->transform();
    // A reused widget is normally under the table already, so it is moved, and its scale set back
    // to 1, only when the parent differs.
    if (table && t->parent() != table->transform()) {
      t->SetParent(table->transform(), false);
      t->localScale({1, 1, 1});
    }
    widget->sceneObject()->SetActive(true);
    // Widgets can leave the pool in any order; moving each to the end makes the strip follow the
    // order of the items.
    t->SetAsLastSibling();
    // Switched both ways, on and off, because a pooled widget may still show the effects of the
    // reward it carried before.
    ShowNamed(t, "widget:fx_inner", reward.ACCENT == 1);
    ShowNamed(t, "widget:fx_outer", reward.ACCENT == 1);
    // Key and amount are copied for the tap handler, which can run long after the caller's item
    // list has changed.
    const int32_t key = reward.ITEM_ID;
    const int32_t amount = reward.AMOUNT;
    widget->SetCount(key, amount);
    widget->OnClickAction([onClick, key, amount](int32_t) { onClick(key, amount); });
    inUse.push_back(widget);
  }
}

void ResetStrip(const Engine::Ref<Widgets::Table>& table, const Engine::Ref<Widgets::ScrollView>& strip) {
  // The table is arranged first, so the scroll position is reset against the new layout and not
  // the old one.
  if (table) table->Reposition();
  if (strip) strip->ResetPosition();
}

}  // namespace

// The gold still to be paid for the next payout. With PAID_GOLD 100, MAX_AMOUNT 5, RECEIPT_AMOUNT
// 2 and RECORD_PAID_GOLD 30 there are 5 - 2 + 1 = 4 payouts, so 400 - 30 = 370 is needed.
int64_t ContinuePayNeed(const P::ContinuePayMission& mission) {
  // 64 bits: credits per payout times payouts passes 2^31 for a large run,
  // and the server's numbers at their ends are held, not wrapped.
  namespace N = Zov::Number;
  // The added 1 makes the count start at one: MAX_AMOUNT 5 with RECEIPT_AMOUNT 5 gives 1, and each
  // step RECEIPT_AMOUNT falls raises the total by one more PAID_GOLD.
  const int64_t payouts = N::Add(N::Subtract(mission.MAX_AMOUNT, mission.RECEIPT_AMOUNT), 1);
  const int64_t need = N::Subtract(N::Multiply(mission.PAID_GOLD, payouts), mission.RECORD_PAID_GOLD);
  // A record above the total gives 0, not a negative amount: 400 needed and 500 paid shows 0.
  return std::max<int64_t>(0, need);
}

// ---- day ----

DayEntry::UiContinuePayItem() { (void)kContinuePayTypes; }
// The pool, the widgets in use and the set-up flag are not copied, so each entry builds its own
// pool and does not hand out another entry's widgets.
DayEntry::UiContinuePayItem(const UiContinuePayItem& other)
    : IScrollViewItem(other), labelDay(other.labelDay), labelDesc(other.labelDesc), labelRemain(other.labelRemain),
      labelMoveOn(other.labelMoveOn), labelMoveOff(other.labelMoveOff), labelMoveReceive(other.labelMoveReceive),
      scrollview(other.scrollview), widgetItem(other.widgetItem), table(other.table), buttonMoveOn(other.buttonMoveOn),
      buttonMoveOff(other.buttonMoveOff), buttonMoveReceive(other.buttonMoveReceive) {}

// A clone of the day template sets itself up on its first drawing: the pool,
// its fixed captions and the way to the package store.
void DayEntry::SetUp() {
  if (_setUp) return;
  _setUp = true;
  // The pool belongs to this entry and is built on its reward template, which is hidden at the end
  // of the set-up; DrawRewardStrip activates each widget it takes.
  _item = std::make_shared<ContinuePayRewardPool>(widgetItem);
  X::SetLocalized(labelMoveOn, kTextMove);
  X::SetLocalized(labelMoveOff, kTextMove);
  X::SetLocalized(labelMoveReceive, kTextReceive);
  // Only the active move button leads to the store. Its counterpart buttonMoveOff gets a caption
  // but no action.
  X::SetClickEvent(buttonMoveOn, [] { OpenPackageStore(); });
  ContinueShow(widgetItem, false);
}

// The list reuses entries for different days, so each branch below writes the description and all
// three buttons; a new state has to do the same or the last day shows through.
void DayEntry::SetContent(const P::ContinuePayMission& mission, int32_t eventId) {
  SetUp();
  _eventId = eventId;
  X::SetText(labelDay, Zov::Text::Format(ToLocalize(kTextDay), mission.DAY));
  X::SetText(labelRemain, Zov::Text::Format(ToLocalize(kTextRemain), mission.RECEIPT_AMOUNT, mission.MAX_AMOUNT));
  const std::string paid = Zov::Text::Format(ToLocalize(kTextPaid), X::ToNumberWithComma(int64_t{mission.RECORD_PAID_GOLD}),
                                             X::ToNumberWithComma(ContinuePayNeed(mission)));
  switch (mission.STATE) {
    // Not yet collectable. With RECEIPT_AMOUNT at 0 the inactive move button shows, otherwise the
    // one that opens the store.
    case 0:
      X::SetText(labelDesc, paid);
      ContinueShow(buttonMoveOff, mission.RECEIPT_AMOUNT == 0);
      ContinueShow(buttonMoveOn, mission.RECEIPT_AMOUNT != 0);
      ContinueShow(buttonMoveReceive, false);
      break;
    // Collectable: the receive button replaces both move buttons.
    case 1: {
      X::SetText(labelDesc, paid);
      ContinueShow(buttonMoveOff, false);
      ContinueShow(buttonMoveOn, false);
      ContinueShow(buttonMoveReceive, true);
      // Day and event id are copied because the mission is a reference into the page's product,
      // which the next Draw overwrites.
      const int32_t day = mission.DAY;
      const int32_t id = eventId;
      // Set at each drawing, so a reused entry claims the day it shows now and not the one it was
      // first made for.
      X::SetClickEvent(buttonMoveReceive, [day, id] {
        // A refresh chain of the data store (the marks, then the list): it
        // finishes whatever the player opens or closes meanwhile.
        Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
            std::make_shared<W::FundcenterContinuePayReceive>(day),
            [id](W::FundcenterContinuePayReceive& call) {
              // After a failed claim nothing is requested and the button stays, so the player can
              // try again.
              if (!call.IsSuccess()) return;
              Net::Web::Manager::Send(std::make_shared<W::FundCenterReward>(), LockType::Delayed);
              // The page listens for this list and redraws, which is how the entry leaves its
              // collectable state; the callback does not touch the entry.
              Net::Web::Manager::Send(std::make_shared<W::FundCenterContinuePayList>(id), LockType::Delayed);
            },
            nullptr, nullptr, LockType::Delayed);
      });
      break;
    }
    // Both states look the same to the player: a closed text and the inactive move button.
    case 2:
    case 3:
      X::SetLocalized(labelDesc, kTextClosed);
      ContinueShow(buttonMoveOff, true);
      ContinueShow(buttonMoveOn, false);
      ContinueShow(buttonMoveReceive, false);
      break;
    default:
      // A state this client does not know: the entry comes from the list's
      // pool, and the collect button of the day it showed before must not
      // stay on offer.
      X::SetText(labelDesc, "");
      ContinueShow(buttonMoveOff, false);
      ContinueShow(buttonMoveOn, false);
      ContinueShow(buttonMoveReceive, false);
      break;
  }
  // The tap opens the item popup with the key and amount held by the widget's handler, so it needs
  // nothing from this entry.
  DrawRewardStrip(_item.get(), _itemList, table, mission.ITEM, [](int32_t key, int32_t amount) {
    if (auto info = UI_::OpenPopUp<Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupItemInfo>()) {
      info->SetContents(key, amount);
    }
  });
  StartCoroutine(LayOutStrip());
}

Engine::Routine DayEntry::LayOutStrip() {
  // The strip is arranged one frame after its widgets were switched on, not within the same call
  // that placed them.
  co_await Engine::WaitForNextFrame{};
  ResetStrip(table, scrollview);
}

void DayEntry::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  for (auto* ref : {&labelDay, &labelDesc, &labelRemain, &labelMoveOn, &labelMoveOff, &labelMoveReceive}) v(*ref);
  v(scrollview);
  v(widgetItem);
  v(table);
  for (auto* ref : {&buttonMoveOn, &buttonMoveOff, &buttonMoveReceive}) v(*ref);
  // Adds the widgets now in the strip; the list changes with each drawing.
  for (auto& used : _itemList) v(used);
}

// ---- page ----

ContinuePage::UiContinuePay() { (void)kContinuePayTypes; }
ContinuePage::UiContinuePay(const UiContinuePay& other)
    : UiPageForZov(other), IScrollViewController(other), widgetRoot(other.widgetRoot), scrollview(other.scrollview),
      scrollviewitemDay(other.scrollviewitemDay), buttonExchange(other.buttonExchange),
      buttonInfomation(other.buttonInfomation), buttonAchievement(other.buttonAchievement),
      labelExchange(other.labelExchange), labelRemainTime(other.labelRemainTime),
      labelAchievement(other.labelAchievement), packageimageBanner(other.packageimageBanner),
      spriteAchievementClose(other.spriteAchievementClose), spriteAchievementOpen(other.spriteAchievementOpen) {}
// Ends the subscription and the timer with the page, even if OnClose did not run before.
ContinuePage::~UiContinuePay() { StopCountdown(); }

void ContinuePage::InitializePage() {
  UiPageForZov::InitializePage();
  ContinueShow(widgetRoot, false);
  // The flag keeps the list from being initialized twice if the page is initialized again.
  if (scrollview && !_listBound) {
    // Makes this page the list's controller: OnBuildScrollViewData tells it how many entries there
    // are and OnUpdateScrollViewInstance fills each one.
    scrollview->Initialize(this);
    _listBound = true;
  }
  X::SetLocalized(labelAchievement, kTextAchievement);
  X::SetLocalized(labelExchange, kTextExchange);
  Engine::Ref<ContinuePage> self(this);
  // Draw reads the list from the data store, so the event only serves as a signal.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OnFundCenterContinuePayList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Draw(); }, EventBind::WakeUpAndSleep);
  X::SetClickEvent(buttonInfomation, [self] {
    // Before the first Draw with data _product holds defaults, so the tap is ignored. Afterwards
    // the text is read at the tap and belongs to the product drawn last.
    if (!self || !self->_hasProduct) return;
    Zov::UI::OpenMessageBoxOk(
        "", Zov::Utility::TextParser::TextParser::ParseParam(self->_product.DETAIL, nullptr, false).Text, nullptr);
  });
  X::SetClickEvent(buttonAchievement, [self] {
    if (!self || !self->_hasProduct) return;
    if (auto popup = UI_::OpenPopUp<TargetPopup>()) {
      // The popup gets the state as of the last Draw and does not ask the server for it.
      popup->SetContent(self->_product.COMPLETE_STATE, self->_product.COMPLETE_REWARD);
    }
  });
  // The grey exchange button still takes a tap: it says why it cannot exchange.
  if (buttonExchange && buttonExchange->grayScaler) buttonExchange->grayScaler->MakeList();
  X::SetClickEvent(buttonExchange, [self] { if (self) self->OnClickExchange(); });
  // The day entry is a template for the list and must not show as a day itself.
  ContinueShow(scrollviewitemDay, false);
}

// The id has to be stored before the request, which reads it from the member. The page fills when
// the list event arrives.
void ContinuePage::SetContent(int32_t eventId) {
  _eventId = eventId;
  RequestList();
}

void ContinuePage::RequestList() {
  Net::Web::Manager::Send(std::make_shared<W::FundCenterContinuePayList>(_eventId), LockType::Delayed);
}

// Back on top (the completion popup closed, say): the counts may have moved.
void ContinuePage::OnTop() {
  UiPageForZov::OnTop();
  // Coming on top can happen before SetContent; with no event id yet there is nothing to ask for.
  if (_eventId != 0) RequestList();
}

void ContinuePage::OnClose() {
  StopCountdown();
  // Makes the next opening start at the front of the list again.
  _listDrawn = false;
  UiPageForZov::OnClose();
}

// Can be called repeatedly and without a running timer: Draw, OnClose and the destructor all use
// it. The subscription goes first, so stopping the timer cannot reach ShowRemaining.
void ContinuePage::StopCountdown() {
  _cancelable.Dispose();
  _cancelable = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void ContinuePage::ShowRemaining() {
  // After END_TIME the difference turns negative and is held at 0, so the label stays at zero.
  const int64_t left = std::max<int64_t>(0, int64_t{_product.END_TIME} - ContinueNow());
  X::SetText(labelRemainTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(left)));
}

void ContinuePage::Draw() {
  ContinueShow(widgetRoot, true);
  auto target = Zov::Data::Manager::FundCenter::ContinuePayList();
  const auto* product = target ? target->GetFundProduct() : nullptr;
  // Without a product the page keeps the one it drew before, if any, and leaves its other parts
  // alone.
  if (!product) return;
  // A copy, because the list callbacks and the tap handlers read the product after this method has
  // returned.
  _product = *product;
  _hasProduct = true;
  if (packageimageBanner) packageimageBanner->MainName(_product.BANNER);
  // Must come before the new timer is made: each refresh runs Draw again, and the label would
  // otherwise be updated by several timers.
  StopCountdown();
  _timer = Vantel::Utility::Timer::CreateFromSeconds(int64_t{_product.START_TIME}, int64_t{_product.END_TIME},
                                                     int64_t{0});
  Engine::Ref<ContinuePage> self(this);
  if (_timer) {
    _cancelable = _timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
      if (self) self->ShowRemaining();
    });
    _timer->Start();
  }
  // Shows the time at once instead of waiting for the first tick, and also when no timer was
  // created.
  ShowRemaining();
  if (_product.COMPLETE_STATE == 0) {
    ContinueShow(spriteAchievementClose, true);
    ContinueShow(spriteAchievementOpen, false);
  } else if (_product.COMPLETE_STATE == 1 || _product.COMPLETE_STATE == 2) {
    ContinueShow(spriteAchievementClose, false);
    ContinueShow(spriteAchievementOpen, true);
  }
  if (buttonExchange) {
    // Grey when the exchange item is not in the inventory. This only sets the look;
    // OnClickExchange makes its own check.
    buttonExchange->SetGrayScaler(!Zov::Data::Manager::Common::GetItemFromInventory(_product.EXCHANGE_ITEM));
  }
  // The first drawing after opening starts at the front. Later ones, after a claim or when a popup
  // closes, pass None so the refresh does not send the player back to the first day.
  if (scrollview) scrollview->BuildAndRefresh(_listDrawn ? Location::None : Location::Front);
  _listDrawn = true;
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void ContinuePage::OnClickExchange() {
  if (!_hasProduct) return;
  // Looked up again at the tap, because the inventory may have changed since the button was last
  // coloured.
  if (!Zov::Data::Manager::Common::GetItemFromInventory(_product.EXCHANGE_ITEM)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoExchangeItem));
    return;
  }
  if (auto popup = UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupExchangeItem>()) {
    popup->Set(_product.EXCHANGE_ITEM);
  }
}

void ContinuePage::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemDay) return;
  // One entry per mission, all from the same template, so entry i of the list stands for mission
  // i.
  for (size_t i = 0; i < _product.MISSION.size(); ++i) buildMeta.push_back(scrollviewitemDay);
}

void ContinuePage::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto day = item.As<DayEntry>();
  // Skips an item of another type and an index outside the current missions, which protects the
  // element access below.
  if (!day || index < 0 || index >= static_cast<int>(_product.MISSION.size())) return;
  day->SetContent(_product.MISSION[static_cast<size_t>(index)], _eventId);
  // Filling an entry can bring new reward widgets into the page, so the depths are adjusted after
  // it and not once for the whole list.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void ContinuePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot);
  v(scrollview);
  v(scrollviewitemDay);
  for (auto* ref : {&buttonExchange, &buttonInfomation, &buttonAchievement}) v(*ref);
  for (auto* ref : {&labelExchange, &labelRemainTime, &labelAchievement}) v(*ref);
  v(packageimageBanner);
  v(spriteAchievementClose);
  v(spriteAchievementOpen);
}

// ---- completion popup ----

TargetPopup::UiPopupContinuePayTarget() { (void)kContinuePayTypes; }
TargetPopup::UiPopupContinuePayTarget(const UiPopupContinuePayTarget& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelMoveOff(other.labelMoveOff),
      labelMoveOn(other.labelMoveOn), labelRecieve(other.labelRecieve), labelDesc(other.labelDesc),
      buttonClose(other.buttonClose), buttonMoveOff(other.buttonMoveOff), buttonMoveOn(other.buttonMoveOn),
      buttonRecieve(other.buttonRecieve), scrollview(other.scrollview), widgetItem(other.widgetItem),
      table(other.table) {}

void TargetPopup::InitializePage() {
  PopupContent::InitializePage();
  // The popup's own pool, built here since the popup is initialized as a page; a day entry, being
  // a clone, does this on its first drawing.
  _item = std::make_shared<ContinuePayRewardPool>(widgetItem);
  X::SetLocalized(labelTitle, kTextTargetTitle);
  X::SetLocalized(labelDesc, kTextTargetDesc);
  X::SetLocalized(labelMoveOff, kTextMove);
  X::SetLocalized(labelMoveOn, kTextMove);
  X::SetLocalized(labelRecieve, kTextReceive);
  Engine::Ref<TargetPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // The reward template stays hidden; only widgets taken from the pool are shown.
  ContinueShow(widgetItem, false);
}

// Compares references, so pass one of the popup's three buttons: that one shows and the other two
// are hidden.
void TargetPopup::ShowOnly(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  for (auto* b : {&buttonMoveOff, &buttonMoveOn, &buttonRecieve}) ContinueShow(*b, *b == button);
}

// Picks one button from the state, binds its action, then fills the reward strip. Actions are
// cleared before the state is looked at, so each opening starts without the earlier ones.
void TargetPopup::SetContent(int32_t state, const std::vector<P::ContinuePayItem>& rewardItems) {
  // A pooled popup must not keep the last opening's actions.
  X::SetClickEvent(buttonMoveOn, [] {});
  X::SetClickEvent(buttonRecieve, [] {});
  Engine::Ref<TargetPopup> self(this);
  // State 2 has nothing left to do: the inactive button shows and no action is bound.
  if (state == 2) {
    ShowOnly(buttonMoveOff);
  } else if (state == 1) {
    ShowOnly(buttonRecieve);
    X::SetClickEvent(buttonRecieve, [self] {
      // Unlike the claim of a day, this request is tied to the popup itself, because its reply
      // changes the popup's buttons.
      Zov::Scene::Ui::SendFor(self,
          std::make_shared<W::FundcenterContinuePayComplete>(),
          [self](W::FundcenterContinuePayComplete& call) {
            // The popup moves to its finished look on its own, without a new SetContent. The page
            // behind it reads the list again when it is back on top.
            if (call.IsSuccess() && self) self->ShowOnly(self->buttonMoveOff);
          },
          nullptr, nullptr, LockType::Delayed);
    });
  } else if (state == 0) {
    ShowOnly(buttonMoveOn);
    X::SetClickEvent(buttonMoveOn, [self] {
      // The popup closes before the store opens, so it does not stay open behind it.
      if (self) self->Close();
      OpenPackageStore();
    });
  }
  // Here a tap goes through the shortcut node, which takes key and amount as text.
  DrawRewardStrip(_item.get(), _itemList, table, rewardItems, [](int32_t key, int32_t amount) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kItemInfoNode),
                  std::vector<std::string>{std::to_string(key), std::to_string(amount)});
  });
  // Depths are adjusted after the strip is filled, so the widgets just placed are included.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
  StartCoroutine(LayOutStrip());
}

Engine::Routine TargetPopup::LayOutStrip() {
  // As in the day entry, the layout waits for the next frame after the widgets were placed.
  co_await Engine::WaitForNextFrame{};
  ResetStrip(table, scrollview);
}

void TargetPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelMoveOff, &labelMoveOn, &labelRecieve, &labelDesc}) v(*ref);
  for (auto* ref : {&buttonClose, &buttonMoveOff, &buttonMoveOn, &buttonRecieve}) v(*ref);
  v(scrollview);
  v(widgetItem);
  v(table);
  for (auto& used : _itemList) v(used);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::ContinuePay

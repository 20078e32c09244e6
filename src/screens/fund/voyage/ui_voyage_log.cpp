// The voyage log page, its reward tab and a reward slot.
#include "screens/fund/voyage/ui_voyage_log.h"

#include "core/number/number.h"
#include "screens/fund/voyage/ui_voyage_log_mission.h"
#include "screens/fund/voyage/ui_voyage_log_popups.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <typeindex>
#include <string>

#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/records/fund_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace VoyageW = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using VoyageLocation = DevKit_::ScrollView_::ElementScrollView::Location;
using VoyageLock = Zov::Net::Web::Manager::LockType;
using VoyageList = Zov::Data::Target::OnFundCenterVoyageLogList;

// Shortcut node that a slot's item runs when a tap has nothing to claim. It receives two strings,
// the item id and then the count.
constexpr const char* kVoyageItemInfoNode = "Zov.Shortcut.Node.OpenUiPopupPackageItemInfo";

// The lambda runs once during static initialization, and its result only carries that side effect.
// The slot's constructor names the constant, so it counts as used. A member wired by a template
// needs its string and its pointer here to stay in step.
const bool kVoyageLogTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<FrameVoyageLogRewardsItem>(FrameVoyageLogRewardsItem::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("itemNormal", &FrameVoyageLogRewardsItem::itemNormal)
      .Field("itemSpecial", &FrameVoyageLogRewardsItem::itemSpecial)
      .Field("widgetNormalNone", &FrameVoyageLogRewardsItem::widgetNormalNone)
      .Field("widgetNormalLock", &FrameVoyageLogRewardsItem::widgetNormalLock)
      .Field("widgetNormalOpen", &FrameVoyageLogRewardsItem::widgetNormalOpen)
      .Field("widgetNormalReceived", &FrameVoyageLogRewardsItem::widgetNormalReceived)
      .Field("widgetSpecialNone", &FrameVoyageLogRewardsItem::widgetSpecialNone)
      .Field("widgetSpecialLock", &FrameVoyageLogRewardsItem::widgetSpecialLock)
      .Field("widgetSpecialOpen", &FrameVoyageLogRewardsItem::widgetSpecialOpen)
      .Field("widgetSpecialReceived", &FrameVoyageLogRewardsItem::widgetSpecialReceived)
      .Field("labelLevel", &FrameVoyageLogRewardsItem::labelLevel)
      .Field("labelLevelLock", &FrameVoyageLogRewardsItem::labelLevelLock);
  TemplateTypes::Register<FrameVoyageLogRewards>(FrameVoyageLogRewards::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonNormal", &FrameVoyageLogRewards::buttonNormal)
      .Field("buttonPremium", &FrameVoyageLogRewards::buttonPremium)
      .Field("buttonBuyPremium", &FrameVoyageLogRewards::buttonBuyPremium)
      .Field("buttonReceiveAll", &FrameVoyageLogRewards::buttonReceiveAll)
      .Field("labelNormal", &FrameVoyageLogRewards::labelNormal)
      .Field("labelPremium", &FrameVoyageLogRewards::labelPremium)
      .Field("labelBuyPremiumPrice", &FrameVoyageLogRewards::labelBuyPremiumPrice)
      .Field("labelReceiveAll", &FrameVoyageLogRewards::labelReceiveAll)
      .Field("widgetComplete", &FrameVoyageLogRewards::widgetComplete)
      .Field("widgetEffectPanel", &FrameVoyageLogRewards::widgetEffectPanel)
      .Field("widgetEffectBack", &FrameVoyageLogRewards::widgetEffectBack)
      .Field("widgetEffectFront", &FrameVoyageLogRewards::widgetEffectFront)
      .Field("widgetBottom", &FrameVoyageLogRewards::widgetBottom)
      .Field("widgetList", &FrameVoyageLogRewards::widgetList)
      .Field("scrollview", &FrameVoyageLogRewards::scrollview)
      .Field("scrollviewItem", &FrameVoyageLogRewards::scrollviewItem);
  TemplateTypes::Register<UiVoyageLog>(UiVoyageLog::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("widgetRoot", &UiVoyageLog::widgetRoot)
      .Field("buttonInfo", &UiVoyageLog::buttonInfo)
      .Field("buttonLevelBuy", &UiVoyageLog::buttonLevelBuy)
      .Field("labelTime", &UiVoyageLog::labelTime)
      .Field("labelLevelCaption", &UiVoyageLog::labelLevelCaption)
      .Field("labelLevel", &UiVoyageLog::labelLevel)
      .Field("labelExp", &UiVoyageLog::labelExp)
      .Field("progressbarExp", &UiVoyageLog::progressbarExp)
      .Field("toggleGroupTab", &UiVoyageLog::toggleGroupTab)
      .Field("labelRewardTab", &UiVoyageLog::labelRewardTab)
      .Field("labelMissionTab", &UiVoyageLog::labelMissionTab)
      .Field("widgetNew", &UiVoyageLog::widgetNew);
  return true;
}();

// Does nothing for an empty reference, so callers can pass widgets that the template leaves
// unwired. It switches the whole scene object, not just the one component.
template <class W_>
void VoyageShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Whole seconds of the synchronized clock, rounded down. Refresh compares the result with
// END_DATE, so both must be in the same unit.
int64_t VoyageNow() { return Zov::Number::FloorToInt64(Vantel::Utility::Timer::SynchronizedSecond()); }

// Entries without a table row are skipped, so a non-null result has a tableItem that callers can
// dereference. The pointer leads into the caller's vector and is valid only until that vector
// changes.
const VoyageRewardData* VoyageEntryOf(const std::vector<VoyageRewardData>& rewards, int32_t key) {
  for (const auto& entry : rewards) {
    if (entry.tableItem && entry.tableItem->KEY == key) return &entry;
  }
  return nullptr;
}

bool VoyageListed(const std::vector<int32_t>& keys, int32_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The season list again, then the fund centre's reward marks.
void VoyageRelist(int32_t eventId) {
  // Neither request gets a callback here. Redrawing is left to the VoyageList event, which the
  // page and the reward tab each bind to their own Refresh.
  Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundCenterVoyageLogList>(eventId), VoyageLock::Delayed);
  Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundCenterReward>(), VoyageLock::None);
}

}  // namespace

// ---- the reward rules ----

RewardState VoyageNormalRewardState(const VoyageSeason& season, const std::vector<VoyageRewardData>& rewards,
                                    int32_t key) {
  // An unknown key gives the same answer as a row not yet reached, so a slot shows it locked and a
  // tap on it claims nothing.
  const auto* entry = VoyageEntryOf(rewards, key);
  if (!entry) return RewardState::processing;
  const auto& row = *entry->tableItem;
  // The last reward is judged by experience instead of level, and it returns before the claimed
  // list is read, so it is never reported complete. With a row EXP of 500, a season at 499 is
  // processing and one at 500 is ready, even if the key is listed as claimed.
  if (entry->isLastReward) return season.EXP >= row.EXP ? RewardState::readyToReward : RewardState::processing;
  // The claimed list is tested before the level. The other way round, a claimed row would turn
  // ready again, since the season's level still meets it.
  if (VoyageListed(season.REWARD, key)) return RewardState::complete;
  return season.LEVEL >= row.LEVEL ? RewardState::readyToReward : RewardState::processing;
}

// Follows the rules of the normal side, but reads claimed keys from REWARD_PREMIUM, so each side
// of a row is claimed separately.
RewardState VoyageSpecialRewardState(const VoyageSeason& season, const std::vector<VoyageRewardData>& rewards,
                                     int32_t key) {
  const auto* entry = VoyageEntryOf(rewards, key);
  if (!entry) return RewardState::processing;
  // Without premium every row on this side stays processing, including the last reward, whatever
  // the level or experience.
  if (season.PREMIUM == 0) return RewardState::processing;
  const auto& row = *entry->tableItem;
  if (entry->isLastReward) return season.EXP >= row.EXP ? RewardState::readyToReward : RewardState::processing;
  if (!VoyageListed(season.REWARD_PREMIUM, key)) {
    return season.LEVEL >= row.LEVEL ? RewardState::readyToReward : RewardState::processing;
  }
  return RewardState::complete;
}

// ---- slot ----

FrameVoyageLogRewardsItem::FrameVoyageLogRewardsItem() { (void)kVoyageLogTypes; }
FrameVoyageLogRewardsItem::FrameVoyageLogRewardsItem(const FrameVoyageLogRewardsItem& other)
    : IScrollViewItem(other), itemNormal(other.itemNormal), itemSpecial(other.itemSpecial),
      widgetNormalNone(other.widgetNormalNone), widgetNormalLock(other.widgetNormalLock),
      widgetNormalOpen(other.widgetNormalOpen), widgetNormalReceived(other.widgetNormalReceived),
      widgetSpecialNone(other.widgetSpecialNone), widgetSpecialLock(other.widgetSpecialLock),
      widgetSpecialOpen(other.widgetSpecialOpen), widgetSpecialReceived(other.widgetSpecialReceived),
      labelLevel(other.labelLevel), labelLevelLock(other.labelLevelLock) {}
FrameVoyageLogRewardsItem::~FrameVoyageLogRewardsItem() = default;

// Fills both halves of a row through the same loop, then the level label. Slots are reused while
// scrolling, so whatever an earlier row may have changed must be set again here.
void FrameVoyageLogRewardsItem::Set(int32_t key, int32_t normal, int32_t special, int32_t level,
                                    RewardState normalState, RewardState premiumState, bool shouldRecieve,
                                    bool isLastReward, OnRecieveHandler OnRecieve) {
  struct Side {
    Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;
    Engine::Ref<Widgets::Widget> none, lock, open, received;
    // A group of 0 means the row has no reward on this side.
    int32_t group;
    RewardState state;
    bool premium;
  };
  const Side sides[] = {
      {itemNormal, widgetNormalNone, widgetNormalLock, widgetNormalOpen, widgetNormalReceived, normal, normalState,
       false},
      {itemSpecial, widgetSpecialNone, widgetSpecialLock, widgetSpecialOpen, widgetSpecialReceived, special,
       premiumState, true},
  };
  for (const auto& side : sides) {
    // All four state widgets are hidden first, because the slot may still show the state of
    // another row. One of them is switched on again below.
    for (const auto* w : {&side.none, &side.lock, &side.open, &side.received}) VoyageShow(*w, false);
    VoyageShow(side.item, side.group != 0);
    // Without a reward group there is nothing to look up or claim: the item stays hidden and the
    // "none" widget stands in its place.
    if (side.group == 0) {
      VoyageShow(side.none, true);
      continue;
    }
    const auto items = Zov::Table::Manager::item_group_reward.GetRewardItems(side.group);
    int32_t itemKey = 0;
    int64_t count = 0;
    // Only the first item of the group is shown. For an empty group the id and count stay 0, and
    // `found` below keeps the tap from opening item details for id 0.
    if (!items.empty() && side.item) {
      itemKey = items.front().Id;
      count = items.front().Count;
      side.item->SetCount(itemKey, count);
    }
    switch (side.state) {
      case RewardState::complete: VoyageShow(side.received, true); break;
      case RewardState::readyToReward: VoyageShow(side.open, true); break;
      // Processing, and any other state that is neither complete nor ready, shows the lock.
      default: VoyageShow(side.lock, true); break;
    }
    if (!side.item) continue;
    // Every fill binds the click anew: a reused slot never claims for the
    // row it showed before.
    const RewardState state = side.state;
    const bool premium = side.premium;
    const bool found = !items.empty();
    // Everything is captured by value because the handler runs long after this loop's locals are
    // gone. A ready side claims its reward; a locked or received side opens the item's details
    // instead.
    side.item->OnClickAction([key, premium, isLastReward, state, OnRecieve, itemKey, count, found](int32_t) {
      if (state == RewardState::readyToReward) {
        if (OnRecieve) OnRecieve(key, premium, isLastReward);
        return;
      }
      if (!found) return;
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kVoyageItemInfoNode),
                    std::vector<std::string>{std::to_string(itemKey), std::to_string(count)});
    });
  }
  // Both labels get the same text and only one is shown. The choice rests on shouldRecieve, which
  // the reward tab derives from the level alone: for a level 12 row, season level 11 shows
  // labelLevelLock and level 12 shows labelLevel, whether or not the reward was claimed.
  const std::string text = Zov::Text::Format(ToLocalize(isLastReward ? 103220 : 103219), level);
  X::SetText(labelLevel, text);
  X::SetText(labelLevelLock, text);
  VoyageShow(labelLevel, shouldRecieve);
  VoyageShow(labelLevelLock, !shouldRecieve);
}

// A reference field added to this class belongs here and in the copy constructor too, and in the
// type registration if the template wires it.
void FrameVoyageLogRewardsItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(itemNormal), v(itemSpecial);
  v(widgetNormalNone), v(widgetNormalLock), v(widgetNormalOpen), v(widgetNormalReceived);
  v(widgetSpecialNone), v(widgetSpecialLock), v(widgetSpecialOpen), v(widgetSpecialReceived);
  v(labelLevel), v(labelLevelLock);
}

// ---- reward tab ----

FrameVoyageLogRewards::FrameVoyageLogRewards() = default;
// Copies the base parts and the wired references. The set-up flag, season, rewards and measured
// bottom anchor are left out: handlers capture the frame they were bound for, so a copy must run
// its own SetUp.
FrameVoyageLogRewards::FrameVoyageLogRewards(const FrameVoyageLogRewards& other)
    : UiFrame(other), IScrollViewController(other), buttonNormal(other.buttonNormal),
      buttonPremium(other.buttonPremium), buttonBuyPremium(other.buttonBuyPremium),
      buttonReceiveAll(other.buttonReceiveAll), labelNormal(other.labelNormal), labelPremium(other.labelPremium),
      labelBuyPremiumPrice(other.labelBuyPremiumPrice), labelReceiveAll(other.labelReceiveAll),
      widgetComplete(other.widgetComplete), widgetEffectPanel(other.widgetEffectPanel),
      widgetEffectBack(other.widgetEffectBack), widgetEffectFront(other.widgetEffectFront),
      widgetBottom(other.widgetBottom), widgetList(other.widgetList), scrollview(other.scrollview),
      scrollviewItem(other.scrollviewItem) {}
FrameVoyageLogRewards::~FrameVoyageLogRewards() = default;

void FrameVoyageLogRewards::Awake() {
  UiFrame::Awake();
  SetUp();
}

void FrameVoyageLogRewards::SetUp() {
  // Awake, SetContent and Refresh all call this, so whichever comes first does the wiring. A
  // second pass would bind the list event again and refresh the tab twice for one change.
  if (_setUp) return;
  _setUp = true;
  // Makes this frame the scroll view's controller, which leads to OnBuildScrollViewData and
  // OnUpdateScrollViewInstance below. It has to happen before Refresh builds the list.
  if (scrollview) scrollview->Initialize(this);
  Engine::Ref<FrameVoyageLogRewards> self(this);
  X::SetClickEvent(buttonReceiveAll, [self] {
    if (self) self->ReceiveAll();
  });
  X::SetClickEvent(buttonBuyPremium, [self] {
    if (self) self->BuyPremium();
  });
  // One loop wires both side buttons. The season is looked up at the tap, not at binding, so the
  // popup gets the group of the latest Refresh, and a tap without a season does nothing.
  for (const bool premium : {false, true}) {
    X::SetClickEvent(premium ? buttonPremium : buttonNormal, [self, premium] {
      if (!self || !self->_hasSeason) return;
      if (auto popup = Zov::UI_::OpenPopUp<UiPopupVoyageLevel>()) popup->SetContent(self->_season.GROUP, premium);
    });
  }
  EventHandlerExtensions::BindEvent<VoyageList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
  X::SetText(labelNormal, ToLocalize(104446));
  X::SetText(labelPremium, ToLocalize(104447));
  X::SetText(labelReceiveAll, ToLocalize(104448));
  // This object is the pattern for the rows, not a row itself, so it is kept out of sight.
  VoyageShow(scrollviewItem, false);
}

// Sends no request: it draws what the data store already holds. The page opens this tab after the
// season list has been answered, and the event id is kept for later claims and purchases.
void FrameVoyageLogRewards::SetContent(int32_t eventId) {
  SetUp();
  _eventId = eventId;
  Refresh();
}

void FrameVoyageLogRewards::Refresh() {
  SetUp();
  // The list may be missing, and a list may have no season. Both cases are handled below by
  // clearing the tab instead of leaving old content on it.
  auto list = Zov::Data::Manager::FundCenter::VoyageLogList();
  const auto* season = list ? list->GetFundCenterVoyageLog() : nullptr;
  _rewards = list ? list->GetMissionReward() : std::vector<VoyageRewardData>{};
  // Rows the table lacks never reach a slot.
  std::erase_if(_rewards, [](const VoyageRewardData& entry) { return entry.tableItem == nullptr; });
  _hasSeason = season != nullptr;
  // The season is copied, so the click handlers and reward rules keep working from one snapshot
  // until the next Refresh. _hasSeason tells a real season from the blank one.
  _season = season ? *season : VoyageSeason{};
  X::SetText(labelBuyPremiumPrice,
             season ? Zov::Scene::Ui::Content::StoreBM::GetPurchasePriceStringByCulture(season->PRODUCT_KEY) : "");
  // The purchase is offered only while there is a season and its premium has not been bought.
  VoyageShow(buttonBuyPremium, season && season->PREMIUM == 0);
  const bool hasReward = list && list->HasReward();
  VoyageShow(widgetBottom, hasReward);
  if (widgetList) {
    // The template's own bottom anchor is read once, before the first change, and later offsets
    // start from it. With an anchor of 10 and a bar 90 high, each refresh gives 100, and 10 once
    // the bar is gone; reading the changed value again would give 190 on the second refresh.
    if (!_listBottomRead) {
      _listBottom = widgetList->bottomAnchor.absolute;
      _listBottomRead = true;
    }
    widgetList->bottomAnchor.absolute = _listBottom + (hasReward && widgetBottom ? widgetBottom->height() : 0);
    widgetList->UpdateAnchors();
    // The list's clip follows its widget at once.
    if (scrollview) scrollview->ResizeScrollView();
  }
  // The level that switches the effects on comes from the game configuration, and all four effect
  // widgets follow it together.
  const int32_t effectLevel = Zov::Table::Manager::game_config.GetInt(kEffectLevelKey);
  const bool effects = season && season->LEVEL >= effectLevel;
  for (const auto* w : {&widgetComplete, &widgetEffectPanel, &widgetEffectBack, &widgetEffectFront}) {
    VoyageShow(*w, effects);
  }
  if (!scrollview) return;
  // The rows are built before the position is chosen, because the test below needs the item count
  // of this refresh.
  scrollview->BuildAndRefresh(VoyageLocation::Front);
  const int32_t rewardLevel = list ? list->GetRewardLevel() : 0;
  // Reward levels count from 1 and rows from 0: level 5 centres row 4, provided the list has at
  // least 5 rows. Level 0, or a level past the end, shows the front of the list.
  if (rewardLevel != 0 && rewardLevel - 1 < scrollview->ItemCount()) {
    scrollview->Focus(rewardLevel - 1, VoyageLocation::Center);
  } else {
    scrollview->To(VoyageLocation::Front);
  }
  StartCoroutine(RestrictListLater());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

// Once the rows of this refresh are laid out (the bottom bar may have come or
// gone under the list), the list is pulled back inside its panel vertically.
Engine::Routine FrameVoyageLogRewards::RestrictListLater() {
  co_await Engine::WaitForNextFrame{};
  // Tested after the wait, since the frame can change while the routine is suspended.
  if (!scrollview) co_return;
  if (auto view = scrollview->ScrollView()) view->RestrictWithinBounds(true, false, true);
}

// Judges by the season and rewards copied at the last Refresh, so a slot's state changes with the
// next Refresh and not when a claim is sent.
RewardState FrameVoyageLogRewards::GetNormalRewardState(int32_t rewardKey) const {
  return VoyageNormalRewardState(_season, _rewards, rewardKey);
}

RewardState FrameVoyageLogRewards::GetSpecialRewardState(int32_t rewardKey) const {
  return VoyageSpecialRewardState(_season, _rewards, rewardKey);
}

void FrameVoyageLogRewards::OnRecieve(int32_t key, bool isPremium, bool isLastReward) {
  // The answer handlers capture the event id and not the frame, so the relist does not depend on
  // this tab still being open.
  const int32_t eventId = _eventId;
  // A claim's answer reads the season and the marks again: a refresh chain
  // of the data store that finishes whatever is open.
  if (isLastReward) {
    // The last reward has a request of its own that carries neither key nor side, so tapping
    // either half of that row sends the same claim.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<VoyageW::FundcenterVoyageLogRewardReceiveMax>(), nullptr,
        [eventId](VoyageW::FundcenterVoyageLogRewardReceiveMax&) { VoyageRelist(eventId); }, nullptr,
        VoyageLock::Delayed);
    return;
  }
  // The side travels as a number: 1 for premium, 0 for normal.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
      std::make_shared<VoyageW::FundcenterVoyageLogRewardReceive>(key, isPremium ? 1 : 0), nullptr,
      [eventId](VoyageW::FundcenterVoyageLogRewardReceive&) { VoyageRelist(eventId); }, nullptr, VoyageLock::Delayed);
}

// Sends its requests one after another without waiting for answers here: the general claim, the
// last reward's claim if it is due, then the relist.
void FrameVoyageLogRewards::ReceiveAll() {
  Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundcenterVoyageLogRewardReceiveAll>(), VoyageLock::Delayed);
  if (_hasSeason) {
    const auto& table = Zov::Table::Manager::mission_voyagelog_reward;
    const auto* last = table.GetGroupLastMission(_season.GROUP);
    // The last reward needs its own request, sent only when the season is at the group's top level
    // and has the experience. With a top level of 50 and a last EXP of 1000, level 50 with 1000
    // sends it; level 50 with 999 or level 49 does not.
    if (last && _season.LEVEL == table.GetMaxLevel(_season.GROUP) && _season.EXP >= last->EXP) {
      Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundcenterVoyageLogRewardReceiveMax>(), VoyageLock::Delayed);
    }
  }
  // With an event id of 0 there is no season list to ask for, so the relist is skipped.
  if (_eventId != 0) VoyageRelist(_eventId);
}

void FrameVoyageLogRewards::BuyPremium() {
  // Checked again at the tap, although the button is hidden in these cases, because the purchase
  // needs a real season's product key and id.
  if (!_hasSeason || _season.PREMIUM != 0) return;
  // Held by value for the purchase callback, which then needs nothing from this frame.
  const int32_t eventId = _eventId;
  Zov::Scene::Ui::Content::StoreBM::BuyProductEventID(_season.PRODUCT_KEY, eventId, _season.ID, [eventId](bool ok) {
    if (!ok) return;
    // After a successful purchase the season list is read first, and the menu and reward marks are
    // requested from its answer handler. A failed purchase requests nothing.
    Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
        std::make_shared<VoyageW::FundCenterVoyageLogList>(eventId), nullptr,
        [](VoyageW::FundCenterVoyageLogList&) {
          Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundCenterMenuAndReward>(), VoyageLock::None);
        },
        nullptr, VoyageLock::Delayed);
  });
}

// Adds the same pattern once per reward, so row numbers equal indexes in _rewards.
// OnUpdateScrollViewInstance relies on this to find the data for a row.
void FrameVoyageLogRewards::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewItem) return;
  for (size_t i = 0; i < _rewards.size(); ++i) buildMeta.push_back(scrollviewItem);
}

void FrameVoyageLogRewards::OnUpdateScrollViewInstance(int index,
                                                       const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto slot = item.As<FrameVoyageLogRewardsItem>();
  // Ignores an item of another type and an index outside the current rewards, which may have
  // shrunk since the rows were built.
  if (!slot || index < 0 || index >= static_cast<int>(_rewards.size())) return;
  const auto& entry = _rewards[static_cast<size_t>(index)];
  // Refresh has removed the entries without a table row, so tableItem is set here.
  const auto& row = *entry.tableItem;
  Engine::Ref<FrameVoyageLogRewards> self(this);
  // Both states and the level test use the same season snapshot, so the icons and the level label
  // of a row agree with each other.
  slot->Set(row.KEY, row.FREE_REWARD_GROUP, row.RAID_REWARD_GROUP, row.LEVEL, GetNormalRewardState(row.KEY),
            GetSpecialRewardState(row.KEY), _season.LEVEL >= row.LEVEL, entry.isLastReward,
            [self](int32_t key, bool isPremium, bool isLastReward) {
              if (self) self->OnRecieve(key, isPremium, isLastReward);
            });
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(Engine::Ref<UiFrame>(this));
}

void FrameVoyageLogRewards::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonNormal), v(buttonPremium), v(buttonBuyPremium), v(buttonReceiveAll);
  v(labelNormal), v(labelPremium), v(labelBuyPremiumPrice), v(labelReceiveAll);
  v(widgetComplete), v(widgetEffectPanel), v(widgetEffectBack), v(widgetEffectFront), v(widgetBottom), v(widgetList);
  v(scrollview), v(scrollviewItem);
}

// ---- page ----

UiVoyageLog::UiVoyageLog() = default;
// The timer, its subscription and the event id are not copied, so a copy does not share a running
// countdown with the page it came from.
UiVoyageLog::UiVoyageLog(const UiVoyageLog& other)
    : UiPageForZov(other), widgetRoot(other.widgetRoot), buttonInfo(other.buttonInfo),
      buttonLevelBuy(other.buttonLevelBuy), labelTime(other.labelTime), labelLevelCaption(other.labelLevelCaption),
      labelLevel(other.labelLevel), labelExp(other.labelExp), progressbarExp(other.progressbarExp),
      toggleGroupTab(other.toggleGroupTab), labelRewardTab(other.labelRewardTab),
      labelMissionTab(other.labelMissionTab), widgetNew(other.widgetNew) {}
UiVoyageLog::~UiVoyageLog() { StopTimer(); }

// Wires the page once and hides its content. The root stays hidden until the first Refresh, so the
// template's placeholder values are not shown while the season list is being fetched.
void UiVoyageLog::InitializePage() {
  UiPageForZov::InitializePage();
  VoyageShow(widgetRoot, false);
  Engine::Ref<UiVoyageLog> self(this);
  if (toggleGroupTab) {
    toggleGroupTab->SetOnToggleChange([self](int index, bool on) {
      if (self) self->OnTab(index, on);
    });
  }
  X::SetText(labelLevelCaption, ToLocalize(104444));
  for (auto& label : labelRewardTab) X::SetText(label, ToLocalize(103304));
  for (auto& label : labelMissionTab) X::SetText(label, ToLocalize(103209));
  X::SetClickEvent(buttonInfo, [] { Zov::UI_::OpenMessageBoxOk(ToLocalize(103221)); });
  X::SetClickEvent(buttonLevelBuy, [self] {
    if (!self) return;
    if (auto popup = Zov::UI_::OpenPopUp<UiPopupVoyageBuy>()) popup->SetContent(self->_eventId);
  });
  // The reward tab binds the same event itself. This binding redraws the page's own part:
  // countdown, level, experience and the marks on the tabs.
  EventHandlerExtensions::BindEvent<VoyageList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::WakeUpAndSleep);
}

void UiVoyageLog::OnClose() {
  StopTimer();
  UiPageForZov::OnClose();
}

// The subscription goes first, so no tick reaches the label while the timer is being stopped.
// Refresh, OnClose and the destructor all come here; both members are left empty, so a repeated
// call finds nothing to stop.
void UiVoyageLog::StopTimer() {
  _countdown.Dispose();
  _countdown = Rx::Disposable();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void UiVoyageLog::SetContent(int32_t eventId) {
  // Stored before the request is sent, because OnTab reads it when the answer arrives.
  _eventId = eventId;
  Engine::Ref<UiVoyageLog> self(this);
  // The fund centre's menu follows the log of its default event whatever is
  // open; the tab is the open page's.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<VoyageW::FundCenterVoyageLogList>(eventId),
      std::function<void(VoyageW::FundCenterVoyageLogList&, const Vantel::Framework::UI::Opening&)>(
          [eventId](VoyageW::FundCenterVoyageLogList& call, const Vantel::Framework::UI::Opening&) {
            // This handler tests the result itself: after a failed call the menu is left as it is.
            if (!call.IsSuccess()) return;
            auto menu = Zov::Data::Manager::FundCenter::Menu();
            // The menu is requested again only if it exists and names this event as its default;
            // opening another event leaves it alone.
            if (menu && menu->DefaultShowEventId == eventId) {
              Zov::Net::Web::Manager::Send(std::make_shared<VoyageW::FundCenterMenuAndReward>(), VoyageLock::None);
            }
          }),
      nullptr,
      [self](VoyageW::FundCenterVoyageLogList&) {
        // The handler runs even when the tab was on already: the reward
        // frame opens for this event either way.
        if (self->toggleGroupTab) self->toggleGroupTab->Select(0, false);
        self->OnTab(0, true);
      },
      nullptr, VoyageLock::Delayed);
}

void UiVoyageLog::OnTab(int index, bool on) {
  // The toggle group also reports tabs being switched off. Acting on those would open the frame of
  // the tab the player is leaving.
  if (!on) return;
  // Tab 0 is rewards and tab 1 missions, the same order as the marks in widgetNew. The frame gets
  // the event id on every switch, so it draws for the page's current event.
  if (index == 0) {
    if (auto frame = OpenUiFrame<FrameVoyageLogRewards>(true)) frame->SetContent(_eventId);
  } else if (index == 1) {
    if (auto frame = OpenUiFrame<FrameVoyageLogMission>(true)) frame->SetContent(_eventId);
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void UiVoyageLog::Refresh() {
  VoyageShow(widgetRoot, true);
  auto list = Zov::Data::Manager::FundCenter::VoyageLogList();
  const auto* season = list ? list->GetFundCenterVoyageLog() : nullptr;
  // The old countdown is stopped before the early return below; otherwise, with no season left, it
  // would go on writing the previous season's time into the cleared label.
  StopTimer();
  X::SetText(labelTime, "");
  if (!season) return;
  const int64_t now = VoyageNow();
  // The end is never put before the start: with now at 1000 and END_DATE at 900, the timer runs
  // from 1000 to 1000.
  _timer = Vantel::Utility::Timer::CreateFromSeconds(now, std::max<int64_t>(now, season->END_DATE), int64_t{0});
  if (_timer) {
    Engine::Ref<UiVoyageLog> self(this);
    // Copied out because the season pointer leads into the stored list, which may be replaced
    // while the countdown is still running.
    const int64_t end = season->END_DATE;
    auto show = [self, end] {
      if (!self) return;
      // Worked out from the clock at each tick instead of counted down, so missed ticks cause no
      // drift. With an end of 1000, a clock of 940 gives 60 seconds and one of 1005 gives 0.
      const int64_t left = std::max<int64_t>(0, Zov::Number::Subtract(end, VoyageNow()));
      X::SetText(self->labelTime, Zov::Text::Format(ToLocalize(103198),
                                                    Zov::Utility::String::Format::ToTimeText(left)));
    };
    _countdown = _timer->ObservableOnEverySecond().Subscribe([show](const Vantel::Utility::ITimerPtr&) { show(); });
    _timer->Start();
    // Drawn once at once, so the label does not stay empty until the first tick.
    show();
  }
  const auto& table = Zov::Table::Manager::mission_voyagelog_reward;
  // The experience the table gives for the current level is both the bar's upper end and the
  // label's second number: EXP 30 of 100 reads "30/100".
  const int32_t levelExp = table.GetLevelExp(season->GROUP, season->LEVEL);
  if (progressbarExp) progressbarExp->SetMinMax(0, levelExp).SetValue(season->EXP);
  X::SetText(labelExp, std::to_string(season->EXP) + "/" + std::to_string(levelExp));
  X::SetText(labelLevel, std::to_string(season->LEVEL));
  // Levels can be bought until the season stands at the group's top level.
  VoyageShow(buttonLevelBuy, season->LEVEL != table.GetMaxLevel(season->GROUP));
  // The size tests allow a template with fewer marks. The list is known to exist here, since the
  // season came from it.
  if (widgetNew.size() > 0) VoyageShow(widgetNew[0], list->HasReward());
  if (widgetNew.size() > 1) VoyageShow(widgetNew[1], list->HasRecieveRewardMission());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<UiFrame>(this));
}

void UiVoyageLog::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetRoot), v(buttonInfo), v(buttonLevelBuy);
  v(labelTime), v(labelLevelCaption), v(labelLevel), v(labelExp);
  v(progressbarExp), v(toggleGroupTab);
  // The captions and marks are lists, so each element is visited by itself.
  for (auto& l : labelRewardTab) v(l);
  for (auto& l : labelMissionTab) v(l);
  for (auto& w : widgetNew) v(w);
}

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog

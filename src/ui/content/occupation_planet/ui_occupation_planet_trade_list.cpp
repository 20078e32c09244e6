/*
 * Shows the planet trade offers with a countdown to their renewal, and checks a chosen offer with
 * the server before handing it to the fleet dispatch. Data events and waking both lead to Refresh,
 * which restarts the timer and rebuilds the scroll view; the scroll view then calls back for the
 * number of rows and for the content of each. A row's button calls Trade, whose answer goes to
 * OnTradeChecked, and that either shows a toast or closes the page and opens the dispatch. The
 * offers and the trading history are read from the shared data managers each time and not kept in
 * the page. The _awake counter ties an answer to the period in which it was asked for.
 */
#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;
using TradeRow = UiOccupationPlanetTradeListItem;
using TradePage = UiOccupationPlanetTradeList;

constexpr const char* kTradeSelectFieldPositionNode = "Zov.Shortcut.Node.SelectFieldPosition";

// Builds the registered name from the member's own identifier, so the two cannot drift apart when
// a field is renamed. It is undefined again right after the registrations.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTradeListTypes = [] {
  Engine::TemplateTypes::Register<TradeRow>(TradeRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      ZOV_FIELD(TradeRow, spriteGrade) ZOV_FIELD(TradeRow, labelName) ZOV_FIELD(TradeRow, labelLocation)
      ZOV_FIELD(TradeRow, buttonLocation) ZOV_FIELD(TradeRow, labelTotalPort) ZOV_FIELD(TradeRow, labelOpenPort)
      ZOV_FIELD(TradeRow, labelRemain) ZOV_FIELD(TradeRow, itemReward) ZOV_FIELD(TradeRow, itemBonus)
      ZOV_FIELD(TradeRow, labelStaticBonus) ZOV_FIELD(TradeRow, spriteInfo) ZOV_FIELD(TradeRow, labelStaticTime)
      ZOV_FIELD(TradeRow, labelTime) ZOV_FIELD(TradeRow, buttonTrade) ZOV_FIELD(TradeRow, labelStaticTrade)
      ZOV_FIELD(TradeRow, spriteDisabled) ZOV_FIELD(TradeRow, spriteResource) ZOV_FIELD(TradeRow, labelStaticPrice)
      ZOV_FIELD(TradeRow, labelPrice) ZOV_FIELD(TradeRow, spriteDown) ZOV_FIELD(TradeRow, spriteUp);
  Engine::TemplateTypes::Register<TradePage>(TradePage::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(TradePage, labelStaticResetTime) ZOV_FIELD(TradePage, labelResetTime)
      ZOV_FIELD(TradePage, labelStaticSlot) ZOV_FIELD(TradePage, labelSlot) ZOV_FIELD(TradePage, scrollView)
      ZOV_FIELD(TradePage, itemTemplate);
  // Routes the content page's top right button message to this page's handler, which opens the
  // help list.
  Engine::Messages::Register<TradePage>(Zov::Scene::Ui::UiContentPage::kRightTopButtonMessage,
                                        &TradePage::OnClickContentPageRightTopButton);
  return true;
}();
#undef ZOV_FIELD

// Counts below 1 are red.
std::string TradeListCount(int32_t n) { return n < 1 ? Zov::Text::Format("[ff0000]{0}", n) : std::to_string(n); }

int32_t TradeSlots() { return Zov::Table::Manager::game_config.GetInt("TRADE_SLOT_BASE_NUMBER"); }

// Accepts a key only if the number runs to the end of the text and fits 32 bits. "12" looks up row
// 12, while "12a" stops at the "a" and gives null, as does an empty key. Callers must handle null,
// which also covers a key with no row.
const Zov::Table::planet_tradeTableItem* TradeRowOf(const std::string& tradeKey) {
  char* stop = nullptr;
  const long key = std::strtol(tradeKey.c_str(), &stop, 10);
  if (tradeKey.empty() || *stop != '\0' || key < INT32_MIN || key > INT32_MAX) return nullptr;
  return Zov::Table::Manager::planet_trade.GetItem(static_cast<int32_t>(key));
}

// Resources that are not loaded count as 0 owned, so an offer with a price above 0 cannot be
// afforded.
int64_t TradeOwnedResource(const std::string& name) {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->GetNormal(Zov::Data::EnumExtension::ToResourceType(name)) : 0;
}

// A reward or bonus slot: the resource when the row gives one, else its item.
void SetTradeSlot(const Engine::Ref<UiItem>& slot, const std::string& resource, int32_t itemKey, int32_t count) {
  // The resource name decides: when it is set, the item key is ignored.
  if (!slot) return;
  if (resource.empty()) {
    slot->SetCount(itemKey, count);
  } else {
    slot->SetResource(resource, count);
  }
}
}  // namespace

OccupationPlanetTradeSeams& OccupationPlanetTradeSeamsOf() {
  static Engine::ResettableStatic<OccupationPlanetTradeSeams> seams(
      "Zov.Scene.Ui.Content.OccupationPlanet.OccupationPlanetTradeSeams");
  return *seams;
}

namespace {

void ListOccupationPlanetTradeSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = OccupationPlanetTradeSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenTradeDispatch);
}
const Engine::SeamGroup kOccupationPlanetTradeSeamsGroup(
    "Zov::Scene::Ui::Content::OccupationPlanet::OccupationPlanetTradeSeamsOf()", &ListOccupationPlanetTradeSeams,
    sizeof(OccupationPlanetTradeSeams), sizeof(std::function<void()>));

}  // namespace

// Pads the grade to two characters: 3 gives "icon_planet_grade_03" and 12 gives
// "icon_planet_grade_12". A row without a planet asks for grade 0 and so gets
// "icon_planet_grade_00".
std::string PlanetGradeSprite(int32_t grade) {
  const std::string digits = std::to_string(grade);
  return "icon_planet_grade_" + (digits.size() < 2 ? "0" + digits : digits);
}

// ---- one offer ----

void UiOccupationPlanetTradeListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteGrade), v(labelName), v(labelLocation), v(buttonLocation), v(labelTotalPort), v(labelOpenPort);
  v(labelRemain), v(itemReward), v(itemBonus), v(labelStaticBonus), v(spriteInfo), v(labelStaticTime), v(labelTime);
  v(buttonTrade), v(labelStaticTrade), v(spriteDisabled), v(spriteResource), v(labelStaticPrice), v(labelPrice);
  v(spriteDown), v(spriteUp);
}

void UiOccupationPlanetTradeListItem::Awake() {
  IScrollViewItem::Awake();
  Ext::SetText(labelStaticBonus, ToLocalize(106644));
  Ext::SetText(labelStaticTrade, ToLocalize(106637));
  Ext::SetText(labelStaticTime, ToLocalize(106673));
}

// Both table lookups may fail and the row is still filled. Without a planet the name, cell and
// port count fall back to empty or 0; without a deal the reward and bonus slots are hidden and the
// row cannot be traded, because its limit counts as 0. Both outcomes of each condition are
// written, so a row used before for another offer keeps none of its state.
Engine::Ref<UiOccupationPlanetTradeListItem> UiOccupationPlanetTradeListItem::Set(const P::OccupationPlanetTradeInfo& offer,
                                                                                std::function<void()> trade) {
  Engine::Ref<UiOccupationPlanetTradeListItem> self(this);
  const auto* planet = Zov::Table::Manager::planet_etc.GetItem(offer.planet_key);
  const auto* deal = TradeRowOf(offer.trade_key);
  if (spriteGrade) spriteGrade->spriteName = PlanetGradeSprite(planet ? planet->GRADE : 0);
  std::string name = planet ? planet->NAME() : std::string();
  // The holder's tag is a player's text.
  if (!offer.guild_short_name.empty()) name = Widgets::EscapedTag(offer.guild_short_name) + " " + name;
  Ext::SetText(labelName, name);
  // Taken as plain values so that the click handler below carries the cell itself and not a
  // pointer into the table.
  const int32_t x = planet ? planet->X : 0;
  const int32_t y = planet ? planet->Y : 0;
  Ext::SetText(labelLocation, Zov::Text::Format("X{0}:Y{1}", x, y));
  if (buttonLocation) {
    buttonLocation->onClick.Set([x, y] {
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kTradeSelectFieldPositionNode),
                    std::vector<std::string>{std::to_string(x), std::to_string(y), std::string()});
    });
  }

  auto history = Zov::Data::Manager::Common::MyTradingHistory();
  // Differences of the tables' and the server's counts, taken in 64 bits.
  const int64_t freeSlots = int64_t{TradeSlots()} - (history ? history->TradeCount : 0);
  const int32_t ports = offer.planet_avail_port_count;
  // A daily limit of 5 with 2 trades made today leaves 3. The result can fall below 0 when the
  // count exceeds the limit, and the label then shows it in red; clamping keeps an extreme
  // difference from wrapping when it is narrowed.
  const int32_t remain = Zov::Number::ClampTo<int32_t>(
      int64_t{deal ? deal->LIMIT_COUNT : 0} - (history ? history->GetTodayTradeCount(offer.trade_key) : 0));
  Ext::SetText(labelTotalPort, Zov::Text::Format(ToLocalize(106641), planet ? planet->TRADE_PORT_COUNT : 0));
  Ext::SetText(labelOpenPort, Zov::Text::Format(ToLocalize(106642), TradeListCount(ports)));
  Ext::SetText(labelRemain, Zov::Text::Format(ToLocalize(106643), TradeListCount(remain)));

  if (deal) {
    SetTradeSlot(itemReward, deal->RewardResource(), deal->REWARD_ITEM, deal->RewardItemCount());
    SetTradeSlot(itemBonus, deal->BonusResource(), deal->BONUS_ITEM, deal->BonusItemCount());
  }
  // The slots keep their old content when there is no deal, so hiding them is what stops a
  // previous offer's reward from showing.
  SetShown(itemReward, deal != nullptr);
  SetShown(itemBonus, deal != nullptr);

  Ext::SetDHMSFromSeconds(labelTime, deal ? static_cast<double>(deal->TIME) : 0.0);
  const std::string need = deal ? deal->NeedResource() : std::string();
  if (spriteResource) spriteResource->spriteName = "icon_resource_" + need;
  const int64_t owned = TradeOwnedResource(need);
  const auto& price = offer.need_resource_info;
  // An offer without price data costs 0, which any balance of 0 or more covers.
  const int64_t cost = price ? price->cost : 0;
  Ext::SetNeed(labelPrice, owned, cost, 1);
  // The arrows follow the sign of the change: -5 shows down, 5 shows up, and 0 or a missing price
  // hides both.
  SetShown(spriteDown, price && price->change < 0);
  SetShown(spriteUp, price && price->change > 0);

  // All four conditions must hold: a free slot, an open port, a trade left today and enough of the
  // resource. With 2 free slots, 1 port, 3 trades left, 500 owned and a cost of 500 the offer is
  // tradable; with 499 owned it is not. This reflects the data at the time of the fill, and
  // OnTradeChecked tests ports and slots again on the server's answer.
  const bool tradable = freeSlots >= 1 && ports >= 1 && remain >= 1 && owned >= cost;
  // Exactly one of the button and the disabled sprite is meant to be visible, so both take the
  // same flag, once negated.
  SetShown(buttonTrade, tradable);
  SetShown(spriteDisabled, !tradable);
  // The callback is moved here, so it must not be used further down.
  if (buttonTrade) buttonTrade->onClick.Set(std::move(trade));
  Zov::Scene::Ui::ExtensionUIWidget::AttachTooltip(spriteInfo, ToLocalize(kTextTooltipTitle), ToLocalize(kTextTooltip), 3);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return self;
}

// ---- the page ----

UiOccupationPlanetTradeList::UiOccupationPlanetTradeList(const UiOccupationPlanetTradeList& other)
    : UiPageForZov(other), IScrollViewController(other), labelStaticResetTime(other.labelStaticResetTime),
      labelResetTime(other.labelResetTime), labelStaticSlot(other.labelStaticSlot), labelSlot(other.labelSlot),
      scrollView(other.scrollView), itemTemplate(other.itemTemplate) {}

// Initialize gave the scroll view a pointer to this page; clearing the controller keeps it from
// calling a page that is gone. The timer is stopped for the same reason.
UiOccupationPlanetTradeList::~UiOccupationPlanetTradeList() {
  StopTimer();
  if (scrollView) scrollView->SetController(nullptr);
}

void UiOccupationPlanetTradeList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelStaticResetTime), v(labelResetTime), v(labelStaticSlot), v(labelSlot), v(scrollView), v(itemTemplate);
}

void UiOccupationPlanetTradeList::InitializePage() {
  UiPageForZov::InitializePage();
  // A repeated call runs only the base part. Without this guard the two events would be bound
  // again and each change would refresh the page more than once.
  if (_initialized) return;
  _initialized = true;
  Ext::SetText(labelStaticResetTime, ToLocalize(106638));
  Ext::SetText(labelStaticSlot, ToLocalize(106648));
  // The template serves as the pattern for the rows and must not show up as a row of its own.
  SetShown(itemTemplate, false);
  if (scrollView) scrollView->Initialize(this);
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  // Both sources are bound because a row mixes them: the offer gives ports and price, the history
  // gives used slots and today's trades. Either change therefore needs a full Refresh.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OccupationPlanetTradeInfoList>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::OccupationPlanetTradingHistory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
}

void UiOccupationPlanetTradeList::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  OpenUiFrame<Zov::Scene::Ui::Content::UiTopResource>(false);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  Refresh();
}

void UiOccupationPlanetTradeList::OnSleep() {
  // Raised on going to sleep, so an answer that arrives while the page sleeps is dropped as well
  // as one that arrives after it wakes again.
  ++_awake;
  StopTimer();
  UiPageForZov::OnSleep();
}

void UiOccupationPlanetTradeList::OnClickContentPageRightTopButton() { UI_::OpenHelpList(kHelpList); }

// Subscriptions are cleared before Stop, so nothing the timer may still raise can reach the end
// handler, which would close the page. Calling this with no timer is harmless, and Refresh,
// OnSleep and the destructor rely on that.
void UiOccupationPlanetTradeList::StopTimer() {
  _timerSubscriptions.Clear();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void UiOccupationPlanetTradeList::Refresh() {
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  // The old countdown goes first, whether or not a new one starts, so that two timers never write
  // the same label.
  StopTimer();
  auto offers = Zov::Data::Manager::Common::OccupationPlanetTradeInfoList();
  // Fractions are dropped because the reset time is in whole seconds; at 1000.7 the countdown to
  // 1090 starts from 1000.
  const int64_t now = Zov::Number::TruncToInt64(Timer::SynchronizedSecond());
  const int64_t reset = offers ? offers->TradeListResetTime : 0;
  // A renewal time that is not ahead runs no countdown: the label keeps its
  // text and the page stays.
  if (reset > now) {
    _timer = Timer::CreateFromSeconds(now, reset, int64_t{0});
    if (_timer) {
      _timer->Start();
      // Written once by hand, since the subscription below writes only when the timer ticks.
      Ext::SetDHMSFromSeconds(labelResetTime, _timer->RemainSeconds());
      _timerSubscriptions.Add(_timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self && t) Ext::SetDHMSFromSeconds(self->labelResetTime, t->RemainSeconds());
      }));
      // The offers are renewed: these ones no longer stand.
      _timerSubscriptions.Add(_timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (!self) return;
        self->Close();
        Zov::UI::OpenMessageBoxOk(ToLocalize(kTextRenewed));
      }));
    }
  }
  auto history = Zov::Data::Manager::Common::MyTradingHistory();
  // Reads as used over total, so 2 trades with 3 slots show "2/3".
  Ext::SetText(labelSlot, Zov::Text::Format("{0}/{1}", history ? history->TradeCount : 0, TradeSlots()));
  // Every refresh asks for the front of the list, including one caused by a data event while the
  // player is scrolling.
  if (scrollView) scrollView->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// Adds the same template once per offer, so a row's index is also the offer's position in
// TradeInfoList. No list or no template adds no rows.
void UiOccupationPlanetTradeList::OnBuildScrollViewData(
    std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  auto offers = Zov::Data::Manager::Common::OccupationPlanetTradeInfoList();
  if (!offers || !itemTemplate) return;
  buildMeta.insert(buildMeta.end(), offers->TradeInfoList.size(), itemTemplate);
}

// The list is fetched again and the index checked against it, because it may have been replaced or
// shortened since the rows were built.
void UiOccupationPlanetTradeList::OnUpdateScrollViewInstance(
    int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<UiOccupationPlanetTradeListItem>();
  auto offers = Zov::Data::Manager::Common::OccupationPlanetTradeInfoList();
  if (!row || !offers || index < 0 || static_cast<size_t>(index) >= offers->TradeInfoList.size()) return;
  const auto& offer = offers->TradeInfoList[static_cast<size_t>(index)];
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  // The handler keeps the planet's key and not the index or the reference, so a click still names
  // the right planet after the list has changed.
  const std::string planetKey = offer.planet_key;
  row->Set(offer, [self, planetKey] {
    if (self) self->Trade(planetKey);
  });
}

// Asks the server about this one planet before anything is opened, since the offer on screen may
// be out of date. The current _awake value travels with the request and is compared when the
// answer comes back.
void UiOccupationPlanetTradeList::Trade(const std::string& planetKey) {
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  const uint32_t awake = _awake;
  Zov::Scene::Ui::SendFor(*this, std::make_shared<W::GetOccupationPlanetTradeList>(planetKey),
                               std::function<void(W::GetOccupationPlanetTradeList&)>(
                                   [self, awake](W::GetOccupationPlanetTradeList& call) {
                                     // A page woken again since shows nothing of this answer.
                                     if (self->_awake == awake) self->OnTradeChecked(call);
                                   }),
                               nullptr, nullptr, LockType::Delayed);
}

void UiOccupationPlanetTradeList::OnTradeChecked(W::GetOccupationPlanetTradeList& call) {
  // A refusal's body reads as state 0 ("not trading"): it is no state.
  if (!call.IsSuccess() || !call.Receive) return;
  const auto& answer = *call.Receive;
  // Only state 1 goes on to the checks below. States 0, 2 and 4 each show a fixed text, 3 shows
  // how long to wait, and an unlisted state ends without a message.
  switch (answer.trade_avail_state) {
    case 0: Zov::UI::ShowToastMessage(ToLocalize(106635)); return;
    case 1: break;
    case 2: Zov::UI::ShowToastMessage(ToLocalize(106636)); return;
    case 3: ToastTradeListWait(answer.trade_list_reset_time); return;
    case 4: Zov::UI::ShowToastMessage(ToLocalize(106733)); return;
    default: return;
  }
  // An answer that allows the trade but carries no offer ends silently, and it also keeps front()
  // from being called on an empty list.
  if (answer.trade_list.empty()) return;
  // Copied out of the answer, so the offer handed to the dispatch is a value of its own and
  // reflects the server's latest figures, not those shown in the row.
  const P::OccupationPlanetTradeInfo deal = answer.trade_list.front();
  const std::string type = deal.need_resource_info ? deal.need_resource_info->type : std::string();
  auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  // Without a command center the level counts as 0 in the resource check.
  const int32_t centerLevel = center ? center->Level() : 0;
  auto history = Zov::Data::Manager::Common::MyTradingHistory();
  const int32_t slotsLeft = history ? history->LeftTradeSlotCount() : TradeSlots();
  // The checks run in a fixed order, and only the first that fails is reported: resource not open
  // at this level, then no slot left, then no port. A player with neither a slot nor a port sees
  // only the slot message.
  if (!Zov::Data::Target::Resources::IsOpenResource(Zov::Data::EnumExtension::ToResourceType(type), centerLevel)) {
    Zov::UI::ShowToastMessage(ToLocalize(106703));
  } else if (slotsLeft < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(106704));
  } else if (deal.planet_avail_port_count <= 0) {
    Zov::UI::ShowToastMessage(ToLocalize(106705));
  } else {
    // The page closes before the dispatch opens, so the new content page is not opened and then
    // closed over by this one.
    Close();
    ZOV_CALL_SEAM(OccupationPlanetTradeSeamsOf().OpenTradeDispatch, deal);
  }
}

// Counts to 600 seconds after the given reset time, not to the reset time itself. With a reset at
// 1000 the target is 1600, so at 1540 the toast shows a wait of 60 seconds.
void ToastTradeListWait(int64_t resetTime) {
  const int64_t wait = Zov::Utility::Time::Extensions::WholeSecondsLeft(Zov::Number::Add(resetTime, 600));
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(106713), Ext::ToDHMS(Engine::TimeSpan::FromSecondsWhole(wait))));
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet

#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"

#include <cstdlib>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kTradeListTypes = [] {
  using R = UiOccupationPlanetTradeListItem;
  Engine::TemplateTypes::Register<R>(R::FullName)
      .Inherits<XUITableViewItem>()
      ZOV_FIELD(R, spriteGrade) ZOV_FIELD(R, labelName) ZOV_FIELD(R, labelLocation) ZOV_FIELD(R, labelTotalPort)
      ZOV_FIELD(R, labelOpenPort) ZOV_FIELD(R, labelRemain) ZOV_FIELD(R, labelStaticTime) ZOV_FIELD(R, labelTime)
      ZOV_FIELD(R, spriteResource) ZOV_FIELD(R, labelStaticPrice) ZOV_FIELD(R, labelPrice) ZOV_FIELD(R, spriteDown)
      ZOV_FIELD(R, spriteUp);
  using L = UiOccupationPlanetTradeList;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(L, labelStaticResetTime) ZOV_FIELD(L, labelResetTime) ZOV_FIELD(L, labelStaticSlot)
      ZOV_FIELD(L, labelSlot) ZOV_FIELD(L, tableView);
  return true;
}();
#undef ZOV_FIELD

// Counts below 1 are red.
std::string TradeListCount(int32_t n) { return n < 1 ? Zov::Text::Format("[ff0000]{0}", n) : std::to_string(n); }
}  // namespace

std::string PlanetGradeSprite(int32_t grade) {
  const std::string digits = std::to_string(grade);
  return "icon_planet_grade_" + (digits.size() < 2 ? "0" + digits : digits);
}

// ---- one offer ----

void UiOccupationPlanetTradeListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUITableViewItem::VisitReferences(v);
  v(spriteGrade), v(labelName), v(labelLocation), v(labelTotalPort), v(labelOpenPort), v(labelRemain);
  v(labelStaticTime), v(labelTime), v(spriteResource), v(labelStaticPrice), v(labelPrice), v(spriteDown), v(spriteUp);
}

void UiOccupationPlanetTradeListItem::Awake() {
  XUITableViewItem::Awake();
  Ext::SetText(labelStaticTime, ToLocalize(106673));
}

Engine::Ref<UiOccupationPlanetTradeListItem> UiOccupationPlanetTradeListItem::Set(const P::OccupationPlanetTradeInfo& offer) {
  Engine::Ref<UiOccupationPlanetTradeListItem> self(this);
  const auto* planet = Zov::Table::Manager::planet_etc.GetItem(offer.planet_key);
  char* stop = nullptr;
  const long tradeKey = std::strtol(offer.trade_key.c_str(), &stop, 10);
  const bool isNumber = !offer.trade_key.empty() && stop && *stop == '\0';
  const auto* trade = isNumber ? Zov::Table::Manager::planet_trade.GetItem(static_cast<int32_t>(tradeKey)) : nullptr;
  if (spriteGrade) spriteGrade->spriteName = Zov::Scene::Ui::Content::OccupationPlanet::PlanetGradeSprite(planet ? planet->GRADE : 0);
  std::string name = planet ? planet->NAME() : std::string();
  // The holder's tag is a player's text.
  if (!offer.guild_short_name.empty()) name = "[" + Widgets::EscapeMarkup(offer.guild_short_name) + "] " + name;
  Ext::SetText(labelName, name);
  Ext::SetText(labelLocation, Zov::Text::Format("X{0}:Y{1}", planet ? planet->X : 0, planet ? planet->Y : 0));
  auto history = Zov::Data::Manager::Common::MyTradingHistory();
  const int32_t remain = (trade ? trade->LIMIT_COUNT : 0) - (history ? history->GetTodayTradeCount(offer.trade_key) : 0);
  Ext::SetText(labelTotalPort, Zov::Text::Format(ToLocalize(106641), planet ? planet->TRADE_PORT_COUNT : 0));
  Ext::SetText(labelOpenPort, Zov::Text::Format(ToLocalize(106642), TradeListCount(offer.planet_avail_port_count)));
  Ext::SetText(labelRemain, Zov::Text::Format(ToLocalize(106643), TradeListCount(remain)));
  Ext::SetDHMSFromSeconds(labelTime, trade ? static_cast<double>(trade->TIME) : 0.0);
  const std::string need = trade ? trade->NeedResource() : std::string();
  if (spriteResource) spriteResource->spriteName = "icon_resource_" + need;
  auto resources = Zov::Data::Manager::Common::Resources();
  const int64_t owned = resources ? resources->GetNormal(Zov::Data::EnumExtension::ToResourceType(need)) : 0;
  const auto& price = offer.need_resource_info;
  Ext::SetNeed(labelPrice, owned, price ? price->cost : 0, 1);
  SetShown(spriteDown, price && price->change < 0);
  SetShown(spriteUp, price && price->change > 0);
  return self;
}

// ---- the page ----

UiOccupationPlanetTradeList::UiOccupationPlanetTradeList(const UiOccupationPlanetTradeList& other)
    : UiPageForZov(other), labelStaticResetTime(other.labelStaticResetTime), labelResetTime(other.labelResetTime),
      labelStaticSlot(other.labelStaticSlot), labelSlot(other.labelSlot), tableView(other.tableView) {}

UiOccupationPlanetTradeList::~UiOccupationPlanetTradeList() {
  StopTimer();
  if (_offersChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradeInfoList>(_offersChanged);
  }
  if (_historyChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradingHistory>(_historyChanged);
  }
}

void UiOccupationPlanetTradeList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelStaticResetTime), v(labelResetTime), v(labelStaticSlot), v(labelSlot), v(tableView);
}

void UiOccupationPlanetTradeList::InitializePage() {
  UiPageForZov::InitializePage();
  Ext::SetText(labelStaticResetTime, ToLocalize(106638));
  Ext::SetText(labelStaticSlot, ToLocalize(106648));
}

void UiOccupationPlanetTradeList::OnOpen() {
  UiPageForZov::OnOpen();
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  if (!_offersChanged) {
    _offersChanged = Data::MakeCallback<Data::Target::OccupationPlanetTradeInfoList>(
        [self](const std::shared_ptr<Data::Target::OccupationPlanetTradeInfoList>&) {
          if (self) self->Refresh();
        });
    Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradeInfoList>(_offersChanged);
  }
  if (!_historyChanged) {
    _historyChanged = Data::MakeCallback<Data::Target::OccupationPlanetTradingHistory>(
        [self](const std::shared_ptr<Data::Target::OccupationPlanetTradingHistory>&) {
          if (self) self->Refresh();
        });
    Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradingHistory>(_historyChanged);
  }
}

void UiOccupationPlanetTradeList::OnClose() {
  if (_offersChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradeInfoList>(_offersChanged);
    _offersChanged.reset();
  }
  if (_historyChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetTradingHistory>(_historyChanged);
    _historyChanged.reset();
  }
  UiPageForZov::OnClose();
}

void UiOccupationPlanetTradeList::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  Refresh();
}

void UiOccupationPlanetTradeList::OnSleep() {
  StopTimer();
  UiPageForZov::OnSleep();
}

void UiOccupationPlanetTradeList::StopTimer() {
  _timerSubscriptions.Clear();
  if (_timer) _timer->Stop();
  _timer.reset();
}

void UiOccupationPlanetTradeList::Refresh() {
  Engine::Ref<UiOccupationPlanetTradeList> self(this);
  StopTimer();
  auto offers = Zov::Data::Manager::Common::OccupationPlanetTradeInfoList();
  const int64_t now = static_cast<int64_t>(Timer::SynchronizedSecond());
  const int64_t reset = offers ? offers->TradeListResetTime : 0;
  if (reset > now) {
    _timer = Timer::CreateFromSeconds(now, reset, int64_t{0});
    if (_timer) {
      _timer->Start();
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
  Ext::SetText(labelSlot, Zov::Text::Format("{0}/{1}", history ? history->TradeCount : 0,
                                            Zov::Table::Manager::game_config.GetInt("TRADE_SLOT_BASE_NUMBER")));
  if (!tableView) return;
  tableView->RemoveAll();
  if (offers) {
    for (const auto& offer : offers->TradeInfoList) {
      if (auto row = tableView->NewItem().As<UiOccupationPlanetTradeListItem>()) row->Set(offer);
    }
  }
  tableView->Refresh();
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet

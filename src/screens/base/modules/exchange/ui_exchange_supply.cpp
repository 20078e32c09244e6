// The exchange supply page and its two row kinds.
#include "screens/base/modules/exchange/ui_exchange_supply.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/formulas/field_formulas.h"
#include "data/tables/battle_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/template_state.h"
#include "ui/kit/element_slider.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Exchange {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Data::EResourceType;
using Page = UiExchangeSupply;
using Row = UiExchangeSupplyItem;
using Locked = UiExchangeSupplyItemLocked;

// The page's rows follow this order, and two arrays pair with it by index: the headers in Refresh
// and the result labels in CountResource. Moving an entry here means moving it there too, or
// metal's result would land in mineral's label.
constexpr EResourceType kTypes[4] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                     EResourceType::silver};

// Registration runs as the initialiser of a constant, so nothing has to call it; the returned true
// just gives the constant a value. The strings repeat the member names letter for letter,
// scrollviewitemResouceLocked included.
const bool kSupplyTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Field("scrollviewitemResource", &Row::scrollviewitemResource)
      .Field("spriteResource", &Row::spriteResource)
      .Field("labelResource", &Row::labelResource)
      .Field("slider", &Row::slider)
      .Field("buttonMax", &Row::buttonMax)
      .Field("labelMax", &Row::labelMax);
  Engine::TemplateTypes::Register<Locked>(Locked::FullName).Field("labelLocked", &Locked::labelLocked);
  // Each widget reference of the page stands in three places: this list, the copy constructor and
  // VisitReferences. A new one has to go into all three.
  auto page = Engine::TemplateTypes::Register<Page>(Page::FullName).Inherits<Zov::Scene::Ui::UiPageForZov>();
  page.Field("Mineral", &Page::Mineral).Field("Metal", &Page::Metal).Field("Gas", &Page::Gas).Field("Silver", &Page::Silver);
  page.Field("labelTitle", &Page::labelTitle)
      .Field("labelMineralValue", &Page::labelMineralValue)
      .Field("labelMetalValue", &Page::labelMetalValue)
      .Field("labelGasValue", &Page::labelGasValue)
      .Field("labelSilderium", &Page::labelSilderium)
      .Field("labelMaximumLoadage", &Page::labelMaximumLoadage)
      .Field("labelMaximumLoadageValue", &Page::labelMaximumLoadageValue)
      .Field("labelSupplyAmount", &Page::labelSupplyAmount)
      .Field("labelTarget", &Page::labelTarget)
      .Field("labelUserNickname", &Page::labelUserNickname)
      .Field("labelFees", &Page::labelFees)
      .Field("labelFeesValue", &Page::labelFeesValue)
      .Field("labelSupplyMineralValue", &Page::labelSupplyMineralValue)
      .Field("labelSupplyMetalValue", &Page::labelSupplyMetalValue)
      .Field("labelSupplyGasValue", &Page::labelSupplyGasValue)
      .Field("labelSupplySilderiumValue", &Page::labelSupplySilderiumValue)
      .Field("scrollviewitemResource", &Page::scrollviewitemResource)
      .Field("scrollviewitemResouceLocked", &Page::scrollviewitemResouceLocked)
      .Field("scrollview", &Page::scrollview)
      .Field("uiscrollview", &Page::uiscrollview)
      .Field("buttonSupply", &Page::buttonSupply)
      .Field("labelSupply", &Page::labelSupply)
      .Field("labelSupplyTime", &Page::labelSupplyTime);
  return true;
}();

// LOD is the load that one unit of the resource puts on the transport. A resource without a table
// row weighs 0, so it adds nothing to the sum and GetMaxLoadage sets no limit for it.
float Load(EResourceType type) {
  const auto* row = Zov::Table::Manager::resource_info.GetItem(std::string(Zov::Data::ResourceTypeName(type)));
  return row ? row->LOD : 0.0f;
}

// An empty key, which the page holds while there is no exchange module, gives null without a
// lookup. Callers then work with a fee, speed and maximum of 0.
const Zov::Table::module_exchangeTableItem* ExchangeRow(const std::string& key) {
  return key.empty() ? nullptr : Zov::Table::Manager::module_exchange.GetItem(key);
}

int32_t GuildId() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  return guild ? guild->guild_id : 0;
}

// A missing command center counts as level 0, which Refresh then passes to IsOpenResource for the
// player's side.
int32_t CommandCenterLevel() {
  auto cc = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return cc ? cc->Level() : 0;
}

}  // namespace

// ---- rows ----

Row::UiExchangeSupplyItem(const UiExchangeSupplyItem& other)
    : IScrollViewItem(other), spriteResource(other.spriteResource), labelResource(other.labelResource),
      slider(other.slider), buttonMax(other.buttonMax), labelMax(other.labelMax) {}

// Can run many times on one row, because each refill of the scroll view comes through here. The
// click handler is set anew and the slider's old subscription is replaced, so the row reports for
// the resource of its latest fill.
void Row::Set(EResourceType resourceType, int64_t maxValue, bool isInit, OnChangeSlider onChange) {
  auto s = slider;
  if (buttonMax) {
    // Goes to the slider's own end, which is the player's whole stock of the resource. Cutting
    // that down to what the transport can still carry is left to the page's CountResource.
    X::SetClickEvent(buttonMax, [s] {
      if (s) s->SetValue(s->max(), true);
    });
  }
  if (slider) {
    // Without this each refill would add one more handler, and a row reused for another resource
    // would go on reporting under the earlier type as well.
    if (_subscription >= 0) slider->RemoveOnChange(_subscription);
    _subscription = slider->AddOnChange([s, resourceType, onChange](int64_t) {
      if (onChange) onChange(s, resourceType);
    });
    // Kept across refills: a fill that is not the first keeps the amount chosen.
    Widgets::TemplateState::Keep(slider, Widgets::TemplateState::KeepValue);
    // Comes after the subscription, so that a change reported from here already reaches the new
    // handler. A first fill starts at 0; a later one passes the current value back in, so 120
    // chosen out of 500 stays 120 when the stock grows to 600.
    slider->SetMinMaxValue(0, maxValue, isInit ? 0 : slider->value(), true);
  }
  X::SetText(labelResource, Zov::Data::EnumExtension::ToText(resourceType));
  X::SetIconResource(spriteResource, resourceType);
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(spriteResource);
  v(labelResource);
  v(slider);
  v(buttonMax);
  v(labelMax);
}

void Locked::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelLocked);
}

// ---- page ----

Page::UiExchangeSupply(const UiExchangeSupply& other)
    : UiPageForZov(other), IScrollViewController(other), Mineral(other.Mineral), Metal(other.Metal), Gas(other.Gas),
      Silver(other.Silver), labelTitle(other.labelTitle), labelMineralValue(other.labelMineralValue),
      labelMetalValue(other.labelMetalValue), labelGasValue(other.labelGasValue), labelSilderium(other.labelSilderium),
      labelMaximumLoadage(other.labelMaximumLoadage), labelMaximumLoadageValue(other.labelMaximumLoadageValue),
      labelSupplyAmount(other.labelSupplyAmount), labelTarget(other.labelTarget),
      labelUserNickname(other.labelUserNickname), labelFees(other.labelFees), labelFeesValue(other.labelFeesValue),
      labelSupplyMineralValue(other.labelSupplyMineralValue), labelSupplyMetalValue(other.labelSupplyMetalValue),
      labelSupplyGasValue(other.labelSupplyGasValue), labelSupplySilderiumValue(other.labelSupplySilderiumValue),
      scrollviewitemResource(other.scrollviewitemResource),
      scrollviewitemResouceLocked(other.scrollviewitemResouceLocked), scrollview(other.scrollview),
      uiscrollview(other.uiscrollview), buttonSupply(other.buttonSupply), labelSupply(other.labelSupply),
      labelSupplyTime(other.labelSupplyTime) {}

// The scroll view was given this page as its controller in InitializePage. It can outlive the
// page, so the pointer is taken back before the page's memory goes.
Page::~UiExchangeSupply() {
  if (scrollview) scrollview->SetController(nullptr);
}

// Does the work that does not depend on the target: fixed texts, the scroll view's controller and
// the data events. What belongs to one member is filled in SetContent.
void Page::InitializePage() {
  UiPageForZov::InitializePage();
  // The two row objects serve as templates that OnBuildScrollViewData hands to the scroll view.
  // They are hidden so that they do not stand in the page as rows themselves.
  if (scrollviewitemResource) scrollviewitemResource->sceneObject()->SetActive(false);
  if (scrollviewitemResouceLocked) scrollviewitemResouceLocked->sceneObject()->SetActive(false);
  X::SetText(labelTitle, ToLocalize(103320));
  X::SetText(labelMaximumLoadage, ToLocalize(103328));
  X::SetText(labelFees, ToLocalize(103319));
  X::SetText(labelSupplyAmount, ToLocalize(103329));
  X::SetText(labelTarget, ToLocalize(102098));
  X::SetText(labelSupply, ToLocalize(103317));
  for (auto type : kTypes) _supplyResource[type] = 0;
  if (scrollview) scrollview->Initialize(this);
  // The handlers capture this reference and test it before use, rather than holding a bare pointer
  // to the page.
  auto self = Engine::Ref<Page>(this);
  auto frame = Engine::Ref<UiFrame>(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      frame, [self](const std::shared_ptr<Zov::Data::Target::Resources>& r) { if (self) self->OnUpdateResource(r); },
      EventBind::OpenAndClose);
  // The command center's level decides which resources are open to the player, so a level gained
  // while the page is up can turn a locked row into a slider.
  EventHandlerExtensions::BindModuleEvent(
      frame, Zov::Data::EModuleType::commandcenter,
      [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& m) { if (self) self->OnUpdateModuleData(m); },
      EventBind::OpenAndClose);
  // SetContent asks for the members with their locations; the updated list comes in through this
  // event and brings the travel time.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::GuildMemberList>(
      frame, [self](const std::shared_ptr<Zov::Data::Target::GuildMemberList>& l) { if (self) self->OnUpdateGuildMemberList(l); },
      EventBind::OpenAndClose);
}

// Points the page at one guild member. The order matters: module key and maximum load have to be
// in place before Refresh, because the sliders filled there report back into CountResource, which
// reads both.
void Page::SetContent(const std::string& accountId) {
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  auto member = members ? members->GetGuildMemeber(accountId) : nullptr;
  // The member of an earlier opening goes first: a member the list no longer
  // holds leaves the page without a target (the members' locations then
  // bring no travel time and the supply has no one to go to).
  _targetAccount = member;
  // Every opening starts from nothing chosen: the open rows' sliders report
  // their 0 back, but a row locked in this opening never does.
  for (auto type : kTypes) _supplyResource[type] = 0;
  // Cleared before the early return, so an unknown account id does not leave the name and travel
  // time of the member shown before.
  X::SetText(labelSupplyTime, "");
  X::SetText(labelUserNickname, "");
  if (!member) return;
  // The travel time needs the member's location. It is worked out in OnUpdateGuildMemberList once
  // the list changes, and the label stays empty until then.
  Zov::Net::Web::Manager::Send(std::make_shared<W::GuildMemberWithLocation>(GuildId()), LockType::Delayed);
  auto exchange = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::exchange);
  _exchangeModuleKey = exchange ? exchange->ModuleKey() : std::string();
  const auto* row = ExchangeRow(_exchangeModuleKey);
  // With no exchange module or table row the maximum is 0, so any resource that has a weight can't
  // be loaded at all.
  _maximumLoadage = row ? row->MAX_SUPPLY : 0;
  X::SetText(labelFeesValue, Zov::Text::Format("{0}%", row ? row->FEE : 0));
  X::SetText(labelMaximumLoadageValue, Zov::Text::Format("{0}/{1}", GetCurrentLoadage(), _maximumLoadage));
  // The name is a player's own text; escaping keeps markup signs in it from being read as
  // formatting by the label.
  X::SetText(labelUserNickname, Widgets::EscapeMarkup(member->name));
  Refresh(true);
  auto self = Engine::Ref<Page>(this);
  if (buttonSupply) {
    X::SetClickEvent(buttonSupply, [self] {
      if (self) self->Supply();
    });
  }
}

// Rebuilds headers, stock labels and the row list from current data. isInit travels through the
// list to each row: true puts the sliders at 0, false keeps what the player has chosen, which is
// why the update handlers pass false.
void Page::Refresh(bool isInit) {
  const int32_t level = CommandCenterLevel();
  const Engine::Ref<Engine::SceneObject> headers[4] = {Mineral, Metal, Gas, Silver};
  for (int i = 0; i < 4; ++i) {
    // A header follows the player's level alone; the target's level comes in further down, for the
    // row. A resource can therefore show its stock at the top and still have a locked row.
    if (headers[i]) headers[i]->SetActive(Zov::Data::Target::Resources::IsOpenResource(kTypes[i], level));
  }
  auto resources = Zov::Data::Manager::Common::Resources();
  auto normal = [&resources](EResourceType t) { return resources ? resources->GetNormal(t) : 0; };
  X::SetText(labelMineralValue, X::ToCount(normal(EResourceType::mineral), 2));
  X::SetText(labelMetalValue, X::ToCount(normal(EResourceType::metal), 2));
  X::SetText(labelGasValue, X::ToCount(normal(EResourceType::gas), 2));
  X::SetText(labelSilderium, X::ToCount(normal(EResourceType::silver), 2));
  _supplyResourceList.clear();
  // Without a target the level is 0, and the rows are judged against that.
  const int32_t targetLevel = _targetAccount ? _targetAccount->level : 0;
  for (int i = 0; i < 4; ++i) {
    SupplyResourceData data;
    data.resourceType = kTypes[i];
    data.maxValue = normal(kTypes[i]);
    data.isInit = isInit;
    // Open means open on both sides. The player's half is read back from the header set above, or
    // computed again when that header is missing. If silver is open at the player's level but not
    // at the target's, its row is the locked one.
    data.isOpen = (headers[i] ? headers[i]->activeSelf() : Zov::Data::Target::Resources::IsOpenResource(kTypes[i], level)) &&
                  Zov::Data::Target::Resources::IsOpenResource(kTypes[i], targetLevel);
    _supplyResourceList.push_back(data);
  }
  // The list has to be complete by now: the scroll view builds its rows through the two controller
  // methods below, and both read it.
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

// Pushes one template per entry, in list order, so with both templates set a row's index in the
// view is also its index in _supplyResourceList. OnUpdateScrollViewInstance depends on that match.
void Page::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  for (const auto& data : _supplyResourceList) {
    if (data.isOpen) {
      if (scrollviewitemResource) buildMeta.push_back(scrollviewitemResource);
    } else if (scrollviewitemResouceLocked) {
      buildMeta.push_back(scrollviewitemResouceLocked);
    }
  }
}

void Page::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (index < 0 || index >= static_cast<int>(_supplyResourceList.size())) return;
  const auto& data = _supplyResourceList[static_cast<size_t>(index)];
  // A locked row has no slider and takes nothing from the data, so its template's content stands
  // as it is.
  if (!data.isOpen) return;
  auto row = item.As<Row>();
  if (!row) return;
  auto self = Engine::Ref<Page>(this);
  row->Set(data.resourceType, data.maxValue, data.isInit,
           [self](const Engine::Ref<DevKit_::Slider_::ElementSlider>& s, EResourceType type) {
             if (self) self->CountResource(s, type);
           });
}

// Takes a slider's new value, cuts it to the free load, records it and redraws the load and the
// four results. For example, with a maximum of 1000, other resources loading 400 and a weight of
// 2, a drag from 100 to 450 is put back to 300.
void Page::CountResource(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider, EResourceType resourceType) {
  if (!slider) return;
  const int64_t before = _supplyResource[resourceType];
  const int64_t after = slider->value();
  // The limit is applied when the amount grows. Lowering a slider frees load, so it is taken as it
  // comes.
  if (after > before) {
    const int32_t fits = GetMaxLoadage(resourceType);
    if (after > fits) slider->SetValue(fits, false);
  }
  // Read from the slider again instead of using the value from above, since the cut may have moved
  // it. The clamp fits the slider's 64-bit value into the 32-bit record.
  _supplyResource[resourceType] = Zov::Number::ClampTo<int32_t>(slider->value());
  X::SetText(labelMaximumLoadageValue, Zov::Text::Format("{0}/{1}", GetCurrentLoadage(), _maximumLoadage));
  const Engine::Ref<Widgets::Label> results[4] = {labelSupplyMineralValue, labelSupplyMetalValue, labelSupplyGasValue,
                                                  labelSupplySilderiumValue};
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    // All four are worked out again, although one slider moved. A chosen amount above 0 gives a
    // result of at least 1, so the button is grey exactly when nothing is chosen.
    const int64_t result = GetResultResource(kTypes[i]);
    any = any || result > 0;
    X::SetText(results[i], X::ToNumberWithComma(result));
  }
  if (buttonSupply) buttonSupply->SetGrayScaler(!any);
}

// Truncates once, after adding up. With a weight of 0.5, amounts of 3 and 1 give 1.5 + 0.5 = 2;
// cutting each part first would give 1.
int32_t Page::GetCurrentLoadage() const {
  float sum = 0.0f;
  for (const auto& [type, amount] : _supplyResource) sum += Load(type) * static_cast<float>(amount);
  return Zov::Number::TruncToInt32(sum);
}

// The largest amount of one resource that fits beside the others. Its own current amount is left
// out, since the slider's new value replaces it. With a maximum of 1000, others loading 200 and a
// weight of 3, this is 800 / 3, cut to 266.
int32_t Page::GetMaxLoadage(EResourceType except) const {
  float others = 0.0f;
  for (const auto& [type, amount] : _supplyResource) {
    if (type != except) others += Load(type) * static_cast<float>(amount);
  }
  const float load = Load(except);
  // A weightless resource can't fill the transport, and dividing by its weight has to be avoided.
  // The largest int32 stands for no limit.
  if (load <= 0.0f) return std::numeric_limits<int32_t>::max();
  return Zov::Number::TruncToInt32((static_cast<float>(_maximumLoadage) - others) / load);
}

int32_t Page::CalcRemainSupport(EResourceType type) const {
  const float load = Load(type);
  if (load <= 0.0f) return std::numeric_limits<int32_t>::max();
  return Zov::Number::TruncToInt32(static_cast<float>(_maximumLoadage - GetCurrentLoadage()) / load);
}

int64_t Page::GetResultResource(EResourceType type) const {
  auto it = _supplyResource.find(type);
  const int64_t amount = it == _supplyResource.end() ? 0 : it->second;
  const auto* row = ExchangeRow(_exchangeModuleKey);
  const float fee = row ? static_cast<float>(row->FEE) / 100.0f : 0.0f;
  const float value = static_cast<float>(amount) - fee * static_cast<float>(amount);
  // Held at 0 below; the number helper holds the top end of the 64-bit range.
  int64_t result = Zov::Number::TruncToInt64(std::max(value, 0.0f));
  // A small amount must not vanish in the rounding: 1 unit at 25 percent leaves 0.75, which is cut
  // to 0 and raised to 1 here.
  if (result == 0 && amount > 0) result = 1;
  return result;
}

void Page::Supply() {
  // The page closes before the answer: the switch to the field map that a
  // successful supply brings goes with the HUD under it, not with the page.
  const auto hud = Zov::Scene::Ui::OpeningOfMode();
  Close();
  if (!_targetAccount) return;
  // The member is looked up again by account id, so the call carries the location from the current
  // list. Someone who has left the list since the page was filled gets no transport, though the
  // page has closed already.
  auto members = Zov::Data::Manager::Guild::GuildMemberList();
  auto target = members ? members->GetGuildMemeber(_targetAccount->account_id) : nullptr;
  if (!target) return;
  Zov::X::Dict<int64_t> transport;
  // Every type goes in, with 0 for those not chosen, keyed by the resource's name rather than its
  // enum value.
  for (auto type : kTypes) transport[std::string(Zov::Data::ResourceTypeName(type))] = _supplyResource[type];
  Zov::Scene::Ui::SendFor(hud,
      std::make_shared<W::DepartTransport>(target->location, target->account_id, transport), nullptr,
      [](W::DepartTransport&) {
        // The jump to the field goes through a function installed elsewhere, so it can be empty;
        // that is logged instead of called.
        const auto& run = Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode;
        if (!run) {
          Debug::LogError("LobbySeams.RunShortcutNode is not installed");
          return;
        }
        run("Zov.Shortcut.Node.GoToField", nullptr);
      },
      nullptr, LockType::Delayed);
}

void Page::OnUpdateResource(const std::shared_ptr<Zov::Data::Target::Resources>&) { Refresh(false); }

void Page::OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>&) { Refresh(false); }

// Brings the travel time and fresh member data. Until the target has a location of two
// coordinates, the time label and the stored target stay as they are.
void Page::OnUpdateGuildMemberList(const std::shared_ptr<Zov::Data::Target::GuildMemberList>& list) {
  if (!list || !_targetAccount) return;
  auto member = list->GetGuildMemeber(_targetAccount->account_id);
  if (!member || member->location.size() < 2) return;
  const auto* row = ExchangeRow(_exchangeModuleKey);
  // SPEED is handed to the formula as seconds per cell, so a larger number means a slower
  // transport.
  const float secondsPerCell = row ? static_cast<float>(row->SPEED) : 0.0f;
  auto station = Zov::Data::Manager::Common::Station();
  const int32_t sx = station && station->location.size() >= 2 ? station->location[0] : 0;
  const int32_t sy = station && station->location.size() >= 2 ? station->location[1] : 0;
  const int64_t seconds = Zov::Data::Formula::Field::CalcMoveTimeWithDebuffArea(
      Engine::Vector3(static_cast<float>(sx + 1), static_cast<float>(sy + 1), 0),
      Engine::Vector3(static_cast<float>(member->location[0] + 1), static_cast<float>(member->location[1] + 1), 0),
      secondsPerCell);
  X::SetDHMSFromSeconds(labelSupplyTime, static_cast<double>(seconds));
  // The new record replaces the old one before Refresh, which takes the target's level from it to
  // decide on the locked rows.
  _targetAccount = member;
  Refresh(false);
}

void Page::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // The loops run over addresses, so the visitor gets the members themselves and not copies. Each
  // list has to hold one reference type, which is why the remaining widgets are passed singly.
  for (auto* r : {&Mineral, &Metal, &Gas, &Silver}) v(*r);
  for (auto* r : {&labelTitle, &labelMineralValue, &labelMetalValue, &labelGasValue, &labelSilderium,
                  &labelMaximumLoadage, &labelMaximumLoadageValue, &labelSupplyAmount, &labelTarget,
                  &labelUserNickname, &labelFees, &labelFeesValue, &labelSupplyMineralValue, &labelSupplyMetalValue,
                  &labelSupplyGasValue, &labelSupplySilderiumValue, &labelSupply, &labelSupplyTime}) {
    v(*r);
  }
  v(scrollviewitemResource);
  v(scrollviewitemResouceLocked);
  v(scrollview);
  v(uiscrollview);
  v(buttonSupply);
}

}  // namespace Zov::Scene::Ui::Content::Module::Exchange

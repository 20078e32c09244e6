// The harbour page and its frames.
#include "screens/base/modules/harbour/ui_module_harbor.h"

#include <algorithm>
#include <typeindex>

#include "core/data/module_type.h"
#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/string_format.h"
#include "data/records/task_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/base/module/ship_factory/popup/ui_popup_ship_factory_detail_info.h"
#include "screens/base/modules/fleet_module_seams.h"
#include "screens/base/modules/harbour/ui_popup_harbor_fleet_select.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Module::Harbor {

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
using ModuleHarborPage = UiModuleHarbor;
using Status = UiHarborFleetStatus;
using Group = UiHarborFleetGroup;
using Item = UiHarborShipItem;

// The bool exists only so that its initialiser runs during static initialisation and registers the
// four types before any page is opened. Each string ties a template field name to a member, so
// renaming a member leaves the string as it is, while a new template field needs its own line
// here.
const bool kHarborTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("iconShip", &Item::iconShip)
      .Field("spriteShipType", &Item::spriteShipType)
      .Field("labelValue", &Item::labelValue)
      .Field("button", &Item::button);
  Engine::TemplateTypes::Register<Status>(Status::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelStatus", &Status::labelStatus)
      .Field("labelTotal", &Status::labelTotal)
      .Field("grid", &Status::grid)
      .Field("toggle", &Status::toggle)
      .Field("uiframeShipItem", &Status::uiframeShipItem);
  Engine::TemplateTypes::Register<Group>(Group::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelSlot", &Group::labelSlot)
      .Field("labelSlotName", &Group::labelSlotName)
      .Field("labelTotal", &Group::labelTotal)
      .Field("grid", &Group::grid)
      .Field("toggle", &Group::toggle)
      .Field("uiframeShipItem", &Group::uiframeShipItem);
  Engine::TemplateTypes::Register<ModuleHarborPage>(ModuleHarborPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelWaitingCaption", &ModuleHarborPage::labelWaitingCaption)
      .Field("labelWaiting", &ModuleHarborPage::labelWaiting)
      .Field("labelExhibitionCaption", &ModuleHarborPage::labelExhibitionCaption)
      .Field("labelExhibition", &ModuleHarborPage::labelExhibition)
      .Field("labelStorageCaption", &ModuleHarborPage::labelStorageCaption)
      .Field("labelStorage", &ModuleHarborPage::labelStorage)
      .Field("labelDamageCaption", &ModuleHarborPage::labelDamageCaption)
      .Field("labelDamage", &ModuleHarborPage::labelDamage)
      .Field("labelTroopCaption", &ModuleHarborPage::labelTroopCaption)
      .Field("labelTroop", &ModuleHarborPage::labelTroop)
      .Field("labelMineralConsumptionCaption", &ModuleHarborPage::labelMineralConsumptionCaption)
      .Field("labelMineralConsumption", &ModuleHarborPage::labelMineralConsumption)
      .Field("buttonPreset", &ModuleHarborPage::buttonPreset)
      .Field("labelPreset", &ModuleHarborPage::labelPreset)
      .Field("scrollView", &ModuleHarborPage::scrollView)
      .Field("table", &ModuleHarborPage::table)
      .Field("uiframeFleetStatus", &ModuleHarborPage::uiframeFleetStatus)
      .Field("uiframeFleetGroup", &ModuleHarborPage::uiframeFleetGroup);
  // The handler is reached by this message name; no code in this file calls it directly, so a
  // search for callers finds only the string.
  Engine::Messages::Register<ModuleHarborPage>("OnClickContentPageRightTopButton", &ModuleHarborPage::OnClickContentPageRightTopButton);
  return true;
}();

// An unset reference is passed over, so the callers may hide or show a widget that the template
// does not provide.
template <class W>
void ModuleHarborShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

const Table::unit_shipTableItem* ModuleHarborShipRow(int32_t id) { return Table::Manager::unit_ship.GetItem(id); }

// KIND ascending, then GRADE descending; ships without a row go last.
bool ByKindThenGrade(int32_t a, int32_t b) {
  // With KIND and GRADE as pairs, (1,3) comes before (1,2), and both before (2,5). Two ships that
  // both lack a row compare as equal in either direction, which keeps this a valid ordering for
  // the stable sorts that use it.
  const auto* ra = ModuleHarborShipRow(a);
  const auto* rb = ModuleHarborShipRow(b);
  if (!ra || !rb) return ra && !rb;
  if (ra->KIND != rb->KIND) return ra->KIND < rb->KIND;
  return ra->GRADE > rb->GRADE;
}

// A built module of that type (level 1 or more), else none.
std::shared_ptr<Data::Target::ModuleData> Built(Data::EModuleType type) {
  // A module that exists at level 0 counts as absent, which is why the page shows a dash for it
  // instead of numbers.
  auto module = Data::Manager::Module::GetUnique(type);
  return module && module->Level() >= 1 ? module : nullptr;
}

}  // namespace

// ---- ship item ----

void Item::ShowShip(int32_t shipId, int32_t count) {
  // Both SetShip overloads fill the row through here and differ only in what they do with the
  // button. A ship without a table row still shows its count, with an empty type icon name.
  _shipId = shipId;
  if (iconShip) iconShip->Set(shipId);
  X::SetText(labelValue, X::ToNumberWithComma(count));
  const auto* row = ModuleHarborShipRow(shipId);
  X::SetIconShipType(spriteShipType, row ? row->TYPE_ICON : std::string(), X::ShipTypeSize::small);
}

// The number shown is the anchored part of the ship record only; sailing and destroyed ships of
// the same kind are left out.
void Item::SetShip(const P::Ship& ship) {
  ShowShip(ship.ship_id, ship.anchor);
  if (!button) return;
  // The id is copied because the click comes long after this call, when the packet's ship record
  // may have been replaced. The table row is looked up again at the click for the same reason.
  const int32_t shipId = ship.ship_id;
  X::SetClickEvent(button, [shipId] {
    auto popup = Zov::UI_::OpenPopUp<ShipFactory::Popup::UiPopupShipFactoryDetailInfo>();
    if (popup) popup->SetContent(ModuleHarborShipRow(shipId));
  });
}

// Used for the rows of a fleet, which open no detail popup. Clearing the click event also removes
// a handler set by an earlier call of the other overload.
void Item::SetShip(int32_t shipId, int32_t count) {
  ShowShip(shipId, count);
  if (button) X::ClearClickEvent(button);
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(iconShip);
  v(spriteShipType);
  v(labelValue);
  v(button);
}

// ---- fleet status ----

Status::UiHarborFleetStatus() = default;
// The pool and the list of shown rows are left out on purpose: a copy starts with neither and
// builds its own pool in Awake, so two blocks do not share or recycle each other's rows.
Status::UiHarborFleetStatus(const UiHarborFleetStatus& other)
    : UiFrame(other), labelStatus(other.labelStatus), labelTotal(other.labelTotal), grid(other.grid),
      toggle(other.toggle), uiframeShipItem(other.uiframeShipItem) {}
Status::~UiHarborFleetStatus() = default;

// May run more than once, since Set calls it too in case the engine has not yet done so. The
// existing pool makes later calls return early, and without a row template nothing is set up, not
// even the caption or the toggle.
void Status::Awake() {
  UiFrame::Awake();
  if (_item || !uiframeShipItem) return;
  _item = std::make_shared<Utility::UiFrameItemPool<Item>>(uiframeShipItem);
  // The template serves only as the pattern for pooled rows, so it must not show up as a row
  // itself.
  ModuleHarborShowW(uiframeShipItem, false);
  X::SetLocalized(labelStatus, 102512);
  Engine::Ref<Status> self(this);
  if (toggle) X::SetChangeEvent(toggle, [self] {
      if (self) self->Reposition();
    });
}

// Rebuilds the rows from the current ship data but does not lay out the grid; the caller has to
// call Reposition afterwards, as the page's Refresh does.
void Status::Set() {
  Awake();
  // The toggle is switched on at each rebuild, so a block the player had folded does not stay
  // folded across a data refresh.
  if (toggle) toggle->Set(true, true);
  // Shown rows go back to the pool before new ones are taken, so a refresh can reuse them. The
  // list is cleared right after, so that no row is both in the pool and counted as shown.
  for (const auto& item : _itemList) {
    if (_item && item) _item->Push(item);
  }
  _itemList.clear();
  auto ships = Data::Manager::Common::Ships();
  // A copy is sorted, because ordering the manager's own list would change it for its other
  // readers. Without ship data the list is empty and the total reads 0.
  std::vector<P::Ship> list = ships ? ships->ship_list : std::vector<P::Ship>{};
  std::stable_sort(list.begin(), list.end(),
                   [](const P::Ship& a, const P::Ship& b) { return ByKindThenGrade(a.ship_id, b.ship_id); });
  // The 32-bit counts are summed in 64 bits, so many large stacks cannot overflow the total.
  int64_t total = 0;
  for (const auto& ship : list) {
    total += ship.anchor;
    // The count is added before this test, so the total does not depend on whether a row could be
    // made. Kinds with nothing at anchor get no row.
    if (ship.anchor <= 0 || !_item) continue;
    auto item = _item->Pop(grid ? grid.As<Engine::Component>() : Engine::Ref<Engine::Component>());
    if (!item) continue;
    // A pooled row may come back hidden, scaled by its new parent or at an old place among its
    // siblings. Moving each one to the end in turn makes the sibling order follow the sorted list.
    item->transform()->localScale({1, 1, 1});
    item->sceneObject()->SetActive(true);
    item->transform()->SetAsLastSibling();
    item->SetShip(ship);
    _itemList.push_back(item);
  }
  X::SetText(labelTotal, X::ToNumberWithComma(total));
}

void Status::Reposition() {
  if (grid) grid->Reposition();
}

void Status::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelStatus);
  v(labelTotal);
  v(grid);
  v(toggle);
  v(uiframeShipItem);
  // These rows are made at run time and are not template fields, so they have to be reported
  // separately from the fields above.
  for (auto& item : _itemList) v(item);
}

// ---- fleet group ----

std::vector<Engine::Ref<Item>> Group::Items() const { return _items; }

// Expects a freshly instantiated group: rows are added to those already in `_items`, and the page
// makes new groups for each refresh. The index is zero-based and shown one higher, so index 0
// reads as fleet 1. An index out of range leaves the labels untouched, while an empty fleet entry
// still gets its number and a total of 0.
void Group::Set(int32_t fleetIndex) {
  ModuleHarborShowW(uiframeShipItem, false);
  auto fleets = Data::Manager::Common::FleetInfoList();
  if (!fleets || fleetIndex < 0 || fleetIndex >= static_cast<int32_t>(fleets->fleet_list.size())) return;
  const auto& fleet = fleets->fleet_list[static_cast<size_t>(fleetIndex)];
  // The pairs are copied out because the map's key order is not the display order, and a map
  // cannot be sorted in place.
  std::vector<std::pair<std::string, int32_t>> ships;
  if (fleet) {
    for (const auto& [key, count] : fleet->Ships()) ships.emplace_back(key, count);
  }
  // The whole key has to be a number: "12" gives 12, while "12a" parses as 12 but uses only two of
  // its three characters and is refused. std::stoi throws for text without a number and for values
  // beyond the int range, and both end up as no id.
  auto idOf = [](const std::string& key) -> std::optional<int32_t> {
    try {
      size_t used = 0;
      const int32_t id = std::stoi(key, &used);
      if (used == key.size()) return id;
    } catch (const std::exception&) {
    }
    return std::nullopt;
  };
  // Keys that are not ship ids go last, in their map order.
  std::stable_sort(ships.begin(), ships.end(), [&idOf](const auto& a, const auto& b) {
    const auto ia = idOf(a.first);
    const auto ib = idOf(b.first);
    if (!ia || !ib) return ia.has_value() && !ib.has_value();
    return ByKindThenGrade(*ia, *ib);
  });
  int64_t total = 0;
  for (const auto& [key, count] : ships) {
    // Without a row template the loop still runs on, so the fleet's total is right even when no
    // rows can be shown.
    if (uiframeShipItem) {
      auto copy = Engine::Instantiate(uiframeShipItem, grid ? grid->transform() : transform());
      if (copy) {
        copy->sceneObject()->SetActive(true);
        if (const auto id = idOf(key)) {
          copy->SetShip(*id, count);
        } else {
          // The row stays in the list with the template's own contents, and its count still goes
          // into the total below; only the ship's icon and number are not filled in.
          Debug::LogError("invalid shipkey : " + key);
        }
        _items.push_back(copy);
      }
    }
    total = Zov::Number::Add(total, count);
  }
  // The server's counts summed in 64 bits, shown held to the 32-bit range.
  Set(fleetIndex + 1, Zov::Number::ClampTo<int32_t>(total));
}

// Writes the three labels only and takes the fleet number as shown to the player, not the list
// index.
void Group::Set(int32_t number, int32_t total) {
  X::SetText(labelSlotName, ToLocalize(103141) + " " + std::to_string(number));
  X::SetText(labelSlot, X::ToNumberWithComma(number));
  X::SetText(labelTotal, X::ToNumberWithComma(total));
}

void Group::Reposition() {
  if (grid) grid->Reposition();
}

void Group::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelSlot);
  v(labelSlotName);
  v(labelTotal);
  v(grid);
  v(toggle);
  v(uiframeShipItem);
  for (auto& item : _items) v(item);
}

// ---- page ----

ModuleHarborPage::UiModuleHarbor(const UiModuleHarbor& other)
    : UiPageForZov(other), labelWaitingCaption(other.labelWaitingCaption), labelWaiting(other.labelWaiting),
      labelExhibitionCaption(other.labelExhibitionCaption), labelExhibition(other.labelExhibition),
      labelStorageCaption(other.labelStorageCaption), labelStorage(other.labelStorage),
      labelDamageCaption(other.labelDamageCaption), labelDamage(other.labelDamage),
      labelTroopCaption(other.labelTroopCaption), labelTroop(other.labelTroop),
      labelMineralConsumptionCaption(other.labelMineralConsumptionCaption),
      labelMineralConsumption(other.labelMineralConsumption), buttonPreset(other.buttonPreset),
      labelPreset(other.labelPreset), scrollView(other.scrollView), table(other.table),
      uiframeFleetStatus(other.uiframeFleetStatus), uiframeFleetGroup(other.uiframeFleetGroup) {}

ModuleHarborPage::~UiModuleHarbor() = default;

int32_t ModuleHarborPage::PresetSlotCount() {
  // A fleet preset is one of the seven formation modes the dispatch page
  // loads (Preset1 to Preset7): a bonus from the server beyond them would
  // only make rows no fleet can use, up to billions of them.
  constexpr int64_t kFleetPresetNumbers = 7;
  // A base of 3 with a bonus of 2.9 gives 5, as the bonus loses its fraction first; a base of 5
  // with a bonus of 4 gives 7, the upper limit. There is no lower limit, so callers test for a
  // result above 0 instead of for one other than 0.
  return Zov::Number::ClampTo<int32_t>(std::min(
      kFleetPresetNumbers,
      Zov::Number::Add(Table::Manager::game_config.GetInt("TEAM_PRESET_MAX_BASE_VALUE"),
                       Zov::Number::TruncToInt64(Data::Manager::Ability::Get(Data::Ability::Key::team_preset_max)))));
}

int64_t ModuleHarborPage::HourlyUpkeep() {
  auto ships = Data::Manager::Common::Ships();
  auto shelter = Data::Manager::Common::ShelterShips();
  // Sheltered ships cost upkeep as well, and a list that is not there counts as 0. A combined cost
  // of 10000 becomes 10000 x 0.9972 = 9972 per hour before the ability's reduction is applied.
  const double cost = (ships ? ships->GetShipCost() : 0.0) + (shelter ? shelter->GetShipCost() : 0.0);
  // The hourly factor is 0.000277 x 3600 = 0.9972, as the server counts it.
  return Data::Formula::Ability::CalculateRateDecrease(
      cost * 0.000277 * 3600, Data::Manager::Ability::Get(Data::Ability::Key::ship_manage_price));
}

void ModuleHarborPage::InitializePage() {
  UiPageForZov::InitializePage();
  Title(ToLocalize(102523));
  X::SetLocalized(labelPreset, 102513);
  X::SetLocalized(labelWaitingCaption, 102512);
  X::SetLocalized(labelExhibitionCaption, 102524);
  X::SetLocalized(labelStorageCaption, 102525);
  X::SetLocalized(labelDamageCaption, 102511);
  X::SetLocalized(labelTroopCaption, 102510);
  X::SetLocalized(labelMineralConsumptionCaption, 102509);
  ModuleHarborShowW(uiframeFleetStatus, true);
  // The group is a template: RefreshDepatureShip switches on the copies it makes, while this one
  // stays hidden. The status block above is used directly and therefore shown.
  ModuleHarborShowW(uiframeFleetGroup, false);
  Engine::Ref<ModuleHarborPage> self(this);
  if (uiframeFleetStatus && uiframeFleetStatus->toggle) {
    // The block's own grid is laid out first and the table after it, so that the table works with
    // the grid's new state.
    X::SetChangeEvent(uiframeFleetStatus->toggle, [self] {
      if (!self) return;
      if (self->uiframeFleetStatus) self->uiframeFleetStatus->Reposition();
      self->RelayoutTable();
    });
  }
  if (buttonPreset) X::SetClickEvent(buttonPreset, [] {
      auto popup = Zov::UI_::OpenPopUp<UiPopupHarborFleetSelect>(false, true);
      if (popup) popup->SetContent();
    });
  auto frame = Engine::Ref<UiFrame>(this);
  // One handler serves the five bindings below and ignores the event's data, because Refresh reads
  // everything again from the managers. Any of these events therefore also rebuilds the fleet
  // groups and returns the list to its start.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::FieldOperationSlot>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::ShelterShipData>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilHackingInfo>(frame, refresh, EventBind::OpenAndClose);
}

void ModuleHarborPage::OnOpen() {
  UiPageForZov::OnOpen();
  // Refresh sets this too, but the page may be open before its content is filled, and the button
  // should be right by then.
  ModuleHarborShowW(buttonPreset, PresetSlotCount() > 0);
}

void ModuleHarborPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  RelayoutTable();
}

void ModuleHarborPage::SetContent() { Refresh(); }

void ModuleHarborPage::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>&) {
  // The opener fills the page once the fleet presets are read.
}

// The order matters: rows and groups are created first, then the grids are laid out, and the table
// comes last because it places the finished blocks.
void ModuleHarborPage::Refresh() {
  ModuleHarborShowW(buttonPreset, PresetSlotCount() > 0);
  RefreshValues();
  if (uiframeFleetStatus) uiframeFleetStatus->Set();
  RefreshDepatureShip();
  if (uiframeFleetStatus) uiframeFleetStatus->Reposition();
  RelayoutTable();
  Engine::Ref<ModuleHarborPage> self(this);
  // The scroll position is reset one frame later, after the layout done in this call. The page may
  // be gone by then, so both references are tested again.
  _resetScroll = Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (self && self->scrollView) self->scrollView->ResetPosition();
  });
}

// Adds up the three states of the ship list for the header and fills the other figures there; it
// touches no rows, so it does not depend on the layout steps.
void ModuleHarborPage::RefreshValues() {
  auto ships = Data::Manager::Common::Ships();
  int64_t waiting = 0;
  int64_t sailing = 0;
  int64_t destroyed = 0;
  if (ships) {
    for (const auto& ship : ships->ship_list) {
      waiting += ship.anchor;
      sailing += ship.sailing;
      destroyed += ship.destroyed;
    }
  }
  X::SetText(labelWaiting, X::ToNumberWithComma(waiting));
  X::SetText(labelExhibition, X::ToNumberWithComma(sailing));
  X::SetText(labelMineralConsumption, X::ToResourceText(HourlyUpkeep()) + " / H");

  auto shelterData = Data::Manager::Common::ShelterShips();
  // Both a built shelter and its data are needed; if either is absent the label shows a dash and
  // not "0 / 0".
  if (Built(Data::EModuleType::shelter) && shelterData) {
    X::SetText(labelStorage, X::ToNumberWithComma(shelterData->GetCurrentShip()) + " / " +
                                 X::ToNumberWithComma(shelterData->GetMaxShip()));
  } else {
    X::SetText(labelStorage, "-");
  }
  // The capacity depends on the module's key, so without a built module there is no limit to show,
  // and the dash replaces the destroyed count as well.
  if (auto maintenance = Built(Data::EModuleType::maintenance)) {
    X::SetText(labelDamage, X::ToNumberWithComma(destroyed) + "/" +
                                X::ToNumberWithComma(Data::Formula::Maintenance::CalculateMaxShip(
                                    maintenance->GetModuleKey())));
  } else {
    X::SetText(labelDamage, "-");
  }
  // Reads as fleets out over field slots: two fleets with three slots give "2/3". A list that is
  // not there counts as 0 fleets.
  auto fleets = Data::Manager::Common::FleetInfoList();
  X::SetText(labelTroop, Zov::Text::Format("{0}/{1}", fleets ? static_cast<int32_t>(fleets->fleet_list.size()) : 0,
                                           Data::Helper::FieldSlotCount()));
}

void ModuleHarborPage::RefreshDepatureShip() {
  for (const auto& group : groupList) {
    // The old groups are destroyed at once, so the table's layout later in the same refresh does
    // not find them beside the new ones.
    if (group) Engine::ObjectOps::DestroyImmediate(group->sceneObject());
  }
  // Cleared before the early return below, so that the list never keeps groups that were just
  // destroyed, even when there are no fleets to show.
  groupList.clear();
  auto fleets = Data::Manager::Common::FleetInfoList();
  if (!fleets || !uiframeFleetGroup) return;
  Engine::Ref<ModuleHarborPage> self(this);
  for (size_t i = 0; i < fleets->fleet_list.size(); ++i) {
    auto group = Engine::Instantiate(uiframeFleetGroup, table ? table->transform() : transform());
    if (!group) continue;
    // The copy takes over the template's hidden state and has to be switched on before it can be
    // seen.
    group->sceneObject()->SetActive(true);
    group->Set(static_cast<int32_t>(i));
    if (group->toggle) {
      Engine::Ref<Group> g = group;
      // Folding a group changes the room it takes, so its own grid is laid out first and then the
      // table, which moves the groups below it.
      X::SetChangeEvent(group->toggle, [self, g] {
        if (g) g->Reposition();
        if (self) self->RelayoutTable();
      });
    }
    group->Reposition();
    groupList.push_back(group);
  }
}

void ModuleHarborPage::RelayoutTable() {
  if (table) table->Reposition();
}

void ModuleHarborPage::OnClickContentPageRightTopButton() {
  // Without the share row there is no text to ask with, so the box is not opened and the log names
  // the key.
  const auto* row = Table::Manager::event_sns_share.GetItem(kShareKey);
  if (!row) {
    Debug::LogError("UiModuleHarbor: no event_sns_share row " + std::string(kShareKey));
    return;
  }
  const std::string message = ToLocalize(row->SHARE_DESC) + " \n" + ToLocalize(101218);
  Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), message,
                               [](Zov::Scene::Ui::Result result) {
                                 // Only a Yes shares; any other way of closing the box does
                                 // nothing.
                                 if (result == Zov::Scene::Ui::Result::Yes) ShareByKey(kShareKey);
                               },
                               ToLocalize(101112), ToLocalize(101654), false, true, 0, 0);
}

// The fields listed here match those in the registration and in the copy constructor, so a new
// reference field belongs in all three places. The groups at the end are created at run time and
// appear only here; a copied page starts without them.
void ModuleHarborPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelWaitingCaption);
  v(labelWaiting);
  v(labelExhibitionCaption);
  v(labelExhibition);
  v(labelStorageCaption);
  v(labelStorage);
  v(labelDamageCaption);
  v(labelDamage);
  v(labelTroopCaption);
  v(labelTroop);
  v(labelMineralConsumptionCaption);
  v(labelMineralConsumption);
  v(buttonPreset);
  v(labelPreset);
  v(scrollView);
  v(table);
  v(uiframeFleetStatus);
  v(uiframeFleetGroup);
  for (auto& g : groupList) v(g);
}

}  // namespace Zov::Scene::Ui::Content::Module::Harbor

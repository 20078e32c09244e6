#include "screens/field/dispatch/ui_frame_ship_list_setting.h"

#include <algorithm>
#include <exception>
#include <string>

#include "data/records/task_records.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/dark_zone.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "core/number/number.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Self = UiFrameShipListSetting;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

const bool kFrameTypes = [] {
  Engine::TemplateTypes::Register<UiDepartSettingScrollItem>(UiDepartSettingScrollItem::FullName);
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &Self::scrollView)
      .Field("scrollviewItem", &Self::scrollviewItem)
      .Field("widgetEmptyNotice", &Self::widgetEmptyNotice);
  return true;
}();

const Table::unit_shipTableItem* ShipRow(int32_t key) { return Table::Manager::unit_ship.GetItem(key); }

std::map<int32_t, int32_t> ByShipId(const Zov::X::Dict<int32_t>& counts) {
  std::map<int32_t, int32_t> wanted;
  for (const auto& [key, count] : counts) {
    try {
      size_t used = 0;
      const int32_t id = std::stoi(key, &used);
      if (used == key.size()) wanted[id] = count;
    } catch (const std::exception&) {
      // A key that is no ship id names no offered type.
    }
  }
  return wanted;
}

}  // namespace

Self::UiFrameShipListSetting(const UiFrameShipListSetting& other)
    : UiFrame(other),
      scrollView(other.scrollView),
      scrollviewItem(other.scrollviewItem),
      widgetEmptyNotice(other.widgetEmptyNotice),
      setting_target(other.setting_target),
      onChanged(other.onChanged) {}

Self::~UiFrameShipListSetting() { UnsubscribeKeypad(); }

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(scrollviewItem), v(widgetEmptyNotice), v(_selectFocus), v(_keypad);
}

void Self::Awake() {
  UiFrame::Awake();
  if (scrollView) scrollView->Initialize(this);
  if (scrollviewItem) scrollviewItem->sceneObject()->SetActive(false);
}

void Self::OnEnable() {
  UiFrame::OnEnable();
  UnsubscribeKeypad();
  _keypad = Zov::UI_::NumberKeypad();
  if (!_keypad) return;
  Engine::Ref<Self> self(this);
  _keypadOpened = _keypad->OnOpenedComplete.AddListener([self](const auto&) {
    if (self) self->OnKeypadOpened();
  });
  _keypadClosed = _keypad->OnClosedComplete.AddListener([self](const auto&) {
    if (self) self->OnKeypadClosed();
  });
  _keypadSubscribed = true;
}

void Self::OnDisable() {
  UnsubscribeKeypad();
  UiFrame::OnDisable();
}

void Self::OnDestroy() {
  UnsubscribeKeypad();
  UiFrame::OnDestroy();
}

void Self::UnsubscribeKeypad() {
  if (_keypadSubscribed && _keypad) {
    _keypad->OnOpenedComplete.RemoveListener(_keypadOpened);
    _keypad->OnClosedComplete.RemoveListener(_keypadClosed);
  }
  _keypadSubscribed = false;
  _keypad = {};
}

int32_t Self::TotalCount() const {
  int64_t total = 0;
  for (const auto& [key, count] : dic_formation) total += count;
  return Zov::Number::ClampTo<int32_t>(total);
}

void Self::Initialize(EShipState shipState, const std::vector<ShipRecord>& ships, int32_t limit) {
  std::vector<Entry> offered;
  const auto shelter = Data::Manager::Common::ShelterShips();
  for (const auto& ship : ships) {
    int32_t count = 0;
    switch (shipState) {
      case EShipState::anchor: count = ship.anchor; break;
      case EShipState::sailing: count = ship.sailing; break;
      case EShipState::destroyed: count = ship.destroyed; break;
      case EShipState::preset:
        count = Zov::Number::ClampTo<int32_t>(Zov::Number::Sum(
            {ship.anchor, ship.sailing, shelter ? shelter->GetShipCount(ship.ship_id) : 0}));
        break;
    }
    if (count >= 1) offered.emplace_back(ship.ship_id, count);
  }
  Initialize(std::move(offered), limit);
}

void Self::Initialize(const std::vector<ShipRecord>& ships, int32_t limit) {
  Initialize(EShipState::anchor, ships, limit);
}

void Self::Initialize(std::vector<Entry> ships, int32_t limit) {
  dic_formation.clear();
  _limit_total = limit;
  ship_list = std::move(ships);
  SortShipList(SortType::Optimize);
}

bool Self::SortDefault(const Entry& a, const Entry& b) { return UiShipListSetting::SortDefault(a, b); }
bool Self::SortSpeed(const Entry& a, const Entry& b) { return UiShipListSetting::SortSpeed(a, b); }
bool Self::SortGrade(const Entry& a, const Entry& b) { return UiShipListSetting::SortGrade(a, b); }
bool Self::SortLoadage(const Entry& a, const Entry& b) { return UiShipListSetting::SortLoadage(a, b); }

void Self::SortShipList(SortType sortType) {
  bool (*compare)(const Entry&, const Entry&) = &SortDefault;
  switch (sortType) {
    case SortType::Speed: compare = &SortSpeed; break;
    case SortType::Grade: compare = &SortGrade; break;
    case SortType::Loadge: compare = &SortLoadage; break;
    default: break;
  }
  std::stable_sort(ship_list.begin(), ship_list.end(), compare);
  Rebuild();
}

void Self::Rebuild() {
  if (!scrollView) return;
  scrollView->BuildAndRefresh(Location::None);
  // The rebuilt content is measured during this frame; the view goes back to
  // its start once it has been.
  Engine::Ref<Self> self(this);
  Rx::NextFrame().Subscribe([self](const Rx::Unit&) {
    if (!self || !self->scrollView) return;
    if (auto view = self->scrollView->ScrollView()) view->ResetPosition();
  });
}

void Self::RefreshRows() {
  if (scrollView && scrollView->IsStarted()) scrollView->RefreshContents();
}

void Self::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (widgetEmptyNotice) widgetEmptyNotice->sceneObject()->SetActive(ship_list.empty());
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> row;
  if (scrollviewItem) row = scrollviewItem->sceneObject()->GetComponent<UiDepartSettingScrollItem>();
  if (!row) return;
  for (size_t i = 0; i < ship_list.size(); ++i) buildMeta.push_back(row);
}

void Self::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (!item || index < 0 || static_cast<size_t>(index) >= ship_list.size()) return;
  auto row = item->sceneObject()->GetComponent<UiDepartSettingItem>();
  if (!row) return;
  Engine::Ref<Self> self(this);
  row->onChange = [self](UiDepartSettingItem& changed) {
    if (self) self->OnRowChanged(changed);
  };
  if (row->slider) {
    if (auto input = row->slider->Input()) {
      Engine::Ref<Engine::Transform> place = row->transform();
      input->SetFocusEvent([self, place](bool focused) {
        if (self && focused) self->OnRowFocus(place);
      });
    }
  }
  const auto& [key, count] = ship_list[static_cast<size_t>(index)];
  row->Initialize(key, 0, count);
  const auto found = dic_formation.find(key);
  row->Set(found == dic_formation.end() ? 0 : found->second);
}

void Self::OnRowChanged(UiDepartSettingItem& row) {
  const int32_t c = row.CurrentCount();
  auto [it, added] = dic_formation.try_emplace(row.ShipKey(), 0);
  const int32_t p = it->second;
  const int32_t d = c - p;
  const int32_t total = TotalCount();
  if (_limit_total >= 1 && total + d > _limit_total) {
    if (added) dic_formation.erase(it);
    // Setting the row again runs this path with the lower value.
    row.Set(_limit_total - total + p);
    return;
  }
  if (c == 0) {
    dic_formation.erase(it);
  } else {
    it->second = c;
  }
  onChanged.Invoke(TotalCount());
}

void Self::OnRowFocus(const Engine::Ref<Engine::Transform>& row) {
  auto keypad = Zov::UI_::NumberKeypad();
  if (keypad && keypad->IsAnimation()) {
    _selectFocus = row;
    return;
  }
  if (scrollView) ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollView->ScrollView(), row, false, Location::Center);
}

void Self::OnKeypadOpened() {
  if (!_selectFocus) return;
  if (scrollView) {
    ExtensionUIScrollView::SmoothFocusRestrictPanel(scrollView->ScrollView(), _selectFocus, false, Location::Center);
  }
  _selectFocus = {};
}

void Self::OnKeypadClosed() {
  if (!scrollView) return;
  if (auto view = scrollView->ScrollView()) view->RestrictWithinBounds(false);
}

void Self::ResetItemList() {
  dic_formation.clear();
  RefreshRows();
}

void Self::SetFormation(const std::map<int32_t, int32_t>& formation) {
  dic_formation.clear();
  for (const auto& [key, count] : formation) {
    if (count > 0) dic_formation[key] = count;
  }
  RefreshRows();
}

void Self::MakeDefaultFormation() { SetFormation(UiShipListSetting::DefaultFormationOf(ship_list, _limit_total)); }

void Self::MakeOptimizeFormation() { SetFormation(UiShipListSetting::OptimizeFormationOf(ship_list, _limit_total)); }

void Self::MakeHarvestFormation(int64_t loadingLimit, const Hero* mainCaptain, const Hero* subCaptain) {
  SetFormation(UiShipListSetting::HarvestFormationOf(
      ship_list, _limit_total, loadingLimit, [&](const Table::unit_shipTableItem& row) {
        return UiShipListSetting::ShipLoad(row, mainCaptain, subCaptain, true);
      }));
}

int32_t Self::GetTotalLoadage(const Hero* mainCaptain, const Hero* subCaptain) const {
  // Each term is cut to 32 bits; the sum is taken in 64 and held to 32.
  int64_t total = 0;
  for (const auto& [key, count] : dic_formation) {
    const auto* row = ShipRow(key);
    if (!row) continue;
    total += Zov::Number::TruncToInt32(UiShipListSetting::ShipLoad(*row, mainCaptain, subCaptain, true) *
                                       static_cast<float>(count));
  }
  return Zov::Number::ClampTo<int32_t>(total);
}

void Self::MakePresetFormation(SortType presetType) {
  const auto presets = Data::Manager::Common::FleetPresets();
  const auto preset =
      presets ? presets->GetPreset(static_cast<int32_t>(presetType) - static_cast<int32_t>(SortType::Preset1))
              : std::nullopt;
  // Without that preset the formation stays as it is.
  if (!preset) return;
  TakeFromMap(ByShipId(preset->departure_ships));
}

void Self::MakeDarkZoneDefenseFormation(int32_t darkZoneType) {
  std::shared_ptr<Data::Target::BaseEventStructureForDarkZoneData> state;
  if (darkZoneType == 1) {
    state = Data::Manager::Event::EventStructureForDarkZoneDeepData();
  } else {
    state = Data::Manager::Event::EventStructureForDarkZoneData();
  }
  if (!state || !state->IsSettingFleetDefense()) {
    MakeOptimizeFormation();
    return;
  }
  TakeFromMap(ByShipId(state->ships));
}

int32_t Self::Offered(int32_t key) const {
  for (const auto& [k, count] : ship_list) {
    if (k == key) return count;
  }
  return -1;
}

void Self::TakeFromMap(const std::map<int32_t, int32_t>& wanted) {
  std::map<int32_t, int32_t> taken;
  int32_t sum = 0;
  for (int32_t key : UiShipListSetting::PresetOrder(wanted)) {
    if (sum >= _limit_total) break;
    const int32_t available = Offered(key);
    if (available < 0) continue;
    const int32_t take = std::min({available, wanted.at(key), _limit_total - sum});
    taken[key] = take;
    sum += take;
  }
  SetFormation(taken);
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart

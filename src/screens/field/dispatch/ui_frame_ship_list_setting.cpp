/*
 * Keeps the list of offered ships, the chosen formation and the total limit, and shows them
 * through a scroll view that asks back for its rows. Initialize clears the formation, stores limit
 * and list, then sorts, and each sort rebuilds the view. The automatic formations are worked out
 * by static functions of UiShipListSetting and end in SetFormation, which replaces the whole map
 * and refreshes the rows. A player's edit takes another path: the row calls OnRowChanged, which
 * updates the map and raises onChanged. Replacing the formation raises no event here, so an owner
 * that shows the total has to read TotalCount afterwards.
 */
#include "screens/field/dispatch/ui_frame_ship_list_setting.h"

#include <algorithm>
#include <string>

#include "data/records/task_records.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/hero.h"
#include "data/state/progress/dark_zone.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Self = UiFrameShipListSetting;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;

// The constant exists for its initialiser: the registration runs as part of static initialisation.
// A widget member added to the class needs its Field entry here and its visit in VisitReferences.
const bool kFrameTypes = [] {
  Engine::TemplateTypes::Register<UiDepartSettingScrollItem>(UiDepartSettingScrollItem::FullName);
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &Self::scrollView)
      .Field("scrollviewItem", &Self::scrollviewItem)
      .Field("widgetEmptyNotice", &Self::widgetEmptyNotice);
  return true;
}();

}  // namespace

// The ship list, the limit and onChange are not carried over either, so a copy has a limit of 0
// and no rows to offer until Initialize is called on it.
Self::UiFrameShipListSetting(const UiFrameShipListSetting& other)
    : UiFrame(other),
      scrollView(other.scrollView),
      scrollviewItem(other.scrollviewItem),
      widgetEmptyNotice(other.widgetEmptyNotice),
      setting_target(other.setting_target),
      onChanged(other.onChanged) {}

Self::~UiFrameShipListSetting() { _keypadFocus.Stop(); }

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(scrollviewItem), v(widgetEmptyNotice);
  _keypadFocus.VisitReferences(v);
}

void Self::Awake() {
  UiFrame::Awake();
  if (scrollView) scrollView->Initialize(this);
  // The template row is only the model for the built rows, so its own object stays hidden.
  if (scrollviewItem) scrollviewItem->sceneObject()->SetActive(false);
}

void Self::OnEnable() {
  UiFrame::OnEnable();
  // Following lasts from enable to disable. The lambda looks the scroll view up when it is called,
  // and yields an empty reference if the widget is not set.
  _keypadFocus.Follow(*this, [this] {
    return scrollView ? scrollView->ScrollView() : Engine::Ref<Widgets::ScrollView>();
  });
}

void Self::OnDisable() {
  _keypadFocus.Stop();
  UiFrame::OnDisable();
}

void Self::OnDestroy() {
  // Stop may already have run in OnDisable and runs again in the destructor, so it has to tolerate
  // repeated calls.
  _keypadFocus.Stop();
  UiFrame::OnDestroy();
}

int32_t Self::TotalCount() const { return UiShipListSetting::TotalOf(dic_formation); }

void Self::Initialize(EShipState shipState, const std::vector<ShipRecord>& ships, int32_t limit) {
  // The two forms count a record alike: their states are the same numbers.
  Initialize(UiShipListSetting::OfferedOf(static_cast<UiShipListSetting::EShipState>(shipState), ships), limit);
}

void Self::Initialize(const std::vector<ShipRecord>& ships, int32_t limit) {
  Initialize(EShipState::anchor, ships, limit);
}

// The sort comes last because it rebuilds the view, and rows filled from then on must find the new
// list, limit and empty formation.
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

// Modes without a comparison of their own, the presets among them, use the default order. The sort
// is stable: entries that compare equal keep the order the previous sort gave them.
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
    // The frame or its scroll view may be gone by the time the next frame comes, so both are
    // checked again.
    if (!self || !self->scrollView) return;
    if (auto view = self->scrollView->ScrollView()) view->ResetPosition();
  });
}

void Self::RefreshRows() {
  // Before the scroll view has started the refresh is skipped. Nothing is lost, since a row reads
  // its count from dic_formation when it is filled.
  if (scrollView && scrollView->IsStarted()) scrollView->RefreshContents();
}

// Adds the same template row once per entry, so 12 offered types give 12 references to one object
// and the position in buildMeta is the index into ship_list. The empty notice is set first, so it
// is right even when there is no template row.
void Self::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (widgetEmptyNotice) widgetEmptyNotice->sceneObject()->SetActive(ship_list.empty());
  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> row;
  if (scrollviewItem) row = scrollviewItem->sceneObject()->GetComponent<UiDepartSettingScrollItem>();
  if (!row) return;
  for (size_t i = 0; i < ship_list.size(); ++i) buildMeta.push_back(row);
}

// Fills one row for the entry at `index`. An index outside the list is ignored.
void Self::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  if (!item || index < 0 || static_cast<size_t>(index) >= ship_list.size()) return;
  auto row = item->sceneObject()->GetComponent<UiDepartSettingItem>();
  if (!row) return;
  Engine::Ref<Self> self(this);
  // Rows are reused for other entries, so this is assigned rather than added: a refilled row still
  // reports a change once.
  row->onChange = [self](UiDepartSettingItem& changed) {
    if (self) self->OnRowChanged(changed);
  };
  if (row->slider) {
    if (auto input = row->slider->Input()) {
      Engine::Ref<Engine::Transform> place = row->transform();
      // The transform is captured, not the index, because the same row object may stand for
      // another entry later.
      input->SetFocusEvent([self, place](bool focused) {
        if (self && focused) self->_keypadFocus.Focus(place);
      });
    }
  }
  const auto& [key, count] = ship_list[static_cast<size_t>(index)];
  row->Initialize(key, 0, count);
  // A type missing from the formation counts as 0. With a formation of {101: 30}, the row of 101
  // is set to 30 and the row of 102 to 0.
  const auto found = dic_formation.find(key);
  row->Set(found == dic_formation.end() ? 0 : found->second);
}

// TakeRowChange works on dic_formation itself, so the total sent with the event already includes
// the change. When it returns false, no event is raised.
void Self::OnRowChanged(UiDepartSettingItem& row) {
  if (UiShipListSetting::TakeRowChange(dic_formation, _limit_total, row)) onChanged.Invoke(TotalCount());
}

void Self::ResetItemList() {
  dic_formation.clear();
  RefreshRows();
}

// Zero and negative counts are dropped, so {101: 5, 102: 0} is stored as {101: 5}. The argument
// must not be dic_formation itself, which is emptied before the loop reads it.
void Self::SetFormation(const std::map<int32_t, int32_t>& formation) {
  dic_formation.clear();
  for (const auto& [key, count] : formation) {
    if (count > 0) dic_formation[key] = count;
  }
  RefreshRows();
}

void Self::MakeDefaultFormation() { SetFormation(UiShipListSetting::DefaultFormationOf(ship_list, _limit_total)); }

void Self::MakeOptimizeFormation() { SetFormation(UiShipListSetting::OptimizeFormationOf(ship_list, _limit_total)); }

// The captains enter only through the lambda, which gives the load of one ship type; the result is
// bounded by loadingLimit as well as by the ship limit.
void Self::MakeHarvestFormation(int64_t loadingLimit, const Hero* mainCaptain, const Hero* subCaptain) {
  SetFormation(UiShipListSetting::HarvestFormationOf(
      ship_list, _limit_total, loadingLimit, [&](const Table::unit_shipTableItem& row) {
        return UiShipListSetting::ShipLoad(row, mainCaptain, subCaptain, true);
      }));
}

int32_t Self::GetTotalLoadage(const Hero* mainCaptain, const Hero* subCaptain) const {
  return UiShipListSetting::TotalLoadageOf(dic_formation, mainCaptain, subCaptain, true);
}

void Self::MakePresetFormation(SortType presetType) {
  const auto presets = Data::Manager::Common::FleetPresets();
  // The preset's number is its distance from Preset1: Preset1 asks for 0, the mode two after it
  // for 2. Modes before Preset1 would give a negative number, so callers pass preset modes only.
  const auto preset =
      presets ? presets->GetPreset(static_cast<int32_t>(presetType) - static_cast<int32_t>(SortType::Preset1))
              : std::nullopt;
  // Without that preset the formation stays as it is.
  if (!preset) return;
  TakeFromMap(UiShipListSetting::ByShipId(preset->departure_ships));
}

// Type 1 reads the deep zone's state, any other value the ordinary one. With no state or no
// defence fleet set, the optimized formation is used instead.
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
  TakeFromMap(UiShipListSetting::ByShipId(state->ships));
}

// Returns -1 for a type that is not in the list, which keeps it apart from one listed with a count
// of 0. If a type is listed twice, the first entry counts.
int32_t Self::Offered(int32_t key) const {
  for (const auto& [k, count] : ship_list) {
    if (k == key) return count;
  }
  return -1;
}

void Self::TakeFromMap(const std::map<int32_t, int32_t>& wanted) {
  // What a key may take is what the offered list holds of it.
  SetFormation(UiShipListSetting::TakeFromMapOf(wanted, _limit_total, [this](int32_t key) { return Offered(key); }));
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart

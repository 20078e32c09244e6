/*
 * Lets a player choose how many ships of each type to send, with one slider row per offered type,
 * and can also fill the choice by rule. Initialize stores the offer and limit, sorts the offer and
 * rebuilds the rows, so it has to run before a fill. A slider move goes from the row through
 * OnRowChanged to TakeRowChange, which either updates dic_formation, after which listeners get the
 * new total, or sets the row back within the limit. The Make methods compute a map with static
 * functions and pass it to SetFormation, which writes both rows and dic_formation. An adapter at
 * the end offers the same widget to the guild dock page.
 */
#include "screens/field/dispatch/ui_ship_list_setting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "data/records/task_records.h"
#include "data/state/base/ship_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/state/progress/dark_zone.h"
#include "data/store/formulas/production_formulas.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "ui/content/guild/guild_building/ui_guild_building_maintenance.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_button.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "core/ui/ui_seam.h"
#include "core/ui/ui_frame_extension.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

// The registrations run as a side effect of initialising this constant; the value itself carries
// nothing. The strings are the names under which the members are registered, so renaming a member
// must leave its string alone unless the template data changes with it.
const bool kShipListTypes = [] {
  Engine::TemplateTypes::Register<UiDepartSettingItem>("Zov.Scene.Ui.Content.Field.Depart.UiDepartSettingItem")
      .Inherits<XUIListViewItem>()
      .Field("slider", &UiDepartSettingItem::slider)
      .Field("LabelShipName", &UiDepartSettingItem::LabelShipName)
      .Field("IconRoot", &UiDepartSettingItem::IconRoot)
      .Field("ButtonRemove", &UiDepartSettingItem::ButtonRemove);
  Engine::TemplateTypes::Register<UiShipListSetting>("Zov.Scene.Ui.Content.Field.Depart.UiShipListSetting")
      .Field("list_view", &UiShipListSetting::list_view)
      .Field("setting_target", &UiShipListSetting::setting_target);
  return true;
}();


// Null for a key without a table row. Callers below have to handle that, mostly by counting grade,
// kind or load as 0.
const Table::unit_shipTableItem* ShipListSettingShipRow(int32_t key) { return Table::Manager::unit_ship.GetItem(key); }

}  // namespace

// A ship type's load under the captains and the player's abilities, in floats.
float UiShipListSetting::ShipLoad(const Table::unit_shipTableItem& row, const Hero* main, const Hero* sub,
                                  bool captainSkillOnly) {
  using namespace Data::Ability;
  const Target target = Data::Formula::ShipProduct::ToAbilityTarget(row.KIND);
  // An absent captain adds 0, so a fleet with one captain or none goes through the same sum.
  auto captain = [&](const Hero* hero) {
    if (!hero) return 0.0f;
    return captainSkillOnly ? hero->GetSkillAbilityValue(Key::ship_lod, Type::hero, target)
                            : hero->GetTotalAbilityValue(Key::ship_lod, Type::hero, target);
  };
  const float m = captain(main);
  const float s = captain(sub);
  const float a = Data::Manager::Ability::GetAllByTarget(Key::ship_lod, target);
  const float load = static_cast<float>(row.LOADGE);
  // The three ability values are percentages and are added before they are applied, not
  // compounded. A base load of 200 with 10, 5 and 5 gives 200 + 0.01 * 20 * 200 = 240.
  return load + 0.01f * (m + a + s) * load;
}

namespace {
}  // namespace

// ---- the row ----------------------------------------------------------------------

void UiDepartSettingItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(slider);
  v(LabelShipName);
  v(IconRoot);
  v(ButtonRemove);
  v(_iconShip);
}

void UiDepartSettingItem::Awake() {
  Engine::Ref<UiDepartSettingItem> self(this);
  if (ButtonRemove) {
    ButtonRemove->SetMainLabel(Zov::Extension::ToLocalize(kTextRemove));
    ButtonRemove->SetEvent([self] {
      if (self) self->OnClickButtonRemove();
    });
  }
  if (!slider) return;
  _sliderListener = slider->AddOnChange([self](int64_t value) {
    if (self) self->ChangeSlider(value);
  });
  if (auto input = slider->Input()) {
    input->OnFocus.AddListener([self](bool focused) {
      if (auto* row = self.Get(); row && focused && row->onFocus) row->onFocus(*row);
    });
  }
  // A row initialised before it woke (its list was hidden then) keeps its range.
  if (_ship_key == 0) slider->SetMinMaxValue(0, 1, 0, false);
}

// Keeps the low 32 bits of the slider's 64-bit value. A row without a slider counts as 0, which
// TakeRowChange treats as nothing chosen.
int32_t UiDepartSettingItem::CurrentCount() const {
  return slider ? static_cast<int32_t>(slider->value() & 0xffffffff) : 0;
}

// Can run again on the same row: the icon is fetched once and afterwards only given the new key.
// The key and MaxCount are stored before the slider gets its range, so a change notice caused by
// the new range already reads the new ship type.
void UiDepartSettingItem::Initialize(int32_t key, int32_t min, int32_t max) {
  MaxCount = max;
  _ship_key = key;
  if (!_pooledIconShip && IconRoot) {
    _pooledIconShip = UiIconShip::Get();
    _iconShip = _pooledIconShip ? _pooledIconShip->Target() : Engine::Ref<UiIconShip>();
    if (_iconShip) {
      _iconShip->sceneObject()->SetActive(true);
      Utility::Extensions::SetParentFit(_iconShip, IconRoot);
      Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
    }
  }
  if (_iconShip) _iconShip->Set(key);
  if (LabelShipName) {
    // A key without a table row is shown as its number, so the row can still be told apart.
    const auto* row = ShipListSettingShipRow(key);
    LabelShipName->Set(row ? Zov::Extension::ToLocalize(row->NAME_) : std::to_string(key));
  }
  if (slider) slider->SetMinMax(min, max);
}

void UiDepartSettingItem::Set(int32_t value) {
  if (slider) slider->SetValue(value, true);
}

// The value passed in is ignored; whoever handles onChange reads the row again through
// CurrentCount, so both see the same 32-bit count.
void UiDepartSettingItem::ChangeSlider(int64_t /*value*/) {
  if (onChange) onChange(*this);
}

// An owner's onClickRemove takes precedence and suppresses the questions. Without it the row needs
// onDisuseShip, and with neither handler set the click does nothing.
void UiDepartSettingItem::OnClickButtonRemove() {
  if (onClickRemove) {
    onClickRemove(*this);
    return;
  }
  if (!onDisuseShip) return;
  using Zov::Extension::ToLocalize;
  auto popup = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupSlider>();
  if (!popup) return;
  Engine::Ref<UiDepartSettingItem> self(this);
  // The amount runs from 1 to MaxCount, the number of ships offered, and not to the count chosen
  // on the row's slider.
  popup->SetAutoClose(true)
      ->SetLabelTitle(ToLocalize(101773))
      ->SetLabelContents(ToLocalize(103335))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(kTextRemove))
      ->SetSliderContentsMinMaxValue(1, MaxCount)
      ->SetSliderContentsValue(1);
  popup->AddOnButtonLeftClick([popup](int32_t) {
    if (popup) popup->Close(true);
  });
  // The ship type and the owner's handler are the tap's: the list dealt
  // again while the questions are up hands this row another ship type.
  popup->AddOnButtonRightClick([self, key = _ship_key, onDisuse = onDisuseShip](int32_t count) {
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(101671), ToLocalize(102471),
                                 [self, key, onDisuse, count](Zov::Scene::Ui::Result result) {
                                   if (result != Zov::Scene::Ui::Result::Yes || !self) return;
                                   onDisuse(key, count);
                                 });
  });
}

bool UiDepartSettingItem::IsEqual(const std::any& other) const {
  // The pointer form of any_cast gives null for another type instead of throwing. The value must
  // hold exactly an int32_t: a key wrapped as another integer type would never match, and the
  // lookup in TakeFromMap would find no row.
  if (const auto* key = std::any_cast<int32_t>(&other)) return *key == _ship_key;
  return false;
}

// ---- the widget ---------------------------------------------------------------------

void UiShipListSetting::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(list_view);
  _keypadFocus.VisitReferences(v);
}

UiShipListSetting::~UiShipListSetting() { _keypadFocus.Stop(); }

void UiShipListSetting::OnEnable() {
  // The scroll view is looked up when asked for, so a list_view assigned later is still picked up.
  // The callback holds a plain this pointer, which is why OnDisable, OnDestroy and the destructor
  // each stop the following.
  _keypadFocus.Follow(*this, [this] { return list_view ? list_view->scroll_view : Engine::Ref<Widgets::ScrollView>(); });
}

void UiShipListSetting::OnDisable() { _keypadFocus.Stop(); }

void UiShipListSetting::OnDestroy() { _keypadFocus.Stop(); }

int32_t UiShipListSetting::AddOnChanged(std::function<void(int32_t)> listener) {
  // Ids count up from 1 and are not handed out again after a removal, so a stale id cannot remove
  // a newer listener. It also leaves -1 free for the chooser below to mean "no listener".
  const int32_t id = _nextListener++;
  _onChanged[id] = std::move(listener);
  return id;
}

void UiShipListSetting::RemoveOnChanged(int32_t id) { _onChanged.erase(id); }

void UiShipListSetting::Raise() {
  // The total is taken once, so each listener of this round gets the same number even if one of
  // them changes the formation. That change starts a nested round of its own.
  const int32_t total = TotalCount();
  // A listener may take itself off while it runs.
  const auto listeners = _onChanged;
  for (const auto& [id, listener] : listeners) {
    if (listener) listener(total);
  }
}

int32_t UiShipListSetting::TotalCount() const { return TotalOf(dic_formation); }

// Without a list view this is empty, and the loops over it in the methods below then do nothing.
// Items of another type are skipped.
std::vector<Engine::Ref<UiDepartSettingItem>> UiShipListSetting::Rows() const {
  std::vector<Engine::Ref<UiDepartSettingItem>> rows;
  if (!list_view) return rows;
  for (const auto& item : list_view->ItemList()) {
    if (auto row = item.As<UiDepartSettingItem>()) rows.push_back(row);
  }
  return rows;
}

void UiShipListSetting::Initialize(EShipState shipState, const std::vector<ShipRecord>& ships, int32_t limit) {
  Initialize(OfferedOf(shipState, ships), limit);
}

std::vector<UiShipListSetting::Entry> UiShipListSetting::OfferedOf(EShipState shipState,
                                                                   const std::vector<ShipRecord>& ships) {
  std::vector<Entry> offered;
  const auto shelter = Data::Manager::Common::ShelterShips();
  for (const auto& ship : ships) {
    int32_t count = 0;
    switch (shipState) {
      case EShipState::anchor: count = ship.anchor; break;
      case EShipState::sailing: count = ship.sailing; break;
      case EShipState::destroyed: count = ship.destroyed; break;
      case EShipState::preset:
        // The sum is clamped to 32 bits and a missing shelter adds 0. With 10 anchored, 5 sailing
        // and 3 in the shelter, the offer is 18.
        count = Zov::Number::ClampTo<int32_t>(Zov::Number::Sum(
            {ship.anchor, ship.sailing, shelter ? shelter->GetShipCount(ship.ship_id) : 0}));
        break;
    }
    if (count >= 1) offered.emplace_back(ship.ship_id, count);
  }
  return offered;
}

// The old formation is dropped and the new limit set before any row is touched, because setting
// rows can run the change path, which reads both. SortShipList also rebuilds the rows, so the
// reset to 0 has to come after it.
void UiShipListSetting::Initialize(std::vector<std::pair<int32_t, int32_t>> ships, int32_t limit) {
  ship_list.clear();
  dic_formation.clear();
  LimitTotal = limit;
  ship_list = std::move(ships);
  SortShipList(SortType::Optimize, "ETC");
  ResetItemList();
}

void UiShipListSetting::SortShipList(SortType /*sortType*/, const std::string& targetType) {
  const Table::team_autosetTableItem* autoset = nullptr;
  // The first DEFAULT row for the target decides. If there is none, the list keeps the order it
  // came in, but the rows are still rebuilt.
  for (const auto& [key, row] : Table::Manager::team_autoset.dicData) {
    if (row && row->TYPE == "DEFAULT" && row->TARGET == targetType) {
      autoset = row;
      break;
    }
  }
  if (autoset) {
    auto points = [autoset](int32_t key) {
      const auto* row = ShipListSettingShipRow(key);
      return row ? autoset->ShipDepartPoint(row->GRADE, row->KIND) : 0;
    };
    // Highest points come first, and types with equal points keep their incoming order. This order
    // matters beyond display: the default and harvest fills take ships from the front of the list.
    std::stable_sort(ship_list.begin(), ship_list.end(),
                     [&](const auto& a, const auto& b) { return points(a.first) > points(b.first); });
  }
  RebuildRows();
}

void UiShipListSetting::RebuildRows() {
  if (!list_view) return;
  list_view->RemoveAll();
  Engine::Ref<UiShipListSetting> self(this);
  for (const auto& [key, count] : ship_list) {
    auto row = list_view->NewItem().As<UiDepartSettingItem>();
    if (!row) continue;
    // The handler is taken off while the row gets its key and range, so that setting up a row is
    // not mistaken for an edit and written to dic_formation. It is attached again just below.
    row->onChange = nullptr;
    row->Initialize(key, 0, count);
    row->onChange = [self](UiDepartSettingItem& changed) {
      if (self) self->OnRowChanged(changed);
    };
    row->onFocus = [self](UiDepartSettingItem& focused) {
      if (self) self->_keypadFocus.Focus(focused.transform());
    };
    BindRemove(*row.Get());
  }
  list_view->Refresh();
}

// The row gets a forwarding handler only while the widget has one, since a row with any
// onClickRemove set no longer asks its own questions. The forwarder looks up the current handler
// at the click.
void UiShipListSetting::BindRemove(UiDepartSettingItem& row) {
  if (!_onClickRemove) {
    row.onClickRemove = nullptr;
    return;
  }
  Engine::Ref<UiShipListSetting> self(this);
  row.onClickRemove = [self](UiDepartSettingItem& clicked) {
    if (self && self->_onClickRemove) self->_onClickRemove(clicked.ShipKey(), clicked.MaxCount);
  };
}

void UiShipListSetting::SetOnClickRemove(std::function<void(int32_t, int32_t)> handler) {
  // Stored first, because BindRemove reads it. Rows that exist now are bound here, and later ones
  // when RebuildRows creates them.
  _onClickRemove = std::move(handler);
  for (const auto& row : Rows()) BindRemove(*row.Get());
}

void UiShipListSetting::OnRowChanged(UiDepartSettingItem& row) {
  if (TakeRowChange(dic_formation, LimitTotal, row)) Raise();
}

bool UiShipListSetting::TakeRowChange(std::map<int32_t, int32_t>& formation, int32_t limit,
                                      UiDepartSettingItem& row) {
  // With limit 100 and a formation of 60 and 30, sliding the second row to 50 gives p = 30, d = 20
  // and total = 90. As 110 exceeds 100, the row is set to 100 - 90 + 30 = 40. That re-enters this
  // function with d = 10, which is accepted and announced, and the outer call returns false so
  // that the change is not announced twice. A limit below 1 means no limit.
  const int32_t c = row.CurrentCount();
  const auto found = formation.find(row.ShipKey());
  const int32_t p = found == formation.end() ? 0 : found->second;
  // Worked out in 64 bits so that adding it to the total cannot overflow before the comparison
  // with the limit.
  const int64_t d = int64_t{c} - p;
  const int64_t total = TotalOf(formation);
  // Only a rise is held to the limit: once the limit has fallen below the
  // ships chosen (a buff or a captain changed), lowering a row is always
  // taken, and a rise keeps at least the row's count, so what the rows show
  // is what the formation holds and sends.
  if (d > 0 && limit >= 1 && total + d > limit) {
    // Setting the row again runs the change path with the lower value.
    row.Set(static_cast<int32_t>(std::max<int64_t>(p, limit - total + p)));
    return false;
  }
  // A type set to 0 leaves the map, so after ordinary edits the formation holds just the types
  // with ships chosen.
  if (c == 0) {
    formation.erase(row.ShipKey());
  } else {
    formation[row.ShipKey()] = c;
  }
  return true;
}

int32_t UiShipListSetting::TotalOf(const std::map<int32_t, int32_t>& formation) {
  int64_t total = 0;
  for (const auto& [key, count] : formation) total += count;
  return Zov::Number::ClampTo<int32_t>(total);
}

void UiShipListSetting::ResetItemList() {
  for (const auto& row : Rows()) row->Set(0);
}

void UiShipListSetting::SelectClear() {
  dic_formation.clear();
  const auto rows = Rows();
  for (const auto& row : rows) row->Set(0);
  // Unlike an edit down to 0, this leaves an explicit 0 for every row. It has to follow the row's
  // Set, because a slider falling to 0 erases its own key through the change path.
  for (const auto& row : rows) dic_formation[row->ShipKey()] = 0;
}

void UiShipListSetting::SetFormation(const std::map<int32_t, int32_t>& formation) {
  // Cleared first so that the old counts do not use up the limit while the rows are set one by
  // one.
  dic_formation.clear();
  for (const auto& row : Rows()) {
    const auto found = formation.find(row->ShipKey());
    // Types without a row are dropped, and a count is held to what the row offers. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    const int32_t v = std::clamp(found == formation.end() ? 0 : found->second, 0, std::max(0, row->MaxCount));
    row->Set(v);
    // Written here as well as through the change path, because a slider that already stands at v
    // reports no change and the cleared map would miss it.
    if (v >= 1) {
      dic_formation[row->ShipKey()] = v;
    } else {
      dic_formation.erase(row->ShipKey());
    }
  }
}

void UiShipListSetting::MakeDefaultFormation() { SetFormation(DefaultFormationOf(ship_list, LimitTotal)); }

// Takes types in list order until the limit is full. With limit 100 and offers of 60 and 80 the
// result is 60 and 40; a limit of 0 or less gives an empty map.
std::map<int32_t, int32_t> UiShipListSetting::DefaultFormationOf(const std::vector<Entry>& ships, int32_t limit) {
  std::map<int32_t, int32_t> taken;
  int32_t sum = 0;
  for (const auto& [key, count] : ships) {
    if (sum >= limit) break;
    const int32_t take = std::min(count, limit - sum);
    taken[key] += take;
    sum += take;
  }
  return taken;
}

void UiShipListSetting::MakeOptimizeFormation() { SetFormation(OptimizeFormationOf(ship_list, LimitTotal)); }

std::map<int32_t, int32_t> UiShipListSetting::OptimizeFormationOf(const std::vector<Entry>& ship_list,
                                                                  int32_t limit) {
  const auto ships = Data::Manager::Common::Ships();
  const int32_t anchored = ships ? ships->TotalAnchorCount() : 0;
  // When the whole anchored fleet fits within the limit there is nothing to balance, so the plain
  // fill is enough. The comparison uses the stored fleet's total, not the sum of the list.
  if (anchored <= limit) return DefaultFormationOf(ship_list, limit);
  std::vector<std::pair<int32_t, int32_t>> groupS, groupO;
  for (const auto& entry : ship_list) {
    const auto* row = ShipListSettingShipRow(entry.first);
    (row && row->BATTLE_TYPE == 41 ? groupS : groupO).push_back(entry);
  }
  // Single precision on purpose: 50 x 0.3f lands just above 15, so 16.
  const float product = static_cast<float>(limit) * 0.3f;
  const int32_t b = Zov::Number::CeilToInt32(product);
  int64_t n = 0;
  for (const auto& [key, count] : groupO) n += count;
  // The share set aside for groupS is b, or more when groupO cannot fill the rest. With limit 100
  // and b = 30, a groupO of 80 ships leaves q = 30, while one of 60 raises it to 40.
  const int32_t q = n < limit - b ? static_cast<int32_t>(limit - n) : b;
  std::map<int32_t, int32_t> taken;
  int32_t r = q;
  for (const auto& [key, count] : groupS) {
    if (r <= count) {
      taken[key] = r;
      r = 0;
      break;
    }
    taken[key] = count;
    r -= count;
  }
  // The code below reads groupO.front(), so an empty group has to return here.
  if (groupO.empty()) return taken;
  // What groupS could not supply passes to groupO. With limit 100, q = 30 and 10 ships in groupS,
  // r ends at 20 and f is 70 + 20 = 90.
  int32_t f = (limit - q) + r;
  const auto* first = ShipListSettingShipRow(groupO.front().first);
  int32_t g = first ? first->GRADE : 0;
  while (f >= 1 && g > 0) {
    std::vector<std::pair<int32_t, int32_t>> band;
    for (const auto& entry : groupO) {
      const auto* row = ShipListSettingShipRow(entry.first);
      const int32_t grade = row ? row->GRADE : 0;
      // Each band covers two grades and g then drops by 2: starting at 5, the bands are 5 and 4,
      // then 3 and 2, then 1 alone. The g > 1 test keeps types of grade 0, including those without
      // a table row, out of the last band.
      if (grade == g || (g > 1 && grade == g - 1)) band.push_back(entry);
    }
    std::sort(band.begin(), band.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!band.empty()) {
      // The share is fixed before the band is walked and rounded up, so the f in the min below
      // stops the last types from overshooting: f = 10 over three types gives a share of 4 and
      // takes 4, 4 and 2. If a type has fewer ships than its share, the remainder goes on to the
      // next band.
      const int32_t share =
          Zov::Number::CeilToInt32(static_cast<float>(f) / static_cast<float>(band.size()));
      for (const auto& [key, count] : band) {
        const int32_t take = std::max(0, std::min({count, share, f}));
        taken[key] += take;
        f -= take;
      }
    }
    g -= 2;
  }
  return taken;
}

void UiShipListSetting::MakeHarvestFormation(int64_t loadingLimit, const Hero* mainCaptain, const Hero* subCaptain) {
  SetFormation(HarvestFormationOf(ship_list, LimitTotal, loadingLimit, [&](const Table::unit_shipTableItem& row) {
    return ShipLoad(row, mainCaptain, subCaptain, false);
  }));
}

// Stops at the ship limit or once the cargo is covered, whichever comes first; a loadingLimit of 0
// or less leaves just the ship limit. With limit 100, loadingLimit 1000 and 50 ships carrying 30
// each, 1500 is too much, so ceil(1000 / 30) = 34 are taken. They carry 1020, and the next type is
// not touched.
std::map<int32_t, int32_t> UiShipListSetting::HarvestFormationOf(
    const std::vector<Entry>& ship_list, int32_t limit, int64_t loadingLimit,
    const std::function<float(const Table::unit_shipTableItem&)>& loadOf) {
  std::map<int32_t, int32_t> taken;
  int64_t loaded = 0;
  int32_t running = 0;
  for (const auto& [key, count] : ship_list) {
    if (running >= limit) break;
    if (loadingLimit > 0 && loaded >= loadingLimit) break;
    const auto* row = ShipListSettingShipRow(key);
    const float load = row ? loadOf(*row) : 0.0f;
    int32_t n = count;
    // The load > 0 test also guards the division below. A type without a table row has load 0, so
    // it is bounded by its count and the ship limit alone.
    if (loadingLimit > 0 && load > 0.0f &&
        static_cast<float>(loaded) + load * static_cast<float>(n) > static_cast<float>(loadingLimit)) {
      n = Zov::Number::CeilToInt32(static_cast<float>(loadingLimit - loaded) / load);
    }
    const int32_t take = std::min(n, limit - running);
    taken[key] += take;
    loaded = Zov::Number::Add(loaded, Zov::Number::TruncToInt32(load * static_cast<float>(take)));
    running += take;
  }
  return taken;
}

void UiShipListSetting::MakePresetFormation(SortType presetType) {
  const auto presets = Data::Manager::Common::FleetPresets();
  // Presets are looked up by position, so Preset1 becomes index 0. This relies on the preset
  // values of SortType being consecutive.
  const auto preset =
      presets ? presets->GetPreset(static_cast<int32_t>(presetType) - static_cast<int32_t>(SortType::Preset1))
              : std::nullopt;
  if (!preset) {
    MakeDefaultFormation();
    return;
  }
  TakeFromMap(ByShipId(preset->departure_ships));
}

std::map<int32_t, int32_t> UiShipListSetting::ByShipId(const Zov::X::Dict<int32_t>& counts) {
  std::map<int32_t, int32_t> wanted;
  for (const auto& [key, count] : counts) {
    try {
      size_t used = 0;
      const int32_t id = std::stoi(key, &used);
      // stoi stops at the first character that is not a digit, so "12x" would read as 12;
      // comparing the used length with the key's size rejects it.
      if (used == key.size()) wanted[id] = count;
    } catch (const std::exception&) {
      // Not a number, or past the int's range: no ship has that id.
    }
  }
  return wanted;
}

namespace {

// Equal entries compare false both ways, as the standard sorts require. A type without a table row
// counts as 0 in both column and kind.
template <class Column>
bool ByColumnThenKind(const UiShipListSetting::Entry& a, const UiShipListSetting::Entry& b, Column column) {
  const auto* ra = ShipListSettingShipRow(a.first);
  const auto* rb = ShipListSettingShipRow(b.first);
  const auto ca = ra ? column(*ra) : 0;
  const auto cb = rb ? column(*rb) : 0;
  if (ca != cb) return ca > cb;
  return (ra ? ra->KIND : 0) < (rb ? rb->KIND : 0);
}

}  // namespace

bool UiShipListSetting::SortDefault(const Entry& a, const Entry& b) { return SortGrade(a, b); }
bool UiShipListSetting::SortGrade(const Entry& a, const Entry& b) {
  return ByColumnThenKind(a, b, [](const Table::unit_shipTableItem& r) { return r.GRADE; });
}
bool UiShipListSetting::SortSpeed(const Entry& a, const Entry& b) {
  return ByColumnThenKind(a, b, [](const Table::unit_shipTableItem& r) { return r.SPEED; });
}
bool UiShipListSetting::SortLoadage(const Entry& a, const Entry& b) {
  return ByColumnThenKind(a, b, [](const Table::unit_shipTableItem& r) { return r.LOADGE; });
}

void UiShipListSetting::MakeDarkZoneDefenseFormation(int32_t darkZoneType) {
  std::shared_ptr<Data::Target::BaseEventStructureForDarkZoneData> state;
  if (darkZoneType == 1) {
    state = Data::Manager::Event::EventStructureForDarkZoneDeepData();
  } else {
    state = Data::Manager::Event::EventStructureForDarkZoneData();
  }
  // Without event data, or before the player has set a defence fleet, the optimised fill stands
  // in.
  if (!state || !state->IsSettingFleetDefense()) {
    MakeOptimizeFormation();
    return;
  }
  TakeFromMap(ByShipId(state->ships));
}

std::vector<int32_t> UiShipListSetting::PresetOrder(const std::map<int32_t, int32_t>& wanted) {
  std::vector<int32_t> keys;
  for (const auto& [key, count] : wanted) keys.push_back(key);
  auto grade = [](int32_t key) {
    const auto* row = ShipListSettingShipRow(key);
    return row ? row->GRADE : 0;
  };
  auto kind = [](int32_t key) {
    const auto* row = ShipListSettingShipRow(key);
    return row ? row->KIND : 0;
  };
  // The keys come out of the map in ascending order and the sort is stable, so types equal in
  // grade and kind stay in ascending id order and the result is repeatable.
  std::stable_sort(keys.begin(), keys.end(), [&](int32_t a, int32_t b) {
    if (grade(a) != grade(b)) return grade(a) > grade(b);
    return kind(a) < kind(b);
  });
  return keys;
}

void UiShipListSetting::TakeFromMap(const std::map<int32_t, int32_t>& wanted) {
  if (!list_view) {
    // With no list view nothing can be offered, so this just empties the formation.
    SetFormation({});
    return;
  }
  // A row's MaxCount is what its type can supply, and -1 marks a type that is not in the list.
  // FindItem is given an int32_t because the row's IsEqual matches nothing else.
  SetFormation(TakeFromMapOf(wanted, LimitTotal, [this](int32_t key) {
    const auto row = list_view->FindItem(std::any(key)).As<UiDepartSettingItem>();
    return row ? row->MaxCount : -1;
  }));
}

std::map<int32_t, int32_t> UiShipListSetting::TakeFromMapOf(const std::map<int32_t, int32_t>& wanted, int32_t limit,
                                                            const std::function<int32_t(int32_t)>& available) {
  std::map<int32_t, int32_t> taken;
  int32_t sum = 0;
  for (int32_t key : PresetOrder(wanted)) {
    if (sum >= limit) break;
    const int32_t offered = available(key);
    if (offered < 0) continue;
    // With limit 100, a first key asking 50 of 40 available gets 40, and a second asking 80 of 100
    // gets the 60 left. A skipped key uses up none of the limit.
    const int32_t take = std::min({offered, wanted.at(key), limit - sum});
    taken[key] = take;
    sum += take;
  }
  return taken;
}

int32_t UiShipListSetting::GetTotalLoadage(const Hero* mainCaptain, const Hero* subCaptain) const {
  return TotalLoadageOf(dic_formation, mainCaptain, subCaptain, false);
}

int32_t UiShipListSetting::TotalLoadageOf(const std::map<int32_t, int32_t>& formation, const Hero* main,
                                          const Hero* sub, bool captainSkillOnly) {
  // Each term is cut to 32 bits; the sum is taken in 64 and held to 32.
  int64_t total = 0;
  for (const auto& [key, count] : formation) {
    const auto* row = ShipListSettingShipRow(key);
    if (!row) continue;
    // The fraction is dropped per ship type, not once at the end: two types at 37.5 each add 37 +
    // 37 = 74, not 75.
    total += Zov::Number::TruncToInt32(ShipLoad(*row, main, sub, captainSkillOnly) * static_cast<float>(count));
  }
  return Zov::Number::ClampTo<int32_t>(total);
}

// ---- the repair dock's ship chooser ----

namespace {

// Adapts the widget to the interface the dock page works with. Each call tests the list first, and
// without one the getters return empty values and the setters do nothing.
class ShipListSettingChooser final : public Guild::GuildBuilding::MaintenanceShipChooser {
 public:
  explicit ShipListSettingChooser(Engine::Ref<UiShipListSetting> list) : _list(std::move(list)) {}
  ~ShipListSettingChooser() override {
    // The page is gone: its notices must not outlive it.
    if (!_list) return;
    if (_listener >= 0) _list->RemoveOnChanged(_listener);
    // Clearing the handler also rebinds the live rows, which go back to their own disuse
    // questions.
    _list->SetOnClickRemove(nullptr);
  }

  void Initialize(std::vector<Entry> ships, int32_t limit) override {
    if (_list) _list->Initialize(std::move(ships), limit);
  }
  std::vector<Entry> Entries() const override { return _list ? _list->ship_list : std::vector<Entry>{}; }
  std::map<int32_t, int32_t> Formation() const override {
    return _list ? _list->DicFormation() : std::map<int32_t, int32_t>{};
  }
  int32_t TotalCount() const override { return _list ? _list->TotalCount() : 0; }
  void SetFormation(const std::map<int32_t, int32_t>& formation) override {
    if (_list) _list->SetFormation(formation);
  }
  void SelectClear() override {
    if (_list) _list->SelectClear();
  }
  void MakeDefaultFormation() override {
    if (_list) _list->MakeDefaultFormation();
  }
  void SetOnChanged(std::function<void(int32_t)> listener) override {
    if (!_list) return;
    // The previous listener is removed first, so this chooser has at most one registered on the
    // list. An empty function just unregisters and puts the id back to -1.
    if (_listener >= 0) _list->RemoveOnChanged(_listener);
    _listener = listener ? _list->AddOnChanged(std::move(listener)) : -1;
  }
  void SetOnRemove(std::function<void(int32_t, int32_t)> handler) override {
    if (_list) _list->SetOnClickRemove(std::move(handler));
  }

 private:
  Engine::Ref<UiShipListSetting> _list;
  int32_t _listener = -1;
};

}  // namespace

// The caller owns the result and must keep it for as long as it wants notices, because destroying
// the chooser detaches its listener and remove handler from the widget.
std::unique_ptr<Guild::GuildBuilding::MaintenanceShipChooser> MakeMaintenanceShipChooser(
    const Engine::Ref<Engine::Component>& component) {
  auto list = component.As<UiShipListSetting>();
  if (!list) return nullptr;
  return std::make_unique<ShipListSettingChooser>(std::move(list));
}

}  // namespace Zov::Scene::Ui::Content::Field::Depart

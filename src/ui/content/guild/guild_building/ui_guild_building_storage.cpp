/*
 * Fills the guild bank page for a deposit or a withdrawal and sends the chosen amounts as one
 * order. SetContent clears the page, stores the limits and the member's stock, then runs the Save
 * or the Return pair of methods, which show the widgets first and write the changing figures
 * second. The label lists, the slider list and saved_resource_list share one index order, that of
 * kStorageResources. A moved slider comes back through OnChangeSlide, which trims a deposit to its
 * limits before the labels are rewritten. SendOrder reads the sliders, sends the order and closes
 * the page.
 */
#include "ui/content/guild/guild_building/ui_guild_building_storage.h"

#include <climits>
#include <cmath>

#include "core/util/scene/component_extension.h"
#include "core/x/x_util.h"
#include "data/records/guild_war_records.h"
#include "core/data/module_type.h"
#include "core/number/number.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "core/x/x_date_time.h"
#include "data/state/base/common_targets.h"
#include "data/store/formulas/field_formulas.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

// The member's own identifier becomes the registered field name, so renaming a member also changes
// the name it is registered under.
#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
// The bool exists so that the lambda runs during static initialization and registers the page type
// before any page is made from it in normal running.
const bool kGuildBuildingStorageTypes = [] {
  using S = UiGuildBuildingStorage;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(S, LabelTitleTop) ZOV_FIELD(S, LabelSubTop) ZOV_FIELD(S, ResourceTopList) ZOV_FIELD(S, DailyMaximumInfo)
      ZOV_FIELD(S, LabelStaticDaily) ZOV_FIELD(S, LabelDaily) ZOV_FIELD(S, TotalMaximunInfo)
      ZOV_FIELD(S, LabelStaticSaveTotal) ZOV_FIELD(S, LabelSaveTotal) ZOV_FIELD(S, ReturnNoticeInfo)
      ZOV_FIELD(S, LabelStaticReturnNotice) ZOV_FIELD(S, LabelTitleBottom) ZOV_FIELD(S, ResourceBottomList)
      ZOV_FIELD(S, GridSlider) ZOV_FIELD(S, SliderResourceList) ZOV_FIELD(S, BtnSave) ZOV_FIELD(S, BtnReturn);
  return true;
}();
#undef ZOV_FIELD

// The store's resource type of each list position (mineral, metal, gas, silver).
constexpr Zov::Data::EResourceType kStorageResources[4] = {
    Zov::Data::EResourceType::mineral, Zov::Data::EResourceType::metal, Zov::Data::EResourceType::gas,
    Zov::Data::EResourceType::silver};

// Turns a key of the stock record into a list position. An unknown key gives -1, which SetContent
// must reject before it uses the result as an index.
int StoragePositionOf(const std::string& name) {
  if (name == "mineral") return 0;
  if (name == "metal") return 1;
  if (name == "gas") return 2;
  if (name == "silver") return 3;
  return -1;
}

// Without a command centre the level counts as 0, so the daily limit falls back to its base value.
int32_t StorageCommandCentreLevel() {
  auto centre = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return centre ? centre->Level() : 0;
}

// Gives an empty reference past the end of the list, so a template with fewer than four widgets in
// a list is not read out of range.
template <class T>
Engine::Ref<T> StorageAt(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<T>();
}
}  // namespace

// Only the first limit passed is reported. With 900 of 1000 used today, 4950 of 5000 stored and
// 300 selected, today comes to 1200 and the result is 200. Once the selection is cut to 100, today
// fits, the total comes to 5050 and the next call returns 50.
int64_t StorageSaveExcess(int64_t dailyCurrent, int64_t dailyMax, int64_t stored, int64_t totalMax, int64_t selected) {
  const int64_t today = Zov::Number::Add(dailyCurrent, selected);
  if (today > dailyMax) return Zov::Number::Subtract(today, dailyMax);
  const int64_t total = Zov::Number::Add(stored, selected);
  if (total > totalMax) return Zov::Number::Subtract(total, totalMax);
  return 0;
}

// Covers the same widgets as the registration above, with the lists visited element by element. A
// widget member added to the page belongs in both places.
void UiGuildBuildingStorage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelTitleTop), v(LabelSubTop), v(DailyMaximumInfo), v(LabelStaticDaily), v(LabelDaily), v(TotalMaximunInfo);
  v(LabelStaticSaveTotal), v(LabelSaveTotal), v(ReturnNoticeInfo), v(LabelStaticReturnNotice), v(LabelTitleBottom);
  for (auto& l : ResourceTopList) v(l);
  for (auto& l : ResourceBottomList) v(l);
  v(GridSlider), v(BtnSave), v(BtnReturn);
  for (auto& slider : SliderResourceList) v(slider);
}

void UiGuildBuildingStorage::InitializePage() {
  UiPageForZov::InitializePage();
  Ext::SetText(LabelStaticDaily, ToLocalize(102941));
  Ext::SetText(LabelStaticSaveTotal, ToLocalize(102942));
  Ext::SetText(LabelStaticReturnNotice, ToLocalize(103024));
  Engine::Ref<UiGuildBuildingStorage> self(this);
  if (BtnSave) {
    BtnSave->SetMainLabel(ToLocalize(102519));
    BtnSave->SetEvent([self] { if (self) self->SendOrder(false); });
  }
  if (BtnReturn) {
    BtnReturn->SetMainLabel(ToLocalize(102946));
    BtnReturn->SetEvent([self] { if (self) self->SendOrder(true); });
  }
  // The texts and button events above may be set again on a later call, but AddOnChange adds a
  // listener. Without this flag a second call would make one slider move run OnChangeSlide twice.
  if (_slidersBound) return;
  _slidersBound = true;
  for (const auto& slider : SliderResourceList) {
    if (!slider) continue;
    // The range 0 to 1 is provisional until SetContent gives the real one. It is set before the
    // listener is added, so this change does not reach the page.
    slider->SetMinMaxValue(0, 1, 0, true);
    // The capture needs its own reference to the slider, because OnChangeSlide must know which one
    // moved in order to trim that one.
    Engine::Ref<DevKit_::Slider_::ElementSlider> moved = slider;
    slider->AddOnChange([self, moved](int64_t) { if (self) self->OnChangeSlide(moved); });
  }
}

// Puts the sliders back to 0 so that a choice does not carry over to the next opening.
void UiGuildBuildingStorage::OnSleep() {
  UiPageForZov::OnSleep();
  for (const auto& slider : SliderResourceList) {
    if (slider) slider->SetMinMaxValue(0, 1, 0, true);
  }
}

// Brings the page to a neutral state, from which the Save or Return setter shows just what its
// mode needs. The buttons differ: BtnSave is hidden here, while BtnReturn is only disabled.
void UiGuildBuildingStorage::ResetInfos() {
  for (auto& l : ResourceTopList) SetShown(l, false);
  for (auto& slider : SliderResourceList) SetShown(slider, false);
  for (auto& l : ResourceBottomList) SetShown(l, false);
  // A resource the new stock record does not mention then counts as 0 instead of keeping the
  // amount from the previous content.
  saved_resource_list.fill(0);
  SetShown(DailyMaximumInfo, false);
  SetShown(TotalMaximunInfo, false);
  SetShown(ReturnNoticeInfo, false);
  SetShown(BtnSave, false);
  if (BtnReturn) BtnReturn->SetEnable(false);
}

// The fields are filled before the mode's methods run, because those read them: the travel time
// needs _storagePosition, and the labels need the limits and saved_resource_list.
void UiGuildBuildingStorage::SetContent(ActionType actionType, const std::string& storageId, Engine::Vector2Int cell,
                                        const Data::Source::Packet::GuildStorageMyStockInfo& stock) {
  ResetInfos();
  action_type = actionType;
  _storageId = storageId;
  _storagePosition = cell;
  const int32_t level = StorageCommandCentreLevel();
  // The limit grows with the command centre: a base of 1000, an increase of 200 and level 5 give
  // 1000 + 5 * 200 = 2000. The level is widened first so that the product is computed in 64 bits.
  daily_max = Zov::Table::Manager::game_config.GetInt("GUILD_BANK_SAVE_DAILY") +
              int64_t{level} * Zov::Table::Manager::game_config.GetInt("GUILD_BANK_SAVE_DAILY_INCREASE");
  daily_current = stock.last_date_stock;
  for (const auto& [name, amount] : stock.stock_data) {
    const int at = StoragePositionOf(name);
    // An unknown key has no position, and a NaN has no defined integer value. Either way the entry
    // is skipped and what ResetInfos wrote stays.
    if (at < 0 || std::isnan(amount)) continue;
    // The whole part, held to what 64 bits hold: a value past them would not
    // convert.
    int64_t whole = 0;
    // The bound 9.2e18 lies a little under the largest 64-bit value, so whatever reaches the cast
    // below fits. The cast drops the fraction: 12.9 becomes 12.
    if (amount >= 9.2e18) {
      whole = INT64_MAX;
    } else if (amount <= -9.2e18) {
      whole = INT64_MIN;
    } else {
      whole = static_cast<int64_t>(amount);
    }
    saved_resource_list[static_cast<size_t>(at)] = whole;
  }
  total_max = stock.storage_max_stock;
  // In both branches the setter must come first: it shows the bottom labels, and the refresh
  // passes over labels that are not active.
  if (actionType == ActionType::Save) {
    SetContentSave();
    RefreshResourceSaveInfo();
  } else {
    SetContentReturn();
    RefreshResourceReturnInfo();
  }
}

void UiGuildBuildingStorage::SetContentSave() {
  Ext::SetText(LabelTitleTop, ToLocalize(102940));
  const int32_t level = StorageCommandCentreLevel();
  auto resources = Zov::Data::Manager::Common::Resources();
  for (size_t i = 0; i < 4; ++i) {
    if (!Zov::Data::Target::Resources::IsOpenResource(kStorageResources[i], level)) continue;
    const int64_t owned = resources ? resources->GetNormal(kStorageResources[i]) : 0;
    auto top = StorageAt(ResourceTopList, i);
    SetShown(top, true);
    Ext::SetText(top, ::XUtil::GetStrNumberWithKMB(owned));
    if (auto slider = StorageAt(SliderResourceList, i)) {
      SetShown(slider, true);
      // The slider reaches up to all the member owns. The deposit limits are not part of its
      // range; OnChangeSlide enforces them after a move.
      slider->SetMinMaxValue(0, owned, 0, true);
    }
    SetShown(StorageAt(ResourceBottomList, i), true);
  }
  SetShown(DailyMaximumInfo, true);
  SetShown(TotalMaximunInfo, true);
  Ext::SetText(LabelTitleBottom, ToLocalize(102943));
  SetShown(BtnSave, true);
  if (BtnSave) BtnSave->SetEnable(true);
  if (BtnSave) {
    // The button receives the time of arrival, not the duration: a trip of 90 seconds started at
    // 12:00:00 gives 12:01:30.
    BtnSave->SetSubLabelTime(0, ::XDateTime::Now().AddSeconds(static_cast<double>(CalcMoveTime(_storagePosition))), 0);
  }
}

void UiGuildBuildingStorage::SetContentReturn() {
  Ext::SetText(LabelTitleTop, ToLocalize(103023));
  const int32_t level = StorageCommandCentreLevel();
  for (size_t i = 0; i < 4; ++i) {
    if (!Zov::Data::Target::Resources::IsOpenResource(kStorageResources[i], level)) continue;
    auto top = StorageAt(ResourceTopList, i);
    SetShown(top, true);
    Ext::SetText(top, std::to_string(saved_resource_list[i]));
    // A resource with nothing in the bank keeps its slider hidden, and RefreshResourceReturnInfo
    // counts a hidden slider as 0.
    if (saved_resource_list[i] > 0) {
      if (auto slider = StorageAt(SliderResourceList, i)) {
        SetShown(slider, true);
        slider->SetMinMaxValue(0, saved_resource_list[i], 0, true);
      }
    }
    SetShown(StorageAt(ResourceBottomList, i), true);
  }
  SetShown(ReturnNoticeInfo, true);
  Ext::SetText(LabelTitleBottom, ToLocalize(102945));
  if (BtnReturn) {
    BtnReturn->SetEnable(true);
    BtnReturn->SetSubLabelTime(0, ::XDateTime::Now().AddSeconds(static_cast<double>(CalcMoveTime(_storagePosition))), 0);
  }
}

// Puts in all four names, with 0 where the slider is missing. The order of kNames must match
// kStorageResources, since both are indexed by slider position.
Zov::X::OrderedMap<std::string, int64_t> UiGuildBuildingStorage::GetTransportResources() const {
  static const char* const kNames[] = {"mineral", "metal", "gas", "silver"};
  Zov::X::OrderedMap<std::string, int64_t> resources;
  for (size_t i = 0; i < 4; ++i) {
    auto slider = StorageAt(SliderResourceList, i);
    resources[kNames[i]] = slider ? slider->value() : 0;
  }
  return resources;
}

int64_t UiGuildBuildingStorage::CalcMoveTime(Engine::Vector2Int cell) const {
  const float secondsPerCell = Zov::Table::Manager::game_config.GetFloat("GUILD_BANK_WALKER_SPEED");
  auto station = Zov::Data::Manager::Common::Station();
  Engine::Vector3 start(0, 0, 0);
  if (station && station->location.size() >= 2) {
    // Both ends are shifted by one on each axis, so the distance stays the same: station (4, 7)
    // and cell (6, 7) become (5, 8) and (7, 8), still two cells apart. Without a station the trip
    // is counted from the origin.
    start = Engine::Vector3(static_cast<float>(station->location[0] + 1), static_cast<float>(station->location[1] + 1), 0);
  }
  const Engine::Vector3 end(static_cast<float>(cell.x + 1), static_cast<float>(cell.y + 1), 0);
  return Zov::Data::Formula::Field::CalcMoveTimeWithDebuffArea(start, end, secondsPerCell);
}

void UiGuildBuildingStorage::OnChangeSlide(const Engine::Ref<DevKit_::Slider_::ElementSlider>& slider) {
  int64_t selected = 0;
  for (const auto& s : SliderResourceList) {
    if (s && s->sceneObject()->activeSelf()) selected = Zov::Number::Add(selected, s->value());
  }
  int64_t stored = 0;
  for (int64_t amount : saved_resource_list) stored = Zov::Number::Add(stored, amount);
  // A withdrawal is bounded by the slider's own range, which ends at the stored amount, so there
  // is nothing to trim and the labels are just rewritten.
  if (action_type == ActionType::Return) {
    RefreshResourceReturnInfo();
    return;
  }
  // Today's limit is checked before the bank's total: the moved slider gives
  // back whatever passes the first limit that is passed.
  const int64_t excess = StorageSaveExcess(daily_current, daily_max, stored, total_max, selected);
  if (excess > 0 && slider) {
    const int64_t before = slider->value();
    // A slider at 300 with an excess of 200 goes to 100. If the excess is more than the slider
    // holds, the slider ends at its floor.
    slider->SetValue(Zov::Number::Subtract(before, excess), true);
    // The slider's own change notice comes back here; a slider already at
    // its floor sends none, and the labels are written below.
    if (slider->value() != before) return;
  }
  RefreshResourceSaveInfo();
}

void UiGuildBuildingStorage::RefreshResourceSaveInfo() {
  int64_t selected = 0;
  int64_t stored = 0;
  for (size_t i = 0; i < 4; ++i) {
    auto bottom = StorageAt(ResourceBottomList, i);
    if (!bottom || !bottom->sceneObject()->activeSelf()) continue;
    auto slider = StorageAt(SliderResourceList, i);
    const int64_t v = slider ? slider->value() : 0;
    const int64_t s = saved_resource_list[i];
    // A label reads "1200" with nothing chosen and "1200 + 300" once its slider stands at 300.
    Ext::SetText(bottom, v <= 0 ? std::to_string(s) : std::to_string(s) + " + " + std::to_string(v));
    selected = Zov::Number::Add(selected, v);
    stored = Zov::Number::Add(stored, s);
  }
  Ext::SetText(LabelDaily, ::XUtil::GetStrNumberWithKMB(Zov::Number::Add(daily_current, selected)) + " / " +
                               ::XUtil::GetStrNumberWithKMB(daily_max));
  Ext::SetText(LabelSaveTotal, ::XUtil::GetStrNumberWithKMB(Zov::Number::Add(stored, selected)) + " / " +
                                   ::XUtil::GetStrNumberWithKMB(total_max));
  if (BtnSave) BtnSave->SetGrayScale(selected == 0);
}

void UiGuildBuildingStorage::RefreshResourceReturnInfo() {
  int64_t selected = 0;
  auto resources = Zov::Data::Manager::Common::Resources();
  for (size_t i = 0; i < 4; ++i) {
    auto bottom = StorageAt(ResourceBottomList, i);
    if (!bottom || !bottom->sceneObject()->activeSelf()) continue;
    auto slider = StorageAt(SliderResourceList, i);
    const int64_t v = slider && slider->sceneObject()->activeSelf() ? slider->value() : 0;
    const int64_t c = resources ? resources->GetNormal(kStorageResources[i]) : 0;
    // The sides are swapped against a deposit: this is what the member owns now, plus what would
    // come back from the bank.
    Ext::SetText(bottom, v <= 0 ? std::to_string(c) : std::to_string(c) + " + " + std::to_string(v));
    selected = Zov::Number::Add(selected, v);
  }
  if (BtnReturn) BtnReturn->SetGrayScale(selected == 0);
}

// The message takes the slider values before Close, because OnSleep sets them to 0. The page
// closes at once and does not wait for the answer.
void UiGuildBuildingStorage::SendOrder(bool isRetrieve) {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::DepartGuildStorage>(
                              _storageId, Net::Web::Protocol::FieldPoint{_storagePosition.x, _storagePosition.y},
                              GetTransportResources(), isRetrieve),
                          nullptr, nullptr, nullptr, LockType::Delayed);
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding

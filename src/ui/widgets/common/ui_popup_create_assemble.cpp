/*
 * Fills and runs the popup that sets up an assemble on a map object. InitializePage writes the
 * fixed texts and button handlers; SetContents then receives the target, runs CheckEnable on it
 * and either closes the popup or fills in the name, cell, time tabs and size limits. The opener's
 * callback waits in _onAssemble until OnClickAssemble takes it out, calls it with the selected
 * waiting time and closes. Nothing is sent to the server from here: the callback is the only way
 * out for the choice.
 */
#include "ui/widgets/common/ui_popup_create_assemble.h"

#include <string>
#include <utility>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/map_entity_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/player_text.h"
#include "ui/kit/x/xui_button.h"
#include "ui/kit/x/xui_label.h"
#include "ui/kit/x/xui_tab_group.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Self = UiPopupCreateAssemble;

// The constant exists so that the lambda runs during static initialisation and registers the type
// under FullName. A widget member needs its entry here, and one in VisitReferences as well.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<PopupContent>()
      .Field("label_popup_title", &Self::label_popup_title)
      .Field("btn_exit", &Self::btn_exit)
      .Field("label_title", &Self::label_title)
      .Field("tab_time", &Self::tab_time)
      .Field("label_info_title", &Self::label_info_title)
      .Field("label_static_target", &Self::label_static_target)
      .Field("label_target", &Self::label_target)
      .Field("label_static_location", &Self::label_static_location)
      .Field("label_location", &Self::label_location)
      .Field("label_static_team_count", &Self::label_static_team_count)
      .Field("label_team_count", &Self::label_team_count)
      .Field("label_static_ship_count", &Self::label_static_ship_count)
      .Field("label_ship_count", &Self::label_ship_count)
      .Field("btn_cancel", &Self::btn_cancel)
      .Field("btn_assemble", &Self::btn_assemble);
  return true;
}();

using Zov::Extension::ToLocalize;
using Type = Data::Source::Packet::MapEntity::Type;
namespace P = Data::Source::Packet;

// A label the template lacks is skipped, so a null reference is no error here.
void SetByKey(const Engine::Ref<XUILabel>& label, int32_t key) {
  if (label) label->SetByTableKey(key);
}

void OpenRefusal(int32_t message) {
  Zov::UI::OpenMessageBoxOk(ToLocalize(Self::kTextBoxTitle), ToLocalize(message), nullptr);
}

// The name a map object shows: its kind's own, else the record's. A
// station's or a planet's is its owner's nickname, a player's own text:
// shown as typed, never as markup.
std::string NameOf(const P::MapEntity& target) {
  std::string name = target.Name();
  return Widgets::EscapeMarkup(name.empty() ? target.name : name);
}

// The kind picks the case, but the level and the name card belong to the derived records, hence
// the casts. A level 5 camp named Raiders gives "Lv.5 Raiders"; if the cast fails, the level reads
// 0.
std::string TargetName(const P::MapEntity& target) {
  switch (target.EnumType()) {
    case Type::event_camp: {
      const auto* camp = dynamic_cast<const P::event_camp_MapEntity*>(&target);
      return Zov::Text::Format("Lv.{0} {1}", camp ? camp->level : 0, NameOf(target));
    }
    case Type::pirate_resource_base:
      if (const auto* base = dynamic_cast<const P::pirate_resource_base_MapEntity*>(&target)) {
        return base->TargetNameCard();
      }
      // Reached when the record is not of the class its kind promises; the plain name is used
      // instead.
      return NameOf(target);
    default:
      return NameOf(target);
  }
}

}  // namespace

void UiPopupCreateAssemble::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(label_popup_title);
  v(btn_exit);
  v(label_title);
  v(tab_time);
  v(label_info_title);
  v(label_static_target);
  v(label_target);
  v(label_static_location);
  v(label_location);
  v(label_static_team_count);
  v(label_team_count);
  v(label_static_ship_count);
  v(label_ship_count);
  v(btn_cancel);
  v(btn_assemble);
}

void UiPopupCreateAssemble::InitializePage() {
  PopupContent::InitializePage();
  SetByKey(label_popup_title, kTextPopupTitle);
  SetByKey(label_title, kTextTitle);
  SetByKey(label_info_title, kTextInfoTitle);
  SetByKey(label_static_target, kTextTarget);
  SetByKey(label_static_location, kTextLocation);
  SetByKey(label_static_team_count, kTextTeamCount);
  SetByKey(label_static_ship_count, kTextShipCount);
  if (btn_cancel) btn_cancel->SetMainLabel(ToLocalize(kTextCancel));
  if (btn_assemble) btn_assemble->SetMainLabel(ToLocalize(kTextAssemble));
  // The handlers hold a reference to the popup and test it on each click before using it.
  Engine::Ref<Self> self(this);
  // Exit and cancel both close without touching _onAssemble, so the opener is not called.
  for (const auto& button : {btn_exit, btn_cancel}) {
    if (button) {
      button->SetEvent([self] {
        if (self) self->Close();
      });
    }
  }
  if (btn_assemble) {
    btn_assemble->SetEvent([self] {
      if (self) self->OnClickAssemble();
    });
  }
}

// The tests run in a fixed order and stop at the first refusal, so the player gets one reason at a
// time. Being static and given the target, it can be asked without an open popup.
bool UiPopupCreateAssemble::CheckEnable(const Data::Source::Packet::MapEntity& target) {
  if (target.EnumType() == Type::station) {
    const auto* station = dynamic_cast<const P::station_MapEntity*>(&target);
    if (station && station->IsProtected()) {
      Zov::UI::ShowToastMessage(ToLocalize(kTextProtected));
      return false;
    }
  }
  if (!Data::Manager::Guild::IsGuildJoined()) {
    OpenRefusal(kTextNoGuild);
    return false;
  }
  const auto controlCenter = Data::Manager::Module::GetUnique(Data::EModuleType::controlcenter);
  // A control center that exists but is still below level 1 counts as none.
  if (!controlCenter || controlCenter->Level() < 1) {
    OpenRefusal(kTextNoControlCenter);
    return false;
  }
  if (!Data::Helper::CheckFieldSlot()) return false;
  const auto fleets = Data::Manager::Common::FleetInfoList();
  // Without a fleet list there is nothing to compare with, and the duplicate test is passed over.
  if (fleets && fleets->IsDuplicateCreateAssemble(target.id)) {
    OpenRefusal(kTextDuplicate);
    return false;
  }
  return true;
}

void UiPopupCreateAssemble::SetContents(const std::shared_ptr<Data::Source::Packet::MapEntity>& mapObject,
                                        OnAssemble onAssemble) {
  // Each opening hands over to its own opener only.
  _onAssemble = std::move(onAssemble);
  // This comes before any label is written, and assemble_target is only set once the test has
  // passed. A null map object closes the popup without a message.
  if (!mapObject || !CheckEnable(*mapObject)) {
    Close();
    return;
  }
  assemble_target = mapObject;
  if (tab_time) {
    // The tabs are added in the order of kTextTabs, which must match kWaitingTimes: the index of a
    // tab is all that links its text to its seconds. The first tab starts selected.
    for (int32_t key : kTextTabs) tab_time->AddTab(ToLocalize(key));
    tab_time->Init(0);
  }
  if (label_target) label_target->Set(TargetName(*mapObject));
  if (label_location) {
    const auto& cell = mapObject->location;
    // A cell with fewer than two numbers is shown as 0, 0 rather than read past its end.
    label_location->SetParamsOf(cell.size() >= 2 ? cell[0] : 0, cell.size() >= 2 ? cell[1] : 0);
  }
  // The limit is the configured minimum plus the whole part of the ability: a minimum of 5 and an
  // ability of 2.9 show 7.
  if (label_team_count) {
    // Ability values are floats from the server: cut through the number
    // helpers, so one past 64 bits (or a NaN) is held rather than undefined.
    const int64_t members = Zov::Number::Add(Table::Manager::game_config.GetInt("ASSEMBLE_TEAM_MIN"),
                                             Zov::Number::TruncToInt64(Data::Ability::MASS_TEAM_MEMBER()));
    label_team_count->SetCount(members, 1);
  }
  if (label_ship_count) {
    // Stays 0 when the control center or its table row is missing, so the label then shows the
    // ability's share alone. With a row of 1000 and an ability of 250.7 it shows 1250.
    int64_t ships = 0;
    if (const auto controlCenter = Data::Manager::Module::GetUnique(Data::EModuleType::controlcenter)) {
      if (const auto* row = Table::Manager::module_controlcenter.GetItem(controlCenter->GetModuleKey())) {
        ships = row->MAX_SHIP;
      }
    }
    ships = Zov::Number::Add(ships, Zov::Number::TruncToInt64(Data::Ability::MASS_TEAM_MAX_SHIP()));
    label_ship_count->SetCount(ships, 1);
  }
}

// Tab 2 gives 1800; no tab group or an index of -1 gives 0.
int32_t UiPopupCreateAssemble::SelectedWaitingTime() const {
  const int index = tab_time ? tab_time->GetActiveIndex() : -1;
  if (index < 0 || index >= static_cast<int>(kWaitingTimes.size())) return 0;
  // The index must also lie within the tabs really present, not just within the table of times.
  if (!tab_time || index >= static_cast<int>(tab_time->tab_list.size())) return 0;
  return kWaitingTimes[static_cast<size_t>(index)];
}

// The callback is moved out of the member before it is called, so a second click finds it empty
// and only closes. A waiting time of 0 is handed over like any other.
void UiPopupCreateAssemble::OnClickAssemble() {
  const int32_t waitingTime = SelectedWaitingTime();
  // One hand-over per opening.
  // The dispatch page, for the target and with the waiting time. Only the
  // opener names the target: without it there is no assemble to set up.
  const OnAssemble handOver = std::exchange(_onAssemble, nullptr);
  if (handOver) handOver(waitingTime);
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Popup

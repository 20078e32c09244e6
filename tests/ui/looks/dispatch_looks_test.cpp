// The fleet dispatch page in the look test: a monster attack with a two-type
// formation filled by the optimal mode (its travel time, cost and counts), and
// an empty hangar, where the page shows no row and a zero count.
#include "looks.h"

#include <memory>

#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/store/manager.h"
#include "data/store/categories/common.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/manager.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_depart_setting_panels.h"
#include "screens/field/dispatch/ui_depart_setting_sort_select.h"
#include "screens/field/dispatch/ui_popup_depart_power_up.h"
#include "screens/field/dispatch/ui_frame_ship_list_setting.h"
#include "screens/field/fleets/ui_field_use_fleet_boost_or_return_item.h"
#include "screens/field/fleets/ui_fleet_slot.h"
#include "screens/field/fleets/ui_fleet.h"
#include "screens/field/fleets/ui_popup_assemble_list.h"
#include "screens/field/fleets/ui_popup_depart_scout.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "ui/content/module/mother_tower/ui_captain_select.h"
#include "ui/widgets/ui_popup_ad_end.h"
#include "data/tables/captain_tables.h"
#include "data/records/commander_records.h"
#include "platform/tween/tweener.h"
#include "core/time/timer.h"
#include "core/x/x_date_time.h"
#include "data/records/commander_records.h"

namespace UiWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSetting;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingDepartInfo;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingSortSelect;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingTargetInfo;
using Zov::Scene::Ui::Content::Field::Depart::UiFrameDepartSelectedCaptainItem;
using Zov::Scene::Ui::Content::Field::Depart::UiPopupDepartPowerUp;
using Zov::Scene::Ui::Content::Field::Depart::UiPopupDepartSettingSortSelect;
using Zov::Scene::Ui::Content::Field::Depart::UiFrameShipListSetting;
using Zov::Scene::Ui::Content::Field::UiFieldUseFleetBoostOrReturnItem;
using Zov::Scene::Ui::Content::Field::Main::UiFleetSlot;

// Fleets out on the map: one under way, one stationed, one in battle. Kept
// out of the store, whose fleet list other frames' looks count on.
std::shared_ptr<Zov::Data::Target::FieldOperationSlot> FleetsOut() {
  // Times are taken relative to the synchronized clock, so the fleets look equally far along
  // whenever the test runs.
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  std::vector<P::FleetInfo> fleets;
  // The loop below uses the same index for the command, the ids and the fleet, so the array needs
  // as many entries as the loop has rounds.
  const int32_t commands[] = {101, 411, 170};
  for (int i = 0; i < 3; ++i) {
    P::FleetInfo f;
    f.fleet_id = "look-fleet-" + std::to_string(i);
    f.entity_id = "look-path-" + std::to_string(i);
    f.event_command = commands[i];
    f.start_time = now - 60;
    // The end lies 18,000 seconds ahead and the start 60 behind, which makes a trip of 18,060
    // seconds with about 0.3 percent of it done.
    f.end_time = now + 3600 * 5;
    f.location = {412, 87};
    f.departure_ships["1101"] = 1200;
    fleets.push_back(f);
  }
  auto list = std::make_shared<Zov::Data::Target::FieldOperationSlot>();
  // The list is filled directly from a record. The fleets are moved into it, so the local vector
  // must not be read after this line.
  list->UpdateBy(std::make_shared<P::FieldOperationSlotInfo>(std::move(fleets)));
  return list;
}

// Speed-up items: one owned, one for sale.
void BoostItems() {
  namespace T = Zov::Table;
  // The ITEM column links a shop row to an owned item, not KEY. Item 880510 of the first row is
  // the one stored below with an amount of 12. Nothing is stored for 880520, which leaves the
  // second row for sale only.
  T::Manager::store_consume.LoadTable(
      R"([{"KEY":880001,"_NAME":300002,"_DESC":300004,"KIND":14,"IS_SELL":1,"ITEM":880510,"SORT":1,"CASH":40},
          {"KEY":880002,"_NAME":300004,"_DESC":300002,"KIND":14,"IS_SELL":1,"ITEM":880520,"SORT":2,"CASH":1200}])",
      true);
  P::Item owned;
  owned.item_id = "880510";
  owned.amount = 12;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{owned})});
}

// Rows of their own keys, added to whatever the other looks loaded.
void DispatchTables() {
  namespace T = Zov::Table;
  T::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_ACTION_SLOT_BASE_VALUE","VALUE":"3"},{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"10"},
          {"KEY":"BASE_MOVEMENT_VALUE","VALUE":"80"},{"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"},
          {"KEY":"TEAM_PRESET_MAX_BASE_VALUE","VALUE":"3"}])",
      true);
  // The two ship types pull in opposite directions: 1101 has speed 10 and load 100, 1102 has speed
  // 30 and load 50. Changing the mix of a formation therefore changes both its speed and its load.
  T::Manager::unit_ship.LoadTable(R"([{"KEY":1101,"GRADE":1,"KIND":1,"SPEED":10,"LOADGE":100,"_NAME":300002},
                                      {"KEY":1102,"GRADE":2,"KIND":2,"SPEED":30,"LOADGE":50,"_NAME":300004}])",
                                  true);
  T::Manager::battle_limit.LoadTable(R"([{"KEY":"MONSTER","AP":10,"SPEED_ADJUST":100}])", true);
  // The buff below refers to this row through its ability_key, so the two 880900 values have to
  // stay equal.
  T::Manager::ability_base.LoadTable(R"([{"KEY":880900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"}])",
                                     true);
  std::vector<P::StationBuff> buffs(1);
  buffs[0].id = "look-limit";
  buffs[0].ability_key = 880900;
  // Lower than the 1,840 ships (1200 + 640) that the filled look of the depart page anchors, so
  // that hangar holds more ships than this value.
  buffs[0].ability_value = 1500;
  buffs[0].end_time = 4'000'000'000;
  // The same update also stores an operation list without fleets. FleetsOut gives its fleets to
  // the panel directly, so nothing in this file puts a travelling fleet into the store.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs)),
                                        std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{})});
}

// Turns pairs of ship key and anchored count into ship records. An empty argument still stores an
// empty record, which the empty look relies on, because skipping the update could leave ships from
// an earlier look in place.
void Hangar(const std::vector<std::pair<int32_t, int32_t>>& anchored) {
  std::vector<P::Ship> ships;
  for (const auto& [id, count] : anchored) {
    P::Ship ship;
    ship.ship_id = id;
    ship.anchor = count;
    ships.push_back(ship);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::move(ships))});
}

// Saved presets, the second without a name.
void Presets(int count) {
  // Numbers start at 0, so a count of 3 gives presets 0, 1 and 2, with number 1 unnamed. A count
  // of 0 stores an empty list. The count is passed along with the list, and the two have to agree.
  std::vector<P::FleetPreset> list;
  for (int i = 0; i < count; ++i) {
    P::FleetPreset preset;
    preset.preset_number = i;
    preset.fleet_name = i == 1 ? std::string() : kLongText;
    list.push_back(preset);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FleetPresetList>(std::move(list), count)});
}

// The tables and the store are shared by all these looks, so a look that depends on certain rows
// or records sets them up itself and then fills its frame.
void AddDispatchLooks(Looks& looks) {
  looks[typeid(UiFrameShipListSetting)] = {
      {"", [](const Ref<UiFrame>& f) {
         DispatchTables();
         auto frame = f.As<UiFrameShipListSetting>();
         // The ships are listed first and the formation is set on top of them. It takes 800 of the
         // 1,200 ships of type 1101 and has no entry for 1102, so a partly used row and an unused
         // one appear together.
         frame->Initialize({{1101, 1200}, {1102, 640}}, 1500);
         frame->SetFormation({{1101, 800}});
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         f.As<UiFrameShipListSetting>()->Initialize(std::vector<UiFrameShipListSetting::Entry>{}, 10);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Field::Popup::UiPopupAssembleList)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Each rally started 30 seconds ago and completes in 300, so 30 of 330 seconds, about 9
         // percent, have passed.
         const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
         std::vector<P::AssembleFleetInfo> rallies(2);
         for (size_t i = 0; i < rallies.size(); ++i) {
           auto& rally = rallies[i];
           // The event is held by pointer and has to be created before its fields are written.
           rally.assemble_event = std::make_shared<P::AssembleInfo>();
           rally.assemble_event->account_id = "look-lead-" + std::to_string(i);
           rally.assemble_event->time_started = now - 30;
           rally.assemble_event->time_complete = now + 300;
           rally.assemble_event->max_member_count = 5;
           P::FleetInfo leader;
           // The leader's fleet carries the account id of the rally's event, which ties the two
           // records together.
           leader.account_id = rally.assemble_event->account_id;
           leader.name = i == 0 ? kLongText : "Vega";
           leader.guild_short_name = "ACE";
           leader.departure_ships["1101"] = 1200;
           // Two copies of the leader's fleet stand for two members, against a maximum of 5, so
           // the rally is drawn partly filled.
           rally.fleet_info = {leader, leader};
         }
         f.As<Zov::Scene::Ui::Content::Field::Popup::UiPopupAssembleList>()->SetContents(rallies);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Field::Popup::UiPopupDepartScout)] = {
      {"", [](const Ref<UiFrame>& f) {
         DispatchTables();
         f.As<Zov::Scene::Ui::Content::Field::Popup::UiPopupDepartScout>()->SetContent(
             "look-acc", kLongText, {412, 87}, "", nullptr, nullptr, false);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldFleetInfo)] = {
      // Ship keys of the sample icon atlas.
      {"", [](const Ref<UiFrame>& f) {
         // These fleets go to the popup directly. The first has a long name and the second a short
         // one, and both carry a captain and two ship types.
         std::vector<std::shared_ptr<Zov::Data::Target::Fleet>> fleets;
         for (int i = 0; i < 2; ++i) {
           auto info = std::make_shared<P::FleetInfo>();
           info->fleet_id = "look-f" + std::to_string(i);
           info->name = i == 0 ? kLongText : "Vega";
           // The captain is a pointer too and needs its object before the id and level can be set.
           info->captain = std::make_shared<P::hero>();
           info->captain->hero_id = "look-hero";
           info->captain->level = 12;
           info->departure_ships["1101"] = 1200;
           info->departure_ships["2101"] = 640;
           fleets.push_back(std::make_shared<Zov::Data::Target::Fleet>(info));
         }
         f.As<Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldFleetInfo>()->SetContent(fleets);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Field::UiFrameFleetInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Unlike the fleets of the popup above, this one gets no name and no captain, only its id
         // and ships.
         auto info = std::make_shared<P::FleetInfo>();
         info->fleet_id = "look-f";
         info->departure_ships["1101"] = 1200;
         info->departure_ships["2101"] = 640;
         f.As<Zov::Scene::Ui::Content::Field::UiFrameFleetInfo>()->SetFleetInfo(Zov::Data::Target::Fleet(info));
       }},
  };
  // The picker on each of its tabs: the status lines, each skill with its
  // level, the six equipment slots.
  auto captainPicker = [](int32_t tab) {
    // The tab is captured by value because the returned function runs after this one has ended. A
    // captured reference to the parameter would no longer be valid by then.
    return [tab](const Ref<UiFrame>& f) {
      using Picker = Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect;
      // These keys tie the captain's records together: a hero's hero_name matches a KEY here and
      // the LIST_KEY of the base rows, while its hero_id, such as look_a_1, matches a base row's
      // KEY.
      Zov::Table::Manager::hero_list.LoadTable(
          R"([{"KEY":"look_a","USE":1,"GRADE":5},{"KEY":"look_b","USE":1,"GRADE":3}])", true);
      Zov::Table::Manager::hero_base.LoadTable(
          R"([{"KEY":"look_a_1","LIST_KEY":"look_a","STAR":5,"ABILITY1":"look_s1","ABILITY2":"look_s2","ABILITY3":"look_s3",
               "ABILITY4":"look_s4","ABILITY5":"look_s5"},{"KEY":"look_b_1","LIST_KEY":"look_b","STAR":2},
              {"KEY":"look_a_5","LIST_KEY":"look_a","STAR":5,"ABILITY1":"look_s1","ABILITY2":"look_s2",
               "ABILITY3":"look_s3","ABILITY4":"look_s4","ABILITY5":"look_s5"},
              {"KEY":"look_b_5","LIST_KEY":"look_b","STAR":5,"ABILITY1":"look_s1"}])",
          true);
      Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"5"}])", true);
      // The only status row loaded here is look_a_60, which matches the first hero's name and
      // level. There is none for look_b at level 7, so the large numbers belong to the first
      // captain.
      Zov::Table::Manager::hero_status.LoadTable(
          R"([{"KEY":"look_a_60","_CMD_5":1880,"_ATK_5":1234567,"_DEF_5":98765,"_SPD_5":42}])", true);
      std::vector<P::hero> heroes(2);
      heroes[0].hero_id = "look_a_1";
      heroes[0].hero_name = "look_a";
      heroes[0].custom_name = kLongText;
      heroes[0].level = 60;
      // The base row names five abilities for this hero, but only two have a level, 99 and 3. The
      // skills tab thus meets skills with a wide level, a short level and none.
      heroes[0].skills["look_s1"] = 99;
      heroes[0].skills["look_s2"] = 3;
      // Two of the six slots are filled, 1601 and 1606. The values are piece ids and have to match
      // the ids put into the inventory below.
      heroes[0].equips["1601"] = "look-eq-1";
      heroes[0].equips["1606"] = "look-eq-6";
      heroes[1].hero_id = "look_b_1";
      heroes[1].hero_name = "look_b";
      heroes[1].level = 7;
      heroes[1].position = 2;
      P::HeroInventory inventory;
      // Each piece is stored under its own id, so the map key and piece.id must be the same. Both
      // pieces share one item key.
      for (const char* id : {"look-eq-1", "look-eq-6"}) {
        P::EquipItem piece;
        piece.id = id;
        piece.item_key = 160101;
        inventory.equips[id] = piece;
      }
      // The inventory is stored before the heroes, so the pieces they wear are already there when
      // the heroes arrive.
      Zov::Data::Manager::UpdateSourceData({std::make_shared<P::HeroInventory>(inventory)});
      Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
      // The captains are set first and the tab is chosen on what SetCaptains returns, so the tab
      // opens with its captains in place. The cast means that the numbers passed in must follow
      // the order of the Category values.
      f.As<Picker>()
          ->SetCaptains("", "look_b", Picker::CaptainSlotType::Main, Picker::SortType::StatusATK, nullptr)
          .SetCategory(static_cast<Picker::Category>(tab));
    };
  };
  // All three looks use the same captains and differ only in the tab number.
  looks[typeid(Zov::Scene::Ui::Content::Module::MotherTower::UiCaptainSelect)] = {
      {"", captainPicker(0)}, {"skills", captainPicker(1)}, {"equipment", captainPicker(2)}};
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupAdEnd)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<Zov::Scene::Ui::Content::Popup::UiPopupAdEnd>()->SetContent(nullptr); }},
  };
  looks[typeid(UiFleetSlot)] = {
      {"", [](const Ref<UiFrame>& f) {
         DispatchTables();
         auto panel = f.As<UiFleetSlot>();
         // The handler is called by hand with the three fleets. DispatchTables comes before it
         // because it stores an empty operation list, and the panel should end up with the fleets
         // and not with that list.
         panel->OnFieldOperationSlot(FleetsOut());
         // Drawn with the rows slid in.
         for (const auto& entry : panel->ActivatedUiFleets()) {
           // Finishing the tween puts the row at its end position, so the drawing does not catch
           // it halfway. An entry may have no tween, hence the check.
           if (entry->tweenpositionFoldingRoot) entry->tweenpositionFoldingRoot->Finish();
         }
       }},
  };
  looks[typeid(UiFieldUseFleetBoostOrReturnItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         BoostItems();
         // The progress bar's clock.
         const auto now = XDateTime::Now();
         // Both ends are counted from one reading of the clock, so the span is exactly 5 hours and
         // 60 seconds, the same as in FleetsOut.
         f.As<UiFieldUseFleetBoostOrReturnItem>()->SetContent("look-path-0", now - Engine::TimeSpan::FromSecondsWhole(60),
                                                              now + Engine::TimeSpan::FromHoursWhole(5));
       }},
  };
  looks[typeid(UiPopupDepartPowerUp)] = {{"", [](const Ref<UiFrame>&) {}}};
  // Both looks pass an empty captain id, and the flag alone separates them: false for the locked
  // slot, true for the open one. The open slot gets its two long texts before Set is called.
  looks[typeid(UiFrameDepartSelectedCaptainItem)] = {
      {"locked", [](const Ref<UiFrame>& f) { f.As<UiFrameDepartSelectedCaptainItem>()->Set("", false); }},
      {"empty", [](const Ref<UiFrame>& f) {
         auto slot = f.As<UiFrameDepartSelectedCaptainItem>();
         slot->SetEmptySlot(kLongText, kLongText);
         slot->Set("", true);
       }},
  };
  looks[typeid(UiDepartSettingDepartInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The target is a local object passed by address, so the pointer is valid only until this
         // setup returns.
         UiDepartSetting::TargetInfo planet;
         planet.type = UiDepartSetting::EntityType::resource_planet;
         planet.extra_datas["resource_type"] = "metal";
         // Initialize comes first and Set is called on what it returns. The 1200 and 1500 are the
         // same numbers as the anchored ships of type 1101 and the buff value in DispatchTables.
         f.As<UiDepartSettingDepartInfo>()->Initialize()->Set(1200, 1500, 0, UiDepartSetting::EActionType::normal,
                                                             1234567, &planet);
       }},
  };
  looks[typeid(UiDepartSettingTargetInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<UiDepartSettingTargetInfo>()->Initialize()->Set(UiDepartSetting::EntityType::monster,
                                                             UiDepartSetting::EActionType::normal, kLongText,
                                                             kLongText, 98765432);
       }},
  };
  looks[typeid(UiPopupDepartSettingSortSelect)] = {
      {"", [](const Ref<UiFrame>& f) {
         DispatchTables();
         // Three presets equal the TEAM_PRESET_MAX_BASE_VALUE of 3 that DispatchTables loads just
         // before.
         Presets(3);
         f.As<UiPopupDepartSettingSortSelect>()->SetContent(UiPopupDepartSettingSortSelect::Callback());
       }},
  };
  looks[typeid(UiDepartSettingSortSelect)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Five rows, of which the second has no name. The callback is empty because the look only
         // draws the list and picks nothing.
         Presets(5);
         f.As<UiDepartSettingSortSelect>()->Open(UiDepartSettingSortSelect::Callback());
       }},
      {"none", [](const Ref<UiFrame>& f) {
         // Storing an empty list matters here, because presets stored by another look could
         // otherwise still be shown.
         Presets(0);
         f.As<UiDepartSettingSortSelect>()->Open(UiDepartSettingSortSelect::Callback());
       }},
  };
  looks[typeid(UiDepartSetting)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The tables and the hangar are ready before SetTarget, so the page can work out its
         // formation from 1,200 and 640 anchored ships as soon as it learns the target.
         DispatchTables();
         Hangar({{1101, 1200}, {1102, 640}});
         f.As<UiDepartSetting>()->SetTarget(UiDepartSetting::EActionType::normal, "m-1", kLongText, {412, 87},
                                            UiDepartSetting::EntityType::monster, 0);
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         DispatchTables();
         // The empty braces make an empty list of ships, which replaces nothing by hand but is
         // stored like any other. The target is a bare position this time, without an id or a
         // name.
         Hangar({});
         f.As<UiDepartSetting>()->SetTargetForFieldOccupation({12, 40});
       }},
  };
}

// Registers all the dispatch looks during static initialization. The function has no other caller
// in this file.
const LookArea kDispatchLooks(AddDispatchLooks);

}  // namespace
}  // namespace UiWidgetsTest

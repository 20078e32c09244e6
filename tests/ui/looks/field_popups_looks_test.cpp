// The field's left frame with its maintenance shortcut, the council hub as
// the space map opens it, and the detail
// popups of the field's own fleets in the look test: the trade
// port's view with its term bar and rewards, a gathered planet's counters,
// and the pirate base's information for the player's guild with two fleet
// rows and for an enemy guild with its scouting line. Long player-given names
// included.
#include "looks.h"

#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/term.h"
#include "data/store/manager.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/structures.h"
#include "platform/engine/scene_object.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "ui/content/council/ui_council_appointment.h"
#include "ui/content/council/ui_module_council_main.h"
#include "ui/content/council/ui_popup_council_info.h"
#include "ui/content/occupation_planet/ui_popup_planet_building.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/manager_decl.h"
#include "core/x/x_date_time.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "ui/kit/element_button.h"
#include "platform/widgets/sprite.h"
#include "screens/field/popup/ui_popup_field_object_detail_info.h"
#include "screens/field/popup/ui_popup_pirate_resource_base_info.h"

namespace UiWidgetsTest {
namespace {

namespace FieldPopupsP = Zov::Data::Source::Packet;
namespace FieldPopupsObject = Zov::Scene::Field::Object;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldObjectDetailInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupPirateResourceBaseInfo;

// Only the id and the guild number vary; the guild number decides whether the player's guild or
// another one holds the place. The nickname and the guild name are both long, so every popup that
// uses this person shows its narrowest case.
std::shared_ptr<FieldPopupsP::Person> FieldPopupsPerson(const std::string& id, int32_t guildId) {
  auto person = std::make_shared<FieldPopupsP::Person>();
  person->account_id = id;
  person->nickname = kLongText;
  person->guild_id = guildId;
  person->guild_short_name = "LONG";
  person->guild_name = kLongText;
  return person;
}

// The structure lives only while the popup is filled, as a map object that
// scrolls away would.
template <class TStructure, class TEntity>
void FieldPopupsWith(const std::shared_ptr<TEntity>& entity, const std::function<void(const Ref<TStructure>&)>& fill) {
  // No rendering pool outside the field: the structure shows without model.
  auto& seams = FieldPopupsObject::FieldObjectSeamsOf();
  // The pool function is kept so that it can be put back at the end, since looks that follow share
  // the same seams.
  const auto saved = seams.TakePooled;
  seams.TakePooled = [](const std::string&, const std::string&) { return std::nullopt; };
  auto object = Engine::SceneObject::Create("look structure");
  auto structure = object->AddComponent<TStructure>();
  // The entity is set after the pool function has been replaced, because this is the step that may
  // ask for a model.
  structure->SetEntity(entity, true);
  // The structure is valid only during this call. A fill must do all its work with it before
  // returning and must not keep the reference.
  fill(structure);
  // The object is destroyed at once and while the replaced pool function is still in place, so its
  // teardown does not reach the real pool. The old function returns only after that.
  Engine::DestroyImmediate(object);
  seams.TakePooled = saved;
}

// Both pirate base looks use this one base and differ in the guild of its holder alone. The holder
// "lead" is also the account of the first fleet in the "own" look.
std::shared_ptr<FieldPopupsP::pirate_resource_base_MapEntity> FieldPopupsBase(int32_t guildId) {
  auto e = std::make_shared<FieldPopupsP::pirate_resource_base_MapEntity>();
  e->type = "pirate_resource_base";
  e->id = "pb-look";
  e->server_id = 1;
  e->location = {1187, 1199};
  e->level = 12;
  e->resource_type = "gas";
  e->amount = 1'234'567;
  e->occupant = FieldPopupsPerson("lead", guildId);
  return e;
}

void AddFieldPopupLooks(Looks& looks) {
  namespace FieldPopupsMain = Zov::Scene::Ui::Content::Field::Main;
  looks[typeid(FieldPopupsMain::UiFieldMainLeftFrame)] = {{"", Nothing}};
  // The maintenance shortcut as it shows while a repair runs.
  looks[typeid(FieldPopupsMain::UiFieldFleetInfoFrame)] = {{"", [](const Ref<UiFrame>& f) {
                                                             auto frame = f.As<FieldPopupsMain::UiFieldFleetInfoFrame>();
                                                             // The maintenance button is shown and the default
                                                             // sprite hidden as a pair; changing one without the
                                                             // other would give a picture that does not occur
                                                             // while a repair runs.
                                                             frame->buttonMaintenance->sceneObject()->SetActive(true);
                                                             frame->spriteMaintenanceButtonDefault->sceneObject()->SetActive(false);
                                                           }}};
  looks[typeid(UiPopupFieldObjectDetailInfo)] = {
      {"trade", [](const Ref<UiFrame>& f) {
         // The first text is made a std::string so that the long text can be added to it; two
         // plain character arrays cannot be joined with a plus. The end time of 4,000,000,000 is
         // too large for a signed 32-bit number and lies decades ahead, so the term does not run
         // out between test runs.
         f.As<UiPopupFieldObjectDetailInfo>()->SetOccupationPlanetTradeInfo(
             std::string("[LONG] ") + kLongText, kLongText, 0, 4'000'000'000, "metal", 125000, "5001", 3, "tp-look",
             {1187, 1199});
       }},
      {"planet", [](const Ref<UiFrame>& f) {
         auto e = std::make_shared<FieldPopupsP::resource_planet_MapEntity>();
         e->type = "resource_planet";
         e->id = "rp-look";
         e->server_id = 1;
         e->location = {1187, 1199};
         e->level = 12;
         e->resource_type = "metal";
         e->amount = 1'234'567;
         // The holder has guild number 0 here, in contrast to the pirate bases below, which are
         // held by guilds 7 and 9.
         e->occupant = FieldPopupsPerson("me", 0);
         e->mining_per_seconds = 0.01f;
         e->harvest_term = std::make_shared<FieldPopupsP::Term>();
         // Gathering starts at this very moment at 0.01 a second, one unit in 100 seconds. If the
         // picture is taken three seconds later the amount is 0.03, still below one, so the
         // counters look the same in each run.
         e->harvest_term->start_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
         e->harvest_term->end_time = 4'000'000'000;
         // Capturing by reference is fine because FieldPopupsWith calls the function before it
         // returns, while the frame is still in scope.
         FieldPopupsWith<FieldPopupsObject::ResourcePlanet>(e, [&](const Ref<FieldPopupsObject::ResourcePlanet>& planet) {
           f.As<UiPopupFieldObjectDetailInfo>()->SetResourcePlanetInfo(*planet.Get());
         });
       }},
  };
  using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;
  looks[typeid(UiModuleCouncilMain)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto council = std::make_shared<FieldPopupsP::CouncilInfo>();
         council->server_id = 1187;
         council->server_name = kLongText;
         // The council is published before SetContent asks for it, and both use the sector id
         // 1187.
         Zov::Data::Manager::UpdateSourceData({council});
         f.As<UiModuleCouncilMain>()->SetContent(1187);
       }},
  };
  using Zov::Scene::Ui::Content::Council::UiCouncilAppointment;
  looks[typeid(UiCouncilAppointment)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto council = std::make_shared<FieldPopupsP::CouncilInfo>();
         council->server_id = 1187;
         council->server_name = kLongText;
         // The offices shown are those of the player's own sector.
         council->server_id = FieldPopupsP::RecordContext::MyServerId();
         // The three offices are filled differently: the consul has a long name and no guild, the
         // elder a long name with guild tag and rank, and the spy only a short name. Each shape of
         // row is drawn once.
         council->consul = std::make_shared<FieldPopupsP::AccountSummary>();
         council->consul->name = kLongText;
         council->elder = std::make_shared<FieldPopupsP::AccountSummary>();
         council->elder->name = kLongText;
         council->elder->guild_short_name = "LONG";
         council->elder->guild_rank = 5;
         council->spy = std::make_shared<FieldPopupsP::AccountSummary>();
         council->spy->name = "Spy";
         Zov::Data::Manager::UpdateSourceData({council});
         // The id is taken from the record itself, so the popup asks for the council just
         // published, whatever number the player's sector has.
         f.As<UiCouncilAppointment>()->SetContent(council->server_id);
       }},
  };
  using Zov::Scene::Ui::Content::Field::Popup::UiPopupCouncilInfo;
  looks[typeid(UiPopupCouncilInfo)] = {
      {"seat in battle", [](const Ref<UiFrame>& f) {
         // The end lies 3600 seconds after now, so the countdown starts at about one hour in each
         // run. The sum is made in epoch seconds and then turned into the date type the popup
         // takes.
         f.As<UiPopupCouncilInfo>()->SetContent(
             0x400, XDateTime::EpochToDateTime(static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 3600),
             "3", kLongText, "", kLongText, FieldPopupsP::MapEntity::Type::center_council,
             Zov::FieldPosition(1, Engine::Vector2Int(600, 600)));
       }},
      {"turret being built", [](const Ref<UiFrame>& f) {
         // MinValue stands in the place of the end time, as this structure has no moment to count
         // down to.
         f.As<UiPopupCouncilInfo>()->SetContent(0, Engine::DateTime::MinValue(), "", "", "", "",
                                                FieldPopupsP::MapEntity::Type::council_turret,
                                                Zov::FieldPosition(1, Engine::Vector2Int(610, 590)));
       }},
      {"battle record", [](const Ref<UiFrame>& f) {
         auto popup = f.As<UiPopupCouncilInfo>();
         popup->SetContent(0x800, Engine::DateTime::MinValue(), "", "", "", kLongText,
                           FieldPopupsP::MapEntity::Type::council_turret,
                           Zov::FieldPosition(1, Engine::Vector2Int(610, 590)));
         // SetContent chooses the parts to show by itself, so everything is hidden after it and
         // only the record is switched on again below. Hiding last would take the record away too.
         popup->HideAllInfo();
         std::vector<FieldPopupsP::CouncilBattleLog> logs(3);
         for (auto& log : logs) {
           // A fixed time, unlike the countdowns in this file, so that the line printed for each
           // battle does not change from run to run.
           log.log_time = 1700000000;
           log.msg = kLongText;
         }
         popup->Record->sceneObject()->SetActive(true);
         // The address of a local vector is passed, and the vector lives only until this fill
         // returns.
         popup->Record->SetContent(&logs);
       }},
      {"hall of fame", [](const Ref<UiFrame>& f) {
         auto popup = f.As<UiPopupCouncilInfo>();
         popup->SetContent(0x800, Engine::DateTime::MinValue(), "", "", "", kLongText,
                           FieldPopupsP::MapEntity::Type::center_council,
                           Zov::FieldPosition(1, Engine::Vector2Int(600, 600)));
         popup->HideAllInfo();
         std::vector<FieldPopupsP::CouncilConsul> consuls(3);
         for (auto& consul : consuls) {
           consul.name = kLongText;
           consul.guild_short_name = "LONG";
           consul.order = "12";
           consul.appoint_time = 1700000000;
         }
         // The consuls go through the store, filed under sector 1, and HallOfFame asks for the
         // same number two lines below. The list must be published before that call.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<FieldPopupsP::CouncilConsulList>(consuls, 1)});
         popup->HallOfFame->sceneObject()->SetActive(true);
         popup->HallOfFame->SetContent(1);
       }},
      {"empty hall of fame", [](const Ref<UiFrame>& f) {
         auto popup = f.As<UiPopupCouncilInfo>();
         // The map opens the popup with its structure's content, always.
         popup->SetContent(0x800, Engine::DateTime::MinValue(), "", "", "", kLongText,
                           FieldPopupsP::MapEntity::Type::center_council,
                           Zov::FieldPosition(1, Engine::Vector2Int(600, 600)));
         popup->HideAllInfo();
         popup->HallOfFame->sceneObject()->SetActive(true);
         // None of the looks here publishes consuls for sector 99, so the frame finds nothing and
         // shows its empty state.
         popup->HallOfFame->SetContent(99);
       }},
  };
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingInfo;
  using Zov::Scene::Ui::Content::OccupationPlanet::UiPopupPlanetBuildingStatus;
  // Loads the rows for one building. Its abilities 11, 12 and 13 are keys of
  // skill_planet_building, whose rows all point to 880900 in ability_base. The function is copied
  // into the fills that use it, because they run after this registration has returned and its
  // local variables are gone.
  const auto planetBuildingRows = [] {
    Zov::Table::Manager::ability_base.LoadTable(
        R"([{"KEY":880900,"ABILITY":"team_max_ship","TYPE":"all","TARGET":"none"}])", true);
    Zov::Table::Manager::planet_building.LoadTable(
        R"([{"KEY":1,"_NAME":100001,"HP":1000,"GP3":500,"ICON":"icon_mineral","ABILITY1":11,"ABILITY2":12,"ABILITY3":13}])",
        false);
    // The neighbouring literals are joined into one text when the code is compiled, so the commas
    // at their ends belong to a single list and must stay.
    Zov::Table::Manager::skill_planet_building.LoadTable(
        R"([{"KEY":11,"ABILITY_KEY":880900,"_NAME":100001,"VALUE":5,"_DESC1":100001},)"
        R"({"KEY":12,"ABILITY_KEY":880900,"_NAME":100001,"VALUE":1500,"_DESC1":100001},)"
        R"({"KEY":13,"ABILITY_KEY":880900,"_NAME":100001,"VALUE":20,"_DESC1":100001}])",
        false);
  };
  looks[typeid(UiPopupPlanetBuildingInfo)] = {
      {"place", [planetBuildingRows](const Ref<UiFrame>& f) {
         planetBuildingRows();
         // The site name as second argument is the whole difference between the two looks; the
         // information look below passes the building's key alone.
         f.As<UiPopupPlanetBuildingInfo>()->SetContents(1, "site");
       }},
      {"information", [planetBuildingRows](const Ref<UiFrame>& f) {
         planetBuildingRows();
         f.As<UiPopupPlanetBuildingInfo>()->SetContents(1);
       }},
  };
  looks[typeid(UiPopupPlanetBuildingStatus)] = {
      {"", [planetBuildingRows](const Ref<UiFrame>& f) {
         planetBuildingRows();
         auto popup = f.As<UiPopupPlanetBuildingStatus>();
         popup->SetContents(1, Zov::Extension::ToLocalize(102252), 640, Engine::Vector2Int(512, 488), "site", nullptr);
         std::vector<std::shared_ptr<FieldPopupsP::FleetInfo>> fleets;
         // The three fleets have 120, 300 and 80 ships, 500 together, half of the 1000 passed to
         // SetFleetsInfo. There are three of them against the 5 given there, so the list is
         // neither empty nor full.
         for (int32_t ships : {120, 300, 80}) {
           auto fleet = std::make_shared<FieldPopupsP::FleetInfo>();
           fleet->departure_ships["1101"] = ships;
           fleets.push_back(fleet);
         }
         // Called after SetContents, so the fleets go to a popup that already has its building.
         popup->SetFleetsInfo(fleets, 5, 1000);
       }},
  };
  looks[typeid(UiPopupPirateResourceBaseInfo)] = {
      {"own", [](const Ref<UiFrame>& f) {
         // Makes guild 7 the player's own. The base below is held by the same guild, and that
         // match is what makes this the view from inside; it must be published before SetContent
         // compares them.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<FieldPopupsP::MyGuild>(7, 1)});
         std::vector<std::shared_ptr<FieldPopupsP::FleetInfo>> fleets;
         for (const char* id : {"lead", "mate"}) {
           auto fleet = std::make_shared<FieldPopupsP::FleetInfo>();
           fleet->fleet_id = id;
           fleet->account_id = id;
           fleet->name = kLongText;
           fleet->departure_ships["1101"] = 1200;
           fleets.push_back(fleet);
         }
         FieldPopupsWith<FieldPopupsObject::PirateResourceBase>(
             FieldPopupsBase(7), [&](const Ref<FieldPopupsObject::PirateResourceBase>& base) {
               auto popup = f.As<UiPopupPirateResourceBaseInfo>();
               popup->SetContent(base);
               // The fleet rows are added inside the same call, while the base still exists. Two
               // fleets of 1200 ships make 2400, well under the 20000 passed here.
               popup->SetFleetListInfo(5, 20000, fleets);
             });
         // The player's guild goes back to 0 so that it does not reach later looks. The "enemy"
         // look depends on this: its base belongs to guild 9, which then differs from the
         // player's.
         Zov::Data::Manager::UpdateSourceData({std::make_shared<FieldPopupsP::MyGuild>(0, 0)});
       }},
      {"enemy", [](const Ref<UiFrame>& f) {
         // No guild and no fleets are set up here: the base's guild number alone turns the popup
         // to the view of an outsider.
         FieldPopupsWith<FieldPopupsObject::PirateResourceBase>(
             FieldPopupsBase(9), [&](const Ref<FieldPopupsObject::PirateResourceBase>& base) {
               f.As<UiPopupPirateResourceBaseInfo>()->SetContent(base);
             });
       }},
  };
}

const LookArea kFieldPopupLooks(AddFieldPopupLooks);

}  // namespace
}  // namespace UiWidgetsTest

// The scout report page in the look test: every part revealed, with the
// longest names and numbers, estimates in the rough-count text and a planet's
// guards beside the player's own fleet.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/categories/mail.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guild_tables.h"
#include "data/tables/ship_tables.h"
#include "looks.h"
#include "screens/mail/contents/ui_mail_content_kill_monster.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/contents/ui_mail_content_scout.h"
#include "screens/mail/contents/ui_mail_content_wrecked_ship_rescue.h"
#include "data/tables/battle_tables.h"
#include "screens/mail/reports/ui_frame_battle_monster_result.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"
#include "data/tables/item_tables.h"
#include "core/time/timer.h"

namespace UiWidgetsTest {
namespace {

namespace ScoutLookP = Zov::Data::Source::Packet;
namespace ScoutLookM = Zov::Scene::Ui::Content::Mail::Mail;

// An unset ZOV_SOURCE_DIR means the working directory, and a file that cannot be opened reads as
// empty text, which is then what LoadTable receives.
std::string ScoutLookAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Besides building the scout mail, this prepares the tables and the store for the other mails
// here: the kill, report and gather builders call it first, and the rescue builder reaches it
// through the gather one. Each of them therefore leaves the scout mail in the "guild" category as
// well.
std::string ScoutLookMail() {
  namespace T = Zov::Table;
  T::Manager::mail_base.LoadTable(ScoutLookAsset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(ScoutLookAsset("assets/tables/mail_normal.txt"), true);
  // Row 1101 serves as the probe for the whole table, so a ship table that already holds it is
  // kept and not read again.
  if (!T::Manager::unit_ship.GetItem(1101)) T::Manager::unit_ship.LoadTable(ScoutLookAsset("assets/tables/unit_ship.txt"), true);
  // The mail is filed under "guild" at the end, so that category has to exist by then. The store
  // is reset only if it is missing, after the mail tables are loaded and before anything is posted
  // here.
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("guild")) Zov::Data::Manager::Reset();
  auto s = std::make_shared<ScoutLookP::MailScoutInfo>();
  s->nickname = kLongText;
  s->guild_short_name = "WWWW";
  s->location = {1199, 1199};
  // The largest signed 32-bit number, ten digits long, is used for counts throughout to try the
  // widest text. Current and maximum are equal here, which makes a full gauge.
  s->command_center_hp = 2147483647;
  s->command_center_max_hp = 2147483647;
  s->resource = std::make_shared<ScoutLookP::MailResource>();
  s->resource->mineral = {};
  // The mining amount is the largest signed 64-bit number, 19 digits, where the metal beside it
  // has 9; the two rows show how the layout takes very different widths.
  s->resource->mineral.mining = 9'223'372'036'854'775'807LL;
  s->resource->metal.not_protect = 999'999'999;
  ScoutLookP::hero captain;
  captain.hero_id = "1001_1";
  captain.level = 60;
  s->defense_captains = {captain};
  // The total is set on its own and is not the sum of the ships below: 2147483647 + 1 + 300 would
  // go past the 32-bit limit.
  s->total_ship = 2147483647;
  // Keys are ship ids and values are counts. The three counts have ten, one and three digits, so
  // long and short numbers stand side by side.
  s->ships = {{"1103", 2147483647}, {"2102", 1}, {"4101", 300}};
  // The planet's guards are a fleet record of their own, with a separate total and ship list, and
  // do not count towards the player's ships above.
  s->planet_npc_fleets = std::make_shared<ScoutLookP::PacketFleets>();
  s->planet_npc_fleets->total_ship = 2147483647;
  s->planet_npc_fleets->ships = {{"3101", 99999}};
  s->defense_support_total_ship = 2147483647;
  ScoutLookP::MailDefenseSupport troop;
  troop.name = kLongText;
  troop.guild_short_name = "WWWW";
  troop.commander_level = 60;
  troop.total_ship = 2147483647;
  troop.departure_ships = {{"1101", 2147483647}};
  // The same troop is copied in twice, so the list shows two full rows and the spacing between
  // them.
  s->defense_supports = {troop, troop};
  s->turret = std::make_shared<ScoutLookP::MailturretInfo>();
  s->turret->level = 30;
  ScoutLookP::turretData ability;
  ability.turret_name = "TURRET_ABILITY_1";
  // Repeated for the same reason as the troops: two entries show how the rows follow each other.
  s->turret->turret_abilities = {ability, ability};
  s->shelter = std::make_shared<ScoutLookP::MailshelterInfo>();
  s->shelter->total_ship = 2147483647;
  s->shelter->ships = {{"4101", 2147483647}};
  s->laboratory = std::make_shared<ScoutLookP::MaillaboratoryInfo>();
  s->laboratory->tech_researches = {1};
  // The values run from the largest number through an ordinary one to zero, so the zero case is
  // drawn in the same list.
  s->commander_skill_status = {{"10", 2147483647}, {"11", 2500}, {"12", 0}};
  auto mail = std::make_shared<ScoutLookP::PacketMailBody>();
  mail->message_id = "look-scout";
  mail->message_type = "scout_report";
  mail->title = kLongText;
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  // The rough-count switches travel as text parameters of the mail and not in the scout record.
  // One covers the player's defending ships and the other the support ships; the planet's guards
  // have none here.
  mail->message_params = {{"recon_user_all_defense_ship_rough_num", "1"}, {"recon_all_support_ship_rough_num", "1"}};
  mail->extra_data = std::make_shared<ScoutLookP::ExtraData>();
  mail->extra_data->scout_info = s;
  // Posted under the category checked at the top; a different name here would need its own check
  // there.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ScoutLookP::SourceMailSetAndAdd>(
      "guild", std::vector<std::shared_ptr<ScoutLookP::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// Makes two variants of one kill mail, for a guild member and for a player with no guild. Their
// ids differ, so both can be in the store at once and a page gets the one its look asked for.
std::string KillLookMail(bool guild) {
  // Called for its tables and store set-up; the id it returns is not needed.
  ScoutLookMail();
  auto mail = std::make_shared<ScoutLookP::PacketMailBody>();
  mail->message_id = guild ? "look-kill-guild" : "look-kill";
  mail->message_type = "monster_kill";
  mail->title = kLongText;
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->extra_data = std::make_shared<ScoutLookP::ExtraData>();
  mail->extra_data->account_info = std::make_shared<ScoutLookP::mailAccoutInfo>();
  mail->extra_data->account_info->nickname = kLongText;
  // Without a guild the short name is not set at all, so the attacker is drawn by nickname alone.
  if (guild) mail->extra_data->account_info->guild_short_name = "WWWW";
  auto kill = std::make_shared<ScoutLookP::KillInfo>();
  kill->enemy_group = "pirate_01";
  kill->level = 99;
  kill->location = {1199, 1199};
  // The two variants sit at opposite ends of the gauge: 130 goes past a full 100, and 0 is empty.
  kill->hp_percent = guild ? 130 : 0;
  kill->damaged_ship = 2147483647;
  kill->dead_ship = 2147483647;
  kill->kill_rate = 100.0f;
  mail->extra_data->kill_info = kill;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ScoutLookP::SourceMailSetAndAdd>(
      "guild", std::vector<std::shared_ptr<ScoutLookP::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// The report category with a hunt on an event camp and a supported defence,
// the longest names and numbers.
void ReportLookMails() {
  // Fills the "report" category and returns nothing, because the page that shows these mails is
  // opened by category and not by message id.
  ScoutLookMail();
  Zov::X::Dict<ScoutLookP::PacketBadge> badges;
  ScoutLookP::PacketBadge report;
  // The badge total equals the number of mails the loop below makes; change the two together.
  report.total = 2;
  badges["3"] = report;
  std::vector<std::shared_ptr<ScoutLookP::PacketBaseMail>> mails;
  for (int i = 0; i < 2; ++i) {
    auto mail = std::make_shared<ScoutLookP::PacketMailBody>();
    mail->message_id = "look-report-" + std::to_string(i);
    mail->message_type = i == 0 ? "report_kill" : "report_defence";
    // The second mail is one second older, 1767089999 against 1767090000, so the two have a
    // definite order by time.
    mail->send_time = 1767090000 - i;
    mail->is_read = true;
    mail->is_recv = true;
    mail->extra_data = std::make_shared<ScoutLookP::ExtraData>();
    // A hunt carries a kill record and a defence carries a defence record; each mail gets just the
    // one that goes with its message type.
    if (i == 0) {
      auto kill = std::make_shared<ScoutLookP::KillInfo>();
      kill->target_type = "event_camp";
      kill->level = 99;
      kill->location = {1199, 1199};
      kill->hp_percent = 100;
      // Two thousand million is ten digits long and still below the 32-bit limit of 2147483647.
      kill->loss_attack_power = 2000000000;
      kill->total_ship = 2000000000;
      kill->pve_event_flag = 1;
      mail->extra_data->kill_info = kill;
    } else {
      auto defence = std::make_shared<ScoutLookP::DefenseInfo>();
      defence->is_victory = true;
      defence->location = {1199, 1199};
      defence->defense_support = true;
      defence->target_guild_short_name = "WWWW";
      defence->target_nickname = kLongText;
      defence->enemy_total_ship = 2000000000;
      mail->extra_data->defense_info = defence;
    }
    mails.push_back(mail);
  }
  // The badge and the mails go to the store in one update, so the count and the list it speaks of
  // arrive together.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ScoutLookP::Badges>(badges),
                                        std::make_shared<ScoutLookP::SourceMailSetAndAdd>("report", mails)});
}

// Builds a harvest mail with or without reward items, again under separate ids so that the two
// looks do not share a mail.
std::string GatherLookMail(bool rewards) {
  ScoutLookMail();
  // The probe is one of the reward items used below, so passing it means the table holds at least
  // that row. The table is keyed by number while the reward list names the same item as text.
  if (!Zov::Table::Manager::item_base.GetItem(11010001)) {
    Zov::Table::Manager::item_base.LoadTable(ScoutLookAsset("assets/tables/item_base.txt"), true);
  }
  auto mail = std::make_shared<ScoutLookP::PacketMailBody>();
  mail->message_id = rewards ? "look-gather-rewards" : "look-gather";
  mail->message_type = "report_harvest";
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  mail->extra_data = std::make_shared<ScoutLookP::ExtraData>();
  auto harvest = std::make_shared<ScoutLookP::HarvestInfo>();
  harvest->target_type = "mineral";
  harvest->level = 99;
  harvest->location = {1199, 1199};
  harvest->mine_value = 2147483647;
  // Three rewards with counts of ten digits and one digit; without rewards the list keeps its
  // default.
  if (rewards) harvest->reward_items = {{"11010001", 2147483647}, {"12010001", 1}, {"21010001", 5}};
  mail->extra_data->harvest_info = harvest;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ScoutLookP::SourceMailSetAndAdd>(
      "report", std::vector<std::shared_ptr<ScoutLookP::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// Builds either the finished rescue or the stopped one. The flag decides the id, the message type,
// the body text and the reward parameter; the harvest record is the same for both.
std::string RescueLookMail(bool stopped) {
  // Run for what it leaves behind: the item table the rewards below need, and the mail tables and
  // store that ScoutLookMail sets up. It also posts a gather mail to "report", while the rescue
  // mail goes to "event".
  GatherLookMail(true);
  if (!Zov::Table::Manager::wrecked_ship_reward.GetItem(1)) {
    Zov::Table::Manager::wrecked_ship_reward.LoadTable(ScoutLookAsset("assets/tables/wrecked_ship_reward.txt"), true);
  }
  auto mail = std::make_shared<ScoutLookP::PacketMailBody>();
  mail->message_id = stopped ? "look-rescue-stop" : "look-rescue";
  mail->message_type = stopped ? "wrecked_ship_rescue_stop" : "wrecked_ship_rescue";
  mail->title = kLongText;
  mail->context = stopped ? kLongText : "";
  mail->send_time = 1767090000;
  mail->is_read = true;
  mail->is_recv = true;
  // The parameter names row 1 of wrecked_ship_reward, the row probed above. A stopped rescue has
  // no such key and carries the long body text instead.
  if (!stopped) mail->message_params = {{"wrecked_ship_reward_key", "1"}};
  mail->extra_data = std::make_shared<ScoutLookP::ExtraData>();
  auto harvest = std::make_shared<ScoutLookP::HarvestInfo>();
  harvest->target_type = "wrecked_ship";
  harvest->location = {1199, 1199};
  harvest->mine_value = 2147483647;
  harvest->reward_items = {{"11010001", 2147483647}, {"12010001", 1}, {"21010001", 5}};
  mail->extra_data->harvest_info = harvest;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<ScoutLookP::SourceMailSetAndAdd>(
      "event", std::vector<std::shared_ptr<ScoutLookP::PacketBaseMail>>{mail})});
  return mail->message_id;
}

// Most fills here build a mail and pass its id to the page in one expression; the mail is posted
// while the argument is evaluated, before the page or FillUi runs.
void AddMailScoutLooks(Looks& looks) {
  looks[typeid(ScoutLookM::WreckedShipRescue::UiMailContentWreckedShipRescue)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<ScoutLookM::WreckedShipRescue::UiMailContentWreckedShipRescue>()->SetData(RescueLookMail(false));
       }},
  };
  looks[typeid(ScoutLookM::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<ScoutLookM::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue>()->SetData(RescueLookMail(true));
       }},
  };
  looks[typeid(ScoutLookM::Report::UiMailReportItemGather)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The gather row is given its time separately from the mail. The seconds repeat the
         // mail's send_time, so a change to one has to be made to the other.
         ScoutLookM::Report::Extension::FillUi(GatherLookMail(false),
                                               Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                               *f.As<ScoutLookM::Report::UiMailReportItemGather>().Get());
       }},
      {"rewards", [](const Ref<UiFrame>& f) {
         // The same row and time, with the three reward items added through the other mail id.
         ScoutLookM::Report::Extension::FillUi(GatherLookMail(true),
                                               Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                               *f.As<ScoutLookM::Report::UiMailReportItemGather>().Get());
       }},
  };
  looks[typeid(ScoutLookM::Reprot::UiMailContentReport)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The mails are posted first because SetData receives a category name here, and the page
         // finds its rows in that category.
         ReportLookMails();
         f.As<ScoutLookM::Reprot::UiMailContentReport>()->SetData("report");
       }},
  };
  looks[typeid(ScoutLookM::KillMonster::UiMailContentKillMonster)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The unnamed look is the guild variant; "alone" below is the player with no guild.
         f.As<ScoutLookM::KillMonster::UiMailContentKillMonster>()->SetData(KillLookMail(true));
       }},
      {"alone", [](const Ref<UiFrame>& f) {
         f.As<ScoutLookM::KillMonster::UiMailContentKillMonster>()->SetData(KillLookMail(false));
       }},
  };
  looks[typeid(ScoutLookM::UiFrameBattleMonsterResult)] = {
      {"", [](const Ref<UiFrame>& f) {
         using R = ScoutLookM::UiFrameBattleMonsterResult;
         // This frame takes its values straight through its setters, so it needs neither a mail
         // nor a table. The icon setter is empty and the target position has no callback.
         f.As<R>()
             ->SetAttackerProfile(kLongText, R::IconSetter())
             .SetTargetName(kLongText, 2147483647)
             .SetTargetGauge(50)
             .SetTargetPosition(1199.5f, 1199.5f, nullptr)
             .SetBattleInformations(std::vector<std::optional<R::BattleInformationItemData>>{
                 // One row with the longest label and value and one with a single character in
                 // each, to show both ends of the same layout.
                 R::BattleInformationItemData(kLongText, kLongText), R::BattleInformationItemData("a", "1")});
       }},
  };
  // ScoutLookMail prepares everything the page needs and returns the id, so the look has no
  // further set-up.
  looks[typeid(ScoutLookM::Scout::UiMailContentScout)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<ScoutLookM::Scout::UiMailContentScout>()->SetData(ScoutLookMail()); }},
  };
}

// Built during static initialisation, this is how the scout looks join the look test;
// AddMailScoutLooks itself cannot be named from another file.
const LookArea kMailScoutLooks(AddMailScoutLooks);

}  // namespace
}  // namespace UiWidgetsTest

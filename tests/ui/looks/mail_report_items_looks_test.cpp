// The report list's cards in the look test: a support defence and an event
// camp attack with the longest names and numbers, a lost defence with no
// support or place, and a won pirate hunt.
#include <string>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "looks.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace UiWidgetsTest {
namespace {

namespace MRI = Zov::Scene::Ui::Content::Mail::Mail::Report;

// These cards need no stored mail and no tables. Each fill builds a packet on the stack and FillUi
// writes it straight into the card, so a drawing depends only on the fields set here.
void AddMailReportItemLooks(Looks& looks) {
  looks[typeid(MRI::UiMailReportItemDefence)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Data::Source::Packet::DefenseInfo info;
         info.is_victory = true;
         info.location = {1199, 1199};
         // Ten digits, as wide as a 32-bit signed value gets, yet below its limit of 2147483647.
         info.loss_attack_power = 2000000000;
         info.normal_ship = 2000000000;
         info.damaged_ship = 2000000000;
         info.get_point = 2000000000;
         info.defense_support = true;
         info.enemy_total_ship = 2000000000;
         info.enemy_kill_count = 2000000000;
         info.enemy_kill_rate = 100;
         info.target_guild_short_name = "WWWW";
         info.target_nickname = kLongText;
         // FillUi takes the send time converted from seconds, and the card by reference, hence the
         // dereferenced pointer.
         MRI::Extension::FillUi(info, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                *f.As<MRI::UiMailReportItemDefence>().Get());
       }},
      {"lost", [](const Ref<UiFrame>& f) {
         // Only the name is set. The result, the support flag, the place and the counts stay at
         // the packet's defaults, which is what makes this the lost, unsupported case; changing a
         // default changes this drawing.
         Zov::Data::Source::Packet::DefenseInfo info;
         info.target_nickname = "Vega";
         MRI::Extension::FillUi(info, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                *f.As<MRI::UiMailReportItemDefence>().Get());
       }},
  };
  looks[typeid(MRI::UiMailReportItemKill)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Data::Source::Packet::KillInfo info;
         // The target type separates the two drawings of this card: "event_camp" here, "pirate"
         // below.
         info.target_type = "event_camp";
         info.level = 99;
         info.location = {1199, 1199};
         info.hp_percent = 100;
         info.loss_attack_power = 2000000000;
         info.total_ship = 2000000000;
         info.normal_ship = 2000000000;
         info.damaged_ship = 2000000000;
         info.pve_event_flag = 1;
         MRI::Extension::FillUi(info, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                *f.As<MRI::UiMailReportItemKill>().Get());
       }},
      {"won", [](const Ref<UiFrame>& f) {
         Zov::Data::Source::Packet::KillInfo info;
         info.target_type = "pirate";
         info.is_victory = true;
         // Low level and one-digit coordinates, the short counterpart of level 99 at 1199, 1199.
         info.level = 1;
         info.location = {3, 4};
         MRI::Extension::FillUi(info, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1767090000}),
                                *f.As<MRI::UiMailReportItemKill>().Get());
       }},
  };
}

// Registers the adder when constructed at program start.
const LookArea kMailReportItemLooks(AddMailReportItemLooks);

}  // namespace
}  // namespace UiWidgetsTest

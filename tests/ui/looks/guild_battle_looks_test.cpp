// The guild battle page in the look test: the war board with an attack, a
// gathering rally and a defence, shown on the defence tab it picks.
#include "looks.h"

#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_war_records.h"
#include "data/store/manager.h"
#include "screens/guild/battle/ui_guild_battle.h"
#include "screens/guild/battle/ui_guild_battle_history.h"

namespace UiWidgetsTest {
namespace {

namespace BattleLooksP = Zov::Data::Source::Packet;

// Builds one war record with times relative to the present, so the countdowns start from the same
// lengths whenever the test is run. Only the attacker's nickname is filled in; the record's other
// details keep their defaults.
BattleLooksP::AssembleInfo BattleLooksRecord(const char* id, const char* attacker, int64_t startedAgo, int64_t endsIn) {
  // The clock is read once for both times, so the span is exactly startedAgo + endsIn: Rin's
  // rally, with 30 and 540, lasts 570 seconds and has 540 left.
  const auto now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  BattleLooksP::AssembleInfo record;
  record.id = id;
  record.time_started = now - startedAgo;
  record.time_complete = now + endsIn;
  record.attacker_info = std::make_shared<BattleLooksP::AssembleInfo::AttackerInfo>();
  record.attacker_info->attacker_nickname = attacker;
  return record;
}

void AddGuildBattleLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle)] = {
      {"", [](const Ref<UiFrame>& f) {
         BattleLooksP::AssembleFleetInfo rally;
         rally.assemble_event = std::make_shared<BattleLooksP::AssembleInfo>(BattleLooksRecord("r1", "Rin", 30, 540));
         auto board = std::make_shared<BattleLooksP::GuildBattleInfo>();
         // The three lists get one entry each, and the attack has the longest name, to show how a
         // row copes with it.
         board->attack_list = {BattleLooksRecord("a1", "Kael of the Long Name Fleet", 60, 3600)};
         board->assemble_wait_list = {rally};
         board->defence_list = {BattleLooksRecord("d1", "Osk", 10, 90)};
         // As its openers open it: the tab picked by itself (the page keeps
         // the last tab until it is given content).
         auto page = f.As<Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattle>();
         page->SetContent();
         Zov::Data::Manager::UpdateSourceData({board});
         // The refresh comes after the post, so the page is drawn with the board in the store.
         page->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattleHistory)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The two results differ on purpose: the first is a win for the attacker against a
         // defender with no guild short name, the second has short names on both sides and leaves
         // the win flag at its default.
         std::vector<BattleLooksP::GuildBattleHistory> results(2);
         results[0].attacker_guild_short_name = "SMP";
         results[0].attacker_name = "Kael of the Long Name Fleet";
         results[0].defender_name = "Osk";
         results[0].is_attacker_win = true;
         results[1].attacker_guild_short_name = "RVL";
         results[1].attacker_name = "Rin";
         results[1].defender_guild_short_name = "SMP";
         results[1].defender_name = "Osk";
         Zov::Data::Manager::UpdateSourceData({std::make_shared<BattleLooksP::GuildBattleHistoryList>(results)});
         auto page = f.As<Zov::Scene::Ui::Content::Guild::GuildBattle::UiGuildBattleHistory>();
         // The rows are built only after the history is posted. A page without a scroll view is
         // left as it is.
         if (page->scrollview) page->scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
       }},
  };
}

// Registers the area during static initialisation; both pages above come in through this one
// object.
const LookArea kGuildBattleLookArea(&AddGuildBattleLooks);

}  // namespace
}  // namespace UiWidgetsTest

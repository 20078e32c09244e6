// The council hub's tabs and pages in the look test: the assembly with a
// long notice and a long log entry, the contribution ranking with a long
// name in each look and the player's own row outside the ranked range.
#include "looks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/store/manager.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "ui/content/council/ui_popup_council_appointment.h"
#include "screens/council/affairs/ui_council_affairs.h"
#include "screens/council/affairs/ui_popup_council_affairs.h"
#include "screens/council/contribution/ui_council_contribution.h"
#include "screens/council/contribution/ui_council_contribution_ranking.h"
#include "screens/council/contribution/ui_council_contribution_store.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "screens/council/reward/ui_council_reward.h"
#include "screens/council/sector/ui_council_sector.h"
#include "screens/council/ui_council_assembly.h"

namespace UiWidgetsTest {
namespace {

namespace CouncilScreensP = Zov::Data::Source::Packet;
namespace CouncilScreensC = Zov::Scene::Ui::Content::Council;

// A council action row of the sample tables, or a made one when they hold none.
const Zov::Table::council_hallTableItem& CouncilLookRow(int32_t key) {
  // A row found in the loaded tables wins, so the values below are drawn only when the key is
  // missing. The pointer is checked before it is dereferenced, because a lookup without a hit
  // leaves nothing to refer to.
  if (const auto* row = Zov::Table::Manager::council_hall.GetItem(key)) return *row;
  // Static, because the function returns a reference that has to outlive the call. Every missing
  // key shares this one object: asking for 214 and then 201 leaves both references reading KEY
  // 201, so use a made row before asking for the next one.
  static Zov::Table::council_hallTableItem made;
  made.KEY = key;
  made.NAME_ = 101722;
  made.DESC_ = 101865;
  made.ICON = 1;
  // Ten digits give the price label a wide number to lay out, while the value still fits a signed
  // 32-bit integer, whose limit is 2,147,483,647.
  made.PRICE = 2'000'000'000;
  made.ACTIVE_TIME = 3600;
  made.COOL_TIME = 86400;
  made.LIMIT = 3;
  made.NEED_COUNT = 100000;
  made.JOB1 = 2;
  made.JOB2 = 9;
  return made;
}

// Each entry is keyed by the frame's type and pairs a look's name with the setup that fills the
// frame. Assigning the braces replaces whatever list that type had, so all looks of one frame
// belong in one assignment.
void AddCouncilScreenLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Council::UiCouncilAssembly)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The council goes into the store before SetContent, so a frame that reads it while
         // filling itself finds the long notice. The record carries the player's own server id to
         // count as the own council.
         auto council = std::make_shared<CouncilScreensP::CouncilInfo>();
         council->server_id = CouncilScreensP::RecordContext::MyServerId();
         council->notice = kLongText;
         Zov::Data::Manager::UpdateSourceData({council});
         f.As<Zov::Scene::Ui::Content::Council::UiCouncilAssembly>()->SetContent();
         // The loop gives ids 1 to 3. Entry 0 has type 102 and the short name, entry 1 has type
         // 101 and the long one, entry 2 has type 101 and the short one. The long name can thus be
         // compared with a short one of the same type.
         std::vector<CouncilScreensP::CouncilActivityLog> logs(3);
         for (size_t i = 0; i < logs.size(); ++i) {
           logs[i].id = static_cast<int32_t>(i) + 1;
           logs[i].log_type = i == 0 ? 102 : 101;
           logs[i].log_param["name"] = i == 1 ? kLongText : "Pilot";
           logs[i].log_param["location_x"] = "12";
           logs[i].log_param["location_y"] = "34";
           // One fixed time for all the entries: their text does not change with the day of the
           // run, and only the id tells their order.
           logs[i].log_time = 1'700'000'000;
         }
         // The log list is stored after SetContent, the reverse of the council record above.
         // SetContent therefore runs before this list exists, and the frame can only get it from
         // the later update.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<CouncilScreensP::CouncilActivityLogList>(logs, CouncilScreensP::RecordContext::MyServerId())});
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Council::UiCouncilContributionRanking)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Indices 0, 2 and 4 take the long name and 1 and 3 the short one, so long and short rows
         // alternate in the drawing.
         std::vector<CouncilScreensP::CouncilContributeRankingData> list(5);
         for (size_t i = 0; i < list.size(); ++i) {
           list[i].account_id = "look-" + std::to_string(i);
           list[i].name = i % 2 == 0 ? kLongText : "Pilot";
           list[i].guild_short_name = "LONG";
           // The coins fall by one per row, from 2,000,000,000 to 1,999,999,996, while the ranks
           // rise from 1 to 5. Sorting by either gives the same order.
           list[i].contribution_coin = 2'000'000'000 - static_cast<int32_t>(i);
           list[i].rank = static_cast<int32_t>(i) + 1;
         }
         // A separate copy of the second row: account look-1, name Pilot, 1,999,999,999 coins.
         // Only the copy's rank becomes -1, and the row in the list keeps rank 2.
         auto mine = std::make_shared<CouncilScreensP::CouncilContributeRankingData>(list[1]);
         mine->rank = -1;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<CouncilScreensP::CouncilContributeRanking>(list, mine)});
         f.As<Zov::Scene::Ui::Content::Council::UiCouncilContributionRanking>()->SetContent();
       }},
  };
}

// Frames whose setup is a bare SetContent draw from whatever the tables and the store hold at that
// moment. The others store a record first or pass their data in directly.
void AddCouncilTabLooks(Looks& looks) {
  looks[typeid(CouncilScreensC::UiCouncilAffairs)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiCouncilAffairs>()->SetContent(); }}};
  looks[typeid(CouncilScreensC::UiCouncilSector)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Several looks store a council under this same server id. Each one sets the fields it
         // wants to see and stores the record right before its own SetContent, so it does not lean
         // on the order in which the looks run.
         auto council = std::make_shared<CouncilScreensP::CouncilInfo>();
         council->server_id = CouncilScreensP::RecordContext::MyServerId();
         council->server_name = kLongText;
         council->resource_buff_type = "gas";
         council->resource_buff_end_time = 2'000'000'000;
         Zov::Data::Manager::UpdateSourceData({council});
         f.As<CouncilScreensC::UiCouncilSector>()->SetContent();
       }}};
  looks[typeid(CouncilScreensC::UiCouncilReward)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiCouncilReward>()->SetContent(); }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilRewardRecord)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The history is handed straight to the popup and does not pass through the store. Only
         // the first row has a long giver name, which leaves two short rows to compare it with.
         std::vector<CouncilScreensP::CouncilPackageHistoryData> history(3);
         for (size_t i = 0; i < history.size(); ++i) {
           history[i].council_position = 1;
           history[i].giver_name = i == 0 ? kLongText : "Cid";
           history[i].receiver_name = "Ann";
           history[i].receiver_guild_short_name = "LONG";
           history[i].present_time = 1'700'000'000;
         }
         f.As<CouncilScreensC::UiPopupCouncilRewardRecord>()->SetContent(history);
       }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilAppointment)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The holder is also passed directly. The office comes from the job table under key 2,
         // and the result of that lookup goes to the popup as it is, so the look depends on what
         // the table holds there.
         auto holder = std::make_shared<CouncilScreensP::AccountSummary>();
         holder->account_id = "acc-look";
         holder->name = kLongText;
         holder->guild_short_name = "LONG";
         f.As<CouncilScreensC::UiPopupCouncilAppointment>()->Set(
             holder, Zov::Table::council_jobTableItem::GetJobTableItem(2));
       }}};
  looks[typeid(CouncilScreensC::UiCouncilHacking)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiCouncilHacking>()->SetContent(); }}};
  looks[typeid(CouncilScreensC::UiCouncilContribution)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiCouncilContribution>()->SetContent(); }}};
  looks[typeid(CouncilScreensC::UiCouncilContributionStore)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiCouncilContributionStore>()->SetContent(); }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilAffaris)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The popup asks the player's offices of the own sector's council.
         auto council = std::make_shared<CouncilScreensP::CouncilInfo>();
         council->server_id = CouncilScreensP::RecordContext::MyServerId();
         // Larger than 4,294,967,295, the biggest unsigned 32-bit value, so this amount needs a
         // 64-bit field all the way to the label.
         council->noble_coin = 5'000'000'000;
         Zov::Data::Manager::UpdateSourceData({council});
         f.As<CouncilScreensC::UiPopupCouncilAffaris>()->SetContent(CouncilLookRow(214));
       }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilAbilityUse)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<CouncilScreensC::UiPopupCouncilAbilityUse>()->SetContent(CouncilLookRow(201));
       }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilHacking)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<CouncilScreensC::UiPopupCouncilHacking>()->SetContent(CouncilLookRow(102)); }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilCoinHacking)] = {
      {"", [](const Ref<UiFrame>& f) {
         f.As<CouncilScreensC::UiPopupCouncilCoinHacking>()->SetContent(CouncilLookRow(101));
       }}};
  looks[typeid(CouncilScreensC::UiPopupCouncilHackingActivate)] = {
      {"", [](const Ref<UiFrame>& f) {
         // This popup takes a pointer to the row. Taking the address is valid because
         // CouncilLookRow returns a table row or its static one, not a temporary.
         f.As<CouncilScreensC::UiPopupCouncilHackingActivate>()->SetContent(
             CouncilScreensC::UiPopupCouncilHackingActivate::HackingType::SystemShutdown, &CouncilLookRow(205));
       }}};
}

// These objects hand the two functions over while the program's statics are being built. Nothing
// else in this file names the functions, so dropping a constant drops its looks. The two functions
// fill different frame types, so their order does not matter.
const LookArea kCouncilTabLookArea(&AddCouncilTabLooks);
const LookArea kCouncilScreenLookArea(&AddCouncilScreenLooks);

}  // namespace
}  // namespace UiWidgetsTest

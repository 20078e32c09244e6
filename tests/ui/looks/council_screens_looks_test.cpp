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
#include "ui/council/contribution/ui_council_contribution_ranking.h"
#include "ui/council/ui_council_assembly.h"

namespace UiWidgetsTest {
namespace {

namespace CouncilScreensP = Zov::Data::Source::Packet;

void AddCouncilScreenLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Council::UiCouncilAssembly)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto council = std::make_shared<CouncilScreensP::CouncilInfo>();
         council->server_id = CouncilScreensP::RecordContext::MyServerId();
         council->notice = kLongText;
         Zov::Data::Manager::UpdateSourceData({council});
         f.As<Zov::Scene::Ui::Content::Council::UiCouncilAssembly>()->SetContent();
         std::vector<CouncilScreensP::CouncilActivityLog> logs(3);
         for (size_t i = 0; i < logs.size(); ++i) {
           logs[i].id = static_cast<int32_t>(i) + 1;
           logs[i].log_type = i == 0 ? 102 : 101;
           logs[i].log_param["name"] = i == 1 ? kLongText : "Pilot";
           logs[i].log_param["location_x"] = "12";
           logs[i].log_param["location_y"] = "34";
           logs[i].log_time = 1'700'000'000;
         }
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<CouncilScreensP::CouncilActivityLogList>(logs, CouncilScreensP::RecordContext::MyServerId())});
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Council::UiCouncilContributionRanking)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<CouncilScreensP::CouncilContributeRankingData> list(5);
         for (size_t i = 0; i < list.size(); ++i) {
           list[i].account_id = "look-" + std::to_string(i);
           list[i].name = i % 2 == 0 ? kLongText : "Pilot";
           list[i].guild_short_name = "LONG";
           list[i].contribution_coin = 2'000'000'000 - static_cast<int32_t>(i);
           list[i].rank = static_cast<int32_t>(i) + 1;
         }
         auto mine = std::make_shared<CouncilScreensP::CouncilContributeRankingData>(list[1]);
         mine->rank = -1;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<CouncilScreensP::CouncilContributeRanking>(list, mine)});
         f.As<Zov::Scene::Ui::Content::Council::UiCouncilContributionRanking>()->SetContent();
       }},
  };
}

const LookArea kCouncilScreenLookArea(&AddCouncilScreenLooks);

}  // namespace
}  // namespace UiWidgetsTest

// The voyage log in the look test: a season part-way up its levels with one
// level claimed, the pass not yet bought and rewards waiting, so the bottom
// bar, the buy button and every state of a slot show.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "screens/fund/voyage/ui_voyage_log.h"
#include "screens/fund/voyage/ui_voyage_log_mission.h"
#include "screens/fund/voyage/ui_voyage_log_popups.h"
#include "data/records/mission_records.h"

namespace UiWidgetsTest {
namespace {

namespace VoyageLooksVL = Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog;
namespace VoyageLooksP = Zov::Data::Source::Packet;

// Each drawing below calls this before its frame's content call, so a drawing does not depend on
// another having run first. Table rows are loaded before the season is posted, and both use GROUP
// 2, so the season's mission ids and claimed keys have rows to refer to.
void VoyageLooksSeason() {
  IconTemplates();
  namespace T = Zov::Table;
  // Four KIND 1 rows cover levels 1 to 4, and one KIND 2 row covers level 5, without CREDIT or
  // REWARD_PREVIEW. Level 2 alone has FREE_REWARD_GROUP 0, and level 3 alone has REWARD_PREVIEW 0.
  T::Manager::mission_voyagelog_reward.LoadTable(
      R"([{"KEY":101,"GROUP":2,"KIND":1,"LEVEL":1,"FREE_REWARD_GROUP":1,"RAID_REWARD_GROUP":1,"EXP":100,"CREDIT":50,"REWARD_PREVIEW":1},
          {"KEY":102,"GROUP":2,"KIND":1,"LEVEL":2,"FREE_REWARD_GROUP":0,"RAID_REWARD_GROUP":1,"EXP":200,"CREDIT":50,"REWARD_PREVIEW":1},
          {"KEY":103,"GROUP":2,"KIND":1,"LEVEL":3,"FREE_REWARD_GROUP":1,"RAID_REWARD_GROUP":1,"EXP":300,"CREDIT":50,"REWARD_PREVIEW":0},
          {"KEY":104,"GROUP":2,"KIND":1,"LEVEL":4,"FREE_REWARD_GROUP":1,"RAID_REWARD_GROUP":1,"EXP":400,"CREDIT":50,"REWARD_PREVIEW":1},
          {"KEY":105,"GROUP":2,"KIND":2,"LEVEL":5,"FREE_REWARD_GROUP":1,"RAID_REWARD_GROUP":1,"EXP":500}])",
      true);
  T::Manager::mission_voyagelog.LoadTable(
      R"([{"KEY":601,"KIND":10,"GROUP":2,"MISSION_WEEK":1,"VALUE":9999999,"BASE_POINT":1000,"ADD_POINT":500,"_DESC1":100001},
          {"KEY":602,"KIND":10,"GROUP":2,"MISSION_WEEK":1,"VALUE":9999999,"BASE_POINT":1000,"ADD_POINT":500,"_DESC1":100001},
          {"KEY":603,"KIND":10,"GROUP":2,"MISSION_WEEK":2,"VALUE":9999999,"BASE_POINT":1000,"ADD_POINT":500,"_DESC1":100001},
          {"KEY":604,"KIND":10,"GROUP":2,"MISSION_WEEK":3,"VALUE":9999999,"BASE_POINT":1000,"ADD_POINT":500,"_DESC1":100001}])",
      true);
  VoyageLooksP::FundCenterVoyageLogProduct season;
  season.ID = 9;
  season.GROUP = 2;
  season.END_DATE = 2'000'000'000;
  season.PRODUCT_KEY = 100201;
  season.LEVEL = 3;
  // Set independently of LEVEL: it is far above the 100 to 500 in the reward rows, and nothing
  // here derives one from the other.
  season.EXP = 123'456'789;
  // Holds reward row KEYs, not levels: 101 is the level 1 row. With LEVEL at 3, levels 2 and 3 are
  // reached but unclaimed, and 4 and 5 lie ahead.
  season.REWARD = {101};
  season.WEEK = 2;
  // One entry per mission, in the order of keys 601 to 604; the loop's bound of 4 must not exceed
  // this array.
  const int32_t flags[] = {2, 1, 3, 1};
  for (int i = 0; i < 4; ++i) {
    VoyageLooksP::VoyageMission mission;
    mission.mission_id = std::to_string(601 + i);
    mission.value = 1'234'567;
    mission.flags = flags[i];
    mission.goal = 9'999'999;
    // Integer division pairs the missions: i of 0 and 1 gives week 1, 2 and 3 gives week 2.
    mission.week = i / 2 + 1;
    season.MISSION.push_back(mission);
  }
  // The braces copy the season into the vector, so it must be complete by this point.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<VoyageLooksP::FundCenterVoyageLogList>(
      std::vector<VoyageLooksP::FundCenterVoyageLogProduct>{season})});
}

void AddVoyageLogLooks(Looks& looks) {
  looks[typeid(VoyageLooksVL::UiVoyageLog)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         // The frame already exists when this runs, so it is refreshed after the new season is
         // posted.
         f.As<VoyageLooksVL::UiVoyageLog>()->Refresh();
       }},
  };
  looks[typeid(VoyageLooksVL::FrameVoyageLogMission)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         f.As<VoyageLooksVL::FrameVoyageLogMission>()->SetContent(200009);
       }},
  };
  looks[typeid(VoyageLooksVL::FrameVoyageLogRewards)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         f.As<VoyageLooksVL::FrameVoyageLogRewards>()->SetContent(200009);
       }},
  };
  looks[typeid(VoyageLooksVL::UiPopupVoyageBuy)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         f.As<VoyageLooksVL::UiPopupVoyageBuy>()->SetContent(200009);
       }},
  };
  // Both variants post the same season and differ only in the flag passed to SetContent.
  looks[typeid(VoyageLooksVL::UiPopupVoyageLevel)] = {
      {"free", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         f.As<VoyageLooksVL::UiPopupVoyageLevel>()->SetContent(2, false);
       }},
      {"premium", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
         f.As<VoyageLooksVL::UiPopupVoyageLevel>()->SetContent(2, true);
       }},
  };
}

// Constructed during static initialisation with only the function's address; the tables are loaded
// later, when a drawing runs.
const LookArea kVoyageLogLookArea(&AddVoyageLogLooks);

}  // namespace
}  // namespace UiWidgetsTest

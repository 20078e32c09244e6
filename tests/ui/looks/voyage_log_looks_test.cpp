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
#include "ui/fund/voyage/ui_voyage_log.h"
#include "ui/fund/voyage/ui_voyage_log_mission.h"
#include "data/records/mission_records.h"

namespace UiWidgetsTest {
namespace {

namespace VoyageLooksVL = Zov::Scene::Ui::Content::Module::FundCenter::VoyageLog;
namespace VoyageLooksP = Zov::Data::Source::Packet;

void VoyageLooksSeason() {
  IconTemplates();
  VoyageLooksP::FundCenterVoyageLogProduct season;
  season.ID = 9;
  season.GROUP = 2;
  season.END_DATE = 2'000'000'000;
  season.PRODUCT_KEY = 100201;
  season.LEVEL = 3;
  season.EXP = 123'456'789;
  season.REWARD = {101};
  season.WEEK = 2;
  const int32_t flags[] = {2, 1, 3, 1};
  for (int i = 0; i < 4; ++i) {
    VoyageLooksP::VoyageMission mission;
    mission.mission_id = std::to_string(601 + i);
    mission.value = 1'234'567;
    mission.flags = flags[i];
    mission.goal = 9'999'999;
    mission.week = i / 2 + 1;
    season.MISSION.push_back(mission);
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<VoyageLooksP::FundCenterVoyageLogList>(
      std::vector<VoyageLooksP::FundCenterVoyageLogProduct>{season})});
}

void AddVoyageLogLooks(Looks& looks) {
  looks[typeid(VoyageLooksVL::UiVoyageLog)] = {
      {"", [](const Ref<UiFrame>& f) {
         VoyageLooksSeason();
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
}

const LookArea kVoyageLogLookArea(&AddVoyageLogLooks);

}  // namespace
}  // namespace UiWidgetsTest

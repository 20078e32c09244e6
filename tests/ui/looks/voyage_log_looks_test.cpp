// The voyage log in the look test: a season part-way up its levels with one
// level claimed, the pass not yet bought and rewards waiting, so the bottom
// bar, the buy button and every state of a slot show.
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "ui/fund/voyage/ui_voyage_log.h"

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

// The construction fund in the look test: a product not bought with missions
// in every state and a reward row of several items.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "screens/fund/construction/ui_construction.h"

namespace UiWidgetsTest {
namespace {

namespace BuildLooksCF = Zov::Scene::Ui::Content::Module::FundCenter::Construction;
namespace BuildLooksP = Zov::Data::Source::Packet;

// The look works in three steps whose order matters: the mission table, then the product with its
// missions in the store, then Draw, which gets no data passed in.
void AddConstructionLooks(Looks& looks) {
  looks[typeid(BuildLooksCF::UiConstruction)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         Zov::Table::Manager::mission_etc.LoadTable(
             R"([{"KEY":9101,"CODE":1000,"VALUE":2,"REWARD":1,"_DESC1":100001},{"KEY":9102,"CODE":1000,"VALUE":5,"REWARD":1,"_DESC1":100001},
                 {"KEY":9103,"CODE":1000,"VALUE":9,"REWARD":1,"_DESC1":100001},{"KEY":9104,"CODE":1000,"VALUE":12,"REWARD":1,"_DESC1":100001}])",
             true);
         BuildLooksP::FundBuildingProduct product;
         product.ID = 51;
         product.PRODUCT_KEY = 100601;
         // There is one entry for each mission, so this array, the loop's bound and the table's
         // four rows have to grow together. Mission 9101 gets 3 and mission 9104 gets 0.
         const int32_t flags[] = {3, 2, 1, 0};
         for (int i = 0; i < 4; ++i) {
           BuildLooksP::Mission mission;
           // The id is the table's KEY as text, so i = 2 gives "9103".
           mission.mission_id = std::to_string(9101 + i);
           // The progress of 1 is below the VALUE of all four missions, the lowest being 2, so
           // what differs in their states comes from the flags and not from the progress.
           mission.value = 1;
           mission.flags = flags[i];
           product.MISSION.push_back(mission);
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<BuildLooksP::FundCenterBuildingList>(
             std::vector<BuildLooksP::FundBuildingProduct>{product})});
         f.As<BuildLooksCF::UiConstruction>()->Draw();
       }},
  };
}

const LookArea kConstructionLookArea(&AddConstructionLooks);

}  // namespace
}  // namespace UiWidgetsTest

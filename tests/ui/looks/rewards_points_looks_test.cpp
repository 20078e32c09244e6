// The point-threshold reward popups in the look test: one need open and
// one met, over a reward group of one item.
#include "looks.h"

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "ui/rewards/ui_event_reward_group_info_popup.h"

namespace UiWidgetsTest {
namespace {

namespace PointLooks = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp;

void PointLooksGroup() {
  Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2}])", true);
  Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":9101,"GROUP1":9101}])", true);
  Zov::Table::Manager::item_group.LoadTable(R"([{"KEY":9101001,"CODE":9101,"ITEM":11010001,"NUM":30}])", true);
}

void AddPointLooks(Looks& looks) {
  auto points = [](const Ref<UiFrame>& frame) {
    PointLooksGroup();
    frame.As<PointLooks::UiEventRewardGroupInfoPopup>()->SetValues(9101, 1200, 25000, 3000000000LL, 2500000000LL);
  };
  looks[typeid(PointLooks::UiEventRewardGroupInfoPopup)] = {{"", Nothing}, {"points", points}};
  looks[typeid(PointLooks::UiEventRewardGroupInfoPopupSector)] = {{"", Nothing}, {"points", points}};
  looks[typeid(PointLooks::UiPopupEventPersonalAlliancePointRewardGroup)] = {
      {"", Nothing},
      {"points",
       [](const Ref<UiFrame>& frame) {
         PointLooksGroup();
         frame.As<PointLooks::UiPopupEventPersonalAlliancePointRewardGroup>()->SetContent(1200, 25000, 30000, 25000,
                                                                                         9101);
       }},
  };
}

const LookArea kPointLooks(AddPointLooks);

}  // namespace
}  // namespace UiWidgetsTest

// The advance auth pass in the look test: not bought (its rewards and the
// buy button) and bought near its end (the renewal and its gift).
#include "looks.h"

#include <memory>
#include <vector>

#include "data/records/fund_records.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/manager.h"
#include "screens/fund/advance/ui_advance_auth.h"

namespace UiWidgetsTest {
namespace {

namespace AuthLooksAA = Zov::Scene::Ui::Content::Module::FundCenter::AdvanceAuth;
namespace AuthLooksP = Zov::Data::Source::Packet;

void AuthLooksPass(int32_t isBuy, int32_t left) {
  IconTemplates();
  AuthLooksP::FundAdvanceAuthProduct pass;
  pass.ID = 41;
  pass.PRODUCT_KEY = 100501;
  pass.IS_BUY = isBuy;
  pass.LEFTOVER_DAY = left;
  pass.ITEM = 1;
  pass.REFRESH_ITEM = 1;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<AuthLooksP::FundCenterAdvanceAuthList>(
      std::vector<AuthLooksP::FundAdvanceAuthProduct>{pass})});
}

void AddAdvanceAuthLooks(Looks& looks) {
  looks[typeid(AuthLooksAA::UiAdvanceAuth)] = {
      {"offer", [](const Ref<UiFrame>& f) {
         AuthLooksPass(0, 0);
         f.As<AuthLooksAA::UiAdvanceAuth>()->OnUiAdvanceAuth();
       }},
      {"renewal", [](const Ref<UiFrame>& f) {
         AuthLooksPass(1, 2);
         f.As<AuthLooksAA::UiAdvanceAuth>()->OnUiAdvanceAuth();
       }},
  };
}

const LookArea kAdvanceAuthLookArea(&AddAdvanceAuthLooks);

}  // namespace
}  // namespace UiWidgetsTest

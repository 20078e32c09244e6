// The reward centre's node as code runs it: the centre opens on the event its
// slot names, by the code's name or number; a slot that names no event code
// leaves the tab to the centre's own choice; the node ends at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/web_envelope.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/nodes/reward_center_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "platform/engine/scene_object.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "ui/widgets/common/common_fixture.h"

namespace RewardCenterNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
namespace RC = Zov::Scene::Ui::Content::Module::RewardCenter;

class RewardCenterNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiModuleRewardCenter", "UiRewardCenterAttendance", "UiDailyattendance", "UiDailyattendancePopup",
          "UiPopupWelcomeAlarm", "UiPopupItemInfo", "UiIconItem", "UiDailyWelcome", "UiPopupRewardGroupItem",
          "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
        R"([{"KEY":0,"_NAME":101388,"SORT_REWARD":2},{"KEY":2,"_NAME":100926,"SORT_REWARD":1},)"
        R"({"KEY":3,"_NAME":102282,"SORT_REWARD":3}])",
        false));
    answers["/api/user/reward/lobby/check"] =
        R"({"status":0,"event_list":[0,2,3],"plural_event_list":[],"extra":{"event_alarm":[]}})";
    answers["/api/user/reward/attendance/check"] = R"({"status":0,"check_day":1,"check_week":1,"reward_flag":0})";
  }
  void TearDown() override {
    Zov::Table::Manager::event_base.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
};

TEST_F(RewardCenterNodeTest, TheCentreOpensOnTheEventItsSlotNamesByNameOrNumberElseOnItsOwnChoice) {
  struct Case {
    const char* slot;
    const char* tab;
  };
  // With no alarm the centre's own choice is the first tab of the reward order, the daily quests.
  const Case cases[] = {
      {"Attendance", "Attendance"}, {"3", "CalendarAttendance"}, {"Dailyquest", "Dailyquest"},
      {"", "Dailyquest"},           {"NoSuchEvent", "Dailyquest"}, {"4x", "Dailyquest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("slot \"") + c.slot + "\"");
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiRewardCenter");
    ASSERT_TRUE(node) << "the node has a factory";
    node->SetValues({c.slot});
    V ends;
    node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    EXPECT_EQ(ends, V{"ok"});
    auto page = Engine::FindObjectOfType<RC::UiModuleRewardCenter>();
    ASSERT_TRUE(page && page->IsOpened());
    EXPECT_EQ(page->OpenEventIdTab(), c.tab);
    page->Close();
    StepFrames(3);
  }
}

TEST_F(RewardCenterNodeTest, SetTabStoresTheEventByItsName) {
  Zov::Shortcut::Node::OpenUiRewardCenter node;
  node.SetTab(Zov::Table::event_baseTable::EventCode::CalendarAttendance);
  EXPECT_EQ(node.ValueText(0), "CalendarAttendance");
}

}  // namespace
}  // namespace RewardCenterNodeTest

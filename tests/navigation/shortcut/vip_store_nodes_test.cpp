// The VIP store's node, which opens the store only while the store's event
// runs, and the fund centre's tab focus node, which only scrolls the tab
// strip of a fund centre on top and never changes the selected tab.
#include "navigation/shortcut/nodes/vip_store_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/records/fund_records.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_facade.h"
#include "screens/fund/center/ui_fund_center.h"
#include "ui/kit/element_toggle.h"
#include "screens/store/vip/ui_vip_store.h"
#include "ui/widgets/common/common_fixture.h"

namespace VipStoreNodesTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace Node = Zov::Shortcut::Node;
namespace P = Zov::Data::Source::Packet;
using Store = Zov::Scene::Ui::Content::VIP::UiVIPStore;
using FundCenter = Zov::Scene::Ui::Content::Module::FundCenter::UiFundCenter;
using V = std::vector<std::string>;

constexpr int64_t kNow = 1'800'000'000;

// Loads the few event rows the two nodes need, fixes the clock at kNow and counts how a run ends.
// Requests, toasts and message boxes are recorded by the base fixture and serve as evidence of
// what a node did.
class VipStoreNodesTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVIPStore", "UiFrameVIPProductList", "UiTopResource", "UiIconItem", "UiFundCenter", "MessageBox"});
    // The timer counts in ticks of 100 nanoseconds, ten million to the second, while kNow and the
    // event times are in seconds.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    ASSERT_TRUE(Zov::Table::Manager::event_base.LoadTable(
        R"([{"KEY":23,"_NAME":102364,"_DESC":102364},)"
        R"({"KEY":200001,"_NAME":102364,"_DESC":102364,"SORT_FUND":2},)"
        R"({"KEY":200004,"_NAME":102364,"_DESC":102364,"SORT_FUND":1}])",
        false));
  }
  void TearDown() override {
    // The tables and the data store are static, so both are emptied before the next test.
    Zov::Table::Manager::event_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // 1 for a success, 100 for a failure, 0 when the run never ended.
  int Run(Zov::Shortcut::BaseShortcutNode& node) {
    // Results are added up, so 1 means one success and nothing else. The settling and the extra
    // frames come before the sum is read, so an end that arrives a little later is still counted.
    int ends = 0;
    node.AddOnEndProcess([&ends](ResultEndProcess r) { ends += r == ResultEndProcess::Success ? 1 : 100; }).Execute();
    Settle();
    StepFrames(4);
    return ends;
  }
  // Posts a lobby list whose one entry has code 23, the key of the first event row loaded above.
  // Start and end are in seconds, like kNow.
  static void StoreEvent(int64_t start, int64_t end) {
    auto lobby = std::make_shared<P::EveneLobby>();
    P::BaseEventStructure event;
    event.event_code = 23;
    event.start_time = start;
    event.end_time = end;
    lobby->push_back(event);
    Zov::Data::Manager::UpdateSourceData({lobby});
  }
};

TEST_F(VipStoreNodesTest, TheVipStoreOpensOnlyWhileItsEventRuns) {
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiVipStore>()), 0) << "refused: no event";
  // The refusal shows one toast and opens no page; the run itself reports neither success nor
  // failure.
  EXPECT_EQ(ui->toasts, V{Zov::Extension::ToLocalize(100940)});
  EXPECT_FALSE(Zov::UI_::GetTopContent<Store>());

  // The event starts ten minutes after kNow, so having an event is not enough: its start must have
  // passed.
  StoreEvent(kNow + 600, kNow + 7200);
  ui->toasts.clear();
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiVipStore>()), 0) << "refused: the event has not begun";
  EXPECT_EQ(ui->toasts.size(), 1u);

  // The period now surrounds kNow, from 600 seconds before it to 7200 after.
  StoreEvent(kNow - 600, kNow + 7200);
  // Drops the requests recorded so far, so that the list below holds just those of the opening.
  TakeCalls();
  EXPECT_EQ(Run(*Shortcut::Create<Node::OpenUiVipStore>()), 1);
  auto store = Zov::UI_::GetTopContent<Store>();
  ASSERT_TRUE(store);
  EXPECT_EQ(TakeCalls(), (V{"/api/user/account/store/vip_product/list", "/api/user/event/lobby/get"}));
}

TEST_F(VipStoreNodesTest, TheTabFocusOnlyActsOnAFundCentreOnTopAndKeepsTheSelection) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FundCenterMenu>(
      std::vector<std::string>{"200004", "200001"}, Zov::X::Dict<int64_t>{}, 200004)});
  auto centre = Zov::UI_::OpenContent<FundCenter>();
  Settle();
  ASSERT_TRUE(centre);
  ASSERT_EQ(centre->TabButtons().size(), 2u);
  std::vector<bool> before;
  // A missing toggle counts as off, so the two lists keep the same length and can be compared
  // entry by entry.
  for (const auto& toggle : centre->TabToggles()) before.push_back(toggle && toggle->IsToggle());
  const int32_t selected = centre->SelectedEventId();

  // Toggles and selected event were noted beforehand, so the checks do not depend on which tab the
  // page selects first.
  auto focus = Shortcut::Create<Node::MoveFocusFundCenterTab>();
  focus->SetEventId(200001);
  TakeCalls();
  EXPECT_EQ(Run(*focus), 1);
  std::vector<bool> after;
  for (const auto& toggle : centre->TabToggles()) after.push_back(toggle && toggle->IsToggle());
  EXPECT_EQ(after, before) << "the strip moves, the selection does not";
  EXPECT_EQ(centre->SelectedEventId(), selected);
  EXPECT_EQ(TakeCalls(), V{}) << "no page opened";

  // Another page on top: refused without a word.
  StoreEvent(kNow - 600, kNow + 7200);
  Zov::UI_::OpenContent<Store>();
  Settle();
  ui->toasts.clear();
  // The sum 0 stands for a run that reported no end at all, not for a failure.
  EXPECT_EQ(Run(*Shortcut::Create<Node::MoveFocusFundCenterTab>()), 0);
  // Unlike the store's node, which explains its refusal with a toast, this one shows neither toast
  // nor box.
  EXPECT_TRUE(ui->toasts.empty());
  EXPECT_EQ(ui->OpenBoxCount(), 0u);
}

}  // namespace
}  // namespace VipStoreNodesTest

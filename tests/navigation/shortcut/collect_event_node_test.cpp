// The collect event's node after the event centre: it asks for the event and
// then for its daily missions, opens the event's page set to the event and
// ends; a refused event request opens nothing, sends no second request and
// still ends, and so does a refused daily-mission request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/manager.h"
#include "navigation/shortcut/nodes/event_page_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "screens/events/collectlegacy/ui_event_collect_legacy.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace CollectEventNodeTest {
namespace {

using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using V = std::vector<std::string>;
using Page = Zov::Scene::Ui::Content::Event::CollectLegacy::UiEventCollectLegacy;

constexpr const char* kGet = "/api/user/period_event/collect_legacy/get_event";
constexpr const char* kDaily = "/api/user/period_event/collect_legacy/get_daily_mission";

class CollectEventNodeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiEventCenter", "UiEventCollectLegacy", "MessageBox"});
    Zov::Data::Manager::Reset();
    answers[kGet] = R"({"status":0,"event_key":1,"event_exp":10,"event_item":1})";
    answers[kDaily] = R"({"status":0,"mission":[]})";
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  V Run() {
    V ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiEventCollect");
    EXPECT_TRUE(node);
    if (!node) return ends;
    node->SetValues({"121"})
        .AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    Settle();
    return ends;
  }
  // The collect calls sent, without the event centre's own.
  V CollectCalls() {
    V out;
    for (const auto& path : TakeCalls()) {
      if (path == kGet || path == kDaily) out.push_back(path);
    }
    return out;
  }
};

TEST_F(CollectEventNodeTest, BothAnswersInOpenThePageSetToTheEvent) {
  EXPECT_EQ(Run(), V{"ok"});
  EXPECT_EQ(CollectCalls(), (V{kGet, kDaily}));
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->EventCode(), 121);
}

TEST_F(CollectEventNodeTest, ARefusedRequestOpensNothingAndTheNodeStillEnds) {
  answers[kGet] = R"({"status":1})";
  EXPECT_EQ(Run(), V{"ok"});
  EXPECT_EQ(CollectCalls(), V{kGet}) << "no daily missions without the event";
  EXPECT_FALSE(Zov::UI_::GetTopContent<Page>());

  answers[kGet] = R"({"status":0,"event_key":1,"event_exp":10,"event_item":1})";
  answers[kDaily] = R"({"status":1})";
  EXPECT_EQ(Run(), V{"ok"});
  EXPECT_EQ(CollectCalls(), (V{kGet, kDaily}));
  EXPECT_FALSE(Zov::UI_::GetTopContent<Page>());
}

}  // namespace
}  // namespace CollectEventNodeTest

// The tutorial's wait overlay from its asset template on the guide page:
// the Start fact when it opens, the End fact when it closes, and the close
// after the duration it was given, on the loop's clock.
#include <gtest/gtest.h>

#include <utility>

#include "platform/tween/tween.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/inventory/inventory_fixture.h"
#include "ui/widgets/ui_wait.h"

namespace UiWidgetsTest {
namespace {

using Zov::Scene::Ui::Content::UiWait;
using Reports = std::vector<std::pair<std::string, bool>>;

class UiWaitTest : public InventoryTest::InventoryFixture {
 protected:
  UiWaitTest() { extraFrames = {"UiGuideContentsPage", "UiWait"}; }
  void SetUp() override {
    InventoryFixture::SetUp();
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerWait = [this](const std::string& target, bool start) {
      reports.emplace_back(target, start);
    };
  }
  Engine::Ref<UiWait> Open(float duration) {
    auto wait = Zov::UI_::OpenGuideContent<UiWait>();
    if (wait) wait->Set(duration);
    return wait;
  }
  Reports reports;
};

TEST_F(UiWaitTest, TheOverlayReportsItsStartAtOnceAndItsEndWhenItsTimeIsUp) {
  struct Case {
    float duration;
    double stillOpenAt;  // seconds after opening; below 0: not checked
    double closedAt;
  };
  const Case cases[] = {{2.0f, 1.9, 2.1}, {0.5f, 0.4, 0.6}, {0.0f, -1, 0.05}, {-3.0f, -1, 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    reports.clear();
    auto wait = Open(c.duration);
    ASSERT_TRUE(wait);
    EXPECT_EQ(reports, (Reports{{"none", true}}));
    double elapsed = 0;
    if (c.stillOpenAt >= 0) {
      Run(c.stillOpenAt);
      elapsed = c.stillOpenAt;
      EXPECT_TRUE(wait->IsOpened());
      EXPECT_EQ(reports.size(), 1u);
    }
    Run(c.closedAt - elapsed);
    EXPECT_FALSE(wait->IsOpened());
    EXPECT_EQ(reports, (Reports{{"none", true}, {"none", false}}));
    EXPECT_FLOAT_EQ(wait->_value, 1.0f);
  }
}

TEST_F(UiWaitTest, AnOverlayClosedEarlyEndsOnceAndItsOldCountClosesNoLaterWait) {
  auto wait = Open(1.0f);
  ASSERT_TRUE(wait);
  Run(0.3);
  ASSERT_TRUE(wait->Close());
  Run(0.1);
  EXPECT_EQ(reports, (Reports{{"none", true}, {"none", false}}));
  EXPECT_EQ(Tweening::ActiveTweenCount(), 0u) << "the count ended with the overlay";

  // The pooled overlay waits again: only the new duration counts.
  reports.clear();
  auto again = Open(2.0f);
  ASSERT_TRUE(again);
  Run(1.5);
  EXPECT_TRUE(again->IsOpened()) << "the first wait's time is long past";
  EXPECT_EQ(reports, (Reports{{"none", true}}));
  Run(0.6);
  EXPECT_FALSE(again->IsOpened());
  EXPECT_EQ(reports, (Reports{{"none", true}, {"none", false}}));
}

}  // namespace
}  // namespace UiWidgetsTest

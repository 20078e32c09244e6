// A reward of a point track from its template: its look by state, the red
// dot only while the reward is ready, the points with separators, the next
// arrow, and a tap reporting its row and state, set again when reused.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/slot/event_reward_item.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace EventRewardItemTest {
namespace {

using Engine::Ref;
using Item = Zov::Scene::Ui::Content::Event::Slot::Items::EventRewardItem;
using State = Item::eState;

class EventRewardItemTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"EventRewardItem"});
    item = mode->OpenUiFrame<Item>(false);
    ASSERT_TRUE(item);
    StepFrames(2);
  }
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  Ref<Item> item;
};

TEST_F(EventRewardItemTest, TheStateChoosesTheLookAndATapReportsTheRowAndState) {
  // A slot hands its item rows of the table.
  ASSERT_TRUE(Zov::Table::Manager::event_reward_point.LoadTable(R"([{"KEY":1},{"KEY":2}])", false));
  const auto& first = *Zov::Table::Manager::event_reward_point.GetItem(1);
  const auto& second = *Zov::Table::Manager::event_reward_point.GetItem(2);
  const struct {
    State state;
    bool normal, enable, complete;
  } cases[] = {{State::Disable, true, false, false}, {State::Enable, false, true, false},
               {State::Complete, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    item->Set(&first, c.state, 25000, 3000000000, nullptr);
    EXPECT_EQ(Shown(item->widgetIconNormal), c.normal);
    EXPECT_EQ(Shown(item->widgetIconEnable), c.enable);
    EXPECT_EQ(Shown(item->widgetIconComplete), c.complete);
    EXPECT_EQ(Shown(item->reddot), c.state == State::Enable);
  }
  EXPECT_EQ(item->labelPoint->text(), "25,000");
  EXPECT_EQ(item->labelPointPersonal->text(), "3,000,000,000");
  item->SetNextArrow(false);
  EXPECT_FALSE(Shown(item->next_arrow));

  std::vector<std::pair<int32_t, State>> taps;
  item->Set(&first, State::Enable, 1, 0, [&](const Item::Row* row, State s) { taps.emplace_back(row->KEY, s); });
  Tap(item->button);
  // Reused for another reward: the new row and callback replace the old.
  std::vector<std::pair<int32_t, State>> later;
  item->Set(&second, State::Complete, 2, 0, [&](const Item::Row* row, State s) { later.emplace_back(row->KEY, s); });
  Tap(item->button);
  EXPECT_EQ(taps, (std::vector<std::pair<int32_t, State>>{{1, State::Enable}}));
  EXPECT_EQ(later, (std::vector<std::pair<int32_t, State>>{{2, State::Complete}}));
}

}  // namespace
}  // namespace EventRewardItemTest

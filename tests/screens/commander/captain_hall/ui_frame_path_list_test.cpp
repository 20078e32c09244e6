// The path list: one row per record, the placeholder title and the default
// move caption for empty texts, the icon filled by its action, and the move
// button running the list's callback before the row's own action.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/commander/captain_hall/ui_frame_path_list.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace PathListTest {
namespace {

namespace MP = Zov::Scene::Ui::Content::Module::MotherTower::Popup;
using Engine::Ref;

class PathListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFramePathList"});
  }
  static std::vector<Ref<MP::UiFramePathItem>> Rows(const Ref<MP::UiFramePathList>& list) {
    std::vector<Ref<MP::UiFramePathItem>> rows;
    for (const auto& item : list->scrollview->sceneObject()->GetComponentsInChildren<MP::UiFramePathItem>(false)) {
      if (item && item != list->scrollviewitem) rows.push_back(item);
    }
    return rows;
  }
};

TEST_F(PathListTest, RowsShowTheirRecordsAndTheMoveButtonRunsTheListFirst) {
  auto list = mode->OpenUiFrame<MP::UiFramePathList>(false);
  ASSERT_TRUE(list);
  StepFrames(2);
  std::vector<std::string> order;
  std::string icon;
  list->SetOnClickItem([&] { order.push_back("list"); })
      .Set({MP::UiFramePathItemData{"Packages", "Go", [&](const Ref<Widgets::Sprite>& s) { icon = s ? "set" : "none"; },
                                    [&] { order.push_back("row"); }},
            MP::UiFramePathItemData{}});
  StepFrames(5);
  auto rows = Rows(list);
  ASSERT_EQ(rows.size(), 2u);
  // The view places its instances in an order of its own: take the rows by what they show.
  if (rows[0]->labelTitle->text() != "Packages") std::swap(rows[0], rows[1]);
  EXPECT_EQ(rows[0]->labelTitle->text(), "Packages");
  EXPECT_EQ(rows[0]->labelMoveButton->text(), "Go");
  EXPECT_EQ(icon, "set");
  EXPECT_EQ(rows[1]->labelTitle->text(), MP::UiFramePathItem::kPlaceholderTitle);
  EXPECT_EQ(rows[1]->labelMoveButton->text(), Zov::Extension::ToLocalize(MP::UiFramePathItem::kTextMove));

  Tap(rows[0]->buttonMove);
  EXPECT_EQ(order, (std::vector<std::string>{"list", "row"}));
  order.clear();
  Tap(rows[1]->buttonMove);
  EXPECT_EQ(order, std::vector<std::string>{"list"}) << "a row without its own action";
}

}  // namespace
}  // namespace PathListTest

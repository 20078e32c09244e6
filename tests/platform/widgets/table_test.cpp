#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Widgets;

class TableTest : public ZovTest::LoopFixture {
 protected:
  Ref<Widget> Cell(const Ref<SceneObject>& parent, const std::string& name, int w, int h, Pivot pivot = Pivot::Center) {
    auto cell = WidgetTools::AddWidget<Widget>(parent);
    cell->sceneObject()->name(name);
    cell->pivot(pivot);
    cell->SetDimensions(w, h);
    return cell;
  }
  static Vector3 Pos(const Ref<Widget>& w) { return w->transform()->localPosition(); }
};

TEST_F(TableTest, CellsTakeTheirColumnsWidthAndTheirRowsHeight) {
  auto table = SceneObject::Create("Table")->AddComponent<Table>();
  table->columns = 2;
  table->padding = {5, 10};
  auto a = Cell(table->sceneObject(), "a", 100, 40);
  auto b = Cell(table->sceneObject(), "b", 60, 80, Pivot::TopLeft);  // own pivot: placed by its bounds all the same
  auto c = Cell(table->sceneObject(), "c", 140, 20);
  int repositioned = 0;
  table->onReposition.AddListener([&] { ++repositioned; });
  table->Reposition();
  EXPECT_EQ(repositioned, 1);
  // Column 0 is 140 wide (c), row 0 is 80 high (b); padding on each side.
  EXPECT_EQ(Pos(a), (Vector3{5 + 50, -10 - 20, 0}));
  EXPECT_EQ(Pos(b), (Vector3{5 + 140 + 10, -10, 0}));
  EXPECT_EQ(Pos(c), (Vector3{5 + 70, -(10 + 80 + 20) - 10, 0}));

  // Upwards, custom order, inactive left out; a flag lays out on the next update.
  table->direction = Table::Direction::Up;
  table->sorting = Table::Sorting::Custom;
  table->onCustomSort = [](const Ref<Engine::Transform>& x, const Ref<Engine::Transform>& y) {
    return x->sceneObject()->name() > y->sceneObject()->name();
  };
  b->sceneObject()->SetActive(false);
  table->repositionNow = true;
  StepFrame();
  EXPECT_FALSE(table->repositionNow);
  EXPECT_EQ(Pos(c), (Vector3{5 + 70, 10 + 10, 0}));
  EXPECT_EQ(Pos(a), (Vector3{5 + 140 + 10 + 50, 10 + 20, 0}));

  // A grid reports its layout too.
  auto grid = SceneObject::Create("Grid")->AddComponent<Grid>();
  int gridDone = 0;
  grid->onReposition.AddListener([&] { ++gridDone; });
  grid->Reposition();
  EXPECT_EQ(gridDone, 1);
}

TEST_F(TableTest, WrapContentMovesItemsThatLeaveTheViewToTheOtherEnd) {
  // A 300-unit view over four 100-unit items: 0, 100, 200, 300 from the view's left.
  auto view = SceneObject::Create("View");
  auto panel = view->AddComponent<Panel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion({150, 0, 300, 100});
  auto scroll = view->AddComponent<ScrollView>();
  auto strip = WidgetTools::AddChild(view, "Strip");
  std::vector<Ref<Widget>> items;
  for (int i = 0; i < 4; ++i) items.push_back(Cell(strip, "i" + std::to_string(i), 100, 100));
  auto wrap = strip->AddComponent<WrapContent>();
  wrap->itemSize = 100;
  wrap->cullContent = false;
  std::vector<std::string> inits;
  wrap->onInitializeItem = [&](const Ref<SceneObject>& o, int wrapIndex, int realIndex) {
    inits.push_back(o->name() + " " + std::to_string(wrapIndex) + " " + std::to_string(realIndex));
  };
  StepFrame();  // Start: sorted and placed
  EXPECT_EQ(Pos(items[3]).x, 300.0f);
  EXPECT_TRUE(inits.empty());

  // Scrolling 150 units left: item 0 is now more than two items left of the centre.
  scroll->MoveRelative({-150, 0, 0});
  EXPECT_EQ(inits, (std::vector<std::string>{"i0 0 4"}));
  EXPECT_EQ(Pos(items[0]).x, 400.0f);
  // Back again: it returns to the front as index 0.
  scroll->MoveRelative({150, 0, 0});
  EXPECT_EQ(inits.back(), "i0 0 0");
  EXPECT_EQ(Pos(items[0]).x, 0.0f);

  // A range stops the wrap at its ends; culling hides what the view cannot show.
  wrap->minIndex = 0;
  wrap->maxIndex = 3;
  wrap->cullContent = true;
  scroll->MoveRelative({-150, 0, 0});
  EXPECT_EQ(Pos(items[0]).x, 0.0f);
  EXPECT_FALSE(items[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(items[3]->sceneObject()->activeSelf());
}

}  // namespace

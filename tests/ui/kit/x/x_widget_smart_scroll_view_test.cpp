// The recycling list keeps exactly the items inside its window alive, reuses
// disabled items before copying the sample, and starts over on a reset; the
// fixed-bounds scroll view and the parallax follower it sits on.
#include "ui/kit/x/x_widget_smart_scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ui/ui_opening.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"
#include "ui/kit/x/x_widget_scroll_view.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using Movement = XWidgetSmartScrollViewManager::Movement;

// Like a screen's row whose setter stops at a missing table row: an even
// entry shows its picture on the row's mark, an odd one writes nothing.
class Row : public XWidgetSmartScrollViewItem {
 public:
  Row() = default;
  Row(const Row& other) = default;
  void Refresh() override {
    refreshed.push_back(index);
    if (index % 2 != 0) return;
    if (auto mark = transform()->Find("Mark")) {
      mark->sceneObject()->SetActive(true);
      mark->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName = "entry " + std::to_string(index);
    }
  }
  std::vector<int> refreshed;
};

// A 600 x 450 view whose content spans x -300..300 and y 225..-2000, so it
// rests at local (0, 0); items are 100 apart from (0, 0) and the window runs
// 0..-450 (vertical) or 0..450 (horizontal).
class SmartScrollTest : public ZovTest::LoopFixture {
 protected:
  void Make(Movement movement) {
    root = Engine::SceneObject::Create("List");
    auto viewObject = Engine::SceneObject::Create("View");
    viewObject->transform()->SetParent(root->transform(), false);
    auto panel = viewObject->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->clipSoftness = {0, 0};
    panel->baseClipRegion({0, 0, 600, 450});
    view = viewObject->AddComponent<XWidgetScrollView>();
    view->movement = movement == Movement::Vertical ? Widgets::ScrollView::Movement::Vertical
                                                    : Widgets::ScrollView::Movement::Horizontal;
    view->bound_min = {-300, -2000, 0};
    view->bound_max = {300, 225, 0};

    auto sample = Engine::SceneObject::Create("Row");
    sample->transform()->SetParent(root->transform(), false);
    sample->SetActive(false);
    auto sampleRow = sample->AddComponent<Row>();
    auto mark = Engine::SceneObject::Create("Mark");
    mark->transform()->SetParent(sample->transform(), false);
    mark->AddComponent<Widgets::Sprite>()->spriteName = "blank";
    mark->SetActive(false);

    manager = root->AddComponent<XWidgetSmartScrollViewManager>();
    manager->start = Marker("Start", {0, 0, 0});
    manager->min = Marker("Min", movement == Movement::Vertical ? Vector3{0, -450, 0} : Vector3{0, 0, 0});
    manager->max = Marker("Max", movement == Movement::Vertical ? Vector3{0, 0, 0} : Vector3{450, 0, 0});
    manager->scroll_view = view;
    manager->offset = 100;
    manager->movement = movement;
    manager->sample_item = sampleRow;
  }
  Ref<Engine::Transform> Marker(const char* name, Vector3 at) {
    auto o = Engine::SceneObject::Create(name);
    o->transform()->SetParent(root->transform(), false);
    o->transform()->localPosition(at);
    return o->transform();
  }
  // The indices of the items alive, ascending.
  std::vector<int> Alive() const {
    std::vector<int> out;
    for (const auto& item : manager->item_list)
      if (item->sceneObject()->activeInHierarchy()) out.push_back(item->index);
    std::sort(out.begin(), out.end());
    return out;
  }
  Ref<XWidgetSmartScrollViewItem> AliveAt(int index) const {
    for (const auto& item : manager->item_list)
      if (item->sceneObject()->activeInHierarchy() && item->index == index) return item;
    return {};
  }

  Ref<Engine::SceneObject> root;
  Ref<XWidgetScrollView> view;
  Ref<XWidgetSmartScrollViewManager> manager;
  int count = 20;
};

TEST_F(SmartScrollTest, KeepsTheWindowAliveInEitherDirection) {
  for (Movement movement : {Movement::Vertical, Movement::Horizontal}) {
    SCOPED_TRACE(static_cast<int>(movement));
    Make(movement);
    manager->InitManager([this] { return count; });
    EXPECT_EQ(Alive(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) {
      const Vector3 at = AliveAt(i)->transform()->localPosition();
      EXPECT_FLOAT_EQ(movement == Movement::Vertical ? at.y : at.x, movement == Movement::Vertical ? -100.f * i : 100.f * i);
    }
    // Neighbours are linked both ways along the row.
    EXPECT_FALSE(AliveAt(0)->prev);
    EXPECT_EQ(AliveAt(2)->next.Get(), AliveAt(3).Get());
    EXPECT_EQ(AliveAt(3)->prev.Get(), AliveAt(2).Get());
    EXPECT_FALSE(AliveAt(4)->next);
    Engine::Destroy(root);
    StepFrame();
  }
}

TEST_F(SmartScrollTest, ScrollingRecyclesTheItemsThatLeftTheWindow) {
  Make(Movement::Vertical);
  manager->InitManager([this] { return count; });
  view->MoveRelative({0, 120, 0});  // the content moves up by 120
  StepFrame();
  // Items 0 and 1 (at 120 and 20) left; item 5 (at -380) came in, on the
  // object item 0 had, so no copy was made.
  EXPECT_EQ(Alive(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(manager->item_list.size(), 5u);
  auto five = AliveAt(5);
  EXPECT_FLOAT_EQ(five->transform()->localPosition().y, -500.f);
  EXPECT_FLOAT_EQ(five->GetWorldPos(0).y, -380.f);
  EXPECT_EQ(static_cast<Row*>(five.Get())->refreshed, (std::vector<int>{0, 5}));
  EXPECT_FALSE(AliveAt(2)->prev);
  EXPECT_EQ(AliveAt(4)->next.Get(), five.Get());
}

// An item moved on to another entry shows only what that entry sets, and what
// was sent for the entry it showed before no longer counts; a reset onto
// fewer entries shows those alone.
TEST_F(SmartScrollTest, AnItemMovedOnToAnotherEntryKeepsNothingOfItsLastEntry) {
  auto Mark = [](const Ref<XWidgetSmartScrollViewItem>& item) {
    auto mark = item->transform()->Find("Mark");
    return mark->sceneObject()->activeSelf() ? mark->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName
                                             : std::string("hidden");
  };
  Make(Movement::Vertical);
  manager->InitManager([this] { return count; });
  auto zero = AliveAt(0);
  ASSERT_EQ(Mark(zero), "entry 0");
  const auto forEntryZero = Vantel::Framework::UI::Opening::Of(*zero.Get());
  view->MoveRelative({0, 120, 0});  // entry 5 comes in on the object entry 0 had
  StepFrame();
  StepFrame();
  auto five = AliveAt(5);
  ASSERT_EQ(five.Get(), zero.Get());
  EXPECT_EQ(Mark(five), "hidden");
  EXPECT_FALSE(forEntryZero.IsCurrent());
  EXPECT_TRUE(Vantel::Framework::UI::Opening::Of(*five.Get()).IsCurrent());

  count = 3;
  manager->ResetPosition();
  std::vector<std::string> marks;
  for (int i : Alive()) marks.push_back(Mark(AliveAt(i)));
  EXPECT_EQ(marks, (std::vector<std::string>{"entry 0", "hidden", "entry 2"}));
}

TEST_F(SmartScrollTest, ScrollingAThousandEntriesKeepsOneWindowOfObjects) {
  Make(Movement::Vertical);
  view->bound_min = {-300, -100000, 0};
  count = 1000;
  manager->InitManager([this] { return count; });
  for (int step = 0; step < 1000; ++step) {
    view->MoveRelative({0, 99, 0});
    StepFrame();
  }
  const int first = static_cast<int>(std::ceil(99000 / 100.0));  // the first at or below the top
  std::vector<int> expected;
  for (int i = first; i < count && -100.f * i + 99000 >= -450; ++i) expected.push_back(i);
  EXPECT_EQ(Alive(), expected);
  EXPECT_LE(manager->item_list.size(), 6u);
}

TEST_F(SmartScrollTest, InitManagerAgainOnlyReplacesTheCount) {
  Make(Movement::Vertical);
  manager->InitManager([this] { return count; });
  const auto items = manager->item_list;
  manager->InitManager([] { return 3; });
  EXPECT_EQ(manager->item_list, items);
  EXPECT_EQ(Alive(), (std::vector<int>{0, 1, 2, 3, 4}));
  StepFrame();  // the smaller count disables what fell outside it
  EXPECT_EQ(Alive(), (std::vector<int>{0, 1, 2}));
}

// Items grow only from living neighbours, so a window left with none alive
// would stay blank for good: a jump past the whole window in one frame, or a
// count that fell to nothing and came back. The list starts again from the
// entry that lies in the window.
TEST_F(SmartScrollTest, AWindowLeftWithNoItemAliveFillsAgain) {
  for (Movement movement : {Movement::Vertical, Movement::Horizontal}) {
    SCOPED_TRACE(static_cast<int>(movement));
    count = 20;
    Make(movement);
    manager->InitManager([this] { return count; });
    // Content moved by 1000 at once: entries 10 to 14 now lie in the window.
    view->MoveRelative(movement == Movement::Vertical ? Vector3{0, 1000, 0} : Vector3{-1000, 0, 0});
    StepFrame();
    EXPECT_EQ(Alive(), (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_LE(manager->item_list.size(), 6u) << "the disabled items were reused";

    count = 0;
    StepFrame();
    EXPECT_TRUE(Alive().empty());
    count = 12;  // entries 10 and 11 are left in the window
    StepFrame();
    EXPECT_EQ(Alive(), (std::vector<int>{10, 11}));
    Engine::Destroy(root);
    StepFrame();
  }
}

TEST_F(SmartScrollTest, NoDataMakesNothing) {
  Make(Movement::Vertical);
  count = 0;
  manager->InitManager([this] { return count; });
  StepFrame();
  EXPECT_TRUE(manager->item_list.empty());
  count = 3;  // data that comes later shows from the next frame
  StepFrame();
  EXPECT_EQ(Alive(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SmartScrollTest, ResetStartsOverFromTheFirstEntryWithoutNewCopies) {
  Make(Movement::Vertical);
  manager->InitManager([this] { return count; });
  view->MoveRelative({0, 320, 0});
  StepFrame();
  ASSERT_EQ(Alive().front(), 4);
  const size_t made = manager->item_list.size();
  manager->ResetPosition();
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0.f);
  EXPECT_EQ(Alive(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(manager->item_list.size(), made);
  EXPECT_FALSE(AliveAt(0)->prev);

  // With no data left every item is hidden, and the view is still reset.
  count = 0;
  view->MoveRelative({0, 200, 0});
  manager->ResetPosition();
  EXPECT_TRUE(Alive().empty());
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 0.f);
}

TEST_F(SmartScrollTest, TheToolkitScrollsOverTheFixedBounds) {
  Make(Movement::Vertical);
  const Widgets::Bounds b = view->bounds();
  EXPECT_FLOAT_EQ(b.min.y, -2000.f);
  EXPECT_FLOAT_EQ(b.max.y, 225.f);
  // The content box is 2225 high in a 450 view: the far end is 1775 down.
  view->SetDragAmount(0, 1, false);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 1775.f);
}

TEST_F(SmartScrollTest, AParallaxFollowerMovesAgainstTheViewByItsRate) {
  struct Case {
    float move_rate;
    float expectedY;  // after the view moved by +200
  } cases[] = {{1.0f, 50.f}, {0.0f, -150.f}, {0.5f, -50.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move_rate);
    Make(Movement::Vertical);
    auto layer = Engine::SceneObject::Create("Layer");
    layer->SetActive(false);
    layer->transform()->SetParent(view->transform(), false);
    layer->transform()->localPosition({10, 50, 3});
    auto follower = layer->AddComponent<XWidgetScrollViewRate>();
    follower->scroll_view = view;
    follower->move_rate = c.move_rate;
    layer->SetActive(true);
    view->MoveRelative({0, 200, 0});
    StepFrame();
    const Vector3 at = layer->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.y, c.expectedY);
    // On screen: the view's 200 plus the layer's own move.
    EXPECT_FLOAT_EQ(at.y + 200.f, 50.f + 200.f * c.move_rate);
    EXPECT_FLOAT_EQ(at.x, 10.f);
    EXPECT_FLOAT_EQ(at.z, 3.f);
    Engine::Destroy(root);
    StepFrame();
  }
}

}  // namespace

#include "core/ui/ui_scroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/ui_test_scroller.h"
#include "platform/engine/random.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_tools.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Vantel::Framework::BehaviourVantel;
using Vantel::Framework::UI::Widget::Scroller::IUiScrollItemView;
using Vantel::Framework::UI::Widget::Scroller::UiScroller;
namespace Sample = Vantel::Framework::UI::Widget::Scroller::Sample;

class Row : public BehaviourVantel, public IUiScrollItemView {
 public:
  std::string kind = "Row";
  std::string ItemId() const override { return kind; }
  Ref<SceneObject> sceneObject() override { return BehaviourVantel::sceneObject(); }
  Ref<Engine::Transform> transform() override { return BehaviourVantel::transform(); }
};

// A list of rows of given lengths; rows of length 50 use the second template.
class ListScroller : public UiScroller {
 public:
  std::vector<int> sizes;
  Ref<Row> plain, tall;
  int gets = 0;
  using UiScroller::UpdateScroll;

 protected:
  int GetItemDataCount() override { return static_cast<int>(sizes.size()); }
  int GetItemDataSize(int i) override { return sizes[static_cast<size_t>(i)]; }
  ItemView GetItem(int i) override {
    ++gets;
    return GetItemView(i, sizes[static_cast<size_t>(i)] == 50 ? ItemView(tall) : ItemView(plain));
  }
};

class ScrollerTest : public ZovTest::LoopFixture {
 protected:
  // A vertical list in a view 200 by 250.
  void Build(std::vector<int> sizes, Widgets::ScrollView::Movement movement = Widgets::ScrollView::Movement::Vertical) {
    auto o = SceneObject::Create("List");
    panel = o->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->baseClipRegion({0, 0, 200, 250});
    view = o->AddComponent<Widgets::ScrollView>();
    view->movement = movement;
    view->contentPivot =
        movement == Widgets::ScrollView::Movement::Vertical ? Widgets::Pivot::Top : Widgets::Pivot::Left;
    scroller = o->AddComponent<ListScroller>();
    scroller->sizes = std::move(sizes);
    scroller->plain = MakeTemplate("Row");
    scroller->tall = MakeTemplate("Tall");
    StepFrame();  // the first run
    scroller->ResetScrollPosition();
    scroller->UpdateScroll(true);
  }
  // Each template holds a shown child "Mark" that a fill may hide.
  Ref<Row> MakeTemplate(const std::string& kind) {
    auto t = SceneObject::Create(kind)->AddComponent<Row>();
    t->kind = kind;
    SceneObject::Create("Mark")->transform()->SetParent(t->transform(), false);
    t->sceneObject()->SetActive(false);
    return t;
  }
  std::pair<int, int> Window() const { return {scroller->visibleStartItemIndex(), scroller->visibleEndItemIndex()}; }
  float RowY(int i) const { return scroller->GetActivatedItem(i)->transform()->localPosition().y; }
  size_t Shown() const {
    size_t n = 0;
    for (int i = 0; i < 50; ++i) n += scroller->GetActivatedItem(i) ? 1 : 0;
    return n;
  }
  Ref<Widgets::Panel> panel;
  Ref<Widgets::ScrollView> view;
  Ref<ListScroller> scroller;
};

TEST_F(ScrollerTest, TheWindowFollowsThePosition) {
  Build({100, 100, 100, 100, 100});
  EXPECT_TRUE(scroller->IsStarted);
  EXPECT_EQ(scroller->ScrollRect->name(), "[scroll rect]");
  EXPECT_EQ(scroller->ScrollRect->height(), 500);
  EXPECT_EQ(scroller->ScrollRect->width(), 200);  // spans the panel
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroller->ScrollViewSize(), 250.0f);
  EXPECT_EQ(Window(), std::make_pair(0, 4));
  EXPECT_EQ(Shown(), 5u);
  EXPECT_FLOAT_EQ(RowY(0), 0.0f);
  EXPECT_FLOAT_EQ(RowY(3), -300.0f);
  EXPECT_EQ(scroller->GetActivatedItem(0)->transform()->parent(), scroller->contentRect()->transform());

  scroller->ScrollPosition(150);
  StepFrame();  // the position subscription notices
  EXPECT_EQ(Window(), std::make_pair(1, 4));
  EXPECT_FALSE(scroller->GetActivatedItem(0));
  EXPECT_FLOAT_EQ(RowY(1), -100.0f);
  // A position exactly at a row's end selects that row.
  scroller->ScrollPosition(200);
  StepFrame();
  EXPECT_EQ(Window().first, 1);
  // Beyond the end of the list: a window from row 0.
  scroller->ScrollPosition(900);
  StepFrame();
  EXPECT_EQ(Window().first, 0);
  // An unchanged position does nothing.
  const int gets = scroller->gets;
  StepFrames(3);
  EXPECT_EQ(scroller->gets, gets);
}

TEST_F(ScrollerTest, ViewsArePooledPerKindAndReused) {
  Build({100, 100, 100, 100, 100, 100, 100, 100});
  EXPECT_EQ(Window(), std::make_pair(0, 4));
  const auto first = scroller->GetActivatedItem(0);
  scroller->ScrollPosition(350);
  StepFrame();
  EXPECT_EQ(Window(), std::make_pair(3, 7));
  EXPECT_EQ(scroller->GetActivatedItem(5), first);  // pooled, then first out for row 5
  // Rows 5 to 7 took pooled views: no more copies than the widest window.
  EXPECT_EQ(Engine::FindObjectsOfType<Row>(true).size(), 2u + 5u);

  // A row that changes kind gets a view of the new kind; the old one is pooled.
  scroller->sizes[4] = 50;
  scroller->Refresh();
  auto tall = scroller->GetActivatedItem(4);
  EXPECT_EQ(tall->ItemId(), "Tall");
  auto same = scroller->GetItemView(4, Ref<IUiScrollItemView>(scroller->tall));
  EXPECT_EQ(same, tall);
}

TEST_F(ScrollerTest, NoRowsEmptiesTheListAndScrollToStopsAtTheEnd) {
  Build({100, 100, 100, 100, 100});
  scroller->ScrollTo(2);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 200.0f);
  scroller->ScrollTo(99);  // the last row's start would be 400, the largest scroll is 250
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 250.0f);
  scroller->ScrollTo(-1);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 250.0f);

  scroller->sizes.clear();
  scroller->Refresh();
  EXPECT_EQ(Shown(), 0u);
  EXPECT_EQ(scroller->ScrollRect->height(), 0);
  EXPECT_EQ(Window(), std::make_pair(0, 4));  // the stored window stays
  // Rows back, the same window: an update without a refresh shows nothing yet.
  scroller->sizes = {100, 100, 100, 100, 100};
  scroller->ResetScrollPosition();
  scroller->UpdateScroll(false);
  EXPECT_EQ(Shown(), 0u);
  scroller->Refresh();
  EXPECT_EQ(Shown(), 5u);
  scroller->Release();
  StepFrame();
  EXPECT_EQ(Engine::FindObjectsOfType<Row>(true).size(), 2u);  // only the templates
}

TEST_F(ScrollerTest, ADisabledScrollerKeepsOneSubscription) {
  Build({100, 100, 100});
  const size_t base = Loop().CallbackCount(Engine::Phase::Update);
  scroller->enabled(false);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), base - 1);
  scroller->enabled(true);
  scroller->enabled(false);
  scroller->enabled(true);
  EXPECT_EQ(Loop().CallbackCount(Engine::Phase::Update), base);
}

TEST_F(ScrollerTest, HorizontalListsCountTheirPositionTowardLaterRows) {
  Build({100, 100, 100, 100}, Widgets::ScrollView::Movement::Horizontal);
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroller->ScrollViewSize(), 200.0f);
  EXPECT_EQ(scroller->ScrollRect->width(), 400);
  EXPECT_FLOAT_EQ(scroller->GetActivatedItem(1)->transform()->localPosition().x, 100.0f);
  view->SetDragAmount(1, 0, false);  // the list's end in view
  EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 200.0f);
  StepFrame();
  EXPECT_EQ(Window().first, 1);
}

TEST_F(ScrollerTest, OtherMovementsAreReported) {
  ZovTest::LogCapture log;
  Build({100}, Widgets::ScrollView::Movement::Unrestricted);
  EXPECT_TRUE(log.Has("UiScroller does not support <Unrestricted> or <Custom> movement yet."));
  EXPECT_TRUE(log.Has("UiScroller: check the movement setting of the scroll view"));
  // The position is read at every frame: the setting is named once, not each time.
  StepFrames(5);
  scroller->ScrollPosition(30);
  scroller->UpdateScroll(true);
  const auto texts = log.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "UiScroller: check the movement setting of the scroll view"), 1);
}

// A refresh keeps the rows that stay in view as their fill left them (the
// same view, nothing set back); a row that comes into view, or changes kind,
// is handed out as made.
TEST_F(ScrollerTest, ARefreshLeavesTheRowsThatStayInViewUntouched) {
  Build({100, 100, 100, 100, 100, 100, 100, 100});
  auto Mark = [this](int i) { return scroller->GetActivatedItem(i)->transform()->Find("Mark")->sceneObject(); };
  ASSERT_EQ(Window(), std::make_pair(0, 4));
  for (int i = 0; i <= 4; ++i) Mark(i)->SetActive(false);  // the fill hides the mark
  const auto kept = scroller->GetActivatedItem(1);
  scroller->sizes[2] = 50;
  scroller->Refresh();
  EXPECT_EQ(scroller->GetActivatedItem(1), kept);
  EXPECT_FALSE(Mark(1)->activeSelf()) << "a row kept in view is not handed out again";
  EXPECT_FALSE(Mark(3)->activeSelf());
  EXPECT_TRUE(Mark(2)->activeSelf()) << "a row of a new kind comes as made";

  scroller->ScrollPosition(350);
  StepFrame();
  EXPECT_EQ(Window(), std::make_pair(3, 7));
  EXPECT_FALSE(Mark(3)->activeSelf());
  EXPECT_TRUE(Mark(6)->activeSelf()) << "a pooled view handed out again is set back";
  EXPECT_TRUE(Mark(7)->activeSelf());
}

TEST_F(ScrollerTest, TheSamplePageFillsItsListASecondAfterItStarts) {
  Engine::Random::InitState(7);
  auto o = SceneObject::Create("Sample");
  auto p = o->AddComponent<Widgets::Panel>();
  p->clipping = Widgets::Clipping::SoftClip;
  p->baseClipRegion({0, 0, 300, 400});
  o->AddComponent<Widgets::ScrollView>()->movement = Widgets::ScrollView::Movement::Vertical;
  auto list = o->AddComponent<Sample::UiTestScroller>();
  list->Item1Template = SceneObject::Create("Item1")->AddComponent<Sample::UiTestScrollerItem1>();
  list->Item2Template = SceneObject::Create("Item2")->AddComponent<Sample::UiTestScrollerItem2>();
  auto page = SceneObject::Create("Page")->AddComponent<Sample::UiTestScrollerPage>();
  page->Scroller = list;
  page->TestItemCount = 20;
  RunFor(0.9);
  EXPECT_TRUE(list->itemDatas().empty());
  RunFor(0.2);
  ASSERT_EQ(list->itemDatas().size(), 20u);
  int total = 0;
  for (auto& d : list->itemDatas()) total += d->Size();
  EXPECT_EQ(list->ScrollRect->height(), total);
  EXPECT_EQ(list->visibleStartItemIndex(), 0);
}

}  // namespace

// The recycling list: its record window (line starts, endless wrapping,
// lists that fit), a thousand records dragged through ten views and back
// with every visible cell showing its own record, and a selection held by
// record across recycling.
#include "ui/kit/x/xui_reuse_list_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/ui/ui_opening.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/sprite.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::RefTo;
using Engine::TemplateBuilder;

struct Rec {
  int n;
};
using RecPtr = std::shared_ptr<Rec>;

// Like a screen's row whose setter stops at a missing table row: a record
// numbered by 3 shows its picture on the view's mark, any other writes
// nothing (14 views: each view meets both kinds as it moves on).
class RecItem : public XUIReuseListViewItem<RecPtr> {
 public:
  RecItem() = default;
  RecItem(const RecItem&) = default;
  void Init(RecPtr record) override {
    XUIReuseListViewItem<RecPtr>::Init(record);
    if (!record || record->n % 3 != 0) return;
    auto mark = transform()->Find("Mark");
    if (!mark) return;
    mark->sceneObject()->SetActive(true);
    mark->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName = "record " + std::to_string(record->n);
  }
};
class RecList : public XUIReuseListView<RecPtr> {
 public:
  RecList() = default;
  RecList(const RecList&) = default;
};

const bool kTypes = [] {
  Engine::TemplateTypes::Register<RecItem>("TestRecItem").Inherits<XUIReuseListViewItemBase>();
  Engine::TemplateTypes::Register<RecList>("TestRecList").Inherits<XUIReuseListViewBase>();
  return true;
}();

std::vector<RecPtr> Records(int count) {
  std::vector<RecPtr> out;
  for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Rec>(Rec{i}));
  return out;
}

std::vector<int> Numbers(const std::vector<RecPtr>& list) {
  std::vector<int> out;
  for (const auto& r : list) out.push_back(r ? r->n : -1);
  return out;
}

TEST(XUIListViewDataListTest, TheWindowStartsAtLinesWrapsWhenEndlessAndStaysWhenAllFit) {
  {  // three columns: a window asked at record 7 starts at its line, 6
    XUIListViewDataList<RecPtr> list;
    list.AddRange(Records(20));
    list.Init(6, false);
    EXPECT_EQ(Numbers(list.GetList(7, 3)), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Numbers(list.GetNext(2)), (std::vector<int>{12, 13}));
    EXPECT_EQ(list.index_first(), 8);
    EXPECT_EQ(Numbers(list.GetPrev(3)), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(list.index_last(), 10);
    list.GetList(18, 1);  // the end clamps the window
    EXPECT_EQ(list.index_last(), 19);
    EXPECT_TRUE(list.IsLast());
    EXPECT_FALSE(list.IsFirst());
  }
  {  // endless: five records, three views, from record 4
    XUIListViewDataList<RecPtr> list;
    list.AddRange(Records(5));
    list.Init(3, true);
    EXPECT_EQ(Numbers(list.GetList(4, 1)), (std::vector<int>{4, 0, 1}));
    EXPECT_EQ(Numbers(list.GetNext(2)), (std::vector<int>{2, 3}));
    EXPECT_EQ(list.index_first(), 1);
    EXPECT_EQ(Numbers(list.GetPrev(3)), (std::vector<int>{0, 4, 3}));
    EXPECT_FALSE(list.IsFirst());
    EXPECT_FALSE(list.IsLast());
  }
  {  // all records fit the window: nothing ever moves
    XUIListViewDataList<RecPtr> list;
    list.AddRange(Records(4));
    list.Init(6, false);
    EXPECT_EQ(list.index_last(), 3);
    EXPECT_TRUE(list.GetNext(2).empty());
    EXPECT_TRUE(list.GetPrev(2).empty());
    EXPECT_TRUE(list.IsFirst());
    EXPECT_TRUE(list.IsLast());
  }
  {  // records by reference; empties are ignored
    XUIListViewDataList<RecPtr> list;
    const auto recs = Records(3);
    list.AddRange(recs);
    list.Add(nullptr);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetDataIndex(recs[2]), 2);
    const auto lookalike = std::make_shared<Rec>(Rec{2});
    EXPECT_EQ(list.GetDataIndex(lookalike), 0);
    EXPECT_FALSE(list.FindData(lookalike));
    EXPECT_EQ(list.FindData(recs[1]), recs[1]);
    EXPECT_FALSE(list.GetData(3));
    list.ClearAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.GetList(0, 1).empty());
  }
}

// A vertical list 400 x 300 of 400 x 50 cells with fourteen views: the
// strip (700) covers the view and the view length the list looks ahead.
// Record r sits at y = 125 - 50 r.
class XUIReuseListViewTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    auto t = TemplateBuilder("List")
                 .Add<RecList>({{"scroll_view", RefTo<Widgets::ScrollView>("View")},
                                {"_sample", RefTo<RecItem>("Sample")},
                                {"item_size", Engine::Vector2{400, 50}},
                                {"max_item_count", 14}})
                 .Child(TemplateBuilder("View")
                            .Add<Widgets::Panel>({{"clipping", Widgets::Clipping::SoftClip},
                                                  {"clipSoftness", Engine::Vector2{0, 0}},
                                                  {"baseClipRegion", Engine::Vector4{0, 0, 400, 300}}})
                            .Add<Widgets::ScrollView>({{"movement", Widgets::ScrollView::Movement::Vertical},
                                                       {"restrictWithinPanel", false}}))
                 .Child(TemplateBuilder("Sample")
                            .Active(false)
                            .Add<Widgets::Sprite>({{"width", 400}, {"height", 50}})
                            .Add<RecItem>({{"_owner", RefTo<RecList>("")},
                                           {"overlay_select", RefTo<XUIComponent>("Sample/Overlay")}})
                            .Child(TemplateBuilder("Overlay").Active(false).Add<XUIComponent>())
                            .Child(TemplateBuilder("Mark").Active(false).Add<Widgets::Sprite>(
                                {{"spriteName", std::string("blank")}})))
                 .Make();
    templ = t;
    root = t->Instantiate();
    list = root->GetComponent<RecList>();
    list->onSelect.AddListener([this] { ++events; });
    list->Init();
    recs = Records(1000);
    list->AddDataList(recs);
    list->Refresh();
  }
  float ViewY() const { return list->scroll_view->transform()->localPosition().y; }
  // Drags the content by dy per frame for `frames` frames.
  void Drag(float dy, int frames) {
    list->scroll_view->onDragStarted.Invoke();
    for (int i = 0; i < frames; ++i) {
      list->scroll_view->MoveRelative({0, dy, 0});
      StepFrame();
    }
    list->scroll_view->onStoppedMoving.Invoke();
  }
  // Every shown view sits where its record belongs, and every record whose
  // cell reaches into the view has a shown view.
  void ExpectCellsShowTheirRecords() {
    std::set<int> shown;
    for (const auto& view : list->item_list) {
      if (!view->sceneObject()->activeSelf()) continue;
      const int n = static_cast<RecItem*>(view.Get())->Data()->n;
      EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 125.f - 50.f * n) << "record " << n;
      shown.insert(n);
    }
    const float y = ViewY();
    for (int r = 0; r < 1000; ++r) {
      const float centre = 125.f - 50.f * r + y;
      if (centre - 25 < 150 && centre + 25 > -150) {
        EXPECT_TRUE(shown.count(r)) << "record " << r << " at " << centre;
      }
    }
  }
  RecItem* ViewOf(int n) const { return static_cast<RecItem*>(list->FindItem(recs[static_cast<size_t>(n)]).Get()); }
  static bool Overlay(RecItem* item) { return item->overlay_select->sceneObject()->activeSelf(); }

  std::shared_ptr<Engine::Template> templ;
  Ref<Engine::SceneObject> root;
  Ref<RecList> list;
  std::vector<RecPtr> recs;
  int events = 0;
};

TEST_F(XUIReuseListViewTest, AThousandRecordsAreDraggedThroughFourteenViewsAndBack) {
  ASSERT_EQ(list->item_list.size(), 14u);
  ExpectCellsShowTheirRecords();
  Drag(30, 1000);  // 30000 down the list
  ExpectCellsShowTheirRecords();
  EXPECT_GE(list->data_list.index_first(), 590);
  Drag(-45, 400);  // back up 18000
  ExpectCellsShowTheirRecords();
  Drag(45, 900);  // past the end: the last records stay bound
  EXPECT_TRUE(list->data_list.IsLast());
  EXPECT_EQ(ViewOf(999) != nullptr, true);
  EXPECT_EQ(list->item_list.size(), 14u);
  // Not following while no drag runs.
  list->scroll_view->MoveRelative({0, -30000, 0});
  StepFrames(3);
  EXPECT_TRUE(list->data_list.IsLast());
}

TEST_F(XUIReuseListViewTest, TheSelectionIsHeldByRecordAcrossRecycling) {
  ViewOf(2)->OnClick();
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Overlay(ViewOf(2)));
  ViewOf(3)->OnClick();  // single selection: 2 gives way
  EXPECT_FALSE(Overlay(ViewOf(2)));
  EXPECT_EQ(Numbers(list->GetSelectList()), std::vector<int>{3});
  EXPECT_EQ(events, 2);

  Drag(30, 40);  // record 3's view is reused for a later record ...
  EXPECT_FALSE(ViewOf(3));
  for (const auto& view : list->item_list) EXPECT_FALSE(Overlay(static_cast<RecItem*>(view.Get())));
  Drag(-30, 40);  // ... and record 3 comes back selected on whatever view shows it
  ASSERT_TRUE(ViewOf(3));
  EXPECT_TRUE(Overlay(ViewOf(3)));

  ViewOf(3)->OnClick();  // unselecting runs no event
  EXPECT_TRUE(list->GetSelectList().empty());
  EXPECT_EQ(events, 2);

  ViewOf(4)->OnClick();
  list->Refresh();  // the selection goes; the overlay shown while re-binding stays
  EXPECT_TRUE(list->GetSelectList().empty());
  EXPECT_TRUE(Overlay(ViewOf(4)));
}

// A view moved on to another record shows only what that record sets: one
// whose setter writes nothing shows the mark as the view was made, not the
// picture of the record the view showed before; and what was sent for the
// record it showed before no longer counts.
TEST_F(XUIReuseListViewTest, AViewBoundToAnotherRecordKeepsNothingOfItsLastRecord) {
  auto Mark = [](const Ref<XUIReuseListViewItemBase>& view) {
    auto mark = view->transform()->Find("Mark");
    return mark->sceneObject()->activeSelf() ? mark->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName
                                             : std::string("hidden");
  };
  RecItem* zero = ViewOf(0);
  ASSERT_TRUE(zero);
  ASSERT_EQ(Mark(Ref<XUIReuseListViewItemBase>(zero)), "record 0");
  const auto forRecordZero = Vantel::Framework::UI::Opening::Of(*zero);
  ASSERT_TRUE(forRecordZero.IsCurrent());

  Drag(30, 200);  // every view has moved on, most of them more than once
  StepFrame();
  EXPECT_FALSE(forRecordZero.IsCurrent()) << "the view shows another record now";
  int unmarked = 0;
  for (const auto& view : list->item_list) {
    if (!view->sceneObject()->activeSelf()) continue;
    const int n = static_cast<RecItem*>(view.Get())->Data()->n;
    SCOPED_TRACE(n);
    EXPECT_EQ(Mark(view), n % 3 == 0 ? "record " + std::to_string(n) : std::string("hidden"));
    if (n % 3 != 0) ++unmarked;
    EXPECT_TRUE(Vantel::Framework::UI::Opening::Of(*view.Get()).IsCurrent());
  }
  EXPECT_GT(unmarked, 0);

  // Filled again with fewer records: only those show, as made for them.
  list->Init();
  list->AddDataList(Records(3));
  list->Refresh();
  std::vector<std::string> marks;
  for (const auto& view : list->item_list) {
    if (view->sceneObject()->activeSelf()) marks.push_back(Mark(view));
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"record 0", "hidden", "hidden"}));
}

TEST_F(XUIReuseListViewTest, ScrollingToARecordSpringsOnlyToOneThatIsShown) {
  list->SetScrollPosition(50, true);  // outside the window: nothing
  EXPECT_FALSE(list->scroll_view->sceneObject()->GetComponent<Widgets::SpringPanel>());
  EXPECT_FALSE(list->is_move);
  list->SetScrollPosition(6, true);
  EXPECT_TRUE(list->is_move);
  EXPECT_EQ(Numbers(list->GetSelectList()), std::vector<int>{6});
  auto spring = list->scroll_view->sceneObject()->GetComponent<Widgets::SpringPanel>();
  ASSERT_TRUE(spring);
  EXPECT_FLOAT_EQ(spring->target.y, -(125.f - 300.f));
  EXPECT_FLOAT_EQ(spring->target.x, 0.f);
}

}  // namespace

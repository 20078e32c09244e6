// The X table view built from a template: rows of different heights stacked
// by the toolkit's table, a thousand of them recycled through the pool,
// re-stacking that keeps the scroll position, the empty notice and ClearAll.
#include "ui/kit/x/xui_table_view.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::RefTo;
using Engine::TemplateBuilder;

// Fills a table view with rows of chosen heights and checks their stacking, the scroll position
// and the reuse of removed rows. Rows come from NewItem, are stacked by Refresh or Reposition, and
// on removal run OnRemove and wait in dirty_list to be handed out again. OnRemove has no access to
// the fixture, so the rows report through this global pointer, which is set only while a test
// runs.
std::vector<int>* gRemoved = nullptr;

// A row that can be told apart by number and resized by its sprite. The number belongs to the test
// and survives recycling, so whoever takes a row must set it again.
class TallRow : public XUITableViewItem {
 public:
  TallRow() = default;
  TallRow(const TallRow&) = default;
  int number = 0;
  void OnRemove() override {
    if (gRemoved) gRemoved->push_back(number);
  }
  void Height(int h) { sceneObject()->GetComponent<Widgets::Sprite>()->height(h); }
};

// The initializer runs before main starts the tests, so the type is registered by the time SetUp
// builds a template that names it.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<TallRow>("TestTallRow").Inherits<XUITableViewItem>();
  return true;
}();

class XUITableViewTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    gRemoved = &removedLog;
    auto t = TemplateBuilder("Table")
                 .Add<XUITableView>({{"scroll_view", RefTo<Widgets::ScrollView>("View")},
                                     {"scroll_table", RefTo<Widgets::Table>("View/Rows")},
                                     {"sample", RefTo<TallRow>("Sample")},
                                     {"empty_notice", RefTo<XUIComponent>("Empty")}})
                 .Child(TemplateBuilder("View")
                            .Add<Widgets::Panel>({{"clipping", Widgets::Clipping::SoftClip},
                                                  {"clipSoftness", Engine::Vector2{0, 0}},
                                                  {"baseClipRegion", Engine::Vector4{0, -150, 400, 300}}})
                            .Add<Widgets::ScrollView>({{"movement", Widgets::ScrollView::Movement::Vertical}})
                            .Child(TemplateBuilder("Rows").Add<Widgets::Table>({{"columns", 1}})))
                 .Child(TemplateBuilder("Sample")
                            .Active(false)
                            .Add<Widgets::Sprite>({{"width", 400}, {"height", 40}, {"pivot", Widgets::Pivot::Top}})
                            .Add<TallRow>({{"owner", RefTo<XUITableView>("")}}))
                 .Child(TemplateBuilder("Empty").Add<XUIComponent>())
                 .Make();
    templ = t;
    root = t->Instantiate();
    table = root->GetComponent<XUITableView>();
  }
  void TearDown() override {
    // The log is a member of this test object; a row removed after the test would otherwise write
    // through a dangling pointer.
    gRemoved = nullptr;
    LoopFixture::TearDown();
  }
  Ref<TallRow> Add(int number, int height) {
    Ref<XUITableViewItem> item = table->NewItem();
    // The cast holds because the table copies its rows from the sample, which is a TallRow. The
    // new height moves no other row until the table is stacked again.
    auto* row = static_cast<TallRow*>(item.Get());
    row->number = number;
    row->Height(height);
    return Ref<TallRow>(row);
  }
  float Top(int i) const { return table->GetItem(i)->transform()->localPosition().y; }
  float ViewY() const { return table->scroll_view->transform()->localPosition().y; }

  std::shared_ptr<Engine::Template> templ;
  Ref<Engine::SceneObject> root;
  Ref<XUITableView> table;
  std::vector<int> removedLog;
};

TEST_F(XUITableViewTest, AThousandRowsOfTwoHeightsAreStackedScrolledAndRecycled) {
  for (int i = 0; i < 1000; ++i) Add(i, i % 2 ? 80 : 40);
  table->Refresh();
  EXPECT_FLOAT_EQ(Top(1) - Top(0), -40.f);
  EXPECT_FLOAT_EQ(Top(2) - Top(1), -80.f);
  // Above row 999 lie the 500 even rows of 40 and the 499 odd rows from 1 to 997 of 80: 20000 +
  // 39920 = 59920. The sprites are pivoted at the top, so a row's y is its top edge.
  EXPECT_FLOAT_EQ(Top(999) - Top(0), -(500.f * 40 + 499.f * 80));
  EXPECT_EQ(table->FindItem(std::any(table->GetItem(7))).Get(), table->GetItem(7).Get());

  table->scroll_view->MoveRelative({0, 30000, 0});
  EXPECT_FLOAT_EQ(ViewY(), 30000.f);

  // Remembers the first thousand rows by address, so that the second thousand can be shown to be
  // the same objects.
  std::set<const XUITableViewItem*> objects;
  for (const auto& row : table->ItemList()) objects.insert(row.Get());
  table->RemoveAll();
  std::vector<int> inOrder(1000);
  for (int i = 0; i < 1000; ++i) inOrder[static_cast<size_t>(i)] = i;
  EXPECT_EQ(removedLog, inOrder);  // once each, in list order

  Ref<XUITableViewItem> first = table->dirty_list.front();
  // Spoils the pooled row that is handed out next, so the scale of 1 checked below can only come
  // from the reset on reuse.
  first->transform()->localScale({3, 3, 3});
  for (int i = 0; i < 1000; ++i) Add(i, 40);
  EXPECT_EQ(table->GetItem(0).Get(), first.Get());
  EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(first->transform()->localScale(), Engine::Vector3(1, 1, 1));
  for (const auto& row : table->ItemList()) EXPECT_TRUE(objects.count(row.Get())) << "no new copy";
  EXPECT_TRUE(table->dirty_list.empty());
}

TEST_F(XUITableViewTest, RepositionKeepsTheScrollPositionAndRefreshGoesBackToTheStart) {
  for (int i = 0; i < 20; ++i) Add(i, 40);
  table->Refresh();
  const float rest = ViewY();
  // Twenty rows of 40 make 800 in a view 300 high, so a scroll of 200 stays inside the content
  // before and after row 2 grows.
  table->scroll_view->MoveRelative({0, 200, 0});
  static_cast<TallRow*>(table->GetItem(2).Get())->Height(120);  // row 2 unfolds
  table->Reposition();
  EXPECT_FLOAT_EQ(ViewY(), rest + 200.f);
  EXPECT_FLOAT_EQ(Top(3) - Top(2), -120.f);
  table->Refresh();
  EXPECT_FLOAT_EQ(ViewY(), rest);
}

TEST_F(XUITableViewTest, TheEmptyNoticeAndClearingWithoutGivingBack) {
  table->Refresh();
  EXPECT_TRUE(table->empty_notice->sceneObject()->activeSelf());
  Add(1, 40);
  Add(2, 40);
  table->Refresh();
  EXPECT_FALSE(table->empty_notice->sceneObject()->activeSelf());
  table->RemoveItem(table->GetItem(0));
  EXPECT_EQ(removedLog, std::vector<int>{1});
  // The second row has moved up to index 0, and asking for the index now past the end gives an
  // empty reference.
  EXPECT_EQ(table->GetItemIndex(table->GetItem(0)), 0);
  EXPECT_FALSE(table->GetItem(1));

  // At this point one row is in the list and one in the pool, so the clearing has to empty both.
  // The frame that follows lets the destroyed objects leave their parents before the children are
  // counted.
  table->ClearAll();
  EXPECT_EQ(removedLog, std::vector<int>{1});  // no OnRemove
  StepFrame();
  EXPECT_EQ(table->scroll_table->transform()->childCount(), 0);
  EXPECT_EQ(table->removed->childCount(), 0);
  EXPECT_TRUE(table->ItemList().empty());
  EXPECT_TRUE(table->dirty_list.empty());
  // With neither a pooled row nor a template there is nothing to give.
  table->sample = {};
  EXPECT_FALSE(table->NewItem());
}

}  // namespace

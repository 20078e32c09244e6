// The X list view built from a template: its rows come from the template's
// sample (whose owner is the list), the selection rules of the plain and the
// always-select list, the pool that recycles a thousand rows, the empty
// notice and scrolling to a row.
#include "ui/kit/x/xui_list_view.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::RefTo;
using Engine::RefToObject;
using Engine::TemplateBuilder;

// A row that stands for a number and counts how often it was given back.
class NumberRow : public XUIListViewItem {
 public:
  NumberRow() = default;
  NumberRow(const NumberRow&) = default;
  int number = 0;
  int closed = 0;
  bool IsEqual(const std::any& other) const override {
    const int* n = std::any_cast<int>(&other);
    return n ? *n == number : XUIListViewItem::IsEqual(other);
  }
  void OnClose() override { ++closed; }
};

// Receives the list's wired select event.
class SelectProbe : public Engine::Component {
 public:
  SelectProbe() = default;
  SelectProbe(const SelectProbe&) = default;
  void Selected() { ++calls; }
  int calls = 0;
};

const bool kTypes = [] {
  Engine::TemplateTypes::Register<NumberRow>("TestNumberRow").Inherits<XUIListViewItem>();
  Engine::TemplateTypes::Register<SelectProbe>("TestSelectProbe");
  Engine::Messages::Register<SelectProbe>("Selected", &SelectProbe::Selected);
  return true;
}();

class XUIListViewTest : public ZovTest::LoopFixture {
 protected:
  // A vertical list 300 high, rows 50 high; one row placed under the grid
  // in the template already.
  template <class List>
  void Make(bool single = true) {
    auto row = [](const char* name, const std::string& path, bool active) {
      return TemplateBuilder(name)
          .Active(active)
          .Add<Widgets::Sprite>({{"width", 400}, {"height", 50}})
          .Add<NumberRow>({{"owner", RefTo<List>("")}, {"overlay_select", RefTo<XUIComponent>(path + "/Overlay")}})
          .Child(TemplateBuilder("Overlay").Active(false).Add<XUIComponent>());
    };
    auto t = TemplateBuilder("List")
                 .Add<List>({{"scroll_view", RefTo<Widgets::ScrollView>("View")},
                             {"scroll_grid", RefTo<Widgets::Grid>("View/Grid")},
                             {"sample", RefTo<NumberRow>("Sample")},
                             {"empty_notice", RefTo<XUIComponent>("Empty")},
                             {"one_item_selectable", single},
                             {"onSelect.targets", std::vector<Engine::TemplateRef>{RefToObject("Probe")}},
                             {"onSelect.messages", std::vector<std::string>{"Selected"}}})
                 .Child(TemplateBuilder("View")
                            .Add<Widgets::Panel>({{"clipping", Widgets::Clipping::SoftClip},
                                                  {"clipSoftness", Engine::Vector2{0, 0}},
                                                  {"baseClipRegion", Engine::Vector4{0, -150, 400, 300}}})
                            .Add<Widgets::ScrollView>({{"movement", Widgets::ScrollView::Movement::Vertical}})
                            .Child(TemplateBuilder("Grid")
                                       .Add<Widgets::Grid>({{"arrangement", Widgets::Grid::Arrangement::Vertical},
                                                            {"cellHeight", 50.0f},
                                                            {"cellWidth", 400.0f}})
                                       .Child(row("Placed", "View/Grid/Placed", true))))
                 .Child(row("Sample", "Sample", false))
                 .Child(TemplateBuilder("Empty").Add<XUIComponent>())
                 .Child(TemplateBuilder("Probe").Add<SelectProbe>())
                 .Make();
    templ = t;
    root = t->Instantiate();
    list = root->GetComponent<XUIListView>();
    probe = root->transform()->Find("Probe")->sceneObject()->GetComponent<SelectProbe>();
    list->onSelect.AddListener([this] { ++events; });
  }
  Ref<NumberRow> Row(int i) const { return Ref<NumberRow>(static_cast<NumberRow*>(list->GetItem(i).Get())); }
  Ref<NumberRow> Add(int number) {
    Ref<XUIListViewItem> item = list->NewItem();
    auto* row = static_cast<NumberRow*>(item.Get());
    row->number = number;
    return Ref<NumberRow>(row);
  }
  static bool Overlay(const Ref<NumberRow>& r) { return r->overlay_select->sceneObject()->activeSelf(); }
  std::vector<int> Selected() const {
    std::vector<int> out;
    for (const auto& s : list->GetSelectlist()) out.push_back(static_cast<NumberRow*>(s.Get())->number);
    return out;
  }

  std::shared_ptr<Engine::Template> templ;
  Ref<Engine::SceneObject> root;
  Ref<XUIListView> list;
  Ref<SelectProbe> probe;
  int events = 0;
};

TEST_F(XUIListViewTest, ClicksFollowTheSelectionRulesOfEachList) {
  struct Case {
    const char* name;
    bool always, single;
    std::vector<int> clicks;  // row numbers clicked in turn
    std::vector<std::vector<int>> selected;
    std::vector<int> events;  // the select event's running count
  } cases[] = {
      {"single: a second row replaces, a second click clears", false, true, {1, 2, 2}, {{1}, {2}, {}}, {1, 2, 3}},
      {"multiple: each row toggles on its own", false, false, {1, 2, 1}, {{1}, {1, 2}, {2}}, {1, 2, 3}},
      {"always: the last selection stays, silently", true, true, {1, 1, 2}, {{1}, {1}, {2}}, {1, 1, 2}},
      {"always, multiple: one of two may go", true, false, {1, 2, 1, 2}, {{1}, {1, 2}, {2}, {2}}, {1, 2, 3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.always)
      Make<XUIListViewAlwaysSelect>(c.single);
    else
      Make<XUIListView>(c.single);
    Row(0)->number = 0;
    Add(1);
    Add(2);
    list->Refresh();
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      Row(c.clicks[i])->OnClick();
      EXPECT_EQ(Selected(), c.selected[i]) << "click " << i;
      EXPECT_EQ(events, c.events[i]) << "click " << i;
      EXPECT_EQ(probe->calls, c.events[i]) << "the wired call";
      for (int r = 0; r < 3; ++r) {
        const bool on = std::find(c.selected[i].begin(), c.selected[i].end(), r) != c.selected[i].end();
        EXPECT_EQ(Overlay(Row(r)), on) << "row " << r;
      }
    }
    // The oldest selection still held is the current one.
    EXPECT_EQ(list->GetSelectCurrentIndex(), c.selected.back().empty() ? -1 : c.selected.back().front());
    Engine::Destroy(root);
    events = 0;
  }
}

// A forced selection (a screen marking rows from code) adds the row and keeps
// what was selected, in single selection too, and always raises the event,
// also where a click on the only selected row of the always-select list
// would do nothing.
TEST_F(XUIListViewTest, AForcedSelectionAddsTheRowKeepsTheOthersAndRaisesTheEvent) {
  for (bool always : {false, true}) {
    SCOPED_TRACE(always ? "always-select" : "plain");
    if (always)
      Make<XUIListViewAlwaysSelect>(true);
    else
      Make<XUIListView>(true);
    Row(0)->number = 0;
    Add(1);
    Add(2);
    list->Refresh();
    Row(1)->OnClick();
    list->SetScrollPosition(2, true, true);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Overlay(Row(1)));
    EXPECT_TRUE(Overlay(Row(2)));
    EXPECT_EQ(events, 2);
    list->SetScrollPosition(2, true, true);  // already selected: stays, listed once
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(events, 3);
    list->Refresh();
    list->SetScrollPosition(1, true, true);
    list->SetScrollPosition(1, true, true);  // the only selected row, forced again
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(events, 5);
    EXPECT_EQ(probe->calls, 5);
    Engine::Destroy(root);
    events = 0;
  }
}

TEST_F(XUIListViewTest, AThousandRowsAreScrolledAndRecycledThroughThePool) {
  Make<XUIListView>();
  ASSERT_EQ(list->GetItemCount(), 1);  // the row placed under the grid was adopted
  list->RemoveAll();
  for (int i = 0; i < 1000; ++i) Add(i);
  list->Refresh();
  StepFrame();
  EXPECT_FLOAT_EQ(Row(999)->transform()->localPosition().y, -50.f * 999);
  EXPECT_EQ(list->FindItem(std::any(640)).Get(), Row(640).Get());
  EXPECT_FALSE(list->FindItem(std::any(1000)));
  // A row found by its own class's reference, through the base's rule.
  const Ref<NumberRow> row = Row(640);
  EXPECT_TRUE(row->XUIListViewItem::IsEqual(std::any(static_cast<XUIListViewItem*>(row.Get()))));
  EXPECT_TRUE(row->XUIListViewItem::IsEqual(std::any(Ref<XUIListViewItem>(row.Get()))));
  EXPECT_FALSE(Row(641)->XUIListViewItem::IsEqual(std::any(static_cast<XUIListViewItem*>(row.Get()))));

  list->SetScrollPosition(500, true, false);
  EXPECT_EQ(Selected(), std::vector<int>{500});
  auto spring = list->scroll_view->sceneObject()->GetComponent<Widgets::SpringPanel>();
  ASSERT_TRUE(spring);
  EXPECT_FLOAT_EQ(spring->target.y, 50.f * 500);
  StepFrames(60);
  EXPECT_NEAR(list->scroll_view->transform()->localPosition().y, 25000.f, 1.f);

  std::set<const XUIListViewItem*> objects;
  std::map<const XUIListViewItem*, int> closedBefore;
  for (const auto& item : list->ItemList()) {
    objects.insert(item.Get());
    closedBefore[item.Get()] = static_cast<NumberRow*>(item.Get())->closed;
  }
  const XUIListViewItem* selectedRow = list->GetSelectCurrent().Get();
  list->RemoveAll();
  EXPECT_EQ(list->GetItemCount(), 0);
  ASSERT_EQ(list->dirty_list.size(), 1000u);
  for (const auto& item : list->dirty_list) {
    EXPECT_EQ(static_cast<NumberRow*>(item.Get())->closed, closedBefore[item.Get()] + 1);
    EXPECT_FALSE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent()->sceneObject()->name(), "removed");
  }
  EXPECT_FALSE(list->removed->sceneObject()->activeSelf()) << "the holder of parked rows shows nothing";
  // A pooled row something switched on again is left where it is.
  Ref<XUIListViewItem> meddled = list->dirty_list[0];
  meddled->sceneObject()->SetActive(true);
  Ref<XUIListViewItem> first = list->dirty_list[1];
  first->transform()->localPosition({5, 5, 5});
  first->transform()->localScale({2, 2, 2});
  for (int i = 0; i < 999; ++i) Add(i);
  EXPECT_EQ(list->GetItem(0).Get(), first.Get());
  EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(first->transform()->localScale(), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(first->transform()->parent().Get(), list->scroll_grid->transform().Get());
  for (const auto& item : list->ItemList()) {
    EXPECT_TRUE(objects.count(item.Get())) << "no new copy while the pool has rows";
    EXPECT_NE(item.Get(), meddled.Get());
  }
  // A removed row stays selected until the selection changes: Refresh drops it.
  ASSERT_EQ(list->GetSelectlist().size(), 1u);
  EXPECT_EQ(list->GetSelectCurrent().Get(), selectedRow);
  list->Refresh();
  EXPECT_TRUE(Selected().empty());

  list->ClearAll();
  StepFrame();
  EXPECT_EQ(list->scroll_grid->transform()->childCount(), 0);
  EXPECT_EQ(list->removed->childCount(), 0);
  list->Init();
  EXPECT_EQ(list->GetItemCount(), 0);
}

// A pooled row handed out again shows what it showed when first handed out:
// a fill that writes nothing into it (its entry has no table row) leaves
// nothing of the last entry.
TEST_F(XUIListViewTest, ARowHandedOutAgainShowsNothingOfItsLastEntry) {
  Make<XUIListView>();
  list->RemoveAll();
  auto first = Add(1);
  first->GetComponent<Widgets::Sprite>()->spriteName = "first entry";
  list->RemoveAll();
  auto again = Add(2);
  ASSERT_EQ(again, first) << "the pooled row is handed out again";
  EXPECT_EQ(again->GetComponent<Widgets::Sprite>()->spriteName, "");
}

TEST_F(XUIListViewTest, TheEmptyNoticeShowsExactlyWhileTheListIsEmpty) {
  Make<XUIListView>();
  list->RemoveAll();
  list->Refresh();
  EXPECT_TRUE(list->empty_notice->sceneObject()->activeSelf());
  Add(1);
  list->Refresh();
  EXPECT_FALSE(list->empty_notice->sceneObject()->activeSelf());
  // A row that is not in the list is ignored.
  Ref<XUIListViewItem> stray = list->sample;
  list->RemoveItem(stray);
  EXPECT_EQ(list->GetItemCount(), 1);
}

TEST_F(XUIListViewTest, NeighbourSelectionAndScrollingAShortList) {
  Make<XUIListView>();
  Row(0)->number = 0;
  Add(1);
  Add(2);
  list->Refresh();
  list->PrevSelect();  // nothing selected: nothing happens
  EXPECT_TRUE(Selected().empty());
  list->NextSelect();  // nothing selected: the first row
  list->NextSelect();
  EXPECT_EQ(Selected(), std::vector<int>{1});
  list->NextSelect();
  list->NextSelect();  // at the last row: nothing
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_EQ(events, 3);
  list->PrevSelect();
  EXPECT_EQ(Selected(), std::vector<int>{1});
  // Three rows fit in the view: scrolling resets the view, no spring.
  EXPECT_FALSE(list->scroll_view->sceneObject()->GetComponent<Widgets::SpringPanel>());

  list->one_item_selectable = false;
  ZovTest::LogCapture log;
  list->NextSelect();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "only one_item_selectable use");
  EXPECT_EQ(Selected(), std::vector<int>{1});
  list->PrevSelect();  // silent in multiple selection
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace

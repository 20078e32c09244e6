#include "ui/kit/element_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::ScrollView_::ElementScrollView;
using DevKit_::ScrollView_::IScrollViewController;
using DevKit_::ScrollView_::IScrollViewControllerSize;
using DevKit_::ScrollView_::IScrollViewItem;
using DevKit_::ScrollView_::IScrollViewItemSize;
using DevKit_::ScrollView_::ScrollViewData;
using Engine::Input;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using ElementScrollViewLocation = ElementScrollView::Location;

// A row as the screens write them: the row it shows is what the controller
// last wrote into it.
class Row : public IScrollViewItem {
 public:
  Row() = default;
  Row(const Row&) = default;
  int shows = -1;
};

class SizedRow : public IScrollViewItemSize {
 public:
  SizedRow() = default;
  SizedRow(const SizedRow&) = default;
  int size = 80;
  int Size() const override { return size; }
  int shows = -1;
};

// The screen: `rows` templates, one per row; it counts its fills.
class Screen : public IScrollViewControllerSize {
 public:
  std::vector<Ref<IScrollViewItem>> rows;
  std::vector<int> filled;
  std::function<int(int)> sizeOf;
  // What the fill writes besides the row's number (a screen's setter).
  std::function<void(int, const Ref<IScrollViewItem>&)> alsoFill;
  void OnBuildScrollViewData(std::vector<Ref<IScrollViewItem>>& buildMeta) override {
    buildMeta.insert(buildMeta.end(), rows.begin(), rows.end());
  }
  void OnUpdateScrollViewInstance(int index, const Ref<IScrollViewItem>& item) override {
    filled.push_back(index);
    if (auto r = item.As<Row>()) r->shows = index;
    if (auto r = item.As<SizedRow>()) r->shows = index;
    if (alsoFill) alsoFill(index, item);
  }
  int GetItemSize(int index, const Ref<IScrollViewItemSize>& item) override {
    return sizeOf ? sizeOf(index) : item->Size();
  }
};

// The same screen without measuring.
class PlainScreen : public IScrollViewController {
 public:
  explicit PlainScreen(Screen& s) : screen(s) {}
  Screen& screen;
  void OnBuildScrollViewData(std::vector<Ref<IScrollViewItem>>& buildMeta) override {
    screen.OnBuildScrollViewData(buildMeta);
  }
  void OnUpdateScrollViewInstance(int index, const Ref<IScrollViewItem>& item) override {
    screen.OnUpdateScrollViewInstance(index, item);
  }
};

// A list whose scroll view clips `clip` units along its axis (softness 0,
// 1.5 screen pixels a unit), with a row template 100 long and spacing 10.
class ElementScrollViewTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    root = SceneObject::Create("UI Root")->AddComponent<Widgets::UiRoot>();
    root->sceneObject()->layer(5);
    auto camObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "Camera");
    camObject->transform()->localPosition({0, 0, -100});
    auto camera = camObject->AddComponent<Engine::Camera>();
    camera->cullingMask = 1 << 5;
    camera->nearClipPlane = -1000;
    camera->farClipPlane = 1000;
    camObject->AddComponent<Widgets::UiCamera>();
    root->UpdateScale();
    holder = SceneObject::Create("Templates");
    holder->SetActive(false);
  }

  void MakeList(bool horizontal, float clip = 600.0f) {
    auto listObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "List");
    listObject->SetActive(false);  // wired as a template clone: before it wakes
    list = listObject->AddComponent<ElementScrollView>();
    list->_spacing = 10;
    auto view = Widgets::WidgetTools::AddChild(listObject, "View");
    panel = view->AddComponent<Widgets::Panel>();
    panel->clipping = Widgets::Clipping::SoftClip;
    panel->clipSoftness = {0, 0};
    panel->baseClipRegion(horizontal ? Engine::Vector4{0, 0, clip, 400} : Engine::Vector4{0, 0, 600, clip});
    scroll = view->AddComponent<Widgets::ScrollView>();
    scroll->movement = horizontal ? Widgets::ScrollView::Movement::Horizontal : Widgets::ScrollView::Movement::Vertical;
    scroll->momentumAmount = 35;
    // The finger's surface: a collider over the visible region that hands its
    // touches to the scroll view, so rows may come and go under the finger.
    auto touch = Widgets::WidgetTools::AddWidget<Widgets::Widget>(listObject, 1);
    touch->SetDimensions(600, 600);
    touch->sceneObject()->AddComponent<Widgets::BoxCollider>();
    touch->ResizeCollider();
    touch->sceneObject()->AddComponent<Widgets::DragScrollView>()->scrollView = scroll;
    listObject->SetActive(true);
    list->Initialize(&screen);
  }
  Ref<Row> RowTemplate(const std::string& name, int width, int height) {
    auto o = Widgets::WidgetTools::AddChild(holder, name);
    auto w = o->AddComponent<Widgets::Widget>();
    w->SetDimensions(width, height);
    return o->AddComponent<Row>();
  }
  Ref<SizedRow> SizedTemplate(const std::string& name, int size) {
    auto o = Widgets::WidgetTools::AddChild(holder, name);
    auto r = o->AddComponent<SizedRow>();
    r->size = size;
    return r;
  }
  void Fill(const Ref<IScrollViewItem>& tmpl, int count) { screen.rows.assign(static_cast<size_t>(count), tmpl); }

  static std::vector<std::pair<int, int>> Bounds(const ElementScrollView& l) {
    std::vector<std::pair<int, int>> out;
    for (const ScrollViewData& d : l.ViewData()) out.emplace_back(d.Top, d.Bottom);
    return out;
  }
  std::set<int> LiveRows() const {
    std::set<int> out;
    for (const auto& item : list->ActivateItems()) out.insert(item.Index);
    return out;
  }
  // Every live row stands at its record's centre and shows its own row.
  void ExpectLiveRowsInPlace() const {
    for (const auto& item : list->ActivateItems()) {
      const ScrollViewData& d = list->ViewData()[static_cast<size_t>(item.Index)];
      const float c = (d.Top + d.Bottom) * 0.5f;
      const Vector3 at = item.Instance->transform()->localPosition();
      EXPECT_FLOAT_EQ(list->IsHorizontal() ? at.x : at.y, c) << "row " << item.Index;
      EXPECT_TRUE(item.Instance->sceneObject()->activeSelf());
      EXPECT_EQ(item.Instance.As<Row>()->shows, item.Index);
    }
  }
  int Instances() const { return static_cast<int>(panel->transform()->childCount()); }
  float ContentY() const { return panel->transform()->localPosition().y; }
  static Vector2 At(float x, float y) { return {960 + x * 1.5f, 540 + y * 1.5f}; }
  // A finger drag on the list, one move a frame, then the release.
  void DragY(float fromY, const std::vector<float>& unitsY, const std::function<void()>& eachFrame = {}) {
    const Vector2 from = At(0, fromY);
    Input::BeginTouch(0, from);
    StepFrame();
    Vector2 at = from;
    for (float dy : unitsY) {
      at.y += dy * 1.5f;
      Input::MoveTouch(0, at);
      StepFrame();
      if (eachFrame) eachFrame();
    }
    Input::EndTouch(0, at);
    StepFrame();
  }

  Ref<Widgets::UiRoot> root;
  Ref<SceneObject> holder;
  Ref<ElementScrollView> list;
  Ref<Widgets::Panel> panel;
  Ref<Widgets::ScrollView> scroll;
  Screen screen;
};

TEST_F(ElementScrollViewTest, RecordsAreMeasuredFromTheWidgetTheSizeOrTheController) {
  MakeList(false);
  auto row = RowTemplate("Row", 300, 100);
  Fill(row, 3);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  // A widget row is widget + 2 spacings long (the pool's size holds one).
  EXPECT_EQ(Bounds(*list.Get()), (std::vector<std::pair<int, int>>{{0, -120}, {-121, -241}, {-242, -362}}));
  ASSERT_TRUE(list->GetSceneObjectByIndex(1));
  EXPECT_FLOAT_EQ(list->GetSceneObjectByIndex(1)->transform()->localPosition().y, -181.0f);

  struct Case {
    float position;
    int row;
  };
  for (const Case c : {Case{0, 0}, {-120, 0}, {-121, 1}, {-362, 2}, {-120.5f, -1}, {1, -1}, {-363, -1}}) {
    EXPECT_EQ(list->PositionToIndex(c.position), c.row) << c.position;
  }
}

TEST_F(ElementScrollViewTest, SizedRowsOnAHorizontalListAndMeasuredRows) {
  MakeList(true);
  PlainScreen plain(screen);
  list->SetController(&plain);
  auto sized = SizedTemplate("Sized", 80);
  Fill(sized, 3);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  // A sized row is its size + 1 spacing long.
  EXPECT_EQ(Bounds(*list.Get()), (std::vector<std::pair<int, int>>{{0, 90}, {91, 181}, {182, 272}}));

  // A measuring controller measures sized rows on a live instance.
  list->SetController(&screen);
  screen.sizeOf = [](int index) { return 20 * (index + 1); };
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  EXPECT_EQ(Bounds(*list.Get()), (std::vector<std::pair<int, int>>{{0, 30}, {31, 81}, {82, 152}}));
  EXPECT_EQ(list->Pool("Sized")->FreeCount() + static_cast<int>(list->ActivateItems().size()),
            list->Pool("Sized")->CreatedCount())
      << "a measuring instance goes back to its pool";
}

TEST_F(ElementScrollViewTest, PoolsPreloadEnoughToFillTheClipAndRefuseASecondName) {
  MakeList(false, 1000);
  struct Case {
    int preload;
    int made;
  };
  int n = 0;
  for (const Case c : {Case{3, 3}, {0, 12}, {-1, 12}, {20, 12}}) {
    const std::string name = "Row" + std::to_string(n++);
    list->RegisterTemplate(RowTemplate(name, 300, 90), c.preload);  // 90 + 10 spacing
    EXPECT_EQ(list->Pool(name)->CreatedCount(), c.made) << c.preload;
    EXPECT_EQ(list->Pool(name)->Size, 100);
  }
  auto again = RowTemplate("Row0", 300, 50);
  EXPECT_THROW(list->RegisterTemplate(again, 1), std::invalid_argument);
  EXPECT_EQ(list->Pool("Row0")->Size, 100) << "the first pool stays";
  list->RegisterTemplate(SizedTemplate("Nothing", 0), 5);
  EXPECT_EQ(list->Pool("Nothing")->CreatedCount(), 0) << "a row of no length makes no instances";
}

TEST_F(ElementScrollViewTest, TwoThousandRowsRecycleAFewDozenObjectsWhileDragged) {
  MakeList(false, 600);
  Fill(RowTemplate("Row", 300, 100), 2000);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  ASSERT_EQ(list->ItemCount(), 2000);
  EXPECT_EQ(list->FirstViewIndex(), 0);
  EXPECT_FALSE(list->IsFit());
  ExpectLiveRowsInPlace();
  const size_t firstFills = screen.filled.size();
  EXPECT_EQ(firstFills, list->ActivateItems().size()) << "each new live row is filled once";

  int mostLive = 0;
  int passes = 0;
  auto check = [&] {
    ++passes;
    mostLive = std::max(mostLive, static_cast<int>(list->ActivateItems().size()));
    // The live rows are consecutive and cover the visible region.
    const std::set<int> live = LiveRows();
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(*live.rbegin() - *live.begin() + 1, static_cast<int>(live.size()));
    const auto [front, back] = list->CalculateClipRange();
    EXPECT_GE(list->ViewData()[static_cast<size_t>(*live.begin())].Top, front);
    EXPECT_LE(list->ViewData()[static_cast<size_t>(*live.rbegin())].Bottom, back);
  };
  // Upwards by 3,000 units in strokes of 60 a frame: the content follows the finger.
  std::vector<float> strokes(50, 60.0f);
  DragY(-200, strokes, check);
  RunFor(2.0);
  check();
  EXPECT_GT(list->FirstViewIndex(), 40) << "the drag moved on by some 24 rows and the glide further";
  ExpectLiveRowsInPlace();
  EXPECT_LE(mostLive, 9);
  EXPECT_LE(Instances(), 10) << "a handful of objects for 2,000 rows";
  // Kept rows are not filled again: fills follow the rows that came into view.
  std::set<int> distinct(screen.filled.begin(), screen.filled.end());
  EXPECT_EQ(distinct.size(), screen.filled.size());

  // A few units within the same rows change neither the range nor the fills.
  const int first = list->FirstViewIndex(), last = list->LastViewIndex();
  const size_t fills = screen.filled.size();
  scroll->MoveRelative({0, 3, 0});
  EXPECT_EQ(list->FirstViewIndex(), first);
  EXPECT_EQ(list->LastViewIndex(), last);
  EXPECT_EQ(screen.filled.size(), fills);
}

TEST_F(ElementScrollViewTest, ToAndFocusPlaceTheContentAndRowsAtTheirLocation) {
  MakeList(false, 600);
  Fill(RowTemplate("Row", 300, 100), 50);  // rows 120 long, 121 apart; the list ends at -6049
  list->BuildAndRefresh(ElementScrollViewLocation::Back);   // before the start: runs once started
  EXPECT_EQ(list->ItemCount(), 0);
  StepFrame();
  EXPECT_EQ(list->ItemCount(), 50);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().second, -6049.0f) << "the last row's bound at the back edge";
  EXPECT_EQ(list->LastViewIndex(), 49);
  EXPECT_TRUE(list->IsBottomPosition());
  ExpectLiveRowsInPlace();

  list->To(ElementScrollViewLocation::Front);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f);
  EXPECT_FALSE(list->IsBottomPosition());

  list->Focus(20, ElementScrollViewLocation::Center);  // row 20: -2420 .. -2540
  const auto [front, back] = list->CalculateClipRange();
  EXPECT_FLOAT_EQ((front + back) * 0.5f, -2480.0f);
  list->Focus(20, ElementScrollViewLocation::Front);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().first, -2420.0f);
  list->Focus(1, ElementScrollViewLocation::Back);  // would show space before row 0: the front instead
  EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f);
  list->Focus(48, ElementScrollViewLocation::Front);  // would pass the end: the back instead
  EXPECT_FLOAT_EQ(list->CalculateClipRange().second, -6049.0f);
  auto target = list->GetSceneObjectByIndex(48)->transform();
  list->Focus(target, ElementScrollViewLocation::Front);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().second, -6049.0f);
  ExpectLiveRowsInPlace();

  // A spring motion gets there over frames.
  list->SmoothFocus(10, ElementScrollViewLocation::Front);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().second, -6049.0f);
  RunFor(3.0);
  EXPECT_NEAR(list->CalculateClipRange().first, -1210.0f, 1.0f);
  ExpectLiveRowsInPlace();

  EXPECT_THROW(list->Focus(50, ElementScrollViewLocation::Front), std::out_of_range);
  EXPECT_THROW(list->Focus(-1, ElementScrollViewLocation::Front), std::out_of_range);
}

// A jump made by code (a new row followed to the back) ends the glide and the
// spring of the player's last flick, which aimed at the content's old ends.
TEST_F(ElementScrollViewTest, AJumpToAnEndEndsTheGlideOfThePlayersLastFlick) {
  MakeList(false, 600);
  Fill(RowTemplate("Row", 300, 100), 50);
  list->BuildAndRefresh(ElementScrollViewLocation::Back);
  StepFrame();
  DragY(-200, std::vector<float>(5, -60.0f));  // a flick towards the front
  ASSERT_TRUE(scroll->isMoving()) << "it glides on";
  list->To(ElementScrollViewLocation::Back);
  const float back = list->CalculateClipRange().second;
  RunFor(2.0);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().second, back);
  EXPECT_TRUE(list->IsBottomPosition());
  EXPECT_FALSE(scroll->isMoving());
}

TEST_F(ElementScrollViewTest, AShortListShowsEveryRowAndAlwaysScrollsToTheFront) {
  MakeList(false, 600);
  Fill(RowTemplate("Row", 300, 100), 3);
  list->BuildAndRefresh(ElementScrollViewLocation::Back);
  StepFrame();
  EXPECT_EQ(LiveRows(), (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(list->IsFit());
  EXPECT_TRUE(list->IsBottomPosition());
  EXPECT_TRUE(list->IsItemRangeShortThanClip());
  EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f) << "Back shows the front of a short list";
  for (auto move : {+[](ElementScrollView& l) { l.To(ElementScrollViewLocation::Back); },
                    +[](ElementScrollView& l) { l.Focus(2, ElementScrollViewLocation::Back); },
                    +[](ElementScrollView& l) { l.Focus(99, ElementScrollViewLocation::Center); }}) {
    move(*list.Get());
    EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f);
  }
  list->SmoothTo(ElementScrollViewLocation::Back);
  RunFor(2.0);
  EXPECT_NEAR(list->CalculateClipRange().first, 0.0f, 0.01f);
}

TEST_F(ElementScrollViewTest, AnEmptyBuildReturnsEveryRowAndReportsTheCount) {
  MakeList(false, 600);
  std::vector<int> counts;
  int edges = 0;
  list->onChangeItemCount.AddListener([&](int n) { counts.push_back(n); });
  list->onTopScroll.AddListener([&] { ++edges; });
  list->onBottomScroll.AddListener([&] { ++edges; });
  Fill(RowTemplate("Row", 300, 100), 3);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  list->BuildAndRefresh(ElementScrollViewLocation::Front);  // the same count: not reported again
  screen.rows.clear();
  list->BuildAndRefresh(ElementScrollViewLocation::None);
  EXPECT_EQ(counts, (std::vector<int>{3, 0}));
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_TRUE(list->ActivateItems().empty());
  EXPECT_EQ(list->Pool("Row")->FreeCount(), list->Pool("Row")->CreatedCount());
  EXPECT_TRUE(list->IsFit());
  EXPECT_EQ(list->FirstViewIndex(), 0);
  EXPECT_EQ(list->LastViewIndex(), 0);
  EXPECT_EQ(edges, 0);

  // Without a controller the list stays empty.
  list->SetController(nullptr);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  EXPECT_EQ(list->ItemCount(), 0);
}

// A row handed out again for an entry its fill writes nothing into (a
// setter that stops at a missing table row) shows what it showed when first
// shown, not its last entry's mark.
TEST_F(ElementScrollViewTest, ARowHandedOutAgainShowsNothingOfItsLastEntry) {
  MakeList(false, 600);
  auto tmpl = RowTemplate("Row", 300, 100);
  auto mark = Widgets::WidgetTools::AddChild(tmpl->sceneObject(), "mark");
  mark->AddComponent<Widgets::Sprite>()->spriteName = "blank";
  mark->SetActive(false);
  Fill(tmpl, 1);
  screen.alsoFill = [](int, const Ref<IScrollViewItem>& row) {
    auto m = row->transform()->Find("mark");
    m->sceneObject()->SetActive(true);
    m->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName = "first entry";
  };
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  ASSERT_EQ(list->ActivateItems().size(), 1u);
  const Ref<IScrollViewItem> first = list->ActivateItems()[0].Instance;
  ASSERT_TRUE(first->transform()->Find("mark")->sceneObject()->activeSelf());

  screen.alsoFill = nullptr;
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  ASSERT_EQ(list->ActivateItems().size(), 1u);
  const Ref<IScrollViewItem> again = list->ActivateItems()[0].Instance;
  EXPECT_EQ(again, first) << "the one instance is handed out again";
  auto shown = again->transform()->Find("mark");
  EXPECT_FALSE(shown->sceneObject()->activeSelf());
  EXPECT_EQ(shown->sceneObject()->GetComponent<Widgets::Sprite>()->spriteName, "blank");
}

// A frame holding the list is recorded woken, before the list starts and
// shifts its content to its first row; handed out again after a use scrolled
// it, the list stands at its first row, not where it stood before it started.
TEST_F(ElementScrollViewTest, AFrameHandedOutAgainPutsItsListBackAtItsFirstRow) {
  MakeList(false, 600);
  const Ref<SceneObject> frame = list->sceneObject();
  Widgets::TemplateStateHolder::Capture(frame);
  Fill(RowTemplate("Row", 300, 100), 30);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  const float front = ContentY();
  const Vector2 frontClip = panel->clipOffset();
  list->To(ElementScrollViewLocation::Back);
  StepFrame();
  ASSERT_NE(ContentY(), front);

  Widgets::TemplateStateHolder::Restore(frame);
  EXPECT_FLOAT_EQ(ContentY(), front);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, frontClip.y);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, list->GetClipOffset(ElementScrollViewLocation::Front));
  list->BuildAndRefresh(ElementScrollViewLocation::None);
  StepFrame();
  EXPECT_TRUE(LiveRows().count(0)) << "the first row shows again";
  ExpectLiveRowsInPlace();
}

TEST_F(ElementScrollViewTest, InsertingAtTheFrontKeepsTheVisibleRowsInView) {
  MakeList(false, 600);
  auto row = RowTemplate("Row", 300, 100);
  Fill(row, 30);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  list->Focus(10, ElementScrollViewLocation::Front);
  const float content = ContentY();
  // Where row 10 stands in the list's own space (content moves included).
  const float row10 = list->GetSceneObjectByIndex(10)->transform()->localPosition().y + content;

  auto small = SizedTemplate("Small", 40);  // 40 + 10 spacing
  list->InsertItem(0, small, true, ElementScrollViewLocation::None);
  EXPECT_FLOAT_EQ(ContentY(), content + 50.0f) << "the content moves up by the new row's length";
  EXPECT_EQ(list->ViewData()[0].Bottom, -50);
  EXPECT_EQ(list->ViewData()[11].Top, -1210 - 51) << "the rows after it move by 51";
  // Row 10 is now row 11, one unit lower than before.
  EXPECT_FLOAT_EQ(list->GetSceneObjectByIndex(11)->transform()->localPosition().y + ContentY(), row10 - 1.0f);
  ExpectLiveRowsInPlace();
  EXPECT_EQ(list->ItemCount(), 30) << "editing leaves the built count alone";

  list->RemoveItem(0, true, ElementScrollViewLocation::None);
  EXPECT_EQ(list->ViewData()[10].Top, -1210);
  list->UpdateItem(1, small, true, ElementScrollViewLocation::None);
  EXPECT_EQ(list->ViewData()[1].Top, -121);
  EXPECT_EQ(list->ViewData()[1].Bottom, -171);
  EXPECT_EQ(list->ViewData()[2].Top, -172);
  list->AddItems({small, small}, false, ElementScrollViewLocation::None);
  EXPECT_EQ(list->ViewData().size(), 32u);
  list->RemoveItems(30, 2, false, ElementScrollViewLocation::None);
  list->UpdateItems(0, {small}, true, ElementScrollViewLocation::None);
  EXPECT_EQ(list->ViewData()[0].Bottom, -120) << "templates swapped, bounds kept";

  struct Bad {
    const char* what;
    std::function<void()> call;
  };
  for (const Bad& b : std::vector<Bad>{
           {"insert past the end", [&] { list->InsertItem(31, row, false, ElementScrollViewLocation::None); }},
           {"remove at the end", [&] { list->RemoveItem(30, false, ElementScrollViewLocation::None); }},
           {"remove past the end", [&] { list->RemoveItems(29, 2, false, ElementScrollViewLocation::None); }},
           {"update before 0", [&] { list->UpdateItem(-1, row, false, ElementScrollViewLocation::None); }},
           {"update past the end", [&] { list->UpdateItems(29, {row, row}, false, ElementScrollViewLocation::None); }}}) {
    EXPECT_THROW(b.call(), std::out_of_range) << b.what;
  }
  EXPECT_EQ(list->ViewData().size(), 30u);
  list->InsertItem(30, row, false, ElementScrollViewLocation::None);  // the count itself is a place to insert
  EXPECT_EQ(list->ViewData().size(), 31u);
}

TEST_F(ElementScrollViewTest, PullingPastAnEndRaisesOneEdgeEventPerPause) {
  MakeList(false, 600);
  list->_spacing = 0;  // rows end where their widgets end
  Fill(RowTemplate("Row", 300, 100), 20);
  std::vector<std::string> events;
  list->onTopScroll.AddListener([&] { events.push_back("top"); });
  list->onBottomScroll.AddListener([&] { events.push_back("bottom"); });
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  EXPECT_TRUE(events.empty()) << "at rest at the front nothing is pulled";

  scroll->MoveRelative({0, -40, 0});  // pulled down past the first row
  scroll->MoveRelative({0, -20, 0});  // again within 0.2 s
  EXPECT_EQ(events, (std::vector<std::string>{"top"}));
  scroll->MoveRelative({0, 60, 0});
  RunFor(0.25);
  scroll->MoveRelative({0, -30, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"top", "top"}));
  scroll->MoveRelative({0, 30, 0});
  RunFor(0.25);

  list->To(ElementScrollViewLocation::Back);
  EXPECT_EQ(events.size(), 2u);
  scroll->MoveRelative({0, 40, 0});  // pushed up past the last row
  EXPECT_EQ(events, (std::vector<std::string>{"top", "top", "bottom"}));
}

// The pause after an edge event belongs to the list's object: a list hidden
// inside the pause (its page goes under another) would otherwise never hear
// its ends again once it is shown.
TEST_F(ElementScrollViewTest, AListHiddenInsideThePauseRaisesEdgeEventsAgainWhenShown) {
  MakeList(false, 600);
  list->_spacing = 0;
  Fill(RowTemplate("Row", 300, 100), 20);
  int tops = 0;
  list->onTopScroll.AddListener([&] { ++tops; });
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  scroll->MoveRelative({0, -40, 0});
  ASSERT_EQ(tops, 1);
  scroll->MoveRelative({0, 40, 0});
  list->sceneObject()->SetActive(false);
  RunFor(0.25);
  list->sceneObject()->SetActive(true);
  StepFrame();
  scroll->MoveRelative({0, -40, 0});
  EXPECT_EQ(tops, 2);
}

TEST_F(ElementScrollViewTest, AResizedRegionKeepsTheRowsAgainstItsFrontEdge) {
  MakeList(false, 600);
  Fill(RowTemplate("Row", 300, 100), 50);
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  struct Case {
    float clip;
    int focus;
  };
  for (const Case c : {Case{800, 0}, {400, 0}, {700, 10}, {500, 10}}) {
    list->Focus(c.focus, ElementScrollViewLocation::Front);
    const float front = list->CalculateClipRange().first;
    panel->baseClipRegion({0, 0, 600, c.clip});  // the area around the list changed
    list->ResizeScrollView();
    const auto [f, b] = list->CalculateClipRange();
    EXPECT_FLOAT_EQ(f, front) << c.clip;
    EXPECT_FLOAT_EQ(f - b, c.clip);
    ExpectLiveRowsInPlace();
    list->To(ElementScrollViewLocation::Front);
    EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f) << "the front offset follows the size";
    list->To(ElementScrollViewLocation::Back);
    EXPECT_FLOAT_EQ(list->CalculateClipRange().second, -6049.0f);
  }
}

// A region anchored on one side lies off the panel's centre: the first row
// still starts at its front edge, and when the region later grows from its
// back edge (its holder stretched over a taller page), the list lays out rows
// for all of it in the next frame, without being told.
TEST_F(ElementScrollViewTest, ARegionOffItsCentreOrGrownAfterTheStartShowsRowsFromItsFrontEdgeToItsBack) {
  const struct {
    bool horizontal;
    Engine::Vector4 made, grown;  // the grown region keeps the made one's front edge
    int backRow, grownBackRow;
    float grownBack;
  } cases[] = {
      // Its top 200 above the panel, its bottom 400 below; then 300 more below.
      {false, {0, -100, 600, 600}, {0, -250, 600, 900}, 5, 8, -900.0f},
      // Its left 200 left of the panel, its right 400 right; then 300 more right.
      {true, {100, 0, 600, 400}, {250, 0, 900, 400}, 1, 2, 900.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
    MakeList(c.horizontal, 600);
    panel->baseClipRegion(c.made);
    Fill(RowTemplate("Row", 300, 100), 50);
    list->BuildAndRefresh(ElementScrollViewLocation::Front);
    StepFrame();
    EXPECT_FLOAT_EQ(list->CalculateClipRange().first, 0.0f) << "the first row starts at the front edge";
    EXPECT_EQ(LiveRows().count(c.backRow), 1u) << "the row at the back edge shows";
    ExpectLiveRowsInPlace();
    panel->baseClipRegion(c.grown);
    StepFrame();
    const auto [front, back] = list->CalculateClipRange();
    EXPECT_FLOAT_EQ(front, 0.0f);
    EXPECT_FLOAT_EQ(back, c.grownBack);
    EXPECT_EQ(LiveRows().count(c.grownBackRow), 1u) << "the row at the new back edge shows";
    ExpectLiveRowsInPlace();
    list->To(ElementScrollViewLocation::Back);
    EXPECT_NEAR(list->CalculateClipRange().second, static_cast<float>(list->ViewData().back().Bottom), 1.0f)
        << "the last row ends at the back edge";
    list->sceneObject()->SetActive(false);
  }
}

// A screen component on the list's own object, found there when the list
// was given no controller; its fills may move the content.
class ScreenFrame : public Engine::Component, public Screen {
 public:
  ScreenFrame() = default;
  ScreenFrame(const ScreenFrame&) : Engine::Component(), Screen() {}
  std::function<void(int)> onFill;
  void OnUpdateScrollViewInstance(int index, const Ref<IScrollViewItem>& item) override {
    Screen::OnUpdateScrollViewInstance(index, item);
    if (onFill) onFill(index);
  }
};

TEST_F(ElementScrollViewTest, AControllerOnTheListsObjectAndAFillThatMovesTheContent) {
  auto listObject = Widgets::WidgetTools::AddChild(root->sceneObject(), "List");
  listObject->SetActive(false);
  list = listObject->AddComponent<ElementScrollView>();
  auto frame = listObject->AddComponent<ScreenFrame>();
  auto view = Widgets::WidgetTools::AddChild(listObject, "View");
  panel = view->AddComponent<Widgets::Panel>();
  panel->clipping = Widgets::Clipping::SoftClip;
  panel->clipSoftness = {0, 0};
  panel->baseClipRegion({0, 0, 600, 600});
  scroll = view->AddComponent<Widgets::ScrollView>();
  scroll->movement = Widgets::ScrollView::Movement::Vertical;
  listObject->SetActive(true);
  frame->rows.assign(100, RowTemplate("Row", 300, 100));
  list->BuildAndRefresh(ElementScrollViewLocation::Front);
  StepFrame();
  ASSERT_EQ(list->ItemCount(), 100) << "the screen on the list's object is its controller";

  // Filling row 10 scrolls on by some three rows: the pass asked for inside the
  // fill runs once after it, and fills the rows that came into view.
  bool moved = false;
  frame->onFill = [&](int index) {
    if (index == 10 && !moved) {
      moved = true;
      scroll->MoveRelative({0, 363, 0});
    }
  };
  list->Focus(4, ElementScrollViewLocation::Front);
  EXPECT_TRUE(moved);
  EXPECT_FLOAT_EQ(list->CalculateClipRange().first, -404.0f - 363.0f);  // rows 101 apart
  for (const auto& item : list->ActivateItems()) {
    EXPECT_EQ(item.Instance.As<Row>()->shows, item.Index);
    EXPECT_FALSE(item.IsUpdate);
  }
  EXPECT_EQ(list->FirstViewIndex(), 6);
  const std::set<int> live = LiveRows();
  EXPECT_EQ(*live.begin(), 6);
  EXPECT_GE(*live.rbegin(), 12);
}

}  // namespace

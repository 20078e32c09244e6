// The frame form of the formation widget from its template: the empty notice,
// rows filled as they come into view from the formation, the plus button's
// change held at the limit, the sort orders, a preset taken by grade up to
// the limit, and a missing preset that leaves the formation alone.
#include <gtest/gtest.h>

#include "data/records/fleet_records.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "platform/engine/scene_object.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_frame_ship_list_setting.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_button.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace DispatchTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::Depart::SortType;
using Zov::Scene::Ui::Content::Field::Depart::UiDepartSettingItem;
using Zov::Scene::Ui::Content::Field::Depart::UiFrameShipListSetting;
using Formation = std::map<int32_t, int32_t>;

class FrameShipListTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameShipListSetting", "UiPopupSlider"});
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":1,"GRADE":1,"KIND":2,"SPEED":20,"LOADGE":300},
            {"KEY":2,"GRADE":3,"KIND":1,"SPEED":10,"LOADGE":300},
            {"KEY":3,"GRADE":2,"KIND":1,"SPEED":20,"LOADGE":100},
            {"KEY":4,"GRADE":3,"KIND":3,"SPEED":40,"LOADGE":100}])",
        false));
    frame = Zov::UI_::Controllable()->OpenUiFrame<UiFrameShipListSetting>(false);
    ASSERT_TRUE(frame);
    frame->onChanged.AddListener([this](int32_t total) { totals.push_back(total); });
    StepFrames(2);
  }
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    CommonFixture::TearDown();
  }
  std::vector<Ref<UiDepartSettingItem>> Rows() {
    std::vector<Ref<UiDepartSettingItem>> rows;
    for (const auto& item : frame->scrollView->ActivateItems()) {
      if (!item.Instance || !item.Instance->sceneObject()->activeSelf()) continue;
      rows.push_back(item.Instance->sceneObject()->GetComponent<UiDepartSettingItem>());
    }
    return rows;
  }
  // Row key -> shown count, of the rows in view.
  Formation Shown() {
    Formation shown;
    for (const auto& row : Rows()) shown[row->ShipKey()] = row->CurrentCount();
    return shown;
  }
  // The row's remove button, then the count popup it opens.
  Ref<Zov::Scene::Ui::Content::Popup::UiPopupSlider> TapRemove(const Ref<UiDepartSettingItem>& row) {
    Tap(row->ButtonRemove->button);
    StepFrames(25);
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>();
  }
  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    for (const auto& [key, count] : frame->ship_list) keys.push_back(key);
    return keys;
  }
  Ref<UiFrameShipListSetting> frame;
  std::vector<int32_t> totals;
};

TEST_F(FrameShipListTest, AnEmptyListShowsTheNoticeAndRowsFollowTheFormation) {
  frame->Initialize(std::vector<UiFrameShipListSetting::Entry>{}, 10);
  StepFrames(2);
  EXPECT_TRUE(frame->widgetEmptyNotice->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(Rows().empty());

  // Offered by grade then kind; the rows in view start at the formation's 0.
  frame->Initialize({{1, 5}, {2, 8}, {3, 8}}, 30);
  StepFrames(2);
  EXPECT_FALSE(frame->widgetEmptyNotice->sceneObject()->activeInHierarchy());
  EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(Shown(), (Formation{{1, 0}, {2, 0}, {3, 0}}));

  // A formation is taken as it stands; a row in view shows it within its
  // range, and its change path holds it there; a type not offered keeps its count.
  frame->SetFormation({{2, 20}, {3, 2}, {1, 0}, {9, 4}});
  StepFrames(1);
  EXPECT_EQ(frame->DicFormation(), (Formation{{2, 8}, {3, 2}, {9, 4}}));
  EXPECT_EQ(Shown(), (Formation{{1, 0}, {2, 8}, {3, 2}}));

  frame->ResetItemList();
  StepFrames(1);
  EXPECT_TRUE(frame->DicFormation().empty());
  EXPECT_EQ(Shown(), (Formation{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(FrameShipListTest, ThePlusButtonCountsUpToTheLimitAndNoFurther) {
  frame->Initialize({{1, 5}, {2, 8}}, 3);
  StepFrames(2);
  frame->SetFormation({{2, 2}});
  StepFrames(1);
  totals.clear();
  auto row = Rows().back();  // ship 1, after grade-3 ship 2
  ASSERT_EQ(row->ShipKey(), 1);
  Tap(row->slider->_buttonPlus);
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 1}, {2, 2}}));
  Tap(row->slider->_buttonPlus);
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 1}, {2, 2}}));
  EXPECT_EQ(row->CurrentCount(), 1);
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.back(), 3);
  EXPECT_EQ(frame->TotalCount(), 3);
}

// The frame keeps the widget's rule once the limit has fallen below the
// ships chosen: a rise is refused without taking the row below what it held,
// and a decrease is always taken, so the rows show what the formation holds.
TEST_F(FrameShipListTest, BelowALoweredLimitARiseKeepsTheRowAndADecreaseIsTaken) {
  frame->Initialize({{1, 10}, {2, 10}}, 10);
  StepFrames(2);
  frame->SetFormation({{1, 4}, {2, 6}});
  StepFrames(1);
  frame->SetLimit(5);
  auto rowOf = [this](int32_t key) {
    for (const auto& row : Rows()) {
      if (row->ShipKey() == key) return row;
    }
    return Ref<UiDepartSettingItem>();
  };
  ASSERT_TRUE(rowOf(1) && rowOf(2));
  Tap(rowOf(2)->slider->ButtonPlus());
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 4}, {2, 6}})) << "a rise over the limit is refused";
  EXPECT_EQ(Shown(), frame->DicFormation());
  totals.clear();
  Tap(rowOf(1)->slider->ButtonMinus());
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 3}, {2, 6}}));
  EXPECT_EQ(Shown(), frame->DicFormation());
  EXPECT_EQ(totals, std::vector<int32_t>{9});
}

TEST_F(FrameShipListTest, SortsByTheirColumnThenKind) {
  frame->Initialize({{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 10);
  const struct {
    SortType sort;
    std::vector<int32_t> keys;
  } cases[] = {
      {SortType::Speed, {4, 3, 1, 2}},  // 3 and 1 both 20: kind 1 first
      {SortType::Grade, {2, 4, 3, 1}},
      {SortType::Loadge, {2, 1, 3, 4}},
      {SortType::Preset1, {2, 4, 3, 1}},  // any other: by grade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sort));
    frame->SortShipList(c.sort);
    EXPECT_EQ(Keys(), c.keys);
  }
}

TEST_F(FrameShipListTest, APresetIsTakenByGradeUpToTheLimitAndAMissingOneChangesNothing) {
  P::FleetPreset preset;
  preset.preset_number = 0;
  preset.departure_ships["1"] = 9;
  preset.departure_ships["2"] = 3;
  preset.departure_ships["4"] = 5;   // not offered: skipped
  preset.departure_ships["x"] = 5;   // no ship id
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::FleetPresetList>(std::vector<P::FleetPreset>{preset}, 1)});
  frame->Initialize({{1, 4}, {2, 8}}, 6);
  frame->MakePresetFormation(SortType::Preset1);
  // Grade 3 first (3 of it), then ship 1: 3 more reach the limit of 6.
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 3}, {2, 3}}));

  frame->MakePresetFormation(SortType::Preset2);
  EXPECT_EQ(frame->DicFormation(), (Formation{{1, 3}, {2, 3}}));
}

TEST_F(FrameShipListTest, TheRemoveButtonAsksHowManyThenToConfirmThenTellsTheOwner) {
  frame->Initialize({{2, 8}}, 10);
  StepFrames(2);
  auto row = Rows().at(0);
  // Without an owner's handler the button does nothing.
  Tap(row->ButtonRemove->button);
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupSlider>());

  std::vector<std::pair<int32_t, int32_t>> disused;
  row->onDisuseShip = [&](int32_t key, int32_t count) { disused.emplace_back(key, count); };
  auto slider = TapRemove(row);
  ASSERT_TRUE(slider);
  Tap(slider->buttonRight);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::No);
  EXPECT_TRUE(disused.empty());
  ui->boxes.clear();
  if (!slider->IsOpened()) {
    slider = TapRemove(row);
    ASSERT_TRUE(slider);
  }
  Tap(slider->buttonRight);
  ASSERT_EQ(ui->boxes.size(), 1u);
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(disused, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));
}

// The disuse goes to the ship type and owner of the tap: a list dealt again
// while the question is up hands the row another ship type.
TEST_F(FrameShipListTest, AConfirmedRemoveGoesToTheShipTappedAlsoWhenTheRowsWereDealtAgain) {
  frame->Initialize({{2, 8}}, 10);
  StepFrames(2);
  auto row = Rows().at(0);
  std::vector<std::pair<int32_t, int32_t>> disused;
  row->onDisuseShip = [&](int32_t key, int32_t count) { disused.emplace_back(key, count); };
  auto slider = TapRemove(row);
  ASSERT_TRUE(slider);
  Tap(slider->buttonRight);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);

  frame->Initialize({{3, 8}}, 10);
  StepFrames(2);
  ASSERT_EQ(Rows().at(0).Get(), row.Get());
  ASSERT_EQ(row->ShipKey(), 3) << "the row tapped shows another ship type now";
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  EXPECT_EQ(disused, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));
}

}  // namespace
}  // namespace DispatchTest

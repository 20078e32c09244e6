// The fleet information views from their templates: the path popup's rows
// grow by the captain block and by one line per two ship types, list ships by
// grade and empty on sleep; the framed view lists one fleet's captains and
// ships by grade.
#include <gtest/gtest.h>

#include "data/records/commander_records.h"
#include "data/records/fleet_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/table.h"
#include "platform/widgets/grid.h"
#include "ui/content/module/control_center/ui_assemble_rows.h"
#include "screens/field/fleets/ui_fleet_info.h"
#include "ui/widgets/common/common_fixture.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/records/account_records.h"
#include "data/store/manager.h"
#include "ui/kit/x/xui_toggle_button.h"

namespace FleetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Zov::Scene::Ui::Content::Field::UiFrameFleetInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldFleetInfo;
using Zov::Scene::Ui::Content::Field::Popup::UiPopupFieldFleetInfoItem;
using Zov::Scene::Ui::Content::Field::Popup::UiFrameFleetInfoItem;
using Zov::Scene::Ui::Content::Module::ControlCenter::UiAssembleShipInfo;

// The tests fill three views with fleets made by Fleet() and compare which ship rows are active,
// in which order, and how high the path rows become. Loading the ship table first matters, because
// the order by grade comes from it.
class FleetInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupFieldFleetInfo", "UiFrameFleetInfo"});
    // By grade the order is 102 (3), 103 (2), 101 (1). This is neither ascending nor descending by
    // KEY, so sorting by id cannot pass for sorting by grade.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1},{"KEY":102,"GRADE":3,"KIND":2},{"KEY":103,"GRADE":2,"KIND":1}])", false));
  }
  // The ship table is static, so its rows would otherwise remain for later tests.
  void TearDown() override {
    T::Manager::unit_ship.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Each ship type gets 10 ships, since only the number of types affects the layout. The name
  // contains a markup tag on purpose, to show that player text is escaped. Without a captain the
  // pointer stays null.
  static std::shared_ptr<Zov::Data::Target::Fleet> Fleet(bool captain, std::vector<std::string> ships) {
    auto info = std::make_shared<P::FleetInfo>();
    info->fleet_id = "f";
    info->name = "[b]Vega";
    if (captain) {
      info->captain = std::make_shared<P::hero>();
      info->captain->hero_id = "h_rin";
      info->captain->level = 7;
    }
    for (const auto& s : ships) info->departure_ships[s] = 10;
    return std::make_shared<Zov::Data::Target::Fleet>(info);
  }
  // Views keep rows for reuse, so a list may hold inactive rows from earlier content. Only active
  // ones count, in the order in which the view holds them.
  static std::vector<int32_t> Shown(const std::vector<Ref<UiAssembleShipInfo>>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows) {
      if (r && r->sceneObject()->activeSelf()) ids.push_back(r->ShipId());
    }
    return ids;
  }
};

TEST_F(FleetInfoTest, PathRowsGrowWithTheirCaptainsAndShipLines) {
  auto popup = OpenPopup<UiPopupFieldFleetInfo>(false, true);
  ASSERT_TRUE(popup);
  // The first fleet has a captain and three ship types, the second no captain and one type.
  // Together they show that each row's height depends on its own content.
  popup->SetContent({Fleet(true, {"101", "102", "103"}), Fleet(false, {"101"})});
  StepFrames(3);
  ASSERT_EQ(popup->tableViewFleetInfo->ItemList().size(), 2u);
  auto first = popup->tableViewFleetInfo->GetItem(0).As<UiPopupFieldFleetInfoItem>();
  auto second = popup->tableViewFleetInfo->GetItem(1).As<UiPopupFieldFleetInfoItem>();
  ASSERT_TRUE(first && second);
  StepFrames(3);
  // The height the row had before it grew. Both expected heights start from it, so they don't
  // depend on the size in the template.
  const int origin = first->widgetRootHeightOrigin;
  const int block = first->widgetCaptainInfo->height() + 4;
  // A ship line is 110 high plus a gap of 4, which makes 114. Three types at two per line round up
  // to two lines, or 228; a single type still takes a full line.
  const int line = 110 + 4;
  // Three types: two lines.
  EXPECT_EQ(first->widgetRoot->height(), origin + block + 2 * line);
  EXPECT_EQ(Shown(first->ship_list), (std::vector<int32_t>{102, 103, 101})) << "by grade, highest first";
  EXPECT_TRUE(first->widgetCaptainInfo->sceneObject()->activeSelf());
  EXPECT_EQ(first->labelUserName->text(), Widgets::EscapeMarkup("[b]Vega"));
  // No captain: no block, and its height is not added.
  EXPECT_FALSE(second->widgetCaptainInfo->sceneObject()->activeSelf());
  EXPECT_EQ(second->widgetRoot->height(), origin + line);

  // Asleep, the table gives its rows back; a reused row starts empty.
  popup->OnSleep();
  EXPECT_TRUE(popup->tableViewFleetInfo->ItemList().empty());
  // The reference to the row is still held after the table gave it back, so the test can see that
  // its ship rows were switched off.
  EXPECT_TRUE(Shown(first->ship_list).empty());
}

// A ship row template without a widget of its own: each line of two ship
// types is taken as 120 high, plus the ship table's padding.
TEST_F(FleetInfoTest, APathRowWithoutAShipRowWidgetCountsEachShipLineAs120High) {
  auto popup = OpenPopup<UiPopupFieldFleetInfo>(false, true);
  ASSERT_TRUE(popup);
  popup->SetContent({Fleet(false, {"101"})});
  StepFrames(3);
  auto row = popup->tableViewFleetInfo->GetItem(0).As<UiPopupFieldFleetInfoItem>();
  ASSERT_TRUE(row && row->sampleShipInfo && row->tableShipInfo);
  auto sampleWidget = row->sampleShipInfo->sceneObject()->GetComponent<Widgets::Widget>();
  ASSERT_TRUE(sampleWidget);
  ASSERT_NE(sampleWidget->height(), UiPopupFieldFleetInfoItem::kDefaultShipRowHeight) << "the case must tell them apart";
  // The widget has to be gone at once, because the row is filled again below without a frame in
  // between.
  Engine::DestroyImmediate(sampleWidget);
  ASSERT_FALSE(row->sampleShipInfo->sceneObject()->GetComponent<Widgets::Widget>());
  const int padding = static_cast<int>(row->tableShipInfo->padding.y);
  struct Case {
    std::vector<std::string> ships;
    int lines;
  };
  // The same row is filled three times, with 1, 2 and then 0 lines. The height must be worked out
  // from the origin each time: adding to the last height would fail at the second case, and the
  // empty fleet must bring it back to the origin.
  for (const Case& c : {Case{{"101"}, 1}, Case{{"101", "102", "103"}, 2}, Case{{}, 0}}) {
    SCOPED_TRACE(c.ships.size());
    row->SetContent(*Fleet(false, c.ships));
    EXPECT_EQ(row->widgetRoot->height(), row->widgetRootHeightOrigin + c.lines * (120 + padding));
  }
}

TEST_F(FleetInfoTest, TheFramedViewListsOneFleetByGrade) {
  auto frame = Zov::UI_::Controllable()->OpenUiFrame<UiFrameFleetInfo>(false);
  ASSERT_TRUE(frame);
  StepFrames(2);
  // The ships go in as 103, 101, 102 and must come out by grade as 102, 103, 101.
  frame->SetFleetInfo(*Fleet(true, {"103", "101", "102"}));
  EXPECT_EQ(Shown(frame->ShipInfoList), (std::vector<int32_t>{102, 103, 101}));
  EXPECT_TRUE(frame->CaptainMain->sceneObject()->activeSelf());
  // Fleet() sets a single captain, so the second captain's place stays hidden even when the first
  // is shown.
  EXPECT_FALSE(frame->CaptainSub->sceneObject()->activeSelf());
  // Filling the same frame again with less content must switch off the two surplus ship rows and
  // the captain.
  frame->SetFleetInfo(*Fleet(false, {"101"}));
  EXPECT_EQ(Shown(frame->ShipInfoList), (std::vector<int32_t>{101}));
  EXPECT_FALSE(frame->CaptainMain->sceneObject()->activeSelf());
}

TEST_F(FleetInfoTest, ThePirateBaseRowTintsTheOwnFleetCountsDownAndFoldsItsShips) {
  auto account = std::make_shared<P::Account>();
  // The row tells the player's own fleet by comparing account ids, so the stored account has to
  // match the "me" in the record below.
  account->account_id = "me";
  Zov::Data::Manager::UpdateSourceData({account});
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
  // The row is made straight from its template, without a list around it, so Set and the fold
  // callback are tested on their own.
  auto tmpl = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiFrameFleetInfoItem");
  ASSERT_TRUE(tmpl);
  auto object = tmpl->Instantiate(mode->transform());
  object->SetActive(true);
  auto row = object->GetComponent<UiFrameFleetInfoItem>();
  ASSERT_TRUE(row);
  StepFrames(2);

  P::FleetInfo mine;
  mine.account_id = "me";
  mine.name = "Vega";
  mine.event_command = 101;  // outbound
  mine.start_time = 1'000'000 - 10;
  mine.end_time = 1'000'000 + 3;
  mine.departure_ships["103"] = 5;
  // 5 and 1200 ships add up to 1205, which is shown with a thousands separator.
  mine.departure_ships["102"] = 1200;
  int folds = 0;
  row->Set(mine, [&] { ++folds; });
  EXPECT_EQ(row->LabelName->text(), "[B1FF2E]Vega");
  EXPECT_EQ(row->LabelShipCount->text(), "1,205");
  EXPECT_TRUE(row->LabelTime->sceneObject()->activeSelf());
  EXPECT_FALSE(row->LabelState->sceneObject()->activeSelf());
  // 103 was entered first. Sorting by grade or by id would both put 102 first, so this order can
  // only be that of the record.
  EXPECT_EQ(Shown(row->_pooledShipList), (std::vector<int32_t>{103, 102})) << "the record's own order";
  EXPECT_FALSE(row->GridMain->sceneObject()->activeSelf()) << "folded at every Set";
  row->toggleArrow->Set(true);
  EXPECT_TRUE(row->GridMain->sceneObject()->activeSelf());
  // One call after one Set and one toggle: folding the row inside Set does not report a fold, only
  // the toggle does.
  EXPECT_EQ(folds, 1);
  // The countdown turns into the state text at its end.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000 + 4}));
  // The clock stands one second past the arrival at +3. The frames give the row the chance to
  // notice it and swap the labels.
  StepFrames(3, 1.0);
  EXPECT_TRUE(row->LabelState->sceneObject()->activeSelf());
  EXPECT_FALSE(row->LabelTime->sceneObject()->activeSelf());

  // Outbound, but set after its arrival time: the state text, no countdown.
  P::FleetInfo late = mine;
  // The clock is at +4 and this fleet arrived at +2, so Set itself must choose the state text; no
  // frame is stepped before the check.
  late.end_time = 1'000'000 + 2;
  row->Set(late, [&] { ++folds; });
  EXPECT_TRUE(row->LabelState->sceneObject()->activeSelf());
  EXPECT_FALSE(row->LabelTime->sceneObject()->activeSelf());
  EXPECT_EQ(row->LabelState->text(), Zov::Extension::ToLocalize(102975));

  // Another player's returning fleet: the other tint, the state text, folded again.
  P::FleetInfo theirs = mine;
  theirs.account_id = "them";
  theirs.name = "[b]Deneb";
  theirs.event_command = 191;
  row->Set(theirs, [&] { ++folds; });
  // Only the name is escaped, while the colour tag before it stays live markup. Escaping the
  // joined text would show the tag as plain characters.
  EXPECT_EQ(row->LabelName->text(), "[A0CFFA]" + Widgets::EscapeMarkup("[b]Deneb"));
  EXPECT_TRUE(row->LabelState->sceneObject()->activeSelf());
  EXPECT_FALSE(row->GridMain->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace FleetsTest

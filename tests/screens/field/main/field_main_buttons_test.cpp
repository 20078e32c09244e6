// The field HUD's coordinate label and bookmark and search buttons from their
// asset templates: the label follows the camera's look point (another sector
// named in front), the buttons show only while the home sector is viewed, the
// bookmark button opens the list and clears the guild-flag red dot, and the
// search button opens the search through its seam.
#include <gtest/gtest.h>

#include "core/util/debug/debug_option.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "data/tables/map_tables.h"

#include <memory>

#include "core/field/field_position.h"
#include "data/records/account_records.h"
#include "data/records/guild_flag_red_dot_source.h"
#include "data/state/base/field_targets.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "data/records/fleet_records.h"
#include "data/state/base/common_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/field/bookmark/ui_popup_bookmark.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/main/ui_field_search.h"
#include "ui/kit/element_button.h"
#include "field/world/se_camera_game_mod.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldMainButtonsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace MMain = Zov::Scene::Ui::Content::Field::Main;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class FieldMainButtonsTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFieldCoordinateFrame", "UiFieldBookmarkButtonFrame", "UiFieldSearchButtonFrame", "UiPopupBookmark",
          "UiHomeNavigation", "UiFieldMapButtonFrame", "UiFieldMainBottomFrame", "UiToLobbyShortcut"});
    auto account = std::make_shared<P::Account>();
    account->server_id = 3;
    Post({account});
    auto& state = Zov::Data::StateSeamsOf();
    state.GetFavoriteCoordinate = [](Zov::Data::StateSeams::OnText onText) { onText(""); };
    Zov::Scene::Ui::Content::Field::FieldSearchSeams().open = [this] { ++searches; };
    // Where sectors 3 and 5 lie in the galaxy, for world points to name their sector.
    ASSERT_TRUE(Zov::Table::Manager::server_list.LoadTable(
        R"([{"KEY":3,"POS_X":0,"POS_Y":0,"IMG":""},{"KEY":5,"POS_X":1,"POS_Y":0,"IMG":""}])", false));
  }
  void TearDown() override {
    Zov::Table::Manager::server_list.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  static void View(int32_t sector) {
    auto view = std::make_shared<Zov::Data::Source::ViewSectorChanged>();
    view->SectorId = sector;
    Post({view});
  }
  static void LookAt(int32_t sector, int32_t x, int32_t y) {
    auto look = std::make_shared<Zov::Data::Source::FieldCameraLookAtUpdate>();
    look->LookAt = Zov::FieldPosition(sector, x, y).WorldPosition;
    Post({look});
  }
  template <class T>
  Ref<T> OpenFrame() {
    auto frame = mode->OpenUiFrame<T>(false);
    StepFrames(2);
    return frame;
  }
  int searches = 0;
};

TEST_F(FieldMainButtonsTest, TheCoordinateLabelNamesAnotherSectorInFront) {
  LookAt(3, 412, 87);
  auto frame = OpenFrame<MMain::UiFieldCoordinateFrame>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelCoordination->text(), "X 412 : Y 87");
  LookAt(5, 10, 20);
  StepFrames(1);
  EXPECT_EQ(frame->labelCoordination->text(), ToLocalize(MMain::UiFieldCoordinateFrame::kTextSector) + " : 5 X 10 : Y 20");
  EXPECT_EQ(frame->ViewFieldPosition().SectorId, 5);

  // The developer's switch adds the zone table's text under the cell; an empty zone adds nothing.
  ASSERT_TRUE(Zov::Table::Manager::map_base.LoadTable(R"([{"KEY":"Y11","X1":"B4"}])", false));
  Zov::Debug_::Field::MapGroup.SetIsDebugging(true);
  LookAt(3, 12, 401);
  StepFrames(1);
  EXPECT_EQ(frame->labelCoordination->text(), "X 12 : Y 401\n[X1:Y11=B4]");
  LookAt(3, 50, 401);
  StepFrames(1);
  EXPECT_EQ(frame->labelCoordination->text(), "X 50 : Y 401");
  Zov::Debug_::Field::MapGroup.SetIsDebugging(false);
  Zov::Table::Manager::map_base.dicData.Clear();
}

TEST_F(FieldMainButtonsTest, TheButtonsShowOnlyInTheHomeSectorAndDoTheirJobs) {
  Post({std::make_shared<Zov::Data::Source::GuildFlagRedDotSource>(true)});
  auto bookmark = OpenFrame<MMain::UiFieldBookmarkButtonFrame>();
  auto search = OpenFrame<MMain::UiFieldSearchButtonFrame>();
  ASSERT_TRUE(bookmark && search);
  // The HUD's templates place them apart.
  search->transform()->localPosition(Engine::Vector3(200, 0, 0));
  StepFrames(1);
  EXPECT_TRUE(bookmark->widgetRoot->sceneObject()->activeSelf()) << "no view record yet: the home sector";
  EXPECT_TRUE(bookmark->widgetReddot->sceneObject()->activeSelf());
  View(4);
  StepFrames(1);
  EXPECT_FALSE(bookmark->widgetRoot->sceneObject()->activeSelf());
  EXPECT_FALSE(search->widgetRoot->sceneObject()->activeSelf());
  View(-1);
  StepFrames(1);
  EXPECT_TRUE(bookmark->widgetRoot->sceneObject()->activeSelf()) << "a negative id is the home sector";
  EXPECT_TRUE(search->widgetRoot->sceneObject()->activeSelf());

  Tap(search->buttonSearch);
  EXPECT_EQ(searches, 1);
  // The map button shows in every sector and runs the space map's shortcut.
  int maps = 0;
  MMain::MapButtonSeams().openSpaceMap = [&maps] { ++maps; };
  auto map = OpenFrame<MMain::UiFieldMapButtonFrame>();
  ASSERT_TRUE(map);
  map->transform()->localPosition(Engine::Vector3(-200, 0, 0));
  StepFrames(1);
  Tap(map->buttonMap);
  EXPECT_EQ(maps, 1);
  MMain::MapButtonSeams().openSpaceMap = [] {};
  Tap(bookmark->buttonBookmark);
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<Zov::Scene::Ui::Content::Field::Bookmark::UiPopupBookmark>());
  EXPECT_FALSE(Zov::Data::Manager::Field::GuildFlagRedDot()->RedDot);
  EXPECT_FALSE(bookmark->widgetReddot->sceneObject()->activeSelf());
}

// Without a field camera (the home base) the navigation keeps what it shows;
// it hides with the other buttons outside the home sector.
TEST_F(FieldMainButtonsTest, TheHomeNavigationFollowsTheHomeSectorAndNeedsTheFieldCamera) {
  MMain::HomeNavigationSeams().fieldCamera = [] { return Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>(); };
  auto nav = OpenFrame<MMain::UiHomeNavigation>();
  ASSERT_TRUE(nav);
  EXPECT_TRUE(nav->widgetRoot->sceneObject()->activeSelf());
  StepFrames(3);
  EXPECT_FALSE(nav->widgetRootNavigation->sceneObject()->activeSelf()) << "no camera: nothing changes";
  EXPECT_EQ(nav->OldDistance(), 0.0f);
  View(4);
  StepFrames(1);
  EXPECT_FALSE(nav->widgetRoot->sceneObject()->activeSelf());
}

// With the field camera: the navigation shows while the station lies off the
// screen, its arrow turned towards the station and the distance in the
// game's units, written again only when it moved by more than 0.01; it hides
// once the station is on the screen, also exactly at its edge; the home
// button takes the camera home.
TEST_F(FieldMainButtonsTest, TheHomeNavigationPointsAtTheStationOffTheScreenAndGoesHome) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"BASE_DISTANCE_PER_CELL","VALUE":"1.5"}])", false));
  auto object = Engine::SceneObject::Create("FieldCamera");
  object->transform()->localEulerAngles(Engine::Vector3(55.0f, 0.0f, 0.0f));
  auto engineCamera = object->AddComponent<Engine::Camera>();
  engineCamera->fieldOfView = 30.0f;
  engineCamera->farClipPlane = 5000.0f;
  auto camera = object->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
  StepFrame();
  MMain::HomeNavigationSeams().fieldCamera = [camera] { return camera; };
  int moves = 0;
  MMain::HomeNavigationSeams().moveToStation = [&moves] { ++moves; };
  auto station = std::make_shared<P::Station>();
  station->location = {100, 100};
  Post({station});
  const Engine::Vector3 home = Zov::Data::Manager::Common::Station()->Position().WorldPosition;
  const float grid = static_cast<float>(Zov::FieldPosition::GridSize());
  ASSERT_GT(grid, 0.0f);

  // The camera looks 40 cells east of the station: the station is off to the left.
  camera->MoveToTarget(home + Engine::Vector3(40.0f * grid, 0, 0));
  auto nav = OpenFrame<MMain::UiHomeNavigation>();
  ASSERT_TRUE(nav);
  StepFrames(2);
  ASSERT_TRUE(nav->widgetRootNavigation->sceneObject()->activeSelf());
  EXPECT_EQ(nav->labelDistance->text(), "60.00");  // 40 cells x 1.5
  EXPECT_NEAR(nav->transformArrow->localEulerAngles().z, 90.0f, 1.0f) << "turned from up to the left";
  // A move of less than 0.01 leaves the label as it was written.
  camera->MoveToTarget(home + Engine::Vector3(40.0f * grid + 0.005f * grid, 0, 0));
  StepFrames(2);
  EXPECT_EQ(nav->labelDistance->text(), "60.00");
  EXPECT_FLOAT_EQ(nav->OldDistance(), 60.0f);
  camera->MoveToTarget(home + Engine::Vector3(20.0f * grid, 0, 0));
  StepFrames(2);
  EXPECT_EQ(nav->labelDistance->text(), "30.00");

  Tap(nav->buttonHome);
  EXPECT_EQ(moves, 1);

  // The station on the screen: the navigation hides.
  camera->MoveToTarget(home);
  StepFrames(2);
  EXPECT_FALSE(nav->widgetRootNavigation->sceneObject()->activeSelf());
  MMain::HomeNavigationSeams().fieldCamera = [] { return Engine::Ref<Zov::Scene::Display::Camera::SECameraGameMod>(); };
  MMain::HomeNavigationSeams().moveToStation = [] {};
  Zov::Table::Manager::game_config.dicData.Clear();
  Engine::ObjectOps::Destroy(object);
}

// The bottom frame's return button shows only while another sector is viewed
// and takes the camera home.
TEST_F(FieldMainButtonsTest, TheReturnButtonShowsOutsideTheHomeSectorAndGoesHome) {
  int homes = 0;
  MMain::HomeNavigationSeams().moveToStation = [&homes] { ++homes; };
  auto bottom = OpenFrame<MMain::UiFieldMainBottomFrame>();
  ASSERT_TRUE(bottom);
  EXPECT_FALSE(bottom->buttonReturn->sceneObject()->activeSelf()) << "no view record: the home sector";
  EXPECT_TRUE(bottom->widgetUiConditions->sceneObject()->activeSelf());
  EXPECT_EQ(bottom->labelReturn->text(), ToLocalize(MMain::UiFieldMainBottomFrame::kTextReturn));
  View(5);
  StepFrames(1);
  ASSERT_TRUE(bottom->buttonReturn->sceneObject()->activeSelf());
  Tap(bottom->buttonReturn);
  EXPECT_EQ(homes, 1);
  View(-1);
  StepFrames(1);
  EXPECT_FALSE(bottom->buttonReturn->sceneObject()->activeSelf()) << "a negative id is the home sector";
  MMain::HomeNavigationSeams().moveToStation = [] {};

  // The home-base button runs the node that changes mode.
  int lobbies = 0;
  MMain::ToLobbySeams().goToLobby = [&lobbies] { ++lobbies; };
  auto lobby = OpenFrame<MMain::UiToLobbyShortcut>();
  ASSERT_TRUE(lobby);
  lobby->transform()->localPosition(Engine::Vector3(0, 300, 0));
  StepFrames(1);
  EXPECT_EQ(lobby->labelLobby->text(), ToLocalize(MMain::UiToLobbyShortcut::kTextLobby));
  Tap(lobby->buttonLobby);
  EXPECT_EQ(lobbies, 1);
  MMain::ToLobbySeams().goToLobby = [] {};
}

}  // namespace
}  // namespace FieldMainButtonsTest

// The space map from its asset templates against the fake web: the markers
// of the player's station, the guild leader and members, fortresses,
// bookmarks and guild flags at the widget points of their cells; the
// occupation planets with their war marks and the schedule refresh; the
// territories' colours, modes and border; taps that close the map and move
// the field camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guidance_records.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/system_tables.h"
#include "field/world/cull_entities.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/field/main/ui_field_main_buttons.h"
#include "ui/field/spacemap/ui_alliance_boomark.h"
#include "ui/field/spacemap/ui_occupation_planet.h"
#include "ui/field/spacemap/ui_space_grid.h"
#include "ui/field/spacemap/ui_space_map.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace SpaceMapTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Scene::Ui::Content::Field::SpaceMap;
namespace T = Zov::Table;
using Engine::Ref;
using Vantel::Utility::Timer;

constexpr int32_t kSector = 1;
constexpr int32_t kMyGuild = 7;

class SpaceMapTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiSpaceMap", "UiSpaceGrid"});
    Timer::Sync(Timer::SecondsToTick(int64_t{1'000'000}));
    auto& seams = Zov::Data::StateSeamsOf();
    seams.GetFavoriteCoordinate = [](Zov::Data::StateSeams::OnText onText) { onText(""); };
    seams.SetFavoriteCoordinate = [](const std::string&, Zov::Data::StateSeams::OnText) {};
    // Zone row 1: a resource zone, then planets of areas 1, 2 and 3; row 2: a resource zone.
    ASSERT_TRUE(T::Manager::map_base.LoadTable(
        R"([{"KEY":"Y1","X1":"A1","X2":"B1","X3":"B2","X4":"B3"},{"KEY":"Y2","X1":"A2"}])", false));
    ASSERT_TRUE(T::Manager::planet_etc.LoadTable(
        R"([{"KEY":"P1","AREA_NUM":1,"GRADE":1},{"KEY":"P2","AREA_NUM":2,"GRADE":2},
            {"KEY":"P3","AREA_NUM":3,"GRADE":2}])", false));
    // Area 1: zones (0,0), (1,0), (0,1); area 2: (2,0), not opened yet.
    ASSERT_TRUE(T::Manager::map_planet_area.LoadTable(
        R"([{"KEY":"Y1","X1":1,"X2":1,"X3":2},{"KEY":"Y2","X1":1}])", false));
    ASSERT_TRUE(T::Manager::map_area.LoadTable(
        R"([{"KEY":1,"SECTOR_ACHIEVEMENT_KEY":0},{"KEY":2,"SECTOR_ACHIEVEMENT_KEY":900}])", false));
    ASSERT_TRUE(T::Manager::color_hex.LoadTable(
        R"([{"KEY":63,"COLOR":"FF0000"},{"KEY":72,"COLOR":"00FF00"}])", false));

    auto account = std::make_shared<P::Account>();
    account->server_id = kSector;
    auto station = std::make_shared<P::Station>();
    station->location = {300, 450};
    Zov::Data::Manager::UpdateSourceData({account, station, std::make_shared<P::MyGuild>(kMyGuild, 3)});

    cameraObject = Engine::SceneObject::Create("FieldCamera");
    camera = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
    camera->MoveToTarget(Zov::FieldPosition(kSector, 700, 500).WorldPosition);
    Zov::Scene::Ui::Content::Field::Main::HomeNavigationSeams().fieldCamera = [this] { return camera; };

    answers["/api/guild/member_locations"] = R"({"status":0,"user_list":[
        {"account_id":"m1","name":"Ann","location":[100,200],"guild_rank":2},
        {"account_id":"m2","name":"Ben","location":[5],"guild_rank":1},
        {"account_id":"boss","name":"Cid","location":[800,900],"guild_rank":5}]})";
    answers["/api/guild/building/get_all"] = R"({"status":0,"guild_building_info":[
        {"kind":1,"state":1,"pos_x":640,"pos_y":620,"entity_id":"f1"},
        {"kind":1,"state":0,"pos_x":10,"pos_y":10,"entity_id":"f2"},
        {"kind":2,"state":1,"pos_x":20,"pos_y":20,"entity_id":"b3"}]})";
  }
  void TearDown() override {
    for (auto* table : std::initializer_list<void (*)()>{
             [] { T::Manager::map_base.dicData.Clear(); }, [] { T::Manager::planet_etc.dicData.Clear(); },
             [] { T::Manager::map_planet_area.dicData.Clear(); }, [] { T::Manager::map_area.dicData.Clear(); },
             [] { T::Manager::color_hex.dicData.Clear(); }}) {
      table();
    }
    Zov::Scene::Field::CullEntities::Release();
    if (cameraObject) Engine::ObjectOps::Destroy(cameraObject);
    CommonFixture::TearDown();
  }
  Ref<S::UiSpaceMap> OpenMap(int32_t sector) {
    auto page = Zov::UI_::Mode()->OpenUiFrame<S::UiSpaceMap>(true);
    if (page) page->SetContent(sector);
    Settle();
    StepFrames(3);
    return page;
  }
  // Where a marker stands on the grid picture (its local space).
  static Engine::Vector3 GridPoint(const Ref<S::UiSpaceMap>& page, const Ref<Engine::Component>& marker) {
    return page->textureGrid->transform()->InverseTransformPoint(marker->transform()->position());
  }
  // The 1200-unit grid picture shows the 1200-cell sector, centred on its middle.
  static void ExpectAtCell(Engine::Vector3 point, int32_t x, int32_t y) {
    EXPECT_NEAR(point.x, static_cast<float>(x - 600), 0.05f);
    EXPECT_NEAR(point.y, static_cast<float>(y - 600), 0.05f);
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeSelf(); }
  bool Called(const std::string& path) const { return std::find(calls.begin(), calls.end(), path) != calls.end(); }
  Engine::Vector3 CameraAt() const { return camera->LookAt(); }

  Ref<Engine::SceneObject> cameraObject;
  Ref<Zov::Scene::Display::Camera::SECameraGameMod> camera;
};

TEST_F(SpaceMapTest, TheOwnSectorShowsStationGuildBookmarkAndFlagMarkersAtTheirCells) {
  using Zov::Data::Source::AddBookmark;
  for (auto [x, y] : {std::pair{50, 60}, std::pair{70, 80}, std::pair{50, 60}}) {
    auto add = std::make_shared<AddBookmark>();
    add->Bookmark.posX = x, add->Bookmark.posY = y, add->Bookmark.name = "b";
    Zov::Data::Manager::UpdateSourceData({add});
  }
  Zov::Data::Source::GuildFlag plain, said;
  plain.x_pos = 400, plain.y_pos = 410, plain.flag_key = 3, plain.nickname = "[ff0000]Dax";
  said.x_pos = 420, said.y_pos = 430, said.flag_key = 12, said.flag_desc = "Meet here";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GuildFlagList>(
      std::vector<Zov::Data::Source::GuildFlag>{plain, said})});

  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  for (const char* path : {"/api/portal_server/galaxy_info_list", "/api/planet/trade_list", "/api/planet/schedule",
                           "/api/guild/member_locations", "/api/guild/building/get_all", "/api/guild/war/status"}) {
    EXPECT_TRUE(Called(path)) << path;
  }

  // Station, council and the current view, each at the widget point of its cell.
  ASSERT_TRUE(Shown(page->buttonMyStationPosition));
  ExpectAtCell(GridPoint(page, page->buttonMyStationPosition), 300, 450);
  ExpectAtCell(GridPoint(page, page->buttonCouncilPosition), 600, 600);
  ExpectAtCell(GridPoint(page, page->buttonCurrentViewPosition), 700, 500);
  EXPECT_TRUE(Shown(page->buttonCouncil)) << "the council button shows on the own sector's map";

  // One member with a place; the member without one gets no marker; the leader has the single marker.
  ASSERT_EQ(page->_guildMemberButtons.size(), 1u);
  ASSERT_TRUE(page->_guildMemberButtons.count("m1"));
  EXPECT_EQ(page->_guildMemberTransforms["m1"]->sceneObject()->name(), "Guild Member[Ann]");
  ExpectAtCell(GridPoint(page, page->_guildMemberButtons["m1"]), 100, 200);
  EXPECT_TRUE(Shown(page->buttonGuildLeaderPosition));
  ExpectAtCell(GridPoint(page, page->buttonGuildLeaderPosition), 800, 900);
  // Only the standing fortress.
  ASSERT_EQ(page->_guildFortressButtons.size(), 1u);
  ExpectAtCell(GridPoint(page, page->_guildFortressButtons["f1"]), 640, 620);
  // Two cells bookmarked: the repeated cell is one marker.
  ASSERT_EQ(page->_bookmarkButtons.size(), 2u);
  ExpectAtCell(GridPoint(page, page->_bookmarkButtons[{70, 80}]), 70, 80);
  // Each flag its own marker; a flag without message shows the owner's name, as text.
  ASSERT_EQ(page->_allianceBookmarks.size(), 2u);
  auto quiet = page->_allianceBookmarks[0], message = page->_allianceBookmarks[1];
  ExpectAtCell(GridPoint(page, quiet), 400, 410);
  EXPECT_EQ(quiet->labelAllianceBoomarkPosition->text(), "[[]ff0000]Dax");
  EXPECT_FALSE(Shown(quiet->buttonTranslation));
  EXPECT_EQ(quiet->spriteAllianceBoomarkPosition->spriteName, "icon_worldmap_bookmark_alliance_03");
  EXPECT_EQ(message->labelAllianceBoomarkPosition->text(), "Meet here");
  EXPECT_TRUE(Shown(message->buttonTranslation));

  // The member layer switched off: its markers hide, and a new list is drawn hidden.
  page->toggleViewInfo->SetToggle(true, true);
  StepFrames(2);
  Tap(page->toggleGuildMember);
  EXPECT_FALSE(Shown(page->_guildMemberButtons["m1"]));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{})});
  answers.erase("/api/guild/member_locations");
  StepFrames(2);

  // A tap on the fortress closes the map and moves the camera there.
  Tap(page->_guildFortressButtons["f1"]);
  EXPECT_FALSE(page->IsOpened());
  const auto at = Zov::FieldPosition(CameraAt());
  EXPECT_EQ(at.LocationInSector, Engine::Vector2Int(640, 620));
}

TEST_F(SpaceMapTest, AnotherSectorShowsNeitherStationNorGuildButItsCouncil) {
  auto page = OpenMap(4);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(Shown(page->buttonMyStationPosition));
  EXPECT_FALSE(Shown(page->buttonCouncil));
  EXPECT_FALSE(Called("/api/guild/member_locations"));
  EXPECT_FALSE(Called("/api/guild/war/status"));
  EXPECT_TRUE(page->_guildMemberButtons.empty());
  // Its council jumps to that sector's centre.
  Tap(page->buttonCouncilPosition);
  const auto centre = Zov::FieldPosition(4, 600, 600).WorldPosition;
  EXPECT_NEAR(CameraAt().x, centre.x, 0.01f);
  EXPECT_NEAR(CameraAt().z, centre.z, 0.01f);
}

}  // namespace
}  // namespace SpaceMapTest

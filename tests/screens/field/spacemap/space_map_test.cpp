// The space map from its asset templates against the fake web: the markers
// of the player's station, the guild leader and members, fortresses,
// bookmarks and guild flags at the widget points of their cells; the
// occupation planets with their war marks and the schedule refresh; the
// territories' colours, modes and border; taps that close the map and move
// the field camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_records.h"
#include "data/records/guidance_records.h"
#include "data/records/map_entity_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/records/person.h"
#include "data/records/term.h"
#include "data/tables/to_localize.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/state/state_seams.h"
#include "data/state/base/field_entities.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/system_tables.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/world/cull_entities.h"
#include "field/world/se_camera_game_mod.h"
#include "field/world/sector_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/widgets/player_text.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/content/council/ui_module_council_main.h"
#include "screens/field/main/ui_field_main_buttons.h"
#include "screens/field/spacemap/ui_alliance_boomark.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "screens/field/spacemap/ui_space_grid.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_slider.h"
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
    Open({"UiSpaceMap", "UiSpaceGrid", "UiModuleCouncilMain"});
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
        R"([{"KEY":63,"HEX_COLOR":"FF0000"},{"KEY":72,"HEX_COLOR":"00FF00"}])", false));

    auto account = std::make_shared<P::Account>();
    account->server_id = kSector;
    auto station = std::make_shared<P::Station>();
    station->location = {300, 450};
    Zov::Data::Manager::UpdateSourceData({account, station, std::make_shared<P::MyGuild>(kMyGuild, 3)});

    cameraObject = Engine::SceneObject::Create("FieldCamera");
    camera = cameraObject->AddComponent<Zov::Scene::Display::Camera::SECameraGameMod>();
    // Only placed and read here: its own input handling stays off.
    camera->enabled(false);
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

// The flag marker's translation: one request while one is pending, an
// answer for a message the marker no longer shows is dropped, and a
// translation kept for the same message is shown again without asking.
TEST_F(SpaceMapTest, AFlagMarkerTranslatesOnceKeepsItsTranslationAndDropsALateOne) {
  auto& translate = Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate;
  const auto saved = translate;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> asked;
  translate = [&](const std::string& text, std::function<void(const std::string&)> done) {
    asked.emplace_back(text, std::move(done));
  };
  const auto postFlag = [](const std::string& message) {
    Zov::Data::Source::GuildFlag flag;
    flag.x_pos = 420, flag.y_pos = 430, flag.flag_key = 12, flag.flag_desc = message, flag.nickname = "Dax";
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::GuildFlagList>(
        std::vector<Zov::Data::Source::GuildFlag>{flag})});
  };
  postFlag("Meet here");
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  const auto marker = [&page] {
    const auto found = page->_allianceBookmarks.find(0);
    return found == page->_allianceBookmarks.end() ? Ref<S::UiAllianceBoomark>() : found->second;
  };
  ASSERT_TRUE(marker());
  Tap(marker()->buttonTranslation);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "Meet here");
  EXPECT_FALSE(marker()->buttonTranslation->isEnabled()) << "no second request while the first is pending";

  // The flag's message changes before the answer: the answer is dropped.
  postFlag("Hold the gate");
  StepFrames(2);
  ASSERT_TRUE(marker());
  asked[0].second("Treffen hier");
  EXPECT_EQ(marker()->labelAllianceBoomarkPosition->text(), "Hold the gate");
  EXPECT_TRUE(marker()->buttonTranslation->isEnabled()) << "the button works again after any answer";

  Tap(marker()->buttonTranslation);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].first, "Hold the gate");
  asked[1].second("Tor halten");
  EXPECT_EQ(marker()->labelAllianceBoomarkPosition->text(), "Tor halten");
  Tap(marker()->buttonTranslation);
  EXPECT_EQ(marker()->labelAllianceBoomarkPosition->text(), "Hold the gate") << "a tap switches back";

  // The same message drawn again: the kept translation shows at once.
  postFlag("Hold the gate");
  StepFrames(2);
  ASSERT_TRUE(marker());
  EXPECT_EQ(marker()->labelAllianceBoomarkPosition->text(), "Hold the gate");
  Tap(marker()->buttonTranslation);
  EXPECT_EQ(marker()->labelAllianceBoomarkPosition->text(), "Tor halten");
  EXPECT_EQ(asked.size(), 2u) << "no second request for a kept translation";
  translate = saved;
}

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
  P::AccountSummary moved;
  moved.account_id = "m3", moved.name = "Dee", moved.location = {150, 250}, moved.guild_rank = 2;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{moved})});
  StepFrames(2);
  ASSERT_EQ(page->_guildMemberButtons.size(), 1u) << "the new list replaces the old markers";
  ASSERT_TRUE(page->_guildMemberButtons.count("m3"));
  EXPECT_EQ(page->_guildMemberTransforms["m3"]->sceneObject()->name(), "Guild Member[Dee]");
  EXPECT_FALSE(page->_guildMemberButtons["m3"]->sceneObject()->activeSelf()) << "drawn hidden while its layer is off";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{})});
  answers.erase("/api/guild/member_locations");
  StepFrames(2);
  EXPECT_TRUE(page->_guildMemberButtons.empty()) << "an empty list leaves no marker";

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

TEST_F(SpaceMapTest, PlanetsCarryWarMarksAndTheScheduleIsAskedAgainAtItsLatestEnd) {
  answers["/api/guild/war/status"] = R"({"status":0,
      "attack_list":[{"target_info":{"target_type":"occupation_planet","planet_key":"P1"},"time_complete":2000000}],
      "defence_list":[{"target_info":{"target_type":"occupation_planet","planet_key":"P1"},"time_complete":2000000},
                      {"target_info":{"target_type":"occupation_planet","planet_key":"P2"},"time_complete":2000000},
                      {"target_info":{"target_type":"occupation_planet","planet_key":"P3"},"time_complete":900000}]})";
  answers["/api/planet/schedule"] = R"({"status":0,"occupation_planet_event_schedule":[
      {"grade":2,"state":"war","state_end_time":1000300},{"grade":1,"state":"war","state_end_time":1000100}]})";
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildOccupationPlanetList>(std::vector<std::string>{"P3"})});
  camera->MoveToTarget(Zov::FieldPosition(kSector, 100, 60).WorldPosition);
  auto page = OpenMap(kSector);
  ASSERT_EQ(page->_occupationPlanets.size(), 3u) << "one widget per planet zone of the zone table";
  auto p1 = page->_occupationPlanets["P1"], p2 = page->_occupationPlanets["P2"], p3 = page->_occupationPlanets["P3"];
  ASSERT_TRUE(p1 && p2 && p3);
  // The zone's centre: zone column 1 of row 0 is cells 40 to 80.
  ExpectAtCell(GridPoint(page, p1), 60, 20);
  EXPECT_EQ(page->_occupationPlanetTransforms["P1"]->sceneObject()->name(), "Occupation Planet[P1]");
  // Attacked and attacking: the attack mark. Attacked only: that mark. A passed rally counts for nothing,
  // so the quiet planet the guild holds is defended during the war.
  EXPECT_TRUE(Shown(p1->widgetAttack));
  EXPECT_FALSE(Shown(p1->widgetDefense02));
  EXPECT_TRUE(Shown(p2->widgetDefense02));
  EXPECT_TRUE(Shown(p3->widgetDefense01));
  EXPECT_FALSE(Shown(p3->widgetScramble));

  // The refresh waits for the latest end among the schedules, not the earliest.
  TakeCalls();
  Timer::Sync(Timer::SecondsToTick(int64_t{1'000'150}));
  StepFrame(150.0);
  StepFrames(2);
  EXPECT_FALSE(Called("/api/planet/schedule"));
  Timer::Sync(Timer::SecondsToTick(int64_t{1'000'301}));
  StepFrame(151.0);
  StepFrames(2);
  EXPECT_TRUE(Called("/api/planet/schedule"));

  // A tap on a planet jumps to it.
  Tap(p2->buttonPlanet);
  EXPECT_EQ(Zov::FieldPosition(CameraAt()).LocationInSector, Engine::Vector2Int(100, 20));
}

// A planet marker keeps one war mark at a time, the last one set; the trade
// mark and the holder's tag stand beside it. Its setters chain.
TEST_F(SpaceMapTest, APlanetMarkerShowsOneWarMarkBesideTheTradeMarkAndTheTag) {
  auto page = OpenMap(kSector);
  ASSERT_FALSE(page->_occupationPlanets.empty());
  auto marker = page->_occupationPlanets.begin()->second;
  ASSERT_TRUE(marker);
  const auto marks = [&] {
    return std::vector<bool>{Shown(marker->widgetScramble), Shown(marker->widgetDefense01),
                             Shown(marker->widgetDefense02), Shown(marker->widgetAttack), Shown(marker->widgetTrade)};
  };
  EXPECT_EQ(marker->Init()->SetDefence(true)->SetTrade(true), marker) << "each setter gives the marker back";
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false, true})) << "defended and trading";
  marker->SetScramble(true)->SetAttack(true);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true, true})) << "the attack replaced the contest";
  marker->SetAttacked(false);
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, true})) << "false clears every war mark";
  marker->SetName("[AB]");
  EXPECT_TRUE(Shown(marker->widgetGuildName));
  marker->SetName("")->Init();
  EXPECT_FALSE(Shown(marker->widgetGuildName)) << "no holder, no tag";
  EXPECT_EQ(marks(), (std::vector<bool>(5, false)));
}

// A planet shows the trade mark while its offer names a trade row and that
// trade has goes left today; an offer's key beyond the table's keys names no
// row, and a trade's limit and count are compared without wrapping.
TEST_F(SpaceMapTest, APlanetShowsTheTradeMarkOnlyWhileItsOffersTradeHasGoesLeftToday) {
  ASSERT_TRUE(T::Manager::planet_trade.LoadTable(
      R"([{"KEY":1,"LIMIT_COUNT":3,"PRICE_R1":10,"REWARD_R2":5},
          {"KEY":2,"LIMIT_COUNT":-2147483648,"PRICE_R1":10,"REWARD_R2":5}])",
      false));
  auto page = OpenMap(kSector);
  auto p1 = page->_occupationPlanets["P1"], p2 = page->_occupationPlanets["P2"], p3 = page->_occupationPlanets["P3"];
  ASSERT_TRUE(p1 && p2 && p3);
  const auto history = [](int32_t firstTradesCount) {
    auto mine = std::make_shared<P::MyTradeHistory>();
    mine->trade_history.resize(2);
    mine->trade_history[0].trade_key = "1", mine->trade_history[0].count = firstTradesCount;
    mine->trade_history[1].trade_key = "2", mine->trade_history[1].count = 1;
    return mine;
  };
  const auto offers = [] {
    std::vector<P::OccupationPlanetTradeInfo> list(3);
    const char* keys[][2] = {{"P1", "1"}, {"P2", "4294967297"}, {"P3", "2"}};
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].planet_key = keys[i][0];
      list[i].trade_key = keys[i][1];
      list[i].need_resource_info = std::make_shared<P::TradeResourceInfo>();
      list[i].need_resource_info->type = "mineral";
    }
    return std::make_shared<P::OccupationPlanetTradeInfoList>(list, 0);
  };
  const auto marks = [&] { return std::vector<bool>{Shown(p1->widgetTrade), Shown(p2->widgetTrade), Shown(p3->widgetTrade)}; };
  Zov::Data::Manager::UpdateSourceData({history(2), offers()});
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
  Zov::Data::Manager::UpdateSourceData({history(3), offers()});
  EXPECT_EQ(marks(), (std::vector<bool>(3, false))) << "no trade left today";
  T::Manager::planet_trade.dicData.Clear();
}

// A trade whose reward the command centre has not opened yet shows no mark.
TEST_F(SpaceMapTest, ATradeMarkNeedsItsRewardOpenAtTheCommandCentresLevel) {
  ASSERT_TRUE(T::Manager::planet_trade.LoadTable(
      R"([{"KEY":1,"LIMIT_COUNT":3,"PRICE_R1":10,"REWARD_R2":5},{"KEY":3,"LIMIT_COUNT":3,"PRICE_R1":10,"REWARD_R3":5}])",
      false));
  // Gas opens with the command centre's level 12; the player has none.
  ASSERT_TRUE(T::Manager::module_mine_3.LoadTable(R"([{"KEY":"mine_3_00","NEED_MODULE1":"commandcenter_12"}])", false));
  auto page = OpenMap(kSector);
  auto p1 = page->_occupationPlanets["P1"], p3 = page->_occupationPlanets["P3"];
  ASSERT_TRUE(p1 && p3);
  std::vector<P::OccupationPlanetTradeInfo> list(2);
  list[0].planet_key = "P1", list[0].trade_key = "1";
  list[1].planet_key = "P3", list[1].trade_key = "3";
  for (auto& offer : list) {
    offer.need_resource_info = std::make_shared<P::TradeResourceInfo>();
    offer.need_resource_info->type = "mineral";
  }
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::OccupationPlanetTradeInfoList>(list, 0)});
  EXPECT_TRUE(Shown(p1->widgetTrade));
  EXPECT_FALSE(Shown(p3->widgetTrade)) << "its gas reward is not open yet";
  T::Manager::planet_trade.dicData.Clear();
  T::Manager::module_mine_3.dicData.Clear();
}

TEST_F(SpaceMapTest, TerritoriesTakeTheirHoldersColoursAndTheGuildsBorderRunsAroundItsZones) {
  // Area 1 (no mission) opens with the sector's history; area 2 waits for a mission.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementAreaMission>(kSector, std::vector<std::string>{})});
  P::ZoneAreaInfo mine, other, elsewhere;
  mine.area_id = 1, mine.guild_id = kMyGuild, mine.guild_color = 60, mine.planet_key = "P1", mine.guild_short_name = "[b]AB";
  other.area_id = 2, other.guild_id = 9, other.planet_key = "P2", other.guild_short_name = "CD";
  const std::vector<P::ZoneAreaInfo> infos{mine, other};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>(kSector, infos)});
  Zov::Scene::Field::CullEntities::Build(kSector);
  Zov::Scene::Field::Sector::Manager::BuildZoneArea(kSector, &infos);

  auto page = OpenMap(kSector);
  ASSERT_EQ(page->Territories().size(), 2u);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::Alliance);
  const auto& area1 = page->Territories().at(1);
  ASSERT_EQ(area1.AreaSprites.size(), 3u);
  EXPECT_EQ(area1.AreaSprites[0].first, Engine::Vector2Int(20, 20));
  // A guild colour of 60 is held at the last guild colour (63); a locked area takes 72. Alpha stays.
  const auto red = area1.AreaSprites[0].second->color;
  EXPECT_FLOAT_EQ(red.r, 1.0f);
  EXPECT_FLOAT_EQ(red.g, 0.0f);
  EXPECT_NEAR(red.a, 0.3f, 1e-5);
  const auto green = page->Territories().at(2).AreaSprites[0].second->color;
  EXPECT_FLOAT_EQ(green.g, 1.0f);
  EXPECT_FLOAT_EQ(green.r, 0.0f);
  // Held by the guild or locked: shown in the guild's mode.
  EXPECT_TRUE(Shown(area1.AreaSprites[0].second));
  EXPECT_TRUE(Shown(page->Territories().at(2).AreaSprites[0].second));
  // The holder's short name on its planet, as text.
  EXPECT_TRUE(Shown(page->_occupationPlanets["P1"]->widgetGuildName));
  EXPECT_EQ(page->_occupationPlanets["P1"]->labelGuildName->text(), "[[][[]b]AB]");

  // The L of three zones: both ends of each run along a row and along a column.
  std::vector<std::string> pieces;
  for (const auto& [kind, piece] : page->TerritoryLines()) {
    const auto p = piece->transform()->localPosition();
    pieces.push_back(std::to_string(static_cast<int>(kind)) + "@" + std::to_string(std::lround(p.x + 600)) + "," +
                     std::to_string(std::lround(p.y + 600)));
  }
  std::sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces, (std::vector<std::string>{"0@20,20", "0@60,20", "1@20,60", "1@60,20", "2@20,20", "2@20,60",
                                              "3@20,60", "3@60,20"}));

  // The territory button: guild -> all -> off -> guild.
  page->toggleViewInfo->SetToggle(true, true);
  StepFrames(2);
  Tap(page->buttonTerritoryInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::All);
  EXPECT_FALSE(Shown(page->TerritoryLines()[0].second)) << "the border belongs to the guild's mode";
  Tap(page->buttonTerritoryInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::Off);
  EXPECT_FALSE(page->transformAreaRoot->sceneObject()->activeSelf());
  Tap(page->buttonTerritoryInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::Alliance);

  // The resource overlay switches the territories off; its tiles are built once.
  Tap(page->toggleResourceInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::Off);
  ASSERT_TRUE(page->SpaceGrid()->ResourceGrids());
  EXPECT_EQ(page->SpaceGrid()->ResourceGrids()->size(), 5u) << "A1, three planet zones, A2";

  // Another sector's area news changes nothing here.
  P::ZoneAreaInfo lost = mine;
  lost.guild_id = 0;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>(5, std::vector<P::ZoneAreaInfo>{lost})});
  StepFrames(2);
  EXPECT_EQ(page->Territories().at(1).OwnedGuildId, kMyGuild);
  EXPECT_EQ(page->TerritoryLines().size(), 8u);
}

// The sector's area history arrives while the map is open, after an opening
// that found none: the areas it opens take their holders' colours instead of
// staying at the locked colour.
TEST_F(SpaceMapTest, AnAreaHistoryArrivingAfterTheOpeningColoursTheAreasItOpens) {
  P::ZoneAreaInfo mine;
  mine.area_id = 1, mine.guild_id = kMyGuild, mine.guild_color = 60, mine.planet_key = "P1";
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::ZoneAreaInfosBySectorId>(kSector, std::vector<P::ZoneAreaInfo>{mine})});
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  ASSERT_FALSE(page->Territories().at(1).AreaSprites.empty());
  const auto colour = [&page] { return page->Territories().at(1).AreaSprites[0].second->color; };
  EXPECT_FLOAT_EQ(colour().g, 1.0f) << "no history yet: the locked colour";

  // Area 1 needs no mission: the sector's first history opens it.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceSectorAchievementAreaMission>(kSector, std::vector<std::string>{})});
  StepFrames(2);
  EXPECT_FLOAT_EQ(colour().r, 1.0f) << "the guild's colour (63)";
  EXPECT_FLOAT_EQ(colour().g, 0.0f);
}

// The map opened again on another sector, whose area news names no holder:
// the planet marks, taken again from the map's own marks, show no guild tag
// of the sector shown last.
TEST_F(SpaceMapTest, APlanetMarkOpenedAgainOnAnotherSectorShowsNoGuildTagOfTheLastOne) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementAreaMission>(kSector, std::vector<std::string>{})});
  P::ZoneAreaInfo mine, other;
  mine.area_id = 1, mine.guild_id = kMyGuild, mine.planet_key = "P1", mine.guild_short_name = "AB";
  other.area_id = 2, other.guild_id = 9, other.planet_key = "P2", other.guild_short_name = "CD";
  const std::vector<P::ZoneAreaInfo> infos{mine, other};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>(kSector, infos)});
  Zov::Scene::Field::CullEntities::Build(kSector);
  Zov::Scene::Field::Sector::Manager::BuildZoneArea(kSector, &infos);
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  for (const char* key : {"P1", "P2"}) {
    ASSERT_TRUE(page->_occupationPlanets[key]) << key;
    ASSERT_TRUE(Shown(page->_occupationPlanets[key]->widgetGuildName)) << key;
  }
  page->Close();
  Settle();

  auto again = OpenMap(4);
  ASSERT_EQ(again, page) << "the same page, with the marks it made";
  ASSERT_FALSE(again->_occupationPlanets.empty());
  for (const auto& [key, mark] : again->_occupationPlanets) {
    ASSERT_TRUE(mark) << key;
    EXPECT_FALSE(Shown(mark->widgetGuildName)) << key << ": no holder named here, no tag";
  }
}

TEST_F(SpaceMapTest, ATapOnTheGridJumpsThereAndAHeldZoomButtonRepeats) {
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  // The view opens on the camera's point: the cell under the screen's centre (the map's
  // scroll view stands a little below it).
  const auto view = Zov::FieldPosition(page->CurrentView()).LocationInSector;
  EXPECT_NEAR(view.x, 700, 2);
  EXPECT_NEAR(view.y, 510, 2);

  // Holding minus from the maximum: after the press delay 2 per 0.1 s for 5 s, then 5.
  page->sliderZoom->SetValue(400, true);
  const auto minus = page->sliderZoom->ButtonMinus();
  const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(minus->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(30, 0.1);  // the press delay, then two seconds of slow steps
  const int64_t slow = page->sliderZoom->value();
  EXPECT_GE(slow, 400 - 2 * 21);
  EXPECT_LE(slow, 400 - 2 * 19);
  EXPECT_EQ(slow % 2, 0);
  StepFrames(40, 0.1);  // past five seconds the steps are 5
  const int64_t before = page->sliderZoom->value();
  StepFrames(2, 0.1);
  EXPECT_EQ(before - page->sliderZoom->value(), 10);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(3, 0.1);
  const int64_t released = page->sliderZoom->value();
  StepFrames(5, 0.1);
  EXPECT_EQ(page->sliderZoom->value(), released) << "releasing ends the repeat";
  EXPECT_NEAR(page->transformMapRoot->localScale().x, static_cast<float>(released) * 0.01f, 1e-5);

  // A tap on the map: the cell under the finger. The grid picture shows one cell per unit.
  page->sliderZoom->SetValue(page->sliderZoom->min(), true);
  StepFrames(3);
  const auto grid = page->textureGrid->transform();
  const Engine::Vector3 target = grid->TransformPoint(Engine::Vector3(-100.5f, 50.5f, 0));
  const Engine::Vector3 screen = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(target);
  Engine::Input::BeginTouch(0, Engine::Vector2(screen.x, screen.y));
  StepFrame(0.05);
  Engine::Input::EndTouch(0, Engine::Vector2(screen.x, screen.y));
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(Zov::FieldPosition(CameraAt()).LocationInSector, Engine::Vector2Int(499, 650));
}

// The grid's conversions as the map uses them: a cell to its point of the
// grid picture (another sector's position lands on the same cell), a point
// back to the cell under it, nothing for a point off the grid; the resource
// overlay replaces the grid drawing and is built once, one tile per zone
// value that names a template.
TEST_F(SpaceMapTest, TheGridConvertsCellsAndPointsAndBuildsItsOverlayOnce) {
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->SpaceGrid());
  auto grid = page->SpaceGrid();
  const Engine::Vector2 size = page->textureGrid->localSize();
  struct Cell {
    Engine::Vector2Int cell;
    float x, y;
  };
  for (const auto& c : {Cell{{0, 0}, -600, -600}, Cell{{1200, 1200}, 600, 600}, Cell{{300, 900}, -300, 300}}) {
    const auto p = grid->CalcUiCoordinate(c.cell, size);
    EXPECT_NEAR(p.x, c.x, 0.05f) << c.cell.x << "," << c.cell.y;
    EXPECT_NEAR(p.y, c.y, 0.05f) << c.cell.x << "," << c.cell.y;
  }
  const auto elsewhere = grid->CalcUiCoordinate(Zov::FieldPosition(4, 300, 900).WorldPosition, size);
  EXPECT_NEAR(elsewhere.x, -300, 0.05f);
  EXPECT_NEAR(elsewhere.y, 300, 0.05f);

  Engine::Vector3 at(1, 2, 3);
  ASSERT_TRUE(grid->UiCoordinateToWorldPostion({-100.5f, 50.5f}, size, at));
  EXPECT_EQ(at, Zov::FieldPosition(kSector, 499, 650).WorldPosition) << "the map's sector, the cell cut toward zero";
  for (const Engine::Vector2 off : {Engine::Vector2(-700, 0), Engine::Vector2(0, 650)}) {
    at = Engine::Vector3(1, 2, 3);
    EXPECT_FALSE(grid->UiCoordinateToWorldPostion(off, size, at)) << off.x << "," << off.y;
    EXPECT_EQ(at, Engine::Vector3(0, 0, 0)) << "a point that hits nothing gives the zero vector";
  }

  EXPECT_FALSE(grid->ResourceGrids()) << "no tiles before the overlay is first shown";
  grid->ShowResourceGrid(true);
  ASSERT_TRUE(grid->ResourceGrids());
  // Zone row 1 holds A1 and three planet zones, row 2 one A2; the other rows have no table row.
  ASSERT_EQ(grid->ResourceGrids()->size(), 5u);
  const auto first = grid->ResourceGrids()->front();
  EXPECT_EQ(first->transform()->localPosition(), Engine::Vector3(2, 0.1f, 2)) << "the first zone's centre";
  EXPECT_TRUE(grid->ResourceGridRoot->sceneObject()->activeSelf());
  grid->ShowResourceGrid(false);
  EXPECT_FALSE(grid->ResourceGridRoot->sceneObject()->activeSelf());
  grid->ShowResourceGrid(true);
  ASSERT_EQ(grid->ResourceGrids()->size(), 5u) << "built once";
  EXPECT_EQ(grid->ResourceGrids()->front(), first);
}

// The grid's assembly (its camera and mesh) leaves the UI hierarchy while the
// grid is open; the grid going away while open takes it along instead of
// leaving a camera at the scene's root.
TEST_F(SpaceMapTest, TheGridsAssemblyGoesWithTheGridEvenWhileOpen) {
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->SpaceGrid());
  const auto assembly = page->SpaceGrid()->SpaceGrid;
  ASSERT_TRUE(assembly);
  ASSERT_FALSE(assembly->parent()) << "at the scene's root while open";
  Engine::DestroyImmediate(page->sceneObject());
  StepFrames(2);
  EXPECT_FALSE(assembly);
}

// The icon depth order waits for eight readiness reports since the opening:
// the own sector with a guild reports seven (bookmarks, station, council,
// planets, then the leader, the members and the fortresses as they arrive);
// a bookmark change is the eighth, and the kinds are then stacked by the
// table's SORT, highest first (behind the others).
TEST_F(SpaceMapTest, TheIconDepthOrderIsAppliedOnceAtTheEighthReport) {
  ASSERT_TRUE(T::Manager::sectormap_icon.LoadTable(
      R"([{"KEY":"base_guild_member","SORT":1},{"KEY":"planet","SORT":9}])", false));
  const auto addBookmark = [](int32_t x) {
    auto add = std::make_shared<Zov::Data::Source::AddBookmark>();
    add->Bookmark.posX = x, add->Bookmark.posY = 60, add->Bookmark.name = "b";
    Zov::Data::Manager::UpdateSourceData({add});
  };
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(page->IconDepthOrdered()) << "seven reports";
  auto member = page->_guildMemberButtons["m1"];
  auto planet = page->_occupationPlanets["P1"];
  ASSERT_TRUE(member && planet);
  ASSERT_EQ(member->transform()->parent(), planet->transform()->parent());
  member->transform()->SetAsFirstSibling();
  addBookmark(50);
  StepFrames(2);
  EXPECT_TRUE(page->IconDepthOrdered());
  EXPECT_LT(planet->transform()->GetSiblingIndex(), member->transform()->GetSiblingIndex())
      << "the planets, of the higher SORT, go first";

  // Applied once: later reports of the same opening change nothing.
  member->transform()->SetAsFirstSibling();
  addBookmark(70);
  StepFrames(2);
  EXPECT_EQ(member->transform()->GetSiblingIndex(), 0);

  // The count starts again at every opening.
  page->Close();
  Settle();
  page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(page->IconDepthOrdered());
  T::Manager::sectormap_icon.dicData.Clear();
}

// A council in none of the four states keeps the status text it had and
// shows no countdown; the information panel starts hidden at every opening.
TEST_F(SpaceMapTest, AnUnknownCouncilStateKeepsTheTextAndTheInfoPanelStartsHidden) {
  namespace N = Zov::Net::Socket::Protocol;
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(page->toggleViewInfo->IsToggle());
  EXPECT_FALSE(Shown(page->widgetInfoRoot));
  const auto arrive = [](int32_t flags) {
    auto council = std::make_shared<P::center_council_MapEntity>();
    council->type = "center_council";
    council->flags = flags;
    council->shield_term = std::make_shared<P::Term>();
    council->shield_term->end_time = 1'000'090;
    auto notice = std::make_shared<N::MAP_ENTITIES_ADD_NOTIFY>();
    notice->entities = {council};
    Zov::Data::Manager::UpdateSourceData({notice});
  };
  arrive(0x800);
  StepFrames(2);
  const std::string protect = page->labelServerStatus->text();
  ASSERT_EQ(protect, "[00FFC0]" + Zov::Extension::ToLocalize(S::UiSpaceMap::kTextProtect) + "[-]");
  ASSERT_NE(page->labelStatusRemains->text(), "--:--:--");
  arrive(0x1);
  StepFrames(2);
  EXPECT_EQ(page->labelServerStatus->text(), protect);
  EXPECT_EQ(page->labelStatusRemains->text(), "--:--:--");

  Tap(page->toggleViewInfo);
  ASSERT_TRUE(Shown(page->widgetInfoRoot));
  page->Close();
  Settle();
  page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_FALSE(page->toggleViewInfo->IsToggle());
  EXPECT_FALSE(Shown(page->widgetInfoRoot));
}

// A player without a guild: the territories open on every guild's land, no
// border is drawn, and the territory button steps all -> off -> all.
TEST_F(SpaceMapTest, WithoutAGuildTheTerritoriesShowAllAndDrawNoBorder) {
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(0, 0)});
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementAreaMission>(kSector, std::vector<std::string>{})});
  P::ZoneAreaInfo held;
  held.area_id = 1, held.guild_id = 9, held.planet_key = "P1", held.guild_short_name = "CD";
  const std::vector<P::ZoneAreaInfo> infos{held};
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ZoneAreaInfosBySectorId>(kSector, infos)});
  Zov::Scene::Field::CullEntities::Build(kSector);
  Zov::Scene::Field::Sector::Manager::BuildZoneArea(kSector, &infos);
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::All);
  EXPECT_TRUE(page->TerritoryLines().empty());
  EXPECT_TRUE(Shown(page->widgetTerritoryAll));
  EXPECT_TRUE(Shown(page->Territories().at(1).AreaSprites[0].second)) << "held by another guild: shown in All";
  page->toggleViewInfo->SetToggle(true, true);
  StepFrames(2);
  Tap(page->buttonTerritoryInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::Off);
  Tap(page->buttonTerritoryInfo);
  EXPECT_EQ(page->CurrentTerritoryView(), S::UiSpaceMap::TerritoryView::All);
  EXPECT_TRUE(page->TerritoryLines().empty());
}

// The header follows the centre council's entity as it arrives: its consul,
// its state and a countdown to the state's end, "--:--:--" without one.
TEST_F(SpaceMapTest, TheHeaderShowsTheCouncilsStateAndCountsDownItsTerm) {
  namespace N = Zov::Net::Socket::Protocol;
  auto page = OpenMap(kSector);
  const auto arrive = [](int32_t flags, int64_t conquerStart, int64_t shieldEnd, const std::string& consul) {
    auto council = std::make_shared<P::center_council_MapEntity>();
    council->type = "center_council";
    council->flags = flags;
    council->conquer_term = std::make_shared<P::Term>();
    council->conquer_term->start_time = conquerStart;
    council->conquer_term->end_time = 1'000'500;
    council->shield_term = std::make_shared<P::Term>();
    council->shield_term->end_time = shieldEnd;
    if (!consul.empty()) {
      council->chairman = std::make_shared<P::Person>();
      council->chairman->nickname = consul;
    }
    auto notice = std::make_shared<N::MAP_ENTITIES_ADD_NOTIFY>();
    notice->entities = {council};
    Zov::Data::Manager::UpdateSourceData({notice});
  };
  // Protected, its shield up for another 90 seconds; the consul's name is text.
  arrive(0x800, 0, 1'000'090, "[b]Nova");
  StepFrames(2);
  EXPECT_EQ(page->labelConsulName->text(), "[[]b]Nova");
  EXPECT_EQ(page->labelServerStatus->text(), "[00FFC0]" + Zov::Extension::ToLocalize(S::UiSpaceMap::kTextProtect) + "[-]");
  const std::string first = page->labelStatusRemains->text();
  EXPECT_NE(first, "--:--:--");
  Timer::Sync(Timer::SecondsToTick(int64_t{1'000'030}));
  StepFrames(60);
  EXPECT_NE(page->labelStatusRemains->text(), first) << "the countdown moves every second";

  // Waiting to be built: no countdown. No consul reads as none.
  arrive(0, 0, 0, "");
  StepFrames(2);
  EXPECT_EQ(page->labelServerStatus->text(), "[C3CFF1]" + Zov::Extension::ToLocalize(S::UiSpaceMap::kTextBuildWait) + "[-]");
  EXPECT_EQ(page->labelStatusRemains->text(), "--:--:--");
  EXPECT_EQ(page->labelConsulName->text(), Zov::Extension::ToLocalize(S::UiSpaceMap::kTextNoConsul));

  // At war, but the term's end has passed: no negative countdown.
  Timer::Sync(Timer::SecondsToTick(int64_t{1'000'600}));
  arrive(0x400, 1, 0, "Orion");
  StepFrames(2);
  EXPECT_EQ(page->labelServerStatus->text(), "[FF4646]" + Zov::Extension::ToLocalize(S::UiSpaceMap::kTextBattle) + "[-]");
  EXPECT_EQ(page->labelStatusRemains->text(), "--:--:--");

  // A shield that ends past any date counts down from the longest time the
  // label holds, not from a wrapped, negative one.
  arrive(0x800, 0, std::numeric_limits<int64_t>::max(), "");
  StepFrames(2);
  const std::string endless = page->labelStatusRemains->text();
  EXPECT_EQ(endless.find('-'), std::string::npos) << endless;
  EXPECT_NE(endless, "00:00:00") << "a shield still up is not shown as ended";
}

TEST_F(SpaceMapTest, TheCouncilButtonOpensTheSectorsHubOnceItsInformationArrived) {
  auto page = OpenMap(kSector);
  ASSERT_TRUE(page && page->IsOpened());
  TakeCalls();
  answers["/api/council/information/get"] = R"({"status":1})";
  Tap(page->buttonCouncil);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/council/information/get"});
  using Zov::Scene::Ui::Content::Council::UiModuleCouncilMain;
  EXPECT_FALSE(Zov::UI_::GetTopContent<UiModuleCouncilMain>()) << "a failed answer opens nothing";

  answers["/api/council/information/get"] =
      R"({"status":0,"council":{"server_id":1,"server_name":"[b]Vega"},"council_state":"none","state_end_time":0})";
  Tap(page->buttonCouncil);
  Settle();
  auto hub = Zov::UI_::GetTopContent<UiModuleCouncilMain>();
  ASSERT_TRUE(hub && hub->IsOpened());
  EXPECT_EQ(hub->ServerId(), kSector);
  EXPECT_EQ(hub->labelServerNameValue->text(), Widgets::EscapeMarkup("[b]Vega") + "#1");
}

}  // namespace
}  // namespace SpaceMapTest

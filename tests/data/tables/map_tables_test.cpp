/*
 * Loads small JSON tables into the shared static managers and checks how the map, icon, search,
 * achievement and server-list tables turn rows into answers. A test loads its rows before it reads
 * them, since the look-ups answer from what the managers hold at that time; column lists can be
 * read without a load. The loads are asserted because later lines dereference the row pointers
 * without a null check. Planet areas are stored on first use, so the order of load and first read
 * matters there.
 */
#include "data/tables/map_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/field/field_position.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/player_prefs.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Zov::Table::map_baseTable;
using Icon = Zov::Table::sectormap_iconTableItem::Type;

class MapTablesTest : public ZovTest::LoopFixture {};

TEST_F(MapTablesTest, ZoneGridColumnsAndLookUps) {
  const auto& fields = TableMgr::map_base.RowInfo().Fields();
  // KEY plus X1 to X30 makes 31 columns, so column Xn sits at index n. The size is asserted
  // because index 30 is read below.
  ASSERT_EQ(fields.size(), 31u);
  EXPECT_EQ(fields[0].Name(), "KEY");
  EXPECT_EQ(fields[1].Name(), "X1");
  EXPECT_EQ(fields[30].Name(), "X30");
  EXPECT_EQ(TableMgr::map_planet_area.RowInfo().Fields().size(), 31u);
  EXPECT_EQ(TableMgr::map_ggroup_alpha.RowInfo().Fields().size(), 26u);
  EXPECT_EQ(TableMgr::map_ggroup_event.RowInfo().Fields().size(), 11u);
  EXPECT_EQ(TableMgr::server_achievement.RowInfo().Fields().size(), 20u);

  // The default zone is 40 cells.
  struct Case {
    int32_t coordinate;
    int32_t zone;
  };
  // A zone is the coordinate divided by 40, rounded down, plus 1: 39 gives 0 + 1 = 1 and 40 gives
  // 1 + 1 = 2. Coordinate 1200 still gets a number, 31, although the columns end at X30.
  for (const Case& c : {Case{0, 1}, Case{39, 1}, Case{40, 2}, Case{1199, 30}, Case{1200, 31}}) {
    EXPECT_EQ(map_baseTable::ToKey(c.coordinate), c.zone) << c.coordinate;
  }
  EXPECT_EQ(map_baseTable::ToXKey(40), "X2");
  EXPECT_EQ(map_baseTable::ToYKey(0), "Y1");

  // The first argument of GetValue picks the column and the second the row, so (41, 39) reads X2
  // of row Y1. Callers have two kinds of miss to handle.
  ASSERT_TRUE(TableMgr::map_base.LoadTable(R"([{"KEY":"Y1","X1":"1","X2":"B3","X30":"2"}])", false));
  EXPECT_EQ(TableMgr::map_base.GetValue(0, 0), std::optional<std::string>("1"));
  EXPECT_EQ(TableMgr::map_base.GetValue(41, 39), std::optional<std::string>("B3"));
  EXPECT_EQ(TableMgr::map_base.GetValue(1199, 0), std::optional<std::string>("2"));
  EXPECT_EQ(TableMgr::map_base.GetValue(1200, 0), std::nullopt) << "zone 31 has no column";
  EXPECT_EQ(TableMgr::map_base.GetValue(0, 40), std::optional<std::string>("")) << "no row: the empty text";
}

TEST_F(MapTablesTest, PlanetAreasAndAttachedAreas) {
  // Cells are zero-based: X5 in row Y3 becomes (4, 2). One area collects its cells from several
  // rows in load order, which puts the Y3 cells of area 7 before the Y1 cell.
  ASSERT_TRUE(TableMgr::map_planet_area.LoadTable(
      R"([{"KEY":"Y3","X2":7,"X5":7},{"KEY":"Y1","X1":7,"X30":9},{"KEY":"bad","X1":4}])", false));
  // The capture has to start before the first Areas() call, because that call parses the keys and
  // logs the bad one. The bad row is dropped whole, so its area 4 is missing from the result.
  ZovTest::LogCapture log;
  const auto& areas = TableMgr::map_planet_area.Areas();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "the key without digits";
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas.at(7), (std::vector<Engine::Vector2Int>{{1, 2}, {4, 2}, {0, 0}}));
  EXPECT_EQ(areas.at(9), (std::vector<Engine::Vector2Int>{{29, 0}}));
  ASSERT_TRUE(TableMgr::map_planet_area.LoadTable(R"([{"KEY":"Y1","X1":5}])", false));
  EXPECT_EQ(&TableMgr::map_planet_area.Areas(), &areas);
  EXPECT_EQ(TableMgr::map_planet_area.Areas().count(5), 0u) << "built once, not on reload";

  // Spaces around the numbers are ignored, and a part that is not a number is left out without
  // losing those after it.
  ASSERT_TRUE(TableMgr::map_area.LoadTable(R"([
    {"KEY":1,"ATTACHED_AREA":" 3,5, 8 ","SECTOR_ACHIEVEMENT_KEY":44},{"KEY":2,"ATTACHED_AREA":""},
    {"KEY":3,"ATTACHED_AREA":"4,x,6"}])",
                                          false));
  EXPECT_EQ(TableMgr::map_area.GetItem(1)->AttachedAreas(), (std::vector<int32_t>{3, 5, 8}));
  EXPECT_EQ(TableMgr::map_area.GetItem(1)->SectorAchievementKey(), 44);
  EXPECT_TRUE(TableMgr::map_area.GetItem(2)->AttachedAreas().empty());
  EXPECT_EQ(TableMgr::map_area.GetItem(3)->AttachedAreas(), (std::vector<int32_t>{4, 6}));
}

TEST_F(MapTablesTest, SpaceMapIconsAndDepthOrder) {
  ASSERT_TRUE(TableMgr::sectormap_icon.LoadTable(R"([
    {"KEY":"bookmark","SORT":1},{"KEY":"planet","SORT":3},{"KEY":"no_such_icon","SORT":3},{"KEY":"5","SORT":2}])",
                                                false));
  EXPECT_EQ(TableMgr::sectormap_icon.GetItem("planet")->IconType(), Icon::planet);
  EXPECT_EQ(TableMgr::sectormap_icon.GetItem("no_such_icon")->IconType(), Icon::base_mine);
  EXPECT_EQ(TableMgr::sectormap_icon.GetItem("5")->IconType(), Icon::council);
  // Higher SORT comes first, and equal values keep their load order: planet and base_mine both
  // have 3, and planet was loaded first.
  EXPECT_EQ(TableMgr::sectormap_icon.IconDepthOrder(),
            (std::vector<Icon>{Icon::planet, Icon::base_mine, Icon::council, Icon::bookmark}));
}

TEST_F(MapTablesTest, SearchStationsAndAchievements) {
  ASSERT_TRUE(TableMgr::field_search.LoadTable(R"([
    {"KEY":1,"MAIN_TYPE":"monster","SUB_TYPE":"pirate"},{"KEY":2,"MAIN_TYPE":"monster","SUB_TYPE":"pirate"},
    {"KEY":3,"MAIN_TYPE":"planet","SUB_TYPE":""}])",
                                              false));
  // Rows 1 and 2 both match, and the first one wins. The comparison is case-sensitive, as the
  // "Monster" look-up shows.
  EXPECT_EQ(TableMgr::field_search.FindItem("monster", "pirate")->KEY, 1);
  EXPECT_EQ(TableMgr::field_search.FindItem("planet", "")->KEY, 3);
  EXPECT_EQ(TableMgr::field_search.FindItem("Monster", "pirate"), nullptr);
  EXPECT_EQ(Zov::Table::field_searchTable::GetLastSearchLevel("monster", "pirate"), 1);
  // The preference key is "last_target_" followed by the main and sub type joined with an
  // underscore. Without a saved value the level is 1.
  Engine::PlayerPrefs::SetInt("last_target_monster_pirate", 12);
  EXPECT_EQ(Zov::Table::field_searchTable::GetLastSearchLevel("monster", "pirate"), 12);
  // Removes the saved level so that later reads start from the default again.
  Engine::PlayerPrefs::DeleteKey("last_target_monster_pirate");

  ASSERT_TRUE(TableMgr::station_base_prefab.LoadTable(R"([{"KEY":5,"PREFAB":"station_05"}])", false));
  EXPECT_EQ(TableMgr::station_base_prefab.GetTemplateName(5), "station_05");
  EXPECT_EQ(TableMgr::station_base_prefab.GetTemplateName(6), "");

  ASSERT_TRUE(TableMgr::server_achievement.LoadTable(
      R"([{"KEY":"1205","CODE":3,"TARGET_STRING":9,"TARGET_INT":2,"VALUE":4,"_DESC1":7},{"KEY":"x"}])", false));
  const Zov::Table::IMissionItem& item = *TableMgr::server_achievement.GetItem("1205");
  // This table's KEY is text, and KEY_() turns it into a number. A text that is no number gives 0
  // and logs one error, as row "x" shows below.
  EXPECT_EQ(item.KEY_(), 1205);
  EXPECT_EQ(item.CODE_(), 3);
  EXPECT_EQ(item.TARGET_STRING_(), "");
  EXPECT_EQ(item.DESC1(), 7);
  ZovTest::LogCapture log;
  EXPECT_EQ(TableMgr::server_achievement.GetItem("x")->KEY_(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(MapTablesTest, SectorsFromTheServerList) {
  ASSERT_TRUE(TableMgr::server_list.LoadTable(
      R"([{"KEY":7,"POS_X":2,"POS_Y":3},{"KEY":8,"POS_X":1,"POS_Y":1},{"KEY":9,"POS_X":1,"POS_Y":1}])", false));
  auto config = std::make_shared<Zov::FieldConfig>();
  Zov::FieldPosition::SetFieldConfig(config);
  EXPECT_EQ(config->GetSectorCoordiate(7), Engine::Vector2Int(2, 3));
  // An unknown sector id gives (0, 0) and unknown coordinates give id 0, so neither look-up
  // signals a miss in another way.
  EXPECT_EQ(config->GetSectorCoordiate(70), Engine::Vector2Int(0, 0));
  EXPECT_EQ(config->GetSectorId({1, 1}), 8) << "the first row at the coordinates";
  EXPECT_EQ(config->GetSectorId({5, 5}), 0);
  EXPECT_EQ(Zov::FieldConfig::Instance()->GetSectorCoordiate(7), Engine::Vector2Int(2, 3)) << "the default too";

  const auto* row = TableMgr::server_list.GetItem(7);
  // Sectors lie 1206 cells apart: 2 * 1206 = 2412 and 3 * 1206 = 3618. The bound is only 1200
  // wide, which leaves 6 cells between neighbours.
  EXPECT_EQ(row->SectorFieldPosition().LocationInGalaxy, Engine::Vector2Int(2412, 3618));
  EXPECT_EQ(row->SectorBound(), Engine::Rect(2412, 3618, 1200, 1200));
  // Both calls return a reference to the same stored rectangle.
  EXPECT_EQ(&row->SectorBound(), &row->SectorBound());
}

}  // namespace

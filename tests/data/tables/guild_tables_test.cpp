/*
 * Checks the guild tables: council job titles, colours and row lookups, then abilities of
 * buildings, council halls by kind, permission order and mail share bits. Job helpers come in a
 * form that takes a number and one that takes the enum, and the two do not always answer alike.
 * Titles are resolved through the string table, so its rows are loaded before any title is read.
 * Row lookups need the job table, which is loaded afterwards.
 */
#include "data/tables/guild_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Table::council_jobTableItem;
using TableMgr = Zov::Table::Manager;
using Job = council_jobTableItem::CouncilJob;

class GuildTablesTest : public ZovTest::LoopFixture {};

TEST_F(GuildTablesTest, CouncilJobTitlesColoursAndRows) {
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":103049,"ENG":"Consul"},{"KEY":100839,"ENG":"Traitor"},
    {"KEY":100959,"ENG":"Spy"}])",
                                           false));
  // The numeric form gives job 1 its title, unlike the enum form on the next line, so swapping one
  // call for the other changes the result.
  EXPECT_EQ(council_jobTableItem::GetJobString(1), "Consul");
  EXPECT_EQ(council_jobTableItem::GetJobString(Job::consul), "") << "the consul by name has no title";
  EXPECT_EQ(council_jobTableItem::GetJobString(10), "Traitor");
  EXPECT_EQ(council_jobTableItem::GetJobString(Job::traitor), "Traitor");
  EXPECT_EQ(council_jobTableItem::GetJobString(Job::spy), "Spy");
  // 0 and 18 lie just outside the valid jobs and give an empty title.
  EXPECT_EQ(council_jobTableItem::GetJobString(0), "");
  EXPECT_EQ(council_jobTableItem::GetJobString(18), "");
  EXPECT_EQ(council_jobTableItem::GetJobString(Job::count), "");

  ASSERT_TRUE(TableMgr::council_job.LoadTable(R"([{"KEY":9},{"KEY":10},{"KEY":17},{"KEY":18},{"KEY":1}])", false));
  struct Case {
    int32_t key;
    const char* colour;
  };
  // The colour depends on the key alone: 1 to 9 share one, 10 to 17 the other, and 18 has none.
  // The cases sit on both sides of each boundary.
  for (const Case& c : {Case{1, "[89CCFFFF]"}, Case{9, "[89CCFFFF]"}, Case{10, "[FF4545FF]"}, Case{17, "[FF4545FF]"},
                        Case{18, ""}}) {
    EXPECT_EQ(TableMgr::council_job.GetItem(c.key)->GetJobColor(), c.colour) << c.key;
  }
  EXPECT_EQ(TableMgr::council_job.GetItem(10)->GetJobString(), "Traitor");

  ZovTest::LogCapture log;
  // The enum's end marker gives null quietly, which the zero error count right after it confirms.
  EXPECT_EQ(council_jobTableItem::GetJobTableItem(Job::count), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(council_jobTableItem::GetJobTableItem(Job::expert)->KEY, 9);
  EXPECT_EQ(council_jobTableItem::GetJobTableItem(Job::elder), nullptr) << "no row";
  EXPECT_EQ(council_jobTableItem::GetJobTableItem(17)->KEY, 17);
  // A row with key 18 is loaded, yet the number is rejected by range before the table is
  // consulted.
  EXPECT_EQ(council_jobTableItem::GetJobTableItem(18), nullptr);
  EXPECT_TRUE(log.Contains("GetJobTableItem : invalid council_job key"));
  // The capture spans all the lookups above, so the one error belongs to number 18; the valid job
  // without a row gives null and logs no error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(GuildTablesTest, BuildingsHallsPermissionsAndShares) {
  ASSERT_TRUE(TableMgr::guild_building.LoadTable(R"([
    {"KEY":1,"KIND":2,"ABILITY1":0,"ABILITY3":2005},{"KEY":2,"KIND":1,"ABILITY1":7,"ABILITY2":-1,"ABILITY5":9},
    {"KEY":3,"KIND":2}])",
                                                false));
  EXPECT_EQ(TableMgr::guild_building.GetItem(1)->GetAbilityList(), (std::vector<int32_t>{2005}));
  // Zero and negative abilities are skipped and the rest keep their column order: 7 from ABILITY1,
  // then 9 from ABILITY5.
  EXPECT_EQ(TableMgr::guild_building.GetItem(2)->GetAbilityList(), (std::vector<int32_t>{7, 9}));
  ASSERT_EQ(TableMgr::guild_building.GetItemList(2).size(), 2u);
  EXPECT_EQ(TableMgr::guild_building.GetItemList(2)[1]->KEY, 3);
  EXPECT_TRUE(TableMgr::guild_building.GetItemList(5).empty());

  using Kind = Zov::Table::council_hallTable::CouncillHallKind;
  ASSERT_TRUE(TableMgr::council_hall.LoadTable(R"([{"KEY":205,"KIND":2},{"KEY":101,"KIND":1},{"KEY":206,"KIND":2}])",
                                              false));
  EXPECT_EQ(TableMgr::council_hall.GetCouncilHallList(Kind::Affairs).size(), 2u);
  EXPECT_EQ(TableMgr::council_hall.GetCouncilHallList(Kind::Hacking).front()->KEY, 101);
  EXPECT_EQ(Zov::Table::council_hallTableItem::BlakcMarketTrading, 205);

  // A permission's bit is its place in table order, whatever its KEY or INDEX.
  ASSERT_TRUE(TableMgr::guild_permission.LoadTable(R"([{"KEY":50,"INDEX":9},{"KEY":3},{"KEY":8},{"KEY":1},
    {"KEY":77,"INDEX":0}])",
                                                  false));
  // Positions count from 0, so 4 is the fifth row loaded, although its INDEX is 0.
  EXPECT_EQ(TableMgr::guild_permission.dicData.At(4)->KEY, 77);

  using Share = Zov::Table::mail_shareTable::ShareType;
  ASSERT_TRUE(TableMgr::mail_share.LoadTable(R"([{"KEY":"battle_report","SHARE_BIT":3}])", false));
  // 3 has its two lowest bits set, one for each chat checked below. The casts are there to apply
  // the bitwise test to plain integers.
  const auto bits = static_cast<int32_t>(TableMgr::mail_share.GetItem("battle_report")->ShareBit());
  EXPECT_NE(bits & static_cast<int32_t>(Share::SectorChat), 0);
  EXPECT_NE(bits & static_cast<int32_t>(Share::GuildChat), 0);

  EXPECT_EQ(TableMgr::guild_attendance.RowInfo().Fields().size(), 35u);
  // The order of columns matters here: the number after P advances before the one after R, so
  // P2_R1 directly follows P1_R1.
  EXPECT_EQ(TableMgr::guild_attendance.RowInfo().Fields()[10].Name(), "P1_R1");
  EXPECT_EQ(TableMgr::guild_attendance.RowInfo().Fields()[11].Name(), "P2_R1");
  EXPECT_EQ(TableMgr::mail_normal.RowInfo().Fields().size(), 14u);
}

}  // namespace

/*
 * Checks how skill rows turn their columns into texts, points, values and links to other rows.
 * Each test loads small JSON tables into the static tables behind TableMgr and then asks the rows;
 * a description resolves its text ids through str_table, which the fixture fills before the test
 * body runs. Some results need a second table as well: guild points take their rates from
 * game_config, equipment values come from skill_equip_value, and the buff lists point into
 * skill_buffsp. Those tables must be loaded before the calls that use them.
 */
#include "data/tables/skill_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/core_text_services.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Ability::Key;
using Zov::Data::Ability::Target;
using Zov::Data::Ability::Type;
using TableMgr = Zov::Table::Manager;

class SkillTablesTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, as the services and rows below are laid on top of it.
    LoopFixture::SetUp();
    Zov::Table::InstallCoreTextServices();  // the day unit of the time texts
    // The number in a _DESC or _NAME column below is a KEY here. Some texts carry their own
    // leading space (" up") and some a hole for the value, so the spacing and digits expected
    // later depend on these exact strings. A failed load ends the set-up, and the test body is
    // then skipped.
    ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([
      {"KEY":1,"ENG":"Attack"},{"KEY":2,"ENG":" up"},{"KEY":3,"ENG":"!"},{"KEY":4,"ENG":"?"},
      {"KEY":5,"ENG":"Gain {0} ore"},{"KEY":6,"ENG":"%"},{"KEY":7,"ENG":"{0:N1}%"},{"KEY":8,"ENG":"x{0:0.#}"},
      {"KEY":105819,"ENG":"Lasts {0}"},{"KEY":105820,"ENG":"Passive"},{"KEY":105821,"ENG":"Every {0}"},
      {"KEY":104830,"ENG":"d"}])", false));
  }
};

TEST_F(SkillTablesTest, AbilityEnumerationsParseExactNamesAndNumbers) {
  // Row 1 has exact names, row 2 the wrong case or an unknown name, and row 3 numbers written as
  // text.
  ASSERT_TRUE(TableMgr::ability_base.LoadTable(R"([
    {"KEY":1,"TYPE":"ship","ABILITY":"ship_atk","TARGET":"ship_1"},
    {"KEY":2,"TYPE":"Ship","ABILITY":"SHIP_ATK","TARGET":"x"},
    {"KEY":3,"TYPE":"2","ABILITY":"3","TARGET":"1"}])", false));
  struct Case {
    int32_t key;
    Key ability;
    Type type;
    Target target;
  };
  // Names match by case, so "Ship" and "SHIP_ATK" fall back to none without an error. Digits are
  // taken as the enumerator's number: "2" is Type::hero and "3" is Key::ship_speed.
  for (const Case& c : {Case{1, Key::ship_atk, Type::ship, Target::ship_1}, Case{2, Key::none, Type::none, Target::none},
                        Case{3, Key::ship_speed, Type::hero, Target::all}}) {
    const auto& row = *TableMgr::ability_base.GetItem(c.key);
    EXPECT_EQ(row.AbilityKey(), c.ability) << c.key;
    EXPECT_EQ(row.AbilityType(), c.type) << c.key;
    EXPECT_EQ(row.AbilityTarget(), c.target) << c.key;
  }
  // Declaration order of the columns.
  const auto& fields = TableMgr::ability_base.RowInfo().Fields();
  // The list includes CALC_TYPE and both _DESC columns, which no loaded row mentions: it comes
  // from the row type, not from the data.
  std::vector<std::string> names;
  for (const auto& f : fields) names.emplace_back(f.Name());
  EXPECT_EQ(names, (std::vector<std::string>{"KEY", "TYPE", "ABILITY", "TARGET", "CALC_TYPE", "_DESC1", "_DESC2"}));
}

TEST_F(SkillTablesTest, DescriptionTexts) {
  // _DESC2 is left out on purpose: the parts are joined in column order and a missing one adds
  // nothing, so texts 1 and 3 give "Attack!".
  ASSERT_TRUE(TableMgr::skill_buffsp.LoadTable(R"([{"KEY":1,"_DESC1":1,"_DESC3":3,"_NAME":2}])", false));
  ASSERT_TRUE(TableMgr::skill_job.LoadTable(R"([{"KEY":1,"_DESC2":2,"_DESC4":4}])", false));
  // This table shows the value as a whole number with thousands separators: 12.6 becomes 13, and
  // 12345.4 becomes 12,345 with the text of _DESC2 after it.
  ASSERT_TRUE(TableMgr::skill_etc.LoadTable(R"([{"KEY":1,"_DESC1":1,"VALUE":12.6},
    {"KEY":2,"_DESC1":1,"VALUE":12345.4,"_DESC2":6}])", false));
  // 2.5 is a tie and rounds away from zero to 3; rounding to even would give 2.
  ASSERT_TRUE(TableMgr::skill_planet_building.LoadTable(R"([{"KEY":1,"_DESC1":1,"VALUE":2.5,"_DESC2":6}])", false));
  // Here the value goes into the hole of the text instead of behind it. Row 2 has no text and so
  // gives an empty description, although it has a value.
  ASSERT_TRUE(TableMgr::skill_planet.LoadTable(R"([{"KEY":1,"_DESC1":5,"VALUE":1.5},{"KEY":2,"VALUE":1.5},
    {"KEY":3,"_DESC1":7,"VALUE":1234.56},{"KEY":4,"_DESC1":8,"VALUE":2.25},{"KEY":5,"_DESC1":5,"VALUE":0.3}])", false));
  // A value of 0 is left out of a ship skill's text, so row a reads "Attack up" and not "Attack 0
  // up".
  ASSERT_TRUE(TableMgr::skill_ship.LoadTable(R"([{"KEY":"a","_DESC1":1,"VALUE":0,"_DESC2":2},
    {"KEY":"b","_DESC1":1,"VALUE":0.5,"_DESC2":2,"_DESC4":3},{"KEY":"none","_DESC1":1}])", false));
  // TYPE 1 shows the first text alone, without value or unit. Row 3 has no TYPE and reads like
  // TYPE 0, value included.
  ASSERT_TRUE(TableMgr::skill_commander.LoadTable(R"([{"KEY":1,"TYPE":1,"_DESC1":1,"VALUE":5,"_DESC2":6},
    {"KEY":2,"TYPE":0,"_DESC1":1,"VALUE":7.5,"_DESC2":6},{"KEY":3,"_DESC1":1,"VALUE":3},
    {"KEY":4,"PREVIOUS2":7,"PREVIOUS5":9}])", false));
  // The guild text shows VALUE times the level passed in: 1.5 * 3 = 4.5. Unlike the ship text it
  // keeps a zero, so level 0 reads "Attack 0!".
  ASSERT_TRUE(TableMgr::skill_guild.LoadTable(R"([{"KEY":1,"_DESC1":1,"VALUE":1.5,"_DESC3":3,"GP1":10,"GP2":20,
    "GP3":30,"GRADE":2},{"KEY":2,"GRADE":1},{"KEY":3,"GRADE":2},{"KEY":4,"_DESC1":1,"VALUE":0.1}])", false));
  ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([{"KEY":"GUILD_DONATE_BTN2_POINT_RATE","VALUE":"2"},
    {"KEY":"GUILD_DONATE_BTN3_POINT_RATE","VALUE":"5"},{"KEY":"GUILD_DONATE_BTN2_HONOR_RATE","VALUE":"3"},
    {"KEY":"GUILD_DONATE_BTN3_HONOR_RATE","VALUE":"7"}])", false));
  // 90061 seconds are 86400 + 3600 + 60 + 1, one day and 01:01:01. An ACTIVE_TIME of 0 selects the
  // passive text, but a missing COOL_TIME is still written as 00:00:00.
  ASSERT_TRUE(TableMgr::skill_commander_active.LoadTable(R"([{"KEY":1,"ACTIVE_TIME":0,"COOL_TIME":90061},
    {"KEY":2,"ACTIVE_TIME":65}])", false));

  struct Case {
    std::string got;
    std::string want;
  };
  const auto& guild = *TableMgr::skill_guild.GetItem(1);
  for (const Case& c : {
           Case{TableMgr::skill_buffsp.GetItem(1)->DESC(), "Attack!"},
           Case{TableMgr::skill_buffsp.GetItem(1)->NAME(), " up"},
           Case{TableMgr::skill_buffsp.GetItem(1)->DESC2(), ""},
           Case{TableMgr::skill_job.GetItem(1)->DESC(), " up?"},
           Case{TableMgr::skill_etc.GetItem(1)->DESC(), "Attack 13"},
           Case{TableMgr::skill_etc.GetItem(2)->DESC(), "Attack 12,345%"},
           Case{TableMgr::skill_planet_building.GetItem(1)->DESC(), "Attack 3%"},
           Case{TableMgr::skill_planet.GetItem(1)->DESC(), "Gain 1.5 ore"},
           Case{TableMgr::skill_planet.GetItem(2)->DESC(), ""},
           // A data text's format part formats the value; a plain hole writes its general format.
           Case{TableMgr::skill_planet.GetItem(3)->DESC(), "1,234.6%"},
           Case{TableMgr::skill_planet.GetItem(4)->DESC(), "x2.3"},
           Case{TableMgr::skill_planet.GetItem(5)->DESC(), "Gain 0.3 ore"},
           Case{TableMgr::skill_ship.GetItem("a")->DESC(), "Attack up"},
           Case{TableMgr::skill_ship.GetItem("b")->DESC(), "Attack 0.5 up!"},
           Case{TableMgr::skill_commander.GetItem(1)->Description(), "Attack"},
           Case{TableMgr::skill_commander.GetItem(2)->Description(), "Attack 7.5%"},
           Case{TableMgr::skill_commander.GetItem(3)->Description(), "Attack 3"},
           Case{guild.GetDesc(3), "Attack 4.5!"},
           Case{guild.GetDesc(0), "Attack 0!"},
           // 0.1f * 9 is 0.90000004: the general format keeps 7 significant digits.
           Case{TableMgr::skill_guild.GetItem(4)->GetDesc(9), "Attack 0.9"},
           Case{TableMgr::skill_commander_active.GetItem(1)->DescriptionActiveTime(), "[FF9900FF]Passive[-]"},
           Case{TableMgr::skill_commander_active.GetItem(1)->DescriptionCoolTime(), "[FFFFFFFF]Every 1d 01:01:01[-]"},
           Case{TableMgr::skill_commander_active.GetItem(2)->DescriptionActiveTime(), "[FF9900FF]Lasts 00:01:05[-]"},
           Case{TableMgr::skill_commander_active.GetItem(2)->DescriptionCoolTime(), "[FFFFFFFF]Every 00:00:00[-]"},
       }) {
    EXPECT_EQ(c.got, c.want);
  }
  // Empty PREVIOUS columns are skipped, so the result holds the links without their column
  // positions.
  EXPECT_EQ(TableMgr::skill_commander.GetItem(4)->PreviousSkillSkeys(), (std::vector<int32_t>{7, 9}));

  struct Points {
    int32_t index;
    int32_t research, honor, manage;
  };
  // Indexes 2 and 3 multiply by the BTN2 and BTN3 rates; any other index tried here gives the
  // plain columns. GP1 and GP2 use the POINT rates (10 * 2 = 20, 20 * 5 = 100), GP3 the HONOR
  // rates (30 * 3 = 90, 30 * 7 = 210).
  for (const Points& p : {Points{1, 10, 20, 30}, Points{2, 20, 40, 90}, Points{3, 50, 100, 210}, Points{0, 10, 20, 30},
                          Points{4, 10, 20, 30}}) {
    EXPECT_EQ(guild.GetResearchPoint(p.index), p.research) << p.index;
    EXPECT_EQ(guild.GetHonorPoint(p.index), p.honor) << p.index;
    EXPECT_EQ(guild.GetManagePoint(p.index), p.manage) << p.index;
  }
  // The argument picks the _DESC column and the answer is its text id, not the text; 5 yields 0.
  EXPECT_EQ(guild.GetAbilityDescription(3), 3);
  EXPECT_EQ(guild.GetAbilityDescription(5), 0);
  EXPECT_EQ(guild.GetAbilityValue(1), 0.0f);
  EXPECT_FALSE(guild.IsAbilityRate(1));
  const auto grade2 = Zov::Table::skill_guildTable::GetGuildSkillTableItem(2);
  // Rows 1 and 3 have grade 2. The size must hold before the index below is used, hence the
  // assertion that stops the test.
  ASSERT_EQ(grade2.size(), 2u);
  EXPECT_EQ(grade2[1]->KEY, 3);

  // The key "none" stands for no skill, so it is turned away even though GetItem could find such a
  // row.
  EXPECT_EQ(TableMgr::skill_ship.GetSkillItem("none"), nullptr) << "even with a row keyed none";
  ASSERT_NE(TableMgr::skill_ship.GetSkillItem("b"), nullptr);
  EXPECT_FLOAT_EQ(TableMgr::skill_ship.GetSkillItem("b")->AbilityValue(), 0.5f);
  EXPECT_EQ(TableMgr::skill_ship.GetSkillItem("c"), nullptr);
}

TEST_F(SkillTablesTest, DonationPointsPastTheIntsRangeAreHeldAtItsEnds) {
  // Doubling 1500000000 gives 3000000000, beyond an int; wrapped to 32 bits it would turn into
  // -1294967296 and a large donation would count as negative.
  ASSERT_TRUE(TableMgr::skill_guild.LoadTable(R"([{"KEY":1,"GP1":1500000000,"GP2":-1500000000,"GP3":800000000}])",
                                              false));
  ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([{"KEY":"GUILD_DONATE_BTN2_POINT_RATE","VALUE":"2"},
    {"KEY":"GUILD_DONATE_BTN3_POINT_RATE","VALUE":"5"},{"KEY":"GUILD_DONATE_BTN2_HONOR_RATE","VALUE":"3"},
    {"KEY":"GUILD_DONATE_BTN3_HONOR_RATE","VALUE":"-7"}])", false));
  const auto& row = *TableMgr::skill_guild.GetItem(1);
  constexpr int32_t kTop = 2147483647;
  constexpr int32_t kBottom = -2147483647 - 1;
  struct Points {
    int32_t index;
    int32_t research, honor, manage;
  };
  // Index 1 is not multiplied and passes unchanged. The negative rate drives a positive GP3 to the
  // lower end: 800000000 * -7 = -5600000000.
  for (const Points& p : {Points{1, 1500000000, -1500000000, 800000000}, Points{2, kTop, kBottom, kTop},
                          Points{3, kTop, kBottom, kBottom}}) {
    EXPECT_EQ(row.GetResearchPoint(p.index), p.research) << p.index;
    EXPECT_EQ(row.GetHonorPoint(p.index), p.honor) << p.index;
    EXPECT_EQ(row.GetManagePoint(p.index), p.manage) << p.index;
  }
}

TEST_F(SkillTablesTest, EquipmentAbilitiesReadTheNamedValueColumn) {
  // VALUE holds the name of a column in skill_equip_value, not a number.
  ASSERT_TRUE(TableMgr::skill_equip.LoadTable(R"([
    {"KEY":1,"ITEM_KEY":50,"ITEM_STEP":2,"VALUE":"A3","_DESC2":6},{"KEY":2,"ITEM_KEY":51,"ITEM_STEP":2,"VALUE":"S7"},
    {"KEY":3,"ITEM_KEY":50,"ITEM_STEP":2,"VALUE":"B1"},{"KEY":4,"ITEM_KEY":50,"ITEM_STEP":9,"VALUE":"A3"}])", false));
  ASSERT_TRUE(TableMgr::skill_equip_value.LoadTable(R"([{"KEY":1023,"A3":1.23456,"S7":2.5}])", false));
  struct Case {
    int32_t row;
    float value;
    const char* text;
  };
  // Row 1 reads A3 and is written with at most three decimals, 1.23456 as 1.235, plus its unit
  // text. Row 3 names a column the value row does not fill, and row 4 has step 9, for which there
  // is no value row; both read 0.
  for (const Case& c : {Case{1, 1.23456f, "1.235%"}, Case{2, 2.5f, "2.5"}, Case{3, 0.0f, "0"}, Case{4, 0.0f, "0"}}) {
    const auto& row = *TableMgr::skill_equip.GetItem(c.row);
    EXPECT_FLOAT_EQ(row.GetAbilityValue(3), c.value) << c.row;
    EXPECT_EQ(row.GetAbilityString(3), c.text) << c.row;
  }
  // The search goes by ITEM_KEY alone, so rows 1, 3 and 4 count whatever their step.
  EXPECT_EQ(TableMgr::skill_equip.GetSkillEquip(50).size(), 3u);
  EXPECT_TRUE(TableMgr::skill_equip.GetSkillEquip(52).empty());
}

TEST_F(SkillTablesTest, ListsAndLookUps) {
  // Row 12 is absent on purpose, as ABILITY3 of the first list points to it.
  ASSERT_TRUE(TableMgr::skill_buffsp.LoadTable(R"([{"KEY":11},{"KEY":13}])", false));
  ASSERT_TRUE(TableMgr::skill_buffsp_list.LoadTable(
      R"([{"KEY":1,"ABILITY1":11,"ABILITY2":0,"ABILITY3":12,"ABILITY6":13,"PARTS4":4,"ICON":77,"ARCHIVE":5}])", false));
  ASSERT_TRUE(TableMgr::skill_buffsp2_list.LoadTable(R"([{"KEY":1,"ABILITY2":13,"ABILITY5":11}])", false));
  using E = Zov::Table::skill_buffsp_listTableItem::eABILITY;
  using P = Zov::Table::skill_buffsp_listTableItem::ePARTS;
  const auto& list = *TableMgr::skill_buffsp_list.GetItem(1);
  EXPECT_EQ(list.GetBuffSpTableItemKey(E::eABILITY3), 12);
  // ABILITY6 holds 13, yet the number 6 gives 0: enumerator numbers are not column numbers, and
  // one outside the range reads as no link.
  EXPECT_EQ(list.GetBuffSpTableItemKey(static_cast<E>(6)), 0);
  EXPECT_EQ(list.GetAbility(E::eABILITY1)->KEY, 11);
  EXPECT_EQ(list.GetAbility(E::eABILITY2), nullptr);
  EXPECT_EQ(list.GetAbility(E::eABILITY3), nullptr) << "missing row";
  EXPECT_EQ(list.GetPARTS(P::ePARTS4), 4);
  EXPECT_EQ(list.GetPARTS(static_cast<P>(-1)), 0);
  EXPECT_EQ(list.ICON_(), "77");
  // The sector achievement that opens the list, read as any unlockable content.
  const Zov::Data::Target::ISectorAchievementContentsItem& contents = list;
  EXPECT_EQ(contents.SectorAchievementKey(), 5);
  // Both the 0 in ABILITY2 and the missing row 12 are left out, so the list has no null entries
  // and 13 moves up to index 1.
  ASSERT_EQ(list.GetAllAbility().size(), 2u);
  EXPECT_EQ(list.GetAllAbility()[1]->KEY, 13);
  using E2 = Zov::Table::skill_buffsp2_listTableItem::eABILITY;
  const auto& battery = *TableMgr::skill_buffsp2_list.GetItem(1);
  EXPECT_EQ(battery.GetAbility(E2::eABILITY2)->KEY, 13);
  EXPECT_EQ(battery.GetAbility(E2::MAX), nullptr);
  ASSERT_EQ(battery.GetAllAbility().size(), 2u);
  // The order is that of the columns, not of the keys: ABILITY2 with 13 comes before ABILITY5 with
  // 11.
  EXPECT_EQ(battery.GetAllAbility()[0]->KEY, 13);

  ASSERT_TRUE(TableMgr::skill_hero_skill_need_num.LoadTable(R"([{"KEY":"s","NEED_NUM_1":3,"NEED_NUM_10":30}])", false));
  const auto& need = *TableMgr::skill_hero_skill_need_num.GetItem("s");
  EXPECT_EQ(need.GetNeedNum(1), 3);
  EXPECT_EQ(need.GetNeedNum(10), 30);
  {
    // The capture has to exist before the call, or the message about the missing column would go
    // unseen.
    ZovTest::LogCapture log;
    EXPECT_EQ(need.GetNeedNum(11), 0);
    EXPECT_TRUE(log.Has("Zov.Table.skill_hero_skill_need_numTableItem: no column NEED_NUM_11"));
  }

  ASSERT_TRUE(TableMgr::skill_job.LoadTable(R"([{"KEY":1,"GROUP":2},{"KEY":2,"GROUP":3},{"KEY":3,"GROUP":2}])", false));
  EXPECT_EQ(TableMgr::skill_job.GetSkillJobList(2).size(), 2u);
  EXPECT_EQ(TableMgr::skill_job.GetItem(1)->GetBonusStats(0), 0);

  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":9,"ENG":"Armor"},{"KEY":8,"ENG":"Other"}])", false));
  // Both rows have ability 4; the first in row order supplies the name.
  ASSERT_TRUE(TableMgr::skill_lab.LoadTable(R"([{"KEY":1,"ABILITY_KEY":4,"_NAME":9,"PREVIOUS1":0,"PREVIOUS3":5},
    {"KEY":2,"ABILITY_KEY":4,"_NAME":8}])", false));
  EXPECT_EQ(TableMgr::skill_lab.GetSkillNameByAbilityKey(4), "Armor");
  EXPECT_EQ(TableMgr::skill_lab.GetSkillNameByAbilityKey(5), "");
  // A 0 in PREVIOUS1 is dropped here, whereas GroupIds below keeps its zeros so that the index
  // still tells the column: GROUP2 is at index 1.
  EXPECT_EQ(TableMgr::skill_lab.GetItem(1)->Previous(), (std::vector<int32_t>{5}));
  ASSERT_TRUE(TableMgr::skill_lab_preview.LoadTable(R"([{"KEY":1,"CATEGORY":2,"GROUP2":7},{"KEY":2,"CATEGORY":3}])",
                                                   false));
  EXPECT_EQ(TableMgr::skill_lab_preview.GetItemsByCategory(2).size(), 1u);
  EXPECT_TRUE(TableMgr::skill_lab_preview.GetItemsByCategory(4).empty());
  EXPECT_EQ(TableMgr::skill_lab_preview.GetItem(1)->GroupIds(), (std::vector<int32_t>{0, 7, 0, 0, 0}));

  // Every skill row answers the skill-row interface.
  ASSERT_TRUE(TableMgr::skill_vip.LoadTable(R"([{"KEY":1,"ICON":"vip","ABILITY_KEY":3,"VALUE":2}])", false));
  // Reading through the base reference checks the overrides that generic skill code would reach,
  // not the columns themselves.
  const Zov::Table::ISkillTableItem& vip = *TableMgr::skill_vip.GetItem(1);
  EXPECT_EQ(vip.Icon(), "vip");
  EXPECT_EQ(vip.AbilityKey(), 3);
  const Zov::Table::ISkillTableItem& job = *TableMgr::skill_job.GetItem(1);
  EXPECT_EQ(job.Icon(), "");
}

}  // namespace

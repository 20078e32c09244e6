// The catalogue's wide tables against the sample set: column count and order,
// and the links between the captain, skill and reward tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/table_services.h"
#include "data/tables/table_source.h"
#include "data/tables/to_localize.h"
#include "data/tables/trigger_skill_tables.h"
#include "platform/engine/routine.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;

// Runs against the table files on disk, so the expected numbers below depend on the rows in
// assets/tables and have to change along with them.
class SampleCatalogueTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Without the variable, the tables are looked for under the current folder, so the test then
    // has to be started from the source folder.
    const char* dir = std::getenv("ZOV_SOURCE_DIR");
    Zov::Table::TableSource::SetBundleFolder(std::string(dir ? dir : ".") + "/assets/tables");
    // Fixes the language so that the text checks do not depend on the machine. It is set before
    // InitTable starts.
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    const Engine::RoutineHandle handle = Engine::Routines::Start(TableMgr::InitTable(nullptr, nullptr));
    // Loading is a routine that advances with the frames. The limit of 10 frames turns a load that
    // never ends into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && Engine::Routines::IsRunning(handle); ++i) StepFrame();
    ASSERT_FALSE(Engine::Routines::IsRunning(handle));
  }
  // Copies the names into strings in declaration order, so tests can compare them by position.
  static std::vector<std::string> Columns(const Zov::Table::ITable& table) {
    std::vector<std::string> names;
    for (const auto& field : table.RowInfo().Fields()) names.emplace_back(field.Name());
    return names;
  }
};

TEST_F(SampleCatalogueTest, WideTablesHaveTheCatalogueColumnsInOrder) {
  // hero_status: KEY, the six stats, their six display values, then the same twelve per star 1 to 5.
  const std::vector<std::string> status = Columns(TableMgr::hero_status);
  ASSERT_EQ(status.size(), 73u);
  const char* stats[] = {"CMD", "CHA", "DEV", "ATK", "DEF", "SPD"};
  EXPECT_EQ(status[0], "KEY");
  // Each block is 12 columns wide, six stats and then their six display values, after KEY at index
  // 0. For block 2 and ATK (s = 3), the stat is at 1 + 24 + 3 = 28 and "_ATK_2" is at 7 + 24 + 3 =
  // 34. The total is 1 + 6 * 12 = 73.
  for (int block = 0; block < 6; ++block) {
    const std::string suffix = block == 0 ? "" : "_" + std::to_string(block);
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(status[static_cast<size_t>(1 + block * 12 + s)], stats[s] + suffix);
      // The parentheses are needed: the inner sum makes a std::string first, since two plain
      // character pointers cannot be added.
      EXPECT_EQ(status[static_cast<size_t>(7 + block * 12 + s)], "_" + (stats[s] + suffix));
    }
  }
  EXPECT_EQ(status.back(), "_SPD_5");

  const std::vector<std::string> trigger = Columns(TableMgr::skill_hero_trigger);
  ASSERT_EQ(trigger.size(), 35u);
  EXPECT_EQ(std::vector<std::string>(trigger.begin(), trigger.begin() + 8),
            (std::vector<std::string>{"KEY", "RUN_MAX", "TURN_MIN", "TURN_MAX", "TURN_REPEAT", "TURN_DURATION",
                                      "TARGET_TYPE1", "TARGET_TYPE2"}));
  // The first effect starts at index 19 and takes four columns. Four such effects end at 19 + 16 =
  // 35, which matches the asserted size.
  EXPECT_EQ(std::vector<std::string>(trigger.begin() + 17, trigger.begin() + 23),
            (std::vector<std::string>{"PERCENT", "DESC_VAR", "EFF1_KEY", "EFF1_TURN", "EFF1_VALUE", "EFF1_FX"}));
  EXPECT_EQ(trigger.back(), "EFF4_FX");

  EXPECT_EQ(Columns(TableMgr::skill_lab).size(), 31u);
  EXPECT_EQ(Columns(TableMgr::item_drop).size(), 37u);
  // KEY plus GROUP1 to GROUP20.
  EXPECT_EQ(Columns(TableMgr::item_group_reward).size(), 21u);
  EXPECT_EQ(Columns(TableMgr::hero_list).size(), 13u);
}

TEST_F(SampleCatalogueTest, CaptainSkillAndRewardRowsLinkUp) {
  auto text = [](int32_t id) { return Zov::Extension::ToLocalize(id); };
  for (const auto& captain : TableMgr::hero_list.dicData) {
    // "NeedData" is treated as the sign that a text id has no text.
    EXPECT_NE(text(captain.value->NAME_), "NeedData") << captain.key;
    const auto* first = TableMgr::hero_base.GetItemByListKeyAndStar(captain.key, 1);
    // Asserted, because the star is read from this row two lines below.
    ASSERT_NE(first, nullptr) << captain.key;
    ASSERT_NE(TableMgr::hero_status.GetItemByListKeyAndLevel(captain.key, 1), nullptr) << captain.key;
    EXPECT_GT(TableMgr::hero_status.GetItemByListKeyAndLevel(captain.key, 1)->GetCMD(first->STAR), 0.0f);
    EXPECT_NE(TableMgr::item_base.GetItem(captain.value->NEED_ITEM), nullptr) << captain.key;
  }
  for (const auto& star : TableMgr::hero_base.dicData) {
    // An empty skill list would let the inner loop pass without checking anything.
    ASSERT_FALSE(star.value->Skills().empty()) << star.key;
    for (const std::string& skill : star.value->Skills()) {
      const auto* row = TableMgr::skill_hero.GetItem(skill);
      ASSERT_NE(row, nullptr) << skill;
      EXPECT_NE(text(row->NAME_), "NeedData") << skill;
      // TYPE decides which table ABILITY_KEY belongs to: 1 means skill_hero_trigger, and other
      // values mean ability_base. The same key must not be looked up in the wrong one.
      if (row->TYPE == 1) {
        EXPECT_NE(TableMgr::skill_hero_trigger.GetItem(row->ABILITY_KEY), nullptr) << skill;
      } else {
        EXPECT_NE(TableMgr::ability_base.GetItem(row->ABILITY_KEY), nullptr) << skill;
      }
    }
  }
  const auto& flame = *TableMgr::skill_hero_trigger.GetItem(9001);
  EXPECT_EQ(flame.GetEffValue("EFF1_VALUE", 2), 15);
  // An effect row can be absent, as it is for the third effect below, so callers need a null check
  // before they read Delay.
  ASSERT_NE(flame.Eff1Fx(), nullptr);
  EXPECT_EQ(flame.Eff1Fx()->Delay, 15);
  EXPECT_EQ(flame.Eff3Fx(), nullptr);
  EXPECT_EQ(TableMgr::skill_trigger_log.GetItemByEffectKey("burn")->STRING_TURN, 510008);
  EXPECT_EQ(TableMgr::hero_exp.GetItemByExpStack(2, 200)->LEVEL, 2);
  EXPECT_EQ(TableMgr::commander_exp.GetItemByExpStack(150)->LEVEL, 2);

  const auto& reward = *TableMgr::item_group_reward.GetItem(1);
  // The keys are in ascending order, and each of them must also have an item_base row.
  EXPECT_EQ(reward.GetRewardItemKeyList(), (std::vector<int32_t>{11010001, 12010001, 21010001}));
  for (int32_t item : reward.GetRewardItemKeyList()) EXPECT_NE(TableMgr::item_base.GetItem(item), nullptr) << item;
}

}  // namespace

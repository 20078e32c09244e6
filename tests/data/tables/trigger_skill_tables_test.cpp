/*
 * Loads small JSON texts into the global skill tables and checks how a row's packed columns are
 * read back. The effect text parser is tested alone first, then through a row that builds effect
 * objects and looks up turns and values by key, column and level. The tables outlive a test, so
 * each one loads its own rows with `false`, which replaces what was there.
 */
#include "data/tables/trigger_skill_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/tables/manager_decl.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using TableMgr = Zov::Table::Manager;
using Zov::Table::skill_hero_triggerTableItem;
using Fx = skill_hero_triggerTableItem::Fx;

class TriggerSkillTablesTest : public ZovTest::LoopFixture {};

// The fields run type, user effect, delay, target. With "soon" as the delay, the type and user
// effect already read stay, the delay stays 0 and the good target after it is never reached. A
// text of three fields sets nothing, not even its type.
TEST_F(TriggerSkillTablesTest, EffectTextsStopSilentlyAtTheFirstBadField) {
  struct Case {
    const char* text;
    Fx::Type type;
    std::optional<std::string> user;
    int32_t delay;
    std::optional<std::string> target;
  };
  const std::optional<std::string> none;
  for (const Case& c : {
           Case{"ATTACK|fx_shot|15|0", Fx::Type::ATTACK, "fx_shot", 15, none},
           Case{"ATTACK|fx_shot|soon|fx_hit", Fx::Type::ATTACK, "fx_shot", 0, none},
           Case{"  HEAL|0|3|fx_heal  ", Fx::Type::HEAL, none, 3, "fx_heal"},
           Case{"HEAL|0|0", Fx::Type::None, none, 0, none},
           Case{"attack|fx|1|fx", Fx::Type::None, none, 0, none},
           Case{"4|a|2|b|extra", Fx::Type::BUFF_DEF, "a", 2, "b"},
           Case{"12|a|2|b", Fx::Type::None, none, 0, none},
           Case{"", Fx::Type::None, none, 0, none},
       }) {
    const Fx fx(c.text);
    EXPECT_EQ(fx.TypeKey, c.type) << c.text;
    EXPECT_EQ(fx.UserFx, c.user) << c.text;
    EXPECT_EQ(fx.Delay, c.delay) << c.text;
    EXPECT_EQ(fx.TargetFx, c.target) << c.text;
  }
}

TEST_F(TriggerSkillTablesTest, EffectsKeysTurnsAndValues) {
  ASSERT_TRUE(TableMgr::skill_hero_trigger.LoadTable(R"([{"KEY":5,
    "EFF1_KEY":"burn","EFF1_TURN":2,"EFF1_VALUE":"10|20|30","EFF1_FX":"ATTACK|fx_a|15|0",
    "EFF2_KEY":"shield","EFF2_TURN":4,"EFF2_VALUE":"0","EFF2_FX":"0",
    "EFF3_KEY":"burn","EFF3_TURN":6,"EFF3_VALUE":"1|x|3","EFF3_FX":"",
    "EFF4_FX":"0"}])", false));
  const auto& row = *TableMgr::skill_hero_trigger.GetItem(5);
  ASSERT_NE(row.Eff1Fx(), nullptr);
  EXPECT_EQ(row.Eff1Fx()->TypeKey, Fx::Type::ATTACK);
  // A column holding "0" gives no effect object at all, while the empty EFF3_FX gives one whose
  // type is None, so callers must check both the pointer and the type.
  EXPECT_EQ(row.Eff2Fx(), nullptr);
  ASSERT_NE(row.Eff3Fx(), nullptr);
  EXPECT_EQ(row.Eff3Fx()->TypeKey, Fx::Type::None);
  EXPECT_EQ(row.Eff4Fx(), nullptr);
  // Built once: a later read hands out the same effect objects, not new ones
  // (the copy keeps the first one alive, so a rebuilt one cannot reuse its memory).
  const std::shared_ptr<Fx> first = row.Eff1Fx();
  EXPECT_EQ(row.EffFxes()[0].get(), first.get());

  // Indexes count from 0 and the last match wins: "burn" stands in blocks 1 and 3, giving 2, and
  // so turn 6 below.
  EXPECT_EQ(row.GetEffIndex("burn"), 2);
  EXPECT_EQ(row.GetEffIndex("shield"), 1);
  EXPECT_EQ(row.GetEffIndex("Burn"), -1);
  EXPECT_EQ(row.GetEffTurnByEffKey("burn"), 6);
  {
    ZovTest::LogCapture log;
    EXPECT_EQ(row.GetEffTurnByEffKey("frost"), 0);
    // The index -1 of an unknown key plus one names column EFF0_TURN, which is why a failed lookup
    // logs an error as well as returning 0.
    EXPECT_TRUE(log.Has("Zov.Table.skill_hero_triggerTableItem: no column EFF0_TURN"));
    EXPECT_EQ(row.GetStringValue("EFF5_KEY"), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
  }
  EXPECT_EQ(row.GetEffTurn("EFF2_TURN"), 4);

  struct Case {
    const char* column;
    int32_t level;
    int32_t value;
  };
  // Levels count from 1, and a level outside the list reads as 0. Unlike in effect texts, a bad
  // part spoils only itself: "1|x|3" gives 0 at level 2 but still 3 at level 3.
  for (const Case& c : {Case{"EFF1_VALUE", 1, 10}, Case{"EFF1_VALUE", 2, 20}, Case{"EFF1_VALUE", 3, 30},
                        Case{"EFF1_VALUE", 4, 0}, Case{"EFF1_VALUE", 0, 0}, Case{"EFF2_VALUE", 1, 0},
                        Case{"EFF3_VALUE", 2, 0}, Case{"EFF3_VALUE", 3, 3}, Case{"EFF4_VALUE", 1, 0}}) {
    EXPECT_EQ(row.GetEffValue(c.column, c.level), c.value) << c.column << " " << c.level;
  }

  // The column list of the catalogue: 35 columns, the effect blocks last.
  const auto& fields = TableMgr::skill_hero_trigger.RowInfo().Fields();
  // 19 columns come before four blocks of four: 19 + 4 * 4 = 35.
  ASSERT_EQ(fields.size(), 35u);
  EXPECT_EQ(fields[18].Name(), "DESC_VAR");
  EXPECT_EQ(fields[19].Name(), "EFF1_KEY");
  EXPECT_EQ(fields[34].Name(), "EFF4_FX");
}

TEST_F(TriggerSkillTablesTest, LogLineByEffectKey) {
  ASSERT_TRUE(TableMgr::skill_trigger_log.LoadTable(
      R"([{"KEY":3,"EFF_KEY":"burn","SORT":2},{"KEY":1,"EFF_KEY":"burn","SORT":1}])", false));
  ASSERT_NE(TableMgr::skill_trigger_log.GetItemByEffectKey("burn"), nullptr);
  // The first row in file order wins, although the later one has the smaller KEY and SORT.
  EXPECT_EQ(TableMgr::skill_trigger_log.GetItemByEffectKey("burn")->KEY, 3);
  EXPECT_EQ(TableMgr::skill_trigger_log.GetItemByEffectKey("frost"), nullptr);
}

}  // namespace

// The Commander category: the name with the guild tag, experience bounds and
// percentages, owned characters, equipment and skill look-ups, power parts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/technology_data.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// Posts commander, guild, module, research, captain and skill records and checks what
// Manager::Commander derives from them. The total power and the percentages are worked out at the
// call, from targets of several categories and from static tables, so a changed table or record
// shows in the next answer. SetUp loads the tables for experience, characters and configuration
// and then resets the store; TearDown clears these three. The clock is synchronized to the fixed
// second below, and skill times are given relative to it.
constexpr int64_t kNow = 2'000'000'000;

class CommanderCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Zov::Table::Manager::commander_exp.LoadTable(
        R"([{"LEVEL":2,"EXP":100,"EXP_STACK":50,"INF":20},{"LEVEL":3,"EXP":200,"EXP_STACK":150,"INF":30},
            {"LEVEL":4,"EXP":400,"EXP_STACK":350,"INF":40}])",
        false);
    Zov::Table::Manager::commander_list.LoadTable(R"([{"KEY":"free","PRICE":0},{"KEY":"paid","PRICE":500}])", false);
    // The maximum of 3 lies below the table's last row, level 4, so a commander above the maximum
    // can be tested against a row that exists.
    Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"COMMANDER_MAX_LEVEL","VALUE":"3","TYPE":"int"},{"KEY":"ENERGY_MAX","VALUE":"100","TYPE":"int"}])",
        false);
    Manager::Reset();
  }
  void TearDown() override {
    Zov::Table::Manager::commander_exp.dicData.Clear();
    Zov::Table::Manager::commander_list.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    LoopFixture::TearDown();
  }
  // Neither "worn" nor "bought" has a row in commander_list, so ownership of them can come only
  // from this record: one is the character in use, the other stands in the owned list.
  static std::shared_ptr<P::Commander> Commander(int32_t level, int32_t exp) {
    auto commander = std::make_shared<P::Commander>();
    commander->nickname = "Kim";
    commander->level = level;
    commander->exp = exp;
    commander->character = "worn";
    commander->owned_character = {"bought"};
    return commander;
  }
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
};

TEST_F(CommanderCategoryTest, FullNameCarriesTheGuildTagOnlyInAGuild) {
  Post({Commander(2, 0)});
  EXPECT_EQ(Manager::Commander::FullName(), "Kim");
  EXPECT_EQ(Manager::Commander::FullNameWithLineBreak(), "Kim");
  auto guild = std::make_shared<P::Guild>();
  guild->short_name = "ABC";
  Post({std::make_shared<P::MyGuild>(7, 1), guild});
  EXPECT_EQ(Manager::Commander::FullName(), "[ABC]Kim");
  EXPECT_EQ(Manager::Commander::FullNameWithLineBreak(), "[ABC]\nKim");
  // The tag survives the rename: the nickname and the guild's short name are kept apart and joined
  // for the full name.
  auto rename = std::make_shared<P::SourceCommanderNicknameChange>();
  rename->nickname = "Lee";
  Post({rename});
  EXPECT_EQ(Manager::Commander::FullName(), "[ABC]Lee");
}

// The parts of the total power come from the tables and the server: their sum
// stops at the largest 32-bit value instead of wrapping to a negative power.
TEST_F(CommanderCategoryTest, TheTotalPowerHoldsAtTheLargestValueInsteadOfWrapping) {
  Zov::Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":3,"EXP":200,"EXP_STACK":150,"INF":2000000000}])", false);
  Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":101,"KIND":1,"INF":1.0}])", false);
  Post({Commander(3, 0)});
  P::Ship ship;
  ship.ship_id = 101;
  ship.anchor = 1'000'000'000;
  Post({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
  EXPECT_EQ(Manager::Commander::CommanderPower(), 2'000'000'000);
  EXPECT_EQ(Manager::Commander::ShipPower(), 1'000'000'000);
  // The commander's 2,000,000,000 and the ship's 1,000,000,000 both fit in 32 bits, but their sum
  // of 3,000,000,000 passes the limit of 2,147,483,647. The parts keep their exact values and just
  // the total is held.
  EXPECT_EQ(Manager::Commander::TotalPower(), std::numeric_limits<int32_t>::max());
  // TearDown does not clear this table, so the ship row has to go here.
  Zov::Table::Manager::unit_ship.dicData.Clear();
}

// The total power adds to the commander's part the modules' (each module's
// level row), the research's (each group's researched row, not the grades
// below it) and the captains' (the acquired ones).
TEST_F(CommanderCategoryTest, TheTotalPowerAddsModuleResearchAndCaptainPower) {
  using TM = Zov::Table::Manager;
  // The row key joins the module type and the level in two digits: a turret at level 3 looks up
  // turret_03.
  ASSERT_TRUE(TM::module_turret.LoadTable(R"([{"KEY":"turret_03","INF":300},{"KEY":"turret_04","INF":400}])", false));
  ASSERT_TRUE(TM::module_radar.LoadTable(R"([{"KEY":"radar_02","INF":20}])", false));
  // Group 10 has its second grade researched and counts 2000: not 3000, the unresearched third
  // grade, and not 1000 + 2000. Group 30 adds 7 and group 20 nothing, hence the 2007 below.
  ASSERT_TRUE(TM::skill_lab.LoadTable(
      R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1,"INF":1000},
          {"KEY":1002,"GROUP":10,"GRADE":2,"CATEGORY":1,"INF":2000},
          {"KEY":1003,"GROUP":10,"GRADE":3,"CATEGORY":1,"INF":3000},
          {"KEY":2001,"GROUP":20,"GRADE":1,"CATEGORY":1,"INF":5},
          {"KEY":3001,"GROUP":30,"GRADE":1,"CATEGORY":1,"INF":7}])",
      false));
  // capB exists in the tables but gets no record, so it must not count. capA at level 6 takes the
  // INF_1 of 60 from that level's row.
  ASSERT_TRUE(TM::hero_list.LoadTable(R"([{"KEY":"capA","USE":1,"GRADE":1},{"KEY":"capB","USE":1,"GRADE":1}])", false));
  ASSERT_TRUE(TM::hero_base.LoadTable(
      R"([{"KEY":"capA_1","LIST_KEY":"capA","STAR":1},{"KEY":"capB_1","LIST_KEY":"capB","STAR":1}])", false));
  ASSERT_TRUE(TM::hero_exp.LoadTable(R"([{"LEVEL":5,"EXP_1":50,"EXP_STACK_1":300,"INF_1":40},
                                         {"LEVEL":6,"EXP_1":60,"EXP_STACK_1":360,"INF_1":60}])",
                                     false));
  Post({Commander(3, 0)});
  EXPECT_EQ(Manager::Commander::TotalPower(), 30) << "the commander's part alone";

  // Three modules: a turret at 3, a radar at 2 and a radar at a level without a row.
  struct ModuleCase {
    std::shared_ptr<P::ModuleBase> record;
    const char* id;
    const char* type;
    int32_t level;
  };
  // r2 shares its type with r1 but has level 9, which has no row: it adds 0 and does not disturb
  // the others, so 300 + 20 gives 320.
  for (const ModuleCase& m : {ModuleCase{std::make_shared<P::turret_module>(), "t1", "turret", 3},
                              ModuleCase{std::make_shared<P::radar_module>(), "r1", "radar", 2},
                              ModuleCase{std::make_shared<P::radar_module>(), "r2", "radar", 9}}) {
    m.record->module_id = m.id;
    m.record->module_type = m.type;
    m.record->level = m.level;
    Manager::Module::Resister(m.record);
    Post({m.record});
  }
  // Group 10 researched to its second grade, group 30 to its first; group 20 not at all.
  auto technology = Manager::Common::Technology();
  ASSERT_TRUE(technology);
  // The reset in SetUp ran before skill_lab was loaded here, so the target is initialized now,
  // with the rows in place and before the owned keys are posted.
  technology->Initialize();
  Post({std::make_shared<P::OwnedTechnologies>(std::vector<int32_t>{1001, 1002, 3001})});
  // Two captains, one of them acquired.
  P::hero captain;
  captain.hero_id = "capA_1";
  captain.hero_name = "capA";
  captain.level = 6;
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{captain})});

  EXPECT_EQ(Manager::Commander::ModulePower(), 320);
  EXPECT_EQ(Manager::Commander::ResearchPower(), 2007);
  EXPECT_EQ(Manager::Commander::CaptainPower(), 60);
  EXPECT_EQ(Manager::Commander::ShipPower(), 0);
  EXPECT_EQ(Manager::Commander::TotalPower(), 30 + 320 + 2007 + 60);

  // Every call sums anew: an upgraded module counts at once.
  auto turret = std::make_shared<P::turret_module>();
  // The same id t1 marks this as the known turret at a new level. Its 400 replaces the 300, and
  // the turret is not counted twice: 400 + 20 is 420.
  turret->module_id = "t1";
  turret->module_type = "turret";
  turret->level = 4;
  Manager::Module::Resister(turret);
  Post({turret});
  EXPECT_EQ(Manager::Commander::ModulePower(), 420);
  EXPECT_EQ(Manager::Commander::TotalPower(), 30 + 420 + 2007 + 60);

  for (auto* table : std::initializer_list<Zov::Table::ITable*>{&TM::module_turret, &TM::module_radar,
                                                                   &TM::skill_lab, &TM::hero_list, &TM::hero_base,
                                                                   &TM::hero_exp}) {
    table->ResetTable();
  }
}

TEST_F(CommanderCategoryTest, ExperienceBoundsClampTheLevelIntoTheTable) {
  struct Case {
    int32_t level;
    int32_t exp;
    int64_t maxExperience;
    // At the maximum level, points still go in until the bound: 199 of 200 may grow, 200 may not.
    // Above the maximum nothing is added.
    bool ableToAdd;
    // Experience over the bound times 100, without a cap: 199 of 200 is 99.5, and 500 of 200 is
    // 250.
    float percent;
    // The EXP_STACK of the row one level below plus the commander's own experience. Level 3 with
    // 199 gives 50 + 199 = 249. Level 4 gives 150 + 500 = 650, using its true lower level although
    // its bound comes from level 3.
    int64_t stack;
  } cases[] = {
      {1, 50, 100, true, 50.0f, 50},      // below the lowest row: the lowest row
      {2, 1, 100, true, 1.0f, 1},         // no row below: the stack is the level's own experience
      {3, 199, 200, true, 99.5f, 249},    // at the maximum, still short of the bound
      {3, 200, 200, false, 100.0f, 250},  // at the maximum and the bound
      {4, 500, 200, false, 250.0f, 650},  // above the maximum: the maximum's row, no cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Post({Commander(c.level, c.exp)});
    EXPECT_EQ(Manager::Commander::MinLevel(), 2);
    EXPECT_EQ(Manager::Commander::MaxExperience(), c.maxExperience);
    EXPECT_EQ(Manager::Commander::IsAbleAddExperience(), c.ableToAdd);
    EXPECT_FLOAT_EQ(Manager::Commander::ExperiencePercent(), c.percent);
    EXPECT_EQ(Manager::Commander::ExperienceStack(), c.stack);
  }
  Post({Commander(3, 0)});
  EXPECT_EQ(Manager::Commander::CommanderPower(), 30);
  EXPECT_EQ(Manager::Commander::TotalPower(), 30);

  // Without a maximum in the configuration it reads as 0: every level is above it.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ENERGY_MAX","VALUE":"100","TYPE":"int"}])", false);
  // Loading a table replaces its former rows, so COMMANDER_MAX_LEVEL is gone. The same commander
  // at level 2 with 1 of 100 could still gain experience in the cases above.
  Post({Commander(2, 1)});
  EXPECT_EQ(Manager::Commander::MaxLevel(), 0);
  EXPECT_FALSE(Manager::Commander::IsAbleAddExperience());
}

TEST_F(CommanderCategoryTest, ActionPointPercentIsCappedAndRoundedToTwoDecimals) {
  auto points = std::make_shared<P::ActionPoint>();
  points->action_point = 120;
  Post({points});
  EXPECT_EQ(Manager::Commander::MaxActionPoint(), 100);
  EXPECT_FLOAT_EQ(Manager::Commander::ActionPointPercent(), 100.0f);
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ENERGY_MAX","VALUE":"3","TYPE":"int"}])", false);
  points->action_point = 1;
  Post({points});
  // 1 of 3 is 33.333 percent, kept to two decimals as 33.33.
  EXPECT_FLOAT_EQ(Manager::Commander::ActionPointPercent(), 33.33f);
  // A maximum of 0 answers 0 rather than dividing by it.
  Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"ENERGY_MAX","VALUE":"0","TYPE":"int"}])", false);
  // No record is posted between the load and this call: the maximum is read from the configuration
  // when the percentage is asked for.
  EXPECT_FLOAT_EQ(Manager::Commander::ActionPointPercent(), 0.0f);
}

TEST_F(CommanderCategoryTest, OwnedCharactersAndEquipmentLookUps) {
  Post({Commander(2, 0)});
  EXPECT_TRUE(Manager::Commander::IsOwnedCharacter("worn"));
  EXPECT_TRUE(Manager::Commander::IsOwnedCharacter("bought"));
  EXPECT_TRUE(Manager::Commander::IsOwnedCharacter("free"));
  // A row alone gives no ownership: "paid" costs 500 and was not bought, while "free" counts as
  // owned through its price of 0.
  EXPECT_FALSE(Manager::Commander::IsOwnedCharacter("paid"));
  EXPECT_FALSE(Manager::Commander::IsOwnedCharacter("unknown"));

  Post({std::make_shared<P::CommanderEquipment>(std::map<std::string, std::string>{{"2301", ""}, {"2302", "i7"}})});
  EXPECT_FALSE(Manager::Commander::IsEquipedCode("2301"));
  // Null means the slot is unknown; a pointer to an empty string means it is there but holds
  // nothing. A caller has to tell the two apart before using the id.
  ASSERT_NE(Manager::Commander::GetEquipedId("2301"), nullptr);
  EXPECT_EQ(*Manager::Commander::GetEquipedId("2301"), "");
  EXPECT_EQ(Manager::Commander::GetEquipedId("2309"), nullptr);
  EXPECT_TRUE(Manager::Commander::IsEquipedCode("2302"));
  EXPECT_TRUE(Manager::Commander::IsEquipedCode("2302", "i7"));
  EXPECT_FALSE(Manager::Commander::IsEquipedCode("2301", "i7"));
  EXPECT_TRUE(Manager::Commander::IsEquipedId("i7"));
  EXPECT_FALSE(Manager::Commander::IsEquipedId("2302"));  // ids are compared, not slot codes
}

TEST_F(CommanderCategoryTest, SkillsAndBlockList) {
  auto skills = std::make_shared<P::CommanderSkillInfo>();
  skills->selected_skill_set = "1";
  skills->skill_set_list["1"].skills = {11, 12};
  skills->skill_set_list["2"].skills = {13};
  // Line 2 (skills 12) is an active skill; a running skill has begun.
  ASSERT_TRUE(Zov::Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":11,"GROUP":1,"GRADE":1},{"KEY":12,"GROUP":2,"GRADE":1,"ACTIVE":1},{"KEY":13,"GROUP":3,"GRADE":1}])",
      false));
  // The current second lies between start and end, ten seconds in, so skill 12 is active.
  P::CommanderActiveSkillInformation running;
  running.skill_key = "12";
  running.start_time = kNow - 10;
  running.end_time = kNow + 30;
  running.reuse_possible_time = kNow + 90;
  // Ended 30 seconds ago and usable again in 30: no longer active, still cooling.
  P::CommanderActiveSkillInformation cooling;
  cooling.skill_key = "13";
  cooling.start_time = kNow - 100;
  cooling.end_time = kNow - 30;
  cooling.reuse_possible_time = kNow + 30;
  skills->active_skill_info = {running, cooling};
  auto commander = Commander(2, 0);
  commander->skill = skills;
  commander->block_user_list = {"a", "b"};
  Post({commander});

  // The shared pointers are compared, so the store has to hold the very object that was posted,
  // not an equal copy.
  EXPECT_EQ(Manager::Commander::GetSkillSourceData(), skills);
  ASSERT_NE(Manager::Commander::ActivatedSkillPreset(), nullptr);
  EXPECT_EQ(Manager::Commander::ActivatedSkillPreset()->skills, (std::vector<int32_t>{11, 12}));
  // Every set exists; one the record lacks holds nothing learned.
  ASSERT_NE(Manager::Commander::GetSkillPreset("3"), nullptr);
  EXPECT_TRUE(Manager::Commander::GetSkillPreset("3")->skills.empty());
  EXPECT_EQ(Manager::Commander::GetSkillPreset("4"), nullptr);
  EXPECT_TRUE(Manager::Commander::IsLearnActiveSkill());
  EXPECT_TRUE(Manager::Commander::IsActivatedActiveSkill(12));
  EXPECT_FALSE(Manager::Commander::IsActivatedActiveSkill(13));
  EXPECT_TRUE(Manager::Commander::IsCoolTimeActiveSkill(13));
  // A skill the record does not list is neither active nor cooling, so two false answers do not
  // prove that it was learned.
  EXPECT_FALSE(Manager::Commander::IsActivatedActiveSkill(99));
  EXPECT_FALSE(Manager::Commander::IsCoolTimeActiveSkill(99));

  EXPECT_EQ(Manager::Commander::BlockUserCount(), 2);
  EXPECT_TRUE(Manager::Commander::IsBlockByAccoutId("b"));
  Manager::Commander::GetBlockListSourceData().push_back("c");  // the target's own list
  EXPECT_TRUE(Manager::Commander::IsBlockByAccoutId("c"));
  P::CommanderBlockUserInfo info;
  info.account_id = "b";
  Post({std::make_shared<P::CommanderBlockDetailList>(std::vector<P::CommanderBlockUserInfo>{info})});
  ASSERT_NE(Manager::Commander::GetBlcokUserInformation("b"), nullptr);
  // Account a is blocked too but absent from the detail list, so details can be null for a blocked
  // account.
  EXPECT_EQ(Manager::Commander::GetBlcokUserInformation("a"), nullptr);
}

}  // namespace

namespace {

TEST_F(CommanderCategoryTest, RecordsBuiltFromTheStateCarryTheHeldCommander) {
  auto commander = Commander(3, 120);
  commander->slogan = "hello";
  commander->block_user_list = {"x"};
  Post({commander});
  P::Commander built;
  built.SetDefaultByTargetData();
  EXPECT_EQ(built.level, 3);
  EXPECT_EQ(built.nickname, "Kim");
  EXPECT_EQ(built.exp, 120);
  EXPECT_EQ(built.slogan, "hello");
  // Just the bought character: the worn one counts as owned in look-ups but is not copied into
  // this list.
  EXPECT_EQ(built.owned_character, (std::vector<std::string>{"bought"}));
  EXPECT_EQ(built.block_user_list, (std::vector<std::string>{"x"}));
}

}  // namespace

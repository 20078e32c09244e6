// Field formulas: battle power, bonus targets, the slow zone and travel times.
#include "data/store/formulas/field_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/battle_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Formula::Field;
using Engine::Vector3;
using Target = Zov::Data::Ability::Target;
using FieldType = Field::EntityType;
using Zov::Data::Manager;

class FieldFormulasTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The slow zone: n = 10, cells 591 .. 611 (601 - 10 up to, not with, 612).
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"10"},{"KEY":"FIELD_MOVE_SPEED_DOWN_VALUE","VALUE":"50"},
            {"KEY":"BASE_MOVEMENT_MINIMUM_TIME","VALUE":"5"},{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"3600"},
            {"KEY":"BASE_MOVEMENT_VALUE","VALUE":"100"},{"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"},
            {"KEY":"SATELLITE_BASE_SPEED","VALUE":"50"}])",
        false));
    Manager::Reset();
  }
};

TEST_F(FieldFormulasTest, BattlePowerIsTheRoundedDownSumOfInfluence) {
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":1,"INF":1.5},{"KEY":2,"INF":0.1}])", false));
  struct Case {
    std::map<int32_t, int32_t> ships;
    int32_t expected;
  };
  for (const Case& c : {Case{{{1, 3}}, 4}, Case{{{1, 3}, {2, 5}}, 5}, Case{{{99, 10}}, 0}, Case{{}, 0}}) {
    EXPECT_EQ(Field::CalculateBattlePower(&c.ships), c.expected);
  }
  const Zov::X::OrderedMap<std::string, int32_t> texts{{"1", 3}, {"x", 9}, {"2a", 9}};
  EXPECT_EQ(Field::CalculateBattlePower(&texts), 4);
  EXPECT_EQ(Field::CalculateBattlePower(static_cast<const std::map<int32_t, int32_t>*>(nullptr)), 0);
}

TEST_F(FieldFormulasTest, TheBonusTargetOfAnAttackedObject) {
  struct Case {
    FieldType type;
    const char* sub;  // null: none
    Target expected;
  };
  for (const Case& c : {Case{FieldType::station, "attack", Target::station_atk}, Case{FieldType::station, "defence", Target::station_def},
                        Case{FieldType::station, "x", Target::none}, Case{FieldType::resource_planet, nullptr, Target::resource_planet},
                        Case{FieldType::resource_planet, "", Target::resource_planet}, Case{FieldType::resource_planet, "gas", Target::r3},
                        Case{FieldType::guild_building, "mineral", Target::r1}, Case{FieldType::guild_building, "", Target::none},
                        Case{FieldType::pirate_resource_base, "gold", Target::credit}, Case{FieldType::pirate_resource_base, "silver", Target::r4},
                        Case{FieldType::resource_planet, "metal", Target::r2}, Case{FieldType::monster, "anything", Target::pirate},
                        Case{FieldType::free_camp, nullptr, Target::fcamp}, Case{FieldType::event_camp, "x", Target::fcamp},
                        Case{FieldType::path, nullptr, Target::none}}) {
    const std::string sub = c.sub ? c.sub : "";
    EXPECT_EQ(Field::GetAbilityTargetTypeByFieldObjectType(c.type, c.sub ? &sub : nullptr), c.expected)
        << static_cast<int>(c.type) << " " << (c.sub ? c.sub : "null");
  }
}

TEST_F(FieldFormulasTest, SlowLengthOfAPath) {
  ASSERT_EQ(Field::DebuffAreaList().size(), 1u);
  EXPECT_EQ(Field::DebuffAreaList()[0], Engine::Rect(591, 591, 21, 21));
  struct Case {
    Vector3 start, end;
    float expected;
  };
  for (const Case& c : {Case{{595, 600}, {605, 600}, 10},   // inside: all of it
                        Case{{580, 600}, {620, 600}, 21},   // across: the chord
                        Case{{600, 600}, {620, 600}, 12},   // from inside out
                        Case{{580, 600}, {600, 600}, 9},    // from outside in
                        Case{{500, 500}, {550, 550}, 0}}) { // outside
    EXPECT_FLOAT_EQ(Field::CalcMoveSpeedDownDistance(c.start, c.end), c.expected)
        << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y;
  }
}

TEST_F(FieldFormulasTest, TravelTimesAddTheSlowZonesExtraTime) {
  // v = 50: twice as long inside; 10 cells inside at 2 s: 20 + 20 extra + the minimum 5.
  EXPECT_EQ(Field::CalcMoveTimeWithDebuffArea({595, 600}, {605, 600}, 2.0f), 45);
  EXPECT_EQ(Field::CalcMoveTimeWithDebuffArea({500, 500}, {503, 504}, 1.5f), 5 + 7);  // 5 cells x 1.5 = 7.5
  // 3600 / ((100 + 2 x 50) x 0.01) = 1800 s per cell.
  EXPECT_FLOAT_EQ(Field::CalculateMoveSecondsPerCell(50.0f), 1800.0f);

  // Scout and visit from the station at (0, 0): the satellite moves at 50, 1800 s per cell.
  EXPECT_EQ(Field::CalcScoutMoveTime({3, 4}), 5 + 9000);
  EXPECT_EQ(Field::CalcVisitMoveTime({3, 4}, "no_row"), 5 + 9000) << "no battle-limit row: the scout's speed";
  ASSERT_TRUE(Zov::Table::Manager::battle_limit.LoadTable(R"([{"KEY":"slow","SPEED_ADJUST":150}])", false));
  EXPECT_EQ(Field::CalcVisitMoveTime({3, 4}, "slow"), 5 + 13500);
}

TEST_F(FieldFormulasTest, TravelTimesFarAwayOrWithAHugeMinimumStayInRange) {
  // A target 50,000 cells away on both axes: its squared distance is past 32
  // bits; 70,710.7 cells at 1800 s (the path meets the slow zone only at its
  // corners, which counts nothing).
  const double far = 1800.0 * std::sqrt(2.0) * 50000.0;
  EXPECT_NEAR(static_cast<double>(Field::CalcScoutMoveTime({50000, 50000})), 5.0 + far, 100.0);
  // A minimum time near the top of the 64-bit range ends there, whatever is added.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"BASE_MOVEMENT_MINIMUM_TIME","VALUE":"9223372036854775797"},{"KEY":"FIELD_MOVE_SPEED_DOWN_VALUE","VALUE":"50"},
          {"KEY":"BASE_MOVEMENT_SPEED","VALUE":"3600"},{"KEY":"BASE_MOVEMENT_VALUE","VALUE":"100"},
          {"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"2"},{"KEY":"SATELLITE_BASE_SPEED","VALUE":"50"}])",
      false));
  constexpr int64_t kTop = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(Field::CalcMoveTimeWithDebuffArea({595, 600}, {605, 600}, 2.0f), kTop);
  EXPECT_EQ(Field::CalcScoutMoveTime({3, 4}), kTop);
  EXPECT_EQ(Field::CalcVisitMoveTime({3, 4}, "no_row"), kTop);
}

TEST_F(FieldFormulasTest, ASlowZoneSetAtTheEndsOfTheSettingsRangeIsMeasuredWithoutWrapping) {
  // The zone's half size and its slowdown as the settings may hold them: the
  // zone's corner and side, and the extra time's share, are worked out in
  // floating point, not in 32-bit sums that wrap.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"FIELD_MOVE_SPEED_DOWN_RANGE","VALUE":"2147483647"},{"KEY":"FIELD_MOVE_SPEED_DOWN_VALUE","VALUE":"-2147483648"},
          {"KEY":"BASE_MOVEMENT_MINIMUM_TIME","VALUE":"5"}])",
      false));
  ASSERT_EQ(Field::DebuffAreaList().size(), 1u);
  EXPECT_EQ(Field::DebuffAreaList()[0], Engine::Rect(601.0f - 2147483647.0f, 601.0f - 2147483647.0f, 4294967295.0f,
                                                     4294967295.0f));
  // 100 / ((100 + 2^31) x 0.01) - 100: next to no extra time, so 10 cells at 2 s and the minimum.
  EXPECT_EQ(Field::CalcMoveTimeWithDebuffArea({595, 600}, {605, 600}, 2.0f), 5);
}

TEST_F(FieldFormulasTest, TheSatelliteSpeedIsAFloatProduct) {
  // A scout-speed bonus of 5 through a station buff: (5 + 100) x 0.01 x 100 is
  // 104.99999 in floats, so the satellite moves at 104 (doubles would give 105).
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1000}));
  std::vector<std::unique_ptr<Zov::Table::ability_baseTableItem>> rows;
  auto row = std::make_unique<Zov::Table::ability_baseTableItem>();
  row->KEY = 1;
  row->ABILITY = "scout_speed";
  row->TYPE = "all";
  row->TARGET = "none";
  rows.push_back(std::move(row));
  Zov::Table::Manager::ability_base.LoadTable(std::move(rows), false);
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"BASE_MOVEMENT_SPEED","VALUE":"10400"},{"KEY":"BASE_MOVEMENT_VALUE","VALUE":"0"},
          {"KEY":"BASE_MOVEMENT_FACTOR","VALUE":"1"},{"KEY":"SATELLITE_BASE_SPEED","VALUE":"100"},
          {"KEY":"FIELD_MOVE_SPEED_DOWN_VALUE","VALUE":"50"}])",
      false));
  Zov::Data::Source::Packet::StationBuff buff;
  buff.id = "scout";
  buff.ability_key = 1;
  buff.ability_value = 5;
  buff.end_time = 2000;
  Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::StationBuffs>(
      std::vector<Zov::Data::Source::Packet::StationBuff>{buff})});
  ASSERT_FLOAT_EQ(Zov::Data::Ability::SCOUT_SPEED(), 5.0f);
  // 10400 / (104 x 0.01) = 10000 s per cell, one cell away.
  EXPECT_EQ(Field::CalcScoutMoveTime({1, 0}), 10000);
}

TEST_F(FieldFormulasTest, AZeroDivisorGivesTheMinimumTimeAndOneErrorLine) {
  // A speed-down of 100 (an infinite extra; NaN on a path that stays outside
  // the zone), and missing movement settings (0 / 0 seconds per cell).
  for (const char* speedDown : {"100", "50"}) {
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        std::string(R"([{"KEY":"BASE_MOVEMENT_MINIMUM_TIME","VALUE":"5"},{"KEY":"FIELD_MOVE_SPEED_DOWN_VALUE","VALUE":")") +
            speedDown + "\"}]",
        false));
    const float secondsPerCell = std::string(speedDown) == "100" ? 2.0f : Field::CalculateMoveSecondsPerCell(0);
    for (const auto& [start, end] : {std::pair{Vector3(601, 601), Vector3(601.5f, 601)}, std::pair{Vector3(0, 0), Vector3(3, 4)}}) {
      ZovTest::LogCapture log;
      EXPECT_EQ(Field::CalcMoveTimeWithDebuffArea(start, end, secondsPerCell), 5) << speedDown << " " << start.x;
      EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << speedDown << " " << start.x;
    }
    ZovTest::LogCapture log;
    EXPECT_EQ(Field::CalcScoutMoveTime({3, 4}), 5) << speedDown;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << speedDown;
  }
}

}  // namespace

namespace {

// Enemy fleets are valued through the store's formulas once the store is up.
TEST_F(FieldFormulasTest, EnemyFleetsAreValuedUnderTheirCaptainsSkills) {
  namespace Table = Zov::Table;
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(
      R"([{"KEY":"TEAM_INF_DEF_ADJUST","VALUE":"1"},{"KEY":"TEAM_INF_ATK_ADJUST","VALUE":"1"},
          {"KEY":"TEAM_INF_HP_ADJUST","VALUE":"1"},{"KEY":"TEAM_INF_TRIGGER_SKILL_3","VALUE":"10"}])",
      false));
  ASSERT_TRUE(Table::Manager::unit_ship.LoadTable(R"([{"KEY":1,"KIND":1,"ATK":10,"DEF":5,"HP":100,"INF":1.5}])", false));
  // A trigger skill (+10 to all three), an attack skill for every ship (+20),
  // and a defence skill for another kind (not counted).
  ASSERT_TRUE(Table::Manager::ability_base.LoadTable(
      R"([{"KEY":7,"TYPE":"hero","ABILITY":"ship_atk","TARGET":"all"},
          {"KEY":8,"TYPE":"hero","ABILITY":"ship_def","TARGET":"ship_2"}])",
      false));
  ASSERT_TRUE(Table::Manager::skill_hero.LoadTable(
      R"([{"KEY":"s_atk","TYPE":0,"ABILITY_KEY":7,"VALUE":20},{"KEY":"s_trig","TYPE":1},
          {"KEY":"s_def2","TYPE":0,"ABILITY_KEY":8,"VALUE":50}])",
      false));
  ASSERT_TRUE(Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"h1_1","LIST_KEY":"h1","STAR":1,"ABILITY1":"s_atk","ABILITY2":"s_trig","ABILITY3":"s_def2"}])", false));
  ASSERT_TRUE(Table::Manager::enemy_list.LoadTable(R"([{"KEY":"e1","SLOT_1":1,"NUM1":2}])", false));
  ASSERT_TRUE(Table::Manager::enemy_group.LoadTable(
      R"([{"KEY":"g1","GROUP_1":"e1","GROUP_2":"e9","HERO_CODE":"h1_1"},{"KEY":"g2","GROUP_1":"e1","HERO_CODE":"nobody"}])",
      false));
  Manager::EnsureCreated();
  // Per ship: 1.1 x 5 + 1.3 x 10 + 1.1 x 100 = 128.5; two ships; the missing fleet adds nothing.
  EXPECT_EQ(Table::Manager::enemy_group.GetItem("g1")->BattlePoint(), 257);
  // An unknown captain adds nothing: 5 + 10 + 100 per ship.
  EXPECT_EQ(Table::Manager::enemy_group.GetItem("g2")->BattlePoint(), 230);
  EXPECT_EQ(Table::Manager::enemy_list.GetItem("e1")->BattlePoint(), 3);
}

}  // namespace

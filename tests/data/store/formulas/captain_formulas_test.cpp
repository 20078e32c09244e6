// Battle points and speeds under captains: which captain, own-ability and
// occupied-planet terms count, the skill-only kind attack term, and the
// other fleets' points from their captains' table rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "data/state/ability_container.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/tables/table_services.h"
#include "data/store/categories/ability.h"
#include "data/store/formulas/field_formulas.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Formula::Field;
using Zov::Data::Manager;
using Key = Zov::Data::Ability::Key;
using AType = Zov::Data::Ability::Type;
using ATarget = Zov::Data::Ability::Target;
using Entity = Field::EntityType;
using Triple = std::tuple<Key, ATarget>;

// A captain with given stats and ability sums (hero type only).
class FakeHero : public Field::Hero {
 public:
  float atk = 0, def = 0, spd = 0, trig = 0;
  std::map<Triple, float> skill, justTarget, total;
  float ATK() const override { return atk; }
  float DEF() const override { return def; }
  float SPD() const override { return spd; }
  float TriggerSkillINF() const override { return trig; }
  float GetSkillAbilityValueJustTarget(Key k, AType t, ATarget g) const override { return Find(skill, k, t, g); }
  float GetTotalAbilityValueJustTarget(Key k, AType t, ATarget g) const override { return Find(justTarget, k, t, g); }
  float GetTotalAbilityValue(Key k, AType t, ATarget g) const override { return Find(total, k, t, g); }

 private:
  static float Find(const std::map<Triple, float>& m, Key k, AType t, ATarget g) {
    if (t != AType::hero) return 0;
    const auto it = m.find({k, g});
    return it == m.end() ? 0.0f : it->second;
  }
};

// The player's own abilities, as one container of the store's sum.
class OwnAbilities : public Zov::Data::Target::NuclearBuff {
 public:
  std::map<Triple, float> values;
  float GetAbilityValue(Key k, AType, ATarget g) override {
    const auto it = values.find({k, g});
    return it == values.end() ? 0.0f : it->second;
  }
};

class CaptainFormulasTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    namespace T = Zov::Table;
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"TEAM_INF_ATK_ADJUST","VALUE":"1.5"},{"KEY":"TEAM_INF_DEF_ADJUST","VALUE":"2"},
            {"KEY":"TEAM_INF_HP_ADJUST","VALUE":"0.5"},{"KEY":"HERO_SUB_STAT_RATE","VALUE":"0.5"},
            {"KEY":"ATK","VALUE":"1"},{"KEY":"DEF","VALUE":"1"},{"KEY":"SPD","VALUE":"2"},
            {"KEY":"TEAM_INF_TRIGGER_SKILL_3","VALUE":"5"}])",
        false));
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":1,"KIND":1,"ATK":10,"DEF":2.5,"HP":20,"SPEED":100},{"KEY":2,"KIND":1,"DEF":0.25},
            {"KEY":3,"KIND":3,"ATK":10,"DEF":2.5,"HP":20,"SPEED":100}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"h1","ABILITY1":"s_trig","ABILITY2":"s_atk","ABILITY3":"s_def_kind1","ABILITY4":"s_hp_kind2",
             "ABILITY5":"s_missing"},
            {"KEY":"h2","ABILITY1":"s_atk_kind1","ABILITY2":"s_commander","ABILITY3":"s_no_ability"}])",
        false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(
        R"([{"KEY":"s_trig","TYPE":1},{"KEY":"s_atk","TYPE":2,"ABILITY_KEY":500,"VALUE":10},
            {"KEY":"s_def_kind1","TYPE":2,"ABILITY_KEY":501,"VALUE":20},{"KEY":"s_hp_kind2","TYPE":2,"ABILITY_KEY":502,"VALUE":40},
            {"KEY":"s_atk_kind1","TYPE":2,"ABILITY_KEY":503,"VALUE":30},{"KEY":"s_commander","TYPE":2,"ABILITY_KEY":504,"VALUE":50},
            {"KEY":"s_no_ability","TYPE":2,"ABILITY_KEY":999,"VALUE":70}])",
        false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":500,"TYPE":"hero","ABILITY":"ship_atk","TARGET":"all"},
            {"KEY":501,"TYPE":"hero","ABILITY":"ship_def","TARGET":"ship_1"},
            {"KEY":502,"TYPE":"hero","ABILITY":"ship_hp","TARGET":"ship_2"},
            {"KEY":503,"TYPE":"hero","ABILITY":"ship_atk_1","TARGET":"all"},
            {"KEY":504,"TYPE":"commander","ABILITY":"ship_atk","TARGET":"all"}])",
        false));
    Manager::Reset();
    own = std::make_shared<OwnAbilities>();
    Manager::Ability::SetNuclearBuff(own);
  }
  void TearDown() override {
    Zov::Table::Manager::Reset();
    LoopFixture::TearDown();
  }
  static const Zov::Table::unit_shipTableItem& Ship(int32_t key) { return *Zov::Table::Manager::unit_ship.GetItem(key); }
  std::shared_ptr<OwnAbilities> own;
};

// Ship 1 x 3 without bonuses: DEF 2.5 x 3 x 2 = 15, ATK 10 x 3 x 1.5 = 45, HP 20 x 3 x 0.5 = 30.
TEST_F(CaptainFormulasTest, WhichTermsCountInTheOwnFleetsBattlePoint) {
  own->values = {{{Key::ship_def, ATarget::all}, 100},       // own: DEF% + 100
                 {{Key::ship_atk, ATarget::occupied_planet}, 100}};  // own and occupied: ATK% + 100
  FakeHero main;
  main.def = 20;
  main.atk = 10;
  FakeHero sub;
  sub.def = 40;  // at HERO_SUB_STAT_RATE: 20
  sub.atk = 20;  // 10
  FakeHero trig;
  trig.trig = 10;  // adds to all three percentages
  FakeHero kind;   // the kind attack key counts through skills alone against the object
  kind.skill[{Key::ship_atk_1, ATarget::pirate}] = 100;
  kind.justTarget[{Key::ship_atk_1, ATarget::pirate}] = 1000;
  FakeHero occupiedOnly;  // a captain's occupied-planet bonus needs an occupied target only
  occupiedOnly.justTarget[{Key::ship_hp, ATarget::occupied_planet}] = 100;

  struct Case {
    const char* name;
    const FakeHero* main;
    const FakeHero* sub;
    bool isMine, occupied;
    float expected;
  };
  const Case cases[] = {
      {"no captains, not mine", nullptr, nullptr, false, false, 90},
      {"own abilities count only for the own fleet", nullptr, nullptr, true, false, 15 * 2 + 45 + 30},
      {"own occupied-planet bonus needs both", nullptr, nullptr, true, true, 15 * 2 + 45 * 2 + 30},
      {"base stats, the sub-captain's at its rate", &main, &sub, false, false, 15 * 1.4f + 45 * 1.2f + 30},
      {"trigger skills", &trig, nullptr, false, false, 99},
      {"kind attack by skills", nullptr, &kind, false, false, 15 + 45 * 2 + 30},
      {"captain occupied bonus, not mine", &occupiedOnly, nullptr, false, true, 15 + 45 + 30 * 2},
      {"captain occupied bonus, not occupied", &occupiedOnly, nullptr, false, false, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(Field::CalcShipBattlePoint(3, Ship(1), c.main, c.sub, Entity::monster, c.isMine, c.occupied, nullptr),
                    c.expected);
  }
  // The fleet skips ships without a row and rounds the sum up: 90 + 0.25 x 3 x 2.
  const std::map<int32_t, int32_t> fleet{{1, 3}, {2, 3}, {99, 5}};
  EXPECT_EQ(Field::CalcFleetBattlePoint(fleet, nullptr, nullptr, Entity::monster, false, false, nullptr), 92);
  EXPECT_EQ(Field::CalcFleetBattlePoint({}, nullptr, nullptr, Entity::monster, false, false, nullptr), 0);
}

TEST_F(CaptainFormulasTest, AFleetPointOnAWholeNumberIsNotRoundedUp) {
  // An adjustment of 0.1 is 0.100000001490116 as a float: ten attack make
  // 1.0000000149 in doubles (a ceiling of 2), and exactly 1 as the float point.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"TEAM_INF_ATK_ADJUST","VALUE":"0.1"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":1,"KIND":1,"ATK":10},{"KEY":2,"KIND":1,"ATK":20}])", false));
  EXPECT_EQ(Field::CalcFleetBattlePoint({{1, 1}}, nullptr, nullptr, Entity::monster, false, false, nullptr), 1);
  EXPECT_EQ(Field::CalcFleetBattlePoint({{1, 1}, {2, 2}}, nullptr, nullptr, Entity::monster, false, false, nullptr), 5);
  EXPECT_EQ(Field::CalcOtherFleetBattlePoint({{1, 3}, {2, 1}}, "", "", 0), 5.0f);
}

TEST_F(CaptainFormulasTest, AnotherFleetsPointComesFromItsCaptainsRows) {
  // h1: trigger 5, ship_atk 10 (all), ship_def 20 on kind 1, ship_hp on kind 2 (not this ship), a missing skill;
  // h2: ship_atk_1 30, a commander ability and a missing ability (neither counts).
  // Kind 1: (1 + .25) x 2.5 x 2 + (1 + .45) x 10 x 1.5 + (1 + .05) x 20 x .5 = 6.25 + 21.75 + 10.5.
  EXPECT_FLOAT_EQ(Field::CalcOtherShipBattlePoint(Ship(1), "h1", "h2", 0), 38.5f);
  // Kind 3 has no kind attack key and other kinds' bonuses miss it: 5.25 + 17.25 + 10.5.
  EXPECT_FLOAT_EQ(Field::CalcOtherShipBattlePoint(Ship(3), "h1", "h2", 0), 33.0f);
  EXPECT_FLOAT_EQ(Field::CalcOtherShipBattlePoint(Ship(1), "", "nobody", 0), 30.0f);
  EXPECT_FLOAT_EQ(Field::CalcOtherFleetBattlePoint({{1, 2}, {3, 1}, {99, 4}}, "h1", "h2", 0), 110.0f);
  // The enemy tables reach it through the table services the store installs.
  EXPECT_FLOAT_EQ(Zov::Table::Service::CalcOtherFleetBattlePoint({{1, 2}}, "h1", "h2", 0), 77.0f);
}

TEST_F(CaptainFormulasTest, BaseSpeedUnderCaptainsAndOwnAbilities) {
  own->values = {{{Key::ship_speed, ATarget::all}, 5}, {{Key::ship_speed, ATarget::ship_1}, 4}};
  FakeHero main;
  main.spd = 10;
  main.total[{Key::ship_speed, ATarget::pirate}] = 3;
  main.total[{Key::ship_speed_1, ATarget::pirate}] = 2;
  main.justTarget[{Key::ship_speed, ATarget::ship_1}] = 1;
  main.justTarget[{Key::ship_speed, ATarget::occupied_planet}] = 7;
  FakeHero sub;
  sub.spd = 20;  // at HERO_SUB_STAT_RATE: 10
  // Base (100 + (10 + 10) x 2) x 0.01 x 100 = 140; bonus 5 + (3 + 2 + 1) + 4 = 15 (+7 when occupied).
  EXPECT_FLOAT_EQ(Field::CalcShipBaseSpeed(Ship(1), &main, &sub, Entity::monster, false, nullptr), 155.0f);
  EXPECT_FLOAT_EQ(Field::CalcShipBaseSpeed(Ship(1), &main, &sub, Entity::monster, true, nullptr), 162.0f);
  EXPECT_FLOAT_EQ(Field::CalcShipBaseSpeed(Ship(1), nullptr, nullptr, Entity::station, false, nullptr), 109.0f);

  // Every step in double, in the written order: 0.3f widened, not rounded to 0.3.
  main = FakeHero();
  main.spd = 0.3f;
  own->values.clear();
  Zov::Data::IAbilityContainerExtension::ClearCachedAbilityValue(own.get());
  const double expected = (100 + (double(0.3f) + 0.0 * 0.5) * 2.0) * 0.01 * 100;
  EXPECT_EQ(Field::CalcShipBaseSpeed(Ship(1), &main, nullptr, Entity::monster, false, nullptr),
            static_cast<float>(expected));
}

}  // namespace

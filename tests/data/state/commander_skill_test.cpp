// Commander skills on a small skill tree: learned grades, prerequisites and
// category points of a set, the skill-point fact, the passive and active
// bonuses, and active skills whose bonus follows their timers.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/state/ability_container.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/commander.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace Table = Zov::Table;
using Key = Zov::Data::Ability::Key;
using AType = Zov::Data::Ability::Type;
using ATarget = Zov::Data::Ability::Target;
using SkillState = T::CommanderSkillState;
using Cache = Zov::Data::IAbilityContainerExtension;

constexpr int64_t kNow = 2'000'000'000;

class CommanderSkillTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Line 1: three Battle grades. Line 2 needs line 1 at grade 2 or line 3
    // (either), line 4 needs both. Lines 5 and 6 are active skills.
    ASSERT_TRUE(Table::Manager::skill_commander.LoadTable(
        R"([{"KEY":101,"GROUP":1,"GRADE":1,"CATEGORY":10,"ABILITY_KEY":600,"VALUE":1},
            {"KEY":102,"GROUP":1,"GRADE":2,"CATEGORY":10,"ABILITY_KEY":600,"VALUE":2},
            {"KEY":103,"GROUP":1,"GRADE":3,"CATEGORY":10,"ABILITY_KEY":600,"VALUE":3},
            {"KEY":201,"GROUP":2,"GRADE":1,"CATEGORY":10,"PREV_CONDITION":0,"PREVIOUS1":102,"PREVIOUS2":301},
            {"KEY":301,"GROUP":3,"GRADE":1,"CATEGORY":11,"ABILITY_KEY":601,"VALUE":7},
            {"KEY":401,"GROUP":4,"GRADE":1,"CATEGORY":12,"PREV_CONDITION":1,"PREVIOUS1":102,"PREVIOUS2":301},
            {"KEY":601,"GROUP":6,"GRADE":1,"ACTIVE":1,"TYPE":0,"ABILITY_KEY":600,"VALUE":50},
            {"KEY":501,"GROUP":5,"GRADE":1,"ACTIVE":1,"TYPE":0,"ABILITY_KEY":600,"VALUE":40}])",
        false));
    ASSERT_TRUE(Table::Manager::ability_base.LoadTable(
        R"([{"KEY":600,"TYPE":"ship","ABILITY":"ship_atk","TARGET":"all"},
            {"KEY":601,"TYPE":"ship","ABILITY":"ship_def","TARGET":"all"}])",
        false));
    ASSERT_TRUE(Table::Manager::commander_exp.LoadTable(R"([{"LEVEL":2,"SP_STACK":10}])", false));
    Manager::Reset();
    Zov::Data::StateSeamsOf().ReportTriggerActivated = [this](const std::string& target, bool on) {
      if (target != "VIP") facts.emplace_back(target, on);
    };
  }
  static std::shared_ptr<P::CommanderSkillInfo> Info(std::vector<int32_t> set1, int32_t used,
                                                     std::vector<P::CommanderActiveSkillInformation> active = {}) {
    auto info = std::make_shared<P::CommanderSkillInfo>();
    info->selected_skill_set = "1";
    info->skill_set_list["1"].skills = std::move(set1);
    info->skill_set_list["1"].used_sp = used;
    info->active_skill_info = std::move(active);
    return info;
  }
  static P::CommanderActiveSkillInformation Active(const char* key, int64_t start, int64_t end, int64_t reuse) {
    P::CommanderActiveSkillInformation info;
    info.skill_key = key;
    info.start_time = start;
    info.end_time = end;
    info.reuse_possible_time = reuse;
    return info;
  }
  static void Post(const std::shared_ptr<P::CommanderSkillInfo>& info) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = 2;
    commander->skill = info;
    Manager::UpdateSourceData({commander});
  }
  static T::CommanderSkillList& Skills() { return *Manager::Commander::CommanderSkillList(); }
  static float Attack() { return Cache::GetCachedAbilityValue(Skills(), Key::ship_atk, AType::ship, ATarget::all); }
  std::vector<std::pair<std::string, bool>> facts;
};

TEST_F(CommanderSkillTest, ASetShowsLearnedGradesPrerequisitesAndCategoryPoints) {
  T::CommanderSkillPreset preset;
  preset.SetData({101, 102, 103, 999}, 3, 10);
  EXPECT_EQ(preset.RemainSkillPoint, 7);
  const auto line1 = preset.GetSkillByGroupId(1);
  ASSERT_NE(line1, nullptr);
  EXPECT_EQ(line1->SkillState(), SkillState::Learn);
  EXPECT_EQ(line1->SkillItem()->GRADE, 3);
  EXPECT_TRUE(line1->IsMaxGrade());
  EXPECT_EQ(preset.GetUsedSkillPointByCategory(10), 3) << "a line counts its grade once, not each grade";
  EXPECT_EQ(preset.GetUsedSkillPointByCategory(99), 0);
  EXPECT_EQ(preset.GetSkillByGroupId(2)->SkillState(), SkillState::Unlock);  // one of two prerequisites
  EXPECT_EQ(preset.GetSkillByGroupId(3)->SkillState(), SkillState::Unlock);  // none needed
  EXPECT_EQ(preset.GetSkillByGroupId(4)->SkillState(), SkillState::Lock);    // both needed
  EXPECT_EQ(preset.GetSkillByGroupId(3)->NextGrade(), 1);
  preset.SetData({101, 301}, 2, 10);
  EXPECT_EQ(preset.GetSkillByGroupId(1)->NextGrade(), 2);
  EXPECT_EQ(preset.GetSkillByGroupId(4)->SkillState(), SkillState::Lock) << "line 1 is below the needed grade";
  preset.SetData({102, 301}, 3, 10);
  EXPECT_EQ(preset.GetSkillByGroupId(4)->SkillState(), SkillState::Unlock);
  EXPECT_EQ(preset.GetSkillsByCategory(10).size(), 2u);

  // Active lines: learned first, then by key.
  preset.SetData({601}, 1, 10);
  EXPECT_TRUE(preset.IsLearnActiveSkill());
  std::vector<int32_t> order;
  for (const auto& line : preset.GetLearnActiveSkills()) order.push_back(line->SkillItem()->KEY);
  EXPECT_EQ(order, (std::vector<int32_t>{601, 501}));
}

TEST_F(CommanderSkillTest, PointsAtTheEndsOfTheirRangesAreHeldNotWrapped) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max(), kBottom = std::numeric_limits<int32_t>::min();
  // The server's spent points against the table's total.
  struct Case {
    int32_t used, total, remain;
  };
  for (const Case& c : {Case{kBottom, 10, kTop}, Case{5, kBottom, kBottom}, Case{3, 10, 7}}) {
    T::CommanderSkillPreset preset;
    preset.SetData({}, c.used, c.total);
    EXPECT_EQ(preset.RemainSkillPoint, c.remain) << c.used << " of " << c.total;
  }
  // Two learned lines of one category whose grades together pass 32 bits.
  ASSERT_TRUE(Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":1,"GROUP":1,"GRADE":2000000000,"CATEGORY":10},{"KEY":2,"GROUP":2,"GRADE":2000000000,"CATEGORY":10}])",
      false));
  T::CommanderSkillPreset preset;
  preset.SetData({1, 2}, 0, 10);
  EXPECT_EQ(preset.GetUsedSkillPointByCategory(10), kTop);
}

TEST_F(CommanderSkillTest, APrerequisiteWithoutItsRowIsNeverMet) {
  // Line 2 needs line 1 and a row the table lacks (all of them), line 3 the
  // same pair (any of them).
  ASSERT_TRUE(Table::Manager::skill_commander.LoadTable(
      R"([{"KEY":101,"GROUP":1,"GRADE":1,"CATEGORY":10},
          {"KEY":201,"GROUP":2,"GRADE":1,"CATEGORY":10,"PREV_CONDITION":1,"PREVIOUS1":101,"PREVIOUS2":999},
          {"KEY":301,"GROUP":3,"GRADE":1,"CATEGORY":10,"PREV_CONDITION":0,"PREVIOUS1":101,"PREVIOUS2":999}])",
      false));
  T::CommanderSkillPreset preset;
  const struct {
    std::vector<int32_t> learned;
    SkillState allOf;
    SkillState anyOf;
  } cases[] = {
      {{}, SkillState::Lock, SkillState::Lock},
      {{101}, SkillState::Lock, SkillState::Unlock},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.learned.size());
    preset.SetData(c.learned, 1, 10);
    EXPECT_EQ(preset.GetSkillByGroupId(2)->SkillState(), c.allOf);
    EXPECT_EQ(preset.GetSkillByGroupId(3)->SkillState(), c.anyOf);
  }
}

TEST_F(CommanderSkillTest, SkillRecordsFillEverySetAndReportSpendingChanges) {
  Post(Info({101, 102}, 3));
  EXPECT_EQ(Skills().SkillPoint, 10);
  EXPECT_EQ(Skills().SkillPresets.at("1")->RemainSkillPoint, 7);
  // A set the record lacks has nothing learned and every point left.
  EXPECT_EQ(Skills().SkillPresets.at("3")->RemainSkillPoint, 10);
  EXPECT_EQ(Skills().SkillPresets.at("3")->GetSkillByGroupId(1)->SkillState(), SkillState::Unlock);
  Post(Info({101, 102, 103}, 6));
  Post(Info({}, 0));
  EXPECT_EQ(facts, (std::vector<std::pair<std::string, bool>>{{"CommanderSkillPointUse", true},
                                                                {"CommanderSkillPointUse", false}}));

  // Passive bonuses of the set in use, on a changed set too.
  Post(Info({101, 102}, 3));
  EXPECT_FLOAT_EQ(Attack(), 2.0f);
  Manager::UpdateSourceData({std::make_shared<P::CommanderSkillSet>()});
  EXPECT_FLOAT_EQ(Attack(), 0.0f);
}

TEST_F(CommanderSkillTest, AnActiveSkillsBonusFollowsItsTimer) {
  ZovTest::LogCapture log;
  Post(Info({102}, 2,
            {Active("601", kNow - 1, kNow + 5, kNow + 20), Active("501", 0, kNow + 5, kNow + 20),
             Active("abc", kNow - 1, kNow + 5, kNow + 20)}));
  ASSERT_EQ(Skills().ActiveSkills.size(), 2u) << "a key that is no number adds no entry";
  EXPECT_TRUE(log.Contains("parsing the skill key failed"));
  EXPECT_TRUE(Skills().ActiveSkills[0]->IsActivated());
  EXPECT_TRUE(Skills().ActiveSkills[0]->IsCoolTime());
  EXPECT_FALSE(Skills().ActiveSkills[1]->IsActivated()) << "no start time: no countdown";
  EXPECT_FALSE(Skills().ActiveSkills[1]->IsCoolTime());
  EXPECT_FLOAT_EQ(Attack(), 52.0f);
  // The end of the active time drops the cached sum; the cool-down goes on.
  RunFor(5.5);
  EXPECT_FALSE(Skills().ActiveSkills[0]->IsActivated());
  EXPECT_TRUE(Skills().ActiveSkills[0]->IsCoolTime());
  EXPECT_FLOAT_EQ(Attack(), 2.0f);

  // A new list cancels the old list's countdowns.
  Post(Info({102}, 2, {}));
  EXPECT_FALSE(Zov::CommanderActiveSkillCoolTimer::Instance()->IsWorking(601));
}

}  // namespace

// ---- Action points and commander equipment ----

namespace {

class ActionPointTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(
        R"([{"KEY":"ENERGY_MAX","VALUE":"100"},{"KEY":"ENERGY_RECHARGE_TIME","VALUE":"60"}])", false));
    Manager::Reset();
  }
  static std::shared_ptr<P::ActionPoint> Points(int32_t points, int64_t lastCharge, double remainder, float bonus = 0,
                                                std::vector<P::ActionPointDynamicCps> dynamic = {}) {
    auto record = std::make_shared<P::ActionPoint>();
    record->action_point = points;
    record->last_charge_time = lastCharge;
    record->remainder = remainder;
    record->static_cps.value = bonus;
    record->dynamic_cps_list = std::move(dynamic);
    return record;
  }
  static int64_t Point() { return Manager::Commander::CurrentActionPoint(); }
  static double Wait() {
    const auto timer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::ActionPointCharge);
    return timer && timer->IsWorking()
               ? static_cast<double>(timer->RemainTicks()) / Vantel::Utility::Timer::SecondsToTick(1)
               : -1.0;
  }
};

TEST_F(ActionPointTest, TheNextPointComesAtTheRoundedUpWaitOfTheRate) {
  struct Case {
    const char* name;
    float bonus;
    double remainder;
    double wait;
  } cases[] = {
      {"base rate, a quarter of the point made", 0.0f, 0.25, 45.0},
      // 1.5 x (1 / 60) in single precision is a little above 0.025: the wait rounds up to 40, not 41.
      {"fifty percent faster", 50.0f, 0.0, 40.0},
      {"the remainder's whole part is dropped", 20.0f, 3.0, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::UpdateSourceData({Points(50, kNow, c.remainder, c.bonus)});
    EXPECT_DOUBLE_EQ(Wait(), c.wait);
  }
  // Settled exactly 45 s later, the point is made and only the rounding
  // overshoot remains: the next point is a whole base wait away.
  Manager::UpdateSourceData({Points(50, kNow - 45, 0.25)});
  Manager::UpdateSourceData({std::make_shared<P::ActionPointCharge>()});
  EXPECT_EQ(Point(), 51);
  EXPECT_DOUBLE_EQ(Wait(), 60.0);
  // On the clock the timers' chain makes the points.
  RunFor(60.0 * 3 + 2);
  EXPECT_EQ(Point(), 54);
}

TEST_F(ActionPointTest, AnOldRecordSettlesAtOnceUpToTheMaximumAndAFullStockStays) {
  Manager::UpdateSourceData({Points(95, kNow - 600, 0.0)});
  EXPECT_EQ(Point(), 100);
  EXPECT_EQ(Wait(), -1.0);
  Manager::UpdateSourceData({Points(120, kNow - 600, 0.0)});
  Manager::UpdateSourceData({std::make_shared<P::ActionPointCharge>()});
  EXPECT_EQ(Point(), 120);
  EXPECT_EQ(Wait(), -1.0);
}

// A last charge at the bottom of its range (a bad record) is the oldest
// there is: the points settle at the maximum rather than overflow the wait.
TEST_F(ActionPointTest, ALastChargeAtTheBottomOfItsRangeSettlesAtTheMaximum) {
  Manager::UpdateSourceData({Points(40, INT64_MIN, 0.0)});
  Manager::UpdateSourceData({std::make_shared<P::ActionPointCharge>()});
  EXPECT_EQ(Point(), 100);
  EXPECT_EQ(Wait(), -1.0);
}

// Without a recharge time the points never charge: no timer runs and a
// settlement, however late, leaves the count as it was (it once added an
// endless gain and overflowed).
TEST_F(ActionPointTest, WithoutARechargeTimeThePointsNeverCharge) {
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"ENERGY_MAX","VALUE":"100"}])", false));
  Manager::UpdateSourceData({Points(40, kNow - 600, 0.0)});
  EXPECT_EQ(Wait(), -1.0);
  Manager::UpdateSourceData({std::make_shared<P::ActionPointCharge>()});
  EXPECT_EQ(Point(), 40);
  RunFor(120.0);
  EXPECT_EQ(Point(), 40);
}

TEST_F(ActionPointTest, ABonusEndingNowNoLongerCounts) {
  struct Case {
    const char* name;
    int64_t end;
    double wait;
    bool endTimer;
  } cases[] = {
      {"ends a second from now", kNow + 1, 23.0, true},  // ceil(0.75 / (2 / 60)) with a 1 s doubled start
      {"ends now", kNow, 45.0, false},
      {"ended a second ago", kNow - 1, 45.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zov::TaskTimer::Instance()->Cancel(Zov::TaskTimer::Key::ActionPointBuffEnd);
    P::ActionPointDynamicCps doubled;
    doubled.value = 100.0f;
    doubled.end_time = c.end;
    Manager::UpdateSourceData({Points(50, kNow, 0.25, 0.0f, {doubled})});
    EXPECT_DOUBLE_EQ(Wait(), c.wait);
    const auto end = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::ActionPointBuffEnd);
    EXPECT_EQ(end && end->IsWorking(), c.endTimer);
  }
}

TEST_F(ActionPointTest, ABonusThatRunsOutSettlesAtItsEndAtTheHigherRate) {
  P::ActionPointDynamicCps doubled;
  doubled.value = 100.0f;
  doubled.end_time = kNow + 20;
  Manager::UpdateSourceData({Points(10, kNow, 0.0, 0.0f, {doubled})});
  EXPECT_DOUBLE_EQ(Wait(), 30.0);
  RunFor(20.1);
  // 20 s at 2 / 60 a second: 0.667 of a point, the rest at the base rate.
  EXPECT_EQ(Point(), 10);
  EXPECT_NEAR(Wait(), 20.0 - 0.1, 1e-6);
  RunFor(20.0);
  EXPECT_EQ(Point(), 11);
}

TEST_F(ActionPointTest, TheEquipmentBonusComesFromThePiecesInTheEquipmentStore) {
  ASSERT_TRUE(Table::Manager::ability_base.LoadTable(R"([{"KEY":600,"TYPE":"ship","ABILITY":"ship_atk","TARGET":"all"}])", false));
  ASSERT_TRUE(Table::Manager::skill_equip.LoadTable(R"([{"KEY":1,"ITEM_KEY":8001,"ABILITY_KEY":600,"VALUE":"A1"}])", false));
  ASSERT_TRUE(Table::Manager::skill_equip_value.LoadTable(R"([{"KEY":1002,"A1":4},{"KEY":1003,"A1":9}])", false));
  auto store = std::make_shared<P::HeroInventory>();
  P::EquipItem piece;
  piece.id = "c1";
  piece.item_key = 8001;
  piece.grade = 2;
  store->equips["c1"] = piece;
  auto equipped = std::make_shared<P::CommanderEquipment>();
  equipped->commander_equip_info = {{"2301", "c1"}, {"2302", "0"}, {"2303", ""}, {"2304", "gone"}};
  ZovTest::LogCapture log;
  Manager::UpdateSourceData({store, equipped});
  auto& equipment = *Manager::Commander::CommanderEquipment();
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(equipment, Key::ship_atk, AType::ship, ATarget::all), 4.0f);
  EXPECT_TRUE(log.Has("equipItemId[gone] is not in HeroInventory."));
  // A better grade of the same piece shows at once.
  piece.grade = 3;
  Manager::UpdateSourceData({std::make_shared<P::EquipItem>(piece)});
  EXPECT_FLOAT_EQ(Cache::GetCachedAbilityValue(equipment, Key::ship_atk, AType::ship, ATarget::all), 9.0f);
}

}  // namespace

// Ability sums over the store's containers, the per-container cache and the
// rounding formulas.
#include "data/store/categories/ability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/state/base/common_targets.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/council.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/vip.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/vip_targets.h"
#include "data/state/social/council_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::IAbilityContainer;
using Zov::Data::IAbilityContainerExtension;
using Zov::Data::Manager;
namespace Ability = Zov::Data::Ability;
namespace Formula = Zov::Data::Formula;
namespace P = Zov::Data::Source::Packet;
using AbilityKey = Ability::Key;
using Type = Ability::Type;
using AbilityTarget = Ability::Target;

// The value comes first and the percentage second. An increase multiplies by (100 + rate) / 100, a
// decrease by (100 - rate) / 100, and a time reduction divides by (100 + rate) / 100. Except in
// the decimal variant, the result is floored.
TEST(AbilityFormulaTest, TheRoundingFormulasGiveTheDesignExamples) {
  EXPECT_EQ(Formula::Ability::CalculateRateIncrease(7, 10), 7);  // 7.7 floored
  // 200 * (100 - 30) / 100 = 140.
  EXPECT_EQ(Formula::Ability::CalculateRateDecrease(200, 30), 140);
  // Here the second number is added and is no percentage: 1000 + 2.5 = 1002.5, floored to 1002.
  EXPECT_EQ(Formula::Ability::CalculateValueIncrease(1000, 2.5f), 1002);
  // 3600 * 100 / (100 + 20) = 3000. Because the rate is in the divisor, 20 percent does not take
  // off a fifth, which would give 2880.
  EXPECT_EQ(Formula::Ability::CalculateTimeReduce(3600, 20), 3000);
  // 100 * 100 / 110 is about 90.9, and the fraction is dropped.
  EXPECT_EQ(Formula::Ability::CalculateTimeReduce(100, 10), 90);
  EXPECT_EQ(Formula::Ability::CalculateTimeReduce(3600, 100), 1800);  // +100 halves a duration
  // This variant returns the unfloored 7.7, so the comparison allows for rounding in the last
  // digits of a double.
  EXPECT_DOUBLE_EQ(Formula::Ability::CalculateRateIncreaseWithDecimal(7, 10), 1.1 * 7);
  // The arithmetic is in doubles in the written order: 0.1f widened, not rounded to 0.1.
  EXPECT_EQ(Formula::Ability::CalculateRateIncrease(1000, 0.1f), std::floor((double(0.1f) + 100.0) * 0.01 * 1000));
  // A negative decrease acts as an increase: 100 - (-10) = 110 percent.
  EXPECT_EQ(Formula::Ability::CalculateRateDecrease(100, -10), 110);
}

TEST(AbilityFormulaTest, ADivisorOfZeroAndResultsBeyondRangeAreBounded) {
  // A rate of -100 makes the divisor 100 - 100 = 0, and the answer is then defined as 0 instead of
  // an infinite time.
  EXPECT_EQ(Formula::Ability::CalculateTimeReduce(3600, -100), 0);
  // An infinity is beyond the range like any other large result: its nearest end.
  EXPECT_EQ(Formula::Ability::CalculateRateIncrease(std::numeric_limits<double>::infinity(), 0),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Formula::Ability::CalculateRateDecrease(std::numeric_limits<double>::infinity(), 0),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Formula::Ability::CalculateValueIncrease(-std::numeric_limits<double>::infinity(), 0),
            std::numeric_limits<int64_t>::min());
  // NaN has no nearest end of the range, so it becomes 0. It needs its own check, because every
  // ordered comparison with NaN is false.
  EXPECT_EQ(Formula::Ability::CalculateRateIncrease(std::numeric_limits<double>::quiet_NaN(), 0), 0);
  // 1e30 is far above the int64_t maximum of about 9.2e18. Converting such a double directly is
  // undefined in C++, so the bound has to come before the cast.
  EXPECT_EQ(Formula::Ability::CalculateRateIncrease(1e30, 0), std::numeric_limits<int64_t>::max());
  // A decrease of 300 percent gives the factor -2, so the result is -2e30 and stops at the lower
  // end.
  EXPECT_EQ(Formula::Ability::CalculateRateDecrease(1e30, 300), std::numeric_limits<int64_t>::min());
}

// A container that counts how often it is asked.
class CountingContainer : public IAbilityContainer {
 public:
  // Ignores which ability is asked for, so the cache alone decides whether a changed value is
  // seen. Each rise of asked is one cache miss.
  float GetAbilityValue(AbilityKey, Type, AbilityTarget) override {
    ++asked;
    return value;
  }
  float value = 0;
  int asked = 0;
};

// Follows one rule through two containers: an answer belongs to a container and a triple of key,
// type and target, and stays until that container is cleared or the whole cache is reset.
TEST(AbilityCacheTest, AnswersAreKeptPerContainerUntilThatContainerClears) {
  CountingContainer a;
  CountingContainer b;
  a.value = 2;
  EXPECT_EQ(IAbilityContainerExtension::GetCachedAbilityValue(a, AbilityKey::shield, Type::all, AbilityTarget::none), 2);
  // The value changes without a clear, so the next call must still give the old 2. A real
  // container that changes has to be cleared to be heard.
  a.value = 5;
  EXPECT_EQ(IAbilityContainerExtension::GetCachedAbilityValue(a, AbilityKey::shield, Type::all, AbilityTarget::none), 2);
  EXPECT_EQ(IAbilityContainerExtension::GetCachedAbilityValue(a, AbilityKey::shield, Type::all, AbilityTarget::all), 5);  // another triple
  EXPECT_FALSE(IAbilityContainerExtension::IsContainsAbility(b, AbilityKey::shield, Type::all, AbilityTarget::none));  // 0 is cached too
  EXPECT_FALSE(IAbilityContainerExtension::IsContainsAbility(b, AbilityKey::shield, Type::all, AbilityTarget::none));
  // Three calls reached the cache for a, but only the two different triples reached the container.
  EXPECT_EQ(a.asked, 2);
  // The second question to b was answered from the cache, so an answer of 0 is not mistaken for a
  // missing one.
  EXPECT_EQ(b.asked, 1);

  // Only a is dropped: a is asked again and gives 5, while the count of b stays at 1.
  IAbilityContainerExtension::ClearCachedAbilityValue(&a);
  EXPECT_EQ(IAbilityContainerExtension::GetCachedAbilityValue(a, AbilityKey::shield, Type::all, AbilityTarget::none), 5);
  EXPECT_FALSE(IAbilityContainerExtension::IsContainsAbility(b, AbilityKey::shield, Type::all, AbilityTarget::none));
  EXPECT_EQ(a.asked, 3);
  EXPECT_EQ(b.asked, 1);
  // Reset empties the cache for all containers, so b is asked a second time.
  IAbilityContainerExtension::Reset();
  IAbilityContainerExtension::GetCachedAbilityValue(b, AbilityKey::shield, Type::all, AbilityTarget::none);
  EXPECT_EQ(b.asked, 2);
}

TEST(AbilityCacheTest, AContainerThatGoesAwayTakesItsAnswersWithIt) {
  // The cache is shared by the whole process, so entries of earlier tests must go before
  // containers are counted.
  IAbilityContainerExtension::Reset();
  {
    // The inner scope ends the container's life while the test runs on, and its destruction alone
    // must remove the entry. No clear is called.
    CountingContainer gone;
    IAbilityContainerExtension::GetCachedAbilityValue(gone, AbilityKey::shield, Type::all, AbilityTarget::none);
    EXPECT_EQ(IAbilityContainerExtension::CachedContainerCount(), 1u);
  }
  EXPECT_EQ(IAbilityContainerExtension::CachedContainerCount(), 0u);
}

// Feeds station buffs through the Manager and reads the sums over all ability containers. The
// ability rows, the clock and a fresh Manager are set up before each test.
class AbilitySumTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // Buffs end at absolute times, so the clock is set to now before any buff is posted.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{now}));
    std::vector<std::unique_ptr<Zov::Table::ability_baseTableItem>> rows;
    auto row = [&](int32_t key, const char* ability, const char* type, const char* target) {
      auto r = std::make_unique<Zov::Table::ability_baseTableItem>();
      r->KEY = key;
      r->ABILITY = ability;
      r->TYPE = type;
      r->TARGET = target;
      rows.push_back(std::move(r));
    };
    // Rows 1 to 3 are one ability with three targets, so a buff chooses its target through the key
    // it names. Row 4 is a separate ability for tests that need one plain sum.
    row(1, "construction_time", "all", "none");
    row(2, "construction_time", "all", "all");
    row(3, "construction_time", "all", "ship_1");
    row(4, "shield", "all", "none");
    Zov::Table::Manager::ability_base.LoadTable(std::move(rows), false);
    Manager::Reset();
  }
  // The end is a point in time in seconds and not a duration, so callers pass now plus the
  // remaining seconds.
  static P::StationBuff Buff(const char* id, int32_t abilityKey, float value, int32_t end) {
    P::StationBuff buff;
    buff.id = id;
    buff.ability_key = abilityKey;
    buff.ability_value = value;
    buff.end_time = end;
    return buff;
  }
  // Goes through the Manager and not straight to the target, so clearing the cached answers is
  // part of what is tested. Each post carries the complete list of buffs.
  void PostBuffs(std::vector<P::StationBuff> buffs) {
    Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  static constexpr int32_t now = 1'000'000;
};

TEST_F(AbilitySumTest, TargetsMatchExactlyAndGetAllByTargetAddsTheAllBonus) {
  PostBuffs({Buff("a", 1, 10, now + 100), Buff("b", 2, 20, now + 100), Buff("c", 3, 5, now + 100)});
  // Without a target the sum is the one for none: the 10 of buff a, without the 20 for all or the
  // 5 for ship_1.
  EXPECT_FLOAT_EQ(Manager::Ability::Get(AbilityKey::construction_time), 10);
  EXPECT_FLOAT_EQ(Ability::CONSTRUCTION_TIME(), 10);
  EXPECT_FLOAT_EQ(Manager::Ability::Get(AbilityKey::construction_time, AbilityTarget::ship_1), 5);
  EXPECT_FLOAT_EQ(Manager::Ability::Get(AbilityKey::construction_time, Type::all, AbilityTarget::all), 20);
  // The exact target and the all bonus are added: 5 + 20 = 25. For ship_4, which has no buff of
  // its own, 0 + 20 remains.
  EXPECT_FLOAT_EQ(Manager::Ability::GetAllByTarget(AbilityKey::construction_time, AbilityTarget::ship_1), 25);
  EXPECT_FLOAT_EQ(Manager::Ability::GetAllByTarget(AbilityKey::construction_time, AbilityTarget::ship_4), 20);
  EXPECT_FLOAT_EQ(Manager::Ability::GetAllByTarget(AbilityKey::construction_time, AbilityTarget::all), 40);  // counted twice
  EXPECT_FLOAT_EQ(Manager::Ability::Get(AbilityKey::construction_time, Type::hero, AbilityTarget::none), 0);
}

TEST_F(AbilitySumTest, IsActivateNeedsASumAboveZero) {
  // A held buff keeps its first value: each step is a buff of its own.
  PostBuffs({Buff("a", 4, 1, now + 100)});
  EXPECT_TRUE(Manager::Ability::IsActivate(AbilityKey::shield, Type::all, AbilityTarget::none));
  // The new list no longer names buff a, so its 1 is gone and the sum is exactly 0, which does not
  // count as active.
  PostBuffs({Buff("b", 4, 0, now + 100)});
  EXPECT_FALSE(Manager::Ability::IsActivate(AbilityKey::shield, Type::all, AbilityTarget::none));
  PostBuffs({Buff("c", 4, -3, now + 100)});
  EXPECT_FALSE(Manager::Ability::IsActivate(AbilityKey::shield, Type::all, AbilityTarget::none));
  // The sum itself is not cut off at zero; only IsActivate treats negative values as inactive.
  EXPECT_FLOAT_EQ(Ability::SHIELD(), -3);
}

TEST_F(AbilitySumTest, ARecordClearsOnlyItsContainerAndAResetStartsAfresh) {
  PostBuffs({Buff("a", 4, 1, now + 100)});
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 1);
  // The sum asked every container once: each keeps its answer.
  const size_t cached = IAbilityContainerExtension::CachedContainerCount();
  // With a single cached container the check below could not tell clearing one from clearing all.
  ASSERT_GT(cached, 1u);
  PostBuffs({Buff("b", 4, 2, now + 100)});
  EXPECT_EQ(IAbilityContainerExtension::CachedContainerCount(), cached - 1)
      << "the station buffs' record clears their answers, no other container's";
  // Buff b replaced buff a, so the answer is 2 and not 3. Asking again also refills the one
  // cleared entry, which brings the count back.
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 2);
  EXPECT_EQ(IAbilityContainerExtension::CachedContainerCount(), cached);
  Manager::Reset();
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 0);
}

TEST_F(AbilitySumTest, ABonusThatEndsByItsTimerLeavesTheSumAndIsAnnounced) {
  int told = 0;
  auto cb = Zov::Data::MakeCallback<Zov::Data::Target::StationBuffData>([&](const auto&) { ++told; });
  PostBuffs({Buff("short", 4, 3, now + 10), Buff("long", 4, 4, now + 1000)});
  // Registered after the post, so told counts only the change made by the timer and not the
  // arrival of the buffs.
  Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::StationBuffData>(cb);
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 7);
  // After 9 of the 10 seconds both buffs still count: 3 + 4 = 7.
  RunFor(9.0, 0.5);
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 7);
  EXPECT_EQ(told, 0);
  // The total is now 11 seconds, past the end of the short buff. No record arrives, so the expiry
  // itself must clear the cached 7 for the sum to drop to 4.
  RunFor(2.0, 0.5);
  EXPECT_FLOAT_EQ(Ability::SHIELD(), 4);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Manager::Common::StationBuff()->Buffs().size(), 1u);
}

TEST_F(AbilitySumTest, TheSumWalksTheFourteenContainersInOrder) {
  // The pointers are compared with what the Manager's accessors return, so the sum must use the
  // same live objects and not copies. Adding a container means extending this list at the matching
  // place.
  const std::vector<IAbilityContainer*> containers = Manager::Ability::Containers();
  const std::vector<IAbilityContainer*> expected = {
      Manager::Common::Technology().get(),        Manager::Common::Ships().get(),
      Manager::Common::StationBuff().get(),       Manager::Common::HeroList().get(),
      Manager::VIP::Buff().get(),                 Manager::Ability::NuclearBuff().get(),
      Manager::Commander::CommanderSkillList().get(), Manager::Commander::CommanderEquipment().get(),
      Manager::Guild::GuildResearch().get(),      Manager::Guild::GuildMemberList().get(),
      Manager::Guild::GuildBuildingList().get(),  Manager::Guild::GuildOccupationPlanetList().get(),
      Manager::Council::CouncilInfo().get(),      Manager::Council::CouncilAbilityInfo().get(),
  };
  // This has to stop the test on a mismatch, because the loop indexes containers by the length of
  // expected.
  ASSERT_EQ(containers.size(), 14u);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(containers[i], expected[i]) << "container " << i + 1;
    EXPECT_NE(containers[i], nullptr) << "container " << i + 1 << " exists after a reset";
  }
}

}  // namespace

/*
 * Pins the lookups that turn task, module, turret and resource types into countdown keys or
 * ability targets, then the general list and dictionary helpers. A type without a counterpart
 * gives None or none instead of an error. One fixture test puts a timer into the shared TaskTimer
 * registry and reads it back through the work bench accessors; the others need nothing beyond
 * local values.
 */
#include "core/util/game/type_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/math/enumerable_extension.h"
#include "support/loop_fixture.h"

namespace {

using Zov::IEnumerableExtension;
using TaskTimerKey = Zov::TaskTimer::Key;
using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
using Zov::Data::eTurret_Type;
using Target = Zov::Data::Ability::Target;

TEST(TypeExtensionsTest, TaskTypesMapToTheirCountdownKeys) {
  using Zov::TaskTypeExtension;
  // For ship tasks the key depends on the factory module as well as on the task, and building and
  // upgrading share the factory's key. A module that is no factory, such as harbor, gives None.
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::build_ship, EModuleType::shipfactory_1), TaskTimerKey::ProduceShip_1);
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::upgrade_ship, EModuleType::shipfactory_4), TaskTimerKey::ProduceShip_4);
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::build_ship, EModuleType::harbor), TaskTimerKey::None);
  // From here the task type alone decides, so the module can be none.
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::repair_ship, EModuleType::none), TaskTimerKey::ShipRepair);
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::manufacture, EModuleType::none), TaskTimerKey::Manufacture);
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::crafting, EModuleType::none), TaskTimerKey::Crafting);
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::tech_research, EModuleType::none), TaskTimerKey::TechResearch);
  // A factory module does not give a key by itself: the task must be one of the ship tasks.
  EXPECT_EQ(TaskTypeExtension::TimerKey(ETaskType::upgrade, EModuleType::shipfactory_1), TaskTimerKey::None);
}

TEST(TypeExtensionsTest, ModuleAndTurretTypesMapToTheirCountdownKeys) {
  using Zov::ModuleTypeExtension;
  // The same key as for the repair_ship task, so the module and its task lead to one countdown.
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::maintenance), TaskTimerKey::ShipRepair);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::crafting), TaskTimerKey::Crafting);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::manufacture), TaskTimerKey::Manufacture);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::laboratory), TaskTimerKey::TechResearch);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::supplyship), TaskTimerKey::Supplyship);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::shipfactory_4), TaskTimerKey::ProduceShip_4);
  EXPECT_EQ(ModuleTypeExtension::TimerKey(EModuleType::storage), TaskTimerKey::None);
  // The cast builds a value from a raw number, and the lookup answers None for it.
  EXPECT_EQ(ModuleTypeExtension::TimerKey(static_cast<EModuleType>(99)), TaskTimerKey::None);
  EXPECT_EQ(Zov::TurretTypeExtension::TimerKey(eTurret_Type::TURRET_ABILITY_1), TaskTimerKey::Turret_1);
  EXPECT_EQ(Zov::TurretTypeExtension::TimerKey(eTurret_Type::TURRET_ABILITY_3), TaskTimerKey::Turret_3);
  EXPECT_EQ(Zov::TurretTypeExtension::TimerKey(eTurret_Type::MAX), TaskTimerKey::None);
}

TEST(TypeExtensionsTest, ResourcesMapToAbilityTargets) {
  using Zov::Utility::Convert::Enum;
  EXPECT_EQ(Enum::ToAbilityTarget(EResourceType::mineral), Target::r1);
  EXPECT_EQ(Enum::ToAbilityTarget(EResourceType::silver), Target::r4);
  // A real resource without an ability target gives the same result as no resource at all.
  EXPECT_EQ(Enum::ToAbilityTarget(EResourceType::titanium), Target::none);
  EXPECT_EQ(Enum::ToAbilityTarget(EResourceType::none), Target::none);
}

class WorkBenchTimersTest : public ZovTest::LoopFixture {};

TEST_F(WorkBenchTimersTest, ReadTheTaskRegistry) {
  // The struct is empty, so the accessors can take nothing from the bench; what they return
  // depends on the registry alone.
  struct WorkBenchData {};
  const WorkBenchData bench;
  EXPECT_EQ(Zov::WorkBenchDataExtension::MU1Timer(bench), nullptr);
  auto timer = Zov::TaskTimer::Instance()->AddOrSet(TaskTimerKey::WorkBench_2, int64_t{600'000'000});
  EXPECT_EQ(Zov::WorkBenchDataExtension::MU2Timer(bench), timer);
  // Adding the second bench's timer leaves the first one's lookup null: each accessor reads its
  // own key.
  EXPECT_EQ(Zov::WorkBenchDataExtension::MU1Timer(bench), nullptr);
}

TEST(EnumerableExtensionTest, ListHelpers) {
  std::vector<int> none;
  int runs = 0;
  IEnumerableExtension::ForEach(none, [&](int) { ++runs; });
  EXPECT_EQ(runs, 0);
  std::vector<int> values = {1, 2, 3};
  // An exception from the callback passes through ForEach and ends the walk: 1 and 2 are visited,
  // 3 is not, so runs is 2.
  EXPECT_THROW(IEnumerableExtension::ForEach(values,
                                             [&](int v) {
                                               ++runs;
                                               if (v == 2) throw std::runtime_error("stop");
                                             }),
               std::runtime_error);
  EXPECT_EQ(runs, 2);

  EXPECT_FALSE(IEnumerableExtension::Replace(values, 9, [](int v) { return v > 5; }));
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
  // Both 2 and 3 satisfy the condition, but only the first match is replaced. With no match, as
  // above, the result is false and the list is unchanged.
  EXPECT_TRUE(IEnumerableExtension::Replace(values, 9, [](int v) { return v >= 2; }));
  EXPECT_EQ(values, (std::vector<int>{1, 9, 3}));

  // A null list counts as empty. The element type is spelled out because it cannot be deduced from
  // nullptr.
  EXPECT_TRUE(IEnumerableExtension::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(IEnumerableExtension::IsNullOrEmpty(none));
  EXPECT_TRUE(IEnumerableExtension::EqualsAll(none, std::vector<int>{}));
  EXPECT_FALSE(IEnumerableExtension::EqualsAll<int>(&values, nullptr));
  // A matching prefix is not enough; the lengths must agree too.
  EXPECT_FALSE(IEnumerableExtension::EqualsAll(values, std::vector<int>{1, 9}));
  EXPECT_TRUE(IEnumerableExtension::EqualsAll(values, std::vector<int>{1, 9, 3}));
  EXPECT_EQ(IEnumerableExtension::Collect(values, [](int v) { return v < 5; }), (std::vector<int>{1, 3}));

  std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
  IEnumerableExtension::Shuffle(shuffled);
  // The order after a shuffle cannot be predicted, so sorting it back checks only that no element
  // was lost, added or repeated.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(EnumerableExtensionTest, ExcludeComparesIdentity) {
  auto a = std::make_shared<std::string>("x");
  auto b = std::make_shared<std::string>("x");  // equal value, another object
  std::vector<std::shared_ptr<std::string>> list = {a, b, a, nullptr};
  // Only the null goes; the repeated a is kept, which leaves three.
  EXPECT_EQ(IEnumerableExtension::ExceptNull(list).size(), 3u);
  std::vector<std::shared_ptr<std::string>> result = {b};
  // The result list is emptied before it is filled: it starts with b, and appending would have
  // given b twice. Both occurrences of a are removed, while the null stays.
  IEnumerableExtension::Exclude(list, std::vector<std::shared_ptr<std::string>>{a}, result);
  EXPECT_EQ(result, (std::vector<std::shared_ptr<std::string>>{b, nullptr}));
  EXPECT_EQ(list.size(), 4u);  // the source stays
  IEnumerableExtension::Exclude(list, std::vector<std::shared_ptr<std::string>>{});
  EXPECT_EQ(list.size(), 4u);
}

TEST(EnumerableExtensionTest, DictionaryGetGivesTheDefault) {
  std::map<int, int> counts = {{1, 5}};
  EXPECT_EQ(Zov::Utility::Collections::Extensions::Get(counts, 1), 5);
  // A missing key gives the value type's default, 0 for int and null for a shared pointer.
  EXPECT_EQ(Zov::Utility::Collections::Extensions::Get(counts, 2), 0);
  std::map<std::string, std::shared_ptr<int>> objects;
  EXPECT_EQ(Zov::Utility::Collections::Extensions::Get(objects, std::string("x")), nullptr);
}

}  // namespace

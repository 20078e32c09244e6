// The Module and Task categories: per-id containers, their queries and the
// callbacks that follow one module or task or all of a type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/commander/nuclear_buff.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "support/loop_fixture.h"
#include "support/work_bench_records.h"

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Zov::Data::ETaskType;
using Zov::Data::MakeCallback;
using Zov::Data::Manager;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

template <class R>
std::shared_ptr<R> Module(const std::string& id, const std::string& type, int32_t level = 1) {
  auto m = std::make_shared<R>();
  m->module_id = id;
  m->module_type = type;
  m->level = level;
  return m;
}

std::shared_ptr<P::mine_module> Mine(const std::string& id, const std::string& resource) {
  auto m = Module<P::mine_module>(id, "mine");
  m->resource_type = resource;
  return m;
}

template <class R>
std::shared_ptr<R> Task(const std::string& id, const std::string& type, const std::string& module = "") {
  auto t = std::make_shared<R>();
  t->task_id = id;
  t->task_type = type;
  t->owner_module_id = module;
  return t;
}

class ModuleTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
  }
  void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) { Manager::UpdateSourceData(records); }
};

TEST_F(ModuleTest, ArrangeDropsMissingModulesAndRegistersTheGivenOnesAfresh) {
  auto a = Module<P::radar_module>("A", "radar");
  auto c = Module<P::harbor_module>("C", "harbor");
  Manager::Module::Arrange({a, c});
  Post({a, c});
  auto oldA = Manager::Module::Get("A");
  ASSERT_NE(oldA, nullptr);
  EXPECT_EQ(oldA->ModuleType(), EModuleType::radar);

  auto b = Module<P::embassy_module>("B", "embassy");
  Manager::Module::Arrange({a, b});
  EXPECT_EQ(Manager::Module::Get("C"), nullptr);
  auto newA = Manager::Module::Get("A");
  ASSERT_NE(newA, nullptr);
  EXPECT_NE(newA, oldA);
  EXPECT_EQ(newA->ModuleType(), EModuleType::none);  // empty until its record is posted
  std::vector<std::string> ids;
  for (const auto& [id, data] : Manager::Module::Registered()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B"}));
  Post({a, b});
  EXPECT_EQ(Manager::Module::GetUnique(EModuleType::embassy), Manager::Module::Get("B"));
}

TEST_F(ModuleTest, ModulesOfNoRegisteredTypeAreIgnored) {
  Manager::Module::Resister(Module<P::ModuleBase>("X", ""));
  Manager::Module::Resister(Module<P::ModuleBase>("Y", "spaceport"));
  Manager::Module::Resister(Module<P::ModuleBase>("Z", "max"));
  EXPECT_TRUE(Manager::Module::Registered().empty());
  EXPECT_EQ(Manager::Module::Get("X"), nullptr);
}

TEST_F(ModuleTest, QueriesByTypeResourceAndClass) {
  EXPECT_EQ(Manager::Module::GetUnique(EModuleType::commandcenter), nullptr);
  EXPECT_EQ(Manager::Module::GetUnique<T::nuclearData>(), nullptr);
  auto cc1 = Module<P::commandcenter_module>("cc1", "commandcenter", 5);
  auto cc2 = Module<P::commandcenter_module>("cc2", "commandcenter", 6);
  auto gas = Mine("m1", "gas");
  auto metal = Mine("m2", "metal");
  auto nuclear = Module<P::nuclear_module>("n", "nuclear");
  Manager::Module::Arrange({cc1, cc2, gas, metal, nuclear});
  Post({cc1, cc2, gas, metal, nuclear});

  EXPECT_EQ(Manager::Module::GetUnique(EModuleType::commandcenter)->ModuleId(), "cc1");
  ASSERT_EQ(Manager::Module::GetAll(EResourceType::gas).size(), 1u);
  EXPECT_EQ(Manager::Module::GetAll(EResourceType::gas)[0]->ModuleId(), "m1");
  EXPECT_EQ(Manager::Module::GetAll(EModuleType::mine).size(), 2u);
  EXPECT_TRUE(Manager::Module::GetAll(EResourceType::mineral).empty());
  EXPECT_EQ(std::static_pointer_cast<T::ModuleData>(Manager::Module::GetUnique<T::nuclearData>()),
            Manager::Module::GetUnique(EModuleType::nuclear));
  EXPECT_EQ(Manager::Module::GetAll<T::CommandCenterData>().size(), 2u);
  EXPECT_EQ(Manager::Module::GetAll().size(), 5u);
}

TEST_F(ModuleTest, OneWrapperPerCallbackIsForgottenAtItsFirstRemoval) {
  auto a = Module<P::radar_module>("A", "radar");
  auto b = Module<P::radar_module>("B", "radar");
  Manager::Module::Arrange({a, b});
  std::vector<std::string> told;
  auto cb = MakeCallback<T::ModuleData>([&](const std::shared_ptr<T::ModuleData>& m) { told.push_back(m->ModuleId()); });
  Manager::Module::AddOnChangeCallback("A", cb);
  Manager::Module::AddOnChangeCallback("B", cb);
  Manager::Module::AddOnChangeCallback("unknown", cb);
  Manager::Module::RemoveOnChangeCallback("A", cb);
  Manager::Module::RemoveOnChangeCallback("B", cb);  // the wrapper is gone: stays on B
  Post({a, b});
  EXPECT_EQ(told, (std::vector<std::string>{"B"}));
}

TEST_F(ModuleTest, FollowingAllOfATypeReachesOnlyTheModulesRegisteredNow) {
  auto m1 = Mine("m1", "gas");
  Manager::Module::Arrange({m1});
  Post({m1});
  int told = 0;
  auto cb = MakeCallback<T::ModuleData>([&](const auto&) { ++told; });
  Manager::Module::AddOnChangeCallbackAll(EModuleType::mine, cb);
  auto m2 = Mine("m2", "gas");
  Manager::Module::Resister(m2);
  Post({m1, m2});
  EXPECT_EQ(told, 1);
  Manager::Module::RemoveOnChangeCallbackAll(EModuleType::mine, cb);
  Post({m1});
  EXPECT_EQ(told, 1);
}

// A module registered again (a repeated account snapshot, a mine unlock
// naming a mine already there) leaves nothing of its old container: the old
// target no longer follows the records, and the module's subscribers follow
// the new target, told once per record however often it was registered.
TEST_F(ModuleTest, AReplacedContainerIsDisposedAndItsSubscribersFollowTheNewOne) {
  auto a = Module<P::radar_module>("A", "radar", 1);
  Manager::Module::Resister(a);
  Post({a});
  std::weak_ptr<T::ModuleData> old = Manager::Module::Get("A");
  std::vector<std::shared_ptr<T::ModuleData>> told;
  auto cb = MakeCallback<T::ModuleData>([&](const std::shared_ptr<T::ModuleData>& m) { told.push_back(m); });
  Manager::Module::AddOnChangeCallback("A", cb);
  for (int again = 0; again < 3; ++again) Manager::Module::Resister(a);  // a new container and target each time
  Post({Module<P::radar_module>("A", "radar", 2)});
  EXPECT_TRUE(old.expired()) << "nothing keeps the old target";
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], Manager::Module::Get("A")) << "the subscriber is told of the current target";
  EXPECT_EQ(told[0]->Level(), 2);
  // Removed, the subscriber is not handed on to a later container.
  Manager::Module::RemoveOnChangeCallback("A", cb);
  Manager::Module::Resister(a);
  Post({Module<P::radar_module>("A", "radar", 3)});
  EXPECT_EQ(told.size(), 1u);

  // Arranged without it, the module's container goes the same way.
  int later = 0;
  Manager::Module::AddOnChangeCallback("A", MakeCallback<T::ModuleData>([&](const auto&) { ++later; }));
  std::weak_ptr<T::ModuleData> last = Manager::Module::Get("A");
  Manager::Module::Arrange({});
  Post({Module<P::radar_module>("A", "radar", 4)});
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(last.expired());
}

TEST_F(ModuleTest, TheNuclearModulePostsItsBuff) {
  auto nuclear = Module<P::nuclear_module>("n", "nuclear");
  nuclear->convergence = "12";
  nuclear->battery_item_key = "";
  Manager::Module::Resister(nuclear);
  Post({nuclear});
  // The nuclear buff of the Ability category follows.
  EXPECT_EQ(Manager::GetTargetData<T::NuclearBuff>(T::NuclearBuff::FullName)->ConvergenceKey, 12);
}

class TaskTest : public ModuleTest {
 protected:
  std::vector<std::string> Ids() { return Manager::Task::ResisteredTaskIds(); }
};

TEST_F(TaskTest, RegisteringAnIdAgainClearsTheOldTaskAndMovesItToTheEnd) {
  auto t1 = Task<P::build_shipTaskNet>("t1", "build_ship");
  auto t2 = Task<P::craftingTaskNet>("t2", "crafting");
  Manager::Task::Register(t1);
  Manager::Task::Register(t2);
  Post({t1, t2});
  auto old = Manager::Task::Get("t1");
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->TaskId(), "t1");
  std::vector<std::shared_ptr<T::DataTask>> told;
  Manager::Task::AddOnChangeCallback("t1", MakeCallback<T::DataTask>([&](const auto& t) { told.push_back(t); }));
  Manager::Task::Register(t1);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"t2", "t1"}));
  EXPECT_EQ(old->TaskId(), "");  // cleared
  EXPECT_NE(Manager::Task::Get("t1"), old);
  // The old task's subscriber follows the new one, and the old one no more.
  Post({t1});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], Manager::Task::Get("t1"));
  EXPECT_EQ(old->TaskId(), "") << "the old task takes no record";
  EXPECT_EQ(Manager::Task::Register(Task<P::TaskBase>("t3", "upgrade")), nullptr);
  EXPECT_EQ(Manager::Task::Register(Task<P::TaskBase>("t4", "")), nullptr);
  EXPECT_EQ(Ids().size(), 2u);
}

TEST_F(TaskTest, TheWorkBenchSlotsAnswerFirst) {
  EXPECT_EQ(Manager::Task::Get(""), Manager::Task::Workbenchs()->MU1);  // slot 1 holds no task
  // Tasks bind to registered modules only.
  auto radar = Module<P::radar_module>("radar-1", "radar");
  Manager::Module::Resister(radar);
  Post({radar});
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade",
                                                .related_module_id = "radar-1"});
  Post({benches});
  EXPECT_EQ(Manager::Task::Get("w1"), Manager::Task::Workbenchs()->MU1);

  auto task = Task<P::upgrade_shipTaskNet>("u1", "upgrade_ship", "radar-1");
  Manager::Task::Register(task);
  Post({task});
  const auto& all = Manager::Task::GetAll("radar-1");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], Manager::Task::Workbenchs()->MU1);
  EXPECT_EQ(all[1]->TaskId(), "u1");
  EXPECT_EQ(Manager::Task::Get("radar-1", ETaskType::upgrade_ship)->TaskId(), "u1");
}

TEST_F(TaskTest, TheMainTaskOfAModuleTypeFollowsRegistrationOrder) {
  auto factory = Module<P::shipfactory_2_module>("f2", "shipfactory_2");
  Manager::Module::Resister(factory);
  Post({factory});
  auto other = Task<P::repair_shipTaskNet>("r1", "repair_ship", "elsewhere");
  auto first = Task<P::build_shipTaskNet>("b1", "build_ship", "f2");
  auto second = Task<P::build_shipTaskNet>("b2", "build_ship", "f2");
  for (const auto& t : std::vector<std::shared_ptr<P::TaskBase>>{other, first, second}) Manager::Task::Register(t);
  Post({other, first, second});
  EXPECT_EQ(Manager::Task::GetMain(EModuleType::shipfactory_2)->TaskId(), "b1");
  EXPECT_EQ(Manager::Task::GetMain(EModuleType::shipfactory_2, ETaskType::repair_ship), nullptr);
  EXPECT_EQ(Manager::Task::Gather(ETaskType::build_ship).size(), 2u);
  EXPECT_EQ(Manager::Task::GetUnique(ETaskType::repair_ship)->TaskId(), "r1");
}

TEST_F(TaskTest, TheSharedResultListIsRefilledByTheNextQuery) {
  auto a = Task<P::build_shipTaskNet>("a", "build_ship");
  auto b = Task<P::craftingTaskNet>("b", "crafting");
  Manager::Task::Register(a);
  Manager::Task::Register(b);
  Post({a, b});
  const auto& all = Manager::Task::GetAll();
  EXPECT_EQ(all.size(), 2u);
  Manager::Task::GetUnique(ETaskType::crafting);
  EXPECT_EQ(&all, &Manager::Task::GetAll());
  Manager::Task::GetUnique(ETaskType::crafting);
  EXPECT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->TaskId(), "b");
}

TEST_F(TaskTest, AnUnregisteredTaskIsGoneFromEveryQuery) {
  auto a = Task<P::tech_researchTaskNet>("a", "tech_research");
  Manager::Task::Register(a);
  Post({a});
  int told = 0;
  Manager::Task::AddOnChangeCallbackAll(ETaskType::tech_research,
                                        MakeCallback<T::DataTask>([&](const auto&) { ++told; }));
  Post({a});
  EXPECT_EQ(told, 1);
  std::weak_ptr<T::DataTaskBase> old = Manager::Task::Get("a");
  Manager::Task::Unregister("a");
  Manager::Task::Unregister("never");
  EXPECT_EQ(Manager::Task::Get("a"), nullptr);
  EXPECT_TRUE(Manager::Task::Gather().empty());
  EXPECT_TRUE(Ids().empty());
  // A later record of the id reaches no detached task.
  Post({a});
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(old.expired());
}

}  // namespace

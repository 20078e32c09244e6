/*
 * Checks the task records, whose task_type text steers several things at once: the class that is
 * made, the ETaskType value, and through the class the form of the data key. The ship and resource
 * tests cover sums that are held at the ends of their range, with the sheltered ships supplied by
 * an installed RecordContext. The JSON tests then read whole answers through the packet activator,
 * using a small holder record with a task list and a work bench. Tests that replace context
 * answers or load a table put the shared state back afterwards.
 */
#include "data/records/task_records.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "data/records/packet_factory.h"
#include "record_test_support.h"

namespace {

using namespace Zov::Data::Source::Packet;
using Zov::Data::ETaskType;

// The text must match exactly, capitals included. A text without a class of its own, even an empty
// one, gives a plain TaskBase and never a null pointer, so one unknown task does not break a whole
// list.
TEST(TaskRecordsTest, TaskTypeTextChoosesTheClass) {
  struct Case {
    const char* task_type;
    const char* full_name;
  };
  const Case cases[] = {
      {"build_ship", "Zov.Data.Source.Packet.build_shipTaskNet"},
      {"repair_ship", "Zov.Data.Source.Packet.repair_shipTaskNet"},
      {"upgrade_ship", "Zov.Data.Source.Packet.upgrade_shipTaskNet"},
      {"manufacture", "Zov.Data.Source.Packet.manufactureTaskNet"},
      {"crafting", "Zov.Data.Source.Packet.craftingTaskNet"},
      {"tech_research", "Zov.Data.Source.Packet.tech_researchTaskNet"},
      {"upgrade", "Zov.Data.Source.Packet.upgradeTaskNet"},
      {"destroy", "Zov.Data.Source.Packet.destroyTaskNet"},
      {"mine", "Zov.Data.Source.Packet.mineTaskNet"},
      {"commandcenter", "Zov.Data.Source.Packet.commandcenterTaskNet"},
      // The work-bench class ends in "Tasknet" and is never made from a type text.
      {"workslot", "Zov.Data.Source.Packet.TaskBase"},
      {"Build_ship", "Zov.Data.Source.Packet.TaskBase"},
      {"", "Zov.Data.Source.Packet.TaskBase"},
  };
  for (const auto& c : cases) {
    auto made = TaskBase::CreateTask(c.task_type);
    ASSERT_NE(made, nullptr) << c.task_type;
    EXPECT_EQ(made->GetRecordInfo().FullName(), c.full_name) << c.task_type;
  }
}

// The key is the name of the JSON field that holds the type text. A null key tells the activator
// that the declared class is to be made as it stands.
TEST(TaskRecordsTest, ActivatorEntryPointsKnowTheTaskFamily) {
  EXPECT_STREQ(PolymorphicTypeKey(TaskBase::StaticRecordInfo()), "task_type");
  // Only the family's base is polymorphic; a declared concrete kind is made as declared.
  EXPECT_EQ(PolymorphicTypeKey(build_shipTaskNet::StaticRecordInfo()), nullptr);
  auto made = CreatePolymorphicRecord(TaskBase::StaticRecordInfo(), "crafting");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRecordInfo().ShortName(), "craftingTaskNet");
}

// The data key is normally the full type name, a dot and the task id, as in "TaskBase.7". The
// work-bench slot and the upgrade task answer with the type name alone, so their ids "t-1" and
// "t-2" leave no trace.
TEST(TaskRecordsTest, DataKeysAddTheIdExceptOnWorkBenchSlots) {
  build_shipTaskNet build;
  build.task_id = "t-9";
  EXPECT_EQ(build.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.build_shipTaskNet.t-9"});

  TaskBase plain;
  plain.task_id = "7";
  EXPECT_EQ(plain.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.TaskBase.7"});

  workslotTasknet slot;
  slot.task_id = "t-1";
  EXPECT_EQ(slot.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.workslotTasknet"});
  upgradeTaskNet upgrade;
  upgrade.task_id = "t-2";
  EXPECT_EQ(upgrade.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.upgradeTaskNet"});
}

// Having a class and having a kind are separate: "mine" and "commandcenter" choose a class in
// CreateTask, yet their ETaskType is none.
TEST(TaskRecordsTest, TaskTypeIsExactAndFollowsAChangedText) {
  struct Case {
    const char* text;
    ETaskType expected;
  };
  const Case cases[] = {{"build_ship", ETaskType::build_ship}, {"study", ETaskType::study},
                        {"mine", ETaskType::none},             {"commandcenter", ETaskType::none},
                        {"Upgrade", ETaskType::none},          {"", ETaskType::none}};
  for (const auto& c : cases) {
    TaskBase task;
    task.task_type = c.text;
    EXPECT_EQ(task.TaskType(), c.expected) << c.text;
    EXPECT_EQ(task.TaskType(), c.expected) << c.text;  // the cached answer
  }
  // The same record is asked again after its text changed. The cached kind has to be dropped when
  // task_type differs, or the second answer would still be upgrade.
  TaskBase task;
  task.task_type = "upgrade";
  EXPECT_EQ(task.TaskType(), ETaskType::upgrade);
  task.task_type = "destroy";
  EXPECT_EQ(task.TaskType(), ETaskType::destroy);
}

// total() is anchor plus sailing, 2 + 1 = 3. preset() adds the sheltered ships that the context
// reports for this ship_id, 3 + 4 = 7.
TEST(TaskRecordsTest, ShipCountsAndShelteredPreset) {
  RecordContext::Providers answers;
  // Only ship 101 has sheltered ships, so the untouched ship 102 below counts as empty with a
  // preset of 0.
  answers.ShelterShipCount = [](int32_t key) { return key == 101 ? 4 : 0; };
  ZovTest::ScopedRecordContext context(answers);
  Ship ship;
  ship.ship_id = 101;
  ship.anchor = 2;
  ship.sailing = 1;
  EXPECT_EQ(ship.total(), 3);
  EXPECT_EQ(ship.mainternance(), 3);
  EXPECT_EQ(ship.preset(), 7);
  EXPECT_FALSE(ship.empty());
  auto copy = ship.Clone();
  EXPECT_EQ(copy->anchor, 2);
  EXPECT_EQ(copy->total(), 3);
  Ship other;
  other.ship_id = 102;
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(other.preset(), 0);
}

// Counts from the server near the top of their range do not wrap: a sum
// past the range is held at its end.
TEST(TaskRecordsTest, ShipCountsNearTheTopOfTheirRangeAreHeldNotWrapped) {
  RecordContext::Providers answers;
  answers.ShelterShipCount = [](int32_t) { return INT32_MAX; };
  ZovTest::ScopedRecordContext context(answers);
  Ship ship;
  ship.ship_id = 101;
  // One sailing ship on top of this already passes the range, and preset() then adds another
  // INT32_MAX from the shelter. A sum that wrapped would turn negative, and the ship could look
  // empty.
  ship.anchor = INT32_MAX;
  ship.sailing = 1;
  ship.destroyed = INT32_MAX;
  EXPECT_EQ(ship.total(), INT32_MAX);
  EXPECT_EQ(ship.mainternance(), INT32_MAX);
  EXPECT_EQ(ship.preset(), INT32_MAX);
  EXPECT_FALSE(ship.empty());
}

// A resource's two amounts from the server near the ends of their range are
// summed held at the end, not wrapped.
TEST(TaskRecordsTest, ResourceQuantityIsHeldAtTheEndsOfTheRange) {
  struct Case {
    int64_t normal, protection, quantity;
  };
  // The first three sums leave the range and stop at its end. The last one is ordinary: INT64_MAX
  // + INT64_MIN is exactly -1, so holding at the ends must not touch it.
  for (const Case& c : {Case{INT64_MAX, 1, INT64_MAX}, Case{INT64_MAX, INT64_MAX, INT64_MAX},
                        Case{INT64_MIN, -1, INT64_MIN}, Case{INT64_MAX, INT64_MIN, -1}}) {
    ResourceItem item;
    item.normal = c.normal;
    item.protection = c.protection;
    EXPECT_EQ(item.Quantity(), c.quantity) << c.normal << " + " << c.protection;
  }
}

TEST(TaskRecordsTest, ShelterShipsKeepOnlyIntegerKeys) {
  // The whole key must be an integer. "12x" is dropped instead of being read as 12, and the empty
  // key is dropped instead of becoming 0.
  ShelterShips shelter({{"101", 3}, {"abc", 5}, {"", 1}, {"12x", 2}}, 100, 200);
  EXPECT_EQ(shelter.ships, (std::map<int32_t, int32_t>{{101, 3}}));
  EXPECT_EQ(shelter.startTime, 100);
  EXPECT_EQ(shelter.endTime, 200);
}

TEST(TaskRecordsTest, ResourceItemsExistFromTheStart) {
  Resource resource;
  resource.metal.normal = 10;
  resource.metal.protection = 5;
  EXPECT_EQ(resource.metal.Quantity(), 15);
  EXPECT_EQ(resource.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.Resource"});
  // A null list pointer is accepted and gives an empty list.
  const std::vector<int32_t>* none = nullptr;
  EXPECT_TRUE(OwnedTechnologies(none).list.empty());
}

}  // namespace

namespace Zov::Data::Source::Packet {
// A record made for the JSON tests: a list declared with the base class, where each element's
// class must come from its task_type, next to a work bench whose slots have a fixed class.
struct TaskHolderForTest : Zov::X::XObject {
  ZOV_RECORD(TaskHolderForTest, Zov::X::XObject, "Zov.Test.TaskHolder")
  std::vector<std::shared_ptr<TaskBase>> tasks;
  std::shared_ptr<workbenchnet> workbench;
  // Ties each JSON name to its member; every further pair of brackets adds one field to the same
  // description.
  static void DescribeFields(Zov::X::Fields<TaskHolderForTest>& f) {
    f("tasks", &TaskHolderForTest::tasks)("workbench", &TaskHolderForTest::workbench);
  }
};
}  // namespace Zov::Data::Source::Packet

namespace {

// The three tasks differ in task_type and in their extra fields, which can only be read if the
// right class is made first. The work-bench entries carry a task_type too, but there it must not
// change the class.
TEST(TaskRecordsJsonTest, TasksAndWorkBenchSlots) {
  auto holder = ZovTest::Read<TaskHolderForTest>(R"({
      "tasks": [{"task_id": "t1", "task_type": "build_ship", "time_start": 10, "time_end": 70,
                 "unit_key": 101, "unit_count": 5, "mid_start_time": 20},
                {"task_id": "t2", "task_type": "repair_ship", "repair_ship": {"101": 3, "205": 1}},
                {"task_id": "t3", "task_type": "mine", "owner_module_id": "m1"}],
      "workbench": {"MU1": {"task_id": "w1", "task_type": "upgrade", "related_module_id": "m2",
                            "workbench_type": 0},
                    "MU2": {"task_id": "w2", "task_type": "destroy", "workbench_type": 1,
                            "paid_workbench_end_time": 999}}})");
  ASSERT_EQ(holder->tasks.size(), 3u);
  // The cast succeeds only if the reader made the derived class and not a plain TaskBase with the
  // same common fields.
  auto build = std::dynamic_pointer_cast<build_shipTaskNet>(holder->tasks[0]);
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->unit_count, 5);
  EXPECT_EQ(build->TaskType(), ETaskType::build_ship);
  EXPECT_EQ(build->DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.build_shipTaskNet.t1"});
  auto repair = std::dynamic_pointer_cast<repair_shipTaskNet>(holder->tasks[1]);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->repair_ship, (std::map<std::string, int32_t>{{"101", 3}, {"205", 1}}));
  EXPECT_EQ(holder->tasks[2]->GetRecordInfo().ShortName(), "mineTaskNet");
  EXPECT_EQ(holder->tasks[2]->TaskType(), ETaskType::none);

  // The slots exist from the start and are filled in place, whatever their task_type.
  ASSERT_NE(holder->workbench, nullptr);
  // The slot stays a workslotTasknet although its text says "upgrade". TaskType() still follows
  // the text, and the data key follows the class, so "w1" is not in it.
  const auto& mu1 = holder->workbench->MU1;
  EXPECT_EQ(mu1.GetRecordInfo().ShortName(), "workslotTasknet");
  EXPECT_EQ(mu1.related_module_id, "m2");
  EXPECT_EQ(mu1.TaskType(), ETaskType::upgrade);
  EXPECT_EQ(mu1.DataKeys(), std::vector<std::string>{"Zov.Data.Source.Packet.workslotTasknet"});
  EXPECT_EQ(holder->workbench->MU2.paid_workbench_end_time, 999);
}

TEST(TaskRecordsJsonTest, ResourcesExistEvenWhenTheAnswerLacksThem) {
  // gas is missing from the text and must still be usable with a quantity of 0. gold is a plain
  // number here, while metal is an object with two amounts that add up to 7 + 3 = 10.
  auto resource = ZovTest::Read<Resource>(R"({"metal": {"resource_type": "metal", "normal": 7, "protection": 3},
                                              "gold": 12})");
  EXPECT_EQ(resource->metal.Quantity(), 10);
  EXPECT_EQ(resource->gas.Quantity(), 0);
  EXPECT_EQ(resource->gold, 12);
}

// table_item() looks the row up by the current ship_id. After the change to 102, which has no row,
// it gives null and not the row found before, so callers have to check the result.
TEST(TaskRecordsJsonTest, ShipRowComesFromTheShipTable) {
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY": 101, "PREFAB": "frigate_01"}])", false));
  Ship ship;
  ship.ship_id = 101;
  ASSERT_NE(ship.table_item(), nullptr);
  EXPECT_EQ(ship.table_item()->PREFAB, "frigate_01");
  ship.ship_id = 102;
  EXPECT_EQ(ship.table_item(), nullptr);
  // unit_ship is shared by the whole process; the reset keeps the row loaded here from reaching
  // later tests.
  Engine::StaticReset::ResetAll();
}

}  // namespace

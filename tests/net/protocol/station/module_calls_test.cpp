// The station calls: the work-bench slot matching of the module upgrade, the
// completion and cancellation of tasks, ship production and the shelter.
#include "net/protocol/station/module_calls.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/state/base/task_data.h"
#include "data/store/categories/task.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "net/protocol/catalogue_test_support.h"
#include "support/log_capture.h"
#include "support/recording_ui.h"
#include "net/protocol/station/station_calls.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using ZovTest::JsonValueText;
using ZovTest::RecordNames;
using Names = std::vector<std::vector<std::string>>;
using TaskCategory = Zov::Data::Manager::Task;
using ProtocolState = Zov::Net::Web::ProtocolState;

// Hands canned JSON answers to the station calls and checks what each one makes of them: the
// records it posts, the task registry, the shown toast and the log. A test builds a call, passes
// it to Answer, then reads posts_, which holds one inner list for each post with its records in
// order. Both posts_ and the static task registry carry over from one answer to the next within a
// test, so steps that need a fresh start clear them, while the ship production test relies on the
// task its first step registered.
class ModuleCallsTest : public ZovTest::CatalogueFixture {};

// Joins the arguments into the JSON unescaped, so they must hold no quotes or backslashes.
// Slot("m1", "w1", "upgrade") gives
// {"related_module_id":"m1","task_id":"w1","task_type":"upgrade"}.
std::string Slot(const char* module, const char* taskId, const char* type) {
  return std::string(R"({"related_module_id":")") + module + R"(","task_id":")" + taskId + R"(","task_type":")" +
         type + R"("})";
}

// The call is made for module m1 in each row, and a slot counts only if its related_module_id is
// m1. The matched slot's task type then decides which response record goes ahead of the create
// notice.
TEST_F(ModuleCallsTest, UpgradeFindsTheModulesWorkBenchSlot) {
  struct Case {
    const char* name;
    bool gold;
    std::string mu1;
    std::string mu2;
    // Record names of the one expected post, in order.
    std::vector<std::string> posted;
    // The empty text means that no create notice is expected. It must not be null, because the
    // loop builds a string from it and dereferences it.
    const char* createdTask;
  };
  // In the row where both slots name m1, MU1 holds a destroy task and MU2 an upgrade. Expecting
  // the destroy response together with w1 shows that type and id both come from MU1. A slot for m9
  // is passed over, even when it stands first.
  const std::vector<Case> cases = {
      {"upgrade on MU1", false, Slot("m1", "w1", "upgrade"), Slot("m2", "w2", "upgrade"),
       {"Resource", "ResponseModuleUpgradeRequest", "OnTaskCreateNotify", "workbenchnet", "laboratory_module"}, "w1"},
      {"both slots name it: MU1 wins", false, Slot("m1", "w1", "destroy"), Slot("m1", "w2", "upgrade"),
       {"Resource", "ResponseModuleDestroyRequest", "OnTaskCreateNotify", "workbenchnet", "laboratory_module"}, "w1"},
      {"MU2", false, Slot("m9", "w1", "upgrade"), Slot("m1", "w2", "upgrade"),
       {"Resource", "ResponseModuleUpgradeRequest", "OnTaskCreateNotify", "workbenchnet", "laboratory_module"}, "w2"},
      {"another task type still notifies", false, Slot("m1", "w1", "build_ship"), "{}",
       {"Resource", "OnTaskCreateNotify", "workbenchnet", "laboratory_module"}, "w1"},
      {"no slot, gold", true, Slot("m9", "w1", "upgrade"), "{}",
       {"Resource", "ResponseModuleUpgradeComplete", "Items", "workbenchnet", "laboratory_module"}, ""},
      {"no slot, no gold", false, "{}", "{}", {"Resource", "Items", "workbenchnet", "laboratory_module"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    PProtocol::ModuleUpgrade call(std::string("m1"), c.gold);
    // Only the rows without a slot for m1 get an item_list in their answer, and these are the rows
    // that expect an Items record.
    const bool items = std::string(c.createdTask).empty();
    Answer(call, R"({"status":0,"module":{"module_id":"m1","module_type":"laboratory"},"resource":{},"workbench":{"MU1":)" + c.mu1 +
                     R"(,"MU2":)" + c.mu2 + "}" + (items ? R"(,"item_list":[{"item_id":"5"}])" : "") + "}");
    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(RecordNames(posts_[0]), c.posted);
    if (*c.createdTask) {
      // The create notice stands third from the end, before workbenchnet and the module, whether
      // or not a response record precedes it: index 5 - 3 = 2 in the long rows, 4 - 3 = 1 in the
      // row without one.
      auto created = std::dynamic_pointer_cast<Packet::OnTaskCreateNotify>(posts_[0][c.posted.size() - 3]);
      ASSERT_TRUE(created);
      EXPECT_EQ(created->taskData->task_id, c.createdTask);
    }
  }
}

TEST_F(ModuleCallsTest, RequestsCarryTheirFieldsInWireOrder) {
  PProtocol::ModuleUpgrade upgrade(std::string("m1"), true);
  // Comparing the whole text pins the key order as well as the values. The flag travels as the
  // number 1, not as true.
  EXPECT_EQ(RequestJson(upgrade), R"({"access_token":"token-1","user_id":"user-1","is_use_gold":1,"module_id":"m1"})");
  PProtocol::ShipBuild build(301, std::string("f1"), 7, false);
  // JsonValueText gives the raw JSON, so the quotes count: the integer 301 has to leave as a
  // string.
  EXPECT_EQ(JsonValueText(RequestJson(build), "ship_id"), "\"301\"");
  PProtocol::ShelterShipMove move(std::string("s1"), true, {{3, 10}}, 2);
  EXPECT_EQ(JsonValueText(RequestJson(move), "ship_data"), R"({"3":10})");
  PProtocol::ShelterShipMove empty(std::string("s1"), false, {}, 0);
  // An empty ship map must stay an empty object and not turn into null or a missing key.
  EXPECT_EQ(JsonValueText(RequestJson(empty), "ship_data"), "{}");
  PProtocol::TaskCancel cancel(std::string("t1"), Zov::Data::ETaskType::upgrade);
  EXPECT_EQ(JsonValueText(RequestJson(cancel), "task_type"), "\"upgrade\"");
}

TEST_F(ModuleCallsTest, CompletionAndCancellation) {
  PProtocol::ModuleComplete complete(std::string("w1"), false);
  Answer(complete, R"({"status":0,"complete_task":{"task_id":"w1","task_type":"repair_ship"},"module":{"module_type":"laboratory"},"resource":{}})");
  // The answer has no workbench member, yet a workbenchnet record is posted. A repair_ship task
  // adds no response record of its own, just the end notice.
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "OnTaskDestroyNotify", "workbenchnet", "laboratory_module"}}));

  posts_.clear();
  ZovTest::LogCapture logs;
  PProtocol::ModuleComplete missing(std::string("w1"), false);
  // Without complete_task nothing is posted at all, not even the module that the answer does
  // carry.
  Answer(missing, R"({"status":0,"module":{"module_type":"laboratory"}})");
  EXPECT_TRUE(posts_.empty());
  EXPECT_TRUE(logs.Contains("complete_task"));

  posts_.clear();
  PProtocol::TaskCancel none(std::string("t1"), Zov::Data::ETaskType::upgrade);
  Answer(none, R"({"status":0,"workbench":{},"resource":{}})");
  // A cancellation puts the workbench before the resources, and an empty workbench brings no task
  // notice.
  EXPECT_EQ(PostedNames(), (Names{{"workbenchnet", "Resource"}}));
}

TEST_F(ModuleCallsTest, ShipProductionRegistersAndEndsItsTask) {
  PProtocol::ShipBuild build(301, std::string("f1"), 7, false);
  Answer(build, R"({"status":0,"resource":{},"task":{"task_id":"b1","task_type":"build_ship"}})");
  EXPECT_EQ(PostedNames(), (Names{{"build_shipTaskNet", "OnTaskCreateNotify", "Resource",
                                   "UsedShipProduceMaxIncreaseItem"}}));
  // The comparison is exact, so a task left over from elsewhere would fail it too. The two
  // completions below work on this b1.
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"b1"}));

  posts_.clear();
  PProtocol::ShipComplete early(std::string("b1"), true);
  // The complete_build_ship_task member is what holds the end back: the task is in the answer, but
  // only the gold is posted and b1 stays registered.
  Answer(early, R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship"},"complete_build_ship_task":{"task_type":"build_ship"},"gold":9})");
  EXPECT_EQ(PostedNames(), (Names{{"Cash"}}));
  EXPECT_EQ(TaskCategory::ResisteredTaskIds().size(), 1u) << "still registered";

  posts_.clear();
  PProtocol::ShipComplete done(std::string("b1"), false);
  // Without that member the same task id now ends, so b1 leaves the registry and the end notice
  // goes out between the ship and the gold.
  Answer(done, R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship"},"ship":{"ship_id":301},"module":{"module_type":"laboratory"},"gold":9})");
  EXPECT_EQ(PostedNames(), (Names{{"laboratory_module", "Ship", "OnTaskDestroyNotify", "Cash"}}));
  EXPECT_TRUE(TaskCategory::ResisteredTaskIds().empty());
  EXPECT_EQ(done.State(), ProtocolState::Responsed);
}

// The ship names only the toast: an ended production without it is still
// posted and stays a success, the toast is left out and the log says so.
TEST_F(ModuleCallsTest, AnEndedProductionWithoutItsShipIsPostedAndOnlyLeavesTheToastOut) {
  ZovTest::LogCapture log;
  PProtocol::ShipComplete done(std::string("b1"), false);
  Answer(done, R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship"},"module":{"module_type":"laboratory"},"gold":9})");
  // The missing ship leaves a null entry and does not shorten the list, so the end notice and the
  // gold keep the third and fourth places they have in a full answer.
  EXPECT_EQ(PostedNames(), (Names{{"laboratory_module", "null", "OnTaskDestroyNotify", "Cash"}}));
  EXPECT_EQ(done.State(), ProtocolState::Responsed) << "what was posted is no failed parse";
  EXPECT_TRUE(log.Has("ShipComplete.OnSuccess: the answer has no ship; no toast shown"));
}

// A ship job whose build task the server finished before (paid earlier or
// timed out) is only marked finished: the task stays held until its own end
// arrives, the gold is posted alone and no toast names the ship.
TEST_F(ModuleCallsTest, AShipJobFinishedBeforeMarksItsTaskCompletedAndKeepsIt) {
  // Ship and module are included on purpose: if they are not posted, the cause is
  // complete_build_ship_task and not a lack of data.
  const std::string answer = R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship","time_end":4102444800},
      "complete_build_ship_task":{"task_type":"build_ship"},"ship":{"ship_id":301},"module":{"module_type":"laboratory"},"gold":9})";
  using Run = std::function<void()>;
  const std::vector<std::pair<const char*, Run>> calls = {
      {"ShipComplete", [&] { PProtocol::ShipComplete call(std::string("b1"), true); Answer(call, answer); }},
      {"ShipUpgradeComplete", [&] { PProtocol::ShipUpgradeComplete call(std::string("b1"), true); Answer(call, answer); }},
  };
  for (const auto& [name, run] : calls) {
    SCOPED_TRACE(name);
    posts_.clear();
    auto ui = ZovTest::RecordingUi::Install();
    auto task = std::make_shared<Packet::build_shipTaskNet>();
    task->task_id = "b1";
    task->task_type = "build_ship";
    task->time_end = 4102444800;
    TaskCategory::Register(task);
    const auto held = TaskCategory::Get("b1");
    ASSERT_TRUE(held);
    // Checked before the call, so that the completed state found afterwards can only come from the
    // call.
    ASSERT_FALSE(held->IsCompleted());
    run();
    EXPECT_EQ(PostedNames(), (Names{{"Cash"}}));
    // Compares pointers: the registered object itself is marked, not replaced by the task from the
    // answer.
    EXPECT_EQ(TaskCategory::Get("b1"), held) << "still registered";
    EXPECT_TRUE(held->IsCompleted());
    EXPECT_TRUE(ui->shipToasts.empty());
    // The next call needs a b1 that is not yet marked completed.
    TaskCategory::Unregister("b1");
  }
}

// The bottom toast of an ended ship job names the ship model by its unit_ship
// row's localised name, the empty text without a row.
TEST_F(ModuleCallsTest, AnEndedShipJobNamesItsShipModelInTheBottomToast) {
  auto& strings = Zov::Table::Manager::str_table;
  auto& ships = Zov::Table::Manager::unit_ship;
  // Both guards stand before the loads, so they also run when a failed ASSERT leaves the test
  // early.
  const ZovTest::TableUnloader unloadStrings(strings);
  const ZovTest::TableUnloader unloadShips(ships);
  ASSERT_TRUE(strings.LoadTable(
      R"([{"KEY":100913,"ENG":"{0} is ready"},{"KEY":105936,"ENG":"Halfway there"},{"KEY":7001,"ENG":"Corvette"}])", true));
  // The name is found in two steps: ship 301 gives _NAME 7001, which gives "Corvette", and that
  // fills {0} in text 100913.
  ASSERT_TRUE(ships.LoadTable(R"([{"KEY":301,"_NAME":7001}])", false));
  const auto answer = [](int32_t shipId) {
    return R"({"status":0,"task":{"task_id":"b1","task_type":"build_ship"},"module":{"module_type":"laboratory"},"gold":9,)"
           R"("ship":{"ship_id":)" + std::to_string(shipId) + "}}";
  };
  struct ToastCase {
    const char* name;
    std::function<void()> run;
    // The recorded form: ship id, a colon, then the text.
    const char* toast;
  };
  // Ship 999 has no row, so {0} becomes empty and "999: is ready" keeps the template's space. The
  // halfway text has no placeholder and shows no name.
  const std::vector<ToastCase> cases = {
      {"production", [&] { PProtocol::ShipComplete call(std::string("b1"), false); Answer(call, answer(301)); },
       "301:Corvette is ready"},
      {"upgrade", [&] { PProtocol::ShipUpgradeComplete call(std::string("b1"), false); Answer(call, answer(301)); },
       "301:Corvette is ready"},
      {"a model without a row", [&] { PProtocol::ShipComplete call(std::string("b1"), false); Answer(call, answer(999)); },
       "999: is ready"},
      {"upgrade halfway", [&] { PProtocol::ShipUpgradeMidComplete call(std::string("b1")); Answer(call, answer(301)); },
       "301:Halfway there"},
  };
  for (const ToastCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ui = ZovTest::RecordingUi::Install();
    c.run();
    // The whole list is compared, so a second toast would fail as well. The test registers no b1
    // itself; the toast comes from the answer's ship.
    EXPECT_EQ(ui->shipToasts, (std::vector<std::string>{c.toast}));
  }
}

}  // namespace

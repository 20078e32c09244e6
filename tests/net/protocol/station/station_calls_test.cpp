// Mines, production, the support modules, items, the laboratory and fleets:
// the handler orders and constructor rules that are easy to get wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/catalogue_test_support.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/protocol/station/mine_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/protocol/station/support_module_calls.h"
#include "support/recording_ui.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using ZovTest::JsonValueText;
using ZovTest::RecordNames;
using Names = std::vector<std::vector<std::string>>;
using TaskCategory = Zov::Data::Manager::Task;

// Answers station, inventory and fleet calls with canned JSON and checks the order of the posted
// records, the registered tasks, the popups and the request fields. Most tests follow one path:
// register a task if the call is to end one, build the call, pass it to Answer, then compare
// PostedNames and the registry. Posts pile up in posts_ until a test clears it, and some tests use
// this to compare several calls at once. The task registry is static, so the table-driven tests
// that compare its exact ids empty it before each case.
class StationCallsTest : public ZovTest::CatalogueFixture {
 protected:
  // The object is a build_shipTaskNet whatever type is asked for; only its task_type text changes.
  // Task("old", "manufacture") is thus a ship-build record that calls itself a manufacture task.
  // The caller has to register it.
  static std::shared_ptr<Packet::TaskBase> Task(const std::string& id, const std::string& type = "build_ship") {
    auto task = std::make_shared<Packet::build_shipTaskNet>();
    task->task_id = id;
    task->task_type = type;
    return task;
  }
};

TEST_F(StationCallsTest, MinesPostTheirSlotNoticesAndRegisterUnlockedMines) {
  PProtocol::Minebuild build(std::string("mine-1"), std::string("mineral"), false);
  // The only slot belongs to another module, so the workbench is posted without any notice about a
  // task.
  Answer(build, R"({"status":0,"resource":{},"module":{"module_id":"mine-1","module_type":"mine"},
      "workbench":{"MU1":{"related_module_id":"other"}}})");
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "mine_module", "workbenchnet"}}));

  posts_.clear();
  PProtocol::Minedestroy destroy(std::string("mine-1"), std::string("mineral"), false);
  // MU2 names mine-1 and its task type is destroy, which adds the destroy response and the create
  // notice. They follow workbenchnet here, whereas ModuleUpgrade posts them before it.
  Answer(destroy, R"({"status":0,"resource":{},"module":{"module_id":"mine-1","module_type":"mine"},
      "workbench":{"MU2":{"related_module_id":"mine-1","task_id":"w","task_type":"destroy"}}})");
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "mine_module", "workbenchnet", "ResponseModuleDestroyRequest",
                                   "OnTaskCreateNotify"}}));

  posts_.clear();
  PProtocol::MinePlatformUnlock unlock(std::string("platform-1"));
  Answer(unlock, R"({"status":0,"platform_module":{"module_id":"platform-1","module_type":"mineplatform"},
      "mine_modules":[{"module_id":"mine-7","module_type":"mine"}]})");
  ASSERT_EQ(posts_.size(), 1u);
  auto names = RecordNames(posts_[0]);
  // Stops the test here if the count is wrong, because the names are read by index next.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1], "ResponseModuleUpgradeComplete");
  EXPECT_EQ(names[2], "mine_module");
  // An unlocked mine is not just posted: it must also be found by its id in the module registry.
  EXPECT_NE(Zov::Data::Manager::Module::Get("mine-7"), nullptr) << "registered before the post";

  PProtocol::MineGatherResource one(std::string("mine-7"));
  // The one-argument constructor names no resource type, and the key is still sent, with null as
  // its value.
  EXPECT_EQ(JsonValueText(RequestJson(one), "resource_type"), "null") << "absent (null), not empty";
  PProtocol::MineInstallDrone drones(0, 1, 0, 2);
  // A count of zero is written out and not dropped, as the 0 for mineral and gas shows.
  EXPECT_EQ(JsonValueText(RequestJson(drones), "installed_drone"), R"({"mineral":0,"metal":1,"gas":0,"silver":2})")
      << "every key, in the constructor's order";
}

TEST_F(StationCallsTest, ManufactureCompletionEndsTheOldTaskBeforeStartingTheNext) {
  // The old task has to be in the registry first, otherwise the check below could not show that
  // the completion removed it.
  TaskCategory::Register(Task("old", "manufacture"));
  PProtocol::ManufactureComplete call(std::string("old"), 0, false);
  Answer(call, R"({"status":0,"complete_task":{"task_id":"old","task_type":"manufacture"},
      "new_task":{"task_id":"new","task_type":"manufacture"},"module":{"module_type":"manufacture"},"gold":5})");
  // The end notice comes first and the create notice last, with the module, the new task's record
  // and the gold in between.
  EXPECT_EQ(PostedNames(), (Names{{"OnTaskDestroyNotify", "manufacture_module", "manufactureTaskNet", "Cash",
                                   "OnTaskCreateNotify"}}));
  // One answer both removed "old" and added "new"; an exact list catches a failure of either half.
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"new"}));

  posts_.clear();
  PProtocol::ManufactureComplete plain(std::string("x"), 0, true);
  // With neither complete_task nor new_task, the module and the gold remain, and no task notice or
  // task record is posted.
  Answer(plain, R"({"status":0,"module":{"module_type":"manufacture"},"gold":5})");
  EXPECT_EQ(PostedNames(), (Names{{"manufacture_module", "Cash"}}));

  posts_.clear();
  PProtocol::CraftingComplete early(std::string("c"), 1);
  // The complete_craft_task member plays the part that complete_build_ship_task plays for ships:
  // the inventories are posted, but no end notice.
  Answer(early, R"({"status":0,"task":{"task_id":"c","task_type":"crafting"},"complete_craft_task":{"task_type":"crafting"},
      "resources":{},"hero_inventory":{}})");
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "HeroInventory"}}));
}

// A production order posts and registers a task only when the answer starts
// one; the crafting request carries the keys as the server reads them.
TEST_F(StationCallsTest, AProductionOrderRegistersATaskOnlyWhenTheAnswerStartsOne) {
  // Kept without its braces so that a case can put a task member in front of it or wrap it alone.
  const std::string craft = R"("hero_inventory":{},"resources":{},"inventory":{})";
  struct OrderCase {
    const char* name;
    std::function<void()> run;
    Names posts;
    // Exactly the ids expected after the call; an empty list means that the order started nothing.
    std::vector<std::string> registered;
  };
  // A missing task takes its records out of the list without leaving null entries. Crafting shows
  // it best: the task record sits between HeroInventory and Resource and the create notice before
  // Inventory, so without a task the three inventories simply close up. None of these answers has
  // a status member, and they are handled as successes all the same.
  const std::vector<OrderCase> cases = {
      {"manufacture add, a task started",
       [&] {
         PProtocol::ManufactureAdd call(std::string("part-1"));
         Answer(call, R"({"module":{"module_type":"manufacture"},"task":{"task_id":"p1","task_type":"manufacture"}})");
       },
       {{"manufacture_module", "manufactureTaskNet", "OnTaskCreateNotify"}}, {"p1"}},
      {"manufacture change, queued behind the running one",
       [&] {
         PProtocol::ManufactureChange call(std::string("part-2"), 3);
         Answer(call, R"({"module":{"module_type":"manufacture"}})");
       },
       {{"manufacture_module"}}, {}},
      {"crafting, a task started",
       [&] {
         PProtocol::CraftingEquip call(7, std::string("eq-1"), {11, 12}, false);
         Answer(call, R"({"task":{"task_id":"k1","task_type":"crafting"},)" + craft + "}");
       },
       {{"HeroInventory", "craftingTaskNet", "Resource", "OnTaskCreateNotify", "Inventory"}}, {"k1"}},
      {"crafting finished at once",
       [&] {
         PProtocol::CraftingEquip call(7, std::string("eq-1"), {}, true);
         Answer(call, "{" + craft + "}");
       },
       {{"HeroInventory", "Resource", "Inventory"}}, {}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    // Tasks started by the previous case would otherwise show up in the exact comparison below.
    for (const auto& id : TaskCategory::ResisteredTaskIds()) TaskCategory::Unregister(id);
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
    EXPECT_EQ(TaskCategory::ResisteredTaskIds(), c.registered);
  }

  PProtocol::CraftingEquip request(7, std::string("eq-1"), {11, 12}, true);
  const std::string json = RequestJson(request);
  // The item key is sent as a number and the equipment key as a string. The gold flag is a JSON
  // true here, while ModuleUpgrade sends 1.
  EXPECT_EQ(JsonValueText(json, "craft_item_key"), "7");
  EXPECT_EQ(JsonValueText(json, "equip_item_key"), R"("eq-1")");
  EXPECT_EQ(JsonValueText(json, "material_item_keys"), "[11,12]");
  EXPECT_EQ(JsonValueText(json, "is_use_gold"), "true");
}

TEST_F(StationCallsTest, AFinishedCraftingOpensThePopupOfTheFirstCraftedEquipmentsKind) {
  // The popup depends on the CODE of the crafted item's row: 500 leads to the commander popup, 501
  // to the captain popup and 502 to none. Key 999 is left out on purpose for the case without a
  // row.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":500,"CODE":2301},{"KEY":501,"CODE":1604},{"KEY":502,"CODE":10}])", false));
  const std::string commanderPopup = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingComplete";
  const std::string captainPopup = "Zov.Scene.Ui.Content.Module.Crafting.Popup.UiPopupCraftingCaptainComplete";
  // Shared by all cases and left without braces, because the loop appends each case's own
  // hero_equip member.
  const std::string ended = R"("status":0,"task":{"task_id":"c","task_type":"crafting"},"resources":{},"hero_inventory":{})";
  struct CraftCase {
    const char* name;
    std::string equip;  // the hero_equip member
    // Set when the answer carries complete_craft_task; the loop then expects no end notice.
    bool finishedEarly;
    std::vector<std::string> popups;
    // Compared for the captain popup only. The commander popup carries a JSON record, which is
    // checked member by member.
    std::string content;
  };
  // Whether a popup opens has no bearing on the post: an unknown code, a missing row or an empty
  // hero_equip still ends the task with its notice. In the early case the item would qualify for
  // the commander popup, so it is the complete_craft_task member that keeps the popup shut.
  const std::vector<CraftCase> cases = {
      // The first entry as the server sent it: sorted, the captain equipment "a" would come first.
      {"commander equipment, the first entry as sent", R"("hero_equip":{"b":{"id":"e1","item_key":500,"grade":3},"a":{"id":"e2","item_key":501}})",
       false, {commanderPopup}, ""},
      {"captain equipment", R"("hero_equip":{"a":{"id":"e7","item_key":501}})", false, {captainPopup}, "e7"},
      {"another code", R"("hero_equip":{"a":{"id":"e8","item_key":502}})", false, {}, ""},
      {"no item_base row", R"("hero_equip":{"a":{"id":"e9","item_key":999}})", false, {}, ""},
      {"nothing crafted", R"("hero_equip":{})", false, {}, ""},
      {"the task was finished before", R"("hero_equip":{"a":{"id":"e1","item_key":500}},"complete_craft_task":{"task_type":"crafting"})",
       true, {}, ""},
  };
  for (const CraftCase& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    // Installed for each case, so that popups of an earlier one are not counted.
    auto ui = ZovTest::RecordingUi::Install();
    TaskCategory::Register(Task("c", "crafting"));
    PProtocol::CraftingComplete call(std::string("c"), 0);
    Answer(call, "{" + ended + "," + c.equip + "}");
    EXPECT_EQ(PostedNames(), c.finishedEarly ? (Names{{"Resource", "HeroInventory"}})
                                             : (Names{{"Resource", "HeroInventory", "OnTaskDestroyNotify"}}));
    // Has to stop the test on a mismatch, since the first popup is read right after it.
    ASSERT_EQ(ui->PopupClasses(), c.popups);
    // Cases that expect no popup are done here; reading c.popups[0] would go past the end of an
    // empty list.
    if (c.popups.empty()) continue;
    if (c.popups[0] == captainPopup) {
      EXPECT_EQ(ui->popups[0].content, c.content) << "the captain popup gets the equipment's id";
    } else {
      // In the commander case the answer lists "b" before "a", so id e1 and grade 3 show that the
      // record of "b" was taken.
      EXPECT_EQ(JsonValueText(ui->popups[0].content, "id"), "\"e1\"") << "the commander popup gets the record";
      EXPECT_EQ(JsonValueText(ui->popups[0].content, "grade"), "3");
    }
  }
}

TEST_F(StationCallsTest, SupportModulesPostInTheirOwnOrder) {
  PProtocol::NuclearResetBattery reset(3, std::string("n1"));
  // The grade is given as an integer but leaves as a string, quotes included.
  EXPECT_EQ(JsonValueText(RequestJson(reset), "grade"), "\"3\"");
  Answer(reset, R"({"status":0,"module":{"module_type":"nuclear"},"resources":{}})");
  PProtocol::NuclearConvergenceUnlock unlock(7, std::string("n1"));
  Answer(unlock, R"({"status":0,"module":{"module_type":"nuclear"},"resources":{}})");
  PProtocol::BlackMarketTrade trade(std::string("b1"), 2);
  Answer(trade, R"({"status":0,"module":{"module_type":"blackmarket"},"resources":{}})");
  // posts_ is not cleared between the calls, so it holds three posts. The two nuclear calls post
  // the same two records in opposite order.
  EXPECT_EQ(PostedNames(), (Names{{"Resource", "nuclear_module"}, {"nuclear_module", "Resource"},
                                  {"blackmarket_module", "Resource", "Items"}}));
  // Both indexes count from zero: the third post and its third record. The trade's answer names no
  // items, and an empty Items record is posted all the same.
  EXPECT_TRUE(Posted<Packet::Items>(2, 2)->items.empty());

  PProtocol::NuclearBattery battery(PProtocol::NuclearBattery::eAction::set_battery, 5, std::string("n1"));
  // The action is the last part of the path; the release form is checked at the end of a later
  // test.
  EXPECT_EQ(battery.Url(), "/api/user/station/nuclear/set_battery");
}

TEST_F(StationCallsTest, SpeedUpsFinishTheirTaskOnlyInTheFinishingForm) {
  struct Case {
    bool completed;
    std::vector<std::string> names;
    // Number of tasks still registered after the answer.
    size_t registered;
  };
  // Finishing swaps the second record, the task itself, for its end notice and takes the task out
  // of the registry; the records around it stay the same.
  const Case cases[] = {{false, {"Items", "build_shipTaskNet", "workbenchnet"}, 1},
                        {true, {"Items", "OnTaskDestroyNotify", "workbenchnet"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    posts_.clear();
    // In the second round t1 is still held from the first and is registered again. The expected
    // count of 0 afterwards shows that an id is not held twice.
    TaskCategory::Register(Task("t1"));
    PProtocol::InventoryAccWorkbench call(std::string("t1"), std::map<std::string, int32_t>{{"501", 2}});
    EXPECT_EQ(call.Url(), "/api/user/account/item/inventory/accelerator/workbench");
    // The answer differs between the rounds in is_completed alone, so that flag must cause the
    // difference in posts and registry.
    Answer(call, std::string(R"({"status":0,"task":{"task_id":"t1","task_type":"build_ship"},"workbench":{},)") +
                     R"("is_completed":)" + (c.completed ? "true" : "false") + "}");
    ASSERT_EQ(posts_.size(), 1u);
    EXPECT_EQ(RecordNames(posts_[0]), c.names);
    EXPECT_EQ(TaskCategory::ResisteredTaskIds().size(), c.registered);
  }
  posts_.clear();
  PProtocol::InventoryAccCraftEquip craft(std::string("c1"), true);
  const std::string json = RequestJson(craft);
  EXPECT_EQ(JsonValueText(json, "ad"), "true");
  EXPECT_EQ(JsonValueText(json, "item_data"), "null") << "no item map for an advertisement";
  EXPECT_EQ(craft.Url(), "/api/user/account/item/inventory/accelerator/craft_equip");
  Answer(craft, R"({"status":0,"task":{"task_id":"c1","task_type":"crafting"},"is_completed":true,"hero_inventory":{}})");
  // Although is_completed is true, this speed-up posts the task's record and no end notice, unlike
  // the workbench one above.
  EXPECT_EQ(PostedNames(), (Names{{"Items", "craftingTaskNet", "HeroInventory"}}));
}

TEST_F(StationCallsTest, AResearchSpeedUpAnnouncesTheFinishedTechnologyOnlyWhenItFinished) {
  // Runs the unfinished form first, then the finished one, with the same answer apart from the
  // flag.
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed);
    posts_.clear();
    PProtocol::InventoryAccTechResearch call(std::string("r1"), std::map<std::string, int32_t>{});
    // Holds two different numbers, research_id 9 and the task's research_key 42, so that the check
    // below can tell which of them is announced.
    Answer(call, std::string(R"({"status":0,"research_id":9,"task":{"task_id":"r1","task_type":"tech_research",)") +
                     R"("research_key":42},"is_completed":)" + (completed ? "true" : "false") + "}");
    ASSERT_EQ(posts_.size(), 1u);
    auto names = RecordNames(posts_[0]);
    if (!completed) {
      EXPECT_EQ(names, (std::vector<std::string>{"Items", "tech_researchTaskNet"}));
    } else {
      // The third record is fetched by index next, so a wrong list must end the test here.
      ASSERT_EQ(names, (std::vector<std::string>{"Items", "OnTaskDestroyNotify", "UpdateResearch"}));
      // The announced technology is the task's research_key, not the answer's research_id.
      EXPECT_EQ(Posted<Packet::UpdateResearch>(0, 2)->techId, 42);
    }
  }
}

// A finished research speed-up whose task is no research task cannot be
// applied: the task stays registered (no end notice would announce its
// removal) and the call is no success.
TEST_F(StationCallsTest, AFinishedResearchSpeedUpWithoutAResearchTaskChangesNothing) {
  ZovTest::LogCapture logs;
  // Registered with the default type build_ship, the same as in the answer, so neither side is a
  // research task.
  TaskCategory::Register(Task("r1"));
  PProtocol::InventoryAccTechResearch call(std::string("r1"), std::map<std::string, int32_t>{{"501", 1}});
  Answer(call, R"({"status":0,"task":{"task_id":"r1","task_type":"build_ship"},"is_completed":true})");
  EXPECT_TRUE(posts_.empty());
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"r1"}));
  // The status of 0 does not make the call a success; the unusable task turns it into a failed
  // parse.
  EXPECT_EQ(call.State(), Zov::Net::Web::ProtocolState::FailParseResponse);
  EXPECT_TRUE(logs.Contains("nothing posted"));
}

// Answers that leave out an optional record, or carry empty lists, still post
// what the handler builds: an empty record in place of a missing item, no
// record where the call takes one only when present. Speed-ups that do not
// finish their task never unregister it.
TEST_F(StationCallsTest, AnswersWithoutTheirOptionalRecordsPostWhatTheHandlerBuilds) {
  struct Case {
    const char* name;
    std::function<void()> run;
    Names posts;
    std::vector<std::string> registered;  // after the answer; "t1" is registered before it
  };
  const std::string mine = R"("module":{"module_id":"mine-1","module_type":"mine"})";
  // Missing data takes one of three forms in these posts: an empty record, a null entry or no
  // entry at all. The finishing speed-ups differ too: with is_completed true the repair one ends
  // t1, whereas the ship-build and crafting ones post its record and leave it registered.
  const std::vector<Case> cases = {
      {"a mine slot whose task is neither an upgrade nor a destroy",
       [&] {
         PProtocol::Minebuild call(std::string("mine-1"), std::string("metal"), true);
         // The slot does name mine-1, so the create notice goes out, but a crafting task has no
         // response record to go before it.
         Answer(call, R"({"status":0,"resource":{},)" + mine +
                          R"(,"workbench":{"MU1":{"related_module_id":"mine-1","task_id":"w","task_type":"crafting"}}})");
       },
       {{"Resource", "mine_module", "workbenchnet", "OnTaskCreateNotify"}}, {"t1"}},
      {"a platform unlocked without mines",
       [&] {
         PProtocol::MinePlatformUnlock call(std::string("platform-1"));
         // The platform itself has module_type "mine" here, so the single mine_module is the
         // platform's record; the empty mine list adds none.
         Answer(call, R"({"status":0,"platform_module":{"module_id":"platform-1","module_type":"mine"},"mine_modules":[]})");
       },
       {{"mine_module", "ResponseModuleUpgradeComplete"}}, {"t1"}},
      {"a boost that spent no item",
       [&] {
         PProtocol::MineProductBoostBuff call(Zov::Data::EResourceType::gas, true, 0, 1);
         // No item in the answer means no Items record at all for this call, and the one module in
         // the list gives the one mine_module.
         Answer(call, R"({"status":0,"resource":{},"modules":[{"module_id":"mine-1","module_type":"mine"}]})");
       },
       {{"Resource", "mine_module"}}, {"t1"}},
      {"a normal use without its item",
       [&] {
         PProtocol::InventoryNormalUse call(10, 1);
         // Both forms meet in one post: the Items record is there but empty, and the last place
         // holds a null entry.
         Answer(call, R"({"status":0,"resources":{}})");
       },
       {{"Items", "Resource", "StationBuffs", "null"}}, {"t1"}},
      {"a fleet speed-up without its item",
       [&] {
         PProtocol::AccelerateFleet call(PProtocol::AccelerateFleet::Request{});
         // The answer holds nothing but its status, and one empty Items record is still posted;
         // the recall below behaves alike.
         Answer(call, R"({"status":0})");
       },
       {{"Items"}}, {"t1"}},
      {"a fleet recall without its item",
       [&] {
         PProtocol::ReturnFleet call(std::string("path-1"), std::string("77"));
         Answer(call, R"({"status":0})");
       },
       {{"Items"}}, {"t1"}},
      {"a broadcast reward of nothing",
       [&] {
         PProtocol::BroadcastCenterReceiveReward call(3);
         // Empty lists and an empty reward still give all three records; the loop below looks into
         // the receive notice.
         Answer(call, R"({"status":0,"broadcast_center_info":{},"item_info":[],"reward":{}})");
       },
       {{"BroadcastCenterInfo", "Items", "NotifyReceiveItems"}}, {"t1"}},
      {"a dispatch whose answer lists no ship and no buff",
       [&] {
         PProtocol::DepartTeam call(PProtocol::DepartTeam::Request{});
         // Empty lists become records without entries and are not skipped, so the post has its
         // three records.
         Answer(call, R"({"status":0,"ships":[],"station_buff_list":[],"action_point_status":{}})");
       },
       {{"Ships", "StationBuffs", "ActionPoint"}}, {"t1"}},
      {"a repair speed-up that finished its task",
       [&] {
         PProtocol::InventoryAccRepairShip call(std::string("t1"), std::map<std::string, int32_t>{{"501", 1}});
         // The end notice stands in the place of the task's record, before the ships, and t1 is
         // gone afterwards.
         Answer(call, R"({"status":0,"task":{"task_id":"t1","task_type":"repair_ship"},"is_completed":true,"ships":[]})");
       },
       {{"Items", "OnTaskDestroyNotify", "Ships"}}, {}},
      {"a ship-build speed-up that finished its task",
       [&] {
         PProtocol::InventoryBuildShip call(std::string("t1"), std::map<std::string, int32_t>{{"501", 1}});
         // The flag says completed, but the post carries the task's record and t1 stays, as if it
         // were still running.
         Answer(call, R"({"status":0,"task":{"task_id":"t1","task_type":"build_ship"},"is_completed":true})");
       },
       {{"Items", "build_shipTaskNet"}}, {"t1"}},
      {"a crafting speed-up that finished its task",
       [&] {
         PProtocol::InventoryAccCraftEquip call(std::string("t1"), std::map<std::string, int32_t>{{"501", 1}});
         // The same holds for crafting, with the hero inventory added at the end.
         Answer(call, R"({"status":0,"task":{"task_id":"t1","task_type":"crafting"},"is_completed":true,"hero_inventory":{}})");
       },
       {{"Items", "craftingTaskNet", "HeroInventory"}}, {"t1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts_.clear();
    for (const auto& id : TaskCategory::ResisteredTaskIds()) TaskCategory::Unregister(id);
    // Comes after the clearing, so each case starts with t1 as the only task, even if the one
    // before removed it or left others.
    TaskCategory::Register(Task("t1"));
    c.run();
    EXPECT_EQ(PostedNames(), c.posts);
    EXPECT_EQ(TaskCategory::ResisteredTaskIds(), c.registered);
    // The conditional yields a temporary list, which the loop keeps alive to its end. It also
    // avoids reading posts_[0] when nothing was posted. A null entry passes through, because both
    // casts give null for it.
    for (const auto& record : posts_.empty() ? PProtocol::SourceDatas{} : posts_[0]) {
      if (auto items = std::dynamic_pointer_cast<Packet::Items>(record)) {
        EXPECT_TRUE(items->items.empty());
      }
      if (auto notice = std::dynamic_pointer_cast<Packet::NotifyReceiveItems>(record)) {
        // The list must exist and be empty; an unset one fails the first half of the condition.
        EXPECT_TRUE(notice->ReceiveItems && notice->ReceiveItems->empty()) << "no items, yet a list";
        EXPECT_EQ(notice->ReceiveMineral + notice->ReceiveMetal + notice->ReceiveGas + notice->ReceiveSilver, 0);
      }
    }
  }

  PProtocol::NuclearBattery release(PProtocol::NuclearBattery::eAction::release_battery, 5, std::string("n1"));
  EXPECT_EQ(release.Url(), "/api/user/station/nuclear/release_battery");
}

TEST_F(StationCallsTest, ItemCallsBuildTheirRequestsAndPostsAsTold) {
  // The last argument is the selection: 0 is sent as an empty string, 1 as the string "1".
  PProtocol::InventoryBoxItemUse none(10, 1, 0);
  EXPECT_EQ(JsonValueText(RequestJson(none), "selected_item"), "\"\"");
  PProtocol::InventoryBoxItemUse one(10, 1, 1);
  EXPECT_EQ(JsonValueText(RequestJson(one), "selected_item"), "\"1\"");
  PProtocol::InventoryResetNewItem tab;
  // Without an argument the request starts with tab 1, not 0.
  EXPECT_EQ(tab.Send.tab_index, 1);

  // The single int64_t argument picks the gold form, the two arguments below the item form. Both
  // get the same answer, with item_info and gold in it, so it is the form of the call that decides
  // between Cash and Items.
  PProtocol::InventoryWorkbenchUse gold(int64_t{30});
  Answer(gold, R"({"status":0,"workbench":{},"item_info":{"item_id":"1"},"gold":70})");
  PProtocol::InventoryWorkbenchUse item(5, 1);
  Answer(item, R"({"status":0,"workbench":{},"item_info":{"item_id":"1"},"gold":70})");
  EXPECT_EQ(PostedNames(), (Names{{"workslotTasknet", "Cash"}, {"workslotTasknet", "Items"}}));
}

TEST_F(StationCallsTest, ResearchAndCaptainCalls) {
  PProtocol::LaboratoryStartResearch nothing(std::string("lab"), 9, false);
  // A research of 0 with no other member leaves nothing to post.
  Answer(nothing, R"({"status":0,"research":0})");
  EXPECT_TRUE(posts_.empty());
  PProtocol::LaboratoryStartResearch atOnce(std::string("lab"), 9, true);
  // This call asks for the research to finish at once. Its answer still brings a task, but neither
  // a task record nor a create notice follows.
  Answer(atOnce, R"({"status":0,"research":9,"task":{"task_id":"r","task_type":"tech_research"},"resources":{}})");
  EXPECT_EQ(PostedNames(), (Names{{"UpdateResearch", "Resource"}}));
  EXPECT_TRUE(TaskCategory::ResisteredTaskIds().empty()) << "the task is ignored";

  posts_.clear();
  PProtocol::HeroPosition position(std::string("h1"), 2);
  Answer(position, R"({"status":0,"hero":{}})");
  // An empty hero object is enough for a hero record to be posted.
  EXPECT_EQ(PostedNames(), (Names{{"hero"}}));
}

TEST_F(StationCallsTest, FleetCallsFillTheirRequests) {
  PProtocol::CreateAssembleBattle::Request request;
  // A request that nobody has filled in is an attack by default.
  EXPECT_TRUE(request.is_attack);
  PProtocol::DefenceSupportReturn back(std::string("t1"));
  const std::string json = RequestJson(back);
  // Compares the order of the keys as well as their names: the session fields and ui_gid go before
  // the call's own.
  EXPECT_EQ(ZovTest::JsonKeys(json),
            (std::vector<std::string>{"access_token", "user_id", "ui_gid", "target_entity_id", "target_account_id"}));
  // Unset texts are sent as empty strings here, while the mine gathering call sends null for its
  // unset resource type.
  EXPECT_EQ(JsonValueText(json, "ui_gid"), "\"\"");
  EXPECT_EQ(JsonValueText(json, "target_account_id"), "\"\"");
  PProtocol::BanishAssembleMember banish(std::string("e"), std::string("f"), "Zov.Scene.Ui.UiAssembleStatus");
  EXPECT_EQ(banish.UiGuid(), "Zov.Scene.Ui.UiAssembleStatus") << "the page's tag, read through the call";
  EXPECT_EQ(ZovTest::JsonKeys(RequestJson(banish)),
            (std::vector<std::string>{"access_token", "user_id", "ui_gid", "event_id", "fleet_id"}));
  PProtocol::DepartScout scout(PProtocol::FieldPoint{3, 9}, std::string("e"));
  // The point becomes an array of two numbers and not an object with named members.
  EXPECT_EQ(JsonValueText(RequestJson(scout), "destination"), "[3,9]");

  PProtocol::AssembleAttackList list(std::string("acc"));
  // The path carries the session's user id, not the "acc" passed to the constructor.
  EXPECT_EQ(list.Url(), "/api/user/user-1/account/mpvp/attack/list");
  // The same call object is answered twice. With command 0 the max_team of 4 is ignored and the
  // value stays 0; with command 2 it is taken over as 4. The result is read from the call itself,
  // as neither answer posts anything.
  Answer(list, R"({"status":0,"world_event":{"command":0},"max_team":4})");
  EXPECT_EQ(list.max_team_value, 0);
  Answer(list, R"({"status":0,"world_event":{"command":2},"max_team":4})");
  EXPECT_EQ(list.max_team_value, 4);
  EXPECT_TRUE(posts_.empty());
}

}  // namespace

// The generators against a small station: what each reports when it is made,
// what a change of its data reports, and what it keeps quiet about.
#include "navigation/trigger/trigger_generaters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/state/signal_records.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/module_tables.h"
#include "navigation/trigger/trigger.h"
#include "platform/engine/application.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"
#include "support/work_bench_records.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace Table = Zov::Table;
using Zov::Data::Manager;
using Zov::Trigger::Trigger;
using Facts = std::vector<std::string>;

// In seconds. Tests move time on by syncing the timer to a later value, such as kNow + 60, and
// then stepping frames so that countdowns notice it.
constexpr int64_t kNow = 1'800'000'000;

// Records every fact the hub delivers as "Kind Target=v1,v2".
class GeneraterTest : public ZovTest::LoopFixture {
 protected:
  // Both stores are reset first so that no data of an earlier test is reported. The listener and
  // the callback are in place before a test makes its generator, because generators already report
  // facts while they are being constructed.
  void SetUp() override {
    LoopFixture::SetUp();
    Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Trigger::StartListener();
    // The argument is not used: the current trigger is read back from the local store and turned
    // into text at once, with its values joined by commas. An upgrade fact therefore reads
    // "TriggerUpgrade Module:radar=2,True".
    callback = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>([this](const Zov::Data::Local::ITargetDataPtr&) {
      auto target = Zov::Data::Local::Manager::GetTargetData<Zov::Data::Local::Trigger::Target::TargetTrigger>();
      std::string values;
      for (const auto& value : target->Trigger->Values()) values += (values.empty() ? "" : ",") + value;
      seen.push_back(target->Trigger->Kind().className + " " + target->Trigger->Target() + "=" + values);
    });
    Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
  }
  void TearDown() override {
    // Removal needs the same callback object that was added, which is why it is a member. It must
    // go before the fixture does, since the lambda writes to seen through this.
    Zov::Data::Local::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Local::Trigger::Target::TargetTrigger>(callback);
    LoopFixture::TearDown();
  }
  // The facts seen since the last call.
  Facts Take() { return std::exchange(seen, {}); }
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) { Manager::UpdateSourceData(records); }

  // Registers the record under its id and then posts it, so the module is already known when the
  // change is announced. The shared record is returned so that a test can alter it in place and
  // post it again.
  template <class R>
  static std::shared_ptr<R> AddModule(const std::string& id, const std::string& type, int32_t level, bool isLock = false,
                                      bool isWreck = false) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    record->is_lock = isLock;
    record->is_wreck = isWreck;
    Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  // A task runs in a module of its kind (tasks count down only there), made on first use.
  static std::string TaskModule(const std::string& type) {
    // The id is derived from the task type, so later tasks of the same type find the module made
    // for the first. Ship builds and ship upgrades use the same kind of module but get one each,
    // because their ids differ.
    const std::string id = "module-of-" + type;
    if (Manager::Module::Get(id)) return id;
    if (type == "build_ship" || type == "upgrade_ship") {
      AddModule<P::shipfactory_1_module>(id, "shipfactory_1", 1);
    } else if (type == "repair_ship") {
      AddModule<P::maintenance_module>(id, "maintenance", 1);
    } else if (type == "tech_research") {
      AddModule<P::laboratory_module>(id, "laboratory", 1);
    } else if (type == "crafting") {
      AddModule<P::crafting_module>(id, "crafting", 1);
    } else if (type == "manufacture") {
      AddModule<P::manufacture_module>(id, "manufacture", 1);
    }
    return id;
  }
  // Times are in seconds. The task is registered and posted, but its creation is not announced: a
  // test that wants the generator to hear of a new task posts an OnTaskCreateNotify itself.
  template <class R>
  static std::shared_ptr<R> AddTask(const std::string& id, const std::string& type, int64_t start, int64_t end) {
    auto task = std::make_shared<R>();
    task->task_id = id;
    task->task_type = type;
    task->owner_module_id = TaskModule(type);
    task->time_start = start;
    task->time_end = end;
    Manager::Task::Register(task);
    Post({task});
    return task;
  }

  std::vector<std::string> seen;
  Zov::Data::Callback<Zov::Data::Local::ITargetData<>> callback;
};

// ---- Tasks ----

TEST_F(GeneraterTest, TasksUnderWayAtStartReportTheirSpeedUps) {
  // The three tasks exist before the generator does, so what follows is its report at
  // construction. The research ended one second before kNow, which is why it reads False while the
  // build, with 100 seconds left, reads True.
  AddTask<P::build_shipTaskNet>("b1", "build_ship", kNow - 10, kNow + 100);
  AddTask<P::tech_researchTaskNet>("r1", "tech_research", kNow - 10, kNow - 1);
  AddTask<P::craftingTaskNet>("c1", "crafting", kNow - 10, kNow + 100);
  Zov::Trigger::Generater::GeneraterActivatedByTask generater;
  // A ship build under way reads as a repair; finished research is off; crafting reports nothing.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:Repair=True", "TriggerActivated CanUseAccel:Research=False"}));
}

TEST_F(GeneraterTest, ShipBuildsReportTrueWhenCreatedAndFalseWhenTheLastWatchedOneCompletes) {
  Zov::Trigger::Generater::GeneraterActivatedByTask generater;
  EXPECT_TRUE(Take().empty());
  // The two ends, kNow + 5 and kNow + 50, leave room for a moment at which one build is over and
  // the other is not.
  auto first = AddTask<P::build_shipTaskNet>("b1", "build_ship", kNow - 10, kNow + 5);
  auto second = AddTask<P::build_shipTaskNet>("b2", "build_ship", kNow - 10, kNow + 50);
  Post({std::make_shared<P::OnTaskCreateNotify>(first)});
  Post({std::make_shared<P::OnTaskCreateNotify>(second)});
  // Each notice reports True, even when the fact was already true; adding the tasks reported
  // nothing by itself.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:BuildShip=True", "TriggerActivated CanUseAccel:BuildShip=True"}));
  // The first completes: the second is still watched.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 10));
  // At kNow + 10 the first build is 5 seconds over and the second has 40 to go.
  StepFrames(3);
  EXPECT_TRUE(Take().empty());
  // Past the second end at kNow + 50 as well, so no watched build is left and the fact goes off.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 60));
  StepFrames(3);
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:BuildShip=False"}));
  // More frames at the same time show that the completion is reported once and not on every frame.
  StepFrames(3);
  EXPECT_TRUE(Take().empty());

  // Repairs and research go on and off with their notices.
  auto repair = AddTask<P::repair_shipTaskNet>("p1", "repair_ship", kNow, kNow + 500);
  auto research = AddTask<P::tech_researchTaskNet>("t1", "tech_research", kNow, kNow + 500);
  Post({std::make_shared<P::OnTaskCreateNotify>(repair)});
  Post({std::make_shared<P::OnTaskCreateNotify>(research)});
  // Both tasks would still run until kNow + 500, so it is the notice and not the clock that turns
  // them off. Completed and Canceled have the same effect here.
  Post({std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Completed, repair)});
  Post({std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Canceled, research)});
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:Repair=True", "TriggerActivated CanUseAccel:Research=True",
                           "TriggerActivated CanUseAccel:Repair=False", "TriggerActivated CanUseAccel:Research=False"}));
}

TEST_F(GeneraterTest, AShipBuildThatEndsIsNoLongerWatched) {
  Zov::Trigger::Generater::GeneraterActivatedByTask generater;
  auto build = AddTask<P::build_shipTaskNet>("b1", "build_ship", kNow - 10, kNow + 50);
  // This build ends long after the other, at kNow + 500, so time alone will not remove its watch
  // during the test.
  auto other = AddTask<P::build_shipTaskNet>("b2", "build_ship", kNow - 10, kNow + 500);
  Post({std::make_shared<P::OnTaskCreateNotify>(build)});
  Post({std::make_shared<P::OnTaskCreateNotify>(other)});
  // The cancellation reports False although the first build is still running, so the last fact
  // taken below is the False and not one of the two earlier Trues.
  Post({std::make_shared<P::OnTaskDestroyNotify>(P::OnTaskDestroyNotify::Reason::Canceled, other)});
  Manager::Task::Unregister("b2");
  EXPECT_EQ(Take().back(), "TriggerActivated CanUseAccel:BuildShip=False");
  // The cancelled build's watch is gone, so the remaining one completing is the last.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 60));
  // At kNow + 60 the first build is over but the cancelled one would have 440 seconds to go. Were
  // it still watched, the first would not be the last and no False would come.
  StepFrames(2);
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:BuildShip=False"}));
}

TEST_F(GeneraterTest, TaskWatchesEndAtQuitAndNothingMoreIsReported) {
  // Held by pointer so that the test can destroy it before the final check; a report made during
  // destruction would then be seen too.
  auto generater = std::make_unique<Zov::Trigger::Generater::GeneraterActivatedByTask>();
  auto build = AddTask<P::build_shipTaskNet>("b1", "build_ship", kNow - 10, kNow + 50);
  Post({std::make_shared<P::OnTaskCreateNotify>(build)});
  // Drops the True from the creation, so that the final check is about what happens after Quit.
  Take();
  Engine::Application::Quit();
  // Past the build's end at kNow + 50: with its watch still running, this would report the
  // completion.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 60));
  StepFrames(2);
  generater.reset();
  EXPECT_TRUE(Take().empty());
}

// ---- Mail ----

TEST_F(GeneraterTest, MailReportsOnlyARiseOfAnUnreadCountAlreadySeen) {
  // The categories are the mail_base rows; a badge names one by its key.
  ASSERT_TRUE(Table::Manager::mail_base.LoadTable(R"([{"KEY":1,"CATEGORY":"battle"},{"KEY":2,"CATEGORY":"system"}])", false));
  Zov::Trigger::Generater::GeneraterMailCategoryData generater;
  // Posts a new badge record for one category. The category is given by its table key, 1 for
  // battle and 2 for system, and comes back by name in the fact.
  auto badge = [](const std::string& category, int32_t unread) {
    auto record = std::make_shared<P::Badge>();
    record->CategoryMetaKey = category == "battle" ? "1" : "2";
    record->UnreadCount = unread;
    Post({record});
  };
  const struct {
    int32_t unread;
    bool reported;
  } steps[] = {{2, false}, {3, true}, {1, false}, {2, true}, {2, false}};
  // The counts run 2, 3, 1, 2, 2. The first is new and stays quiet, 3 is a rise over 2, the drop
  // to 1 is quiet, 2 is a rise over 1, and the repeated 2 changes nothing. The comparison is
  // therefore with the last count and not with the highest one so far.
  for (const auto& step : steps) {
    badge("battle", step.unread);
    EXPECT_EQ(Take(), step.reported ? Facts{"TriggerTiming battle=MailUnreadAdd"} : Facts{}) << step.unread;
  }
  // Every category is listed from the table, so the first change already saw
  // the other one at 0: its first badge is a rise.
  badge("system", 4);
  EXPECT_EQ(Take(), Facts{"TriggerTiming system=MailUnreadAdd"});
  Table::Manager::mail_base.dicData.Clear();
}

// ---- Modules ----

class ModuleGeneraterTest : public GeneraterTest {
 protected:
  // Adds the table rows that decide a module's state. The market opens at command centre level 3
  // and the harbor at level 7, so a centre at level 5 opens one and not the other. Building the
  // radar from level 0 asks for a command centre of level 5 through its radar_00 row, so centres
  // of level 5 and 4 fall on either side of the requirement.
  void SetUp() override {
    GeneraterTest::SetUp();
    ASSERT_TRUE(Table::Manager::module_base.LoadTable(
        R"([{"KEY":"commandcenter","UPGRADE":1},{"KEY":"radar","UPGRADE":1},{"KEY":"market","UPGRADE":0,"OPEN_LEVEL":3},
            {"KEY":"harbor","UPGRADE":0,"OPEN_LEVEL":7}])",
        false));
    ASSERT_TRUE(Table::Manager::module_radar.LoadTable(
        R"([{"KEY":"radar_00","NEED_MODULE1":"commandcenter_05","NEED_MODULE2":"none"},{"KEY":"radar_01"},{"KEY":"radar_02"}])",
        false));
    ASSERT_TRUE(Table::Manager::module_commandcenter.LoadTable(
        R"([{"KEY":"commandcenter_05"},{"KEY":"commandcenter_06"},{"KEY":"commandcenter_30"}])", false));
  }
};

TEST_F(ModuleGeneraterTest, EachModuleReportsLevelActivationAndState) {
  struct Case {
    const char* name;
    int32_t centreLevel;
    std::string type;
    int32_t level;
    bool isLock;
    bool isWreck;
    const char* activated;
    const char* state;
  };
  // Level 0 marks a radar that is not built yet, and -1 a placeholder. An unmet requirement gives
  // None even for a wreck, so the requirement weighs more than the wreck flag.
  const Case cases[] = {
      {"built radar", 5, "radar", 2, false, false, "True", "Constructed"},
      {"radar whose requirement is met", 5, "radar", 0, false, false, "False", "Constructable"},
      {"radar whose requirement is not met", 4, "radar", 0, false, false, "False", "None"},
      {"wreck whose requirement is met", 5, "radar", 0, false, true, "False", "Wreck"},
      {"wreck whose requirement is not met", 4, "radar", 0, false, true, "False", "None"},
      {"placeholder opened by the centre", 5, "market", -1, false, false, "True", "Constructed"},
      {"locked placeholder", 5, "market", -1, true, false, "False", "Constructable"},
      {"placeholder not opened yet", 5, "harbor", -1, false, false, "False", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses the ids "cc" and "m" again, so the store is emptied first. The tables loaded
    // in SetUp are kept.
    Manager::Reset();
    AddModule<P::commandcenter_module>("cc", "commandcenter", c.centreLevel);
    if (c.type == "radar") {
      AddModule<P::radar_module>("m", c.type, c.level, c.isLock, c.isWreck);
    } else if (c.type == "market") {
      AddModule<P::market_module>("m", c.type, c.level, c.isLock, c.isWreck);
    } else {
      AddModule<P::harbor_module>("m", c.type, c.level, c.isLock, c.isWreck);
    }
    // Drops whatever the posts above caused, so the list below is the new generator's own report.
    Take();
    Zov::Trigger::Generater::GeneraterModuleData generater;
    const std::string level = std::to_string(c.level);
    // The upgrade fact names the level after the present one: a radar at 2 reports 3, a
    // placeholder at -1 reports 0.
    const std::string next = std::to_string(c.level + 1);
    const std::string centre = std::to_string(c.centreLevel);
    // Modules are reported in the order they were added, four facts each: level, upgrade,
    // activation and state. The order is part of the check, so a generator that reports the same
    // facts in another order fails here.
    EXPECT_EQ(Take(), (Facts{"TriggerLevel Module:commandcenter=" + centre,
                             "TriggerUpgrade Module:commandcenter=" + std::to_string(c.centreLevel + 1) + ",False",
                             "TriggerActivated Module:commandcenter=True", "TriggerModuleState commandcenter=Constructed",
                             "TriggerLevel Module:" + c.type + "=" + level,
                             "TriggerUpgrade Module:" + c.type + "=" + next + ",False",
                             "TriggerActivated Module:" + c.type + "=" + c.activated,
                             "TriggerModuleState " + c.type + "=" + c.state}));
  }
}

TEST_F(ModuleGeneraterTest, AModuleAtTheTopOfTheLevelRangeReportsItsNextLevelHeldThere) {
  // The highest int32_t value. The next level would be 2147483648, which the type cannot hold, so
  // the reported number stays at the maximum and does not turn negative.
  AddModule<P::commandcenter_module>("cc", "commandcenter", 2147483647);
  Take();
  Zov::Trigger::Generater::GeneraterModuleData generater;
  const Facts facts = Take();
  // Looks for the one fact that matters here; the rest of the report is covered by the case table
  // above.
  EXPECT_NE(std::find(facts.begin(), facts.end(), "TriggerUpgrade Module:commandcenter=2147483647,False"), facts.end())
      << ::testing::PrintToString(facts);
}

TEST_F(ModuleGeneraterTest, ChangesReportActivationAlwaysAndTheStateOnlyWhenItChanged) {
  AddModule<P::commandcenter_module>("cc", "commandcenter", 5);
  // At level 0 with a centre of level 5 the radar starts out as Constructable, and that state is
  // what later changes are compared with.
  auto radar = AddModule<P::radar_module>("r", "radar", 0);
  Zov::Trigger::Generater::GeneraterModuleData generater;
  Take();
  // Its first construction starts: an upgrade task of the radar unlocks it.
  auto benches = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .related_module_id = "r"});
  // The work bench is posted before the radar so that the running upgrade for "r" is already known
  // when the radar's change is looked at.
  Post({benches});
  Post({radar});
  EXPECT_EQ(Take(), (Facts{"TriggerActivated Module:radar=True"}));  // still Constructable: level 0
  // The record is changed in place, so the generator must have kept the earlier state itself: the
  // shared record no longer shows level 0. Level 1 makes the radar Constructed, which is new and
  // is reported.
  radar->level = 1;
  Post({radar});
  EXPECT_EQ(Take(), (Facts{"TriggerActivated Module:radar=True", "TriggerModuleState radar=Constructed"}));

  // Answers report the answered module's level; a completion also every state (unchanged: nothing).
  Post({std::make_shared<Zov::Data::Source::ResponseModuleUpgradeComplete>(radar)});
  // The next level is 2, and the second value is True after a completed upgrade, whereas the
  // report at construction gives False there.
  EXPECT_EQ(Take(), (Facts{"TriggerLevel Module:radar=1", "TriggerUpgrade Module:radar=2,True"}));
  ZovTest::LogCapture logs;
  // This module was never registered, so there is nothing to report a level from: the answer leads
  // to a log entry and no fact.
  auto gone = std::make_shared<P::radar_module>();
  gone->module_id = "destroyed";
  Post({std::make_shared<Zov::Data::Source::ResponseModuleDestroyRequest>(gone)});
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(logs.Contains("module data empty"));
}

TEST_F(ModuleGeneraterTest, MinesAndPlatformsAreNamedByResourceAndNumberAndHaveNoState) {
  // Made by hand and not through AddModule, because the resource type has to be set before the
  // record is registered and posted. The platform below needs the same for its number.
  auto mine = std::make_shared<P::mine_module>();
  mine->module_id = "mine-1";
  mine->module_type = "mine";
  mine->level = 3;
  mine->resource_type = "gas";
  Manager::Module::Resister(mine);
  Post({mine});
  auto platform = std::make_shared<P::mineplatform_module>();
  platform->module_id = "p2";
  platform->module_type = "mineplatform";
  platform->level = -1;
  platform->platform_number = 2;
  Manager::Module::Resister(platform);
  Post({platform});
  Zov::Trigger::Generater::GeneraterModuleData generater;
  const Facts facts = Take();
  // Two modules with three facts each: level, upgrade and activation, without the state that other
  // modules add as a fourth. The assertion stops the test before the indexing below could run past
  // the end.
  ASSERT_EQ(facts.size(), 6u);
  EXPECT_EQ(facts[0], "TriggerLevel Module:gas=3");
  // Activation names the mine by its module type, while the level fact above names it by its
  // resource, gas.
  EXPECT_EQ(facts[2], "TriggerActivated Module:mine=True");
  // The platform's number is appended to its type, which keeps several platforms apart.
  EXPECT_EQ(facts[3], "TriggerLevel Module:mineplatform2=-1");
  for (const auto& fact : facts) EXPECT_EQ(fact.find("TriggerModuleState"), std::string::npos) << fact;
}

// ---- Mines and resources ----

class StationGeneraterTest : public GeneraterTest {
 protected:
  // Sets the amounts that count as full for level 1 mines: 100 for metal and 1000 for gas. With a
  // collecting rate of 200 percent, a mine could not reach the rate before it is full, so the full
  // case has to be handled by itself.
  void SetUp() override {
    GeneraterTest::SetUp();
    ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"MINE_GET_RESOURCE_RATE","VALUE":"200"}])", false));
    ASSERT_TRUE(Table::Manager::module_mine_2.LoadTable(R"([{"KEY":"mine_2_01","MAX":100}])", false));
    ASSERT_TRUE(Table::Manager::module_mine_3.LoadTable(R"([{"KEY":"mine_3_01","MAX":1000}])", false));
  }
  // A mine producing `perSecond` for the last 100 seconds.
  static std::shared_ptr<P::mine_module> AddMine(const std::string& id, const std::string& resource, double perSecond) {
    // The schedule has one entry that began 100 seconds before kNow, so the mine holds 100 times
    // perSecond: a rate of 1.0 gives 100 units.
    auto mine = std::make_shared<P::mine_module>();
    mine->module_id = id;
    mine->module_type = "mine";
    mine->level = 1;
    mine->resource_type = resource;
    P::mine_module::Pps entry;
    entry.start_time = kNow - 100;
    entry.pps_base = perSecond;
    mine->pps_time_line = {entry};
    Manager::Module::Resister(mine);
    Post({mine});
    return mine;
  }
};

TEST_F(StationGeneraterTest, AFullMineIsCollectableWhateverTheRateAndChangesFoldIntoOneSecond) {
  AddMine("m", "metal", 1.0);  // 100 of 100: full, although the rate asks for 200 %
  auto gas = AddMine("g", "gas", 1.0);  // 100 of 1000
  Zov::Trigger::Generater::GeneraterMineModuleData generater;
  // One fact per resource, in a fixed order. Mineral and silver have no mine here and read False.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ResourceGathering:mineral=False", "TriggerActivated ResourceGathering:metal=True",
                           "TriggerActivated ResourceGathering:gas=False", "TriggerActivated ResourceGathering:silver=False"}));
  // The gas mine fills and empties again within the second: one computation sees no change.
  gas->pps_time_line[0].pps_base = 20.0;
  // 20 a second for 100 seconds makes 2000, above the 1000 that fill the gas mine. At this moment
  // a computation would report True.
  Post({gas});
  // 25 frames are half a second, so the computation set off by the first change is still to come
  // when the second change arrives.
  StepFrames(25);  // half a second
  gas->pps_time_line[0].pps_base = 1.0;
  Post({gas});
  // Another full second of frames: the computation has run by now and found 100 of 1000 again, the
  // same as before the changes.
  StepFrames(50);
  EXPECT_TRUE(Take().empty());
  // Filled for good: reported once the second has passed.
  gas->pps_time_line[0].pps_base = 20.0;
  Post({gas});
  EXPECT_TRUE(Take().empty());
  // 55 frames are 1.1 seconds, just over the delay, after which the 2000 units are seen.
  StepFrames(55);
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ResourceGathering:gas=True"}));
}

TEST_F(StationGeneraterTest, MineProductionFollowsTheScheduleAndTheBoost) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> entries;  // start offset, base, own percent
    std::vector<double> boost;                 // start offset, end offset, percent; empty: none
    double perSecond;
    double produced;
  };
  // Offsets are in seconds from kNow. A single entry of 2 with its own 10 percent gives 2.2 a
  // second, or 220 over 100 seconds. With two entries the newer comes first: the older runs for 60
  // seconds at 2 and the newer for 40 at 3, which makes 120 + 120 = 240, and the present rate is
  // 3. Own percent and a boost under way are added before they are applied to the base: 2 with 10
  // and 50 percent gives 3.2.
  const Case cases[] = {
      {"one entry", {{-100, 2, 10}}, {}, 2.2, 220},
      {"one entry with a boost", {{-100, 2, 10}}, {-50, 50, 50}, 3.2, 370},
      {"two entries", {{-40, 3, 0}, {-100, 2, 0}}, {}, 3, 240},
      {"a boost inside one segment", {{-100, 2, 0}}, {-80, -60, 50}, 2, 200},
      {"no schedule", {}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<P::mine_module>();
    record->module_type = "mine";
    for (const auto& e : c.entries) {
      P::mine_module::Pps entry;
      entry.start_time = kNow + static_cast<int64_t>(e[0]);
      entry.pps_base = e[1];
      entry.pps_buff = static_cast<int32_t>(e[2]);
      record->pps_time_line.push_back(entry);
    }
    // Without a boost buff_info stays null, so the cases also cover a mine that has none.
    if (!c.boost.empty()) {
      record->buff_info = std::make_shared<P::mine_module::BuffInfo>();
      record->buff_info->start_time = kNow + static_cast<int64_t>(c.boost[0]);
      record->buff_info->end_time = kNow + static_cast<int64_t>(c.boost[1]);
      record->buff_info->buff_value = static_cast<int32_t>(c.boost[2]);
    }
    Zov::Data::Target::MineData mine;
    // The mine data is filled straight from the record, without the store or a generator, so a
    // wrong number here points at the calculation itself.
    mine.UpdateBy(record);
    // The percentages lead to values such as 2.2 that a double cannot hold exactly, hence the
    // tolerance.
    EXPECT_NEAR(mine.ProductPerSecond(), c.perSecond, 1e-9);
    EXPECT_NEAR(mine.CurrentProducted(), c.produced, 1e-6);
  }
}

TEST_F(StationGeneraterTest, EachModuleReportsWhetherItsNextUpgradeIsPaid) {
  // The radar is at level 1 and its radar_01 row holds the price of the next upgrade: 100 mineral
  // and 50 gas.
  ASSERT_TRUE(Table::Manager::module_radar.LoadTable(R"([{"KEY":"radar_01","RESOURCES1":100,"RESOURCES3":50}])", false));
  AddModule<P::radar_module>("r", "radar", 1);
  auto platform = std::make_shared<P::mineplatform_module>();
  platform->module_id = "p";
  platform->module_type = "mineplatform";
  platform->level = -1;
  platform->platform_number = 3;
  Manager::Module::Resister(platform);
  Post({platform});
  AddMine("m", "metal", 0.0);
  Zov::Trigger::Generater::GeneraterResourcesData generater;
  // Nothing held yet: the radar's upgrade is not paid; modules without a level row always are.
  EXPECT_EQ(Take(), (Facts{"TriggerOwned ModuleUpgradeNeedResource:radar=False",
                           "TriggerOwned ModuleUpgradeNeedResource:mineplatform3=True",
                           "TriggerOwned ModuleUpgradeNeedResource:mine=True"}));
  // Both parts of the mineral count together, 60 + 40 = 100, which is just enough. The gas is one
  // short at 49, so a single missing unit keeps the whole upgrade unpaid.
  auto resources = std::make_shared<P::Resource>();
  resources->mineral.normal = 60;
  resources->mineral.protection = 40;
  resources->gas.normal = 49;
  Post({resources});
  // The radar was added first, so its fact is at the front; the other modules follow in the same
  // report.
  EXPECT_EQ(Take().front(), "TriggerOwned ModuleUpgradeNeedResource:radar=False");
  // Exactly the price is enough, so the comparison includes equality.
  resources->gas.normal = 50;
  Post({resources});
  EXPECT_EQ(Take().front(), "TriggerOwned ModuleUpgradeNeedResource:radar=True");
}

// ---- Chapters ----

TEST_F(GeneraterTest, ChaptersAndTheirMissionsReportOnChangeOnly) {
  ASSERT_TRUE(Table::Manager::chapter_base.LoadTable(
      R"([{"KEY":10001,"CHAPTER_NO":1},{"KEY":10002,"CHAPTER_NO":2},{"KEY":10003,"CHAPTER_NO":3},{"KEY":10004,"CHAPTER_NO":4}])",
      false));
  ASSERT_TRUE(Table::Manager::chapter_mission.LoadTable(R"([{"KEY":701,"VALUE":5},{"KEY":702,"VALUE":5},{"KEY":703,"VALUE":5}])", false));
  auto mission = [](const std::string& id, int32_t flags) {
    P::ChapterMission m;
    m.mission_id = id;
    m.flags = flags;
    return m;
  };
  auto chapter = std::make_shared<P::ChapterInfo>();
  chapter->chapter_number = 3;
  chapter->chapter_data = std::make_shared<P::ChapterData>();
  // The flags cover three readings: 2 is reported as Completed and 1 as Processing, while 4 has no
  // name of its own and comes out as the number.
  chapter->chapter_data->mission_list = {mission("701", 2), mission("702", 1), mission("703", 4)};
  Post({chapter});
  Zov::Trigger::Generater::GeneraterChapterState generater;
  EXPECT_TRUE(Take().empty());  // nothing before the missions first change

  // Chapter 3 current, its story not seen yet.
  Post({std::make_shared<P::ChapterMissionInfo>(1, false)});
  // Chapter 3 is current, so 1 and 2 before it read Completed and 4 after it reads None. All
  // chapters come first, then the missions of the current one.
  EXPECT_EQ(Take(), (Facts{"TriggerChapterState 1=Completed", "TriggerChapterState 2=Completed",
                           "TriggerChapterState 3=BeforeWatched", "TriggerChapterState 4=None",
                           "TriggerMissionState Chapter:701=Completed", "TriggerMissionState Chapter:702=Processing",
                           "TriggerMissionState Chapter:703=4"}));
  // The same values in a new record: the comparison is by content, so nothing is reported.
  Post({std::make_shared<P::ChapterMissionInfo>(1, false)});
  EXPECT_TRUE(Take().empty());

  // Watched: one mission waits for its reward, two are open.
  Post({std::make_shared<P::ChapterMissionInfo>(1, true)});
  // One of the three missions counts as waiting, so the chapter is under way. The missions
  // themselves did not change and are left out.
  EXPECT_EQ(Take(), (Facts{"TriggerChapterState 3=Processing"}));
  // The server counts every open mission as waiting: clear.
  Post({std::make_shared<P::ChapterMissionInfo>(3, true)});
  // The count now equals the three missions listed, which is what turns Processing into Clear.
  EXPECT_EQ(Take(), (Facts{"TriggerChapterState 3=Clear"}));

  // No current chapter: nothing.
  chapter->chapter_number = 0;
  Post({chapter});
  Post({std::make_shared<P::ChapterMissionInfo>(0, false)});
  EXPECT_TRUE(Take().empty());
}

// ---- Work bench ----

TEST_F(StationGeneraterTest, WorkBenchSlotsReportWhatCanBeSpedUpUntilTheirFreeTime) {
  // A construction counts as free for its last 300 seconds, and from then on no speed-up is
  // offered for it.
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
  AddModule<P::radar_module>("r", "radar", 1);
  AddMine("m", "gas", 0.0);
  // Builds one slot of the bench. All slots started 10 seconds before kNow; the end times are in
  // seconds. Bench type 1 is the paid unit, whose own period ends at paidEnd regardless of the
  // task's end.
  auto slot = [](const std::string& id, const std::string& type, const std::string& module, int64_t end, int32_t bench,
                 int64_t paidEnd) {
    P::workslotTasknet s;
    s.task_id = id;
    s.task_type = type;
    s.related_module_id = module;
    s.time_start = kNow - 10;
    s.time_end = end;
    s.workbench_type = bench;
    s.paid_workbench_end_time = paidEnd;
    return s;
  };
  auto bench = std::make_shared<P::workbenchnet>();
  // The upgrade ends at kNow + 1000 and so reaches its free time at kNow + 700. The removal ends
  // at kNow + 5000, but the paid unit it runs in is over at kNow + 500.
  bench->MU1 = slot("w1", "upgrade", "r", kNow + 1000, 0, 0);
  bench->MU2 = slot("w2", "destroy", "m", kNow + 5000, 1, kNow + 500);
  Post({bench});
  Zov::Trigger::Generater::GeneraterWorkBenchData generater;
  // Constructions come first: the removal is not reported while one runs.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ConstructionUnit=True", "TriggerActivated CanUseAccel:Upgrade=True",
                           "TriggerActivated CanUseAccel:Upgrade:radar=True"}));
  // The construction reaches its free time; the removal is still watched.
  // The paid unit's period ended on the way (kNow + 500), which announces the
  // work bench again: the removal is reported then, the paid unit off.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 701));
  // kNow + 701 is one second past the upgrade's free time and well past the paid period, so both
  // events fall into these frames.
  StepFrames(2);
  // The general CanUseAccel:Upgrade is not turned off here, because the removal is still among the
  // watched tasks; compare the test below, where nothing else is left.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:Upgrade:radar=False", "TriggerActivated ConstructionUnit=False",
                           "TriggerActivated CanUseAccel:Destroy=True", "TriggerActivated CanUseAccel:Destroy:mine=True",
                           "TriggerActivated ConstructionUnit=False"}));

  // Only the removal left, its paid unit over: the mine is named by its type here.
  bench->MU1 = P::workslotTasknet();
  // The paid period of kNow + 600 already lies behind the present kNow + 701, so the unit reads
  // False from the first report.
  bench->MU2 = slot("w2", "destroy", "m", kNow + 5000, 1, kNow + 600);
  Post({bench});
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ConstructionUnit=False", "TriggerActivated CanUseAccel:Destroy=True",
                           "TriggerActivated CanUseAccel:Destroy:mine=True"}));
  StepFrames(3);
  // With nothing changed and the bench not posted again, further frames add no facts.
  EXPECT_TRUE(Take().empty());  // a removal never reaches a free time
}

TEST_F(StationGeneraterTest, TheLastWatchedConstructionTurnsTheSpeedUpOff) {
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
  AddModule<P::radar_module>("r", "radar", 1);
  // The end at kNow + 400 less the 300 free seconds puts the change at kNow + 100.
  auto bench = ZovTest::BenchWithRunningTask({.task_id = "w1", .task_type = "upgrade", .related_module_id = "r",
                                              .time_start = kNow - 10, .time_end = kNow + 400});
  Post({bench});
  Zov::Trigger::Generater::GeneraterWorkBenchData generater;
  Take();
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 101));
  StepFrames(2);
  // One second past the free time. No other task is watched, so the general fact goes off together
  // with the one for the radar.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated CanUseAccel:Upgrade=False", "TriggerActivated CanUseAccel:Upgrade:radar=False"}));
}

// ---- Captains ----

TEST_F(GeneraterTest, CaptainsReportStarUpsAtTheirLevelCapAndExperienceItemsBelowIt) {
  // The highest star is 2. A captain may reach level 10 on the first star and level 20 on the
  // second.
  ASSERT_TRUE(Table::Manager::game_config.LoadTable(
      R"([{"KEY":"HERO_STAR_LEVEL_MAX","VALUE":"2"},{"KEY":"HERO_LEVEL_MAX_STAR_1","VALUE":"10"},
          {"KEY":"HERO_LEVEL_MAX_STAR_2","VALUE":"20"}])",
      false));
  ASSERT_TRUE(Table::Manager::hero_exp.LoadTable(R"([{"LEVEL":10},{"LEVEL":20}])", false));
  // A star's row holds what it takes to reach that star: h1 at star 1 needs the 30 pieces of row
  // h1_2, not the 10 of its own row.
  ASSERT_TRUE(Table::Manager::hero_base.LoadTable(
      R"([{"KEY":"h1_1","LIST_KEY":"h1","STAR":1,"NEED_ITEM":500,"NEED_NUM":10},
          {"KEY":"h1_2","LIST_KEY":"h1","STAR":2,"NEED_ITEM":500,"NEED_NUM":30},
          {"KEY":"h2_2","LIST_KEY":"h2","STAR":2,"NEED_ITEM":501,"NEED_NUM":5},
          {"KEY":"h3_1","LIST_KEY":"h3","STAR":1,"NEED_ITEM":502,"NEED_NUM":5},
          {"KEY":"h3_2","LIST_KEY":"h3","STAR":2,"NEED_ITEM":502,"NEED_NUM":50}])",
      false));
  ASSERT_TRUE(Table::Manager::hero_list.LoadTable(
      R"([{"KEY":"h1","USE":1},{"KEY":"h2","USE":1},{"KEY":"h3","USE":1}])", false));
  auto captain = [](const std::string& id, int32_t level, bool departed) {
    P::hero h;
    h.hero_id = id;
    // The list key is the part of the id before the underscore, so "h1_1" gives "h1".
    h.hero_name = id.substr(0, id.find('_'));
    h.level = level;
    h.flags = departed ? static_cast<int32_t>(P::hero::HeroFlags::depart) : 0;
    return h;
  };
  // Posts a list with one item. Amounts posted earlier for other items stay, so the calls build up
  // a stock: the star-up below remains reported after the next item is posted.
  auto hold = [](const std::string& item, int32_t amount) {
    P::Item i;
    i.item_id = item;
    i.amount = amount;
    Post({std::make_shared<P::Items>(std::vector<P::Item>{i})});
  };
  // h1 at the cap of its first star; h2 at the highest star (never rises).
  Post({std::make_shared<P::Heroes>(std::vector<P::hero>{captain("h1_1", 10, false), captain("h2_2", 20, false)})});
  hold("500", 29);
  // Far more than the 5 pieces that h2's row asks for, which shows that it is the highest star
  // that holds it back and not a lack of pieces.
  hold("501", 99);
  Zov::Trigger::Generater::GeneraterActivatedHeroStarUp generater;
  // The list reports every offered captain's level first (h3 is not owned yet).
  EXPECT_EQ(Take(), (Facts{"TriggerLevel Hero:h1=10", "TriggerLevel Hero:h2=20", "TriggerLevel Hero:h3=0",
                           "TriggerActivated HeroStarUp=False", "TriggerActivated HeroExpUp=False"}));
  hold("500", 30);  // the second star's pieces
  // One piece more than before makes it 30, so exactly the needed number is enough.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated HeroStarUp=True"}));
  hold("1302", 1);  // every captain at its cap: nothing to use it on
  // Item 1302 is the experience item. h1 is at 10 of 10 and h2 at 20 of 20, and h3 is not owned,
  // so holding it changes nothing yet.
  EXPECT_TRUE(Take().empty());

  // Each step posts the full list of captains and names the facts that the change from the step
  // before it must bring. The steps build on one another, so their order matters.
  struct Step {
    std::vector<P::hero> captains;
    Facts facts;
  };
  // Captain h3 is at level 3 of 10 throughout. While it is away its new level is reported but no
  // use for experience; once it is back, the experience fact goes on and the unchanged level stays
  // quiet. When h1 leaves, h2 at its highest star cannot take its place, so the star-up goes off.
  const Step steps[] = {
      // Below the cap but away with a fleet: counts for nothing.
      {{captain("h1_1", 10, false), captain("h2_2", 20, false), captain("h3_1", 3, true)}, {"TriggerLevel Hero:h3=3"}},
      {{captain("h1_1", 10, false), captain("h2_2", 20, false), captain("h3_1", 3, false)}, {"TriggerActivated HeroExpUp=True"}},
      // The star-up candidate leaves with a fleet.
      {{captain("h1_1", 10, true), captain("h2_2", 20, false), captain("h3_1", 3, false)}, {"TriggerActivated HeroStarUp=False"}},
  };
  for (const Step& step : steps) {
    Post({std::make_shared<P::Heroes>(step.captains)});
    EXPECT_EQ(Take(), step.facts);
  }
  // Without the experience item, never.
  hold("1302", 0);
  // An amount of 0 counts as not having the item, although h3 is still below its cap and at home.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated HeroExpUp=False"}));
}

TEST_F(StationGeneraterTest, ThePaidConstructionUnitGoesOffWhenItsPeriodEnds) {
  auto bench = std::make_shared<P::workbenchnet>();
  // The slot has no task type, so the paid unit is idle. Its fact is on just because the paid
  // period still has 50 seconds to run.
  bench->MU2.task_type = "";
  bench->MU2.workbench_type = 1;
  bench->MU2.task_id = "w2";
  bench->MU2.paid_workbench_end_time = kNow + 50;
  Post({bench});
  // The countdown for the paid unit is started here by hand with the same end as the record, since
  // its expiry is what the test waits for.
  Zov::TaskTimer::Instance()->AddOrSetWithSeconds(Zov::TaskTimerKey::PaidWorkBenchSlotRemain, kNow, kNow + 50);
  Zov::Trigger::Generater::GeneraterWorkBenchData generater;
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ConstructionUnit=True"}));
  // Ten seconds past the end of the period at kNow + 50, so the countdown has run out when the
  // frames are stepped.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow + 60));
  StepFrames(3);
  // Once from the unit's own countdown, once from the work bench announced at its end.
  EXPECT_EQ(Take(), (Facts{"TriggerActivated ConstructionUnit=False", "TriggerActivated ConstructionUnit=False"}));
}

}  // namespace


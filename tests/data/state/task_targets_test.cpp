// Running tasks and the work benches on the fake clock: keys and progress,
// early completion, the completion calls and the paid slot's period.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "home_base_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Vantel::Utility::Timer;
using Zov::TaskTimer;
using Zov::TaskTimerKey;
using Zov::Data::Manager;

constexpr int64_t kTick = 10'000'000;

class TaskTargetsTest : public ZovTest::HomeBaseFixture {
 protected:
  void SetUp() override {
    HomeBaseFixture::SetUp();
    Zov::Data::StateSeamsOf().AnnounceWorkbenchs = [this] { ++announced; };
  }
  template <class R>
  std::shared_ptr<R> Task(const std::string& id, const std::string& type, const std::string& module, int64_t start,
                          int64_t end) {
    auto task = std::make_shared<R>();
    task->task_id = id;
    task->task_type = type;
    task->owner_module_id = module;
    task->time_start = start;
    task->time_end = end;
    task->origin_end_time = end;
    return task;
  }
  // Registers the task and posts its record, as the calls that start one do.
  template <class R>
  std::shared_ptr<T::DataTask> Start(const std::shared_ptr<R>& task) {
    Manager::Task::Register(task);
    Post({task});
    return Manager::GetTargetData<T::DataTask>(task->task_id);
  }
  static P::workslotTasknet Slot(const std::string& id, const std::string& module, int32_t bench, int64_t end,
                                 int64_t paidEnd = 0) {
    P::workslotTasknet slot;
    slot.task_id = id;
    slot.task_type = id.empty() ? "" : "upgrade";
    slot.related_module_id = module;
    slot.workbench_type = bench;
    slot.time_start = kHomeBaseNow - 10;
    slot.time_end = end;
    slot.origin_end_time = end;
    slot.paid_workbench_end_time = paidEnd;
    return slot;
  }
  void Benches(const P::workslotTasknet& mu1, const P::workslotTasknet& mu2) {
    auto benches = std::make_shared<P::workbenchnet>();
    benches->MU1 = mu1;
    benches->MU2 = mu2;
    Post({benches});
  }
  int announced = 0;
};

TEST_F(TaskTargetsTest, AShipTaskCountsDownUnderItsFactorysKeyOnly) {
  Add<P::shipfactory_3_module>("f3", "shipfactory_3");
  Add<P::radar_module>("r", "radar");
  const auto built = Start(Task<P::build_shipTaskNet>("b", "build_ship", "f3", kHomeBaseNow - 10, kHomeBaseNow + 90));
  EXPECT_EQ(built->TimerKey(), TaskTimerKey::ProduceShip_3);
  ASSERT_NE(built->TaskTimer(), nullptr);
  EXPECT_NEAR(built->TaskTimer()->RemainSeconds(), 90.0, 0.01);
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].shortcut, 22 + 2000092);

  const auto elsewhere = Start(Task<P::build_shipTaskNet>("b2", "build_ship", "r", kHomeBaseNow - 10, kHomeBaseNow + 90));
  EXPECT_EQ(elsewhere->TimerKey(), TaskTimerKey::None);
  EXPECT_EQ(elsewhere->TaskTimer(), nullptr);
  EXPECT_FALSE(elsewhere->IsStarted());  // no key: the times keep their defaults
  // Ship tasks do not complete themselves: a passed end keeps its countdown.
  const auto late = Start(Task<P::build_shipTaskNet>("b", "build_ship", "f3", kHomeBaseNow - 100, kHomeBaseNow - 1));
  EXPECT_TRUE(late->IsCompleted());
  EXPECT_NE(TaskTimer::Instance()->Get(TaskTimerKey::ProduceShip_3), nullptr);
}

TEST_F(TaskTargetsTest, ProgressCountsTheTimeRemovedBySpeedUpsAsDone) {
  Add<P::maintenance_module>("m", "maintenance");
  auto record = Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 10, kHomeBaseNow + 50);
  record->origin_end_time = kHomeBaseNow + 90;  // 40 s of speed-up
  const auto task = Start(record);
  EXPECT_EQ(task->StartTicks, (kHomeBaseNow - 10) * kTick);
  EXPECT_EQ(task->OriginEndTicks, (kHomeBaseNow + 90) * kTick);
  // Started 10 s ago: 40 s removed + the 10 s passed on the countdown.
  EXPECT_NEAR(static_cast<double>(task->ProgressTicks() - task->StartTicks) / kTick, 50.0, 0.05);
  RunFor(20.0, 0.5);
  EXPECT_NEAR(static_cast<double>(task->ProgressTicks() - task->StartTicks) / kTick, 70.0, 0.6);
  RunFor(40.0, 0.5);  // past the end: never beyond the span
  EXPECT_LE(task->ProgressTicks(), task->OriginEndTicks);
}

TEST_F(TaskTargetsTest, AnEarlyCompletionStandsWhenTheCountdownIsReadAgain) {
  Add<P::shipfactory_1_module>("f1", "shipfactory_1");
  const auto task = Start(Task<P::build_shipTaskNet>("b", "build_ship", "f1", kHomeBaseNow - 10, kHomeBaseNow + 600));
  int ended = 0;
  task->TaskTimer()->ObservableOnEnd().Subscribe([&](const auto&) { ++ended; });
  RunFor(1.0);
  task->SetIsCompleted(true);
  EXPECT_TRUE(task->IsCompleted());  // at once, before the clock moves on
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(task->time_end, Timer::Now());
  const auto end = task->time_end;
  EXPECT_LT(end, Timer::ToEpochFromSeconds(kHomeBaseNow + 600));
  EXPECT_EQ(task->TaskTimer(), nullptr);  // not made again from the record's old end
  EXPECT_EQ(task->time_end, end);
  RunFor(1.0);
  EXPECT_TRUE(task->IsCompleted());
  EXPECT_EQ(TaskTimer::Instance()->Get(TaskTimerKey::ProduceShip_1), nullptr);
}

TEST_F(TaskTargetsTest, ARepairAsksForItsCompletionOnceWhileTheCallIsOnItsWay) {
  Add<P::maintenance_module>("m", "maintenance");
  auto record = Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 100, kHomeBaseNow - 1);
  const auto task = Start(record);
  EXPECT_EQ(calls, (std::vector<std::string>{"ShipRepairComplete rp Delayed"}));
  EXPECT_EQ(TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair), nullptr);  // ended at once
  EXPECT_TRUE(notifications->scheduled.empty());
  Post({record});  // a refresh re-sends the ended task's record
  Post({record});
  EXPECT_EQ(calls.size(), 1u);
  Answer();
  Post({record});
  EXPECT_EQ(calls.size(), 2u);
  // A call dropped without an answer (never queued, or thrown away with the
  // send queue) frees the task for the next record as well.
  answers.clear();
  Post({record});
  EXPECT_EQ(calls.size(), 3u);
  Answer();

  // A store reset forgets the call on its way: its answer may never come.
  Manager::Reset();
  Add<P::maintenance_module>("m", "maintenance");
  Start(record);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TaskTargetsTest, ARunningRepairAsksForItsCompletionASecondAfterItsEnd) {
  Add<P::maintenance_module>("m", "maintenance");
  Start(Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 10, kHomeBaseNow + 20));
  EXPECT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].shortcut, 2000105);
  RunFor(20.5, 0.25);
  EXPECT_TRUE(calls.empty());
  RunFor(1.0, 0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"ShipRepairComplete rp None"}));
}

// A span whose end is not after its start gets the shared null timer, whose
// end streams fire at once: neither a repair nor a research may take that for
// its end and ask the server to complete a task that has not begun.
TEST_F(TaskTargetsTest, AReversedSpanAsksForNoCompletionAndSchedulesNoNotice) {
  ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1}])", false));
  Manager::Common::Technology()->Initialize();
  Add<P::maintenance_module>("m", "maintenance");
  Add<P::laboratory_module>("lab", "laboratory");
  Start(Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow + 100, kHomeBaseNow + 50));
  auto research = Task<P::tech_researchTaskNet>("t", "tech_research", "lab", kHomeBaseNow + 100, kHomeBaseNow + 100);
  research->research_key = 1001;
  Start(research);
  RunFor(3.0, 0.25);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(notifications->scheduled.empty());
  // The research is still the laboratory's running one for the tree.
  EXPECT_TRUE(Manager::Common::Technology()->Researchings.contains(1001));
}

TEST_F(TaskTargetsTest, ResearchNotifiesOnceAndTellsTheTreeWhatIsResearched) {
  ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":1001,"GROUP":10,"GRADE":1,"CATEGORY":1}])", false));
  Manager::Common::Technology()->Initialize();
  Add<P::laboratory_module>("lab", "laboratory");
  auto record = Task<P::tech_researchTaskNet>("t", "tech_research", "lab", kHomeBaseNow - 10, kHomeBaseNow + 100);
  record->research_key = 1001;
  Start(record);
  ASSERT_EQ(notifications->scheduled.size(), 1u);
  EXPECT_EQ(notifications->scheduled[0].shortcut, 2000109);
  ASSERT_EQ(PostedOf<P::UpdateResearch>(), 1);
  EXPECT_TRUE(Manager::Common::Technology()->Researchings.contains(1001));

  auto later = std::make_shared<P::tech_researchTaskNet>(*record);
  later->time_end = kHomeBaseNow + 300;
  Post({later});
  EXPECT_EQ(notifications->scheduled.size(), 1u);  // the speed-up schedules no second one
  EXPECT_NEAR(TaskTimer::Instance()->Get(TaskTimerKey::TechResearch)->RemainSeconds(), 300.0, 0.01);
  ASSERT_EQ(PostedOf<P::UpdateResearch>(), 2);
  EXPECT_EQ(std::dynamic_pointer_cast<P::UpdateResearch>(posted.back())->state, P::UpdateResearch::State::Update);
}

TEST_F(TaskTargetsTest, ClearingATaskCancelsItsCountdownAndAResetLeavesItRunning) {
  Add<P::crafting_module>("c", "crafting");
  Add<P::maintenance_module>("m", "maintenance");
  Start(Task<P::craftingTaskNet>("cr", "crafting", "c", kHomeBaseNow - 10, kHomeBaseNow + 60));
  Start(Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 10, kHomeBaseNow + 60));
  EXPECT_EQ(TaskTimer::Instance()->All().size(), 2u);
  Manager::Task::Unregister("cr");
  EXPECT_EQ(TaskTimer::Instance()->Get(TaskTimerKey::Crafting), nullptr);
  EXPECT_EQ(Manager::Task::Get("cr"), nullptr);

  // A reset forgets the targets, not their countdowns: the registry keeps
  // them until it is released, and the next login's record sets the same one.
  Manager::Reset();
  ASSERT_NE(TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair), nullptr);
  const auto kept = TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair);
  Add<P::maintenance_module>("m", "maintenance");
  auto held = Start(Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 10, kHomeBaseNow + 90));
  EXPECT_EQ(TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair), kept);
  Manager::Reset();
  held.reset();  // a target a screen kept past the reset ends after it
  ASSERT_NE(TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair), nullptr);
  EXPECT_NEAR(TaskTimer::Instance()->Get(TaskTimerKey::ShipRepair)->RemainSeconds(), 90.0, 0.01);
  RunFor(95.0, 0.5);
  EXPECT_TRUE(calls.empty());  // the repair's end watch died with its target
}

TEST_F(TaskTargetsTest, ThePaidSlotsPeriodIsReportedWhenItGrowsAndAnnouncedWhenItEnds) {
  Add<P::radar_module>("r", "radar");
  auto benches = Manager::Task::Workbenchs();
  Benches(Slot("", "", 0, 0), Slot("", "", 1, 0, kHomeBaseNow + 3'600));
  ASSERT_EQ(PostedOf<Zov::Data::Source::PaidWorkbenchActivated>(), 1);
  auto added = [&] {
    for (auto it = posted.rbegin(); it != posted.rend(); ++it) {
      if (auto a = std::dynamic_pointer_cast<Zov::Data::Source::PaidWorkbenchActivated>(*it)) return a->AddedSeconds;
    }
    return int64_t{-1};
  };
  EXPECT_EQ(added(), 3'600);
  EXPECT_EQ(benches->AvailableSlotCount(), 2);
  EXPECT_EQ(benches->EmptySlotCount(), 2);
  EXPECT_TRUE(benches->MU2->IsEmpty());

  Benches(Slot("", "", 0, 0), Slot("", "", 1, 0, kHomeBaseNow + 3'605));  // 5 s more: not worth a notice
  EXPECT_EQ(PostedOf<Zov::Data::Source::PaidWorkbenchActivated>(), 1);
  Benches(Slot("w", "r", 0, kHomeBaseNow + 600), Slot("", "", 1, 0, kHomeBaseNow + 3'605));
  Benches(Slot("w", "r", 0, kHomeBaseNow + 600), Slot("", "", 1, 0, kHomeBaseNow + 3'605 + 86'400));
  ASSERT_EQ(PostedOf<Zov::Data::Source::PaidWorkbenchActivated>(), 2);
  EXPECT_NEAR(static_cast<double>(added()), 86'400.0, 1.0);

  // Four records in: the end of the paid period still reaches the work bench.
  const int before = announced;
  RunFor(3'605.0 + 86'400.0 + 1.0, 5.0);
  EXPECT_EQ(announced - before, 1);
  EXPECT_EQ(benches->AvailableSlotCount(), 1);
  EXPECT_FALSE(benches->MU2->IsEmpty());  // out of its paid period
  EXPECT_TRUE(benches->MU2->IsNeedPaid());

  // Both slots' records carry the period's end: still announced once.
  const auto at = static_cast<int64_t>(Timer::SynchronizedSecond());
  Benches(Slot("", "", 0, 0, at + 600), Slot("", "", 1, 0, at + 600));
  Benches(Slot("", "", 0, 0, at + 600), Slot("", "", 1, 0, at + 600));
  const int second = announced;
  RunFor(600.0 + 1.0, 5.0);
  EXPECT_EQ(announced - second, 1);

  // A store reset leaves none of the work bench's countdowns running.
  Benches(Slot("w", "r", 0, at + 1'800), Slot("", "", 1, 0, at + 1'800));
  ASSERT_NE(TaskTimer::Instance()->Get(TaskTimerKey::WorkBench_1), nullptr);
  ASSERT_NE(TaskTimer::Instance()->Get(TaskTimerKey::PaidWorkBenchSlotRemain), nullptr);
  benches.reset();
  Manager::Reset();
  for (auto key : {TaskTimerKey::WorkBench_1, TaskTimerKey::PaidWorkBenchSlotRemain})
    EXPECT_EQ(TaskTimer::Instance()->Get(key), nullptr) << static_cast<int>(key);
}

TEST_F(TaskTargetsTest, PaidSecondsRoundHalvesToEven) {
  // Half a second into the current second.
  Timer::Sync(Timer::SecondsToTick(kHomeBaseNow) + kTick / 2);
  const struct {
    int64_t paidEnd;
    int64_t seconds;
  } cases[] = {{kHomeBaseNow + 11, 10}, {kHomeBaseNow + 12, 12}, {kHomeBaseNow + 2, 2}, {kHomeBaseNow - 3, -4}};
  for (const auto& c : cases) {
    Benches(Slot("", "", 0, 0), Slot("", "", 1, 0, c.paidEnd));
    EXPECT_EQ(Manager::Task::Workbenchs()->MU2->PaidRemainSeconds(), c.seconds) << c.paidEnd - kHomeBaseNow;
  }
}

// Both slots may work on one module; a look-up by that module finds the free
// slot first, by type too.
TEST_F(TaskTargetsTest, AModuleInBothSlotsIsFoundInTheFreeSlot) {
  Add<P::radar_module>("r", "radar");
  const auto benches = Manager::Task::Workbenchs();
  Benches(Slot("w1", "r", 0, kHomeBaseNow + 400), Slot("w2", "r", 1, kHomeBaseNow + 500, kHomeBaseNow + 3'600));
  ASSERT_EQ(benches->MU2->BindModuleId(), "r");
  EXPECT_EQ(benches->GetSlot("r"), benches->MU1);
  EXPECT_EQ(benches->GetSlot("r", Zov::Data::ETaskType::upgrade), benches->MU1);
  EXPECT_EQ(benches->GetSlot("r", Zov::Data::ETaskType::destroy), nullptr);
  EXPECT_EQ(benches->AvailableSlotCount(), 2);
  EXPECT_EQ(benches->EmptySlotCount(), 0);
}

TEST_F(TaskTargetsTest, AnUpgradeSlotCountsDownAndCompletesOnce) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CONSTRUCTION_FREE_TIME","VALUE":"300"}])", false));
  Add<P::radar_module>("r", "radar");
  Add<P::embassy_module>("e", "embassy");
  const auto benches = Manager::Task::Workbenchs();
  Benches(Slot("w1", "r", 0, kHomeBaseNow + 400), Slot("", "", 1, 0));
  EXPECT_EQ(benches->GetSlot("r"), benches->MU1);
  EXPECT_EQ(benches->GetSlot("r", Zov::Data::ETaskType::upgrade), benches->MU1);
  EXPECT_NEAR(TaskTimer::Instance()->Get(TaskTimerKey::WorkBench_1)->RemainSeconds(), 400.0, 0.01);
  EXPECT_EQ(notifications->scheduled.back().shortcut, 1000101);
  EXPECT_FALSE(benches->MU1->IsFreeTime());
  RunFor(101.0, 0.5);
  EXPECT_TRUE(benches->MU1->IsFreeTime());  // within the free construction time

  // A slot record of a finished upgrade: one completion while it is on its way.
  auto done = std::make_shared<P::workslotTasknet>(Slot("w2", "e", 0, kHomeBaseNow - 1));
  Post({done});
  Post({done});
  EXPECT_EQ(calls, (std::vector<std::string>{"ModuleComplete w2"}));
  Answer();
  // The answer's empty slot ends the slot's countdown; the stand-alone
  // record of an unknown bench changes nothing.
  auto odd = std::make_shared<P::workslotTasknet>(Slot("w3", "r", 7, kHomeBaseNow + 60));
  Post({odd});
  EXPECT_EQ(benches->MU1->TaskId(), "w2");
  Benches(Slot("", "", 0, 0), Slot("", "", 1, 0));
  EXPECT_TRUE(benches->MU1->IsEmpty());
  EXPECT_EQ(TaskTimer::Instance()->Get(TaskTimerKey::WorkBench_1), nullptr);
}

}  // namespace

namespace {

TEST_F(TaskTargetsTest, ACreatedTaskRefreshesTheHelpListOnlyWhileHelpCanBeAsked) {
  bool available = false;
  auto& seams = Zov::Data::StateSeamsOf();
  seams.IsGuildSupportAvailable = [&] { return available; };
  seams.GuildActionSupportList = [this] { calls.push_back("GuildActionSupportList"); };
  auto task = Task<P::craftingTaskNet>("c", "crafting", "", kHomeBaseNow, kHomeBaseNow + 10);
  Post({std::make_shared<P::OnTaskCreateNotify>(task)});
  EXPECT_TRUE(calls.empty());
  available = true;
  Post({std::make_shared<P::OnTaskCreateNotify>(task)});
  EXPECT_EQ(calls, (std::vector<std::string>{"GuildActionSupportList"}));
}

TEST_F(TaskTargetsTest, TaskNoticesNameTheirTaskAndWhyItEnded) {
  using Reason = P::OnTaskDestroyNotify::Reason;
  T::TaskCreateNotify created;
  T::TaskDestroyNotify destroyed;
  EXPECT_EQ(created.taskData(), nullptr);
  EXPECT_EQ(destroyed.taskData(), nullptr);
  EXPECT_EQ(destroyed.reason(), Reason::Completed);

  const auto task = Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow, kHomeBaseNow + 5);
  created.UpdateBy(std::make_shared<P::OnTaskCreateNotify>(task));
  EXPECT_EQ(created.taskData(), task);
  EXPECT_TRUE(destroyed.UpdateBy(std::make_shared<P::OnTaskDestroyNotify>(Reason::Canceled, task)));
  // A notice without a task changes nothing, the last one stands.
  EXPECT_FALSE(destroyed.UpdateBy(std::make_shared<P::OnTaskDestroyNotify>(Reason::Completed, nullptr)));
  EXPECT_EQ(destroyed.taskData(), task);
  EXPECT_EQ(destroyed.reason(), Reason::Canceled);
}

TEST_F(TaskTargetsTest, AMissingRecordIsRefusedAndKeepsWhatWasThere) {
  auto benches = std::make_shared<T::WorkBenchData>();
  auto buffs = std::make_shared<T::StationBuffData>();
  auto bought = std::make_shared<T::UsedShipProduceMaxIncreaseItem>();
  bought->ship_produce_max_increase_buff = 3;
  auto destroyed = std::make_shared<T::TaskDestroyNotify>();
  const struct {
    const char* name;
    std::function<bool()> update;
  } cases[] = {
      {"both benches", [&] { return benches->UpdateBy(std::shared_ptr<P::workbenchnet>()); }},
      {"one bench", [&] { return benches->UpdateBy(std::shared_ptr<P::workslotTasknet>()); }},
      {"a slot", [&] { return benches->MU1->UpdateBy(std::shared_ptr<P::workslotTasknet>()); }},
      {"a station buff", [&] { return buffs->UpdateBy(std::shared_ptr<P::StationBuff>()); }},
      {"account extras", [&] { return bought->UpdateBy(std::shared_ptr<P::AccountExtraInfo>()); }},
      {"item used", [&] { return bought->UpdateBy(std::shared_ptr<P::UsedShipProduceMaxIncreaseItem>()); }},
      {"task gone", [&] { return destroyed->UpdateBy(std::shared_ptr<P::OnTaskDestroyNotify>()); }},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.update()) << c.name;
  EXPECT_EQ(bought->ship_produce_max_increase_buff, 3);
}

// Every task kind schedules its own local notice when its countdown starts:
// the title, the message with the unit's or research's name filled in, and
// the shortcut that a tap on the notice runs.
TEST_F(TaskTargetsTest, EachTaskKindSchedulesItsOwnNotice) {
  std::string texts;
  for (int id : {300358, 300372, 300359, 300373, 300360, 300374, 300361, 300375, 300364, 300378}) {
    const bool named = id == 300372 || id == 300373;
    texts += std::string(texts.empty() ? "" : ",") + R"({"KEY":)" + std::to_string(id) + R"(,"ENG":"t)" +
             std::to_string(id) + (named ? " {0}" : "") + R"("})";
  }
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable("[" + texts + "]", false));
  ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(R"([{"KEY":501,"_NAME":300358}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_lab.LoadTable(R"([{"KEY":1001,"GROUP":10,"GRADE":1,"_NAME":300359}])", false));
  Add<P::shipfactory_2_module>("f2", "shipfactory_2");
  Add<P::maintenance_module>("m", "maintenance");
  Add<P::manufacture_module>("mf", "manufacture");
  Add<P::crafting_module>("c", "crafting");
  Add<P::laboratory_module>("lab", "laboratory");

  auto build = Task<P::build_shipTaskNet>("b", "build_ship", "f2", kHomeBaseNow - 10, kHomeBaseNow + 100);
  build->unit_key = 501;
  auto research = Task<P::tech_researchTaskNet>("t", "tech_research", "lab", kHomeBaseNow - 10, kHomeBaseNow + 100);
  research->research_key = 1001;
  Start(build);
  Start(Task<P::repair_shipTaskNet>("rp", "repair_ship", "m", kHomeBaseNow - 10, kHomeBaseNow + 100));
  Start(Task<P::manufactureTaskNet>("mt", "manufacture", "mf", kHomeBaseNow - 10, kHomeBaseNow + 100));
  Start(Task<P::craftingTaskNet>("cr", "crafting", "c", kHomeBaseNow - 10, kHomeBaseNow + 100));
  Start(research);
  struct Expected {
    std::string title;
    std::string message;
    int shortcut;
  };
  const std::vector<Expected> expected = {
      {"t300358", "t300372 t300358", static_cast<int>(Zov::Data::EModuleType::shipfactory_2) + 2000092},
      {"t300364", "t300378", 2000105},
      {"t300361", "t300375", 2000110},
      {"t300360", "t300374", 2000106},
      // A research is named with its grade, as the research screens name it.
      {"t300359", "t300373 Lv.1 t300359", 2000109},
  };
  ASSERT_EQ(notifications->scheduled.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(notifications->scheduled[i].title, expected[i].title);
    EXPECT_EQ(notifications->scheduled[i].message, expected[i].message);
    EXPECT_EQ(notifications->scheduled[i].shortcut, expected[i].shortcut);
    EXPECT_EQ(notifications->scheduled[i].seconds, 100);
  }
  // A ship upgrade is told the same way as a build, at the factory it runs in.
  Manager::Task::Unregister("b");
  auto upgrade = Task<P::upgrade_shipTaskNet>("u", "upgrade_ship", "f2", kHomeBaseNow - 10, kHomeBaseNow + 40);
  upgrade->unit_key = 501;
  Start(upgrade);
  ASSERT_EQ(notifications->scheduled.size(), expected.size() + 1);
  EXPECT_EQ(notifications->scheduled.back().message, "t300372 t300358");
  EXPECT_EQ(notifications->scheduled.back().shortcut, expected[0].shortcut);
  Zov::Table::Manager::str_table.dicData.Clear();
}

// A ship build's middle stage ends on its own clock and asks the home base to
// show the module again a tenth of a second later; a later record replaces the
// watch with its own stage.
TEST_F(TaskTargetsTest, TheMiddleStageOfAShipBuildRefreshesItsFactoryAfterItsEnd) {
  std::vector<std::string> refreshed;
  Zov::Data::StateSeamsOf().RefreshLobbyModule = [&refreshed](const std::shared_ptr<T::ModuleData>& module) {
    refreshed.push_back(module ? module->ModuleId() : "none");
  };
  Add<P::shipfactory_1_module>("f1", "shipfactory_1");
  auto build = Task<P::build_shipTaskNet>("b", "build_ship", "f1", kHomeBaseNow - 10, kHomeBaseNow + 100);
  build->mid_start_time = kHomeBaseNow - 10;
  build->mid_end_time = kHomeBaseNow + 30;
  const auto task = std::dynamic_pointer_cast<T::build_shipTask>(Start(build));
  ASSERT_NE(task, nullptr);
  EXPECT_FALSE(task->IsMiddleComplete());
  RunFor(29.9, 0.05);
  EXPECT_TRUE(refreshed.empty());
  RunFor(0.4, 0.05);
  EXPECT_EQ(refreshed, (std::vector<std::string>{"f1"}));
  EXPECT_TRUE(task->IsMiddleComplete());

  auto longer = Task<P::build_shipTaskNet>("b", "build_ship", "f1", kHomeBaseNow - 10, kHomeBaseNow + 100);
  longer->mid_start_time = kHomeBaseNow + 40;
  longer->mid_end_time = kHomeBaseNow + 60;
  Post({longer});
  RunFor(10.0, 0.05);
  EXPECT_EQ(refreshed.size(), 1u);
  RunFor(20.4, 0.05);
  EXPECT_EQ(refreshed.size(), 2u);
}

TEST_F(TaskTargetsTest, ASecondSlotWithoutItsTypeLeavesTheFreeQueuesCountdownAlone) {
  Add<P::radar_module>("r", "radar");
  const auto benches = Manager::Task::Workbenchs();
  // The paid slot's record leaves its type out: it reads as 0.
  Benches(Slot("w1", "r", 0, kHomeBaseNow + 400), Slot("", "", 0, 0));
  ASSERT_NE(TaskTimer::Instance()->Get(TaskTimerKey::WorkBench_1), nullptr) << "the free queue still counts down";
  EXPECT_NEAR(TaskTimer::Instance()->Get(TaskTimerKey::WorkBench_1)->RemainSeconds(), 400.0, 0.01);
  EXPECT_EQ(benches->MU1->TaskId(), "w1");
  EXPECT_TRUE(benches->MU2->IsNeedPaid()) << "the second place is the paid queue";
  EXPECT_EQ(benches->MU2->SlotIndex, 1);
}

}  // namespace

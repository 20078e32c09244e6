// The ordered popup queue: sort order from "popup_sort", one process at a
// time at the end of a frame, readiness and removal, conditions, duplicates,
// creation by name, and processes that fail or end twice.
#include "data/store/local/ordered_toast.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/store/local/data_local.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace OT = Zov::Data::Local::OrderedToast;
using OT::OrderedToast;

// Start log shared by the probes of one test. Excute appends to it, so its order is the order in
// which the queue started the processes, whatever the order of the AddProcess calls.
struct Journal {
  std::vector<std::string> started;
};

// A process whose answers to the queue are public fields, so a test can flip them while it waits.
// With the defaults it starts when asked, stays current until someone calls EndProcess, and
// refuses removal.
class Probe : public OT::OrderedToastProcessFrame {
 public:
  // The address passed to the base is that of a by-value parameter, so it is valid only while this
  // constructor runs.
  Probe(std::string name, int32_t id, Journal& journal) : OrderedToastProcessFrame(std::move(name), &id), journal_(journal) {}
  bool IsExcutable() override { return executable; }
  // The name is logged before the throw, so a failed start still shows in the journal. With
  // endAtOnce the end arrives from inside the start, before the queue's own call has returned.
  void Excute() override {
    journal_.started.push_back(TypeName());
    if (throwOnStart) throw std::runtime_error("no popup");
    if (endAtOnce) EndProcess();
  }
  // Records the class name the queue passed in. The text "null" stands for a null pointer, while
  // an untouched, empty lastCurrent shows that the process was not asked.
  bool IsRemovable(const std::string* current) override {
    lastCurrent = current ? *current : "null";
    return removable;
  }
  bool executable = true;
  bool endAtOnce = false;
  bool throwOnStart = false;
  bool removable = false;
  std::string lastCurrent;

 private:
  // Not owned: Excute writes through it, so the fixture's journal has to be alive whenever a probe
  // can still be started.
  Journal& journal_;
};

// Passes a null id pointer where Probe passes a real one, to reach the path for a process class
// without a sort attribute.
class NoAttribute : public OT::OrderedToastProcessFrame {
 public:
  NoAttribute() : OrderedToastProcessFrame("NoAttribute", nullptr) {}
  bool IsExcutable() override { return true; }
  void Excute() override {}
};

class OrderedToastTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The SORT values run in a different order from the keys: ids 1, 2, 3 sort as 2 (10), 3 (20),
    // 1 (30). A queue that sorted by id, or kept insertion order, would therefore fail the order
    // checks.
    ASSERT_TRUE(Zov::Table::Manager::popup_sort.LoadTable(
        R"([{"KEY":1,"SORT":30},{"KEY":2,"SORT":10},{"KEY":3,"SORT":20}])", false));
    Zov::Data::Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    // The driver must be open before the load end is sent. One opened afterwards starts nothing
    // until the next load end, as NothingStartsBeforeTheGameModeHasLoaded shows.
    driver.Open();
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  }
  void TearDown() override {
    // One test closes this driver itself, so this can be a second Close and has to be harmless
    // then.
    driver.Close();
    LoopFixture::TearDown();
  }
  // The name is what the journal and the duplicate check see; the id selects the "popup_sort" row.
  // In names such as "B10" the digits repeat the SORT value, so expected orders can be read
  // directly.
  std::shared_ptr<Probe> Make(const std::string& name, int32_t id) { return std::make_shared<Probe>(name, id, journal); }
  // The current process ends and the driver's next step runs.
  void EndCurrent() {
    // Needs a running process, since the result of CurrentProcess is not checked for null. Ending
    // alone starts nothing; the next process starts in the frame step that follows.
    OrderedToast::GetTarget()->CurrentProcess()->EndProcess();
    StepFrame();
  }

  Journal journal;
  OT::OrderedToastDriver driver;
};

// Ids 1, 2 and 3 have rows and must run as 10, 20, 30. Ids 99 and 0 have none and share
// kLastOrder, so they follow.
TEST_F(OrderedToastTest, ProcessesAddedInOneFrameRunBySortValueAndOneWithoutARowRunsLast) {
  OrderedToast::AddProcess(Make("A30", 1), true);
  OrderedToast::AddProcess(Make("NoRow", 99), true);
  OrderedToast::AddProcess(Make("B10", 2), true);
  OrderedToast::AddProcess(Make("Zero", 0), true);
  OrderedToast::AddProcess(Make("C20", 3), true);
  EXPECT_TRUE(journal.started.empty()) << "nothing starts before the end of the frame";
  StepFrame();
  EXPECT_EQ(journal.started, std::vector<std::string>{"B10"});
  StepFrame();
  EXPECT_EQ(journal.started.size(), 1u) << "one at a time";
  // Five were queued and one is running, so four ends bring the journal to five entries; the fifth
  // process is still current afterwards.
  for (int i = 0; i < 4; ++i) EndCurrent();
  ASSERT_EQ(journal.started.size(), 5u);
  // Only the first three are compared: the two processes without a row have equal order values,
  // and the test leaves their order between themselves open.
  EXPECT_EQ(std::vector<std::string>(journal.started.begin(), journal.started.begin() + 3),
            (std::vector<std::string>{"B10", "C20", "A30"}));
  EXPECT_EQ(Make("x", 99)->Order(), OT::OrderedToastProcessFrame::kLastOrder);
  EXPECT_EQ(Make("x", 0)->Order(), OT::OrderedToastProcessFrame::kLastOrder);
}

// A30 is alone at the end of the first frame and starts despite its high sort value. B10, arriving
// later with a lower value, does not interrupt it; sorting decides only among those still waiting,
// hence B10 before C20.
TEST_F(OrderedToastTest, AddedInSeparateFramesTheFirstStartsAtOnce) {
  OrderedToast::AddProcess(Make("A30", 1), true);
  StepFrame();
  OrderedToast::AddProcess(Make("C20", 3), true);
  OrderedToast::AddProcess(Make("B10", 2), true);
  StepFrame();
  EndCurrent();
  EndCurrent();
  EXPECT_EQ(journal.started, (std::vector<std::string>{"A30", "B10", "C20"}));
}

// B10 sorts ahead of A30 but is not ready, so the queue passes over it without moving it: A30 runs
// while B10 stays at the front of the waiting list.
TEST_F(OrderedToastTest, ANotReadyProcessKeepsItsPlaceAndIsTriedOnTheNextChange) {
  auto first = Make("B10", 2);
  first->executable = false;
  OrderedToast::AddProcess(first, true);
  OrderedToast::AddProcess(Make("A30", 1), true);
  StepFrame();
  EXPECT_EQ(journal.started, std::vector<std::string>{"A30"});
  EXPECT_EQ(OrderedToast::GetTarget()->Processes().front(), first);
  // Setting the field tells the queue nothing. The end of A30 is the change that makes it ask B10
  // again.
  first->executable = true;
  EndCurrent();
  EXPECT_EQ(journal.started, (std::vector<std::string>{"A30", "B10"}));
}

TEST_F(OrderedToastTest, RemovalAsksEveryWaitingProcessWithTheCurrentClass) {
  auto running = Make("Running", 2);
  auto dropped = Make("Dropped", 1);
  dropped->removable = true;
  // Not being ready rules out a start, so an empty waiting list at the end can only mean that the
  // process was removed.
  dropped->executable = false;
  OrderedToast::AddProcess(running, true);
  OrderedToast::AddProcess(dropped, true);
  // One step covers both parts: Running (10) starts, and the waiting process is then asked with
  // that name as the current class.
  StepFrame();
  EXPECT_EQ(dropped->lastCurrent, "Running");
  EXPECT_TRUE(OrderedToast::GetTarget()->Processes().empty());
}

// The last argument of AddProcess allows overlap. Without it, a process is refused if one of the
// same class is already waiting.
TEST_F(OrderedToastTest, ADuplicateWaitingClassIsDroppedUnlessOverlapIsAllowed) {
  int changes = 0;
  auto cb = Zov::Data::MakeCallback<Zov::Data::Local::ITargetData<>>(
      [&changes](const Zov::Data::Local::ITargetDataPtr&) { ++changes; });
  Zov::Data::Local::Manager::AddOnChangeTargetDataCallback<OT::Target::TargetOrderedToast>(cb);
  OrderedToast::AddProcess(Make("Same", 1), false);
  OrderedToast::AddProcess(Make("Same", 1), false);
  // A single change for two adds: the refused duplicate is dropped without notifying the
  // listeners.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(OrderedToast::GetTarget()->Processes().size(), 1u);
  StepFrame();  // "Same" runs now and no longer waits
  // Accepted although overlap is off, because the running "Same" does not count as a waiting one.
  OrderedToast::AddProcess(Make("Same", 1), false);
  EXPECT_EQ(OrderedToast::GetTarget()->Processes().size(), 1u);
  // One "Same" is waiting now, so only the overlap flag lets this one in beside it.
  OrderedToast::AddProcess(Make("Same", 1), true);
  EXPECT_EQ(OrderedToast::GetTarget()->Processes().size(), 2u);
}

// Conditions are counted, not switched. Two raises and one lower leave a count of one, which still
// holds the queue; the second lower brings it to zero and A30 may start.
TEST_F(OrderedToastTest, ARaisedConditionHoldsEveryStartUntilLoweredAsOftenAsRaised) {
  using OT::OrderedToastProcessConditionType;
  OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, true);
  OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, true);
  OrderedToast::AddProcess(Make("A30", 1), true);
  StepFrame();
  OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, false);
  StepFrame();
  EXPECT_TRUE(journal.started.empty());
  EXPECT_TRUE(OrderedToast::GetTarget()->IsExistProcessCondition());
  OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType::ExcuteShortCutSelectModule, false);
  StepFrame();
  EXPECT_EQ(journal.started, std::vector<std::string>{"A30"});
}

// The sort values give Bad (10), Once (20), Third (30). Bad throws in its start and Once ends
// inside its own, and neither may stay current, or Third would not get its turn.
TEST_F(OrderedToastTest, AProcessThatThrowsOrEndsTwiceNeverStallsOrCutsShortTheNext) {
  ZovTest::LogCapture log;
  auto bad = Make("Bad", 2);
  bad->throwOnStart = true;
  auto once = Make("Once", 3);
  once->endAtOnce = true;
  auto third = Make("Third", 1);
  OrderedToast::AddProcess(bad, true);
  OrderedToast::AddProcess(once, true);
  OrderedToast::AddProcess(third, true);
  StepFrame();
  StepFrame();
  StepFrame();
  EXPECT_EQ(journal.started, (std::vector<std::string>{"Bad", "Once", "Third"}));
  EXPECT_TRUE(log.Contains("Bad failed to start: no popup"));
  // EndProcess on a process ends only that process. Both calls come while Third is current and
  // must leave it running, unlike the queue-wide end below.
  once->EndProcess();  // late second end
  bad->EndProcess();
  EXPECT_EQ(OrderedToast::GetTarget()->CurrentProcess(), third);
  // The queue-wide end still ends whatever is current.
  OrderedToast::EndProcess();
  EXPECT_EQ(OrderedToast::GetTarget()->CurrentProcess(), nullptr);
  OrderedToast::EndProcess();  // nothing current: only a change
}

TEST_F(OrderedToastTest, NothingStartsBeforeTheGameModeHasLoaded) {
  OT::OrderedToastDriver waiting;
  // The fixture's driver has already seen a load end and would start the process itself, so it is
  // closed to leave only the fresh one.
  driver.Close();
  waiting.Open();
  OrderedToast::AddProcess(Make("A30", 1), true);
  StepFrame();
  EXPECT_TRUE(journal.started.empty());
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
  StepFrame();
  EXPECT_EQ(journal.started, std::vector<std::string>{"A30"});
  waiting.Close();
}

TEST_F(OrderedToastTest, EveryLaterLoadEndTriesTheWaitingProcessAgain) {
  // Ready only in the next game mode: no queue change comes to start it.
  auto later = Make("B10", 2);
  later->executable = false;
  OrderedToast::AddProcess(later, true);
  StepFrame();
  EXPECT_TRUE(journal.started.empty());
  later->executable = true;
  // The first load end starts the process. The second finds it already running and must not start
  // it again, so the journal keeps one entry.
  for (int load = 0; load < 2; ++load) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
    StepFrame();
  }
  EXPECT_EQ(journal.started, std::vector<std::string>{"B10"}) << "started once, by the load end";
}

TEST_F(OrderedToastTest, CreationByNameAndTheMissingAttribute) {
  ZovTest::LogCapture log;
  OrderedToast::RegisterProcess("Test.Probe", [this] { return Make("Test.Probe", 1); });
  auto made = OrderedToast::CreateProcess("Test.Probe");
  ASSERT_NE(made, nullptr);
  // Id 1 has SORT 30 in the fixture's table, so the order is looked up for processes made by name
  // too.
  EXPECT_EQ(made->Order(), 30);
  EXPECT_EQ(OrderedToast::CreateProcess(""), nullptr);
  // An unregistered name gives null and a log line with the full class path, not an exception.
  EXPECT_EQ(OrderedToast::CreateProcess("AlarmToast.ShowAlarmToast0"), nullptr);
  EXPECT_TRUE(log.Contains("no class Zov.Data.Local.OrderedToast.Process.AlarmToast.ShowAlarmToast0"));
  NoAttribute none;
  // A missing attribute is not fatal: the process gets the same last place as one without a table
  // row, plus a log line.
  EXPECT_EQ(none.Order(), OT::OrderedToastProcessFrame::kLastOrder);
  EXPECT_TRUE(log.Contains("OrderedToastTypeAttribute is missing: Zov.Data.Local.OrderedToast.Process.NoAttribute"));
}

}  // namespace

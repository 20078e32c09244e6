// The event structures: their state through the shared event countdowns,
// the reward point codes, the rebels' location and rounds, the signal's
// report item and price timer, and the reward lists built once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/state/progress/event_structures.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using State = T::EveneCenter::State;
using TableMgr = Zov::Table::Manager;
using Vantel::Utility::Timer;

// Record times are offsets in seconds from this moment, to which the fixture sets the clock. Each
// test fills a structure through UpdateBy and then checks the values it derives from the record,
// the tables and the shared countdowns. The state comes from the countdown registries keyed by
// event code, not from the times in the record, so a structure can change state without a new
// record.
constexpr int64_t kNow = 2'000'000'000;

class EventStructuresTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
  }
  // Tables and countdowns are shared between tests. Codes 108 and 109 are used by more than one
  // test here, so a countdown left running could change the state a later one reads.
  void TearDown() override {
    TableMgr::event_reward_ui.dicData.Clear();
    TableMgr::event_mission_stage.dicData.Clear();
    TableMgr::item_base.dicData.Clear();
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }
  // Works for any record type that has an event code and the two times; the caller adds the fields
  // special to its type.
  template <class R>
  static std::shared_ptr<R> Record(int32_t code, int64_t start, int64_t end) {
    auto record = std::make_shared<R>();
    record->event_code = code;
    record->start_time = start;
    record->end_time = end;
    return record;
  }
};

// A coming countdown gives Soon, a running one gives Ing, and no countdown gives End. The journey
// structure sets these itself from the record's times.
TEST_F(EventStructuresTest, TheStateFollowsTheSharedCountdowns) {
  T::EventStructureForJourneyWarData coming, running, ended;
  coming.UpdateBy(Record<P::EventStructureForJourneyWar>(108, kNow + 10, kNow + 20));
  EXPECT_EQ(coming.State(), State::Soon);
  running.UpdateBy(Record<P::EventStructureForJourneyWar>(109, kNow - 10, kNow + 20));
  EXPECT_EQ(running.State(), State::Ing);
  ended.UpdateBy(Record<P::EventStructureForJourneyWar>(110, kNow - 20, kNow - 10));
  EXPECT_EQ(ended.State(), State::End);
  EXPECT_EQ(Zov::EventTimer::Instance()->Get(110), nullptr) << "an ended event sets no countdown";
  // The start at 10 s has passed, although by its times the event is now running. The structure
  // does not turn the ended countdown into a running one, so it reads End until somebody sets that
  // countdown.
  RunFor(10.5);
  EXPECT_EQ(coming.State(), State::End) << "the coming countdown ended; the lobby gives the running one";

  // The sector structure sets no countdown of its own: it reads what the
  // event centre's countdowns say.
  T::EventStructureForSectorData sector;
  sector.UpdateBy(Record<P::EventStructureForSector>(111, kNow - 10, kNow + 20));
  EXPECT_EQ(sector.State(), State::End);
  // Setting the countdown under the same code is enough: the sector is not updated, yet its state
  // changes.
  Zov::EventTimer::Instance()->AddOrSetWithSeconds(111, kNow - 10, kNow + 20);
  EXPECT_EQ(sector.State(), State::Ing);
}

// A negative index would read before the code list: it gives 0, as an
// index past the end does.
TEST_F(EventStructuresTest, RewardPointCodesComeFromTheFixedListsByIndex) {
  // The index is a position in a fixed list whose entry 0 is 0. Index 3, for example, gives 109
  // for the sector and 104 for the journey; 6 is one past the last entry.
  struct Case {
    int32_t index, sector, journey;
  };
  const std::vector<Case> cases = {{0, 0, 0}, {1, 107, 102}, {3, 109, 104}, {5, 111, 106},
                                   {6, 0, 0}, {-1, 0, 0},    {-7, 0, 0}};
  ASSERT_TRUE(TableMgr::event_mission_stage.LoadTable(R"([{"KEY":3,"MISSION_GROUP":77}])", false));
  for (const auto& c : cases) {
    T::EventStructureForSectorData sector;
    auto s = Record<P::EventStructureForSector>(109, kNow, kNow + 1);
    s->rotate = c.index;
    sector.UpdateBy(s);
    EXPECT_EQ(sector.reward_point_code, c.sector) << c.index;
    T::EventStructureForJourneyWarData journey;
    auto j = Record<P::EventStructureForJourneyWar>(108, kNow, kNow + 1);
    // For the journey this number serves twice: as the index into the code list and as the key of
    // the mission stage row. Only key 3 has a row, so the group is 77 there and 0 for the others.
    j->mission_group_key = c.index;
    journey.UpdateBy(j);
    EXPECT_EQ(journey.reward_point_code, c.journey) << c.index;
    EXPECT_EQ(journey.mission_group, c.index == 3 ? 77 : 0) << c.index;
  }
}

// The first record has the rebels out, and location and count are taken over. The second leaves
// the state at its default, which reads as Ready.
TEST_F(EventStructuresTest, RebelsOutMoveTheMapAndRebelsHomeKeepTheRounds) {
  T::EventStructureForRebelStrikesBackData rebels;
  auto started = Record<P::EventStructureForRebelStrikesBack>(112, kNow - 1, kNow + 100);
  started->rebels_event_state = 1;
  started->rebels_event = std::make_shared<P::RebelEventData>();
  started->rebels_event->next_time = kNow + 50;
  started->rebels_event->rebels_location = {12, 34};
  started->rebels_event->rebels_count = 3;
  started->rebels_event->now_round = 2;
  started->rebels_event->last_round = 5;
  started->rebels_event->lose_count = 1;
  rebels.UpdateBy(started);
  EXPECT_EQ(rebels.rebel_location, (std::vector<int32_t>{12, 34}));
  EXPECT_EQ(rebels.rebel_count, 3);

  auto ready = Record<P::EventStructureForRebelStrikesBack>(112, kNow - 1, kNow + 100);
  // The same event data, with its location, time and count, is used again. The zeros below must
  // therefore come from the state, while the rounds 2 and 5 and the lose count 1 are still taken
  // from the data.
  ready->rebels_event = started->rebels_event;
  rebels.UpdateBy(ready);
  EXPECT_EQ(rebels.state, T::EventStructureForRebelStrikesBackData::RebelsState::Ready);
  EXPECT_EQ(rebels.rebel_location, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(rebels.rebel_next_time, 0);
  EXPECT_EQ(rebels.rebel_count, 0);
  EXPECT_EQ(std::vector<int32_t>({rebels.now_round, rebels.last_round, rebels.lose_count}),
            std::vector<int32_t>({2, 5, 1}));
}

TEST_F(EventStructuresTest, TheSignalNamesItsReportItemAndTimesThePriceChange) {
  ASSERT_TRUE(TableMgr::item_base.LoadTable(R"([{"KEY":4001}])", false));
  // Answers 6 for 4001 and 0 for other ids, so the count below is right only if the id text was
  // turned into the right number.
  Zov::Data::StateSeamsOf().ItemCount = [](int64_t id) { return id == 4001 ? 6 : 0; };
  T::EventStructureForUnidentifiedSignalData signal;
  auto record = Record<P::EventStructureForUnidentifiedSignal>(118, kNow - 1, kNow + 100);
  record->submit_item_id = "4001";
  record->next_refresh_time = kNow + 2;
  record->reward_index = {3};
  signal.UpdateBy(record);
  EXPECT_EQ(signal.ReportItemId, 4001);
  EXPECT_EQ(signal.CurrentReportItemCount(), 6);
  EXPECT_TRUE(signal.IsReceiveReward(3));
  EXPECT_FALSE(signal.IsReceiveReward(4));
  ASSERT_NE(signal.RefreshPriceTimer, nullptr);
  // Keeps hold of this timer, so the subscription and the wait below concern the one made by the
  // first record.
  const auto first = signal.RefreshPriceTimer;
  bool ended = false;
  first->ObservableOnEnd().Subscribe([&ended](const auto&) { ended = true; });
  RunFor(2.1);
  EXPECT_TRUE(ended);

  // Text that is only partly a number gives 0, not the leading 4. With no item to look up, the
  // name is empty as well.
  record->submit_item_id = "4x";
  record->next_refresh_time = kNow - 5;
  signal.UpdateBy(record);
  EXPECT_EQ(signal.ReportItemId, 0);
  EXPECT_EQ(signal.ReportItemName, "");
  EXPECT_EQ(signal.RefreshPriceTimer, nullptr) << "a refresh time in the past starts no timer";
}

// Rows are chosen by event code and ordered by KEY, not by their place in the table: keys 2 and 9
// give {20, 90}, and key 5 belongs to another event.
TEST_F(EventStructuresTest, RewardListsAreBuiltOnceByKeyAndStoreRecordsAreCopied) {
  ASSERT_TRUE(TableMgr::event_reward_ui.LoadTable(
      R"([{"KEY":9,"EVENT_CODE":106,"ITEM":90},{"KEY":2,"EVENT_CODE":106,"ITEM":20},{"KEY":5,"EVENT_CODE":105,"ITEM":50}])",
      false));
  T::EventStructureForNocturnFestaData festa;
  EXPECT_EQ(festa.RewardList(), (std::vector<int32_t>{20, 90}));
  // Code 105 has a row of its own with item 50, but the list was already built. The code passed in
  // matters only when it is built, so one object serves one event.
  EXPECT_EQ(festa.GetRewardList(105), (std::vector<int32_t>{20, 90})) << "the first list is kept";
  T::EventStructureForSunkData sunk;
  EXPECT_TRUE(sunk.RewardList().empty());
  // A matching row for this structure now exists, but the first call has already fixed the result.
  // The table must be loaded before the list is first read.
  ASSERT_TRUE(TableMgr::event_reward_ui.LoadTable(R"([{"KEY":1,"EVENT_CODE":107,"ITEM":10}])", false));
  EXPECT_TRUE(sunk.RewardList().empty()) << "an empty list is kept too";

  T::EventStructureForNocturnFestaStore store;
  auto festaRecord = Record<P::EventStructureNocturnFestaStore>(106, kNow - 1, kNow + 9);
  // Purchases are kept by their text id; an id without an entry counts as 0 bought.
  festaRecord->buy_record = {{"11", 2}};
  festaRecord->can_participate = 1;
  store.UpdateBy(festaRecord);
  EXPECT_EQ(store.GetBuyRecord("11"), 2);
  EXPECT_EQ(store.GetBuyRecord("12"), 0);
  EXPECT_TRUE(store.can_participate);

  T::EventStructureForPersonalData personal;
  auto personalRecord = Record<P::EventStructureForPersonal>(101, kNow, kNow + 1);
  // 2^32 + 7 is 4294967303. The record's field is 64 bits wide and the target keeps 32, so the
  // upper part is lost and 7 remains.
  personalRecord->point = (int64_t{1} << 32) + 7;
  personal.UpdateBy(personalRecord);
  EXPECT_EQ(personal.Point, 7) << "the low 32 bits";
}

}  // namespace

// The event centre: states at their boundaries, the list view of a coming
// event, the two countdown registries and the lobby request one second after
// a countdown ends (none after a cancel), lobby merges and the queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "data/records/web_envelope.h"
#include "data/state/progress/common_targets.h"
#include "data/state/progress/event_center.h"
#include "data/state/state_seams.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using State = T::EveneCenter::State;
using TableMgr = Zov::Table::Manager;
using Vantel::Utility::Timer;

// Event times in these tests are offsets in seconds from this moment, to which SetUp sets the
// clock. A test passes a lobby to UpdateBy, moves time with Timer::Sync or RunFor, and then asks
// the centre or its events. Countdowns live in two shared registries keyed by event code, one for
// running events and one for coming ones. When a countdown ends, the centre asks for a new lobby
// through a seam that the fixture replaces with a counter.
constexpr int64_t kNow = 2'000'000'000;

class EventCenterTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
    // Event 7 has page bits 1 and 2 and a notice time of 3600 s, event 8 has bit 1 only, and event
    // 9 has bit 2 and a detail page. Codes such as 55 and 99 have no row, and the tests rely on
    // that.
    ASSERT_TRUE(TableMgr::event_base.LoadTable(
        R"([{"KEY":7,"PAGE_BIT":3,"VIEW_NOTICE":3600,"SUB_KEY":2,"TIME":9,"TIME_SUB1":4,"TIME_SUB2":5},
            {"KEY":8,"PAGE_BIT":1},{"KEY":9,"PAGE_BIT":2,"DETAIL_PAGE":1}])",
        false));
    Zov::Data::StateSeamsOf().SendEventLobbyGet = [this] { ++lobbyCalls; };
  }
  void TearDown() override {
    TableMgr::event_base.dicData.Clear();
    TableMgr::str_table.dicData.Clear();
    TableMgr::game_config.dicData.Clear();
    // One test installs a function here that refers to its own local variable, so it must not
    // outlive that test.
    Zov::Data::StateSeamsOf().CurrentEventAlarm = nullptr;
    // The countdown registries are shared as well; a countdown left behind would still be found
    // under the same code in the next test.
    Zov::TimerInstance::ReleaseAll();
    LoopFixture::TearDown();
  }

  // Fields other than the code and the two times keep their defaults, so a test sets only what it
  // is about.
  static P::BaseEventStructure Event(int32_t code, int64_t start, int64_t end) {
    P::BaseEventStructure record;
    record.event_code = code;
    record.start_time = start;
    record.end_time = end;
    return record;
  }
  static std::shared_ptr<P::EveneLobby> Lobby(std::vector<P::BaseEventStructure> events) {
    auto lobby = std::make_shared<P::EveneLobby>();
    for (auto& e : events) lobby->push_back(std::move(e));
    return lobby;
  }
  // Reduces events to their codes in the order returned, so that the comparisons check the order
  // as well as the content.
  static std::vector<int32_t> Codes(const std::vector<T::EveneCenter::InformationPtr>& events) {
    std::vector<int32_t> codes;
    for (const auto& e : events) codes.push_back(e->EventCode);
    return codes;
  }

  int lobbyCalls = 0;
};

// Both ends of the event belong to its running time. LeftTime counts to the start while the event
// is coming and to the end while it runs, and is 0 afterwards: at +99 it is 1, at +100 it is 100.
TEST_F(EventCenterTest, StartAndEndAreRunningAndTheSecondsAroundThemAreNot) {
  T::EveneCenter center;
  center.UpdateBy(Lobby({Event(7, kNow + 100, kNow + 200)}));
  const auto event = center.GetEvent(7);
  ASSERT_NE(event, nullptr);
  struct Case {
    int64_t now;
    State state;
    double left;
  };
  const std::vector<Case> cases = {{kNow + 99, State::Soon, 1},
                                   {kNow + 100, State::Ing, 100},
                                   {kNow + 200, State::Ing, 0},
                                   {kNow + 201, State::End, 0}};
  for (const auto& c : cases) {
    // Only the clock moves here; the loop does not run and no new lobby arrives. The state and the
    // time left must therefore be worked out from the current time on each call.
    Timer::Sync(Timer::SecondsToTick(c.now));
    EXPECT_EQ(event->State(), c.state) << c.now - kNow;
    EXPECT_EQ(center.GetState(7), c.state) << c.now - kNow;
    EXPECT_DOUBLE_EQ(event->LeftTime(), c.left) << c.now - kNow;
  }
  // An unknown code counts as ended and has no page bits, so it matches a view of 0 but not 1.
  // Event 7 carries bits 1 and 2, so it matches 3 and not 4.
  EXPECT_EQ(center.GetState(99), State::End);
  EXPECT_TRUE(center.IsView(99, 0));
  EXPECT_FALSE(center.IsView(99, 1));
  EXPECT_TRUE(center.IsView(7, 3));
  EXPECT_FALSE(center.IsView(7, 4));
  // These come from the table row, not the server record: TIME_SUB1 and TIME_SUB2 form the pair,
  // TIME is the running time and SUB_KEY the type.
  EXPECT_EQ(event->Time, (std::array<int64_t, 2>{4, 5}));
  EXPECT_EQ(event->RunningTime, 9);
  EXPECT_EQ(event->EventType, 2);
}

// Event 7 starts in 3601 s with a notice time of 3600 s, so it is one second too early to be
// listed. Two seconds later 3599 s remain and it appears.
TEST_F(EventCenterTest, AComingEventIsListedOnlyWithinItsNoticeTimeAndOpensByItsRow) {
  T::EveneCenter center;
  center.UpdateBy(Lobby({Event(7, kNow + 3601, kNow + 9000), Event(8, kNow + 99999, kNow + 100000),
                         Event(9, kNow + 3601, kNow + 9000)}));
  const auto soon = center.GetEvent(7);
  EXPECT_FALSE(soon->IsEventCenterListView()) << "3601 s before the start";
  Timer::Sync(Timer::SecondsToTick(kNow + 2));
  EXPECT_TRUE(soon->IsEventCenterListView()) << "within the last hour";
  EXPECT_TRUE(center.GetEvent(8)->IsEventCenterListView()) << "a notice time of 0 lists it from its announcement";
  EXPECT_FALSE(soon->IsOpenContent());
  EXPECT_TRUE(center.GetEvent(9)->IsOpenContent()) << "its page opens before the start";
  // Bit 1 is set in the rows of 7 (1 + 2) and 8, but not in that of 9. View 2 below picks 7 and 9
  // in the same way.
  EXPECT_EQ(Codes(center.GetEventsByView(1)), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Codes(center.GetEventsByViewAndState(2, State::Soon)), (std::vector<int32_t>{7, 9}));
  EXPECT_TRUE(center.GetEventsByState(static_cast<int32_t>(State::Ing)).empty());
  // States are flags, so one query can ask for several. All three events are still coming, which
  // is why the running state alone finds nothing.
  EXPECT_EQ(Codes(center.GetEventsByState(State::Ing | State::Soon)), (std::vector<int32_t>{7, 8, 9}));
}

// On the test's time line event 8 starts at 2 s, so its request is due at 3 s; event 7 ends at 5
// s, so its request is due at 6 s. The checks fall just before and after these moments: 2.9, 3.1,
// 5.8 and 6.2 s.
TEST_F(EventCenterTest, EachCountdownAsksForTheLobbyOneSecondAfterItEnds) {
  T::EveneCenter center;
  center.UpdateBy(Lobby({Event(7, kNow - 10, kNow + 5), Event(8, kNow + 2, kNow + 100)}));
  EXPECT_NE(Zov::EventTimer::Instance()->Get(7), nullptr);
  EXPECT_EQ(Zov::EventSoonTimer::Instance()->Get(7), nullptr);
  EXPECT_NE(Zov::EventSoonTimer::Instance()->Get(8), nullptr);
  EXPECT_EQ(Zov::EventTimer::Instance()->Get(8), nullptr);

  RunFor(2.9);
  EXPECT_EQ(lobbyCalls, 0) << "event 8 started, the request waits one second";
  RunFor(0.2);
  EXPECT_EQ(lobbyCalls, 1);
  // The new lobby gives the started event its running countdown.
  center.UpdateBy(Lobby({Event(7, kNow - 10, kNow + 5), Event(8, kNow + 2, kNow + 100)}));
  // The same records are sent again, but the clock has passed the start of event 8, so it now goes
  // into the running registry.
  EXPECT_NE(Zov::EventTimer::Instance()->Get(8), nullptr);
  RunFor(2.7);
  EXPECT_EQ(lobbyCalls, 1) << "event 7 ended at 5 s";
  RunFor(0.4);
  EXPECT_EQ(lobbyCalls, 2) << "one second after event 7 ended";
  // This reaches 11.2 s. Event 8 runs until 100 s, so no further request is due.
  RunFor(5);
  EXPECT_EQ(lobbyCalls, 2);
}

// Both countdowns would end at 1 s and ask for the lobby at 2 s. Event 7 is dropped while running
// and event 8 while coming, so both registries are covered.
TEST_F(EventCenterTest, ALobbyThatDropsAnEventCancelsItsCountdownsWithoutARequest) {
  T::EveneCenter center;
  center.UpdateBy(Lobby({Event(7, kNow - 10, kNow + 1), Event(8, kNow + 1, kNow + 100)}));
  center.UpdateBy(Lobby({Event(8, kNow + 1, kNow + 100)}));
  EXPECT_EQ(Codes(center.Events()), std::vector<int32_t>{8});
  EXPECT_EQ(Zov::EventTimer::Instance()->Get(7), nullptr);
  center.UpdateBy(Lobby({}));
  EXPECT_EQ(Zov::EventSoonTimer::Instance()->Get(8), nullptr);
  RunFor(3);
  EXPECT_EQ(lobbyCalls, 0);

  // The same when a store reset replaces the centre.
  T::EveneCenter other;
  other.UpdateBy(Lobby({Event(7, kNow - 10, kNow + 5)}));
  ASSERT_NE(Zov::EventTimer::Instance()->Get(7), nullptr);
  // The registries are shared and do not belong to the centre, so its countdowns have to be
  // removed explicitly.
  other.CancelCountdowns();
  EXPECT_EQ(Zov::EventTimer::Instance()->Get(7), nullptr);
  // Event 7 would have ended at 5 s and its request come at 6 s; running for 7 s passes both.
  RunFor(7);
  EXPECT_EQ(lobbyCalls, 0);
}

// Events are matched by code and updated in the same object, so a pointer taken earlier shows the
// new values. The order of a later lobby does not rearrange the events already known.
TEST_F(EventCenterTest, KnownEventsAreReboundInPlaceAndACodeWithoutARowIsSkipped) {
  T::EveneCenter center;
  ZovTest::LogCapture log;
  auto first = Event(8, kNow - 10, kNow + 50);
  first.can_participate = 1;
  center.UpdateBy(Lobby({first, Event(55, kNow, kNow + 9), Event(7, kNow - 10, kNow + 50)}));
  EXPECT_EQ(Codes(center.Events()), (std::vector<int32_t>{8, 7}));
  EXPECT_TRUE(log.Contains("55"));
  const auto kept = center.GetEvent(8);
  EXPECT_TRUE(kept->CanParticipate());

  // This record leaves can_participate at its default, and the event loses its earlier value:
  // server fields are replaced, not merged.
  auto changed = Event(8, kNow - 10, kNow + 80);
  changed.mission_string = {"Win", "Lose"};
  center.UpdateBy(Lobby({Event(9, kNow, kNow + 9), Event(7, kNow - 10, kNow + 50), changed}));
  EXPECT_EQ(Codes(center.Events()), (std::vector<int32_t>{8, 7, 9})) << "first-arrival order, new ones appended";
  EXPECT_EQ(center.GetEvent(8), kept);
  EXPECT_EQ(kept->EndTime, kNow + 80);
  EXPECT_FALSE(kept->CanParticipate());
  EXPECT_EQ(kept->FlagForView, 1) << "the row's values stay";
  EXPECT_EQ(kept->ProgressMission(), "Win, Lose");
  EXPECT_EQ(center.GetEvent(7)->ProgressMission(), "");
}

// The progress text fills both halves from the event's parameters and is
// empty when a parameter is missing; the red dot follows the current alarm
// list by event code, whatever the alarm's type; the banner time is the
// setting, 0 without it.
TEST_F(EventCenterTest, ProgressTextRedDotAndBannerTimeReadTheirSources) {
  // The placeholders name entries of the event's parameter map. With win = 3 and total = 10 the
  // two texts become "Won 3" and "10", joined by " / ".
  ASSERT_TRUE(TableMgr::str_table.LoadTable(
      R"([{"KEY":300547,"ENG":"Won {@param/win}"},{"KEY":300548,"ENG":"{@param/total}"}])", false));
  ASSERT_TRUE(TableMgr::game_config.LoadTable(R"([{"KEY":"EVENT_CENTER_BANNER_CHANGE_TIME","VALUE":"6"}])", false));
  T::EveneCenter center;
  auto full = Event(7, kNow - 10, kNow + 50);
  full.parameter["win"] = "3";
  full.parameter["total"] = "10";
  // Without "total" only the second half fails, yet the whole text is empty, not half filled.
  auto half = Event(8, kNow - 10, kNow + 50);
  half.parameter["win"] = "3";
  center.UpdateBy(Lobby({full, half}));
  EXPECT_EQ(center.GetEvent(7)->ProgressValue(), "Won 3 / 10");
  EXPECT_EQ(center.GetEvent(8)->ProgressValue(), "") << "a missing parameter fails the parse";
  EXPECT_EQ(center.BannerChangeTime(), 6);
  TableMgr::game_config.dicData.Clear();
  EXPECT_EQ(center.BannerChangeTime(), 0);

  using Zov::Net::Web::event_plural_type;
  std::shared_ptr<T::EventAlarm> alarms;
  // Captured by reference, so each list assigned below is seen without setting the seam again.
  Zov::Data::StateSeamsOf().CurrentEventAlarm = [&alarms] { return alarms; };
  struct Case {
    std::vector<Zov::Net::Web::event_alarm> list;
    bool want7, want8;
  };
  // The third case puts a code that matches neither event first, so the search must go on past it.
  // The last is a list that exists but is empty.
  const std::vector<Case> cases = {
      {{{event_plural_type::none, 7, ""}}, true, false},
      {{{event_plural_type::overlap, 8, "spring"}}, false, true},
      {{{event_plural_type::none, 9, ""}, {event_plural_type::none, 7, ""}}, true, false},
      {{}, false, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // The centre is not told about the new list, so IsReddot has to ask for the current one on
    // each call.
    alarms = std::make_shared<T::EventAlarm>();
    alarms->event_alarm = cases[i].list;
    EXPECT_EQ(center.GetEvent(7)->IsReddot(), cases[i].want7) << i;
    EXPECT_EQ(center.GetEvent(8)->IsReddot(), cases[i].want8) << i;
  }
  alarms = nullptr;
  EXPECT_FALSE(center.GetEvent(7)->IsReddot()) << "no alarm list yet";
}

}  // namespace

namespace {

// The name and the description are built once and kept until the tables
// change: a string table loaded on its own (another language) shows at once.
TEST_F(EventCenterTest, NameAndDescriptionFollowAStringTableLoadedAlone) {
  // This row gives event 7 the string keys for its name and description, which the fixture's row
  // does not have.
  ASSERT_TRUE(TableMgr::event_base.LoadTable(R"([{"KEY":7,"_NAME":500,"_DESC":501}])", false));
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":500,"ENG":"Raid"},{"KEY":501,"ENG":"Hold the line"}])", false));
  T::EveneCenter center;
  center.UpdateBy(Lobby({Event(7, kNow - 10, kNow + 50)}));
  const auto event = center.GetEvent(7);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->Name(), "Raid");
  EXPECT_EQ(event->Description(), "Hold the line");

  // Only the string table changes; the event table, the centre and the event stay as they are. A
  // kept text that was renewed only with the event table would still read "Raid".
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":500,"ENG":"Assault"},{"KEY":501,"ENG":"Break through"}])", false));
  EXPECT_EQ(event->Name(), "Assault");
  EXPECT_EQ(event->Description(), "Break through");
}

}  // namespace

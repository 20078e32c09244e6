// Local signals through the store: one notice per target per post, in record
// order; the refresh-time target's schedule; bookmark keys.
#include "data/store/signal_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/task_timer.h"
#include "core/time/timer.h"
#include "data/store/categories/common.h"
#include "data/store/managed_data.h"
#include "data/store/store_calls.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Data::MakeCallback;
using Zov::Data::ManagedData;
using Zov::Data::Manager;
namespace Source = Zov::Data::Source;
namespace Target = Zov::Data::Target;

// Posts records to the Manager and checks which listeners hear of them, how often and in what
// order. Follow registers a listener that appends its name to one shared list, so comparing that
// list checks count and order together. A target's container has to exist before records can reach
// its listeners, which is why the tests reset the store or create containers first. The
// refresh-time tests add a synced clock and a counted server call, and the bookmark test needs no
// store at all.
class SignalTargetsTest : public ZovTest::LoopFixture {
 protected:
  template <class T>
  void Follow(const std::string& name) {
    auto cb = MakeCallback<T>([this, name](const std::shared_ptr<T>&) { told.push_back(name); });
    // Callbacks of different target types share one list as pointers to void. The cast keeps
    // shared ownership, so each callback lives as long as the fixture.
    callbacks.push_back(std::static_pointer_cast<const void>(cb));
    Manager::AddOnChangeTargetDataCallback<T>(cb);
  }
  std::vector<std::string> told;
  std::vector<std::shared_ptr<const void>> callbacks;
};

// The connection events reach only a container a screen made for them.
TEST_F(SignalTargetsTest, SocketEventsReachOnlyAContainerAScreenMade) {
  namespace S = Zov::Net::Socket::Protocol;
  Manager::Reset();
  for (const char* name : {"Zov.Data.Target.OnSocketConnected", "Zov.Data.Target.OnSocketDisconnected",
                           "Zov.Data.Target.OnPing"}) {
    EXPECT_EQ(Manager::GetManagedData(name), nullptr) << name << ": no category makes it";
  }
  // Creating the container ties the target type to the record type that feeds it. The listeners
  // are added only after that.
  ManagedData<Target::OnSocketConnected, S::PROTOCOL_CONNECTED_RES>::Create(std::make_shared<Target::OnSocketConnected>());
  ManagedData<Target::OnSocketDisconnected, S::PROTOCOL_DISCONNECTED_RES>::Create(
      std::make_shared<Target::OnSocketDisconnected>());
  ManagedData<Target::OnPing, S::PING>::Create(std::make_shared<Target::OnPing>());
  Follow<Target::OnSocketConnected>("connected");
  Follow<Target::OnSocketDisconnected>("disconnected");
  Follow<Target::OnPing>("ping");
  // PING is posted twice but heard once, at the position of its first record. The notices follow
  // the order of the records and not the order of the Follow calls.
  Manager::UpdateSourceData({std::make_shared<S::PING>(), std::make_shared<S::PROTOCOL_DISCONNECTED_RES>(),
                             std::make_shared<S::PROTOCOL_CONNECTED_RES>(), std::make_shared<S::PING>()});
  EXPECT_EQ(told, (std::vector<std::string>{"ping", "disconnected", "connected"})) << "once each, in record order";
}

TEST_F(SignalTargetsTest, AModeChangeTellsEachListenerOnceInRecordOrder) {
  Manager::Reset();  // the Common category's signal containers
  Follow<Target::OnHideMainUi>("hide");
  Follow<Target::OnEndMode>("end");
  Follow<Target::OnLoadStart>("load");
  Follow<Target::OnStartMode>("start");
  auto hide = std::make_shared<Source::HideMainUi>();
  hide->Delay = 0.5f;
  Manager::UpdateSourceData({hide, std::make_shared<Source::EndMode>(), std::make_shared<Source::LoadStart>(),
                             std::make_shared<Source::EndMode>()});
  // The second EndMode adds no notice, and "start" is missing because no StartMode record was
  // posted.
  EXPECT_EQ(told, (std::vector<std::string>{"hide", "end", "load"}));
  EXPECT_FLOAT_EQ(Manager::GetTargetData<Target::OnHideMainUi>()->Source->Delay, 0.5f);
}

class RefreshTimeTest : public SignalTargetsTest {
 protected:
  void SetUp() override {
    SignalTargetsTest::SetUp();
    // The clock is set to second 1,000,000, so the times posted below can be read as offsets from
    // it.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{1'000'000}));
    Follow<Target::OnRefreshTime>("refresh");
    // Counts the request for a new time instead of sending it.
    Zov::Data::Calls().RefreshGetTime = [this] { ++sent; };
  }
  void Post(int64_t seconds) {
    Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::RefreshTime>(seconds)});
  }
  bool TimerRuns() { return Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::RefreshTime); }

  int sent = 0;
};

TEST_F(RefreshTimeTest, ATimeToComeSchedulesTheCallAndTellsNobody) {
  Post(1'000'010);
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(TimerRuns());
  // The time is 10 seconds ahead: after 9 seconds nothing may be sent, and after 11 exactly one
  // call has gone out.
  RunFor(9.0, 0.5);
  EXPECT_EQ(sent, 0);
  RunFor(2.0, 0.5);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Manager::Common::RefreshTime()->RefreshTime, Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{1'000'010}));
}

TEST_F(RefreshTimeTest, ASecondRecordReplacesTheSchedule) {
  Post(1'000'010);
  Post(1'000'030);
  // At 15 seconds the first schedule, due at 10, would already have fired. At 35 seconds only the
  // second, due at 30, has.
  RunFor(15.0, 0.5);
  EXPECT_EQ(sent, 0);
  RunFor(20.0, 0.5);
  EXPECT_EQ(sent, 1);
}

TEST_F(RefreshTimeTest, ATimeAlreadyComeCancelsTheTimerAndTellsTheListeners) {
  Post(1'000'010);
  // This time lies 1,000 seconds in the past. The first post told nobody, so the single notice
  // comes from this one.
  Post(999'000);
  EXPECT_EQ(told, (std::vector<std::string>{"refresh"}));
  EXPECT_FALSE(TimerRuns());
  // Runs past the 10 second mark of the cancelled timer to show that it no longer fires.
  RunFor(20.0, 0.5);
  EXPECT_EQ(sent, 0);
}

TEST_F(RefreshTimeTest, ATimeBeyondTheDateRangeSchedulesNothing) {
  // As a count of seconds this cannot be turned into a date. It must be treated neither as a time
  // to wait for nor as one already come, so there is no timer and no notice.
  Post(INT64_MAX);
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(TimerRuns());
}

TEST(BookmarkTest, ABookmarkIsItsCell) {
  auto mark = [](int32_t x, int32_t y, const char* name) {
    Source::Bookmark b;
    b.posX = x;
    b.posY = y;
    b.name = name;
    return b;
  };
  // The first pair differs only in name, which the comparison ignores. For (1, 0) and (0, 33) such
  // a hash gives 33 both times, so equality has to compare the coordinates themselves. The last
  // pair swaps x and y.
  struct Case {
    Source::Bookmark a, b;
    bool same;
  } cases[] = {{mark(1, 2, "a"), mark(1, 2, "b"), true},
               // Cells a hash of (x x 33) XOR y would merge.
               {mark(1, 0, "a"), mark(0, 33, "a"), false},
               {mark(3, 0, "a"), mark(0, 99, "a"), false},
               {mark(-1, 0, "a"), mark(0, -33, "a"), false},
               {mark(2, 1, "a"), mark(1, 2, "a"), false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.SamePlace(c.b), c.same) << c.a.posX << "," << c.a.posY << " / " << c.b.posX << "," << c.b.posY;
  }
}

}  // namespace

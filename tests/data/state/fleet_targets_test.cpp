// The fleets in operation (list diffs, per-fleet countdowns and their
// notifications), the structure being placed, the pirate planet's fleets,
// the last first kill and the last area move.
#include "data/state/base/fleet_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/fleet_timer.h"
#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/record_context.h"
#include "data/records/socket/notice_messages.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/local_notifications.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;
namespace T = Zov::Data::Target;
using Engine::LocalNotifications;
using Vantel::Utility::ITimerPtr;
using Vantel::Utility::Timer;
using Zov::Data::Manager;

// The synchronised clock in epoch seconds, on which fleet start and end times are given.
constexpr int64_t kNow = 1'700'000'000;
// The device clock in seconds, on which notifications are scheduled. It lies far from kNow so that
// mixing the two shows at once: a fleet due 40 seconds after kNow must notify at 5040.
constexpr double kDevice = 5000.0;

// By default the fleet starts now and runs for 100 seconds, so it counts as under way in every
// test that gives no times.
std::shared_ptr<P::FleetInfo> Fleet(const std::string& id, int32_t command, int64_t start = kNow,
                                    int64_t end = kNow + 100) {
  auto fleet = std::make_shared<P::FleetInfo>();
  fleet->fleet_id = id;
  fleet->event_command = command;
  fleet->start_time = start;
  fleet->end_time = end;
  return fleet;
}

std::vector<std::string> Ids(const T::FieldOperationSlot& slot) {
  std::vector<std::string> ids;
  for (const auto& fleet : slot.fleet_list) ids.push_back(fleet->FleetId());
  return ids;
}

// Most tests drive a slot of their own, but the countdowns live in the shared FleetTimer registry
// and the notifications in LocalNotifications, both keyed apart from the slot.
class FleetTargetsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(kNow));
    LocalNotifications::SetNow(kDevice);
    auto& core = Zov::GetCoreServices();
    // Notifications are sent only if the player's option allows it, so it is on by default here;
    // one test below turns it off.
    core.pushAlarmIsOn = [](Zov::Data::PushAlarmType) { return true; };
    // Titles and texts of the notifications come from these rows, and the tests compare them
    // literally.
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":300483,"ENG":"Scout"},{"KEY":300484,"ENG":"Scout back"},)"
        R"({"KEY":300362,"ENG":"Return"},{"KEY":300376,"ENG":"Fleet back"}])",
        false));
    auto context = P::RecordContext::Current();
    context.MyAccountId = [] { return std::string("me"); };
    P::RecordContext::Install(context);
  }

  // Null when the registry has no countdown for this fleet, which the tests use as the sign that
  // none runs.
  static ITimerPtr TimerOf(const std::string& id) { return Zov::FleetTimer::Instance()->Get(id); }

  // Counts the ends and cancels of a fleet's countdown.
  struct Watch {
    int ends = 0;
    int cancels = 0;
  };
  // The counts are shared with the subscriptions, so they can still be read after the timer has
  // left the registry. With no timer the failure is recorded and a watch at zero is returned,
  // which spares the caller a null check.
  std::shared_ptr<Watch> WatchTimer(const std::string& id) {
    auto watch = std::make_shared<Watch>();
    ITimerPtr timer = TimerOf(id);
    EXPECT_NE(timer, nullptr) << id;
    if (!timer) return watch;
    timer->ObservableOnEnd().Subscribe([watch](const ITimerPtr&) { ++watch->ends; });
    timer->ObservableOnCanceled().Subscribe([watch](const ITimerPtr&) { ++watch->cancels; });
    return watch;
  }

  T::FieldOperationSlot slot;
};

TEST_F(FleetTargetsTest, ACompleteListDropsMissingFleetsCancelsTheirTimersAndKeepsTheOthersInOrder) {
  for (const char* id : {"a", "b", "c", "d"}) slot.UpdateBy(Fleet(id, 101));
  auto a = WatchTimer("a");
  auto c = WatchTimer("c");
  // Kept as a pointer to prove later that the held fleet object was updated and not replaced.
  const auto heldB = slot.fleet_list[1];

  // The list arrives as e, d, b. Held fleets keep their old order and new ones go to the end, so
  // the result is b, d, e.
  auto list = std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{
      *Fleet("e", 201), *Fleet("d", 101, kNow, kNow + 300), *Fleet("b", 101)});
  EXPECT_TRUE(slot.UpdateBy(list));
  EXPECT_EQ(Ids(slot), (std::vector<std::string>{"b", "d", "e"}));
  EXPECT_EQ(slot.fleet_list[0], heldB);  // updated in place, not rebuilt
  EXPECT_EQ(a->cancels, 1);
  EXPECT_EQ(c->cancels, 1);
  // A fleet missing from the list has its timer cancelled, not ended: listeners waiting for the
  // end of a journey must not hear of one.
  EXPECT_EQ(a->ends + c->ends, 0);
  EXPECT_EQ(TimerOf("a"), nullptr);
  ASSERT_NE(TimerOf("d"), nullptr);
  // The record for "d" moved its end from 100 to 300 seconds after the start, and the timer
  // follows the new duration.
  EXPECT_EQ(TimerOf("d")->DurationTicks(), Timer::SecondsToTick(int64_t{300}));
  EXPECT_NE(TimerOf("e"), nullptr);
}

TEST_F(FleetTargetsTest, ComingHomeEndsTheFleetsTimerAndAnUnknownFleetChangesNothing) {
  slot.UpdateBy(Fleet("a", 101));
  slot.UpdateBy(Fleet("b", 101));
  auto a = WatchTimer("a");
  // Command 999 is the return home: the fleet leaves the list and its timer ends, whereas a fleet
  // dropped by a complete list has its timer cancelled.
  EXPECT_TRUE(slot.UpdateBy(Fleet("a", 999)));
  EXPECT_EQ(Ids(slot), (std::vector<std::string>{"b"}));
  EXPECT_EQ(a->ends, 1);
  EXPECT_EQ(TimerOf("a"), nullptr);

  // An unknown fleet coming home returns true like a known one, but is neither added nor given a
  // timer.
  EXPECT_TRUE(slot.UpdateBy(Fleet("ghost", 999)));
  EXPECT_EQ(Ids(slot), (std::vector<std::string>{"b"}));
  EXPECT_EQ(TimerOf("ghost"), nullptr);
  // A home record inside a complete list removes its fleet too.
  slot.UpdateBy(std::make_shared<P::FieldOperationSlotInfo>(std::vector<P::FleetInfo>{*Fleet("b", 999)}));
  EXPECT_TRUE(slot.fleet_list.empty());
}

TEST_F(FleetTargetsTest, AScoutIsNotifiedForItsWayThereAndBackThenTimedOnItsReturn) {
  // The way out takes 1100 - 1000 = 100 seconds and the way back is assumed to take as long, so
  // the notification is due 200 seconds from now, at 5200 on the device clock. No timer is made
  // for this leg.
  slot.UpdateBy(Fleet("s", 701, 1000, 1100));
  EXPECT_EQ(TimerOf("s"), nullptr);
  auto pending = LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_DOUBLE_EQ(pending[0].notification.fireTime, kDevice + 200);
  EXPECT_EQ(pending[0].notification.title, "Scout");
  EXPECT_EQ(pending[0].notification.text, "Scout back");
  EXPECT_EQ(pending[0].notification.data, R"({"shortcut":"1000101"})");

  // On the return the end time is used directly: 40 seconds remain, so it fires at 5040. One
  // pending entry and a filled cancel log show that the earlier notification was replaced.
  slot.UpdateBy(Fleet("s", 791, kNow, kNow + 40));
  ASSERT_NE(TimerOf("s"), nullptr);
  pending = LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_DOUBLE_EQ(pending[0].notification.fireTime, kDevice + 40);
  EXPECT_EQ(pending[0].notification.title, "Scout");
  EXPECT_FALSE(LocalNotifications::CancelLog().empty());
}

TEST_F(FleetTargetsTest, EachCommandSetsItsOwnCountdownAndNotification) {
  struct Case {
    int32_t command;
    bool timer;
    const char* title;  // null: no notification
  };
  // The cases cover the three possible results: countdown with notification, countdown alone, and
  // neither. All use the same times, so only the command makes the difference.
  const Case cases[] = {{191, true, "Return"},  {391, true, "Return"}, {1002, true, "Return"},
                        {101, true, nullptr},   {170, true, nullptr},  {311, false, nullptr},
                        {411, false, nullptr},  {913, false, nullptr}, {812, false, nullptr},
                        {813, false, nullptr},  {851, false, nullptr}};
  for (const Case& c : cases) {
    // The log grows with every case, so only the difference to this count belongs to the current
    // command.
    const size_t before = LocalNotifications::SentLog().size();
    const std::string id = "f" + std::to_string(c.command);
    slot.UpdateBy(Fleet(id, c.command));
    EXPECT_EQ(TimerOf(id) != nullptr, c.timer) << c.command;
    const auto& sent = LocalNotifications::SentLog();
    ASSERT_EQ(sent.size() - before, c.title ? 1u : 0u) << c.command;
    if (c.title) {
      EXPECT_EQ(sent.back().notification.title, c.title) << c.command;
    }
  }
  // A new command replaces the fleet's timer: stationed after moving leaves none.
  slot.UpdateBy(Fleet("f101", 311));
  EXPECT_EQ(TimerOf("f101"), nullptr);
}

TEST_F(FleetTargetsTest, NotificationsFollowThePlayersFleetOption) {
  // The option silences only the notification; the countdown has to run regardless, since the
  // display of the fleet depends on it.
  Zov::GetCoreServices().pushAlarmIsOn = [](Zov::Data::PushAlarmType) { return false; };
  slot.UpdateBy(Fleet("r", 191));
  EXPECT_NE(TimerOf("r"), nullptr);
  EXPECT_TRUE(LocalNotifications::Pending().empty());
}

TEST_F(FleetTargetsTest, FleetsAnswerFromTheirLastRecord) {
  auto record = Fleet("a", 601);
  record->location = {12, 34};
  record->name = "Ann";
  record->guild_id = 0;
  record->event_owner_account_id = "me";
  // Left without an object id on purpose, so that TargetId has to pass over it to the ordinary
  // target "planet".
  record->assemble_target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  record->target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  record->target_info->object_id = "planet";
  slot.UpdateBy(record);
  // The fleet object is fetched once and read again after the next record, which works because
  // updates change it in place.
  auto fleet = slot.fleet_list.at(0);
  EXPECT_EQ(fleet->Record(), record);  // the record itself, not a copy
  EXPECT_EQ(fleet->Location, Engine::Vector2Int(12, 34));
  EXPECT_EQ(fleet->StartTime, Timer::ToEpochFromSeconds(kNow));
  // An assembly target without an object id falls back to the target.
  EXPECT_EQ(fleet->TargetId(), std::optional<std::string>("planet"));
  EXPECT_EQ(fleet->OwnerName(), "Ann");
  // The fleet has command 601, is owned by "me" and aims at this target; after the next record
  // brings another command and target the answer is false.
  EXPECT_TRUE(slot.IsDuplicateCreateAssemble("planet"));
  EXPECT_EQ(slot.GetFleetCountToTarget("planet"), 1);

  auto next = Fleet("a", 501);
  next->guild_id = 5;
  next->guild_short_name = "ABC";
  next->name = "Ann";
  // This resource type makes the trip a rescue and not a harvest, so the fleet is left out of the
  // harvest count even though its target matches.
  next->resource_type = "wrecked_ship";
  next->assemble_target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  next->assemble_target_info->object_id = "rally";
  slot.UpdateBy(next);
  EXPECT_EQ(fleet->Location, Engine::Vector2Int(12, 34));  // a record without a cell keeps the old one
  // With guild 0 the name stood alone; with a guild the short name precedes it in brackets.
  EXPECT_EQ(fleet->OwnerName(), "[ABC] Ann");
  EXPECT_EQ(fleet->TargetId(), std::optional<std::string>("rally"));
  EXPECT_TRUE(fleet->IsRescue());
  EXPECT_FALSE(fleet->IsHarvest());
  EXPECT_EQ(slot.GetFleetCountToTargetForHarvest("rally"), 0);
  EXPECT_FALSE(slot.IsDuplicateCreateAssemble("planet"));

  // A fleet without a target id never matches, not even the empty id.
  auto bare = Fleet("b", 311);
  // The slot finds this fleet by its entity id as well: asking for "station" returns the one whose
  // fleet id is "b".
  bare->entity_id = "station";
  slot.UpdateBy(bare);
  auto unnamed = Fleet("c", 101);
  unnamed->target_info = std::make_shared<P::FleetInfo::TargetInfo>();
  slot.UpdateBy(unnamed);
  EXPECT_FALSE(slot.GetFleet("station")->TargetId().has_value());
  // Two fleets without a target are held at this point. Treating a missing id as an empty string
  // would count them here.
  EXPECT_EQ(slot.GetFleetCountToTarget(""), 0);
  EXPECT_TRUE(slot.IsAlreadyDefenseSupportTarget("station"));
  EXPECT_EQ(slot.GetFleet("station")->FleetId(), "b");
  EXPECT_EQ(slot.GetFleet("nowhere"), nullptr);
}

// A reset replaces the fleet list but leaves the fleet registry alone: the
// countdowns and notifications run on until the registries are released (a
// player who leaves the session has them cancelled there).
TEST_F(FleetTargetsTest, AStoreResetLeavesTheFleetCountdownsRunning) {
  Manager::Reset();
  // A scout on its way out has no timer, only its notification.
  Manager::UpdateSourceData({Fleet("a", 101), Fleet("b", 191), Fleet("s", 701, 1000, 1100)});
  ASSERT_EQ(Manager::Common::FleetInfoList()->fleet_list.size(), 3u);
  // Three fleets but two countdowns: the scout on its way out has only a notification.
  ASSERT_EQ(Zov::FleetTimer::Instance()->All().size(), 2u);
  const size_t pending = LocalNotifications::Pending().size();
  ASSERT_GT(pending, 0u);
  Manager::Reset();
  // The countdowns outlast the list they came from, so an emptied fleet list does not mean that no
  // timer runs.
  EXPECT_EQ(Zov::FleetTimer::Instance()->All().size(), 2u);
  EXPECT_TRUE(Manager::Common::FleetInfoList()->fleet_list.empty());
  EXPECT_EQ(LocalNotifications::Pending().size(), pending);
}

// A login snapshot whose one fleet carries milliseconds in a seconds field:
// that record is logged and skipped, the fleets after it still arrive and
// the list's watchers are told once.
TEST_F(FleetTargetsTest, AFleetTimeBeyondTheCalendarSkipsOnlyItsRecord) {
  Manager::Reset();
  int told = 0;
  const auto onChange =
      Zov::Data::MakeCallback<T::FieldOperationSlot>([&told](const std::shared_ptr<T::FieldOperationSlot>&) { ++told; });
  Manager::AddOnChangeTargetDataCallback<T::FieldOperationSlot>(onChange);
  ZovTest::LogCapture log;
  // kNow x 1000 read as seconds is about 1.7e12, far past the last date the calendar can express,
  // near 2.5e11. The bad record stands between two good ones to show that the batch goes on after
  // it.
  Manager::UpdateSourceData({Fleet("a", 101), Fleet("ms", 101, kNow * 1000, kNow * 1000 + 100'000), Fleet("b", 101)});
  // The callback refers to a local counter, so it is taken out of the manager before the test
  // ends.
  Manager::RemoveOnChangeTargetDataCallback<T::FieldOperationSlot>(onChange);
  const auto& list = Manager::Common::FleetInfoList()->fleet_list;
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list.front()->FleetId(), "a");
  EXPECT_EQ(list.back()->FleetId(), "b");
  EXPECT_NE(TimerOf("b"), nullptr);
  // One notification for the whole update, not one for each fleet.
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(log.Contains("Zov.Data.Manager: the record Zov.Data.Source.Packet.FleetInfo was skipped: "));
}

TEST_F(FleetTargetsTest, FieldStructIsOnFromSetOrRecordUntilCleared) {
  T::FieldStruct place;
  EXPECT_FALSE(place.IsOn());
  const std::vector<Engine::Rect> areas{Engine::Rect(0, 0, 5, 5)};
  place.Set("station", "", "item1", 2, &areas, true);
  place.Set("station", "", "item1", 2, &areas, true);
  EXPECT_TRUE(place.IsOn());
  EXPECT_EQ(place.check_inside_area.size(), 2u);  // appended, never emptied by Set
  // A record replaces what Set left: the collected areas are emptied and the guild movement flag,
  // true until now, goes back to false.
  EXPECT_TRUE(place.UpdateBy(std::make_shared<P::FieldStructureInfo>("b1", 3, "building", "")));
  EXPECT_EQ(place.object_type, "building");
  EXPECT_TRUE(place.check_inside_area.empty());
  EXPECT_FALSE(place.is_guild_area_movement);
  place.ClearInfo();
  EXPECT_FALSE(place.IsOn());
  EXPECT_EQ(place.radius, 0);
}

TEST_F(FleetTargetsTest, ThePlayersOwnPirateFleetsComeFirstInReverseArrival) {
  auto source = std::make_shared<Zov::Data::Source::SourcePirateResourcePlanetFleetInfo>();
  source->max_member_count = 4;
  source->max_ship_count = 90;
  // Own and foreign fleets alternate, so both the grouping and the order inside each group are
  // visible.
  for (auto [id, owner] : {std::pair{"x", "other"}, {"A", "me"}, {"y", "other"}, {"B", "me"}}) {
    auto fleet = Fleet(id, 862);
    fleet->account_id = owner;
    source->fleet_list.push_back(fleet);
  }
  T::TargetPirateResourcePlanetFleetInfo info;
  EXPECT_TRUE(info.UpdateBy(source));
  std::vector<std::string> order;
  for (const auto& fleet : info.FleetList) order.push_back(fleet->fleet_id);
  // Arrival is x, A, y, B. An own fleet goes to the front and another player's to the back, which
  // turns A, B into B, A and leaves x, y in order.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "x", "y"}));
  EXPECT_EQ(info.MaxShipCount, 90);
}

TEST_F(FleetTargetsTest, FirstKillsTakeTheGroupsLevelAndTheAccountFiresNoChange) {
  // The notice names only the enemy group; its level, 12, is looked up in this table.
  ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(R"([{"KEY":"g1","LEVEL":12}])", false));
  Manager::Reset();
  int changes = 0;
  auto counter = Zov::Data::MakeCallback<T::LastKill>([&](const std::shared_ptr<T::LastKill>&) { ++changes; });
  Manager::AddOnChangeTargetDataCallback<T::LastKill>(counter);
  auto kill = Manager::Field::LastKillInfo();

  auto notice = std::make_shared<S::MONSTER_FIRST_KILL_NOTIFY>();
  notice->enemy_group_key = "g1";
  notice->reward_items = {{"101", 2}};
  Manager::UpdateSourceData({notice});
  EXPECT_EQ(kill->EnemyLevel, 12);
  EXPECT_FALSE(kill->IsNotNoticed);
  EXPECT_EQ(changes, 1);

  auto account = std::make_shared<P::Account>();
  // The account's level is taken over silently: the value becomes 30 while the change count stays
  // at 1.
  account->last_kill_monster_level = 30;
  Manager::UpdateSourceData({account});
  EXPECT_EQ(kill->EnemyLevel, 30);
  EXPECT_EQ(changes, 1);

  // A false record does nothing, not even wake the listeners; only the true one below sets the
  // flag and counts as a change.
  Manager::UpdateSourceData({std::make_shared<P::OnNotifyRemoveFirstKillInfo>(false)});
  EXPECT_FALSE(kill->IsNotNoticed);
  EXPECT_EQ(changes, 1);
  Manager::UpdateSourceData({std::make_shared<P::OnNotifyRemoveFirstKillInfo>(true)});
  EXPECT_TRUE(kill->IsNotNoticed);
  EXPECT_EQ(changes, 2);

  // Put back by hand, because the flag is already true and the next record could not otherwise be
  // seen to set it.
  kill->IsNotNoticed = false;
  Manager::UpdateSourceData({std::make_shared<P::FirstKillInfoForAuthSelect>(std::map<std::string, int32_t>{}, "nope")});
  EXPECT_TRUE(kill->IsNotNoticed);
  EXPECT_EQ(kill->EnemyLevel, 0);  // a group without a row
  // Too large for a signed 32-bit number, so it shows that the time keeps its full width.
  Manager::UpdateSourceData({std::make_shared<P::LastMoveTimeToArea>(int64_t{4'000'000'000})});
  EXPECT_EQ(Manager::Field::LastMoveTimeToArea()->LastMoveTime, 4'000'000'000);
}

}  // namespace

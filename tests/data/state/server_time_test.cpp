// A server time beyond the calendar in one record of a batch: that record is
// refused before any of it is applied and logged with the reason, the records
// after it still apply, and the batch's change callbacks still fire.
#include "data/state/server_time.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/fleet_timer.h"
#include "core/time/task_timer.h"
#include "data/records/fleet_records.h"
#include "data/records/task_records.h"
#include "data/records/commander_records.h"
#include "data/records/mail_records.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/radar_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/task.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "home_base_fixture.h"
#include "platform/engine/date_time.h"
#include "support/log_capture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
using Zov::TaskTimer;
using Zov::TaskTimerKey;
using Zov::Data::Manager;
using Records = std::vector<std::shared_ptr<Zov::Data::ISourceData>>;

// Sends server records in which one time field lies outside the calendar and checks how far the
// refusal reaches. The first test covers the check functions, the second a bad record inside a
// batch sent through the manager, the third a bad entry inside a list handed to a single target.
// The builders below make otherwise valid records, so the time passed in is the only reason to
// refuse one. The manager and the two timer singletons keep state between cases, which is why the
// second test resets them before each case.
class ServerTimeTest : public ZovTest::HomeBaseFixture {
 protected:
  // A milliseconds value sent in a seconds field: about the year 55,800.
  static constexpr int64_t kMs = kHomeBaseNow * 1000;

  // The start time is fixed and valid, so a refusal can only name end_time.
  static std::shared_ptr<P::FleetInfo> Fleet(const std::string& id, int64_t end) {
    auto fleet = std::make_shared<P::FleetInfo>();
    fleet->fleet_id = id;
    fleet->event_command = 101;
    fleet->start_time = kHomeBaseNow;
    fleet->end_time = end;
    return fleet;
  }
  // The ids come in list order, so a comparison also shows where an entry was left out.
  static std::vector<std::string> FleetIds() {
    std::vector<std::string> ids;
    for (const auto& fleet : Manager::Common::FleetInfoList()->fleet_list) ids.push_back(fleet->FleetId());
    return ids;
  }
  // The remaining whole seconds of a countdown; -1 without one.
  static int64_t Remain(TaskTimerKey key) {
    const auto timer = TaskTimer::Instance()->Get(key);
    // Adding 0.5 before the cast rounds to the nearest second: 99.98 seconds left reads as 100,
    // where a plain cast would give 99. The value -1 keeps a missing countdown apart from one with
    // 0 seconds left.
    return timer ? static_cast<int64_t>(timer->RemainSeconds() + 0.5) : -1;
  }
  // Fleet countdowns are kept by fleet id in a timer store of their own, apart from the fixed keys
  // of TaskTimer.
  static int64_t FleetRemain(const std::string& id) {
    const auto timer = Zov::FleetTimer::Instance()->Get(id);
    return timer ? static_cast<int64_t>(timer->RemainSeconds() + 0.5) : -1;
  }
  // Both time_end and origin_end_time take the given value, while the expected log text names
  // time_end. The unit is a parameter so that a test can tell an old record from a new one with
  // the same id.
  template <class R>
  std::shared_ptr<R> Build(const std::string& id, const std::string& module, int32_t unit, int64_t end) {
    auto task = std::make_shared<R>();
    task->task_id = id;
    task->task_type = "build_ship";
    task->owner_module_id = module;
    task->time_start = kHomeBaseNow - 10;
    task->time_end = end;
    task->origin_end_time = end;
    task->unit_key = unit;
    return task;
  }
  // With empty ids and an end of 0 the same builder makes the unused slot of a bench record.
  static P::workslotTasknet Slot(const std::string& id, const std::string& module, int32_t bench, int64_t end) {
    P::workslotTasknet slot;
    slot.task_id = id;
    slot.task_type = "upgrade";
    slot.related_module_id = module;
    slot.workbench_type = bench;
    slot.time_start = kHomeBaseNow - 10;
    slot.time_end = end;
    slot.origin_end_time = end;
    return slot;
  }
  // Only hp and the fire's end vary. A changed Hp on the target therefore shows that part of a
  // refused record was copied.
  static std::shared_ptr<P::commandcenter_module> Fire(int32_t hp, int64_t end) {
    auto fire = std::make_shared<P::commandcenter_module>();
    fire->module_id = "cc";
    fire->module_type = "commandcenter";
    fire->level = 1;
    fire->hp = hp;
    fire->max_hp = 100;
    fire->fire_damage = 1;
    fire->fire_start_time = kHomeBaseNow;
    fire->fire_end_time = end;
    return fire;
  }
  // The cooldown end is valid in each ability built here, so end_time is the field that gets
  // refused.
  static P::turretData Ability(const std::string& name, int64_t end) {
    P::turretData data;
    data.turret_name = name;
    data.start_time = kHomeBaseNow - 10;
    data.end_time = end;
    data.cool_end_time = kHomeBaseNow + 200;
    return data;
  }
  static std::shared_ptr<P::supplyship_module> Supply(int64_t next) {
    auto ship = std::make_shared<P::supplyship_module>();
    ship->module_id = "s";
    ship->module_type = "supplyship";
    ship->level = -1;
    ship->next_time = next;
    return ship;
  }
  static P::Situation Situation(const std::string& id, int64_t end) {
    P::Situation situation;
    situation.event_id = id;
    situation.event_command = 302;
    situation.event_end_time = end;
    return situation;
  }
};

TEST_F(ServerTimeTest, ATimeBeyondTheCalendarIsRefusedWithItsFieldAndValue) {
  // The two large accepted values are the first second of year 1 and the last second of year 9999,
  // in UTC, and the values one second further out are refused. INT64_MAX and INT64_MIN would
  // overflow if scaled to a finer unit, yet they must end in the same ordinary refusal.
  const struct {
    int64_t seconds;
    bool date;
  } cases[] = {{0, true}, {kHomeBaseNow, true}, {-62135596800, true}, {253402300799, true},
               {-62135596801, false}, {253402300800, false}, {kMs, false}, {INT64_MAX, false}, {INT64_MIN, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    if (c.date) {
      EXPECT_NO_THROW(T::CheckServerTimes({{"end_time", c.seconds}}));
      EXPECT_EQ(T::ServerDate("end_time", c.seconds), Vantel::Utility::Timer::ToEpochFromSeconds(c.seconds));
      // A start time of 0 is a valid date, 1970, so only end_time decides the result here and in
      // the refused cases.
      EXPECT_TRUE(T::AreServerTimes("fleet a", {{"start_time", 0}, {"end_time", c.seconds}}));
      continue;
    }
    // A plain EXPECT_THROW could not look at the message, so the exception is caught by hand.
    // Without a throw, control reaches ADD_FAILURE.
    try {
      // The valid start_time comes first, so the message must name the field that failed and not
      // simply the first in the list.
      T::CheckServerTimes({{"start_time", kHomeBaseNow}, {"end_time", c.seconds}});
      ADD_FAILURE() << "no refusal";
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), "end_time " + std::to_string(c.seconds) + " is beyond the calendar");
    }
    EXPECT_THROW(T::ServerDate("end_time", c.seconds), std::out_of_range);
    // The capture starts after the throwing calls, so the line found below comes from
    // AreServerTimes.
    ZovTest::LogCapture log;
    // This form turns the refusal into a false result and a log line that names the entry, so a
    // caller can skip one entry and go on with its loop.
    EXPECT_FALSE(T::AreServerTimes("fleet a", {{"start_time", 0}, {"end_time", c.seconds}}));
    EXPECT_TRUE(log.Contains("Zov.Data.Target: the entry fleet a was skipped: end_time " + std::to_string(c.seconds) +
                             " is beyond the calendar"));
  }
}

// Per target: the state a good record left, then a batch of a bad record
// among good ones. The bad record changes nothing (no cancelled countdown, no
// copied field), the good ones apply, and the fleet list's watchers are told.
TEST_F(ServerTimeTest, OneBadRecordAmongGoodOnesChangesNothingOfItsTargetAndTheRestApplies) {
  const std::string beyond = " is beyond the calendar";
  const std::string ms = std::to_string(kMs);
  // One case runs in the order before, batch, after. The text in logged is only a part of the
  // expected line, so some cases leave out its beginning.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<Records()> batch;
    std::function<void()> after;
    std::string logged;
  };
  const Case cases[] = {
      {"a fleet's own record",
       [] { Manager::UpdateSourceData({Fleet("a", kHomeBaseNow + 100)}); },
       [] { return Records{Fleet("a", kMs), Fleet("b", kHomeBaseNow + 50)}; },
       [] {
         // A countdown still at 100 shows that the refusal came before the old one was cancelled,
         // and the record's own end_time is unchanged too.
         EXPECT_EQ(FleetRemain("a"), 100);
         EXPECT_EQ(Manager::Common::FleetInfoList()->fleet_list.front()->Record()->end_time, kHomeBaseNow + 100);
         // Fleet b stands behind the bad record in the batch, so its countdown proves that the
         // batch went on.
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "Zov.Data.Manager: the record Zov.Data.Source.Packet.FleetInfo was skipped: end_time " + ms + beyond},
      {"a fleet inside the fleet list",
       [] {},
       [] {
         // Here the bad time sits in an entry of a list. The list record itself is accepted and
         // only fleet ms drops out, which is why the expected line comes from the target and not
         // from the manager.
         return Records{std::make_shared<P::FieldOperationSlotInfo>(
             std::vector<P::FleetInfo>{*Fleet("a", kHomeBaseNow + 100), *Fleet("ms", kMs), *Fleet("b", kHomeBaseNow + 50)})};
       },
       [] {
         EXPECT_EQ(FleetIds(), (std::vector<std::string>{"a", "b"}));
         EXPECT_EQ(FleetRemain("ms"), -1);
       },
       "Zov.Data.Target: the entry fleet ms was skipped: end_time " + ms + beyond},
      {"a ship build",
       [this] {
         Add<P::shipfactory_3_module>("f3", "shipfactory_3");
         Add<P::shipfactory_2_module>("f2", "shipfactory_2");
         // Task b is registered and posted, so the target already holds unit 7 and a 90 second
         // countdown when the bad record for the same id arrives.
         auto task = Build<P::build_shipTaskNet>("b", "f3", 7, kHomeBaseNow + 90);
         Manager::Task::Register(task);
         Post({task});
         // Task c is registered but not posted, so its record first arrives with the batch, after
         // the bad one.
         Manager::Task::Register(Build<P::build_shipTaskNet>("c", "f2", 9, kHomeBaseNow + 30));
       },
       [this] { return Records{Build<P::build_shipTaskNet>("b", "f3", 8, kMs), Build<P::build_shipTaskNet>("c", "f2", 9, kHomeBaseNow + 30)}; },
       [] {
         const auto built = Manager::GetTargetData<T::build_shipTask>("b");
         ASSERT_NE(built, nullptr);
         // The refused record carried unit 8. Seeing 7 means that no field was copied before the
         // time was checked.
         EXPECT_EQ(built->unit_key, 7);
         // Task b belongs to the module f3 and runs under ProduceShip_3, task c belongs to f2 and
         // runs under ProduceShip_2.
         EXPECT_EQ(Remain(TaskTimerKey::ProduceShip_3), 90);
         EXPECT_EQ(Remain(TaskTimerKey::ProduceShip_2), 30);
       },
       "was skipped: time_end " + ms + beyond},
      {"a work bench with one bad slot",
       [this] {
         Add<P::radar_module>("r", "radar");
         Add<P::embassy_module>("e", "embassy");
         auto benches = std::make_shared<P::workbenchnet>();
         benches->MU1 = Slot("w1", "r", 0, kHomeBaseNow + 400);
         // The second slot starts out unused, with empty ids and an end of 0.
         benches->MU2 = Slot("", "", 1, 0);
         Post({benches});
       },
       [] {
         auto benches = std::make_shared<P::workbenchnet>();
         // This slot is good by itself and comes before the bad one, so it would be applied if the
         // slots were checked one at a time.
         benches->MU1 = Slot("w2", "e", 0, kHomeBaseNow + 50);
         benches->MU2 = Slot("w3", "r", 1, kMs);
         return Records{benches, Fleet("b", kHomeBaseNow + 50)};
       },
       [] {
         // The bench record is refused as a whole: w1 stays in the first slot although its
         // replacement w2 was valid. Both slots have to be checked before either is applied,
         // unlike the entries of a fleet list.
         EXPECT_EQ(Manager::Task::Workbenchs()->MU1->TaskId(), "w1");
         EXPECT_EQ(Remain(TaskTimerKey::WorkBench_1), 400);
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "was skipped: time_end " + ms + beyond},
      {"the command centre's fire",
       [this] {
         // The module is registered first and then posted as a record, which leaves the target
         // with Hp 100 before the batch.
         Manager::Module::Resister(Fire(100, kHomeBaseNow + 50));
         Post({Fire(100, kHomeBaseNow + 50)});
       },
       [] { return Records{Fire(40, kMs), Fleet("b", kHomeBaseNow + 50)}; },
       [this] {
         // The bad record carried hp 40, so 100 shows that the health was not taken over without
         // the fire times.
         EXPECT_EQ(Module<T::CommandCenterData>("cc")->Hp, 100);
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "was skipped: fire_end_time " + ms + beyond},
      {"a turret with one bad ability",
       [] {
         // The turret starts without abilities, so no turret countdown is running before the
         // batch.
         auto turret = std::make_shared<P::turret_module>();
         turret->module_id = "t";
         turret->module_type = "turret";
         Manager::Module::Resister(turret);
       },
       [] {
         auto turret = std::make_shared<P::turret_module>();
         turret->module_id = "t";
         turret->module_type = "turret";
         // The good ability comes first and the bad one second, to catch a countdown started
         // before the whole list was checked.
         turret->turret_abilities = {Ability("TURRET_ABILITY_1", kHomeBaseNow + 120), Ability("TURRET_ABILITY_2", kMs)};
         return Records{turret, Fleet("b", kHomeBaseNow + 50)};
       },
       [] {
         // The first ability had 120 valid seconds, but it must not start, because it shares its
         // record with the bad one.
         EXPECT_EQ(Remain(TaskTimerKey::Turret_1), -1);
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "was skipped: end_time " + ms + beyond},
      {"the supply ship",
       [this] {
         Manager::Module::Resister(Supply(kHomeBaseNow + 60));
         Post({Supply(kHomeBaseNow + 60)});
       },
       [] { return Records{Supply(kMs), Fleet("b", kHomeBaseNow + 50)}; },
       [this] {
         // Both the stored time and the running countdown must keep the first value. Checking one
         // alone would miss a record that was half applied.
         EXPECT_EQ(Module<T::SupplyShipData>("s")->next_time_second, kHomeBaseNow + 60);
         EXPECT_EQ(Remain(TaskTimerKey::Supplyship), 60);
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "was skipped: next_time " + ms + beyond},
      {"the ships in the shelter",
       [] {
         Manager::UpdateSourceData(
             {std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{{"101", 4}}, kHomeBaseNow, kHomeBaseNow + 30)});
       },
       [] {
         // The bad record also carries other ships, 102 instead of 101, so a stored map that was
         // overwritten would show.
         return Records{std::make_shared<P::ShelterShips>(std::map<std::string, int32_t>{{"102", 5}}, kHomeBaseNow, kMs),
                        Fleet("b", kHomeBaseNow + 50)};
       },
       [] {
         EXPECT_EQ(Manager::Common::ShelterShips()->ships, (std::map<int32_t, int32_t>{{101, 4}}));
         EXPECT_EQ(Remain(TaskTimerKey::HousingShips), 30);
         EXPECT_EQ(FleetRemain("b"), 50);
       },
       "was skipped: endTime " + ms + beyond},
      {"a renewed radar approach",
       [] {
         Manager::UpdateSourceData(
             {std::make_shared<P::AddRadarNotify>(std::make_shared<P::RadarNotify>("e1", "attack", kHomeBaseNow + 10, false))});
       },
       [] {
         // The first notice renews e1, which is already approaching, with a bad end. The second
         // adds e2 behind it.
         return Records{
             std::make_shared<P::AddRadarNotify>(std::make_shared<P::RadarNotify>("e1", "attack", kMs, false)),
             std::make_shared<P::AddRadarNotify>(std::make_shared<P::RadarNotify>("e2", "attack", kHomeBaseNow + 40, false))};
       },
       [this] {
         const auto radar = Manager::Common::ApproachInfo();
         EXPECT_EQ(radar->dic_approach.at("e1")->event_end_time, kHomeBaseNow + 10);
         RunFor(11.0, 0.5);  // the approach still ends at its first end
         EXPECT_EQ(radar->dic_approach.count("e1"), 0u);
         // e2 ends 40 seconds after the start and 11 have passed, so it must still be listed.
         EXPECT_EQ(radar->dic_approach.count("e2"), 1u);
       },
       "was skipped: event_end_time " + ms + beyond},
      {"a situation of the situation list",
       [] {},
       [] {
         return Records{std::make_shared<P::SituationList>(std::vector<P::Situation>{
             Situation("s1", kHomeBaseNow + 10), Situation("s2", kMs), Situation("s3", kHomeBaseNow + 20)})};
       },
       [] {
         const auto radar = Manager::Common::ApproachInfo();
         // Situations s1 and s3 remain. Since s3 stands behind the bad entry, its presence shows
         // that the loop over the list went on.
         EXPECT_EQ(radar->dic_approach.size(), 2u);
         EXPECT_EQ(radar->dic_approach.count("s3"), 1u);
       },
       "Zov.Data.Target: the entry situation s2 was skipped: event_end_time " + ms + beyond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Countdowns live in the two timer singletons as well as in the manager's targets. Without all
    // three calls, a time left by the previous case could satisfy a check in this one.
    Manager::Reset();
    TaskTimer::Instance()->Release();
    Zov::FleetTimer::Instance()->Release();
    c.before();
    int told = 0;
    // The callback is kept in a variable because the same object is needed again to remove it.
    const auto onChange = Zov::Data::MakeCallback<T::FieldOperationSlot>(
        [&told](const std::shared_ptr<T::FieldOperationSlot>&) { ++told; });
    // Registering after the setup step keeps the changes made there out of the count.
    Manager::AddOnChangeTargetDataCallback<T::FieldOperationSlot>(onChange);
    ZovTest::LogCapture log;
    Manager::UpdateSourceData(c.batch());
    // The callback holds a reference to the local counter, so it has to be removed before this
    // pass of the loop ends.
    Manager::RemoveOnChangeTargetDataCallback<T::FieldOperationSlot>(onChange);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    c.after();
    const bool fleets = !FleetIds().empty();
    // One batch gives one call even when it holds several fleet records, as in the first case.
    // Cases without a fleet leave the list empty and expect no call.
    EXPECT_EQ(told, fleets ? 1 : 0);
  }
}

// Lists inside one record: an entry with a time beyond the calendar is left
// out alone and logged; the entries after it still arrive, and what it would
// have replaced stays.
TEST_F(ServerTimeTest, AListEntryBeyondTheCalendarIsLeftOutAndTheOthersArrive) {
  const auto item = [](const std::string& id, int32_t amount, int64_t expire) {
    P::Item record;
    record.item_id = id;
    record.amount = amount;
    record.expire_time = expire;
    return record;
  };
  // The time under test is not on the room but on its last message, so the refusal of a nested
  // time has to drop the whole room.
  const auto room = [](const std::string& id, int64_t sent) {
    P::DataMessengerRoom record;
    record.Id = id;
    record.LastMessage = std::make_shared<P::DataMessengerMessage>();
    record.LastMessage->Id = id + "-last";
    record.LastMessage->SendTime = sent;
    record.LastMessage->Sender = std::make_shared<P::DataMessengerUser>();
    return record;
  };
  const auto message = [](const std::string& id, int64_t sent) {
    P::DataMessengerMessage record;
    record.Id = id;
    record.RoomId = "r";
    record.SendTime = sent;
    record.Sender = std::make_shared<P::DataMessengerUser>();
    return record;
  };
  // The header is returned as its base type because a page of mails holds base pointers. The type
  // "notice" matches the row loaded into mail_normal below.
  const auto mail = [](const std::string& id, int64_t sent) {
    auto record = std::make_shared<P::PacketMailHeader>();
    record->message_id = id;
    record->message_type = "notice";
    record->send_time = sent;
    return std::static_pointer_cast<P::PacketBaseMail>(record);
  };
  ASSERT_TRUE(Zov::Table::Manager::mail_normal.LoadTable(R"([{"KEY":"notice","ICON":"bell"}])", false));
  const std::string ms = std::to_string(kMs);
  // Each run works on a target of its own, without the manager, and returns what is left in it as
  // short strings. Nothing carries over from one case to the next.
  struct Case {
    const char* name;
    std::function<std::vector<std::string>()> run;  // what the target holds afterwards
    std::vector<std::string> held;
    std::string logged;
  };
  const Case cases[] = {
      {"the whole inventory",
       [&] {
         T::Inventory inventory;
         auto whole = std::make_shared<P::Inventory>();
         // The bad item stands between two good ones. An entry is written as id and count, so item
         // 1 with 3 pieces reads "1x3".
         whole->items = {{"1", item("1", 3, 0)}, {"2", item("2", 4, kMs)}, {"3", item("3", 5, kHomeBaseNow + 60)}};
         inventory.UpdateBy(whole);
         std::vector<std::string> held;
         for (const auto& [id, entry] : inventory.Items) held.push_back(std::to_string(id) + "x" + std::to_string(entry->Count));
         return held;
       },
       {"1x3", "3x5"},
       "Zov.Data.Target: the entry item 2 was skipped: expire_time " + ms + " is beyond the calendar"},
      {"an inventory change list",
       [&] {
         T::Inventory inventory;
         auto whole = std::make_shared<P::Inventory>();
         whole->items = {{"1", item("1", 3, 0)}};
         inventory.UpdateBy(whole);
         // The change list would raise item 1 from 3 to 9, but its time is bad. The old count 3
         // stays and item 3 is still added.
         inventory.UpdateBy(std::make_shared<P::Items>(std::vector<P::Item>{item("1", 9, kMs), item("3", 5, 0)}));
         std::vector<std::string> held;
         for (const auto& [id, entry] : inventory.Items) held.push_back(std::to_string(id) + "x" + std::to_string(entry->Count));
         return held;
       },
       {"1x3", "3x5"},
       "Zov.Data.Target: the entry item 1 was skipped: expire_time " + ms},
      {"a page of mails",
       [&] {
         T::DataMail::TargetMail mails;
         // Mail a was sent 10 seconds before c, and the expected order is c, a: the newest mail
         // comes first.
         mails.UpdateBy(std::make_shared<P::SourceMailSetAndAdd>(
             "normal", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail("a", kHomeBaseNow - 10), mail("b", kMs), mail("c", kHomeBaseNow)}));
         std::vector<std::string> held;
         for (const auto& entry : mails.Mails()) held.push_back(entry->Id);
         return held;
       },
       {"c", "a"},
       "Zov.Data.Target: the entry mail b was skipped: send_time " + ms},
      {"the messenger's rooms",
       [&] {
         T::DataMessenger::TargetMessengerRoom rooms;
         auto record = std::make_shared<P::SourceMessengerRoomSetAndAdd>();
         // The rooms also come out newest first, ordered by the time of their last message.
         record->Data = {room("a", kHomeBaseNow - 10), room("b", kMs), room("c", kHomeBaseNow)};
         rooms.UpdateBy(record);
         std::vector<std::string> held;
         for (const auto& entry : rooms.Informations()) held.push_back(entry->Id);
         return held;
       },
       {"c", "a"},
       "Zov.Data.Target: the entry messenger room b was skipped: SendTime " + ms},
      {"a room's messages",
       [&] {
         T::DataMessenger::TargetMessengerMessage messages;
         auto record = std::make_shared<P::SourceMessengerMessageSetAndAdd>();
         // The messages inside a room run the other way, oldest first, so a is expected before c.
         record->Data = {message("a", kHomeBaseNow - 10), message("b", kMs), message("c", kHomeBaseNow)};
         messages.UpdateBy(record);
         std::vector<std::string> held;
         for (const auto& entry : messages.Informations()) held.push_back(entry->Id);
         return held;
       },
       {"a", "c"},
       "Zov.Data.Target: the entry messenger message b was skipped: SendTime " + ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZovTest::LogCapture log;
    std::vector<std::string> held;
    // The refusal must be dealt with inside the target. An exception that came out of UpdateBy
    // would also lose the good entries behind the bad one.
    EXPECT_NO_THROW(held = c.run());
    EXPECT_EQ(held, c.held);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  // The checks in the loop are EXPECTs, which do not stop the test, so a failed case still reaches
  // this cleanup of the shared table.
  Zov::Table::Manager::mail_normal.dicData.Clear();
}

}  // namespace

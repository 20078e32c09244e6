/*
 * Resets the store at a fixed time and puts recorders in place of its outgoing seams, so that a
 * test feeds records in and reads back lists of calls, records and notifications. The
 * record-posting seam still hands its records on to the store, while the other replaced calls are
 * only noted down as text. Completion calls also leave their callback in a queue, and the state
 * behind them moves on only when the test runs that queue. A test adds its modules first, then
 * moves the clock or calls the state, then compares the lists, which keep call order.
 */
#pragma once
// A station in the store on the fake clock: modules registered and fed as the
// calls do, the home-base calls and local notifications recorded, and the
// completion answers held until a test lets them arrive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/local_notification_seam.h"
#include "core/time/timer.h"
#include "core/util/game/core_services.h"
#include "data/records/module_records.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "support/loop_fixture.h"

namespace ZovTest {

// Cancelling does not take an entry out of the scheduled list. The two lists are plain logs, so a
// test that wants the notifications still pending has to compare them itself.
class RecordingNotifications final : public Zov::ILocalNotificationManager {
 public:
  struct Scheduled {
    int id;
    int64_t seconds;
    std::string title;
    std::string message;
    int shortcut;
  };
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            int shortcutId) override {
    // Integer division drops the part of a second: a delay of 1.5 seconds is recorded as 1.
    scheduled.push_back({id, delay.Ticks() / Engine::TimeSpan::TicksPerSecond, title, message, shortcutId});
  }
  void CancelNotification(int id) override { cancelled.push_back(id); }
  std::vector<Scheduled> scheduled;
  std::vector<int> cancelled;
};

class HomeBaseFixture : public LoopFixture {
 protected:
  static constexpr int64_t kHomeBaseNow = 1'700'000'000;

  void SetUp() override {
    LoopFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kHomeBaseNow));
    Zov::Data::Manager::Reset();
    notifications = std::make_shared<RecordingNotifications>();
    Zov::LocalNotificationSeam::Install(notifications);
    // Answers yes for whatever alarm type is asked, so no notification is held back by a push
    // setting.
    Zov::GetCoreServices().pushAlarmIsOn = [](Zov::Data::PushAlarmType) { return true; };
    auto& seams = Zov::Data::StateSeamsOf();
    // The seam's present function is copied before it is replaced; calling it through seams inside
    // the lambda would make the lambda call itself. Records are noted before they are passed on,
    // so one posted as a result of another comes later in the list.
    auto post = seams.UpdateSourceData;
    seams.UpdateSourceData = [this, post](const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
      for (const auto& record : records) posted.push_back(record);
      post(records);
    };
    seams.RefreshModule = [this](Zov::Data::EModuleType type) {
      calls.push_back("RefreshModule " + std::to_string(static_cast<int>(type)));
    };
    seams.Refresh = [this](int32_t flags, bool delayedLock) {
      // The suffix marks the unusual case: flags 3 with the delayed lock read "Refresh 3", without
      // it "Refresh 3 unlocked".
      calls.push_back("Refresh " + std::to_string(flags) + (delayedLock ? "" : " unlocked"));
    };
    seams.ShipRepairComplete = [this](const std::string& id, bool delayed, std::function<void()> done) {
      calls.push_back("ShipRepairComplete " + id + (delayed ? " Delayed" : " None"));
      answers.push_back(std::move(done));
    };
    seams.LaboratoryCompleteResearch = [this](const std::string& id, const std::string& type, bool delayed,
                                              std::function<void()> done) {
      calls.push_back("LaboratoryCompleteResearch " + id + " " + type + (delayed ? " Delayed" : " None"));
      answers.push_back(std::move(done));
    };
    seams.ModuleComplete = [this](const std::string& id, std::function<void()> done) {
      calls.push_back("ModuleComplete " + id);
      answers.push_back(std::move(done));
    };
  }
  void TearDown() override {
    // The seam is global and would otherwise keep the recorder installed after the test ends.
    Zov::LocalNotificationSeam::Install(nullptr);
    LoopFixture::TearDown();
  }

  // Registers the module and posts its record, as the account snapshot does.
  template <class R>
  std::shared_ptr<R> Add(const std::string& id, const std::string& type, int32_t level = 1) {
    // The record is returned so that a test can change its fields and post it again.
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    return record;
  }
  void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Zov::Data::Manager::UpdateSourceData(records);
  }
  template <class T>
  std::shared_ptr<T> Module(const std::string& id) {
    // Gives null when the module held under the id is of another type than T.
    return std::dynamic_pointer_cast<T>(Zov::Data::Manager::Module::Get(id));
  }
  // The answers of the completion calls sent so far arrive.
  void Answer() {
    // The queue is moved out before any callback runs, because a callback may make another
    // completion call and push to answers while the loop is going. Such new answers wait for the
    // next call. The clear is needed since a moved-from vector is not guaranteed to be empty.
    auto pending = std::move(answers);
    answers.clear();
    for (auto& done : pending) done();
  }
  template <class R>
  int PostedOf() const {
    int count = 0;
    // The cast also matches types derived from R, so they are counted as well.
    for (const auto& record : posted) count += std::dynamic_pointer_cast<R>(record) != nullptr;
    return count;
  }

  std::shared_ptr<RecordingNotifications> notifications;
  std::vector<std::shared_ptr<Zov::Data::ISourceData>> posted;
  std::vector<std::string> calls;
  std::vector<std::function<void()>> answers;
};

}  // namespace ZovTest

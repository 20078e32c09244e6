/*
 * Provides in-memory doubles that the timer tests plug into the global service table and the
 * notification interface. The option fake keeps its values in public fields, so a test can set
 * them directly, and its installed functions read them at call time. The notification fake stores
 * calls in order for later checks.
 */
#pragma once
// Stand-ins for what the data store installs in Zov::CoreServices (options,
// account), and a recorder for the notification seam.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/local_notification_seam.h"
#include "core/util/game/core_services.h"

namespace TimerTest {

struct FakeOptions {
  std::map<Zov::Data::PushAlarmType, bool> pushAlarms;  // absent: on
  std::map<const void*, std::function<void()>> callbacks;
  int vsync = 1;
  int resolution = 0;
  int64_t serverId = 0;

  // The installed functions keep a pointer to this object, so it must neither move nor be
  // destroyed while the services can still call it.
  void Install() {
    auto& s = Zov::GetCoreServices();
    s.pushAlarmIsOn = [this](Zov::Data::PushAlarmType f) {
      auto it = pushAlarms.find(f);
      return it == pushAlarms.end() || it->second;
    };
    s.pushAlarmSet = [this](Zov::Data::PushAlarmType f, bool on) {
      // The old state is read before the write, and the result says whether it changed. Setting an
      // absent flag to on stores it but returns false.
      const bool was = pushAlarms.count(f) == 0 || pushAlarms[f];
      pushAlarms[f] = on;
      return was != on;
    };
    s.vsync = [this] { return vsync; };
    // The level is mapped before it is stored, so vsync() does not return what was set: 2 gives 1,
    // 1 gives 2, and other levels give 4.
    s.setVsync = [this](int level) { vsync = level == 2 ? 1 : level == 1 ? 2 : 4; };
    s.resolution = [this] { return resolution; };
    s.setResolution = [this](int v) { resolution = v != 0 ? 1 : 0; };
    s.addOnChangeOptionCallback = [this](const void* owner, std::function<void()> cb) {
      // One callback is kept per owner, so registering again replaces the earlier one.
      callbacks[owner] = std::move(cb);
    };
    s.removeOnChangeOptionCallback = [this](const void* owner) { callbacks.erase(owner); };
    s.accountServerId = [this] { return serverId; };
  }
  // The store announcing a changed option target.
  void Changed(Zov::Data::PushAlarmType flag, bool on) {
    pushAlarms[flag] = on;
    // Iterating over a copy lets a callback add or remove registrations without invalidating the
    // loop. The flag is stored first, so callbacks read the new value.
    auto copy = callbacks;
    for (auto& [owner, cb] : copy) cb();
  }
};

struct NotificationCall {
  std::string kind;  // "register" or "cancel"
  int id;
  int64_t delayTicks;
  std::string title;
};

class RecordingNotifications final : public Zov::ILocalNotificationManager {
 public:
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string&,
                            int) override {
    // The message text and the last argument are dropped, so tests cannot check them.
    calls.push_back({"register", id, delay.Ticks(), title});
  }
  void CancelNotification(int id) override { calls.push_back({"cancel", id, 0, ""}); }
  // Counts exact matches of kind and id over the whole record; a cancel does not take away an
  // earlier register.
  int Count(const std::string& kind, int id) const {
    int n = 0;
    for (const auto& c : calls) n += (c.kind == kind && c.id == id) ? 1 : 0;
    return n;
  }
  std::vector<NotificationCall> calls;
};

}  // namespace TimerTest

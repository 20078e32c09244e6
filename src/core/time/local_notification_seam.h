#pragma once
// Where the keyed timers schedule and cancel local device notifications: the
// game's local-notification manager, which sits above the core and installs
// itself here. Until it does (tools, tests), a small default goes straight to
// the platform's notification service (Engine::LocalNotifications), which
// records what is scheduled and cancelled.
#include <memory>
#include <string>

#include "platform/engine/date_time.h"

namespace Zov {

class ILocalNotificationManager {
 public:
  virtual ~ILocalNotificationManager() = default;
  // Schedules the notification `id` after `delay` (cut to whole seconds),
  // replacing an earlier one of that id; the shortcut id goes with it when it
  // is 1 or more.
  virtual void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title,
                                    const std::string& message, int shortcutId) = 0;
  // Cancels the notification `id`, scheduled or shown; an unknown id is ignored.
  virtual void CancelNotification(int id) = 0;
};

class LocalNotificationSeam {
 public:
  // Installs the game's manager; null goes back to the default.
  static void Install(std::shared_ptr<ILocalNotificationManager> manager);
  static ILocalNotificationManager& Manager();
};

}  // namespace Zov

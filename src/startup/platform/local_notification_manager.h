#pragma once
// The game's local notifications: reminders of what finishes while the game
// is closed, each under the caller's own id and carrying the player's account
// and an optional shortcut that opens the matching screen when tapped. The
// device service is Engine::LocalNotifications.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/date_time.h"
#include "platform/engine/local_notifications.h"

namespace Zov::Utility::Notification {

using UserData = std::map<std::string, std::string>;

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;
  virtual void Initialize() = 0;
  virtual void RegisterNotification(int id, int delaySeconds, const std::string& title, const std::string& message,
                                    const std::optional<UserData>& userData) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void OnNotificationClicked() = 0;
};

class LocalNotificationAndroid : public ILocalNotification {
 public:
  LocalNotificationAndroid();
  void Initialize() override;
  void RegisterNotification(int id, int delaySeconds, const std::string& title, const std::string& message,
                            const std::optional<UserData>& userData) override;
  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  void OnNotificationClicked() override;

 private:
  // The game's one channel: "pym", named "notification", described "local",
  // default importance, the platform's switches off.
  Engine::NotificationChannel _channel;
  std::map<int, int> _notificationKeys;  // the caller's id to the device's
};

class LocalNotificationManager : public XSingletonSceneObject<LocalNotificationManager> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Notification.LocalNotificationManager";

  // Creates the device implementation, handles the notification that opened
  // the application, then initialises it (which cancels what was left).
  void Init() override;
  void Release() override;

  void RegisterNotification(int id, int delaySeconds, const std::string& title, const std::string& message,
                            const std::optional<UserData>& userData);
  // A shortcut id of 1 or more goes along as "shortcut".
  void RegisterNotification(int id, int delaySeconds, const std::string& title, const std::string& message, int shortcutId);
  // The span's whole seconds, cut toward zero.
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            const std::optional<UserData>& userData);
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            int shortcutId);
  void CancelNotification(int id);
  void CancelAllNotifications();
  // Also runs when the application resumes from a pause.
  void OnNotificationClicked();

  // Makes the keyed timers schedule through this manager.
  static void InstallAsTimerNotifications();

 private:
  std::shared_ptr<ILocalNotification> _notification;
  uint64_t _pauseListener = 0;
};

}  // namespace Zov::Utility::Notification

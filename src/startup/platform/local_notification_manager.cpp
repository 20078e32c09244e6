/*
 * Schedules the game's reminders on the device and reacts when one is tapped. The manager reduces
 * its overloads to whole seconds and an optional data map, then forwards to
 * LocalNotificationAndroid, which remembers the device's id for each caller's id. The data travels
 * as JSON inside the notification and is read back on a tap, where a matching account and a valid
 * shortcut publish a NotificationShortcutData. Init must run before the other instance methods,
 * since it creates the implementation they call.
 */
#include "startup/platform/local_notification_manager.h"

#include <cmath>

#include "core/number/number.h"
#include "core/time/local_notification_seam.h"
#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/push_shortcut.h"
#include "platform/engine/application.h"
#include "platform/engine/local_notifications.h"

namespace Zov::Utility::Notification {

namespace {

std::string AccountId() {
  // Without an account the id is empty text, and that is what a notification then carries.
  auto account = Zov::Data::Manager::Common::Account();
  return account ? account->account_id : std::string();
}

// The keyed timers' side of the seam, forwarding to the manager.
class TimerNotifications final : public Zov::ILocalNotificationManager {
 public:
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            int shortcutId) override {
    // The manager is looked up at each call, so this adapter keeps no reference to it.
    LocalNotificationManager::Instance()->RegisterNotification(id, delay, title, message, shortcutId);
  }
  void CancelNotification(int id) override { LocalNotificationManager::Instance()->CancelNotification(id); }
};
}  // namespace

LocalNotificationAndroid::LocalNotificationAndroid() {
  _channel.id = "pym";
  _channel.name = "notification";
  _channel.description = "local";
  _channel.importance = 3;
}

void LocalNotificationAndroid::Initialize() {
  // The id map lives only in memory, so reminders left by an earlier run cannot be found by the
  // caller's id any more; all are cancelled before new ones are sent.
  _notificationKeys.clear();
  CancelAllNotifications();
  Engine::LocalNotifications::RegisterChannel(_channel);
}

void LocalNotificationAndroid::RegisterNotification(int id, int delaySeconds, const std::string& title,
                                                    const std::string& message, const std::optional<UserData>& userData) {
  UserData data = userData.value_or(UserData{});
  // An "account" given by the caller is kept; otherwise the current one is added, because a tap
  // compares it with the player's account.
  if (!data.count("account")) data["account"] = AccountId();
  Engine::LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  notification.fireTime = Engine::LocalNotifications::Now() + delaySeconds;
  notification.data = Zov::X::XJsonParser::ToJson(data);
  // Registering an id again replaces its reminder: one still scheduled or delivered is cancelled
  // first, since the map below then forgets its device id. In any other status it is only
  // forgotten.
  if (auto it = _notificationKeys.find(id); it != _notificationKeys.end()) {
    const auto status = Engine::LocalNotifications::Status(it->second);
    if (status == Engine::NotificationStatus::Scheduled || status == Engine::NotificationStatus::Delivered) {
      Engine::LocalNotifications::Cancel(it->second);
    }
  }
  _notificationKeys[id] = Engine::LocalNotifications::Send(notification, _channel.id);
}

void LocalNotificationAndroid::CancelNotification(int id) {
  auto it = _notificationKeys.find(id);
  // An id never registered, or already cancelled, is ignored.
  if (it == _notificationKeys.end()) return;
  // The reminder may still be waiting or already be on display, so both forms are withdrawn before
  // its device id is dropped.
  Engine::LocalNotifications::CancelDisplayed(it->second);
  Engine::LocalNotifications::Cancel(it->second);
  Engine::LocalNotifications::CancelScheduled(it->second);
  _notificationKeys.erase(it);
}

void LocalNotificationAndroid::CancelAllNotifications() {
  _notificationKeys.clear();
  Engine::LocalNotifications::CancelAllDisplayed();
  Engine::LocalNotifications::CancelAllScheduled();
  Engine::LocalNotifications::CancelAll();
}

void LocalNotificationAndroid::OnNotificationClicked() {
  auto intent = Engine::LocalNotifications::TakeLaunchIntent();
  if (!intent) return;
  const std::string& text = intent->notification.data;
  Zov::X::JsonDocument document;
  // Missing or malformed data opens no screen, but the tapped notification is still cancelled at
  // the end.
  if (!text.empty() && document.Parse(text) && document.Root().IsObject()) {
    auto account = document.Root().Find("account");
    auto shortcut = document.Root().Find("shortcut");
    auto me = Zov::Data::Manager::Common::Account();
    // A reminder registered under another account must not open a screen for this one.
    if (account && account->IsString() && me && me->IsMe(std::string(account->GetString())) && shortcut &&
        shortcut->IsString()) {
      const std::string value(shortcut->GetString());
      try {
        size_t used = 0;
        const int key = std::stoi(value, &used);
        // std::stoi stops at the first character that is no digit, so the whole text must have
        // been used: "12" uses 2 of 2 and passes, "12ab" uses 2 of 4 and is dropped.
        if (used == value.size()) {
          Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Manager::NotificationShortcutData>(key)});
        }
      } catch (const std::exception&) {
        // Not a shortcut id: no screen opens.
      }
    }
  }
  Engine::LocalNotifications::Cancel(intent->id);
}

void LocalNotificationManager::Init() {
  _notification = std::make_shared<LocalNotificationAndroid>();
  // Comes before Initialize, which cancels every notification on the device.
  _notification->OnNotificationClicked();
  _notification->Initialize();
  _pauseListener = Engine::Application::AddPauseListener([](bool paused) {
    // Acts on resume only. The listener captures nothing and checks that the manager still exists,
    // so it never touches a destroyed one.
    if (!paused && LocalNotificationManager::IsValid()) LocalNotificationManager::Instance()->OnNotificationClicked();
  });
}

void LocalNotificationManager::Release() {
  if (_pauseListener) Engine::Application::RemoveListener(_pauseListener);
  // Zero stands for no listener, so a second Release removes nothing.
  _pauseListener = 0;
}

void LocalNotificationManager::RegisterNotification(int id, int delaySeconds, const std::string& title,
                                                    const std::string& message, const std::optional<UserData>& userData) {
  _notification->RegisterNotification(id, delaySeconds, title, message, userData);
}

void LocalNotificationManager::RegisterNotification(int id, int delaySeconds, const std::string& title,
                                                    const std::string& message, int shortcutId) {
  std::optional<UserData> data;
  // An id of 5 travels as "shortcut": "5"; with 0 or less no map is passed, and the notification
  // carries only the account.
  if (shortcutId >= 1) data = UserData{{"shortcut", std::to_string(shortcutId)}};
  RegisterNotification(id, delaySeconds, title, message, data);
}

void LocalNotificationManager::RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title,
                                                    const std::string& message, const std::optional<UserData>& userData) {
  RegisterNotification(id, Zov::Number::TruncToInt32(delay.TotalSeconds()), title, message, userData);
}

void LocalNotificationManager::RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title,
                                                    const std::string& message, int shortcutId) {
  RegisterNotification(id, Zov::Number::TruncToInt32(delay.TotalSeconds()), title, message, shortcutId);
}

void LocalNotificationManager::CancelNotification(int id) { _notification->CancelNotification(id); }
void LocalNotificationManager::CancelAllNotifications() { _notification->CancelAllNotifications(); }
void LocalNotificationManager::OnNotificationClicked() { _notification->OnNotificationClicked(); }

void LocalNotificationManager::InstallAsTimerNotifications() {
  Zov::LocalNotificationSeam::Install(std::make_shared<TimerNotifications>());
}

}  // namespace Zov::Utility::Notification

#pragma once
// The device's local-notification service: notifications scheduled on a
// channel for a moment of the device's clock, their status, cancelling, and the
// notification whose tap opened the application.
//
// There is no device to show them: the service keeps what is scheduled and a
// log of what was sent and cancelled, and tests read it. A notification is
// Scheduled until its fire time has come on the device clock, then Delivered
// (shown) until cancelled.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // default importance
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Device time in seconds since 1970-01-01 (LocalNotifications::Now scale).
  double fireTime = 0.0;
  // Handed back with the intent when the player taps the notification.
  std::string data;
};

struct NotificationRecord {
  int id = 0;  // the device's id, given by Send
  std::string channel;
  LocalNotification notification;
};

struct NotificationCancel {
  enum class Kind { Scheduled, Displayed, Any, AllScheduled, AllDisplayed, All };
  Kind kind = Kind::Any;
  int id = 0;            // 0 for the "all" kinds
  bool removed = false;  // whether a notification went away
};

class LocalNotifications {
 public:
  static void RegisterChannel(const NotificationChannel& channel);
  static const std::vector<NotificationChannel>& channels();

  // Schedules `notification` on a registered channel and returns its id (from
  // 1, never reused until Reset); -1 with an error line for an unknown channel.
  static int Send(const LocalNotification& notification, const std::string& channelId);
  static NotificationStatus Status(int id);

  static void CancelScheduled(int id);  // only while Scheduled
  static void CancelDisplayed(int id);  // only once Delivered
  static void Cancel(int id);           // either
  static void CancelAllScheduled();
  static void CancelAllDisplayed();
  static void CancelAll();

  // The notification whose tap launched or resumed the application, handed
  // out once; nothing when the application was opened otherwise.
  static std::optional<NotificationRecord> TakeLaunchIntent();

  // The device clock (seconds since 1970-01-01). The system clock unless a
  // test fixed it.
  static double Now();
  static void SetNow(double seconds);

  // --- The record, and what a player would do (tests). ---
  // Notifications neither cancelled nor dismissed, in the order sent.
  static std::vector<NotificationRecord> Pending();
  static const std::vector<NotificationRecord>& SentLog();
  static const std::vector<NotificationCancel>& CancelLog();
  // The player taps notification `id`: it becomes the launch intent and is
  // shown until cancelled. False when there is no such notification.
  static bool Tap(int id);

  static void Reset();
};

}  // namespace Engine

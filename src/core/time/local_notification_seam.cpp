/*
 * Turns notification requests into calls on the platform service and picks which manager receives
 * them. The default manager keeps a map from each caller's id to the device id that sending
 * returned, so a later register or cancel can find the earlier notification. An installed manager
 * takes precedence over this default.
 */
#include "core/time/local_notification_seam.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/engine/frame_loop.h"
#include "platform/engine/local_notifications.h"

namespace Zov {
namespace {

constexpr const char* kChannelId = "pym";

// The platform's service, with the caller's ids mapped to the device's.
class PlatformNotifications final : public ILocalNotificationManager {
 public:
  void RegisterNotification(int id, Engine::TimeSpan delay, const std::string& title, const std::string& message,
                            int shortcutId) override {
    if (!channel_registered_) {
      Engine::LocalNotifications::RegisterChannel({kChannelId, "notification", "local"});
      channel_registered_ = true;
    }
    // The fraction is dropped, not rounded: a delay of 90.7 seconds fires 90 seconds from now.
    const double seconds = std::trunc(delay.TotalSeconds());
    Engine::LocalNotification notification;
    notification.title = title;
    notification.text = message;
    notification.fireTime = Engine::LocalNotifications::Now() + seconds;
    if (shortcutId >= 1) notification.data = "{\"shortcut\":\"" + std::to_string(shortcutId) + "\"}";

    // Sending yields a new device id that overwrites the stored one, so the earlier notification
    // must be cancelled first; afterwards this map could no longer reach it.
    if (auto it = ids_.find(id); it != ids_.end()) {
      const auto status = Engine::LocalNotifications::Status(it->second);
      if (status == Engine::NotificationStatus::Scheduled || status == Engine::NotificationStatus::Delivered) {
        Engine::LocalNotifications::Cancel(it->second);
      }
    }
    ids_[id] = Engine::LocalNotifications::Send(notification, kChannelId);
  }

  void CancelNotification(int id) override {
    auto it = ids_.find(id);
    if (it == ids_.end()) return;
    Engine::LocalNotifications::CancelDisplayed(it->second);
    Engine::LocalNotifications::Cancel(it->second);
    Engine::LocalNotifications::CancelScheduled(it->second);
    // Forgetting the pair makes a second cancel of the same id do nothing.
    ids_.erase(it);
  }

 private:
  bool channel_registered_ = false;
  std::map<int, int> ids_;
};

struct SeamState {
  std::shared_ptr<ILocalNotificationManager> installed;
  std::shared_ptr<PlatformNotifications> fallback = std::make_shared<PlatformNotifications>();
};

SeamState& S() {
  static Engine::ResettableStatic<SeamState, Engine::StaticLifetime::NeverEnds> state("Zov.LocalNotificationSeam");
  return *state;
}

}  // namespace

void LocalNotificationSeam::Install(std::shared_ptr<ILocalNotificationManager> manager) {
  S().installed = std::move(manager);
}

// The reference is borrowed: installing another manager drops the seam's share in the old one, so
// fetch it anew for each use.
ILocalNotificationManager& LocalNotificationSeam::Manager() {
  SeamState& s = S();
  if (s.installed) return *s.installed;
  return *s.fallback;
}

}  // namespace Zov

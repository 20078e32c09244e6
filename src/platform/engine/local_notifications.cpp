/*
 * Simulates a device's notification service in memory. Send needs a channel registered beforehand
 * and puts each record in two lists: live, which cancelling shrinks, and sent, which keeps
 * everything until Reset. Status is worked out from the fire time and Now() on each query, so
 * nothing has to run when a notification comes due. Tap marks a live record and leaves a copy for
 * TakeLaunchIntent.
 */
#include "platform/engine/local_notifications.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"

namespace Engine {
namespace {

struct Live {
  NotificationRecord record;
  bool tapped = false;  // shown because the player opened it
};

struct State {
  std::vector<NotificationChannel> channels;
  std::vector<Live> live;
  std::vector<NotificationRecord> sent;
  std::vector<NotificationCancel> cancels;
  std::optional<NotificationRecord> intent;
  // Empty means the system clock is read; once SetNow fills it, time stands still until the next
  // SetNow or Reset.
  std::optional<double> now;
  int nextId = 1;
};

State& S() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> state("Engine::LocalNotifications",
                                                                  &LocalNotifications::Reset);
  return *state;
}

NotificationStatus StatusOf(const Live& l) {
  // With Now() at 100, a fire time of 100 is Delivered and 100.5 is still Scheduled; a tapped one
  // is Delivered whatever its time.
  return l.tapped || l.record.notification.fireTime <= LocalNotifications::Now() ? NotificationStatus::Delivered
                                                                                 : NotificationStatus::Scheduled;
}

// Removes the live notifications that `match` accepts; returns whether any went.
template <typename Match>
bool RemoveIf(Match match) {
  auto& live = S().live;
  const auto before = live.size();
  live.erase(std::remove_if(live.begin(), live.end(), match), live.end());
  return live.size() != before;
}

// Cancel calls are logged even when they removed nothing.
void Log(NotificationCancel::Kind kind, int id, bool removed) { S().cancels.push_back({kind, id, removed}); }

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto& channels = S().channels;
  for (auto& c : channels) {
    if (c.id == channel.id) {
      // Registering an id again replaces the channel in place, so the list holds each id once.
      c = channel;
      return;
    }
  }
  channels.push_back(channel);
}

const std::vector<NotificationChannel>& LocalNotifications::channels() { return S().channels; }

int LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
  auto& s = S();
  // Checked before an id is taken, so a refused send leaves no gap in the numbering.
  const bool known = std::any_of(s.channels.begin(), s.channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == channelId; });
  if (!known) {
    LogSink::Write(LogLevel::Error, "LocalNotifications: no channel \"" + channelId + "\" is registered");
    return -1;
  }
  NotificationRecord record{s.nextId++, channelId, notification};
  // Copied here first, because the next line moves the record away.
  s.live.push_back({record, false});
  s.sent.push_back(std::move(record));
  return s.sent.back().id;
}

NotificationStatus LocalNotifications::Status(int id) {
  for (const auto& l : S().live) {
    if (l.record.id == id) return StatusOf(l);
  }
  // Cancelled ids end up here too, since only live records are searched.
  return NotificationStatus::Unknown;
}

void LocalNotifications::CancelScheduled(int id) {
  const bool removed =
      RemoveIf([&](const Live& l) { return l.record.id == id && StatusOf(l) == NotificationStatus::Scheduled; });
  Log(NotificationCancel::Kind::Scheduled, id, removed);
}

void LocalNotifications::CancelDisplayed(int id) {
  const bool removed =
      RemoveIf([&](const Live& l) { return l.record.id == id && StatusOf(l) == NotificationStatus::Delivered; });
  Log(NotificationCancel::Kind::Displayed, id, removed);
}

void LocalNotifications::Cancel(int id) {
  const bool removed = RemoveIf([&](const Live& l) { return l.record.id == id; });
  Log(NotificationCancel::Kind::Any, id, removed);
}

void LocalNotifications::CancelAllScheduled() {
  const bool removed = RemoveIf([](const Live& l) { return StatusOf(l) == NotificationStatus::Scheduled; });
  Log(NotificationCancel::Kind::AllScheduled, 0, removed);
}

void LocalNotifications::CancelAllDisplayed() {
  const bool removed = RemoveIf([](const Live& l) { return StatusOf(l) == NotificationStatus::Delivered; });
  Log(NotificationCancel::Kind::AllDisplayed, 0, removed);
}

void LocalNotifications::CancelAll() {
  const bool removed = RemoveIf([](const Live&) { return true; });
  Log(NotificationCancel::Kind::All, 0, removed);
}

std::optional<NotificationRecord> LocalNotifications::TakeLaunchIntent() {
  auto& s = S();
  std::optional<NotificationRecord> taken = std::move(s.intent);
  // Moving out of an optional leaves it engaged, so without the reset a second call would still
  // get a record.
  s.intent.reset();
  return taken;
}

double LocalNotifications::Now() {
  const auto& s = S();
  if (s.now) return *s.now;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void LocalNotifications::SetNow(double seconds) { S().now = seconds; }

std::vector<NotificationRecord> LocalNotifications::Pending() {
  std::vector<NotificationRecord> out;
  // Includes delivered ones, which stay live until cancelled.
  for (const auto& l : S().live) out.push_back(l.record);
  return out;
}

const std::vector<NotificationRecord>& LocalNotifications::SentLog() { return S().sent; }
const std::vector<NotificationCancel>& LocalNotifications::CancelLog() { return S().cancels; }

bool LocalNotifications::Tap(int id) {
  auto& s = S();
  for (auto& l : s.live) {
    if (l.record.id == id) {
      l.tapped = true;
      // A copy, so cancelling the notification afterwards leaves the intent in place; another tap
      // before it is taken replaces it.
      s.intent = l.record;
      return true;
    }
  }
  return false;
}

// Also drops the channels, so they must be registered again before Send, and ids restart from 1.
void LocalNotifications::Reset() { S() = State(); }

}  // namespace Engine

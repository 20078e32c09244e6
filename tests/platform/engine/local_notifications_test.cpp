/*
 * Checks local notifications against a clock the tests set by hand. A notification is sent on a
 * registered channel, counts as scheduled until its fire time, then as delivered, and can be
 * cancelled or tapped in between. Pending shows what is there now, whether waiting or displayed,
 * while SentLog and CancelLog keep the history of requests. Tests therefore compare both the
 * current state and the logs.
 */
#include "platform/engine/local_notifications.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::LocalNotification;
using Engine::LocalNotifications;
using Engine::NotificationCancel;
using Engine::NotificationStatus;

class LocalNotificationsTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // A fixed whole-second start keeps the fire times exact as doubles, so they can be compared
    // for equality.
    LocalNotifications::SetNow(1'700'000'000.0);
    // Has to come before the first SendIn, because Send refuses a channel that was not registered.
    LocalNotifications::RegisterChannel({"pym", "notification", "local"});
  }
  // The time is relative to the set clock, so a negative value gives a notification that already
  // counts as shown when it is sent.
  int SendIn(double seconds, const std::string& title, const std::string& data = "") {
    LocalNotification n;
    n.title = title;
    n.text = title + " text";
    n.fireTime = LocalNotifications::Now() + seconds;
    n.data = data;
    return LocalNotifications::Send(n, "pym");
  }
};

TEST_F(LocalNotificationsTest, ScheduledThenDeliveredThenCancelled) {
  const int a = SendIn(60, "a", "{\"shortcut\":\"7\"}");
  const int b = SendIn(120, "b");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Scheduled);
  // Lands exactly on the fire time of "a", which already counts as delivered; "b" has 60 s left.
  LocalNotifications::SetNow(LocalNotifications::Now() + 60);
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Delivered);
  EXPECT_EQ(LocalNotifications::Status(b), NotificationStatus::Scheduled);

  LocalNotifications::CancelScheduled(a);  // already shown: stays
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Delivered);
  LocalNotifications::CancelDisplayed(b);  // not shown yet: stays
  EXPECT_EQ(LocalNotifications::Status(b), NotificationStatus::Scheduled);
  LocalNotifications::Cancel(a);
  // An id that was never given out removes nothing, but the request is still logged.
  LocalNotifications::Cancel(99);
  EXPECT_EQ(LocalNotifications::Status(a), NotificationStatus::Unknown);

  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::Pending()[0].notification.title, "b");
  // Cancelling "a" took it from Pending but not from the log of what was sent.
  ASSERT_EQ(LocalNotifications::SentLog().size(), 2u);
  EXPECT_EQ(LocalNotifications::SentLog()[0].notification.data, "{\"shortcut\":\"7\"}");
  EXPECT_EQ(LocalNotifications::SentLog()[0].notification.fireTime, 1'700'000'060.0);
  const auto& cancels = LocalNotifications::CancelLog();
  // Four requests, four entries: the two of the wrong kind and the unknown id have removed unset,
  // and the third, Cancel(a), has it set.
  ASSERT_EQ(cancels.size(), 4u);
  EXPECT_FALSE(cancels[0].removed);
  EXPECT_FALSE(cancels[1].removed);
  EXPECT_TRUE(cancels[2].removed);
  EXPECT_EQ(cancels[2].kind, NotificationCancel::Kind::Any);
  EXPECT_FALSE(cancels[3].removed);
}

TEST_F(LocalNotificationsTest, CancelAllKinds) {
  // One second in the past, so this one is displayed while "waiting" is still scheduled; each bulk
  // cancel should take just its own kind.
  SendIn(-1, "shown");
  SendIn(30, "waiting");
  LocalNotifications::CancelAllDisplayed();
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::Pending()[0].notification.title, "waiting");
  SendIn(-1, "shown again");
  LocalNotifications::CancelAllScheduled();
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::Pending()[0].notification.title, "shown again");
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::Pending().empty());
  EXPECT_EQ(LocalNotifications::CancelLog().back().kind, NotificationCancel::Kind::All);
}

TEST_F(LocalNotificationsTest, TapGivesTheLaunchIntentOnce) {
  const int id = SendIn(600, "tap me", "payload");
  EXPECT_FALSE(LocalNotifications::TakeLaunchIntent().has_value());
  // No notification has this id, so the tap fails and must leave no launch intent.
  EXPECT_FALSE(LocalNotifications::Tap(id + 1));
  ASSERT_TRUE(LocalNotifications::Tap(id));
  // The tap itself makes it delivered: the clock has not moved, and the fire time is still 600 s
  // away.
  EXPECT_EQ(LocalNotifications::Status(id), NotificationStatus::Delivered);
  auto intent = LocalNotifications::TakeLaunchIntent();
  ASSERT_TRUE(intent.has_value());
  EXPECT_EQ(intent->id, id);
  EXPECT_EQ(intent->notification.data, "payload");
  // Taking the intent clears it, so the same tap is not handled twice.
  EXPECT_FALSE(LocalNotifications::TakeLaunchIntent().has_value());
}

TEST_F(LocalNotificationsTest, UnknownChannelIsRefusedWithAnError) {
  ZovTest::LogCapture log;
  // -1 marks the refusal, as real ids start at 1; a refused notification does not reach SentLog.
  EXPECT_EQ(LocalNotifications::Send(LocalNotification{}, "other"), -1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(LocalNotifications::SentLog().empty());
}

}  // namespace

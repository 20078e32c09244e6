// The game's local notifications on the device service: ids mapped and
// replaced, the account and shortcut they carry, and what a tap opens.
#include "startup/platform/local_notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/account_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/push_shortcut.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/application.h"
#include "platform/engine/local_notifications.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::Notification::LocalNotificationManager;

// The clock stands at 1000 and the signed-in account is "acc-1"; the expected fire times and the
// account written into the data below follow from these two values.
class LocalNotificationTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Engine::LocalNotifications::SetNow(1000);
    auto account = std::make_shared<Zov::Data::Target::Account>();
    account->account_id = "acc-1";
    Zov::Data::Manager::Common::SetAccount(account);
  }
  // Returns the one pending notification. The reference is to a function static that the next call
  // overwrites, so a test that compares two records copies the first. With nothing pending it
  // records a failure and returns a default record instead of indexing an empty list.
  static const Engine::NotificationRecord& Only() {
    static Engine::NotificationRecord record;
    auto pending = Engine::LocalNotifications::Pending();
    EXPECT_EQ(pending.size(), 1u);
    record = pending.empty() ? Engine::NotificationRecord{} : pending[0];
    return record;
  }
};

TEST_F(LocalNotificationTest, CreatingTheManagerClearsWhatWasLeftAndAnIdIsReplacedNotDoubled) {
  // Sent before the manager exists, so only the manager's creation can account for the empty list
  // that follows.
  Engine::LocalNotifications::RegisterChannel({"old", "old", ""});
  Engine::LocalNotifications::Send({"left", "from before", "", "", 2000, ""}, "old");
  auto manager = LocalNotificationManager::Instance();
  EXPECT_TRUE(Engine::LocalNotifications::Pending().empty());

  // Multiplying before dividing keeps the tenth: 599 tenths are 59.9 s, while 599 / 10 in integers
  // would already be 59 and the cut would go untested. The expected time is 1000 + 59. A shortcut
  // of 0 leaves the shortcut key out of the data.
  manager->RegisterNotification(7, Engine::TimeSpan::FromTicks(599 * Engine::TimeSpan::TicksPerSecond / 10), "t", "m", 0);
  const auto first = Only();
  EXPECT_EQ(first.channel, "pym");
  EXPECT_DOUBLE_EQ(first.notification.fireTime, 1059);  // 59.9 s cut to 59
  EXPECT_EQ(first.notification.data, R"({"account":"acc-1"})");
  EXPECT_EQ(first.notification.smallIcon, "icon_small");

  // The same game id 7 again. One record stays pending, but under a new device id, so the id a
  // caller passes is not the one the device service uses. The non-zero shortcut is written as
  // text.
  manager->RegisterNotification(7, 30, "t2", "m2", 2000118);
  const auto second = Only();
  EXPECT_NE(second.id, first.id);
  EXPECT_EQ(second.notification.data, R"({"account":"acc-1","shortcut":"2000118"})");

  manager->CancelNotification(99);  // unknown: nothing
  manager->CancelNotification(7);
  EXPECT_TRUE(Engine::LocalNotifications::Pending().empty());
}

TEST_F(LocalNotificationTest, ATapOpensTheShortcutOnlyForThisAccountAndIsCancelledEitherWay) {
  // The row makes 2000118 a known shortcut, so when the first tap opens nothing the cause is the
  // account and not a missing row.
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":2000118}])", false));
  const auto target = Zov::Data::Manager::GetTargetData<Zov::Data::Target::OnPushShortcut>();
  auto manager = LocalNotificationManager::Instance();
  // This overload takes the whole user data, which lets the test name another account; the
  // overload with a number writes the current one, "acc-1".
  manager->RegisterNotification(1, 10, "t", "m", std::optional<Zov::Utility::Notification::UserData>(
                                                     {{"account", "someone-else"}, {"shortcut", "2000118"}}));
  manager->RegisterNotification(2, 10, "t", "m", 2000118);
  const auto pending = Engine::LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 2u);

  ASSERT_TRUE(Engine::LocalNotifications::Tap(pending[0].id));
  Engine::Application::RaiseApplicationPause(true);
  Engine::Application::RaiseApplicationPause(false);  // resumed by the tap
  EXPECT_EQ(target->shortcut, 0);
  EXPECT_EQ(Engine::LocalNotifications::Pending().size(), 1u);  // cancelled all the same

  // The resume alone is raised this time, with no pause before it, and it is enough for the tap to
  // be handled.
  ASSERT_TRUE(Engine::LocalNotifications::Tap(pending[1].id));
  Engine::Application::RaiseApplicationPause(false);
  EXPECT_EQ(target->shortcut, 2000118);
  EXPECT_TRUE(Engine::LocalNotifications::Pending().empty());
  // The table is static, so the row is taken out again for the tests that follow.
  Zov::Table::Manager::shortcut_base.dicData.Clear();
}

// An id whose earlier notification is gone already (dismissed, so neither
// scheduled nor shown) is sent again without a cancel; one still scheduled is
// cancelled first.
TEST_F(LocalNotificationTest, AnIdIsCancelledBeforeItIsSentAgainOnlyWhileItsNotificationIsThere) {
  auto manager = LocalNotificationManager::Instance();
  manager->RegisterNotification(5, 60, "t", "m", 0);
  const int first = Only().id;
  // This goes straight to the device service and past the manager, which is not told that the
  // notification behind its id 5 has gone.
  Engine::LocalNotifications::Cancel(first);  // the player dismissed it
  // Counted after the dismissal, so that only cancels made by the manager itself can raise the
  // number.
  const size_t cancels = Engine::LocalNotifications::CancelLog().size();
  manager->RegisterNotification(5, 60, "t", "m", 0);
  EXPECT_EQ(Engine::LocalNotifications::CancelLog().size(), cancels);
  const int second = Only().id;
  manager->RegisterNotification(5, 60, "t", "m", 0);
  // An assertion that stops the test, because the next line reads the last log entry and needs one
  // to be there.
  ASSERT_EQ(Engine::LocalNotifications::CancelLog().size(), cancels + 1);
  EXPECT_EQ(Engine::LocalNotifications::CancelLog().back().id, second);
  EXPECT_NE(Only().id, second);
}

// Tapped notifications whose data opens nothing: each is still cancelled.
TEST_F(LocalNotificationTest, ATapWhoseDataNamesNoShortcutOfThisAccountOpensNothing) {
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":2000118}])", false));
  const auto target = Zov::Data::Manager::GetTargetData<Zov::Data::Target::OnPushShortcut>();
  auto manager = LocalNotificationManager::Instance();
  using Zov::Utility::Notification::UserData;
  // In order: a number with a trailing letter, which must not be read as 2000118; a number above
  // 2147483647, the largest 32-bit int; the right account with no shortcut; and the right account
  // with an empty one.
  for (const UserData& data : {UserData{{"shortcut", "2000118x"}}, UserData{{"shortcut", "99999999999"}},
                               UserData{{"account", "acc-1"}}, UserData{{"account", "acc-1"}, {"shortcut", ""}}}) {
    SCOPED_TRACE(data.rbegin()->second);
    // Id 1 serves every round, since the tap of the round before has already cancelled its
    // notification.
    manager->RegisterNotification(1, 10, "t", "m", data);
    ASSERT_TRUE(Engine::LocalNotifications::Tap(Only().id));
    Engine::Application::RaiseApplicationPause(true);
    Engine::Application::RaiseApplicationPause(false);
    EXPECT_EQ(target->shortcut, 0);
    EXPECT_TRUE(Engine::LocalNotifications::Pending().empty());
  }
  Zov::Table::Manager::shortcut_base.dicData.Clear();
}

}  // namespace

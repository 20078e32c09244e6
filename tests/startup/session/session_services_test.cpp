// The special-package popup check of the session start.
#include "startup/session/session_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/store/store_calls.h"
#include "data/store/signal_targets.h"
#include "net/net_seams.h"
#include "platform/engine/date_time.h"
#include "platform/engine/player_prefs.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Startup::SessionStart;
using Zov::Startup::SessionStartSteps;

class SpecialPackageCheckTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    Zov::Startup::InstallClientServices();
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
  }
};

TEST_F(SpecialPackageCheckTest, QueuesThePopupUnlessThePlayerDeclinedItForThisResetOrTheDateIsUnreadable) {
  // The next daily reset: 2030-05-02 04:00.
  const Engine::DateTime reset(2030, 5, 2, 4, 0, 0);
  struct Case {
    const char* lastShown;  // nullptr: not stored
    int dontShow;
    bool queued;
    int dontShowAfter;
  };
  const Case cases[] = {
      {"2030-05-01 22:10:00", 1, false, 1},  // declined today: the reset is the day after plus 04:00
      {"2030-05-01T09:00:00", 0, true, 0},   // shown today, not declined
      {"2030-04-29 10:00:00", 1, true, 0},   // a new day began: the refusal is forgotten
      {"yesterday", 0, false, 0},            // unreadable: nothing
      {"", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastShown ? c.lastShown : "(none)");
    SessionStart() = SessionStartSteps();
    Zov::Data::Manager::Common::RefreshTime()->RefreshTime = reset;
    Engine::PlayerPrefs::SetString(std::string(SessionStartSteps::kLastShowTodayKey) + "u1", c.lastShown);
    Engine::PlayerPrefs::SetInt(std::string(SessionStartSteps::kDontShowTodayKey) + "u1", c.dontShow);
    SessionStart().CheckSpecialPackagePopup();
    EXPECT_EQ(SessionStart().QueuedPopups(),
              c.queued ? std::vector<std::string>{"OpenPopupSpecialPackage"} : std::vector<std::string>{});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(std::string(SessionStartSteps::kDontShowTodayKey) + "u1", -1),
              c.dontShowAfter);
  }
}

}  // namespace

namespace {

using ClientServicesTest = SpecialPackageCheckTest;

// What the store and its ordered popups send themselves reaches the web
// calls once the client services are installed, and the VIP chat history is
// asked for exactly while the player's VIP chat runs.
TEST_F(ClientServicesTest, StoreCallsAreInstalledAndVipChatFollowsTheVipState) {
  EXPECT_TRUE(Zov::Data::Calls().CouncilAbilityUse);
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().VIPSetCheckTime);
  EXPECT_TRUE(Zov::Data::Local::LocalSeamsOf().GuildRecommend);

  const int64_t now = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond());
  for (const auto& [chatEnd, enabled] : {std::pair<int64_t, bool>{now + 60, true}, {now - 60, false}}) {
    auto commander = std::make_shared<Zov::Data::Source::Packet::Commander>();
    commander->vip_chat_time = chatEnd;
    Zov::Data::Manager::UpdateSourceData({commander});
    EXPECT_EQ(SessionStart().IsVipChatEnable(), enabled) << chatEnd;
  }
}

}  // namespace

// A guild rank's permissions: the bit of the permission in the rank's 64-bit
// mask, the master holding all once masks arrived, and no answer but "no"
// before they did.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace P = Zov::Data::Source::Packet;
using Zov::Data::Manager;
using Zov::Data::Target::GuildPermission;

class GuildPermissionTest : public ZovTest::LoopFixture {};

TEST_F(GuildPermissionTest, ARankHoldsThePermissionsOfItsMask) {
  // The shift is done on a 64-bit 1, because shifting a 32-bit int by 37 is undefined.
  const int64_t flag = int64_t{1} << 37;  // ADD_GUILD_FLAG, in the upper half
  struct Case {
    const char* name;
    int32_t rank;
    std::vector<int64_t> masks;
    GuildPermission permission;
    bool allowed;
    const char* error = nullptr;  // the one error line the check logs
  };
  // Rank r reads entry r - 1 of the masks: rank 3 reads the third, and ranks 0 and 4 find none in
  // a shorter list. Rank 5 skips the masks and is allowed even with a mask of 0, but only when the
  // list has at least one entry.
  const Case cases[] = {
      {"upper-half bit", 3, {0, 0, flag}, GuildPermission::ADD_GUILD_FLAG, true},
      {"lower bits do not stand in", 3, {0, 0, 0xFFFFFFFF}, GuildPermission::ADD_GUILD_FLAG, false},
      {"bit 0", 1, {1}, GuildPermission::CHANGE_NATION, true},
      {"another rank's mask", 1, {0, 1}, GuildPermission::CHANGE_NATION, false},
      {"rank beyond the masks", 4, {-1, -1}, GuildPermission::CHANGE_NATION, false},
      {"rank 0", 0, {-1}, GuildPermission::CHANGE_NATION, false},
      {"master with a mask of 0", 5, {0}, GuildPermission::DISSOLVE, true},
      {"master with a short list", 5, {-1}, GuildPermission::ADD_GUILD_FLAG, true},
      {"a short list", 2, {-1}, GuildPermission::CHANGE_NATION, false},
      {"bit 37 of every rank but the asking one", 2, {flag, ~flag, flag}, GuildPermission::ADD_GUILD_FLAG, false},
      {"master without masks", 5, {}, GuildPermission::DISSOLVE, false,
       "Please update guildInfo before get guild permission data"},
      {"member without masks", 1, {}, GuildPermission::LEAVE, false,
       "Please update guildInfo before get guild permission data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset drops the masks of the case before, so a case with an empty list really has none.
    Manager::Reset();
    auto guild = std::make_shared<P::Guild>();
    guild->permissions = c.masks;
    Manager::UpdateSourceData({std::make_shared<P::MyGuild>(9, c.rank), guild});
    // Capturing starts after the records are posted, so only lines logged by HasPermission are
    // compared.
    ZovTest::LogCapture log;
    EXPECT_EQ(Manager::Guild::GuildData()->HasPermission(c.permission), c.allowed);
    // The error texts must match exactly: a case without an error expects an empty list, so a
    // refusal for a missing bit must log nothing at error level.
    const auto errors = log.Texts(Engine::LogLevel::Error);
    EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

TEST_F(GuildPermissionTest, BeforeTheMasksArriveEvenTheMasterIsRefused) {
  Manager::Reset();
  // Only the membership record is posted, so the rank is known to be 5 while no guild record has
  // brought a mask. The rank alone must not be enough.
  Manager::UpdateSourceData({std::make_shared<P::MyGuild>(9, 5)});
  ZovTest::LogCapture log;
  EXPECT_FALSE(Manager::Guild::GuildData()->HasPermission(GuildPermission::INVITE_MEMBER));
  EXPECT_TRUE(log.Has("Please update guildInfo before get guild permission data"));
}

}  // namespace

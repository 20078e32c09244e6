// The Guild and Reddot categories: membership answers, the join-time checks
// with their toasts, the creation condition and the guild badges.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/reddot.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

using Zov::Data::MakeCallback;
using Zov::Data::Manager;
using Badges = Zov::Data::Manager::Reddot::GuildReddot;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;

// Seconds, not ticks. The value lies below the 32-bit limit of 2,147,483,647, so the casts to
// int32_t of times near it lose nothing.
constexpr int64_t kNow = 2'000'000'000;

// The store, the clock, the tables and the UI seam are all static, so SetUp puts each into a known
// state and the tests reach them through the helpers below. Time is given relative to kNow, and
// the player is the account "me".
class GuildCategoryTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The join-time checks and the mission, gift and research end times are all measured against
    // this clock, so it has to be set before a test posts records.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ui = ZovTest::RecordingUi::Install();
    Zov::Table::Manager::str_table.LoadTable(
        R"([{"KEY":102164,"ENG":"wait {0}h, left {1}"},{"KEY":101248,"ENG":"war after {0}h"},{"KEY":104830,"ENG":"d"}])",
        false);
    Manager::Reset();
    // The account id is what tells the player's own entries from those of others in the member,
    // mission and support lists.
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    Post({account});
  }
  void TearDown() override {
    Zov::Table::Manager::str_table.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    // Takes the recording UI out of the static seam, so that a later test does not send its toasts
    // to this fixture's recorder.
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  // Records passed together go through one update; separate calls make separate updates, which
  // matters to the tests that count or order signals.
  static void Post(const std::vector<std::shared_ptr<Zov::Data::ISourceData>>& records) {
    Manager::UpdateSourceData(records);
  }
  static void Settings(const std::string& rows) { Zov::Table::Manager::game_config.LoadTable(rows, false); }
  // The player joined `secondsAgo` seconds before now.
  static void JoinedAgo(int64_t secondsAgo) {
    P::AccountSummary me;
    me.account_id = "me";
    me.guild_join_time = static_cast<int32_t>(kNow - secondsAgo);
    P::AccountSummary other;
    other.account_id = "other";
    // The other member comes first and has no join time set, so the checks must find the player by
    // account id and not by position.
    Post({std::make_shared<P::MyGuild>(9, 1),
          std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{other, me})});
  }
  // Calling this again with the same id changes the module's level, as the creation test does to
  // raise the command center from 4 to 5 and to drop the embassy to 0.
  template <class R>
  static void Build(const std::string& id, const std::string& type, int32_t level) {
    auto module = std::make_shared<R>();
    module->module_id = id;
    module->module_type = type;
    module->level = level;
    Manager::Module::Resister(module);
    Post({module});
  }
  // Leaving out paid makes a free mission, the kind that blocks taking another free one while it
  // runs.
  static P::GuildMission Mission(const std::string& owner, int32_t state, int64_t end, int32_t paid = 0) {
    P::GuildMission mission;
    mission.owner_account_id = owner;
    mission.state = state;
    mission.end_time = end;
    mission.is_paid = paid;
    return mission;
  }
  std::shared_ptr<ZovTest::RecordingUi> ui;
};

// The two arguments of MyGuild are the guild id and the rank, and rank 5 is the master. With id 0
// the rank counts for nothing.
TEST_F(GuildCategoryTest, MembershipAnswersFollowTheGuildIdNotTheRank) {
  Post({std::make_shared<P::MyGuild>(0, 5)});
  EXPECT_FALSE(Manager::Guild::IsGuildJoined());
  EXPECT_FALSE(Manager::Guild::IsGuildMaster());
  // The held guild id is 0 here as well, so a bare comparison of the ids would answer true.
  EXPECT_FALSE(Manager::Guild::IsMyGuild(0));
  EXPECT_FALSE(Manager::Guild::HaveGuildJoined());

  Post({std::make_shared<P::MyGuild>(42, 5)});
  EXPECT_TRUE(Manager::Guild::IsGuildMaster());
  EXPECT_TRUE(Manager::Guild::IsMyGuild(42));
  EXPECT_FALSE(Manager::Guild::IsMyGuild(41));
  EXPECT_TRUE(Manager::Guild::HaveGuildJoined());

  // Leaving never clears the join history; only the account's own counter sets it.
  Post({std::make_shared<P::MyGuild>(0, 0)});
  EXPECT_TRUE(Manager::Guild::HaveGuildJoined());
  auto extra = std::make_shared<P::AccountExtraInfo>();
  extra->guild_join_history = 0;
  Post({extra});
  EXPECT_FALSE(Manager::Guild::HaveGuildJoined());

  // Holding the old target keeps its memory in use, so the new one cannot get the same address and
  // the comparison below means something.
  auto held = Manager::Guild::MyGuild();
  Manager::Reset();
  EXPECT_NE(Manager::Guild::MyGuild(), held);
  EXPECT_FALSE(Manager::Guild::IsGuildJoined());
}

// The containers are made in a fixed order, and a record that feeds two of
// them updates and tells them in that order: the membership before the join
// history.
TEST_F(GuildCategoryTest, AMembershipRecordTellsTheMembershipBeforeTheJoinHistory) {
  std::vector<std::string> told;
  auto mine = MakeCallback<T::MyGuild>([&](const std::shared_ptr<T::MyGuild>& target) {
    told.push_back("membership " + std::to_string(target->guild_id));
  });
  auto history = MakeCallback<T::TargetGuildJoinedHistory>([&](const std::shared_ptr<T::TargetGuildJoinedHistory>& target) {
    told.push_back(std::string("history ") + (target->HaveJoinedGuild ? "joined" : "never"));
  });
  Manager::AddOnChangeTargetDataCallback<T::MyGuild>(mine);
  Manager::AddOnChangeTargetDataCallback<T::TargetGuildJoinedHistory>(history);
  // The store was reset in SetUp, so this single record changes both targets, and each callback
  // reads the value already updated.
  Post({std::make_shared<P::MyGuild>(42, 1)});
  EXPECT_EQ(told, (std::vector<std::string>{"membership 42", "history joined"}));
}

TEST_F(GuildCategoryTest, JoinTimeChecksCompareTheWindowAndTellWhatIsLeft) {
  // The window is in seconds. The toast gives it in whole hours, rounded down, so 86399 reads 23h,
  // and then what is left, window minus time since joining: 86400 - 3600 = 82800 seconds, or
  // 23:00:00. From a full day on, a day count comes before the clock, as 172800 seconds show.
  struct Case {
    const char* window;
    int64_t joinedAgo;
    bool passed;
    const char* toast;
  } cases[] = {
      {"86400", 3600, false, "wait 24h, left 23:00:00"},
      {"86400", 86400 - 5400, false, "wait 24h, left 01:30:00"},
      {"86399", 0, false, "wait 23h, left 23:59:59"},
      {"172800", 0, false, "wait 48h, left 2<day> 00:00:00"},
      {"86400", 86400, true, ""},  // exactly the window passes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    // Removes the previous case's window, so that each case is judged by its own row alone.
    Zov::Table::Manager::game_config.dicData.Clear();
    Settings(std::string(R"([{"KEY":"GUILD_DONATE_LIMIT_TOTAL_TIME","VALUE":")") + c.window + R"(","TYPE":"int"}])");
    JoinedAgo(c.joinedAgo);
    ui->toasts.clear();
    EXPECT_EQ(Manager::Guild::IsPassedDonateCheckTime(), c.passed);
    // This has to be an ASSERT: the lines below read toasts[0], which does not exist if the check
    // stayed silent.
    ASSERT_EQ(ui->toasts.size(), c.passed ? 0u : 1u);
    if (c.passed) continue;
    const std::string expected = c.toast;
    // <day> is a marker of this test and not text from the toast. It splits off the leading "2",
    // and the suffix that stands in its place is left unchecked.
    const size_t day = expected.find("<day>");
    if (day == std::string::npos) {
      EXPECT_EQ(ui->toasts[0], expected);
    } else {  // a day or more: the day count, the localised day suffix, then the clock
      EXPECT_EQ(ui->toasts[0].substr(0, day), expected.substr(0, day));
      EXPECT_TRUE(ui->toasts[0].ends_with(" 00:00:00")) << ui->toasts[0];
    }
  }

  // 7200 seconds are 2 hours. Unlike the donation toast, this one gives only the window, so the
  // minute already spent in the guild does not show.
  Settings(R"([{"KEY":"PLANET_WAR_JOIN_TIME","VALUE":"7200","TYPE":"int"}])");
  JoinedAgo(60);
  ui->toasts.clear();
  EXPECT_FALSE(Manager::Guild::IsPassedOccupationPlanetCheckTime());
  EXPECT_EQ(ui->toasts, (std::vector<std::string>{"war after 2h"}));

  // Not among the members: false without a word.
  Post({std::make_shared<P::GuildMemberList>()});
  ui->toasts.clear();
  EXPECT_FALSE(Manager::Guild::IsPassedMissionCheckTime());
  EXPECT_TRUE(ui->toasts.empty());
}

// Creation needs an embassy, a command center of the configured level and the configured cash.
// Support needs guild membership and an embassy above level 0. The test changes one condition at a
// time, so each answer that flips has a single cause.
TEST_F(GuildCategoryTest, CreationAndSupportNeedTheModules) {
  EXPECT_FALSE(Manager::Guild::IsAbleGuildCreateCondition());  // no embassy at all
  Settings(R"([{"KEY":"GUILD_CREATE_LEVEL","VALUE":"5","TYPE":"int"},{"KEY":"GUILD_CREATE_CASH","VALUE":"100","TYPE":"int"}])");
  Build<P::embassy_module>("e", "embassy", 1);
  Build<P::commandcenter_module>("c", "commandcenter", 4);
  Post({std::make_shared<P::Cash>(100)});
  EXPECT_FALSE(Manager::Guild::IsAbleGuildCreateCondition());
  // Level 5 and cash 100 are exactly the configured values, so both limits are inclusive; 99 cash
  // below fails.
  Build<P::commandcenter_module>("c", "commandcenter", 5);
  EXPECT_TRUE(Manager::Guild::IsAbleGuildCreateCondition());
  Post({std::make_shared<P::Cash>(99)});
  EXPECT_FALSE(Manager::Guild::IsAbleGuildCreateCondition());

  EXPECT_FALSE(Manager::Guild::IsGuildSupportAvailable());  // in no guild
  Post({std::make_shared<P::MyGuild>(3, 1)});
  EXPECT_TRUE(Manager::Guild::IsGuildSupportAvailable());
  // The embassy is still registered, but level 0 counts as having none.
  Build<P::embassy_module>("e", "embassy", 0);
  EXPECT_FALSE(Manager::Guild::IsGuildSupportAvailable());
}

TEST_F(GuildCategoryTest, GiftCountsPastThirtyTwoBitsHoldTheBadgesAtTheEndOfTheRange) {
  P::GuildKickbackStatusData gift;
  // One gift still fits in 32 bits, but two add up to 4,000,000,000, past the limit of
  // 2,147,483,647.
  gift.item_count = 2'000'000'000;
  gift.expire_time = static_cast<int32_t>(kNow + 60);
  Post({std::make_shared<P::MyGuild>(3, 1),
        std::make_shared<P::GuildKickbackStatus>(std::vector<P::GuildKickbackStatusData>{gift, gift})});
  EXPECT_EQ(Badges::GetGuildKickback(), std::numeric_limits<int32_t>::max());
  // The total has more to add to a kickback count already at the limit: no research state was
  // posted, which is worth 1 as in the next test. The sum has to be held at the limit too.
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), std::numeric_limits<int32_t>::max());
}

TEST_F(GuildCategoryTest, BadgesAreZeroOutsideAGuildEvenWithOldLists) {
  P::GuildKickbackStatusData gift;
  gift.item_count = 5;
  gift.expire_time = static_cast<int32_t>(kNow + 60);  // an expired gift is not kept
  // Fills several lists in one update. The three join requests add only 1 to the total, whereas
  // the gift adds its full item count of 5.
  Post({std::make_shared<P::MyGuild>(3, 1),
        std::make_shared<P::GuildKickbackStatus>(std::vector<P::GuildKickbackStatusData>{gift}),
        std::make_shared<P::GuildJoinUserList>(std::vector<P::RequestJoin>(3)),
        std::make_shared<P::GuildMissionInfo>(std::vector<int32_t>{1}, 0, 0, 1, 0, std::vector<P::GuildMission>{},
                                              std::vector<P::GuildMission>{})});
  EXPECT_TRUE(Badges::HasGuildKickback());
  EXPECT_EQ(Badges::GetGuildKickback(), 5);
  // mission 1 + research wait over 1 + kickback items 5 + members once 1
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 8);

  // Only the membership changes and no list is posted empty, so the zeros below must come from the
  // guild check in each badge. A new badge needs the same check, or it would show old data after
  // the player leaves.
  Post({std::make_shared<P::MyGuild>(0, 1)});
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 0);
  EXPECT_EQ(Badges::GetGuildKickback(), 0);
  EXPECT_FALSE(Badges::HasGuildKickback());
  EXPECT_FALSE(Badges::ShouldGuildResearch());
  EXPECT_EQ(Badges::GetGuildMemberReddotCount(), 0);
  // Nothing to show is the text "0", not an empty string.
  EXPECT_EQ(Badges::GetGuildQuestCompleteCountToReddotString(), "0");
}

TEST_F(GuildCategoryTest, MissionBadgeTextAndTheGuildButtonTotal) {
  Post({std::make_shared<P::MyGuild>(3, 1)});
  // A research wait that is still running removes the 1 that research adds otherwise. That brings
  // the total to 0, so the cases below can compare it with the mission count directly.
  auto researchWait = std::make_shared<P::GuildResearchState>();
  researchWait->end_time = static_cast<int32_t>(kNow + 60);
  Post({researchWait});
  EXPECT_FALSE(Badges::ShouldGuildResearch());
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 0);

  // Names the four arguments that the cases vary: the missions offered, the accepts left, the
  // player's own missions and those helped. The rest stay 0.
  auto missions = [](std::vector<int32_t> offered, int32_t left, std::vector<P::GuildMission> mine,
                     std::vector<P::GuildMission> helped) {
    return std::make_shared<P::GuildMissionInfo>(std::move(offered), 0, 0, left, 0, std::move(mine), std::move(helped));
  };
  const int64_t past = kNow - 10;
  const int64_t future = kNow + 10;
  // The text is the count of finished missions plus the free one that can be taken, but "dot" when
  // only the free one is there. The second case gives 1 free + 1 own + 1 helped = 3. An unpaid
  // mission still running blocks the free one, a paid one does not, and a helped mission owned by
  // "me" is not counted.
  struct Case {
    std::shared_ptr<P::GuildMissionInfo> info;
    const char* text;
    int32_t total;
  } cases[] = {
      {missions({1}, 1, {}, {}), "dot", 1},                                       // one free mission only
      {missions({1}, 1, {Mission("me", 2, past)}, {Mission("x", 3, past)}), "3", 3},  // free + two finished
      {missions({1}, 0, {Mission("me", 2, past)}, {}), "1", 1},                    // no accepts left
      {missions({1}, 1, {Mission("me", 0, future)}, {}), "0", 0},                  // a free mission is running
      {missions({1}, 1, {Mission("me", 0, future, 1)}, {Mission("me", 3, past)}), "dot", 1},  // paid; own help skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Post({c.info});
    EXPECT_EQ(Badges::GetGuildQuestCompleteCountToReddotString(), c.text);
    EXPECT_EQ(Badges::HasGuildQuestCompleteCount(), c.total > 0);
    EXPECT_EQ(Badges::GetGuildMainReddotCount(), c.total);
  }
  // Posts empty mission lists, so the last case's free mission does not add 1 to the totals that
  // follow.
  Post({missions({}, 0, {}, {})});

  // Three join requests and two applicants count 5, but once in the total.
  Post({std::make_shared<P::GuildJoinUserList>(std::vector<P::RequestJoin>(3)),
        std::make_shared<P::GuildPositionApplicantList>(std::vector<P::GuildPositionApplicantInfo>(2),
                                                        std::map<std::string, int64_t>{})});
  EXPECT_EQ(Badges::GetGuildMemberReddotCount(), 5);
  // The member badge shows 3 + 2 = 5, but the total only asks whether there is anything to handle.
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 1);

  // The player's own support requests make no badge.
  P::GuildSupportData mine;
  mine.account_id = "me";
  P::GuildSupportData theirs;
  theirs.account_id = "other";
  // Two requests of the player's own leave the total at 1, which is still the member badge from
  // above.
  Post({std::make_shared<P::GuildSupport>(std::vector<P::GuildSupportData>{mine, mine})});
  EXPECT_FALSE(Badges::HasGuildSupportReddotCount());
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 1);
  Post({std::make_shared<P::GuildSupport>(std::vector<P::GuildSupportData>{mine, theirs})});
  EXPECT_EQ(Badges::GetGuildSupportReddotCount(), 1);
  // The member badge gives 1 and the other player's request gives 1.
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 2);
}

TEST_F(GuildCategoryTest, BattlesAndReadyDailyRewardsCountInTheGuildButtonTotal) {
  Post({std::make_shared<P::MyGuild>(3, 1)});
  auto researchWait = std::make_shared<P::GuildResearchState>();
  researchWait->end_time = static_cast<int32_t>(kNow + 60);
  Post({researchWait});
  // Every total below is read as an increase from this 0, so the test stops here if another badge
  // already counts.
  ASSERT_EQ(Badges::GetGuildMainReddotCount(), 0);

  auto battles = std::make_shared<P::GuildBattleInfoRefresh>();
  battles->guild_war_status_count = 2;
  Post({battles});
  EXPECT_TRUE(Badges::HasGuildBattle());
  EXPECT_EQ(Badges::GetGuildBattleCount(), 2);
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 2) << "every battle counts";

  // A daily quest with one reward ready and one still locked.
  T::DataGuildDailyQuest::QuestInformation quest;
  // Only the first reward is opened below; the second keeps the state it was created with and must
  // not count.
  quest.RewardInformations.resize(2);
  quest.RewardInformations[0].rewardStateType = T::DataGuildDailyQuest::RewardState::Open;
  // The quest is put straight into the held target, with no record and no signal. The badges still
  // see it because they work out their answer from the held data when asked.
  Manager::Guild::DataGuildDailyQuest()->DailyQuest().push_back(quest);
  EXPECT_TRUE(Badges::HasCompleteGuildDailyQuest());
  // 2 battles + 1 ready reward.
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 3) << "the ready reward counts once";

  // The battle count and the quest stay in the store; leaving the guild alone brings their badges
  // to 0.
  Post({std::make_shared<P::MyGuild>(0, 1)});
  EXPECT_FALSE(Badges::HasGuildBattle());
  EXPECT_FALSE(Badges::HasCompleteGuildDailyQuest());
  EXPECT_EQ(Badges::GetGuildMainReddotCount(), 0);
}

// Both badge targets are told on every support or battle record, the lobby first, and only after
// the guild data they read has been updated.
TEST_F(GuildCategoryTest, SupportAndBattleRecordsSignalBothBadgeTargetsAfterTheGuildTargets) {
  std::vector<std::string> order;
  auto lobby = MakeCallback<T::GuildReddotLobby>([&](const std::shared_ptr<T::GuildReddotLobby>&) {
    // Reads the battle target while the signal is being delivered, so the number in the text shows
    // whether the guild data was already new at that moment.
    order.push_back("lobby:" + std::to_string(Manager::Guild::GuildBattleInfo()->guild_war_status_count));
  });
  auto main = MakeCallback<T::GuildReddotGuildMain>(
      [&](const std::shared_ptr<T::GuildReddotGuildMain>&) { order.push_back("main"); });
  Manager::AddOnChangeTargetDataCallback<T::GuildReddotLobby>(lobby);
  Manager::AddOnChangeTargetDataCallback<T::GuildReddotGuildMain>(main);

  Post({std::make_shared<P::GuildSupport>()});
  Post({std::make_shared<P::GuildSupport>()});  // the same empty list still signals
  EXPECT_EQ(order, (std::vector<std::string>{"lobby:0", "main", "lobby:0", "main"}));
  order.clear();
  auto refresh = std::make_shared<P::GuildBattleInfoRefresh>();
  refresh->guild_war_status_count = 4;
  Post({refresh});
  // "lobby:0" here would mean that the badge was told before the battle count was stored, and a
  // lobby redrawn on that signal would show the old number.
  EXPECT_EQ(order, (std::vector<std::string>{"lobby:4", "main"}));
}

}  // namespace

namespace {

// A text made up only of blanks counts as empty and gives the default text, with {0} filled by the
// guild's name. Any other text is shown unchanged, including the blanks around it, as the padded
// "Stars" shows.
TEST_F(GuildCategoryTest, TheAdvertisementFallsBackToTheDefaultTextWithTheGuildName) {
  Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":103296,"ENG":"Join {0} today"}])", false);
  auto guild = std::make_shared<P::Guild>();
  guild->name = "Stars";
  Post({guild});
  struct Case {
    const char* text;
    const char* shown;
  };
  // The blanks are written as UTF-8 bytes. A hex escape takes in every hex digit after it, so a
  // letter from A to F straight after \x80 would become part of the escape; the S of "Stars" ends
  // it.
  const Case cases[] = {{"Recruiting pilots", "Recruiting pilots"},
                        {"", "Join Stars today"},
                        {" \t\n", "Join Stars today"},
                        // Blanks of other scripts: two ideographic spaces, a no-break space.
                        {"\xE3\x80\x80\xE3\x80\x80", "Join Stars today"},
                        {"\xC2\xA0", "Join Stars today"},
                        {"\xE3\x80\x80Stars\xE3\x80\x80", "\xE3\x80\x80Stars\xE3\x80\x80"},
                        // A byte that is no character is text, not blank.
                        {" \xFF ", " \xFF "}};
  for (const Case& c : cases) {
    Post({std::make_shared<P::GuildPRInfo>(1, c.text)});
    // The text is printed in quotes because a failing blank case could not be seen otherwise.
    EXPECT_EQ(Manager::Guild::GuildPRInfo()->GetPRString(), c.shown) << '"' << c.text << '"';
  }
}

}  // namespace

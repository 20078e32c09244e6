// The two profile lists of a war report: teams first, then their members
// leaders first, each by kills, and the owner's side always on the left.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_report_records.h"
#include "screens/mail/reports/mail_war_records.h"

namespace MailWarProfileListsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;

// Each record adds its active ships plus the one destroyed to its side's total, so a fleet of 40
// counts as 41. The account id is worked into the names and the guild, so an expected label such
// as "Guild of a2" tells which record it was taken from.
P::MailWarUserInfo Fleet(const std::string& account, const std::string& team, int32_t kill, int32_t ships = 0) {
  P::MailWarUserInfo r;
  r.team_id = team;
  r.kill = kill;
  r.total_ship = std::make_shared<P::MailWarShipInfo>();
  r.total_ship->active = ships;
  r.total_ship->destroy = 1;
  r.total_ship->read_active = 1000;  // not part of the total
  r.fleet_info = std::make_shared<P::MailWarFleetInfo>();
  r.fleet_info->account_id = account;
  r.fleet_info->name = "Cmdr " + account;
  r.fleet_info->guild_name = "Guild of " + account;
  r.fleet_info->guild_short_name = "G" + account;
  r.fleet_info->guild_emblem = "7";
  return r;
}

// Only the team ids and account ids are filled in, because the profile lists take a team's leader
// from the turns. The ship figures of a turn stay at their defaults.
P::MailWarTurnInfo Turn(const std::string& attackerTeam, const std::string& attackerLeader,
                        const std::string& defenderTeam, const std::string& defenderLeader) {
  P::MailWarTurnInfo t;
  t.attacker_info = std::make_shared<P::MailWarTurnUserInfo>();
  t.attacker_info->id = attackerTeam;
  t.attacker_info->account_id = attackerLeader;
  t.defender_info = std::make_shared<P::MailWarTurnUserInfo>();
  t.defender_info->id = defenderTeam;
  t.defender_info->account_id = defenderLeader;
  return t;
}

// The "team:" prefix keeps a team's heading apart from a fleet entry, so one comparison checks
// both the order of a list and the kind of each entry.
std::vector<std::string> Ids(const std::vector<M::MailWarUserProfileInformation>& list) {
  std::vector<std::string> ids;
  for (const auto& e : list) ids.push_back((e.IsTeamInformation ? "team:" : "") + e.TeamIdOrAccountId);
  return ids;
}

TEST(MailWarProfileListsTest, ARallyListsItsTeamThenItsLeaderAndALoneDefenderLeadsItself) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  war.attackers = {Fleet("a1", "A", 5, 10), Fleet("a2", "A", 2, 20), Fleet("b1", "B", 9, 30)};
  war.defenders = {Fleet("d1", "D", 4, 40)};
  // The turn names a2 as the leader of team A although a1 has more kills, so the order below can
  // only come from the turn.
  war.turn_info = {Turn("A", "a2", "D", "d1")};
  const auto lists = M::BuildMailWarProfileLists(war, "mail-7");
  // Fleet b1 comes last although its 9 kills beat team A's 7: a fleet without team mates gets no
  // heading and follows the teams.
  EXPECT_EQ(Ids(lists.Left), (std::vector<std::string>{"team:A", "a2", "a1", "b1"}))
      << "the team, its leader before a member with more kills, then the fleet alone";
  const auto& team = lists.Left[0];
  // The team's kills are the sum of its members', 5 + 2.
  EXPECT_EQ(team.KillCount, 7);
  EXPECT_EQ(team.LeaderAccountId, "a2");
  EXPECT_EQ(team.Nickname, "Guild of a2") << "named after its leader's guild";
  EXPECT_TRUE(team.SkinAccountId.empty());
  EXPECT_TRUE(lists.Left[1].IsLeader);
  EXPECT_FALSE(lists.Left[3].IsTeam);
  EXPECT_EQ(lists.Left[3].LeaderAccountId, "b1") << "outside a team a fleet leads itself";
  ASSERT_EQ(Ids(lists.Right), std::vector<std::string>{"d1"});
  EXPECT_TRUE(lists.Right[0].IsLeader);
  EXPECT_FALSE(lists.Right[0].IsTeam);
  // The 3 is one destroyed ship from each of the three records. The 1000 in read_active stays out
  // of the 63.
  EXPECT_EQ(lists.LeftTotal, 10 + 20 + 30 + 3) << "active, destroyed, injured and revived ships";
  EXPECT_EQ(lists.RightTotal, 41);
}

// Kills and ship counts at the top of their range: the sums are taken in 64
// bits and held at the end of the 32-bit figures, never wrapped negative.
TEST(MailWarProfileListsTest, SumsPastTheRangeAreHeldAtItsEnd) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  P::MailWarInfo war;
  war.friend_ = "attacker";
  // Two fleets at the maximum add up to 4294967294 kills, which would read as -2 if the sum were
  // wrapped to 32 bits.
  war.attackers = {Fleet("a1", "A", kMost, kMost), Fleet("a2", "A", kMost, kMost)};
  // The active ships and the one destroyed ship that Fleet adds make exactly kMost, the largest
  // total that still fits.
  war.defenders = {Fleet("d1", "D", 1, kMost - 1)};
  const auto lists = M::BuildMailWarProfileLists(war, "mail-10");
  // The two fatal checks come first because the lines after them read Left[0] as the team's
  // heading.
  ASSERT_FALSE(lists.Left.empty());
  ASSERT_TRUE(lists.Left[0].IsTeamInformation);
  EXPECT_EQ(lists.Left[0].KillCount, kMost);
  EXPECT_EQ(lists.LeftTotal, kMost);
  EXPECT_EQ(lists.RightTotal, kMost) << "one record's four counts held too";
}

TEST(MailWarProfileListsTest, TwoDefendersAreATeamAndAnOwnerWhoDefendedSeesThemOnTheLeft) {
  P::MailWarInfo war;
  war.friend_ = "defender";
  war.attackers = {Fleet("a1", "A", 1, 5)};
  war.defenders = {Fleet("d1", "D", 8, 10), Fleet("d2", "D", 3, 10)};
  // The first turn gives the defending side the id X, so its d1 does not lead team D. The second
  // turn carries D and makes d2 the leader.
  war.turn_info = {Turn("A", "a1", "X", "d1"), Turn("A", "a1", "D", "d2")};
  const auto lists = M::BuildMailWarProfileLists(war, "mail-8");
  // The leader d2 stands before d1 although it has 3 kills against 8.
  EXPECT_EQ(Ids(lists.Left), (std::vector<std::string>{"team:D", "d2", "d1"})) << "the owner's side on the left";
  // The defending team takes its name from the first record even though d2 leads it, unlike the
  // attacking team of the first test, which is named after its leader's guild.
  EXPECT_EQ(lists.Left[0].Nickname, "Guild of d1") << "named after the first defender's guild";
  EXPECT_EQ(lists.Left[0].KillCount, 11);
  EXPECT_EQ(lists.Left[0].LeaderAccountId, "d2") << "the first turn of the defending team's id";
  EXPECT_EQ(Ids(lists.Right), std::vector<std::string>{"a1"});
  // Each of the two defenders counts 10 active and 1 destroyed.
  EXPECT_EQ(lists.LeftTotal, 22);
  EXPECT_EQ(lists.RightTotal, 6);
}

TEST(MailWarProfileListsTest, TeamsOfEqualKillsKeepTheirOrderAndATeamNoTurnNamesHasNoLeader) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  // The teams are interleaved and both reach 5 kills, B with 2 + 3 and A with 3 + 2, so only the
  // order in which they were met can decide.
  war.attackers = {Fleet("b1", "B", 2), Fleet("a1", "A", 3), Fleet("b2", "B", 3), Fleet("a2", "A", 2)};
  war.defenders = {Fleet("d1", "D", 0)};
  const auto lists = M::BuildMailWarProfileLists(war, "mail-9");  // no turns at all
  ASSERT_GE(lists.Left.size(), 2u);
  EXPECT_EQ(lists.Left[0].TeamId, "B") << "equal kill sums: the team met first stays first";
  EXPECT_EQ(lists.Left[1].TeamId, "A");
  for (const auto& e : lists.Left) {
    EXPECT_FALSE(e.IsLeader) << e.TeamIdOrAccountId;
    EXPECT_TRUE(e.LeaderAccountId.empty()) << e.TeamIdOrAccountId;
  }
  // An attacking team is named through its leader, so without one there is no guild to take the
  // name from.
  EXPECT_TRUE(lists.Left[0].Nickname.empty());
  EXPECT_TRUE(lists.Left[0].ProfileImageName.empty());
  EXPECT_EQ(Ids(lists.Left), (std::vector<std::string>{"team:B", "team:A", "a1", "b2", "b1", "a2"}))
      << "members by kills, equal kills in record order";

  // The attackers stay in place, so this shows that one missing side empties both lists.
  war.defenders.clear();
  const auto none = M::BuildMailWarProfileLists(war, "mail-9");
  EXPECT_TRUE(none.Left.empty() && none.Right.empty()) << "no defenders, no lists";
}

}  // namespace
}  // namespace MailWarProfileListsTest

/*
 * Turns a war record into two ordered lists of profile entries and a ship total for each side.
 * Attackers are grouped by team id first, because each attacker's team and leader flags are then
 * looked up in the finished groups. The defenders are handled as a single side whose team id comes
 * from the first record. Everything is worked out with attackers on the left and defenders on the
 * right, and the last step swaps the sides when the record calls for it.
 */
#include "screens/mail/reports/mail_war_records.h"

#include <algorithm>
#include <map>

#include "core/number/number.h"
#include "data/records/mail_report_records.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

namespace WarPackets = Data::Source::Packet;
using WarEntry = MailWarUserProfileInformation;

// The server's counts summed in 64 bits; the figures that hold them are
// 32-bit, so a sum past that range is held at its end.
int64_t WarShipTotal(const WarPackets::MailWarUserInfo& record) {
  // A record without ship counts adds nothing to its side's total.
  if (!record.total_ship) return 0;
  const auto& s = *record.total_ship;
  return Zov::Number::Sum({s.active, s.destroy, s.injure, s.revive});
}

// Takes a list of records as well as a group of pointers to them; the function passed in reads one
// element of either. Two counts of 1,500,000,000 add up to 3,000,000,000 and come out as
// 2,147,483,647.
template <class Records, class Of>
int32_t WarHeldSum(const Records& records, Of of) {
  int64_t sum = 0;
  for (const auto& record : records) sum = Zov::Number::Add(sum, of(record));
  return Zov::Number::ClampTo<int32_t>(sum);
}

// Gives an empty account when the record has no fleet information.
std::string WarAccount(const WarPackets::MailWarUserInfo& record) {
  return record.fleet_info ? record.fleet_info->account_id : std::string();
}

// The account of the first turn whose side's id is the team's; empty when
// no turn names it.
template <class TSide>
std::string WarLeaderOf(const WarPackets::MailWarInfo& war, const std::string& teamId, TSide side) {
  for (const auto& turn : war.turn_info) {
    // The callers' lambdas return the side's information by value, and this reference keeps that
    // copy alive until the end of the loop body.
    const auto& info = side(turn);
    if (info && info->id == teamId) return info->account_id;
  }
  return {};
}

// Fills only what one record can tell. The team and leader flags and the leader's account depend
// on the other records, so the caller sets them.
WarEntry WarParticipant(const WarPackets::MailWarUserInfo& record, const std::string& mailId) {
  WarEntry e;
  e.TeamIdOrAccountId = WarAccount(record);
  e.KillCount = record.kill;
  e.TeamId = record.team_id;
  if (const auto& fleet = record.fleet_info) {
    e.GuildShortName = fleet->guild_short_name;
    e.Nickname = fleet->UserOrNPCName();
    e.ProfileImageName = fleet->profile_image;
    e.SkinAccountId = fleet->GetSkinAccountId(mailId);
  }
  return e;
}

// Without a leader record, or without its fleet information, the team's names and emblem stay
// empty.
void WarTeamLooks(WarEntry& team, const WarPackets::MailWarUserInfo* leader) {
  if (!leader || !leader->fleet_info) return;
  team.GuildShortName = leader->fleet_info->guild_short_name;
  team.Nickname = leader->fleet_info->guild_name;
  team.ProfileImageName = leader->fleet_info->guild_emblem;
}

}  // namespace

MailWarProfileLists BuildMailWarProfileLists(const WarPackets::MailWarInfo& war, const std::string& mailId) {
  MailWarProfileLists lists;
  // This also guards the call to front() further down, and it leaves both totals at 0.
  if (war.defenders.empty()) return lists;
  lists.LeftTotal = WarHeldSum(war.attackers, [](const auto& r) { return WarShipTotal(r); });
  lists.RightTotal = WarHeldSum(war.defenders, [](const auto& r) { return WarShipTotal(r); });

  // Attacking teams: two or more records of one team id, in the order their
  // first members appear.
  std::vector<std::string> order;
  // The map sorts by team id, so the order of first appearance has to be kept apart in the list
  // above. Its pointers refer to records of war, which stays unchanged during this call.
  std::map<std::string, std::vector<const WarPackets::MailWarUserInfo*>> groups;
  for (const auto& record : war.attackers) {
    auto& group = groups[record.team_id];
    if (group.empty()) order.push_back(record.team_id);
    group.push_back(&record);
  }
  std::vector<WarEntry> teams;
  std::map<std::string, WarEntry> teamById;
  for (const auto& id : order) {
    const auto& group = groups[id];
    // Team ids A, B, A give a team entry for A alone. B gets no entry in teamById either, so its
    // attacker counts as being outside a team below.
    if (group.size() < 2) continue;
    WarEntry team;
    team.TeamIdOrAccountId = team.TeamId = id;
    team.IsTeamInformation = true;
    team.LeaderAccountId = WarLeaderOf(war, id, [](const WarPackets::MailWarTurnInfo& t) { return t.attacker_info; });
    const WarPackets::MailWarUserInfo* leader = nullptr;
    if (!team.LeaderAccountId.empty()) {
      for (const auto* record : group) {
        if (WarAccount(*record) == team.LeaderAccountId) {
          leader = record;
          break;
        }
      }
    }
    team.KillCount = WarHeldSum(group, [](const auto* r) { return int64_t{r->kill}; });
    WarTeamLooks(team, leader);
    teams.push_back(team);
    teamById.emplace(id, team);
  }
  // The sort is stable, so teams with equal kills stay in order of appearance.
  std::stable_sort(teams.begin(), teams.end(), [](const WarEntry& a, const WarEntry& b) { return a.KillCount > b.KillCount; });
  lists.Left = teams;

  std::vector<WarEntry> attackers;
  for (const auto& record : war.attackers) {
    WarEntry e = WarParticipant(record, mailId);
    const auto team = teamById.find(record.team_id);
    e.IsTeam = team != teamById.end();
    e.IsLeader = e.IsTeam && team->second.LeaderAccountId == e.TeamIdOrAccountId;
    // An attacker outside a team names its own account as leader.
    e.LeaderAccountId = e.IsTeam ? team->second.LeaderAccountId : e.TeamIdOrAccountId;
    attackers.push_back(e);
  }
  // A team leader with 3 kills comes before a team member with 9, and both come before an attacker
  // without a team who has 50. Leaders of different teams stand together, ahead of the members.
  std::stable_sort(attackers.begin(), attackers.end(), [](const WarEntry& a, const WarEntry& b) {
    if (a.IsTeam != b.IsTeam) return a.IsTeam;
    if (a.IsLeader != b.IsLeader) return a.IsLeader;
    return a.KillCount > b.KillCount;
  });
  lists.Left.insert(lists.Left.end(), attackers.begin(), attackers.end());

  // The defending side: one team when it has two or more fleets.
  const auto& first = war.defenders.front();
  WarEntry defence;
  defence.TeamIdOrAccountId = defence.TeamId = first.team_id;
  defence.IsTeamInformation = true;
  defence.LeaderAccountId = WarLeaderOf(war, first.team_id, [](const WarPackets::MailWarTurnInfo& t) { return t.defender_info; });
  // The entry is filled even for a lone defender, since its leader account is read for the
  // participants below; it joins the list only for two or more.
  defence.KillCount = WarHeldSum(war.defenders, [](const auto& r) { return int64_t{r.kill}; });
  // The guild's name and emblem come from the first defender's record, whoever leads.
  WarTeamLooks(defence, &first);
  const bool defendingTeam = war.defenders.size() >= 2;
  if (defendingTeam) lists.Right.push_back(defence);
  std::vector<WarEntry> defenders;
  for (const auto& record : war.defenders) {
    WarEntry e = WarParticipant(record, mailId);
    e.IsTeam = defendingTeam;
    // A lone defender leads itself.
    e.IsLeader = defendingTeam ? defence.LeaderAccountId == e.TeamIdOrAccountId : true;
    e.LeaderAccountId = defence.LeaderAccountId;
    defenders.push_back(e);
  }
  std::stable_sort(defenders.begin(), defenders.end(), [](const WarEntry& a, const WarEntry& b) {
    if (a.IsLeader != b.IsLeader) return a.IsLeader;
    return a.KillCount > b.KillCount;
  });
  lists.Right.insert(lists.Right.end(), defenders.begin(), defenders.end());

  // Any value but "attacker" puts the defenders on the left. The totals have to change places
  // together with the lists.
  if (war.friend_ != "attacker") {
    std::swap(lists.Left, lists.Right);
    std::swap(lists.LeftTotal, lists.RightTotal);
  }
  return lists;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail

/*
 * Turns a war record into what the mail frames display. The summaries share one path: find the
 * records behind the selected entry, add up their ship figures, fill a side, then write the
 * figures as text or, in the WarDefeat variant, mask some of them. Left is the owner's side and
 * right the opponent's, so whether the owner attacked decides which record list, result text and
 * sector number each side gets. The turn chart is built separately by walking the turns in time
 * order. Apart from the frames they fill, the functions keep no state between calls.
 */
#include "screens/mail/reports/mail_war_info_extension.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

#include "core/number/number.h"
#include "data/records/mail_report_records.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_turn_information.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

namespace WarInfoPackets = Data::Source::Packet;
using WarInfoEntry = MailWarUserProfileInformation;
using WarInfoEntries = std::vector<MailWarUserProfileInformation>;

// Text ids passed to ToLocalize. The two loot titles are chosen by whether the owner attacked.
constexpr int32_t kWarInfoTextWon = 400016;
constexpr int32_t kWarInfoTextLost = 400017;
constexpr int32_t kWarInfoLootAttacked = 102307;
constexpr int32_t kWarInfoLootDefended = 103438;
constexpr int32_t kWarInfoDarkZoneTitle = 101671;
constexpr int32_t kWarInfoDarkZoneText = 300396;

// Any value other than "attacker", an empty one included, counts as the owner defending. Sides,
// colours and results all hang on this test.
bool WarInfoOwnerAttacked(const WarInfoPackets::MailWarInfo& war) { return war.friend_ == "attacker"; }

// "darkzone_type" "2" is a battle between sectors; a missing key reads "0".
bool WarInfoBetweenSectors(const MailMessageParams& params) {
  auto it = params.find("darkzone_type");
  return it != params.end() && it->second == "2";
}

// 0 stands for no sector number, which is also what a missing side gives.
int32_t WarInfoServerId(const std::shared_ptr<WarInfoPackets::MailAdditionalUserInfo>& side) {
  return side ? side->server_id : 0;
}

// The sign is tested before the cast, since a negative index would turn into a huge size_t. An
// empty list rejects every index.
bool WarInfoIndexOk(int32_t index, const WarInfoEntries& list) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

std::string WarInfoKillRate(int32_t kills, int32_t opposingTotal) {
  float rate = 0.0f;
  // 45 kills against 120 ships read "37.5%", 130 against 120 are held at "100.0%", and an opposing
  // total of 0 gives "0.0%" instead of a division by zero.
  if (opposingTotal != 0)
    rate = std::min(1.0f, static_cast<float>(kills) / static_cast<float>(opposingTotal)) * 100.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(rate));
  return text;
}

// The records behind an entry: a team's members on its side, or the one
// participant record of the entry.
std::vector<const WarInfoPackets::MailWarUserInfo*> WarInfoRecordsOf(const WarInfoPackets::MailWarInfo& war,
                                                                     const WarInfoEntry& entry, bool attackingSide) {
  const auto& side = attackingSide ? war.attackers : war.defenders;
  // These pointers refer to elements of the war record's own lists, so they hold only while the
  // record lives and those lists stay unchanged.
  std::vector<const WarInfoPackets::MailWarUserInfo*> records;
  if (entry.IsTeamInformation) {
    // Attackers are narrowed to the entry's team, while a defending team entry takes every
    // defender record whatever its team id.
    for (const auto& r : side)
      if (!attackingSide || r.team_id == entry.TeamId) records.push_back(&r);
    return records;
  }
  for (const auto& r : side) {
    // A participant must match on both team and account, because the same account may not be
    // enough to tell records apart. Records without fleet information cannot match, and the first
    // match ends the search.
    if (r.team_id == entry.TeamId && r.fleet_info && r.fleet_info->account_id == entry.TeamIdOrAccountId) {
      records.push_back(&r);
      break;
    }
  }
  return records;
}

// Totals over one entry's records, kept in 64 bits because several 32-bit counts are added
// together.
struct WarInfoFigures {
  int64_t departure = 0, damaged = 0, restore = 0, disrepair = 0, destroy = 0, lostPower = 0;
};

WarInfoFigures WarInfoFiguresOf(const std::vector<const WarInfoPackets::MailWarUserInfo*>& records) {
  WarInfoFigures f;
  for (const auto* r : records) {
    // Lost power is added before the ship check, so a record without ship totals still contributes
    // it.
    f.lostPower += r->loss_power;
    if (!r->total_ship) continue;
    const auto& s = *r->total_ship;
    // The fleet that set out is rebuilt from where its ships ended up. With 100 active, 5
    // destroyed, 10 injured and 20 revived, departure is 135 and damaged is 35, the ships no
    // longer counted as active. Widening the first term makes the whole sum 64-bit.
    const int64_t departure = int64_t{s.active} + s.destroy + s.injure + s.revive;
    f.departure += departure;
    f.damaged += departure - s.active;
    f.restore += s.revive;
    f.disrepair += s.injure;
    f.destroy += s.destroy;
  }
  return f;
}

std::optional<std::pair<int32_t, int32_t>> WarInfoPositionOf(
    const WarInfoEntry& entry, const std::vector<const WarInfoPackets::MailWarUserInfo*>& records) {
  // A place needs a participant entry, a record for it and at least two coordinates; otherwise the
  // side shows none.
  if (entry.IsTeamInformation || records.empty() || records[0]->location.size() < 2) return std::nullopt;
  return std::make_pair(records[0]->location[0], records[0]->location[1]);
}

std::array<MailWarProfileSlot, 3> WarInfoStrip(const WarInfoEntries& list, int32_t index) {
  std::array<MailWarProfileSlot, 3> strip;
  for (int32_t k = 0; k < 3; ++k) {
    // Slot 1 is the entry shown, so slot k maps to index - 1 + k. For index 0 in a list of two,
    // slot 0 would be -1 and stays Empty, while slots 1 and 2 take entries 0 and 1. The 64-bit sum
    // keeps the largest index from overflowing.
    const int64_t at = int64_t{index} - 1 + k;
    if (at < 0 || at >= static_cast<int64_t>(list.size())) continue;
    const auto& e = list[static_cast<size_t>(at)];
    auto& slot = strip[static_cast<size_t>(k)];
    slot.ProfileImageName = e.ProfileImageName;
    if (e.IsTeamInformation) {
      slot.kind = MailWarProfileSlot::Kind::GuildMark;
    } else {
      slot.kind = MailWarProfileSlot::Kind::Commander;
      slot.SkinAccountId = e.SkinAccountId;
    }
  }
  return strip;
}

// What both summaries show alike of a side: names, index, strip, place and
// the figures of its records.
MailWarSideSummary WarInfoSideBase(const WarInfoPackets::MailWarInfo& war, const WarInfoEntries& list, int32_t index,
                                   bool attackingSide, const std::string& result, WarInfoFigures& figures) {
  // The index is not checked here; both Summary methods test it with WarInfoIndexOk first.
  const auto& entry = list[static_cast<size_t>(index)];
  const auto records = WarInfoRecordsOf(war, entry, attackingSide);
  // The figures go back to the caller, which decides whether they are written out or masked.
  figures = WarInfoFiguresOf(records);
  MailWarSideSummary s;
  s.Result = result;
  s.Position = WarInfoPositionOf(entry, records);
  s.GuildShortName = entry.GuildShortName;
  s.Nickname = entry.Nickname;
  s.LostPower = figures.lostPower;
  s.Index = index;
  s.Count = static_cast<int32_t>(list.size());
  s.IsTeam = entry.IsTeam;
  s.IsLeader = entry.IsLeader;
  s.Profiles = WarInfoStrip(list, index);
  return s;
}

void WarInfoShowFigures(MailWarSideSummary& s, const WarInfoFigures& f) {
  using Extension::ToNumberWithComma;
  s.Departure = ToNumberWithComma(f.departure);
  s.Damaged = ToNumberWithComma(f.damaged);
  s.Restore = ToNumberWithComma(f.restore);
  s.Disrepair = ToNumberWithComma(f.disrepair);
  s.Destroy = ToNumberWithComma(f.destroy);
}

// Replaces the five ship counts alone; names, place, index and LostPower keep what WarInfoSideBase
// set.
void WarInfoMaskFigures(MailWarSideSummary& s, const std::string& mask) {
  s.Departure = s.Damaged = s.Restore = s.Disrepair = s.Destroy = mask;
}

std::pair<std::string, std::string> WarInfoResults(const WarInfoPackets::MailWarInfo& war) {
  // The owner wins by attacking when the attacker won, or by defending when the attacker lost, so
  // equal flags mean a win. The first text of the returned pair belongs to the owner's side, the
  // second to the opponent's.
  const bool ownerWon = WarInfoOwnerAttacked(war) == war.is_attacker_win;
  const auto won = Zov::Extension::ToLocalize(kWarInfoTextWon);
  const auto lost = Zov::Extension::ToLocalize(kWarInfoTextLost);
  return ownerWon ? std::make_pair(won, lost) : std::make_pair(lost, won);
}

// The fleet information of the first record of a side with the account.
const WarInfoPackets::MailWarFleetInfo* WarInfoFleetOf(const std::vector<WarInfoPackets::MailWarUserInfo>& side,
                                                      const std::string* teamId, const std::string& accountId) {
  for (const auto& r : side) {
    // A null teamId turns the team filter off, so the account alone decides. The returned pointer
    // stays owned by the record.
    if (teamId && r.team_id != *teamId) continue;
    if (r.fleet_info && r.fleet_info->account_id == accountId) return r.fleet_info.get();
  }
  return nullptr;
}

void WarInfoIconLooks(TurnTeamIconData& icon, const WarInfoPackets::MailWarFleetInfo* fleet,
                      const std::string& mailId) {
  // With no fleet found the icon keeps its empty names and pictures, and the caller still places
  // it on the chart.
  if (!fleet) return;
  icon.GuildShortName = fleet->guild_short_name;
  icon.GuildEmblem = fleet->guild_emblem;
  icon.NickName = fleet->UserOrNPCName();
  icon.ProfileImage = fleet->profile_image;
  icon.ProfileImageSkinAccountId = fleet->GetSkinAccountId(mailId);
}

}  // namespace

namespace War {

bool MailWarInfoExtension::FillUi(const WarInfoPackets::MailWarInfo& war, UiFrameResource& frame) {
  // Without a loot block the frame is left untouched.
  if (!war.looting) return false;
  const auto& loot = *war.looting;
  ResourceAmounts amounts;
  amounts.mineral = loot.mineral.amount;
  amounts.mineralTotal = loot.mineral.total;
  amounts.metal = loot.metal.amount;
  amounts.metalTotal = loot.metal.total;
  amounts.gas = loot.gas.amount;
  amounts.gasTotal = loot.gas.total;
  amounts.silver = loot.silver.amount;
  amounts.silverTotal = loot.silver.total;
  const int32_t title = WarInfoOwnerAttacked(war) ? kWarInfoLootAttacked : kWarInfoLootDefended;
  frame.SetResource(Zov::Extension::ToLocalize(title), amounts);
  return true;
}

std::optional<MailWarSummary> MailWarInfoExtension::Summary(const WarInfoPackets::MailWarInfo& war,
                                                            const MailMessageParams& params,
                                                            const WarInfoPackets::MailAdditionalInfo* addInfo,
                                                            const WarInfoEntries& left, const WarInfoEntries& right,
                                                            int32_t leftIndex, int32_t rightIndex, int32_t leftTotal,
                                                            int32_t rightTotal) {
  const auto results = WarInfoResults(war);
  if (!WarInfoIndexOk(leftIndex, left) || !WarInfoIndexOk(rightIndex, right)) return std::nullopt;
  const bool sectors = WarInfoBetweenSectors(params);
  const bool leftAttacks = WarInfoOwnerAttacked(war);
  // Builds one side for the summary. The left attacks exactly when the right does not, and each
  // side is given the other's total to rate its kills against.
  auto side = [&](const WarInfoEntries& list, int32_t index, bool attacking, const std::string& result,
                  const std::shared_ptr<WarInfoPackets::MailAdditionalUserInfo>* info, int32_t ownTotal,
                  int32_t opposingTotal) {
    WarInfoFigures figures;
    auto s = WarInfoSideBase(war, list, index, attacking, result, figures);
    s.TeamTotalShipCount = Extension::ToNumberWithComma(ownTotal);
    // The suffix needs a battle between sectors, additional information, a record for this side
    // and a nonzero number. Server 12 turns "Name" into "Name #12".
    if (sectors && info && *info && (*info)->server_id != 0) s.Nickname += " #" + std::to_string((*info)->server_id);
    s.KillRate = WarInfoKillRate(list[static_cast<size_t>(index)].KillCount, opposingTotal);
    WarInfoShowFigures(s, figures);
    return s;
  };
  MailWarSummary summary;
  // addInfo may be null, so the address of its member is taken only after that test; the lambda
  // then checks both the pointer and the shared record behind it.
  summary.Left = side(left, leftIndex, leftAttacks, results.first, addInfo ? &addInfo->my_info : nullptr, leftTotal,
                      rightTotal);
  summary.Right = side(right, rightIndex, !leftAttacks, results.second, addInfo ? &addInfo->enemy_info : nullptr,
                       rightTotal, leftTotal);
  return summary;
}

bool MailWarInfoExtension::FillUi(const WarInfoPackets::MailWarInfo& war, const MailMessageParams& params,
                                  const WarInfoPackets::MailAdditionalInfo* addInfo, const WarInfoEntries& left,
                                  const WarInfoEntries& right, int32_t leftIndex, int32_t rightIndex,
                                  int32_t leftTotal, int32_t rightTotal, UiFrameBattleInformation& frame) {
  const auto summary = Summary(war, params, addInfo, left, right, leftIndex, rightIndex, leftTotal, rightTotal);
  // A missing summary means an index was out of range, and the frame has not been touched at this
  // point.
  if (!summary) return false;
  frame.Apply(*summary).SetBottomInformationActive(UiFrameBattleInformation::BottomInformationType::BattleShip);
  return true;
}

std::pair<int32_t, int32_t> MailWarInfoExtension::ReportServerIds(const MailMessageParams& params,
                                                                  const WarInfoPackets::MailAdditionalInfo* addInfo) {
  // Both conditions are needed: the parameters say whether numbers apply, and addInfo holds them.
  // One missing side gives 0 for that side alone.
  if (!WarInfoBetweenSectors(params) || !addInfo) return {0, 0};
  return {WarInfoServerId(addInfo->my_info), WarInfoServerId(addInfo->enemy_info)};
}

bool MailWarInfoExtension::FillUi(const WarInfoPackets::MailWarInfo& war, const std::string& mailId,
                                  const MailMessageParams& params, const WarInfoPackets::MailAdditionalInfo* addInfo,
                                  const std::vector<MailWarUserProfileInformation>& left,
                                  const std::vector<MailWarUserProfileInformation>& right, int32_t leftIndex,
                                  int32_t rightIndex, bool reset, UiFrameBattleReport& frame) {
  // The reset comes before the index check, so a call that returns false can still have cleared
  // the frame.
  if (reset) frame.Reset();
  auto outside = [](const std::vector<MailWarUserProfileInformation>& list, int32_t index) {
    return index < 0 || static_cast<size_t>(index) >= list.size();
  };
  if (outside(left, leftIndex) || outside(right, rightIndex)) return false;
  frame.SetMailId(mailId);
  const auto [leftServer, rightServer] = ReportServerIds(params, addInfo);
  frame.SetInformation(&war.turn_info, WarInfoOwnerAttacked(war), war.attackers, war.defenders, leftServer, rightServer,
                       left[static_cast<size_t>(leftIndex)], right[static_cast<size_t>(rightIndex)]);
  return true;
}

void MailWarInfoExtension::FillUi(const WarInfoPackets::MailWarInfo* war, const std::string& mailId,
                                  const MailMessageParams& params, const WarInfoPackets::MailAdditionalInfo* addInfo,
                                  UiFrameBattleTurnInformation& frame) {
  const auto chart = TurnChart(war, mailId, params, addInfo);
  if (chart.Empty) {
    frame.SetEmpty();
    return;
  }
  // The graphs and icons are passed as pointers into the local chart, which ends with this call.
  frame.Set(chart.MinPoint, chart.MaxPoint, chart.MinTimeStamp, chart.MaxTimeStamp, &chart.Graphs, &chart.TeamIcons);
}

MailWarTurnChart MailWarInfoExtension::TurnChart(const WarInfoPackets::MailWarInfo* war, const std::string& mailId,
                                                 const MailMessageParams& params,
                                                 const WarInfoPackets::MailAdditionalInfo* addInfo) {
  MailWarTurnChart chart;
  // The chart starts with Empty set, so a null record or one without turns returns as an empty
  // chart. Past this point there is at least one turn, which front() and back() below rely on.
  if (!war || war->turn_info.empty()) return chart;
  const int64_t interval = Table::Manager::game_config.GetLong("BATTLE_DAMAGE_INTERVAL");
  // A line starts one interval before its team's first turn; the server's
  // time and the table's interval are held at the ends of the range.
  auto before = [interval](int64_t time) {
    // INT64_MIN has no positive counterpart, so negating it would overflow; INT64_MAX stands in.
    // With an interval of 60, a turn at 1000 gives 940.
    return Zov::Number::Add(time, interval == INT64_MIN ? INT64_MAX : -interval);
  };
  const bool ownerAttacked = WarInfoOwnerAttacked(*war);
  const Engine::Color blue(0, 0, 1, 1), red(1, 0, 0, 1);
  // Blue follows the owner, not the attacker: when the owner defends, the attacker's line is red.
  const Engine::Color attackerColor = ownerAttacked ? blue : red;
  const Engine::Color defenderColor = ownerAttacked ? red : blue;
  int32_t attackerServer = 0, defenderServer = 0;
  if (WarInfoBetweenSectors(params) && addInfo) {
    const int32_t mine = WarInfoServerId(addInfo->my_info), theirs = WarInfoServerId(addInfo->enemy_info);
    // The additional information is stored as mine and theirs, while the chart works by attacker
    // and defender, so the two are swapped when the owner defended.
    attackerServer = ownerAttacked ? mine : theirs;
    defenderServer = ownerAttacked ? theirs : mine;
  }

  std::vector<const WarInfoPackets::MailWarTurnInfo*> turns;
  // Pointers are sorted because the record is const. Turns with the same time keep the order they
  // had in it.
  for (const auto& t : war->turn_info) turns.push_back(&t);
  std::stable_sort(turns.begin(), turns.end(),
                   [](const auto* a, const auto* b) { return a->turn_time < b->turn_time; });

  // One line per team id; a new line brings its team's icon at its start.
  auto line = [&](const WarInfoPackets::MailWarTurnInfo& turn, const WarInfoPackets::MailWarTurnUserInfo& info,
                  const Engine::Color& color, bool attacker) {
    // A line is found by team id alone, so its colour and icon come from the turn that first
    // mentions the team.
    auto graph = std::find_if(chart.Graphs.begin(), chart.Graphs.end(),
                              [&](const TurnGraphData& g) { return g.Id == info.id; });
    if (graph == chart.Graphs.end()) {
      TurnGraphData g;
      g.Id = info.id;
      g.GraphColor = color;
      // The first point adds the ships destroyed in the first turn back on, showing the strength
      // before it. With 80 ships left, 20 destroyed, time 1000 and interval 60, the line starts at
      // 100 at 940 and then drops to 80 at 1000.
      g.CellList.push_back({int64_t{info.ship} + info.destroy, before(turn.turn_time)});
      TurnTeamIconData icon;
      icon.Id = info.id;
      // An attacker is looked up by team and account, a defender by account alone.
      const auto* fleet = attacker ? WarInfoFleetOf(war->attackers, &info.id, info.account_id)
                                   : WarInfoFleetOf(war->defenders, nullptr, info.account_id);
      WarInfoIconLooks(icon, fleet, mailId);
      // One name in that side's list for this turn makes the icon a single user's; any other count
      // leaves it a team's.
      icon.IsUser = (attacker ? turn.attacker_list : turn.defender_list).size() == 1;
      // Reads the starting cell while g still holds it; g is moved into the chart just below.
      icon.Point = g.CellList.front().Point;
      icon.TimeStamp = before(turn.turn_time);
      icon.ServerId = attacker ? attackerServer : defenderServer;
      chart.Graphs.push_back(std::move(g));
      chart.TeamIcons.push_back(std::move(icon));
      // Adding a graph can reallocate the vector and invalidate the iterator, so it is taken again
      // from the end.
      graph = std::prev(chart.Graphs.end());
    }
    auto& cells = graph->CellList;
    // A line keeps one point per moment. A later turn with the same time replaces the earlier
    // value, and with an interval of 0 the first turn replaces the starting point. The list is
    // never empty here, since a new line begins with one cell.
    if (cells.back().TimeStamp == turn.turn_time)
      cells.back() = {info.ship, turn.turn_time};
    else
      cells.push_back({info.ship, turn.turn_time});
  };

  // Null until the first turn has been handled, so the defenders present at the start are not
  // taken for newcomers.
  const std::vector<WarInfoPackets::MailProfileInfo>* previousDefenders = nullptr;
  int64_t highest = 0;
  for (const auto* turn : turns) {
    if (turn->attacker_info) {
      line(*turn, *turn->attacker_info, attackerColor, true);
      // The top of the chart counts ships before each turn's losses, so a line's starting point
      // fits under it too.
      highest = std::max(highest, int64_t{turn->attacker_info->ship} + turn->attacker_info->destroy);
    }
    if (turn->defender_info) {
      line(*turn, *turn->defender_info, defenderColor, false);
      highest = std::max(highest, int64_t{turn->defender_info->ship} + turn->defender_info->destroy);
    }
    // Defenders who joined since the last turn get an icon where they came in.
    if (previousDefenders && turn->defender_info) {
      for (const auto& joined : turn->defender_list) {
        // Newcomers are judged against the turn just before, not all earlier ones, so an account
        // that leaves and comes back gets another icon.
        const bool known = std::any_of(previousDefenders->begin(), previousDefenders->end(),
                                       [&](const auto& p) { return p.account_id == joined.account_id; });
        if (known) continue;
        TurnTeamIconData icon;
        icon.Id = turn->defender_info->id;
        WarInfoIconLooks(icon, WarInfoFleetOf(war->defenders, nullptr, joined.account_id), mailId);
        icon.IsUser = true;
        // Uses the same ship count and time as the defenders' cell for this turn, so the icon sits
        // on their line.
        icon.Point = turn->defender_info->ship;
        icon.TimeStamp = turn->turn_time;
        icon.ServerId = defenderServer;
        chart.TeamIcons.push_back(std::move(icon));
      }
    }
    // Updated even when the turn has no defender information, so the next comparison is still with
    // the turn directly before it.
    previousDefenders = &turn->defender_list;
  }

  chart.Empty = false;
  chart.MinPoint = 0;
  chart.MaxPoint = highest;
  // The range opens one interval before the earliest turn, where that team's line starts, and
  // closes at the last turn. Both ends depend on the sort above.
  chart.MinTimeStamp = before(turns.front()->turn_time);
  chart.MaxTimeStamp = turns.back()->turn_time;
  return chart;
}

bool CategoryIdExtension::FillUi(const std::string& categoryId, UiFrameInformation& frame) {
  // The id may hold the words anywhere, so "x_dark_zone_1" matches, but the test is
  // case-sensitive.
  if (categoryId.empty() || categoryId.find("dark_zone") == std::string::npos) return false;
  frame.Set(Zov::Extension::ToLocalize(kWarInfoDarkZoneTitle), Zov::Extension::ToLocalize(kWarInfoDarkZoneText));
  return true;
}

}  // namespace War

namespace WarDefeat {

std::optional<MailWarSummary> MailWarInfoExtension::Summary(const WarInfoPackets::MailWarInfo& war,
                                                            const WarInfoEntries& left, const WarInfoEntries& right,
                                                            int32_t leftIndex, int32_t rightIndex, int32_t leftTotal,
                                                            int32_t rightTotal) {
  (void)rightTotal;  // the opposing side's ships stay hidden
  // The left side is written out in full apart from its kill rate, and the right side has its ship
  // counts masked. No additional information is taken, so names carry no sector number.
  const auto results = WarInfoResults(war);
  if (!WarInfoIndexOk(leftIndex, left) || !WarInfoIndexOk(rightIndex, right)) return std::nullopt;
  const bool leftAttacks = WarInfoOwnerAttacked(war);
  MailWarSummary summary;
  WarInfoFigures figures;
  summary.Left = WarInfoSideBase(war, left, leftIndex, leftAttacks, results.first, figures);
  summary.Left.TeamTotalShipCount = Extension::ToNumberWithComma(leftTotal);
  // This rate is measured against the opponent's total, so together with the kill count it could
  // reveal that hidden number: 50 kills at 25.0% means 200 ships.
  summary.Left.KillRate = kMask;
  // The left figures must be written before the right side is built, because the next
  // WarInfoSideBase call overwrites the shared figures.
  WarInfoShowFigures(summary.Left, figures);

  summary.Right = WarInfoSideBase(war, right, rightIndex, !leftAttacks, results.second, figures);
  summary.Right.TeamTotalShipCount = kMask;
  // The opponent's rate can be shown, as it divides by the owner's own total, which is on display
  // anyway.
  summary.Right.KillRate = WarInfoKillRate(right[static_cast<size_t>(rightIndex)].KillCount, leftTotal);
  WarInfoMaskFigures(summary.Right, kMask);
  return summary;
}

bool MailWarInfoExtension::FillUi(const WarInfoPackets::MailWarInfo& war, const WarInfoEntries& left,
                                  const WarInfoEntries& right, int32_t leftIndex, int32_t rightIndex,
                                  int32_t leftTotal, int32_t rightTotal, UiFrameBattleInformation& frame) {
  const auto summary = Summary(war, left, right, leftIndex, rightIndex, leftTotal, rightTotal);
  // As in the War version, an index out of range returns before the frame is touched.
  if (!summary) return false;
  frame.Apply(*summary);
  return true;
}

}  // namespace WarDefeat

}  // namespace Zov::Scene::Ui::Content::Mail::Mail

// What a war report's frames are given: each side's summary (the owner's on
// the left), the defeat report's masked summary, the turn chart's lines and
// icons, the loot and the dark-zone notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_report_records.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_text_information.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/mail_war_info_extension.h"
#include "screens/mail/reports/ui_frame_battle_information.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_profile.h"
#include "platform/engine/scene_object.h"

namespace MailWarInfoExtensionTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
using Entry = M::MailWarUserProfileInformation;
using Kind = M::MailWarProfileSlot::Kind;

// One fleet's record. The summaries derive their figures from the four ship counts: departure is
// all four added up, damaged is destroy + injure + revive, and the restore, disrepair and destroy
// figures are revive, injure and destroy. The names are built from the account id, so a test can
// tell whose record was used. Without a location the fleet has no place to show.
P::MailWarUserInfo Record(const std::string& account, const std::string& team, int32_t active, int32_t destroy,
                          int32_t injure, int32_t revive, int32_t lossPower, std::vector<int32_t> location = {}) {
  P::MailWarUserInfo r;
  r.team_id = team;
  r.loss_power = lossPower;
  r.location = std::move(location);
  // Each record gets its own ship and fleet blocks. They are held by shared pointers, so records
  // sharing one block would change together.
  r.total_ship = std::make_shared<P::MailWarShipInfo>();
  r.total_ship->active = active;
  r.total_ship->destroy = destroy;
  r.total_ship->injure = injure;
  r.total_ship->revive = revive;
  r.fleet_info = std::make_shared<P::MailWarFleetInfo>();
  r.fleet_info->account_id = account;
  r.fleet_info->name = "Cmdr " + account;
  r.fleet_info->guild_short_name = "G" + account;
  r.fleet_info->guild_emblem = "5";
  r.fleet_info->profile_image = "face-" + account;
  return r;
}

// A list entry for a single fleet. TeamIdOrAccountId holds the account here, which is what ties
// the entry to its record in the war; IsTeam stays at its default unless a test sets it.
Entry Participant(const std::string& account, const std::string& team, int32_t kills) {
  Entry e;
  e.TeamIdOrAccountId = account;
  e.TeamId = team;
  e.KillCount = kills;
  e.Nickname = "Cmdr " + account;
  e.ProfileImageName = "face-" + account;
  e.SkinAccountId = "skin-" + account;
  return e;
}

// The list entry that stands for a whole team. Both ids are the team's, and IsTeamInformation
// tells it from a member, which can have IsTeam set as well.
Entry Team(const std::string& team, int32_t kills) {
  Entry e;
  e.TeamIdOrAccountId = team;
  e.TeamId = team;
  e.IsTeamInformation = e.IsTeam = true;
  e.KillCount = kills;
  e.Nickname = "Guild " + team;
  e.ProfileImageName = "emblem-" + team;
  return e;
}

class MailWarInfoExtensionTest : public MailTest::MailFixture {
 protected:
  void TearDown() override {
    // The turn chart tests load an interval into this shared table. Left in place, it would move
    // the start of the lines in a test that counts on having no setting.
    Zov::Table::Manager::game_config.dicData.Clear();
    MailFixture::TearDown();
  }
  static std::string Won() { return Zov::Extension::ToLocalize(400016); }
  static std::string Lost() { return Zov::Extension::ToLocalize(400017); }
};

// The owner won when "the owner attacked" equals "the attacker won". For example, an owner who
// defended while the attacker lost reads victory on the left, and the right side always gets the
// opposite.
TEST_F(MailWarInfoExtensionTest, TheOwnersSideReadsVictoryWhenItsSideWonWhicheverSideItFought) {
  ASSERT_EQ(Won(), "Victory");
  ASSERT_EQ(Lost(), "Defeat");
  struct Case {
    const char* side;
    bool attackerWon;
    bool ownerWon;
  } const cases[] = {
      {"attacker", true, true}, {"attacker", false, false}, {"defender", false, true}, {"defender", true, false},
      {"", false, true},  // anything but "attacker" defended
  };
  const std::vector<Entry> one = {Participant("x", "T", 0)};
  for (const auto& c : cases) {
    // The war has no fleet records at all; the result comes from these two fields alone, and a
    // summary is still made.
    P::MailWarInfo war;
    war.friend_ = c.side;
    war.is_attacker_win = c.attackerWon;
    const auto s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, one, one, 0, 0, 0, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Left.Result, c.ownerWon ? Won() : Lost()) << c.side << " " << c.attackerWon;
    EXPECT_EQ(s->Right.Result, c.ownerWon ? Lost() : Won()) << c.side << " " << c.attackerWon;
    const auto d = M::WarDefeat::MailWarInfoExtension::Summary(war, one, one, 0, 0, 0, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Left.Result, s->Left.Result) << "the defeat report decides alike";
  }
}

TEST_F(MailWarInfoExtensionTest, ASidesFiguresComeFromItsOwnRecordsAndTheOwnerWhoDefendedIsOnTheLeft) {
  P::MailWarInfo war;
  war.friend_ = "defender";
  // An attacking rally A of two fleets and a fleet of team B; two defenders.
  war.attackers = {Record("a1", "A", 10, 5, 3, 2, 100, {12, 34}), Record("a2", "A", 1'000'000, 1, 1, 1, 2'000'000'000),
                   Record("b1", "B", 7, 0, 0, 0, 9)};
  // d1 has 25 ships and d2 has 32, together 57. They carry different team ids, yet the defending
  // team's entry has to cover both.
  war.defenders = {Record("d1", "D", 20, 4, 0, 1, 40, {5}), Record("d2", "E", 30, 0, 2, 0, 60)};
  const std::vector<Entry> left = {Team("D", 3), Participant("d1", "D", 3)};
  const std::vector<Entry> right = {Team("A", 9), Participant("a1", "A", 9), Team("Z", 0)};

  // The whole defending side is the team; its place is none.
  auto s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 0, 0, 57, 1'000'030);
  ASSERT_TRUE(s);
  // 57 is both fleets together. Of these, 4 destroyed, 2 injured and 1 revived make the 7 damaged.
  EXPECT_EQ(s->Left.Departure, "57");
  EXPECT_EQ(s->Left.Damaged, "7");
  EXPECT_EQ(s->Left.Restore, "1");
  EXPECT_EQ(s->Left.Disrepair, "2");
  EXPECT_EQ(s->Left.Destroy, "4");
  EXPECT_EQ(s->Left.LostPower, 100);
  EXPECT_FALSE(s->Left.Position);
  EXPECT_EQ(s->Left.TeamTotalShipCount, "57");
  EXPECT_EQ(s->Left.Count, 2);
  // The attacking team is its members only, summed past 32 bits.
  EXPECT_EQ(s->Right.Departure, "1,000,023");
  EXPECT_EQ(s->Right.LostPower, int64_t{2'000'000'100}) << "lost power summed in 64 bits";
  EXPECT_EQ(s->Right.TeamTotalShipCount, "1,000,030");
  EXPECT_EQ(s->Right.Nickname, "Guild A");

  // A participant: its own record and its place; a short place is none.
  s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 1, 1, 57, 1'000'030);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Right.Departure, "20");
  EXPECT_EQ(s->Right.Damaged, "10");
  ASSERT_TRUE(s->Right.Position);
  EXPECT_EQ(*s->Right.Position, std::make_pair(12, 34));
  EXPECT_FALSE(s->Left.Position) << "a place of one number is no place";
  EXPECT_EQ(s->Left.Departure, "25");

  // A team with no members on its side shows zeros.
  s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 0, 2, 57, 1'000'030);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Right.Departure, "0");
  EXPECT_EQ(s->Right.LostPower, 0);
  EXPECT_FALSE(s->Right.Position);
}

TEST_F(MailWarInfoExtensionTest, KillRatesStripAndIndexesOutsideTheirListsGiveNoSummary) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  war.attackers = {Record("a1", "A", 1, 0, 0, 0, 0)};
  war.defenders = {Record("d1", "D", 1, 0, 0, 0, 0)};
  // a2 has an entry here but no record among the attackers; choosing it further down must still
  // give a summary.
  const std::vector<Entry> left = {Team("A", 5), Participant("a1", "A", 5), Participant("a2", "A", 1)};
  const std::vector<Entry> right = {Participant("d1", "D", 900)};

  // A side's rate is its kills over the other side's total ships, so leftTotal feeds rightRate and
  // the other way round. A total of 0 gives 0.0% and not a division by zero, and more kills than
  // ships stop at 100%.
  struct Case {
    int32_t leftTotal, rightTotal;
    const char *leftRate, *rightRate;
  } const cases[] = {
      {100, 0, "0.0%", "100.0%"},   // nothing to kill on the right; 900 of 100 is capped
      {100, 300, "1.7%", "100.0%"},  // 5 of 300
      {0, 8, "62.5%", "0.0%"},
  };
  for (const auto& c : cases) {
    const auto s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 0, 0, c.leftTotal, c.rightTotal);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Left.KillRate, c.leftRate) << c.leftTotal << "/" << c.rightTotal;
    EXPECT_EQ(s->Right.KillRate, c.rightRate) << c.leftTotal << "/" << c.rightTotal;
  }

  // The strip has three slots: the entry before the chosen one, the chosen one and the entry after
  // it. At index 0 the first slot is empty, and at the last index, 2, the third one is.
  const auto s = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 0, 0, 1, 1);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Left.Profiles[0].kind, Kind::Empty);
  EXPECT_EQ(s->Left.Profiles[1].kind, Kind::GuildMark);
  EXPECT_EQ(s->Left.Profiles[1].ProfileImageName, "emblem-A");
  EXPECT_EQ(s->Left.Profiles[2].kind, Kind::Commander);
  EXPECT_EQ(s->Left.Profiles[2].SkinAccountId, "skin-a1");
  const auto last = M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, 2, 0, 1, 1);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->Left.Profiles[0].ProfileImageName, "face-a1");
  EXPECT_EQ(last->Left.Profiles[2].kind, Kind::Empty);

  // The left list has 3 entries and the right one has 1, so 3 and 1 are the first indexes past
  // their ends. One bad index is enough to refuse the summary, even when the other is fine.
  for (auto [l, r] : {std::pair{-1, 0}, std::pair{3, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
    EXPECT_FALSE(M::War::MailWarInfoExtension::Summary(war, {}, nullptr, left, right, l, r, 1, 1)) << l << "," << r;
    EXPECT_FALSE(M::WarDefeat::MailWarInfoExtension::Summary(war, left, right, l, r, 1, 1)) << l << "," << r;
  }
}

TEST_F(MailWarInfoExtensionTest, SectorNumbersFollowNamesOnlyInABattleBetweenSectors) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  const std::vector<Entry> one = {Participant("x", "T", 0)};
  P::MailAdditionalInfo add;
  // Only the owner's half of the additional information is filled in, so the opponent's sector
  // number has to come out as 0 and is left off the name.
  add.my_info = std::make_shared<P::MailAdditionalUserInfo>();
  add.my_info->server_id = 7;
  M::MailMessageParams between;
  between["darkzone_type"] = "2";
  M::MailMessageParams deep;
  deep["darkzone_type"] = "1";

  auto s = M::War::MailWarInfoExtension::Summary(war, between, &add, one, one, 0, 0, 0, 0);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Left.Nickname, "Cmdr x #7");
  EXPECT_EQ(s->Right.Nickname, "Cmdr x") << "no side information, no number";
  EXPECT_EQ(M::War::MailWarInfoExtension::ReportServerIds(between, &add), std::make_pair(7, 0));
  const M::MailMessageParams none;
  // Another zone type and a missing one must act alike. The sector number 7 is still there in both
  // runs, so it is the type alone that keeps it off the name.
  const M::MailMessageParams* const others[] = {&deep, &none};
  for (const auto* params : others) {
    const auto& p = *params;
    s = M::War::MailWarInfoExtension::Summary(war, p, &add, one, one, 0, 0, 0, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Left.Nickname, "Cmdr x");
    EXPECT_EQ(M::War::MailWarInfoExtension::ReportServerIds(p, &add), std::make_pair(0, 0));
  }
  // Even in a battle between sectors the additional information may be null; both numbers are then
  // 0.
  EXPECT_EQ(M::War::MailWarInfoExtension::ReportServerIds(between, nullptr), std::make_pair(0, 0));
}

TEST_F(MailWarInfoExtensionTest, TheDefeatReportHidesTheOwnersKillRateAndTheOpponentsShips) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  war.attackers = {Record("a1", "A", 10, 2, 0, 0, 11)};
  war.defenders = {Record("d1", "D", 50, 5, 5, 5, 70, {1, 2})};
  const std::vector<Entry> left = {Participant("a1", "A", 3)};
  const std::vector<Entry> right = {Participant("d1", "D", 2)};
  // The left total is the divisor of the opponent's kill rate: 2 kills of 12 ships give 16.7%, and
  // a total of 0 gives 0.0%.
  for (const int32_t leftTotal : {12, 0}) {
    const auto d = M::WarDefeat::MailWarInfoExtension::Summary(war, left, right, 0, 0, leftTotal, 65);
    ASSERT_TRUE(d);
    // The owner's rate would be 3 kills over the opponent's 65 ships, so showing it would give
    // away the total that is masked on the right.
    EXPECT_EQ(d->Left.KillRate, "?????????");
    EXPECT_EQ(d->Left.TeamTotalShipCount, std::to_string(leftTotal));
    EXPECT_EQ(d->Left.Departure, "12");
    EXPECT_EQ(d->Left.Damaged, "2");
    EXPECT_EQ(d->Right.TeamTotalShipCount, "?????????");
    EXPECT_EQ(d->Right.KillRate, leftTotal ? "16.7%" : "0.0%");
    // The mask has the same length whatever number it covers, so it doesn't tell how many digits
    // are behind it.
    for (const auto* count : {&d->Right.Departure, &d->Right.Damaged, &d->Right.Restore, &d->Right.Disrepair,
                              &d->Right.Destroy})
      EXPECT_EQ(*count, "?????????");
    EXPECT_EQ(d->Right.LostPower, 70) << "the lost power is still shown";
    ASSERT_TRUE(d->Right.Position);
    EXPECT_EQ(*d->Right.Position, std::make_pair(1, 2));
  }
}

// A side of a turn.
std::shared_ptr<P::MailWarTurnUserInfo> Side(const std::string& id, const std::string& account, int32_t ship,
                                             int32_t destroy) {
  auto s = std::make_shared<P::MailWarTurnUserInfo>();
  s->id = id;
  s->account_id = account;
  s->ship = ship;
  s->destroy = destroy;
  return s;
}

// One turn of the battle: its time, the state of both sides and the accounts that took part on
// each. The participant lists decide who gets an icon for joining later and whether a side counts
// as a single user.
P::MailWarTurnInfo Turn(int64_t time, std::shared_ptr<P::MailWarTurnUserInfo> attacker,
                        std::shared_ptr<P::MailWarTurnUserInfo> defender, std::vector<std::string> attackers,
                        std::vector<std::string> defenders) {
  P::MailWarTurnInfo t;
  t.turn_time = time;
  t.attacker_info = std::move(attacker);
  t.defender_info = std::move(defender);
  // Only the account id of a participant is set. The names on the icons come from the war's fleet
  // records, not from here.
  for (auto& a : attackers) t.attacker_list.emplace_back().account_id = a;
  for (auto& d : defenders) t.defender_list.emplace_back().account_id = d;
  return t;
}

// Flattens a line to (ships, time) pairs in stored order, so that a whole line can be compared at
// once, its length and order included.
std::vector<std::pair<int64_t, int64_t>> Cells(const M::TurnGraphData& g) {
  std::vector<std::pair<int64_t, int64_t>> out;
  for (const auto& c : g.CellList) out.emplace_back(c.Point, c.TimeStamp);
  return out;
}

// A line starts one interval before the first turn, with that turn's ships left plus its losses.
// Every turn then adds a cell with the ships left after it, and a second turn at the same time
// overwrites the cell of the one before.
TEST_F(MailWarInfoExtensionTest, TheTurnChartDrawsOneLinePerTeamFromItsStartBeforeTheFirstTurn) {
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"BATTLE_DAMAGE_INTERVAL","VALUE":"10","TYPE":"long"}])", false));
  P::MailWarInfo war;
  war.friend_ = "defender";
  war.attackers = {Record("a1", "A", 0, 0, 0, 0, 0)};
  war.defenders = {Record("d1", "D", 0, 0, 0, 0, 0), Record("d2", "D", 0, 0, 0, 0, 0)};
  // Out of time order; two attacker turns at 1000, the later one counts.
  war.turn_info = {Turn(1010, Side("A", "a1", 40, 5), Side("D", "d1", 55, 10), {"a1"}, {"d1", "d2"}),
                   Turn(1000, Side("A", "a1", 80, 20), Side("D", "d1", 90, 10), {"a1"}, {"d1"}),
                   Turn(1000, Side("A", "a1", 60, 20), Side("D", "d1", 70, 20), {"a1"}, {"d1"})};
  M::MailMessageParams params;
  params["darkzone_type"] = "2";
  P::MailAdditionalInfo add;
  add.my_info = std::make_shared<P::MailAdditionalUserInfo>();
  add.my_info->server_id = 7;

  const auto chart = M::War::MailWarInfoExtension::TurnChart(&war, "mail-1", params, &add);
  ASSERT_FALSE(chart.Empty);
  ASSERT_EQ(chart.Graphs.size(), 2u);
  // The attackers' line comes first even though the owner defended. Unlike the summary, which puts
  // the owner on the left, the chart marks the owner's side by its blue colour.
  const auto& attacker = chart.Graphs[0];
  EXPECT_EQ(attacker.Id, "A");
  EXPECT_EQ(Cells(attacker), (std::vector<std::pair<int64_t, int64_t>>{{100, 990}, {60, 1000}, {40, 1010}}))
      << "the start is the first turn's ships and losses, one interval earlier";
  EXPECT_FLOAT_EQ(attacker.GraphColor.r, 1.0f) << "the owner defended: the attackers are red";
  EXPECT_FLOAT_EQ(attacker.GraphColor.b, 0.0f);
  EXPECT_FLOAT_EQ(chart.Graphs[1].GraphColor.b, 1.0f);
  EXPECT_EQ(Cells(chart.Graphs[1]), (std::vector<std::pair<int64_t, int64_t>>{{100, 990}, {70, 1000}, {55, 1010}}));
  // The lower bound is 0 and not the smallest cell, which is 40.
  EXPECT_EQ(chart.MinPoint, 0);
  EXPECT_EQ(chart.MaxPoint, 100);
  EXPECT_EQ(chart.MinTimeStamp, 990);
  EXPECT_EQ(chart.MaxTimeStamp, 1010);

  // Each line's icon at its start, then the defender who joined at 1010.
  ASSERT_EQ(chart.TeamIcons.size(), 3u);
  const auto& a = chart.TeamIcons[0];
  EXPECT_EQ(a.Id, "A");
  EXPECT_EQ(a.NickName, "Cmdr a1");
  EXPECT_EQ(a.GuildShortName, "Ga1");
  // The first turn lists a single account for this side, so the icon stands for a user and takes
  // its names from a1's record.
  EXPECT_TRUE(a.IsUser);
  EXPECT_EQ(a.Point, 100);
  EXPECT_EQ(a.TimeStamp, 990);
  EXPECT_EQ(a.ServerId, 0) << "the opposing side has no sector information";
  EXPECT_EQ(chart.TeamIcons[1].ServerId, 7) << "the owner defended: the defenders carry the owner's sector";
  // d2 is missing from the defenders at 1000 and appears at 1010, so it gets an icon there. It has
  // the team's id but its own name, and its height is the side's 55 ships, which puts it on the
  // line.
  const auto& joined = chart.TeamIcons[2];
  EXPECT_EQ(joined.Id, "D");
  EXPECT_EQ(joined.NickName, "Cmdr d2");
  EXPECT_TRUE(joined.IsUser);
  EXPECT_EQ(joined.Point, 55) << "the defending side's ships left at that turn";
  EXPECT_EQ(joined.TimeStamp, 1010);
  EXPECT_EQ(joined.ServerId, 7);
}

TEST_F(MailWarInfoExtensionTest, ATurnChartOfOneTurnRunsOneIntervalAndNoTurnsGiveAnEmptyChart) {
  P::MailWarInfo war;
  war.friend_ = "attacker";
  // The start would be 3 + 4 = 7 for the attackers and 0 + 9 = 9 for the defenders. Each side has
  // two accounts from the first turn on, and neither a8 nor d8 counts as having joined.
  war.turn_info = {Turn(500, Side("A", "a9", 3, 4), Side("D", "d9", 0, 9), {"a9", "a8"}, {"d9", "d8"})};
  // No interval setting: it reads 0; the first turn never adds joined icons.
  const auto chart = M::War::MailWarInfoExtension::TurnChart(&war, "mail-2", {}, nullptr);
  ASSERT_FALSE(chart.Empty);
  ASSERT_EQ(chart.Graphs.size(), 2u);
  EXPECT_EQ(Cells(chart.Graphs[0]), (std::vector<std::pair<int64_t, int64_t>>{{3, 500}}))
      << "with no interval the end cell falls on the start cell's time and replaces it";
  EXPECT_EQ(chart.TeamIcons.at(0).Point, 7) << "the icon keeps the start's ships and losses";
  EXPECT_FLOAT_EQ(chart.Graphs[0].GraphColor.b, 1.0f) << "the owner attacked: the attackers are blue";
  ASSERT_EQ(chart.TeamIcons.size(), 2u);
  EXPECT_FALSE(chart.TeamIcons[0].IsUser) << "a side of two fleets is a team";
  EXPECT_TRUE(chart.TeamIcons[1].NickName.empty()) << "no participant record: no names";
  // 9 is the defenders' start value. It counts towards the range although the cell that held it
  // was replaced by the end cell of 0.
  EXPECT_EQ(chart.MaxPoint, 9);

  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"BATTLE_DAMAGE_INTERVAL","VALUE":"30","TYPE":"long"}])", false));
  const auto spaced = M::War::MailWarInfoExtension::TurnChart(&war, "mail-2", {}, nullptr);
  // With an interval of 30 the start moves to 500 - 30 = 470, so both cells of the line remain.
  EXPECT_EQ(Cells(spaced.Graphs[0]), (std::vector<std::pair<int64_t, int64_t>>{{7, 470}, {3, 500}}));
  EXPECT_EQ(spaced.MinTimeStamp, 470);
  EXPECT_EQ(spaced.MaxTimeStamp, 500);

  // A turn at the start of the clock's range starts its line there, not at
  // the far end of it.
  war.turn_info.front().turn_time = INT64_MIN + 10;
  const auto early = M::War::MailWarInfoExtension::TurnChart(&war, "mail-2", {}, nullptr);
  EXPECT_EQ(Cells(early.Graphs[0]), (std::vector<std::pair<int64_t, int64_t>>{{7, INT64_MIN}, {3, INT64_MIN + 10}}));
  EXPECT_EQ(early.MinTimeStamp, INT64_MIN);
  EXPECT_EQ(early.TeamIcons.at(0).TimeStamp, INT64_MIN);

  // A war without turns and a null war both give a chart marked Empty, so a caller can test that
  // one flag.
  war.turn_info.clear();
  EXPECT_TRUE(M::War::MailWarInfoExtension::TurnChart(&war, "mail-2", {}, nullptr).Empty);
  EXPECT_TRUE(M::War::MailWarInfoExtension::TurnChart(nullptr, "mail-2", {}, nullptr).Empty);
}

// FillUi returns whether its frame has something to show. The loot's title depends on whether the
// owner attacked or defended; who won is never set here.
TEST_F(MailWarInfoExtensionTest, TheLootIsTitledByTheOwnersSideAndOnlyADarkZoneCategoryGetsItsNotice) {
  auto loot = Zov::UI_::Controllable()->OpenUiFrame<M::UiFrameResource>(false);
  auto notice = Zov::UI_::Controllable()->OpenUiFrame<M::UiFrameInformation>(false);
  StepFrames(2);
  ASSERT_TRUE(loot && notice);
  P::MailWarInfo war;
  war.friend_ = "defender";
  EXPECT_FALSE(M::War::MailWarInfoExtension::FillUi(war, *loot.Get())) << "no loot block, no loot frame";
  war.looting = std::make_shared<P::MaillootingResource>();
  // Both amounts are too large for 32 bits, and the bar must still fill to 3 / 6 = 0.5.
  war.looting->silver.amount = 3'000'000'000;
  war.looting->silver.total = 6'000'000'000;
  EXPECT_TRUE(M::War::MailWarInfoExtension::FillUi(war, *loot.Get()));
  EXPECT_EQ(loot->uiframeResource->labelTitle->text(), "Resources lost");
  EXPECT_FLOAT_EQ(loot->uiframeResource->barSilver->fillAmount(), 0.5f);
  war.friend_ = "attacker";
  EXPECT_TRUE(M::War::MailWarInfoExtension::FillUi(war, *loot.Get()));
  EXPECT_EQ(loot->uiframeResource->labelTitle->text(), Zov::Extension::ToLocalize(102307));

  // The text is taken before any fill, because the check below is that a refused category doesn't
  // touch the frame, not that the label is empty.
  const std::string before = notice->labelText->text();
  // Two of these are pieces of the id that is accepted, so matching a part of it isn't enough.
  for (const char* other : {"", "war", "dark"}) {
    EXPECT_FALSE(M::War::CategoryIdExtension::FillUi(other, *notice.Get())) << other;
    EXPECT_EQ(notice->labelText->text(), before) << "the notice is left alone";
  }
  EXPECT_TRUE(M::War::CategoryIdExtension::FillUi("war_dark_zone", *notice.Get()));
  EXPECT_EQ(notice->labelTitle->text(), "Notice");
  EXPECT_EQ(notice->labelText->text(), "This report is of a battle in the dark zone.");
}

using Info = M::UiFrameBattleInformation;
using Loc = Info::Locate;

// A null reference counts as not shown, so optional widgets need no check of their own.
// activeInHierarchy also turns false when a parent is switched off, not just the object itself.
template <class T>
bool Shown(const Ref<T>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

TEST_F(MailWarInfoExtensionTest, TheSummaryFrameShowsBothSidesAndItsArrowsAskForSteps) {
  auto frame = Zov::UI_::Controllable()->OpenUiFrame<Info>(false);
  StepFrames(2);
  ASSERT_TRUE(frame);
  // The frame keeps its widgets in pairs, 0 for the left side and 1 for the right. The size is
  // asserted first because the lines below index into such pairs.
  ASSERT_EQ(frame->labelResult.size(), 2u);
  EXPECT_EQ(frame->labelDestructionTitle->text(), "Kill rate");
  P::MailWarInfo war;
  war.friend_ = "attacker";
  war.is_attacker_win = true;
  // a1 has 1,200 + 34 = 1,234 ships and a2 has 5, which gives the left total of 1,239 passed to
  // FillUi. The single defender has 10.
  war.attackers = {Record("a1", "A", 1'200, 34, 0, 0, 1'234, {3, 4}), Record("a2", "A", 5, 0, 0, 0, 0)};
  war.defenders = {Record("d1", "D", 9, 1, 0, 0, 0)};
  // A leader has both IsTeam and IsLeader set and a member only IsTeam. The entry on the right has
  // neither, which is why it shows no mark at all.
  auto leader = Participant("a1", "A", 2);
  leader.IsTeam = leader.IsLeader = true;
  leader.GuildShortName = "[ff0000]X";
  auto member = Participant("a2", "A", 0);
  member.IsTeam = true;
  member.GuildShortName = "";
  const std::vector<Entry> left = {Team("A", 2), leader, member};
  const std::vector<Entry> right = {Participant("d1", "D", 30)};

  // Index 1 on the left is the leader, with the team's entry before it and the member after it, so
  // all three slots of the left strip are in use.
  ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, {}, nullptr, left, right, 1, 0, 1'239, 10, *frame.Get()));
  StepFrames(1);
  EXPECT_EQ(frame->labelResult[0]->text(), Won());
  EXPECT_EQ(frame->labelResult[1]->text(), Lost());
  EXPECT_EQ(frame->labelTeamTotalValue[0]->text(), "1,239");
  EXPECT_EQ(frame->labelDepartureValue[0]->text(), "1,234");
  EXPECT_EQ(frame->labelDestructionValue[1]->text(), "2.4%") << "30 of the left's 1,239";
  EXPECT_EQ(frame->labelNickname[0]->text(), "Cmdr a1");
  EXPECT_EQ(frame->labelGuildShortName[0]->text(), Widgets::EscapedTag("[ff0000]X"))
      << "a guild tag is shown as typed, never read as a colour";
  EXPECT_EQ(frame->labelGuildShortName[1]->text(), "") << "no short name, no brackets";
  EXPECT_TRUE(Shown(frame->labelPosition[0]));
  EXPECT_FALSE(Shown(frame->labelPosition[1])) << "a record without a place shows none";
  // The loss is searched for inside the text because the colour markup surrounds it. A loss of 0
  // is compared whole instead: it has no minus sign and no colour.
  EXPECT_NE(frame->labelLossPower[0]->text().find("-1,234"), std::string::npos);
  EXPECT_NE(frame->labelLossPower[0]->text().find("ff0000"), std::string::npos) << "a loss is red";
  EXPECT_EQ(frame->labelLossPower[1]->text(), "0");
  EXPECT_TRUE(Shown(frame->widgetLeaderIcon[0]));
  EXPECT_FALSE(Shown(frame->widgetMemberIcon[0]));
  EXPECT_FALSE(Shown(frame->widgetLeaderIcon[1]) || Shown(frame->widgetMemberIcon[1])) << "a fleet alone has no mark";
  EXPECT_TRUE(Shown(frame->widgetBattleshipInformation));
  EXPECT_FALSE(Shown(frame->widgetText));
  // The strip: the team's mark, the leader, the member.
  const auto& strip = frame->uiframeProfiles[0];
  EXPECT_TRUE(Shown(strip->widgetGuildEmblem[0]));
  EXPECT_FALSE(Shown(strip->commanderIcon[0]));
  EXPECT_TRUE(Shown(strip->commanderIcon[1]) && Shown(strip->commanderIcon[2]));
  const auto& other = frame->uiframeProfiles[1];
  EXPECT_FALSE(Shown(other->commanderIcon[0]) || Shown(other->widgetGuildEmblem[0])) << "nothing before the first";

  // The counter and arrows follow the place in the list; the arrows only ask.
  struct Case {
    int32_t index, count;
    bool counter, previous, next;
    const char* text;
  } const cases[] = {{0, 1, false, false, false, nullptr}, {0, 3, true, false, true, "1/3"},
                     {1, 3, true, true, true, "2/3"}, {2, 3, true, true, false, "3/3"}};
  for (const auto& c : cases) {
    frame->SetMember(Loc::Right, c.index, c.count);
    EXPECT_EQ(Shown(frame->widgetMemberCount[1]), c.counter) << c.index << " of " << c.count;
    EXPECT_EQ(Shown(frame->buttonLeft[1]), c.previous) << c.index << " of " << c.count;
    EXPECT_EQ(Shown(frame->buttonRight[1]), c.next) << c.index << " of " << c.count;
    if (c.text) {
      EXPECT_EQ(frame->labelMemberCount[1]->text(), c.text);
    }
  }
  std::vector<std::pair<Loc, int32_t>> steps;
  // The loop ended on the last place, where the right arrow is hidden. The middle place brings
  // both arrows back for the taps.
  frame->SetMember(Loc::Right, 1, 3);
  Tap(frame->buttonRight[1]);  // no callback yet: nothing happens
  frame->SetOnMoveNextInformation([&](Loc side, int32_t step) { steps.emplace_back(side, step); });
  Tap(frame->buttonLeft[1]);
  Tap(frame->buttonLeft[0]);
  Tap(frame->buttonRight[0]);
  // Three steps for four taps: the one made before the callback was set is not kept for later. The
  // right side's place didn't move on its own either; whoever gets the callback has to fill the
  // frame again.
  EXPECT_EQ(steps, (std::vector<std::pair<Loc, int32_t>>{{Loc::Right, -1}, {Loc::Left, -1}, {Loc::Left, +1}}));

  // An index outside its list leaves the frame as it was.
  EXPECT_FALSE(M::War::MailWarInfoExtension::FillUi(war, {}, nullptr, left, right, 3, 0, 1, 1, *frame.Get()));
  EXPECT_EQ(frame->labelNickname[0]->text(), "Cmdr a1");
  // The defeat report masks the opponent and leaves the lower panel alone.
  frame->SetBottomInformationActive(Info::BottomInformationType::Text);
  ASSERT_TRUE(M::WarDefeat::MailWarInfoExtension::FillUi(war, left, right, 0, 0, 1'239, 10, *frame.Get()));
  EXPECT_EQ(frame->labelDestructionValue[0]->text(), "?????????");
  EXPECT_EQ(frame->labelTeamTotalValue[1]->text(), "?????????");
  // The name changed from the leader's to the team's, which shows that this fill did reach the
  // frame.
  EXPECT_EQ(frame->labelNickname[0]->text(), "Guild A");
  EXPECT_TRUE(Shown(frame->widgetText));
}

}  // namespace
}  // namespace MailWarInfoExtensionTest

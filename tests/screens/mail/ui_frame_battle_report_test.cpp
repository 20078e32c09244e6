// The battle report of a war report: each column's fleet summary (a team's
// ships merged and its abilities averaged), the fleet tab's kind rows and
// ability lines, the captains with the skills that did not count greyed, and
// the battle log's rows and coloured lines, the owner's side on the left.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/records/mail_report_records.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/trigger_skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/mail_war_info_extension.h"
#include "screens/mail/reports/ui_frame_battle_report.h"
#include "screens/mail/reports/ui_frame_battle_report_battle_log.h"
#include "screens/mail/reports/ui_frame_battle_report_fleet_information.h"

namespace MailBattleReportTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
namespace T = Zov::Table;
using Log = M::UiFrameBattleReportBattleLog;
using Entry = M::MailWarUserProfileInformation;

// Effect rows of the log: the sample's defence rows (SORT 0) and a skill row
// (SORT 2), plus an early row (SORT 1) whose opponent text is the evasion
// text, and a late one (SORT 3) without opponent texts.
constexpr const char* kTriggerLogRows = R"([
  {"KEY": 2, "SORT": 0, "EFF_KEY": "SUPPORT_SHIP", "STRING_A": 510009, "STRING_B1": 0, "STRING_B2": 0, "STRING_TURN": 0},
  {"KEY": 3, "SORT": 0, "EFF_KEY": "REFILL_SHIP", "STRING_A": 510010, "STRING_B1": 0, "STRING_B2": 0, "STRING_TURN": 0},
  {"KEY": 4, "SORT": 2, "EFF_KEY": "ATK_DAMAGE", "STRING_A": 510011, "STRING_B1": 510012, "STRING_B2": 0, "STRING_TURN": 510013},
  {"KEY": 5, "SORT": 1, "EFF_KEY": "STUN_SHIP_3", "STRING_A": 510011, "STRING_B1": 510012, "STRING_B2": 510012, "STRING_TURN": 0},
  {"KEY": 6, "SORT": 3, "EFF_KEY": "shield_ship_3", "STRING_A": 510011, "STRING_B1": 0, "STRING_B2": 0, "STRING_TURN": 0}
])";
// Trigger finds this row by the key "7001". Its first effect is ATK_DAMAGE with a turn count of 3,
// which is where the " for 3 turns" in the expected skill line comes from.
constexpr const char* kTriggerRows = R"([
  {"KEY": 7001, "EFF1_KEY": "ATK_DAMAGE", "EFF1_TURN": 3, "EFF2_KEY": "0", "EFF3_KEY": "0", "EFF4_KEY": "0"}
])";
// A passive skill of a team's ship capacity and an ordinary one.
constexpr const char* kSkillRows = R"([
  {"KEY": "hskill_atk", "_NAME": 510004, "ICON": "icon_hskill_atk", "TYPE": 0, "ABILITY_KEY": 1},
  {"KEY": "hskill_fleet", "_NAME": 510004, "ICON": "none", "TYPE": 0, "ABILITY_KEY": 31},
  {"KEY": "hskill_fleet_rate", "_NAME": 510004, "ICON": "none", "TYPE": 0, "ABILITY_KEY": 32},
  {"KEY": "hskill_active", "_NAME": 510006, "ICON": "icon_hskill_atk", "TYPE": 1, "ABILITY_KEY": 31}
])";
// The skill rows point here through ABILITY_KEY. Rows 31 and 32 are the team capacity abilities
// that still count for a member who does not lead, and row 1 is an ordinary one that does not.
constexpr const char* kAbilityRows = R"([
  {"KEY": 1, "TYPE": "all", "ABILITY": "ship_atk", "TARGET": "all", "CALC_TYPE": "rate"},
  {"KEY": 31, "TYPE": "all", "ABILITY": "team_max_ship", "TARGET": "all", "CALC_TYPE": "value"},
  {"KEY": 32, "TYPE": "all", "ABILITY": "team_max_ship_rate", "TARGET": "all", "CALC_TYPE": "rate"}
])";

// The captain and the skill are the same for each trigger, so an actor's part of a line can be
// written with SkillLine. With an empty triggerKey no turn count is found and the line carries no
// duration.
P::MailWarTriggerSkill Trigger(const std::string& effect, float value, const std::string& triggerKey = "") {
  P::MailWarTriggerSkill t;
  t.captain_id = "1001_1";
  t.skill_key = "hskill_atk";
  t.effect_key = effect;
  t.trigger_key = triggerKey;
  t.value = value;
  return t;
}

// The log groups its rows by the number stored in defender_trigger_turn. The destroy figures are
// running totals, not losses of the one turn: the log subtracts an earlier record's figure to get
// what a row shows.
P::MailWarTurnInfo Turn(int32_t turn, const std::string& attackerTeam, int32_t attackerShips, int32_t attackerDestroy,
                        const std::string& defenderTeam, int32_t defenderShips, int32_t defenderDestroy,
                        std::vector<P::MailProfileInfo> defenderList = {}) {
  P::MailWarTurnInfo t;
  t.defender_trigger_turn = turn;
  t.attacker_info = std::make_shared<P::MailWarTurnUserInfo>();
  t.attacker_info->id = attackerTeam;
  t.attacker_info->ship = attackerShips;
  t.attacker_info->destroy = attackerDestroy;
  t.defender_info = std::make_shared<P::MailWarTurnUserInfo>();
  t.defender_info->id = defenderTeam;
  t.defender_info->ship = defenderShips;
  t.defender_info->destroy = defenderDestroy;
  t.defender_list = std::move(defenderList);
  return t;
}

// The amount is what the account has at the time of that record. The log compares it with the
// record before to tell a fleet that joined from one that was refilled.
P::MailProfileInfo Defender(const std::string& account, int32_t ships) {
  P::MailProfileInfo p;
  p.account_id = account;
  p.total_ship_amount = ships;
  return p;
}

// Each pair is a ship id and an amount and becomes an entry of its own, so a test can send the
// same id twice. Abilities and a captain are missing until a test adds them.
P::MailWarUserInfo Record(const std::string& team, const std::string& account,
                          std::vector<std::pair<int32_t, int32_t>> ships = {}) {
  P::MailWarUserInfo r;
  r.team_id = team;
  r.fleet_info = std::make_shared<P::MailWarFleetInfo>();
  r.fleet_info->account_id = account;
  r.fleet_info->name = "Cmdr " + account;
  for (const auto& [id, amount] : ships) {
    P::MailWarDepartureShipInfo d;
    d.ship_id = id;
    d.departure_amount = amount;
    r.fleet_info->departure_ships.push_back(d);
  }
  return r;
}

// A record's kind-1 attack and kind-4 bonus damage.
void Abilities(P::MailWarUserInfo& r, int32_t kind, float atk, float bonus4 = 0) {
  auto& fleet = *r.fleet_info;
  // The holders are created only when they are missing, so a second call for another kind adds to
  // the same set. FillDefence relies on this when it gives one defender abilities for kinds 2 and
  // 1.
  if (!fleet.active_ability) fleet.active_ability = std::make_shared<P::MailWarActiveAbilityInfo>();
  if (!fleet.active_ability->ship) fleet.active_ability->ship = std::make_shared<P::MailWarShipAbilityInfo>();
  auto a = std::make_shared<P::MailWarAbilityInfo>();
  a->atk = atk;
  a->bat_atk_dmg_type_4 = bonus4;
  // Any kind other than 1, 2 or 3 ends up in SHIP_4, so callers have to pass 1 to 4.
  auto& set = *fleet.active_ability->ship;
  (kind == 1 ? set.SHIP_1 : kind == 2 ? set.SHIP_2 : kind == 3 ? set.SHIP_3 : set.SHIP_4) = a;
}

// The dictionary is keyed by the keys of the skill table. A key without a row there, such as
// "no-row", is accepted here and gives no icon in the frame.
std::shared_ptr<P::hero> Hero(const std::string& id, int32_t level, Zov::X::Dict<int32_t> skills) {
  auto h = std::make_shared<P::hero>();
  h->hero_id = id;
  h->hero_name = "1001";
  h->level = level;
  h->skills = std::move(skills);
  return h;
}

// Both ids hold the team id, since the entry stands for the whole team. LeaderAccountId decides
// whose captain is shown, so it should match a record unless a test wants no captain.
Entry Team(const std::string& team, const std::string& leader) {
  Entry e;
  e.IsTeamInformation = true;
  e.IsTeam = true;
  e.TeamIdOrAccountId = team;
  e.TeamId = team;
  e.LeaderAccountId = leader;
  e.Nickname = "Team " + team;
  return e;
}

// The account id goes into TeamIdOrAccountId, which is how the participant's own record is found.
// LeaderAccountId stays empty even for a leader: the IsLeader flag carries that.
Entry Member(const std::string& team, const std::string& account, bool leader) {
  Entry e;
  e.IsTeam = true;
  e.IsLeader = leader;
  e.TeamIdOrAccountId = account;
  e.TeamId = team;
  e.Nickname = "Cmdr " + account;
  return e;
}

// Expected strings are looked up in the same way as the shown ones, so the tests need only the
// text id and not its wording.
std::string Text(int32_t id) { return Zov::Extension::ToLocalize(id); }

// The tables are static members of Manager and outlive a test. SetUp loads them and TearDown
// clears them, so rows loaded by one test do not reach the next.
class MailBattleReportTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the tables are loaded and torn down after they are
    // cleared, so the tables live within its lifetime.
    MailFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a table that does not load is
    // reported here and not as wrong figures later.
    ASSERT_TRUE(T::Manager::skill_trigger_log.LoadTable(kTriggerLogRows, false));
    ASSERT_TRUE(T::Manager::skill_hero_trigger.LoadTable(kTriggerRows, false));
    ASSERT_TRUE(T::Manager::skill_hero.LoadTable(kSkillRows, false));
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(kAbilityRows, false));
    // The ship and hero tables are the game's own assets. The tests depend on their rows: 1101 and
    // 1103 are ships of kind 1, with 1103 of the higher grade, and 9999 must stay absent.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(Asset("assets/tables/unit_ship.txt"), false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(Asset("assets/tables/hero_base.txt"), false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(Asset("assets/tables/hero_list.txt"), false));
  }
  // Clearing whole tables also removes the ship row 5101 that one test loads for itself. A table
  // added to SetUp needs its line here too.
  void TearDown() override {
    T::Manager::skill_trigger_log.dicData.Clear();
    T::Manager::skill_hero_trigger.dicData.Clear();
    T::Manager::skill_hero.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    MailFixture::TearDown();
  }
  // Frames are stepped before the frame is handed out, so a test gets it after its first updates.
  // Callers check the result before using it.
  Ref<M::UiFrameBattleReport> Report() {
    auto frame = Zov::UI_::Controllable()->OpenUiFrame<M::UiFrameBattleReport>(false);
    StepFrames(2);
    return frame;
  }
  // activeInHierarchy is false as soon as any parent is inactive, so a widget on the hidden tab
  // counts as not shown even if it is active itself. A null reference counts as not shown too.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static std::vector<std::string> Lines(const Ref<M::UiFrameBattleReportBattleLogItem>& row) {
    std::vector<std::string> out;
    for (const auto& l : row->VisibleLines()) out.push_back(l->text());
    return out;
  }
  // The titles come in the order of the visible lines, so a test can check which ability stands at
  // a given place.
  static std::vector<std::string> Titles(const Ref<M::UiFrameBattleReportShipInformation>& row) {
    std::vector<std::string> out;
    for (const auto& a : row->VisibleAbilities()) out.push_back(a->labelAbliityName->text());
    return out;
  }
  // Captain "1001" named, its skill text 510004 named.
  static std::string SkillLine(const std::string& color, const std::string& tail = "") {
    // The colour code in brackets opens the coloured part and "[-]" closes it, which makes this
    // one complete half of a log line.
    return "[" + color + "]" + Text(510001) + ": " + Text(510004) + tail + "[-]";
  }
};

// ---- the log's rows ----

TEST_F(MailBattleReportTest, RecordsOfOneTurnFormOneRowWithTheLastFiguresAndLossesSinceTheMatchingRecordBefore) {
  // The destroy figures rise from record to record, as running totals do. Each step between them
  // is told apart by the expected losses, so measuring from the wrong record would show.
  std::vector<P::MailWarTurnInfo> turns = {
      Turn(1, "A", 100, 0, "D", 200, 0),
      Turn(2, "A", 90, 10, "D", 180, 20),
      Turn(2, "A", 80, 20, "D", 170, 30),  // joins turn 2's row
      Turn(3, "B", 50, 5, "D", 160, 40),   // another attacking team: no figures
      Turn(2, "A", 70, 30, "D", 150, 50),  // turn 2 again, not next to the others
  };
  // The triggers sit on two different records of turn 2 and on opposite sides, so the row has to
  // gather the lines of both records while taking its figures from the last.
  turns[1].attacker_info->trigger = {Trigger("ATK_DAMAGE", 40)};
  turns[2].defender_info->trigger = {Trigger("STUN_SHIP_3", 5)};
  const std::vector<P::MailWarUserInfo> defenders = {Record("D", "d1")};
  const auto rows = Log::BuildTurns(&turns, &defenders, "A", "D");
  ASSERT_EQ(rows.size(), 3u) << "turn 3 of another team gives no row";
  EXPECT_EQ(rows[0].Turn, 1);
  EXPECT_EQ(rows[1].Turn, 2);
  EXPECT_EQ(rows[2].Turn, 2);
  // The owner attacked: the left column is the attacker.
  EXPECT_EQ(rows[1].LeftShips, 80);
  EXPECT_EQ(rows[1].RightShips, 170);
  // The joined row is measured from the record just before its last one, so 20 - 10 gives 10.
  // Measured from turn 1 it would be 20.
  EXPECT_EQ(rows[1].LeftDestroyed, 10) << "20 destroyed, 10 of them before the turn's previous matching record";
  EXPECT_EQ(rows[1].RightDestroyed, 10);
  EXPECT_EQ(rows[2].LeftDestroyed, 10) << "measured from the last matching record, not the other team's";
  // The defender's count goes from 30 in the last record against A to 50 here. Measured from team
  // B's record, which has 40, it would be 10.
  EXPECT_EQ(rows[2].RightDestroyed, 20);
  EXPECT_EQ(rows[0].LeftDestroyed, 0);
  // Both records' lines, by SORT: the defender's (1) before the attacker's (2).
  ASSERT_EQ(rows[1].Lines.size(), 2u);
  // rfind with position 0 tests for a prefix. The line opens in the left colour although the
  // defender is the actor, because the left column's part, here the opponent's, is written first.
  EXPECT_EQ(rows[1].Lines[0].rfind("[87BFE9FF]", 0), 0u) << rows[1].Lines[0];
  EXPECT_NE(rows[1].Lines[0].find("[FF0000FF]" + Text(510001)), std::string::npos) << "the defender's line";
  EXPECT_EQ(rows[1].Lines[1], SkillLine(Log::_leftTeamLogColor) + " / [FF0000FF]40 damage[-]");

  // An empty team id, a missing defender list and an empty turn list each give no rows.
  EXPECT_TRUE(Log::BuildTurns(&turns, &defenders, "", "D").empty());
  EXPECT_TRUE(Log::BuildTurns(&turns, nullptr, "A", "D").empty());
  const std::vector<P::MailWarTurnInfo> none;
  EXPECT_TRUE(Log::BuildTurns(&none, &defenders, "A", "D").empty());
}

TEST_F(MailBattleReportTest, AFleetThatJoinsOrIsRefilledGetsADefenceLineAndTheFirstRecordNone) {
  // The records supply the names in the defence lines: the turns know only the account d1, and
  // "Cmdr d1" is found here.
  std::vector<P::MailWarUserInfo> defenders = {Record("D", "d1"), Record("D", "d2"), Record("D", "d3")};
  // This tag looks like a colour code. Put into the line unescaped it would be read as markup and
  // change the colour of the text after it.
  defenders[1].fleet_info->guild_short_name = "[FF0000]";
  // In turn 3 d1 grows from 100 to 150 and is refilled with 50, d2 was not there before and joins
  // with 70, and d3 falls from 10 to 5, which gives no line. Turn 2 repeats the amounts of turn 1
  // and has nothing to report.
  std::vector<P::MailWarTurnInfo> turns = {
      Turn(1, "A", 100, 0, "D", 200, 0, {Defender("d1", 100), Defender("d3", 10)}),
      Turn(2, "A", 90, 10, "D", 180, 20, {Defender("d1", 100), Defender("d3", 10)}),
      Turn(3, "A", 80, 20, "D", 300, 30, {Defender("d1", 150), Defender("d2", 70), Defender("d3", 5)}),
      // A fleet joins during another team's record: its line is dropped with the turn.
      Turn(4, "B", 80, 20, "D", 300, 30, {Defender("d1", 150), Defender("d2", 70), Defender("x", 9)}),
  };
  // The owner defended here: the defender's lines are the left column's.
  const auto rows = Log::BuildTurns(&turns, &defenders, "D", "A");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].Lines.empty()) << "no previous record, no defence lines";
  EXPECT_TRUE(rows[1].Lines.empty());
  EXPECT_EQ(rows[2].LeftShips, 300) << "the defender on the left";
  // Both defence effects have SORT 0, so the lines keep the order of the defender list, d1 before
  // d2.
  EXPECT_EQ(rows[2].Lines,
            (std::vector<std::string>{"[87BFE9FF]Cmdr d1 was refilled with 50 ships[-]",
                                      "[87BFE9FF]" + Widgets::EscapeMarkup("[[FF0000]]") + "Cmdr d2 joined the defence with 70 ships[-]"}))
      << "the guild tag is the player's text, escaped";
}

// Counts the server sends at the ends of their range: a refill and the
// losses since the last record are taken in 64 bits and held to the count's
// range, not wrapped into a negative or tiny figure.
TEST_F(MailBattleReportTest, RefillsAndLossesOfCountsAtTheEndsOfTheirRangeAreHeldThere) {
  // From kMin to kMax is a step of 4294967295, which would read as -1 if wrapped to 32 bits. The
  // rows have to show 2147483647 instead, both for the losses and for the refill.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const std::vector<P::MailWarUserInfo> defenders = {Record("D", "d1")};
  const std::vector<P::MailWarTurnInfo> turns = {
      Turn(1, "A", 100, kMin, "D", 200, kMin, {Defender("d1", kMin)}),
      Turn(2, "A", 90, kMax, "D", 180, kMax, {Defender("d1", kMax)}),
  };
  const auto rows = Log::BuildTurns(&turns, &defenders, "D", "A");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].LeftDestroyed, kMax) << "the defender's losses since the record before";
  EXPECT_EQ(rows[1].RightDestroyed, kMax);
  ASSERT_EQ(rows[1].Lines.size(), 1u);
  // The held figure is written with thousands separators, like any other count in a defence line.
  EXPECT_EQ(rows[1].Lines[0], "[87BFE9FF]Cmdr d1 was refilled with 2,147,483,647 ships[-]");
}

TEST_F(MailBattleReportTest, ASkillLineShowsTheLeftColumnsPartFirstAndTheOpponentsTextByItsValue) {
  // leftTeam and rightTeam decide which side is the owner's, and byAttacker decides whose trigger
  // list gets the skill. An empty line means that no line is expected at all.
  struct Case {
    const char* name;
    std::string leftTeam, rightTeam;  // the defender is "D"
    bool byAttacker;
    P::MailWarTriggerSkill trigger;
    std::string line;
  };
  const std::string a = Log::_leftTeamLogColor, b = Log::_rightTeamLogColor;
  const std::string turns3 = " for 3 turns";
  // The first case reads 12.5 from the trigger and 3 turns from row 7001. The value 40 is written
  // without decimals. In the third case the acting defender is on the right, so the damage text
  // comes first and the skill second.
  const Case cases[] = {
      {"attacker on the left", "A", "D", true, Trigger("ATK_DAMAGE", 12.5f, "7001"),
       SkillLine(a) + " / [" + b + "]12.5 damage" + turns3 + "[-]"},
      {"the defender's line with the owner defending", "D", "A", false, Trigger("ATK_DAMAGE", 40),
       SkillLine(a) + " / [" + b + "]40 damage[-]"},
      {"the defender's line with the owner attacking", "A", "D", false, Trigger("ATK_DAMAGE", 40),
       "[" + a + "]40 damage[-] / " + SkillLine(b)},
      {"no opponent text: the actor alone", "A", "D", true,
       Trigger("shield_ship_3", 1), SkillLine(a)},
      {"value 0 shows the evasion text", "A", "D", true, Trigger("STUN_SHIP_3", 0),
       SkillLine(a) + " / [" + b + "]7 damage[-]"},
      {"value 0 without an evasion text: the actor alone", "A", "D", true, Trigger("ATK_DAMAGE", 0), SkillLine(a)},
      {"no table row, no line", "A", "D", true, Trigger("UNKNOWN", 3), ""},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh report of one record. The EVADE_SKILL trigger put on the other side
    // has no row in the log table, so it adds no line of its own; its 7 only fills the evasion
    // text used when the acting skill's value is 0.
    std::vector<P::MailWarTurnInfo> turns = {Turn(1, "A", 10, 0, "D", 10, 0)};
    (c.byAttacker ? turns[0].attacker_info : turns[0].defender_info)->trigger = {c.trigger};
    // The opponent's evasion fills the evasion text.
    (c.byAttacker ? turns[0].defender_info : turns[0].attacker_info)->trigger.push_back(Trigger("EVADE_SKILL", 7));
    const std::vector<P::MailWarUserInfo> defenders = {Record("D", "d1")};
    const auto rows = Log::BuildTurns(&turns, &defenders, c.leftTeam, c.rightTeam);
    ASSERT_EQ(rows.size(), 1u) << c.name;
    // A skill without a table row loses only its line. The row itself remains, as the size check
    // above requires.
    if (c.line.empty()) {
      EXPECT_TRUE(rows[0].Lines.empty()) << c.name;
    } else {
      ASSERT_FALSE(rows[0].Lines.empty()) << c.name;
      EXPECT_EQ(rows[0].Lines[0], c.line) << c.name;
    }
  }
}

TEST_F(MailBattleReportTest, AShipKindIsReadFromAnUpperCaseEffectKeyOnly) {
  // One params object goes through the three calls, so the checks also show that a call removes
  // entries the one before it left behind.
  M::BattleLogParams params;
  // A turn count of 0 leaves "turn" out altogether, while the 4 of the next call writes it.
  Log::SetTriggerSkillParams(Trigger("STUN_SHIP_3", 2.5f), 0, params);
  EXPECT_EQ(params["ship_type"], Zov::Scene::Ui::Extension::ToShipKindText(3));
  EXPECT_EQ(params["value"], "2.5");
  EXPECT_EQ(params["captain_name"], Text(510001));
  EXPECT_FALSE(params.contains("turn"));
  Log::SetTriggerSkillParams(Trigger("stun_ship_3", 2.5f), 4, params);
  EXPECT_FALSE(params.contains("ship_type")) << "the lower-case key matches but its number is not read";
  EXPECT_EQ(params["turn"], "4");
  // The two missing rows are treated differently: the captain's name is removed from the params,
  // but the skill's name stays as an empty entry.
  auto unknown = Trigger("X", 1);
  unknown.captain_id = "no-such-captain";
  unknown.skill_key = "no-such-skill";
  Log::SetTriggerSkillParams(unknown, 0, params);
  EXPECT_FALSE(params.contains("captain_name"));
  EXPECT_EQ(params["skill_name"], "") << "a missing skill row leaves the name empty";
}

// ---- the column summaries ----

TEST_F(MailBattleReportTest, ATeamsShipsAreMergedByIdAndItsAbilitiesAreTheShipWeightedMean) {
  // The record of team U is there to be ignored: its 500 ships must not appear in the summary of
  // team T. Ship 9999 belongs to T and is dropped for want of a table row.
  std::vector<P::MailWarUserInfo> records = {Record("T", "lead", {{1101, 10}, {1103, 2}}),
                                             Record("T", "m2", {{1101, 30}, {9999, 4}}),
                                             Record("U", "other", {{1102, 500}})};
  Abilities(records[0], 1, 20, 8);
  Abilities(records[1], 1, 40, 4);
  records[0].fleet_info->captain = Hero("1001_1", 9, {});
  M::UiFrameBattleReport::FleetInformation info;
  M::UiFrameBattleReport::BuildFleetInformation(Team("T", "lead"), records, info);
  ASSERT_TRUE(info.Captain);
  EXPECT_EQ(info.Captain->hero_id, "1001_1") << "the leader's captain";
  ASSERT_EQ(info.DepartureShips.size(), 1u) << "ship 9999 has no unit_ship row";
  const auto& kind1 = info.DepartureShips.at(1);
  ASSERT_EQ(kind1.size(), 2u);
  EXPECT_EQ(kind1[0].ShipId, 1103) << "the higher grade first";
  EXPECT_EQ(kind1[1].ShipId, 1101);
  EXPECT_EQ(kind1[1].ShipCount, 40) << "one entry for the id both members sent";
  // A member's ability is weighted by all its ships of the kind, whatever their id. The leader has
  // 12 at 20 and m2 has 30 at 40, so the mean is (240 + 1200) / 42, about 34.29.
  ASSERT_TRUE(info.ShipAbility && info.ShipAbility->SHIP_1);
  // (10 x 20 + 30 x 40) / 42 ships of kind 1, ship 1103 adding nothing: the mean over every kind-1 ship.
  EXPECT_FLOAT_EQ(info.ShipAbility->SHIP_1->atk, (10 * 20.0f + 30 * 40.0f + 2 * 20.0f) / 42);
  EXPECT_FALSE(info.ShipAbility->SHIP_2) << "no kind-2 ships, no kind-2 ability";

  // The same team without the 1103 ships reads the Part's own figure.
  records[0].fleet_info->departure_ships.pop_back();
  // The same info is filled again, so the call has to replace what it held. With 10 and 30 ships
  // left the attack is (200 + 1200) / 40 = 35 and the bonus (80 + 120) / 40 = 5.
  M::UiFrameBattleReport::BuildFleetInformation(Team("T", "lead"), records, info);
  EXPECT_FLOAT_EQ(info.ShipAbility->SHIP_1->atk, 35);
  EXPECT_FLOAT_EQ(info.ShipAbility->SHIP_1->bat_atk_dmg_type_4, (10 * 8.0f + 30 * 4.0f) / 40);

  // The captain found by the earlier calls is still in info, so this also checks that it is
  // cleared when no record matches the leader's account.
  M::UiFrameBattleReport::BuildFleetInformation(Team("T", "gone"), records, info);
  EXPECT_FALSE(info.Captain) << "no leader record, no captains";
}

// Members sending the most ships a record holds of one id: the merged count
// is held at the end of its range instead of wrapping negative.
TEST_F(MailBattleReportTest, ATeamsMergedShipCountIsHeldAtTheEndOfItsRange) {
  // The two amounts add up to 4294967294, which wrapped to 32 bits would show as -2 ships.
  std::vector<P::MailWarUserInfo> records = {Record("T", "lead", {{1101, 2147483647}}),
                                             Record("T", "m2", {{1101, 2147483647}})};
  M::UiFrameBattleReport::FleetInformation info;
  M::UiFrameBattleReport::BuildFleetInformation(Team("T", "lead"), records, info);
  ASSERT_EQ(info.DepartureShips.count(1), 1u);
  ASSERT_EQ(info.DepartureShips.at(1).size(), 1u);
  EXPECT_EQ(info.DepartureShips.at(1)[0].ShipCount, 2147483647);
}

TEST_F(MailBattleReportTest, AParticipantsShipsAreItsOwnUnmergedAndKindsWithoutAbilitiesStayMissing) {
  // Participant p sends 1101 twice on purpose. Its team mate q is there to show that a member's
  // summary takes nothing from the rest of the team.
  std::vector<P::MailWarUserInfo> records = {Record("T", "p", {{1101, 3}, {1101, 4}, {9999, 1}}),
                                             Record("T", "q", {{3101, 7}})};
  Abilities(records[0], 1, 12);
  M::UiFrameBattleReport::FleetInformation info;
  M::UiFrameBattleReport::BuildFleetInformation(Member("T", "p", false), records, info);
  ASSERT_EQ(info.DepartureShips.size(), 1u) << "a ship without its row has kind 0 and is dropped";
  EXPECT_EQ(info.DepartureShips.at(1).size(), 2u) << "the same id sent twice stays two entries";
  // This compares pointers, not figures: a participant's summary shares the ability object of its
  // record, so changing one would change the other. A team gets means worked out from its members
  // instead.
  EXPECT_EQ(info.ShipAbility, records[0].fleet_info->active_ability->ship) << "the record's own abilities";

  // A team whose ships are all of a kind without abilities.
  std::vector<P::MailWarUserInfo> kind5 = {Record("K", "k1")};
  // Ship 5101 is given kind 5, for which the ability set has no slot, as its slots run from SHIP_1
  // to SHIP_4.
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(R"([{"KEY": 5101, "KIND": 5, "GRADE": 1}])", false));
  kind5[0].fleet_info->departure_ships.push_back({});
  kind5[0].fleet_info->departure_ships.back().ship_id = 5101;
  kind5[0].fleet_info->departure_ships.back().departure_amount = 8;
  M::UiFrameBattleReport::BuildFleetInformation(Team("K", "k1"), kind5, info);
  ASSERT_EQ(info.DepartureShips.count(5), 1u);
  // The ability set itself still exists for such a team, so it can be read through; only its four
  // slots are empty.
  EXPECT_FALSE(info.ShipAbility->SHIP_1 || info.ShipAbility->SHIP_2 || info.ShipAbility->SHIP_3 ||
               info.ShipAbility->SHIP_4);
}

// ---- the frame, driven by its tabs ----

class MailBattleReportFrameTest : public MailBattleReportTest {
 protected:
  // A rally of two against one defender; the owner is the defender.
  void FillDefence(const Ref<M::UiFrameBattleReport>& frame) {
    // friend_ has to agree with the entry lists built below: with the owner defending, left takes
    // the defender and right the rally.
    war.friend_ = "defender";
    // The rally's kind-1 ships, 10 with attack 20 and 30 with attack 40, are chosen so that the
    // team's mean is a round 35. Nobody sends kind 3, and only the leader sends kind 4.
    war.attackers = {Record("T", "lead", {{1101, 10}, {4101, 5}}), Record("T", "m2", {{1101, 30}})};
    war.defenders = {Record("D", "me", {{2101, 12}, {2102, 3}, {1101, 1}})};
    Abilities(war.attackers[0], 1, 20, 8);
    Abilities(war.attackers[1], 1, 40, 4);
    // 12.34 has more decimals than the frame shows, and the attack of 0 for kind 1 tests the dash
    // shown in place of a zero.
    Abilities(war.defenders[0], 2, 12.34f);
    Abilities(war.defenders[0], 1, 0);
    // The member's captain has one skill for each case of the greying rule: an ordinary passive
    // one, two passive ones of team capacity, and an active one. The leader has no captain at
    // first, so the team's column starts without icons.
    war.attackers[1].fleet_info->captain = Hero("1001_1", 7, {{"hskill_atk", 2}, {"hskill_fleet", 3}, {"hskill_fleet_rate", 1}, {"hskill_active", 4}});
    war.defenders[0].fleet_info->captain = Hero("1001_1", 12, {{"hskill_atk", 5}, {"no-row", 1}});
    war.turn_info = {Turn(1, "T", 40, 0, "D", 16, 0), Turn(2, "T", 30, 10, "D", 10, 6)};
    left = {Member("D", "me", false)};
    // The lone defender belongs to no team, so the flag set by Member is taken back.
    left[0].IsTeam = false;
    left[0].GuildShortName = "GD";
    // The places in this list matter: the tests pass 0 to show the team as a whole and 1 to show
    // its member m2.
    right = {Team("T", "lead"), Member("T", "m2", false)};
    // The two numbers are the places of the shown entries in left and right, and the flag after
    // them asks for a reset, which returns the frame to the fleet tab. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 0, true, *frame.Get()));
    StepFrames(2);
  }
  // The report and the lists belong to the fixture, so a test can change them after FillDefence
  // and fill the frame again.
  P::MailWarInfo war;
  std::vector<Entry> left, right;
};

TEST_F(MailBattleReportFrameTest, TheFleetTabComparesKindRowsInItsOrderWithTheOwnersSideOnTheLeft) {
  auto frame = Report();
  ASSERT_TRUE(frame);
  FillDefence(frame);
  EXPECT_TRUE(Shown(frame->uiframeFleetInformation)) << "a reset shows the fleet tab";
  EXPECT_FALSE(Shown(frame->uiframeBaltteLog));
  // The guild tag is put in brackets before the name, and the whole is escaped so that the label
  // does not read it as markup.
  EXPECT_EQ(frame->labelUsername[0]->text(), Widgets::EscapeMarkup("[GD] Cmdr me"));
  EXPECT_EQ(frame->labelUsername[1]->text(), "Team T");
  const auto& rows = frame->uiframeFleetInformation->ShipItems();
  // All four kinds have a row, even kind 3, which neither side sent.
  ASSERT_EQ(rows.size(), 4u);
  std::vector<int32_t> kinds;
  for (const auto& r : rows) kinds.push_back(r->ShipType());
  // Kind 4 comes before kind 3, so a row's place is not its kind less one: rows[2] is kind 4 and
  // rows[3] is kind 3.
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 4, 3}));
  // Kind 1: the defender sent one, the rally forty; the defender's attack of exactly 0 reads "-".
  const auto kind1 = rows[0]->VisibleAbilities();
  ASSERT_GE(kind1.size(), 4u);
  // In these label arrays index 0 is the left column and index 1 the right.
  EXPECT_EQ(kind1[0]->labelAbilityValue[0]->text(), "-");
  EXPECT_EQ(kind1[0]->labelAbilityValue[1]->text(), "35.0%") << "the rally's mean";
  EXPECT_EQ(Titles(rows[0]).at(3), M::UiFrameBattleReportShipInformation::GetIncreaseDamageAbilityTitle(4))
      << "kind 1's bonus against kind 4, always";
  // The rally's bonus is weighted like its attack: (10 x 8 + 30 x 4) / 40 = 5.
  EXPECT_EQ(kind1[3]->labelAbilityValue[1]->text(), "5.0%");
  // Kind 2: the defender's ability of 12.34 shows one decimal; the rally sent none: "-" whatever it holds.
  const auto kind2 = rows[1]->VisibleAbilities();
  ASSERT_GE(kind2.size(), 1u);
  EXPECT_EQ(kind2[0]->labelAbilityValue[0]->text(), "12.3%");
  EXPECT_EQ(kind2[0]->labelAbilityValue[1]->text(), "-");
  EXPECT_TRUE(Shown(rows[1]->widgetNothingShip[1]));
  EXPECT_TRUE(Shown(rows[1]->widgetSecondShip[0])) << "two ship types of kind 2";
  // The higher grade takes the first place even though only 3 of those ships were sent, against 12
  // of the other.
  EXPECT_EQ(rows[1]->labelFirstShipTier[0]->text(), "T2");
  // Kind 3: nobody sent one; its header and two notes, no lines.
  EXPECT_TRUE(rows[3]->VisibleAbilities().empty());
  EXPECT_TRUE(Shown(rows[3]->widgetNothingShip[0]) && Shown(rows[3]->widgetNothingShip[1]));
  // The right column shows the team as a whole: its leader's captains, none grey.
  const auto info = frame->uiframeFleetInformation->uiframeCaptainInformation;
  EXPECT_TRUE(info->VisibleSkills(1).empty()) << "the leader sent no captain";
  // The defender's captain has two skills, but "no-row" is missing from the skill table, which
  // leaves one icon.
  EXPECT_EQ(info->VisibleSkills(0).size(), 1u) << "a skill without its row is skipped";
  EXPECT_EQ(info->labelCaptainNickname[0]->text(), "Lv.12 " + Text(510001));
  EXPECT_EQ(info->labelSubCaptainNickname[0]->text(), "") << "no sub captain, no name";
  // The defender fights outside a team, so its ordinary passive skill counts, although the same
  // skill is greyed for a member who does not lead.
  for (const auto& s : info->VisibleSkills(0)) EXPECT_FALSE(s->IsGray());
}

TEST_F(MailBattleReportFrameTest, AMemberWhoDoesNotLeadHasOnlyItsTeamCapacitySkillsCounted) {
  auto frame = Report();
  ASSERT_TRUE(frame);
  FillDefence(frame);
  const auto info = frame->uiframeFleetInformation->uiframeCaptainInformation;
  // The reader steps the right side to the member: the page fills again without a reset.
  ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 1, false, *frame.Get()));
  StepFrames(2);
  // The icons are kept in a copy because they are looked at again further down, after the page has
  // been filled with the team and has let them go.
  const auto skills = info->VisibleSkills(1);
  ASSERT_EQ(skills.size(), 4u);
  std::vector<bool> gray;
  for (const auto& s : skills) gray.push_back(s->IsGray());
  // The first skill is passive but raises ship_atk, so it is grey. The fourth points at the same
  // ability row as the second, 31, but its TYPE is 1, not 0, so it is grey too.
  EXPECT_EQ(gray, (std::vector<bool>{true, false, false, true})) << "a passive skill of team_max_ship(_rate) counts";
  EXPECT_FALSE(Shown(skills[0]->labelSkillLevel)) << "a grey skill hides its level";
  EXPECT_TRUE(Shown(skills[1]->labelSkillLevel));
  // Filled again with the team: the member's icons go back to the pool.
  ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 0, false, *frame.Get()));
  StepFrames(2);
  // The team's column shows its leader's captain, and the leader has none yet, so no icons remain
  // in use.
  EXPECT_TRUE(info->VisibleSkills(1).empty());
  for (const auto& s : skills) EXPECT_FALSE(Shown(s));
  // The list on the right has two entries, so 2 is one past its end and the fill is refused with
  // false.
  EXPECT_FALSE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 2, false, *frame.Get()))
      << "an index outside its list";

  // The member again, then its team's leader: the grey icons come back from
  // the pool in their own colours.
  ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 1, false, *frame.Get()));
  // The leader now gets a captain, and its entry is added at place 2, the index refused a moment
  // ago. Its two skills are of the sorts that were grey for the member, so reused icons have to
  // lose the grey.
  war.attackers[0].fleet_info->captain = Hero("1001_1", 3, {{"hskill_atk", 1}, {"hskill_active", 2}});
  right.push_back(Member("T", "lead", true));
  ASSERT_TRUE(M::War::MailWarInfoExtension::FillUi(war, "mail-war", {}, nullptr, left, right, 0, 2, false, *frame.Get()));
  StepFrames(2);
  // The colour to compare with is read from uiframeSkill, the frame's own icon, so the test does
  // not fix a colour value.
  const auto own = info->uiframeSkill->spriteSkill->color;
  ASSERT_EQ(info->VisibleSkills(1).size(), 2u);
  for (const auto& s : info->VisibleSkills(1)) {
    // For a leader both the ordinary passive skill and the active one count, and each icon has to
    // show its level again.
    EXPECT_FALSE(s->IsGray());
    EXPECT_TRUE(Shown(s->labelSkillLevel));
    EXPECT_FLOAT_EQ(s->spriteSkill->color.r, own.r) << "a reused icon is no longer grey";
    EXPECT_FLOAT_EQ(s->spriteSkill->color.g, own.g);
  }
}

TEST_F(MailBattleReportFrameTest, TheLogTabShowsTheTurnsAndTheFleetTabKeepsItsFiguresAcrossTabChanges) {
  auto frame = Report();
  ASSERT_TRUE(frame);
  FillDefence(frame);
  // The toggles stand in tab order: 0 opens the fleet tab and 1 the battle log.
  const auto tabs = frame->togglegroupMenu->Toggles();
  ASSERT_EQ(tabs.size(), 2u);
  Tap(tabs[1]);
  EXPECT_FALSE(Shown(frame->uiframeFleetInformation));
  ASSERT_TRUE(Shown(frame->uiframeBaltteLog));
  const auto rows = frame->uiframeBaltteLog->VisibleItems();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->labelTurn->text(), "2");
  // The last record of turn 2 leaves the defender 10 ships and the rally 30.
  EXPECT_EQ(rows[1]->labelCurrentShipCount[0]->text(), "10") << "the owner defended: its ships on the left";
  EXPECT_EQ(rows[1]->labelCurrentShipCount[1]->text(), "30");
  // The loss labels are crossed against the ship labels. Since turn 1 the rally lost 10 - 0 and
  // the defender 6 - 0, and each figure stands in the other side's column.
  EXPECT_EQ(rows[1]->labelDestoryShipCount[0]->text(), "10") << "the rally's losses under the left column";
  EXPECT_EQ(rows[1]->labelDestoryShipCount[1]->text(), "6");
  EXPECT_GT(frame->uiframeBaltteLog->GetComponent<Widgets::Widget>()->height(), 0);

  // Nothing is filled between the taps, so the fleet tab has to show the figures it already had.
  Tap(tabs[0]);
  ASSERT_TRUE(Shown(frame->uiframeFleetInformation));
  EXPECT_EQ(frame->uiframeFleetInformation->ShipItems()[0]->VisibleAbilities()[0]->labelAbilityValue[1]->text(),
            "35.0%");
  // After a reset the tabs only switch: the log keeps its rows.
  frame->Reset();
  // Reset is not followed by another FillUi here, so the two rows can only be those built before
  // it.
  Tap(tabs[1]);
  EXPECT_EQ(frame->uiframeBaltteLog->VisibleItems().size(), 2u);
}

}  // namespace
}  // namespace MailBattleReportTest

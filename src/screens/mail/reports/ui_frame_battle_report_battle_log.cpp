/*
 * Turns a war report's turn records into log rows and draws them from pooled widgets. A fill
 * starts in the log's SetTurnInformation, which returns the old rows to the pool, has BuildTurns
 * work out plain records without touching widgets, and then lets each pooled row fill itself and
 * set its own height. Layout comes last because it stacks rows whose heights must already be
 * known. BuildTurns is one pass that groups neighbouring records by turn, compares records for
 * losses and defence changes, and renders skill texts from table rows and a parameter map that is
 * refilled for each line.
 */
#include "screens/mail/reports/ui_frame_battle_report_battle_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include "core/number/number.h"
#include "core/util/text/text_parser.h"
#include "data/records/mail_report_records.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/trigger_skill_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;
namespace P = Zov::Data::Source::Packet;

// A difference of two of the server's ship counts, taken in 64 bits and held
// to the count's range.
int32_t BattleLogDifference(int32_t now, int32_t before) {
  // Widening one operand makes the whole subtraction 64-bit: 2,000,000,000 minus -2,000,000,000
  // gives 4,000,000,000, which is then held to 2,147,483,647 instead of overflowing.
  return Zov::Number::ClampTo<int32_t>(int64_t{now} - before);
}

// The lambda runs during static initialisation, and the constant exists to give it a place to run.
// A reference field added to either class belongs in three places: this list, the copy constructor
// and VisitReferences.
const bool kBattleLogTypes = [] {
  using I = UiFrameBattleReportBattleLogItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("table", &I::table)
      .Field("labelCurrentShipCount", &I::labelCurrentShipCount)
      .Field("labelDestoryShipCount", &I::labelDestoryShipCount)
      .Field("labelTurn", &I::labelTurn)
      .Field("widgetLine", &I::widgetLine)
      .Field("labelTriggerSkillLog", &I::labelTriggerSkillLog);
  using L = UiFrameBattleReportBattleLog;
  Engine::TemplateTypes::Register<L>(L::FullName)
      .Inherits<UiFrame>()
      .Field("table", &L::table)
      .Field("labelCurrentShipCountTitle", &L::labelCurrentShipCountTitle)
      .Field("labelDestroyShipCountTitle", &L::labelDestroyShipCountTitle)
      .Field("labelTurnTitle", &L::labelTurnTitle)
      .Field("widgetBottom", &L::widgetBottom)
      .Field("uiframeLog", &L::uiframeLog);
  return true;
}();

// A missing side reads as a default record, so callers can use its fields without null checks. The
// returned reference is either into the turn record or to the static, so it must not outlive the
// turn list.
const P::MailWarTurnUserInfo& BattleLogSide(const std::shared_ptr<P::MailWarTurnUserInfo>& side) {
  static const P::MailWarTurnUserInfo kNone;
  return side ? *side : kNone;
}

std::string BattleLogParse(const std::string& text, const BattleLogParams& params) {
  const auto parsed = Zov::Utility::TextParser::TextParser::ParseParam(text, &params, false);
  return parsed.Text;
}

// Colour "87BFE9FF" and text "Hit" give "[87BFE9FF]Hit[-]". The text goes in as it is, so anything
// typed by a player has to be escaped before it gets here.
std::string BattleLogColored(const std::string& color, const std::string& text) {
  return "[" + color + "]" + text + "[-]";
}

// The shortest text that reads back as the same single-precision value.
std::string BattleLogFloatText(float value) {
  // The shortest form of a float is well under 32 characters, so the conversion cannot run out of
  // room. 0.5 gives "0.5" and 25 gives "25", with no trailing zeros.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The text of a text id, empty for 0.
std::string BattleLogText(int32_t id) { return id == 0 ? std::string() : Zov::Extension::ToLocalize(id); }

// Fills `params` from the first evasion trigger of a side, if it has one.
void BattleLogEvasion(const P::MailWarTurnUserInfo& side, BattleLogParams& params) {
  for (const auto& t : side.trigger) {
    // Stops at the first match, and leaves the map as it was when there is none, so an evasion
    // found in an earlier record of the same turn stays in force.
    if (t.effect_key == "EVADE_SKILL") {
      UiFrameBattleReportBattleLog::SetTriggerSkillParams(t, 0, params);
      return;
    }
  }
}

// How one side's lines are drawn: its own colour, the other side's colour, and whether it stands
// in the left column, which decides the order of the two halves of a line.
struct BattleLogActor {
  std::string color, opponentColor;
  bool isLeft = false;
};

// Builds one line from up to two halves: what the acting side did, and what it meant for the
// opponent. `params` is scratch space that is overwritten here, while `opponentEvasion` must
// already hold the other side's evasion for this turn.
void BattleLogSkillLine(const P::MailWarTriggerSkill& t, const BattleLogActor& actor,
                        const BattleLogParams& opponentEvasion, BattleLogParams& params,
                        std::vector<SkillTriggerLog>& lines) {
  // An effect key without a row in the log table produces no line at all.
  const auto* row = Table::Manager::skill_trigger_log.GetItemByEffectKey(t.effect_key);
  if (!row) return;
  int32_t turns = 0;
  int32_t triggerKey = 0;
  const auto* end = t.trigger_key.data() + t.trigger_key.size();
  const auto read = std::from_chars(t.trigger_key.data(), end, triggerKey);
  // The key counts only if all of it is a number: "1205" is looked up as 1205, while "12a" stops
  // the reader before the end and leaves the duration at 0.
  if (!t.trigger_key.empty() && read.ec == std::errc() && read.ptr == end) {
    if (const auto* trigger = Table::Manager::skill_hero_trigger.GetItem(triggerKey))
      turns = trigger->GetEffTurnByEffKey(t.effect_key);
  }
  UiFrameBattleReportBattleLog::SetTriggerSkillParams(t, turns, params);
  std::string a = BattleLogText(row->STRING_A);
  std::string b1 = BattleLogText(row->STRING_B1);
  // The duration text is added before parsing so that its own placeholders are filled too. It goes
  // on the opponent's half when there is one, otherwise on the actor's.
  if (turns > 0 && row->STRING_TURN != 0) (b1.empty() ? a : b1) += BattleLogText(row->STRING_TURN);
  a = BattleLogParse(a, params);
  b1 = BattleLogParse(b1, params);
  // This text is filled from the opponent's evasion, not from the skill that fired, so the captain
  // and skill it can name are those of the evading side.
  const std::string b2 = row->STRING_B2 == 0 ? std::string() : BattleLogParse(BattleLogText(row->STRING_B2), opponentEvasion);
  const std::string actorPart = BattleLogColored(actor.color, a);
  std::string opponent;
  bool hasOpponent = false;
  // The value picks the opponent's half: a value of 0.2 uses B1, a value of 0 uses B2. If the
  // chosen text is empty, the line has only the actor's half.
  if (!b1.empty() && t.value != 0) opponent = b1, hasOpponent = true;
  else if (!b2.empty() && t.value == 0) opponent = b2, hasOpponent = true;
  std::string line = actorPart;
  if (hasOpponent) {
    const std::string opponentPart = BattleLogColored(actor.opponentColor, opponent);
    // The left column's half comes first whoever acted. A left actor gives "actor / opponent", a
    // right actor gives "opponent / actor", so the halves match the columns above.
    line = actor.isLeft ? actorPart + " / " + opponentPart : opponentPart + " / " + actorPart;
  }
  // The sort key travels with the text because the order is settled only once the whole turn has
  // been collected.
  lines.push_back({row->SORT, std::move(line)});
}

}  // namespace

// ---- one row ----

UiFrameBattleReportBattleLogItem::UiFrameBattleReportBattleLogItem() = default;
// Copies the template references only. The pool and the cached widget start out null, so a copied
// row makes its own pool and never hands out lines belonging to the row it was copied from.
UiFrameBattleReportBattleLogItem::UiFrameBattleReportBattleLogItem(const UiFrameBattleReportBattleLogItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      table(other.table),
      labelCurrentShipCount(other.labelCurrentShipCount),
      labelDestoryShipCount(other.labelDestoryShipCount),
      labelTurn(other.labelTurn),
      widgetLine(other.widgetLine),
      labelTriggerSkillLog(other.labelTriggerSkillLog) {}
// Defined here rather than in the header, where the pool is only forward declared: the unique_ptr
// needs the complete type to delete it.
UiFrameBattleReportBattleLogItem::~UiFrameBattleReportBattleLogItem() = default;

void UiFrameBattleReportBattleLogItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& r : labelCurrentShipCount) v(r);
  for (auto& r : labelDestoryShipCount) v(r);
  v(table), v(labelTurn), v(widgetLine), v(labelTriggerSkillLog);
}

void UiFrameBattleReportBattleLogItem::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
  EnsurePool();
}

void UiFrameBattleReportBattleLogItem::EnsurePool() {
  // Creates the pool once, and only when the template label is set. Awake and SetTurnInformation
  // both call it, so a row can be filled whichever of them comes first.
  if (!_pool && labelTriggerSkillLog) _pool = std::make_unique<Utility::UiFrameItemPool<Widgets::Label>>(labelTriggerSkillLog);
}

std::vector<Engine::Ref<Widgets::Label>> UiFrameBattleReportBattleLogItem::VisibleLines() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<Widgets::Label>>{};
}

void UiFrameBattleReportBattleLogItem::AllPush() {
  if (!_pool) return;
  // Returned lines are also moved from the table to the row's own widget, so that the next layout
  // of the table does not have them among its children.
  for (const auto& line : _pool->PopItem()) {
    _pool->Push(line);
    if (line && _widget) line->transform()->SetParent(_widget->transform(), false);
  }
}

UiFrameBattleReportBattleLogItem& UiFrameBattleReportBattleLogItem::SetTurnInformation(
    int32_t turn, int32_t leftCurrentShips, int32_t leftDestroyed, int32_t rightCurrentShips,
    int32_t rightDestroyed, const std::vector<std::string>& lines) {
  EnsurePool();
  // Lines from the row's previous use go back first. Pooled rows are reused, and the log's AllPush
  // does not clear the lines inside them.
  AllPush();
  Extension::SetText(labelTurn, std::to_string(turn));
  // Gives an empty reference when the template has fewer labels than columns, instead of reading
  // past the end of the list.
  auto at = [](const std::vector<Engine::Ref<Widgets::Label>>& list, size_t i) {
    return i < list.size() ? list[i] : Engine::Ref<Widgets::Label>();
  };
  Extension::SetText(at(labelCurrentShipCount, 0), Extension::ToNumberWithComma(leftCurrentShips));
  Extension::SetText(at(labelCurrentShipCount, 1), Extension::ToNumberWithComma(rightCurrentShips));
  // The figures are crossed on purpose: with 100 ships lost on the left and 50 on the right, the
  // left column shows 50, the ships it destroyed, and the right column shows 100.
  Extension::SetText(at(labelDestoryShipCount, 0), Extension::ToNumberWithComma(rightDestroyed));
  Extension::SetText(at(labelDestoryShipCount, 1), Extension::ToNumberWithComma(leftDestroyed));
  if (_pool) {
    for (const auto& text : lines) {
      if (auto label = _pool->Pop(table.As<Engine::Component>())) label->text(text);
    }
  }
  // The order matters. The separator has to follow the lines just added, the table then places
  // everything, and only after that does the separator's position give the row's height. Positions
  // run downwards as negative y, so -84.5 becomes a height of 84.
  if (widgetLine) widgetLine->transform()->SetAsLastSibling();
  if (table) table->Reposition();
  if (_widget && widgetLine)
    _widget->height(Zov::Number::FloorToInt32(-widgetLine->transform()->localPosition().y));
  return *this;
}

// ---- the log ----

UiFrameBattleReportBattleLog::UiFrameBattleReportBattleLog() = default;
// As with the rows, the pool and the cached widget are not copied and are made anew for the copy.
UiFrameBattleReportBattleLog::UiFrameBattleReportBattleLog(const UiFrameBattleReportBattleLog& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      table(other.table),
      labelCurrentShipCountTitle(other.labelCurrentShipCountTitle),
      labelDestroyShipCountTitle(other.labelDestroyShipCountTitle),
      labelTurnTitle(other.labelTurnTitle),
      widgetBottom(other.widgetBottom),
      uiframeLog(other.uiframeLog) {}
UiFrameBattleReportBattleLog::~UiFrameBattleReportBattleLog() = default;

void UiFrameBattleReportBattleLog::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& r : labelCurrentShipCountTitle) v(r);
  for (auto& r : labelDestroyShipCountTitle) v(r);
  v(table), v(labelTurnTitle), v(widgetBottom), v(uiframeLog);
}

// The column titles are set once here, since they do not depend on the report. A refill touches
// only the rows.
void UiFrameBattleReportBattleLog::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
  EnsurePool();
  for (const auto& l : labelCurrentShipCountTitle) Extension::SetText(l, Zov::Extension::ToLocalize(kTextShips));
  for (const auto& l : labelDestroyShipCountTitle) Extension::SetText(l, Zov::Extension::ToLocalize(kTextDestroyed));
  Extension::SetText(labelTurnTitle, Zov::Extension::ToLocalize(kTextTurn));
}

void UiFrameBattleReportBattleLog::EnsurePool() {
  if (!_pool && uiframeLog) _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameBattleReportBattleLogItem>>(uiframeLog);
}

std::vector<Engine::Ref<UiFrameBattleReportBattleLogItem>> UiFrameBattleReportBattleLog::VisibleItems() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameBattleReportBattleLogItem>>{};
}

void UiFrameBattleReportBattleLog::AllPush() {
  if (!_pool) return;
  // Rows leave the table in the same way as the lines leave theirs. They keep their old contents
  // until they are filled again.
  for (const auto& row : _pool->PopItem()) {
    _pool->Push(row);
    if (row && _widget) row->transform()->SetParent(_widget->transform(), false);
  }
}

void UiFrameBattleReportBattleLog::SetTurnInformation(const std::vector<P::MailWarTurnInfo>* turns,
                                                      const std::vector<P::MailWarUserInfo>* defenders,
                                                      const std::string& leftTeamId,
                                                      const std::string& rightTeamId) {
  EnsurePool();
  // Runs before the input is looked at, so a report without turns clears the previous log, and
  // Layout then shrinks the widget to match.
  AllPush();
  if (_pool) {
    for (const auto& turn : BuildTurns(turns, defenders, leftTeamId, rightTeamId)) {
      auto row = _pool->Pop(table.As<Engine::Component>());
      if (!row) continue;
      row->SetTurnInformation(turn.Turn, turn.LeftShips, turn.LeftDestroyed, turn.RightShips, turn.RightDestroyed,
                              turn.Lines);
    }
  }
  Layout();
}

// Needs rows that already have their heights. The bottom marker is moved behind them, the table is
// arranged, and the marker's position then gives the total height, as the separator does within a
// row.
void UiFrameBattleReportBattleLog::Layout() {
  if (widgetBottom) widgetBottom->transform()->SetAsLastSibling();
  if (table) table->Reposition();
  if (_widget && widgetBottom)
    _widget->height(Zov::Number::FloorToInt32(-widgetBottom->transform()->localPosition().y));
}

// Neighbouring records with the same defender_trigger_turn form one turn: records of turns 3, 3
// and 4 give at most two rows. A turn gets a row only if one of its records has the shown
// attacking team. Records of other attackers still count for changes in the defence.
std::vector<BattleLogTurn> UiFrameBattleReportBattleLog::BuildTurns(const std::vector<P::MailWarTurnInfo>* turns,
                                                                   const std::vector<P::MailWarUserInfo>* defenders,
                                                                   const std::string& leftTeamId,
                                                                   const std::string& rightTeamId) {
  std::vector<BattleLogTurn> rows;
  if (!turns || turns->empty() || leftTeamId.empty() || rightTeamId.empty() || !defenders) return rows;
  // Looked up for each log, not kept: the tables are loaded again at each session start.
  const auto* supportShipSkillTriggerLogItem =
      Table::Manager::skill_trigger_log.GetItemByEffectKey("SUPPORT_SHIP");
  const auto* refillShipSkillTriggerLogItem = Table::Manager::skill_trigger_log.GetItemByEffectKey("REFILL_SHIP");

  // The first record decides which column defends for the whole log. If the left team is not its
  // defender, it is treated as the attacker.
  const bool leftDefends = leftTeamId == BattleLogSide(turns->front().defender_info).id;
  const std::string& attackerTeamId = leftDefends ? rightTeamId : leftTeamId;
  const std::string& defenderTeamId = leftDefends ? leftTeamId : rightTeamId;
  BattleLogActor attacker, defender;
  defender.color = leftDefends ? _leftTeamLogColor : _rightTeamLogColor;
  attacker.color = leftDefends ? _rightTeamLogColor : _leftTeamLogColor;
  attacker.opponentColor = defender.color, defender.opponentColor = attacker.color;
  attacker.isLeft = !leftDefends, defender.isLeft = leftDefends;

  std::vector<SkillTriggerLog> lines;
  BattleLogParams params, attackerEvasion, defenderEvasion;
  // Set once the turn has a record of the shown attacking team. The figures below are overwritten
  // by each such record, so a row never shows numbers left from an earlier turn.
  bool pending = false;
  int32_t attackerShips = 0, attackerDestroyed = 0, defenderShips = 0, defenderDestroyed = 0;
  // Two different baselines: `previous` is the record just before, whoever attacked, and serves to
  // compare defender lists. `previousMatching` is the last record of the shown attacker and serves
  // to work out losses. Both point into the caller's list, which is not changed here.
  const P::MailWarTurnInfo* previous = nullptr;
  const P::MailWarTurnInfo* previousMatching = nullptr;

  auto defenceLine = [&](const Table::skill_trigger_logTableItem* row, const std::string& accountId, int32_t value) {
    SetDefenseLogParams(accountId, defenderTeamId, value, *defenders, params);
    // Without the row a joined or refilled fleet is not worth a line of its own.
    if (!row) return;
    lines.push_back({row->SORT, BattleLogColored(defender.color, BattleLogParse(BattleLogText(row->STRING_A), params))});
  };

  for (size_t i = 0; i < turns->size(); ++i) {
    const auto& record = (*turns)[i];
    const auto& att = BattleLogSide(record.attacker_info);
    const auto& def = BattleLogSide(record.defender_info);
    BattleLogEvasion(def, defenderEvasion);
    // The first record has nothing to compare with, so the fleets present from the start are not
    // reported as joining.
    if (previous) {
      for (const auto& p : record.defender_list) {
        const auto found = std::find_if(previous->defender_list.begin(), previous->defender_list.end(),
                                        [&p](const P::MailProfileInfo& q) { return q.account_id == p.account_id; });
        // A fleet absent from the record before has joined, and is logged with its full count. One
        // that grew from 500 to 800 is logged as refilled by 300. A fleet that shrank or stayed
        // equal gives no line.
        if (found == previous->defender_list.end()) {
          defenceLine(supportShipSkillTriggerLogItem, p.account_id, p.total_ship_amount);
        } else if (found->total_ship_amount < p.total_ship_amount) {
          defenceLine(refillShipSkillTriggerLogItem, p.account_id,
                      BattleLogDifference(p.total_ship_amount, found->total_ship_amount));
        }
      }
    }
    if (att.id == attackerTeamId) {
      attackerShips = att.ship, defenderShips = def.ship;
      // The destroy counts are running totals, so the loss is the difference from the last
      // matching record: 120 and then 200 gives 80. The first matching record is measured against
      // 0.
      const int32_t attackerBefore = previousMatching ? BattleLogSide(previousMatching->attacker_info).destroy : 0;
      const int32_t defenderBefore = previousMatching ? BattleLogSide(previousMatching->defender_info).destroy : 0;
      attackerDestroyed = BattleLogDifference(att.destroy, attackerBefore);
      defenderDestroyed = BattleLogDifference(def.destroy, defenderBefore);
      previousMatching = &record;
      // Must come before the loops below, because the defender's lines read the attacker's
      // evasion. The defender's own was collected at the top of the pass.
      BattleLogEvasion(att, attackerEvasion);
      for (const auto& t : att.trigger) BattleLogSkillLine(t, attacker, defenderEvasion, params, lines);
      for (const auto& t : def.trigger) BattleLogSkillLine(t, defender, attackerEvasion, params, lines);
      pending = true;
    }
    const bool last = i + 1 == turns->size();
    // Testing for the last record first keeps the look at the next one inside the list.
    if (last || (*turns)[i + 1].defender_trigger_turn != record.defender_trigger_turn) {
      if (pending) {
        // A stable sort keeps lines of equal rank in the order they were added: within a record,
        // defence changes, then the attacker's skills, then the defender's.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const SkillTriggerLog& a, const SkillTriggerLog& b) { return a.Sort < b.Sort; });
        BattleLogTurn row;
        row.Turn = record.defender_trigger_turn;
        // From here on the figures go by column instead of by role.
        row.LeftShips = leftDefends ? defenderShips : attackerShips;
        row.LeftDestroyed = leftDefends ? defenderDestroyed : attackerDestroyed;
        row.RightShips = leftDefends ? attackerShips : defenderShips;
        row.RightDestroyed = leftDefends ? attackerDestroyed : defenderDestroyed;
        for (auto& l : lines) row.Lines.push_back(std::move(l.Log));
        rows.push_back(std::move(row));
      }
      // Cleared even when the turn gave no row, so events and evasions of a skipped turn do not
      // turn up in the next one.
      lines.clear();
      attackerEvasion.clear(), defenderEvasion.clear();
      pending = false;
    }
    previous = &record;
  }
  return rows;
}

// Refills the map from nothing. "value" and "skill_name" are set every time, the name possibly
// empty; the captain, duration and ship kind are added only when the trigger provides them.
void UiFrameBattleReportBattleLog::SetTriggerSkillParams(const P::MailWarTriggerSkill& trigger, int32_t effectTurns,
                                                         BattleLogParams& params) {
  params.clear();
  params["value"] = BattleLogFloatText(trigger.value);
  params["skill_name"] = std::string();
  // The captain's name takes two lookups: the captain id gives a base row, whose LIST_KEY gives
  // the row holding the name's text id.
  if (const auto* base = Table::Manager::hero_base.GetItem(trigger.captain_id); base && !base->LIST_KEY.empty()) {
    const auto* list = Table::Manager::hero_list.GetItem(base->LIST_KEY);
    params["captain_name"] = list ? Zov::Extension::ToLocalize(list->NAME_) : std::string();
  }
  if (effectTurns > 0) params["turn"] = std::to_string(effectTurns);
  if (!trigger.skill_key.empty()) {
    const auto* skill = Table::Manager::skill_hero.GetItem(trigger.skill_key);
    params["skill_name"] = skill ? Zov::Extension::ToLocalize(skill->NAME_) : std::string();
  }
  // Compiled once and reused, as this runs for every trigger. A key containing "SHIP_2" is cut
  // down to "2" and gives the name of ship kind 2.
  static const std::regex kShipKind("SHIP_\\d", std::regex::icase);
  std::smatch match;
  if (std::regex_search(trigger.effect_key, match, kShipKind)) {
    std::string found = match.str();
    if (const auto at = found.find("SHIP_"); at != std::string::npos) found.erase(at, 5);
    int32_t kind = 0;
    const auto read = std::from_chars(found.data(), found.data() + found.size(), kind);
    if (read.ec == std::errc() && read.ptr == found.data() + found.size())
      params["ship_type"] = Extension::ToShipKindText(kind);
  }
}

// Finds the fleet by team and account together, and skips records without fleet information. When
// none matches, the map stays empty, so the caller's text is parsed without a name or a count.
void UiFrameBattleReportBattleLog::SetDefenseLogParams(const std::string& accountId, const std::string& teamId,
                                                       int32_t value, const std::vector<P::MailWarUserInfo>& defenders,
                                                       BattleLogParams& params) {
  params.clear();
  const auto found = std::find_if(defenders.begin(), defenders.end(), [&](const P::MailWarUserInfo& d) {
    return d.team_id == teamId && d.fleet_info && d.fleet_info->account_id == accountId;
  });
  if (found == defenders.end()) return;
  const auto& fleet = *found->fleet_info;
  std::string nickname = fleet.UserOrNPCName();
  // Guild "ABC" and name "Nova" give "[ABC]Nova". These brackets look like colour markup, so the
  // tag is joined before escaping and is covered by it.
  if (!fleet.guild_short_name.empty()) nickname = "[" + fleet.guild_short_name + "]" + nickname;
  // A player's names go into a coloured line: escaped, so they never make markup.
  params["nickname"] = Widgets::EscapeMarkup(nickname);
  params["value"] = Extension::ToNumberWithComma(value);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail

/*
 * Turns game values into display strings and tests typed names for characters outside the
 * permitted sets. Most functions are stateless: they read a table row or a list of text ids,
 * localize the match and join the pieces. The TimeSpan overloads split ticks into units and share
 * the padding helpers. Mission objects pass through their table row to the widest Description
 * overload, where the group picks the sentence shape and the code picks the target word. The name
 * checks decode UTF-8 and test the code points against one symbol set. Missing rows mostly give an
 * empty text, so callers need no lookup of their own.
 */
#include "ui/framework/ui_extension_text.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/util/scene/extension.h"
#include "core/util/text/iso_codes.h"
#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "core/util/text/value_format.h"
#include "core/x/x_util.h"
#include "data/records/fleet_command.h"
#include "data/records/record_text.h"
#include "data/records/resource_type.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/progress/mission_entry.h"
#include "data/tables/mission_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/tables/trigger_skill_tables.h"
#include "net/protocol/prohibit_filter.h"
#include "platform/engine/number_format.h"

namespace Zov::Scene::Ui::Extension {
namespace {

using Engine::TimeSpan;
using Zov::Extension::ToLocalize;
using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;
using Commands = Zov::Data::Source::Packet::path_MapEntityCommandExtension;

// Text id of the word set directly after a day count, with no blank between; ToDHMS and
// ToShortDHMS share it.
constexpr int32_t kDayText = 104830;

// Pads one-character numbers only: 7 becomes "07", while 123 stays "123", so a large value widens
// the text instead of being cut.
std::string TwoDigits(int64_t v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// Does no carrying between units, so callers must first reduce minutes and seconds below 60 and
// hours below 24.
std::string Hms(int64_t h, int64_t m, int64_t s) { return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s); }

// The text of the id listed for `kind`, or "" when none is.
std::string FromList(int32_t kind, std::initializer_list<std::pair<int32_t, int32_t>> ids) {
  // The first pair with the kind wins, and only that id is localized. Kinds may share an id, but a
  // repeated kind would hide its later pair.
  for (const auto& [k, id] : ids)
    if (k == kind) return ToLocalize(id);
  return {};
}

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD, one byte
// at a time, so no input reads past its end.
template <class F>
bool AnyCodePoint(std::string_view text, F&& f) {
  // The index moves by whole sequences, so the callback sees one decoded character per call and
  // not its separate bytes.
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The four-byte test must stand before the 0xE0 test, which would also accept those leads.
    // Length 0 marks a continuation byte, 0x80 to 0xBF, which cannot start a character.
    size_t len = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    char32_t cp = 0xFFFD;
    if (len == 1) {
      cp = lead;
    } else if (len > 1 && i + len <= text.size()) {
      // The shifted mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or
      // four bytes. For E2 98 85 the lead gives 2, the next byte makes 0x98, and the last makes
      // 0x2605, a listed star.
      cp = lead & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
          // Length 0 here marks the sequence as broken, so the partly built value is dropped and
          // the step below falls back to one byte.
          len = 0;
          break;
        }
        cp = (cp << 6) | (c & 0x3F);
      }
      if (len == 0) cp = 0xFFFD;
    }
    // A broken or cut-off sequence advances by a single byte, so the loop still moves on and the
    // following byte is read as a lead of its own. In E2 41 the first byte yields U+FFFD and the
    // second is still seen as 'A'.
    if (len == 0 || i + len > text.size()) len = 1, cp = 0xFFFD;
    // Stops at the first match. U+FFFD is not in kSymbols, so a replaced byte does not count as a
    // member of the nickname set.
    if (f(cp)) return true;
    i += len;
  }
  return false;
}

// The symbols of the nickname set beyond ASCII, as inclusive ranges.
constexpr std::pair<char32_t, char32_t> kSymbols[] = {
    {0x00A1, 0x00A1}, {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00AA, 0x00AA}, {0x00AD, 0x00AD}, {0x00B1, 0x00B4},
    {0x00B6, 0x00BA}, {0x00BC, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x02C7, 0x02C7}, {0x02D0, 0x02D0},
    {0x02D8, 0x02DB}, {0x02DD, 0x02DD}, {0x2015, 0x2015}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2020, 0x2021},
    {0x2025, 0x2026}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x203B, 0x203B}, {0x2074, 0x2074}, {0x207F, 0x207F},
    {0x2081, 0x2084}, {0x2103, 0x2103}, {0x2109, 0x2109}, {0x2113, 0x2113}, {0x2116, 0x2116}, {0x2121, 0x2122},
    {0x2126, 0x2126}, {0x212B, 0x212B}, {0x2153, 0x2154}, {0x215B, 0x215E}, {0x2160, 0x2169}, {0x2170, 0x2179},
    {0x2190, 0x2199}, {0x21D2, 0x21D2}, {0x21D4, 0x21D4}, {0x2200, 0x2200}, {0x2202, 0x2203}, {0x2207, 0x2208},
    {0x220B, 0x220B}, {0x220F, 0x220F}, {0x2211, 0x2211}, {0x221A, 0x221A}, {0x221D, 0x221E}, {0x2220, 0x2220},
    {0x2225, 0x2225}, {0x2227, 0x222C}, {0x222E, 0x222E}, {0x2234, 0x2235}, {0x223C, 0x223D}, {0x2252, 0x2252},
    {0x2260, 0x2261}, {0x2264, 0x2265}, {0x226A, 0x226B}, {0x2282, 0x2283}, {0x2286, 0x2287}, {0x2299, 0x2299},
    {0x22A5, 0x22A5}, {0x2312, 0x2312}, {0x2460, 0x246E}, {0x2474, 0x2482}, {0x249C, 0x24B5}, {0x24D0, 0x24DE},
    {0x24E0, 0x24E9}, {0x2500, 0x2503}, {0x250C, 0x254B}, {0x2592, 0x2592}, {0x25A0, 0x25A1}, {0x25A3, 0x25A9},
    {0x25B2, 0x25B3}, {0x25B6, 0x25B7}, {0x25BC, 0x25BD}, {0x25C0, 0x25C1}, {0x25C6, 0x25C8}, {0x25CB, 0x25CB},
    {0x25CE, 0x25D1}, {0x2605, 0x2606}, {0x260E, 0x260F}, {0x261C, 0x261C}, {0x261E, 0x261E}, {0x2640, 0x2640},
    {0x2642, 0x2642}, {0x2660, 0x2661}, {0x2663, 0x2665}, {0x2667, 0x266A}, {0x266C, 0x266D}, {0x3000, 0x3003},
    {0x3008, 0x3011}, {0x3013, 0x3015}, {0x3200, 0x321C}, {0x3260, 0x3263}, {0x3265, 0x327B}, {0x327F, 0x327F},
    {0x3380, 0x3384}, {0x3388, 0x33A1}, {0x33A3, 0x33CA}, {0x33CF, 0x33D0}, {0x33D3, 0x33D3}, {0x33D6, 0x33D6},
    {0x33D8, 0x33D8}, {0x33DB, 0x33DD}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF26, 0xFF26}, {0xFF3B, 0xFF40},
    {0xFF5B, 0xFF5E}, {0xFFE0, 0xFFE3}, {0xFFE5, 0xFFE6},
};

// Despite the name, this is the set of characters the name checks report, not the permitted ones:
// true means blank, punctuation or symbol.
bool InNicknameSet(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Printable ASCII is settled here and does not reach the table. Letters, digits and '|' are
    // outside the set; the blank is inside it.
    return !alnum && c != '|';
  }
  // A plain scan, so the ranges need no particular order. Control characters get this far too, but
  // the lowest range starts at 0xA1, so they are not members.
  for (const auto& [lo, hi] : kSymbols)
    if (c >= lo && c <= hi) return true;
  return false;
}

}  // namespace

// ---- numbers ----

std::string ToNumberWithComma(int64_t number) { return XUtil::GetStrNumberWithComma(number); }
// The widening picks the 64-bit overload; passing the bare int32_t would select this function
// again and recurse without end.
std::string ToNumberWithComma(int32_t number) { return ToNumberWithComma(int64_t{number}); }

std::string ToCount(int64_t number, int32_t _type) {
  if (_type == 2) return XUtil::GetStrNumberWithKMB(number);
  if (_type == 1) return Engine::NumberFormat::Format(number, "N0");
  return std::to_string(number);
}
// Widened for the same reason as in ToNumberWithComma: the unwidened argument would call this
// overload again.
std::string ToCount(int32_t number, int32_t _type) { return ToCount(int64_t{number}, _type); }

// The argument's width changes the meaning. An int64_t 3 is formatted as an amount, while an
// int32_t 3 selects the overload that returns the name text of resource kind 3, so amounts must be
// 64-bit at the call.
std::string ToResourceText(int64_t num) { return XUtil::GetStrNumberWithKMB(num); }
std::string ToLevel(int32_t level) { return "Lv." + std::to_string(level); }
std::string ToShipGradeFormat(int32_t grade) { return "T" + std::to_string(grade); }

std::string ToFullName(std::string_view guildShortName, std::string_view name) {
  if (guildShortName.empty()) return std::string(name);
  return "[" + std::string(guildShortName) + "]" + std::string(name);
}

std::optional<std::string> ToShipText(int32_t unit_key) {
  const auto* row = Zov::Table::Manager::unit_ship.GetItem(unit_key);
  // No value means an unknown key, which a caller can tell apart from a row whose name text is
  // empty.
  if (row == nullptr) return std::nullopt;
  return ToLocalize(row->NAME_);
}

std::string ToResearchText(int32_t research_key) {
  const auto* row = Zov::Table::Manager::skill_lab.GetItem(research_key);
  if (row == nullptr) return {};
  return ToLevel(row->GRADE) + " " + ToLocalize(row->NAME_);
}

std::string ToSkillVIPValue(const Zov::Table::skill_vipTableItem* row) {
  if (row == nullptr) return {};
  // A nonzero VALUE_DESC is a text id that replaces the number and its suffix altogether.
  if (row->VALUE_DESC != 0) return ToLocalize(row->VALUE_DESC);
  return Engine::NumberFormat::Format(row->VALUE, "G") + ToLocalize(row->DESC2_);
}

std::string ToSkillHeroDescription(const Zov::Table::skill_heroTableItem* self, int32_t skillLevel) {
  if (self == nullptr) return {};
  // TYPE selects the form: 0 computes one number for the level, 1 fills a text with trigger
  // values.
  if (self->TYPE == 0) {
    // Level 1 shows VALUE unchanged, as the factor counts levels above the first. With VALUE 5 and
    // FACTOR 0.5, level 3 gives 5 + 0.5 x 2 = 6.
    const float value = self->VALUE + self->FACTOR * static_cast<float>(skillLevel - 1);
    return ToLocalize(self->DESC1_) + " " + Engine::NumberFormat::Format(value, "G") + ToLocalize(self->DESC2_);
  }
  if (self->TYPE != 1) return {};
  Zov::Utility::TextParser::Params params;
  // Without a trigger row the parameters stay empty, yet the description is still parsed and
  // returned.
  if (const auto* trigger = Zov::Table::Manager::skill_hero_trigger.GetItem(self->ABILITY_KEY)) {
    for (int i = 1; i <= 4; ++i) {
      // The built name, such as "EFF1_VALUE", serves twice: as the parameter key and as the name
      // the trigger row is asked for. Changing its spelling affects both uses. The value depends
      // on the skill level, the turn count does not.
      const std::string value = "EFF" + std::to_string(i) + "_VALUE";
      const std::string turn = "EFF" + std::to_string(i) + "_TURN";
      params[value] = ToNumberWithComma(trigger->GetEffValue(value, skillLevel));
      params[turn] = std::to_string(trigger->GetEffTurn(turn));
    }
    params["PERCENT"] = Engine::NumberFormat::Format(trigger->PERCENT, "G");
    params["HP_MAX"] = std::to_string(trigger->HP_MAX);
    params["RUN_MAX"] = std::to_string(trigger->RUN_MAX);
    params["TURN_REPEAT"] = std::to_string(trigger->TURN_REPEAT);
    params["TURN_MIN"] = std::to_string(trigger->TURN_MIN);
    params["TURN_MAX"] = std::to_string(trigger->TURN_MAX);
    params["TURN_DURATION"] = std::to_string(trigger->TURN_DURATION);
    params["HP_MIN"] = std::to_string(trigger->HP_MIN);
    params["T_HP_MIN"] = std::to_string(trigger->T_HP_MIN);
    params["T_HP_MAX"] = std::to_string(trigger->T_HP_MAX);
  }
  // The text is localized before parsing, so the parameters are filled into the player's language
  // and the key names above must match those in the table texts.
  return Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(self->DESC1_), params, false).Text;
}

// ---- spans and dates ----

std::string ToDHMS(int64_t ticks, int32_t day, int32_t hours, int32_t minutes, int32_t seconds) {
  // The tick count alone decides the zero text; the other arguments are not checked against it.
  // Negative spans read as zero too.
  if (ticks <= 0) return "00:00:00";
  if (day < 1) return Hms(hours, minutes, seconds);
  return std::to_string(day) + ToLocalize(kDayText) + " " + Hms(hours, minutes, seconds);
}

std::string ToDHMS(TimeSpan time) {
  // Each unit is the total in that unit, reduced by the next larger one. For 93,784 seconds: 1
  // day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, shown as 1 with the day word,
  // then "02:03:04".
  const int64_t t = time.Ticks();
  return ToDHMS(t, static_cast<int32_t>(t / TimeSpan::TicksPerDay), static_cast<int32_t>((t / TimeSpan::TicksPerHour) % 24),
                static_cast<int32_t>((t / TimeSpan::TicksPerMinute) % 60),
                static_cast<int32_t>((t / TimeSpan::TicksPerSecond) % 60));
}

std::string ToDHMS(const Engine::DateTime& time) {
  // A day of the month is at least 1, so a date with nonzero ticks takes the form with the day
  // count, even on the first.
  return ToDHMS(time.Ticks(), time.Day(), time.Hour(), time.Minute(), time.Second());
}

std::string ToShortDHMS(TimeSpan time) {
  const int64_t t = time.Ticks();
  if (t <= 0) return "00:00:00";
  const int64_t days = t / TimeSpan::TicksPerDay;
  // From one day on the smaller units are dropped without rounding: 1 day 23 hours shows as 1 day.
  if (days >= 1) return std::to_string(days) + ToLocalize(kDayText);
  return Hms((t / TimeSpan::TicksPerHour) % 24, (t / TimeSpan::TicksPerMinute) % 60, (t / TimeSpan::TicksPerSecond) % 60);
}

std::string ToAgo(TimeSpan time) {
  const int64_t t = time.Ticks();
  // The fractional total picks the branch and the whole division gives the number, so 59.9 seconds
  // is still shown as 59 seconds.
  const double seconds = time.TotalSeconds();
  // Each branch shows the span's total in its unit, cut towards zero.
  if (seconds < 60) return Text::FormatValues(ToLocalize(101186), t / TimeSpan::TicksPerSecond);
  if (seconds < 3'600) return Text::FormatValues(ToLocalize(100799), t / TimeSpan::TicksPerMinute);
  if (seconds < 86'400) return Text::FormatValues(ToLocalize(100854), t / TimeSpan::TicksPerHour);
  // The limit is 99 x 86,400 seconds, so the largest day count shown is 98.
  if (seconds < 8'553'600) return Text::FormatValues(ToLocalize(100856), t / TimeSpan::TicksPerDay);
  return ToLocalize(101301);
}

std::string ToHMS(TimeSpan time) {
  const int64_t t = time.Ticks();
  // Compares whole seconds, so a positive span shorter than one second also reads "0s", as do
  // negative spans.
  if (t / TimeSpan::TicksPerSecond <= 0) return "0s";
  const int64_t days = t / TimeSpan::TicksPerDay;
  if (days >= 1) return days > 30 ? "-" : std::to_string(days) + "day over...";
  const int64_t h = (t / TimeSpan::TicksPerHour) % 24;
  const int64_t m = (t / TimeSpan::TicksPerMinute) % 60;
  const int64_t s = (t / TimeSpan::TicksPerSecond) % 60;
  // Leading zero units are left out but inner ones are kept, and nothing is padded: 3,605 seconds
  // gives "1h 0m 5s" and 65 gives "1m 5s".
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
  return std::to_string(s) + "s";
}

// If the time left is zero or less, this reads "00:00:00" and ToLeftHMS reads "0s", by the rules
// of the two formatters.
std::string ToLeftDHMS(const Engine::DateTime& time) { return ToDHMS(Zov::Extension::LeftTime(time)); }
std::string ToLeftHMS(const Engine::DateTime& time) { return ToHMS(Zov::Extension::LeftTime(time)); }

// ---- fixed texts ----

std::string ToShipKindText(int32_t kind) {
  // The ids do not follow the order of the kinds: 3 maps to 100204 and 4 to 100203, so the pairs
  // cannot be replaced by an offset.
  return FromList(kind, {{1, 100200}, {2, 100201}, {3, 100204}, {4, 100203}, {5, 102331}});
}
std::string ToResourceText(int32_t kind) {
  // Kinds 5 and 99 share one text. Mission code 14012 needs another word for 99 and handles it
  // before calling here.
  return FromList(kind, {{1, 100194}, {2, 100195}, {3, 100196}, {4, 100197}, {5, 100905}, {99, 100905}});
}
std::string ToGradeText(int32_t kind) {
  return FromList(kind, {{1, 101495}, {2, 101496}, {3, 101497}, {4, 101498}, {5, 101499}, {6, 101500}});
}
std::string ToGradeCommonText(int32_t kind) {
  return FromList(kind, {{1, 105611}, {2, 105612}, {3, 106008}, {4, 106009}, {5, 106010}, {6, 106011}});
}
std::string ToHeroKindText(int32_t kind) {
  // Kinds 3 and 8 deliberately resolve to the same id; the remaining kinds have one each.
  return FromList(kind, {{1, 102429}, {2, 102430}, {3, 102431}, {8, 102431}, {4, 103390}, {5, 103391},
                         {6, 103406}, {7, 103407}, {9, 103408}, {10, 103409}});
}
std::string ToOccupationPlanetGradeText(int32_t planetGrade) {
  return FromList(planetGrade, {{1, 103931}, {2, 103932}, {3, 105311}, {4, 103933}, {5, 105312}});
}

std::string ToEnemyGroupKindText(int32_t kind) {
  static constexpr const char* kPlaceholders[] = {
      "TODO: free invasion fleet", "TODO: skimmer",       "TODO: junk hand",
      "TODO: abandoned factory",   "TODO: Alpheter base", "TODO: Rebellion base",
      "TODO: Meteo core base",     "TODO: rebel outpost", "TODO: prison camp"};
  // The range check guards the array index: kind 4 reads entry 0 and kind 12 reads entry 8, the
  // last. The range and the array must change together.
  if (kind >= 4 && kind <= 12) return kPlaceholders[kind - 4];
  return FromList(kind, {{1, 100513}, {2, 100278}, {3, 100512}});
}

std::string ToLanguageLabelText(std::string_view language) {
  static constexpr std::pair<std::string_view, int32_t> kOwnNames[] = {
      {"ENG", 101586}, {"FRA", 101587}, {"ITA", 101588}, {"ZHO", 101589},
      {"\xEC\xA4\x91\xEA\xB5\xAD\xEC\x96\xB4-\xEB\xB2\x88\xEC\xB2\xB4", 101589},  // the traditional-Chinese setting
      {"JPN", 101590}, {"KOR", 101591}, {"TUR", 101592}, {"RUS", 101593}, {"THA", 101594}};
  // The match is exact and case-sensitive. The language is passed on to ToLocalize so that the
  // label is read in that language and not in the current one.
  for (const auto& [code, id] : kOwnNames)
    if (code == language) return ToLocalize(id, language);
  return Zov::Utility::ISO::ISOLanguage::GetNativeNameByAlpha3(language);
}

std::string ToText(Command command) {
  // The order sets precedence: a command that satisfies several of these tests takes the text of
  // the first, and the per-command list is reached only when all of them fail.
  if (Commands::IsAttackCommand(command)) return ToLocalize(101661);
  if (Commands::IsBattleCommand(command)) return ToLocalize(104350);
  if (command == Command::GUILD_BUILDING_SUPPORT_DEPART || command == Command::GUILD_BUILDING_DEPART)
    return ToLocalize(101661);
  if (Commands::IsReturnCommand(command)) return ToLocalize(101643);
  const std::string text = FromList(
      static_cast<int32_t>(command),
      {{302, 101046}, {303, 103317}, {311, 102083}, {812, 102083}, {813, 102083}, {851, 102083}, {913, 102083},
       {401, 101658}, {411, 103025}, {501, 100257}, {862, 100257}, {511, 102975}, {863, 102975}, {914, 102975},
       {601, 101662}, {611, 104504}, {701, 100761}, {802, 102921}, {803, 102921}, {805, 102921}, {903, 102921},
       {806, 100102}, {902, 100102}, {853, 102252}, {911, 102252}, {855, 106648}, {904, 102519}, {912, 102262},
       {1001, 106613}});
  // Every listed id has a row, so an empty text means an unlisted command.
  static constexpr int32_t kListed[] = {302, 303, 311, 812, 813, 851, 913, 401, 411, 501, 862, 511, 863, 914, 601,
                                        611, 701, 802, 803, 805, 903, 806, 902, 853, 911, 855, 904, 912, 1001};
  // Keeps a listed command whose localized text is empty apart from an unlisted one. A new command
  // must be added to both lists; with its id missing from kListed it would show text 100380.
  for (int32_t c : kListed)
    if (c == static_cast<int32_t>(command)) return text;
  return ToLocalize(100380);
}

std::string StatusText(const Zov::Data::Target::Fleet& fleetInfo) {
  // Both conditions are needed: the same harvest command on another resource type falls through to
  // the ordinary command text.
  if (fleetInfo.FleetCommand() == Command::RESOURCE_PLANET_HARVEST_EVENT &&
      Zov::Data::EnumExtension::ToResourceType(fleetInfo.ResourceType()) == Zov::Data::EResourceType::wrecked_ship)
    return ToLocalize(106716);
  return ToText(fleetInfo.FleetCommand());
}

// ---- mission values ----

namespace {

// An absent result separates text that is not a number from a real 0, so no table is searched with
// a made-up key.
std::optional<int32_t> NumberIn(std::string_view text) { return Zov::Data::Source::Packet::TryParseInt32(text); }

// The key type is left open because some tables are searched by string and others by number; the
// row only has to offer NAME_.
template <class Table, class Key>
std::string NameOf(const Table& table, const Key& key) {
  const auto* row = table.GetItem(key);
  return row == nullptr ? std::string() : ToLocalize(row->NAME_);
}

template <class Table>
std::string NameByNumber(const Table& table, std::string_view targetString) {
  const auto key = NumberIn(targetString);
  return key ? NameOf(table, *key) : std::string();
}

// The word of groups 11 and 12; a word that cannot be found is empty.
std::string TargetWord(int32_t code, std::string_view targetString) {
  namespace T = Zov::Table;
  // The code decides both the table and the kind of key. For 12001 the target string itself is the
  // module_base key, while for 12003 it must parse as a number before item_base is searched. Codes
  // 11003 and 12005 to 12008 show the string as it stands.
  switch (code) {
    case 11002: return NameOf(T::Manager::hero_list, std::string(targetString));
    case 11003:
    case 12005: case 12006: case 12007: case 12008: return std::string(targetString);
    case 11004: return NameByNumber(T::Manager::mission_sector_achievement, targetString);
    case 11005:
    case 12001: return NameOf(T::Manager::module_base, std::string(targetString));
    case 12002:
    case 12004: return NameByNumber(T::Manager::unit_ship, targetString);
    case 12003:
    case 12009: return NameByNumber(T::Manager::item_base, targetString);
    default: return {};
  }
}

// The word of group 14, chosen from the target number.
std::string GroupFourteenWord(int32_t code, int32_t targetInt) {
  auto resource = [&] { return Zov::Data::EnumExtension::ToText(static_cast<Zov::Data::EResourceType>(targetInt)); };
  switch (code) {
    case 14002: case 14006: case 14015: return resource();
    // The number 99 is caught before the enum conversion and gets a text of its own.
    case 14003: return targetInt == 99 ? ToLocalize(100905) : resource();
    case 14004: return ToGradeText(targetInt);
    case 14005: case 14014: return ToShipKindText(targetInt);
    // This test must precede the call, since ToResourceText would answer 99 with text 100905
    // instead of 102331.
    case 14012: return targetInt == 99 ? ToLocalize(102331) : ToResourceText(targetInt);
    case 14013: return ToEnemyGroupKindText(targetInt);
    case 14016: return ToResourceText(targetInt);
    case 14026: case 14029: case 14033: case 14034: case 14035: case 14036: return ToGradeCommonText(targetInt);
    case 14032: return ToOccupationPlanetGradeText(targetInt);
    // Codes without a word show the target number itself, without group separators.
    default: return std::to_string(targetInt);
  }
}

}  // namespace

std::string Description(int32_t value, int32_t code, std::string_view targetString, int32_t desc, int32_t targetInt,
                        int32_t missionCode) {
  using Zov::Text::Format;
  namespace T = Zov::Table;
  const std::string format = ToLocalize(desc);
  const std::string valueText = ToNumberWithComma(value);
  // The group arrives as its own argument and is not derived from the code here, so a caller must
  // pass a matching pair.
  switch (missionCode) {
    case 11:
      if (code == 11001) {
        if (const auto key = NumberIn(targetString)) {
          const auto* lab = T::Manager::skill_lab.GetItem(*key);
          // The name goes in first and the grade second; a missing row leaves both places empty
          // but keeps the rest of the sentence.
          return lab == nullptr ? Format(format, std::string(), std::string())
                                : Format(format, ToLocalize(lab->NAME_), std::to_string(lab->GRADE));
        }
        return Format(format, std::string());
      }
      if (code >= 11002 && code <= 11005) return Format(format, TargetWord(code, targetString));
      return Format(format, std::string(targetString));
    case 12: {
      // The range is exactly the codes TargetWord handles for this group. Outside it the raw
      // target string is shown, where TargetWord would give an empty word.
      const bool listed = code >= 12001 && code <= 12009;
      return Format(format, listed ? TargetWord(code, targetString) : std::string(targetString), valueText);
    }
    case 13:
      // Whole division turns 7,200 into 120 and 90 into 1. MissionDisplayValue divides for the
      // same two codes, so goal and progress stay in one unit; change both together.
      if (code == 13077 || code == 13059) return Format(format, ToNumberWithComma(value / 60));
      return Format(format, valueText);
    case 14: return Format(format, GroupFourteenWord(code, targetInt), valueText);
    case 15: return format;
    case 16:
      if (code == 16001) return Format(format, targetInt, NameOf(T::Manager::module_base, std::string(targetString)), valueText);
      if (code == 16002) {
        const auto kind = NumberIn(targetString);
        if (!kind) return {};
        // The target gives a kind and a level, not a row key, so the table is scanned and the
        // first row matching both supplies the name. Without a match the result is empty.
        for (const auto& entry : T::Manager::enemy_group.dicData)
          if (entry.value->KIND == *kind && entry.value->LEVEL == targetInt)
            return Format(format, targetInt, ToLocalize(entry.value->NAME_), valueText);
      }
      return {};
    default: return {};
  }
}

std::string Description(const Zov::Table::IMissionItem& item, int32_t missionCode) {
  return Description(item.VALUE_(), item.CODE_(), item.TARGET_STRING_(), item.DESC2(), item.TARGET_INT_(), missionCode);
}

// Whole division drops the last three digits: 13077 gives group 13.
std::string Description(const Zov::Table::IMissionItem& item) { return Description(item, item.CODE_() / 1000); }

std::string Description(const Zov::Data::Target::Mission& mission) {
  const auto* item = mission.BaseTableItem();
  // Here the mission's Code() serves as the group number, while the row's CODE_() remains the full
  // code.
  return item == nullptr ? std::string() : Description(*item, mission.Code());
}

int32_t MissionValue(const Zov::Table::IMissionItem& item, int32_t missionCode) {
  // The sentences of group 11 do not show VALUE, and for these two codes the goal count does not
  // depend on it either.
  if (missionCode == 11 && (item.CODE_() == 11001 || item.CODE_() == 11002)) return 1;
  return item.VALUE_();
}

int32_t MissionValue(const Zov::Data::Target::Mission& mission) {
  const auto* item = mission.BaseTableItem();
  return item == nullptr ? 0 : MissionValue(*item, mission.Code());
}

int32_t MissionDisplayValue(const Zov::Table::IMissionItem& mission, int32_t code, int32_t value) {
  if (code == 13 && (mission.CODE_() == 13077 || mission.CODE_() == 13059)) return value / 60;
  return value;
}

int32_t MissionDisplayValue(const Zov::Table::IMissionItem& item, int32_t value) {
  return MissionDisplayValue(item, item.CODE_() / 1000, value);
}

int32_t MissionDisplayValue(const Zov::Data::Target::Mission& mission, int32_t value) {
  const auto* item = mission.BaseTableItem();
  // Without a row the progress value passes through unchanged, whereas MissionValue answers 0.
  return item == nullptr ? value : MissionDisplayValue(*item, mission.Code(), value);
}

// ---- typed names ----

bool HasExceptCharacter(std::string_view input) { return AnyCodePoint(input, InNicknameSet); }

bool HasExceptGuildNameCharacter(std::string_view input) {
  // A leading blank needs its own test because the scan below lets blanks pass. " Star" is
  // reported here, "Red Star" is not reported, and "Red_Star" is caught by the scan for its
  // underscore.
  if (!input.empty() && input.front() == ' ') return true;
  return AnyCodePoint(input, [](char32_t c) { return c != ' ' && c != '/' && InNicknameSet(c); });
}

bool HasExceptAlphabetCharacter(std::string_view input) {
  // Works on bytes, not characters: the bytes of a non-ASCII letter all fall outside these ranges,
  // so accented or Asian letters are reported. An empty text is not.
  for (char c : input) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!ok) return true;
  }
  return false;
}

bool HasExceptEmptySpaceGuildNameCharacter(std::string_view input) {
  // Must come first, as front() and back() are undefined on an empty view.
  if (input.empty()) return false;
  return input.front() == ' ' || input.back() == ' ' || input.find("  ") != std::string_view::npos;
}

// The full qualification matters: the bare name would find this function itself and recurse.
std::string ToProhibitFilterText(std::string_view name) { return Zov::Net::Web::Protocol::ToProhibitFilterText(name); }

std::string UnderlineCoord(std::string_view coords) {
  const std::string c(coords);
  // The coordinates appear twice, as the link target and as the visible text, so a click handler
  // receives the same string the player sees.
  return "[70A1FFFF][u][url=" + c + "]" + c + "[/url][/u][-]";
}

}  // namespace Zov::Scene::Ui::Extension

#pragma once
// The display texts that nearly every page shows: numbers, levels, spans and
// dates, the fixed texts of enumerated values, and the checks applied to the
// names players type. They join the date texts of the core in one namespace
// and build on the core's number and time formatters, so a page never formats
// a value its own way. Every word comes from the string table; only digits,
// separators, unit letters and the level prefix are built in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/text/date_text.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Source::Packet {
enum class FleetCarrierEntityCommand : int32_t;
}

namespace Zov::Table {
struct skill_vipTableItem;
struct skill_heroTableItem;
class IMissionItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {
class Fleet;
class Mission;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui::Extension {

// ---- numbers ----

// "0" for 0, else groups of three with the culture's separator (sign kept).
std::string ToNumberWithComma(int64_t number);
std::string ToNumberWithComma(int32_t number);
// Type 2: the K/M/B form; type 1: "{0:N0}"; any other: plain digits.
std::string ToCount(int64_t number, int32_t _type);
std::string ToCount(int32_t number, int32_t _type);
// The K/M/B form of an amount (the 32-bit overload below is a resource kind).
std::string ToResourceText(int64_t num);
// "Lv.{0}" and "T{0}".
std::string ToLevel(int32_t level);
std::string ToShipGradeFormat(int32_t grade);
// "[short]name", or the name alone without a short name.
std::string ToFullName(std::string_view guildShortName, std::string_view name);
// The name text of the `unit_ship` row; none without a row.
std::optional<std::string> ToShipText(int32_t unit_key);
// "Lv.{GRADE} {name}" of the `skill_lab` row; empty without a row.
std::string ToResearchText(int32_t research_key);
// The VALUE_DESC text, or the VALUE (general format) and the _DESC2 text; empty for no row.
std::string ToSkillVIPValue(const Zov::Table::skill_vipTableItem* vipTableItem);

// A plain skill: "{_DESC1} {VALUE + FACTOR x (level - 1)}{_DESC2}"; a trigger
// skill: _DESC1 run through the text parser with its trigger row's values at
// that level; empty for no row or another type.
std::string ToSkillHeroDescription(const Zov::Table::skill_heroTableItem* self, int32_t skillLevel);

// ---- spans and dates ----

// "00:00:00" for no ticks; "hh:mm:ss" below one day; else "{day}{text 104830} hh:mm:ss".
std::string ToDHMS(int64_t ticks, int32_t day, int32_t hours, int32_t minutes, int32_t seconds);
std::string ToDHMS(Engine::TimeSpan time);
// The date's own day of the month stands as the day count.
std::string ToDHMS(const Engine::DateTime& time);
// "00:00:00" for no ticks; whole days and text 104830 from one day; else "hh:mm:ss".
std::string ToShortDHMS(Engine::TimeSpan time);
// Elapsed time in its largest whole unit (seconds, minutes, hours, days), or
// the fixed text of 99 days and more.
std::string ToAgo(Engine::TimeSpan time);
// "0s", "{h}h {m}m {s}s", "{m}m {s}s", "{s}s"; a day or more: "{d}day over..." up to 30 days, else "-".
std::string ToHMS(Engine::TimeSpan time);
// The same of the time left until the date on the game clock.
std::string ToLeftDHMS(const Engine::DateTime& time);
std::string ToLeftHMS(const Engine::DateTime& time);

// ---- fixed texts of enumerated values (empty for a value not listed) ----

std::string ToShipKindText(int32_t kind);
std::string ToResourceText(int32_t kind);
std::string ToGradeText(int32_t kind);
std::string ToGradeCommonText(int32_t kind);
std::string ToHeroKindText(int32_t kind);
std::string ToOccupationPlanetGradeText(int32_t planetGrade);
// Kinds 4 to 12 have no string-table text yet: fixed developer placeholders.
std::string ToEnemyGroupKindText(int32_t kind);
// A language setting named in itself: its own column's text for the client's
// languages, else the native name of the ISO language list.
std::string ToLanguageLabelText(std::string_view language);
// The text of a fleet command: departures, battles, returns, then per command;
// text 100380 for every other value.
std::string ToText(Zov::Data::Source::Packet::FleetCarrierEntityCommand command);

// Text 106716 for a fleet harvesting a wreck, else ToText of its command.
std::string StatusText(const Zov::Data::Target::Fleet& fleetInfo);

// ---- mission values ----

// A mission's goal as a sentence: the format of text `desc` filled by the
// mission's group (CODE / 1000) and code with its target word, value or
// count; empty for groups without one and for rows that cannot be found.
std::string Description(const Zov::Data::Target::Mission& mission);
// The group taken from the row's CODE / 1000.
std::string Description(const Zov::Table::IMissionItem& missionTableItem);
std::string Description(const Zov::Table::IMissionItem& missionTableItem, int32_t missionCode);
std::string Description(int32_t value, int32_t code, std::string_view targetString, int32_t desc, int32_t targetInt,
                        int32_t missionCode);

// The goal count: 1 for group 11 codes 11001 and 11002, else VALUE.
int32_t MissionValue(const Zov::Data::Target::Mission& mission);
int32_t MissionValue(const Zov::Table::IMissionItem& missionTableItem, int32_t missionCode);
// A progress value as shown: minutes (value / 60) for group 13 codes 13077 and 13059.
int32_t MissionDisplayValue(const Zov::Data::Target::Mission& mission, int32_t value);
int32_t MissionDisplayValue(const Zov::Table::IMissionItem& mission, int32_t code, int32_t value);
// The group taken from the row's CODE / 1000.
int32_t MissionDisplayValue(const Zov::Table::IMissionItem& missionTableItem, int32_t value);

// ---- typed names and link markup ----

// Any blank, ASCII punctuation (but '|') or listed symbol anywhere in the text.
bool HasExceptCharacter(std::string_view input);
// A leading blank, or a character of the nickname set other than the blank and '/'.
bool HasExceptGuildNameCharacter(std::string_view input);
// Any character outside a-z, A-Z and 0-9.
bool HasExceptAlphabetCharacter(std::string_view input);
// A leading or trailing blank, or two blanks in a row.
bool HasExceptEmptySpaceGuildNameCharacter(std::string_view input);
// Prohibited words (type 1 of the table) masked by one '*' per character.
std::string ToProhibitFilterText(std::string_view name);
// The coordinates as an underlined, coloured link to themselves.
std::string UnderlineCoord(std::string_view coords);

}  // namespace Zov::Scene::Ui::Extension

/*
 * Gives each enum fixed numbers and, next to it, a table that pairs every enumerator with its
 * text. Numbers and texts both leave the program, so neither can be changed freely, and a new
 * enumerator has to be added in two places: the enum and its EnumNames entries. Some helpers also
 * do arithmetic on these numbers, which makes the order of certain runs matter.
 */
#pragma once
// Enumerations of the game's data that the core's helpers map and test, with
// the names and numbers the servers, tables and stored options use. They
// belong to the client data store, which sits above the core: the store
// includes this header rather than declaring them again. Member names are the
// wire texts (Engine::EnumNames below parses and writes them). The module and
// resource kinds live in core/data/module_type.h and are included here.
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/data/module_type.h"  // EModuleType, EResourceType
#include "platform/engine/enum_names.h"

namespace Zov::Data {

// Kinds of timed tasks.
enum class ETaskType : int32_t {
  // TaskTypeExtension::TimerKey has no timer for none, upgrade, destroy or study and answers
  // Key::None for them.
  none = 0,
  upgrade = 1,
  destroy = 2,
  build_ship = 3,
  repair_ship = 4,
  manufacture = 5,
  crafting = 6,
  tech_research = 7,
  // Handled together with build_ship (3) when a timer is looked up, although the numbers lie
  // apart, so a range test over the ship tasks would not work.
  upgrade_ship = 8,
  study = 9,
};

// The turret module's three abilities; `MAX` is the count.
enum class eTurret_Type : int32_t {
  TURRET_ABILITY_1 = 0,
  TURRET_ABILITY_2 = 1,
  TURRET_ABILITY_3 = 2,
  // Not an ability: TurretTypeExtension::TimerKey accepts 0 to 2 only and gives Key::None for this
  // value.
  MAX = 3,
};

namespace Ability {
// Targets of bonuses (the "ability_base" table's TARGET texts).
enum class Target : int32_t {
  // Also the answer of ToAbilityTarget for a resource type outside 1 to 4.
  none = 0,
  all = 1,
  ship_1 = 2,
  // The numbers do not follow the digits in the names: ship_4 is 3 and ship_2 is 4. Computing a
  // target as 1 plus the ship's digit would turn ship 2 into ship_4, so go by name.
  ship_4 = 3,
  ship_2 = 4,
  ship_3 = 5,
  station_atk = 6,
  station_def = 7,
  fcamp = 8,
  pirate = 9,
  resource_planet = 10,
  mass = 11,
  // r1 to r4 must stay consecutive from 12, because ToAbilityTarget reaches them by adding 11 to
  // the resource type's number.
  r1 = 12,
  r2 = 13,
  r3 = 14,
  r4 = 15,
  credit = 16,
  // The except_ values repeat the order of the ship_ values, each 15 higher: ship_4 is 3 and
  // except_ship_4 is 18.
  except_ship_1 = 17,
  except_ship_4 = 18,
  except_ship_2 = 19,
  except_ship_3 = 20,
  occupied_planet = 21,
};
}  // namespace Ability

// The switches of the player's options, as bit positions of their stored bit
// sets; `max` is the count. The option data names them
// `Zov.Data.Target.Option.PushAlarm.etype` and `Zov.Data.Target.Option.System.etype`.
enum class PushAlarmType : int32_t {
  // Takes up position 0, so the first real switch is at position 1. As a bit position, app_event
  // (3) stands for the mask 1 << 3, which is 8.
  none = 0,
  all = 1,
  app_night = 2,
  app_event = 3,
  // The groups sit in unbroken runs by prefix: produce_ from 4 to 11, guild_ from 12 to 15 and
  // system_ from 16 to 21, each opened by its _all entry.
  produce_all = 4,
  produce_upgrage = 5,
  produce_craft = 6,
  produce_fleetreturn = 7,
  produce_shiprepair = 8,
  produce_supplyship = 9,
  produce_captain = 10,
  produce_resource = 11,
  guild_all = 12,
  guild_mail = 13,
  guild_gathering = 14,
  guild_attackscout = 15,
  system_all = 16,
  system_attackscout = 17,
  system_privatemessage = 18,
  system_vipexpiration = 19,
  system_chatingtag = 20,
  system_skillalarm = 21,
  // The highest switch is 21, so the whole set fits in 32 bits. A switch added at the end takes 22
  // and moves this value up.
  max = 22,
};

// Unlike PushAlarmType it has no none entry, so a zero-initialised value means sound, not "no
// option".
enum class SystemOptionType : int32_t {
  sound = 0,
  sound_bgm = 1,
  sound_effect = 2,
  graphic = 3,
  // This and graphic_resolution are the two options that OptionExtension also reads and writes as
  // a number; for the others its int version of Get returns 0. The spelling is part of the text
  // that gets matched.
  graphic_qulity = 4,
  graphic_resolution = 5,
  ui = 6,
  ui_missionbanner = 7,
  ui_missionalarm = 8,
  ui_showusecreditpopup = 9,
  ui_departurecamera = 10,
  ui_rebelspath = 11,
  convenience = 12,
  convenience_chattra = 13,
  convenience_shipselect = 14,
  information = 15,
  information_equipshow = 16,
  information_vipshow = 17,
  // One past the last position, 17. It is no switch, so a loop over the options stops before it.
  max = 18,
};

}  // namespace Zov::Data

// The specialisations stand outside Zov::Data because C++ allows them only in a namespace that
// encloses the template. They sit in the same header as the enums so that code which sees an enum
// also sees its names.
template <>
struct Engine::EnumNames<Zov::Data::ETaskType> {
  // Nothing makes the compiler compare this list with the enum, so a forgotten entry leaves a
  // value without a text. A static constexpr member is implicitly inline, so many source files can
  // include the header without duplicate definitions.
  static constexpr std::pair<Zov::Data::ETaskType, std::string_view> entries[] = {
      {Zov::Data::ETaskType::none, "none"},
      {Zov::Data::ETaskType::upgrade, "upgrade"},
      {Zov::Data::ETaskType::destroy, "destroy"},
      {Zov::Data::ETaskType::build_ship, "build_ship"},
      {Zov::Data::ETaskType::repair_ship, "repair_ship"},
      {Zov::Data::ETaskType::manufacture, "manufacture"},
      {Zov::Data::ETaskType::crafting, "crafting"},
      {Zov::Data::ETaskType::tech_research, "tech_research"},
      {Zov::Data::ETaskType::upgrade_ship, "upgrade_ship"},
      {Zov::Data::ETaskType::study, "study"}};
};

template <>
struct Engine::EnumNames<Zov::Data::eTurret_Type> {
  // The count is listed too, so "MAX" is a known text although it names no ability.
  static constexpr std::pair<Zov::Data::eTurret_Type, std::string_view> entries[] = {
      {Zov::Data::eTurret_Type::TURRET_ABILITY_1, "TURRET_ABILITY_1"},
      {Zov::Data::eTurret_Type::TURRET_ABILITY_2, "TURRET_ABILITY_2"},
      {Zov::Data::eTurret_Type::TURRET_ABILITY_3, "TURRET_ABILITY_3"},
      {Zov::Data::eTurret_Type::MAX, "MAX"}};
};

template <>
struct Engine::EnumNames<Zov::Data::Ability::Target> {
  // Listed in numeric order, which puts ship_4 before ship_2 here as well. Each entry names its
  // enumerator, so the pairing does not depend on the position.
  static constexpr std::pair<Zov::Data::Ability::Target, std::string_view> entries[] = {
      {Zov::Data::Ability::Target::none, "none"},
      {Zov::Data::Ability::Target::all, "all"},
      {Zov::Data::Ability::Target::ship_1, "ship_1"},
      {Zov::Data::Ability::Target::ship_4, "ship_4"},
      {Zov::Data::Ability::Target::ship_2, "ship_2"},
      {Zov::Data::Ability::Target::ship_3, "ship_3"},
      {Zov::Data::Ability::Target::station_atk, "station_atk"},
      {Zov::Data::Ability::Target::station_def, "station_def"},
      {Zov::Data::Ability::Target::fcamp, "fcamp"},
      {Zov::Data::Ability::Target::pirate, "pirate"},
      {Zov::Data::Ability::Target::resource_planet, "resource_planet"},
      {Zov::Data::Ability::Target::mass, "mass"},
      {Zov::Data::Ability::Target::r1, "r1"},
      {Zov::Data::Ability::Target::r2, "r2"},
      {Zov::Data::Ability::Target::r3, "r3"},
      {Zov::Data::Ability::Target::r4, "r4"},
      {Zov::Data::Ability::Target::credit, "credit"},
      {Zov::Data::Ability::Target::except_ship_1, "except_ship_1"},
      {Zov::Data::Ability::Target::except_ship_4, "except_ship_4"},
      {Zov::Data::Ability::Target::except_ship_2, "except_ship_2"},
      {Zov::Data::Ability::Target::except_ship_3, "except_ship_3"},
      {Zov::Data::Ability::Target::occupied_planet, "occupied_planet"}};
};

template <>
struct Engine::EnumNames<Zov::Data::PushAlarmType> {
  // "max" is listed although it is no switch, so a value that came from a text can be 22, one past
  // the last bit position.
  static constexpr std::pair<Zov::Data::PushAlarmType, std::string_view> entries[] = {
      {Zov::Data::PushAlarmType::none, "none"},
      {Zov::Data::PushAlarmType::all, "all"},
      {Zov::Data::PushAlarmType::app_night, "app_night"},
      {Zov::Data::PushAlarmType::app_event, "app_event"},
      {Zov::Data::PushAlarmType::produce_all, "produce_all"},
      {Zov::Data::PushAlarmType::produce_upgrage, "produce_upgrage"},
      {Zov::Data::PushAlarmType::produce_craft, "produce_craft"},
      {Zov::Data::PushAlarmType::produce_fleetreturn, "produce_fleetreturn"},
      {Zov::Data::PushAlarmType::produce_shiprepair, "produce_shiprepair"},
      {Zov::Data::PushAlarmType::produce_supplyship, "produce_supplyship"},
      {Zov::Data::PushAlarmType::produce_captain, "produce_captain"},
      {Zov::Data::PushAlarmType::produce_resource, "produce_resource"},
      {Zov::Data::PushAlarmType::guild_all, "guild_all"},
      {Zov::Data::PushAlarmType::guild_mail, "guild_mail"},
      {Zov::Data::PushAlarmType::guild_gathering, "guild_gathering"},
      {Zov::Data::PushAlarmType::guild_attackscout, "guild_attackscout"},
      {Zov::Data::PushAlarmType::system_all, "system_all"},
      {Zov::Data::PushAlarmType::system_attackscout, "system_attackscout"},
      {Zov::Data::PushAlarmType::system_privatemessage, "system_privatemessage"},
      {Zov::Data::PushAlarmType::system_vipexpiration, "system_vipexpiration"},
      {Zov::Data::PushAlarmType::system_chatingtag, "system_chatingtag"},
      {Zov::Data::PushAlarmType::system_skillalarm, "system_skillalarm"},
      {Zov::Data::PushAlarmType::max, "max"}};
};

template <>
struct Engine::EnumNames<Zov::Data::SystemOptionType> {
  // Each enum has its own table, so equal texts do not clash: "max" means 18 here and 22 for
  // PushAlarmType.
  static constexpr std::pair<Zov::Data::SystemOptionType, std::string_view> entries[] = {
      {Zov::Data::SystemOptionType::sound, "sound"},
      {Zov::Data::SystemOptionType::sound_bgm, "sound_bgm"},
      {Zov::Data::SystemOptionType::sound_effect, "sound_effect"},
      {Zov::Data::SystemOptionType::graphic, "graphic"},
      {Zov::Data::SystemOptionType::graphic_qulity, "graphic_qulity"},
      {Zov::Data::SystemOptionType::graphic_resolution, "graphic_resolution"},
      {Zov::Data::SystemOptionType::ui, "ui"},
      {Zov::Data::SystemOptionType::ui_missionbanner, "ui_missionbanner"},
      {Zov::Data::SystemOptionType::ui_missionalarm, "ui_missionalarm"},
      {Zov::Data::SystemOptionType::ui_showusecreditpopup, "ui_showusecreditpopup"},
      {Zov::Data::SystemOptionType::ui_departurecamera, "ui_departurecamera"},
      {Zov::Data::SystemOptionType::ui_rebelspath, "ui_rebelspath"},
      {Zov::Data::SystemOptionType::convenience, "convenience"},
      {Zov::Data::SystemOptionType::convenience_chattra, "convenience_chattra"},
      {Zov::Data::SystemOptionType::convenience_shipselect, "convenience_shipselect"},
      {Zov::Data::SystemOptionType::information, "information"},
      {Zov::Data::SystemOptionType::information_equipshow, "information_equipshow"},
      {Zov::Data::SystemOptionType::information_vipshow, "information_vipshow"},
      {Zov::Data::SystemOptionType::max, "max"}};
};

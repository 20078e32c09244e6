#pragma once
// What the data tables use of the layers above them (the data store, the
// connection service, the text-template parser, the device). The tables sit
// below those layers, so each service is a hook that its owner installs at
// start-up; every hook has a default that lets the tables work alone (tests,
// tools). Reset with the other static state (Engine::StaticReset).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zov::Table {

struct Services {
  // Text look-up.
  // The player's interface language code (`Zov.Data.SystemData.SystemLanguage`).
  // Default: the device language when the `string` table has its column, else ENG.
  std::function<std::string()> systemLanguage;
  // The start-up screens' language (`Zov.Data.SystemData.DeviceLanguage`).
  // Default: the device language when `string_alert` has its column, else ENG.
  std::function<std::string()> deviceLanguage;
  // The device's ISO 639 three-letter language code. Default: the locale's
  // (Engine::SystemInfo::localeLanguageIso3).
  std::function<std::string()> deviceIsoLanguage;
  // The text-template parser (`Zov.Utility.TextParser.TextParser.ParseParam`,
  // no parameters, no error log), result text only. Default: the text unchanged.
  std::function<std::string(const std::string& text)> parseParam;
  // Whether the connection service can still be had (false during shutdown,
  // when every text look-up gives the empty text). Default: true.
  std::function<bool()> isConnectionServiceAlive;
  // The developer option that appends text ids to texts. Default: off.
  std::function<bool()> isLocalizing;
  // `Zov.Utility.ISO.ISOLanguage.IsEqualLanguage`: whether two codes name one
  // language. Default: equal without regard to case.
  std::function<bool(std::string_view a, std::string_view b)> isEqualLanguage;
  // The engine's integer random range: a value from `min` to `max` - 1.
  // Default: Engine::Random::Range.
  std::function<int(int min, int max)> randomRange;

  // Cross-table look-ups (the data store's bonuses and formulas).
  // `Zov.Data.Manager.Ability.Get` by the names of an ability key and target. Default: 0.
  std::function<float(std::string_view key, std::string_view target)> abilityGet;
  // `Zov.Data.Helper.CalcConstructResource`. Default: the data store's rate
  // decrease, floor((100 - reduction) x 0.01 x amount).
  std::function<int64_t(int32_t amount, float reduction)> calcConstructResource;
  // `Zov.Data.Formula.Field.CalculateBattlePower` of a fleet (ship id to count).
  // Default: the sum of unit_ship's INF times the count over the ships with a
  // row, rounded down.
  std::function<int32_t(const std::map<int32_t, int32_t>& ships)> calculateBattlePower;
  // `Zov.Data.Formula.Field.CalcOtherFleetBattlePoint` of another player's or an
  // enemy's fleet under its two captains (keys) against a map-entity type.
  // Default: 0.
  std::function<float(const std::map<int32_t, int32_t>& ships, std::string_view mainCaptainKey,
                      std::string_view subCaptainKey, int32_t targetType)>
      calcOtherFleetBattlePoint;
};

// The installed services (hooks left empty use their defaults).
Services& TableServices();

// Calls through the installed hook or the default.
namespace Service {
std::string SystemLanguage();
std::string DeviceLanguage();
std::string DeviceIsoLanguage();
std::string ParseParam(const std::string& text);
bool IsConnectionServiceAlive();
bool IsLocalizing();
bool IsEqualLanguage(std::string_view a, std::string_view b);
int RandomRange(int min, int max);
float AbilityGet(std::string_view key, std::string_view target);
int64_t CalcConstructResource(int32_t amount, float reduction);
int32_t CalculateBattlePower(const std::map<int32_t, int32_t>& ships);
float CalcOtherFleetBattlePoint(const std::map<int32_t, int32_t>& ships, std::string_view mainCaptainKey,
                                std::string_view subCaptainKey, int32_t targetType);
}  // namespace Service

}  // namespace Zov::Table

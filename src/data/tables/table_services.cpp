/*
 * Routes what the tables need from higher layers through one shared set of replaceable hooks. Each
 * Service function looks its hook up at the moment of the call, so a hook installed later takes
 * effect on the next call, and an empty one falls through to the built-in default. The language
 * defaults build on each other: the device's ISO code is mapped through string_alert and then
 * checked against the table that has to supply the texts. The end of the code describes the hooks
 * to the seam registry.
 */
#include "data/tables/table_services.h"

#include <cmath>

#include "core/number/number.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/device.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/random.h"
#include "platform/engine/seam.h"

namespace Zov::Table {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The device's language as the start-up texts name it: its three-letter code
// looked up among string_alert's languages, in capitals.
std::string DeviceLanguageCode() {
  // Goes through the Service function rather than the engine, so an installed deviceIsoLanguage
  // hook also steers the defaults of SystemLanguage and DeviceLanguage.
  std::string code = Helper::stringAlert().SearchLanguage(Service::DeviceIsoLanguage());
  for (char& c : code) c = Upper(c);
  return code;
}

}  // namespace

Services& TableServices() {
  static Engine::ResettableStatic<Services> services("Zov.Table.Services");
  return *services;
}

namespace Service {

std::string SystemLanguage() {
  if (auto& hook = TableServices().systemLanguage) return hook();
  std::string device = DeviceLanguageCode();
  // The check is against the main string table, while DeviceLanguage checks string_alert. The two
  // can therefore differ: a language with a column only in string_alert gives that language there
  // and ENG here.
  if (!device.empty() && Manager::str_table.HasSupportedLanguage(device)) return device;
  return "ENG";
}

std::string DeviceLanguage() {
  if (auto& hook = TableServices().deviceLanguage) return hook();
  std::string device = DeviceLanguageCode();
  if (!device.empty() && Helper::stringAlert().HasSupportedLanguage(device)) return device;
  return "ENG";
}

std::string DeviceIsoLanguage() {
  if (auto& hook = TableServices().deviceIsoLanguage) return hook();
  return Engine::SystemInfo::localeLanguageIso3();
}

std::string ParseParam(const std::string& text) {
  if (auto& hook = TableServices().parseParam) return hook(text);
  return text;
}

bool IsConnectionServiceAlive() {
  if (auto& hook = TableServices().isConnectionServiceAlive) return hook();
  return true;
}

bool IsLocalizing() {
  if (auto& hook = TableServices().isLocalizing) return hook();
  return false;
}

bool IsEqualLanguage(std::string_view a, std::string_view b) {
  if (auto& hook = TableServices().isEqualLanguage) return hook(a, b);
  // The default compares spelling only, folding ASCII letters: "eng" equals "ENG", but a
  // two-letter and a three-letter code for one language differ in length and do not match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

int RandomRange(int min, int max) {
  if (auto& hook = TableServices().randomRange) return hook(min, max);
  return Engine::Random::Range(min, max);
}

float AbilityGet(std::string_view key, std::string_view target) {
  if (auto& hook = TableServices().abilityGet) return hook(key, target);
  return 0.0f;
}

int64_t CalcConstructResource(int32_t amount, float reduction) {
  if (auto& hook = TableServices().calcConstructResource) return hook(amount, reduction);
  // The reduction is in percent, and the double constants keep the whole product in double until
  // the single floor: amount 55 with reduction 10 gives 49.5, so 49.
  return Zov::Number::FloorToInt64((100.0 - reduction) * 0.01 * amount);
}

int32_t CalculateBattlePower(const std::map<int32_t, int32_t>& ships) {
  if (auto& hook = TableServices().calculateBattlePower) return hook(ships);
  // Summed in double and floored once after the loop, so products do not wrap in 32 bits and
  // nothing is rounded ship by ship. Ships without a row add nothing, and an empty fleet gives 0.
  double total = 0.0;
  for (const auto& [ship, count] : ships) {
    if (const unit_shipTableItem* row = Manager::unit_ship.GetItem(ship)) total += static_cast<double>(row->INF) * count;
  }
  return Zov::Number::FloorToInt32(total);
}

float CalcOtherFleetBattlePoint(const std::map<int32_t, int32_t>& ships, std::string_view mainCaptainKey,
                                std::string_view subCaptainKey, int32_t targetType) {
  if (auto& hook = TableServices().calcOtherFleetBattlePoint) return hook(ships, mainCaptainKey, subCaptainKey, targetType);
  return 0.0f;
}

}  // namespace Service
// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// Names each member of Services once, so a hook added to the struct needs an entry here too.
void ListServices(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = TableServices();
  ZOV_SEAM_MEMBER(visitor, seams, systemLanguage);
  ZOV_SEAM_MEMBER(visitor, seams, deviceLanguage);
  ZOV_SEAM_MEMBER(visitor, seams, parseParam);
  ZOV_SEAM_MEMBER(visitor, seams, isConnectionServiceAlive);
  ZOV_SEAM_MEMBER(visitor, seams, abilityGet);
  ZOV_SEAM_MEMBER(visitor, seams, calcConstructResource);
  ZOV_SEAM_MEMBER(visitor, seams, calculateBattlePower);
  ZOV_SEAM_MEMBER(visitor, seams, calcOtherFleetBattlePoint);
  // These four pass a constant true instead of looking at the hook, so they are reported the same
  // way whether or not one is installed.
  visitor.Member("deviceIsoLanguage", true);  // has a default of its own
  visitor.Member("isLocalizing", true);  // has a default of its own
  visitor.Member("isEqualLanguage", true);  // has a default of its own
  visitor.Member("randomRange", true);  // has a default of its own
}
// Passes the lister as a function pointer, along with the size of the struct and of one hook.
// Services holds nothing but std::function members, so the two sizes relate to the number of
// hooks; a member of another kind would break that relation.
const Engine::SeamGroup kServicesGroup("Zov::Table::TableServices()", &ListServices, sizeof(Services), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Table

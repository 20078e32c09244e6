/*
 * Translates module and resource kinds to their texts and back, and reads module keys apart. Two
 * constant tables hold the pairs, and the name functions and the TryParse functions search the
 * same tables in opposite directions, so a name given out parses back to its own member.
 * ParseModuleKey splits a key, finds the type through TryParseModuleType and reads the numbers
 * with a local decimal reader.
 */
#include "core/data/module_type.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Zov::Data {
namespace {

// The row count is written out, so a new member needs both a row and a higher count. A count
// raised without a row leaves a last pair of none and the empty text, and the empty text would
// then parse as none.
constexpr std::array<std::pair<EModuleType, std::string_view>, 37> kModuleNames = {{
    {EModuleType::none, "none"},
    {EModuleType::commandcenter, "commandcenter"},
    {EModuleType::exchange, "exchange"},
    {EModuleType::shipresearch, "shipresearch"},
    {EModuleType::market, "market"},
    {EModuleType::maintenance, "maintenance"},
    {EModuleType::storage, "storage"},
    {EModuleType::crafting, "crafting"},
    {EModuleType::radar, "radar"},
    {EModuleType::turret, "turret"},
    {EModuleType::mothertower, "mothertower"},
    {EModuleType::embassy, "embassy"},
    {EModuleType::manufacture, "manufacture"},
    {EModuleType::laboratory, "laboratory"},
    {EModuleType::quiz, "quiz"},
    {EModuleType::shipmanagement, "shipmanagement"},
    {EModuleType::controlcenter, "controlcenter"},
    {EModuleType::shelter, "shelter"},
    {EModuleType::harbor, "harbor"},
    {EModuleType::supplyship, "supplyship"},
    {EModuleType::shipfactory_1, "shipfactory_1"},
    {EModuleType::shipfactory_2, "shipfactory_2"},
    {EModuleType::shipfactory_3, "shipfactory_3"},
    {EModuleType::shipfactory_4, "shipfactory_4"},
    {EModuleType::blackmarket, "blackmarket"},
    {EModuleType::nuclear, "nuclear"},
    {EModuleType::adventuregate, "adventuregate"},
    {EModuleType::dragontower, "dragontower"},
    {EModuleType::mineplatform, "mineplatform"},
    {EModuleType::mine, "mine"},
    {EModuleType::fundcenter, "fundcenter"},
    {EModuleType::eventcenter, "eventcenter"},
    {EModuleType::rewardcenter, "rewardcenter"},
    {EModuleType::rank, "rank"},
    {EModuleType::sectorarchive, "sectorarchive"},
    {EModuleType::broadcenter, "broadcenter"},
    {EModuleType::max, "max"},
}};

constexpr std::array<std::pair<EResourceType, std::string_view>, 12> kResourceNames = {{
    {EResourceType::none, "none"},
    {EResourceType::mineral, "mineral"},
    {EResourceType::metal, "metal"},
    {EResourceType::gas, "gas"},
    {EResourceType::silver, "silver"},
    {EResourceType::titanium, "titanium"},
    {EResourceType::moon_stone, "moon_stone"},
    {EResourceType::victory_token, "victory_token"},
    {EResourceType::noble_coin, "noble_coin"},
    {EResourceType::contribution_point, "contribution_point"},
    {EResourceType::gold, "gold"},
    {EResourceType::wrecked_ship, "wrecked_ship"},
}};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view ModuleTypeName(EModuleType type) {
  for (const auto& [value, name] : kModuleNames) {
    if (value == type) return name;
  }
  return {};
}

std::string_view ResourceTypeName(EResourceType type) {
  for (const auto& [value, name] : kResourceNames) {
    if (value == type) return name;
  }
  return {};
}

// `out` is written only on a match. "none" and "max" have rows too and parse like the others.
bool TryParseModuleType(std::string_view text, EModuleType& out) {
  for (const auto& [value, name] : kModuleNames) {
    if (name == text) {
      out = value;
      return true;
    }
  }
  return false;
}

bool TryParseResourceType(std::string_view text, EResourceType& out) {
  for (const auto& [value, name] : kResourceNames) {
    if (name == text) {
      out = value;
      return true;
    }
  }
  return false;
}

namespace {

// A decimal integer with white space around it and a leading sign allowed.
bool ParseDecimal(std::string_view text, int32_t& out) {
  while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r'))) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Reached by an empty or blank text and by a lone sign.
  if (text.empty()) return false;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked after each digit, so even a very long text can't overflow the 64-bit value. The
    // bound is one above the largest int32 because the sign is not applied yet: "-2147483648" must
    // get through, and the check after the loop refuses "2147483648".
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  if (value > 2147483647LL || value < -2147483648LL) return false;
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool ParseModuleKey(std::string_view key, ModuleKeyParts& parts) {
  // Cleared before the first return, so a failed call leaves none, 0 and 0 instead of an earlier
  // key's parts.
  parts = ModuleKeyParts();
  if (key == "none") return false;
  std::vector<std::string_view> split;
  size_t from = 0;
  // At least one part is stored even for an empty key, so front() and back() below are valid.
  while (true) {
    size_t at = key.find('_', from);
    split.push_back(key.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  int32_t level = 0;
  if (!ParseDecimal(split.back(), level)) level = 0;
  std::string type_name(split.front());
  EModuleType type = EModuleType::none;
  // "shipfactory_2_12" joins its first two parts because "shipfactory" alone names nothing;
  // "mine_3_05" keeps "mine", which does.
  if (split.size() > 2 && !TryParseModuleType(split[0], type)) {
    type_name = std::string(split[0]) + "_" + std::string(split[1]);
  }
  if (!TryParseModuleType(type_name, type)) return false;
  parts.type = type;
  parts.level = level;
  // With two parts, as in "mine_05", the second is the level and the resource stays 0. A resource
  // that can't be read also stays 0, and the key is still accepted.
  if (type == EModuleType::mine && split.size() > 2) {
    int32_t resource = 0;
    if (ParseDecimal(split[1], resource)) parts.resource = resource;
  }
  return true;
}

}  // namespace Zov::Data

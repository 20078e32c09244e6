/*
 * Turns a text of key=value pieces into the `dict` map and reads entries back as typed values.
 * DoParse fills the map; the getters look a key up and convert its text on each read. Split cuts
 * both the pieces and the components of a vector.
 */
#include "core/x/x_arg_parser.h"

#include <vector>

#include "platform/engine/number_format.h"

namespace {

// The parts are views into `s`, so they last only as long as its characters.
std::vector<std::string_view> Split(std::string_view s, char sep, bool drop_empty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = s.find(sep, start);
    const std::string_view part = s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (!drop_empty || !part.empty()) parts.push_back(part);
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

}  // namespace

void XArgParser::DoParse(std::string_view str) {
  dict.clear();
  if (str.empty()) return;
  const auto pieces = Split(str, ';', true);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const auto parts = Split(pieces[index], '=', true);
    std::string key;
    std::string value;
    if (parts.size() == 1) {
      // The number counts non-empty pieces, keyed ones included: "a=1;;hit" stores "hit" under
      // "1".
      key = std::to_string(index);
      value = std::string(parts[0]);
    } else if (parts.size() == 2) {
      key = std::string(parts[0]);
      value = std::string(parts[1]);
    } else {
      // Three or more parts ("a=b=c") or none ("=") store nothing, but the piece still uses up its
      // number.
      continue;
    }
    // emplace never overwrites. A written key can also meet a piece number: "1=a;b" throws because
    // "b" gets key "1" too.
    if (!dict.emplace(key, std::move(value)).second) {
      throw std::invalid_argument("an item with the same key has already been added: " + key);
    }
  }
}

bool XArgParser::GetBool(const std::string& key, bool def) const {
  const auto it = dict.find(key);
  if (it == dict.end()) return def;
  return Engine::NumberFormat::TryParseBoolean(it->second).value_or(false);
}

int32_t XArgParser::GetInt(const std::string& key, int32_t def) const {
  const auto it = dict.find(key);
  if (it == dict.end()) return def;
  return Engine::NumberFormat::TryParseInt32(it->second).value_or(0);
}

float XArgParser::GetFloat(const std::string& key, float def) const {
  const auto it = dict.find(key);
  if (it == dict.end()) return def;
  return Engine::NumberFormat::TryParseSingle(it->second).value_or(0.0f);
}

std::string XArgParser::GetString(const std::string& key, const std::string& def) const {
  const auto it = dict.find(key);
  return it == dict.end() ? def : it->second;
}

Engine::Vector3 XArgParser::GetVector3(const std::string& key, Engine::Vector3 def) const {
  const auto it = dict.find(key);
  if (it == dict.end()) return def;
  const std::string& text = it->second;
  if (text.size() < 2) throw std::out_of_range("vector text too short: " + text);
  // Empty parts are kept here so that a missing component does not shift the ones after it:
  // "(1,,3)" still has 3 as its z.
  const auto parts = Split(std::string_view(text).substr(1, text.size() - 2), ',', false);
  if (parts.size() < 3) throw std::out_of_range("vector text needs three parts: " + text);
  auto component = [](std::string_view part) { return Engine::NumberFormat::TryParseSingle(part).value_or(0.0f); };
  return {component(parts[0]), component(parts[1]), component(parts[2])};
}

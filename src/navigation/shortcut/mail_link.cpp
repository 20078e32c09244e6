/*
 * Turns a mail's location link into a sector cell by cutting off the prefix, splitting at the
 * single colon and checking each half, with nullopt for whatever does not fit.
 */
#include "navigation/shortcut/mail_link.h"

#include <charconv>

#include "core/field/field_position.h"

namespace Zov::Shortcut {

namespace {
// Nine digits at most keep the value within a 32-bit int; leading zeros are accepted, so "007" is
// 7.
std::optional<int> Coordinate(std::string_view text) {
  // Digits only: from_chars alone would take a leading minus.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value >= Zov::FieldPosition::SectorSize()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<Engine::Vector2Int> ParseLocationLink(std::string_view link) {
  constexpr std::string_view kPrefix = "location|";
  if (link.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  const std::string_view cell = link.substr(kPrefix.size());
  const auto colon = cell.find(':');
  if (colon == std::string_view::npos || cell.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
  // "location|12:34" leaves "12:34" with the colon at 2, giving 12 and 34. A missing half, as in
  // "12:", is empty text and is rejected by Coordinate.
  const auto x = Coordinate(cell.substr(0, colon));
  const auto y = Coordinate(cell.substr(colon + 1));
  if (!x || !y) return std::nullopt;
  return Engine::Vector2Int{*x, *y};
}

}  // namespace Zov::Shortcut

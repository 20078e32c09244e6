#pragma once
// Equality of two short names (record fields, table columns) written out in
// line: the names matched per member of every parsed object are a few bytes
// long, and a call into memcmp for each costs more than the comparison.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Zov::X {

inline bool SameName(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace Zov::X

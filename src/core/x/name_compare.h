#pragma once
// Equality of two short names (record fields, table columns) written out in
// line: the names matched per member of every parsed object are a few bytes
// long, and a call into memcmp for each costs more than the comparison.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Zov::X {

namespace detail {
template <typename U>
inline U LoadName(const char* p) {
  U v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
}  // namespace detail

// Whole words only, never a byte loop: the tail is the last word of its
// width, overlapping the one before (the bytes both cover are compared
// twice, none is read outside either name).
inline bool SameName(std::string_view a, std::string_view b) {
  using detail::LoadName;
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8) {
      if (LoadName<uint64_t>(p + i) != LoadName<uint64_t>(q + i)) return false;
    }
    return LoadName<uint64_t>(p + n - 8) == LoadName<uint64_t>(q + n - 8);
  }
  // The two overlapping loads are compared without a branch between them.
  if (n >= 4) {
    return ((LoadName<uint32_t>(p) ^ LoadName<uint32_t>(q)) |
            (LoadName<uint32_t>(p + n - 4) ^ LoadName<uint32_t>(q + n - 4))) == 0;
  }
  if (n >= 2) {
    return ((LoadName<uint16_t>(p) ^ LoadName<uint16_t>(q)) |
            (LoadName<uint16_t>(p + n - 2) ^ LoadName<uint16_t>(q + n - 2))) == 0;
  }
  return n == 0 || p[0] == q[0];
}

}  // namespace Zov::X

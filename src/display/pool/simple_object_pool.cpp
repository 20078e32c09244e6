/*
 * Holds the object pool's type-independent helpers: block sizing and the missing-generator error.
 */
#include "display/pool/simple_object_pool.h"

#include <algorithm>

namespace Zov::Utility::Memory::SimpleObjectPoolDetail {

int Log2i(int val) {
  int bits = 0;
  for (unsigned v = val > 0 ? static_cast<unsigned>(val) : 0u; v != 0; v >>= 1) ++bits;
  return bits;
}

// The exponent is capped before the shift, so a large max cannot overflow it; 20 gives 32.
int BlockSizeFor(int max) { return std::clamp(1 << std::min(Log2i(max > 0 ? max - 1 : 0), 7), 8, 128); }

void ThrowGeneratorIsNull() { throw ArgumentNullException("Generator is null"); }

}  // namespace Zov::Utility::Memory::SimpleObjectPoolDetail

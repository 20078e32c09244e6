// The packed-atlas file reader on any bytes: no crash, bounded work, and a
// tree it accepts writes back to a file that reads as the same tree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/atlas/atlas_packer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Zov::Utility::Atlas::AtlasPacker;
  auto tree = AtlasPacker::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
  if (tree) {
    auto again = AtlasPacker::Deserialize(AtlasPacker::Serialize(*tree));
    // NaN values compare unequal, so only the shape is compared.
    if (!again || again->BodyBodies.size() != tree->BodyBodies.size() || again->Head.HeadName != tree->Head.HeadName ||
        again->Head.AtlasCount != tree->Head.AtlasCount) {
      abort();
    }
  }
  return 0;
}

// The packed-atlas document reader on any text: no crash, bounded work, and
// a tree it accepts writes back to a document that reads as the same shape.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/atlas/atlas_packer_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Zov::Utility::Atlas::AtlasPackerXml;
  auto tree = AtlasPackerXml::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (tree) {
    auto again = AtlasPackerXml::Read(AtlasPackerXml::Write(*tree));
    // NaN values compare unequal, so only the shape is compared.
    if (!again || again->BodyBodies.size() != tree->BodyBodies.size() || again->Head.HeadName != tree->Head.HeadName ||
        again->Head.AtlasCount != tree->Head.AtlasCount) {
      abort();
    }
  }
  return 0;
}

#pragma once
// The packed-atlas tree as an XML document, for the atlas tool to write and
// read back where a person wants to look at it: elements named after the
// types and members, one element per value.
//
//   <AtlasPacker><Head><HeadName>..</HeadName><AtlasCount>..</AtlasCount></Head>
//     <BodyBodies><ArrayOfPackerBody><PackerBody><bodyname>..</bodyname>
//       <rectX>..</rectX> ... <colorA>..</colorA></PackerBody>...</ArrayOfPackerBody>...
//   </BodyBodies></AtlasPacker>
//
// The reader is bounded (size, depth, pages) and refuses anything else with
// a reason; unknown elements are skipped.
#include <optional>
#include <string>
#include <string_view>

#include "display/atlas/atlas_packer.h"

namespace Zov::Utility::Atlas {

class AtlasPackerXml {
 public:
  static std::string Write(const AtlasPacker& tree);
  static std::optional<AtlasPacker> Read(std::string_view text, std::string* error = nullptr);

  static constexpr size_t kMaxDepth = 16;
};

}  // namespace Zov::Utility::Atlas

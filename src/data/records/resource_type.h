#pragma once
// Resource kinds and the reading of a resource type text, which several records
// need (mines, paths, resource bases) and the client state shares.
#include <cstdint>
#include <string_view>

#include "core/data/module_type.h"

namespace Zov::Data {

struct EnumExtension {
  // "mineral" 1, "metal" 2, "gas" 3, "silver" 4, "gold" and "credit" 10,
  // "wrecked_ship" 11; any other text none.
  static EResourceType ToResourceType(std::string_view text) {
    if (text == "mineral") return EResourceType::mineral;
    if (text == "metal") return EResourceType::metal;
    if (text == "gas") return EResourceType::gas;
    if (text == "silver") return EResourceType::silver;
    if (text == "gold" || text == "credit") return EResourceType::gold;
    if (text == "wrecked_ship") return EResourceType::wrecked_ship;
    return EResourceType::none;
  }
};

}  // namespace Zov::Data

#pragma once
// The field jump of a mail text's link "location|x:y": a cell of the
// player's own sector. The link comes from a mail, that is from another
// player, so it is read strictly: the word "location", one "|", two decimal
// numbers without sign joined by one ":", each inside the sector
// (0 to SectorSize - 1); anything else is no jump.
#include <optional>
#include <string_view>

#include "platform/engine/vector2int.h"

namespace Zov::Shortcut {

std::optional<Engine::Vector2Int> ParseLocationLink(std::string_view link);

}  // namespace Zov::Shortcut

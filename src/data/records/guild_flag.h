#pragma once
// A guild's map bookmark as the guild-flag state holds it; the guild-flag map
// entity is built from one.
#include <cstdint>
#include <string>

#include "core/x/record.h"

namespace Zov::Data::Source {

struct GuildFlag : Zov::X::XObject {
  ZOV_RECORD_DECLARE(GuildFlag, Zov::X::XObject, "Zov.Data.Source.GuildFlag")
  ZOV_FIELDS(
    (int32_t, x_pos)
    (int32_t, y_pos)
    (int32_t, flag_key)
    (std::string, flag_desc)
    (std::string, nickname)
    (std::string, translated)
    (int32_t, guild_id)
    (std::string, account_id))
};

}  // namespace Zov::Data::Source

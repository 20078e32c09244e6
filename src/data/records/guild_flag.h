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

  // One guild's flag at one place: the texts do not make another flag.
  bool operator==(const GuildFlag& other) const {
    return guild_id == other.guild_id && x_pos == other.x_pos && y_pos == other.y_pos;
  }
};

}  // namespace Zov::Data::Source

#pragma once
// A guild's map bookmark as the guild-flag state holds it; the guild-flag map
// entity is built from one.
#include <cstdint>
#include <string>

#include "core/x/record.h"

namespace Zov::Data::Source {

struct GuildFlag : Zov::X::XObject {
  ZOV_RECORD(GuildFlag, Zov::X::XObject, "Zov.Data.Source.GuildFlag")
  int32_t x_pos = 0;
  int32_t y_pos = 0;
  int32_t flag_key = 0;
  std::string flag_desc;
  std::string nickname;
  std::string translated;
  int32_t guild_id = 0;
  std::string account_id;

  static void DescribeFields(Zov::X::Fields<GuildFlag>& f) {
    f("x_pos", &GuildFlag::x_pos)("y_pos", &GuildFlag::y_pos)("flag_key", &GuildFlag::flag_key)
     ("flag_desc", &GuildFlag::flag_desc)("nickname", &GuildFlag::nickname)("translated", &GuildFlag::translated)
     ("guild_id", &GuildFlag::guild_id)("account_id", &GuildFlag::account_id);
  }
};

}  // namespace Zov::Data::Source

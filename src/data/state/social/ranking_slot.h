#pragma once

#include <cstdint>
#include <string>

namespace Zov::Data::Target {

// One entry of a ranking list, as the rankings and the event rankings show it.
struct RankingSlot {
  int32_t rank = 0;
  std::string account_id;
  std::string name;
  std::string guild_short_name;
  std::string profile_image;
  int64_t point = 0;
  // The key under which the entry's skins are stored.
  std::string skin_account_id;
};

}  // namespace Zov::Data::Target

/*
 * Matches a call's path against a fixed list and builds the notice that echoes the request's page
 * tag.
 */
#include "devserver/ui_refresh_notices.h"

#include <array>

namespace Zov::DevServer {

std::optional<std::pair<uint16_t, nlohmann::ordered_json>> UiRefreshNotice(const std::string& path,
                                                                           const nlohmann::ordered_json& request) {
  // The tagged commands: their answers only say that the command was taken.
  static constexpr std::array<const char*, 6> kTagged = {
      "/api/user/account/battle/accelerate_fleet",
      "/api/user/account/battle/defence_support_return",
      "/api/user/account/battle/guild_building_destruct_return",
      "/api/user/account/battle/assemble_fleet_return",
      "/api/guild/building/retrieve",
      "/api/planet/discard",
  };
  bool tagged = false;
  // Compares whole paths, so a longer path or a trailing slash does not match.
  for (const char* candidate : kTagged) tagged = tagged || path == candidate;
  if (!tagged || !request.is_object()) return std::nullopt;
  const auto tag = request.find("ui_gid");
  // A missing or non-string tag still gives a notice, with an empty ui_gid. For
  // "/api/planet/discard" with "p7" the result is 7001 and {"type":7001,"ui_gid":"p7"}.
  const std::string uiGid = tag != request.end() && tag->is_string() ? tag->get<std::string>() : std::string();
  return std::make_pair(kUiRefreshNotify, nlohmann::ordered_json{{"type", kUiRefreshNotify}, {"ui_gid", uiGid}});
}

}  // namespace Zov::DevServer

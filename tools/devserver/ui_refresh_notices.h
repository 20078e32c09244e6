#pragma once
// The UI refresh notice of the socket side: a command that the server settles
// after its web answer (a support fleet sent home, a guild building taken
// back, a planet given up...) carries its page's tag ("ui_gid"), and once the
// command is accepted the server tells the client with that tag, so the page
// that waits for it goes on.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace Zov::DevServer {

inline constexpr uint16_t kUiRefreshNotify = 7001;

// The notice that the accepted call of `path` with the request `request` (its
// JSON object) leads to; none for a call that is settled in its answer.
std::optional<std::pair<uint16_t, nlohmann::ordered_json>> UiRefreshNotice(const std::string& path,
                                                                           const nlohmann::ordered_json& request);

}  // namespace Zov::DevServer

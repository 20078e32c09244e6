#pragma once
// The development server's chat: a greeting on every channel once a client
// logs in, and the echo of each line a client sends (the send result, then
// the line itself as a chat notice of the sender), as the game server does.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Zov::DevServer {

using ChatFrames = std::vector<std::pair<uint16_t, nlohmann::ordered_json>>;

// One notice per channel: the world, the guild, its timeline and the VIP chat.
ChatFrames ChatGreeting(int64_t now);
// The answer to one chat request of the account (a request that is not an
// object or has no text gets the result alone).
ChatFrames ChatEcho(const nlohmann::ordered_json& request, const std::string& accountId, int64_t now, int64_t sequence);

}  // namespace Zov::DevServer

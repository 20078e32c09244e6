/*
 * Makes the chat messages of the development server as pairs of message type and JSON body, ready
 * to be sent in order. ChatGreeting and ChatEcho both build their lines with ChatNotice, so a
 * greeting and an echoed line have the same fields; neither keeps state, and time and sequence
 * come from the caller.
 */
#include "devserver/chat_notices.h"

namespace Zov::DevServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr uint16_t kResponseSendChat = 1051;
constexpr uint16_t kChatNotice = 2006;
// A line longer than the client ever sends is cut, as the server's limit.
constexpr size_t kMaxChatBytes = 4096;

Json ChatNotice(const std::string& id, int32_t chatType, const std::string& accountId, const std::string& sender,
                const std::string& text, const std::string& param, int64_t now) {
  // The type stands in the body as well as in the frame's pair, so the two must agree.
  return Json{{"type", kChatNotice},     {"timestamp", now},       {"object_id", id},
              {"chat_type", chatType},   {"account_id", accountId}, {"message", text},
              {"guild_short_name", ""},  {"guild_position", 0},     {"profile_image", ""},
              {"sender_name", sender},   {"param", param},          {"language", "ENG"},
              {"nation", "KR"},          {"vip", 0},                {"deleted", 0}};
}

}  // namespace

ChatFrames ChatGreeting(int64_t now) {
  return {
      {kChatNotice, ChatNotice("dev-chat-all", 0, "dev-account-2", "Pilot Ann", "Welcome to the sector chat.", "", now)},
      {kChatNotice, ChatNotice("dev-chat-guild", 1000, "dev-account-3", "Officer Bo", "Guild meeting at 512:488.", "", now)},
      {kChatNotice, ChatNotice("dev-chat-timeline", 2000, "dev-account-3", "Officer Bo", "The guild grew to level 3.", "", now)},
      {kChatNotice, ChatNotice("dev-chat-vip", 3000, "dev-account-4", "Captain Cy", "VIP lounge is open.", "", now)},
  };
}

// The sequence becomes part of the notice's id, so the caller has to pass a new one for each line
// to keep the ids apart.
ChatFrames ChatEcho(const Json& request, const std::string& accountId, int64_t now, int64_t sequence) {
  ChatFrames frames;
  // Goes in before the request is looked at, so a malformed request still gets its result, and the
  // result precedes the echo.
  frames.push_back({kResponseSendChat, Json{{"type", kResponseSendChat}, {"result", 0}}});
  if (!request.is_object()) return frames;
  const auto text = request.find("message");
  if (text == request.end() || !text->is_string()) return frames;
  std::string line = text->get<std::string>();
  // The limit counts bytes, not characters: 5000 bytes become 4096.
  if (line.size() > kMaxChatBytes) line.resize(kMaxChatBytes);
  const auto type = request.find("chat_type");
  // A missing or non-integer chat_type falls back to 0, the channel of the first greeting.
  const int32_t chatType = type != request.end() && type->is_number_integer() ? type->get<int32_t>() : 0;
  const auto param = request.find("param");
  const std::string paramText = param != request.end() && param->is_string() ? param->get<std::string>() : "";
  frames.push_back({kChatNotice, ChatNotice("dev-chat-" + std::to_string(sequence), chatType, accountId, "Dev Commander",
                                            line, paramText, now)});
  return frames;
}

}  // namespace Zov::DevServer

// Texts that other players and the server put on screen: a chat message's
// parameter payload (read by message type) with the content it renders,
// label markup, and a message template with its parameters. The first byte
// picks the kind; each takes any bytes. Player text escaped for a label
// shows exactly as typed: no colour, underline or link.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/text/text_parser.h"
#include "data/store/local/chat_param.h"
#include "platform/engine/log.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"

namespace {

// The text up to the first NUL, and what follows it.
std::pair<std::string, std::string> ChatFuzzSplit(std::string_view bytes) {
  const size_t cut = bytes.find('\0');
  if (cut == std::string_view::npos) return {std::string(bytes), std::string()};
  return {std::string(bytes.substr(0, cut)), std::string(bytes.substr(cut + 1))};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)quiet;
  if (size < 3) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  switch (data[0] % 3) {
    case 0: {
      // A received chat line: its message type, its payload and its content.
      namespace Chat = Zov::Data::Local::ChattingMessage::Source;
      const auto type = static_cast<int16_t>(data[1] | (data[2] << 8));
      const auto [payload, content] = ChatFuzzSplit(rest);
      if (auto param = Chat::ParseChatParam(type, payload)) {
        const std::string shown = param->ParseMessage(content);
        (void)Widgets::ParseMarkup(shown, true);
      }
      (void)Chat::ChatParam::MakeChatParam(content);
      (void)Chat::ChatParam::MakeLocationListParam(content);
      break;
    }
    case 1: {
      const std::string text(rest);
      (void)Widgets::ParseMarkup(text, (data[1] & 1) != 0);
      const Widgets::MarkedText escaped = Widgets::ParseMarkup(Widgets::EscapeMarkup(text), true);
      if (escaped.plain != text) __builtin_trap();
      for (const auto& run : escaped.runs) {
        if (run.color || run.underline || !run.url.empty()) __builtin_trap();
      }
      break;
    }
    default: {
      // A message template, then its parameters as "key=value" lines.
      const auto [text, lines] = ChatFuzzSplit(rest);
      Zov::Utility::TextParser::Params params;
      size_t at = 0;
      while (at < lines.size() && params.size() < 16) {
        const size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string line = lines.substr(at, end - at);
        const size_t eq = line.find('=');
        if (eq != std::string::npos) params[line.substr(0, eq)] = line.substr(eq + 1);
        at = end + 1;
      }
      (void)Zov::Utility::TextParser::TextParser::ParseParam(text, (data[1] & 1) ? &params : nullptr, false);
      break;
    }
  }
  return 0;
}

/*
 * Builds and reads the parameters that travel beside a chat message. For sending, MakeChatParam
 * collects the coordinates, mentions and filtered words of a text into JSON. For receiving,
 * ParseChatParam picks the class for the message type and fills it from the JSON, and that
 * object's ParseMessage turns the message text into display markup. ParseMessage does not detect
 * coordinates or mentions anew: it searches the text for the ones listed in the parameters, so
 * their written form must match the text.
 */
#include "data/store/local/chat_param.h"

#include <algorithm>
#include <charconv>

#include "core/util/text/string_format.h"
#include "core/util/text/text_parser.h"
#include "core/x/x_json_parser.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/chat_state.h"
#include "data/store/local_manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/player_text.h"

namespace Zov::Data::Local::ChattingMessage::Source {

namespace {

// Inclusive upper bound for both halves of a pair: 1199:1199 is kept, 1200:0 is dropped.
constexpr int32_t kMaxCoordinate = 1199;
// Holds the '@' as well as the opening colour tag; whoever uses it must append the closing tag.
constexpr const char* kMentionColor = "[70A1FFFF]@";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Letters, digits and the underscore; any byte of a multi-byte character
// counts as part of a word.
bool IsWordChar(char c) {
  // char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and fail the
  // comparison with 0x80.
  const auto u = static_cast<unsigned char>(c);
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || u >= 0x80;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Continues behind the inserted text. A mention's replacement contains the searched "@name"
    // again, so searching from the old position would never end.
    pos += to.size();
  }
}

std::string UnderlineCoord(const std::string& coords) {
  return "[70A1FFFF][u][url=" + coords + "]" + coords + "[/url][/u][-]";
}

// Whole-word "d{1,4}:d{1,4}" at `start`; the end of the match, or npos.
size_t MatchPair(const std::string& text, size_t start, int32_t& x, int32_t& y) {
  // A start in the middle of a word or number is refused; otherwise "12345:6", too long as a
  // whole, would be found again as "2345:6".
  if (start > 0 && IsWordChar(text[start - 1])) return std::string::npos;
  // Each digit loop stops at five, one more than allowed, which is enough to see that a number is
  // too long.
  size_t i = start;
  while (i < text.size() && IsDigit(text[i]) && i - start < 5) ++i;
  const size_t firstLength = i - start;
  if (firstLength < 1 || firstLength > 4 || i >= text.size() || text[i] != ':') return std::string::npos;
  const size_t second = ++i;
  while (i < text.size() && IsDigit(text[i]) && i - second < 5) ++i;
  const size_t secondLength = i - second;
  if (secondLength < 1 || secondLength > 4) return std::string::npos;
  if (i < text.size() && IsWordChar(text[i])) return std::string::npos;
  // At most four ASCII digits each, so the conversions cannot fail and their results are not
  // checked. Without a match x and y stay untouched.
  std::from_chars(text.data() + start, text.data() + start + firstLength, x);
  std::from_chars(text.data() + second, text.data() + i, y);
  return i;
}

// Plain byte search, case-sensitive and not bound to word borders: a filter word inside a longer
// word counts too.
std::vector<std::string> FilterWordsIn(const std::string& text) {
  std::vector<std::string> found;
  for (const auto& word : Table::Manager::prohibit_word.ChatFilters()) {
    if (!word.empty() && text.find(word) != std::string::npos) found.push_back(word);
  }
  return found;
}

// Null when the JSON cannot be read as T. The object keeps its concrete type behind the IChatParam
// pointer, which the dynamic_casts in InstallChatHooks rely on.
template <class T>
std::shared_ptr<IChatParam> Read(const std::string& payload) {
  std::shared_ptr<T> made;
  if (!X::XJsonParser::ToObject(made, payload)) return nullptr;
  return made;
}

}  // namespace

// ---- ChatParam ----

std::optional<std::vector<Location>> ChatParam::MakeLocationListParam(const std::string& text) {
  std::vector<Location> pairs;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    int32_t x = 0, y = 0;
    const size_t end = MatchPair(text, i, x, y);
    if (end == std::string::npos) {
      ++i;
      continue;
    }
    if (x <= kMaxCoordinate && y <= kMaxCoordinate) pairs.push_back({x, y});
    // Resumes behind the whole match, also when it was out of range, so "1:2:3" yields only 1:2
    // and the 2 is not used again for 2:3.
    i = end;
  }
  // No pair gives nullopt, never an empty list; MakeLoicationParam relies on this when it takes
  // front().
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

std::optional<Location> ChatParam::MakeLoicationParam(const std::string& text) {
  auto pairs = MakeLocationListParam(text);
  if (!pairs) return std::nullopt;
  return pairs->front();
}

std::string ChatParam::MakeChatParam(const std::string& message) {
  ChatParam param;
  if (auto pairs = MakeLocationListParam(message)) param.locations = std::move(*pairs);
  // Without the mention store or a tag list hashTags stays empty, and the rest of the parameters
  // is still built.
  if (auto target = Local::Manager::GetTargetData<Target::TargetHashTag>()) {
    if (auto tags = target->ConfirmAndGetTagList(message)) {
      for (const auto& tag : *tags) {
        ChatHashTag entry;
        entry.username = tag.username;
        entry.account_id = tag.account_id;
        param.hashTags.push_back(std::move(entry));
      }
    }
  }
  param.filtered_list = FilterWordsIn(message);
  if (message.find("@string/") != std::string::npos) param.translate = false;
  return X::XJsonParser::ToJson(param);
}

bool ChatParam::IsTagedID(const std::string& accountId) const {
  return std::any_of(hashTags.begin(), hashTags.end(),
                     [&accountId](const ChatHashTag& tag) { return tag.account_id == accountId; });
}

// Adds the words found here to those already listed, skipping ones present; the result is true
// even when nothing was found.
bool ChatParam::Filtering(const std::string& text) {
  for (auto& word : FilterWordsIn(text)) {
    if (std::find(filtered_list.begin(), filtered_list.end(), word) == filtered_list.end()) {
      filtered_list.push_back(std::move(word));
    }
  }
  return true;
}

std::string ChatParam::ReplaceFilteredText(const std::string& text) const {
  std::vector<std::string> words = filtered_list;
  // Longest first: with "ab" before "abc", the text "abc" would become "**c" and "abc" would no
  // longer be found.
  std::stable_sort(words.begin(), words.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::string out = text;
  for (const auto& word : words) {
    // One '*' per character: a UTF-8 continuation byte (10xxxxxx) adds none.
    std::string mask;
    for (const char c : word) {
      const auto byte = static_cast<unsigned char>(c);
      // Spaces stay, so a masked phrase keeps its word breaks: "ab cd" becomes "** **".
      if (c == ' ') {
        mask.push_back(' ');
      } else if ((byte & 0xC0) != 0x80) {
        mask.push_back('*');
      }
    }
    ReplaceAll(out, word, mask);
  }
  return out;
}

std::string ChatParam::ParseMessage(const std::string& content) {
  using Utility::TextParser::ParseMode;
  using Utility::TextParser::TextParser;
  // Comes first because the steps after it insert markup of their own, which must not be treated
  // as the player's typing.
  std::string text = TextParser::ReadPlayerText(content);
  for (const auto& tag : hashTags) {
    if (tag.account_id == "all") {
      ReplaceAll(text, "@all", kMentionColor + Extension::ToLocalize(101383) + "[-]");
    } else {
      // The escaped name serves both for the search and for the replacement, so markup typed into
      // a name does not take effect.
      const std::string name = Widgets::EscapeMarkup(tag.username);
      ReplaceAll(text, "@" + name, kMentionColor + name + "[-]");
    }
  }
  for (const auto& pair : locations) {
    // The pairs come from received JSON and may be short; pair[1] would then read past the end.
    if (pair.size() < 2) continue;
    const std::string coords = std::to_string(pair[0]) + ":" + std::to_string(pair[1]);
    ReplaceAll(text, coords, UnderlineCoord(coords));
  }
  return ReplaceFilteredText(text);
}

// ---- ChatParamText ----

std::string ChatParamText::ParseMessage(const std::string& content) {
  return Utility::TextParser::TextParser::ParseParam(content, &text_params, false).Text;
}

// Runs the base class's step first, then puts the coloured achievement description with its step
// in front. Without a table row for achievement_key the text stands alone.
std::string ChatParamAchievement::ParseMessage(const std::string& content) {
  const std::string text = ChatParamText::ParseMessage(content);
  const auto* row = Zov::Table::Manager::mission_achievement.GetItem(achievement_key);
  if (!row) return text;
  const std::string prefix = Zov::Text::Format(Extension::ToLocalize(row->DESC1_), row->STEP);
  return "[FFA800]" + prefix + " [-]" + text;
}

// ---- By message type ----

std::shared_ptr<IChatParam> ParseChatParam(int16_t messageType, const std::string& payload) {
  using Type = Zov::Data::Target::DataChat::MessageType;
  if (payload.empty()) return nullptr;
  // Goes through uint16_t so that a negative value keeps its 16-bit pattern instead of being
  // sign-extended: -1 becomes 65535. InstallChatHooks narrows the type to int16_t, and this
  // restores it.
  switch (static_cast<Type>(static_cast<uint16_t>(messageType))) {
    case Type::All:
    case Type::Guild:
    case Type::Vip:
    case Type::PersonalChatting:
    case Type::ReceiveWaitMessage:
      return Read<ChatParam>(payload);
    case Type::EquipmentShare:
    case Type::GuildTimeLineEquipmentShare:
      return Read<ChatParamEquipmentShare>(payload);
    case Type::CaptainShare:
    case Type::GuildTimeLineCaptainShare:
      return Read<ChatParamShareCaptain>(payload);
    case Type::BattleReportShare:
    case Type::GuildBattleReportShare:
    case Type::GuildScoutReportShare:
      return Read<ChatParamShareReport>(payload);
    case Type::GuildAd:
      return Read<ChatParamGuildAD>(payload);
    case Type::GuildCreate:
      return Read<ChatParamGuildCreate>(payload);
    case Type::SectorAchievement:
      return Read<ChatParamAchievement>(payload);
    case Type::GuildResourceSupportRequest:
      return Read<ChatParamResourceSupportRequest>(payload);
    case Type::GuildAssembleAttack:
    case Type::GuildSuperAssembleAttack:
      return Read<ChatParamCreateAssemble>(payload);
    case Type::GuildDefenseSupportRequest:
      return Read<ChatParamDefenseSupportRequest>(payload);
    case Type::GuildShopItemRequest:
      return Read<ChatParamGuildStoreItemRequest>(payload);
    case Type::GuildShopItemRecharge:
      return Read<ChatParamGuildStoreItemRecharge>(payload);
    case Type::GuildVoteResult:
      return Read<ChatParamShareGuildVoteResult>(payload);
    case Type::GuildTimeLine:
      return Read<ChatParamGuildTimeLine>(payload);
    case Type::GuildTimeLineMissionRequest:
      return Read<ChatParamGuildMissionRequest>(payload);
    case Type::Megaphone:
      return Read<ChatParamMegaphone>(payload);
    case Type::SystemMegaphone:
      return Read<ChatParamGMMessage>(payload);
    case Type::PersonalChattingGuildVote:
      return Read<ChatParamPersonalChattingVote>(payload);
    default:  // GuildLevelup, System and any unknown type carry no parameters
      return nullptr;
  }
}

}  // namespace Zov::Data::Local::ChattingMessage::Source

// The record infos of chat_param.h.
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatHashTag)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParam)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamMegaphone)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamText)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGMMessage)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamShareCaptain)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamShareReport)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildTimeLine)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildMissionRequest)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamEquipmentShare)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamResourceSupportRequest)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamDefenseSupportRequest)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildStoreItemRequest)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildStoreItemRecharge)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamShareGuildVoteResult)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildAD)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamGuildCreate)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamCreateAssemble)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamPersonalChattingVote)
ZOV_RECORD_DEFINE(Zov::Data::Local::ChattingMessage::Source::ChatParamAchievement)

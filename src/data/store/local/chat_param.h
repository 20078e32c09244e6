#pragma once
// The parameter payload sent beside every chat message's content: who was
// mentioned, which map coordinates the text holds, which words are masked,
// whether it may be machine-translated, and for system-made messages the
// values of their template. `ChatParam::MakeChatParam` builds it for a line
// the player sends; `ParseChatParam` reads a received payload by message type.
//
// Player-written content is rendered safely: its "[" are escaped before any
// markup is added, template tags are expanded only of the "string" kind, and
// mentioned names are escaped the same way, so no player can write links,
// colours or other markup into someone else's chat.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace Zov::Data::Local::ChattingMessage::Source {

class IChatParam {
 public:
  virtual ~IChatParam() = default;
  virtual std::string ParseMessage(const std::string& content) = 0;
  virtual bool IsGMMessage() const = 0;
};

struct ChatHashTag : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ChatHashTag, Zov::X::XObject, "Zov.Data.Local.ChattingMessage.Source.ChatParam+HashTag")
  ZOV_FIELDS(
    (std::string, username)
    (std::string, account_id))
};

using Location = std::vector<int32_t>;  // [x, y]

struct ChatParam : Zov::X::XObject, IChatParam {
  ZOV_RECORD_DECLARE(ChatParam, Zov::X::XObject, "Zov.Data.Local.ChattingMessage.Source.ChatParam")
  ZOV_FIELDS(
    (std::vector<ChatHashTag>, hashTags)
    (std::vector<Location>, locations)
    (std::vector<std::string>, filtered_list)
    (int32_t, gm)
    (bool, translate, true))

  // The payload of a line the player sends, as JSON text.
  static std::string MakeChatParam(const std::string& message);
  // Every coordinate pair of the text (whole-word "x:y" of one to four
  // digits each, both at most 1199), in text order; none when there is none.
  static std::optional<std::vector<Location>> MakeLocationListParam(const std::string& text);
  static std::optional<Location> MakeLoicationParam(const std::string& text);

  std::string ParseMessage(const std::string& content) override;
  bool IsGMMessage() const override { return gm > 0; }
  bool IsTagedID(const std::string& accountId) const;
  // Adds the chat filter words the text contains; true.
  bool Filtering(const std::string& text);
  // Every filtered word, longest first, with each character but a space as "*".
  std::string ReplaceFilteredText(const std::string& text) const;
};

struct ChatParamMegaphone : ChatParam {
  ZOV_RECORD_DECLARE(ChatParamMegaphone, ChatParam, "Zov.Data.Local.ChattingMessage.Source.ChatParamMegaphone")
  ZOV_FIELDS(
    (std::string, prefab_name))
};

// System-made messages: a template whose values come with the payload.
struct ChatParamText : Zov::X::XObject, IChatParam {
  ZOV_RECORD_DECLARE(ChatParamText, Zov::X::XObject, "Zov.Data.Local.ChattingMessage.Source.ChatParamText")
  ZOV_FIELDS(
    (Zov::X::Dict<std::string>, text_params)
    (int32_t, gm))
  std::string ParseMessage(const std::string& content) override;
  bool IsGMMessage() const override { return gm > 0; }
};

#define ZOV_CHAT_PARAM_TEXT(Name, ...)                                                                    \
  struct Name : ChatParamText {                                                                           \
    ZOV_RECORD_DECLARE(Name, ChatParamText, "Zov.Data.Local.ChattingMessage.Source." #Name)               \
    __VA_OPT__(ZOV_FIELDS(__VA_ARGS__))                                                                   \
  };

ZOV_CHAT_PARAM_TEXT(ChatParamGMMessage, (std::string, short_cut) (int32_t, alarm))
ZOV_CHAT_PARAM_TEXT(ChatParamShareCaptain, (std::string, captain_id))
ZOV_CHAT_PARAM_TEXT(ChatParamShareReport, (std::string, report_id))
ZOV_CHAT_PARAM_TEXT(ChatParamGuildTimeLine)
ZOV_CHAT_PARAM_TEXT(ChatParamGuildMissionRequest, (std::string, guild_mission))
ZOV_CHAT_PARAM_TEXT(ChatParamEquipmentShare, (std::string, item_key) (int32_t, grade))
ZOV_CHAT_PARAM_TEXT(ChatParamResourceSupportRequest, (std::string, account_id))
ZOV_CHAT_PARAM_TEXT(ChatParamDefenseSupportRequest, (std::vector<int32_t>, target_location))
ZOV_CHAT_PARAM_TEXT(ChatParamGuildStoreItemRequest)
ZOV_CHAT_PARAM_TEXT(ChatParamGuildStoreItemRecharge)

ZOV_CHAT_PARAM_TEXT(ChatParamShareGuildVoteResult, (int32_t, vote_id))
ZOV_CHAT_PARAM_TEXT(ChatParamGuildAD, (int32_t, guild_id))
ZOV_CHAT_PARAM_TEXT(ChatParamGuildCreate, (int32_t, guild_id))
ZOV_CHAT_PARAM_TEXT(ChatParamCreateAssemble, (std::string, assemble_id))
ZOV_CHAT_PARAM_TEXT(ChatParamPersonalChattingVote, (std::string, vote_id) (int32_t, short_cut) (int64_t, end_time))
// A sector achievement: the text comes after the achievement's step title
// ("[FFA800]" + the mission_achievement row's DESC1 with its STEP + " [-]");
// without a row, the text alone.
struct ChatParamAchievement : ChatParamText {
  ZOV_RECORD_DECLARE(ChatParamAchievement, ChatParamText, "Zov.Data.Local.ChattingMessage.Source.ChatParamAchievement")
  ZOV_FIELDS(
    (int32_t, achievement_key))
  std::string ParseMessage(const std::string& content) override;
};

#undef ZOV_CHAT_PARAM_TEXT

// The parameter object of a received payload by message type; none for
// another type, an empty payload or one that does not read.
std::shared_ptr<IChatParam> ParseChatParam(int16_t messageType, const std::string& payload);

}  // namespace Zov::Data::Local::ChattingMessage::Source

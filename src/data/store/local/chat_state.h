#pragma once
// The chat screen's state that never goes to the server: the players picked
// for a mention in each chat group, the sending ban after a refusal, the text
// of a cancelled message offered for reuse and the unsent text of each group.
// Local targets of the device-local store, emptied by its reset.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/store/local_manager.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Local::ChattingMessage {

namespace Source {

struct SourceHashTag : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Source.SourceHashTag";
  SourceHashTag(std::string name = "", std::string id = "") : username(std::move(name)), account_id(std::move(id)) {}
  std::string username;
  std::string account_id;
};
struct SourceProhibitChatting : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Source.SourceProhibitChatting";
  explicit SourceProhibitChatting(int32_t reason = 0) : prohibit_reason(reason) {}
  int32_t prohibit_reason;
};
struct SourceReuseMessage : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Source.SourceReuseMessage";
  explicit SourceReuseMessage(std::string text = "") : message(std::move(text)) {}
  std::string message;
};
struct SourceStandByChatMessage : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Source.SourceStandByChatMessage";
  SourceStandByChatMessage(std::string type = "", std::string text = "")
      : chat_type(std::move(type)), message(std::move(text)) {}
  std::string chat_type;
  std::string message;
};

}  // namespace Source

namespace Target {

class TargetHashTag : public TargetOf<Source::SourceHashTag> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Target.TargetHashTag";
  // One pending mention per account in the current group.
  bool UpdateBy(const std::shared_ptr<Source::SourceHashTag>& source) override;
  // The name of the current group's last pending mention; none without one.
  std::optional<std::string> LastUserName() const;
  // The current group's pending mentions still written in `text` ("@" +
  // name), in pick order; the group's list is emptied. None when the group
  // has no pending mention.
  std::optional<std::vector<Source::SourceHashTag>> ConfirmAndGetTagList(const std::string& text);
  void Clear() {}
  std::map<std::string, std::vector<Source::SourceHashTag>> dic_tags;
};

class TargetProhibiChatting : public TargetOf<Source::SourceProhibitChatting> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Target.TargetProhibiChatting";
  // Reason 1 bans for "CHAT_WARNING_TOTAL_COOLTIME" seconds, any other for
  // one second, on the game clock; the ban toast shows at once.
  bool UpdateBy(const std::shared_ptr<Source::SourceProhibitChatting>& source) override;
  // True when sending is allowed; else the ban toast (101261 for reason 1,
  // 101262 for reason 2, none for others) and false.
  bool CheckChatSendEnable() const;
  Engine::DateTime prohibit_time = Engine::DateTime::MinValue();
  int32_t prohibit_reason = 0;
};

class TargetReuseMessage : public TargetOf<Source::SourceReuseMessage> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Target.TargetReuseMessage";
  bool UpdateBy(const std::shared_ptr<Source::SourceReuseMessage>& source) override;
  std::string message;
};

class TargetStandByChatMessage : public TargetOf<Source::SourceStandByChatMessage> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.ChattingMessage.Target.TargetStandByChatMessage";
  bool UpdateBy(const std::shared_ptr<Source::SourceStandByChatMessage>& source) override;
  // The group's unsent text, taken out; the empty text when there is none.
  std::string GetStandByMessage(const std::string& groupId);
  std::map<std::string, std::string> dic_standby_message;
};

}  // namespace Target

// The current chat group's id (empty when no group is known).
std::string CurrentChatGroup();

}  // namespace Zov::Data::Local::ChattingMessage

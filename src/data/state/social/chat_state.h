#pragma once
// The chat state: every chat message seen since the login, sorted into the
// four channels "all", "guild", "timeline" and "vip", with per-message flags
// (new, read, cancelled, translated, tagged), each channel's history cursor,
// and what lets the chat view swap the player's own pending messages for
// their server echo. Live messages come from the socket's chat notice, older
// ones page by page from the chat history call.
//
// The structured parameters of a message (`Zov.Data.Local.ChattingMessage.
// Source.IChatParam` and its classes) belong to the data store above this
// library: they are made and read through ChatSeams.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/target_data.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/mail_targets.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Local::ChattingMessage::Source {
class IChatParam;
}  // namespace Zov::Data::Local::ChattingMessage::Source

namespace Zov::Data::Target::DataChat {

using IChatParam = Zov::Data::Local::ChattingMessage::Source::IChatParam;

enum class MessageType : uint16_t {
  All = 0,
  EquipmentShare = 1,
  CaptainShare = 2,
  BattleReportShare = 3,
  GuildAd = 14,
  GuildCreate = 17,
  SectorAchievement = 18,
  Guild = 1000,
  GuildBattleReportShare = 1003,
  GuildScoutReportShare = 1004,
  GuildResourceSupportRequest = 1006,
  GuildAssembleAttack = 1007,
  GuildSuperAssembleAttack = 1008,
  GuildDefenseSupportRequest = 1009,
  GuildShopItemRequest = 1010,
  GuildShopItemRecharge = 1011,
  GuildVoteResult = 1012,
  GuildLevelup = 1013,
  GuildTimeLine = 2000,
  GuildTimeLineEquipmentShare = 2001,
  GuildTimeLineCaptainShare = 2002,
  GuildTimeLineMissionRequest = 2005,
  Vip = 3000,
  Megaphone = 4000,
  SystemMegaphone = 5000,
  System = 5001,
  PersonalChatting = 6000,
  PersonalChattingGuildVote = 6001,
  ReceiveWaitMessage = 9999,
};

// What the chat state asks of the layers above it. Installed by the data
// store and the call catalogue; unset entries give neutral answers (no
// parameter, nobody blocked, nothing sent). Reset with the other static state.
struct ChatSeams {
  // The parameter object of a message type for a payload text; null for an
  // empty payload, a type without a parameter class or a text that does not parse.
  std::function<std::shared_ptr<IChatParam>(MessageType type, const std::string& text)> ParseParam;
  // The parameter is a `ChatParam` (or derived) whose mentions include the account id.
  std::function<bool(const IChatParam& param, const std::string& accountId)> IsTagedID;
  // `ChatParamMegaphone.prefab_name`; empty for another class.
  std::function<std::string(const IChatParam& param)> MegaphonePrefabName;
  // `ChatParamGMMessage.alarm`; none for another class.
  std::function<std::optional<int32_t>(const IChatParam& param)> GMAlarm;
  // The parameter's `ParseMessage` of a content; none when it makes no text.
  std::function<std::optional<std::string>(const IChatParam& param, const std::string& content)> ParseMessage;
  // A top-notice toast (`ToastMessageTopNotice.Data` with its text and object
  // template name, given to the toast queue with the default category).
  std::function<void(const std::string& text, const std::string& templateName)> ShowTopNotice;
  // `Zov.Data.Manager.Commander.BlockAccountIdList` holds the account id.
  std::function<bool(const std::string& accountId)> IsBlocked;
  // The player's guild's `master_name` (empty without a guild record).
  std::function<std::string()> GuildMasterName;
  // The player as a sender of a placeholder message.
  struct Sender {
    std::string accountID;
    std::string guildShortName;
    int32_t guildPosition = 0;
    std::string profileImage;
    std::string senderName;
    int32_t VIP = 0;
  };
  std::function<Sender()> LocalSender;
  // `Zov.Net.Web.Protocol.GetPrevChattingMessage` (chat type, index) under the
  // Delayed lock; onComplete runs when the call completes, on success and failure.
  std::function<void(int32_t chatType, int64_t index, std::function<void()> onComplete)> GetPrevChattingMessage;
};
ChatSeams& Seams();

class Message {
 public:
  Message() = default;
  // A live message: new and unread.
  explicit Message(const Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY& notice);
  // A history message: neither new nor unread. `isNewFlag` is not read.
  Message(const Zov::Data::Source::Packet::ChattingMessage_S& record, bool isNewFlag);
  // A private message shown as a chat bubble: unread, new as `isNewFlag` says,
  // with the sender's fields (empty without a sender) and no guild position.
  Message(const Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information& message, bool isNewFlag);
  // The player's own outgoing text, shown until its echo arrives.
  static Message Placeholder(const std::string& message, const std::string& paramText);

  std::string id;
  bool isNew = false;
  bool isRead = false;
  bool isSendFail = false;
  MessageType messageType = MessageType::All;
  std::string content;
  std::string translated;
  Engine::DateTime time;
  std::string accountID;
  std::string guildShortName;
  int32_t guildPosition = 0;
  std::string profileImage;
  std::string senderName;
  std::string language;
  std::string nation;
  int32_t VIP = 0;
  bool isCancel = false;
  bool isShowTranslated = false;
  std::shared_ptr<IChatParam> param;
  // What a chat row shows of `content`, kept with the content and the
  // tables' load it was built from, for the row that shows the message
  // again as the list scrolls and for the bubble measured again.
  struct ShownText {
    bool built = false;
    uint64_t tableLoads = 0;
    std::string content;
    std::string text;
  };
  mutable ShownText shownText;

  bool isMine() const;
  bool isTagMe() const;
  bool isReport() const;
  bool isTranslated() const { return !translated.empty(); }
  bool isGuildLeader() const;
  bool isGuildChat() const;

  // Same id; a notice of the same object id.
  bool Equals(const Message& other) const { return id == other.id; }
  bool Equals(const Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY& notice) const { return id == notice.object_id; }

  static std::shared_ptr<IChatParam> ParseParam(MessageType type, const std::string& text);
};

using MessagePtr = std::shared_ptr<Message>;

// One channel: the ordered list of its messages (oldest first) and what the
// chat view takes since its last refresh.
class MessageGroup : public std::vector<MessagePtr> {
 public:
  MessageGroup(std::string id, std::string name, int32_t prevNameId, std::vector<MessageType> types);
  MessageGroup(std::string id, int32_t nameId, int32_t prevNameId, std::vector<MessageType> types);

  const std::string& Id() const { return _id; }
  const std::vector<MessageType>& messageTypes() const { return _messageTypes; }
  bool HasType(MessageType type) const;
  std::string name() const;
  std::string prevName() const;

  void AddNew(const MessagePtr& message);
  void AddPrev(const MessagePtr& message);
  void CancelMessage(const MessagePtr& message);
  bool Contains(const std::string& messageId) const;
  // The messages the history pages put in front since the last call; resets the count.
  std::vector<MessagePtr> GetPrevMessages();
  void SetPrevInfo(int64_t index) { _prev_index = index; }
  void ClearReceiveData() { _prev_index = 0; }
  void SetUnNew();
  void SetRead();
  void ResetPrevCount() { _prev_count = 0; }
  void ResetCancelCount() { _dic_canceled.clear(); }
  void ResetReceiveMineCount() { _receive_mine_list.clear(); }

  int32_t newCount() const;
  int32_t unReadCount() const;
  int32_t tagMeCount() const;
  MessagePtr lastMessage() const { return empty() ? nullptr : back(); }
  int32_t CancelCount() const { return static_cast<int32_t>(_dic_canceled.size()); }
  int32_t ReceiveMineCount() const { return static_cast<int32_t>(_receive_mine_list.size()); }
  int32_t PrevCount() const { return _prev_count; }
  int64_t PrevIndex() const { return _prev_index; }
  const std::map<int32_t, MessagePtr>& DicCanceled() const { return _dic_canceled; }
  const std::map<int32_t, MessagePtr>& ReceiveMineList() const { return _receive_mine_list; }

  // Both ids non-empty and equal.
  bool Equals(const MessageGroup& other) const { return Equals(other._id); }
  bool Equals(const std::string& id) const { return !_id.empty() && !id.empty() && _id == id; }

 private:
  std::string _id;
  std::optional<std::string> _name;
  int32_t _nameId = 0;
  int32_t _prevNameId = 0;
  std::vector<MessageType> _messageTypes;
  int32_t _prev_count = 0;
  int64_t _prev_index = 0;
  std::map<int32_t, MessagePtr> _dic_canceled;
  std::map<int32_t, MessagePtr> _receive_mine_list;
};

using MessageGroupPtr = std::shared_ptr<MessageGroup>;

class MessageNotify : public TargetOf<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY,
                                      Zov::Data::Source::Packet::ChattingMessages> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataChat.MessageNotify";

  MessageNotify();
  MessageNotify(const MessageNotify&) = delete;
  MessageNotify& operator=(const MessageNotify&) = delete;

  bool UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>& source) override;
  bool UpdateBy(const std::shared_ptr<Zov::Data::Source::Packet::ChattingMessages>& source) override;

  const std::vector<MessageGroupPtr>& messageGroups() const { return _messageGroups; }
  MessageGroupPtr GetMessageGroups(const std::string& id) const;
  MessageGroupPtr GetMessageGroups(int32_t position) const;
  // The channels of these ids, in the order of the ids; none for a missing or empty list.
  std::optional<std::vector<MessageGroupPtr>> GetMessagesGroups(const std::vector<std::string>* ids) const;
  MessageGroupPtr GetMessageGroupsByMessageType(MessageType type) const;

  void ClearMessageGroup(const std::string& id);
  void ClearAllMessageGroup();
  // Asks for the next history page of the channel open last.
  void GetPrevChatMessage();

  // The open channel; unset reads as the first ("all").
  MessageGroupPtr lastMessageGroup();
  void SetLastMessageGroup(MessageGroupPtr group) { _lastMessageGroup = std::move(group); }
  const MessageGroupPtr& lastReceiveGroup() const { return _lastReceiveGroup; }
  bool isWaitReceiveData() const { return *_isWaitReceiveData; }
  int32_t newCount() const;
  // The last message of the open channel; with "guild" open the later of the
  // last guild and timeline messages (a tie keeps the guild's).
  MessagePtr lastMessage();

 private:
  void ClearOne(const MessageGroupPtr& group);
  std::vector<MessageGroupPtr> _messageGroups;
  MessageGroupPtr _lastMessageGroup;
  MessageGroupPtr _lastReceiveGroup;
  // Shared with the request's completion, which may outlive this target.
  std::shared_ptr<bool> _isWaitReceiveData = std::make_shared<bool>(false);
};

}  // namespace Zov::Data::Target::DataChat

namespace Zov::Data::Target {

// The last chat notice and the device time of its arrival.
class ChatMessage : public TargetOf<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.ChatMessage";
  enum class CHAT_TYPE : int32_t { NORMAL = 1, GUILD = 2, SYSTEM = 3, MEGAPHONE = 4, SYSTEM_MEGAPHONE = 5 };

  bool UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>& source) override;

  std::string chat() const;
  std::string nick() const;
  CHAT_TYPE chat_type() const;
  // "---" when the notice's guild tag is empty.
  std::string guild_short_name() const;
  std::string profile_name() const;
  const Engine::DateTime& receivedTime() const { return _receivedTime; }

 private:
  std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY> _last;
  Engine::DateTime _receivedTime;
};

}  // namespace Zov::Data::Target

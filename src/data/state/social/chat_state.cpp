/*
 * Turns live chat notices and fetched history into messages, files them in groups by message type
 * and answers lookups and counts over those groups. Live messages go to the back of a group and
 * history to the front, while an id the group already holds can only bring a cancellation.
 * Parsing, top notices, block checks and history requests go through the replaceable functions in
 * Seams(), which are tested before each call, so an absent one drops its feature or falls back to
 * a default. ChatMessage at the end works apart from the groups and keeps just the latest notice.
 */
#include "data/state/social/chat_state.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/timer.h"
#include "data/records/record_context.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"
#include "platform/widgets/player_text.h"

namespace Zov::Data::Target::DataChat {

namespace P = Zov::Data::Source::Packet;
namespace S = Zov::Net::Socket::Protocol;

// Built on first use, so it can be reached during static initialisation whatever the order of the
// source files.
ChatSeams& Seams() {
  static Engine::ResettableStatic<ChatSeams> seams("Zov.Data.Target.DataChat.ChatSeams");
  return *seams;
}

namespace {

Engine::DateTime FromEpochSeconds(int64_t seconds) {
  try {
    return Vantel::Utility::Timer::ToEpochFromSeconds(seconds);
  } catch (const std::out_of_range&) {
    // A time outside the calendar reads as the epoch rather than losing the message.
    return Vantel::Utility::Timer::Epoch;
  }
}

// With no block check installed, nobody counts as blocked.
bool IsBlocked(const std::string& accountId) {
  const auto& blocked = Seams().IsBlocked;
  return blocked && blocked(accountId);
}

}  // namespace

// ---- Message ----

std::shared_ptr<IChatParam> Message::ParseParam(MessageType type, const std::string& text) {
  // Callers must expect null: it stands for a message without parameters as well as for a missing
  // parser.
  if (text.empty()) return nullptr;
  const auto& parse = Seams().ParseParam;
  return parse ? parse(type, text) : nullptr;
}

// A live notice starts new and unread. Its chat type is cast unchecked; a value that no group
// lists is simply not filed anywhere.
Message::Message(const S::CHAT_MESSAGE_NOTIFY& notice)
    : id(notice.object_id),
      isNew(true),
      isRead(false),
      messageType(static_cast<MessageType>(notice.chat_type)),
      content(notice.message),
      time(FromEpochSeconds(notice.timestamp)),
      accountID(notice.account_id),
      guildShortName(notice.guild_short_name),
      guildPosition(notice.guild_position),
      profileImage(notice.profile_image),
      senderName(notice.sender_name),
      language(notice.language),
      nation(notice.nation),
      VIP(notice.vip),
      isCancel(notice.deleted > 0) {
  param = ParseParam(messageType, notice.param);
}

// History starts as neither new nor unread, so loading older messages raises none of the group
// counts and never tags the player.
Message::Message(const P::ChattingMessage_S& record, bool /*isNewFlag*/)
    : id(record.object_id),
      isNew(false),
      isRead(true),
      messageType(static_cast<MessageType>(record.chat_type)),
      content(record.message),
      time(FromEpochSeconds(record.timestamp)),
      accountID(record.account_id),
      guildShortName(record.guild_short_name),
      guildPosition(record.guild_position),
      profileImage(record.profile_image),
      senderName(record.sender_name),
      language(record.language),
      nation(record.nation),
      VIP(record.vip),
      isCancel(record.deleted > 0) {
  param = ParseParam(messageType, record.param);
}

Message::Message(const Zov::Data::Target::DataMessenger::TargetMessengerMessage::Information& message,
                 bool isNewFlag)
    : id(message.Id),
      isNew(isNewFlag),
      isRead(false),
      messageType(static_cast<MessageType>(message.ChatType)),
      content(message.Message),
      time(message.SendTime) {
  // The parameter text travels with the sender, so a message without one keeps a null param as
  // well as default sender fields.
  if (const auto& sender = message.Sender) {
    accountID = sender->AccountId;
    guildShortName = sender->GuildShortName;
    profileImage = sender->ProfileImage;
    senderName = sender->NickName;
    VIP = sender->VIPGrade;
    param = ParseParam(messageType, sender->Param);
  }
}

// Builds the local message shown until the server's copy arrives. MessageGroup::AddNew finds it by
// its type and its exact content, so the content must equal what the server will send back.
Message Message::Placeholder(const std::string& message, const std::string& paramText) {
  Message m;
  m.isNew = true;
  m.isRead = false;
  m.messageType = MessageType::ReceiveWaitMessage;
  m.content = message;
  ChatSeams::Sender sender;
  if (const auto& local = Seams().LocalSender) sender = local();
  // The account id must be the player's own for isMine() to hold, hence the fallback to the record
  // context when the seam gives none.
  m.accountID = sender.accountID.empty() ? P::RecordContext::MyAccountId() : sender.accountID;
  // Outside a guild the guild fields stay at their defaults, even if the seam still supplies some.
  if (P::RecordContext::MyGuildId() > 0) {
    m.guildShortName = sender.guildShortName;
    m.guildPosition = sender.guildPosition;
  }
  m.profileImage = sender.profileImage;
  m.senderName = sender.senderName;
  m.time = Vantel::Utility::Timer::Now();
  m.VIP = sender.VIP;
  m.param = ParseParam(MessageType::ReceiveWaitMessage, paramText);
  return m;
}

bool Message::isMine() const { return accountID == P::RecordContext::MyAccountId(); }

// Holds only while the message is unread, so SetRead() also brings tagMeCount() to 0. The id "all"
// tags everybody.
bool Message::isTagMe() const {
  if (!param || isRead) return false;
  const auto& tagged = Seams().IsTagedID;
  if (!Engine::SeamInstalled("Seams().IsTagedID", tagged)) return false;
  return tagged(*param, "all") || tagged(*param, P::RecordContext::MyAccountId());
}

bool Message::isReport() const {
  return messageType == MessageType::BattleReportShare || messageType == MessageType::GuildBattleReportShare ||
         messageType == MessageType::GuildScoutReportShare;
}

// Compares the sender's name, not an account id, with the master of the local player's guild;
// without a guild the answer is no.
bool Message::isGuildLeader() const {
  if (P::RecordContext::MyGuildId() < 1) return false;
  const auto& master = Seams().GuildMasterName;
  return master && master() == senderName;
}

// Works on the numeric type: 1000 to 2999 inclusive, plus 6000 and 6001. So 2999 is guild chat,
// while 3000 and 6002 are not.
bool Message::isGuildChat() const {
  const auto value = static_cast<uint16_t>(messageType);
  return (value >= 1000 && value <= 2999) || value == 6000 || value == 6001;
}

// ---- MessageGroup ----

MessageGroup::MessageGroup(std::string id, std::string name, int32_t prevNameId, std::vector<MessageType> types)
    : _id(std::move(id)), _name(std::move(name)), _prevNameId(prevNameId), _messageTypes(std::move(types)) {}

MessageGroup::MessageGroup(std::string id, int32_t nameId, int32_t prevNameId, std::vector<MessageType> types)
    : _id(std::move(id)), _nameId(nameId), _prevNameId(prevNameId), _messageTypes(std::move(types)) {}

bool MessageGroup::HasType(MessageType type) const {
  return std::find(_messageTypes.begin(), _messageTypes.end(), type) != _messageTypes.end();
}

// A fixed name is returned as it is; a name id is looked up again at each call.
std::string MessageGroup::name() const { return _name ? *_name : Zov::Extension::ToLocalize(_nameId); }

// An id below 1 means there is no separate text: the timeline group has 0 here and shows its own
// name, 104578.
std::string MessageGroup::prevName() const {
  return _prevNameId >= 1 ? Zov::Extension::ToLocalize(_prevNameId) : name();
}

// The player's own message replaces the first waiting placeholder with the same content, then goes
// to the back like any other, so it may move down past messages that came in between. One
// placeholder goes per message: after sending "hi" twice, the first answer leaves the second
// placeholder waiting.
void MessageGroup::AddNew(const MessagePtr& message) {
  if (!message) return;
  if (message->isMine()) {
    for (size_t i = 0; i < size(); ++i) {
      const MessagePtr& held = (*this)[i];
      if (held && held->messageType == MessageType::ReceiveWaitMessage && held->content == message->content) {
        // Stored under the index the placeholder had before it is erased.
        _receive_mine_list[static_cast<int32_t>(i)] = message;
        // The erase invalidates held and shifts the later elements, so the loop must stop here.
        erase(begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
  }

  auto& seams = Seams();
  if (message->messageType == MessageType::Megaphone) {
    const std::string prefab =
        message->param && seams.MegaphonePrefabName ? seams.MegaphonePrefabName(*message->param) : std::string();
    // A player wrote this text, so its markup is escaped to be shown as typed.
    if (seams.ShowTopNotice) seams.ShowTopNotice(Widgets::EscapeMarkup(message->content), prefab);
  } else if (message->messageType == MessageType::SystemMegaphone && message->param && seams.GMAlarm) {
    const auto alarm = seams.GMAlarm(*message->param);
    // An alarm of 1, or none at all, leaves the message in the chat list only; from 2 up it also
    // appears as a top notice.
    if (alarm && *alarm >= 2) {
      std::optional<std::string> text;
      if (seams.ParseMessage) text = seams.ParseMessage(*message->param, message->content);
      std::string prefab;
      if (const auto* first = Zov::Table::Manager::item_megaphone.dicData.At(0)) prefab = first->PREFAB_NAME;
      // When no parser is installed or it returns nothing, the raw content is shown.
      if (seams.ShowTopNotice) seams.ShowTopNotice(text ? *text : message->content, prefab);
    }
  }
  push_back(message);
}

// Each call inserts at the very front, so records handed over as A, B, C end up as C, B, A. Unlike
// AddNew, this shows no top notice and looks for no placeholder. The counter tells
// GetPrevMessages() how many front entries have not been collected yet.
void MessageGroup::AddPrev(const MessagePtr& message) {
  if (!message) return;
  insert(begin(), message);
  ++_prev_count;
}

void MessageGroup::CancelMessage(const MessagePtr& message) {
  if (!message) return;
  for (size_t i = 0; i < size(); ++i) {
    const MessagePtr& held = (*this)[i];
    if (held && held->id == message->id) {
      // Changes the held object instead of removing it, so everyone sharing the pointer sees the
      // cancellation and the positions in the list stay the same.
      held->isCancel = message->isCancel;
      _dic_canceled[static_cast<int32_t>(i)] = held;
    }
  }
}

bool MessageGroup::Contains(const std::string& messageId) const {
  return std::any_of(begin(), end(), [&](const MessagePtr& m) { return m && m->id == messageId; });
}

// Hands out the history added since the last call and resets the counter: after 20 AddPrev calls
// the first call returns those 20 and a second returns none.
std::vector<MessagePtr> MessageGroup::GetPrevMessages() {
  // Removing messages from the list does not lower the counter, so it is capped at the current
  // size to keep the range valid.
  const size_t count = std::min(size(), static_cast<size_t>(std::max(_prev_count, 0)));
  std::vector<MessagePtr> prev(begin(), begin() + static_cast<std::ptrdiff_t>(count));
  _prev_count = 0;
  return prev;
}

// New and read are separate flags; clearing one leaves the other as it was.
void MessageGroup::SetUnNew() {
  for (const auto& m : *this) {
    if (m) m->isNew = false;
  }
}

void MessageGroup::SetRead() {
  for (const auto& m : *this) {
    if (m) m->isRead = true;
  }
}

int32_t MessageGroup::newCount() const {
  return static_cast<int32_t>(std::count_if(begin(), end(), [](const MessagePtr& m) { return m && m->isNew; }));
}

int32_t MessageGroup::unReadCount() const {
  return static_cast<int32_t>(std::count_if(begin(), end(), [](const MessagePtr& m) { return m && !m->isRead; }));
}

int32_t MessageGroup::tagMeCount() const {
  return static_cast<int32_t>(std::count_if(begin(), end(), [](const MessagePtr& m) { return m && m->isTagMe(); }));
}

// ---- MessageNotify ----

MessageNotify::MessageNotify() {
  using T = MessageType;
  // The order matters: GetMessageGroups(position) indexes it, GetPrevChatMessage() sends the index
  // with its request, and the first group is the default one. No type is listed twice, so a
  // message lands in at most one group, and ReceiveWaitMessage is in none, so placeholders are not
  // routed by type.
  _messageGroups.push_back(std::make_shared<MessageGroup>(
      "all", 102443, 101595,
      std::vector<T>{T::All, T::EquipmentShare, T::CaptainShare, T::BattleReportShare, T::System, T::Megaphone,
                     T::SystemMegaphone, T::GuildAd, T::GuildCreate, T::SectorAchievement}));
  _messageGroups.push_back(std::make_shared<MessageGroup>(
      "guild", 102444, 100366,
      std::vector<T>{T::Guild, T::GuildBattleReportShare, T::GuildScoutReportShare, T::GuildResourceSupportRequest,
                     T::GuildAssembleAttack, T::GuildSuperAssembleAttack, T::GuildDefenseSupportRequest,
                     T::GuildShopItemRequest, T::GuildShopItemRecharge, T::GuildVoteResult, T::GuildLevelup}));
  _messageGroups.push_back(std::make_shared<MessageGroup>(
      "timeline", 104578, 0,
      std::vector<T>{T::GuildTimeLine, T::GuildTimeLineEquipmentShare, T::GuildTimeLineCaptainShare,
                     T::GuildTimeLineMissionRequest}));
  _messageGroups.push_back(std::make_shared<MessageGroup>("vip", 103405, 102360, std::vector<T>{T::Vip}));
}

// False means no record or a blocked sender. A duplicate, or a type that no group lists, still
// returns true.
bool MessageNotify::UpdateBy(const std::shared_ptr<S::CHAT_MESSAGE_NOTIFY>& source) {
  if (!source) return false;
  if (IsBlocked(source->account_id)) return false;
  auto message = std::make_shared<Message>(*source);
  for (const auto& group : _messageGroups) {
    if (!group->HasType(message->messageType)) continue;
    _lastReceiveGroup = group;
    // The server may deliver an id again. A known id is never added twice, and changed text under
    // it is ignored; only its cancellation is taken over.
    if (!group->Contains(source->object_id)) {
      group->AddNew(message);
    } else if (message->isCancel) {
      group->CancelMessage(message);
    }
  }
  return true;
}

bool MessageNotify::UpdateBy(const std::shared_ptr<P::ChattingMessages>& source) {
  if (!source || source->message_list.empty()) return false;
  for (const auto& record : source->message_list) {
    // Skips just this record; the rest of the page is still filed.
    if (IsBlocked(record.account_id)) continue;
    auto message = std::make_shared<Message>(record, false);
    for (const auto& group : _messageGroups) {
      if (!group->HasType(message->messageType)) continue;
      _lastReceiveGroup = group;
      if (!group->Contains(message->id)) {
        group->AddPrev(message);
      } else if (message->isCancel) {
        group->CancelMessage(message);
      }
      group->SetPrevInfo(source->log_index);
    }
  }
  return true;
}

MessageGroupPtr MessageNotify::GetMessageGroups(const std::string& id) const {
  for (const auto& group : _messageGroups) {
    if (group->Equals(id)) return group;
  }
  return nullptr;
}

// Null outside the list; with the four groups built above, positions 0 to 3 are valid.
MessageGroupPtr MessageNotify::GetMessageGroups(int32_t position) const {
  if (position < 0 || static_cast<size_t>(position) >= _messageGroups.size()) return nullptr;
  return _messageGroups[static_cast<size_t>(position)];
}

// No ids at all gives nullopt, while ids that match no group give an empty vector. The result
// follows the order of the ids: "vip", "all" returns vip first although all is built first. An id
// named twice yields its group once, ranked by its first place.
std::optional<std::vector<MessageGroupPtr>> MessageNotify::GetMessagesGroups(const std::vector<std::string>* ids) const {
  if (ids == nullptr || ids->empty()) return std::nullopt;
  auto rank = [ids](const MessageGroupPtr& group) {
    auto found = std::find(ids->begin(), ids->end(), group->Id());
    return found - ids->begin();
  };
  std::vector<MessageGroupPtr> groups;
  for (const auto& group : _messageGroups) {
    if (std::find(ids->begin(), ids->end(), group->Id()) != ids->end()) groups.push_back(group);
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [&](const MessageGroupPtr& a, const MessageGroupPtr& b) { return rank(a) < rank(b); });
  return groups;
}

// Null for a type that no group lists, such as ReceiveWaitMessage.
MessageGroupPtr MessageNotify::GetMessageGroupsByMessageType(MessageType type) const {
  for (const auto& group : _messageGroups) {
    if (group->HasType(type)) return group;
  }
  return nullptr;
}

MessageGroupPtr MessageNotify::lastMessageGroup() {
  // front() relies on the constructor having filled the list; the clearing methods empty groups
  // but never remove them.
  if (!_lastMessageGroup) _lastMessageGroup = _messageGroups.front();
  return _lastMessageGroup;
}

// The group object stays in the list and only loses its contents. The current group falls back to
// the first one, while the last receiving group becomes none.
void MessageNotify::ClearOne(const MessageGroupPtr& group) {
  if (!group) return;
  group->ClearReceiveData();
  group->clear();
  if (_lastMessageGroup == group) _lastMessageGroup = _messageGroups.front();
  if (_lastReceiveGroup == group) _lastReceiveGroup = nullptr;
}

void MessageNotify::ClearMessageGroup(const std::string& id) {
  auto group = GetMessageGroups(id);
  if (!group) return;
  ClearOne(group);
  // lastMessage() treats guild and timeline as one conversation, so they are cleared together.
  // Clearing timeline alone leaves guild untouched.
  if (group->Id() == "guild") ClearOne(GetMessageGroups(std::string("timeline")));
}

void MessageNotify::ClearAllMessageGroup() {
  // Timeline is cleared twice, once along with guild, which has no further effect on an empty
  // group.
  for (const auto& group : _messageGroups) ClearMessageGroup(group->Id());
  _lastMessageGroup = nullptr;
  _lastReceiveGroup = nullptr;
}

void MessageNotify::GetPrevChatMessage() {
  // One request at a time: further calls are ignored until the reply callback resets the flag.
  if (*_isWaitReceiveData) return;
  auto group = lastMessageGroup();
  const auto position = std::find(_messageGroups.begin(), _messageGroups.end(), group) - _messageGroups.begin();
  const auto& send = Seams().GetPrevChattingMessage;
  // Checked before the flag is raised; otherwise a missing sender would leave it set with no reply
  // to lower it.
  if (!Engine::SeamInstalled("Seams().GetPrevChattingMessage", send)) return;
  // The callback shares ownership of the flag instead of capturing this, so a reply may arrive
  // after this object is gone. The flag is raised before sending, so a callback that runs at once
  // is not overwritten.
  std::shared_ptr<bool> waiting = _isWaitReceiveData;
  *waiting = true;
  send(static_cast<int32_t>(position), group->PrevIndex(), [waiting] { *waiting = false; });
}

int32_t MessageNotify::newCount() const {
  int32_t sum = 0;
  for (const auto& group : _messageGroups) sum += group->newCount();
  return sum;
}

// For the guild group the later of the last guild and last timeline message wins. The comparison
// is strict, so at equal times the guild message is returned; if one side is empty, the other is
// used.
MessagePtr MessageNotify::lastMessage() {
  auto group = lastMessageGroup();
  MessagePtr last = group->lastMessage();
  if (group->Id() != "guild") return last;
  auto timeline = GetMessageGroups(std::string("timeline"));
  MessagePtr latest = timeline ? timeline->lastMessage() : nullptr;
  if (!latest) return last;
  if (!last) return latest;
  return last->time < latest->time ? latest : last;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// A function added to ChatSeams needs its line here too, or the visitor never sees it.
void ListChatSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Seams();
  ZOV_SEAM_MEMBER(visitor, seams, ParseParam);
  ZOV_SEAM_MEMBER(visitor, seams, IsTagedID);
  ZOV_SEAM_MEMBER(visitor, seams, MegaphonePrefabName);
  ZOV_SEAM_MEMBER(visitor, seams, GMAlarm);
  ZOV_SEAM_MEMBER(visitor, seams, ParseMessage);
  ZOV_SEAM_MEMBER(visitor, seams, ShowTopNotice);
  ZOV_SEAM_MEMBER(visitor, seams, IsBlocked);
  ZOV_SEAM_MEMBER(visitor, seams, GuildMasterName);
  ZOV_SEAM_MEMBER(visitor, seams, LocalSender);
  ZOV_SEAM_MEMBER(visitor, seams, GetPrevChattingMessage);
}
const Engine::SeamGroup kChatSeamsGroup("Zov::Data::Target::DataChat::Seams()", &ListChatSeams, sizeof(ChatSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data::Target::DataChat

namespace Zov::Data::Target {

// A null source is accepted and clears the last notice, after which the accessors return their
// fallbacks. The stored time is that of arrival on the local clock, not the notice's own
// timestamp.
bool ChatMessage::UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>& source) {
  _last = source;
  _receivedTime = Engine::DateTime::Now();
  return true;
}

std::string ChatMessage::chat() const { return _last ? _last->message : std::string(); }
std::string ChatMessage::nick() const { return _last ? _last->sender_name : std::string(); }
ChatMessage::CHAT_TYPE ChatMessage::chat_type() const {
  return static_cast<CHAT_TYPE>(_last ? _last->chat_type : 0);
}
// The dashes stand both for no notice yet and for a sender without a guild name.
std::string ChatMessage::guild_short_name() const {
  return _last && !_last->guild_short_name.empty() ? _last->guild_short_name : std::string("---");
}
std::string ChatMessage::profile_name() const { return _last ? _last->profile_image : std::string(); }

}  // namespace Zov::Data::Target

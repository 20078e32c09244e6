#pragma once
// Client-state targets of messaging that the Mail and Messenger categories
// hold: the mail categories with their counters, the mail cache, the mail
// alarms, the private-message rooms and their messages. Each keeps what the
// store's callers read; the messaging features give them the rest.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/x/x_callback.h"
#include "data/records/mail_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace Zov::Table {
struct mail_normalTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

namespace DataMail {

class TargetMail;

namespace P = Zov::Data::Source::Packet;

// Where a mail category is listed.
enum class ViewLocationBitFlag : int32_t { None = 0, Default = 1, DrakZone = 2 };
constexpr ViewLocationBitFlag operator|(ViewLocationBitFlag a, ViewLocationBitFlag b) {
  return static_cast<ViewLocationBitFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ViewLocationBitFlag operator&(ViewLocationBitFlag a, ViewLocationBitFlag b) {
  return static_cast<ViewLocationBitFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// What a mail category holds.
enum class Classification : int32_t { Mail = 1, Report = 2, Messenger = 3, MailWar = 4 };

// The mail categories, one per mail_base row (ordered by SORT), and their
// counters. A badge names its category by the row's key; the unreceived
// counters by the server's category name.
class TargetCategory : public TargetOf<P::Badge, P::Badges, P::GetCategoryUnreceive> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMail.TargetCategory";
  class Information : public std::enable_shared_from_this<Information> {
   public:
    // Events as well as the pending callbacks: an operation sets its own,
    // replacing what was there; a page may add and remove more with += and -=.
    using Callback = XCallback<const std::shared_ptr<Information>&>;
    std::string MetaKey;  // the row's KEY as decimal text
    std::string IconName, Banner, ListBanner;
    int32_t Kind = 0;
    std::string KindName;
    std::string CategoryId;  // the server's category name
    std::string CategoryName;
    int32_t Order = 0;
    // From the mail category table; no flag: listed everywhere.
    DataMail::ViewLocationBitFlag ViewLocationBitFlag = DataMail::ViewLocationBitFlag::None;
    int32_t UnreadCount = 0;
    int32_t TotalCount = 0;
    int32_t UnreceiveNormalAttachedMailCount = 0;
    int32_t UnreceivePackageAttachedMailCount = 0;
    int32_t LockMailCount = 0;
    // The pending completion of the last delete, page load and read-all; each
    // operation replaces its own, and the end of a load runs and clears them.
    Callback OnRemoveProcessEnd, OnGetPageProcessEnd, OnReadAllProcessEnd;

    DataMail::Classification Classification() const;
    int32_t CacheCount() const;
    bool ExistMail() const;
    bool ExistUnreadMail() const { return UnreadCount > 0; }
    bool ExistUnreceiveNormalAttachedMail() const { return UnreceiveNormalAttachedMailCount > 0; }
    bool ExistUnreceivePackageAttachedMail() const { return UnreceivePackageAttachedMailCount > 0; }

    // Deletes the ids (all of the category with the flag), then loads it again
    // from the first page; the callback runs when that load ends.
    void Remove(bool selectAll, const std::vector<std::string>& ids, Callback callback);
    void Remove(bool selectAll, const std::string& id, Callback callback);
    // Reads every mail and takes every attachment; with the refresh flag the
    // viewed pages are loaded again and the callback runs when that ends.
    void ReadAll(bool refresh, Callback callback);
    void GetFristPage(Callback callback);
    // Loads again every page viewed so far, one after the other.
    void GetFristOrViewPage(Callback callback);
    void GetNextPage(Callback callback);
    // The page step; unforced, it only asks while mails are missing.
    void GetNextPage(bool force);
    Information& SetMaxViewCount(int32_t count);
    Information& SetOnRefesh(XCallback<> onRefresh);
    // The refresh event itself, for pages that add and remove their handler.
    XCallback<>& OnRefresh() { return _onRefresh; }
    Information& SetByBadge(const P::Badge& badge);
    Information& SetUnreceiveItem(const P::GetCategoryUnreceive& counts);

    int32_t NextPage() const { return _nextPage; }
    // The mails the counts read and whether a private-message room exists
    // (the Mail category links both).
    std::weak_ptr<TargetMail> MailList;
    std::function<bool()> ExistRoom;

   private:
    void OneEndProcess();
    void OnPageLoaded(bool force);
    int32_t _nextPage = 0;
    int32_t _targetPage = 0;
    int32_t _maxViewCount = 0;
    XCallback<> _onRefresh;
  };
  // Built from the mail_base table on first use, once per target.
  const std::vector<std::shared_ptr<Information>>& Informations();
  // What each category reads of the mails and rooms (the Mail category links them).
  std::weak_ptr<TargetMail> MailList;
  std::function<bool()> ExistRoom;

  bool UpdateBy(const std::shared_ptr<P::Badge>& source) override;
  bool UpdateBy(const std::shared_ptr<P::Badges>& source) override;
  bool UpdateBy(const std::shared_ptr<P::GetCategoryUnreceive>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _informations;
  bool _built = false;
};

// The mails fetched page by page, newest first.
class TargetMail : public TargetOf<P::SourceMailSetAndAdd, P::SourceMailRemove> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMail.TargetMail";
  class Mail {
   public:
    explicit Mail(std::string categoryId = {}) : CategoryId(std::move(categoryId)) {}
    // Bound from the mail's records: each fills what its own type carries.
    std::string Id;
    std::string Type;  // a mail_normal key
    int64_t SendTimeSeconds = 0;
    int64_t ExpiredTimeSeconds = 0;  // 0: never
    bool IsRead = false;
    std::string Title;
    int64_t ShareTimeSeconds = 0;
    bool IsReceived = false;  // the attachments were taken
    bool IsLock = false;
    std::string MainText;
    // Bound from the type's mail_normal row.
    std::string Icon, Banner;
    std::string ContentType;
    int32_t ShortcutType = 0, Shortcut = 0;
    int32_t IsExpiredTimeApply = 0;
    // Not bound.
    std::string CategoryId;  // of the record that first brought the mail
    bool IsShare = false;
    Engine::DateTime SendTime, ExpiredTime, ShareTime;
    std::shared_ptr<P::PacketBaseMail> Source;  // the last record
    // An event: every handler added with += is told the new selection.
    XCallback<bool> OnSelectChange;

    // The binding: a record fills the fields of its own type and its bases';
    // a row its display fields. Each ends with OnAfterUpdateValue.
    void Bind(const P::PacketBaseMail& record);
    void Bind(const Table::mail_normalTableItem& row);
    void OnAfterUpdateValue();

    bool Select() const { return _select; }
    void Select(bool value);
    const Zov::X::Dict<std::string>& MessageParams() const { return _messageParams; }
    const Zov::X::Dict<int32_t>& AttachedItems() const { return _attachedItems; }
    std::shared_ptr<P::ExtraData> ExtraData() const { return _extraData; }
    // ALARM_TYPE of the type's row ("War", "KillMonster" ...).
    const std::string& AlarmType() const { return _alarmType; }
    std::string ListItemTitle() const;
    std::string ListItemDescription() const;
    // The text ids the two come from (0: the mail's own title / no description).
    int32_t ListItemTitleKey() const { return _listItemTitleKey; }
    int32_t ListItemDescriptionKey() const { return _listItemDescriptionKey; }
    // The row's POPUP_TITLE text when not 0, else Title; the row's
    // POPUP_CONTENT text when not 0, else MainText; both with their
    // parameter tags filled from MessageParams (a player's own text is read
    // as player text instead, see IsWrittenByPlayer).
    std::string ContentsSubtitle() const;
    std::string ContentsMainText() const;
    // Whether the main text is the mail's own (a text a player or the server
    // wrote), not its type's table text.
    bool ContentsMainTextIsOwn() const { return _contentsMainTextKey == 0; }
    // Whether the mail's own texts were written by a player: the mails of a
    // guild's members (type category "guild"). Their own title and main text
    // are read as player text (only string tags expanded, the rest as typed,
    // to be escaped for the label); a system mail's own texts are the
    // server's, whose tags make links.
    bool IsWrittenByPlayer() const { return _category == "guild"; }
    bool ContentsMainTextIsPlayers() const { return ContentsMainTextIsOwn() && IsWrittenByPlayer(); }
    std::string Parse(const std::string& text) const;
    bool ExistAttachedItem() const { return !_attachedItems.empty(); }
    bool BuyedIsAttachedItem() const;
    // True while the mail's time has NOT run out (its expiry lies after now):
    // the name reads the other way round, but the availability and delete
    // rules below, and the pages, rely on this sense, so it is kept.
    bool IsExpired() const;
    bool IsAvailable() const;
    bool IsDeletable() const;
    bool IsViewAvailableTime() const;

   private:
    Zov::X::Dict<std::string> _messageParams;
    Zov::X::Dict<int32_t> _attachedItems;
    std::shared_ptr<P::ExtraData> _extraData;
    std::string _alarmType;
    std::string _category;  // the type row's CATEGORY
    // A text of the mail itself: a player's read as player text, else parsed.
    std::string ParseOwn(const std::string& text) const;
    int32_t _listItemTitleKey = 0, _listItemDescriptionKey = 0;
    int32_t _contentsSubtitleKey = 0, _contentsMainTextKey = 0;
    bool _select = false;
  };
  const std::vector<std::shared_ptr<Mail>>& Mails() const { return _mails; }
  bool IsSelectAll = false;
  bool IsSelectMode() const { return _selectMode; }
  void IsSelectMode(bool value);
  // An event: every handler added with += is told the new mode.
  XCallback<bool> OnSelectModeChange;

  // Mails added or updated by id, then ordered newest first (mails sent at
  // the same second keep their order).
  bool UpdateBy(const std::shared_ptr<P::SourceMailSetAndAdd>& source) override;
  // The listed mails; with IsRemoveAll every mail of the category but the listed ones.
  bool UpdateBy(const std::shared_ptr<P::SourceMailRemove>& source) override;
  // Without a change notification; each answers how many went.
  int32_t RemoveMailByCategoryId(const std::string& category_id);
  int32_t RemoveMailAll(const std::function<bool(const Mail&)>& match);

 private:
  std::vector<std::shared_ptr<Mail>> _mails;
  bool _selectMode = false;
};

class TargetMailAlarm : public TargetOf<P::SourceMailAlarmSet, P::SourceMailAlarmAdd> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMail.TargetMailAlarm";
  std::vector<P::DataMailAlarm> MailAlarms;
  bool UpdateBy(const std::shared_ptr<P::SourceMailAlarmSet>& source) override {
    MailAlarms = source->AlarmData;
    return true;
  }
  bool UpdateBy(const std::shared_ptr<P::SourceMailAlarmAdd>& source) override {
    MailAlarms.insert(MailAlarms.end(), source->AlarmData.begin(), source->AlarmData.end());
    return true;
  }
};

}  // namespace DataMail

namespace DataMessenger {

namespace P = Zov::Data::Source::Packet;

// The private-message rooms: "GUILD" for the guild room, else the partner's
// account id.
class TargetMessengerRoom
    : public TargetOf<P::SourceMessengerRoomSet, P::SourceMessengerRoomSetAndAdd, P::SourceMessengerRoomRemove,
                      P::SourceMessengerRoomLock> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMessenger.TargetMessengerRoom";
  class Information {
   public:
    std::string Id;
    bool IsLock = false;
    std::string LastMessageId;
    int32_t LastMessageChatType = 0;
    int64_t LastMessageSendTimeSeconds = 0;
    Engine::DateTime LastMessageSendTime;
    std::shared_ptr<P::DataMessengerUser> LastMessageSender;
    // The last message as its sender's chat parameter renders it.
    std::string LastMessage;
    int32_t UnreadCount = 0;
    std::shared_ptr<P::DataMessengerUser> TargetUser;

    // A room-list entry takes the server's unread count; a room made from
    // one arrived message (unread -1, no partner) counts that message as
    // unread on top of the known count. The partner and lock follow only a
    // record that names the partner.
    Information& Set(const P::DataMessengerRoom& room);
    Information& SetLock(bool isLock);
    // The last message's time in the device's time zone, as every page shows a moment.
    std::string LastMessageSendTimeText() const;
    bool IsRead() const { return UnreadCount < 1; }
    bool IsGuildRoom() const { return Id == "GUILD"; }
    // Text 101814 for the guild room, else "[tag]" (when the partner has one) and the nickname.
    std::string ListTitle() const;
    // The last message, cut after its first 30 characters (code points) with "...".
    std::string ListDescription() const;
  };
  const std::vector<std::shared_ptr<Information>>& Informations() const { return _rooms; }

  // The complete list: rooms it does not name go (their messages stay).
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSet>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSetAndAdd>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomLock>& source) override;
  // Rooms updated by id or appended; one without an id or a last message is skipped.
  void SetAndAddRoom(const std::vector<P::DataMessengerRoom>& rooms);

 private:
  std::vector<std::shared_ptr<Information>> _rooms;
};

class TargetMessengerMessage
    : public TargetOf<P::SourceMessengerRoomRemove, P::SourceMessengerMessageSetAndAdd,
                      P::SourceMessengerMessageRemove> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMessenger.TargetMessengerMessage";
  class Information {
   public:
    std::string Id;
    std::string RoomId;
    int32_t ChatType = 0;
    int64_t SendTimeSeconds = 0;
    Engine::DateTime SendTime;
    std::string Message;
    std::shared_ptr<P::DataMessengerUser> Sender;
    Information& Set(const P::DataMessengerMessage& message);
    // "yyyy/MM/dd HH:mm:ss" of the send time in the device's time zone.
    std::string SendTimeText() const;
  };
  // In arrival order.
  const std::vector<std::shared_ptr<Information>>& Informations() const { return _messages; }

  // The messages of the removed rooms go too.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) override;
  // Messages replaced by id or appended; one without an id, room or sender is skipped.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerMessageSetAndAdd>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerMessageRemove>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _messages;
};

}  // namespace DataMessenger

}  // namespace Zov::Data::Target

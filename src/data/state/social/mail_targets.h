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
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Target {

namespace DataMail {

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

// The mail categories and their counters. A badge names its category by id;
// a category not listed yet is added.
class TargetCategory : public TargetOf<P::Badge, P::Badges, P::GetCategoryUnreceive> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMail.TargetCategory";
  class Information {
   public:
    std::string CategoryId;
    // From the mail category table; no flag: listed everywhere.
    DataMail::ViewLocationBitFlag ViewLocationBitFlag = DataMail::ViewLocationBitFlag::None;
    int32_t UnreadCount = 0;
    int32_t TotalCount = 0;
    int32_t UnreceiveCount = 0;
    // KIND of the "mail_base" row of the category (0 without one).
    int32_t Kind = 0;
    DataMail::Classification Classification() const;
  };
  std::vector<std::shared_ptr<Information>> Informations;

  bool UpdateBy(const std::shared_ptr<P::Badge>& source) override;
  bool UpdateBy(const std::shared_ptr<P::Badges>& source) override;
  bool UpdateBy(const std::shared_ptr<P::GetCategoryUnreceive>& source) override;
  // The entry of that id, added when missing.
  Information& Entry(const std::string& categoryId);
};

// The mails fetched page by page.
class TargetMail : public TargetOf<P::SourceMailSetAndAdd, P::SourceMailRemove> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMail.TargetMail";
  class Mail {
   public:
    std::string Id;
    std::string CategoryId;
    int64_t SendTimeSeconds = 0;
    std::shared_ptr<P::PacketBaseMail> Source;

    // What the alarms read of the mail's record and of the "mail_normal" row
    // of its type; empty when the record does not carry it.
    const Zov::X::Dict<std::string>& MessageParams() const;
    std::string Title() const;
    std::string MainText() const;
    const Zov::X::Dict<int32_t>& AttachedItems() const;
    std::shared_ptr<P::ExtraData> ExtraData() const;
    // ALARM_TYPE of the type's row ("War", "KillMonster" ...).
    std::string AlarmType() const;
    // The row's POPUP_TITLE text when not 0, else Title; the row's
    // POPUP_CONTENT text when not 0, else MainText; both with their
    // parameter tags filled from MessageParams.
    std::string ContentsSubtitle() const;
    std::string ContentsMainText() const;
  };
  const std::vector<std::shared_ptr<Mail>>& Mails() const { return _mails; }

  // Mails of the record's category: replaced by id or appended.
  bool UpdateBy(const std::shared_ptr<P::SourceMailSetAndAdd>& source) override;
  // The listed mails, or every mail of the category.
  bool UpdateBy(const std::shared_ptr<P::SourceMailRemove>& source) override;
  // Without a change notification; each answers how many went.
  int32_t RemoveMailByCategoryId(const std::string& category_id);
  int32_t RemoveMailAll(const std::function<bool(const Mail&)>& match);

 private:
  std::vector<std::shared_ptr<Mail>> _mails;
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

class TargetMessengerRoom
    : public TargetOf<P::SourceMessengerRoomSet, P::SourceMessengerRoomSetAndAdd, P::SourceMessengerRoomRemove,
                      P::SourceMessengerRoomLock> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataMessenger.TargetMessengerRoom";
  class Information {
   public:
    std::string Id;
    int64_t LastMessageSendTimeSeconds = 0;
    bool IsLock = false;
    std::shared_ptr<P::DataMessengerRoom> Source;
  };
  const std::vector<std::shared_ptr<Information>>& Informations() const { return _rooms; }

  // The whole list.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSet>& source) override;
  // Rooms replaced by id or appended.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSetAndAdd>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomLock>& source) override;

 private:
  void Put(const P::DataMessengerRoom& room);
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
    Engine::DateTime SendTime;
    std::shared_ptr<P::DataMessengerMessage> Source;
  };
  const std::vector<std::shared_ptr<Information>>& Informations() const { return _messages; }

  // The messages of the removed rooms go too.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) override;
  // Messages replaced by id or appended.
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerMessageSetAndAdd>& source) override;
  bool UpdateBy(const std::shared_ptr<P::SourceMessengerMessageRemove>& source) override;

 private:
  std::vector<std::shared_ptr<Information>> _messages;
};

}  // namespace DataMessenger

}  // namespace Zov::Data::Target

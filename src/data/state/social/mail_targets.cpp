#include "data/state/social/mail_targets.h"

#include <algorithm>

#include "core/util/text/text_parser.h"
#include "data/records/record_context.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace {

template <class T, class F>
int32_t RemoveWhere(std::vector<std::shared_ptr<T>>& list, F match) {
  const size_t before = list.size();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& item) { return !item || match(*item); }),
             list.end());
  return static_cast<int32_t>(before - list.size());
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

namespace DataMail {

Classification TargetCategory::Information::Classification() const {
  if (Kind == 1 && CategoryId == "private_message") return Classification::Messenger;
  if (Kind == 1 && CategoryId == "battle") return Classification::MailWar;
  if (Kind == 2) return Classification::Report;
  return Classification::Mail;
}

TargetCategory::Information& TargetCategory::Entry(const std::string& categoryId) {
  for (const auto& info : Informations) {
    if (info && info->CategoryId == categoryId) return *info;
  }
  auto added = std::make_shared<Information>();
  added->CategoryId = categoryId;
  for (const auto& row : Table::Manager::mail_base.dicData) {
    if (row.value && row.value->CATEGORY == categoryId) {
      added->Kind = row.value->KIND;
      break;
    }
  }
  Informations.push_back(added);
  return *added;
}

namespace {

const Table::mail_normalTableItem* NormalRow(const TargetMail::Mail& mail) {
  return mail.Source ? Table::Manager::mail_normal.GetItem(mail.Source->message_type) : nullptr;
}

std::string Parse(const std::string& text, const Zov::X::Dict<std::string>& params) {
  if (text.empty()) return text;
  return Utility::TextParser::TextParser::ParseParam(text, params, false).Text;
}

}  // namespace

const Zov::X::Dict<std::string>& TargetMail::Mail::MessageParams() const {
  static const Zov::X::Dict<std::string> none;
  return Source ? Source->message_params : none;
}

std::string TargetMail::Mail::Title() const {
  const auto* header = dynamic_cast<const P::PacketMailHeader*>(Source.get());
  return header ? header->title : std::string();
}

std::string TargetMail::Mail::MainText() const {
  const auto* body = dynamic_cast<const P::PacketMailBody*>(Source.get());
  return body ? body->context : std::string();
}

const Zov::X::Dict<int32_t>& TargetMail::Mail::AttachedItems() const {
  static const Zov::X::Dict<int32_t> none;
  const auto* body = dynamic_cast<const P::PacketMailBody*>(Source.get());
  return body ? body->attachments : none;
}

std::shared_ptr<P::ExtraData> TargetMail::Mail::ExtraData() const {
  const auto* body = dynamic_cast<const P::PacketMailBody*>(Source.get());
  return body ? body->extra_data : nullptr;
}

std::string TargetMail::Mail::AlarmType() const {
  const auto* row = NormalRow(*this);
  return row ? row->ALARM_TYPE : std::string();
}

std::string TargetMail::Mail::ContentsSubtitle() const {
  const auto* row = NormalRow(*this);
  return Parse(row && row->POPUP_TITLE != 0 ? Extension::ToLocalize(row->POPUP_TITLE) : Title(), MessageParams());
}

std::string TargetMail::Mail::ContentsMainText() const {
  const auto* row = NormalRow(*this);
  return Parse(row && row->POPUP_CONTENT != 0 ? Extension::ToLocalize(row->POPUP_CONTENT) : MainText(),
               MessageParams());
}

bool TargetCategory::UpdateBy(const std::shared_ptr<P::Badge>& source) {
  Information& info = Entry(source->CategoryMetaKey);
  info.UnreadCount = source->UnreadCount;
  info.TotalCount = source->TotalCount;
  return true;
}

bool TargetCategory::UpdateBy(const std::shared_ptr<P::Badges>& source) {
  for (const P::Badge& badge : source->Data) {
    Information& info = Entry(badge.CategoryMetaKey);
    info.UnreadCount = badge.UnreadCount;
    info.TotalCount = badge.TotalCount;
  }
  return true;
}

bool TargetCategory::UpdateBy(const std::shared_ptr<P::GetCategoryUnreceive>& source) {
  Entry(source->CategoryId).UnreceiveCount =
      source->UnreceiveNormalAttachedMailCount + source->UnreceivePackageAttachedMailCount;
  return true;
}

bool TargetMail::UpdateBy(const std::shared_ptr<P::SourceMailSetAndAdd>& source) {
  for (const auto& packet : source->Data) {
    if (!packet) continue;
    auto mail = std::make_shared<Mail>();
    mail->Id = packet->message_id;
    mail->CategoryId = source->CategoryId;
    mail->SendTimeSeconds = packet->send_time;
    mail->Source = packet;
    auto held = std::find_if(_mails.begin(), _mails.end(),
                             [&](const std::shared_ptr<Mail>& m) { return m && m->Id == mail->Id; });
    if (held != _mails.end()) {
      *held = mail;
    } else {
      _mails.push_back(mail);
    }
  }
  return true;
}

bool TargetMail::UpdateBy(const std::shared_ptr<P::SourceMailRemove>& source) {
  if (source->IsRemoveAll) {
    RemoveMailByCategoryId(source->CategoryId);
  } else {
    RemoveMailAll([&](const Mail& mail) { return Contains(source->MailsId, mail.Id); });
  }
  return true;
}

int32_t TargetMail::RemoveMailByCategoryId(const std::string& category_id) {
  return RemoveWhere(_mails, [&](const Mail& mail) { return mail.CategoryId == category_id; });
}

int32_t TargetMail::RemoveMailAll(const std::function<bool(const Mail&)>& match) {
  if (!match) return 0;
  return RemoveWhere(_mails, match);
}

}  // namespace DataMail

namespace DataMessenger {

void TargetMessengerRoom::Put(const P::DataMessengerRoom& room) {
  auto info = std::make_shared<Information>();
  info->Id = room.Id;
  info->LastMessageSendTimeSeconds = room.LastMessage ? room.LastMessage->SendTime : 0;
  info->IsLock = room.IsLock;
  info->Source = std::make_shared<P::DataMessengerRoom>(room);
  for (auto& held : _rooms) {
    if (held && held->Id == room.Id) {
      held = info;
      return;
    }
  }
  _rooms.push_back(info);
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSet>& source) {
  _rooms.clear();
  for (const auto& room : source->Data) Put(room);
  return true;
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSetAndAdd>& source) {
  for (const auto& room : source->Data) Put(room);
  return true;
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) {
  RemoveWhere(_rooms, [&](const Information& room) { return Contains(source->RoomIds, room.Id); });
  return true;
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomLock>& source) {
  for (const auto& room : _rooms) {
    if (room && room->Id == source->RoomId) room->IsLock = source->IsLock;
  }
  return true;
}

bool TargetMessengerMessage::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) {
  RemoveWhere(_messages, [&](const Information& message) { return Contains(source->RoomIds, message.RoomId); });
  return true;
}

bool TargetMessengerMessage::UpdateBy(const std::shared_ptr<P::SourceMessengerMessageSetAndAdd>& source) {
  for (const auto& message : source->Data) {
    auto info = std::make_shared<Information>();
    info->Id = message.Id;
    info->RoomId = message.RoomId;
    info->SendTime = P::RecordContext::ToDate(message.SendTime);
    info->Source = std::make_shared<P::DataMessengerMessage>(message);
    auto held = std::find_if(_messages.begin(), _messages.end(),
                             [&](const std::shared_ptr<Information>& m) { return m && !m->Id.empty() && m->Id == info->Id; });
    if (held != _messages.end()) {
      *held = info;
    } else {
      _messages.push_back(info);
    }
  }
  return true;
}

bool TargetMessengerMessage::UpdateBy(const std::shared_ptr<P::SourceMessengerMessageRemove>& source) {
  RemoveWhere(_messages, [&](const Information& message) { return Contains(source->MessageIds, message.Id); });
  return true;
}

}  // namespace DataMessenger

}  // namespace Zov::Data::Target

/*
 * Keeps the client-side lists of mail categories, mails, messenger rooms and messenger messages in
 * step with incoming records. The UpdateBy overloads merge each record by id into shared objects,
 * so whoever holds a mail or room pointer sees it change in place. Categories also send requests:
 * paging, removing and reading all go out through seams, and the replies come back through weak
 * pointers, reload pages and finally release the pending callbacks. A category keeps no mails
 * itself; it counts those of its CategoryId in the shared mail list to decide whether more must be
 * fetched. Display text is built on request from table keys, server text and the mail's
 * parameters.
 */
#include "data/state/social/mail_targets.h"

#include <algorithm>

#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/date_text.h"
#include "core/util/text/text_parser.h"
#include "data/state/server_time.h"
#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "platform/engine/seam.h"
#include "data/records/record_context.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Target {

namespace {

// Null entries are removed together with the matching ones, so match is called on real objects
// only. The returned count includes those nulls.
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

namespace {

// Empty text skips the parser and comes back as it is.
std::string Parse(const std::string& text, const Zov::X::Dict<std::string>& params) {
  if (text.empty()) return text;
  return Utility::TextParser::TextParser::ParseParam(text, params, false).Text;
}

// Id 0 means the table row names no text, so it gives an empty string instead of a lookup.
std::string Localized(int32_t id) { return id == 0 ? std::string() : Extension::ToLocalize(id); }

}  // namespace

// --- categories ----------------------------------------------------------------

Classification TargetCategory::Information::Classification() const {
  // The two named categories count only under Kind 1. Kind 2 is a report whatever its CategoryId,
  // and everything else falls back to plain mail.
  if (Kind == 1 && CategoryId == "private_message") return Classification::Messenger;
  if (Kind == 1 && CategoryId == "battle") return Classification::MailWar;
  if (Kind == 2) return Classification::Report;
  return Classification::Mail;
}

// The mail list is held weakly, so a category does not keep it alive, and a list that is gone
// counts as 0. The number covers mails loaded so far, while TotalCount is the figure from the
// badge.
int32_t TargetCategory::Information::CacheCount() const {
  const auto mails = MailList.lock();
  if (!mails) return 0;
  int32_t count = 0;
  for (const auto& mail : mails->Mails()) count += mail && mail->CategoryId == CategoryId ? 1 : 0;
  return count;
}

// The messenger category is judged by its rooms, not by TotalCount, because its content does not
// come through the mailbox. Without an ExistRoom callback it reports nothing.
bool TargetCategory::Information::ExistMail() const {
  if (Classification() != Classification::Messenger) return TotalCount > 0;
  return ExistRoom && ExistRoom();
}

TargetCategory::Information& TargetCategory::Information::SetMaxViewCount(int32_t count) {
  _maxViewCount = count;
  return *this;
}

TargetCategory::Information& TargetCategory::Information::SetOnRefesh(XCallback<> onRefresh) {
  _onRefresh = std::move(onRefresh);
  return *this;
}

TargetCategory::Information& TargetCategory::Information::SetByBadge(const P::Badge& badge) {
  UnreadCount = badge.UnreadCount;
  TotalCount = badge.TotalCount;
  return *this;
}

TargetCategory::Information& TargetCategory::Information::SetUnreceiveItem(const P::GetCategoryUnreceive& counts) {
  UnreceiveNormalAttachedMailCount = counts.UnreceiveNormalAttachedMailCount;
  UnreceivePackageAttachedMailCount = counts.UnreceivePackageAttachedMailCount;
  LockMailCount = counts.LockMailCount;
  return *this;
}

// Ends whichever operation is running by releasing all three pending callbacks, not just the one
// that started it. The object must be owned by a shared_ptr, since shared_from_this throws
// otherwise; the local pointer also keeps it alive while callbacks run.
void TargetCategory::Information::OneEndProcess() {
  const auto self = shared_from_this();
  // Each is taken out before its call, so a callback that starts another
  // operation keeps the new pending one.
  for (Callback* pending : {&OnGetPageProcessEnd, &OnRemoveProcessEnd, &OnReadAllProcessEnd}) {
    // A moved-from std::function has an unspecified state, so the slot is also set to null
    // explicitly.
    Callback callback = std::move(*pending);
    *pending = nullptr;
    if (callback) callback(self);
  }
}

// Requests one page. Without force, a category that already holds its total, say 40 cached of 40,
// sends nothing: it ends the pending operations and fires _onRefresh, which no other path here
// calls. With force the request goes out whatever the counts say.
void TargetCategory::Information::GetNextPage(bool force) {
  if (!force && CacheCount() >= TotalCount) {
    OneEndProcess();
    if (_onRefresh) _onRefresh();
    return;
  }
  const DataMail::Classification kind = Classification();
  if (kind == Classification::Messenger) {
    // Private messages are not paged through the mailbox.
    OneEndProcess();
    return;
  }
  // The counter moves on before the request, so it already names the following page when
  // OnPageLoaded compares it, and a second call made before the reply asks for a different page.
  const int32_t page = _nextPage++;
  // The reply may arrive after the category is destroyed. The weak pointer turns that case into a
  // no-op and keeps the pending request from prolonging the object's life.
  const std::weak_ptr<Information> weak = weak_from_this();
  ZOV_CALL_SEAM(StateSeamsOf().MailGetList, CategoryId, page, kind == Classification::Report,
                std::function<void()>([weak, force] {
                  if (const auto self = weak.lock()) self->OnPageLoaded(force);
                }));
}

// Decides after each reply whether to fetch again or finish. With a view count of 30, a total of
// 100 and pages of 20, the first reply leaves 20 cached and asks for another page; the second
// leaves 40 and ends. The limit is tested between pages, so the cache can overshoot it.
void TargetCategory::Information::OnPageLoaded(bool force) {
  const int32_t cached = CacheCount();
  // A fresh load fills the list up to the view count; comparing with the page
  // counter stops it when pages come back empty.
  if (_targetPage == 0 && cached < _maxViewCount && cached < TotalCount && cached > _nextPage) {
    GetNextPage(force);
  } else if (_nextPage > _targetPage) {
    OneEndProcess();
  } else {
    GetNextPage(force);
  }
}

// Starts over at page 0 with no page to reach, which selects the filling up to the view count in
// OnPageLoaded. Cached mails are not dropped here; arriving ones merge by id.
void TargetCategory::Information::GetFristPage(Callback callback) {
  OnGetPageProcessEnd = std::move(callback);
  _nextPage = 0;
  _targetPage = 0;
  GetNextPage(true);
}

// Reloads from page 0 through the last page already requested. After three pages _nextPage is 3,
// so the target becomes 2; the replies leave the counter at 1, 2 and 3, and only 3 exceeds the
// target and ends the run. With nothing loaded yet it behaves like GetFristPage.
void TargetCategory::Information::GetFristOrViewPage(Callback callback) {
  OnGetPageProcessEnd = std::move(callback);
  // The target must be taken from _nextPage before the next line resets it.
  _targetPage = _nextPage > 0 ? _nextPage - 1 : 0;
  _nextPage = 0;
  GetNextPage(true);
}

// Carries on from the current counter and leaves _targetPage as the last reload set it.
void TargetCategory::Information::GetNextPage(Callback callback) {
  OnGetPageProcessEnd = std::move(callback);
  GetNextPage(true);
}

void TargetCategory::Information::Remove(bool selectAll, const std::string& id, Callback callback) {
  Remove(selectAll, std::vector<std::string>{id}, std::move(callback));
}

// Asks for the removal first and touches the cache only once the reply is in. The callback is not
// called by that reply directly; it waits until the reload that follows reaches OneEndProcess.
void TargetCategory::Information::Remove(bool selectAll, const std::vector<std::string>& ids, Callback callback) {
  OnRemoveProcessEnd = std::move(callback);
  const std::weak_ptr<Information> weak = weak_from_this();
  ZOV_CALL_SEAM(StateSeamsOf().MailRemove, MetaKey, selectAll, ids, std::function<void()>([weak] {
                  const auto self = weak.lock();
                  if (!self) return;
                  // The whole category is dropped, not just the given ids, so that CacheCount in
                  // the coming reload counts freshly loaded mails only.
                  if (const auto mails = self->MailList.lock()) mails->RemoveMailByCategoryId(self->CategoryId);
                  // A page callback still waiting belongs to a load this reset replaces. Left in
                  // place, it would fire when the reload ends.
                  self->OnGetPageProcessEnd = nullptr;
                  self->_nextPage = 0;
                  self->_targetPage = 0;
                  self->GetNextPage(true);
                }));
}

// With refresh, the reply empties the category's cache and reloads as many pages as had been
// requested, so the view keeps its depth; the callback then runs when that reload ends.
void TargetCategory::Information::ReadAll(bool refresh, Callback callback) {
  OnReadAllProcessEnd = std::move(callback);
  const std::weak_ptr<Information> weak = weak_from_this();
  ZOV_CALL_SEAM(StateSeamsOf().MailReadAllAndReceiveItem, CategoryId, std::function<void()>([weak, refresh] {
                  const auto self = weak.lock();
                  if (!self || !refresh) return;
                  if (const auto mails = self->MailList.lock()) mails->RemoveMailByCategoryId(self->CategoryId);
                  // Passing null also clears any page callback that was waiting, leaving the
                  // read-all callback for the end of the reload.
                  self->GetFristOrViewPage(nullptr);
                }));
}

// Built from the mail_base table on the first call and returned unchanged afterwards. The table
// must be loaded, and MailList and ExistRoom set, before that call, because each category takes
// its own copy of both while being built.
const std::vector<std::shared_ptr<TargetCategory::Information>>& TargetCategory::Informations() {
  if (_built) return _informations;
  _built = true;
  for (const auto& entry : Table::Manager::mail_base.dicData) {
    const Table::mail_baseTableItem* row = entry.value;
    if (!row) continue;
    auto info = std::make_shared<Information>();
    info->MetaKey = std::to_string(row->KEY);
    info->IconName = row->ICON;
    info->Banner = row->BANNER;
    info->ListBanner = row->LIST_BANNER;
    info->Kind = row->KIND;
    info->KindName = Localized(row->KIND_STRING);
    info->CategoryId = row->CATEGORY;
    info->CategoryName = Localized(row->CATEGORY_STRING);
    info->Order = row->SORT;
    info->ViewLocationBitFlag = static_cast<DataMail::ViewLocationBitFlag>(row->VIEW_BIT);
    info->MailList = MailList;
    info->ExistRoom = ExistRoom;
    _informations.push_back(std::move(info));
  }
  // The stable sort leaves categories with equal SORT in table order.
  std::stable_sort(_informations.begin(), _informations.end(),
                   [](const auto& a, const auto& b) { return a->Order < b->Order; });
  return _informations;
}

// Badges are matched by MetaKey, the table key written as text, not by CategoryId. A badge for an
// unlisted category changes nothing.
bool TargetCategory::UpdateBy(const std::shared_ptr<P::Badge>& source) {
  for (const auto& info : Informations()) {
    if (info->MetaKey == source->CategoryMetaKey) {
      info->SetByBadge(*source);
      break;
    }
  }
  return true;
}

bool TargetCategory::UpdateBy(const std::shared_ptr<P::Badges>& source) {
  for (const P::Badge& badge : source->Data) UpdateBy(std::make_shared<P::Badge>(badge));
  return true;
}

// Unlike badges, these counts are matched by CategoryId, and an unlisted one is logged. The result
// is true either way.
bool TargetCategory::UpdateBy(const std::shared_ptr<P::GetCategoryUnreceive>& source) {
  for (const auto& info : Informations()) {
    if (info->CategoryId == source->CategoryId) {
      info->SetUnreceiveItem(*source);
      return true;
    }
  }
  Debug::LogErrorFormat("mail category {0} is not listed", source->CategoryId);
  return true;
}

// --- mails ----------------------------------------------------------------------

namespace {
// A record member without a value (no text, no entries) keeps what an earlier
// record of the same mail brought: a list page's header must not wipe the
// parameters or text a read mail filled in.
template <class T>
void TakeUnlessEmpty(T& field, const T& value) {
  if (!value.empty()) field = value;
}
}  // namespace

// Merges a record into a mail that may already be filled. The base part applies to any record,
// while the header and body parts apply only if the record's dynamic type has them. Times and
// flags are always overwritten, since 0 and false are real values there; text, parameters and
// items keep their old content when the new one is empty.
void TargetMail::Mail::Bind(const P::PacketBaseMail& record) {
  TakeUnlessEmpty(Id, record.message_id);
  TakeUnlessEmpty(Type, record.message_type);
  SendTimeSeconds = record.send_time;
  ExpiredTimeSeconds = record.expired_time;
  IsRead = record.is_read;
  TakeUnlessEmpty(_messageParams, record.message_params);
  if (const auto* header = dynamic_cast<const P::PacketMailHeader*>(&record)) {
    TakeUnlessEmpty(Title, header->title);
    ShareTimeSeconds = header->share_time;
    IsReceived = header->is_recv;
    IsLock = header->is_lock;
  }
  if (const auto* body = dynamic_cast<const P::PacketMailBody*>(&record)) {
    TakeUnlessEmpty(MainText, body->context);
    TakeUnlessEmpty(_attachedItems, body->attachments);
    // A body without report blocks keeps the ones a fuller record brought.
    if (body->extra_data) _extraData = body->extra_data;
  }
  // Must come after Type and the times are set: the row lookup and the converted times depend on
  // them.
  OnAfterUpdateValue();
}

// Besides the fields OnAfterUpdateValue also fills, this sets the shortcut and IsExpiredTimeApply,
// which nothing else here takes from the row. UpdateBy therefore calls it after binding the
// packet.
void TargetMail::Mail::Bind(const Table::mail_normalTableItem& row) {
  Icon = row.ICON;
  Banner = row.BANNER;
  _listItemTitleKey = row.LIST_TITLE;
  _listItemDescriptionKey = row.LIST_DESC;
  _contentsSubtitleKey = row.POPUP_TITLE;
  _contentsMainTextKey = row.POPUP_CONTENT;
  ContentType = row.OPEN_TYPE;
  _alarmType = row.ALARM_TYPE;
  _category = row.CATEGORY;
  ShortcutType = row.SHORT_CUT_TYPE;
  Shortcut = row.SHORT_CUT;
  IsExpiredTimeApply = row.BLOCK_RECEIPT;
  OnAfterUpdateValue();
}

// Recomputes what derives from the raw seconds and from Type. The times are converted before the
// row lookup, so a mail of an unknown type still has usable times and keeps whatever row values it
// had.
void TargetMail::Mail::OnAfterUpdateValue() {
  SendTime = Vantel::Utility::Timer::ToEpochFromSeconds(SendTimeSeconds);
  ExpiredTime = Vantel::Utility::Timer::ToEpochFromSeconds(ExpiredTimeSeconds);
  ShareTime = Vantel::Utility::Timer::ToEpochFromSeconds(ShareTimeSeconds);
  const Table::mail_normalTableItem* row = Table::Manager::mail_normal.GetItem(Type);
  if (!row) {
    Debug::LogErrorFormat("mail_normal has no type {0}", Type);
    return;
  }
  Icon = row->ICON;
  Banner = row->BANNER;
  _listItemTitleKey = row->LIST_TITLE;
  _listItemDescriptionKey = row->LIST_DESC;
  _contentsSubtitleKey = row->POPUP_TITLE;
  _contentsMainTextKey = row->POPUP_CONTENT;
  ContentType = row->OPEN_TYPE;
  _alarmType = row->ALARM_TYPE;
  _category = row->CATEGORY;
}

// Listeners hear changes only; setting the current value again is silent.
void TargetMail::Mail::Select(bool value) {
  if (_select == value) return;
  _select = value;
  OnSelectChange.Invoke(value);
}

std::string TargetMail::Mail::Parse(const std::string& text) const { return DataMail::Parse(text, _messageParams); }

// Text written by a player is parsed without the mail's parameters and in PlayerText mode, so it
// is not treated like server text.
std::string TargetMail::Mail::ParseOwn(const std::string& text) const {
  if (!IsWrittenByPlayer()) return Parse(text);
  return Utility::TextParser::TextParser::ParseParam(text, nullptr, false, Utility::TextParser::ParseMode::PlayerText).Text;
}

// A title key from the table wins over the title sent with the mail; key 0 means the sent title is
// shown. ContentsSubtitle and ContentsMainText choose in the same way.
std::string TargetMail::Mail::ListItemTitle() const {
  return _listItemTitleKey != 0 ? Parse(Extension::ToLocalize(_listItemTitleKey)) : ParseOwn(Title);
}

std::string TargetMail::Mail::ListItemDescription() const { return Parse(Localized(_listItemDescriptionKey)); }

std::string TargetMail::Mail::ContentsSubtitle() const {
  return _contentsSubtitleKey != 0 ? Parse(Extension::ToLocalize(_contentsSubtitleKey)) : ParseOwn(Title);
}

std::string TargetMail::Mail::ContentsMainText() const {
  return _contentsMainTextKey != 0 ? Parse(Extension::ToLocalize(_contentsMainTextKey)) : ParseOwn(MainText);
}

// A mail that has brought no report blocks has no _extraData and gives false.
bool TargetMail::Mail::BuyedIsAttachedItem() const { return _extraData && _extraData->withdraw_popup == 1; }

// True while ExpiredTime is still ahead of the clock, and false once it has passed. The three
// checks below rely on this sense, so turning it round would invert them all.
bool TargetMail::Mail::IsExpired() const { return ExpiredTime > Vantel::Utility::Timer::Now(); }

// An expiry of 0 seconds means no deadline, so the mail stays available. The raw seconds are
// tested because they hold the 0 exactly as sent.
bool TargetMail::Mail::IsAvailable() const { return ExpiredTimeSeconds != 0 ? IsExpired() : true; }

// A lock overrides everything. A received mail can then be deleted at once, while an unreceived
// one must have a deadline that has passed; with no deadline it stays undeletable until it is
// received.
bool TargetMail::Mail::IsDeletable() const {
  if (IsLock) return false;
  if (IsReceived) return true;
  return ExpiredTimeSeconds != 0 ? !IsExpired() : false;
}

bool TargetMail::Mail::IsViewAvailableTime() const {
  // The remaining time is shown only for a deadline still ahead, and only if the table row's
  // BLOCK_RECEIPT is 1.
  return ExpiredTimeSeconds != 0 && IsExpired() && IsExpiredTimeApply == 1;
}

void TargetMail::IsSelectMode(bool value) {
  if (_selectMode == value) return;
  _selectMode = value;
  OnSelectModeChange.Invoke(value);
}

// Adds or updates mails by id. A bad packet is skipped on its own and the rest of the batch still
// goes in, so the result is true even if nothing was taken.
bool TargetMail::UpdateBy(const std::shared_ptr<P::SourceMailSetAndAdd>& source) {
  for (const auto& packet : source->Data) {
    if (!packet) continue;
    if (packet->message_id.empty() || packet->message_type.empty()) {
      Debug::LogErrorFormat("mail without id or type: id {0} type {1}", packet->message_id, packet->message_type);
      continue;
    }
    if (Table::Manager::mail_normal.dicData.Count() == 0) {
      Debug::LogError("mail_normal is not loaded: check the table file");
      continue;
    }
    // A mail whose times are beyond the calendar is left out; the page's
    // other mails still arrive.
    const auto* header = dynamic_cast<const P::PacketMailHeader*>(packet.get());
    // A record without a header has no share time; 0 stands in for it in the check.
    if (!AreServerTimes("mail " + packet->message_id, {{"send_time", packet->send_time},
                                                       {"expired_time", packet->expired_time},
                                                       {"share_time", header ? header->share_time : 0}})) {
      continue;
    }
    auto held = std::find_if(_mails.begin(), _mails.end(),
                             [&](const std::shared_ptr<Mail>& m) { return m && m->Id == packet->message_id; });
    std::shared_ptr<Mail> mail;
    if (held != _mails.end()) {
      mail = *held;
    } else {
      // The category is handed over only when a mail is created. A held mail that arrives under
      // another category stays in its first one.
      mail = std::make_shared<Mail>(source->CategoryId);
      _mails.push_back(mail);
    }
    mail->Source = packet;
    mail->Bind(*packet);
    if (const Table::mail_normalTableItem* row = Table::Manager::mail_normal.GetItem(mail->Type)) mail->Bind(*row);
    // An arriving mail follows the list's select-all state. This also replaces an individual
    // choice on a mail that was already held.
    mail->Select(IsSelectAll);
    mail->IsShare = source->IsShare;
  }
  // A stable order on the send time alone: mails of one second keep their order.
  std::stable_sort(_mails.begin(), _mails.end(), [](const std::shared_ptr<Mail>& a, const std::shared_ptr<Mail>& b) {
    return a->SendTimeSeconds > b->SendTimeSeconds;
  });
  return true;
}

// The id list has opposite meanings in the two modes. With mails 1, 2 and 3 in the category and
// the list holding 2, remove-all drops 1 and 3, whereas the plain mode drops 2. Only remove-all
// looks at the category.
bool TargetMail::UpdateBy(const std::shared_ptr<P::SourceMailRemove>& source) {
  if (source->IsRemoveAll) {
    RemoveWhere(_mails, [&](const Mail& mail) {
      return mail.CategoryId == source->CategoryId && !Contains(source->MailsId, mail.Id);
    });
  } else {
    RemoveMailAll([&](const Mail& mail) { return Contains(source->MailsId, mail.Id); });
  }
  return true;
}

int32_t TargetMail::RemoveMailByCategoryId(const std::string& category_id) {
  return RemoveWhere(_mails, [&](const Mail& mail) { return mail.CategoryId == category_id; });
}

int32_t TargetMail::RemoveMailAll(const std::function<bool(const Mail&)>& match) {
  // Calling an empty std::function throws, so a missing condition removes nothing.
  if (!match) return 0;
  return RemoveWhere(_mails, match);
}

}  // namespace DataMail

namespace DataMessenger {

namespace {

// The first `count` code points of a UTF-8 text, never cutting inside one;
// whether more followed.
std::pair<std::string, bool> FirstCodePoints(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n) {
    // Steps over a lead byte, then over continuation bytes, which have the form 10xxxxxx. For the
    // two bytes C3 A9 the position goes from 0 to 2 and one code point is counted.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return {text.substr(0, at), at < text.size()};
}

}  // namespace

// Merges a room record; a missing last message leaves the previous one in place. When the unread
// count is unknown, a stored -1 becomes 1 and a stored 4 becomes 5, while a known count simply
// replaces the old one.
TargetMessengerRoom::Information& TargetMessengerRoom::Information::Set(const P::DataMessengerRoom& room) {
  Id = room.Id;
  if (const auto& last = room.LastMessage) {
    LastMessageId = last->Id;
    LastMessageChatType = last->ChatType;
    LastMessageSendTimeSeconds = last->SendTime;
    LastMessageSendTime = Vantel::Utility::Timer::ToEpochFromSeconds(last->SendTime);
    LastMessageSender = last->Sender;
    LastMessage = last->Message;
    const auto type = static_cast<DataChat::MessageType>(last->ChatType);
    // The raw message stored above is the fallback. It is replaced only if the sender's parameter
    // parses, a parser is installed and that parser returns text.
    if (const auto param = DataChat::Message::ParseParam(type, last->Sender ? last->Sender->Param : std::string())) {
      const auto& parse = DataChat::Seams().ParseMessage;
      if (const auto text = parse ? parse(*param, last->Message) : std::nullopt) LastMessage = *text;
    }
  }
  // An arrival in a known room is one more unread message, whatever the
  // count was; without this the room would keep -1 and read as read.
  UnreadCount = room.Unread == P::DataMessengerRoom::kUnknownUnread ? std::max(UnreadCount, 0) + 1 : room.Unread;
  // The lock state is taken only together with the target user, so a record without one leaves the
  // stored lock untouched.
  if (room.TargetUser) {
    TargetUser = room.TargetUser;
    IsLock = room.IsLock;
  }
  return *this;
}

TargetMessengerRoom::Information& TargetMessengerRoom::Information::SetLock(bool isLock) {
  IsLock = isLock;
  return *this;
}

std::string TargetMessengerRoom::Information::LastMessageSendTimeText() const {
  return Scene::Ui::Extension::ToLocalTimeText(LastMessageSendTime);
}

// The guild room has a fixed title. For other rooms the guild tag, if there is one, goes in
// brackets before the name, as in "[ABC]Nova"; an unknown partner gives an empty title.
std::string TargetMessengerRoom::Information::ListTitle() const {
  if (IsGuildRoom()) return Extension::ToLocalize(101814);
  if (!TargetUser) return std::string();
  const std::string tag = TargetUser->GuildShortName.empty() ? std::string() : "[" + TargetUser->GuildShortName + "]";
  return tag + TargetUser->NickName;
}

std::string TargetMessengerRoom::Information::ListDescription() const {
  // Cuts after 30 code points, not bytes. A message of exactly 30 is shown whole and one of 31
  // gets the dots.
  auto [head, more] = FirstCodePoints(LastMessage, 30);
  return more ? head + "..." : head;
}

// Updates known rooms in place and adds new ones. A last message is required here although Set
// tolerates its absence, because the sort below needs its send time.
void TargetMessengerRoom::SetAndAddRoom(const std::vector<P::DataMessengerRoom>& rooms) {
  for (const P::DataMessengerRoom& room : rooms) {
    if (room.Id.empty() || !room.LastMessage) {
      Debug::LogErrorFormat("messenger room {0} has no id or last message", room.Id);
      continue;
    }
    if (!AreServerTimes("messenger room " + room.Id, {{"SendTime", room.LastMessage->SendTime}})) continue;
    auto held = std::find_if(_rooms.begin(), _rooms.end(),
                             [&](const std::shared_ptr<Information>& r) { return r && r->Id == room.Id; });
    if (held != _rooms.end()) {
      (*held)->Set(room);
    } else {
      auto added = std::make_shared<Information>();
      added->Set(room);
      _rooms.push_back(std::move(added));
    }
  }
  // Newest last message first; rooms of one second keep the order they had, so a
  // list page never shuffles rooms the server sent in the same second.
  std::stable_sort(_rooms.begin(), _rooms.end(), [](const std::shared_ptr<Information>& a,
                                                    const std::shared_ptr<Information>& b) {
    return a->LastMessageSendTimeSeconds > b->LastMessageSendTimeSeconds;
  });
}

// Treats the record as the full list: rooms it does not name are removed, and an empty record
// removes them all. The rest are merged instead of rebuilt, so their objects and stored values
// survive. Removal looks at ids only, so a listed room that SetAndAddRoom rejects keeps its old
// state.
bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSet>& source) {
  RemoveWhere(_rooms, [&](const Information& room) {
    return std::none_of(source->Data.begin(), source->Data.end(),
                        [&](const P::DataMessengerRoom& listed) { return listed.Id == room.Id; });
  });
  SetAndAddRoom(source->Data);
  return true;
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomSetAndAdd>& source) {
  SetAndAddRoom(source->Data);
  return true;
}

bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) {
  RemoveWhere(_rooms, [&](const Information& room) { return Contains(source->RoomIds, room.Id); });
  return true;
}

// Ids are unique in the list, so the search stops at the first match; an unknown room is ignored.
bool TargetMessengerRoom::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomLock>& source) {
  for (const auto& room : _rooms) {
    if (room && room->Id == source->RoomId) {
      room->SetLock(source->IsLock);
      break;
    }
  }
  return true;
}

// Replaces the whole content, unlike the room's Set, which keeps parts that a record lacks.
TargetMessengerMessage::Information& TargetMessengerMessage::Information::Set(const P::DataMessengerMessage& message) {
  Id = message.Id;
  RoomId = message.RoomId;
  SendTimeSeconds = message.SendTime;
  SendTime = Vantel::Utility::Timer::ToEpochFromSeconds(message.SendTime);
  Message = message.Message;
  ChatType = message.ChatType;
  Sender = message.Sender;
  return *this;
}

std::string TargetMessengerMessage::Information::SendTimeText() const {
  // The time is shifted to the device's zone before formatting, so the text shows the player's
  // local clock.
  return Utility::String::FormatDateTime(Utility::String::ToDeviceLocalTime(SendTime), "yyyy/MM/dd HH:mm:ss");
}

// Handles the same record that removes the rooms themselves, so that no messages of a removed room
// stay behind.
bool TargetMessengerMessage::UpdateBy(const std::shared_ptr<P::SourceMessengerRoomRemove>& source) {
  RemoveWhere(_messages, [&](const Information& message) { return Contains(source->RoomIds, message.RoomId); });
  return true;
}

// Merges by message id. The list is not sorted here: new messages are appended in arrival order
// and an updated one keeps its position, so readers cannot assume order by time.
bool TargetMessengerMessage::UpdateBy(const std::shared_ptr<P::SourceMessengerMessageSetAndAdd>& source) {
  for (const auto& message : source->Data) {
    if (message.Id.empty() || message.RoomId.empty() || !message.Sender) {
      Debug::LogErrorFormat("messenger message without id, room or sender: id {0} room {1} sender {2}", message.Id,
                            message.RoomId, message.Sender ? message.Sender->AccountId : std::string());
      continue;
    }
    if (!AreServerTimes("messenger message " + message.Id, {{"SendTime", message.SendTime}})) continue;
    auto held = std::find_if(_messages.begin(), _messages.end(),
                             [&](const std::shared_ptr<Information>& m) { return m && m->Id == message.Id; });
    if (held != _messages.end()) {
      (*held)->Set(message);
    } else {
      auto added = std::make_shared<Information>();
      added->Set(message);
      _messages.push_back(std::move(added));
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

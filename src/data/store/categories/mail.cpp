/*
 * Keeps the mail categories, the cached mails and the mail alarms in three static containers and
 * answers look-ups over them. Init replaces the containers and links the new category target to
 * the new mail target and to the Messenger rooms, so the link has to be redone on each Init. The
 * getters read the current target at call time and fall back to an empty list, null or zero when
 * there is none. Look-ups skip null entries, and removals are passed to the mail target or done
 * directly on the alarm list.
 */
#include "data/store/categories/mail.h"
#include "data/store/categories/messenger.h"

#include <algorithm>

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace TMail = Target::DataMail;
using detail::ValueOf;

std::shared_ptr<IManagedData<TMail::TargetCategory>> Manager::Mail::_category;
std::shared_ptr<IManagedData<TMail::TargetMail>> Manager::Mail::_mail;
std::shared_ptr<IManagedData<TMail::TargetMailAlarm>> Manager::Mail::_mailAlarm;

void Manager::Mail::Init() {
  _category = ManagedData<TMail::TargetCategory>::Create();
  _mail = ManagedData<TMail::TargetMail>::Create();
  _mailAlarm = ManagedData<TMail::TargetMailAlarm>::Create();
  // The links can only be made once both targets exist, hence after the Create calls. A category
  // target from before a repeated Init is not relinked.
  if (const auto categories = ValueOf(_category)) {
    categories->MailList = ValueOf(_mail);
    // Asks Messenger each time it is called instead of storing the answer, so rooms that arrive
    // later, or a Messenger reset, are seen without relinking.
    categories->ExistRoom = [] { return Manager::Messenger::ExistRoom(); };
  }
}

const std::vector<std::shared_ptr<Manager::Mail::Category>>& Manager::Mail::Categorys() {
  // The method returns a reference, so the empty case needs a list that outlives the call. Don't
  // hold the result across Init, which replaces the container behind it.
  static const std::vector<std::shared_ptr<Category>> none;
  const auto target = ValueOf(_category);
  return target ? target->Informations() : none;
}

bool Manager::Mail::IsNew() {
  for (const auto& category : Categorys()) {
    if (category && category->UnreadCount > 0) return true;
  }
  return false;
}

std::vector<std::shared_ptr<Manager::Mail::Category>> Manager::Mail::GetCategorysByView(
    TMail::ViewLocationBitFlag view_location_bit_flag) {
  std::vector<std::shared_ptr<Category>> listed;
  for (const auto& category : Categorys()) {
    if (!category) continue;
    // The category's flags must be a subset of the view's. With category flags 0b011, a view of
    // 0b111 gives 0b011 and lists it, while a view of 0b001 gives 0b001 and leaves it out.
    if ((category->ViewLocationBitFlag & view_location_bit_flag) == category->ViewLocationBitFlag) {
      listed.push_back(category);
    }
  }
  return listed;
}

std::shared_ptr<Manager::Mail::Category> Manager::Mail::GetCategoryByCategoryId(const std::string& category_id) {
  for (const auto& category : Categorys()) {
    if (category && category->CategoryId == category_id) return category;
  }
  return nullptr;
}

std::shared_ptr<TMail::TargetMail> Manager::Mail::Information() { return ValueOf(_mail); }

std::vector<std::shared_ptr<Manager::Mail::CachedMail>> Manager::Mail::GetMailByCategoryId(
    const std::string& category_id) {
  std::vector<std::shared_ptr<CachedMail>> mails;
  if (const auto target = Information()) {
    for (const auto& mail : target->Mails()) {
      if (mail && mail->CategoryId == category_id) mails.push_back(mail);
    }
  }
  // Null entries were filtered out above, so the comparison can dereference both sides. Send times
  // 10, 30, 20 come out as 30, 20, 10; only this local list is reordered, not the cache.
  std::stable_sort(mails.begin(), mails.end(), [](const std::shared_ptr<CachedMail>& a, const std::shared_ptr<CachedMail>& b) {
    return a->SendTimeSeconds > b->SendTimeSeconds;
  });
  return mails;
}

int32_t Manager::Mail::GetMailCacheCountByCategoryId(const std::string& category_id) {
  int32_t count = 0;
  if (const auto target = Information()) {
    // The conditional binds looser than && and ==, so the whole test picks 1 or 0, and a null
    // entry adds 0 without being dereferenced.
    for (const auto& mail : target->Mails()) count += mail && mail->CategoryId == category_id ? 1 : 0;
  }
  return count;
}

std::shared_ptr<Manager::Mail::CachedMail> Manager::Mail::GetMailById(const std::string& mail_id) {
  if (const auto target = Information()) {
    for (const auto& mail : target->Mails()) {
      if (mail && mail->Id == mail_id) return mail;
    }
  }
  return nullptr;
}

int32_t Manager::Mail::RemoveMailByCategoryId(const std::string& category_id) {
  const auto target = Information();
  return target ? target->RemoveMailByCategoryId(category_id) : 0;
}

int32_t Manager::Mail::RemoveMailAll(const std::function<bool(const CachedMail&)>& match) {
  const auto target = Information();
  return target ? target->RemoveMailAll(match) : 0;
}

std::vector<Source::Packet::DataMailAlarm>& Manager::Mail::MailAlarms() {
  static std::vector<Source::Packet::DataMailAlarm> none;
  const auto target = ValueOf(_mailAlarm);
  if (!target) {
    // Callers get this list by mutable reference and may have added to it, so it is emptied before
    // being handed out again as "no alarms".
    none.clear();
    return none;
  }
  return target->MailAlarms;
}

void Manager::Mail::RemoveMailAlarm(const std::string& mail_id) {
  // Without this return, an empty id would match and erase every alarm whose own MailId is empty.
  if (mail_id.empty()) return;
  auto& alarms = MailAlarms();
  alarms.erase(std::remove_if(alarms.begin(), alarms.end(),
                              [&](const Source::Packet::DataMailAlarm& alarm) { return alarm.MailId == mail_id; }),
               alarms.end());
}

}  // namespace Zov::Data

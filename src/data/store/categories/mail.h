#pragma once
// The Mail category: the mail categories with their counters, the mail cache
// fetched page by page, and the mail alarms.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/state/social/mail_targets.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::Mail : public Manager::IDataCategory {
 public:
  using Category = Target::DataMail::TargetCategory::Information;
  using CachedMail = Target::DataMail::TargetMail::Mail;

  Mail() { Init(); }
  // Makes the category, mail and alarm containers, in that order.
  void Init() override;
  void Reset() override { Init(); }

  static const std::vector<std::shared_ptr<Category>>& Categorys();
  // Some category has unread mail.
  static bool IsNew();
  // The categories all of whose flags are among the given ones (a category
  // without flags always), in order.
  static std::vector<std::shared_ptr<Category>> GetCategorysByView(
      Target::DataMail::ViewLocationBitFlag view_location_bit_flag);
  // The first category of that id; null for an id no category has.
  static std::shared_ptr<Category> GetCategoryByCategoryId(const std::string& category_id);
  static std::shared_ptr<Target::DataMail::TargetMail> Information();
  // Newest first; equal send times keep their cache order.
  static std::vector<std::shared_ptr<CachedMail>> GetMailByCategoryId(const std::string& category_id);
  static int32_t GetMailCacheCountByCategoryId(const std::string& category_id);
  static std::shared_ptr<CachedMail> GetMailById(const std::string& mail_id);
  // The removals change the cache in place: no change callback runs.
  static int32_t RemoveMailByCategoryId(const std::string& category_id);
  static int32_t RemoveMailAll(const std::function<bool(const CachedMail&)>& match);
  // The alarm target's own list.
  static std::vector<Source::Packet::DataMailAlarm>& MailAlarms();
  // Nothing for an empty id; otherwise every alarm of that mail goes.
  static void RemoveMailAlarm(const std::string& mail_id);

 private:
  static std::shared_ptr<IManagedData<Target::DataMail::TargetCategory>> _category;
  static std::shared_ptr<IManagedData<Target::DataMail::TargetMail>> _mail;
  static std::shared_ptr<IManagedData<Target::DataMail::TargetMailAlarm>> _mailAlarm;
};

}  // namespace Zov::Data

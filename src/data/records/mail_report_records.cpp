/*
 * Supplies the out-of-line parts of the mail report blocks: the key under which a mail's skins are
 * kept, the shown name of a battle fleet, and the registration of the block types. The
 * GetSkinAccountId methods of the header pass their own account_id to the one key builder here, so
 * the blocks of a mail form their keys alike. The registration list and the record definitions at
 * the end name the same types, so a new block needs an entry in both.
 */
#include "data/records/mail_report_records.h"

#include "data/tables/table_services.h"

namespace Zov::Data::Source::Packet {

// Joined without a separator: account "a12" and mail "34" give "a1234". A block without an account
// gives an empty key rather than the bare mail id, so callers can test the result for empty.
std::string MailSkinAccountId(const std::string& account_id, const std::string& mailId) {
  return account_id.empty() ? std::string() : account_id + mailId;
}

// Expands the tags anew at each call and leaves `name` as received, so code that needs the raw
// text reads the field itself.
std::string MailWarFleetInfo::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

// A block's own parts stand ahead of it in the list, as MailResourceItem does before MailResource,
// and ExtraData, which gathers the reports, comes last. Types the blocks borrow from other
// headers, such as hero and KillInfo, are not registered here.
void RegisterMailReportRecords() {
  using namespace Zov::X;
  RegisterRecord<MailResourceItem>();
  RegisterRecord<MailResource>();
  RegisterRecord<MailDefenseSupport>();
  RegisterRecord<MailturretInfo>();
  RegisterRecord<MailshelterInfo>();
  RegisterRecord<MaillaboratoryInfo>();
  RegisterRecord<MailScoutInfo>();
  RegisterRecord<MailFleetInfo>();
  RegisterRecord<MaillootingResourceItem>();
  RegisterRecord<MaillootingResource>();
  RegisterRecord<MailWarShipInfo>();
  RegisterRecord<MailWarBuffInfo>();
  RegisterRecord<MailWarDepartureShipInfo>();
  RegisterRecord<MailWarAbilityInfo>();
  RegisterRecord<MailWarShipAbilityInfo>();
  RegisterRecord<MailWarActiveAbilityInfo>();
  RegisterRecord<MailWarFleetInfo>();
  RegisterRecord<MailWarUserInfo>();
  RegisterRecord<MailWarTriggerSkill>();
  RegisterRecord<MailWarTurnUserInfo>();
  RegisterRecord<MailProfileInfo>();
  RegisterRecord<MailWarTurnInfo>();
  RegisterRecord<MailWarInfo>();
  RegisterRecord<mailAccoutInfo>();
  RegisterRecord<MailGuildInfo>();
  RegisterRecord<MailAdditionalUserInfo>();
  RegisterRecord<MailAdditionalInfo>();
  RegisterRecord<ExtraData>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of mail_report_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailResourceItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailResource)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailDefenseSupport)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailturretInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailshelterInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MaillaboratoryInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailScoutInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailFleetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MaillootingResourceItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MaillootingResource)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarShipInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarBuffInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarDepartureShipInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarAbilityInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarShipAbilityInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarActiveAbilityInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarFleetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarUserInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarTriggerSkill)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarTurnUserInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailProfileInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarTurnInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailWarInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::mailAccoutInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailGuildInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailAdditionalUserInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MailAdditionalInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ExtraData)

#include "data/records/mail_report_records.h"

#include "data/tables/table_services.h"

namespace Zov::Data::Source::Packet {

std::string MailSkinAccountId(const std::string& account_id, const std::string& mailId) {
  return account_id.empty() ? std::string() : account_id + mailId;
}

std::string MailWarFleetInfo::UserOrNPCName() const { return Zov::Table::Service::ParseParam(name); }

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

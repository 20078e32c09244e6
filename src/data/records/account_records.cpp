/*
 * Answers the time, guild position and map colour questions of the account records, and registers
 * the record types. Time checks share SecondsSince, which measures stored epoch seconds against
 * the synchronized clock of RecordContext. Position texts and skills are looked up by fixed ids in
 * the localized texts and the skill_etc table, while colour indices come from FieldConfig. A
 * record type of this group appears twice, in RegisterAccountRecords and in the ZOV_RECORD_DEFINE
 * lines at the end, so a new one belongs in both lists.
 */
#include "data/records/account_records.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/field/field_config.h"
#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"

namespace Zov::Data::Source::Packet {

namespace {
// Keeps the fraction of the clock, and is negative when the stored time lies ahead of it.
double SecondsSince(int64_t epoch_seconds) {
  return RecordContext::SynchronizedSecond() - static_cast<double>(epoch_seconds);
}
}  // namespace

// With the clock at 1000.5, an update_time of 991 gives 9.5 and counts as online, while 990 gives
// 10.5 and does not. A time ahead of the clock counts as online as well.
bool AccountSummary::IsOnline() const { return SecondsSince(update_time) < 10.0; }

int64_t AccountSummary::GetLastOnlineTime() const {
  // Zero marks a missing time; without this test the result would be all the seconds since the
  // epoch. An update less than a second ago also gives 0, so the two cases look alike to the
  // caller.
  if (update_time == 0) return 0;
  // The fraction is cut, not rounded: 59.9 seconds give 59.
  return Zov::Number::TruncToInt64(SecondsSince(update_time));
}

bool AccountSummary::IsMine() const { return RecordContext::IsMe(account_id); }

// The limit itself counts as passed: joined at 1400 with the clock at 5000, a limit of 3600 is
// met. A join time of 0 makes the elapsed time so long that ordinary limits are met.
bool AccountSummary::IsPassedJoinTime(double seconds) const { return SecondsSince(guild_join_time) >= seconds; }

// The remaining wait that goes with IsPassedJoinTime: joined at 1400 with the clock at 4000, a
// limit of 3600 leaves 1000. It is zero or below exactly when that check is true.
double AccountSummary::GetPassedJoinTime(double seconds) const { return seconds - SecondsSince(guild_join_time); }

std::string AccountSummary::GetGuildPoisionString(GuildPosition position) {
  switch (position) {
    case GuildPosition::expert: return Zov::Extension::ToLocalize(100090);
    case GuildPosition::spokesman: return Zov::Extension::ToLocalize(100091);
    case GuildPosition::assistant: return Zov::Extension::ToLocalize(100092);
    case GuildPosition::manager: return Zov::Extension::ToLocalize(100093);
  }
  // Reached by values outside the enumeration, such as a 0 cast from the plain integer
  // guild_position.
  return std::string();
}

std::string AccountSummary::GetGuildPoisionDescString(GuildPosition position) {
  switch (position) {
    case GuildPosition::expert:
    case GuildPosition::spokesman: {
      // The same two row keys stand in GetGuildPoisionSkillETC; change them together, or the text
      // and the skill will disagree.
      const auto* row = Zov::Table::Manager::skill_etc.GetItem(position == GuildPosition::expert ? 100101 : 100102);
      if (row == nullptr) return std::string();
      const std::string desc2 = row->DESC2_ != 0 ? Zov::Extension::ToLocalize(row->DESC2_) : std::string();
      // The second description follows the value without a space, so it can serve as a unit:
      // "Attack", 5 and "%" would give "Attack 5%".
      return Zov::Text::Format("{0} {1}{2}", Zov::Extension::ToLocalize(row->DESC1_), row->VALUE, desc2);
    }
    case GuildPosition::assistant: return Zov::Extension::ToLocalize(101359);
    case GuildPosition::manager: return Zov::Extension::ToLocalize(101361);
  }
  return std::string();
}

// Holds one row at most. The pointers come straight from the table, so the caller must not free
// them.
std::vector<const Zov::Table::skill_etcTableItem*> AccountSummary::GetGuildPoisionSkillETC(GuildPosition position) {
  int32_t key = 0;
  if (position == GuildPosition::expert) key = 100101;
  if (position == GuildPosition::spokesman) key = 100102;
  std::vector<const Zov::Table::skill_etcTableItem*> rows;
  if (key == 0) return rows;
  if (const auto* row = Zov::Table::Manager::skill_etc.GetItem(key)) rows.push_back(row);
  return rows;
}

// Colour is tested before guild, so an area with a colour never reaches the guild test. With a
// start of 10 and an end of 29, colour 3 gives 13, colour 25 is capped from 35 to 29, and a guild
// with colour 0 gives 10.
int32_t SourceDataExtension::AreaColorPresetIndex(const ZoneAreaInfo& area) {
  auto config = Zov::FieldConfig::Instance();
  if (area.guild_color != 0) {
    // The server's colour and the configuration's start are summed in 64 bits.
    return Zov::Number::ClampTo<int32_t>(
        std::min<int64_t>(config->GuildColorEndIndex, int64_t{area.guild_color} + config->GuildColorStartIndex));
  }
  if (area.guild_id != 0) return config->GuildColorStartIndex;
  return config->DefaultColorIndex;
}

// Records used as parts of others are registered in their own right too, such as
// CommunicationServer inside GameServer or the briefing blocks inside SourceDailyBriefing.
void RegisterAccountRecords() {
  using namespace Zov::X;
  RegisterRecord<Account>();
  RegisterRecord<AccountExtraInfo>();
  RegisterRecord<AccountSummary>();
  RegisterRecord<UserAccount>();
  RegisterRecord<SourceCommanderNicknameChange>();
  RegisterRecord<UpdateRecordMaxForce>();
  RegisterRecord<PacketCategoryCountInformation>();
  RegisterRecord<ServerURL>();
  RegisterRecord<GatewayAuthenticate>();
  RegisterRecord<Maintenance>();
  RegisterRecord<BannerInfo>();
  RegisterRecord<CommunicationServer>();
  RegisterRecord<GameServer>();
  RegisterRecord<ServerInfo>();
  RegisterRecord<ServerInfos>();
  RegisterRecord<ServerStatus>();
  RegisterRecord<MetaCDN>();
  RegisterRecord<Platform>();
  RegisterRecord<PushOption>();
  RegisterRecord<SystemOption>();
  RegisterRecord<RefreshTime>();
  RegisterRecord<BriefingAmountData>();
  RegisterRecord<BriefingNumberData>();
  RegisterRecord<BriefingResourceData>();
  RegisterRecord<BriefingKillCountData>();
  RegisterRecord<SourceDailyBriefing>();
  RegisterRecord<SourceDailyBriefingNotShowToday>();
  RegisterRecord<PlayFullSceneEffect>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of account_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Account)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AccountExtraInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AccountSummary)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::UserAccount)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceCommanderNicknameChange)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::UpdateRecordMaxForce)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketCategoryCountInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ServerURL)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GatewayAuthenticate)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Maintenance)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BannerInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CommunicationServer)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::GameServer)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ServerInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ServerInfos)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ServerStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MetaCDN)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Platform)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PushOption)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SystemOption)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RefreshTime)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BriefingAmountData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BriefingNumberData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BriefingResourceData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BriefingKillCountData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceDailyBriefing)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceDailyBriefingNotShowToday)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PlayFullSceneEffect)

#include "data/records/guild_war_records.h"

namespace Zov::Data::Source::Packet {

void RegisterGuildWarRecords() { Zov::X::RegisterRecord<GuildBuildingEntityInfo>(); }

}  // namespace Zov::Data::Source::Packet

#pragma once
// The owner, occupant or chairman shown on map entities, and the trade offer of
// a field occupation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/skin_records.h"

namespace Zov::Data::Source::Packet {

struct Person : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Person, Zov::X::XObject, "Zov.Data.Source.Packet.Person")
  ZOV_FIELDS(
    (std::string, account_id)
    (std::string, nickname)
    (std::string, profile_image)
    (int32_t, guild_id)
    (std::string, guild_short_name)
    (std::string, guild_name)
    (std::string, guild_emblem)
    (std::vector<SkinInformation>, skin))
};

struct TradeInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(TradeInfo, Zov::X::XObject, "Zov.Data.Source.Packet.TradeInfo")
  ZOV_FIELDS(
    (std::string, trade_key)
    (std::string, planet_key)
    (std::string, guild_short_name))
};

// The skin template of an owner for a skin kind (1 the station, 5 to 8 the
// fleet carriers): the PREFAB of the skin_group of the first skin in list order
// that is still valid (expire_time 0, or a future epoch second), has a
// skin_base row and a GROUP not ending in 1, and whose group is of that KIND.
// None without person, without skins or without a match.
std::optional<std::string> OwnerSkinTemplateName(const Person* person, int32_t skinKind);

void RegisterPersonRecords();

}  // namespace Zov::Data::Source::Packet

/*
 * Enrols the occupation planet records for lookup by full name and defines their record infos.
 * EnsurePacketRecordsRegistered runs the registration together with that of the other record
 * groups, and the two lists here name the same types.
 */
#include "data/records/occupation_planet_records.h"

namespace Zov::Data::Source::Packet {

// Covers both the lists that are posted as data and the entries inside them, since each type has a
// full name of its own.
void RegisterOccupationPlanetRecords() {
  using namespace Zov::X;
  RegisterRecord<OccupationPlanetEventSchedule>();
  RegisterRecord<OccupationPlanetEventInfo>();
  RegisterRecord<OccupationPlanetAchievement>();
  RegisterRecord<OccupationPlanetScore>();
  RegisterRecord<OccupationPlanetInfo>();
  // Held by value in OccupationPlanetStatus, so a status has a term even when no times were set.
  RegisterRecord<OccupationPlanetStatusTerm>();
  RegisterRecord<OccupationPlanetStatus>();
  RegisterRecord<OccupationPlanetGradeStatus>();
  RegisterRecord<OccupationPlanetGradeStatusList>();
  RegisterRecord<OccupationPlanetWarUpdateStatusInfo>();
  // Reached through a pointer in OccupationPlanetTradeInfo, which may be null for an offer.
  RegisterRecord<TradeResourceInfo>();
  RegisterRecord<OccupationPlanetTradeInfo>();
  RegisterRecord<OccupationPlanetTradeInfoList>();
  RegisterRecord<TradeHistory>();
  RegisterRecord<MyTradeHistory>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of occupation_planet_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetEventSchedule)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetEventInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetAchievement)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetScore)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetStatusTerm)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetGradeStatus)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetGradeStatusList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetWarUpdateStatusInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TradeResourceInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetTradeInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::OccupationPlanetTradeInfoList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TradeHistory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::MyTradeHistory)

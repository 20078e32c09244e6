#include "data/records/occupation_planet_records.h"

namespace Zov::Data::Source::Packet {

void RegisterOccupationPlanetRecords() {
  using namespace Zov::X;
  RegisterRecord<OccupationPlanetEventSchedule>();
  RegisterRecord<OccupationPlanetEventInfo>();
  RegisterRecord<OccupationPlanetAchievement>();
  RegisterRecord<OccupationPlanetScore>();
  RegisterRecord<OccupationPlanetInfo>();
  RegisterRecord<OccupationPlanetStatusTerm>();
  RegisterRecord<OccupationPlanetStatus>();
  RegisterRecord<OccupationPlanetGradeStatus>();
  RegisterRecord<OccupationPlanetGradeStatusList>();
  RegisterRecord<OccupationPlanetWarUpdateStatusInfo>();
  RegisterRecord<TradeResourceInfo>();
  RegisterRecord<OccupationPlanetTradeInfo>();
  RegisterRecord<OccupationPlanetTradeInfoList>();
  RegisterRecord<TradeHistory>();
  RegisterRecord<MyTradeHistory>();
}

}  // namespace Zov::Data::Source::Packet

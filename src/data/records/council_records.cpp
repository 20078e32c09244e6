#include "data/records/council_records.h"

namespace Zov::Data::Source::Packet {

void RegisterCouncilRecords() {
  using namespace Zov::X;
  RegisterRecord<RankingBase>();
  RegisterRecord<RankingUser>();
  RegisterRecord<RankingOccupationPlanetWar>();
  RegisterRecord<OccupationPlanetWarStoreHistoryItem>();
}

}  // namespace Zov::Data::Source::Packet

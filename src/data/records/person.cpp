#include "data/records/person.h"

namespace Zov::Data::Source::Packet {

void RegisterPersonRecords() {
  using namespace Zov::X;
  RegisterRecord<Person>();
  RegisterRecord<TradeInfo>();
}

}  // namespace Zov::Data::Source::Packet

#include "data/records/skin_records.h"

namespace Zov::Data::Source::Packet {

void RegisterSkinRecords() {
  using namespace Zov::X;
  RegisterRecord<SkinInformation>();
  RegisterRecord<PacketSkinInformation>();
  RegisterRecord<VIPPrivilegeInfo>();
}

}  // namespace Zov::Data::Source::Packet

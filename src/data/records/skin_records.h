#pragma once
// Skins shown beside players' names, and the VIP privilege block that the
// account's extra information carries.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

struct SkinInformation : Zov::X::XObject {
  ZOV_RECORD(SkinInformation, Zov::X::XObject, "Zov.Data.Source.Packet.SkinInformation")
  std::string skin_key;
  int64_t expire_time = 0;
  std::string account_id;

  static void DescribeFields(Zov::X::Fields<SkinInformation>& f) {
    f("skin_key", &SkinInformation::skin_key)("expire_time", &SkinInformation::expire_time)
     ("account_id", &SkinInformation::account_id);
  }

  // Skins are equal by key text and expiry; the account and the applied flag do not count.
  bool Equals(const SkinInformation& other) const {
    return skin_key == other.skin_key && expire_time == other.expire_time;
  }
};

struct PacketSkinInformation : SkinInformation {
  ZOV_RECORD(PacketSkinInformation, SkinInformation, "Zov.Data.Source.Packet.PacketSkinInformation")
  bool apply = false;

  static void DescribeFields(Zov::X::Fields<PacketSkinInformation>& f) {
    f("apply", &PacketSkinInformation::apply);
  }
};

struct VIPPrivilegeInfo : Zov::Data::SourceData {
  ZOV_RECORD(VIPPrivilegeInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.VIPPrivilegeInfo")
  int64_t next_free_box_time = 0;
  std::vector<int32_t> special_box_purchase_list;

  static void DescribeFields(Zov::X::Fields<VIPPrivilegeInfo>& f) {
    f("next_free_box_time", &VIPPrivilegeInfo::next_free_box_time)
     ("special_box_purchase_list", &VIPPrivilegeInfo::special_box_purchase_list);
  }
};

// A record that holds a skin list.
class IPacketSkinInformationContainer {
 public:
  virtual ~IPacketSkinInformationContainer() = default;
  virtual const std::vector<PacketSkinInformation>& Skins() const = 0;
};

void RegisterSkinRecords();

}  // namespace Zov::Data::Source::Packet

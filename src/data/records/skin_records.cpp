/*
 * Builds the skin records that views look up by owner key, and registers the record types of its
 * header. A skin arrives as a PacketSkinInformation with a text key; DataSkinInformation turns
 * that into a number and joins account id and suffix into the owner key. SourceSkinMine and
 * SourceViewSkins collect these in input order and do not merge duplicates. They differ in whether
 * skins without an account id are kept and in where the owner comes from.
 */
#include "data/records/skin_records.h"

#include <functional>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/records/record_context.h"
#include "data/records/record_text.h"

namespace Zov::Data::Source::Packet {

namespace {
// `skin_key` as a number; a text that is none gives 0 and an error line.
int32_t ParseSkinKey(const std::string& text) {
  if (auto value = TryParseInt32(text)) return *value;
  Debug::LogErrorFormat("SkinInformation.SkinKey: skin_key '{0}' is not a number", text);
  return 0;
}

// Appends without clearing `out`, so it can be called for several lists in turn. A skin with an
// empty account id is dropped, as its owner key would be the bare suffix and belong to no account.
void AppendOwned(std::vector<DataSkinInformation>& out, const std::string& suffix,
                 const std::vector<PacketSkinInformation>& skins) {
  for (const auto& skin : skins) {
    if (!skin.account_id.empty()) out.emplace_back(suffix, skin);
  }
}
}  // namespace

// key_ is parsed from the member skin_key, because the parameter has already been moved from. This
// relies on key_ being declared after the fields in the class, as members are initialised in
// declaration order. account_id stays empty, so AppendOwned passes over such a skin until one is
// set.
SkinInformation::SkinInformation(std::string skinKey, int64_t expireTime)
    : skin_key(std::move(skinKey)), expire_time(expireTime), key_(ParseSkinKey(skin_key)) {}

int32_t SkinInformation::SkinKey() const {
  // Zero counts as cached, so a text that failed to parse is not parsed and logged again. Changing
  // skin_key later does not refresh key_; setting Key(kNotParsed) makes the next call parse anew.
  if (key_ >= 0) return key_;
  key_ = ParseSkinKey(skin_key);
  return key_;
}

// key_ must stay out of the hash: two equal skins can differ in whether their key has been parsed
// yet, and equal skins need equal hashes. The sum may wrap, which is well defined for size_t.
size_t SkinInformation::HashCode() const {
  size_t h = std::hash<std::string>{}(skin_key);
  return h ^ (std::hash<int64_t>{}(expire_time) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

DataSkinInformation::DataSkinInformation(const PacketSkinInformation& skin)
    : DataSkinInformation(std::string(), skin.account_id, skin) {}

DataSkinInformation::DataSkinInformation(const std::string& suffix, const PacketSkinInformation& skin)
    : DataSkinInformation(suffix, skin.account_id, skin) {}

// The other two constructors end here. Reading SkinKey() may parse the text and store the result
// in `skin`, although it is const. Owner and suffix are joined without a separator: owner "1001"
// with suffix "_a" gives "1001_a", so a lookup must build its key in the same order.
DataSkinInformation::DataSkinInformation(const std::string& suffix, const std::string& owner,
                                         const PacketSkinInformation& skin)
    : Key(skin.SkinKey()), Apply(skin.apply), ExpireTime(skin.expire_time), OwnerAccountId(owner + suffix) {}

SourceSkinMine::SourceSkinMine(const std::vector<PacketSkinInformation>& skins) {
  const std::string me = RecordContext::MyAccountId();
  ActivateSkins.reserve(skins.size());
  // The two-argument form takes `me` as the suffix, not as the owner. With `me` "1001", a skin
  // without an account id gets the key "1001", and one with account id "55" gets "551001". No skin
  // is filtered out.
  for (const auto& skin : skins) ActivateSkins.emplace_back(me, skin);
}

SourceViewSkins::SourceViewSkins(const std::vector<PacketSkinInformation>& skins)
    : SourceViewSkins(std::string(), skins) {}

SourceViewSkins::SourceViewSkins(const std::string& suffix, const std::vector<PacketSkinInformation>& skins) {
  AppendOwned(Skins, suffix, skins);
}

// The given owner replaces each skin's own account id, so skins with an empty one are kept here,
// unlike in the overloads that use AppendOwned.
SourceViewSkins::SourceViewSkins(const std::string& suffix, const std::string& owner,
                                 const std::vector<PacketSkinInformation>& skins) {
  Skins.reserve(skins.size());
  for (const auto& skin : skins) Skins.emplace_back(suffix, owner, skin);
}

SourceViewSkins::SourceViewSkins(const std::vector<const IPacketSkinInformationContainer*>& containers)
    : SourceViewSkins(std::string(), containers) {}

SourceViewSkins::SourceViewSkins(const std::string& suffix,
                                 const std::vector<const IPacketSkinInformationContainer*>& containers) {
  for (const auto* container : containers) {
    // The first Skins is this record's own list, which grows with each container;
    // container->Skins() is the list being read.
    if (container) AppendOwned(Skins, suffix, container->Skins());
  }
}

// A record type added to skin_records.h needs a line here as well as its ZOV_RECORD_DEFINE below;
// every type now listed has both.
void RegisterSkinRecords() {
  using namespace Zov::X;
  RegisterRecord<SkinInformation>();
  RegisterRecord<PacketSkinInformation>();
  RegisterRecord<DataSkinInformation>();
  RegisterRecord<SourceSkinMine>();
  RegisterRecord<SourceViewSkins>();
  RegisterRecord<VIPExpirationAlarmTime>();
  RegisterRecord<VIPPrivilegeInfo>();
  RegisterRecord<VIPSpecialPackageProduct>();
  RegisterRecord<StoreVIPInformation>();
  RegisterRecord<StoreVIPBuyList>();
  RegisterRecord<ProductInfo>();
  RegisterRecord<DiscountInfo>();
  // These four structs are generated by the ZOV_STORE_PRODUCT_LIST macro in the header, so a
  // search for their struct definitions finds only the macro calls.
  RegisterRecord<StoreResourceProductList>();
  RegisterRecord<StoreConsumeProductList>();
  RegisterRecord<StoreInventoryProductList>();
  RegisterRecord<StoreBuffProductList>();
  RegisterRecord<StoreDiscountList>();
  RegisterRecord<CreditStoreProduct>();
  RegisterRecord<CreditStoreProductList>();
  RegisterRecord<PackageStoreProductItem>();
  RegisterRecord<PackageStoreProduct>();
  RegisterRecord<PackageStoreCategoryItem>();
  RegisterRecord<PackageStoreCategory>();
  // Two distinct types despite the similar names: this one has show_list and reward_free_box, the
  // next has product_list and time. Correcting the spelling would make the names clash.
  RegisterRecord<PackageStoreProudctList>();
  RegisterRecord<PackageStoreProductList>();
  RegisterRecord<PackageFreebox>();
  RegisterRecord<Cash>();
  RegisterRecord<TimeBox>();
  RegisterRecord<TimeBoxList>();
  RegisterRecord<PromotionData>();
  RegisterRecord<SourcePromotions>();
  RegisterRecord<NuclearFavorite>();
  // Adding and removing both carry a list of keys, unlike NuclearFavorite with its single key;
  // constructing either from the one key 7 gives the list {7}.
  RegisterRecord<AddNuclearFavorite>();
  RegisterRecord<RemoveNuclearFavorite>();
  RegisterRecord<BroadcastCenterInfo>();
}

}  // namespace Zov::Data::Source::Packet

// The record infos of skin_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SkinInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PacketSkinInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DataSkinInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceSkinMine)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourceViewSkins)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::VIPExpirationAlarmTime)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::VIPPrivilegeInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::VIPSpecialPackageProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreVIPInformation)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreVIPBuyList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::ProductInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::DiscountInfo)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreDiscountList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CreditStoreProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::CreditStoreProductList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreProductItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreProduct)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreCategoryItem)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreCategory)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreProudctList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageStoreProductList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PackageFreebox)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::Cash)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TimeBox)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::TimeBoxList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::PromotionData)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::SourcePromotions)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::NuclearFavorite)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::AddNuclearFavorite)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::RemoveNuclearFavorite)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::BroadcastCenterInfo)

// The record infos of the kinds declared by macro in skin_records.h.
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreResourceProductList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreConsumeProductList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreInventoryProductList)
ZOV_RECORD_DEFINE(Zov::Data::Source::Packet::StoreBuffProductList)

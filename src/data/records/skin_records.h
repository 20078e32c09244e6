#pragma once
// Skins shown beside players' names, the VIP privileges and store, the item,
// credit and package stores, cash, timed boxes, promotions, nuclear favourites
// and the broadcast centre.
//
// Skin owner keys: the skin views keep every skin under its owner's account id
// followed directly by a context suffix (a mail id, a ranking entry type's
// short name, a chat or private message's object id, a messenger room key;
// empty for the player's own skins). The records that list players give the
// matching key, so a list row finds the skins that were posted for it.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/source_data.h"

namespace Zov::Data::Source::Packet {

struct SkinInformation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SkinInformation, Zov::X::XObject, "Zov.Data.Source.Packet.SkinInformation")

  SkinInformation() = default;
  // Also parses the key.
  SkinInformation(std::string skinKey, int64_t expireTime);

  ZOV_FIELDS(
    (std::string, skin_key)
    (int64_t, expire_time)
    (std::string, account_id))

  // The cached key: kNotParsed until SkinKey() or the keyed constructor parsed it.
  static constexpr int32_t kNotParsed = std::numeric_limits<int32_t>::min();
  int32_t Key() const { return key_; }
  void Key(int32_t value) { key_ = value; }
  // `skin_key` as a number, parsed once and cached (a key of 0 too). A text
  // that is no decimal number gives 0, logged once and cached like a key.
  int32_t SkinKey() const;

  // Skins are equal by key text and expiry; the account and the applied flag do not count.
  bool Equals(const SkinInformation& other) const {
    return skin_key == other.skin_key && expire_time == other.expire_time;
  }
  bool operator==(const SkinInformation& other) const { return Equals(other); }
  // Combines `skin_key` and `expire_time`, as Equals compares them.
  size_t HashCode() const;

 private:
  mutable int32_t key_ = kNotParsed;
};

struct PacketSkinInformation : SkinInformation {
  ZOV_RECORD_DECLARE(PacketSkinInformation, SkinInformation, "Zov.Data.Source.Packet.PacketSkinInformation")

  PacketSkinInformation() = default;
  PacketSkinInformation(std::string skinKey, int64_t expireTime, bool applied)
      : SkinInformation(std::move(skinKey), expireTime), apply(applied) {}
  // The skin key, expiry and applied flag of `other`; its account id is not taken.
  static PacketSkinInformation CopyFrom(const PacketSkinInformation& other) {
    return PacketSkinInformation(other.skin_key, other.expire_time, other.apply);
  }

  ZOV_FIELDS(
    (bool, apply))
};

// A record that holds a skin list.
class IPacketSkinInformationContainer {
 public:
  virtual ~IPacketSkinInformationContainer() = default;
  virtual const std::vector<PacketSkinInformation>& Skins() const = 0;
};

// A skin as the skin views hold it, under its owner key (account id and suffix).
struct DataSkinInformation : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DataSkinInformation, Zov::X::XObject, "Zov.Data.Source.Packet.DataSkinInformation")

  DataSkinInformation() = default;
  // Owner key: the skin's account id.
  explicit DataSkinInformation(const PacketSkinInformation& skin);
  // Owner key: the skin's account id followed by `suffix`.
  DataSkinInformation(const std::string& suffix, const PacketSkinInformation& skin);
  // Owner key: `owner` followed by `suffix`.
  DataSkinInformation(const std::string& suffix, const std::string& owner, const PacketSkinInformation& skin);

  ZOV_FIELDS(
    (int32_t, Key)
    (bool, Apply)
    (int64_t, ExpireTime)
    (std::string, OwnerAccountId))
};

// The player's own active skins.
struct SourceSkinMine : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceSkinMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSkinMine")

  SourceSkinMine() = default;
  // One skin each, in order, with the player's own account id as suffix.
  explicit SourceSkinMine(const std::vector<PacketSkinInformation>& skins);

  ZOV_FIELDS(
    (std::vector<DataSkinInformation>, ActivateSkins, Zov::X::kNullCollection))
};

// Skins to show beside other players' names, under their owner keys.
struct SourceViewSkins : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourceViewSkins, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceViewSkins")

  SourceViewSkins() = default;
  // The skins that have an account id, in order, with an empty suffix.
  explicit SourceViewSkins(const std::vector<PacketSkinInformation>& skins);
  // The skins that have an account id, in order, each with `suffix`.
  SourceViewSkins(const std::string& suffix, const std::vector<PacketSkinInformation>& skins);
  // Every skin, in order, under `owner` followed by `suffix`.
  SourceViewSkins(const std::string& suffix, const std::string& owner,
                  const std::vector<PacketSkinInformation>& skins);
  explicit SourceViewSkins(std::vector<DataSkinInformation> skins) : Skins(std::move(skins)) {}
  // The skins with an account id of each container in order (absent
  // containers skipped), with an empty suffix or with `suffix`.
  explicit SourceViewSkins(const std::vector<const IPacketSkinInformationContainer*>& containers);
  SourceViewSkins(const std::string& suffix, const std::vector<const IPacketSkinInformationContainer*>& containers);

  ZOV_FIELDS(
    (std::vector<DataSkinInformation>, Skins, Zov::X::kNullCollection))
};

// When the player last saw the VIP-expiry alarm.
struct VIPExpirationAlarmTime : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(VIPExpirationAlarmTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.VIPExpirationAlarmTime")

  VIPExpirationAlarmTime() = default;
  explicit VIPExpirationAlarmTime(int64_t time) : check_time(time) {}

  ZOV_FIELDS(
    (int64_t, check_time))
};

struct VIPPrivilegeInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(VIPPrivilegeInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.VIPPrivilegeInfo")
  ZOV_FIELDS(
    (int64_t, next_free_box_time)  // 0: the free box can be taken now
    (std::vector<int32_t>, special_box_purchase_list))
};

struct VIPSpecialPackageProduct : Zov::X::XObject {
  ZOV_RECORD_DECLARE(VIPSpecialPackageProduct, Zov::X::XObject, "Zov.Data.Source.Packet.VIPSpecialPackageProduct")
  ZOV_FIELDS(
    (int32_t, KEY)
    (int32_t, REWARD_KEY))
};

// VIP store product key to the count bought.
struct StoreVIPInformation : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(StoreVIPInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.StoreVIPInformation")

  StoreVIPInformation() = default;
  explicit StoreVIPInformation(Zov::X::Dict<int32_t> bought) : BuyList(std::move(bought)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, BuyList, Zov::X::kNullCollection))
};

struct StoreVIPBuyList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(StoreVIPBuyList, Zov::Data::SourceData, "Zov.Data.Source.Packet.StoreVIPBuyList")

  StoreVIPBuyList() = default;
  explicit StoreVIPBuyList(Zov::X::Dict<int32_t> bought) : BuyList(std::move(bought)) {}

  ZOV_FIELDS(
    (Zov::X::Dict<int32_t>, BuyList, Zov::X::kNullCollection))
};

// The store a product list belongs to.
enum class EStoreType : int32_t { Resource = 1, Consume = 2, Common = 3, Buff = 4 };
// The kind of paid product in a purchase check or request; travels as the integer.
enum class StoreTypePacket : int32_t { CreditStore = 1, PackageStore = 2, VIPSpecialPackage = 3 };

struct ProductInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(ProductInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ProductInfo")
  ZOV_FIELDS(
    (int32_t, IS_SELL)  // 1: on sale
    (int32_t, ITEM)
    (int32_t, SELL_TYPE)
    (int32_t, CASH))
};

// A discount on one or more store items (`item_id`: keys separated by commas)
// for a time window. `discount_result` (item key to discounted price) has
// integer keys and is not created, so JSON never fills it.
struct DiscountInfo : Zov::X::XObject {
  ZOV_RECORD_DECLARE(DiscountInfo, Zov::X::XObject, "Zov.Data.Source.Packet.DiscountInfo")
  ZOV_FIELDS(
    (int32_t, id)
    (std::string, item_id)
    (int32_t, discount_value)
    (int64_t, start_time)
    (int64_t, end_time)
    (Zov::X::IntDict<int32_t>, discount_result, Zov::X::kNullCollection))
};

// The product lists of the four item stores: product key to product, and the discounts.
#define ZOV_STORE_PRODUCT_LIST(Name)                                                                  \
  struct Name : Zov::Data::SourceData {                                                               \
    ZOV_RECORD_DECLARE(Name, Zov::Data::SourceData, "Zov.Data.Source.Packet." #Name)                  \
    ZOV_FIELDS((Zov::X::Dict<ProductInfo>, TableItems, Zov::X::kNullCollection)                       \
               (std::vector<DiscountInfo>, DiscountInfos, Zov::X::kNullCollection))                   \
                                                                                                      \
    Name() = default;                                                                                 \
    Name(Zov::X::Dict<ProductInfo> products, std::vector<DiscountInfo> discounts)            \
        : TableItems(std::move(products)), DiscountInfos(std::move(discounts)) {}                     \
  };
ZOV_STORE_PRODUCT_LIST(StoreResourceProductList)
ZOV_STORE_PRODUCT_LIST(StoreConsumeProductList)
ZOV_STORE_PRODUCT_LIST(StoreInventoryProductList)
ZOV_STORE_PRODUCT_LIST(StoreBuffProductList)
#undef ZOV_STORE_PRODUCT_LIST

// Nothing posts it.
struct StoreDiscountList : Zov::X::XObject {
  ZOV_RECORD_DECLARE(StoreDiscountList, Zov::X::XObject, "Zov.Data.Source.Packet.StoreDiscountList")

  StoreDiscountList() = default;
  explicit StoreDiscountList(std::vector<DiscountInfo> discounts) : DiscountInfos(std::move(discounts)) {}

  ZOV_FIELDS(
    (std::vector<DiscountInfo>, DiscountInfos, Zov::X::kNullCollection))
};

// One credit (gold) pack. A bonus kind of 1 or 2 shows its bonus text only while `BUY` is 0.
struct CreditStoreProduct : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CreditStoreProduct, Zov::Data::SourceData, "Zov.Data.Source.Packet.CreditStoreProduct")
  ZOV_FIELDS(
    (int32_t, KEY)
    (int32_t, SORT)
    (int32_t, CREDIT)
    (int32_t, BONUS_CREDIT)
    (int32_t, TAG)  // 1 hot, 2 new
    (int32_t, BONUS_TYPE)
    (int32_t, PRODUCT_KEY)
    (int32_t, BUY)  // 0: not bought yet
    (std::string, ICON))
};

// `time` is the list time the purchase check sends back.
struct CreditStoreProductList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(CreditStoreProductList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CreditStoreProductList")

  CreditStoreProductList() = default;
  CreditStoreProductList(std::vector<CreditStoreProduct> products, int64_t list_time)
      : product_list(std::move(products)), time(list_time) {}

  ZOV_FIELDS(
    (std::vector<CreditStoreProduct>, product_list)
    (int64_t, time))
};

struct PackageStoreProductItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PackageStoreProductItem, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreProductItem")
  ZOV_FIELDS(
    (int32_t, COM_ID)
    (int32_t, ITEM_ID)
    (int32_t, AMOUNT)
    (int32_t, ACCENT)  // 1: shown highlighted
    (int32_t, GUILD_PRESENT))
};

// One package offer with its purchase limits, sale, banners, shortcut and items.
struct PackageStoreProduct : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PackageStoreProduct, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageStoreProduct")
  ZOV_FIELDS(
    (int32_t, ID)
    (std::string, NAME)
    (std::string, DESC)
    (std::string, BANNER)
    (std::string, BANNER_POPUP)
    (int32_t, BUY_DATE_TYPE)
    (int32_t, BUY_END_TIME)
    (int32_t, BUY_COUNT_TYPE)
    (int32_t, BUY_VALUE_1)
    (int32_t, BUY_VALUE_2)
    (int32_t, BUY_LEFTOVER_COUNT)
    (int32_t, GOLD_PAID)
    (int32_t, SALE_PER)
    (int32_t, PRODUCT_KEY)
    (std::string, ICON)
    (std::string, SHORTCUT)
    (int32_t, TAG)
    (int32_t, POPUP_TYPE)
    (std::vector<int32_t>, CURRENT)
    (std::vector<PackageStoreProductItem>, ITEM)
    (int32_t, ORDER))
};

struct PackageStoreCategoryItem : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PackageStoreCategoryItem, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreCategoryItem")
  ZOV_FIELDS(
    (int32_t, CATEGORY_ID)
    (int32_t, SHOW_ID)
    (int32_t, ORDER)
    (int32_t, POPUP))
};

// A tab of the package store.
struct PackageStoreCategory : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PackageStoreCategory, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreCategory")
  ZOV_FIELDS(
    (int32_t, ID)
    (std::string, NAME)
    (std::string, ICON)
    (int32_t, ORDER)
    (int32_t, LOBBY_POPUP)
    (std::vector<PackageStoreCategoryItem>, SHOW))
};

// The package list as the server sends it (the type name is spelt so).
struct PackageStoreProudctList : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PackageStoreProudctList, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreProudctList")
  ZOV_FIELDS(
    (std::vector<PackageStoreCategory>, category_list)
    (std::vector<PackageStoreProduct>, show_list)
    (int32_t, reward_free_box))
};

struct PackageStoreProductList : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PackageStoreProductList, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageStoreProductList")

  PackageStoreProductList() = default;
  PackageStoreProductList(std::vector<PackageStoreCategory> categories, std::vector<PackageStoreProduct> shown,
                          int64_t list_time)
      : category_list(std::move(categories)), product_list(std::move(shown)), time(list_time) {}

  ZOV_FIELDS(
    (std::vector<PackageStoreCategory>, category_list)
    (std::vector<PackageStoreProduct>, product_list)
    (int64_t, time))
};

// Whether the package store's free box is still to be taken.
struct PackageFreebox : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(PackageFreebox, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageFreebox")

  PackageFreebox() = default;
  explicit PackageFreebox(int32_t free_box) : reward_free_box(free_box) {}

  ZOV_FIELDS(
    (int32_t, reward_free_box))
};

// The player's gold after a change.
struct Cash : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(Cash, Zov::Data::SourceData, "Zov.Data.Source.Packet.Cash")

  Cash() = default;
  explicit Cash(int64_t amount) : gold(amount) {}

  ZOV_FIELDS(
    (int64_t, gold))
};

// One timed reward box in a slot.
struct TimeBox : Zov::X::XObject {
  ZOV_RECORD_DECLARE(TimeBox, Zov::X::XObject, "Zov.Data.Source.Packet.TimeBox")
  ZOV_FIELDS(
    (int32_t, slot)
    (int32_t, gained)
    (int32_t, reward_grade)
    (int64_t, time_box_start)
    (int64_t, time_box_end)
    (int64_t, time_box_origin_end)  // the first opening time, before any speed-up
    (int32_t, reward_group)
    (int32_t, origin_item)
    (int32_t, key))
};

// A list of time boxes given to the data store as one record under the key
// "Zov.Data.Source.Packet.TimeBoxList". It has no fields: it is the list.
struct TimeBoxList : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD_DECLARE(TimeBoxList, Zov::X::XObject, "Zov.Data.Source.Packet.TimeBoxList")

  TimeBoxList() = default;
  // Copies the elements.
  explicit TimeBoxList(const std::vector<TimeBox>& boxes) : boxes_(boxes) {}

  void WriteDataKeys(std::vector<std::string>& keys) const override { WriteOneDataKey(keys, FullName); }

  size_t size() const { return boxes_.size(); }
  bool empty() const { return boxes_.empty(); }
  const TimeBox& operator[](size_t index) const { return boxes_[index]; }
  std::vector<TimeBox>::const_iterator begin() const { return boxes_.begin(); }
  std::vector<TimeBox>::const_iterator end() const { return boxes_.end(); }

 private:
  std::vector<TimeBox> boxes_;
};

// One promotion banner with its display order and the shortcut it opens.
struct PromotionData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PromotionData, Zov::X::XObject, "Zov.Data.Source.Packet.PromotionData")
  ZOV_FIELDS(
    (std::string, KEY)
    (int32_t, SORT)
    (int32_t, SHORTCUT_TYPE)
    (int32_t, SHORTCUT_INFO)
    (std::string, BANNER))
};

// The promotion banners; a property, no fields.
struct SourcePromotions : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(SourcePromotions, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourcePromotions")
  std::vector<PromotionData> Promotions;

  SourcePromotions() = default;
  explicit SourcePromotions(std::vector<PromotionData> promotions) : Promotions(std::move(promotions)) {}
};

// One favourite nuclear convergence, kept in the device preference "nuclear_favorites".
struct NuclearFavorite : Zov::X::XObject {
  ZOV_RECORD_DECLARE(NuclearFavorite, Zov::X::XObject, "Zov.Data.Source.Packet.NuclearFavorite")
  ZOV_FIELDS(
    (int32_t, ConvergenceKey))
};

struct AddNuclearFavorite : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(AddNuclearFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.AddNuclearFavorite")

  AddNuclearFavorite() = default;
  explicit AddNuclearFavorite(int32_t key) : add_convergence_keys{key} {}
  explicit AddNuclearFavorite(std::vector<int32_t> keys) : add_convergence_keys(std::move(keys)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, add_convergence_keys, Zov::X::kNullCollection))
};

struct RemoveNuclearFavorite : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(RemoveNuclearFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.RemoveNuclearFavorite")

  RemoveNuclearFavorite() = default;
  explicit RemoveNuclearFavorite(int32_t key) : remove_convergence_keys{key} {}
  explicit RemoveNuclearFavorite(std::vector<int32_t> keys) : remove_convergence_keys(std::move(keys)) {}

  ZOV_FIELDS(
    (std::vector<int32_t>, remove_convergence_keys, Zov::X::kNullCollection))
};

// The advert reward centre: the last reward time, the current step and the steps rewarded.
struct BroadcastCenterInfo : Zov::Data::SourceData {
  ZOV_RECORD_DECLARE(BroadcastCenterInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.BroadcastCenterInfo")
  ZOV_FIELDS(
    (int64_t, last_time)
    (int32_t, now_broadcast_center_key)
    (std::vector<int32_t>, reward_list))
};

void RegisterSkinRecords();

}  // namespace Zov::Data::Source::Packet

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
  ZOV_RECORD(SkinInformation, Zov::X::XObject, "Zov.Data.Source.Packet.SkinInformation")
  std::string skin_key;
  int64_t expire_time = 0;
  std::string account_id;

  SkinInformation() = default;
  // Also parses the key.
  SkinInformation(std::string skinKey, int64_t expireTime);

  static void DescribeFields(Zov::X::Fields<SkinInformation>& f) {
    f("skin_key", &SkinInformation::skin_key)("expire_time", &SkinInformation::expire_time)
     ("account_id", &SkinInformation::account_id);
  }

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
  ZOV_RECORD(PacketSkinInformation, SkinInformation, "Zov.Data.Source.Packet.PacketSkinInformation")
  bool apply = false;

  PacketSkinInformation() = default;
  PacketSkinInformation(std::string skinKey, int64_t expireTime, bool applied)
      : SkinInformation(std::move(skinKey), expireTime), apply(applied) {}
  // The skin key, expiry and applied flag of `other`; its account id is not taken.
  static PacketSkinInformation CopyFrom(const PacketSkinInformation& other) {
    return PacketSkinInformation(other.skin_key, other.expire_time, other.apply);
  }

  static void DescribeFields(Zov::X::Fields<PacketSkinInformation>& f) {
    f("apply", &PacketSkinInformation::apply);
  }
};

// A record that holds a skin list.
class IPacketSkinInformationContainer {
 public:
  virtual ~IPacketSkinInformationContainer() = default;
  virtual const std::vector<PacketSkinInformation>& Skins() const = 0;
};

// A skin as the skin views hold it, under its owner key (account id and suffix).
struct DataSkinInformation : Zov::X::XObject {
  ZOV_RECORD(DataSkinInformation, Zov::X::XObject, "Zov.Data.Source.Packet.DataSkinInformation")
  int32_t Key = 0;
  bool Apply = false;
  int64_t ExpireTime = 0;
  std::string OwnerAccountId;

  DataSkinInformation() = default;
  // Owner key: the skin's account id.
  explicit DataSkinInformation(const PacketSkinInformation& skin);
  // Owner key: the skin's account id followed by `suffix`.
  DataSkinInformation(const std::string& suffix, const PacketSkinInformation& skin);
  // Owner key: `owner` followed by `suffix`.
  DataSkinInformation(const std::string& suffix, const std::string& owner, const PacketSkinInformation& skin);

  static void DescribeFields(Zov::X::Fields<DataSkinInformation>& f) {
    f("Key", &DataSkinInformation::Key)("Apply", &DataSkinInformation::Apply)
     ("ExpireTime", &DataSkinInformation::ExpireTime)("OwnerAccountId", &DataSkinInformation::OwnerAccountId);
  }
};

// The player's own active skins.
struct SourceSkinMine : Zov::Data::SourceData {
  ZOV_RECORD(SourceSkinMine, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceSkinMine")
  std::vector<DataSkinInformation> ActivateSkins;

  SourceSkinMine() = default;
  // One skin each, in order, with the player's own account id as suffix.
  explicit SourceSkinMine(const std::vector<PacketSkinInformation>& skins);

  static void DescribeFields(Zov::X::Fields<SourceSkinMine>& f) {
    f("ActivateSkins", &SourceSkinMine::ActivateSkins, Zov::X::kNullCollection);
  }
};

// Skins to show beside other players' names, under their owner keys.
struct SourceViewSkins : Zov::Data::SourceData {
  ZOV_RECORD(SourceViewSkins, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourceViewSkins")
  std::vector<DataSkinInformation> Skins;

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

  static void DescribeFields(Zov::X::Fields<SourceViewSkins>& f) {
    f("Skins", &SourceViewSkins::Skins, Zov::X::kNullCollection);
  }
};

// When the player last saw the VIP-expiry alarm.
struct VIPExpirationAlarmTime : Zov::Data::SourceData {
  ZOV_RECORD(VIPExpirationAlarmTime, Zov::Data::SourceData, "Zov.Data.Source.Packet.VIPExpirationAlarmTime")
  int64_t check_time = 0;

  VIPExpirationAlarmTime() = default;
  explicit VIPExpirationAlarmTime(int64_t time) : check_time(time) {}

  static void DescribeFields(Zov::X::Fields<VIPExpirationAlarmTime>& f) {
    f("check_time", &VIPExpirationAlarmTime::check_time);
  }
};

struct VIPPrivilegeInfo : Zov::Data::SourceData {
  ZOV_RECORD(VIPPrivilegeInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.VIPPrivilegeInfo")
  int64_t next_free_box_time = 0;  // 0: the free box can be taken now
  std::vector<int32_t> special_box_purchase_list;

  static void DescribeFields(Zov::X::Fields<VIPPrivilegeInfo>& f) {
    f("next_free_box_time", &VIPPrivilegeInfo::next_free_box_time)
     ("special_box_purchase_list", &VIPPrivilegeInfo::special_box_purchase_list);
  }
};

struct VIPSpecialPackageProduct : Zov::X::XObject {
  ZOV_RECORD(VIPSpecialPackageProduct, Zov::X::XObject, "Zov.Data.Source.Packet.VIPSpecialPackageProduct")
  int32_t KEY = 0;
  int32_t REWARD_KEY = 0;

  static void DescribeFields(Zov::X::Fields<VIPSpecialPackageProduct>& f) {
    f("KEY", &VIPSpecialPackageProduct::KEY)("REWARD_KEY", &VIPSpecialPackageProduct::REWARD_KEY);
  }
};

// VIP store product key to the count bought.
struct StoreVIPInformation : Zov::Data::SourceData {
  ZOV_RECORD(StoreVIPInformation, Zov::Data::SourceData, "Zov.Data.Source.Packet.StoreVIPInformation")
  std::map<std::string, int32_t> BuyList;

  StoreVIPInformation() = default;
  explicit StoreVIPInformation(std::map<std::string, int32_t> bought) : BuyList(std::move(bought)) {}

  static void DescribeFields(Zov::X::Fields<StoreVIPInformation>& f) {
    f("BuyList", &StoreVIPInformation::BuyList, Zov::X::kNullCollection);
  }
};

struct StoreVIPBuyList : Zov::Data::SourceData {
  ZOV_RECORD(StoreVIPBuyList, Zov::Data::SourceData, "Zov.Data.Source.Packet.StoreVIPBuyList")
  std::map<std::string, int32_t> BuyList;

  StoreVIPBuyList() = default;
  explicit StoreVIPBuyList(std::map<std::string, int32_t> bought) : BuyList(std::move(bought)) {}

  static void DescribeFields(Zov::X::Fields<StoreVIPBuyList>& f) {
    f("BuyList", &StoreVIPBuyList::BuyList, Zov::X::kNullCollection);
  }
};

// The store a product list belongs to.
enum class EStoreType : int32_t { Resource = 1, Consume = 2, Common = 3, Buff = 4 };
// The kind of paid product in a purchase check or request; travels as the integer.
enum class StoreTypePacket : int32_t { CreditStore = 1, PackageStore = 2, VIPSpecialPackage = 3 };

struct ProductInfo : Zov::X::XObject {
  ZOV_RECORD(ProductInfo, Zov::X::XObject, "Zov.Data.Source.Packet.ProductInfo")
  int32_t IS_SELL = 0;  // 1: on sale
  int32_t ITEM = 0;
  int32_t SELL_TYPE = 0;
  int32_t CASH = 0;

  static void DescribeFields(Zov::X::Fields<ProductInfo>& f) {
    f("IS_SELL", &ProductInfo::IS_SELL)("ITEM", &ProductInfo::ITEM)("SELL_TYPE", &ProductInfo::SELL_TYPE)
     ("CASH", &ProductInfo::CASH);
  }
};

// A discount on one or more store items (`item_id`: keys separated by commas)
// for a time window. `discount_result` (item key to discounted price) has
// integer keys and is not created, so JSON never fills it.
struct DiscountInfo : Zov::X::XObject {
  ZOV_RECORD(DiscountInfo, Zov::X::XObject, "Zov.Data.Source.Packet.DiscountInfo")
  int32_t id = 0;
  std::string item_id;
  int32_t discount_value = 0;
  int64_t start_time = 0;
  int64_t end_time = 0;
  std::map<int32_t, int32_t> discount_result;

  static void DescribeFields(Zov::X::Fields<DiscountInfo>& f) {
    f("id", &DiscountInfo::id)("item_id", &DiscountInfo::item_id)("discount_value", &DiscountInfo::discount_value)
     ("start_time", &DiscountInfo::start_time)("end_time", &DiscountInfo::end_time)
     ("discount_result", &DiscountInfo::discount_result, Zov::X::kNullCollection);
  }
};

// The product lists of the four item stores: product key to product, and the discounts.
#define ZOV_STORE_PRODUCT_LIST(Name)                                                                  \
  struct Name : Zov::Data::SourceData {                                                               \
    ZOV_RECORD(Name, Zov::Data::SourceData, "Zov.Data.Source.Packet." #Name)                          \
    std::map<std::string, ProductInfo> TableItems;                                                    \
    std::vector<DiscountInfo> DiscountInfos;                                                          \
                                                                                                      \
    Name() = default;                                                                                 \
    Name(std::map<std::string, ProductInfo> products, std::vector<DiscountInfo> discounts)            \
        : TableItems(std::move(products)), DiscountInfos(std::move(discounts)) {}                     \
                                                                                                      \
    static void DescribeFields(Zov::X::Fields<Name>& f) {                                             \
      f("TableItems", &Name::TableItems, Zov::X::kNullCollection)                                     \
       ("DiscountInfos", &Name::DiscountInfos, Zov::X::kNullCollection);                              \
    }                                                                                                 \
  };
ZOV_STORE_PRODUCT_LIST(StoreResourceProductList)
ZOV_STORE_PRODUCT_LIST(StoreConsumeProductList)
ZOV_STORE_PRODUCT_LIST(StoreInventoryProductList)
ZOV_STORE_PRODUCT_LIST(StoreBuffProductList)
#undef ZOV_STORE_PRODUCT_LIST

// Nothing posts it.
struct StoreDiscountList : Zov::X::XObject {
  ZOV_RECORD(StoreDiscountList, Zov::X::XObject, "Zov.Data.Source.Packet.StoreDiscountList")
  std::vector<DiscountInfo> DiscountInfos;

  StoreDiscountList() = default;
  explicit StoreDiscountList(std::vector<DiscountInfo> discounts) : DiscountInfos(std::move(discounts)) {}

  static void DescribeFields(Zov::X::Fields<StoreDiscountList>& f) {
    f("DiscountInfos", &StoreDiscountList::DiscountInfos, Zov::X::kNullCollection);
  }
};

// One credit (gold) pack. A bonus kind of 1 or 2 shows its bonus text only while `BUY` is 0.
struct CreditStoreProduct : Zov::Data::SourceData {
  ZOV_RECORD(CreditStoreProduct, Zov::Data::SourceData, "Zov.Data.Source.Packet.CreditStoreProduct")
  int32_t KEY = 0;
  int32_t SORT = 0;
  int32_t CREDIT = 0;
  int32_t BONUS_CREDIT = 0;
  int32_t TAG = 0;  // 1 hot, 2 new
  int32_t BONUS_TYPE = 0;
  int32_t PRODUCT_KEY = 0;
  int32_t BUY = 0;  // 0: not bought yet
  std::string ICON;

  static void DescribeFields(Zov::X::Fields<CreditStoreProduct>& f) {
    f("KEY", &CreditStoreProduct::KEY)("SORT", &CreditStoreProduct::SORT)("CREDIT", &CreditStoreProduct::CREDIT)
     ("BONUS_CREDIT", &CreditStoreProduct::BONUS_CREDIT)("TAG", &CreditStoreProduct::TAG)
     ("BONUS_TYPE", &CreditStoreProduct::BONUS_TYPE)("PRODUCT_KEY", &CreditStoreProduct::PRODUCT_KEY)
     ("BUY", &CreditStoreProduct::BUY)("ICON", &CreditStoreProduct::ICON);
  }
};

// `time` is the list time the purchase check sends back.
struct CreditStoreProductList : Zov::Data::SourceData {
  ZOV_RECORD(CreditStoreProductList, Zov::Data::SourceData, "Zov.Data.Source.Packet.CreditStoreProductList")
  std::vector<CreditStoreProduct> product_list;
  int64_t time = 0;

  CreditStoreProductList() = default;
  CreditStoreProductList(std::vector<CreditStoreProduct> products, int64_t list_time)
      : product_list(std::move(products)), time(list_time) {}

  static void DescribeFields(Zov::X::Fields<CreditStoreProductList>& f) {
    f("product_list", &CreditStoreProductList::product_list)("time", &CreditStoreProductList::time);
  }
};

struct PackageStoreProductItem : Zov::X::XObject {
  ZOV_RECORD(PackageStoreProductItem, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreProductItem")
  int32_t COM_ID = 0;
  int32_t ITEM_ID = 0;
  int32_t AMOUNT = 0;
  int32_t ACCENT = 0;  // 1: shown highlighted
  int32_t GUILD_PRESENT = 0;

  static void DescribeFields(Zov::X::Fields<PackageStoreProductItem>& f) {
    f("COM_ID", &PackageStoreProductItem::COM_ID)("ITEM_ID", &PackageStoreProductItem::ITEM_ID)
     ("AMOUNT", &PackageStoreProductItem::AMOUNT)("ACCENT", &PackageStoreProductItem::ACCENT)
     ("GUILD_PRESENT", &PackageStoreProductItem::GUILD_PRESENT);
  }
};

// One package offer with its purchase limits, sale, banners, shortcut and items.
struct PackageStoreProduct : Zov::Data::SourceData {
  ZOV_RECORD(PackageStoreProduct, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageStoreProduct")
  int32_t ID = 0;
  std::string NAME;
  std::string DESC;
  std::string BANNER;
  std::string BANNER_POPUP;
  int32_t BUY_DATE_TYPE = 0;
  int32_t BUY_END_TIME = 0;
  int32_t BUY_COUNT_TYPE = 0;
  int32_t BUY_VALUE_1 = 0;
  int32_t BUY_VALUE_2 = 0;
  int32_t BUY_LEFTOVER_COUNT = 0;
  int32_t GOLD_PAID = 0;
  int32_t SALE_PER = 0;
  int32_t PRODUCT_KEY = 0;
  std::string ICON;
  std::string SHORTCUT;
  int32_t TAG = 0;
  int32_t POPUP_TYPE = 0;
  std::vector<int32_t> CURRENT;
  std::vector<PackageStoreProductItem> ITEM;
  int32_t ORDER = 0;

  static void DescribeFields(Zov::X::Fields<PackageStoreProduct>& f) {
    f("ID", &PackageStoreProduct::ID)("NAME", &PackageStoreProduct::NAME)("DESC", &PackageStoreProduct::DESC)
     ("BANNER", &PackageStoreProduct::BANNER)("BANNER_POPUP", &PackageStoreProduct::BANNER_POPUP)
     ("BUY_DATE_TYPE", &PackageStoreProduct::BUY_DATE_TYPE)("BUY_END_TIME", &PackageStoreProduct::BUY_END_TIME)
     ("BUY_COUNT_TYPE", &PackageStoreProduct::BUY_COUNT_TYPE)("BUY_VALUE_1", &PackageStoreProduct::BUY_VALUE_1)
     ("BUY_VALUE_2", &PackageStoreProduct::BUY_VALUE_2)
     ("BUY_LEFTOVER_COUNT", &PackageStoreProduct::BUY_LEFTOVER_COUNT)
     ("GOLD_PAID", &PackageStoreProduct::GOLD_PAID)("SALE_PER", &PackageStoreProduct::SALE_PER)
     ("PRODUCT_KEY", &PackageStoreProduct::PRODUCT_KEY)("ICON", &PackageStoreProduct::ICON)
     ("SHORTCUT", &PackageStoreProduct::SHORTCUT)("TAG", &PackageStoreProduct::TAG)
     ("POPUP_TYPE", &PackageStoreProduct::POPUP_TYPE)("CURRENT", &PackageStoreProduct::CURRENT)
     ("ITEM", &PackageStoreProduct::ITEM)("ORDER", &PackageStoreProduct::ORDER);
  }
};

struct PackageStoreCategoryItem : Zov::X::XObject {
  ZOV_RECORD(PackageStoreCategoryItem, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreCategoryItem")
  int32_t CATEGORY_ID = 0;
  int32_t SHOW_ID = 0;
  int32_t ORDER = 0;
  int32_t POPUP = 0;

  static void DescribeFields(Zov::X::Fields<PackageStoreCategoryItem>& f) {
    f("CATEGORY_ID", &PackageStoreCategoryItem::CATEGORY_ID)("SHOW_ID", &PackageStoreCategoryItem::SHOW_ID)
     ("ORDER", &PackageStoreCategoryItem::ORDER)("POPUP", &PackageStoreCategoryItem::POPUP);
  }
};

// A tab of the package store.
struct PackageStoreCategory : Zov::X::XObject {
  ZOV_RECORD(PackageStoreCategory, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreCategory")
  int32_t ID = 0;
  std::string NAME;
  std::string ICON;
  int32_t ORDER = 0;
  int32_t LOBBY_POPUP = 0;
  std::vector<PackageStoreCategoryItem> SHOW;

  static void DescribeFields(Zov::X::Fields<PackageStoreCategory>& f) {
    f("ID", &PackageStoreCategory::ID)("NAME", &PackageStoreCategory::NAME)("ICON", &PackageStoreCategory::ICON)
     ("ORDER", &PackageStoreCategory::ORDER)("LOBBY_POPUP", &PackageStoreCategory::LOBBY_POPUP)
     ("SHOW", &PackageStoreCategory::SHOW);
  }
};

// The package list as the server sends it (the type name is spelt so).
struct PackageStoreProudctList : Zov::X::XObject {
  ZOV_RECORD(PackageStoreProudctList, Zov::X::XObject, "Zov.Data.Source.Packet.PackageStoreProudctList")
  std::vector<PackageStoreCategory> category_list;
  std::vector<PackageStoreProduct> show_list;
  int32_t reward_free_box = 0;

  static void DescribeFields(Zov::X::Fields<PackageStoreProudctList>& f) {
    f("category_list", &PackageStoreProudctList::category_list)("show_list", &PackageStoreProudctList::show_list)
     ("reward_free_box", &PackageStoreProudctList::reward_free_box);
  }
};

struct PackageStoreProductList : Zov::Data::SourceData {
  ZOV_RECORD(PackageStoreProductList, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageStoreProductList")
  std::vector<PackageStoreCategory> category_list;
  std::vector<PackageStoreProduct> product_list;
  int64_t time = 0;

  PackageStoreProductList() = default;
  PackageStoreProductList(std::vector<PackageStoreCategory> categories, std::vector<PackageStoreProduct> shown,
                          int64_t list_time)
      : category_list(std::move(categories)), product_list(std::move(shown)), time(list_time) {}

  static void DescribeFields(Zov::X::Fields<PackageStoreProductList>& f) {
    f("category_list", &PackageStoreProductList::category_list)
     ("product_list", &PackageStoreProductList::product_list)("time", &PackageStoreProductList::time);
  }
};

// Whether the package store's free box is still to be taken.
struct PackageFreebox : Zov::Data::SourceData {
  ZOV_RECORD(PackageFreebox, Zov::Data::SourceData, "Zov.Data.Source.Packet.PackageFreebox")
  int32_t reward_free_box = 0;

  PackageFreebox() = default;
  explicit PackageFreebox(int32_t free_box) : reward_free_box(free_box) {}

  static void DescribeFields(Zov::X::Fields<PackageFreebox>& f) {
    f("reward_free_box", &PackageFreebox::reward_free_box);
  }
};

// The player's gold after a change.
struct Cash : Zov::Data::SourceData {
  ZOV_RECORD(Cash, Zov::Data::SourceData, "Zov.Data.Source.Packet.Cash")
  int64_t gold = 0;

  Cash() = default;
  explicit Cash(int64_t amount) : gold(amount) {}

  static void DescribeFields(Zov::X::Fields<Cash>& f) { f("gold", &Cash::gold); }
};

// One timed reward box in a slot.
struct TimeBox : Zov::X::XObject {
  ZOV_RECORD(TimeBox, Zov::X::XObject, "Zov.Data.Source.Packet.TimeBox")
  int32_t slot = 0;
  int32_t gained = 0;
  int32_t reward_grade = 0;
  int64_t time_box_start = 0;
  int64_t time_box_end = 0;
  int64_t time_box_origin_end = 0;  // the first opening time, before any speed-up
  int32_t reward_group = 0;
  int32_t origin_item = 0;
  int32_t key = 0;

  static void DescribeFields(Zov::X::Fields<TimeBox>& f) {
    f("slot", &TimeBox::slot)("gained", &TimeBox::gained)("reward_grade", &TimeBox::reward_grade)
     ("time_box_start", &TimeBox::time_box_start)("time_box_end", &TimeBox::time_box_end)
     ("time_box_origin_end", &TimeBox::time_box_origin_end)("reward_group", &TimeBox::reward_group)
     ("origin_item", &TimeBox::origin_item)("key", &TimeBox::key);
  }
};

// A list of time boxes given to the data store as one record under the key
// "Zov.Data.Source.Packet.TimeBoxList". It has no fields: it is the list.
struct TimeBoxList : Zov::X::XObject, Zov::Data::ISourceData {
  ZOV_RECORD(TimeBoxList, Zov::X::XObject, "Zov.Data.Source.Packet.TimeBoxList")

  TimeBoxList() = default;
  // Copies the elements.
  explicit TimeBoxList(const std::vector<TimeBox>& boxes) : boxes_(boxes) {}

  std::vector<std::string> DataKeys() const override { return {FullName}; }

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
  ZOV_RECORD(PromotionData, Zov::X::XObject, "Zov.Data.Source.Packet.PromotionData")
  std::string KEY;
  int32_t SORT = 0;
  int32_t SHORTCUT_TYPE = 0;
  int32_t SHORTCUT_INFO = 0;
  std::string BANNER;

  static void DescribeFields(Zov::X::Fields<PromotionData>& f) {
    f("KEY", &PromotionData::KEY)("SORT", &PromotionData::SORT)("SHORTCUT_TYPE", &PromotionData::SHORTCUT_TYPE)
     ("SHORTCUT_INFO", &PromotionData::SHORTCUT_INFO)("BANNER", &PromotionData::BANNER);
  }
};

// The promotion banners; a property, no fields.
struct SourcePromotions : Zov::Data::SourceData {
  ZOV_RECORD(SourcePromotions, Zov::Data::SourceData, "Zov.Data.Source.Packet.SourcePromotions")
  std::vector<PromotionData> Promotions;

  SourcePromotions() = default;
  explicit SourcePromotions(std::vector<PromotionData> promotions) : Promotions(std::move(promotions)) {}
};

// One favourite nuclear convergence, kept in the device preference "nuclear_favorites".
struct NuclearFavorite : Zov::X::XObject {
  ZOV_RECORD(NuclearFavorite, Zov::X::XObject, "Zov.Data.Source.Packet.NuclearFavorite")
  int32_t ConvergenceKey = 0;

  static void DescribeFields(Zov::X::Fields<NuclearFavorite>& f) {
    f("ConvergenceKey", &NuclearFavorite::ConvergenceKey);
  }
};

struct AddNuclearFavorite : Zov::Data::SourceData {
  ZOV_RECORD(AddNuclearFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.AddNuclearFavorite")
  std::vector<int32_t> add_convergence_keys;

  AddNuclearFavorite() = default;
  explicit AddNuclearFavorite(int32_t key) : add_convergence_keys{key} {}
  explicit AddNuclearFavorite(std::vector<int32_t> keys) : add_convergence_keys(std::move(keys)) {}

  static void DescribeFields(Zov::X::Fields<AddNuclearFavorite>& f) {
    f("add_convergence_keys", &AddNuclearFavorite::add_convergence_keys, Zov::X::kNullCollection);
  }
};

struct RemoveNuclearFavorite : Zov::Data::SourceData {
  ZOV_RECORD(RemoveNuclearFavorite, Zov::Data::SourceData, "Zov.Data.Source.Packet.RemoveNuclearFavorite")
  std::vector<int32_t> remove_convergence_keys;

  RemoveNuclearFavorite() = default;
  explicit RemoveNuclearFavorite(int32_t key) : remove_convergence_keys{key} {}
  explicit RemoveNuclearFavorite(std::vector<int32_t> keys) : remove_convergence_keys(std::move(keys)) {}

  static void DescribeFields(Zov::X::Fields<RemoveNuclearFavorite>& f) {
    f("remove_convergence_keys", &RemoveNuclearFavorite::remove_convergence_keys, Zov::X::kNullCollection);
  }
};

// The advert reward centre: the last reward time, the current step and the steps rewarded.
struct BroadcastCenterInfo : Zov::Data::SourceData {
  ZOV_RECORD(BroadcastCenterInfo, Zov::Data::SourceData, "Zov.Data.Source.Packet.BroadcastCenterInfo")
  int64_t last_time = 0;
  int32_t now_broadcast_center_key = 0;
  std::vector<int32_t> reward_list;

  static void DescribeFields(Zov::X::Fields<BroadcastCenterInfo>& f) {
    f("last_time", &BroadcastCenterInfo::last_time)
     ("now_broadcast_center_key", &BroadcastCenterInfo::now_broadcast_center_key)
     ("reward_list", &BroadcastCenterInfo::reward_list);
  }
};

void RegisterSkinRecords();

}  // namespace Zov::Data::Source::Packet

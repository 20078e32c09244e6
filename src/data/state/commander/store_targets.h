#pragma once
// Client-state targets of the stores that the Store category holds. The four
// item stores (resource, inventory, buff, consumable) join the server's
// products with their store table rows, order and group them and price them
// under the running discounts; the item and buff stores keep one timer per
// pending discount so that prices follow its begin and end. The credit and
// package store product lists, the package store's free box and the time
// boxes keep the last record of each type until their features come.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/game/game_enums.h"
#include "data/records/skin_records.h"
#include "data/state/target_data.h"

namespace Zov::Table {
struct store_resourceTableItem;
struct store_consumeTableItem;
struct store_commonTableItem;
struct store_buffTableItem;
}  // namespace Zov::Table

namespace Rx {
class CompositeDisposable;
}  // namespace Rx

namespace Zov::Data::Target {

struct Item;
class StationBuff;

namespace StoreDetail {
namespace P = Zov::Data::Source::Packet;

// A discount as the resource and consumable stores attach it to a product.
struct Event {
  int32_t Id = 0;
  int32_t DiscountValue = 0;
  int64_t StartTimeInSeconds = 0;
  int64_t EndTimeInSeconds = 0;
  int32_t DiscountPrice = 0;
};

// Keeps the product lists by kind and timers for the discounts of the last
// record; the item and buff stores share it.
class DiscountTimers {
 public:
  DiscountTimers();
  ~DiscountTimers();
  DiscountTimers(const DiscountTimers&) = delete;
  DiscountTimers& operator=(const DiscountTimers&) = delete;
  // Stops the previous timers; for each discount that has not ended, a timer
  // to its end and, while its start lies ahead, one to its start. Each calls
  // `onChange` with the moment it stands for (epoch seconds): a timer may end
  // a frame before the synchronised clock reaches that moment.
  // The moments passed never go back: timers ending in one frame (one
  // discount's end and the next one's start) may end in either order.
  void Restart(const std::vector<P::DiscountInfo>& discounts, std::function<void(int64_t moment)> onChange);

 private:
  std::unique_ptr<Rx::CompositeDisposable> _list;
  int64_t _latest = 0;  // the latest moment passed since the last restart
};
}  // namespace StoreDetail

class StoreResource : public TargetOf<StoreDetail::P::StoreResourceProductList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StoreResource";
  using Event = StoreDetail::Event;
  struct Product {
    std::string MetaKey;
    StoreDetail::P::ProductInfo ProductInfo;
    const Table::store_resourceTableItem* TableItem() const;
    std::shared_ptr<Event> Event_;
  };
  // By the row's KIND (a resource type), each in SORT order.
  std::map<EResourceType, std::vector<std::shared_ptr<Product>>> Products;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::StoreResourceProductList>& source) override;
};

class StoreConsume : public TargetOf<StoreDetail::P::StoreConsumeProductList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StoreConsume";
  using Event = StoreDetail::Event;
  struct Product {
    StoreDetail::P::ProductInfo ProductInfo;
    // The store_consume row of the product's ITEM.
    const Table::store_consumeTableItem* TableItem() const;
    std::shared_ptr<Event> Event_;
  };
  std::map<EResourceType, std::vector<std::shared_ptr<Product>>> Products;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::StoreConsumeProductList>& source) override;
};

class StoreInventory : public TargetOf<StoreDetail::P::StoreInventoryProductList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StoreInventory";
  enum class State : int32_t { UpdateList = 0, Refresh = 1 };
  struct StoreInventoryProduct {
    StoreDetail::P::ProductInfo ProductInfo;
    std::string MetaKey;
    int32_t Price = 0;
    const Table::store_commonTableItem* TableItem() const;
    int32_t key() const { return ProductInfo.ITEM; }
    void SetOriginalPrice();
    void SetCustomPrice(int32_t price) { Price = price; }
  };
  struct StoreInventoryCategory {
    enum class Kind : int32_t { Recommend = 1, Resource = 2, War = 3, Buff = 4, Etc = 5 };
    Kind key = Kind::Recommend;
    // In SORT order, then KEY.
    std::vector<std::shared_ptr<StoreInventoryProduct>> Products;
  };

  StoreInventory();
  State LastUpdateState = State::UpdateList;
  const std::map<StoreInventoryCategory::Kind, std::shared_ptr<StoreInventoryCategory>>& Categories() const {
    return _categories;
  }
  std::shared_ptr<StoreInventoryProduct> GetProduct(int32_t key) const;

  bool UpdateBy(const std::shared_ptr<StoreDetail::P::StoreInventoryProductList>& source) override;
  void UpdateDiscount();
  // A discount began or ended (at `moment`): prices only, announced as a refresh.
  void OnDiscountTimer(int64_t moment);

 private:
  std::map<StoreInventoryCategory::Kind, std::shared_ptr<StoreInventoryCategory>> _categories;
  std::map<int32_t, std::shared_ptr<StoreInventoryProduct>> _products;
  std::vector<StoreDetail::P::DiscountInfo> _discounts;
  StoreDetail::DiscountTimers _timers;
};

class StoreBuff : public TargetOf<StoreDetail::P::StoreBuffProductList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.StoreBuff";
  enum class State : int32_t { UpdateList = 0, Refresh = 1 };
  enum class List : int32_t { Normal = 0, Depart = 1 };
  struct StoreBuffCategory;
  struct StoreBuffProduct {
    std::string MetaKey;
    int32_t key = 0;  // the ITEM of the product
    int32_t TableKey = 0;
    const Table::store_buffTableItem* TableItem() const;
    // The held inventory item of the row's ITEM, or null.
    std::shared_ptr<Target::Item> Item() const;
    // The station buff running from the row's ITEM, or null.
    std::shared_ptr<StationBuff> Buff() const;
    int32_t Price = 0;
    // The category that lists it. Every list record replaces the categories,
    // so a product kept past that reads none here rather than a freed one.
    std::weak_ptr<StoreBuffCategory> Category;
    StoreDetail::P::ProductInfo ProductInfo;
    // item_base CASH of the row's item; 0 without a row.
    void SetOriginalPrice();
    void SetCustomPrice(int32_t price) { Price = price; }
    // On sale, or the player holds its item; the depart list only rows with DEPART 1.
    bool IsShow(List list) const;
  };
  struct StoreBuffCategory {
    int32_t key = 0;  // the KIND
    int32_t TableKey = 0;  // the row of the first product that made it
    const Table::store_buffTableItem* TableItem() const;
    std::vector<std::shared_ptr<StoreBuffProduct>> Products;
    // The running buff of the first product, in product order, that has one.
    std::shared_ptr<StationBuff> ActivateBuff() const;
    bool IsShow(List list) const;
    int32_t GetShowItemCount(List list) const;
  };

  State LastUpdateState = State::UpdateList;
  // By KIND, ascending.
  const std::map<int32_t, std::shared_ptr<StoreBuffCategory>>& Categories() const { return _categories; }
  std::shared_ptr<StoreBuffProduct> GetProduct(int32_t key) const;

  bool UpdateBy(const std::shared_ptr<StoreDetail::P::StoreBuffProductList>& source) override;
  void UpdateDiscount();
  void OnDiscountTimer(int64_t moment);

 private:
  std::map<int32_t, std::shared_ptr<StoreBuffCategory>> _categories;
  std::map<int32_t, std::shared_ptr<StoreBuffProduct>> _products;
  std::vector<StoreDetail::P::DiscountInfo> _discounts;
  StoreDetail::DiscountTimers _timers;
};

// The package store: its categories, the packages on sale and the list's
// time; each package's ORDER is the one its first showing category gives it.
class PackageStoreProductList
    : public RecordKeeper<StoreDetail::P::PackageStoreProductList, StoreDetail::P::PackageStoreProduct> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.PackageStoreProductList";
  using Product = StoreDetail::P::PackageStoreProduct;
  std::vector<StoreDetail::P::PackageStoreCategory> PackageCategoryList;
  std::vector<Product> PakcageProductList;
  int64_t PackageProductTime = 0;

  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::PackageStoreProductList>& source) override;
  // Replaces the listed package of that ID, keeping its ORDER; others are ignored.
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::PackageStoreProduct>& source) override;

  int64_t GetStoreTypeTime() const { return PackageProductTime; }
  // Special packages (POPUP_TYPE 0) with an icon still on sale, by ORDER.
  std::vector<const Product*> GetShowPopupProducts() const;
  const Product* GetShowMainProduct() const;
  int32_t GetProductShortcutIndex(const std::string& shortcut) const;
  int32_t GetProductIDIndex(int32_t id) const;
  // The preferred category when it shows the package, else the first that does; 0 for none.
  int32_t FindCategory(const std::string& shortcut, int32_t preferredCategoryId) const;
  int32_t FindCategory(int32_t productId, int32_t preferredCategoryId) const;
  bool HasSpecialPackage() const;
};

class CreditStoreProductList
    : public RecordKeeper<StoreDetail::P::CreditStoreProductList, StoreDetail::P::CreditStoreProduct> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.CreditStoreProductList";
  std::vector<StoreDetail::P::CreditStoreProduct> CreditProductList;
  int64_t CreditProductTime = 0;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::CreditStoreProductList>& source) override;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::CreditStoreProduct>& source) override;
  int64_t GetStoreTypeTime() const { return CreditProductTime; }
};

class PackageStoreFreebox : public RecordKeeper<StoreDetail::P::PackageFreebox> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.PackageStoreFreebox";
  int32_t reward_free_box = 0;
  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::PackageFreebox>& source) override {
    reward_free_box = source->reward_free_box;
    return KeepsLast<StoreDetail::P::PackageFreebox>::UpdateBy(source);
  }
};

// The time boxes by slot: a running box counts down on the time-capsule
// timer of its slot; a finished box that was not collected is announced once.
class TimeBoxListData : public RecordKeeper<StoreDetail::P::TimeBoxList> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TimeBoxListData";
  std::vector<int32_t> CompletedSlots;
  const std::vector<StoreDetail::P::TimeBox>& Slots() const { return _slots; }

  using RecordKeeper::UpdateBy;
  bool UpdateBy(const std::shared_ptr<StoreDetail::P::TimeBoxList>& source) override;
  // Shows toast 100461 once for the finished boxes not announced yet.
  void ShowCompletedNotify();
  bool AddToCompleted(int32_t slot);
  void RemoveFromCompleted(int32_t slot);

 private:
  std::vector<StoreDetail::P::TimeBox> _slots;
};

}  // namespace Zov::Data::Target

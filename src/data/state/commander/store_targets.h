#pragma once
// Client-state targets of the stores that the Store category holds: the
// resource, inventory, buff and consumable stores, the credit and package
// store product lists, the package store's free box and the time boxes. Each
// keeps the last record of each type it accepts; the store features give them
// the rest of their behaviour.
#include "data/records/skin_records.h"
#include "data/state/target_data.h"

namespace Zov::Data::Target {

namespace StoreDetail {
namespace P = Zov::Data::Source::Packet;
}  // namespace StoreDetail

#define ZOV_STORE_TARGET(Name, ...)                                   \
  class Name : public RecordKeeper<__VA_ARGS__> {                     \
   public:                                                            \
    static constexpr const char* FullName = "Zov.Data.Target." #Name; \
  };

ZOV_STORE_TARGET(StoreResource, StoreDetail::P::StoreResourceProductList)
ZOV_STORE_TARGET(StoreInventory, StoreDetail::P::StoreInventoryProductList)
ZOV_STORE_TARGET(StoreBuff, StoreDetail::P::StoreBuffProductList)
ZOV_STORE_TARGET(StoreConsume, StoreDetail::P::StoreConsumeProductList)
ZOV_STORE_TARGET(CreditStoreProductList, StoreDetail::P::CreditStoreProductList, StoreDetail::P::CreditStoreProduct)
ZOV_STORE_TARGET(PackageStoreProductList, StoreDetail::P::PackageStoreProductList, StoreDetail::P::PackageStoreProduct)
ZOV_STORE_TARGET(PackageStoreFreebox, StoreDetail::P::PackageFreebox)
ZOV_STORE_TARGET(TimeBoxListData, StoreDetail::P::TimeBoxList)

#undef ZOV_STORE_TARGET

}  // namespace Zov::Data::Target

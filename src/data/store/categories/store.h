#pragma once
// The Store category: the resource, inventory, buff and consumable stores,
// the credit and package store product lists, the package store's free box
// and the time boxes.
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::Target {
class StoreResource;
class StoreInventory;
class StoreBuff;
class StoreConsume;
class CreditStoreProductList;
class PackageStoreProductList;
class PackageStoreFreebox;
class TimeBoxListData;
}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Store : public Manager::IDataCategory {
 public:
  Store() { Init(); }
  // Makes the 8 containers in their fixed order.
  void Init() override;
  void Reset() override { Init(); }

  // The current target of each kept container; a setter replaces the target
  // and runs the container's change callbacks.
  static std::shared_ptr<Target::StoreResource> Resource();
  static void Resource(const std::shared_ptr<Target::StoreResource>& value);
  static std::shared_ptr<Target::StoreInventory> Inventory();
  static void Inventory(const std::shared_ptr<Target::StoreInventory>& value);
  static std::shared_ptr<Target::StoreBuff> Buff();
  static void Buff(const std::shared_ptr<Target::StoreBuff>& value);
  static std::shared_ptr<Target::StoreConsume> Consume();
  static void Consume(const std::shared_ptr<Target::StoreConsume>& value);
  static std::shared_ptr<Target::CreditStoreProductList> CreditStoreProduct();
  static void CreditStoreProduct(const std::shared_ptr<Target::CreditStoreProductList>& value);
  static std::shared_ptr<Target::PackageStoreProductList> PackageStoreProduct();
  static void PackageStoreProduct(const std::shared_ptr<Target::PackageStoreProductList>& value);
  static std::shared_ptr<Target::PackageStoreFreebox> PackageStoreFreebox();
  static void PackageStoreFreebox(const std::shared_ptr<Target::PackageStoreFreebox>& value);
  static std::shared_ptr<Target::TimeBoxListData> TimeBoxListData();
  static void TimeBoxListData(const std::shared_ptr<Target::TimeBoxListData>& value);

 private:
  static std::shared_ptr<IManagedData<Target::StoreResource>> _resource;
  static std::shared_ptr<IManagedData<Target::StoreInventory>> _inventory;
  static std::shared_ptr<IManagedData<Target::StoreBuff>> _buff;
  static std::shared_ptr<IManagedData<Target::StoreConsume>> _consume;
  static std::shared_ptr<IManagedData<Target::CreditStoreProductList>> _storeProductList;
  static std::shared_ptr<IManagedData<Target::PackageStoreProductList>> _pakcageStoreProductList;
  static std::shared_ptr<IManagedData<Target::PackageStoreFreebox>> _pakcageStoreFreebox;
  static std::shared_ptr<IManagedData<Target::TimeBoxListData>> _timeBoxListData;
};

}  // namespace Zov::Data

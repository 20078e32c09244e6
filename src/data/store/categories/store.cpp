/*
 * Gives the rest of the client one access point for the store targets. Init wraps a new target in
 * a container for each kind of store and keeps the container's handle in a static member. The
 * accessors come in pairs under one name, where the call without an argument reads through the
 * handle and the call with one writes through it. Both act on whichever container the latest Init
 * made.
 */
#include "data/store/categories/store.h"

#include "data/state/commander/store_targets.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"

namespace Zov::Data {

namespace P = Source::Packet;
namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

// These handles are empty until Init runs, which the constructor does. They point at containers,
// not targets, so replacing a target through a setter leaves the handle itself unchanged.
std::shared_ptr<IManagedData<T::StoreResource>> Manager::Store::_resource;
std::shared_ptr<IManagedData<T::StoreInventory>> Manager::Store::_inventory;
std::shared_ptr<IManagedData<T::StoreBuff>> Manager::Store::_buff;
std::shared_ptr<IManagedData<T::StoreConsume>> Manager::Store::_consume;
std::shared_ptr<IManagedData<T::CreditStoreProductList>> Manager::Store::_storeProductList;
std::shared_ptr<IManagedData<T::PackageStoreProductList>> Manager::Store::_pakcageStoreProductList;
std::shared_ptr<IManagedData<T::PackageStoreFreebox>> Manager::Store::_pakcageStoreFreebox;
std::shared_ptr<IManagedData<T::TimeBoxListData>> Manager::Store::_timeBoxListData;

// Reset runs this again, and the handles then lead to new containers. A target pointer taken
// earlier still keeps its old object alive but is no longer what the getters return, so fetch it
// again after a reset.
void Manager::Store::Init() {
  _resource = ManagedData<T::StoreResource, P::StoreResourceProductList>::Create(std::make_shared<T::StoreResource>());
  _inventory = ManagedData<T::StoreInventory, P::StoreInventoryProductList>::Create(std::make_shared<T::StoreInventory>());
  _buff = ManagedData<T::StoreBuff, P::StoreBuffProductList>::Create(std::make_shared<T::StoreBuff>());
  _consume = ManagedData<T::StoreConsume, P::StoreConsumeProductList>::Create(std::make_shared<T::StoreConsume>());
  // The credit and package store containers name only their target type; the four above and the
  // time boxes also name the packet record that goes with the target.
  _storeProductList = ManagedData<T::CreditStoreProductList>::Create(std::make_shared<T::CreditStoreProductList>());
  _pakcageStoreProductList = ManagedData<T::PackageStoreProductList>::Create(std::make_shared<T::PackageStoreProductList>());
  _pakcageStoreFreebox = ManagedData<T::PackageStoreFreebox>::Create(std::make_shared<T::PackageStoreFreebox>());
  _timeBoxListData = ManagedData<T::TimeBoxListData, P::TimeBoxList>::Create(std::make_shared<T::TimeBoxListData>());
}

std::shared_ptr<T::StoreResource> Manager::Store::Resource() { return ValueOf(_resource); }
// Replaces the whole target. Editing the object the getter returned does not pass through
// SetValueOf, so use the setter when the container's change callbacks have to run.
void Manager::Store::Resource(const std::shared_ptr<T::StoreResource>& value) { SetValueOf(_resource, value); }
std::shared_ptr<T::StoreInventory> Manager::Store::Inventory() { return ValueOf(_inventory); }
void Manager::Store::Inventory(const std::shared_ptr<T::StoreInventory>& value) { SetValueOf(_inventory, value); }
std::shared_ptr<T::StoreBuff> Manager::Store::Buff() { return ValueOf(_buff); }
void Manager::Store::Buff(const std::shared_ptr<T::StoreBuff>& value) { SetValueOf(_buff, value); }
std::shared_ptr<T::StoreConsume> Manager::Store::Consume() { return ValueOf(_consume); }
void Manager::Store::Consume(const std::shared_ptr<T::StoreConsume>& value) { SetValueOf(_consume, value); }
// Backed by _storeProductList, whose name does not mention credit; the package list has its own
// handle.
std::shared_ptr<T::CreditStoreProductList> Manager::Store::CreditStoreProduct() { return ValueOf(_storeProductList); }
void Manager::Store::CreditStoreProduct(const std::shared_ptr<T::CreditStoreProductList>& value) { SetValueOf(_storeProductList, value); }
std::shared_ptr<T::PackageStoreProductList> Manager::Store::PackageStoreProduct() { return ValueOf(_pakcageStoreProductList); }
void Manager::Store::PackageStoreProduct(const std::shared_ptr<T::PackageStoreProductList>& value) { SetValueOf(_pakcageStoreProductList, value); }
// The method and its target type share a name, as with TimeBoxListData. Inside the class scope the
// bare name means the method, so the type needs its T:: prefix.
std::shared_ptr<T::PackageStoreFreebox> Manager::Store::PackageStoreFreebox() { return ValueOf(_pakcageStoreFreebox); }
void Manager::Store::PackageStoreFreebox(const std::shared_ptr<T::PackageStoreFreebox>& value) { SetValueOf(_pakcageStoreFreebox, value); }
std::shared_ptr<T::TimeBoxListData> Manager::Store::TimeBoxListData() { return ValueOf(_timeBoxListData); }
void Manager::Store::TimeBoxListData(const std::shared_ptr<T::TimeBoxListData>& value) { SetValueOf(_timeBoxListData, value); }

}  // namespace Zov::Data

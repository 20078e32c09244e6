#pragma once
// A module level row kept past the statement that looked it up, when it is
// held through one of the interfaces that several level tables share
// (IModuleCommonTableItem, IModuleShipFactoryTableItem): which table it
// belongs to is not known from the interface, so it is found once, when the
// reference is made, among the level tables; each read then looks the row's
// key up in that table as it is now (null when the key is gone), as a RowRef
// does for a row of a known class.
#include <cstddef>

#include "data/tables/row_ref.h"

namespace Zov::Table {

class IModuleCommonTableItem;
class IModuleShipFactoryTableItem;

template <typename Row>
class ModuleRowRef : public RowRefCore {
 public:
  ModuleRowRef() = default;
  ModuleRowRef(std::nullptr_t) {}
  // The row's table is the level table that holds this very row; a row none
  // of them holds (one made by hand) is kept by its key in the first level
  // table that has a row of that key, or not at all.
  ModuleRowRef(const Row* row);

  // The row of the key in its table as it is now, or null.
  const Row* Get() const;
  operator const Row*() const { return Get(); }
  const Row* operator->() const { return Get(); }
  const Row& operator*() const { return *Get(); }
  void Reset() { Unbind(); }
};

extern template class ModuleRowRef<IModuleCommonTableItem>;
extern template class ModuleRowRef<IModuleShipFactoryTableItem>;

}  // namespace Zov::Table

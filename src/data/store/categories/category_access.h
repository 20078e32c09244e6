#pragma once
// What every category's accessors share: reading a container's target and
// writing it through the container (so its change callbacks run), both after
// the store has been made. For the categories' .cpp files only.
#include <memory>

#include "data/store/manager.h"

namespace Zov::Data::detail {

template <class TTarget>
std::shared_ptr<TTarget> ValueOf(const std::shared_ptr<IManagedData<TTarget>>& data) {
  Manager::EnsureCreated();
  return data ? data->Value() : nullptr;
}

template <class TTarget>
void SetValueOf(const std::shared_ptr<IManagedData<TTarget>>& data, const std::shared_ptr<TTarget>& value) {
  Manager::EnsureCreated();
  if (data) data->SetValue(value);
}

}  // namespace Zov::Data::detail

/*
 * Pairs each change to a container's callbacks with the same change to a record kept under the
 * container's key, so the two stay in step.
 */
#include "data/store/categories/attached_callbacks.h"

#include <cstddef>

namespace Zov::Data {

void AttachCallback(AttachedCallbacks& attached, const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  data->AddCallback(wrapper);
  attached[data->Key()].push_back(wrapper);
}

void DetachCallback(AttachedCallbacks& attached, const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper) {
  data->RemoveCallback(wrapper);
  auto found = attached.find(data->Key());
  if (found == attached.end()) return;
  auto& list = found->second;
  // Searching from the back drops the latest copy: detaching A from [A, B, A] leaves [A, B].
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].get() != wrapper.get()) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}

}  // namespace Zov::Data

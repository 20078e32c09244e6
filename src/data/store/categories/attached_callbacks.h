#pragma once
// The change callbacks a category added to each container, by the
// container's key and in the order they were added, so that a container
// registered again hands them to its replacement.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/store/managed_data.h"

namespace Zov::Data {

using AttachedCallbacks = std::unordered_map<std::string, std::vector<Callback<ITargetData<>>>>;

// Adds `wrapper` to the container and remembers it under the container's key.
void AttachCallback(AttachedCallbacks& attached, const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper);
// Removes `wrapper` from the container and forgets its last remembered copy.
void DetachCallback(AttachedCallbacks& attached, const IManagedDataPtr& data, const Callback<ITargetData<>>& wrapper);

}  // namespace Zov::Data

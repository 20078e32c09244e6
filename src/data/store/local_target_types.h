#pragma once
// The local target types of the program. Each feature that adds a local
// target type (toasts, ordered popups, chat state, triggers) lists it in
// RegisterBuiltInLocalTargetTypes (local_target_types.cpp), so that every
// reset of the device-local store gives it its container.
namespace Zov::Data::Local::detail {

void RegisterBuiltInLocalTargetTypes();

}  // namespace Zov::Data::Local::detail

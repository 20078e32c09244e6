/*
 * Passes both forms of registration on to StaticReset, binding the target pointer into a lambda
 * where there is one.
 */
#include "platform/engine/resettable_static.h"

#include "platform/engine/frame_loop.h"

namespace Engine::detail {

void RegisterStaticReset(std::string name, void (*reset)(void*), void* target) {
  StaticReset::Register(name, [reset, target] { reset(target); });
}

void RegisterStaticReset(std::string name, void (*reset)()) { StaticReset::Register(name, reset); }

}  // namespace Engine::detail

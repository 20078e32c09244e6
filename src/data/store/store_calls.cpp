#include "data/store/store_calls.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Data {

StoreCalls& Calls() {
  static StoreCalls calls;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Data.StoreCalls", [] { calls = StoreCalls{}; });
    return true;
  }();
  (void)registered;
  return calls;
}

}  // namespace Zov::Data

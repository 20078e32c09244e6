#include "data/store/store_calls.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Data {

StoreCalls& Calls() {
  static Engine::ResettableStatic<StoreCalls> calls("Zov.Data.StoreCalls");
  return *calls;
}

}  // namespace Zov::Data

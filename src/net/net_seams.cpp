#include "net/net_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Net {

NetSeams& Seams() {
  static NetSeams seams;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Engine::StaticReset::Register("Zov.Net.Seams", [] { Seams() = NetSeams{}; });
  }
  return seams;
}

}  // namespace Zov::Net

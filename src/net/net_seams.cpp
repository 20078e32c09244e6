#include "net/net_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Net {

NetSeams& Seams() {
  static Engine::ResettableStatic<NetSeams> seams("Zov.Net.Seams");
  return *seams;
}

}  // namespace Zov::Net

#include "net/socket/socket_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Net::Socket {

WebCallSeam& WebCalls() {
  static WebCallSeam seam;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Engine::StaticReset::Register("Zov.Net.Socket.WebCalls", [] { WebCalls() = WebCallSeam{}; });
  }
  return seam;
}

StoreSeam& Store() {
  static StoreSeam seam;
  static bool registered = false;
  if (!registered) {
    registered = true;
    Engine::StaticReset::Register("Zov.Net.Socket.Store", [] { Store() = StoreSeam{}; });
  }
  return seam;
}

}  // namespace Zov::Net::Socket

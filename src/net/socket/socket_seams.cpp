#include "net/socket/socket_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Net::Socket {

WebCallSeam& WebCalls() {
  static Engine::ResettableStatic<WebCallSeam> seam("Zov.Net.Socket.WebCalls");
  return *seam;
}

StoreSeam& Store() {
  static Engine::ResettableStatic<StoreSeam> seam("Zov.Net.Socket.Store");
  return *seam;
}

}  // namespace Zov::Net::Socket

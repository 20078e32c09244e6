#include "net/socket/notice_handling.h"

namespace Zov::Net::Socket {

void ProcessNotice(const Packet&) {}

}  // namespace Zov::Net::Socket

/*
 * Fills a frame's payload: SetData replaces or clears _contents and leaves _size and _msgid alone.
 */
#include "data/records/socket/packet.h"

namespace Zov::Net::Socket {

void Packet::SetData(const uint8_t* data, size_t start, int size) {
  if (size <= 0 || size > kMaxKeptPayload || data == nullptr) {
    _contents.reset();
    return;
  }
  _contents.emplace(data + start, data + start + size);
}

}  // namespace Zov::Net::Socket

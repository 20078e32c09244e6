#pragma once
// The handling of the notices the server pushes about the game (map entities,
// fleets, missions, mail, guild, council, radar, popups and toasts): records
// posted to the data store, web calls, toasts and boxes.
#include <cstdint>

#include "data/records/socket/packet.h"

namespace Zov::Net::Socket {

// Handles the packet when its id is one of the game notices; other ids are
// ignored. Throws for a notice whose payload cannot be read.
void ProcessNotice(const Packet& packet);
// Whether `id` is one of those notices.
bool IsNoticeId(uint16_t id);

}  // namespace Zov::Net::Socket

#pragma once
// The socket notices' web calls (Zov::Net::Socket::WebCalls()): the network
// core below the catalogue cannot name the calls, so the catalogue installs
// them here. Each operation builds its call, queues it with the given lock
// level and, where the seam has one, runs the success callback.
namespace Zov::Net::Web::Protocol {

// Installs every operation of the seam whose call the catalogue holds; the
// others are left as they are.
void InstallSocketWebCalls();

}  // namespace Zov::Net::Web::Protocol

#pragma once
// The operations that the layers below the store call and the store answers:
// the client state's posts and reads, the table loader's archive steps and
// cross-table look-ups, and the records' view of the player's own state. What
// the network above reads of the store is wired at start-up
// (startup/session/store_network_wiring.h).
namespace Zov::Data::detail {

// Installs every hook (run by the store's first use).
void InstallStoreHooks();

}  // namespace Zov::Data::detail

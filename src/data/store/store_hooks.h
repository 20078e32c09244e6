#pragma once
// The operations that the layers below the store call and the store answers:
// the network's record entry and account id, the table loader's archive steps
// and cross-table look-ups, and the records' view of the player's own state.
namespace Zov::Data::detail {

// Installs every hook (run by the store's first use).
void InstallStoreHooks();

}  // namespace Zov::Data::detail

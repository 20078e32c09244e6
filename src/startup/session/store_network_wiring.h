#pragma once
// The wiring between the client data store and the network core: what the web
// pipeline and the socket client read of the store and ask of it through their
// seams, and what the store's targets and settings ask of the network and the
// game modes through the store's own seams.
namespace Zov::Startup {

// Installs each of those operations that nobody installed before (run by
// InstallClientServices). Idempotent.
void InstallStoreNetworkWiring();

}  // namespace Zov::Startup

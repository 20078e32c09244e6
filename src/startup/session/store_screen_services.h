#pragma once
// The stores' screens' part of the client's start-up wiring: the platform's
// store for their purchases and prices, and the package store's node.
namespace Zov::Startup {

void InstallStoreScreenServices();

}  // namespace Zov::Startup

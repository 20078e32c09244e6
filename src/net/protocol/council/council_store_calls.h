#pragma once
// Installs the council calls that the data store sends itself (the council
// hall's forced-move command) into Zov::Data::Calls(). Run once at start-up.
namespace Zov::Net::Web::Protocol {

void InstallCouncilStoreCalls();

}  // namespace Zov::Net::Web::Protocol

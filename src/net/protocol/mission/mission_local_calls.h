#pragma once
// Installs the mission web calls that the device-local popup processes send
// (Zov::Data::Local::LocalSeams). Run once at start-up.
namespace Zov::Net::Web::Protocol {

void InstallMissionLocalCalls();

}  // namespace Zov::Net::Web::Protocol

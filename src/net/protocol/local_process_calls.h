#pragma once
// Installs the web calls that the ordered popup processes and the mail alarms
// send (Zov::Data::Local::LocalSeamsOf()): the call catalogue sits above the
// store, so start-up runs this once.
namespace Zov::Net::Web::Protocol {

void InstallLocalProcessCalls();

}  // namespace Zov::Net::Web::Protocol

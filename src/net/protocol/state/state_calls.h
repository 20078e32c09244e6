#pragma once
// The web calls that client-state targets send. The targets sit below the
// call catalogue, so they reach their calls through their seams
// (data/state/state_seams.h); this installs the catalogue's calls there. Run
// it once at start-up, before the session start; the seams are reset with the
// other static state.

namespace Zov::Net::Web::Protocol {

void InstallStateCalls();

}  // namespace Zov::Net::Web::Protocol

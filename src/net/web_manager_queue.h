#pragma once
// How much the web manager holds, for checks that must tell the calls already
// asked for from those a later step asks for.
#include <cstddef>

namespace Zov::Net::Web {

// The calls waiting in the manager's queue plus the one on the wire, if any.
size_t PendingCallCount();

}  // namespace Zov::Net::Web

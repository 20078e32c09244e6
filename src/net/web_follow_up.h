#pragma once
// The calls the data layer sends next whatever is open: those queued while a
// follow-up of an answer runs (ui/framework/send_then.h), and those queued
// while the answer to such a call is processed (a refresh chain of the store).
// Kept beside the calls, so that a check can tell what the data layer sends
// from what a screen's callback sends.
#include <memory>

namespace Zov::Net::Web {

class IProtocol;

// While it lives, every call queued is the data layer's follow-up.
class FollowUpScope {
 public:
  FollowUpScope();
  ~FollowUpScope();
  FollowUpScope(const FollowUpScope&) = delete;
  FollowUpScope& operator=(const FollowUpScope&) = delete;
};

// Whether `call` was queued as a follow-up.
bool IsSentAsFollowUp(const IProtocol& call);

// Whether a follow-up scope is open now: what is told or queued now is a step
// of an answer that runs whatever is open, not a screen's callback.
bool InFollowUp();

// The queue's side: marks `call` when a follow-up scope is open.
void MarkWhenFollowUp(const std::shared_ptr<IProtocol>& call);

}  // namespace Zov::Net::Web

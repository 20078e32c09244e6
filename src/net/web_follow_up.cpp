/*
 * Remembers which calls were queued while a follow-up scope was open. The scopes raise and lower
 * one shared depth, and marking a call records it only while that depth is above zero.
 */
#include "net/web_follow_up.h"

#include <algorithm>
#include <vector>

#include "platform/engine/resettable_static.h"

namespace Zov::Net::Web {

namespace {

struct FollowUps {
  // A count rather than a flag, so closing an inner scope leaves the outer one in force.
  int depth = 0;
  // Calls die with their answers: the expired ones are dropped as others come.
  std::vector<std::weak_ptr<IProtocol>> marked;
};

FollowUps& State() {
  static Engine::ResettableStatic<FollowUps> state("Zov.Net.Web.FollowUps");
  return *state;
}

}  // namespace

FollowUpScope::FollowUpScope() { ++State().depth; }

FollowUpScope::~FollowUpScope() { --State().depth; }

bool IsSentAsFollowUp(const IProtocol& call) {
  const auto& marked = State().marked;
  return std::any_of(marked.begin(), marked.end(), [&call](const std::weak_ptr<IProtocol>& m) {
    // An expired entry locks to null, so a new call placed at a dead call's address is not
    // mistaken for it.
    auto held = m.lock();
    return held && held.get() == &call;
  });
}

bool InFollowUp() { return State().depth > 0; }

void MarkWhenFollowUp(const std::shared_ptr<IProtocol>& call) {
  FollowUps& s = State();
  if (s.depth <= 0 || !call) return;
  s.marked.erase(std::remove_if(s.marked.begin(), s.marked.end(),
                                [](const std::weak_ptr<IProtocol>& m) { return m.expired(); }),
                 s.marked.end());
  s.marked.push_back(call);
}

}  // namespace Zov::Net::Web

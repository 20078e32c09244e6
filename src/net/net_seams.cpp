/*
 * Holds the one set of replaceable operations through which the network core reaches the systems
 * above it, and names them for the start-up check.
 */
#include "net/net_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Net {

// Being a function-local static, the set is built on first use, whichever static object asks
// first.
NetSeams& Seams() {
  static Engine::ResettableStatic<NetSeams> seams("Zov.Net.Seams");
  return *seams;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// A new member of NetSeams needs its line here, or the visitor never sees it.
void ListNetSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Seams();
  ZOV_SEAM_MEMBER(visitor, seams, UpdateSourceData);
  ZOV_SEAM_MEMBER(visitor, seams, AccountUserId);
  ZOV_SEAM_MEMBER(visitor, seams, SetAccountUserId);
  ZOV_SEAM_MEMBER(visitor, seams, TimerSync);
  ZOV_SEAM_MEMBER(visitor, seams, GoToPatchAndAuth);
  ZOV_SEAM_MEMBER(visitor, seams, GoToIntro);
  ZOV_SEAM_MEMBER(visitor, seams, BuildPatchType);
  ZOV_SEAM_MEMBER(visitor, seams, SocketDisconnect);
  ZOV_SEAM_MEMBER(visitor, seams, RunShortcut);
}
const Engine::SeamGroup kNetSeamsGroup("Zov::Net::Seams()", &ListNetSeams, sizeof(NetSeams), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Net

/*
 * Holds the two process-wide tables of callbacks that socket code calls into higher layers, and
 * lists their members for a start-up check. WebCalls() and Store() hand out mutable references, so
 * an owner installs an operation by assigning to a member, and callers later read the same object.
 * Two file-local constants each pair a table with a function that walks its members through a
 * visitor.
 */
#include "net/socket/socket_seams.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Net::Socket {

WebCallSeam& WebCalls() {
  // Built on the first call, so code that runs during static initialization in another source file
  // can already use the table.
  static Engine::ResettableStatic<WebCallSeam> seam("Zov.Net.Socket.WebCalls");
  return *seam;
}

StoreSeam& Store() {
  static Engine::ResettableStatic<StoreSeam> seam("Zov.Net.Socket.Store");
  return *seam;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// A new member of WebCallSeam needs a line here too, since the visitor sees just what is listed.
void ListWebCallSeam(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = WebCalls();
  ZOV_SEAM_MEMBER(visitor, seams, GetLastMoveTimeToArea);
  ZOV_SEAM_MEMBER(visitor, seams, GetOccupationPlanetAreaInfo);
  ZOV_SEAM_MEMBER(visitor, seams, Refresh);
  ZOV_SEAM_MEMBER(visitor, seams, RefreshGuild);
  ZOV_SEAM_MEMBER(visitor, seams, StationAttackInfo);
  ZOV_SEAM_MEMBER(visitor, seams, RemoveFirstKillInfo);
  ZOV_SEAM_MEMBER(visitor, seams, CouncilInformation);
  ZOV_SEAM_MEMBER(visitor, seams, GuildActionSupportList);
  ZOV_SEAM_MEMBER(visitor, seams, GuildMember);
  ZOV_SEAM_MEMBER(visitor, seams, EventRebelsinfo);
  ZOV_SEAM_MEMBER(visitor, seams, FundCenterReward);
  ZOV_SEAM_MEMBER(visitor, seams, MessengerGetRooms);
  ZOV_SEAM_MEMBER(visitor, seams, StoreProductInfo);
  ZOV_SEAM_MEMBER(visitor, seams, PackageStoreProductList);
  ZOV_SEAM_MEMBER(visitor, seams, GetPrevChattingMessage);
}
// With members that are all std::function, the struct's size divided by that of one gives the
// member count, 15 here where every signature has the same size.
const Engine::SeamGroup kWebCallSeamGroup("Zov::Net::Socket::WebCalls()", &ListWebCallSeam, sizeof(WebCallSeam), sizeof(std::function<void()>));

void ListStoreSeam(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Store();
  ZOV_SEAM_MEMBER(visitor, seams, TcpUrl);
  ZOV_SEAM_MEMBER(visitor, seams, TcpPort);
  ZOV_SEAM_MEMBER(visitor, seams, ProfileURL);
  ZOV_SEAM_MEMBER(visitor, seams, MakeChatParam);
  ZOV_SEAM_MEMBER(visitor, seams, MakeDefenseSupportRequestParam);
  ZOV_SEAM_MEMBER(visitor, seams, LastMessageGroupChatType);
  ZOV_SEAM_MEMBER(visitor, seams, ClearMessageGroup);
  ZOV_SEAM_MEMBER(visitor, seams, ExistRoomById);
  ZOV_SEAM_MEMBER(visitor, seams, IsModuleConstructed);
  ZOV_SEAM_MEMBER(visitor, seams, ClearAllGuildFlags);
  ZOV_SEAM_MEMBER(visitor, seams, ProhibitChatting);
  ZOV_SEAM_MEMBER(visitor, seams, AddTopNoticeToast);
  ZOV_SEAM_MEMBER(visitor, seams, AddPackagePopup);
  ZOV_SEAM_MEMBER(visitor, seams, FocusFieldPosition);
}
const Engine::SeamGroup kStoreSeamGroup("Zov::Net::Socket::Store()", &ListStoreSeam, sizeof(StoreSeam), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Net::Socket

/*
 * Connects the socket layer's table of operations to concrete web calls. The install function
 * assigns a lambda to each slot it serves; when a socket notice later invokes that slot, the
 * lambda builds the call from its arguments and queues it through Manager::Send with the lock
 * level it was given. Two local helpers cover calls with and without a success callback, while
 * StoreProductInfo is sent directly because its callback needs data from the answer.
 */
#include "net/protocol/socket_web_calls.h"

#include <memory>
#include <utility>

#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

namespace {

using LockType = Zov::Scene::Ui::LockType;

// Queues a call that runs `success` (when given) after its handler.
template <typename TCall>
void SendThen(std::shared_ptr<TCall> call, LockType lock, std::function<void()> success) {
  // An empty success leaves done empty too. Wrapping it regardless would give the manager a
  // callback that throws std::bad_function_call when run.
  typename TCall::OnComplete done;
  if (success) done = [success = std::move(success)](TCall&) { success(); };
  Manager::Send(std::move(call), nullptr, std::move(done), nullptr, lock);
}

// Queues a call without callbacks.
template <typename TCall, typename... A>
void SendPlain(LockType lock, A&&... args) {
  // The lock comes first so that everything after it can be forwarded unchanged to the call's
  // constructor.
  Manager::Send(std::make_shared<TCall>(std::forward<A>(args)...), lock);
}

}  // namespace

void InstallSocketWebCalls() {
  // The reference matters: the assignments must reach the shared table, not a local copy.
  auto& calls = Zov::Net::Socket::WebCalls();
  calls.GetLastMoveTimeToArea = [](LockType lock) { SendPlain<GetLastMoveTimeToArea>(lock); };
  calls.GetOccupationPlanetAreaInfo = [](int32_t serverId, LockType lock) {
    SendPlain<GetOccupationPlanetAreaInfo>(lock, serverId);
  };
  calls.StationAttackInfo = [](LockType lock) { SendPlain<StationAttackInfo>(lock); };
  calls.CouncilInformation = [](int64_t serverId, LockType lock) { SendPlain<CouncilInformation>(lock, serverId); };
  calls.GuildActionSupportList = [](LockType lock) { SendPlain<GuildActionSupportList>(lock); };
  calls.EventRebelsinfo = [](LockType lock) { SendPlain<EventRebelsinfo>(lock); };
  calls.FundCenterReward = [](LockType lock) { SendPlain<FundCenterReward>(lock); };
  calls.PackageStoreProductList = [](LockType lock) { SendPlain<PackageStoreProductList>(lock); };
  calls.GetPrevChattingMessage = [](int32_t chatType, int64_t chatDataIndex, LockType lock) {
    SendPlain<GetPrevChattingMessage>(lock, chatType, chatDataIndex);
  };
  // The flag list is taken by value and moved into the call, so the caller's own list is not tied
  // to the queued request.
  calls.Refresh = [](std::vector<Zov::Net::Socket::RefreshFlag> flags, LockType lock, std::function<void()> success) {
    SendThen(std::make_shared<Refresh>(std::move(flags)), lock, std::move(success));
  };
  calls.RefreshGuild = [](std::vector<Zov::Net::Socket::RefreshGuildFlag> flags, LockType lock) {
    SendPlain<RefreshGuild>(lock, std::move(flags));
  };
  calls.RemoveFirstKillInfo = [](LockType lock) { SendPlain<RemoveFirstKillInfo>(lock); };
  calls.GuildMember = [](int32_t guildId, LockType lock) { SendPlain<GuildMember>(lock, guildId); };
  calls.MessengerGetRooms = [](LockType lock, std::function<void()> success) {
    SendThen(std::make_shared<MessengerGetRooms>(), lock, std::move(success));
  };
  calls.StoreProductInfo = [](int32_t packageId, LockType lock,
                              std::function<void(std::shared_ptr<Zov::X::XObject>)> onPackage) {
    // SendThen does not fit here, since its wrapper drops the finished call, and the package has
    // to be read from that call's answer.
    StoreProductInfo::OnComplete success;
    if (onPackage) {
      success = [onPackage = std::move(onPackage)](StoreProductInfo& call) { onPackage(call.Receive->package); };
    }
    Manager::Send(std::make_shared<StoreProductInfo>(packageId), nullptr, std::move(success), nullptr, lock);
  };
}

}  // namespace Zov::Net::Web::Protocol

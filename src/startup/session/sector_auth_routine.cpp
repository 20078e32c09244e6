// The session start: from the gateway login to the first requests of the
// session. Every step runs on the main thread; the routine waits on calls and
// the socket by polling them once per frame.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "core/util/game/option_extension.h"
#include "core/x/x_profiler.h"
#include "data/records/fleet_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_generaters.h"
#include "navigation/trigger/trigger_listeners.h"
#include "navigation/trigger/trigger_type.h"
#include "net/auth_manager.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/council/council_calls.h"
#include "net/protocol/gateway/gateway_option_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/socket/socket_manager.h"
#include "net/web_manager.h"
#include "platform/engine/date_time.h"
#include "platform/engine/player_prefs.h"
#include "platform/rx/disposable.h"
#include "startup/platform/platform.h"
#include "startup/session/call_wait.h"
#include "startup/session/session_services.h"

namespace Zov::Net::Auth {
namespace {

namespace Protocol = Zov::Net::Web::Protocol;
using Web::Manager;
using AuthState = AuthManager::AuthState;
using PushAlarmType = Zov::Data::PushAlarmType;

void Report(const AuthManager::ProgressDelegate& onProgress, AuthState state, float value) {
  if (onProgress) onProgress(state, value);
}

// Sends with lock Delayed and the given callbacks.
template <typename TCall>
std::shared_ptr<TCall> Send(std::shared_ptr<TCall> call, typename TCall::OnComplete onComplete = nullptr,
                            typename TCall::OnComplete onSuccess = nullptr) {
  return Manager::Send(std::move(call), std::move(onComplete), std::move(onSuccess));
}

// Done when the call completed, was never queued (the manager was disabled)
// or could not be built (then never sent, and told to the error callback):
// waiting on either of the last two would never end.
template <typename TCall>
std::function<bool()> Finished(const std::shared_ptr<TCall>& call, const AuthManager::ErrorDelegate& onError) {
  return [call, onError] { return Startup::CallEnded(*call, onError); };
}

bool IsGuildJoined() { return Zov::Data::Manager::Guild::IsGuildJoined(); }

int32_t MyGuildId() {
  const auto mine = Zov::Data::Manager::Guild::MyGuild();
  return mine ? mine->guild_id : 0;
}

// The account's sector (Zov.Data.Manager.Common.Account).
int64_t AccountServerId() {
  const auto account = Zov::Data::Manager::Common::Account();
  return account ? account->server_id : 0;
}

void RegisterPush() {
  auto platform = Zov::Platform::Platform::CurrnetPlatform();
  if (!platform) {
    Debug::LogError("AuthManager: no platform to register push with");
    return;
  }
  platform->RegisterPush(true, Zov::OptionExtension::IsOn(PushAlarmType::app_event),
                         Zov::OptionExtension::IsOn(PushAlarmType::app_night),
                         [](bool success, const Zov::Platform::Error::ErrorCodePtr& error) {
                           if (success) return;
                           Debug::LogError("AuthManager: push registration failed: " +
                                           (error ? error->ErrorMessage : std::string()));
                         });
}

// Steps 14 and 15 and the parts of the client state that the session start
// drives: see session_services.h.
void OnPackageStoreProductList(Protocol::PackageStoreProductList&) { Startup::SessionStart().CheckSpecialPackagePopup(); }

// Only a successful answer is a situation list: a refused one would empty
// the approaches that the socket announced meanwhile.
void OnRadarGetSituation(Protocol::RadarGetSituation& call) {
  if (!call.Receive || !call.IsSuccess()) return;
  Startup::SessionStart().UpdateApproachInfo(call.Receive->situation_list);
  Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::Packet::AddRadarNotify>()});
}

// The first requests of the session, sent without waiting.
void SendFirstRequests() {
  auto& session = Startup::SessionStart();
  Send(std::make_shared<Protocol::GetLastMoveTimeToArea>());
  Send(std::make_shared<Protocol::GetSectorAchievementAlarm>());
  session.ClearAllMessageGroup();
  for (int32_t chatType = 0; chatType <= 2; ++chatType) {
    Send(std::make_shared<Protocol::GetPrevChattingMessage>(chatType, int64_t{0}));
  }
  Send(std::make_shared<Protocol::CommanderGetFleetPresets>());
  Send(std::make_shared<Protocol::FleetInfoList>());
  const int64_t serverId = AccountServerId();
  Send(std::make_shared<Protocol::CouncilInformation>(serverId));
  Send(std::make_shared<Protocol::CouncilAbilityGet>(serverId));
  Send(std::make_shared<Protocol::CouncilHackingInfo>(serverId));
  Send(std::make_shared<Protocol::RefreshGetTime>());
  Send(std::make_shared<Protocol::CreditStoreProductList>());
  Send(std::make_shared<Protocol::PackageStoreProductList>(), nullptr, &OnPackageStoreProductList);
  Send(std::make_shared<Protocol::RadarGetSituation>(), &OnRadarGetSituation);
  session.RequestBookmark();
  if (IsGuildJoined()) Send(std::make_shared<Protocol::GetGuildFlagList>());
  if (session.IsVipChatEnable()) Send(std::make_shared<Protocol::GetPrevChattingMessage>(int32_t{3}, int64_t{0}));
  Send(std::make_shared<Protocol::MailAlarm>());
  Send(std::make_shared<Protocol::GetChapterInfo>());
  Send(std::make_shared<Protocol::CommonAdGet>());
}

}  // namespace

// The socket connection of step 7, followed until its observable finished:
// named, not file-local, since the routine's frame holds it.
struct SectorAuthSocketConnectWait {
  bool finished = false;
  Rx::Disposable subscription;
  SectorAuthSocketConnectWait() {
    subscription = Socket::Manager::ObservableConnect().Subscribe(
        [](const bool&) {}, [this](std::exception_ptr) { finished = true; }, [this] { finished = true; });
  }
  // The subscription writes into this object: it ends with it, also when the
  // routine is stopped while it waits (its scene left).
  ~SectorAuthSocketConnectWait() { subscription.Dispose(); }
  SectorAuthSocketConnectWait(const SectorAuthSocketConnectWait&) = delete;
  SectorAuthSocketConnectWait& operator=(const SectorAuthSocketConnectWait&) = delete;
  // Also ended when the manager gave up reconnecting or the session was torn
  // down, so a socket that never logs in cannot hold the session start for ever.
  bool Ended() const {
    return finished || Socket::Manager::ReconnectCount() < 0 || !Socket::Manager::IsAuthorized();
  }
};

Engine::Routine AuthManager::SectorAuthRoutine(ErrorDelegate onError, ProgressDelegate onProgress) {
  auto& session = Startup::SessionStart();
  XProfiler::BeginCheckTime("ServerData");

  // 1. The web hooks.
  InitializeNetEvents();
  Report(onProgress, AuthState::Table, 0.0f);

  // 2. The data tables; their failures go to the error callback and the
  // routine goes on.
  Table::Manager::OnProgress tableProgress = nullptr;
  if (onProgress) tableProgress = [onProgress](float value) { onProgress(AuthState::Table, value); };
  co_await Table::Manager::InitTable(onError, tableProgress);

  // 3. Listeners and the research tree.
  Trigger::Listener::RegisterBuiltInListeners();
  Trigger::Trigger::StartListener();
  session.InitializeTechnology();
  Report(onProgress, AuthState::Network, 1.0f);

  // 4. The account selection; its answer carries the session's token.
  auto select = Send(std::make_shared<Protocol::AuthSelect>());
  co_await Engine::WaitUntil(Finished(select, nullptr));  // its failure is told below
  if (!select->IsSuccess()) {
    if (onError) onError(kAuthSelectFailed);
    co_return;
  }

  // 5. The player is at the login.
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Trigger::Trigger::Update(std::make_shared<TriggerLocated>(TriggerLocated::LOGIN));

  // 6. A connection left from an earlier login ends first.
  Socket::Manager::IsAuthorized(true);
  if (Socket::Manager::IsConnected()) {
    Socket::Manager::Disconnect();
    while (Socket::Manager::IsConnected()) co_await Engine::WaitForNextFrame{};
  }

  // 7. Connect and log in the socket. Its result is not examined; the wait
  // also ends when the manager gave up reconnecting or the session was torn
  // down, so a socket that never logs in cannot hold the routine for ever.
  auto connected = std::make_shared<SectorAuthSocketConnectWait>();
  const std::function<bool()> connectEnded = [connected] { return connected->Ended(); };
  co_await Engine::WaitUntil(connectEnded);
  connected->subscription.Dispose();

  // 8.
  Report(onProgress, AuthState::Account, 1.0f);
  co_await Engine::WaitForNextFrame{};

  // 9. The option records.
  Send(std::make_shared<Protocol::Option::Platform::Get>());
  Send(std::make_shared<Protocol::Option::System::Get>());
  auto pushGet = Send(std::make_shared<Protocol::Option::Push::Get>());
  co_await Engine::WaitUntil(Finished(pushGet, onError));

  // 10. The night push follows the stored advertising agreement.
  const bool adsAgree = session.ReceiveAdsAgree();
  if (Zov::OptionExtension::IsOn(PushAlarmType::app_night) != adsAgree) {
    Zov::OptionExtension::Set(PushAlarmType::app_night, adsAgree);
    auto update = Send(Protocol::Option::Push::UpdateFromPushAlarmFlags());
    co_await Engine::WaitUntil(Finished(update, onError));
  }

  // 11. Push registration; a failure is only logged.
  RegisterPush();

  // 12. The player's guild.
  if (IsGuildJoined()) {
    auto guild = Send(std::make_shared<Protocol::GuildInfo>(AccountServerId(), MyGuildId()),
                      nullptr, [](Protocol::GuildInfo&) { Send(std::make_shared<Protocol::RefreshGuild>()); });
    co_await Engine::WaitUntil(Finished(guild, onError));
  }
  Report(onProgress, AuthState::End, 1.0f);
  co_await Engine::WaitForNextFrame{};

  // 13. The first requests, the first popups and the trigger generators.
  SendFirstRequests();
  session.QueueFirstPopups();
  Trigger::Generater::RegisterBuiltInGeneraters();
  Trigger::Trigger::StartGenerater();
  XProfiler::EndCheckTime();
}

}  // namespace Zov::Net::Auth

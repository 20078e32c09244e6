// zov-client: the headless game client. Until the session start is in place it
// runs the frame loop on the real clock for a few frames and reports what it
// did; with --login it runs the gateway steps and the account selection
// against the gateway and prints one line per step.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <chrono>

#include "core/util/debug.h"
#include "net/auth_certification.h"
#include "net/auth_connection_service.h"
#include "net/auth_manager.h"
#include "net/net_seams.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/galaxy/galaxy_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/socket_web_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/device.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"

namespace {

namespace Web = Zov::Net::Web;
namespace Protocol = Zov::Net::Web::Protocol;

// Sends one call and runs the frame loop until it has been processed (or 30 s
// of real time passed). Prints the failure; true on success.
template <typename TCall>
bool RunCall(const char* step, const std::shared_ptr<TCall>& call) {
  auto& loop = Engine::FrameLoop::Main();
  Web::Manager::Send(call, typename TCall::OnComplete{});
  const double deadline = loop.Time().realtimeSinceStartup + 30.0;
  while (!call->IsCompleted() && loop.Time().realtimeSinceStartup < deadline) {
    loop.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (call->IsSuccess()) return true;
  const int status = call->Receive ? call->Receive->status : 0;
  std::printf("login: %s failed: %s, status %d\n", step, Web::ProtocolStateName(call->State()), status);
  return false;
}

// The gateway steps and the account selection. Tokens and the device UUID are
// credentials: they are never printed.
int RunLogin() {
  auto& seams = Zov::Net::Seams();
  // Until the build options are read, the client is a development build.
  if (!seams.BuildPatchType) seams.BuildPatchType = [] { return std::string("dev"); };
  Zov::Net::Auth::AuthConnectionService::Instance().InitService(
      Zov::Net::Auth::AuthConnectionService::GetServerType());
  Zov::Net::Auth::AuthManager::InitializeNetEvents();
  // Until the data store holds the account, the user id lives here.
  static std::string userId;
  if (!seams.AccountUserId) seams.AccountUserId = [] { return userId; };
  if (!seams.SetAccountUserId) seams.SetAccountUserId = [](const std::string& id) { userId = id; };
  std::printf("login: gateway %s\n", Web::Manager::GatewayUrl().c_str());

  Protocol::EnsurePresetAccessToken();
  auto status = std::make_shared<Protocol::GatewayServerStatus>();
  if (!RunCall("server status", status)) return 1;
  std::printf("login: server status ok\n");

  if (Zov::Net::Auth::AuthCertification::UUID().empty()) {
    auto uuid = std::make_shared<Protocol::GatewayUUIDGet>(Engine::SystemInfo::deviceUniqueIdentifier());
    if (!RunCall("device uuid", uuid)) return 1;
    Zov::Net::Auth::AuthCertification::UUID(uuid->Receive->uuid);
    std::printf("login: device uuid received (***)\n");
  } else {
    std::printf("login: device uuid stored (***)\n");
  }

  Protocol::GatewayAuthenticate::Request request;
  request.uuid = Zov::Net::Auth::AuthCertification::UUID();
  request.provider = "device";
  request.locale = Engine::SystemInfo::localeCountry();
  request.language = Engine::SystemInfo::systemLanguage();
  request.force_flag = true;
  Protocol::EnsurePresetAccessToken();
  auto auth = std::make_shared<Protocol::GatewayAuthenticate>(request);
  if (!RunCall("gateway authentication", auth)) return 1;
  if (auth->Receive->maintenance) {
    std::printf("login: gateway authentication: the service is in maintenance\n");
    return 1;
  }
  // The data store's gateway target sets the game address; without it, the answer does.
  if (Web::Manager::GameUrl().empty() && auth->Receive->server_url) {
    Web::Manager::SetGameUrl(auth->Receive->server_url->game_url);
  }
  std::printf("login: gateway authentication ok: user %s, token ***, game address %s\n", userId.c_str(),
              Web::Manager::GameUrl().c_str());

  auto meta = std::make_shared<Protocol::GatewayMetaCDN>();
  if (!RunCall("table archive address", meta)) return 1;
  std::printf("login: table archive version %s.%s\n", meta->Receive->version.c_str(),
              meta->Receive->sub_version.c_str());

  auto select = std::make_shared<Protocol::AuthSelect>();
  if (!RunCall("account selection", select)) return 1;
  const auto& account = select->Receive->account;
  std::printf("login: account selection ok: account %s, sector %lld, token ***\n",
              account ? account->account_id.c_str() : "", account ? static_cast<long long>(account->server_id) : 0LL);

  // The first reads of the session from the game server. The full client's
  // session start sends many more and fills the data store from them.
  Protocol::InstallSocketWebCalls();
  auto location = std::make_shared<Protocol::GetStationLocation>();
  if (!RunCall("station location", location)) return 1;
  const auto& cell = location->Receive->location;
  std::printf("login: station at %d, %d\n", cell.size() > 0 ? cell[0] : 0, cell.size() > 1 ? cell[1] : 0);
  auto galaxy = std::make_shared<Protocol::GalaxyInfoList>();
  if (!RunCall("galaxy sectors", galaxy)) return 1;
  std::printf("login: galaxy of %zu sectors\n", galaxy->Receive->server_list.size());
  auto chapter = std::make_shared<Protocol::GetChapterInfo>();
  if (!RunCall("chapter", chapter)) return 1;
  const auto& info = chapter->Receive->chapter_info;
  std::printf("login: chapter %d\n", info ? info->chapter_number : 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 1.0;
  bool login = false;
  std::string persistent = Engine::Application::DefaultPersistentDataPath();
  std::string streaming = "assets/streaming";
  std::string resources = "assets/resources";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--persistent-data") == 0 && i + 1 < argc) {
      persistent = argv[++i];
    } else if (std::strcmp(argv[i], "--streaming-assets") == 0 && i + 1 < argc) {
      streaming = argv[++i];
    } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
      resources = argv[++i];
    } else if (std::strcmp(argv[i], "--login") == 0) {
      login = true;
    } else if (std::strcmp(argv[i], "--gateway") == 0 && i + 1 < argc) {
      // Replaces the gateway address of the connection service's configuration.
      Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(argv[++i]);
    } else {
      std::fprintf(stderr, "zov-client: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  Engine::Application::SetPersistentDataPath(persistent);
  Engine::Application::SetStreamingAssetsPath(streaming);
  Engine::Application::SetResourcesPath(resources);
  if (login) {
    const int result = RunLogin();
    Engine::PlayerPrefs::Save();
    return result;
  }
  auto& loop = Engine::FrameLoop::Main();
  int fixed = 0;
  loop.Subscribe(Engine::Phase::FixedUpdate, [&] { ++fixed; });
  while (loop.Time().realtimeSinceStartup < seconds && !Engine::Application::isQuitRequested()) {
    loop.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  std::printf("zov-client: ran %lld frames and %d fixed steps in %.2f s\n",
              static_cast<long long>(loop.Time().frameCount), fixed, loop.Time().realtimeSinceStartup);
  Engine::PlayerPrefs::Save();
  return Engine::Application::isQuitRequested() ? Engine::Application::quitExitCode() : 0;
}

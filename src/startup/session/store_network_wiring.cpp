#include "startup/session/store_network_wiring.h"

#include <memory>
#include <string>

#include "data/records/source_data.h"
#include "data/state/base/field_entities.h"
#include "data/state/social/chat_state.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/gateway_targets.h"
#include "data/store/local/toast_top_notice.h"
#include "data/store/manager.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/store_calls.h"
#include "net/net_seams.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"

namespace Zov::Startup {

namespace {

template <typename F, typename G>
void KeepOrInstall(F& seam, G&& operation) {
  if (!seam) seam = std::forward<G>(operation);
}

}  // namespace

void InstallStoreNetworkWiring() {
  using Data::Manager;
  auto& net = Net::Seams();
  // Every record the web pipeline and the socket client post enters the store.
  KeepOrInstall(net.UpdateSourceData, [](const Net::NetSeams::Records& records) {
    Data::SourceDatas sources;
    sources.reserve(records.size());
    for (const auto& record : records) sources.push_back(std::dynamic_pointer_cast<Data::ISourceData>(record));
    Manager::UpdateSourceData(sources);
  });
  KeepOrInstall(net.AccountUserId, [] {
    const auto account = Manager::Common::Account();
    return account ? account->user_id : std::string();
  });
  KeepOrInstall(net.SetAccountUserId, [](const std::string& userId) {
    auto account = Manager::Common::Account();
    if (account) account->user_id = userId;
  });

  // What the socket layer asks of the gateway's answer, the chat state, the
  // guild flags and the top-notice toasts.
  auto& socket = Net::Socket::Store();
  KeepOrInstall(socket.TcpUrl, [] {
    auto gateway = Manager::Common::GatewayAuthenticate();
    return gateway ? gateway->server_url.tcp_url : std::string();
  });
  KeepOrInstall(socket.TcpPort, [] {
    auto gateway = Manager::Common::GatewayAuthenticate();
    return gateway ? gateway->server_url.tcp_port : int32_t{0};
  });
  KeepOrInstall(socket.LastMessageGroupChatType, [] {
    const auto chat = Manager::Common::ChatMessages();
    const auto group = chat ? chat->lastMessageGroup() : nullptr;
    return group && !group->messageTypes().empty() ? static_cast<int32_t>(group->messageTypes().front()) : 0;
  });
  KeepOrInstall(socket.ClearMessageGroup, [](const std::string& groupId) {
    if (const auto chat = Manager::Common::ChatMessages()) chat->ClearMessageGroup(groupId);
  });
  KeepOrInstall(socket.ClearAllGuildFlags, [] {
    if (const auto flags = Manager::Field::GuildFlags()) flags->ClearAllFlags();
  });
  // The server's system notices scroll in the same frame.
  KeepOrInstall(socket.AddTopNoticeToast, [](const std::string& text) {
    auto data = std::make_shared<Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Data>();
    data->Text = text;
    Data::Local::ToastMessage::ToastMessage::AddMessage(data);
  });

  // What the store's targets and settings ask of the network and the game modes.
  KeepOrInstall(Data::Calls().SetGameUrl, [](const std::string& url) { Net::Web::Manager::SetGameUrl(url); });
  KeepOrInstall(Data::SettingsSeamsOf().GoToPatchAndAuth, [] {
    if (const auto& goToPatch = Net::Seams().GoToPatchAndAuth) goToPatch();
  });
}

}  // namespace Zov::Startup

/*
 * Fills the hooks through which the web pipeline and the socket client reach the client store,
 * then two hooks the store itself exposes. Installing reads no account, gateway or chat data: the
 * lambdas capture nothing and look their record up when called, so the wiring can run before any
 * login and later sees whatever record the store holds by then. Where a looked-up record is
 * absent, getters answer with an empty string, zero or false, and setters and clearing calls do
 * nothing. Enum values and products cross the seams as plain integers and base pointers, and are
 * cast back here.
 */
#include "startup/session/store_network_wiring.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/source_data.h"
#include "data/state/base/field_entities.h"
#include "data/state/social/chat_state.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/gateway_targets.h"
#include "core/x/x_json_parser.h"
#include "data/records/skin_records.h"
#include "data/store/categories/messenger.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/local/chat_param.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/local_seams.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_top_notice.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/store/settings/settings_seams.h"
#include "data/store/store_calls.h"
#include "net/net_seams.h"
#include "net/socket/socket_seams.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"

namespace Zov::Startup {

namespace {

using Engine::KeepOrInstall;

}  // namespace

void InstallStoreNetworkWiring() {
  using Data::Manager;
  // Taken by reference because the hooks must be written into the shared seam object; a local copy
  // would be filled and then thrown away.
  auto& net = Net::Seams();
  // Every record the web pipeline and the socket client post enters the store.
  KeepOrInstall(net.UpdateSourceData, [](const Net::NetSeams::Records& records) {
    // The records arrive under the pipeline's own record type and the store takes ISourceData, so
    // the list is rebuilt with cast pointers. The cast shares ownership and does not clone a
    // record, and the batch reaches the store in one call, in the order it was posted.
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
    // With no account record the id is dropped, not kept for later, so AccountUserId goes on
    // answering with an empty string until a record exists and the id is set again.
    if (account) account->user_id = userId;
  });

  // What the socket layer asks of the gateway's answer, the chat state, the
  // guild flags and the top-notice toasts.
  auto& socket = Net::Socket::Store();
  // Address and port are fetched by two separate calls. Before the gateway has answered they give
  // an empty string and port 0, which a caller has to read as not known yet.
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
    // The first entry of the last group's type list decides: a list holding 3 then 5 gives 3. No
    // chat state, no last group and an empty list all give 0, and the emptiness test must stay
    // ahead of front(), which is undefined on an empty container.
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
    // Register runs before each AddMessage, so a notice does not depend on other code having
    // registered this kind of toast earlier.
    Scene::Ui::Content::ToastMessage::ToastMessageTopNotice::Register();
    Data::Local::ToastMessage::ToastMessage::AddMessage(data);
  });

  // What a line the player sends carries besides its text.
  KeepOrInstall(socket.MakeChatParam, [](const std::string& message) { return Data::Local::ChattingMessage::Source::ChatParam::MakeChatParam(message); });
  KeepOrInstall(socket.MakeDefenseSupportRequestParam, [](int32_t x, int32_t y) {
    Data::Local::ChattingMessage::Source::ChatParamDefenseSupportRequest param;
    param.target_location = {x, y};
    // The socket layer receives the request as JSON text, so the coordinates travel inside the
    // serialized param and not as separate arguments.
    return X::XJsonParser::ToJson(param);
  });
  KeepOrInstall(socket.ProfileURL, [] {
    const auto profile = Manager::Common::AccountProfile();
    return profile ? profile->ProfileURL : std::string();
  });
  // A server chat ban becomes the local record the chat page shows.
  KeepOrInstall(socket.ProhibitChatting, [](int32_t reason) {
    // The local store takes records as a batch, so the single ban goes in as a vector of one,
    // carrying the server's reason number unchanged.
    Data::Local::Manager::UpdateSourceData(std::vector<std::shared_ptr<Data::Local::ChattingMessage::Source::SourceProhibitChatting>>{
        std::make_shared<Data::Local::ChattingMessage::Source::SourceProhibitChatting>(reason)});
  });
  KeepOrInstall(socket.ExistRoomById, [](const std::string& roomId) { return Manager::Messenger::ExistRoomById(roomId); });
  KeepOrInstall(socket.IsModuleConstructed, [](int32_t moduleType) {
    const auto module = Manager::Module::GetUnique(static_cast<Data::EModuleType>(moduleType));
    // A module the store does not hold counts as not constructed.
    return module && module->IsConstructed();
  });
  KeepOrInstall(socket.AddPackagePopup, [](std::shared_ptr<X::XObject> product, int32_t popup) {
    using Data::Local::OrderedToast::OrderedToast;
    using Data::Local::OrderedToast::Process::OpenUiPackage;
    auto data = std::make_shared<Data::Local::OrderedToast::Process::PackageData>();
    data->product = std::dynamic_pointer_cast<Data::Source::Packet::PackageStoreProduct>(product);
    data->popup = popup;
    auto process = OrderedToast::CreateProcess<OpenUiPackage>();
    // The data is attached before the process is queued, so the process already has its product
    // and popup number whenever the queue runs it. The pointer is moved in and must not be used
    // after this line.
    process->SetData(std::move(data));
    OrderedToast::AddProcess(process, true);
  });
  // The field's camera moves through the shortcut node, which the shortcut
  // navigation runs.
  KeepOrInstall(socket.FocusFieldPosition, [](int32_t serverId, int32_t x, int32_t y) {
    // The node reads the sector, x and y from slots of their own.
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string("Zov.Shortcut.Node.FocusFieldPosition"),
                  std::vector<std::string>{std::to_string(serverId), std::to_string(x), std::to_string(y)});
  });

  // What the store's targets and settings ask of the network and the game modes.
  KeepOrInstall(Data::Calls().SetGameUrl, [](const std::string& url) { Net::Web::Manager::SetGameUrl(url); });
  // The network seam is looked up when the settings call this hook, not while it is installed, so
  // the handler behind it may be set after this wiring has run.
  KeepOrInstall(Data::SettingsSeamsOf().GoToPatchAndAuth, [] { ZOV_CALL_SEAM(Net::Seams().GoToPatchAndAuth); });
}

}  // namespace Zov::Startup

#include "net/socket/socket_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/record_context.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "net/error_reactions.h"
#include "net/net_seams.h"
#include "data/records/socket/connection_messages.h"
#include "net/socket/notice_handling.h"
#include "net/socket/socket_seams.h"
#include "net/socket/tcp_network.h"
#include "core/ui/ui_seam.h"
#include "net/web_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"

namespace Zov::Net::Socket {

namespace {

using namespace Zov::Net::Socket::Protocol;
using PacketList = std::vector<std::shared_ptr<Packet>>;
using Zov::Scene::Ui::LockType;

constexpr const char* kLogPrefix = "[<color=Green>Net.Socket.Manager</color>]";

struct ManagerState {
  bool setUp = false;
  bool isAuthorized = false;  // IsAuthorized
  std::unique_ptr<TCPNetwork> tcp;  // _tcp
  bool isLogedIn = false;  // _isLogedIn
  // The server refused the login on a connection since the last accepted
  // one: connecting again does not restore the reconnect tries, so repeated
  // refusals run out like any other losses.
  bool loginRefused = false;
  Rx::Subject<PacketList> subjectProcessPacket;  // _subjectProcessPacket
  PacketList polled;  // the room of Poll's copy, kept between frames
  Rx::Observable<PacketList> observableProcessPacket;
  Rx::Disposable disposableProcessPacket;
  bool processing = false;
  Rx::Subject<int> subjectReconnectNetwork;  // _subjectReconnectNetwork
  Rx::Disposable reconnectPipeline;
  double networkCheckTime = Manager::TIME_TO_CHECK;  // _networkCheckTime
  int reconnectCount = Manager::_reconnectTryCount;   // _reconnectCount
  Rx::Observable<int64_t> observableCheckNetwork;
  Rx::Disposable disposableCheckNetwork;
  bool checking = false;
  Engine::FrameLoop::Handle pollHandle = 0;
  // The wait of the last connect started and forgotten (one at a time, so
  // repeated reconnects do not pile up waits that never end).
  Rx::Disposable connectWait;
  // The resume's wait for a login, apart from the forgotten ones: a
  // reconnect after a failed attempt must not end it, since any login on a
  // later connection completes it. It ends with the next pause or resume.
  Rx::Disposable resumeWait;
  std::optional<double> pausedAt;
};

void SetUp(ManagerState& s);
void ResetState();

ManagerState& Raw() {
  static Engine::ResettableStatic<ManagerState> state("Zov.Net.Socket.Manager", ResetState);
  return *state;
}

// The state, set up on first use.
ManagerState& S() {
  ManagerState& s = Raw();
  if (!s.setUp) SetUp(s);
  return s;
}

void ResetState() {
  ManagerState& s = Raw();
  if (!s.setUp) return;
  s.connectWait.Dispose();
  s.resumeWait.Dispose();
  s.disposableProcessPacket.Dispose();
  s.disposableCheckNetwork.Dispose();
  s.reconnectPipeline.Dispose();
  if (s.pollHandle != 0) Engine::FrameLoop::Main().Unsubscribe(s.pollHandle);
  s.tcp.reset();  // joins the transport's threads
  s = ManagerState{};
}

double RealTime() { return Engine::FrameLoop::Main().Time().realtimeSinceStartup; }

void Post(const NetSeams::Records& records) {
  ZOV_CALL_SEAM(Zov::Net::Seams().UpdateSourceData, records);
}


// The background poller's work, once per frame on the main thread: the
// transport's timers, then at most 4 packets handed to the pipeline.
void Poll() {
  ManagerState& s = Raw();
  if (!s.setUp || !s.tcp) return;
  s.tcp->Update();
  if (!s.tcp->HasData()) return;
  // A copy: handlers may reach the transport while the list is walked. Its
  // room is kept from one frame to the next, so a packet handed over asks
  // the heap for no list.
  PacketList packets = std::move(s.polled);
  const auto& queued = s.tcp->GetQueueData();
  packets.assign(queued.begin(), queued.end());
  s.subjectProcessPacket.OnNext(packets);
  packets.clear();
  if (s.polled.capacity() < packets.capacity()) s.polled = std::move(packets);
}

void SetUp(ManagerState& s) {
  s.setUp = true;
  s.isAuthorized = false;
  s.tcp = std::make_unique<TCPNetwork>();
  s.isLogedIn = false;
  s.subjectProcessPacket = Rx::Subject<PacketList>();
  s.subjectReconnectNetwork = Rx::Subject<int>();
  s.observableProcessPacket = s.subjectProcessPacket.Share();
  s.observableCheckNetwork =
      Rx::Interval(s.networkCheckTime, Rx::Scheduler::MainThreadIgnoreTimeScale)
          .Where([](const int64_t&) { return Manager::IsAuthorized() && !Manager::IsLogedIn(); })
          .First();
  s.networkCheckTime = Manager::TIME_TO_CHECK;
  s.reconnectCount = Manager::_reconnectTryCount;
  s.pollHandle = Engine::FrameLoop::Main().Subscribe(Engine::Phase::Update, Poll, Manager::kPollOrder);
  s.reconnectPipeline = s.subjectReconnectNetwork.Delay(Manager::_reconnectTryDelay, Rx::Scheduler::MainThreadIgnoreTimeScale)
                            .Subscribe([](const int& tries) {
                              if (tries > 0) {
                                Manager::Connect();
                              } else {
                                ProcessErrorMessage::Do(Manager::kReconnectFailedErrorCode);
                              }
                            });
  // The error reactions that tear the game down disconnect through this seam.
  if (!Zov::Net::Seams().SocketDisconnect) {
    Zov::Net::Seams().SocketDisconnect = [] {
      Manager::IsAuthorized(false);
      Manager::Disconnect();
    };
  }
  Manager::StartProcessPacket();
}

void HandleConnected() {
  ManagerState& s = S();
  if (!s.loginRefused) s.reconnectCount = Manager::_reconnectTryCount;
  REQUEST_LOGIN login;
  login.account_id = Zov::Data::Source::Packet::RecordContext::MyAccountId();
  login.user_id = ZOV_CALL_SEAM(Zov::Net::Seams().AccountUserId);
  login.auth_code = Zov::Net::Web::Manager::AccessToken();
  // Straight to the transport: sending the login must not raise the tries.
  s.tcp->Send(REQUEST_LOGIN::MakePacket(login));
}

void HandleDisconnected() {
  ManagerState& s = S();
  s.isLogedIn = false;
  Manager::StopCheckNetwork();
  const int tries = s.reconnectCount;
  s.subjectReconnectNetwork.OnNext(tries);
  s.reconnectCount -= 1;
}

void HandleLoginAnswer(const Packet& packet) {
  ManagerState& s = S();
  auto answer = RESPONSE_LOGIN::ParsePacket(packet);
  if (!answer) throw std::runtime_error("RESPONSE_LOGIN: the payload is no message object");
  if (answer->result) {
    s.isLogedIn = true;
    s.loginRefused = false;
    Manager::StartCheckNetwork();
    Post({answer});
    return;
  }
  // A refused login would leave the connection open and unused for ever: it
  // ends like any loss, so the reconnect rules try again and, after the last
  // try, the reconnect failure reaction tells the player.
  // Appended in place: a joined temporary draws g++ 12's false -Warray-bounds at -O2.
  std::string line(kLogPrefix);
  line.append("The socket login was refused; the connection is dropped");
  Debug::LogError(line);
  s.loginRefused = true;
  s.tcp->Disconnect();
}

void HandleErrorPacket(const Packet& packet) {
  auto error = ERROR_PACKET::ParsePacket(packet);
  if (!error) throw std::runtime_error("ERROR_PACKET: the payload is no message object");
  const int32_t code = error->error_code;
  auto& calls = WebCalls();
  switch (code) {
    case -100006:
      if (calls.GetLastMoveTimeToArea) calls.GetLastMoveTimeToArea(LockType::Delayed);
      break;
    case -100005:
      if (calls.GetOccupationPlanetAreaInfo) {
        const int64_t serverId = Zov::Data::Source::Packet::RecordContext::MyServerId();
        calls.GetOccupationPlanetAreaInfo(Zov::Number::ClampTo<int32_t>(serverId), LockType::Delayed);
      }
      break;
    case -100001:
      if (calls.Refresh) calls.Refresh({RefreshFlag::Inventory, RefreshFlag::Resource}, LockType::Delayed, nullptr);
      break;
    default:
      break;
  }
  Manager::ShowErrorMessage(code);
}

void HandleChatAnswer(const Packet& packet) {
  auto answer = RESPONSE_SEND_CHAT_MESSAGE::ParsePacket(packet);
  if (!answer) throw std::runtime_error("RESPONSE_SEND_CHAT_MESSAGE: the payload is no message object");
  if (answer->result >= 1) ZOV_CALL_SEAM(Store().ProhibitChatting, answer->result);
}

void SendChatMessage(int32_t chatType, const std::string& message, const std::string& param) {
  REQUEST_SEND_CHAT_MESSAGE chat;
  chat.chat_type = chatType;
  chat.message = message;
  chat.profile_image = ZOV_CALL_SEAM(Store().ProfileURL);
  chat.param = param;
  Manager::Send(REQUEST_SEND_CHAT_MESSAGE::MakePacket(chat));
}

}  // namespace

bool Manager::IsAuthorized() { return S().isAuthorized; }
void Manager::IsAuthorized(bool value) {
  ManagerState& s = S();
  s.isAuthorized = value;
  if (value) s.loginRefused = false;
}

bool Manager::IsConnected() { return S().tcp->Connected(); }
bool Manager::IsLogedIn() { return IsConnected() && S().isLogedIn; }

int Manager::ReconnectCount() { return S().reconnectCount; }
TCPNetwork& Manager::Transport() { return *S().tcp; }

Rx::Observable<bool> Manager::ObservableConnect() { return ObservalbeConnect(true); }

Rx::Observable<bool> Manager::ObservalbeConnect(bool isStartProcessPacket) {
  ManagerState& s = S();
  if (!s.isAuthorized) return Rx::Return(false);
  if (isStartProcessPacket) StartProcessPacket();
  // A login belongs to its connection: one lost without a notice (processing
  // was stopped) must not count for the next.
  if (!s.tcp->Connected()) s.isLogedIn = false;
  const std::string url = ZOV_CALL_SEAM(Store().TcpUrl);
  const int32_t port = ZOV_CALL_SEAM(Store().TcpPort);
  s.tcp->Connect(url, port);
  return Rx::EveryFixedUpdate()
      .Where([](const int64_t&) { return Manager::IsLogedIn(); })
      .First()
      .Select([](const int64_t&) { return true; });
}

void Manager::Connect() {
  ManagerState& s = S();
  s.connectWait.Dispose();
  s.connectWait = ObservableConnect().Subscribe([](const bool&) {});
}

void Manager::Disconnect() {
  ManagerState& s = S();
  s.isLogedIn = false;
  s.tcp->Disconnect();
  StopProcessPacket();
  StopCheckNetwork();
}

void Manager::StartProcessPacket() {
  ManagerState& s = S();
  StopProcessPacket();
  s.disposableProcessPacket = s.observableProcessPacket.Subscribe([](const PacketList& packets) { HandOver(packets); });
  s.processing = true;
}

void Manager::StopProcessPacket() {
  ManagerState& s = S();
  s.disposableProcessPacket.Dispose();
  s.disposableProcessPacket = Rx::Disposable();
  s.processing = false;
}

void Manager::StartCheckNetwork() {
  ManagerState& s = S();
  StopCheckNetwork();
  s.disposableCheckNetwork = s.observableCheckNetwork.Subscribe([](const int64_t&) {
    ManagerState& state = S();
    state.reconnectCount = _reconnectTryCount;
    state.subjectReconnectNetwork.OnNext(_reconnectTryCount);
  });
  s.checking = true;
}

void Manager::StopCheckNetwork() {
  ManagerState& s = S();
  s.disposableCheckNetwork.Dispose();
  s.disposableCheckNetwork = Rx::Disposable();
  s.checking = false;
}

bool Manager::IsProcessingPacket() { return S().processing; }
bool Manager::IsCheckingNetwork() { return S().checking; }

bool Manager::Send(const Packet& packet) {
  ManagerState& s = S();
  if (!s.isLogedIn) s.reconnectCount = std::min(_reconnectTryCount, s.reconnectCount + 1);
  return s.tcp->Send(packet);
}

void Manager::SendMapSearch(int32_t pos_x, int32_t pos_y, int32_t level, const std::string& type,
                            const std::string& res_type) {
  REQUEST_MAP_ENTITY_SEARCH search;
  search.location = {pos_x, pos_y};
  search.entity_level = level;
  search.entity_type = type;
  if (!res_type.empty()) search.resource_type = res_type;
  Send(REQUEST_MAP_ENTITY_SEARCH::MakePacket(search));
}

void Manager::SendShortCut(int32_t posX, int32_t posY, const std::string& entityID) {
  REQUEST_SHORT_CUT_LOCATION shortcut;
  if (!(posX < 1 && posY < 1)) shortcut.location = {posX, posY};
  shortcut.entity_id = entityID;
  Send(REQUEST_SHORT_CUT_LOCATION::MakePacket(shortcut));
}

std::string Manager::SendChat(int32_t chat_type, const std::string& message) {
  const std::string param = ZOV_CALL_SEAM(Store().MakeChatParam, message);
  SendChatMessage(chat_type, message, param);
  return param;
}

void Manager::LogChat(const std::string& message) { SendChat(0, message + ".\nStackTrace : "); }

void Manager::ResendChat(const std::string& message, const std::string& param) {
  const int32_t chatType = ZOV_CALL_SEAM(Store().LastMessageGroupChatType);
  SendChatMessage(chatType, message, param);
}

void Manager::SendDefenceRequestChat(int32_t posX, int32_t posY) {
  constexpr int32_t kGuildDefenseSupportRequest = 1009;
  const std::string param =
      ZOV_CALL_SEAM(Store().MakeDefenseSupportRequestParam, posX, posY);
  SendChatMessage(kGuildDefenseSupportRequest, "{@string/102566}", param);
}

void Manager::ShowErrorMessage(int32_t errorCode) {
  if (ProcessErrorMessage::DefaultError(errorCode)) return;
  if (ProcessErrorMessage::IsOpenedError(errorCode)) return;
  ProcessErrorMessage::AddToOpenedError(errorCode);
  // The magnitude in 64 bits: -2147483648 has none in 32 (and no row).
  const int64_t magnitude = std::llabs(static_cast<int64_t>(errorCode));
  const auto* row = magnitude <= INT32_MAX ? Zov::Table::Manager::error_code.GetItem(static_cast<int32_t>(magnitude))
                                           : nullptr;
  const std::string text = row ? ProcessErrorMessage::MessageText(*row, errorCode)
                               : Zov::Text::Format("Error On Socket Recieved : Error Code({0})", errorCode);
  Zov::UI::OpenMessageBoxOk("", text, [errorCode](Zov::Scene::Ui::Result) {
    ProcessErrorMessage::RemoveFromOpenedError(errorCode);
  });
}

// A packet whose handling throws is logged with its id and skipped, and the
// packets after it are still handled: one bad notice must not drop the good
// ones that came in the same poll (a fleet's arrival behind a chat line the
// records cannot read).
void Manager::HandOver(const std::vector<std::shared_ptr<Packet>>& packets) {
  for (const auto& packet : packets) {
    if (!packet) continue;
    try {
      ProcessPacket(*packet);
    } catch (...) {
      Debug::LogError(std::string(kLogPrefix) + "Exception:" + Engine::CurrentExceptionText() + " (packet " +
                      std::to_string(packet->_msgid) + " skipped)\n");
    }
  }
}

void Manager::ProcessPacket(const Packet& packet) {
  S();
  switch (static_cast<PacketType>(packet._msgid)) {
    case PacketType::PROTOCOL_CONNECTED_RES:
      HandleConnected();
      return;
    case PacketType::PROTOCOL_DISCONNECTED_RES:
      HandleDisconnected();
      return;
    case PacketType::PING:
      Send(PONG::MakePacket());
      return;
    case PacketType::RESPONSE_LOGIN:
      HandleLoginAnswer(packet);
      return;
    case PacketType::RESPONSE_SEND_CHAT_MESSAGE:
      HandleChatAnswer(packet);
      return;
    case PacketType::ERROR_PACKET:
      HandleErrorPacket(packet);
      return;
    default:
      // The server's notices about the game; everything else is ignored.
      ProcessNotice(packet);
      return;
  }
}

void Manager::OnApplicationPause() {
  ManagerState& s = S();
  s.resumeWait.Dispose();
  StopProcessPacket();
  StopCheckNetwork();
  s.pausedAt = RealTime();
}

void Manager::OnApplicationResume(std::function<void(bool)> onReady) {
  ManagerState& s = S();
  const double away = s.pausedAt ? RealTime() - *s.pausedAt : 0.0;
  s.pausedAt.reset();
  s.resumeWait.Dispose();
  if (away > kPauseDropSeconds) Disconnect();
  if (!Zov::Net::Web::Manager::IsSessionValid()) {
    IsAuthorized(false);
    ZOV_CALL_SEAM(Zov::Net::Seams().GoToIntro);
    if (onReady) onReady(false);
    return;
  }
  if (!IsConnected()) {
    s.resumeWait = ObservableConnect().Subscribe([onReady](const bool& ok) {
      if (onReady) onReady(ok);
    });
    return;
  }
  Send(PONG::MakePacket());
  StartProcessPacket();
  StartCheckNetwork();
  auto login = std::make_shared<RESPONSE_LOGIN>();
  login->result = true;
  Post({login});
  if (onReady) onReady(true);
}

}  // namespace Zov::Net::Socket

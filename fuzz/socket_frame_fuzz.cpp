// Socket bytes come from the network: the frame cutter over any byte stream,
// cut into reads of any sizes, and every frame's payload unpacked and read as
// the message its id names. The notice handlers run to their ends: behind
// their seams stand sinks that drop what is posted to the store, run a web
// call's success continuation at once and answer Yes to every box, so what
// a handler does with a message it has read is reached too. Must never
// crash, leak or hang.
//
// Input: the first byte picks the mode. Below 0x80 the rest is the raw stream
// and the first byte sets the read sizes. From 0x80 on the rest is a message id
// (2 bytes, little-endian) and a JSON text, which is packed as the server would
// pack it, so that the JSON reading of every message class is reached too;
// that text is mutated as an answer (fields null, left out, at their ends).
// Bit 1 of the first byte answers the store's yes-or-no questions (a module
// built, a chat room held), so both ways of each are reached. With bit 2 the
// packets go to the socket manager as its poller hands them over, at most
// four at a time; without it each is read on its own.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ui/ui_seam.h"
#include "data/records/socket/connection_messages.h"
#include "json_answer_mutator.h"
#include "net/net_seams.h"
#include "net/socket/frame_cutter.h"
#include "net/socket/notice_handling.h"
#include "net/socket/parser.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "net/socket/tcp_network.h"
#include "platform/engine/log.h"

namespace {

bool g_storeAnswers = false;

// A seam that takes anything and answers its type's empty value (a bool
// seam answers the input's choice).
template <class R, class... A>
void SocketFuzzSink(std::function<R(A...)>& seam) {
  seam = [](A...) -> R {
    if constexpr (std::is_same_v<R, bool>) {
      return g_storeAnswers;
    } else if constexpr (!std::is_void_v<R>) {
      return R{};
    }
  };
}

// The UI behind the handlers: no screen, every box answered at once.
class SocketFuzzUi final : public Zov::IUiSeam {
 public:
  void ActivateLock(Zov::Scene::Ui::LockType) override {}
  void DeactivateLock() override {}
  void DisableLockForce() override {}
  void EnableLock() override {}
  void ShowToastMessage(const std::string&) override {}
  void OpenMessageBoxOk(const std::string&, const std::string&, Zov::Scene::Ui::ResultCallback callback, bool, bool,
                        const std::string&) override {
    if (callback) callback(Zov::Scene::Ui::Result::Ok);
  }
  void OpenMessageBoxYesNo(const std::string&, const std::string&, Zov::Scene::Ui::ResultCallback callback,
                           const std::string&, const std::string&, bool, bool, int, int) override {
    if (callback) callback(Zov::Scene::Ui::Result::Yes);
  }
  void OpenMainPage() override {}
};

void InstallSocketFuzzSeams() {
  auto& net = Zov::Net::Seams();
  SocketFuzzSink(net.UpdateSourceData);
  net.AccountUserId = [] { return std::string("fuzz-user"); };
  SocketFuzzSink(net.SetAccountUserId);
  SocketFuzzSink(net.TimerSync);
  SocketFuzzSink(net.GoToPatchAndAuth);
  SocketFuzzSink(net.GoToIntro);
  SocketFuzzSink(net.BuildPatchType);
  SocketFuzzSink(net.SocketDisconnect);
  SocketFuzzSink(net.RunShortcut);

  auto& web = Zov::Net::Socket::WebCalls();
  using Lock = Zov::Net::Socket::WebCallSeam::LockType;
  using Success = Zov::Net::Socket::WebCallSeam::Success;
  SocketFuzzSink(web.GetLastMoveTimeToArea);
  SocketFuzzSink(web.GetOccupationPlanetAreaInfo);
  web.Refresh = [](std::vector<Zov::Net::Socket::RefreshFlag>, Lock, Success done) {
    if (done) done();
  };
  SocketFuzzSink(web.RefreshGuild);
  SocketFuzzSink(web.StationAttackInfo);
  SocketFuzzSink(web.RemoveFirstKillInfo);
  SocketFuzzSink(web.CouncilInformation);
  SocketFuzzSink(web.GuildActionSupportList);
  SocketFuzzSink(web.GuildMember);
  SocketFuzzSink(web.EventRebelsinfo);
  SocketFuzzSink(web.FundCenterReward);
  web.MessengerGetRooms = [](Lock, Success done) {
    if (done) done();
  };
  // An answer whose package is missing: the continuation gets none.
  web.StoreProductInfo = [](int32_t, Lock, std::function<void(std::shared_ptr<Zov::X::XObject>)> done) {
    if (done) done(nullptr);
  };
  SocketFuzzSink(web.PackageStoreProductList);
  SocketFuzzSink(web.GetPrevChattingMessage);

  auto& store = Zov::Net::Socket::Store();
  SocketFuzzSink(store.TcpUrl);
  SocketFuzzSink(store.TcpPort);
  SocketFuzzSink(store.ProfileURL);
  SocketFuzzSink(store.MakeChatParam);
  SocketFuzzSink(store.MakeDefenseSupportRequestParam);
  SocketFuzzSink(store.LastMessageGroupChatType);
  SocketFuzzSink(store.ClearMessageGroup);
  SocketFuzzSink(store.ExistRoomById);
  SocketFuzzSink(store.IsModuleConstructed);
  SocketFuzzSink(store.ClearAllGuildFlags);
  SocketFuzzSink(store.ProhibitChatting);
  SocketFuzzSink(store.AddTopNoticeToast);
  SocketFuzzSink(store.AddPackagePopup);
  SocketFuzzSink(store.FocusFieldPosition);

  Zov::UI::SetSeam(std::make_shared<SocketFuzzUi>());
}

using Zov::Net::Socket::Packet;
using Zov::Net::Socket::ReceiveBuffer;
namespace P = Zov::Net::Socket::Protocol;

void Read(const Packet& packet) {
  try {
    switch (static_cast<P::PacketType>(packet._msgid)) {
      case P::PacketType::PROTOCOL_CONNECTED_RES: (void)P::PROTOCOL_CONNECTED_RES::ParsePacket(packet); break;
      case P::PacketType::RESPONSE_LOGIN: (void)P::RESPONSE_LOGIN::ParsePacket(packet); break;
      case P::PacketType::RESPONSE_SEND_CHAT_MESSAGE: (void)P::RESPONSE_SEND_CHAT_MESSAGE::ParsePacket(packet); break;
      case P::PacketType::ERROR_PACKET: (void)P::ERROR_PACKET::ParsePacket(packet); break;
      default: Zov::Net::Socket::ProcessNotice(packet); break;
    }
  } catch (const std::exception&) {
    // A payload that cannot be read fails its handler; the manager logs that.
  }
}

// The packets of one read, handed over as the poller takes them off the
// receive queue: in order, at most its count at a time. The loss notice and
// the login answer are left to the reads on their own: through the manager
// they start its reconnect and network-check timers, which would outlive the
// input on a loop that never steps.
void HandOver(const std::vector<std::shared_ptr<Packet>>& packets) {
  constexpr size_t kAtOnce = Zov::Net::Socket::TCPNetwork::MAX_RECV_POP_COUNT;
  std::vector<std::shared_ptr<Packet>> batch;
  for (const auto& packet : packets) {
    const auto type = static_cast<P::PacketType>(packet->_msgid);
    if (type == P::PacketType::PROTOCOL_DISCONNECTED_RES || type == P::PacketType::RESPONSE_LOGIN) {
      Read(*packet);
      continue;
    }
    batch.push_back(packet);
    if (batch.size() == kAtOnce) {
      Zov::Net::Socket::Manager::HandOver(batch);
      batch.clear();
    }
  }
  if (!batch.empty()) Zov::Net::Socket::Manager::HandOver(batch);
}

void Feed(const uint8_t* data, size_t size, uint8_t seed, bool handOver) {
  static ReceiveBuffer buffer;
  buffer.Reset();
  std::vector<std::shared_ptr<Packet>> packets;
  size_t at = 0;
  uint32_t state = seed | 1u;
  while (at < size) {
    state = state * 1103515245u + 12345u;
    size_t n = 1 + (state >> 16) % 700;
    if (n > size - at) n = size - at;
    if (n > buffer.WriteSpace()) return;
    std::memcpy(buffer.WriteArea(), data + at, n);
    at += n;
    packets.clear();
    const auto result = buffer.Commit(n, packets);
    if (handOver) {
      HandOver(packets);
    } else {
      for (const auto& p : packets) Read(*p);
    }
    if (result == ReceiveBuffer::Result::Failed) return;
  }
}


}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  if (size < 3 || data[0] < 0x80) return LLVMFuzzerMutate(data, size, maxSize);
  return ZovFuzz::MutateJsonAnswer(data, size, maxSize, seed, 3);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installed = [] {
    Engine::LogSink::SetEcho(false);
    InstallSocketFuzzSeams();
    return true;
  }();
  (void)installed;
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  g_storeAnswers = (mode & 2u) != 0;
  const bool handOver = (mode & 4u) != 0;
  if (mode < 0x80) {
    Feed(data + 1, size - 1, mode, handOver);
    return 0;
  }
  if (size < 3) return 0;
  const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
  const std::string_view json(reinterpret_cast<const char*>(data + 3), size - 3);
  const Packet packet = Zov::Net::Socket::Utility::Parser::MakePacket(id, json);
  if (!packet._contents) return 0;
  const auto bytes = Zov::Net::Socket::Utility::Parser::PacketToByte(packet);
  Feed(bytes.data(), bytes.size(), mode, handOver);
  return 0;
}

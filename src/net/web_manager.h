#pragma once
// The single road of every web call: the base addresses, the access token and
// a first-in, first-out queue of which exactly one call is on the wire at a
// time. Finished calls are processed together on the next frame's update,
// between the three hooks that the session start installs.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "net/web_iprotocol.h"

namespace Zov::Net::Web {

// A multicast event of one call: handlers run in subscription order; one that
// throws stops the rest and the exception goes to the raiser.
class ProtocolEvent {
 public:
  using Handler = std::function<void(IProtocol&)>;
  using Token = uint64_t;

  Token Add(Handler handler);
  void Remove(Token token);
  void Invoke(IProtocol& call) const;
  size_t Count() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<Token, Handler>> handlers_;
  Token next_ = 1;
};

class Manager {
 public:
  using LockType = Zov::Scene::Ui::LockType;

  // Seconds a request may take on the wire.
  static constexpr int kRequestTimeoutSeconds = 15;

  // The web session counts as valid for this long after the last finished call.
  static std::chrono::duration<double> ValidSessionDuration();

  static ProtocolEvent& OnPreProtocol();
  static ProtocolEvent& OnReceivedProtocol();
  static ProtocolEvent& OnCompleteProtocol();

  // The properties store without any test.
  static const std::string& AccessToken();
  static void AccessToken(std::string value);
  static const std::string& GatewayUrl();
  static void GatewayUrl(std::string value);
  static const std::string& GameUrl();
  static void GameUrl(std::string value);
  // Set by the start-up scenes; nothing reads it.
  static bool EnableLog();
  static void EnableLog(bool value);

  // An empty address is ignored and the old one stays.
  static void SetGatewayUrl(const std::string& url);
  static void SetGameUrl(const std::string& url);
  // Stores the token unchanged, also an empty one.
  static void SetAccessToken(const std::string& token);

  static bool IsEnable();
  static void IsEnable(bool value);

  // True when less than ValidSessionDuration has passed since the last call
  // finished on the wire (steady clock); false before the first one.
  static bool IsSessionValid();

  // Queues a call without callbacks. While the manager is disabled the call is
  // returned untouched.
  template <typename TProtocol>
  static std::shared_ptr<TProtocol> Send(std::shared_ptr<TProtocol> call, LockType lockType = LockType::Delayed) {
    if (!call || !IsEnable()) return call;
    call->SetLockType(lockType);
    Enqueue(call, call->PrepareSend());
    return call;
  }
  // Queues a call with up to three callbacks (each may be null).
  template <typename TProtocol>
  static std::shared_ptr<TProtocol> Send(std::shared_ptr<TProtocol> call, typename TProtocol::OnComplete onComplete,
                                         typename TProtocol::OnComplete onSuccess = nullptr,
                                         typename TProtocol::OnComplete onFail = nullptr,
                                         LockType lockType = LockType::Delayed) {
    if (!call || !IsEnable()) return call;
    call->SetLockType(lockType);
    Enqueue(call, call->PrepareSend(std::move(onComplete), std::move(onSuccess), std::move(onFail)));
    return call;
  }

  // Starts the send loop when it is idle and the queue is not empty.
  static void FlushQueue();
  // Ends the send loop (a call on the wire is abandoned) and empties the queue.
  static void Clear();
  // Raises OnReceivedProtocol for one call; a throwing handler is logged.
  static void InvokeReceivedProtocol(IProtocol& call);
  // Sends one call: OnPreProtocol, then the request with the time-out; when it
  // has finished on the wire the session time is renewed, the call goes to
  // processing and `finished` runs.
  static void ObservableSendProcess(const std::shared_ptr<IProtocol>& call, std::function<void()> finished);

 private:
  // A retry queues the same call again without going through Send.
  friend class ProtocolCore;
  static void Enqueue(const std::shared_ptr<IProtocol>& call, bool prepared);
};

}  // namespace Zov::Net::Web

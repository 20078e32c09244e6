/*
 * Sends queued calls one at a time and hands the finished ones to a per-frame update for
 * processing. Enqueue starts the send loop, SendNext puts the front call on the wire, and its
 * finish callback records the call and sends the next one. That next call can therefore go out
 * before the previous answer is processed. Queue, wire slot, finished list, hooks and addresses
 * share one resettable state.
 */
#include "net/web_manager.h"

#include "net/web_follow_up.h"
#include "net/web_manager_queue.h"

#include <deque>
#include <exception>
#include <optional>

#include "core/util/debug/logs.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Net::Web {

// Tokens count up from 1 and Clear does not restart them, so a token from an earlier subscription
// does not match a later one.
ProtocolEvent::Token ProtocolEvent::Add(Handler handler) {
  const Token token = next_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void ProtocolEvent::Remove(Token token) {
  for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
    if (it->first == token) {
      handlers_.erase(it);
      return;
    }
  }
}

void ProtocolEvent::Invoke(IProtocol& call) const {
  // A copy: handlers may subscribe or unsubscribe while the event runs.
  const auto handlers = handlers_;
  for (const auto& [token, handler] : handlers) {
    if (handler) handler(call);
  }
}

namespace {

using Zov::Scene::Ui::LockType;

struct Finished {
  std::shared_ptr<IProtocol> call;
  int64_t frame;  // the frame in which it finished on the wire
};

// The queue, the wire slot and the finished list are separate stages: a call leaves one before it
// enters the next.
struct ManagerState {
  ProtocolEvent onPre;
  ProtocolEvent onReceived;
  ProtocolEvent onComplete;
  std::string accessToken;
  std::string gatewayUrl;
  std::string gameUrl;
  bool enableLog = false;

  std::deque<std::shared_ptr<IProtocol>> protocols;  // _protocols
  std::optional<double> lastResponseTime;            // _lastResponseTime (steady seconds)
  bool sendLoopRunning = false;                      // _disposableSendProcess
  std::shared_ptr<IProtocol> onWire;
  bool enabled = true;                                // _subjectProcessProtocol exists
  std::vector<Finished> finished;                     // what the stream holds
  Engine::FrameLoop::Handle processHandle = 0;        // _disposableProcessProtocol
};

ManagerState& State();

// The request and the frame subscription live outside this state, so both are ended before the
// assignment drops the pointer and handle needed to reach them. Hooks, addresses and token go back
// to their starting values too.
void ResetState() {
  ManagerState& s = State();
  if (s.onWire) s.onWire->CancelRequest();
  if (s.processHandle != 0) Engine::FrameLoop::Main().Unsubscribe(s.processHandle);
  s = ManagerState{};
}

ManagerState& State() {
  static Engine::ResettableStatic<ManagerState> state("Zov.Net.Web.Manager", ResetState);
  return *state;
}

double SteadyNow() { return Engine::FrameLoop::Main().GetClock().Seconds(); }

// The calls that finished in an earlier frame, processed in the order they
// finished, each followed by OnCompleteProtocol.
void ProcessBatch() {
  ManagerState& s = State();
  if (!s.enabled || s.finished.empty()) return;
  const int64_t frame = Engine::FrameLoop::Main().Time().frameCount;
  std::vector<std::shared_ptr<IProtocol>> batch;
  size_t keep = 0;
  for (size_t i = 0; i < s.finished.size(); ++i) {
    // Only calls from earlier frames are taken; the others move to the front in order. With finish
    // frames 10, 10 and 11 seen in frame 11, the first two are processed and the third stays at
    // index 0.
    if (s.finished[i].frame < frame) {
      batch.push_back(std::move(s.finished[i].call));
    } else {
      s.finished[keep++] = std::move(s.finished[i]);
    }
  }
  s.finished.resize(keep);
  // The batch is a local list, so a handler that disables the manager and clears the finished list
  // does not disturb this loop.
  for (const auto& call : batch) {
    // A call whose processing throws does not take the rest of the batch with
    // it: every finished call gets its handlers, callbacks and complete hook,
    // so no input lock is left raised and no waiter hangs.
    try {
      call->Process();
      s.onComplete.Invoke(*call);
    } catch (...) {
      Zov::Utility::Log::Logs::LogError(
          "[<color=yellow>Net.Web.Manager</color>]Exception:" + Engine::CurrentExceptionText() + "\n");
    }
  }
}

void EnsureProcessing() {
  ManagerState& s = State();
  // Handle 0 means not subscribed; the test keeps ProcessBatch from being subscribed twice.
  if (s.enabled && s.processHandle == 0) {
    s.processHandle = Engine::FrameLoop::Main().Subscribe(Engine::Phase::Update, ProcessBatch);
  }
}

void SendNext() {
  ManagerState& s = State();
  if (s.protocols.empty()) {
    s.sendLoopRunning = false;
    return;
  }
  std::shared_ptr<IProtocol> call = std::move(s.protocols.front());
  s.protocols.pop_front();
  // Set before sending, because the finish callback compares this slot with its own call to decide
  // whether to go on.
  s.onWire = call;
  Manager::ObservableSendProcess(call, [call] {
    ManagerState& st = State();
    if (st.onWire != call) return;  // abandoned by Clear
    st.onWire.reset();
    SendNext();
  });
}

}  // namespace

size_t PendingCallCount() {
  const ManagerState& s = State();
  return s.protocols.size() + (s.onWire ? 1 : 0);
}

std::chrono::duration<double> Manager::ValidSessionDuration() { return std::chrono::hours(1); }

ProtocolEvent& Manager::OnPreProtocol() { return State().onPre; }
ProtocolEvent& Manager::OnReceivedProtocol() { return State().onReceived; }
ProtocolEvent& Manager::OnCompleteProtocol() { return State().onComplete; }

const std::string& Manager::AccessToken() { return State().accessToken; }
void Manager::AccessToken(std::string value) { State().accessToken = std::move(value); }
const std::string& Manager::GatewayUrl() { return State().gatewayUrl; }
void Manager::GatewayUrl(std::string value) { State().gatewayUrl = std::move(value); }
const std::string& Manager::GameUrl() { return State().gameUrl; }
void Manager::GameUrl(std::string value) { State().gameUrl = std::move(value); }
bool Manager::EnableLog() { return State().enableLog; }
void Manager::EnableLog(bool value) { State().enableLog = value; }

void Manager::SetGatewayUrl(const std::string& url) {
  if (!url.empty()) State().gatewayUrl = url;
}
void Manager::SetGameUrl(const std::string& url) {
  if (!url.empty()) State().gameUrl = url;
}
void Manager::SetAccessToken(const std::string& token) { State().accessToken = token; }

bool Manager::IsEnable() { return State().enabled; }

// Switching off drops finished calls that wait for processing, but leaves the send queue and the
// call on the wire alone. Calls that finish while disabled are not kept for later. Enabling an
// already enabled manager changes nothing, so its waiting calls stay.
void Manager::IsEnable(bool value) {
  ManagerState& s = State();
  if (value) {
    if (s.enabled) return;
    if (s.processHandle != 0) Engine::FrameLoop::Main().Unsubscribe(s.processHandle);
    s.processHandle = 0;
    s.finished.clear();
    s.enabled = true;
    EnsureProcessing();
  } else {
    if (s.processHandle != 0) Engine::FrameLoop::Main().Unsubscribe(s.processHandle);
    s.processHandle = 0;
    s.finished.clear();
    s.enabled = false;
  }
}

bool Manager::IsSessionValid() {
  const ManagerState& s = State();
  if (!s.lastResponseTime) return false;
  // The limit itself is outside: 3599 seconds after the last finish is valid, 3600 is not.
  return SteadyNow() - *s.lastResponseTime < ValidSessionDuration().count();
}

// A call whose envelope failed to build is neither marked nor queued, yet the flush still runs for
// calls already waiting. Marking happens here because it depends on the scope open at this moment,
// not at sending.
void Manager::Enqueue(const std::shared_ptr<IProtocol>& call, bool prepared) {
  if (prepared) MarkWhenFollowUp(call);
  if (prepared) State().protocols.push_back(call);
  FlushQueue();
}

void Manager::FlushQueue() {
  ManagerState& s = State();
  if (s.sendLoopRunning || s.protocols.empty()) return;
  // Set before SendNext, since an OnPreProtocol handler may queue another call: its flush then
  // returns above instead of putting a second call on the wire.
  s.sendLoopRunning = true;
  SendNext();
}

void Manager::Clear() {
  ManagerState& s = State();
  if (s.onWire) {
    // The slot is emptied before cancelling, so a finish callback of this call would see a
    // mismatch and not continue the loop. The local pointer keeps the call alive through the
    // cancel.
    std::shared_ptr<IProtocol> call = std::move(s.onWire);
    s.onWire.reset();
    call->CancelRequest();
  }
  s.sendLoopRunning = false;
  s.protocols.clear();
}

void Manager::InvokeReceivedProtocol(IProtocol& call) {
  try {
    State().onReceived.Invoke(call);
  } catch (...) {
    Zov::Utility::Log::Logs::LogError("[<color=yellow>Net.Web.Manager</color>]InvokeReceivedProtocol::Exception " +
                                      Engine::CurrentExceptionText() + "\n");
  }
}

void Manager::ObservableSendProcess(const std::shared_ptr<IProtocol>& call, std::function<void()> finished) {
  try {
    State().onPre.Invoke(*call);
  } catch (...) {
    // The call still goes out: a stuck send loop would stop every later call.
    Zov::Utility::Log::Logs::LogError(
        "[<color=yellow>Net.Web.Manager</color>]Exception:" + Engine::CurrentExceptionText() + "\n");
  }
  std::weak_ptr<IProtocol> weak = call;
  call->ObservableRequest(kRequestTimeoutSeconds, [weak, finished = std::move(finished)] {
    ManagerState& s = State();
    // Renewed whatever the outcome, so a call that ended in a network error also extends the
    // session.
    s.lastResponseTime = SteadyNow();
    if (auto c = weak.lock()) {
      if (s.enabled) {
        // Stamped with the current frame, which makes ProcessBatch leave the call for a later one.
        s.finished.push_back(Finished{c, Engine::FrameLoop::Main().Time().frameCount});
        EnsureProcessing();
      }
    }
    // Runs even when the manager is disabled or the call is gone, since SendNext hangs on it and
    // the queue would otherwise stop.
    if (finished) finished();
  });
}

}  // namespace Zov::Net::Web

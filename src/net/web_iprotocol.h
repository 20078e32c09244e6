#pragma once
// A web call as the request manager sees it, with its state machine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/response_code.h"
#include "core/ui/ui_seam.h"
#include "data/records/web_envelope.h"
#include "platform/engine/routine.h"

namespace Zov::Net::Web {

enum class ProtocolState : int32_t {
  Create = 0,
  Waiting = 1,            // the request envelope was built
  Requesting = 2,         // the request is on the wire
  Responsed = 3,          // answer parsed, status 0
  ResponsedFail = 4,      // answer parsed, status not 0
  FailBuildRequest = 5,   // the envelope could not be built; the call is not sent
  ErrorHttp = 6,          // an HTTP error status
  ErrorNetwork = 7,       // no answer, also a time-out
  Timeout = 8,            // never set
  FailParseResponse = 9,  // HTTP success but the body is not a response record
};

// The state's name as the log lines write it.
const char* ProtocolStateName(ProtocolState state);

enum class ProtocolType : int32_t {
  Gateway = 0,  // sent to the gateway address
  Normal = 1,   // sent to the game-server address
};

class IProtocol : public std::enable_shared_from_this<IProtocol> {
 public:
  virtual ~IProtocol() = default;

  virtual std::string Name() const = 0;
  virtual ProtocolState State() const = 0;
  // Finished on the wire: the state is above Requesting.
  virtual bool IsDone() const = 0;
  // Only in Responsed.
  virtual bool IsSuccess() const = 0;
  // Processing has run all handlers and callbacks.
  virtual bool IsCompleted() const = 0;
  virtual Zov::Scene::Ui::LockType LockType() const = 0;
  virtual IRequest* SendBase() = 0;
  virtual ResponseBase* ReceiveBase() = 0;
  // The response's status, or Success when there is no response record.
  virtual Web::ResponseCode ResponseCode() const = 0;
  // The failure text of the last state change (empty when none).
  virtual std::string ResponseMessage() const = 0;
  virtual int32_t RetryCount() const = 0;
  virtual void SetLockType(Zov::Scene::Ui::LockType lockType) = 0;
  // Builds the request envelope: state Waiting, or FailBuildRequest (false).
  virtual bool PrepareSend() = 0;
  // Puts the request on the wire (state Requesting) with a time-out;
  // `finished` runs once when it has finished there, whatever the outcome.
  virtual void ObservableRequest(int timeoutSeconds, std::function<void()> finished) = 0;
  // Drops the request on the wire: `finished` never runs, the state stays Requesting.
  virtual void CancelRequest() = 0;
  // Runs the handlers and callbacks of a finished call.
  virtual void Process() = 0;
  // Counts one retry and sends the same call again.
  virtual void Retry() = 0;

  // Routines that wait one frame at a time until the call is done, or until
  // its processing has completed (a call that never reaches processing, such
  // as one that failed to build, never completes). The call must be held by a
  // std::shared_ptr; the routine keeps it alive.
  Engine::Routine WaitForResponse();
  Engine::Routine WaitForComplete();
};

}  // namespace Zov::Net::Web

#pragma once
// A finished web call of a given name and outcome, to raise the web manager's
// completed-call event without a server.
#include <string>
#include <utility>

#include "net/web_iprotocol.h"
#include "net/web_manager.h"

namespace ZovTest {

class FakeCompletedCall : public Zov::Net::Web::IProtocol {
 public:
  FakeCompletedCall(std::string name, bool success) : name_(std::move(name)), success_(success) {}
  std::string Name() const override { return name_; }
  Zov::Net::Web::ProtocolState State() const override { return Zov::Net::Web::ProtocolState{}; }
  bool IsDone() const override { return true; }
  bool IsSuccess() const override { return success_; }
  bool IsCompleted() const override { return true; }
  Zov::Scene::Ui::LockType LockType() const override { return Zov::Scene::Ui::LockType::None; }
  Zov::Net::Web::IRequest* SendBase() override { return nullptr; }
  Zov::Net::Web::ResponseBase* ReceiveBase() override { return nullptr; }
  Zov::Net::Web::ResponseCode ResponseCode() const override { return Zov::Net::Web::ResponseCode{}; }
  std::string ResponseMessage() const override { return {}; }
  int32_t RetryCount() const override { return 0; }
  void SetLockType(Zov::Scene::Ui::LockType) override {}
  bool PrepareSend() override { return true; }
  void ObservableRequest(int, std::function<void()>) override {}
  void CancelRequest() override {}
  void Process() override {}
  void Retry() override {}

  // Raises the completed-call event for a call of that name.
  static void Complete(const std::string& name, bool success = true) {
    FakeCompletedCall call(name, success);
    Zov::Net::Web::Manager::OnCompleteProtocol().Invoke(call);
  }

 private:
  std::string name_;
  bool success_;
};

}  // namespace ZovTest

#pragma once
// Pages and popups that send a command the server settles later: the
// request carries the page's class name as its tag, all input is blocked
// under the Force lock, and the wait ends with the socket's refresh notice
// carrying that tag. Then a response action runs, or one refresh call is
// sent (under its own Force lock) and handed to the response action when it
// has its answer.
//
// Every raise of the lock here is lowered exactly once: by the matching
// notice, by a failed web call, by the page's close (also through an
// application resume) or destruction, or by a new wait that replaces it.
#include <functional>
#include <memory>
#include <string>

#include "net/protocol/ui_request.h"
#include "net/web_manager.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Zov::Scene::Ui {

// The wait both bases share; one per page object.
class SocketResponseWait {
 public:
  using Action = std::function<void()>;

  explicit SocketResponseWait(Vantel::Framework::UI::UiFrame& owner) : _owner(&owner) {}
  SocketResponseWait(const SocketResponseWait&) = delete;
  SocketResponseWait& operator=(const SocketResponseWait&) = delete;
  ~SocketResponseWait();

  // The page forms: raise the Force lock, tag and `send` the call; a failed
  // answer ends the wait, a matching notice ends it and runs `onNotice`.
  void BeginPage(const std::shared_ptr<Zov::Net::Web::IProtocol>& call, IProtocolWithSocketResponse& tagged,
                 const Action& send, Action onNotice);
  // The popup's two-action form: `beforeSend`, then `send`; `response` runs
  // once both the call has been processed and the matching notice came.
  // A failed call ends the wait and lowers the lock `beforeSend` raised.
  void BeginGate(const std::shared_ptr<Zov::Net::Web::IProtocol>& call, IProtocolWithSocketResponse& tagged,
                 const Action& send, const Action& beforeSend, Action response);
  // Runs `response` in the first frame in which `refresh` has its answer;
  // cancelled by the page's close.
  void WatchRefresh(const std::shared_ptr<Zov::Net::Web::IProtocol>& refresh, Action response);

  // The close handler: cancels the refresh watch and ends a pending wait.
  void OnClose();
  // The page object is going away: ends a pending wait and every watch.
  void OnDestroy();
  Rx::CompositeDisposable& Cancelables();
  // A notice is awaited (the lock of this wait is up).
  bool IsWaiting() const;
  // The tag the page's calls carry: its class's full name.
  std::string Tag() const;

 private:
  struct Pending;
  struct Gate;
  void Start(const std::shared_ptr<Pending>& pending, IProtocolWithSocketResponse& tagged);
  // Ends the pending wait (no more notice); lowers its lock when asked and held.
  void End(std::shared_ptr<Pending> pending, bool lowerLock);
  void RemoveResume();

  Vantel::Framework::UI::UiFrame* _owner;
  std::shared_ptr<Pending> _pending;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  Rx::CompositeDisposable _watches;  // web watches and gates, for the object's lifetime
  std::shared_ptr<const void> _onResume;
  // Gates past their notice whose response (which lowers the lock) has not
  // run: the object's destruction lowers their locks.
  int _gateLocks = 0;
};

class UiPageSocketResponse : public UiPageForZov {
 public:
  UiPageSocketResponse() : _wait(*this) {}
  UiPageSocketResponse(const UiPageSocketResponse& other) : UiPageForZov(other), _wait(*this) {}

  void InitializePage() override;

  template <class TProtocol>
  void SendAndWait(std::shared_ptr<TProtocol> protocol, std::function<void()> response) {
    _wait.BeginPage(protocol, *protocol, [protocol] { Zov::Net::Web::Manager::Send(protocol, LockType::None); },
                    std::move(response));
  }
  template <class TProtocol, class TRefreshProtocol>
  void SendAndWait(std::shared_ptr<TProtocol> protocol, std::shared_ptr<TRefreshProtocol> refresh,
                   std::function<void(std::shared_ptr<TRefreshProtocol>)> response) {
    _wait.BeginPage(protocol, *protocol, [protocol] { Zov::Net::Web::Manager::Send(protocol, LockType::None); },
                    RefreshAfterNotice(_wait, std::move(refresh), std::move(response)));
  }
  // The application came back from a pause: the notice may be lost.
  void OnApplicationResumed() { Close(); }
  Rx::CompositeDisposable& Cancelables() { return _wait.Cancelables(); }
  bool IsWaiting() const { return _wait.IsWaiting(); }

  // What a generic form does on the notice: the refresh call, then its watch.
  template <class TRefreshProtocol>
  static std::function<void()> RefreshAfterNotice(SocketResponseWait& wait, std::shared_ptr<TRefreshProtocol> refresh,
                                                  std::function<void(std::shared_ptr<TRefreshProtocol>)> response) {
    return [&wait, refresh, response] {
      Zov::Net::Web::Manager::Send(refresh, LockType::Force);
      if (response) wait.WatchRefresh(refresh, [refresh, response] { response(refresh); });
    };
  }

 protected:
  void OnDestroy() override;

 private:
  SocketResponseWait _wait;
};

class UiPopupContentSocketResponse : public PopupContent {
 public:
  UiPopupContentSocketResponse() : _wait(*this) {}
  UiPopupContentSocketResponse(const UiPopupContentSocketResponse& other) : PopupContent(other), _wait(*this) {}

  void InitializePage() override;

  // The two-action form with the Force lock raised before sending and
  // lowered as the response.
  template <class TProtocol>
  void SendAndWait(std::shared_ptr<TProtocol> protocol) {
    SendAndWait(std::move(protocol), [] { Helper::ActivateLock(LockType::Force); }, [] { Helper::DeactivateLock(); });
  }
  template <class TProtocol>
  void SendAndWait(std::shared_ptr<TProtocol> protocol, std::function<void()> beforeSend, std::function<void()> response) {
    _wait.BeginGate(protocol, *protocol, [protocol] { Zov::Net::Web::Manager::Send(protocol, LockType::None); },
                    beforeSend, std::move(response));
  }
  template <class TProtocol, class TRefreshProtocol>
  void SendAndWait(std::shared_ptr<TProtocol> protocol, std::shared_ptr<TRefreshProtocol> refresh,
                   std::function<void(std::shared_ptr<TRefreshProtocol>)> response) {
    _wait.BeginPage(protocol, *protocol, [protocol] { Zov::Net::Web::Manager::Send(protocol, LockType::None); },
                    UiPageSocketResponse::RefreshAfterNotice(_wait, std::move(refresh), std::move(response)));
  }
  void OnApplicationResumed() { Close(); }
  Rx::CompositeDisposable& Cancelables() { return _wait.Cancelables(); }
  bool IsWaiting() const { return _wait.IsWaiting(); }

 protected:
  void OnDestroy() override;

 private:
  SocketResponseWait _wait;
};

}  // namespace Zov::Scene::Ui

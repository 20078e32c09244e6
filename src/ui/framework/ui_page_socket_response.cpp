/*
 * Holds a page or popup between sending a call and receiving the OnUiRefresh notice that carries
 * its tag. Start tags the call with the owner's type name, replaces any earlier wait and arranges
 * for the owner to close when the application resumes. BeginPage acts on the notice alone, while
 * BeginGate needs both the notice and the completed call. Notice, failure, replacement and close
 * all finish a wait through End, which acts once per wait. The two bases at the bottom route their
 * close and destroy to it.
 */
#include "ui/framework/ui_page_socket_response.h"

#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Ui {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPageSocketResponse>().Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<UiPopupContentSocketResponse>().Inherits<PopupContent>();
  return true;
}();

using NoticeCallback = Zov::Data::Callback<Zov::Data::Target::OnUiRefresh>;
using ResumeCallback = Zov::Data::Callback<Zov::Data::Target::OnApplicationResumed>;

// Runs `action` once, in the first update in which `done` answers true;
// the watch lives in `group`.
void WatchUntil(Rx::CompositeDisposable& group, std::function<bool()> done, std::function<void()> action) {
  auto serial = std::make_shared<Rx::SerialDisposable>();
  group.Add(Rx::Disposable(serial));
  // Weak, because the subscription stored in serial would otherwise own serial in turn and neither
  // would be freed.
  std::weak_ptr<Rx::SerialDisposable> weak = serial;
  Rx::CompositeDisposable* owner = &group;  // the group ends the watch before it goes
  serial->Set(Rx::EveryUpdate().Subscribe([weak, owner, done = std::move(done), action = std::move(action)](const int64_t&) {
    if (!done()) return;
    if (auto s = weak.lock()) {
      s->Dispose();
      owner->Remove(Rx::Disposable(s));
    }
    action();
  }));
}

}  // namespace

struct SocketResponseWait::Gate {
  int signals = 0;
  // The notice came and the response has not run yet.
  bool holdsLock = false;
};

struct SocketResponseWait::Pending {
  std::string tag;
  NoticeCallback _onUiRefresh;
  // Goes from true to false once, in End. Handlers and watches test it, so a notice or failure
  // that comes after the end of a wait is ignored.
  bool active = true;
  // The wait ends by lowering the lock it stands for, unless its notice
  // hands that to the response action (the popup's gate).
  bool lowersLock = true;
};

SocketResponseWait::~SocketResponseWait() {
  _watches.Dispose();
  if (_pending && _pending->active && _pending->_onUiRefresh) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnUiRefresh>(_pending->_onUiRefresh);
  }
  RemoveResume();
}

std::string SocketResponseWait::Tag() const {
  std::string name = Engine::TemplateTypes::NameOf(std::type_index(typeid(*_owner)));
  return name.empty() ? Engine::TypeFullName(typeid(*_owner)) : name;
}

// Watches in this group end at close, whereas those in _watches go on until the object is
// destroyed; the group is made anew on the next use after a close.
Rx::CompositeDisposable& SocketResponseWait::Cancelables() {
  if (!_cancelables) _cancelables = std::make_shared<Rx::CompositeDisposable>();
  return *_cancelables;
}

bool SocketResponseWait::IsWaiting() const { return _pending && _pending->active; }

void SocketResponseWait::End(std::shared_ptr<Pending> pending, bool lowerLock) {  // a copy: it may be _pending
  if (!pending || !pending->active) return;
  // Cleared before anything else, so a second End for the same wait, such as a close after the
  // notice, returns above and does not lower the lock twice.
  pending->active = false;
  if (pending->_onUiRefresh) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnUiRefresh>(pending->_onUiRefresh);
    pending->_onUiRefresh.reset();
  }
  if (_pending == pending) _pending.reset();
  if (lowerLock && pending->lowersLock) Helper::DeactivateLock();
}

void SocketResponseWait::RemoveResume() {
  if (!_onResume) return;
  auto callback = std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::OnApplicationResumed>>(_onResume);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnApplicationResumed>(callback);
  _onResume.reset();
}

void SocketResponseWait::Start(const std::shared_ptr<Pending>& pending, IProtocolWithSocketResponse& tagged) {
  pending->tag = Tag();
  // Must happen before the call is sent: the notice is matched by comparing its UiGuid with this
  // tag.
  tagged.UiGuid(pending->tag);
  // One wait at a time: the one replaced ends here, lock and all, or its
  // lock would never come down.
  End(_pending, true);
  _pending = pending;
  RemoveResume();
  Engine::Ref<Vantel::Framework::UI::UiFrame> owner(_owner);
  ResumeCallback resume = Zov::Data::MakeCallback<Zov::Data::Target::OnApplicationResumed>(
      [owner](const std::shared_ptr<Zov::Data::Target::OnApplicationResumed>&) {
        if (owner) owner->Close();
      });
  _onResume = resume;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnApplicationResumed>(resume);
}

void SocketResponseWait::BeginPage(const std::shared_ptr<Zov::Net::Web::IProtocol>& call,
                                   IProtocolWithSocketResponse& tagged, const Action& send, Action onNotice) {
  auto pending = std::make_shared<Pending>();
  Start(pending, tagged);
  std::weak_ptr<Pending> weak = pending;
  // Registered before send, so a notice raised during the send is not missed. The callback holds
  // the Pending weakly, as the Pending itself owns the callback.
  pending->_onUiRefresh = Zov::Data::MakeCallback<Zov::Data::Target::OnUiRefresh>(
      [this, weak, onNotice = std::move(onNotice)](const std::shared_ptr<Zov::Data::Target::OnUiRefresh>& notice) {
        auto p = weak.lock();
        if (!p || !p->active || !notice || notice->UiGuid != p->tag) return;
        End(p, true);
        RemoveResume();
        if (onNotice) onNotice();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnUiRefresh>(pending->_onUiRefresh);
  Helper::ActivateLock(LockType::Force);
  send();
  Engine::Ref<Vantel::Framework::UI::UiFrame> owner(_owner);
  WatchUntil(_watches, [call] { return call->IsDone(); }, [this, owner, call, weak] {
    auto p = weak.lock();
    // A successful call changes nothing here, as its notice ends the wait; a failed one ends it
    // without running onNotice.
    if (!owner || call->IsSuccess() || !p || !p->active) return;
    End(p, true);
    RemoveResume();
  });
}

// Raises no lock itself, yet End lowers one if the call fails or the wait is closed or replaced
// before its notice, so beforeSend or send has to raise it. If the call completes first, signals
// is 1 and the notice makes it 2, running the response at once; if the notice comes first, the
// lock stays up until the call completes.
void SocketResponseWait::BeginGate(const std::shared_ptr<Zov::Net::Web::IProtocol>& call,
                                   IProtocolWithSocketResponse& tagged, const Action& send, const Action& beforeSend,
                                   Action response) {
  auto pending = std::make_shared<Pending>();
  Start(pending, tagged);
  Engine::Ref<Vantel::Framework::UI::UiFrame> owner(_owner);
  // The gate: two signals (processed call, matching notice) in either order.
  // From its notice on, the lock is the response's to lower.
  auto gate = std::make_shared<Gate>();
  auto signal = [this, owner, gate, response = std::move(response)] {
    if (++gate->signals != 2) return;
    if (gate->holdsLock) {
      gate->holdsLock = false;
      --_gateLocks;
    }
    if (owner && response) response();
  };
  std::weak_ptr<Pending> weak = pending;
  pending->_onUiRefresh = Zov::Data::MakeCallback<Zov::Data::Target::OnUiRefresh>(
      [this, weak, gate, signal](const std::shared_ptr<Zov::Data::Target::OnUiRefresh>& notice) {
        auto p = weak.lock();
        if (!p || !p->active || !notice || notice->UiGuid != p->tag) return;
        End(p, false);
        RemoveResume();
        // Both are set before signal, because this may be the second signal, which takes the count
        // back; set afterwards, _gateLocks would stay at 1 and OnDestroy would lower one lock too
        // many.
        gate->holdsLock = true;
        ++_gateLocks;
        signal();
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnUiRefresh>(pending->_onUiRefresh);
  if (beforeSend) beforeSend();
  send();
  WatchUntil(_watches, [call] { return call->IsCompleted(); }, [this, owner, call, weak, signal] {
    signal();
    auto p = weak.lock();
    // If the notice already came, the wait is inactive and signal has run the response even for a
    // failed call. Without a notice, signals stays at 1 after a failure and the response never
    // runs.
    if (!owner || call->IsSuccess() || !p || !p->active) return;
    End(p, true);
    RemoveResume();
  });
}

void SocketResponseWait::WatchRefresh(const std::shared_ptr<Zov::Net::Web::IProtocol>& refresh, Action response) {
  WatchUntil(Cancelables(), [refresh] { return refresh->IsDone(); }, std::move(response));
}

void SocketResponseWait::OnClose() {
  if (_cancelables) {
    _cancelables->Dispose();
    _cancelables.reset();
  }
  // A gate whose notice came is no longer in _pending, so closing leaves its lock up for the
  // response.
  End(_pending, true);
  RemoveResume();
}

void SocketResponseWait::OnDestroy() {
  // Covers an object destroyed without a close.
  OnClose();
  _watches.Dispose();
  // A gate whose notice came but whose call was not yet processed will never
  // run the response that lowers its lock: lower it here.
  for (; _gateLocks > 0; --_gateLocks) Helper::DeactivateLock();
}

// ---- the two bases ----

void UiPageSocketResponse::InitializePage() {
  UiPageForZov::InitializePage();
  OnCloseEvent.AddListener([this] { _wait.OnClose(); });
}

void UiPageSocketResponse::OnDestroy() {
  _wait.OnDestroy();
  UiPageForZov::OnDestroy();
}

void UiPopupContentSocketResponse::InitializePage() {
  PopupContent::InitializePage();
  OnCloseEvent.AddListener([this] { _wait.OnClose(); });
}

void UiPopupContentSocketResponse::OnDestroy() {
  _wait.OnDestroy();
  PopupContent::OnDestroy();
}

}  // namespace Zov::Scene::Ui

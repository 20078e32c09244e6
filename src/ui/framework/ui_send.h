#pragma once
// The one way a screen sends a web call with callbacks: for an opening.
//
//   Zov::Scene::Ui::SendFor(*this, std::make_shared<W::GuildInfo>(id), nullptr,
//                           [self](W::GuildInfo& done) { self->Show(done); });
//
// The call goes out as Net::Web::Manager::Send sends it, and its answer is
// processed the same way: the call's own handling (records posted to the data
// store, refresh flags) always runs. The screen's callbacks run only while the
// opening that sent the call lasts (ui_opening.h): once the frame has closed,
// gone back to its pool or been given other content, or the row has been
// handed out for another entry, the answer is not the screen's business any
// more, and the callbacks are dropped with one debug line for the call.
//
// The owner is the frame, row or widget the call is sent for (`*this`, or a
// reference such as `self`); a call whose answer must outlive a popup that
// closes at once (a share that toasts, a join that opens its result) is sent
// for what stays under the popup, OpeningBeneath(*this).
//
// A service that sends on a frame's behalf and is handed a callback by the
// frame's code (the facade's item use, the lock's finish-with-gold, the store
// purchase) takes the caller's opening too: it sends for it, or, where the
// service's own follow-up must run whatever is open, binds the caller's
// callback to it with WhileOpen.
//
// scripts/check-screen-sends.py refuses a source that sends a call
// with callbacks any other way.
#include <functional>
#include <memory>
#include <utility>

#include "core/ui/ui_opening.h"
#include "net/web_manager.h"

namespace Zov::Scene::Ui {

// For a call whose answer must act after its popup has closed: the opening
// of the nearest page under the popup that holds `inPopup` (the popup itself,
// or a row or widget in it) that is not the popup page, i.e. the content or
// layer the popup was opened over; none when there is no such page, and the
// owner's own opening when it sits in no popup. With nothing under the popup,
// the popup's own opening: an answer that finds the popup given other content
// is not its business. Take it before the popup closes. Each use says why the
// answer outlives its popup.
Vantel::Framework::UI::Opening OpeningBeneath(const Engine::Component& inPopup);

// `callback`, run only while `opening` lasts (an empty callback stays empty):
// a caller's callback that a service keeps past its own send.
template <typename... TArgs>
std::function<void(TArgs...)> WhileOpen(Vantel::Framework::UI::Opening opening,
                                        std::function<void(TArgs...)> callback) {
  if (!callback) return nullptr;
  return [opening = std::move(opening), callback = std::move(callback)](TArgs... args) {
    if (opening.IsCurrent()) callback(std::forward<TArgs>(args)...);
  };
}

// The opening of the HUD that is up (the mode page over the home base or the
// field, with the main page it shows), for what acts over the screens with no
// frame of its own: a runner's step, a tap on an object of the worlds. It
// ends when the mode page closes, also when the same mode opens again, and
// when the mode closes its main page and opens it again (the way back to the
// HUD); none while no mode is up (the start-up), which never ends.
Vantel::Framework::UI::Opening OpeningOfMode();

// What a run of shortcut steps started now acts over: while a tap on a HUD's
// button runs, the opening of that button's frames (a HUD page, a banner, a
// menu of it, and the mode above them), so that the answers to taps of a HUD
// closed and opened again drop; else OpeningOfMode(). A tap in a popup or a
// content screen is not the HUD's: those close as they lead elsewhere, and
// their runs act over the HUD beneath them.
Vantel::Framework::UI::Opening OpeningOfRun();

// What the three callbacks of one call share: the opening and whether the
// drop has been logged.
class OpeningGuard {
 public:
  explicit OpeningGuard(Vantel::Framework::UI::Opening opening, std::function<void()> onDropped = nullptr)
      : _opening(std::move(opening)), _onDropped(std::move(onDropped)) {}
  // True while the opening lasts; else logs the drop and runs onDropped
  // (once each) and answers false.
  bool Admit(const Net::Web::IProtocol& call);

 private:
  Vantel::Framework::UI::Opening _opening;
  std::function<void()> _onDropped;
  bool _logged = false;
};

namespace detail {
template <typename TProtocol>
typename TProtocol::OnComplete GuardCallback(const std::shared_ptr<OpeningGuard>& guard,
                                             typename TProtocol::OnComplete callback) {
  if (!callback) return nullptr;
  return [guard, callback = std::move(callback)](TProtocol& call) {
    if (guard->Admit(call)) callback(call);
  };
}
}  // namespace detail

// Sends `call` for `opening`; the callbacks as Net::Web::Manager::Send takes
// them. `onDropped` runs once, in their place, when the answer comes after
// the opening ended: what waits for the answer (a runner's step) is told it
// will not come (give a completion callback, the one always called).
template <typename TProtocol>
std::shared_ptr<TProtocol> SendFor(const Vantel::Framework::UI::Opening& opening, std::shared_ptr<TProtocol> call,
                                   typename TProtocol::OnComplete onComplete,
                                   typename TProtocol::OnComplete onSuccess = nullptr,
                                   typename TProtocol::OnComplete onFail = nullptr,
                                   LockType lockType = LockType::Delayed, std::function<void()> onDropped = nullptr) {
  auto guard = std::make_shared<OpeningGuard>(opening, std::move(onDropped));
  return Net::Web::Manager::Send(std::move(call), detail::GuardCallback<TProtocol>(guard, std::move(onComplete)),
                                 detail::GuardCallback<TProtocol>(guard, std::move(onSuccess)),
                                 detail::GuardCallback<TProtocol>(guard, std::move(onFail)), lockType);
}

// Sends `call` for the current opening of `owner` (a frame, a row or a widget in one).
template <typename TProtocol>
std::shared_ptr<TProtocol> SendFor(const Engine::Component& owner, std::shared_ptr<TProtocol> call,
                                   typename TProtocol::OnComplete onComplete,
                                   typename TProtocol::OnComplete onSuccess = nullptr,
                                   typename TProtocol::OnComplete onFail = nullptr,
                                   LockType lockType = LockType::Delayed) {
  return SendFor(Vantel::Framework::UI::Opening::Of(owner), std::move(call), std::move(onComplete),
                 std::move(onSuccess), std::move(onFail), lockType);
}

template <typename TOwner, typename TProtocol>
std::shared_ptr<TProtocol> SendFor(const Engine::Ref<TOwner>& owner, std::shared_ptr<TProtocol> call,
                                   typename TProtocol::OnComplete onComplete,
                                   typename TProtocol::OnComplete onSuccess = nullptr,
                                   typename TProtocol::OnComplete onFail = nullptr,
                                   LockType lockType = LockType::Delayed) {
  return SendFor(Vantel::Framework::UI::Opening::Of(owner.template As<Engine::Component>()), std::move(call),
                 std::move(onComplete), std::move(onSuccess), std::move(onFail), lockType);
}

}  // namespace Zov::Scene::Ui

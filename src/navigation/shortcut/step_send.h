#pragma once
// A runner's step that sends a web call and acts on its answer acts over the
// screens it was started from: the call goes for the run's origin
// (step_origin.h: the HUD page whose button was tapped, else the HUD that was
// up, Scene::Ui::OpeningOfMode), and its answers run in that origin too, so a
// call sent from them goes for it as well. Once that HUD has closed, even if
// the same mode or page opened again, the answer opens nothing over it, and a
// step that waits for the answer ends with Fail so that its run does not
// hang. A call sent while no mode is up (a run of the start-up) goes for no
// opening, which never ends. The call's own handling (records to the data
// store) runs either way.
#include <functional>
#include <memory>
#include <utility>

#include "core/ui/result_end_process.h"
#include "navigation/shortcut/step_origin.h"
#include "ui/framework/ui_send.h"

namespace Zov::Shortcut {

namespace detail {
// What a step's call or callback acts over: the run's origin, or, when that
// has ended as the call goes (a run that has left its mode for another), the
// HUD that is up now.
inline Vantel::Framework::UI::Opening StepCallOrigin() {
  const Vantel::Framework::UI::Opening* current = StepOrigin::Current();
  return current && current->IsCurrent() ? *current : Scene::Ui::OpeningOfMode();
}
}  // namespace detail

// `end`: the step's EndLater when the step waits for this answer, else none.
template <typename TProtocol>
std::shared_ptr<TProtocol> SendForStep(std::function<void(ResultEndProcess)> end, std::shared_ptr<TProtocol> call,
                                       typename TProtocol::OnComplete onComplete,
                                       typename TProtocol::OnComplete onSuccess = nullptr,
                                       typename TProtocol::OnComplete onFail = nullptr,
                                       Scene::Ui::LockType lockType = Scene::Ui::LockType::Delayed) {
  std::function<void()> dropped;
  if (end) {
    // The completion is the callback always called, so a late answer is seen.
    if (!onComplete) onComplete = [](TProtocol&) {};
    dropped = [end = std::move(end)] { end(ResultEndProcess::Fail); };
  }
  const Vantel::Framework::UI::Opening origin = detail::StepCallOrigin();
  auto within = [&origin](typename TProtocol::OnComplete callback) -> typename TProtocol::OnComplete {
    if (!callback) return nullptr;
    return [origin, callback = std::move(callback)](TProtocol& done) {
      StepOrigin scope(origin);
      callback(done);
    };
  };
  return Scene::Ui::SendFor(origin, std::move(call), within(std::move(onComplete)), within(std::move(onSuccess)),
                            within(std::move(onFail)), lockType, std::move(dropped));
}

// The same for a step's callback that no web call of the step carries (the
// platform's product list, a data store's page read): `callback` runs in the
// run's origin while that lasts; once it has ended the callback is dropped,
// and a step that waits for it (`end`: its EndLater) ends with Fail.
template <typename TCallback>
auto ForStep(std::function<void(ResultEndProcess)> end, TCallback callback) {
  return [origin = detail::StepCallOrigin(), end = std::move(end), callback = std::move(callback)](auto&&... args) {
    if (!origin.IsCurrent()) {
      if (end) end(ResultEndProcess::Fail);
      return;
    }
    StepOrigin scope(origin);
    callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Zov::Shortcut

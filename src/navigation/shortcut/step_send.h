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
  // An origin that has ended as the call goes (a run that has left its mode
  // for another) gives way to the HUD that is up now.
  const Vantel::Framework::UI::Opening* current = StepOrigin::Current();
  const Vantel::Framework::UI::Opening origin =
      current && current->IsCurrent() ? *current : Scene::Ui::OpeningOfMode();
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

}  // namespace Zov::Shortcut

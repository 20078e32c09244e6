#pragma once
// A runner's step that sends a web call and acts on its answer acts over the
// screens it was started from: the call goes for the opening of the mode page
// that is up as it goes (the HUD, Scene::Ui::OpeningOfMode). Once that HUD
// has closed, even if the same mode opened again, the answer opens nothing
// over it, and a step that waits for the answer ends with Fail so that its
// run does not hang. A call sent while no mode is up (a run of the start-up)
// goes for no opening, which never ends. The call's own handling (records to
// the data store) runs either way.
#include <functional>
#include <memory>
#include <utility>

#include "core/ui/result_end_process.h"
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
  return Scene::Ui::SendFor(Scene::Ui::OpeningOfMode(), std::move(call), std::move(onComplete), std::move(onSuccess),
                            std::move(onFail), lockType, std::move(dropped));
}

}  // namespace Zov::Shortcut

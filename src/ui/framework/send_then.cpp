#include "ui/framework/send_then.h"

#include <utility>

#include "net/web_follow_up.h"

namespace Zov::Scene::Ui::detail {

FollowUpOnce::FollowUpOnce(Vantel::Framework::UI::Opening opening, std::weak_ptr<Net::Web::IProtocol> call, Step step)
    : _opening(std::move(opening)), _call(std::move(call)), _step(std::move(step)) {}

void FollowUpOnce::Run(Net::Web::IProtocol* done) {
  // Once, whichever way asks first.
  auto step = std::exchange(_step, nullptr);
  if (!step || !done) return;
  // What the step queues is the data layer's, whatever is open.
  Net::Web::FollowUpScope scope;
  step(*done, _opening);
}

void FollowUpOnce::Admitted(Net::Web::IProtocol& done) { Run(&done); }

std::function<void()> FollowUpOnce::Dropped(std::shared_ptr<FollowUpOnce> once) {
  // The call holds this through its callbacks; the drop is handed no call.
  return [once = std::move(once)] {
    const auto done = once->_call.lock();
    once->Run(done.get());
  };
}

}  // namespace Zov::Scene::Ui::detail

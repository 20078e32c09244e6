/*
 * Tracks whether a sent update call is still unanswered and, if so, holds the forced input lock
 * until the subject fires once.
 */
#include "screens/options/option_update_wait.h"

#include <utility>

#include "ui/framework/ui_lock.h"

namespace Zov::Scene::Ui::Content::Option {

OptionUpdateWait::~OptionUpdateWait() {
  // The subscription captures this, so it has to end before the object does.
  _wait.Dispose();
  if (_lockRaised) Helper_::DeactivateLock();
}

void OptionUpdateSync::Sent(const std::shared_ptr<const void>& call) {
  _isWaitingResponse = true;
  // Held weakly, so that tracking the call does not keep it alive and hide its expiry.
  _call = call;
}

bool OptionUpdateSync::Waiting() {
  if (_isWaitingResponse && _call.expired()) _isWaitingResponse = false;
  return _isWaitingResponse;
}

void OptionUpdateWait::Begin(OptionUpdateSync& sync, std::function<void()> synced) {
  if (!sync.Waiting()) {
    if (synced) synced();
    return;
  }
  if (_lockRaised) return;
  _lockRaised = true;
  Helper_::ActivateLock(LockType::Force);
  _wait.Dispose();
  _wait = sync._syncOptionWithServer.Take(1).Subscribe([this, synced = std::move(synced)](const Rx::Unit&) {
    _lockRaised = false;
    if (synced) synced();
    Helper_::DeactivateLock();
  });
}

}  // namespace Zov::Scene::Ui::Content::Option

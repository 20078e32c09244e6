#pragma once
// The update call a page of options sends as it closes, and a page's wait
// for its answer when it opens again before the answer came.

#include <functional>
#include <memory>

#include "platform/rx/disposable.h"
#include "platform/rx/subject.h"
#include "platform/rx/unit.h"

namespace Zov::Scene::Ui::Content::Option {

// The call's state, shared by every instance of one page and kept across
// closings: the call outlives the page that sent it.
struct OptionUpdateSync {
  bool _isWaitingResponse = false;
  Rx::Subject<Rx::Unit> _syncOptionWithServer;

  // The update as it is sent: waited for until its answer.
  void Sent(const std::shared_ptr<const void>& call);
  // Whether the update is still on its way. One the web manager let go of
  // unanswered (its queue emptied as the client tears its traffic down
  // before a fatal box) will never complete: that ends the wait, or every
  // later opening would hold the input lock for good and never tell the
  // server of its changes.
  bool Waiting();

 private:
  std::weak_ptr<const void> _call;
};

// Opened while the update of its last closing is still out, a page's
// controls would show flags the server is about to overwrite: the input lock
// goes up, once per wait, and when the answer comes `synced` runs and the
// lock comes down, also when the page closed meanwhile. With no update out,
// `synced` runs at once. A page that goes before the answer lowers its lock.
class OptionUpdateWait {
 public:
  OptionUpdateWait() = default;
  OptionUpdateWait(const OptionUpdateWait&) = delete;
  OptionUpdateWait& operator=(const OptionUpdateWait&) = delete;
  ~OptionUpdateWait();

  void Begin(OptionUpdateSync& sync, std::function<void()> synced);

 private:
  bool _lockRaised = false;
  Rx::Disposable _wait;
};

}  // namespace Zov::Scene::Ui::Content::Option

#pragma once
// A call whose answer means something for the player's state beyond the
// records its own processing posts: the follow-up call the player confirmed
// or paid for (an item bought to be used at once), or what must be read again
// after it. Such a step runs whatever is open; only what the screen shows
// and opens is dropped with its opening (ui_send.h).
//
//   Zov::Scene::Ui::SendThen(Opening::Of(*this), buy,
//       [itemId](W::StoreProductBuy& done, const Opening& opening) {
//         if (done.IsSuccess()) UseItem(opening, itemId);   // sent for the opening
//       });
#include <functional>
#include <memory>
#include <utility>

#include "net/web_follow_up.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui {

// For a call whose answer carries a step of the player's state that no page
// may take with it: the follow-up call the player confirmed or paid for (an
// item bought to be used at once) or what must be read again after it.
// `followUp(call, opening)` runs on every answer of `call`, after the call's
// own processing and before the screen's callbacks, whether `opening` still
// lasts or not; it is handed that opening, so that what it sends next goes for
// it (the next call goes out and is processed whatever is open, its screen
// callbacks run only while the opening lasts). A follow-up keeps no frame of
// its own: it takes values (ids, counts) and reaches the frame's look only
// while `opening.IsCurrent()`. The screen's callbacks are SendFor's.
template <typename TProtocol>
std::shared_ptr<TProtocol> SendThen(const Vantel::Framework::UI::Opening& opening, std::shared_ptr<TProtocol> call,
                                    std::function<void(TProtocol&, const Vantel::Framework::UI::Opening&)> followUp,
                                    typename TProtocol::OnComplete onComplete = nullptr,
                                    typename TProtocol::OnComplete onSuccess = nullptr,
                                    typename TProtocol::OnComplete onFail = nullptr,
                                    LockType lockType = LockType::Delayed) {
  // The completion is the callback always called, and the first: admitted,
  // it runs the follow-up before the screen's own; dropped, the drop runs it
  // alone. Once either way (a screen's completion may end the opening before
  // its success callback is asked). The call is held weakly, since its
  // callbacks are held by the call.
  std::weak_ptr<TProtocol> weak = call;
  auto once = std::make_shared<std::function<void(TProtocol&, const Vantel::Framework::UI::Opening&)>>(std::move(followUp));
  auto admitted = [once, opening, onComplete = std::move(onComplete)](TProtocol& done) {
    if (auto step = std::exchange(*once, nullptr)) {
      Net::Web::FollowUpScope scope;
      step(done, opening);
    }
    if (onComplete) onComplete(done);
  };
  auto dropped = [weak, once, opening] {
    auto done = weak.lock();
    if (auto step = std::exchange(*once, nullptr); step && done) {
      Net::Web::FollowUpScope scope;
      step(*done, opening);
    }
  };
  return SendFor(opening, std::move(call), typename TProtocol::OnComplete(std::move(admitted)), std::move(onSuccess),
                 std::move(onFail), lockType, std::move(dropped));
}

}  // namespace Zov::Scene::Ui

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
#include <type_traits>
#include <utility>

#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui {

namespace detail {

// The follow-up of one call, run once: on the answer as its completion is
// admitted (`Admitted`, before the screen's own completion), or in place of
// the dropped callbacks (`Dropped`), whichever comes first. A screen's
// completion may end the opening before its success callback is asked, so
// both ways can be offered for one answer. The call is held weakly, since
// its callbacks are held by the call.
class FollowUpOnce {
 public:
  using Step = std::function<void(Net::Web::IProtocol&, const Vantel::Framework::UI::Opening&)>;
  FollowUpOnce(Vantel::Framework::UI::Opening opening, std::weak_ptr<Net::Web::IProtocol> call, Step step);
  // The answer came while the opening lasts.
  void Admitted(Net::Web::IProtocol& done);
  // What SendFor runs in place of the callbacks when the answer comes
  // after the opening ended.
  static std::function<void()> Dropped(std::shared_ptr<FollowUpOnce> once);

 private:
  void Run(Net::Web::IProtocol* done);
  Vantel::Framework::UI::Opening _opening;
  std::weak_ptr<Net::Web::IProtocol> _call;
  Step _step;
};

}  // namespace detail

// What SendThen runs on every answer of a call of type TProtocol.
template <typename TProtocol>
using FollowUpOf = std::function<void(TProtocol&, const Vantel::Framework::UI::Opening&)>;

// For a call whose answer carries a step of the player's state that no page
// may take with it: the follow-up call the player confirmed or paid for (an
// item bought to be used at once) or what must be read again after it.
// `followUp(call, opening)` runs on every answer of `call`, after the call's
// own processing and before the screen's callbacks, whether `opening` still
// lasts or not; it is handed that opening, so that what it sends next goes for
// it (the next call goes out and is processed whatever is open, its screen
// callbacks run only while the opening lasts). What it queues is the data
// layer's (net/web_follow_up.h). A follow-up keeps no frame of its own: it
// takes values (ids, counts) and reaches the frame's look only while
// `opening.IsCurrent()`. The screen's callbacks are SendFor's. The call's
// type is taken from `call` alone, so the follow-up may be a plain lambda.
//
// A toast that tells the player what the server did (an item bought, a
// reward received, a share made) is such a step: it goes in the follow-up,
// told whatever is open, with the values it shows captured at the send.
template <typename TProtocol>
std::shared_ptr<TProtocol> SendThen(const Vantel::Framework::UI::Opening& opening, std::shared_ptr<TProtocol> call,
                                    std::type_identity_t<FollowUpOf<TProtocol>> followUp,
                                    typename TProtocol::OnComplete onComplete = nullptr,
                                    typename TProtocol::OnComplete onSuccess = nullptr,
                                    typename TProtocol::OnComplete onFail = nullptr,
                                    LockType lockType = LockType::Delayed) {
  // The typed side: the casts back to the call's own type.
  auto once = std::make_shared<detail::FollowUpOnce>(
      opening, std::weak_ptr<Net::Web::IProtocol>(call),
      [followUp = std::move(followUp)](Net::Web::IProtocol& done, const Vantel::Framework::UI::Opening& at) {
        if (followUp) followUp(static_cast<TProtocol&>(done), at);
      });
  auto dropped = detail::FollowUpOnce::Dropped(once);
  return SendFor(opening, std::move(call),
                 typename TProtocol::OnComplete([once, onComplete = std::move(onComplete)](TProtocol& done) {
                   once->Admitted(done);
                   if (onComplete) onComplete(done);
                 }),
                 std::move(onSuccess), std::move(onFail), lockType, std::move(dropped));
}

}  // namespace Zov::Scene::Ui

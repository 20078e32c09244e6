/*
 * Drives a show callback from timers on the synchronized clock. FollowTermEffect decides whether a
 * term needs a new run, and RunTermEffect fills the emptied group with the cancel first, then a
 * wait for the start if one is needed, then a wait for the end.
 */
#include "field/structures/term_effect.h"

#include <memory>

#include "data/records/record_context.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Object {

void RunTermEffect(const std::shared_ptr<Rx::CompositeDisposable>& group, int64_t start, int64_t end,
                   std::function<void(bool)> show) {
  using Zov::Data::Source::Packet::RecordContext;
  if (!group) return;
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(show));
  // Waits join the group after the cancel, so a clear hides what they showed.
  group->Add(Rx::Disposable::Create([shared] { (*shared)(false); }));
  std::weak_ptr<Rx::CompositeDisposable> weakGroup = group;
  auto begin = [shared, end, weakGroup] {
    // The clock is read again here because the start wait takes time: at 100, a term ending at 130
    // has 30 seconds left.
    const double left = static_cast<double>(end) - RecordContext::SynchronizedSecond();
    if (left <= 0.0) {
      (*shared)(false);
      return;
    }
    (*shared)(true);
    // The show may have dropped the group (its cancel then hid the effect).
    if (auto owner = weakGroup.lock()) owner->Add(Rx::Timer(left).Subscribe([shared](const int64_t&) { (*shared)(false); }));
  };
  const double wait = static_cast<double>(start) - RecordContext::SynchronizedSecond();
  if (wait > 0.0) {
    group->Add(Rx::Timer(wait).Subscribe([begin](const int64_t&) { begin(); }));
  } else {
    begin();
  }
}

void FollowTermEffect(std::shared_ptr<Rx::CompositeDisposable>& group, TermInEffect& running, TermInEffect term,
                      std::function<void(bool)> show) {
  // With no group yet, even a term equal to the default 0, 0 goes on, so the group gets made.
  if (group && term == running) return;
  running = term;
  if (!group) group = std::make_shared<Rx::CompositeDisposable>();
  group->Clear();
  if (term.start >= 1 && term.end >= 1) RunTermEffect(group, term.start, term.end, std::move(show));
}

}  // namespace Zov::Scene::Field::Object

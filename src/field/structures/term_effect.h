#pragma once
// A timed term (start and end in epoch seconds) run on the game clock: the
// effect shows from the start (at once when it has passed) until the end; a
// term already over shows nothing. Clearing the group before the end hides
// the effect, so an owner that clears it on every record always matches
// the latest term.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rx/disposable.h"

namespace Zov::Scene::Field::Object {

// The group is held weakly by the waits: an owner may drop it from inside
// `show` (and nothing joins it afterwards).
void RunTermEffect(const std::shared_ptr<Rx::CompositeDisposable>& group, int64_t start, int64_t end,
                   std::function<void(bool)> show);

// The term of an object's latest record, `running` the one its group runs:
// the same term again (a record about a hit or a rally) leaves the schedule
// as it is, so an effect that is up stays up and is not played again;
// another term clears the group and runs the new one (none when either end
// is below 1). The group is made on first use.
struct TermInEffect {
  int64_t start = 0;
  int64_t end = 0;
  bool operator==(const TermInEffect&) const = default;
};
void FollowTermEffect(std::shared_ptr<Rx::CompositeDisposable>& group, TermInEffect& running, TermInEffect term,
                      std::function<void(bool)> show);

}  // namespace Zov::Scene::Field::Object

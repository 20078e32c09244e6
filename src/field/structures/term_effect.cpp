#include "field/structures/term_effect.h"

#include <memory>

#include "data/records/record_context.h"
#include "platform/rx/frame_sources.h"

namespace Zov::Scene::Field::Object {

void RunTermEffect(Rx::CompositeDisposable& group, int64_t start, int64_t end, std::function<void(bool)> show) {
  using Zov::Data::Source::Packet::RecordContext;
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(show));
  // Waits join the group after the cancel, so a clear hides what they showed.
  group.Add(Rx::Disposable::Create([shared] { (*shared)(false); }));
  auto* groupPtr = &group;
  auto begin = [shared, end, groupPtr] {
    const double left = static_cast<double>(end) - RecordContext::SynchronizedSecond();
    if (left <= 0.0) {
      (*shared)(false);
      return;
    }
    (*shared)(true);
    groupPtr->Add(Rx::Timer(left).Subscribe([shared](const int64_t&) { (*shared)(false); }));
  };
  const double wait = static_cast<double>(start) - RecordContext::SynchronizedSecond();
  if (wait > 0.0) {
    group.Add(Rx::Timer(wait).Subscribe([begin](const int64_t&) { begin(); }));
  } else {
    begin();
  }
}

}  // namespace Zov::Scene::Field::Object

#include "data/state/state_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Data {

StateSeams& StateSeamsOf() {
  static StateSeams seams;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Data.StateSeams", [] { seams = StateSeams{}; });
    return true;
  }();
  (void)registered;
  return seams;
}

void PostToStore(const std::vector<std::shared_ptr<ISourceData>>& records) {
  if (const auto& post = StateSeamsOf().UpdateSourceData) post(records);
}

}  // namespace Zov::Data

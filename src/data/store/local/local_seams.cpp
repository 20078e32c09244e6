#include "data/store/local/local_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Data::Local {

LocalSeams& LocalSeamsOf() {
  static LocalSeams seams;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Data.Local.LocalSeams", [] { seams = LocalSeams(); });
    return true;
  }();
  (void)registered;
  return seams;
}

}  // namespace Zov::Data::Local

#include "data/store/local/local_seams.h"

#include "platform/engine/frame_loop.h"

namespace Zov::Data::Local {

LocalSeams& LocalSeamsOf() {
  static Engine::ResettableStatic<LocalSeams> seams("Zov.Data.Local.LocalSeams");
  return *seams;
}

}  // namespace Zov::Data::Local

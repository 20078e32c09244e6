#include "core/util/debug/debug.h"

bool Debug::isDebugBuild() {
#if ZOV_ACTIVE_LOG
  return true;
#else
  return false;
#endif
}

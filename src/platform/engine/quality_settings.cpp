#include "platform/engine/quality_settings.h"

#include "platform/engine/frame_loop.h"

namespace Engine {
namespace {

int& VSync() {
  static int* value = [] {
    auto* v = new int(1);
    StaticReset::Register("Engine::QualitySettings", [] { QualitySettings::Reset(); });
    return v;
  }();
  return *value;
}

}  // namespace

int QualitySettings::vSyncCount() { return VSync(); }

void QualitySettings::SetVSyncCount(int count) { VSync() = count < 0 ? 0 : count; }

void QualitySettings::Reset() { VSync() = 1; }

}  // namespace Engine

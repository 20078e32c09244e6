/*
 * Reads a chosen counter when a scope is made and again at Sample or the first Dispose, leaving
 * the two values in start and end. Every counter is reduced to a float, so large frame counts and
 * times lose their finest steps. A type without a counter leaves both fields as they were.
 */
#include "core/util/debug/profile_scope.h"

#include <unistd.h>

#include <utility>

#include "platform/engine/frame_loop.h"

namespace Zov::Utility::Profile {

bool ReadProfileCounter(ProfileType type, float& value) {
  const auto& time = Engine::FrameLoop::Main().Time();
  switch (type) {
    case ProfileType::RealtimeSinceStartup:
      value = static_cast<float>(time.realtimeSinceStartup);
      return true;
    case ProfileType::FrameCount:
    case ProfileType::RenderedFrameCount:  // every frame is a rendered frame here
      value = static_cast<float>(time.frameCount);
      return true;
    case ProfileType::Time:
      value = static_cast<float>(time.time);
      return true;
    case ProfileType::UnscaledTime:
      value = static_cast<float>(time.unscaledTime);
      return true;
    case ProfileType::SystemMemorySize: {
      const long pages = sysconf(_SC_PHYS_PAGES);
      const long page_size = sysconf(_SC_PAGE_SIZE);
      // sysconf answers -1 on failure, hence the checks. The result is in units of 1024 * 1024
      // bytes: 2097152 pages of 4096 bytes give 8192.
      value = pages > 0 && page_size > 0
                  ? static_cast<float>(static_cast<double>(pages) * static_cast<double>(page_size) / (1024.0 * 1024.0))
                  : 0.0f;
      return true;
    }
    case ProfileType::GraphicMemorySize:
      // Reported as a successful reading of 0, unlike the unhandled types below.
      value = 0.0f;
      return true;
    default:
      return false;
  }
}

ProfileScope::ProfileScope(ProfileType option_, std::string name_) : option(option_), name(std::move(name_)) {
  float v = 0.0f;
  if (ReadProfileCounter(option, v)) start = v;
}

void ProfileScope::Sample() {
  float v = 0.0f;
  if (ReadProfileCounter(option, v)) end = v;
}

void ProfileScope::Dispose() {
  // A repeated Dispose must not move the end value taken by the first.
  if (disposed_) return;
  disposed_ = true;
  Sample();
}

}  // namespace Zov::Utility::Profile

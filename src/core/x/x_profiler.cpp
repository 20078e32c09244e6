/*
 * Keeps one key and one time mark in statics, so nested or overlapping measurements overwrite each
 * other.
 */
#include "core/x/x_profiler.h"

#include "platform/engine/frame_loop.h"

namespace {

float RealtimeSinceStartup() {
  return static_cast<float>(Engine::FrameLoop::Main().Time().realtimeSinceStartup);
}

void RegisterReset() {
  // The function-local static registers the reset just once, on first use.
  static const Engine::ResetRegistration reset("XProfiler", [] {
    XProfiler::check_time_key.clear();
    XProfiler::check_time = 0.0f;
  });
}

}  // namespace

std::string XProfiler::check_time_key;
float XProfiler::check_time = 0.0f;

void XProfiler::BeginCheckTime(std::string_view key) {
  RegisterReset();
  check_time_key = std::string(key);
  check_time = RealtimeSinceStartup();
}

void XProfiler::EndCheckTime(std::string_view /*sub_key*/) {
  RegisterReset();
  // This overwrites the start mark, so read check_time beforehand to work out a duration.
  check_time = RealtimeSinceStartup();
}

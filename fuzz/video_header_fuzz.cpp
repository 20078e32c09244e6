// Video files come from the persistent-data folder, which downloads fill: the
// movie-header reader must take any bytes without a crash or a read outside
// them, state only a finite, non-negative length, and read the same length
// when a box it skips comes first.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/video_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto stated = Engine::VideoPlayer::StatedLength(bytes);
  if (stated && (!std::isfinite(*stated) || *stated < 0.0)) __builtin_trap();
  // An empty "free" box in front is skipped: the answer must not change.
  std::string padded("\0\0\0\x08" "free", 8);
  padded.append(bytes);
  const auto again = Engine::VideoPlayer::StatedLength(padded);
  if (stated.has_value() != again.has_value() || (stated && *stated != *again)) __builtin_trap();
  return 0;
}

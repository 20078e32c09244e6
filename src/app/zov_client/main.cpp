// zov-client: the headless game client. Until the session start is in place it
// runs the frame loop on the real clock for a few frames and reports what it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <chrono>

#include "core/util/debug.h"
#include "platform/engine/frame_loop.h"

int main(int argc, char** argv) {
  double seconds = 1.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else {
      std::fprintf(stderr, "zov-client: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  auto& loop = Engine::FrameLoop::Main();
  int fixed = 0;
  loop.Subscribe(Engine::Phase::FixedUpdate, [&] { ++fixed; });
  while (loop.Time().realtimeSinceStartup < seconds) {
    loop.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  std::printf("zov-client: ran %lld frames and %d fixed steps in %.2f s\n",
              static_cast<long long>(loop.Time().frameCount), fixed, loop.Time().realtimeSinceStartup);
  return 0;
}

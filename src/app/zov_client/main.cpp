// zov-client: the headless game client. Until the session start is in place it
// runs the frame loop on the real clock for a few frames and reports what it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <chrono>

#include "core/util/debug.h"
#include "net/auth_connection_service.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/player_prefs.h"

int main(int argc, char** argv) {
  double seconds = 1.0;
  std::string persistent = Engine::Application::DefaultPersistentDataPath();
  std::string streaming = "assets/streaming";
  std::string resources = "assets/resources";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--persistent-data") == 0 && i + 1 < argc) {
      persistent = argv[++i];
    } else if (std::strcmp(argv[i], "--streaming-assets") == 0 && i + 1 < argc) {
      streaming = argv[++i];
    } else if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
      resources = argv[++i];
    } else if (std::strcmp(argv[i], "--gateway") == 0 && i + 1 < argc) {
      // Replaces the gateway address of the connection service's configuration.
      Zov::Net::Auth::AuthConnectionService::SetGatewayOverride(argv[++i]);
    } else {
      std::fprintf(stderr, "zov-client: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  Engine::Application::SetPersistentDataPath(persistent);
  Engine::Application::SetStreamingAssetsPath(streaming);
  Engine::Application::SetResourcesPath(resources);
  auto& loop = Engine::FrameLoop::Main();
  int fixed = 0;
  loop.Subscribe(Engine::Phase::FixedUpdate, [&] { ++fixed; });
  while (loop.Time().realtimeSinceStartup < seconds && !Engine::Application::isQuitRequested()) {
    loop.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  std::printf("zov-client: ran %lld frames and %d fixed steps in %.2f s\n",
              static_cast<long long>(loop.Time().frameCount), fixed, loop.Time().realtimeSinceStartup);
  Engine::PlayerPrefs::Save();
  return Engine::Application::isQuitRequested() ? Engine::Application::quitExitCode() : 0;
}

// zov-devserver: the loopback development server. Serves the web API from the
// sample data until it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "devserver/dev_server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  Zov::DevServer::Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      options.webPort = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--patch-dir") == 0 && i + 1 < argc) {
      options.patchDir = argv[++i];
    } else if (std::strcmp(argv[i], "--new-account") == 0) {
      options.newAccount = true;
    } else if (std::strcmp(argv[i], "--log") == 0) {
      options.logRequests = true;
    } else {
      std::fprintf(stderr, "usage: zov-devserver [--port N] [--data DIR] [--patch-dir DIR] [--log] [--new-account]\n");
      return 2;
    }
  }
  // Before the start: an interrupt while the patch files are being built
  // still ends through Stop, which removes the folder it made for them.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  Zov::DevServer::DevServer server;
  if (!server.Start(options)) {
    std::fprintf(stderr, "zov-devserver: %s\n", server.Error().c_str());
    return 1;
  }
  std::printf("zov-devserver: web API on %s\n", server.WebUrl().c_str());
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.Stop();
  return 0;
}

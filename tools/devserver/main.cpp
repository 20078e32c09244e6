// zov-devserver: the loopback development server. Serves the web API from the
// sample data until it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "devserver/dev_server.h"

namespace {
// The handler does nothing but set this flag, because very little is allowed inside a signal
// handler; volatile sig_atomic_t is a type it may write, and main's waiting loop reads it.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

const char kDevServerUsage[] = "usage: zov-devserver [--port N] [--data DIR] [--patch-dir DIR] [--log] [--new-account] [--help]\n";
const char kDevServerHelp[] =
    "\n"
    "The loopback development server that zov-client runs against: on 127.0.0.1 it answers the\n"
    "gateway and the game's web API from the sample data, runs the socket server of the galaxy\n"
    "(map requests, fleets, the player's dispatches), and serves the table archive and the patch\n"
    "files (bundle list, bundles, manifest, headers, tutorial video) built from the sample assets.\n"
    "It prints its address (\"zov-devserver: web API on http://127.0.0.1:PORT\") and runs until\n"
    "interrupted.\n"
    "\n"
    "  --port N         the web API's port (default: any free port)\n"
    "  --data DIR       the sample data folder (default assets/devserver); the tables come from\n"
    "                   DIR/../tables and the assets of the patch files from DIR/..\n"
    "  --patch-dir DIR  where the patch files are built (default: a fresh folder removed at the end)\n"
    "  --log            one line per call on standard error: its path and outcome, never a body or token\n"
    "  --new-account    the account has not seen the opening tutorial: the client plays the opening\n"
    "                   cinematic and the first tutorial instead of entering the home base at once\n"
    "  --help, -h       this text\n";
}  // namespace

int main(int argc, char** argv) {
  Zov::DevServer::Options options;
  for (int i = 1; i < argc; ++i) {
    // An option that takes a value matches only when another word follows. A trailing "--port"
    // fails i + 1 < argc, falls through every branch and is reported as incomplete; otherwise ++i
    // consumes the value, so the loop does not read it as an option.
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
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kDevServerUsage, stdout);
      std::fputs(kDevServerHelp, stdout);
      // Arguments after --help are not looked at, but an unknown one before it has already ended
      // the run with 2.
      return 0;
    } else {
      std::fprintf(stderr, "zov-devserver: unknown or incomplete argument %s\n%s", argv[i], kDevServerUsage);
      return 2;
    }
  }
  // Before the start: an interrupt while the patch files are being built
  // still ends through Stop, which removes the folder it made for them.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  Zov::DevServer::DevServer server;
  // A signal during Start only sets g_stop, so Start runs to its end, the address is still
  // printed, and the loop below ends at its first test.
  if (!server.Start(options)) {
    std::fprintf(stderr, "zov-devserver: %s\n", server.Error().c_str());
    // Exit codes: 1 for a failed start, 2 for a bad command line, 0 for the help text or an
    // interrupted run.
    return 1;
  }
  std::printf("zov-devserver: web API on %s\n", server.WebUrl().c_str());
  // Standard output to a pipe is usually block-buffered; without the flush, a script waiting for
  // the address would see nothing while the server runs.
  std::fflush(stdout);
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.Stop();
  return 0;
}

#pragma once
// The loopback development server: the web API on 127.0.0.1 (an ephemeral
// port unless one is asked for), answered from a sample data folder. It runs
// on its own threads; Start returns once it accepts connections and Stop ends
// it promptly. Beside the web API it runs the sector's socket server, which
// logs in the sessions the web API issued, and serves the table archive (a zip
// of the sample tables) at "<web address>/tables/<version>.zip" and the patch
// files of the sample assets (GET and HEAD, ranges honoured).
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Zov::DevServer {

class SocketServer;
class WebApi;

struct Options {
  std::string host = "127.0.0.1";
  int webPort = 0;  // 0: any free port
  std::string dataDir = "assets/devserver";
  bool logRequests = false;  // one line per call on stderr: path and outcome, never a body or token
  int socketPort = 0;        // the socket server's port; 0: any free port
  // The tables of the archive; empty: the folder "tables" beside the data
  // folder. A folder that does not exist serves no archive.
  std::string tablesDir;
  bool newAccount = false;  // the account has not seen the opening tutorial (WebApi::SetNewAccount)
  bool refuseAccountSelection = false;      // the account selection fails (tests of that path)
  // The patch files (bundles, manifest, headers, bundle list, tutorial video)
  // are built at the start from the assets folder ("bundles.json" in it; empty:
  // the folder above the data folder) into `patchDir` (empty: a fresh folder
  // that Stop removes) and served at "<web address>/patch/" and
  // "<web address>/movies/". An assets folder without "bundles.json" serves none.
  std::string assetsDir;
  std::string patchDir;
  // Above 0: every request for a bundle list ("bundle_info.json") is
  // answered with this HTTP status (tests of a failing patch server).
  int bundleListStatus = 0;
  // Above 0: a HEAD of the tutorial video announces this many bytes (tests
  // of the free-space check; a GET still serves the real file).
  int64_t announcedVideoBytes = 0;
};

struct WebAnswer;

class DevServer {
 public:
  DevServer();
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // False (with Error()) when the data folder or the port cannot be used.
  bool Start(const Options& options);
  void Stop();

  int WebPort() const { return webPort_; }
  // "http://127.0.0.1:<port>": both the gateway address and the game address.
  std::string WebUrl() const;
  int SocketPort() const;
  // Map requests the socket server answered.
  int SocketMapRequests() const;
  const std::string& Error() const { return error_; }
  WebApi& Api() { return *api_; }
  SocketServer& Socket() { return *socket_; }
  // "<web address>/patch/": the bundle list's and the bundle sets' base; empty
  // when no patch files are served.
  std::string PatchUrl() const;
  const std::string& PatchDir() const { return patchDir_; }

 private:
  // A depart call that the server accepted sets off the player's fleet on the map.
  void QueueDispatch(const std::string& path, const std::string& data, const WebAnswer& answer);
  // The socket notices that an accepted call leads to (the UI refresh of a tagged command).
  void QueueNotices(const std::string& path, const std::string& data, const WebAnswer& answer);
  Options options_;
  std::unique_ptr<WebApi> api_;
  std::unique_ptr<httplib::Server> web_;
  std::unique_ptr<SocketServer> socket_;
  std::string tableArchive_;  // the zip's bytes
  std::string bannerDir_;     // the feature folders served under /banner (empty: none)
  std::string patchDir_;      // the built patch files; empty: none
  bool ownPatchDir_ = false;  // removed by Stop
  std::thread webThread_;
  int webPort_ = 0;
  std::string error_;
};

}  // namespace Zov::DevServer

#pragma once
// The loopback development server: the web API on 127.0.0.1 (an ephemeral
// port unless one is asked for), answered from a sample data folder. It runs
// on its own threads; Start returns once it accepts connections and Stop ends
// it promptly. The socket protocol's server belongs beside the web server
// here (see Options::socketPort and DevServer::SocketPort), sharing the
// sessions the web API issues.
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Zov::DevServer {

class WebApi;

struct Options {
  std::string host = "127.0.0.1";
  int webPort = 0;  // 0: any free port
  std::string dataDir = "assets/devserver";
  bool logRequests = false;  // one line per call on stderr: path and outcome, never a body or token
  int socketPort = 0;        // handed out as the sector's socket port; 0 until a socket server exists
};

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
  const std::string& Error() const { return error_; }
  WebApi& Api() { return *api_; }

 private:
  Options options_;
  std::unique_ptr<WebApi> api_;
  std::unique_ptr<httplib::Server> web_;
  std::thread webThread_;
  int webPort_ = 0;
  std::string error_;
};

}  // namespace Zov::DevServer

#include "devserver/dev_server.h"

#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include "devserver/web_api.h"

namespace Zov::DevServer {

DevServer::DevServer() = default;
DevServer::~DevServer() { Stop(); }

std::string DevServer::WebUrl() const { return "http://" + options_.host + ":" + std::to_string(webPort_); }

bool DevServer::Start(const Options& options) {
  Stop();
  options_ = options;
  struct stat info {};
  if (stat((options.dataDir + "/account.json").c_str(), &info) != 0) {
    error_ = "no account.json in the data folder " + options.dataDir;
    return false;
  }
  api_ = std::make_unique<WebApi>(options.dataDir);
  web_ = std::make_unique<httplib::Server>();
  web_->set_payload_max_length(2u << 20);
  web_->set_read_timeout(5, 0);
  web_->set_write_timeout(5, 0);
  // One request per connection, so that stopping never waits on an idle kept-alive one.
  web_->set_keep_alive_max_count(1);
  web_->set_keep_alive_timeout(1);
  const bool log = options.logRequests;
  web_->Post(R"(/.*)", [this, log](const httplib::Request& req, httplib::Response& res) {
    const std::string data = req.has_param("data") ? req.get_param_value("data") : std::string();
    WebAnswer answer = api_->Answer(req.path, data);
    res.status = answer.httpStatus;
    res.set_content(answer.body, "application/json");
    if (log) std::fprintf(stderr, "zov-devserver: %s -> %d\n", req.path.c_str(), answer.httpStatus);
  });
  if (options.webPort == 0) {
    webPort_ = web_->bind_to_any_port(options.host);
  } else {
    webPort_ = web_->bind_to_port(options.host, options.webPort) ? options.webPort : -1;
  }
  if (webPort_ <= 0) {
    error_ = "cannot listen on " + options.host + ":" + std::to_string(options.webPort);
    web_.reset();
    api_.reset();
    webPort_ = 0;
    return false;
  }
  api_->SetGameUrl(WebUrl());
  api_->SetSocketAddress(options.host, options.socketPort);
  webThread_ = std::thread([this] { web_->listen_after_bind(); });
  while (!web_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void DevServer::Stop() {
  if (web_) web_->stop();
  if (webThread_.joinable()) webThread_.join();
  web_.reset();
  api_.reset();
  webPort_ = 0;
}

}  // namespace Zov::DevServer

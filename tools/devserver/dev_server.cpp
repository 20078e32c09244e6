#include "devserver/dev_server.h"

#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/util/files/base64.h"
#include "devserver/galaxy.h"
#include "devserver/socket_server.h"
#include "devserver/web_api.h"
#include "devserver/table_archive_zip.h"
#include "devserver/ui_refresh_notices.h"
#include "bundletool/bundle_builder.h"

#include <filesystem>
#include <unistd.h>

namespace Zov::DevServer {

DevServer::DevServer() = default;
DevServer::~DevServer() { Stop(); }

std::string DevServer::WebUrl() const { return "http://" + options_.host + ":" + std::to_string(webPort_); }
int DevServer::SocketPort() const { return socket_ ? socket_->Port() : 0; }
int DevServer::SocketMapRequests() const { return socket_ ? socket_->MapRequests() : 0; }
std::string DevServer::PatchUrl() const { return patchDir_.empty() ? std::string() : WebUrl() + "/patch/"; }

namespace {

// Builds the patch files into `dir` (a fresh temporary folder when empty).
bool BuildPatchFolder(const Options& options, std::string* dir, bool* own, std::string* error) {
  namespace fs = std::filesystem;
  const std::string assets = options.assetsDir.empty() ? options.dataDir + "/.." : options.assetsDir;
  std::error_code ec;
  if (!fs::exists(fs::path(assets) / "bundles.json", ec)) return true;
  *dir = options.patchDir;
  *own = dir->empty();
  if (*own) {
    std::string pattern = (fs::temp_directory_path(ec) / "zov-devserver-patch-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      *error = "cannot make a folder for the patch files";
      return false;
    }
    *dir = pattern;
  }
  Zov::BundleTool::BuildOptions build;
  build.assetsDir = assets;
  build.outDir = *dir;
  const auto result = Zov::BundleTool::BuildPatchFiles(build);
  if (!result.ok) {
    *error = "patch files: " + result.error;
    return false;
  }
  return true;
}

}  // namespace

void DevServer::QueueDispatch(const std::string& path, const std::string& data, const WebAnswer& answer) {
  if (!socket_ || answer.httpStatus != 200 || path != "/api/user/account/battle/depart_team") return;
  // Only a call the envelope accepted: a refused one sets nothing off.
  const auto body = nlohmann::json::parse(answer.body, nullptr, false);
  if (!body.is_object() || body.value("status", -1) != 0) return;
  if (auto decoded = Zov::Utility::Base64::Decode(data)) socket_->QueueDispatch(std::move(*decoded));
}

void DevServer::QueueNotices(const std::string& path, const std::string& data, const WebAnswer& answer) {
  if (!socket_ || answer.httpStatus != 200) return;
  // Only a call the envelope accepted: a refused command is settled by its answer.
  const auto body = nlohmann::json::parse(answer.body, nullptr, false);
  if (!body.is_object() || body.value("status", -1) != 0) return;
  const auto decoded = Zov::Utility::Base64::Decode(data);
  if (!decoded) return;
  const auto request = nlohmann::ordered_json::parse(*decoded, nullptr, false);
  if (auto notice = UiRefreshNotice(path, request)) socket_->QueueNotice(notice->first, notice->second.dump());
}

bool DevServer::Start(const Options& options) {
  Stop();
  options_ = options;
  struct stat info {};
  if (stat((options.dataDir + "/account.json").c_str(), &info) != 0) {
    error_ = "no account.json in the data folder " + options.dataDir;
    return false;
  }
  api_ = std::make_unique<WebApi>(options.dataDir);
  api_->SetRefuseAccountSelection(options.refuseAccountSelection);
  api_->SetNewAccount(options.newAccount);
  tableArchive_.clear();
  const std::string tablesDir = options.tablesDir.empty() ? options.dataDir + "/../tables" : options.tablesDir;
  if (stat(tablesDir.c_str(), &info) == 0 && !BuildTableArchive(tablesDir, &tableArchive_, &error_)) {
    api_.reset();
    return false;
  }
  if (!BuildPatchFolder(options, &patchDir_, &ownPatchDir_, &error_)) {
    api_.reset();
    return false;
  }
  socket_ = std::make_unique<SocketServer>();
  auto galaxy = Galaxy::ReadSettings(options.dataDir);
  galaxy.travel = Galaxy::ReadTravel(tablesDir);
  socket_->SetGalaxy(std::make_unique<Galaxy>(
      std::move(galaxy),
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()));
  WebApi* api = api_.get();
  if (!socket_->Start(options.host, options.socketPort,
                      [api](const std::string& token, std::string* userId) { return api->IsSelectedSession(token, userId); },
                      options.logRequests)) {
    error_ = socket_->Error();
    socket_.reset();
    api_.reset();
    return false;
  }
  web_ = std::make_unique<httplib::Server>();
  web_->set_payload_max_length(2u << 20);
  web_->set_read_timeout(5, 0);
  web_->set_write_timeout(5, 0);
  // One request per connection, so that stopping never waits on an idle
  // kept-alive one. The keep-alive wait is also how long a new connection may
  // take to send its request: the client drives its transfers from its frame
  // loop, and a busy (sanitized, loaded) client can connect in one frame and
  // write a second later; a shorter wait closed such a connection unanswered
  // ("Empty reply from server").
  web_->set_keep_alive_max_count(1);
  web_->set_keep_alive_timeout(5);
  const bool log = options.logRequests;
  web_->Post(R"(/.*)", [this, log](const httplib::Request& req, httplib::Response& res) {
    const std::string data = req.has_param("data") ? req.get_param_value("data") : std::string();
    WebAnswer answer = api_->Answer(req.path, data);
    QueueDispatch(req.path, data, answer);
    QueueNotices(req.path, data, answer);
    res.status = answer.httpStatus;
    res.set_content(answer.body, "application/json");
    if (log) std::fprintf(stderr, "zov-devserver: %s -> %d\n", req.path.c_str(), answer.httpStatus);
  });
  // The content network's feature folders (the event pictures and their
  // list) as plain files, when the data folder has them.
  {
    struct stat banner {};
    const std::string dir = options.dataDir + "/banner";
    if (stat(dir.c_str(), &banner) == 0 && S_ISDIR(banner.st_mode) && web_->set_mount_point("/banner", dir + "/")) {
      bannerDir_ = dir;
    }
  }
  // The table archive under any version name: the sample tables are one set.
  web_->Get(R"(/tables/[A-Za-z0-9._-]+\.zip)", [this](const httplib::Request&, httplib::Response& res) {
    if (tableArchive_.empty()) {
      res.status = 404;
      return;
    }
    api_->CountArchiveDownload();
    res.set_content(tableArchive_, "application/zip");
  });
  // A failure set for a file's path answers its next GET or HEAD requests
  // (tests of the patch's failure paths).
  web_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "GET" && req.method != "HEAD") return httplib::Server::HandlerResponse::Unhandled;
    const std::optional<int> status = api_->TakeFailure(req.path);
    if (!status) return httplib::Server::HandlerResponse::Unhandled;
    res.status = *status;
    return httplib::Server::HandlerResponse::Handled;
  });
  // The patch files as plain files: GET and HEAD, with Content-Length and ranges.
  if (!patchDir_.empty()) {
    if (options.bundleListStatus > 0 || options.announcedVideoBytes > 0) {
      const int listStatus = options.bundleListStatus;
      const int64_t videoBytes = options.announcedVideoBytes;
      web_->set_pre_routing_handler([listStatus, videoBytes](const httplib::Request& req, httplib::Response& res) {
        auto endsWith = [&req](const std::string& tail) {
          return req.path.size() >= tail.size() && req.path.compare(req.path.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (listStatus > 0 && endsWith("/bundle_info.json")) {
          res.status = listStatus;
          return httplib::Server::HandlerResponse::Handled;
        }
        if (videoBytes > 0 && req.method == "HEAD" && endsWith("/tutorial_video.mp4")) {
          // Only the length goes out: a HEAD never asks the provider for bytes.
          res.set_content_provider(static_cast<size_t>(videoBytes), "video/mp4",
                                   [](size_t, size_t, httplib::DataSink&) { return false; });
          return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
      });
    }
    web_->set_mount_point("/patch", patchDir_ + "/");
    web_->set_mount_point("/movies", patchDir_ + "/movies");
  }
  if (options.webPort == 0) {
    webPort_ = web_->bind_to_any_port(options.host);
  } else {
    webPort_ = web_->bind_to_port(options.host, options.webPort) ? options.webPort : -1;
  }
  if (webPort_ <= 0) {
    error_ = "cannot listen on " + options.host + ":" + std::to_string(options.webPort);
    web_.reset();
    socket_.reset();
    api_.reset();
    webPort_ = 0;
    return false;
  }
  api_->SetGameUrl(WebUrl());
  api_->SetSocketAddress(options.host, socket_->Port());
  if (!tableArchive_.empty()) api_->SetTableArchiveUrl(WebUrl() + "/tables");
  if (!bannerDir_.empty()) api_->SetBannerUrl(WebUrl() + "/banner");
  if (!patchDir_.empty()) api_->SetPatchUrls(PatchUrl(), WebUrl() + "/movies");
  webThread_ = std::thread([this] { web_->listen_after_bind(); });
  while (!web_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void DevServer::Stop() {
  // A held call would keep its worker, and so the stop, waiting.
  if (api_) api_->ReleaseHolds();
  if (web_) web_->stop();
  if (webThread_.joinable()) webThread_.join();
  web_.reset();
  socket_.reset();
  api_.reset();
  webPort_ = 0;
  if (ownPatchDir_ && !patchDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(patchDir_, ec);
  }
  patchDir_.clear();
  ownPatchDir_ = false;
}

}  // namespace Zov::DevServer

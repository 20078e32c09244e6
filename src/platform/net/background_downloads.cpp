/*
 * Keeps a list of file downloads that outlives the process. Current, Start and Release first call
 * Load, which reads the saved list once and sends unfinished downloads again. Begin sends a
 * request whose callbacks update the shared download object, and the list is saved after a start,
 * a completion and a release. The list lives in one resettable state, and request_ links an entry
 * to its HTTP request, with 0 meaning there is none to abort.
 */
#include "platform/net/background_downloads.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/net/http.h"

namespace Engine::Net {
namespace {

std::filesystem::path ListPath() {
  return std::filesystem::path(Engine::Application::persistentDataPath()) / BackgroundDownloads::kListFileName;
}

char StateLetter(BackgroundDownloadState state) {
  switch (state) {
    case BackgroundDownloadState::Running:
      return 'R';
    case BackgroundDownloadState::Succeeded:
      return 'S';
    case BackgroundDownloadState::Failed:
      return 'F';
  }
  return 'R';
}

// Tabs and line ends separate the fields and entries of the list, so text containing them would
// not read back as written.
bool Storable(const std::string& text) {
  return !text.empty() && text.find_first_of("\t\r\n") == std::string::npos;
}

}  // namespace

// An unknown total gives 0 until the download succeeds; 50 of 200 bytes gives 0.25. The cap covers
// more bytes arriving than were announced.
float BackgroundDownload::progress() const {
  if (state_ == BackgroundDownloadState::Succeeded) return 1.0f;
  if (total_ <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(total_)));
}

// The list is written whole to a temporary file and renamed over the old
// one, so a crash leaves either list, never half of one. One line per
// download: state letter, URL, path, separated by tabs.
class BackgroundDownloads::Store {
 public:
  struct State {
    bool loaded = false;
    std::vector<std::shared_ptr<BackgroundDownload>> downloads;
  };

  static State& S() {
    static Engine::ResettableStatic<State> state("Engine.Net.BackgroundDownloads", [](State& s) {
      // Aborting comes first because the request numbers it needs are lost with the old state.
      AbortAll(s);
      s = State{};
    });
    return *state;
  }

  static void AbortAll(State& s) {
    for (auto& d : s.downloads) {
      if (d->isRunning() && d->request_ != 0) Http::Abort(d->request_);
      d->request_ = 0;
    }
  }
  static void Save() {
    const auto path = ListPath();
    if (Engine::Application::persistentDataPath().empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto temp = path.string() + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return;
      for (const auto& d : S().downloads) {
        out << StateLetter(d->state_) << '\t' << d->url_ << '\t' << d->path_ << '\n';
      }
      if (!out.flush()) return;
    }
    std::filesystem::rename(temp, path, ec);
  }

  static void Load() {
    State& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing file or an empty data path also counts as loaded and is not
    // tried again for this state.
    s.loaded = true;
    if (Engine::Application::persistentDataPath().empty()) return;
    std::ifstream in(ListPath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      const auto a = line.find('\t');
      const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
      // The state must be a single letter, so the first tab sits at index 1. For R, tab, u, tab,
      // p, the second tab is at 3, giving URL "u" and path "p".
      if (a != 1 || b == std::string::npos) continue;  // a torn or foreign line
      auto d = std::make_shared<BackgroundDownload>();
      d->url_ = line.substr(a + 1, b - a - 1);
      d->path_ = line.substr(b + 1);
      if (!Storable(d->url_) || !Storable(d->path_)) continue;
      const char letter = line[0];
      std::error_code ec;
      // A finished download whose file has since gone falls through to the restart branch and is
      // fetched again.
      if (letter == 'S' && std::filesystem::exists(d->path_, ec)) {
        d->state_ = BackgroundDownloadState::Succeeded;
      } else if (letter == 'F') {
        // Failures are kept but not retried. The list does not store the reason, hence the general
        // text.
        d->state_ = BackgroundDownloadState::Failed;
        d->error_ = "Download failed before the restart";
      } else if (letter == 'R' || letter == 'S') {
        s.downloads.push_back(d);
        Begin(d);
        continue;
      } else {
        continue;
      }
      s.downloads.push_back(d);
    }
  }

  static void Begin(const std::shared_ptr<BackgroundDownload>& d) {
    d->state_ = BackgroundDownloadState::Running;
    d->error_.clear();
    HttpRequest request;
    request.url = d->url_;
    request.downloadPath = d->path_;
    request.resume = true;
    request.sha1 = true;
    request.maxBodyBytes = 0;
    // The callbacks hold a weak pointer so that a pending request does not keep a dropped download
    // alive. A caller may still hold a released one, which is why completion also checks
    // released_.
    std::weak_ptr<BackgroundDownload> weak = d;
    d->request_ = Http::Send(
        std::move(request),
        [weak](const HttpResponse& response) {
          auto self = weak.lock();
          if (!self || self->released_) return;
          self->request_ = 0;
          self->received_ = response.receivedBytes;
          // A negative length means it is unknown, so the total from the last progress report is
          // kept.
          if (response.contentLength >= 0) self->total_ = response.contentLength;
          if (response.isSuccess()) {
            self->state_ = BackgroundDownloadState::Succeeded;
            self->sha1_ = response.sha1;
          } else {
            self->state_ = BackgroundDownloadState::Failed;
            self->error_ = response.error.empty() ? std::string("Download failed") : response.error;
          }
          Save();
        },
        [weak](uint64_t received, int64_t total) {
          auto self = weak.lock();
          if (!self) return;
          self->received_ = received;
          self->total_ = total;
        });
  }
};

std::vector<std::shared_ptr<BackgroundDownload>> BackgroundDownloads::Current() {
  Store::Load();
  return Store::S().downloads;
}

std::shared_ptr<BackgroundDownload> BackgroundDownloads::Start(const std::string& url, const std::string& path) {
  Store::Load();
  auto d = std::make_shared<BackgroundDownload>();
  d->url_ = url;
  d->path_ = path;
  // A refused download is handed back as Failed but never joins the list, so it is neither saved
  // nor seen by Current.
  if (!Storable(url) || !Storable(path)) {
    d->state_ = BackgroundDownloadState::Failed;
    d->error_ = "Invalid download address or path";
    return d;
  }
  // Listed before Begin, so that a save made by the completion callback includes it.
  Store::S().downloads.push_back(d);
  Store::Begin(d);
  Store::Save();
  return d;
}

void BackgroundDownloads::Release(const std::shared_ptr<BackgroundDownload>& download) {
  if (!download) return;
  Store::Load();
  auto& list = Store::S().downloads;
  auto it = std::find(list.begin(), list.end(), download);
  // The match is by object, not by URL; a download already released or refused by Start is left
  // alone.
  if (it == list.end()) return;
  if (download->isRunning() && download->request_ != 0) Http::Abort(download->request_);
  download->request_ = 0;
  download->released_ = true;
  list.erase(it);
  Store::Save();
}

// Unlike Release, this does not save: the file keeps its entries, and because loaded is false
// again, the next Load reads them back and resumes the running ones.
void BackgroundDownloads::ForgetForRestart() {
  auto& s = Store::S();
  Store::AbortAll(s);
  s = Store::State{};
}

}  // namespace Engine::Net

#include "core/util/cdn/downloader.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/util/debug/debug.h"
#include "platform/engine/resettable_static.h"
#include "platform/net/http.h"
#include "platform/rx/frame_sources.h"
#include "platform/rx/subject.h"

namespace Zov::Utility::CDN {
namespace {

struct State {
  std::vector<Downloader::DownloadInfo> _downloadings;
  Rx::Subject<Downloader::File> _downloadComplete;
  std::optional<Rx::Disposable> _downloadProcess;
};

State& S() {
  static Engine::ResettableStatic<State> state("Zov.Utility.CDN.Downloader", [](State& s) {
    if (s._downloadProcess) s._downloadProcess->Dispose();
    s = State{};
  });
  return *state;
}

// The completion step of the running download: the head leaves the queue
// whatever the file holds, so a failure never holds up later requests.
void OnDownloaded(const Downloader::File& file) {
  State& s = S();
  if (!s._downloadings.empty()) s._downloadings.erase(s._downloadings.begin());
  s._downloadProcess.reset();
  Downloader::StartDownload();
  S()._downloadComplete.OnNext(file);
}

}  // namespace

std::optional<std::string> Downloader::File::Text() const {
  if (!Bytes) return std::nullopt;
  return std::string(Bytes->begin(), Bytes->end());
}

Rx::Observable<Downloader::File> Downloader::Get(const std::string& url, const std::string& fileName, int retryCount,
                                                 ProgressCallback onProgress, ErrorCallback onError) {
  return Rx::Create<File>([=](const Rx::ObserverPtr<File>& observer) -> Rx::Disposable {
    State& s = S();
    // Requests share a download by address: a second request for the same
    // file name from another address is a download of its own.
    bool queued = false;
    for (const auto& info : s._downloadings) {
      if (info.Url == url) queued = true;
    }
    // Subscribed before the queue may run, so a download that ends at once is heard.
    auto wait = s._downloadComplete.First([url](const File& file) { return file.Url == url; }).Subscribe(observer);
    if (!queued) s._downloadings.push_back(DownloadInfo{url, fileName, retryCount, onProgress, onError});
    StartDownload();
    return wait;
  });
}

Rx::Observable<Downloader::File> Downloader::Get(const std::string& url, const std::string& fileName, int retryCount,
                                                 ErrorCallback onError) {
  return Get(url, fileName, retryCount, nullptr, std::move(onError));
}

void Downloader::Get(const std::string& url, const std::string& fileName, int retryCount, ProgressCallback onProgress,
                     ErrorCallback onError, BytesCallback onComplete) {
  Get(url, fileName, retryCount, std::move(onProgress), std::move(onError)).Subscribe([onComplete](const File& file) {
    if (onComplete) onComplete(file.Bytes);
  });
}

void Downloader::Get(const std::string& url, const std::string& fileName, int retryCount, ErrorCallback onError,
                     BytesCallback onComplete) {
  Get(url, fileName, retryCount, nullptr, std::move(onError), std::move(onComplete));
}

void Downloader::StartDownload() {
  State& s = S();
  if (s._downloadProcess || s._downloadings.empty()) return;
  const DownloadInfo head = s._downloadings.front();
  // A download hands its file on a frame later at the earliest, never inside Subscribe.
  s._downloadProcess = Download(head.Url, head.FileName, head.RetryCount, head.OnProgress, head.OnError)
                           .Subscribe([](const File& file) { OnDownloaded(file); });
}

Rx::Observable<Downloader::File> Downloader::Download(const std::string& url, const std::string& fileName,
                                                      int retryCount, ProgressCallback onProgress,
                                                      ErrorCallback onError) {
  return Rx::Create<File>([=](const Rx::ObserverPtr<File>& observer) -> Rx::Disposable {
    struct Run {
      Engine::Net::HttpRequestId request = 0;
      int attempts = 0;
      bool ended = false;
      Rx::Disposable frame;
    };
    auto run = std::make_shared<Run>();
    std::weak_ptr<Run> weak = run;
    const int attemptsAllowed = std::max(1, retryCount);
    // The transfer's callbacks keep the run alive until it ends.
    auto finish = [run, observer](File file) {
      auto self = run;
      if (self->ended) return;
      self->ended = true;
      self->request = 0;
      // One more frame before the file is handed on.
      self->frame = Rx::NextFrame().Subscribe([observer, file](Rx::Unit) {
        observer->OnNext(file);
        observer->OnCompleted();
      });
    };
    Engine::Net::HttpRequest request;
    request.url = url;
    run->request = Engine::Net::Http::Send(
        std::move(request),
        [finish, fileName, url](const Engine::Net::HttpResponse& response) {
          File file;
          file.Name = fileName;
          file.Url = url;
          if (response.isSuccess()) {
            file.Bytes = std::vector<uint8_t>(response.body.begin(), response.body.end());
          } else {
            Debug::LogError(std::string(FullName) + ":" + fileName + ":" + response.error);
          }
          finish(std::move(file));
        },
        [weak, onProgress, onError, attemptsAllowed, finish, fileName, url](uint64_t received, int64_t total) {
          auto self = weak.lock();
          if (!self || self->ended || !onProgress) return;
          const float value =
              total > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(total)) : 0.0f;
          try {
            onProgress(value);
          } catch (...) {
            auto error = std::current_exception();
            if (onError) onError(error);
            if (++self->attempts >= attemptsAllowed) {
              if (self->request != 0) Engine::Net::Http::Abort(self->request);
              File file;
              file.Name = fileName;
              file.Url = url;
              Debug::LogError(std::string(FullName) + ":" + fileName + ":download abandoned after its retries");
              finish(std::move(file));
            }
          }
        });
    return Rx::Disposable::Create([weak] {
      auto self = weak.lock();
      if (!self) return;
      if (!self->ended && self->request != 0) Engine::Net::Http::Abort(self->request);
      self->ended = true;
      self->frame.Dispose();
    });
  });
}

std::vector<Downloader::DownloadInfo> Downloader::Queue() { return S()._downloadings; }

bool Downloader::IsDownloading() { return S()._downloadProcess.has_value(); }

}  // namespace Zov::Utility::CDN

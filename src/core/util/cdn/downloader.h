#pragma once
// The content network's download queue: one file at a time for the whole
// process, in the order requests were first made, every finished file
// announced to all who asked for it. Requests for one address while it is
// queued or running share its download; a request made after it finished
// downloads again. A failed request ends like a good one, with a file without
// bytes and an error line, and the queue goes on with the next entry.
//
// Static; main thread only. Back to a fresh state with the other static state.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/observable.h"

namespace Zov::Utility::CDN {

class Downloader {
 public:
  static constexpr const char* FullName = "Zov.Utility.CDN.Downloader";

  using ProgressCallback = std::function<void(float)>;
  using ErrorCallback = std::function<void(std::exception_ptr)>;
  using BytesCallback = std::function<void(const std::optional<std::vector<uint8_t>>&)>;

  struct File {
    std::string Name;  // the requested file name
    std::string Url;   // the address it came from: the key requests share a download by
    std::optional<std::vector<uint8_t>> Bytes;  // none after a failed request
    // The bytes as UTF-8; none without bytes.
    std::optional<std::string> Text() const;
  };

  struct DownloadInfo {
    std::string Url;
    std::string FileName;
    int RetryCount = 0;
    ProgressCallback OnProgress;
    ErrorCallback OnError;
  };

  // A progress sink that forwards each reported value to its callback.
  class DownloadProgress {
   public:
    explicit DownloadProgress(ProgressCallback onProgress) : _onProgress(std::move(onProgress)) {}
    void Report(float value) const {
      if (_onProgress) _onProgress(value);
    }

   private:
    ProgressCallback _onProgress;
  };

  // A stream of the one file; nothing starts until it is subscribed.
  static Rx::Observable<File> Get(const std::string& url, const std::string& fileName, int retryCount,
                                  ProgressCallback onProgress, ErrorCallback onError);
  static Rx::Observable<File> Get(const std::string& url, const std::string& fileName, int retryCount,
                                  ErrorCallback onError);
  // Subscribes at once and hands the file's bytes (none after a failure) to `onComplete`.
  static void Get(const std::string& url, const std::string& fileName, int retryCount, ProgressCallback onProgress,
                  ErrorCallback onError, BytesCallback onComplete);
  static void Get(const std::string& url, const std::string& fileName, int retryCount, ErrorCallback onError,
                  BytesCallback onComplete);

  // Starts the head of the queue unless a download runs or the queue is empty.
  static void StartDownload();
  // One request: an HTTP GET of the address, its progress reported, the file
  // one frame after it is done. An exception from the progress callback goes
  // to the error callback and is retried up to `retryCount` attempts in all;
  // after the last, the file comes without bytes.
  static Rx::Observable<File> Download(const std::string& url, const std::string& fileName, int retryCount,
                                       ProgressCallback onProgress, ErrorCallback onError);

  // The queued requests, the running one first.
  static std::vector<DownloadInfo> Queue();
  static bool IsDownloading();
};

}  // namespace Zov::Utility::CDN

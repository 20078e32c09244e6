#pragma once
// Single patch files that are not bundles (the tutorial video): a foreground
// download with progress and the stall rule, a background download through
// the platform's service, and the size of a file on the server (HEAD). A
// stored file gets a cache marker ("<file>.info") holding the SHA-1 of its
// bytes. Files are written whole to a temporary name and renamed into place,
// and the marker is written only after that, so a crash never leaves a marker
// beside a torn file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"

namespace Engine::Net {
class BackgroundDownload;
}

namespace Zov::Assetbundle {

class Downloader {
 public:
  using ProgressCallback = std::function<void(float)>;
  using CompleteCallback = std::function<void(bool)>;

  // Seconds of the loop's unscaled time a foreground download may go without
  // its progress rising.
  static constexpr double TimeOut = 120.0;
  // Seconds a file's size (a HEAD, headers only) may take: the patch question
  // waits on it with nothing to tap.
  static constexpr double kSizeTimeOut = 15.0;

  static const std::string& TutorialVideoName();

  // Downloads `url` + "/" + `fileName` into the persistent data folder.
  Engine::Routine DownloadFile(std::string fileName, std::string url, ProgressCallback onProgress,
                               CompleteCallback onComplete);
  Engine::Routine DownloadFileInternal(std::string fileName, std::string url, ProgressCallback onProgress,
                                       CompleteCallback onComplete);
  // The "Content-Length" of a HEAD of the address: -1 on a network or HTTP
  // error or with no answer after kSizeTimeOut, 0 without the header.
  Engine::Routine GetFileSize(std::string url, std::function<void(int64_t)> onResult);
  Engine::Routine DownloadFileBackground(std::string fileName, std::string url, CompleteCallback onComplete);
  Engine::Routine DownloadFileBackgroundInternal(std::string fileName, std::string url, CompleteCallback onComplete);
  Engine::Routine ProcessDownload(std::shared_ptr<Engine::Net::BackgroundDownload> download, std::string fileName,
                                  std::string url, CompleteCallback onComplete);

  // Writes the file's cache marker {"hash": hash}.
  void SaveCacheFile(const std::string& fileName, const std::string& hash, const CompleteCallback& callback);

  // Moves a finished download (`downloadedPath`) to the file's place and
  // then writes the marker with the file's SHA-1. False when a step fails;
  // the download is gone either way.
  // `sha1`: the file's digest taken as it was written; empty: the file is read.
  bool StoreDownloadedFile(const std::string& fileName, const std::string& downloadedPath,
                           const std::string& sha1 = {});

  // The temporary name a file is downloaded under ("<file>.download").
  static std::string DownloadPath(const std::string& fileName);
};

}  // namespace Zov::Assetbundle

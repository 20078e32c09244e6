/*
 * Fetches single files into the persistent data folder, in the foreground or through the
 * platform's background service, and asks the server for a file's size. Both kinds of download
 * write to a temporary name and meet in StoreDownloadedFile, which renames the file into place and
 * then records its hash through SaveCacheFile. The routines report through their callbacks, with
 * false or a negative size for failure, and the class keeps no state between calls.
 */
#include "startup/assetbundle/downloader.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/x/x_file_manager.h"
#include "platform/net/background_downloads.h"
#include "platform/net/http.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/foreground_download.h"

namespace Zov::Assetbundle {
namespace {

using Zov::X::XFileManager;

// The url must come without a trailing slash: "a/b" and "c" give "a/b/c". The background path also
// compares this exact text to find a running download.
std::string Address(const std::string& url, const std::string& fileName) { return url + "/" + fileName; }

}  // namespace

const std::string& Downloader::TutorialVideoName() {
  static const std::string _tutorialVideoName = "tutorial_video.mp4";
  return _tutorialVideoName;
}

std::string Downloader::DownloadPath(const std::string& fileName) {
  const std::string path = XFileManager::GetPersistentDataPath(fileName);
  // An empty path stays empty instead of becoming ".download", so callers can test for a refused
  // name.
  return path.empty() ? path : path + ".download";
}

// The arguments are taken by value because the routine goes on after the call that started it,
// when references to the caller's temporaries would be dead.
Engine::Routine Downloader::DownloadFile(std::string fileName, std::string url, ProgressCallback onProgress,
                                         CompleteCallback onComplete) {
  {
    auto step = DownloadFileInternal(std::move(fileName), std::move(url), std::move(onProgress), std::move(onComplete));
    co_await std::move(step);
  }
}

Engine::Routine Downloader::DownloadFileInternal(std::string fileName, std::string url, ProgressCallback onProgress,
                                                 CompleteCallback onComplete) {
  const std::string temp = DownloadPath(fileName);
  if (temp.empty()) {  // a name that would leave the data folder (logged)
    if (onComplete) onComplete(false);
    co_return;
  }
  auto download = ForegroundDownload::Start(Address(url, fileName), temp);
  // Starts false, so the download counts as failed unless Follow sets it.
  auto ok = std::make_shared<bool>(false);
  {
    auto step = ForegroundDownload::Follow(download, onProgress, TimeOut, ok);
    co_await std::move(step);
  }
  if (!*ok) {
    // The marker goes as well, so after a failed try the file counts as not cached even if an
    // earlier copy is still there.
    XFileManager::RemoveCacheFile(fileName);
    XFileManager::Delete(temp);
    if (onComplete) onComplete(false);
    co_return;
  }
  const bool stored = StoreDownloadedFile(fileName, temp, download->response().sha1);
  if (onComplete) onComplete(stored);
}

Engine::Routine Downloader::GetFileSize(std::string url, std::function<void(int64_t)> onResult) {
  Engine::Net::HttpRequest request;
  request.method = Engine::Net::HttpMethod::Head;
  request.url = std::move(url);
  // A server that takes the request and never answers it would otherwise
  // hold the patch question until the transport's stall rule ends it; timed
  // out, the answer is an error like any other: no size.
  request.timeoutSeconds = kSizeTimeOut;
  // Shared by the routine and the response callback, so a response that arrives after the routine
  // is gone still has somewhere to be written.
  auto answer = std::make_shared<std::optional<Engine::Net::HttpResponse>>();
  const auto id = Engine::Net::Http::Send(std::move(request),
                                          [answer](const Engine::Net::HttpResponse& response) { *answer = response; });
  Engine::WaitUntil until([answer] { return answer->has_value(); });
  co_await until;
  (void)id;
  // A header of "1048576" gives 1048576. A successful answer whose header is missing or unreadable
  // gives 0, and -1 is left for a request that failed.
  int64_t size = -1;
  if ((*answer)->isSuccess()) {
    const std::string header = (*answer)->GetHeader("Content-Length");
    size = 0;
    if (!header.empty()) {
      // stoll throws on text without a leading number and on values out of range; neither may
      // escape the routine.
      try {
        size = std::stoll(header);
      } catch (...) {
        size = 0;
      }
    }
  }
  if (onResult) onResult(size);
}

Engine::Routine Downloader::DownloadFileBackground(std::string fileName, std::string url,
                                                   CompleteCallback onComplete) {
  {
    auto step = DownloadFileBackgroundInternal(std::move(fileName), std::move(url), std::move(onComplete));
    co_await std::move(step);
  }
}

Engine::Routine Downloader::DownloadFileBackgroundInternal(std::string fileName, std::string url,
                                                           CompleteCallback onComplete) {
  const std::string address = Address(url, fileName);
  const std::string temp = DownloadPath(fileName);
  if (temp.empty()) {
    if (onComplete) onComplete(false);
    co_return;
  }
  std::shared_ptr<Engine::Net::BackgroundDownload> download;
  // A download of the same address that the service already holds is joined instead of starting a
  // second one.
  for (const auto& current : Engine::Net::BackgroundDownloads::Current()) {
    if (current->url() == address) download = current;
  }
  if (!download) download = Engine::Net::BackgroundDownloads::Start(address, temp);
  {
    auto step = ProcessDownload(download, std::move(fileName), std::move(url), std::move(onComplete));
    co_await std::move(step);
  }
}

Engine::Routine Downloader::ProcessDownload(std::shared_ptr<Engine::Net::BackgroundDownload> download,
                                            std::string fileName, std::string url, CompleteCallback onComplete) {
  (void)url;
  while (download->isRunning()) co_await Engine::WaitForNextFrame{};
  bool ok = false;
  if (download->isFailed()) {
    XFileManager::RemoveCacheFile(fileName);
  } else {
    // Uses the download's own path, as a joined download was not started with the temporary name
    // worked out here.
    ok = StoreDownloadedFile(fileName, download->path(), download->sha1());
  }
  // Released only after its path and digest have been used, on failure as on success.
  Engine::Net::BackgroundDownloads::Release(download);
  if (onComplete) onComplete(ok);
}

// The callback runs before this method returns; StoreDownloadedFile relies on that, as its
// callback writes to a local variable.
void Downloader::SaveCacheFile(const std::string& fileName, const std::string& hash,
                               const CompleteCallback& callback) {
  const std::string path = XFileManager::GetPersistentDataPath(fileName + CacheInfo::cache_info_ext);
  if (path.empty() || !CacheInfo::Save(path, hash)) {
    Debug::LogError(Zov::Text::Format("File Download Cache Save failed. {0}  path={1}", fileName, path));
    if (callback) callback(false);
    return;
  }
  if (callback) callback(true);
}

bool Downloader::StoreDownloadedFile(const std::string& fileName, const std::string& downloadedPath,
                                     const std::string& sha1) {
  const std::string target = XFileManager::GetPersistentDataPath(fileName);
  // The marker goes first: from here until the new one is written, the file
  // counts as not cached, whatever happens in between.
  XFileManager::RemoveCacheFile(fileName);
  if (target.empty() || !XFileManager::Rename(downloadedPath, target, true)) {
    XFileManager::Delete(downloadedPath);
    return false;
  }
  bool saved = false;
  // The digest is read from the target because the temporary name no longer exists after the
  // rename. If the marker can't be written the result is false, and the file stays in place but
  // counts as not cached.
  SaveCacheFile(fileName, sha1.empty() ? XFileManager::GetSHA1Hash(target) : sha1, [&](bool ok) { saved = ok; });
  return saved;
}

}  // namespace Zov::Assetbundle

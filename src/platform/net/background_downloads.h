#pragma once
// The platform's background-download service: downloads of large files that
// outlive the process. The service keeps its list of current downloads in the
// persistent data folder ("background_downloads.txt"), so a later run of the
// client finds a download it started before and takes it over; a running one
// then continues from its partial file with an HTTP range. A download belongs
// to the service until its owner releases it.
//
// Transfers go through the process's HTTP service (`Http`), so they advance in
// the frame poll and their state changes there, on the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Net {

enum class BackgroundDownloadState { Running, Succeeded, Failed };

class BackgroundDownload {
 public:
  const std::string& url() const { return url_; }
  // The file the body becomes once the download succeeded.
  const std::string& path() const { return path_; }
  BackgroundDownloadState state() const { return state_; }
  bool isRunning() const { return state_ == BackgroundDownloadState::Running; }
  bool isSucceeded() const { return state_ == BackgroundDownloadState::Succeeded; }
  bool isFailed() const { return state_ == BackgroundDownloadState::Failed; }
  // The failure text; empty unless failed.
  const std::string& error() const { return error_; }
  uint64_t receivedBytes() const { return received_; }
  int64_t totalBytes() const { return total_; }  // -1 while unknown
  // 0 to 1; 0 while the total is unknown.
  float progress() const;
  // Once succeeded: the file's SHA-1 (upper-case hexadecimal), computed as it
  // was written; empty when not known (a download that ended in an earlier run).
  const std::string& sha1() const { return sha1_; }

 private:
  friend class BackgroundDownloads;
  std::string url_;
  std::string path_;
  BackgroundDownloadState state_ = BackgroundDownloadState::Running;
  std::string error_;
  uint64_t received_ = 0;
  int64_t total_ = -1;
  std::string sha1_;
  uint64_t request_ = 0;
  bool released_ = false;
};

class BackgroundDownloads {
 public:
  static constexpr const char* kListFileName = "background_downloads.txt";

  // The downloads the service holds, in the order they were started; the
  // first call of a process reads the stored list and resumes what was
  // running.
  static std::vector<std::shared_ptr<BackgroundDownload>> Current();
  // Starts a download of `url` into `path` (folders made as needed). A partial
  // file left by an earlier download to `path` is continued.
  static std::shared_ptr<BackgroundDownload> Start(const std::string& url, const std::string& path);
  // Takes the download off the service's list; a running transfer ends (its
  // partial file stays, for a later download to the same path).
  static void Release(const std::shared_ptr<BackgroundDownload>& download);

  // Forgets the downloads of this process without touching the stored list,
  // as if the process had ended: running transfers stop.
  static void ForgetForRestart();

 private:
  class Store;
};

}  // namespace Engine::Net

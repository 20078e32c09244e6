#pragma once
// One foreground GET into a file, followed once per frame by the routine that
// started it: the progress goes to the caller's callback, and the download is
// abandoned when neither its progress nor its received bytes (the only sign
// of life of an answer without a length) have risen for a stall limit of the
// loop's unscaled time. A transfer that keeps progressing, however slowly, never
// times out.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"
#include "platform/net/http.h"

namespace Zov::Assetbundle {

class ForegroundDownload {
 public:
  // Starts the GET of `url`; the body becomes `downloadPath` when it succeeds.
  // A body above `maxBodyBytes` (0: no limit) ends the transfer as a failure.
  static std::shared_ptr<ForegroundDownload> Start(std::string url, std::string downloadPath,
                                                   uint64_t maxBodyBytes = 0);
  ~ForegroundDownload();

  bool isDone() const { return done_; }
  // The answer; meaningful once done.
  const Engine::Net::HttpResponse& response() const { return response_; }
  // 0 to 1; 0 while the length is unknown.
  float progress() const;
  // Bytes received so far.
  uint64_t received() const { return received_; }
  // Ends a running transfer; it never completes afterwards.
  void Release();
  bool isReleased() const { return released_; }

  // Follows the download once per frame until it is done, failed, released or
  // stalled for `stallSeconds`; true when it succeeded. The end of the
  // transfer wakes the routine at once, from the poll that delivered it.
  static Engine::Routine Follow(std::shared_ptr<ForegroundDownload> download, std::function<void(float)> onProgress,
                                double stallSeconds, std::shared_ptr<bool> succeeded);

 private:
  Engine::Net::HttpRequestId request_ = 0;
  bool done_ = false;
  bool released_ = false;
  uint64_t received_ = 0;
  int64_t total_ = -1;
  Engine::Net::HttpResponse response_;
  // The routine following the download, woken when the transfer ends.
  Engine::RoutineHandle follower_;
};

}  // namespace Zov::Assetbundle

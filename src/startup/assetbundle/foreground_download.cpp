#include "startup/assetbundle/foreground_download.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/routine_wake.h"

namespace Zov::Assetbundle {

std::shared_ptr<ForegroundDownload> ForegroundDownload::Start(std::string url, std::string downloadPath,
                                                             uint64_t maxBodyBytes) {
  auto download = std::make_shared<ForegroundDownload>();
  Engine::Net::HttpRequest request;
  request.url = std::move(url);
  request.downloadPath = std::move(downloadPath);
  // Bundles and videos are large: without a known size only the stall rule
  // ends a dead transfer.
  request.maxBodyBytes = maxBodyBytes;
  // The file's check reads the digest taken as it was written.
  request.sha1 = true;
  std::weak_ptr<ForegroundDownload> weak = download;
  download->request_ = Engine::Net::Http::Send(
      std::move(request),
      [weak](const Engine::Net::HttpResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        self->request_ = 0;
        self->response_ = response;
        self->received_ = response.receivedBytes;
        if (response.contentLength >= 0) self->total_ = response.contentLength;
        self->done_ = true;
        // The routine that follows the download goes on now, inside this
        // poll, so what it does next (the check, the store, the next
        // download) happens in this frame rather than the next one.
        Engine::WakeRoutine(self->follower_);
      },
      [weak](uint64_t received, int64_t total) {
        auto self = weak.lock();
        if (!self) return;
        self->received_ = received;
        self->total_ = total;
      });
  return download;
}

ForegroundDownload::~ForegroundDownload() { Release(); }

float ForegroundDownload::progress() const {
  if (done_ && response_.isSuccess()) return 1.0f;
  if (total_ <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(total_)));
}

void ForegroundDownload::Release() {
  if (request_ != 0) Engine::Net::Http::Abort(request_);
  request_ = 0;
  released_ = true;
}

Engine::Routine ForegroundDownload::Follow(std::shared_ptr<ForegroundDownload> download,
                                           std::function<void(float)> onProgress, double stallSeconds,
                                           std::shared_ptr<bool> succeeded) {
  float best = 0.0f;
  uint64_t bestBytes = 0;
  double stall = 0.0;
  const Engine::RoutineHandle self = co_await Engine::ThisRoutine{};
  download->follower_ = self;
  while (!download->isDone() && !download->isReleased() && stall < stallSeconds) {
    co_await Engine::WaitForNextFrame{};
    if (download->isDone() || download->isReleased()) break;
    const float now = download->progress();
    if (onProgress) onProgress(now);
    const uint64_t bytes = download->received();
    if (now > best || bytes > bestBytes) {
      best = std::max(best, now);
      bestBytes = std::max(bestBytes, bytes);
      stall = 0.0;
    } else {
      stall += Engine::FrameLoop::Main().Time().unscaledDeltaTime;
    }
  }
  download->follower_ = {};
  const bool ok = download->isDone() && download->response().isSuccess();
  if (!ok) download->Release();
  if (succeeded) *succeeded = ok;
}

}  // namespace Zov::Assetbundle

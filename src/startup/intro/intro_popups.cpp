/*
 * Measures how many bytes the patch still has to download and registers that routine in the intro
 * popup's seam. The measuring is a coroutine, because the tutorial video's size is delivered
 * through a callback during an awaited step.
 */
#include "startup/intro/intro_popups.h"

#include <memory>
#include <string>
#include <utility>

#include "core/number/number.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "platform/engine/seam.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resource_manager.h"
#include "ui/content/intro/ui_popup_patch.h"

namespace Zov::Scene::Intro {

Engine::Routine MeasurePatchDownload(std::function<void(int64_t bytes)> onSize) {
  auto manager = Zov::Assetbundle::ResourceManager::Instance();
  int64_t size = manager->GetNeedDownloadSize();
  if (!manager->HasTutorialVideo()) {
    std::string moviesUrl;
    const auto status = Zov::Data::Manager::Common::ServerStatus();
    if (status && status->serverStatus) moviesUrl = status->serverStatus->movies_url;
    // Shared with the callback, so the value lives as long as either side needs it and can be read
    // after the wait.
    auto videoSize = std::make_shared<int64_t>(-1);
    std::function<void(int64_t)> onVideoSize = [videoSize](int64_t bytes) { *videoSize = bytes; };
    auto step = manager->GetFileSize(moviesUrl + "/" + Zov::Assetbundle::Downloader::TutorialVideoName(), onVideoSize);
    co_await std::move(step);
    size = Zov::Number::Add(size, *videoSize);
  }
  // Reached without any wait when the video is already there.
  if (onSize) onSize(size);
}

void InstallIntroPopupServices() {
  Engine::KeepOrInstall(Ui::Content::Intro::IntroPopupSeamsOf().MeasurePatchDownload, &MeasurePatchDownload);
}

}  // namespace Zov::Scene::Intro

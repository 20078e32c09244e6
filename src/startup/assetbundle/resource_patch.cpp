/*
 * Counts the pending downloads, starts them and ends the patch when the last one reports.
 * BeginPatch sets the counters, PatchBundle starts the transfers, and each transfer ends in
 * Completed, whose final call leads to OnCompleteDownload. The end depends purely on _patchIndex
 * reaching _patchTotal, so every counted download must report exactly once, whether it succeeded
 * or not.
 */
#include "startup/assetbundle/resource_patch.h"

#include <algorithm>
#include <utility>

#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/store/categories/common.h"
#include "data/store/gateway_targets.h"
#include "data/tables/to_localize.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "startup/assetbundle/bundle_info.h"
#include "startup/assetbundle/downloader.h"
#include "startup/assetbundle/resource_manager.h"

namespace Zov::Assetbundle {

// The constructor is private, which rules out make_shared. A shared owner must exist before
// BeginPatch, because shared_from_this needs one.
std::shared_ptr<ResourcePatch> ResourcePatch::Create() { return std::shared_ptr<ResourcePatch>(new ResourcePatch()); }

void ResourcePatch::Report(Progress state, int32_t total, int32_t current, const std::string& name, float progress) {
  if (_downloadProgressDelegate) _downloadProgressDelegate(state, total, current, name, progress);
}

// Resets the counters and the success flag, so one object can run several patches in turn, but not
// two at once, as they would share these fields.
Engine::Routine ResourcePatch::BeginPatch(PatchCallback callback, ProgressDelegate listener) {
  auto keep = shared_from_this();
  _downloadProgressDelegate = std::move(listener);
  _patchCallback = std::move(callback);
  _successDownload = true;
  Zov::Trigger::Trigger::Update(
      std::make_shared<Zov::Data::Local::Trigger::TriggerType::TriggerLocated>(
          Zov::Data::Local::Trigger::TriggerType::TriggerLocated::PATCH));
  // Locals live at the routine's top level and awaited calls take named
  // arguments: GCC 12 mishandles temporaries inside a co_await expression and
  // locals of nested blocks that span one.
  auto manager = ResourceManager::Instance();
  std::vector<std::shared_ptr<BundleInfo>> list;
  _patchIndex = 0;
  _patchTotal = manager->GetPatchFileCount();
  _hasTutorialVideoFile = manager->HasTutorialVideo();
  // The video counts as one more download: three bundles and no video give a total of 4.
  if (!_hasTutorialVideoFile) ++_patchTotal;
  if (_patchTotal > 0) {
    list = manager->GetDownloadList();
    {
      auto step = PatchBundle(list);
      co_await std::move(step);
    }
  } else if (_patchCallback) {
    // With nothing to download the callback runs at once and the listener hears nothing, not even
    // PatchFinish.
    _patchCallback(true, "");
  }
}

Engine::Routine ResourcePatch::PatchBundle(std::vector<std::shared_ptr<BundleInfo>> list) {
  auto keep = shared_from_this();
  Report(Progress::PatchStart, _patchTotal, 0, "", 1.0f);
  co_await Engine::WaitForNextFrame{};
  // Sorts the routine's own copy; bundles of equal size keep the registry's order.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->filesize < b->filesize; });
  Report(Progress::PatchUpdate, _patchTotal, 0, "", 1.0f);
  auto manager = ResourceManager::Instance();
  std::string name;
  std::function<void(float)> onProgress;
  std::function<void(bool)> onComplete;
  for (const auto& info : list) {
    // The split is inclusive: 10485760 bytes go to the background, 10485759 to the foreground
    // loop.
    if (info->filesize < kBackgroundSplitSize) continue;
    const std::string name = info->bundle_name;
    // The callback holds `keep` because this routine may finish before the background transfer
    // does.
    manager->DownloadBundleFileBackground(info, [keep, name](bool ok) { keep->Completed(name, ok); });
  }
  for (const auto& info : list) {
    if (info->filesize >= kBackgroundSplitSize) continue;
    name = info->bundle_name;
    // `name` is captured by copy, as the local is reassigned for the next bundle. _patchIndex is
    // read at call time, so background completions show up in it.
    onProgress = [keep, name](float progress) {
      keep->Report(Progress::PatchUpdate, keep->_patchTotal, keep->_patchIndex, name, progress);
    };
    onComplete = [keep, name](bool ok) { keep->Completed(name, ok); };
    {
      auto step = manager->DownloadBundleFile(info, onProgress, onComplete);
      co_await std::move(step);
    }
  }
  if (_hasTutorialVideoFile) co_return;
  const std::string video = Downloader::TutorialVideoName();
  std::string moviesUrl;
  const auto status = Zov::Data::Manager::Common::ServerStatus();
  if (status && status->serverStatus) moviesUrl = status->serverStatus->movies_url;
  onProgress = [keep, video](float progress) {
    keep->Report(Progress::PatchUpdate, keep->_patchTotal, keep->_patchIndex, video, progress);
  };
  onComplete = [keep, video](bool ok) { keep->Completed(video, ok); };
  {
    auto step = manager->DownloadFile(video, moviesUrl, onProgress, onComplete);
    co_await std::move(step);
  }
}

void ResourcePatch::Completed(const std::string& name, bool success) {
  if (!success) {
    _successDownload = false;
    Debug::LogError(Zov::Text::Format("Patch Download Fail {0} {1} / {2}", name, _patchIndex, _patchTotal));
  }
  // Reports the index before the increment: with a total of 4, the last download reports 3, then 4
  // == 4 ends the patch.
  const int32_t before = _patchIndex++;
  Report(Progress::PatchUpdate, _patchTotal, before, name, 1.0f);
  if (_patchIndex == _patchTotal) OnCompleteDownload();
}

void ResourcePatch::OnCompleteDownload() {
  Report(Progress::PatchFinish, 0, 0, "", 1.0f);
  // Dropped before the callback runs, which frees what the listener captured and silences later
  // reports.
  _downloadProgressDelegate = nullptr;
  if (!_patchCallback) return;
  if (_successDownload) {
    _patchCallback(true, "");
  } else {
    _patchCallback(false, Zov::Extension::ToLocalize(102996));
  }
}

}  // namespace Zov::Assetbundle

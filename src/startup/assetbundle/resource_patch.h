#pragma once
// The patch run of the patch scene: downloads every bundle the registry marks
// and the tutorial video when it is missing, telling the patch page's listener
// how far it got, and the caller's callback once, at the end.
//
// Bundles of 10 MiB or more go to the platform's background downloads, all
// started before the first foreground one; the smaller ones are downloaded in
// the foreground one after another, smallest first, then the video. A failed
// download never stops the others: the patch ends after every download has
// finished, with false and the text of 102996 when any of them failed.
//
// Owned through a shared_ptr (Create): a running patch keeps itself alive
// until its last download has reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/routine.h"

namespace Zov::Assetbundle {

class BundleInfo;

class ResourcePatch : public std::enable_shared_from_this<ResourcePatch> {
 public:
  enum class Progress { PatchStart = 0, PatchUpdate = 1, PatchFinish = 2 };
  using ProgressDelegate = std::function<void(Progress progress_state, int32_t totalCount, int32_t curNum,
                                              const std::string& curName, float progress)>;
  using PatchCallback = std::function<void(bool success, const std::string& message)>;

  // Bundles of at least this size are downloaded in the background.
  static constexpr int64_t kBackgroundSplitSize = 10485760;

  static std::shared_ptr<ResourcePatch> Create();

  Engine::Routine BeginPatch(PatchCallback callback, ProgressDelegate listener);
  Engine::Routine PatchBundle(std::vector<std::shared_ptr<BundleInfo>> list);
  void OnCompleteDownload();

  int32_t patchIndex() const { return _patchIndex; }
  int32_t patchTotal() const { return _patchTotal; }

 private:
  ResourcePatch() = default;
  void Report(Progress state, int32_t total, int32_t current, const std::string& name, float progress);
  // The completion step of one download.
  void Completed(const std::string& name, bool success);

  ProgressDelegate _downloadProgressDelegate;
  PatchCallback _patchCallback;
  int32_t _patchIndex = 0;
  int32_t _patchTotal = 0;
  bool _hasTutorialVideoFile = false;
  bool _successDownload = true;
};

}  // namespace Zov::Assetbundle

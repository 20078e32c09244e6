/*
 * Runs a patch pass and reports on it through two callbacks given to BeginPatch, which keeps them
 * as members and starts PatchBundle. That routine sends its progress through SetProgress, reports
 * the finish, and calls the completion callback last.
 */
#include "startup/assetbundle/x_patch_manager.h"

#include <memory>
#include <vector>

#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"

namespace Zov::X {

void XPatchManager::BeginPatch(std::function<void()> callback, ProgressDelegate progressDelegate) {
  _callback = std::move(callback);
  _downloadProgressDelegate = std::move(progressDelegate);
  using Zov::Data::Local::Trigger::TriggerType::TriggerLocated;
  Zov::Trigger::Trigger::Update(std::make_shared<TriggerLocated>(TriggerLocated::PATCH));
  // The counters are reset before the routine starts, because it can run at once inside
  // StartCoroutine.
  _patchIndex = 0;
  _patchTotal = 0;
  StartCoroutine(PatchBundle());
}

void XPatchManager::SetProgress(EProgress progress_state, int total_count, int cur_index, const std::string& cur_name) {
  if (_downloadProgressDelegate) _downloadProgressDelegate(progress_state, total_count, cur_index, cur_name);
}

Engine::Routine XPatchManager::PatchBundle() {
  // Nothing gives this front end bundles to patch: the walk has nothing to do.
  const std::vector<std::string> bundles;
  for (const auto& name : bundles) {
    ++_patchIndex;
    SetProgress(EProgress::EFileCheck, _patchTotal, _patchIndex, name);
    SetProgress(EProgress::EFileUpdate, _patchTotal, _patchIndex, name);
    co_await Engine::WaitForNextFrame{};
  }
  SetProgress(EProgress::EFileFinish, 0, 0, "");
  // From here SetProgress does nothing until the next BeginPatch sets a delegate.
  _downloadProgressDelegate = nullptr;
  if (_callback) _callback();
}

}  // namespace Zov::X

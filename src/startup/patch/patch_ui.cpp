/*
 * Turns the reports of the patch and of the login into a bar value, shown on a frame of the main
 * root, and into step lines. Reports enter through a ProgressDelegate, which updates the members
 * and then calls Show, so the values stay right when no frame could be opened. Close drops the
 * frame but not the object: FakePatch and Creep use its members again after a wait, so the owner
 * must keep it alive until they end.
 */
#include "startup/patch/patch_ui.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "data/tables/to_localize.h"
#include "startup/assetbundle/resource_patch.h"
#include "startup/client/run_report.h"
#include "startup/preload/loaded_object.h"
#include "ui/content/intro/ui_intro.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Patch {

namespace {
using Ui::Content::Intro::TipStrings;
using Ui::Content::Intro::UiIntroProgress;

// The frame of that class on the main root, showing `tip`; none without a UI.
template <class TFrame>
void OpenOnMainRoot(Engine::Ref<TFrame>& frame, const std::string& tip) {
  // A frame that is still open is kept, so a retry on the same progress object opens no second
  // one.
  if (frame && frame->IsOpened()) return;
  auto root = Zov::UI_::Root();
  frame = root ? root->OpenUiFrame<TFrame>(false) : Engine::Ref<TFrame>();
  if (frame) frame->SetTip(tip);
}

template <class TFrame>
void CloseFrame(Engine::Ref<TFrame>& frame) {
  if (frame && frame->IsOpened()) frame->Close();
  frame = {};
}
}  // namespace

PatchProgress::PatchProgress()
    : tip_(TipStrings::GetTip()), _patchAssetbundle(Zov::Assetbundle::ResourcePatch::Create()) {
  Zov::Startup::RunReport::Step("patch tip: " + tip_);
  OpenFrame();
}

std::string PatchProgress::labelValue() const { return UiIntroProgress::PercentText(value_); }

void PatchProgress::OpenFrame() { OpenOnMainRoot(frame_, tip_); }

void PatchProgress::Close() {
  open_ = false;
  CloseFrame(frame_);
}

void PatchProgress::Show() {
  if (!frame_) return;
  frame_->ShowBottom(bottom_);
  frame_->SetBar(value_);
}

void PatchProgress::ProgressDelegate(PatchState state, int total, int current, const std::string& name, float progress) {
  switch (state) {
    case PatchState::PatchUpdate:
      bottom_ = true;
      // The share of finished items plus the current item's own part: with total 5, current 2 and
      // progress 1.0 the bar stands at 2/5 + 1/5 = 0.6. A total of zero leaves the bar where it
      // was instead of dividing by it.
      if (total > 0) {
        value_ = static_cast<float>(current) / static_cast<float>(total) + progress / static_cast<float>(total);
      }
      // A finished download (or a step of the simulated patch); the same
      // line again is the download's last byte report before its completion.
      if (!name.empty() && progress >= 1.0f) {
        const std::string line = "patch progress " + labelValue() + "% " + name;
        if (line != lastLine_) Zov::Startup::RunReport::Step(line);
        lastLine_ = line;
      }
      break;
    case PatchState::PatchStart:
      bottom_ = false;
      lastLine_.clear();
      // Stays true over a retry: a second start that announces nothing does not undo the downloads
      // of the first.
      downloaded_ = downloaded_ || total > 0;
      Zov::Startup::RunReport::Step("patch start, " + std::to_string(total) + " downloads");
      break;
    case PatchState::PatchFinish:
      Zov::Startup::RunReport::Step(name.empty() ? std::string("patch finished") : "patch " + name);
      break;
  }
  Show();
}

Engine::Routine PatchProgress::StartPatch(PatchResult onResult) {
  _onPatchResult = std::move(onResult);
  open_ = true;
  OpenFrame();
  // Named before the await (see the end of routine.h).
  std::weak_ptr<PatchProgress> frame = weak_from_this();
  Zov::Assetbundle::ResourcePatch::ProgressDelegate listener =
      [frame](Zov::Assetbundle::ResourcePatch::Progress state, int32_t total, int32_t current, const std::string& name,
              float progress) {
        if (auto self = frame.lock()) self->ProgressDelegate(static_cast<PatchState>(state), total, current, name, progress);
      };
  Zov::Assetbundle::ResourcePatch::PatchCallback callback = _onPatchResult;
  // This copy lives in the coroutine's frame and keeps the resource patch alive during the wait,
  // even if this object is released meanwhile.
  auto patch = _patchAssetbundle;
  auto step = patch->BeginPatch(callback, listener);
  co_await std::move(step);
}

Engine::Routine PatchProgress::FakePatch(PatchResult onResult) {
  constexpr int total = 5;
  for (int current = 1; current <= 4; ++current) {
    ProgressDelegate(PatchState::PatchUpdate, total, current, "Test" + std::to_string(current), 1.0f);
    co_await Engine::WaitForSeconds(1.0);
  }
  ProgressDelegate(PatchState::PatchFinish, total, total, "COMPLETE", 1.0f);
  co_await Engine::WaitForNextFrame();
  Close();
  if (onResult) onResult(true, std::string());
}

AuthProgress::AuthProgress() : tip_(TipStrings::GetTip()) { OpenOnMainRoot(frame_, tip_); }

std::string AuthProgress::labelValue() const { return UiIntroProgress::PercentText(value_); }

void AuthProgress::Close() {
  open_ = false;
  CloseFrame(frame_);
}

void AuthProgress::Show() {
  if (frame_) frame_->SetBar(value_);
}

void AuthProgress::ProgressDelegate(int32_t state, float progress) {
  // Each state fills a quarter of the bar: state 2 at progress 0.5 gives 0.25 + 0.125 = 0.375, and
  // state 4 at 1.0 gives 1.0.
  const float target = static_cast<float>(state - 1) * 0.25f + progress * 0.25f;
  value_ = std::max(value_, target);
  if (frame_) frame_->ShowBottom(true);
  Show();
  const std::string shown = labelValue();
  if (shown == shown_) return;
  shown_ = shown;
  Zov::Startup::RunReport::Step("login progress " + shown + "%");
}

Engine::Routine AuthProgress::Creep() {
  while (open_) {
    co_await Engine::WaitForSeconds(1.0);
    // Close may have run during the wait, so open_ is tested again. The creep shares value_ with
    // the reports: once it has reached 0.30, a report worth 0.25 changes nothing.
    if (open_ && value_ < 0.99f) {
      value_ += 0.01f;
      Show();
    }
  }
}

}  // namespace Zov::Scene::Patch

#include "startup/patch/patch_ui.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "data/tables/to_localize.h"
#include "startup/assetbundle/resource_patch.h"
#include "startup/client/run_report.h"
#include "startup/preload/loaded_object.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
std::string Percent(float value) { return std::to_string(Zov::Number::RoundToInt32(static_cast<double>(value) * 100.0)); }
}  // namespace

UiPatchProgress::UiPatchProgress()
    : tip_(TipStrings::GetTip()), _patchAssetbundle(Zov::Assetbundle::ResourcePatch::Create()) {
  Zov::Startup::RunReport::Step("patch tip: " + tip_);
}

std::string UiPatchProgress::labelValue() const { return Percent(value_); }

void UiPatchProgress::ProgressDelegate(PatchState state, int total, int current, const std::string& name, float progress) {
  switch (state) {
    case PatchState::PatchUpdate:
      bottom_ = true;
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
      downloaded_ = downloaded_ || total > 0;
      Zov::Startup::RunReport::Step("patch start, " + std::to_string(total) + " downloads");
      break;
    case PatchState::PatchFinish:
      Zov::Startup::RunReport::Step(name.empty() ? std::string("patch finished") : "patch " + name);
      break;
  }
}

Engine::Routine UiPatchProgress::StartPatch(PatchResult onResult) {
  _onPatchResult = std::move(onResult);
  open_ = true;
  // Named before the await (see the end of routine.h).
  std::weak_ptr<UiPatchProgress> frame = weak_from_this();
  Zov::Assetbundle::ResourcePatch::ProgressDelegate listener =
      [frame](Zov::Assetbundle::ResourcePatch::Progress state, int32_t total, int32_t current, const std::string& name,
              float progress) {
        if (auto self = frame.lock()) self->ProgressDelegate(static_cast<PatchState>(state), total, current, name, progress);
      };
  Zov::Assetbundle::ResourcePatch::PatchCallback callback = _onPatchResult;
  auto patch = _patchAssetbundle;
  auto step = patch->BeginPatch(callback, listener);
  co_await std::move(step);
}

Engine::Routine UiPatchProgress::FakePatch(PatchResult onResult) {
  constexpr int total = 5;
  for (int current = 1; current <= 4; ++current) {
    ProgressDelegate(PatchState::PatchUpdate, total, current, "Test" + std::to_string(current), 1.0f);
    co_await Engine::WaitForSeconds(1.0);
  }
  ProgressDelegate(PatchState::PatchFinish, total, total, "COMPLETE", 1.0f);
  co_await Engine::WaitForNextFrame();
  open_ = false;
  if (onResult) onResult(true, std::string());
}

UiAuthProgress::UiAuthProgress() : tip_(TipStrings::GetTip()) {}

std::string UiAuthProgress::labelValue() const { return Percent(value_); }

void UiAuthProgress::ProgressDelegate(int32_t state, float progress) {
  const float target = static_cast<float>(state - 1) * 0.25f + progress * 0.25f;
  value_ = std::max(value_, target);
  const std::string shown = labelValue();
  if (shown == shown_) return;
  shown_ = shown;
  Zov::Startup::RunReport::Step("login progress " + shown + "%");
}

Engine::Routine UiAuthProgress::Creep() {
  while (open_) {
    co_await Engine::WaitForSeconds(1.0);
    if (open_ && value_ < 0.99f) value_ += 0.01f;
  }
}

}  // namespace Zov::Scene::Ui::Content::Intro

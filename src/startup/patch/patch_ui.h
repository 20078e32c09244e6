#pragma once
// The patch-and-login scene's side of its two progress frames: the patch
// (real, or simulated in a build without patching) and the login with its
// creep. Each keeps its bar's value and shows it on its frame
// (UiPatchProgress, UiAuthProgress of ui/content/intro/ui_intro.h) on the
// main root while the frame is open; each change the player would see is also
// one step line. Without a UI to show it on, only the values and the lines
// remain.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Zov::Assetbundle {
class ResourcePatch;
}
namespace Zov::Scene::Ui::Content::Intro {
class UiAuthProgress;
class UiPatchProgress;
}  // namespace Zov::Scene::Ui::Content::Intro

namespace Zov::Scene::Patch {

// Held through a shared_ptr: the frame's resource patch may report after the
// frame was closed, and then reaches nothing.
class PatchProgress : public std::enable_shared_from_this<PatchProgress> {
 public:
  enum class PatchState : int32_t { PatchStart = 0, PatchUpdate = 1, PatchFinish = 2 };
  using PatchResult = std::function<void(bool success, const std::string& message)>;

  PatchProgress();
  // The simulated patch of a build without patching: four steps of one
  // second, then the result (true, empty text) one frame after the finish.
  Engine::Routine FakePatch(PatchResult onResult);
  // The real patch: keeps the action and waits for the frame's own resource
  // patch, which downloads what the bundle registry marks (and the tutorial
  // video) and calls the action itself. Run again on the same frame to retry.
  Engine::Routine StartPatch(PatchResult onResult);
  // One printed line per step: the start, each finished download, the end;
  // a download's byte progress moves the bar only.
  void ProgressDelegate(PatchState state, int total, int current, const std::string& name, float progress);

  float progressbar() const { return value_; }
  std::string labelValue() const;
  const std::string& labelTip() const { return tip_; }
  bool isOpen() const { return open_; }
  void Close();
  // The frame on show, or none.
  const Engine::Ref<Ui::Content::Intro::UiPatchProgress>& frame() const { return frame_; }
  // Whether a patch start announced downloads (a start that found the data
  // folder current announces none).
  bool Downloaded() const { return downloaded_; }

 private:
  // The frame on the main root (opened again when it was closed), with the tip.
  void OpenFrame();
  // The bottom part and the bar, on the frame.
  void Show();

  float value_ = 0.0f;
  bool bottom_ = false;
  bool open_ = true;
  bool downloaded_ = false;
  std::string tip_;
  std::string lastLine_;
  std::shared_ptr<Zov::Assetbundle::ResourcePatch> _patchAssetbundle;
  PatchResult _onPatchResult;
  Engine::Ref<Ui::Content::Intro::UiPatchProgress> frame_;
};

class AuthProgress {
 public:
  AuthProgress();
  // The login state (Table 1 ... End 4) and its progress push the bar up; it never moves back.
  void ProgressDelegate(int32_t state, float progress);
  // Every second, while the bar is below 0.99, it grows by 0.01.
  Engine::Routine Creep();

  float progressbar() const { return value_; }
  std::string labelValue() const;
  bool isOpen() const { return open_; }
  void Close();
  // The frame on show, or none.
  const Engine::Ref<Ui::Content::Intro::UiAuthProgress>& frame() const { return frame_; }

 private:
  void Show();

  float value_ = 0.0f;
  bool open_ = true;
  std::string tip_;
  std::string shown_;
  Engine::Ref<Ui::Content::Intro::UiAuthProgress> frame_;
};

}  // namespace Zov::Scene::Patch

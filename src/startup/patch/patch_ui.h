#pragma once
// The patch-and-login scene's screens without a screen: the patch progress
// (and its simulated patch) and the login progress with its creep. Each
// change the player would see is one step line. The skip page and the
// direction background are real frames (ui/content/intro/).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/routine.h"

namespace Zov::Assetbundle {
class ResourcePatch;
}

namespace Zov::Scene::Ui::Content::Intro {

// Held through a shared_ptr: the frame's resource patch may report after the
// frame was closed, and then reaches nothing.
class UiPatchProgress : public std::enable_shared_from_this<UiPatchProgress> {
 public:
  enum class PatchState : int32_t { PatchStart = 0, PatchUpdate = 1, PatchFinish = 2 };
  using PatchResult = std::function<void(bool success, const std::string& message)>;

  UiPatchProgress();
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
  void Close() { open_ = false; }
  // Whether a patch start announced downloads (a start that found the data
  // folder current announces none).
  bool Downloaded() const { return downloaded_; }

 private:
  float value_ = 0.0f;
  bool bottom_ = false;
  bool open_ = true;
  bool downloaded_ = false;
  std::string tip_;
  std::string lastLine_;
  std::shared_ptr<Zov::Assetbundle::ResourcePatch> _patchAssetbundle;
  PatchResult _onPatchResult;
};

class UiAuthProgress {
 public:
  UiAuthProgress();
  // The login state (Table 1 ... End 4) and its progress push the bar up; it never moves back.
  void ProgressDelegate(int32_t state, float progress);
  // Every second, while the bar is below 0.99, it grows by 0.01.
  Engine::Routine Creep();

  float progressbar() const { return value_; }
  std::string labelValue() const;
  bool isOpen() const { return open_; }
  void Close() { open_ = false; }

 private:
  float value_ = 0.0f;
  bool open_ = true;
  std::string tip_;
  std::string shown_;
};

}  // namespace Zov::Scene::Ui::Content::Intro

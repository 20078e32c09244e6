#pragma once
// The patch-and-login scene's screens without a screen: the patch progress
// (and its simulated patch), the login progress with its creep, the skip page
// and the direction background that plays while the first patch runs. Each
// change the player would see is one step line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/routine.h"

namespace Zov::Scene::Ui::Content::Intro {

class UiPatchProgress {
 public:
  enum class PatchState : int32_t { PatchStart = 0, PatchUpdate = 1, PatchFinish = 2 };
  using PatchResult = std::function<void(bool success, const std::string& message)>;

  UiPatchProgress();
  // The simulated patch of a build without patching: four steps of one
  // second, then the result (true, empty text) one frame after the finish.
  Engine::Routine FakePatch(PatchResult onResult);
  void ProgressDelegate(PatchState state, int total, int current, const std::string& name, float progress);

  float progressbar() const { return value_; }
  std::string labelValue() const;
  const std::string& labelTip() const { return tip_; }
  bool isOpen() const { return open_; }
  void Close() { open_ = false; }

 private:
  float value_ = 0.0f;
  bool bottom_ = false;
  bool open_ = true;
  std::string tip_;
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

// The settings of the background sequence (scene data).
struct IntroDirectComponent {
  bool loop = false;
  int32_t sequenceTime = 3;
  // One entry per frame: the frame's description text (empty: none).
  std::vector<std::string> DirectionSequence;
  std::vector<int32_t> DirectionLocalizedString;
};

class UiIntroDirectBackground {
 public:
  explicit UiIntroDirectBackground(IntroDirectComponent settings);
  void SetOnComplete(std::function<void()> action);
  bool IsDone() const { return _isCompleteDirect; }
  bool HasShownLastFrame() const;
  // Shows frame 0, then every `sequenceTime` seconds the next frame; once the
  // last frame was shown for one interval it reports completion, once per
  // cycle (with `loop` it starts over at frame 0).
  Engine::Routine Play();
  void Close() { open_ = false; }
  int32_t shownFrame() const { return shown_; }

 private:
  void ShowSequence(int32_t index);
  void Complete();

  IntroDirectComponent _introDirect;
  std::function<void()> _onComplete;
  bool _isCompleteDirect = false;
  bool completedThisCycle_ = false;
  bool open_ = true;
  int32_t shown_ = -1;
};

}  // namespace Zov::Scene::Ui::Content::Intro

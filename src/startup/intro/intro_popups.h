#pragma once
// The intro's question about the size of the download. The popup opens
// through the UI facade; a popup page presses its buttons (the headless
// answer policy does the same without a screen). The terms and web page
// popups are frames of the UI library (ui/content/intro/).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"

namespace Zov::Scene::Ui::Content::Intro {

// The size of the download before patching: the bytes the registry still
// has to download, plus the tutorial video's size when it is missing. The
// popup asks the player once the size is known; an OK goes on with the
// patch, and the back key quits until it was answered.
class UiPopupPatch : public std::enable_shared_from_this<UiPopupPatch> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupPatch";
  using PatchAction = std::function<void(bool confirmed)>;

  // Opens the popup (background hidden, no closing on a background tap);
  // `action` gets true when the player confirms.
  static std::shared_ptr<UiPopupPatch> Open(PatchAction action);

  UiPopupPatch();
  // Keeps the action, hides the OK button, empties the labels and measures the download.
  void SetContent(PatchAction action);
  Engine::Routine URLPatchState();
  // 0 or less: nothing to ask, the popup closes without an answer.
  void UpdateDataSize(int64_t bytes);
  void OnOK();
  // The back key: quits while the popup was not answered; always swallowed.
  bool OnBackKey();

  std::string labelTitle;
  std::string labelDesc;
  std::string labelData;
  std::string labelOk;
  bool buttonOk = false;
  bool open = true;
  bool _needQuit = true;

  // "<n><unit>": divided by 1024 while above 1024 (KB, MB, GB, TB; beyond
  // that "Byte"), written with 1 to 3 decimals, or rounded for other counts.
  static std::string getSize(int64_t bytes, int decimals);

 private:
  PatchAction _callbackOkCancel;
};

}  // namespace Zov::Scene::Ui::Content::Intro

#pragma once
// The intro's question about the size of the download before patching: the
// bytes still to download, plus the tutorial video's size when it is missing.
// It opens with the background hidden and no closing on a background tap, so
// the player answers only through its OK button; the back key quits the game
// until then. A size of 0 or less asks nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/owned_disposable.h"
#include "platform/engine/routine.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

// What the popup asks the patching for, installed by the start-up.
struct IntroPopupSeams {
  // Measures the bytes the patch still has to download, with the tutorial
  // video's size (a request to the server, -1 when it fails) when the video
  // is missing, and hands the sum to `onSize`; the routine ends with it.
  std::function<Engine::Routine(std::function<void(int64_t bytes)> onSize)> MeasurePatchDownload;
};
IntroPopupSeams& IntroPopupSeamsOf();

class UiPopupPatch : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupPatch";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextOk = 101656;
  static constexpr int32_t kTextDesc = 100515;
  using PatchAction = std::function<void(bool confirmed)>;

  UiPopupPatch() = default;
  UiPopupPatch(const UiPopupPatch& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Label> labelData;
  Engine::Ref<Widgets::Button> buttonOk;
  Engine::Ref<Widgets::Label> labelOk;

  // Set from the construction until the popup is answered or asks nothing:
  // the back key quits the game while it is set.
  bool _needQuit = true;

  // Keeps the action, hides the OK button, empties the description and size
  // and measures the download; `action` gets true when the player confirms.
  void SetContent(PatchAction action);
  Engine::Routine URLPatchState();
  // 0 or less: nothing to ask, the popup closes and the intro goes on as
  // confirmed (the patch fetches whatever is still missing) rather than
  // waiting for good. Above 0: the size and the OK button.
  void UpdateDataSize(int64_t bytes);
  void OnOK();
  // The back key: quits while the popup was not answered; always swallowed.
  bool OnBackKey();
  // Where back keys go. The framework also closes a top popup through it:
  // the popup's own close goes through, a key press only runs OnBackKey.
  bool Back() override;

  // "<n><unit>": divided by 1024 while above 1024 (KB, MB, GB, TB; beyond
  // that "Byte"), written with 1 to 3 decimals, or rounded for other counts.
  static std::string getSize(int64_t bytes, int decimals);
  // Whether a download of that many bytes asks the player (0 or less: nothing to confirm).
  static bool AsksFor(int64_t bytes) { return bytes > 0; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  // Closes the popup itself, past the back key's rule.
  void CloseAnswered();

  PatchAction _callbackOkCancel;
  // Stops the size's measuring: a new question, the close and the popup's
  // destruction end it.
  Engine::OwnedDisposable _measuring;
  bool _closing = false;
};

}  // namespace Zov::Scene::Ui::Content::Intro

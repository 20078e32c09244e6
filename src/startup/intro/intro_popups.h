#pragma once
// The intro's question about the size of the download, and the web page
// popup. The popups open through the UI facade; a popup page presses their
// buttons (the headless answer policy does the same without a screen). The
// terms popup is a frame of the UI library (ui/content/intro/ui_popup_terms.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/web_view.h"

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
  // Whether a download of that many bytes asks the player (0 or less: nothing to confirm).
  static bool AsksFor(int64_t bytes) { return bytes > 0; }

 private:
  PatchAction _callbackOkCancel;
};

// The web page popup: shows an address in a native web view over its area.
// The view is made when the popup gets its content (unless the developer
// switch turns web views off), placed and shown on the next frame, and
// destroyed when the popup closes.
class UiPopupWebview : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupWebview";

  std::string labelTitle;
  // The page's area relative to the UI camera, and its root's pixel-size adjustment.
  Engine::Rect widgetWebview;
  float pixelSizeAdjustment = 1.0f;
  // The UI camera keeps its viewport inside the safe area.
  bool safeAreaViewport = false;

  void SetContent(const std::string& address, const std::string& title);
  // Closes the popup: the web view goes with it.
  void Close();
  Engine::Ref<Engine::WebViewObject> webView() const { return _webViewObject; }

  // The view's margins on the native screen (width `nativeW`, height `nativeH`)
  // for an area of the current screen (`w` x `h`): horizontal terms scale by
  // the safe area's height ratio, vertical terms by its width ratio.
  static Engine::WebViewObject::Margins MarginsFor(const Engine::Rect& bounds, float adj, bool safeAreaViewport,
                                                   const Engine::Rect& safeArea, float w, float h, float nativeW,
                                                   float nativeH);

  void VisitReferences(Engine::ReferenceVisitor& visitor) override { visitor(_webViewObject); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine ShowNextFrame(std::string address);

  Engine::Ref<Engine::WebViewObject> _webViewObject;
};

}  // namespace Zov::Scene::Ui::Content::Intro

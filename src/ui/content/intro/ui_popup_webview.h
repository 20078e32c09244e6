#pragma once
// The web page popup: shows an address in a native web view over its area.
// The view is made when the popup gets its content (unless the developer
// switch turns web views off), placed and shown on the next frame, and
// destroyed when the popup closes.
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/web_view.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

class UiPopupWebview : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiPopupWebview";

  UiPopupWebview() = default;
  // A clone has no view of its own.
  UiPopupWebview(const UiPopupWebview& other);

  Engine::Ref<Widgets::Label> labelTitle;
  // The area the page must cover.
  Engine::Ref<Widgets::Widget> widgetWebview;
  Engine::Ref<Widgets::Button> buttonClose;

  void InitializePage() override;
  void SetContent(const std::string& address, const std::string& title);
  Engine::Ref<Engine::WebViewObject> webView() const { return _webViewObject; }

  // The view's margins on the native screen (width `nativeW`, height `nativeH`)
  // for an area of the current screen (`w` x `h`): horizontal terms scale by
  // the safe area's height ratio, vertical terms by its width ratio.
  static Engine::WebViewObject::Margins MarginsFor(const Engine::Rect& bounds, float adj, bool safeAreaViewport,
                                                   const Engine::Rect& safeArea, float w, float h, float nativeW,
                                                   float nativeH);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;
  void OnDestroy() override;

 private:
  Engine::Routine ShowNextFrame(std::string address);
  // The page area's bounds relative to the UI camera.
  Engine::Rect AreaBounds() const;
  // The pixel-size adjustment of the page area's UI root (1 without one).
  float AreaPixelSizeAdjustment() const;
  // Whether the UI camera keeps its viewport inside the safe area.
  static bool UiCameraFitsSafeArea();
  void DestroyWebView();

  Engine::Ref<Engine::WebViewObject> _webViewObject;
};

}  // namespace Zov::Scene::Ui::Content::Intro

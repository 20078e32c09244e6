/*
 * Floats a native web view over one widget's area of the popup and ties it to the popup's life.
 * SetContent sets the title, makes the view if there is none and starts a coroutine, which a frame
 * later measures the area, turns it into margins and loads the address. They share _webViewObject:
 * while it is empty, the coroutine ends without loading. MarginsFor works from its arguments
 * alone, apart from any screen state.
 */
#include "ui/content/intro/ui_popup_webview.h"

#include <cmath>
#include <utility>

#include "core/number/number.h"
#include "core/ui/update_viewport_for_safe_area.h"
#include "core/util/debug/debug_option.h"
#include "core/util/device/optimization.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
const bool kWebviewPopupTypes = [] {
  Engine::TemplateTypes::Register<UiPopupWebview>(UiPopupWebview::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UiPopupWebview::labelTitle)
      .Field("widgetWebview", &UiPopupWebview::widgetWebview)
      .Field("buttonClose", &UiPopupWebview::buttonClose);
  return true;
}();
}  // namespace

// Leaving out _webViewObject gives the copy an empty one. If it were shared, closing either popup
// would destroy the page of both.
UiPopupWebview::UiPopupWebview(const UiPopupWebview& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      widgetWebview(other.widgetWebview),
      buttonClose(other.buttonClose) {}

void UiPopupWebview::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(widgetWebview), v(buttonClose), v(_webViewObject);
}

void UiPopupWebview::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupWebview> self(this);
  Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

void UiPopupWebview::SetContent(const std::string& address, const std::string& title) {
  // A reopened popup shows only this page's title.
  Zov::Scene::Ui::Extension::SetText(labelTitle, title);
  // A view that already exists is kept, so a second call only loads the new address into it. With
  // the switch on, the coroutine below still starts but finds no view.
  if (!Zov::Debug_::DisableWebView.IsDebugging() && !_webViewObject) {
    auto object = Engine::SceneObject::Create("WebViewObject");
    _webViewObject = object->AddComponent<Engine::WebViewObject>();
    object->name("WebView");
    _webViewObject->Init(false);
  }
  StartCoroutine(ShowNextFrame(address));
}

// Measured from the UI camera, x and y are the lower left corner and may be negative, since
// MarginsFor takes the origin as the screen's centre.
Engine::Rect UiPopupWebview::AreaBounds() const {
  if (!widgetWebview) return {};
  auto root = Zov::UI_::Root();
  Engine::Ref<Engine::Transform> space;
  if (root && root->UiCamera) space = root->UiCamera->transform();
  if (!space) space = widgetWebview->transform();
  const auto b = Widgets::WidgetTools::CalculateRelativeWidgetBounds(space, widgetWebview->transform());
  return Engine::Rect(b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y);
}

// Dividing widget units by this value gives screen pixels. The fallback of 1 also avoids the zero
// that MarginsFor rejects.
float UiPopupWebview::AreaPixelSizeAdjustment() const {
  if (!widgetWebview) return 1.0f;
  const Engine::Ref<Widgets::UiRoot> root = widgetWebview->GetComponentInParent<Widgets::UiRoot>(true);
  return root ? root->pixelSizeAdjustment() : 1.0f;
}

bool UiPopupWebview::UiCameraFitsSafeArea() {
  const auto root = Zov::UI_::Root();
  if (!root || !root->UiCamera) return false;
  return static_cast<bool>(
      root->UiCamera->GetComponent<Vantel::Framework::UI::Widget::Utility::UpdateViewportForSafeArea>());
}

// The address is taken by value because the coroutine goes on after SetContent has returned, when
// a reference could dangle.
Engine::Routine UiPopupWebview::ShowNextFrame(std::string address) {
  co_await Engine::WaitForNextFrame();
  // The popup may have closed during the wait, which empties the reference.
  if (!_webViewObject) co_return;
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  // Origin sizes that are not positive fall back to the current size, so the margins are then not
  // rescaled.
  const int originW = Zov::Utility::Optimization::OriginScreenWidth();
  const int originH = Zov::Utility::Optimization::OriginScreenHeight();
  // Read now, not when the content was set: the popup's layout and the
  // camera's viewport have settled by the frame after opening.
  _webViewObject->SetMargins(MarginsFor(AreaBounds(), AreaPixelSizeAdjustment(), UiCameraFitsSafeArea(),
                                        Engine::Screen::safeArea(), w, h, originW > 0 ? static_cast<float>(originW) : w,
                                        originH > 0 ? static_cast<float>(originH) : h));
  if (_webViewObject->LoadURL(address)) _webViewObject->SetVisibility(true);
}

Engine::WebViewObject::Margins UiPopupWebview::MarginsFor(const Engine::Rect& bounds, float adj, bool safeAreaViewport,
                                                          const Engine::Rect& safeArea, float w, float h,
                                                          float nativeW, float nativeH) {
  // These defaults stand for a viewport that fills the whole screen: no scaling and no insets.
  float rh = 1.0f, rw = 1.0f;
  float safeLeft = 0.0f, safeRight = 0.0f, safeTop = 0.0f, safeBottom = 0.0f;
  if (safeAreaViewport && w > 0 && h > 0) {
    rh = safeArea.height / h;
    rw = safeArea.width / w;
    safeLeft = safeArea.x;
    safeBottom = safeArea.y;
    // Without a safe area the edges are the screen's own.
    safeRight = w - (safeArea.x + safeArea.width);
    // Safe area y counts up from the bottom: with h 2000, y 60 and height 1840, the bottom inset
    // is 60 and the top one 100.
    safeTop = h - (safeArea.y + safeArea.height);
  }
  // Guards the divisions below by adj, w and h.
  if (adj == 0.0f || w <= 0 || h <= 0) return {};
  const float minX = bounds.x, minY = bounds.y, maxX = bounds.x + bounds.width, maxY = bounds.y + bounds.height;
  Engine::WebViewObject::Margins m;
  // With no insets, ratios and adj of 1, w 1000 and nativeW 2000, minX -400 gives (-400 + 500) /
  // 1000 * 2000 = 200.
  m.left = Zov::Number::FloorToInt32((safeLeft + rh / adj * minX + w * 0.5f) / w * nativeW);
  m.right = Zov::Number::FloorToInt32((safeRight + w * 0.5f - rh / adj * maxX) / w * nativeW);
  m.top = Zov::Number::FloorToInt32((safeTop + h * 0.5f - rw / adj * maxY) / h * nativeH);
  m.bottom = Zov::Number::FloorToInt32((safeBottom + rw / adj * minY + h * 0.5f) / h * nativeH);
  return m;
}

void UiPopupWebview::DestroyWebView() {
  // Clearing the reference makes a repeated call harmless and lets a later SetContent build a new
  // view.
  if (_webViewObject) Engine::Destroy(_webViewObject->sceneObject());
  _webViewObject = {};
}

void UiPopupWebview::OnClose() {
  DestroyWebView();
  PopupContent::OnClose();
}

// Covers a popup destroyed without being closed first; after OnClose the reference is already
// empty.
void UiPopupWebview::OnDestroy() {
  DestroyWebView();
  PopupContent::OnDestroy();
}

}  // namespace Zov::Scene::Ui::Content::Intro

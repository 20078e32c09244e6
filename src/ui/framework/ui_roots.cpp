/*
 * Runs the roots' hit tests, back key, teardown and status-bar strips. Each root's InitializePage
 * turns its engine layer name into a bit mask, and its IsOverUI passes that mask to RaycastLayers,
 * which casts a ray through the root's camera against the box colliders. Until InitializePage has
 * run the mask is 0 and no hit test finds anything. UiRoot also polls the back key and offers it
 * to the layers in turn, while UiRootSystem converts the screen's safe area into strip sizes.
 */
#include "ui/framework/ui_roots.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/web_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/layers.h"
#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_frame_number_key_pad.h"
#include "ui/framework/ui_mode_page.h"

namespace Zov::Scene::Ui {

namespace {

// Runs during static initialization. The layers and roots name UiPage as their registered base,
// although their C++ classes derive from it through intermediate classes.
const bool kTypes = [] {
  using Vantel::Framework::UI::UiPage;
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiControllerbleLayer>().Inherits<UiPage>();
  TemplateTypes::Register<UiUncontrollerbleLayer>().Inherits<UiPage>();
  TemplateTypes::Register<UiSystemLayer>().Inherits<UiPage>();
  TemplateTypes::Register<UiRoot3dContentsRoot>().Inherits<UiPage>();
  TemplateTypes::Register<UiRoot3dEffectRoot>().Inherits<UiPage>();
  TemplateTypes::Register<UiCover3d>().Inherits<UiPage>();
  TemplateTypes::Register<Ui3d>().Inherits<UiPage>();
  TemplateTypes::Register<UiStatusBarBackground>()
      .Inherits<UiPage>()
      .Field("spriteTop", &UiStatusBarBackground::spriteTop)
      .Field("spriteBottom", &UiStatusBarBackground::spriteBottom);
  TemplateTypes::Register<UiRoot>()
      .Inherits<UiPage>()
      .Field("UiCamera", &UiRoot::UiCamera)
      .Field("ControllerbleLayer", &UiRoot::ControllerbleLayer)
      .Field("UncontrollerbleLayer", &UiRoot::UncontrollerbleLayer);
  TemplateTypes::Register<UiRoot3d>().Inherits<UiPage>().Field("UiCamera", &UiRoot3d::UiCamera);
  TemplateTypes::Register<UiRootSystem>()
      .Inherits<UiPage>()
      .Field("UiCamera", &UiRootSystem::UiCamera)
      .Field("SystemLayer", &UiRootSystem::SystemLayer);
  return true;
}();

// One hit is enough for a yes or no. Visibility is not checked, so an enabled collider counts even
// if its widget is invisible; UiRoot::IsOverUI is stricter.
bool AnyHit(const Engine::Ref<Engine::Camera>& camera, Engine::Vector3 screenPosition, int layerMask) {
  return !RaycastLayers(camera, screenPosition, layerMask, UiRoot::kRayDistance, 1).empty();
}

}  // namespace

// Layer 5 gives 1 << 5 = 32. The mask by 31 keeps the shift in range for any number: -1 becomes 31
// and sets the top bit, which makes the returned int negative.
int LayerFlagOf(const char* layerName) {
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

std::vector<Engine::Ref<Engine::SceneObject>> RaycastLayers(const Engine::Ref<Engine::Camera>& camera,
                                                            Engine::Vector3 screenPosition, int layerMask,
                                                            float distance, size_t maxHits) {
  std::vector<Engine::Ref<Engine::SceneObject>> found;
  if (!camera || maxHits == 0) return found;
  // The ray runs from the near to the far clip plane under the screen point, so hit distances are
  // measured from the near plane, not from the camera.
  const Engine::Vector3 from = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, camera->nearClipPlane});
  const Engine::Vector3 far = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, camera->farClipPlane});
  Engine::Vector3 direction = far - from;
  const float length = direction.magnitude();
  // Equal points give no direction, and the division below would be by zero.
  if (length <= 0) return found;
  direction = direction * (1.0f / length);
  struct Hit {
    float distance;
    Engine::Ref<Engine::SceneObject> object;
  };
  std::vector<Hit> hits;
  // Trigger colliders count as well: every box is one.
  for (auto& box : Engine::FindObjectsOfType<Widgets::BoxCollider>()) {
    if (!box->enabled()) continue;
    Engine::Ref<Engine::SceneObject> o = box->sceneObject();
    const int layer = o->layer();
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined. The mask is compared as unsigned so that bit 31 works like the others.
    if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) continue;
    std::optional<Engine::Vector3> point = box->Raycast(from, direction);
    if (!point) continue;
    const float d = Engine::Vector3::Distance(from, *point);
    if (d > distance) continue;
    hits.push_back(Hit{d, o});
  }
  // Sorting comes before the cut to maxHits, so the nearest hits are the ones kept. Being stable,
  // it leaves hits at equal distance in the order the colliders were found.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
  for (auto& h : hits) {
    if (found.size() >= maxHits) break;
    found.push_back(h.object);
  }
  return found;
}

// ---- UiStatusBarBackground ----

Engine::Ref<UiStatusBarBackground> UiStatusBarBackground::Set(int top, int bottom) {
  if (spriteTop) {
    // The anchor offset grows upward, so the top strip needs a negative value: a top of 63 puts
    // its lower edge 63 units below the anchor.
    spriteTop->bottomAnchor.absolute = -top;
    spriteTop->ResetAndUpdateAnchors();
  }
  if (spriteBottom) {
    spriteBottom->topAnchor.absolute = bottom;
    spriteBottom->ResetAndUpdateAnchors();
  }
  return Engine::Ref<UiStatusBarBackground>(this);
}

void UiStatusBarBackground::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteTop);
  v(spriteBottom);
}

// ---- UiRoot ----

void UiRoot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageRootForWidget::VisitReferences(v);
  v(UiCamera);
  v(ControllerbleLayer);
  v(_numberKeypad);
  v(UncontrollerbleLayer);
  v(_modePage);
  v(_panel);
}

void UiRoot3d::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageRootForWidget::VisitReferences(v);
  v(UiCamera);
}

void UiRootSystem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageRootForWidget::VisitReferences(v);
  v(UiCamera);
  v(SystemLayer);
}

// The field is typed as the base UiPageForZov, so the setter widens the reference and the getter
// casts it back.
Engine::Ref<UiModePage> UiRoot::ModePage() const { return _modePage.As<UiModePage>(); }
void UiRoot::ModePage(const Engine::Ref<UiModePage>& value) { _modePage = Engine::Ref<UiPageForZov>(value); }

Engine::Ref<Widgets::Panel> UiRoot::Panel() {
  // A flag separate from _panel remembers that the lookup was done, so a root without a panel does
  // not search again on each call.
  if (!_panelLooked) {
    _panel = GetComponent<Widgets::Panel>();
    _panelLooked = true;
  }
  return _panel;
}

void UiRoot::InitializePage() {
  UiPageRootForWidget::InitializePage();
  _layerFlag = LayerFlagOf("UI");
}

Engine::Ref<UiFrameNumberKeyPad> UiRoot::NumberKeypad() {
  // The reference is tested on each call, so the pad is opened again if it has become empty.
  if (!_numberKeypad) _numberKeypad = OpenUiFrame<UiFrameNumberKeyPad>(false);
  return _numberKeypad;
}

bool UiRoot::IsOverUI(Engine::Vector3 screenPosition) {
  for (auto& o : RaycastLayers(UiCamera, screenPosition, _layerFlag, kRayDistance, kMaxHits)) {
    if (auto widget = o->GetComponent<Widgets::Widget>()) {
      // A widget on the hit object decides by its own visibility; an invisible one is passed over
      // without looking at its parents, and the next hit is tried.
      if (widget->isVisible()) return true;
      continue;
    }
    // A collider without a widget is judged by the final alpha of a rect found up its hierarchy,
    // inactive ones included. With no such rect the hit is ignored.
    if (auto rect = o->GetComponentInParent<Widgets::UiRect>(true)) {
      if (rect->finalAlpha() >= kMinVisibleAlpha) return true;
    }
  }
  return false;
}

// Back() acts as well as answers, so the early returns matter: one key press is used by one layer
// at most. The system root may not exist yet, hence the check on its instance.
bool UiRoot::OnBackKey() {
  if (UiRootSystem::Instance()) {
    if (auto system = UiRootSystem::Instance()->SystemLayer; system && system->Back()) return true;
  }
  if (UncontrollerbleLayer && UncontrollerbleLayer->Back()) return true;
  if (ControllerbleLayer && ControllerbleLayer->Back()) return true;
  return false;
}

void UiRoot::Update() {
  // Reacts to the release of the key, so holding it down does not go back repeatedly.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) OnBackKey();
}

void UiRoot::OnRefreshTest() {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::RefreshReconnect>(), LockType::Delayed);
}

// The frames opened directly on the root are closed first, then those of its two layers, which
// keep their own.
void UiRoot::OnRelease() {
  UiPageRootForWidget::OnRelease();
  CloseAllUiFrame();
  if (ControllerbleLayer) ControllerbleLayer->CloseAllUiFrame();
  if (UncontrollerbleLayer) UncontrollerbleLayer->CloseAllUiFrame();
}

// ---- UiRoot3d ----

void UiRoot3d::InitializePage() {
  UiPageRootForWidget::InitializePage();
  _layerFlag = LayerFlagOf("UI_3D");
}

bool UiRoot3d::IsOverUI(Engine::Vector3 screenPosition) { return AnyHit(UiCamera, screenPosition, _layerFlag); }

// Frames are closed while the root is still whole, before the base class handles the destruction.
void UiRoot3d::OnDestroy() {
  CloseAllUiFrame();
  UiPageRootForWidget::OnDestroy();
}

// ---- UiRootSystem ----

void UiRootSystem::InitializePage() {
  UiPageRootForWidget::InitializePage();
  _layerFlag = LayerFlagOf("UI_System");
}

bool UiRootSystem::IsOverUI(Engine::Vector3 screenPosition) { return AnyHit(UiCamera, screenPosition, _layerFlag); }

void UiRootSystem::SetStatusBarBackground() {
  const Engine::Rect safe = Engine::Screen::safeArea();
  const float screenHeight = static_cast<float>(Engine::Screen::height());
  // Also guards the divisions below against a zero height. With a screen of 2000 pixels, a safe
  // area of 1990 or more opens no strips.
  if (screenHeight <= 0 || safe.height >= screenHeight - kSafeAreaTolerance) return;
  Engine::Ref<Engine::Transform> content = ContentRoot();
  Engine::Ref<Widgets::Widget> contentWidget = content ? content->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  // The strips are sized in units of the content widget, not in pixels. Without that widget the
  // height is 0 and both strips get size 0.
  const float height = contentWidget ? static_cast<float>(contentWidget->height()) : 0.0f;
  Engine::Ref<UiStatusBarBackground> background = OpenUiFrame<UiStatusBarBackground>(true);
  if (!background) return;
  // Rounded up so that no sliver of the unsafe area stays uncovered. For a 2000 pixel screen, a
  // safe area from 50 to 1900 and a content height of 1250: top is 100 / 2000 * 1250 = 62.5, so
  // 63, and bottom is 50 / 2000 * 1250 = 31.25, so 32.
  const int top = Zov::Number::CeilToInt32((screenHeight - safe.yMax()) / screenHeight * height);
  const int bottom = Zov::Number::CeilToInt32(safe.yMin() / screenHeight * height);
  background->Set(top, bottom);
  // Depths are adjusted from the root after the background has been opened, so that its panels are
  // included.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPannelDepth(Engine::Ref<Vantel::Framework::UI::UiFrame>(this));
}

// Closes the root's own frames and the system layer's before the base class runs, while
// SystemLayer can still be reached.
void UiRootSystem::OnDestroy() {
  CloseAllUiFrame();
  if (SystemLayer) SystemLayer->CloseAllUiFrame();
  UiPageRootForWidget::OnDestroy();
}

}  // namespace Zov::Scene::Ui

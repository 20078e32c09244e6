#pragma once
// The three roots of the user interface and the layer pages inside them.
// The main root holds the controllable layer (the mode page and the popup
// page: what the player navigates and the back key closes) and the
// uncontrollable layer (toasts, ordered toasts, the guide contents: overlays
// that run by themselves); the 3D root holds UI placed in the world; the
// system root holds the system layer (blocking overlays that never take the
// back key) and the status-bar background. Each root is the single instance
// of its class, found by `Instance()`; everything opened under a root takes
// the root's engine layer, which the hit tests rely on.
#include <cstdint>
#include <vector>

#include "core/ui/ui_page_root_for_widget.h"
#include "platform/engine/math.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Engine {
class Camera;
}
namespace Widgets {
class Panel;
class Sprite;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiModePage;

class UiControllerbleLayer : public UiPageForZov {};
// Its pages refuse the back key themselves.
class UiUncontrollerbleLayer : public UiPageForZov {};
class UiSystemLayer : public UiPageForZov {
 public:
  bool IsEnableBackAction() override { return false; }
};
class UiRoot3dContentsRoot : public UiPageForZov {};
class UiRoot3dEffectRoot : public UiPageForZov {};
// Opened exclusively on the 3D contents root while a content screen is open,
// so the 3D HUD hides behind it.
class UiCover3d : public UiPageForZov {};
class Ui3d : public UiPageForZov {};

// Covers the strips outside the safe area (notch, rounded corners).
class UiStatusBarBackground : public UiPageForZov {
 public:
  Engine::Ref<Widgets::Sprite> spriteTop;
  Engine::Ref<Widgets::Sprite> spriteBottom;
  // The top sprite ends `top` units below the screen's top edge, the bottom
  // sprite `bottom` units above its bottom edge.
  Engine::Ref<UiStatusBarBackground> Set(int top, int bottom);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// The bit of a named engine layer: 1 shifted by the layer number modulo 32.
int LayerFlagOf(const char* layerName);

class UiFrameNumberKeyPad;

class UiRoot : public Vantel::Framework::UI::Widget::UiPageRootForWidget<UiRoot> {
 public:
  // Hits examined by one hit test; the ones beyond are ignored.
  static constexpr size_t kMaxHits = 50;
  static constexpr float kRayDistance = 5000.0f;
  static constexpr float kMinVisibleAlpha = 0.001f;

  UiRoot() = default;
  UiRoot(const UiRoot&) = default;

  Engine::Ref<Engine::Camera> UiCamera;
  Engine::Ref<UiControllerbleLayer> ControllerbleLayer;
  Engine::Ref<UiUncontrollerbleLayer> UncontrollerbleLayer;

  Engine::Ref<UiModePage> ModePage() const;
  void ModePage(const Engine::Ref<UiModePage>& value);
  // The number pad of the root's number fields: opened on the root on first
  // use and kept while the root lives.
  Engine::Ref<UiFrameNumberKeyPad> NumberKeypad();
  int LayerFlag() const { return _layerFlag; }
  void LayerFlag(int value) { _layerFlag = value; }
  // The panel on the root's own object, looked up once.
  Engine::Ref<Widgets::Panel> Panel();

  // Whether a visible UI element of this root is under the screen position
  // (pixels from the bottom left).
  bool IsOverUI(Engine::Vector3 screenPosition);
  // The back key: the system layer, then the uncontrollable layer, then the
  // controllable layer, up to the first that takes it. True when one did.
  bool OnBackKey();
  // Sends the reconnect refresh under the Delayed lock (a test button's hook).
  void OnRefreshTest();

  void InitializePage() override;
  void OnRelease() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  Engine::Ref<UiPageForZov> _modePage;
  Engine::Ref<Widgets::Panel> _panel;
  bool _panelLooked = false;
  Engine::Ref<UiFrameNumberKeyPad> _numberKeypad;
  int _layerFlag = 0;
};

class UiRoot3d : public Vantel::Framework::UI::Widget::UiPageRootForWidget<UiRoot3d> {
 public:
  UiRoot3d() = default;
  UiRoot3d(const UiRoot3d&) = default;

  Engine::Ref<Engine::Camera> UiCamera;
  int LayerFlag() const { return _layerFlag; }
  void LayerFlag(int value) { _layerFlag = value; }
  // Whether any collider of this root's layer is under the position.
  bool IsOverUI(Engine::Vector3 screenPosition);
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  int _layerFlag = 0;
};

class UiRootSystem : public Vantel::Framework::UI::Widget::UiPageRootForWidget<UiRootSystem> {
 public:
  // A safe area shorter than the screen by at most this many pixels is no notch.
  static constexpr float kSafeAreaTolerance = 10.0f;

  UiRootSystem() = default;
  UiRootSystem(const UiRootSystem&) = default;

  Engine::Ref<Engine::Camera> UiCamera;
  Engine::Ref<UiSystemLayer> SystemLayer;
  int LayerFlag() const { return _layerFlag; }
  void LayerFlag(int value) { _layerFlag = value; }
  bool IsOverUI(Engine::Vector3 screenPosition);
  // Opens and sizes the status-bar background when the screen has a safe
  // area noticeably shorter than itself; a second call reuses the frame.
  void SetStatusBarBackground();
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  int _layerFlag = 0;
};

// The colliders under the screen position on the layers of `layerMask`,
// through `camera`, nearest first, at most `maxHits`.
std::vector<Engine::Ref<Engine::SceneObject>> RaycastLayers(const Engine::Ref<Engine::Camera>& camera,
                                                            Engine::Vector3 screenPosition, int layerMask,
                                                            float distance, size_t maxHits);

}  // namespace Zov::Scene::Ui

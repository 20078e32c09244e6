#pragma once
// The frame behind every widget of the main page that takes the touches
// meant for the game world. It turns the toolkit's click and drag messages
// and the raw touch count into the store's game-view input records (click,
// drag start, drag, drag end, pinch start, pinch, pinch end): the cameras and
// other world consumers follow the store's game-view input targets, not this
// frame. A click on a 3D UI object goes to that object instead; in the field,
// a click on a control of the page asks the field to hide its command menu.
//
// Pinch: while the frame is awake, whenever the finger of its press (the
// toolkit's hovered object) is joined by a second one, a pinch starts; each
// frame with two or more touches gives the change of the distance between the
// first two (pixels, positive apart) when it is not 0; fewer than two ends it.
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"

namespace Widgets {
class BoxCollider;
class UiCamera;
}  // namespace Widgets

namespace Zov::Scene::Ui {

class UiGameViewInput : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.UiGameViewInput";

  UiGameViewInput() = default;
  // A clone has its own streams, subscriptions and drag state.
  UiGameViewInput(const UiGameViewInput& other) : UiFrame(other) {}

  // The class-wide streams of each input kind, shared among subscribers.
  static Rx::Observable<Engine::Vector2> ObservableOnClick();
  static Rx::Observable<Engine::Vector2> ObservableOnDragStart();
  static Rx::Observable<Engine::Vector2> ObservableOnDrag();
  static Rx::Observable<Engine::Vector2> ObservableOnDragEnd();
  static Rx::Observable<Rx::Unit> ObservableOnPinchStart();
  static Rx::Observable<float> ObservableOnPinch();
  static Rx::Observable<Rx::Unit> ObservableOnPinchEnd();

  // The toolkit's messages on the frame's collider.
  void OnClick();
  void OnDragStart();
  void OnDrag(Engine::Vector2 delta);
  void OnDragEnd();

  bool IsDragging() const { return _isDragging; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUiClicked(const Engine::Ref<Engine::SceneObject>& clicked);
  void StartPinchWatcher();
  Engine::Vector2 PointerPosition() const;

  Engine::Ref<Widgets::BoxCollider> _inputCollider;
  Engine::Ref<Widgets::UiCamera> _uiroot3dCamera;
  std::shared_ptr<Rx::CompositeDisposable> _inputDisposables;
  bool _isDragging = false;
  bool _clickListening = false;
  uint64_t _clickListener = 0;
};

}  // namespace Zov::Scene::Ui

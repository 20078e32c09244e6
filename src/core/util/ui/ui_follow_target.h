#pragma once
// Keeps a widget over a 3D object on screen: every late step it places its
// object at the target's screen point in the UI camera (in whole units) and
// shows or hides its children (or `mainObject`) as the target enters or
// leaves the view. Without a target it disables itself.
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

class UIFollowTarget : public Engine::Component {
 public:
  UIFollowTarget() = default;
  UIFollowTarget(const UIFollowTarget&) = default;

  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Camera> gameCamera;
  Engine::Ref<Engine::Camera> uiCamera;
  Engine::Vector3 offset{0, 0, 0};
  bool disableIfInvisible = true;
  Engine::Ref<Engine::SceneObject> mainObject;

  bool IsAvailable() const { return enabled() && gameCamera && uiCamera; }
  bool isVisible() const { return mIsVisible; }
  void SetVisible(bool val);
  void Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override {
    v(target);
    v(gameCamera);
    v(uiCamera);
    v(mainObject);
  }

 protected:
  // After every refresh: whether the widget shows.
  virtual void OnUpdate(bool isVisible) { (void)isVisible; }
  void Awake() override { mTrans = transform(); }
  void Start() override;
  void LateUpdate() override { Refresh(); }

  Engine::Ref<Engine::Transform> mTrans;
  bool mIsVisible = false;
};

#pragma once
// One off-screen stage of the model view: a root, a pivot the model hangs
// under, and a camera of its own that draws the stage's layer into a render
// texture the screens show in a texture widget. Nothing is drawn here; the
// stage holds its model, camera and texture as data. Three kinds set the
// camera up for illustrations, ships and home-base modules.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"

namespace Engine {
class Camera;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zov::Scene::Ui::Content {

class UIModelItem : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UIModelItem";
  // The stage's texture: portrait-shaped, enough for a full-height model.
  static constexpr int kTextureWidth = 720;
  static constexpr int kTextureHeight = 1280;
  static constexpr int kTextureDepth = 24;
  // Where the pivot hangs below the root, so a model's feet sit low in the view.
  static constexpr float kPivotHeight = -300.0f;
  // The layer every stage object is on and the only one its camera draws.
  static constexpr const char* kLayerName = "UI";

  UIModelItem();
  // A clone is a fresh stage: no model, no load, no users, no texture of its own.
  UIModelItem(const UIModelItem& other);
  ~UIModelItem() override;

  const std::shared_ptr<Engine::RenderTexture>& TargetTexture() const { return _targetTexture; }
  Engine::Ref<Engine::Camera> RenderCamera() const { return _renderCamera; }
  Engine::Ref<Engine::Transform> Root() const { return _root; }
  Engine::Ref<Engine::Transform> ModelPivot() const { return _modelPivot; }
  int32_t ModelId() const { return _modelId; }
  // The placed model, or none.
  Engine::Ref<Engine::SceneObject> Model() const { return _modelSceneObject; }
  bool IsLoading() const { return _cancelableLoadModel.has_value(); }
  int32_t ReferenceCount() const { return _referenceCount; }

  // Drops the current model and any pending load, takes the id and moves the
  // stage under `root`. With a stream, the first model it gives is copied
  // under the pivot; without one the stage stays empty.
  void SetModelAsync(int32_t modelId, std::optional<Rx::Observable<Engine::Ref<Engine::SceneObject>>> stream,
                     const Engine::Ref<Engine::Transform>& root);
  // The same, with a model object that exists already: it is moved under the
  // pivot keeping its local placement.
  void SetModel(int32_t modelId, const Engine::Ref<Engine::SceneObject>& model,
                const Engine::Ref<Engine::Transform>& root);
  void SetPosition(Engine::Vector3 position);
  // The placed model's local position, Euler angles and scale (nothing without a model).
  void SetModelTransform(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale);
  void SetCameraTransform(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale);
  int32_t AddReference() { return ++_referenceCount; }
  int32_t RemoveReference() { return --_referenceCount; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  // The end of the stage's set-up; the kinds set their camera here.
  virtual void OnAfterAwake() {}
  // A model was placed under the pivot.
  virtual void OnSetModel(const Engine::Ref<Engine::SceneObject>& model) { (void)model; }

  Engine::Ref<Engine::Camera> _renderCamera;
  Engine::Ref<Engine::Transform> _root;
  Engine::Ref<Engine::Transform> _modelPivot;

 private:
  void ClearModel(int32_t modelId, const Engine::Ref<Engine::Transform>& root);
  void PlaceModel(const Engine::Ref<Engine::SceneObject>& model);

  std::shared_ptr<Engine::RenderTexture> _targetTexture;
  int32_t _modelId = 0;
  Engine::Ref<Engine::SceneObject> _modelSceneObject;
  std::optional<Rx::Disposable> _cancelableLoadModel;
  int32_t _referenceCount = 0;
};

// Captain and commander illustrations: the base's orthographic camera.
class UIModelItemILust : public UIModelItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UIModelItemILust";
  UIModelItemILust() = default;
  UIModelItemILust(const UIModelItemILust&) = default;
  // Scales the illustration by the camera's half-height.
  UIModelItemILust& SetCameraOrthographicSize(float size);
};

// A ship seen from above and behind its left side, turned to face the viewer.
class UIModelItemShip : public UIModelItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UIModelItemShip";
  UIModelItemShip() = default;
  UIModelItemShip(const UIModelItemShip&) = default;

 protected:
  void OnAfterAwake() override;
  void OnSetModel(const Engine::Ref<Engine::SceneObject>& model) override;
};

// A home-base module in perspective.
class UIModelItemModule : public UIModelItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UIModelItemModule";
  UIModelItemModule() = default;
  UIModelItemModule(const UIModelItemModule&) = default;

 protected:
  void OnAfterAwake() override;
  void OnSetModel(const Engine::Ref<Engine::SceneObject>& model) override;
};

}  // namespace Zov::Scene::Ui::Content

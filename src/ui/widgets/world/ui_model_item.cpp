/*
 * Builds a stage's objects, camera and texture in Awake, then takes models into it. Awake ends
 * with OnAfterAwake, where a kind adjusts the finished camera. SetModel and SetModelAsync both
 * begin with ClearModel and end in PlaceModel, which records the model and calls OnSetModel; they
 * differ in that the second may reach PlaceModel later, from its subscription. OnDisable drops the
 * model, the load and the texture.
 */
#include "ui/widgets/world/ui_model_item.h"

#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Ui::Content {

namespace {

int UiLayer() { return Engine::LayerMask::NameToLayer(UIModelItem::kLayerName); }

// The layer is set on each child by itself. Parenting without keeping the world placement, then
// origin and scale 1, leaves a child exactly on its parent.
Engine::Ref<Engine::SceneObject> MakeChild(const std::string& name, const Engine::Ref<Engine::Transform>& parent) {
  auto child = Engine::SceneObject::Create(name);
  child->layer(UiLayer());
  child->transform()->SetParent(parent, false);
  child->transform()->localPosition({0, 0, 0});
  child->transform()->localScale({1, 1, 1});
  return child;
}

}  // namespace

UIModelItem::UIModelItem() = default;
UIModelItem::UIModelItem(const UIModelItem& other) : Engine::Component(other) {}
UIModelItem::~UIModelItem() = default;

// Only the engine references are shown to the visitor; the texture and the load handle are held by
// other means.
void UIModelItem::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_renderCamera);
  v(_root);
  v(_modelPivot);
  v(_modelSceneObject);
}

void UIModelItem::Awake() {
  _modelPivot = {};
  _referenceCount = 0;
  sceneObject()->layer(UiLayer());

  _root = MakeChild("root", transform())->transform();
  _modelPivot = MakeChild("pivot", _root)->transform();
  _modelPivot->localPosition({0, kPivotHeight, 0});

  _targetTexture = std::make_shared<Engine::RenderTexture>(kTextureWidth, kTextureHeight, kTextureDepth,
                                                           Engine::RenderTextureFormat::ARGB32);
  _targetTexture->readWrite = Engine::RenderTextureReadWrite::Default;
  _targetTexture->useMipMap = false;
  _targetTexture->autoGenerateMips = false;
  _targetTexture->Create();

  auto cameraObject = MakeChild("RenderCamera", _root);
  _renderCamera = cameraObject->AddComponent<Engine::Camera>();
  auto& camera = *_renderCamera.Get();
  camera.clearFlags = Engine::CameraClearFlags::SolidColor;
  // Alpha 0 leaves the texture transparent around the model.
  camera.backgroundColor = {0, 0, 0, 0};
  // The mask has one bit per layer: a layer with index 5 would give 32.
  camera.cullingMask = static_cast<int>(1u << UiLayer());
  camera.orthographic = true;
  // Half the visible height: at 1 the view is 2 units high and, at 720 by 1280, 1.125 wide.
  camera.orthographicSize = 1.0f;
  // The camera sits at the same depth as the pivot, so the range has to reach behind it as well;
  // from -10 to 10 a flat model at depth 0 is drawn.
  camera.nearClipPlane = -10.0f;
  camera.farClipPlane = 10.0f;
  camera.rect = {0, 0, 1, 1};
  camera.depth = 0.0f;
  camera.renderingPath = Engine::RenderingPath::UsePlayerSettings;
  camera.targetTexture = _targetTexture;
  camera.useOcclusionCulling = false;
  camera.allowHDR = false;
  camera.allowMSAA = false;
  camera.allowDynamicResolution = false;

  // Last, because the kinds use the camera without checking for it.
  OnAfterAwake();
}

void UIModelItem::OnDisable() {
  if (_modelSceneObject) Engine::Destroy(_modelSceneObject);
  _modelSceneObject = {};
  if (_cancelableLoadModel) _cancelableLoadModel->Dispose();
  _cancelableLoadModel.reset();
  // The camera lets go of the texture before it is released. The reset then drops only the stage's
  // own share of the pointer.
  if (_renderCamera) _renderCamera->targetTexture = nullptr;
  if (_targetTexture) _targetTexture->Release();
  _targetTexture.reset();
}

// Brings the stage back to empty for either way of setting a model. Disposing the pending load
// keeps an older model from landing on the stage after the new one. The position is left to
// SetPosition.
void UIModelItem::ClearModel(int32_t modelId, const Engine::Ref<Engine::Transform>& root) {
  if (_modelSceneObject) Engine::Destroy(_modelSceneObject);
  _modelSceneObject = {};
  if (_cancelableLoadModel) _cancelableLoadModel->Dispose();
  _cancelableLoadModel.reset();
  _modelId = modelId;
  transform()->SetParent(root, false);
  transform()->localScale({1, 1, 1});
}

void UIModelItem::PlaceModel(const Engine::Ref<Engine::SceneObject>& model) {
  // Recorded before the hook runs, so Model() already names it there.
  _modelSceneObject = model;
  OnSetModel(model);
}

void UIModelItem::SetModelAsync(int32_t modelId,
                                std::optional<Rx::Observable<Engine::Ref<Engine::SceneObject>>> stream,
                                const Engine::Ref<Engine::Transform>& root) {
  ClearModel(modelId, root);
  if (!stream) return;
  // A cached model arrives during Subscribe, before the handle exists: the
  // flag tells the load has answered, so the handle is not kept. Dropping the
  // load (a new model, the stage disabled) disposes the handle, so a load
  // that is no longer the stage's own never answers.
  auto self = Engine::Ref<UIModelItem>(this);
  // Shared with the callback, which may run after this function has returned.
  auto answered = std::make_shared<bool>(false);
  auto handle = stream->Subscribe([self, answered](const Engine::Ref<Engine::SceneObject>& loaded) {
    // Only the first answer counts, and one that comes after the stage was destroyed is dropped.
    if (*answered || !self) return;
    *answered = true;
    auto& item = *self.Get();
    // A handle is here only when the answer came after Subscribe returned. Clearing it makes
    // IsLoading false even if the load gave no model.
    if (item._cancelableLoadModel) item._cancelableLoadModel->Dispose();
    item._cancelableLoadModel.reset();
    if (!loaded) return;
    // A copy is placed, so destroying the stage's model later leaves the loaded object alone.
    item.PlaceModel(Engine::Instantiate(loaded, item._modelPivot));
  });
  if (*answered) {
    handle.Dispose();
  } else {
    _cancelableLoadModel = std::move(handle);
  }
}

// The stage takes the model over: the next model set or OnDisable destroys it. With no model the
// stage is still emptied, renumbered and moved.
void UIModelItem::SetModel(int32_t modelId, const Engine::Ref<Engine::SceneObject>& model,
                           const Engine::Ref<Engine::Transform>& root) {
  ClearModel(modelId, root);
  if (!model) return;
  model->transform()->SetParent(_modelPivot, false);
  PlaceModel(model);
}

void UIModelItem::SetPosition(Engine::Vector3 position) { transform()->localPosition(position); }

void UIModelItem::SetModelTransform(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) {
  // Values given before an asynchronous model has arrived are not kept for it, so they have to be
  // set again once it is placed.
  if (!_modelSceneObject) return;
  auto t = _modelSceneObject->transform();
  t->localPosition(position);
  t->localEulerAngles(rotation);
  t->localScale(scale);
}

void UIModelItem::SetCameraTransform(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale) {
  if (!_renderCamera) return;
  auto t = _renderCamera->transform();
  t->localPosition(position);
  t->localEulerAngles(rotation);
  t->localScale(scale);
}

// A larger size makes the model smaller in the texture. At 640 the view is 1280 units high, one
// unit for each pixel of the texture's height.
UIModelItemILust& UIModelItemILust::SetCameraOrthographicSize(float size) {
  if (_renderCamera) _renderCamera->orthographicSize = size;
  return *this;
}

void UIModelItemShip::OnAfterAwake() {
  // A perspective camera needs a near plane in front of it, so the base's -10 cannot stay.
  _renderCamera->orthographic = false;
  _renderCamera->nearClipPlane = 0.01f;
  _renderCamera->farClipPlane = 100.0f;
  _renderCamera->transform()->localPosition({-215, 450, 950});
  _renderCamera->transform()->localEulerAngles({40, 165, 0});
}

void UIModelItemShip::OnSetModel(const Engine::Ref<Engine::SceneObject>& model) {
  (void)model;
  // Takes back the base's drop of 300, so the model stands at the origin the camera's position is
  // measured from.
  _modelPivot->localPosition({0, 0, 0});
  // Camera and pivot both hang under the root, so this turn carries them together and keeps the
  // camera's view of the model.
  _root->localEulerAngles({0, -135, 0});
}

// Sets no camera position: the camera stays at the root's origin until SetCameraTransform moves
// it.
void UIModelItemModule::OnAfterAwake() {
  _renderCamera->orthographic = false;
  _renderCamera->nearClipPlane = 0.01f;
  _renderCamera->farClipPlane = 100.0f;
}

void UIModelItemModule::OnSetModel(const Engine::Ref<Engine::SceneObject>& model) {
  (void)model;
  _modelPivot->localPosition({0, 0, 0});
}

}  // namespace Zov::Scene::Ui::Content
